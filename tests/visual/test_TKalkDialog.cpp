// The calculator by its keys: the display after a sequence, the paper
// roll, the memory, and what Execute hands back.
#include "visual/dialogs/TKalkDialog.h"

#include "visual/support/VisualFixture.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

namespace {

// Feeds keystrokes to the calculator form and compares the display text, the numeric result, the
// paper roll and the memory with fixed expectations. Two tests build the form themselves and set
// the decimals and the start value before typing. The Execute test works through the wrapping
// dialog: a callback types and closes the window while Execute is still running, and the number
// left by one run is the start of the next.
class TKalkDialogTest : public VisualTest {
protected:
    // Types the keys; "E" stands for Escape, "B" for Backspace.
    void Pis(TFormKalkDialog& form, const QString& klavesy)
    {
        for (const QChar k : klavesy) {
            if (k == u'B')
                QTest::keyClick(&form, Qt::Key_Backspace);
            else
                form.Klavesa(k);
        }
    }
};

TEST_F(TKalkDialogTest, KeySequencesShowTheirResult)
{
    struct Pripad {
        const char* Klavesy;
        const char* Displej;
        double Vysledek;
    };
    // With + and - the percent is taken from the first operand: 200 + 20 = 220 and 200 - 20 = 180.
    // With * it is a plain fraction, 200 * 0.10 = 20. Backspace takes one typed digit back, so
    // 12.5 becomes 12.
    const Pripad pripady[] = {
        {"5+3=", "8,00 ", 8},
        {"200+10%", "220,00 ", 220},
        {"200-10%", "180,00 ", 180},
        {"200*10%", "20,00 ", 20},
        {"5/0=", "Error", 0},
        {"1,255", "1,25 ", 1.25}, // a third decimal is ignored
        {"12.5B", "12,00 ", 12},
        {"7*6=", "42,00 ", 42},
        {"9-4=", "5,00 ", 5},
        {"123C", "0,00 ", 0},
        {"2+3C4=", "6,00 ", 6}, // one C clears only the entry
        {"2+3CC", "0,00 ", 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Klavesy);
        // A new form for each case, so no pending operation or error state carries over.
        TFormKalkDialog form;
        form.SetDesMista(2);
        form.SetStart(0);
        Pis(form, QString::fromLatin1(p.Klavesy));
        EXPECT_EQ(form.Display(), QString::fromUtf8(p.Displej));
        EXPECT_DOUBLE_EQ(form.Vysledek(), p.Vysledek);
    }
}

TEST_F(TKalkDialogTest, ThePaperRollAndTheMemory)
{
    TFormKalkDialog form;
    form.SetDesMista(2);
    form.SetStart(0);
    Pis(form, QStringLiteral("5+3="));
    const QString carka = QStringLiteral("----------------");
    EXPECT_EQ(form.Historie(), (QStringList{QStringLiteral("       5,00  +"), QStringLiteral("       3,00  ="), carka}));
    Pis(form, QStringLiteral("CC"));
    // Skips the three entries already checked above.
    EXPECT_EQ(form.Historie().mid(3), (QStringList{QStringLiteral("             C"), carka}));
    // M adds the shown value, R recalls it.
    Pis(form, QStringLiteral("4M"));
    // C empties the display first, so the 4,00 can come only from the memory.
    Pis(form, QStringLiteral("CR"));
    EXPECT_EQ(form.Display(), QStringLiteral("4,00 "));
    form.Klavesa(QChar(2)); // MC
    Pis(form, QStringLiteral("R"));
    EXPECT_EQ(form.Display(), QStringLiteral("0,00 "));
}

TEST_F(TKalkDialogTest, ExecuteHandsBackTheLastValue)
{
    struct Pripad {
        const char* Klavesy;
        bool CtrlW;
        bool Vysledek;
        double Cislo;
    };
    const Pripad pripady[] = {
        {"+1=", false, false, 0}, // Escape: false, the value still handed back
        {"*2=", false, true, 0},  // ">>"
        {"-1=", true, true, 0},   // Ctrl+W
    };
    TKalkDialog dialog;
    dialog.SetNumber(10);
    // The dialog carries its number on: 10 + 1 = 11, 11 * 2 = 22, 22 - 1 = 21. Reordering the
    // cases changes these values.
    double ocekavane[] = {11, 22, 21};
    int i = 0;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Klavesy);
        runner->OnZobrazeno = [&](QDialog&) {
            TFormKalkDialog& form = *dialog.Form();
            for (const QChar k : QString::fromLatin1(p.Klavesy))
                form.Klavesa(k);
            if (p.CtrlW)
                QTest::keyClick(&form, Qt::Key_W, Qt::ControlModifier);
            else if (p.Vysledek)
                form.Tlacitko(1)->click();
            else
                QTest::keyClick(&form, Qt::Key_Escape);
        };
        TKModalniOdpoved odpoved;
        // The callback closes the window itself by a key or a button, so the queued answer waits
        // for that.
        odpoved.CekatNaZavreni = true;
        runner->PridejOdpoved(odpoved);
        EXPECT_EQ(dialog.Execute(), p.Vysledek);
        EXPECT_DOUBLE_EQ(dialog.Number(), ocekavane[i++]);
    }
}

TEST_F(TKalkDialogTest, TheHistoryMenuWidensTheWindow)
{
    TFormKalkDialog form;
    form.Historie1()->setChecked(true);
    EXPECT_EQ(form.minimumWidth(), 350);
    EXPECT_EQ(form.maximumWidth(), 400);
    form.Historie1()->setChecked(false);
    EXPECT_EQ(form.width(), 178);
}

} // namespace
