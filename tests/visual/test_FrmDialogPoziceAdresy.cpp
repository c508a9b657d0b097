// The envelope print: paper names and envelope positions, the print options
// that preset the orientation and mend an upright envelope, and the layout
// window of envelopes and labels.
#include "report/EnvelopePrint.h"
#include "report/Presentation.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/TKWRadioGroup.h"
#include "visual/report/FrmDialogPoziceAdresy.h"
#include "visual/report/FrmPrintOpt.h"
#include "visual/report/FrmPrintPreview.h"
#include "visual/support/VisualFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

TEST(EnvelopePrint, PaperNames)
{
    // The numbers 0 and 119 lie just outside the named papers and, like a negative one, give the
    // text for an unknown format. The names are compared to the character, including the double
    // space in "Envelope C6  114".
    const std::vector<std::pair<int, QString>> cases = {
        {1, "Letter 8 12 x 11 in"},
        {9, "A4 210 x 297 mm"},
        {27, "Envelope DL 110 x 220mm"},
        {28, "Envelope C5 162 x 229 mm"},
        {31, "Envelope C6  114 x 162 mm"},
        {37, "Envelope Monarch 3.875 x 7.5 in"},
        {48, "RESERVED--DO NOT USE"},
        {49, "RESERVED--DO NOT USE"},
        {70, "A6 105 x 148 mm"},
        {118, "PRC Envelope #10 Rotated 458 x 324 mm"},
        {0, "?? neznámý formát papíru ??"},
        {119, "?? neznámý formát papíru ??"},
        {-5, "?? neznámý formát papíru ??"},
    };
    for (const auto& [papir, nazev] : cases)
        EXPECT_EQ(DejNazevFormatuPapiru(papir), nazev) << papir;
}

TEST(EnvelopePrint, AddressPositionsOfTheFourEnvelopes)
{
    struct Case {
        int papir;
        bool known;
        int zleva;
        int shora;
    };
    const Case cases[] = {{27, true, 115, 63}, {28, true, 124, 115}, {31, true, 44, 115},
                          {37, true, 85, 51},  {9, false, -1, -1},   {20, false, -1, -1}};
    for (const Case& c : cases) {
        // Both start at -1 in each round, so for the unknown papers 9 and 20 the check proves that
        // the function answers false and leaves its output arguments untouched.
        int zleva = -1;
        int shora = -1;
        EXPECT_EQ(DejPoziciAdresyObalky(c.papir, zleva, shora), c.known) << c.papir;
        EXPECT_EQ(zleva, c.zleva) << c.papir;
        EXPECT_EQ(shora, c.shora) << c.papir;
    }
}

// InstallPrintWindows has to run before PrintOptWithHook, whose options window the handler in Zvol
// expects to be a TFormPrintOpt.
class EnvelopeOptionsTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        InstallPrintWindows();
    }
    // Runs the options: the user picks the paper and the orientation.
    bool Zvol(int chtena, int papir, bool naVysku, bool* nabidnutaNaSirku = nullptr)
    {
        // The captures are copies, but nabidnutaNaSirku is a pointer to the caller's variable. The
        // handler stays installed after the call, so a further run must replace it, as Zvol does,
        // or leave that variable alive.
        runner->OnZobrazeno = [=](QDialog& okno) {
            // The cast to a reference throws if some other dialog is shown, instead of going on
            // with a null pointer.
            auto& volby = dynamic_cast<TFormPrintOpt&>(okno);
            // The preset has to be read before the choice below overwrites it.
            if (nabidnutaNaSirku)
                *nabidnutaNaSirku = volby.RbNaSirku()->isChecked();
            // The paper is looked up by its number, not by its place in the list; a number that is
            // not offered gives -1 and clears the selection.
            volby.CoPapir()->setCurrentIndex(volby.CoPapir()->findData(papir));
            (naVysku ? volby.RbNaVysku() : volby.RbNaSirku())->setChecked(true);
        };
        runner->Odpovez(mrOk);
        return PrintOptWithHook(nullptr, chtena);
    }
    // Counts the confirmations asked since the start of the test, leaving out other messages. The
    // number adds up over several calls of Zvol, so a second question makes it 2.
    int Otazek() const
    {
        return int(std::count_if(interaction->Requests().begin(), interaction->Requests().end(),
                                 [](const TUserRequest& r) { return r.DlgType == TMsgDlgType::mtConfirmation; }));
    }
};

TEST_F(EnvelopeOptionsTest, AnUprightEnvelopeIsOfferedLandscape)
{
    bool nabidnutaNaSirku = false;
    // The answer must be ready beforehand, since the question comes up inside Zvol. Landscape (2)
    // is wanted, the user picks paper 27 upright, and "yes" turns the orientation back to 2.
    interaction->AnswerMessage(mrYes);
    ASSERT_TRUE(Zvol(2, 27, true, &nabidnutaNaSirku));
    EXPECT_TRUE(nabidnutaNaSirku); // the wanted orientation was preset
    ASSERT_EQ(Otazek(), 1);
    EXPECT_EQ(interaction->Requests().back().Text,
              "Orientace zvolené obálky \"Envelope DL 110 x 220mm\" je chybná.\r\nOpravit automaticky?");
    // The correction has to reach both the settings of the presentation and the record of the
    // chosen print.
    EXPECT_EQ(TPresentation::Current().Settings().Orientation, 2);
    EXPECT_EQ(VybranyTisk().VybranyFormatPapiru, 27);
    EXPECT_EQ(VybranyTisk().VybranaOrientace, 2);
    // The hooks are gone after the call.
    EXPECT_FALSE(TPresentation::Current().OnOptionsPreset);
    EXPECT_FALSE(TPresentation::Current().OnOptionsConfirmed);

    interaction->AnswerMessage(mrNo);
    ASSERT_TRUE(Zvol(0, 31, true));
    EXPECT_EQ(Otazek(), 2);
    // "No" is respected: the envelope stays upright, which is orientation 1.
    EXPECT_EQ(VybranyTisk().VybranaOrientace, 1);
}

