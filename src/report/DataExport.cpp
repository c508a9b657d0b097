/*
 * Turns an open dataset into a file of the chosen format. ExportDataSet checks its input, has
 * ExportColumns describe the fields, and passes the columns to the format's writer over a
 * QSaveFile that replaces the target at commit. ExportText and ExportMoment give the value of a
 * column for the dataset's current row, so whoever calls them has to move the dataset between
 * rows. Both first try the value as the row holds it and fall back to the field's own conversion
 * when its kind does not fit.
 */
#include "report/DataExport.h"

#include "platform/Exception.h"
#include "platform/Currency.h"
#include "platform/FormatSettings.h"
#include "platform/FormatUtils.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TField.h"
#include "platform/FileWriteError.h"
#include "report/ExportDbf.h"
#include "report/ExportTextFiles.h"
#include "report/TdtFile.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>
#include <algorithm>

// Types not listed here are exported as text, so a new field type works without a case but gets no
// number or date handling.
TExportType ExportTypeOf(TFieldType type)
{
    switch (type) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftWord:
    case TFieldType::ftLargeint:
    case TFieldType::ftAutoInc: return TExportType::Integer;
    case TFieldType::ftFloat: return TExportType::Real;
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
    case TFieldType::ftFMTBcd: return TExportType::Money;
    case TFieldType::ftDate: return TExportType::Date;
    case TFieldType::ftTime: return TExportType::Time;
    case TFieldType::ftDateTime:
    case TFieldType::ftTimeStamp: return TExportType::DateTime;
    case TFieldType::ftBoolean: return TExportType::Boolean;
    case TFieldType::ftMemo:
    case TFieldType::ftWideMemo:
    case TFieldType::ftFmtMemo:
    case TFieldType::ftBlob: return TExportType::Memo;
    default: return TExportType::Text;
    }
}

std::vector<TExportColumn> ExportColumns(const TDataSet& data)
{
    std::vector<TExportColumn> columns;
    for (int i = 0; i < data.FieldCount(); ++i) {
        TField* field = data.Fields()[i];
        if (field->FieldKind() != TFieldKind::fkData)
            continue;
        TExportColumn column{field, field->FieldName(), ExportTypeOf(field->DataType())};
        // Widths leave room for the longest value of a kind: "-2147483648" takes 11 characters,
        // the lowest 64-bit number 20, "31.12.2024 23:59:59" 19. A text field that reports size 0
        // still gets 1, as a column of no width could hold nothing.
        switch (column.Type) {
        case TExportType::Text: column.Width = std::clamp(field->Size(), 1, 254); break;
        case TExportType::Memo: column.Width = 254; break;
        case TExportType::Integer: column.Width = field->DataType() == TFieldType::ftLargeint ? 20 : 11; break;
        case TExportType::Real: column.Width = 20; column.Decimals = 6; break;
        case TExportType::Money: column.Width = 20; column.Decimals = 4; break;
        case TExportType::Date: column.Width = 10; break;
        case TExportType::DateTime: column.Width = 19; break;
        case TExportType::Time: column.Width = 8; break;
        case TExportType::Boolean: column.Width = 1; break;
        }
        columns.push_back(column);
    }
    return columns;
}

namespace {

// A value through its field, for the kinds the row's own values do not give.
QString FieldText(const TExportColumn& column)
{
    const TField* field = column.Field;
    if (field->IsNull())
        return QString();
    switch (column.Type) {
    case TExportType::Date: return field->AsDateTime().date().toString(QStringLiteral("d.M.yyyy"));
    case TExportType::DateTime: return field->AsDateTime().toString(QStringLiteral("d.M.yyyy H:mm:ss"));
    case TExportType::Time: return field->AsDateTime().time().toString(QStringLiteral("H:mm:ss"));
    case TExportType::Boolean: return field->AsBoolean() ? QStringLiteral("A") : QStringLiteral("N");
    case TExportType::Money: return CurrToStr(field->AsCurrency());
    case TExportType::Real: return FloatToStr(field->AsFloat());
    default: return field->AsString();
    }
}

// The digits of n, at least width of them.
void AppendDigits(QString& text, quint64 n, int width = 1)
{
    char digits[20];
    int count = 0;
    do {
        digits[count++] = char('0' + n % 10);
        n /= 10;
    } while (n > 0);
    for (; count < width; ++count)
        digits[count] = '0';
    while (count > 0)
        text += QLatin1Char(digits[--count]);
}

// CurrToStr of a scaled number: its whole part, then the decimals it has.
void AppendMoney(QString& text, qint64 raw)
{
    if (raw < 0)
        text += u'-';
    // Negating as unsigned also works for the lowest qint64, whose positive counterpart does not
    // fit the signed type.
    const quint64 magnitude = raw < 0 ? 0 - quint64(raw) : quint64(raw);
    AppendDigits(text, magnitude / Currency::Scale);
    quint64 fraction = magnitude % Currency::Scale;
    if (fraction == 0)
        return;
    int decimals = 4;
    // Drops trailing zeros while keeping count of the places left. With four decimals in the
    // scale, raw 10500 is 1 and 500; 500 shrinks to 5 and decimals to 2, so the fraction prints as
    // "05", not "5".
    for (; fraction % 10 == 0; fraction /= 10)
        --decimals;
    text += FormatSettings().DecimalSeparator;
    AppendDigits(text, fraction, decimals);
}

// "d.M.yyyy", "H:mm:ss" as QDate and QTime write them, for the years of four digits.
bool AppendDate(QString& text, const QDate& date)
{
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    // An invalid date gives year 0 and is refused here as well. Year 33 is written "0033", as yyyy
    // does.
    if (year < 1 || year > 9999)
        return false;
    AppendDigits(text, quint64(day));
    text += u'.';
    AppendDigits(text, quint64(month));
    text += u'.';
    AppendDigits(text, quint64(year), 4);
    return true;
}

// The hour has no leading zero, minutes and seconds have two digits: "7:05:09".
void AppendTime(QString& text, const QTime& time)
{
    AppendDigits(text, quint64(time.hour()));
    text += u':';
    AppendDigits(text, quint64(time.minute()), 2);
    text += u':';
    AppendDigits(text, quint64(time.second()), 2);
}

// A moment in the text formats' form; false when it is none of theirs.
bool AppendMoment(QString& text, TExportType type, const QDate& date, const QTime& time)
{
    if (type == TExportType::Time) {
        if (!time.isValid())
            return false;
        AppendTime(text, time);
        return true;
    }
    if (!date.isValid() || !AppendDate(text, date))
        return false;
    if (type == TExportType::DateTime) {
        if (!time.isValid())
            return false;
        text += u' ';
        AppendTime(text, time);
    }
    return true;
}

} // namespace

