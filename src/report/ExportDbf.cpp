/*
 * Writes a dataset as a dBase table: a header, one 32-byte descriptor per column, then records of
 * fixed width. DbfColumn fixes each column's type and width once, and both the descriptors and
 * Value use that result, so the two agree. Memos become character columns, so the table needs no
 * memo file beside it. The row count is known after the scan and is then written back into the
 * header, which is why the device must be able to seek.
 */
#include "report/ExportDbf.h"

#include "platform/CodePage.h"
#include "platform/Exception.h"
#include "platform/data/TDataSet.h"

#include <QDate>
#include <QtEndian>

namespace {

struct TDbfColumn {
    char Type;
    int Width;
    int Decimals;
};

// These widths replace those of the export column where dBase has its own form: a date takes 8
// characters here, not 10. FoxPro differs in the type letter of real numbers alone. The limit of
// 254 keeps the width within the descriptor's single byte.
TDbfColumn DbfColumn(const TExportColumn& column, bool foxPro)
{
    switch (column.Type) {
    case TExportType::Integer: return {'N', column.Width, 0};
    case TExportType::Real: return {foxPro ? 'F' : 'N', 20, 6};
    case TExportType::Money: return {'N', 20, 4};
    case TExportType::Date: return {'D', 8, 0};
    case TExportType::DateTime: return {'C', 19, 0};
    case TExportType::Time: return {'C', 8, 0};
    case TExportType::Boolean: return {'L', 1, 0};
    case TExportType::Text:
    case TExportType::Memo: break;
    }
    return {'C', std::clamp(column.Width, 1, 254), 0};
}

QByteArray Blanks(int width)
{
    return QByteArray(width, ' ');
}

// Numbers stand at the right: "42" in width 11 gets nine blanks before it. One that is too long
// becomes asterisks, since cutting digits would give a different number.
QByteArray Number(const QString& text, int width)
{
    if (text.size() > width)
        return QByteArray(width, '*'); // the format's mark of a number too wide
    return text.rightJustified(width).toLatin1();
}

// A date as yyyyMMdd, a moment or a time as text; blanks for null.
QByteArray Moment(const TExportColumn& column, const TDbfColumn& dbf)
{
    QDate date;
    QTime time;
    if (!ExportMoment(column, date, time))
        return Blanks(dbf.Width);
    switch (column.Type) {
    case TExportType::Date: {
        int year = 0, month = 0, day = 0;
        date.getDate(&year, &month, &day);
        // Builds the date by arithmetic: 5 March 2024 is 20240000 + 300 + 5 = 20240305. Year 33
        // gives seven digits or fewer and is padded with zeros.
        if (year >= 1 && year <= 9999)
            return QByteArray::number(year * 10000 + month * 100 + day).rightJustified(8, '0');
        return date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    }
    case TExportType::Time: return time.toString(QStringLiteral("HH:mm:ss")).toLatin1();
    default:
        if (!date.isValid())
            return {};
        return (date.toString(QStringLiteral("yyyy-MM-dd ")) + time.toString(QStringLiteral("HH:mm:ss"))).toLatin1();
    }
}

// Text is cut to the width before encoding and filled with blanks after it. Numbers use
// QString::number, whose decimal point does not depend on the separator set for the text formats.
QByteArray Value(const TExportColumn& column, const TDbfColumn& dbf, const QByteArray& charset)
{
    const TField* field = column.Field;
    // A moment's value tells its null itself.
    const bool moment =
        column.Type == TExportType::Date || column.Type == TExportType::DateTime || column.Type == TExportType::Time;
    // A logical column marks an unknown value with "?"; other kinds are left blank over their full
    // width.
    if (!moment && field->IsNull())
        return dbf.Type == 'L' ? QByteArray("?") : Blanks(dbf.Width);
    switch (column.Type) {
    case TExportType::Integer: return Number(QString::number(field->AsLargeInt()), dbf.Width);
    case TExportType::Real: return Number(QString::number(field->AsFloat(), 'f', dbf.Decimals), dbf.Width);
    case TExportType::Money:
        return Number(QString::number(field->AsCurrency().ToDouble(), 'f', dbf.Decimals), dbf.Width);
    case TExportType::Date:
    case TExportType::DateTime:
    case TExportType::Time: return Moment(column, dbf);
    case TExportType::Boolean: return field->AsBoolean() ? QByteArray("T") : QByteArray("F");
    case TExportType::Text:
    case TExportType::Memo: break;
    }
    // One byte a character in both code pages: cut by characters.
    return EncodeCharset(field->AsString().left(dbf.Width), charset).leftJustified(dbf.Width, ' ', true);
}

// Lowest byte first, as dBase stores numbers: 97 becomes 0x61, 0x00. The array must already reach
// past offset + 1.
void PutLe16(QByteArray& bytes, int offset, quint16 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

void PutLe32(QByteArray& bytes, int offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

} // namespace

QStringList DbfFieldNames(const std::vector<TExportColumn>& columns)
{
    QStringList names;
    for (const TExportColumn& column : columns) {
        QString name;
        for (QChar c : column.Name.toUpper())
            if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_')
                name += c;
        // A name must start with a letter and cannot be empty: "2024" becomes "F2024", and a name
        // of accented letters alone becomes "F".
        if (name.isEmpty() || name[0].isDigit())
            name.prepend(u'F');
        name = name.left(10);
        // The suffix replaces the end when there is no room, keeping to 10 characters: a second
        // ABCDEFGHIJ becomes ABCDEFGHI1. The loop builds on the last attempt, so three columns
        // CISLO become CISLO, CISLO1 and CISLO12.
        for (int n = 1; names.contains(name); ++n) {
            const QString suffix = QString::number(n);
            name = name.left(10 - suffix.size()) + suffix;
        }
        names << name;
    }
    return names;
}

void WriteDbf(QIODevice& file, TDataSet& data, const std::vector<TExportColumn>& columns, bool foxPro, int codePage)
{
    // The limit also keeps both sizes within their 16-bit header fields: 255 columns of 254
    // characters make a record of 64771 bytes.
    if (columns.size() > 255)
        throw Exception(QStringLiteral("Soubor dBase unese nejvýše 255 sloupců, export jich má %1.").arg(columns.size()));
    // Any page other than 852 counts as 1250. The language driver byte below repeats this test,
    // and the two must stay alike or readers would decode the text wrongly.
    const QByteArray charset = codePage == 852 ? QByteArrayLiteral("CP852") : QByteArrayLiteral("CP1250");
    std::vector<TDbfColumn> dbf;
    // Starts at 1 for the deletion mark that leads each record.
    int recordSize = 1;
    for (const TExportColumn& column : columns) {
        dbf.push_back(DbfColumn(column, foxPro));
        recordSize += dbf.back().Width;
    }
    // The last 1 is the carriage return that ends the descriptors; two columns give 32 + 64 + 1 =
    // 97.
    const int headerSize = 32 + 32 * int(columns.size()) + 1;
    QByteArray header(32, '\0');
    const QDate today = QDate::currentDate();
    header[0] = char(0x03);
    header[1] = char(today.year() - 1900);
    header[2] = char(today.month());
    header[3] = char(today.day());
    PutLe16(header, 8, quint16(headerSize));
    PutLe16(header, 10, quint16(recordSize));
    header[29] = char(codePage == 852 ? 0x64 : 0xC8); // language driver: DOS 852 or Windows 1250
    const QStringList names = DbfFieldNames(columns);
    for (size_t i = 0; i < columns.size(); ++i) {
        QByteArray descriptor(32, '\0');
        const QByteArray name = names[int(i)].toLatin1();
        // At most 10 characters are copied, so a zero byte still ends the name before the type at
        // offset 11.
        std::copy(name.begin(), name.end(), descriptor.begin());
        descriptor[11] = dbf[i].Type;
        descriptor[16] = char(dbf[i].Width);
        descriptor[17] = char(dbf[i].Decimals);
        header += descriptor;
    }
    header += '\r';
    file.write(header);
    quint32 count = 0;
    data.ScanRecords([&](const TBookmark&) {
        // The leading blank marks the record as not deleted.
        QByteArray record(" ");
        for (size_t i = 0; i < columns.size(); ++i)
            record += Value(columns[i], dbf[i], charset);
        file.write(record);
        ++count;
        return false;
    });
    // The dBase end-of-file mark, which no size or count in the header includes.
    file.write("\x1A", 1);
    QByteArray countBytes(4, '\0');
    PutLe32(countBytes, 0, count);
    // Offset 4 holds the row count, zero until now. A failure here has to stop the export, since
    // readers would take the table for empty.
    if (!file.seek(4) || file.write(countBytes) != 4)
        throw Exception(QStringLiteral("Do souboru dBase nelze zapsat počet řádků."));
}
