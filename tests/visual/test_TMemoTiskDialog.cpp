/*
 * Drives the memo window and its print, cancel and OK buttons through scripted modal runs, and
 * checks how the rich edit reads and writes RTF. A test first gives the answer for the coming
 * modal dialog with Odpovez() and then calls Execute() or clicks the print button; the answer has
 * to come first, because those calls return after the dialog has closed. The fixture holds one
 * dialog object per test, and DejFormular() hands out its form, which stays the same one between
 * runs. The TKRichEdit tests need no fixture and work on a bare edit.
 */
#include "visual/dialogs/TMemoTiskDialog.h"

#include "common/QtPrint.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/support/VisualFixture.h"

#include <QFile>
#include <QLayout>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

namespace {

class TMemoTiskDialogTest : public VisualTest {
protected:
    // The left edges of the shown buttons, from the panel's right edge
    // (print, cancel, OK); -1 for a hidden one.
    struct TRozlozeni {
        int Tisk, Storno, Ok;
    };
    TRozlozeni Rozlozeni(TFormMemoTiskDialog& form)
    {
        const int sirka = form.PanelButtons()->width();
        // isVisibleTo() asks whether the button would show if the form did, so the result is also
        // right while the form itself is closed. Measuring from the right makes the number
        // independent of the panel's width: a button at x = 292 in a panel 372 wide gives 80.
        auto okraj = [&](QPushButton* b) { return b->isVisibleTo(&form) ? sirka - b->x() : -1; };
        return {okraj(form.BitBtnTisk()), okraj(form.BitBtnCancel()), okraj(form.BitBtnOk())};
    }

    QByteArray Pdf(TFormMemoTiskDialog& form)
    {
        const QString soubor = adresar.filePath(QStringLiteral("tisk.pdf"));
        // The file of an earlier print goes first; otherwise a print that wrote nothing would pass
        // with the old bytes.
        QFile::remove(soubor);
        form.Tiskarna().setOutputFormat(QPrinter::PdfFormat);
        form.Tiskarna().setOutputFileName(soubor);
        runner->Odpovez(mrOk);
        form.BitBtnTisk()->click();
        QFile pdf(soubor);
        // A file that is missing or cannot be opened gives an empty array, which then fails the
        // callers' check for "%PDF".
        return pdf.open(QIODevice::ReadOnly) ? pdf.readAll() : QByteArray();
    }

