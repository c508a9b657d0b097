#include "visual/controls/TKRichEdit.h"

#include "nonvisual/framework/RtfCteni.h"

#include <QLocale>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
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

Qt::Alignment ZarovnaniBloku(TRtfZarovnani zarovnani)
{
    switch (zarovnani) {
    case rzRight: return Qt::AlignRight;
    case rzCenter: return Qt::AlignHCenter;
    case rzJustify: return Qt::AlignJustify;
    default: return Qt::AlignLeft;
    }
}

QTextCharFormat FormatZnaku(const TRtfZnak& z)
{
    QTextCharFormat format;
    format.setFontWeight(z.Tucne ? QFont::Bold : QFont::Normal);
    format.setFontItalic(z.Kurziva);
    format.setFontUnderline(z.Podtrzeni);
    format.setForeground(QColor(RtfCervena(z.Barva), RtfZelena(z.Barva), RtfModra(z.Barva)));
    if (z.Velikost > 0)
        format.setFontPointSize(z.Velikost);
    if (!z.Font.isEmpty())
        format.setFontFamilies({z.Font});
    return format;
}

} // namespace

QByteArray TextNaRtf(const QString& text)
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
            telo += ' ' + TextNaRtf(fragment.text()) + '}';
        }
        if (blok.next().isValid())
            telo += "\\par\n";
    }
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1{\\fonttbl";
    for (int i = 0; i < fonty.size(); ++i)
        rtf += "{\\f" + QByteArray::number(i) + "\\fnil " + TextNaRtf(fonty.at(i)) + ";}";
    rtf += "}{\\colortbl ;";
    for (const QColor& barva : barvy)
        rtf += "\\red" + QByteArray::number(barva.red()) + "\\green" + QByteArray::number(barva.green()) + "\\blue"
               + QByteArray::number(barva.blue()) + ';';
    rtf += "}\\lang1029\n" + telo + "}";
    return rtf;
}

void VlozRtf(QTextCursor& kurzor, const QByteArray& rtf)
{
    const QList<TRtfRadek> radky = CtiRtf(rtf);
    for (qsizetype r = 0; r < radky.size(); ++r) {
        const TRtfRadek& radek = radky.at(r);
        if (r > 0)
            kurzor.insertBlock();
        QTextBlockFormat blok = kurzor.blockFormat();
        blok.setAlignment(ZarovnaniBloku(radek.Zarovnani));
        kurzor.setBlockFormat(blok);
        if (radek.Odrazka && !kurzor.currentList())
            kurzor.createList(QTextListFormat::ListDisc);
        else if (!radek.Odrazka && kurzor.currentList())
            kurzor.currentList()->remove(kurzor.block());
        for (const TRtfZnak& z : radek.Znaky)
            kurzor.insertText(QString(z.Znak), FormatZnaku(z));
    }
}

TKRichEdit::TKRichEdit(QWidget* parent) : QTextEdit(parent)
{
    setLocale(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAcceptRichText(true);
}

void TKRichEdit::LoadFromStream(const QByteArray& data)
{
    if (data.startsWith("{\\rtf")) {
        clear();
        QTextCursor kurzor(document());
        VlozRtf(kurzor, data);
    } else {
        setPlainText(QString::fromUtf8(data));
    }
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
