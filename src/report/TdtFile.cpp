/*
 * Writes a data set as a .tdt text and reads such a text back into memory. WriteTdt and ReadTdt
 * mirror each other: the header gives the columns, and each column's type then chooses how its
 * values are formatted and parsed. Escaping keeps raw tabs and line feeds out of the values, which
 * lets the reader cut lines and values apart before it decodes them. On the first thing it cannot
 * accept the reader throws, so a partly read table is not returned.
 */
#include "report/TdtFile.h"

#include "platform/Exception.h"
#include "platform/data/TDataSet.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace {

// A letter's position is the enum's value, for the writer and the reader alike: R stands at index
// 3 and is read as TExportType(3). Reordering either side changes the meaning of files already
// written.
const char Letters[] = "SMIRCDTHB"; // in the order of TExportType

QString Escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

[[noreturn]] void Damaged(int line, const QString& why)
{
    throw Exception(QStringLiteral("Soubor .tdt je poškozen, řádek %1: %2").arg(line).arg(why));
}

QString Unescaped(const QString& text, int line)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\') {
            out += text[i];
            continue;
        }
        // Takes the character after the backslash together with it, so the pair is consumed whole:
        // two backslashes followed by t give a backslash and the letter t, not a tab.
        if (++i >= text.size())
            Damaged(line, QStringLiteral("zpětné lomítko na konci hodnoty"));
        switch (text[i].unicode()) {
        case '\\': out += u'\\'; break;
        case 't': out += u'\t'; break;
        case 'n': out += u'\n'; break;
        case 'r': out += u'\r'; break;
        default: Damaged(line, QStringLiteral("neznámá náhrada \\%1").arg(text[i]));
        }
    }
    return out;
}

QString ValueText(const TExportColumn& column)
{
    const TField* field = column.Field;
    switch (column.Type) {
    case TExportType::Integer: return QString::number(field->AsLargeInt());
    // Seventeen significant digits are enough for a double to be read back as the same number.
    case TExportType::Real: return QString::number(field->AsFloat(), 'g', 17);
    case TExportType::Money: {
        const qint64 raw = field->AsCurrency().Raw();
        // The sign is written apart from the digits because -5 / 10000 is 0 and would lose it: raw
        // -5 becomes -0.0005 and raw -12345 becomes -1.2345. Negating as unsigned also holds for
        // the lowest qint64, whose positive counterpart does not fit the signed type.
        const quint64 magnitude = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
        return QStringLiteral("%1%2.%3").arg(raw < 0 ? QStringLiteral("-") : QString()).arg(magnitude / 10000)
            .arg(magnitude % 10000, 4, 10, QChar(u'0'));
    }
    case TExportType::Date: return field->AsDateTime().date().toString(Qt::ISODate);
    case TExportType::DateTime: return field->AsDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    case TExportType::Time: return field->AsDateTime().time().toString(QStringLiteral("HH:mm:ss.zzz"));
    case TExportType::Boolean: return field->AsBoolean() ? QStringLiteral("1") : QStringLiteral("0");
    case TExportType::Text:
    case TExportType::Memo: break;
    }
    return Escaped(field->AsString());
}

QVariant ReadValue(const QString& text, const TTdtColumn& column, int line)
{
    // Must be tested before unescaping, where \N would be an unknown replacement. A text value
    // that really reads \N was written with a doubled backslash, so it does not match here.
    if (text == u"\\N")
        return QVariant();
    bool ok = true;
    QVariant value;
    switch (column.Type) {
    case TExportType::Integer: value = text.toLongLong(&ok); break;
    case TExportType::Real: value = text.toDouble(&ok); break;
    case TExportType::Money: {
        const double amount = text.toDouble(&ok);
        if (ok)
            value = QVariant::fromValue(Currency::FromDouble(amount));
        break;
    }
    case TExportType::Date: value = QDate::fromString(text, Qt::ISODate); ok = value.toDate().isValid(); break;
    case TExportType::DateTime:
        value = QDateTime::fromString(text, QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
        ok = value.toDateTime().isValid();
        break;
    case TExportType::Time:
        value = QTime::fromString(text, QStringLiteral("HH:mm:ss.zzz"));
        ok = value.toTime().isValid();
        break;
    // Only the exact texts 1 and 0 pass; the value is set either way, but a bad one is thrown away
    // by the check below.
    case TExportType::Boolean: ok = text == u"1" || text == u"0"; value = text == u"1"; break;
    case TExportType::Text:
    case TExportType::Memo: value = Unescaped(text, line); break;
    }
    if (!ok)
        Damaged(line, QStringLiteral("„%1“ není hodnotou sloupce %2").arg(text, column.Name));
    return value;
}

} // namespace

