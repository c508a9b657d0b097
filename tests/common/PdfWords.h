#pragma once

// The words of a PDF with their places, read back through pdftotext -bbox
// (poppler-utils): where a print put its text, in millimetres from the top
// left corner of its page.

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <vector>

namespace test {

struct TPdfWord {
    QString Text;
    double X = 0; // mm from the left edge
    double Y = 0; // mm from the top edge (the top of the word's box)
    int Page = 0; // 1-based
};

inline std::vector<TPdfWord> PdfWords(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    process.waitForFinished(60000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression token(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    std::vector<TPdfWord> words;
    int page = 0;
    constexpr double MmPerPoint = 25.4 / 72;
    for (auto match = token.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (m.captured(0) == u"<page ") {
            ++page;
            continue;
        }
        QString text = m.captured(3);
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&")).replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        words.push_back({text, m.captured(1).toDouble() * MmPerPoint, m.captured(2).toDouble() * MmPerPoint, page});
    }
    return words;
}

// The first word of the text; a word with an empty text when there is none.
inline TPdfWord PdfWord(const std::vector<TPdfWord>& words, const QString& text)
{
    for (const TPdfWord& word : words)
        if (word.Text == text)
            return word;
    return {};
}

} // namespace test
