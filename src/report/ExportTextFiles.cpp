#include "report/ExportTextFiles.h"

#include "platform/data/TDataSet.h"

#include <QStringList>

namespace {

const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

bool IsNumber(TExportType type)
{
    return type == TExportType::Integer || type == TExportType::Real || type == TExportType::Money;
}

QString Fixed(const QString& text, const TExportColumn& column)
{
    // A line break would end the row: it reads as a blank.
    QString flat = text;
    flat.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
    const QString cut = flat.left(column.Width);
    return IsNumber(column.Type) ? cut.rightJustified(column.Width) : cut.leftJustified(column.Width);
}

void WriteLine(QIODevice& file, const QString& line)
{
    file.write((line + QStringLiteral("\r\n")).toUtf8());
}

} // namespace

void WriteFixedText(QIODevice& file, TDataSet& data, const std::vector<TExportColumn>& columns)
{
    std::vector<TExportColumn> wide = columns;
    for (TExportColumn& column : wide)
        column.Width = std::max<int>(column.Width, int(column.Name.size()));
    file.write(Utf8Bom);
    QStringList names;
    for (const TExportColumn& column : wide)
        names << column.Name.leftJustified(column.Width);
    WriteLine(file, names.join(u' '));
    data.ScanRecords([&](const TBookmark&) {
        QStringList values;
        for (const TExportColumn& column : wide)
            values << Fixed(ExportText(column), column);
        WriteLine(file, values.join(u' '));
        return false;
    });
}

QString CsvValue(const QString& text)
{
    const bool quoted = text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r')
        || (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quoted)
        return text;
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

void WriteCsv(QIODevice& file, TDataSet& data, const std::vector<TExportColumn>& columns)
{
    file.write(Utf8Bom);
    QStringList names;
    for (const TExportColumn& column : columns)
        names << CsvValue(column.Name);
    WriteLine(file, names.join(u';'));
    data.ScanRecords([&](const TBookmark&) {
        QStringList values;
        for (const TExportColumn& column : columns)
            values << CsvValue(ExportText(column));
        WriteLine(file, values.join(u';'));
        return false;
    });
}