void WriteTdt(QIODevice& file, TDataSet& data, const std::vector<TExportColumn>& columns)
{
    QString head = QStringLiteral("LUMRA-TDT 1\nFIELDS %1\n").arg(columns.size());
    for (const TExportColumn& column : columns)
        head += QStringLiteral("%1\t%2\t%3\t%4\n").arg(Escaped(column.Name)).arg(QChar(Letters[int(column.Type)]))
                    .arg(column.Width).arg(column.Decimals);
    head += QStringLiteral("ROWS\n");
    file.write(head.toUtf8());
    data.ScanRecords([&](const TBookmark&) {
        QStringList values;
        // Null is decided here, ahead of ValueText, so an empty text and a null stay distinct in
        // the file.
        for (const TExportColumn& column : columns)
            values << (column.Field->IsNull() ? QStringLiteral("\\N") : ValueText(column));
        file.write((values.join(u'\t') + u'\n').toUtf8());
        return false;
    });
}

TTdtTable ReadTdt(QIODevice& file)
{
    TTdtTable table;
    int line = 0;
    auto next = [&] {
        // Counted before the read, so that line is the number of the line just returned, which
        // Damaged reports. Past the end of the file the result is an empty text, and a cut-off
        // header fails the checks below.
        ++line;
        QByteArray bytes = file.readLine();
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        return QString::fromUtf8(bytes);
    };
    if (next() != u"LUMRA-TDT 1")
        Damaged(line, QStringLiteral("chybí záhlaví LUMRA-TDT 1"));
    const QString fields = next();
    bool ok = false;
    // The prefix has seven characters, so "FIELDS 3" gives 3; without the prefix ok stays false.
    const int count = fields.startsWith(QStringLiteral("FIELDS ")) ? fields.mid(7).toInt(&ok) : 0;
    if (!ok || count < 1)
        Damaged(line, QStringLiteral("chybí počet sloupců"));
    for (int i = 0; i < count; ++i) {
        const QStringList parts = next().split(u'\t');
        // A wrong number of parts, a type longer than one character and an unknown letter all end
        // as -1, so one check covers them.
        const int type = parts.size() == 4 && parts[1].size() == 1 ? int(QByteArray(Letters).indexOf(parts[1][0].toLatin1())) : -1;
        if (type < 0)
            Damaged(line, QStringLiteral("sloupec má mít jméno, typ, šířku a desetinná místa"));
        table.Columns.push_back({Unescaped(parts[0], line), TExportType(type), parts[2].toInt(), parts[3].toInt()});
    }
    if (next() != u"ROWS")
        Damaged(line, QStringLiteral("chybí ROWS"));
    while (!file.atEnd()) {
        const QStringList parts = next().split(u'\t');
        // Also guards the indexing of parts below. In a table of one column an empty line is a
        // valid row with one empty value.
        if (parts.size() != count)
            Damaged(line, QStringLiteral("řádek má %1 hodnot místo %2").arg(parts.size()).arg(count));
        std::vector<QVariant> row;
        for (int i = 0; i < count; ++i)
            row.push_back(ReadValue(parts[i], table.Columns[size_t(i)], line));
        table.Rows.push_back(std::move(row));
    }
    return table;
}
