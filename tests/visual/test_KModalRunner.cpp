// The modal runner: scripted answers reach the window's widgets, nothing
// ever waits for a user.
#include "visual/support/VisualFixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace {

class KModalRunnerTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        okno.setWindowTitle(QStringLiteral("Zkouška"));
        // The window is the parent of all three widgets and deletes them. One widget of each kind
        // leaves no doubt which one an answer reaches.
        seznam = new QListWidget(&okno);
        seznam->addItems({QStringLiteral("jedna"), QStringLiteral("dvě"), QStringLiteral("tři")});
        edit = new QLineEdit(&okno);
        box = new QCheckBox(&okno);
    }

    QDialog okno;
    QListWidget* seznam = nullptr;
    QLineEdit* edit = nullptr;
    QCheckBox* box = nullptr;
};

TEST_F(KModalRunnerTest, AnswerFillsTheWidgetsAndFinishesTheWindow)
{
    // Each part of the answer goes to its own kind of widget: the index to the list, the text to
    // the edit, the check state to the box.
    TKModalniOdpoved odpoved;
    odpoved.Vysledek = mrOk;
    odpoved.Index = 2;
    odpoved.Text = QStringLiteral("zadáno");
    odpoved.Zaskrtnuti = Qt::Checked;
    runner->PridejOdpoved(odpoved);
    bool videno = false;
    // Called while the window is on the screen, the one moment when isVisible() can be seen as
    // true; after Spust() it is hidden again.
    runner->OnZobrazeno = [&](QDialog& d) { videno = d.isVisible(); };

    EXPECT_EQ(runner->Spust(okno), mrOk);
    EXPECT_TRUE(videno);
    EXPECT_FALSE(okno.isVisible());
    EXPECT_EQ(seznam->currentRow(), 2);
    EXPECT_EQ(edit->text(), QStringLiteral("zadáno"));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(runner->Spustena(), QStringList{QStringLiteral("Zkouška")});
}

TEST_F(KModalRunnerTest, WindowWithoutAnswerRaisesInsteadOfWaiting)
{
    EXPECT_THROW(runner->Spust(okno), EUserInteraction);
    EXPECT_FALSE(okno.isVisible());
}

// A window that will not close on the answer (an obligatory choice asked
// to cancel) raises rather than hang.
TEST_F(KModalRunnerTest, RefusedAnswerRaises)
{
    // Lets mrOk through and ignores every other result, so the mrCancel queued below leaves the
    // window open and the runner has to give up.
    class TPovinne : public QDialog {
    public:
        void done(int r) override
        {
            if (r == mrOk)
                QDialog::done(r);
        }
    } povinne;
    runner->Odpovez(mrCancel);
    EXPECT_THROW(runner->Spust(povinne), EUserInteraction);
    EXPECT_FALSE(povinne.isVisible());
}

TEST_F(KModalRunnerTest, UnattendedRunnerCancelsWithoutShowing)
{
    // In this mode no answer has to be queued: the result is mrCancel at once and OnZobrazeno is
    // not called.
    runner->SetRezim(TKModalRunner::TRezim::Bezobsluzny);
    bool videno = false;
    runner->OnZobrazeno = [&](QDialog&) { videno = true; };
    EXPECT_EQ(runner->Spust(okno), mrCancel);
    EXPECT_FALSE(videno);
}

// Tests and console programs never get the interactive runner by default.
TEST_F(KModalRunnerTest, OffscreenDefaultIsUnattended)
{
    // A new runner, not the fixture's, since the mode it starts with is what matters.
    EXPECT_EQ(TKModalRunner().Rezim(), TKModalRunner::TRezim::Bezobsluzny);
}

TEST_F(KModalRunnerTest, WaitingAnswerLetsTheWindowCloseItself)
{
    TKModalniOdpoved odpoved;
    odpoved.CekatNaZavreni = true;
    runner->PridejOdpoved(odpoved);
    // The window closes itself after 50 ms, and its own result, mrNo, is what Spust() returns.
    QTimer::singleShot(50, &okno, [this] { okno.done(mrNo); });
    EXPECT_EQ(runner->Spust(okno), mrNo);

    // The answer still says to wait, but now nothing closes the window, so the limit of 50 ms ends
    // the wait with an exception.
    odpoved.MaxCekaniMs = 50;
    runner->PridejOdpoved(odpoved);
    EXPECT_THROW(runner->Spust(okno), EUserInteraction);
}

} // namespace
