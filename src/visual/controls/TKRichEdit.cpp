#include "visual/controls/TKRichEdit.h"

#include "nonvisual/framework/RtfNaHtml.h"

#include <QLocale>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// The index of a value in a table, added at the end when new.
template <class T>
int Index(QList<T>& tabulka, const T& hodnota)
{
    qsizetype i = tabulka.indexOf(hodnota);
    if (i < 0) {
        tabulka.append(hodnota);
        i = tabulka.size() - 1;
    }
    return int(i);
}

QByteArray Text(const QString& text)
{
    QByteArray rtf;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}')
            rtf += '\\' + QByteArray(1, char(u));
        else if (u == '\t')
            rtf += "\\tab ";
        else if (u == QChar::LineSeparator || u == '\n')
            rtf += "\\line ";
        else if (u >= 0x20 && u < 0x80)
            rtf += char(u);
        else if (u >= 0x20)
            rtf += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
    return rtf;
}

QByteArray Zarovnani(Qt::Alignment a)
{
    if (a & Qt::AlignHCenter)
        return "\\qc";
    if (a & Qt::AlignRight)
        return "\\qr";
    if (a & Qt::AlignJustify)
        return "\\qj";
    return "\\ql";
}

} // namespace

QByteArray DokumentNaRtf(const QTextDocument& dokument)
{
    QList<QString> fonty{dokument.defaultFont().family()};
    QList<QColor> barvy;
    QByteArray telo;
    const double vychoziVelikost = dokument.defaultFont().pointSizeF() > 0 ? dokument.defaultFont().pointSizeF() : 10;
    for (QTextBlock blok = dokument.begin(); blok.isValid(); blok = blok.next()) {
        telo += "\\pard" + Zarovnani(blok.blockFormat().alignment());
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat f = fragment.charFormat();
            const QString rodina = f.fontFamilies().toStringList().value(0, fonty.first());
            const double velikost = f.fontPointSize() > 0 ? f.fontPointSize() : vychoziVelikost;
            telo += "{\\plain\\f" + QByteArray::number(Index(fonty, rodina)) + "\\fs"
                    + QByteArray::number(qRound(velikost * 2));
            if (f.fontWeight() >= QFont::Bold)
                telo += "\\b";
            if (f.fontItalic())
                telo += "\\i";
            if (f.fontUnderline())
                telo += "\\ul";
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                telo += "\\cf" + QByteArray::number(Index(barvy, f.foreground().color()) + 1);
            telo += ' ' + Text(fragment.text()) + '}';
        }
        if (blok.next().isValid())
            telo += "\\par\n";
    }
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1{\\fonttbl";
    for (int i = 0; i < fonty.size(); ++i)
        rtf += "{\\f" + QByteArray::number(i) + "\\fnil " + Text(fonty.at(i)) + ";}";
    rtf += "}{\\colortbl ;";
    for (const QColor& barva : barvy)
        rtf += "\\red" + QByteArray::number(barva.red()) + "\\green" + QByteArray::number(barva.green()) + "\\blue"
               + QByteArray::number(barva.blue()) + ';';
    rtf += "}\\lang1029\n" + telo + "}";
    return rtf;
}

TKRichEdit::TKRichEdit(QWidget* parent) : QTextEdit(parent)
{
    setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAcceptRichText(true);
}

void TKRichEdit::LoadFromStream(const QByteArray& data)
{
    if (data.startsWith("{\\rtf"))
        setHtml(RtfNaHtml(data, true));
    else
        setPlainText(QString::fromUtf8(data));
}

QByteArray TKRichEdit::SaveToStream() const
{
    return DokumentNaRtf(*document());
}

void TKRichEdit::Print(const QString& titulek, QPrinter& printer) const
{
    printer.setDocName(titulek);
    document()->print(&printer);
}