TEST_F(EnvelopeOptionsTest, OtherPaperAndLandscapeAskNothing)
{
    // Paper 9 is no envelope, so upright is fine; envelope 28 is landscape already. The values
    // checked below are those of the second call.
    ASSERT_TRUE(Zvol(1, 9, true));
    ASSERT_TRUE(Zvol(0, 28, false));
    EXPECT_EQ(Otazek(), 0);
    EXPECT_EQ(VybranyTisk().VybranyFormatPapiru, 28);
    EXPECT_EQ(VybranyTisk().VybranaOrientace, 2);

    // Cancelled options answer false and leave no printer chosen.
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(PrintOptWithHook(nullptr, 1));
    // The earlier successful runs do not show through: cancelling clears the printer, so the
    // caller cannot print with an old choice.
    EXPECT_TRUE(VybranyTisk().VybranaTiskarna.isEmpty());
    EXPECT_FALSE(TPresentation::Current().OnOptionsConfirmed);
}

class FrmDialogPoziceAdresyTest : public VisualTest {};

TEST_F(FrmDialogPoziceAdresyTest, EnvelopeAndLabelLayouts)
{
    TFormDialogPoziceAdresy dialog;
    dialog.SetPopisObalky("DL");
    EXPECT_EQ(dialog.windowTitle(), "Rozvržení tisku obálky");
    EXPECT_EQ(dialog.KLblNadpisPozic()->text(), "Umístění adresy příjemce (adresáta)\r\nna obálce DL");
    EXPECT_EQ(dialog.KLblPozX()->text(), "Pozice adresy příjemce zleva (mm)");
    EXPECT_EQ(dialog.HelpKeyword(), "FUN_TiskObalky_H");
    EXPECT_TRUE(dialog.KRadioGrOdesilatel()->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.PnlTypStitku()->isVisibleTo(&dialog));

    // The same window serves both prints: type 1 changes the title, the labels and the help topic,
    // hides the sender group and shows the panel of label types.
    dialog.SetTypTisku(1);
    EXPECT_EQ(dialog.windowTitle(), "Rozvržení tisku štítků");
    EXPECT_EQ(dialog.KLblNadpisPozic()->text(), "Pozice štítku, od kterého se má tisk provést");
    EXPECT_EQ(dialog.KLblPozY()->text(), "Řádek (pozice shora)");
    EXPECT_EQ(dialog.HelpKeyword(), "FUN_TiskStitky_H");
    EXPECT_FALSE(dialog.KRadioGrOdesilatel()->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.PnlTypStitku()->isVisibleTo(&dialog));
    // An unknown type is ignored and the previous one stays.
    dialog.SetTypTisku(7);
    EXPECT_EQ(dialog.TypTisku(), 1);

    EXPECT_EQ(dialog.GetOdesilatel(), 0);
    dialog.SetOdesilatel(2);
    // The sender behaves the same way: 2 is taken, 3 is out of range and leaves 2 in place.
    dialog.SetOdesilatel(3);
    EXPECT_EQ(dialog.GetOdesilatel(), 2);
    dialog.SetPoziceEnabled(false);
    EXPECT_FALSE(dialog.KEditPozX()->isEnabled());
    EXPECT_FALSE(dialog.KEditPozY()->isEnabled());
}

TEST_F(FrmDialogPoziceAdresyTest, OkTakesWholeNumbersOnly)
{
    TFormDialogPoziceAdresy dialog;
    // The starting values differ from those entered later, so the final checks show that OK took
    // over the edits.
    dialog.SetPozX(115);
    dialog.SetPozY(63);
    bool zustalo = false;
    // The handler plays the user while Execute is running: three clicks on OK, of which the first
    // two are refused.
    runner->OnZobrazeno = [&](QDialog&) {
        dialog.KEditPozX()->setText("12,5");
        QTest::mouseClick(dialog.BitBtnOK(), Qt::LeftButton);
        // This can be seen only while the dialog is open, so it is noted here: the refused text is
        // selected, ready to be typed over.
        zustalo = dialog.isVisible() && dialog.KEditPozX()->selectedText() == "12,5";
        // A negative whole number is accepted for X, so the second message is about Y.
        dialog.KEditPozX()->setText("-3");
        dialog.KEditPozY()->setText("abc");
        QTest::mouseClick(dialog.BitBtnOK(), Qt::LeftButton);
        // Surrounding blanks do not matter: " 40 " is read as 40 and the dialog closes.
        dialog.KEditPozY()->setText(" 40 ");
        QTest::mouseClick(dialog.BitBtnOK(), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    };
    runner->Odpovez(mrOk);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_TRUE(zustalo);
    // Two messages for three clicks: one for "12,5", one for "abc" and none for the accepted
    // input.
    ASSERT_EQ(interaction->Requests().size(), 2u);
    EXPECT_EQ(interaction->Requests()[0].Text, "Hodnota 12,5 u pozice X není celé číslo!");
    EXPECT_EQ(interaction->Requests()[1].Text, "Hodnota abc u pozice Y není celé číslo!");
    EXPECT_EQ(dialog.GetPozX(), -3);
    EXPECT_EQ(dialog.GetPozY(), 40);
}
