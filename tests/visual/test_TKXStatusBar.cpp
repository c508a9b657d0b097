// The status action and the status bar: controls set values on the action,
// the bar follows through the action bus.
#include "visual/bars/TKXStatusBar.h"
#include "visual/controls/KPanely.h"
#include "visual/forms/KStavOken.h"
#include "visual/forms/TKActionBus.h"
#include "visual/forms/TKForm.h"
#include "visual/forms/TKStatusAction.h"
#include "visual/support/VisualFixture.h"

#include <QLabel>
#include <QTest>

namespace {

// Another receiver of the status action, beside the bar.
class TPosluchac : public QWidget, public IKActionTarget {
public:
    using QWidget::QWidget;
    bool ExecuteAction(TBasicAction* action) override
    {
        if (dynamic_cast<TKStatusAction*>(action))
            ++Prijato;
        return false;
    }
    int Prijato = 0;
};

class TKXStatusBarTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        hlavni.resize(800, 300);
        bar = new TKXStatusBar(&hlavni);
        bar->setGeometry(0, 270, 800, bar->height());
        posluchac = new TPosluchac(&dalsi);
        // Hidden widgets get their resize events only when shown.
        hlavni.show();
        TKStavOken::Current().SetPosledniAktivni(&hlavni);
    }

    QString Panel(int i) const { return bar->Panel(i)->text(); }

    TKForm hlavni;
    TKForm dalsi;
    TKXStatusBar* bar = nullptr;
    TPosluchac* posluchac = nullptr;
    TKStatusAction& akce = TKStatusAction::Globalni();
};

TEST_F(TKXStatusBarTest, PanelsFollowTheActionsValues)
{
    akce.SetText(QStringLiteral("Číslo dokladu"));
    akce.SetLogName(QStringLiteral("Novák, LUMRA_DEMO"));
    akce.SetPocetKurzoru(3);
    akce.SetEditState(esOvr);
    EXPECT_EQ(Panel(0), DejDatumDenMesic() + QStringLiteral(" (3)"));
    EXPECT_EQ(Panel(1), QStringLiteral("Číslo dokladu"));
    EXPECT_EQ(Panel(2), QStringLiteral("Novák, LUMRA_DEMO"));
    EXPECT_EQ(Panel(3), QStringLiteral("Přepiš"));
    akce.SetEditState(esIns);
    EXPECT_EQ(Panel(3), QStringLiteral("Vlož"));
    akce.SetEditState(esNone);
    EXPECT_EQ(Panel(3), QStringLiteral("..."));
}

TEST_F(TKXStatusBarTest, TodayIsDayAndMonth)
{
    const QDate dnes = QDate::currentDate();
    EXPECT_EQ(DejDatumDenMesic(), QStringLiteral("%1.%2.").arg(dnes.day()).arg(dnes.month()));
}

TEST_F(TKXStatusBarTest, SameHintTwiceExecutesOnce)
{
    bar->SetAlone(false);
    akce.SetText(QStringLiteral("A"));
    akce.SetText(QStringLiteral("A"));
    EXPECT_EQ(posluchac->Prijato, 1);
    akce.SetEditState(esIns);
    akce.SetEditState(esIns);
    EXPECT_EQ(posluchac->Prijato, 3);
}

TEST_F(TKXStatusBarTest, AloneBarKeepsTheActionToItself)
{
    akce.SetText(QStringLiteral("B"));
    EXPECT_EQ(posluchac->Prijato, 0);
    bar->SetAlone(false);
    akce.SetText(QStringLiteral("C"));
    EXPECT_EQ(posluchac->Prijato, 1);
    EXPECT_EQ(Panel(1), QStringLiteral("C"));
}

TEST_F(TKXStatusBarTest, BarWithoutPanelsIgnoresTheValues)
{
    bar->SmazPanely();
    akce.SetText(QStringLiteral("nic"));
    EXPECT_EQ(bar->TextHint(), QString());
    EXPECT_EQ(bar->PanelCount(), 0);
}

TEST_F(TKXStatusBarTest, HintPanelTakesTheRestOfTheWidth)
{
    const struct {
        int Sirka;
    } pripady[] = {{800}, {500}, {1200}};
    for (const auto& p : pripady) {
        bar->resize(p.Sirka, bar->height());
        EXPECT_EQ(bar->Panel(0)->geometry(), QRect(0, 0, 70, bar->height()));
        EXPECT_EQ(bar->Panel(1)->width(), p.Sirka - 70 - 190 - 50);
        EXPECT_EQ(bar->Panel(2)->geometry(), QRect(p.Sirka - 240, 0, 190, bar->height()));
        EXPECT_EQ(bar->Panel(3)->geometry().right(), p.Sirka - 1);
    }
}

// Activating a form refreshes the bar.
TEST_F(TKXStatusBarTest, FocusedButtonShowsItsHint)
{
    auto* tlacitko = new TKBitBtn(QStringLiteral("Uložit"), &hlavni);
    tlacitko->SetHint(QStringLiteral("Uloží doklad"));
    auto* jine = new TKBitBtn(QStringLiteral("Zpět"), &hlavni);
    hlavni.show();
    QApplication::setActiveWindow(&hlavni);
    tlacitko->setFocus();
    QTest::qWait(1);
    if (!tlacitko->hasFocus())
        GTEST_SKIP() << "no focus on the offscreen platform";
    EXPECT_EQ(Panel(1), QStringLiteral("Uloží doklad"));
    jine->setFocus();
    QTest::qWait(1);
    EXPECT_EQ(Panel(1), QString());
}

} // namespace