// The value is taken directly when its held type matches the column's kind; a Date column holding
// a QDateTime, for example, goes through AsDateTime. For a Time value held as QTime the date is
// left as the caller passed it, so it must not be read then.
bool ExportMoment(const TExportColumn& column, QDate& date, QTime& time)
{
    QVariant value;
    if (!column.Field->GetData(value))
        return false;
    const int held = value.typeId();
    if (column.Type == TExportType::Date && held == QMetaType::QDate) {
        date = value.toDate();
        time = QTime(0, 0);
    } else if (column.Type == TExportType::Time && held == QMetaType::QTime) {
        time = value.toTime();
    } else if (column.Type == TExportType::DateTime && held == QMetaType::QDateTime) {
        const QDateTime moment = value.toDateTime();
        date = moment.date();
        time = moment.time();
    } else {
        const QDateTime moment = column.Field->AsDateTime();
        date = moment.date();
        time = moment.time();
    }
    return true;
}

void ExportText(const TExportColumn& column, QString& text)
{
    // Shrinks the string instead of replacing it, so a caller that passes the same string for each
    // value can reuse its buffer.
    text.resize(0);
    const TField* field = column.Field;
    switch (column.Type) {
    case TExportType::Text:
        if (field->GetString(text))
            return;
        break;
    case TExportType::Integer:
    case TExportType::Money:
        if (TFieldNumber number; field->GetNumber(number)) {
            if (number.IsNull)
                return;
            // The scaled form belongs to Money and the plain one to Integer. A number of the other
            // sort would be off by the scale, so it is left to the field.
            if (number.IsCurrency == (column.Type == TExportType::Money)) {
                if (number.IsCurrency)
                    AppendMoney(text, number.Value);
                else
                    text += QString::number(number.Value);
                return;
            }
        }
        break;
    case TExportType::Date:
    case TExportType::DateTime:
    case TExportType::Time: {
        QDate date;
        QTime time;
        // Null leaves the text empty, and a moment written in full is done.
        if (!ExportMoment(column, date, time) || AppendMoment(text, column.Type, date, time))
            return;
        // Removes what AppendMoment may have written before it gave up.
        text.resize(0);
        break;
    }
    default: break;
    }
    text = FieldText(column);
}

// Input is checked before the file is opened, so a wrong call creates nothing. Titles match
// columns by position: with two titles for three columns the third keeps its field name, and
// surplus titles are ignored.
void ExportDataSet(TDataSet* data, const QString& path, TExportFormat format, int codePage, const QStringList& titles)
{
    if (!data || !data->Active())
        throw Exception(QStringLiteral("Export: data nejsou otevřena."));
    if (path.trimmed().isEmpty())
        throw Exception(QStringLiteral("Export: není zadán cílový soubor."));
    std::vector<TExportColumn> columns = ExportColumns(*data);
    if (columns.empty())
        throw Exception(QStringLiteral("Export: data nemají žádný sloupec."));
    if (format == TExportFormat::Csv || format == TExportFormat::FixedText)
        for (size_t i = 0; i < columns.size() && i < size_t(titles.size()); ++i)
            columns[i].Name = titles[qsizetype(i)];
    // Written beside the target and renamed at the end: a failed export leaves no half file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Exception(FileWriteError(path, file));
    switch (format) {
    case TExportFormat::Tdt: WriteTdt(file, *data, columns); break;
    case TExportFormat::FixedText: WriteFixedText(file, *data, columns); break;
    case TExportFormat::Csv: WriteCsv(file, *data, columns); break;
    case TExportFormat::DBase4:
    case TExportFormat::FoxPro2: WriteDbf(file, *data, columns, format == TExportFormat::FoxPro2, codePage); break;
    // Leaving by an exception, here or from a writer, destroys the QSaveFile without commit, and
    // the earlier target stays as it was.
    default: throw Exception(QStringLiteral("Export: neznámý formát %1.").arg(int(format)));
    }
    // QSaveFile remembers a failed write, so commit also reports errors that happened while the
    // rows were written.
    if (!file.commit())
        throw Exception(FileWriteError(path, file));
}
