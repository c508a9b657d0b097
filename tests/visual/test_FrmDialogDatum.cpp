// The date dialog: today as the default maximum, the minimum that OK
// enforces, the time asked for, and the modal run.
#include "platform/KKalendar.h"
#include "platform/ScriptedUserInteraction.h"
#include "visual/controls/KPanely.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/dialogs/FrmDialogDatum.h"
#include "visual/support/VisualFixture.h"

#include <QLabel>
#include <QTest>

namespace {

const TDateTime Dnes = EncodeDate(2026, 12, 17);

} // namespace

// The clock is fixed at noon of Dnes, after the base set-up and before a test builds its dialog.
// The half day matters: a default that kept the time of the clock would not equal Dnes.
class FrmDialogDatumTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        context.Context().Set<IKHodiny>(std::make_unique<TKPevneHodiny>(Dnes + 0.5));
    }
};

TEST_F(FrmDialogDatumTest, TodayIsTheDefaultMaximum)
{
    TFormDialogDatum dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Volba datumu"));
    EXPECT_EQ(dialog.KDatePicker()->MaxDate(), Dnes);
    // The dialog is not shown yet, so isVisible() would be false for any child; isVisibleTo()
    // tells whether the button would appear with it.
    EXPECT_FALSE(dialog.BtnHelp()->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.StatText()->text().startsWith(QStringLiteral("Změnili jste některé důležité údaje kontaktu")));
    dialog.KDatePicker()->selectAll();
    QTest::keyClick(dialog.KDatePicker(), Qt::Key_Backspace);
    // The typed text has no year and is completed to 24 December 2026. That is past the maximum of
    // 17 December, so the date ends on the maximum.
    QTest::keyClicks(dialog.KDatePicker(), QStringLiteral("24.12"));
    QTest::keyClick(dialog.KDatePicker(), Qt::Key_Return);
    EXPECT_EQ(dialog.GetDatum(), Dnes);
    // The maximum has to be raised before the date is set, otherwise the 24th would again lie
    // beyond it.
    dialog.SetMaxDatum(EncodeDate(2026, 12, 31));
    dialog.SetDatum(EncodeDate(2026, 12, 24));
    EXPECT_EQ(dialog.GetDatum(), EncodeDate(2026, 12, 24));
}

TEST_F(FrmDialogDatumTest, TimeIsAskedForOnRequest)
{
    TFormDialogDatum dialog;
    dialog.SetSCasem(true);
    EXPECT_TRUE(dialog.KTimePicker()->isVisibleTo(&dialog));
    // Asking for the time narrows the date picker from 184 to 148 and links the time picker to it;
    // turning it off below undoes both.
    EXPECT_EQ(dialog.KDatePicker()->width(), 148);
    EXPECT_EQ(dialog.KDatePicker()->TimePicker(), dialog.KTimePicker());
    dialog.SetDatum(EncodeDate(2026, 12, 1) + EncodeTime(9, 30, 0, 0));
    // The time is a fraction of a day in floating point, hence the tolerance; 1e-9 of a day is
    // under a tenth of a millisecond.
    EXPECT_NEAR(dialog.GetDatum(), EncodeDate(2026, 12, 1) + EncodeTime(9, 30, 0, 0), 1e-9);
    dialog.SetSCasem(false);
    EXPECT_FALSE(dialog.KTimePicker()->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.KDatePicker()->width(), 184);
    EXPECT_EQ(dialog.KDatePicker()->TimePicker(), nullptr);
    // The 9:30 set above is gone once the time is not asked for, and the bare date remains.
    EXPECT_EQ(dialog.GetDatum(), EncodeDate(2026, 12, 1));
}

TEST_F(FrmDialogDatumTest, OkBelowTheMinimumWarnsAndMovesAMinutePastIt)
{
    const TDateTime den = EncodeDate(2026, 12, 10);
    TFormDialogDatum dialog;
    dialog.SetSCasem(true);
    // The minimum carries seconds: 10:30:00 is 20 seconds below 10:30:20. OK then shows this text,
    // keeps the dialog open and moves the time to 10:31:00, a whole minute above the minimum.
    dialog.SetMinDatum(QStringLiteral("Datum musí být po uzávěrce."), den + EncodeTime(10, 30, 20, 0));
    dialog.SetDatum(den + EncodeTime(10, 30, 0, 0));
    dialog.show();
    QTest::mouseClick(dialog.KBitBtnOk(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].Text, QStringLiteral("Datum musí být po uzávěrce."));
    EXPECT_NEAR(dialog.GetDatum(), den + EncodeTime(10, 31, 0, 0), 1e-9);
    EXPECT_EQ(dialog.KTimePicker()->text(), QStringLiteral("10:31"));
    // The moved time passes the check, so the second click closes the dialog without another
    // message.
    QTest::mouseClick(dialog.KBitBtnOk(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), mrOk);
    EXPECT_EQ(interaction->Requests().size(), 1u);
}

TEST_F(FrmDialogDatumTest, ExecuteRunsThroughTheModalRunner)
{
    TFormDialogDatum dialog;
    dialog.SetHelpKeyword(QStringLiteral("DIALOG_DATUM_H"));
    EXPECT_TRUE(dialog.BtnHelp()->isVisibleTo(&dialog));
    runner->OnZobrazeno = [](QDialog& okno) {
        // The picker is found by its object name, so renaming it in the dialog makes this lookup
        // return null.
        auto* picker = okno.findChild<TKSpecialDatePicker*>(QStringLiteral("KDatePicker"));
        picker->selectAll();
        QTest::keyClick(picker, Qt::Key_Backspace);
        QTest::keyClicks(picker, QStringLiteral("3.11"));
        QTest::keyClick(picker, Qt::Key_Return);
    };
    runner->Odpovez(mrOk);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.GetDatum(), EncodeDate(2026, 11, 3));
    // The handler would otherwise type the date again in the second run.
    runner->OnZobrazeno = nullptr;
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(dialog.Execute());
    dialog.SetHelpKeyword(QString());
    EXPECT_FALSE(dialog.BtnHelp()->isVisibleTo(&dialog));
}

TEST_F(FrmDialogDatumTest, OkFollowsWhetherTheUndeterminedDateIsAllowed)
{
    TFormDialogDatum dialog;
    dialog.SetDatum(0);
    EXPECT_TRUE(dialog.KBitBtnOk()->isEnabled());
    // Forbidding the undetermined date while it is set replaces it with today at once, which is
    // why OK stays enabled.
    dialog.KDatePicker()->SetPovolNeurceno(false);
    EXPECT_EQ(dialog.KDatePicker()->Date(), Dnes);
    EXPECT_TRUE(dialog.KBitBtnOk()->isEnabled());
}
