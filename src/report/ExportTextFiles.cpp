#include "report/ExportTextFiles.h"

#include "platform/data/TDataSet.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

bool IsNumber(TExportType type)
{
    return type == TExportType::Integer || type == TExportType::Real || type == TExportType::Money;
}

// Whether a spreadsheet would take the text for a formula: it begins with
// =, +, -, @, a tab or a carriage return, and is no plain negative number.
bool ReadAsFormula(const QString& text)
{
    static const QRegularExpression negativeNumber(QStringLiteral("^-[0-9]+([,.][0-9]+)?$"));
    return !text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front())
        && !negativeNumber.match(text).hasMatch();
}

// The lines of a text file, gathered and written as UTF-8 a piece at a
// time: a line is never split, so the bytes are those of line by line.
class TLines {
public:
    explicit TLines(QIODevice& file) : FFile(file) { FText.reserve(Piece + Piece / 4); }
    ~TLines() = default;
    TLines(const TLines&) = delete;
    TLines& operator=(const TLines&) = delete;

    // The text of the line being made.
    QString& Text() { return FText; }
    void EndLine()
    {
        FText += QLatin1StringView("\r\n");
        if (FText.size() >= Piece)
            Flush();
    }
    void Flush()
    {
        FFile.write(FText.toUtf8());
        FText.resize(0);
    }

private:
    static constexpr qsizetype Piece = 32 * 1024;
    QIODevice& FFile;
    QString FText;
};

// A value in its column's width: numbers right-aligned, longer values cut,
// a line break (which would end the row) read as a blank.
void AppendFixed(QString& line, QString& value, const TExportColumn& column)
{
    if (value.contains(u'\n') || value.contains(u'\r'))
        value.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
    const qsizetype length = std::min<qsizetype>(value.size(), column.Width);
    const qsizetype blanks = column.Width - length;
    if (IsNumber(column.Type))
        line.append(QString(blanks, u' ')).append(QStringView(value).left(length));
    else
        line.append(QStringView(value).left(length)).append(QString(blanks, u' '));
}

} // namespace

void WriteFixedText(QIODevice& file, TDataSet& data, const std::vector<TExportColumn>& columns)
{
    std::vector<TExportColumn> wide = columns;
    for (TExportColumn& column : wide)
        column.Width = std::max<int>(column.Width, int(column.Name.size()));
    file.write(Utf8Bom);
    TLines lines(file);
    QString& line = lines.Text();
    for (size_t i = 0; i < wide.size(); ++i) {
        if (i > 0)
            line += u' ';
        line += wide[i].Name.leftJustified(wide[i].Width);
    }
    lines.EndLine();
    QString value;
    data.ScanRecords([&](const TBookmark&) {
        for (size_t i = 0; i < wide.size(); ++i) {
            if (i > 0)
                line += u' ';
            ExportText(wide[i], value);
            AppendFixed(line, value, wide[i]);
        }
        lines.EndLine();
        return false;
    });
    lines.Flush();
}

void AppendCsvValue(QString& line, const QString& text, bool number)
{
    if (!number && ReadAsFormula(text)) {
        // The apostrophe keeps it text; quoted, so that nothing after it
        // ends the value.
        line += QStringLiteral("\"'");
        line += QString(text).replace(u'"', QStringLiteral("\"\""));
        line += u'"';
        return;
    }
    bool quoted = !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
    bool quotes = false;
    for (qsizetype i = 0; i < text.size() && !quotes; ++i) {
        const char16_t c = text[i].unicode();
        quotes = c == u'"';
        quoted = quoted || quotes || c == u';' || c == u'\n' || c == u'\r';
    }
    if (!quoted) {
        line += text;
        return;
    }
    line += u'"';
    if (quotes)
        line += QString(text).replace(u'"', QStringLiteral("\"\""));
    else
        line += text;
    line += u'"';
}

void WriteCsv(QIODevice& file, TDataSet& data, const std::vector<TExportColumn>& columns)
{
    file.write(Utf8Bom);
    TLines lines(file);
    QString& line = lines.Text();
    for (size_t i = 0; i < columns.size(); ++i) {
        if (i > 0)
            line += u';';
        AppendCsvValue(line, columns[i].Name);
    }
    lines.EndLine();
    QString value;
    data.ScanRecords([&](const TBookmark&) {
        for (size_t i = 0; i < columns.size(); ++i) {
            if (i > 0)
                line += u';';
            ExportText(columns[i], value);
            AppendCsvValue(line, value, IsNumber(columns[i].Type));
        }
        lines.EndLine();
        return false;
    });
    lines.Flush();
}