    QTemporaryDir adresar;
    TMemoTiskDialog dialog;
};

TEST_F(TMemoTiskDialogTest, ButtonsArePlacedFromTheRightEdge)
{
    struct Pripad {
        TMemoTiskButtons Buttons;
        int Tisk, Storno, Ok;
    };
    // The shown buttons fill places 88 pixels apart, at 80, 168 and 256, in the order print,
    // cancel, OK. A hidden button leaves no gap: with OK and print alone, OK moves up to 168.
    const Pripad pripady[] = {
        {TMemoTiskButtons(mtbCancel) | mtbTisk, 80, 168, -1},
        {TMemoTiskButtons(mtbOk), -1, -1, 80},
        {TMemoTiskButtons(mtbOk) | mtbTisk, 80, -1, 168},
        {TMemoTiskButtons(mtbOk) | mtbCancel | mtbTisk, 80, 168, 256},
        {TMemoTiskButtons(), -1, -1, -1},
    };
    for (const Pripad& p : pripady) {
        dialog.SetButtons(p.Buttons);
        // Starts as zeros, which match no expected value, so the checks below fail if the window
        // was not shown.
        TRozlozeni rozlozeni{};
        // The positions are taken while the window is open. The callback is set anew in each pass
        // because it writes into that pass's own variable.
        runner->OnZobrazeno = [&](QDialog&) { rozlozeni = Rozlozeni(*dialog.DejFormular()); };
        runner->Odpovez(mrCancel);
        EXPECT_FALSE(dialog.Execute());
        EXPECT_EQ(rozlozeni.Tisk, p.Tisk) << int(p.Buttons);
        EXPECT_EQ(rozlozeni.Storno, p.Storno) << int(p.Buttons);
        EXPECT_EQ(rozlozeni.Ok, p.Ok) << int(p.Buttons);
    }
    // The buttons keep to the right edge when the window grows.
    TFormMemoTiskDialog* form = dialog.DejFormular();
    form->NastavTlacitka(TMemoTiskButtons(mtbCancel) | mtbTisk);
    form->resize(600, 400);
    // The form is not on screen here, so the resize alone need not move its children; activate()
    // lays them out at once, before the positions are read.
    form->layout()->activate();
    EXPECT_EQ(Rozlozeni(*form).Tisk, 80);
    EXPECT_EQ(Rozlozeni(*form).Storno, 168);
}

TEST_F(TMemoTiskDialogTest, TheWindowAndItsSettings)
{
    dialog.SetCaption(QStringLiteral("Popis chyby"));
    dialog.SetReadOnly(true);
    dialog.SetDfltClientWidth(500);
    // A zero height means no default: after Execute() the form is 500 wide but keeps its height of
    // 353.
    dialog.SetDfltClientHeight(0);
    EXPECT_EQ(dialog.MetodaSavePos(), k_mpsNone);
    // The way the position is saved follows from this code alone: with a code set it is height and
    // width, and clearing the code switches it off again.
    dialog.SetKodProFormProp(QStringLiteral("CHYBA"));
    EXPECT_EQ(dialog.MetodaSavePos(), k_mpsHightWidthOnly);
    dialog.SetKodProFormProp(QString());
    EXPECT_EQ(dialog.MetodaSavePos(), k_mpsNone);
    dialog.SetText(QStringLiteral("první\r\ndruhý"));
    TFormMemoTiskDialog* form = dialog.DejFormular();
    EXPECT_EQ(form->Memo()->toPlainText(), QStringLiteral("první\ndruhý"));
    // The default width is not applied yet. It takes effect in Execute(), which is why the same
    // form measures 372 here and 500 below.
    EXPECT_EQ(form->size(), QSize(372, 353));
    EXPECT_EQ(form->minimumSize(), QSize(250, 150));
    EXPECT_EQ(form->PanelButtons()->height(), 41);

    runner->Odpovez(mrOk);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(runner->Spustena().last(), QStringLiteral("Popis chyby"));
    EXPECT_TRUE(form->Memo()->isReadOnly());
    EXPECT_TRUE(form->RichEdit()->isReadOnly());
    EXPECT_EQ(form->size(), QSize(500, 353));

    // The same window later, with its text.
    dialog.SetJenText(false);
    // Switching between plain and rich text swaps which of the two edits is visible in the one
    // form, so pointers to the form stay valid and the memo keeps its text.
    EXPECT_EQ(dialog.DejFormular(), form);
    EXPECT_FALSE(form->Memo()->isVisibleTo(form));
    EXPECT_TRUE(form->RichEdit()->isVisibleTo(form));
    dialog.SetJenText(true);
    EXPECT_TRUE(form->Memo()->isVisibleTo(form));
    EXPECT_EQ(form->Memo()->toPlainText(), QStringLiteral("první\ndruhý"));
}

TEST_F(TMemoTiskDialogTest, PrintingWritesAPdf)
{
    QStringList radky;
    // 150 lines are more than one page can hold, which the page count below relies on.
    for (int i = 1; i <= 150; ++i)
        radky << QStringLiteral("Řádek %1 výpisu").arg(i);
    dialog.SetText(radky.join(QStringLiteral("\r\n")));
    TFormMemoTiskDialog* form = dialog.DejFormular();
    const QByteArray pdf = Pdf(*form);
    ASSERT_TRUE(pdf.startsWith("%PDF")) << pdf.left(20).toStdString();
    // One printed line a memo line, on more than one page.
    EXPECT_GE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), 2);
    EXPECT_EQ(runner->Spustena().last(), QStringLiteral("Tisk"));

    // A cancelled print dialog prints nothing.
    QFile::remove(adresar.filePath(QStringLiteral("tisk.pdf")));
    // The printer still has the file name set by Pdf(), so a print that went ahead in spite of the
    // cancel would create the file again.
    runner->Odpovez(mrCancel);
    form->BitBtnTisk()->click();
    EXPECT_FALSE(QFile::exists(adresar.filePath(QStringLiteral("tisk.pdf"))));

    dialog.SetJenText(false);
    dialog.SetText(QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Tu\\b\\u269?n\\b0  text\\par}"));
    EXPECT_EQ(form->RichEdit()->toPlainText().trimmed(), QStringLiteral("Tučn text"));
    EXPECT_TRUE(Pdf(*form).startsWith("%PDF"));
    EXPECT_TRUE(form->isHidden()); // printing leaves the window as it was
}

