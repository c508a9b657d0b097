// The date-range dialog opens on today; the all-contacts dialog enables its
// buttons by the search word and the choice, and answers 10, 20 or 7.
#include "visual/dialogs/FrmDialogDateOdDo.h"
#include "visual/support/VisualFixture.h"

#include "visual/controls/KSpecialPickers.h"
#include "visual/controls/TKSpeedSearchEdit.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The suite adds nothing to VisualTest. The tests take `runner` from it, which closes a modal
// dialog with the answers queued beforehand, so an answer has to be queued before Execute is
// called.
class FrmDialogDateOdDoTest : public VisualTest {};

TEST_F(FrmDialogDateOdDoTest, BothDatesStartToday)
{
    TFormDialogDateOdDo dialog;
    // The start date is moved away from today first, so the check after Execute shows that Execute
    // itself puts today back and not just the constructor.
    dialog.KDatePickerPoc()->SetDateTime(1000);
    runner->Odpovez(mrOk);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.DejDatumOd(), dialog.KDatePickerPoc()->Dnes());
    EXPECT_EQ(dialog.DejDatumDo(), dialog.KDatePickerKonec()->Dnes());
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(dialog.Execute());
}

TEST_F(FrmDialogDateOdDoTest, ContactsDialogEnablesByTheWord)
{
    TFormDialogKontaktyPotvrz dialog;
    EXPECT_FALSE(dialog.BtnOK()->isEnabled());
    // Two letters are too few: "No" leaves both buttons disabled, and the third letter, making
    // "Nov", enables them.
    QTest::keyClicks(dialog.KSpeedSearchEdit(), QStringLiteral("No"));
    EXPECT_FALSE(dialog.BtnOK()->isEnabled());
    EXPECT_FALSE(dialog.BtnHledat()->isEnabled());
    QTest::keyClicks(dialog.KSpeedSearchEdit(), QStringLiteral("v"));
    EXPECT_TRUE(dialog.BtnOK()->isEnabled());
    EXPECT_TRUE(dialog.BtnHledat()->isEnabled());

    // Without a word, the choice RBZobrazit is enough for OK, while BtnHledat still needs the
    // word.
    dialog.KSpeedSearchEdit()->clear();
    dialog.RBZobrazit()->setChecked(true);
    EXPECT_TRUE(dialog.BtnOK()->isEnabled());
    EXPECT_FALSE(dialog.BtnHledat()->isEnabled());

    struct TPripad {
        bool zobrazit;
        // A pointer to the getter, so that a row of the table can name the button to click.
        QPushButton* (TFormDialogKontaktyPotvrz::*tlacitko)() const;
        int vysledek;
    };
    for (const TPripad& p : {TPripad{true, &TFormDialogKontaktyPotvrz::BtnOK, 10},
                             TPripad{false, &TFormDialogKontaktyPotvrz::BtnOK, 20},
                             TPripad{false, &TFormDialogKontaktyPotvrz::BtnHledat, 20}}) {
        TFormDialogKontaktyPotvrz okno;
        // The word must be long enough to enable the buttons, because click() on a disabled button
        // does nothing.
        QTest::keyClicks(okno.KSpeedSearchEdit(), QStringLiteral("Novak"));
        (p.zobrazit ? okno.RBZobrazit() : okno.RBHledat())->setChecked(true);
        (okno.*p.tlacitko)()->click();
        EXPECT_EQ(okno.result(), p.vysledek);
    }
    runner->Odpovez(mrNo);
    EXPECT_EQ(dialog.Execute(), mrNo);
}

// Escape pressed where the user is (a date picker, the search edit) is the
// dialog's cancel button: Cancel for the dates, 7 for the contacts.
TEST_F(FrmDialogDateOdDoTest, EscapeIsTheCancelButton)
{
    // The returned handler keeps the bare widget pointer, so the dialog owning the widget must
    // live as long as the handler is installed.
    const auto stiskniEsc = [](QWidget* kde) {
        return [kde](QDialog&) {
            kde->setFocus();
            QTest::keyClick(kde, Qt::Key_Escape);
        };
    };
    TFormDialogDateOdDo datumy;
    runner->OnZobrazeno = stiskniEsc(datumy.KDatePickerKonec());
    // No result is given here, so the Cancel checked below has to come from the Escape key.
    runner->PridejOdpoved({.CekatNaZavreni = true, .MaxCekaniMs = 1000});
    EXPECT_FALSE(datumy.Execute());
    EXPECT_EQ(datumy.result(), mrCancel);

    TFormDialogKontaktyPotvrz kontakty;
    runner->OnZobrazeno = stiskniEsc(kontakty.KSpeedSearchEdit());
    runner->PridejOdpoved({.CekatNaZavreni = true, .MaxCekaniMs = 1000});
    EXPECT_EQ(kontakty.Execute(), mrNo);
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(runner->ZbyvaOdpovedi(), 0);
}

} // namespace
