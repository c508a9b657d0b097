#pragma once

#include <QChar>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace test {

// The text of a PDF as pdftotext lays it out, with the thin and hard
// blanks of grouped numbers as plain ones; a failure says so in the text.
inline QString PdfText(const QString& soubor)
{
    QProcess proces;
    proces.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), soubor, QStringLiteral("-")});
    if (!proces.waitForFinished(60000) || proces.exitCode() != 0)
        return QStringLiteral("!! pdftotext: ") + QString::fromUtf8(proces.readAllStandardError());
    return QString::fromUtf8(proces.readAllStandardOutput()).replace(QChar(0xA0), u' ').replace(u'\u202F', u' ');
}

} // namespace test