TEST(TKRichEditTest, RichTextRoundTrip)
{
    TKRichEdit edit;
    // The braces and the backslash have a meaning of their own in RTF, so they come back only if
    // the writer escapes them.
    edit.setHtml(QStringLiteral("<p align=\"center\">Žluťoučký <b>kůň</b> {a} \\ <span style=\"color:#ff0000\">"
                                "červený</span></p><p><i>druhý</i> <u>řádek</u></p>"));
    const QByteArray rtf = edit.SaveToStream();
    ASSERT_TRUE(rtf.startsWith("{\\rtf1")) << rtf.toStdString();
    // 0xC5 is the first UTF-8 byte of letters such as "ž", "ů" and "ř", so it would turn up if the
    // text were written raw.
    EXPECT_FALSE(rtf.contains("\xC5")) << "only ASCII in RTF";

    // The shared RTF reader keeps the text and the character formats; it
    // may add spaces and empty lines between paragraphs.
    TKRichEdit zpet;
    zpet.LoadFromStream(rtf);
    EXPECT_EQ(zpet.toPlainText().simplified(), edit.toPlainText().simplified()) << rtf.toStdString();
    // A flag is set when one fragment holds both the word and its format; a fragment is a run of
    // text with one character format.
    bool tucne = false, cervene = false, kurziva = false, podtrzeni = false;
    for (QTextBlock b = zpet.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat format = f.charFormat();
            tucne |= f.text().contains(QStringLiteral("kůň")) && format.fontWeight() >= QFont::Bold;
            cervene |= f.text().contains(QStringLiteral("červený")) && format.foreground().color() == QColor(255, 0, 0);
            kurziva |= f.text().contains(QStringLiteral("druhý")) && format.fontItalic();
            podtrzeni |= f.text().contains(QStringLiteral("řádek")) && format.fontUnderline();
        }
    EXPECT_TRUE(tucne);
    EXPECT_TRUE(cervene);
    EXPECT_TRUE(kurziva);
    EXPECT_TRUE(podtrzeni);
    EXPECT_TRUE(rtf.contains("\\pard\\qc"));

    // Anything that is no RTF shows as it is.
    zpet.LoadFromStream(QByteArray("<b>není</b> RTF"));
    EXPECT_EQ(zpet.toPlainText(), QStringLiteral("<b>není</b> RTF"));
}

TEST(TKRichEditTest, AttributesSetBeforeTheFontKeepShowing)
{
    // The colour and bold are set before the font, as the stage headers of
    // processes and older notes write them.
    TKRichEdit edit;
    // The colour table starts with an empty entry, so \cf1 is the red and \cf2 the dark blue. \fs
    // counts half points: \fs24 is 12 points.
    edit.LoadFromStream("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl ;\\red255\\green0\\blue0;"
                        "\\red0\\green0\\blue100;}\\cf1\\b\\f0\\fs24 Etapa\\par\\cf2\\b0\\fs16 Referent "
                        "\\b Jan\\b0\\par}");
    const QTextBlock etapa = edit.document()->begin();
    ASSERT_EQ(etapa.text(), QStringLiteral("Etapa"));
    const QTextCharFormat nadpis = etapa.begin().fragment().charFormat();
    EXPECT_EQ(nadpis.foreground().color(), QColor(255, 0, 0));
    EXPECT_GE(nadpis.fontWeight(), QFont::Bold);
    EXPECT_EQ(nadpis.fontPointSize(), 12);
    EXPECT_EQ(nadpis.fontFamilies().toStringList(), QStringList{QStringLiteral("Arial")});
    const QTextBlock referent = etapa.next();
    ASSERT_EQ(referent.text(), QStringLiteral("Referent Jan"));
    for (auto it = referent.begin(); !it.atEnd(); ++it) {
        const QTextFragment f = it.fragment();
        EXPECT_EQ(f.charFormat().foreground().color(), QColor(0, 0, 100)) << f.text().toStdString();
        // Bold has to cover exactly "Jan": the fragment before it is plain, while the blue set
        // once by \cf2 goes on through both.
        EXPECT_EQ(f.charFormat().fontWeight() >= QFont::Bold, f.text() == QStringLiteral("Jan")) << f.text().toStdString();
    }
}

} // namespace
