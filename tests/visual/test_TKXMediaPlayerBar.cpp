// The drop-down button and the media player bar.
#include "visual/bars/TKButtonDropDown.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXMediaPlayerBar.h"
#include "visual/support/VisualFixture.h"

#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace {

class TKButtonDropDownTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        tlacitko.setText(QStringLiteral("Nový"));
        tlacitko.setGeometry(30, 40, 80, 24);
        okno.resize(200, 100);
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    }

    bool MaTrojuhelnik()
    {
        const QImage obraz = tlacitko.grab().toImage();
        const int y = (tlacitko.height() - 4) / 2;
        return obraz.pixelColor(tlacitko.width() - 9, y + 1) == QColor(Qt::black);
    }

    QWidget okno;
    TKButtonDropDown tlacitko{&okno};
    QMenu menu;
};

TEST_F(TKButtonDropDownTest, WithoutMenuItIsAPlainButton)
{
    int kliknuto = 0;
    tlacitko.OnClick = [&kliknuto](TKButtonDropDown*) { ++kliknuto; };
    QTest::mouseClick(&tlacitko, Qt::LeftButton);
    EXPECT_EQ(kliknuto, 1);
    EXPECT_TRUE(tlacitko.Trojuhelnik().isEmpty());
    EXPECT_FALSE(MaTrojuhelnik());
}

TEST_F(TKButtonDropDownTest, MenuOpensUnderTheButtonMarkedByATriangle)
{
    int kliknuto = 0;
    tlacitko.OnClick = [&kliknuto](TKButtonDropDown*) { ++kliknuto; };
    menu.addAction(QStringLiteral("Faktura vydaná"));
    tlacitko.SetDropdownMenu(&menu);
    // y = (24 - 4) / 2 = 10
    EXPECT_EQ(tlacitko.Trojuhelnik(), QPolygon({QPoint(68, 10), QPoint(74, 10), QPoint(71, 13)}));
    EXPECT_TRUE(MaTrojuhelnik());
    EXPECT_EQ(tlacitko.PoziceMenu(), tlacitko.mapToGlobal(QPoint(-1, 23)));
    QTest::mouseClick(&tlacitko, Qt::LeftButton);
    EXPECT_TRUE(menu.isVisible());
    EXPECT_EQ(kliknuto, 0);
    menu.hide();
}

TEST_F(TKButtonDropDownTest, DestroyedMenuIsForgotten)
{
    auto* kratky = new QMenu;
    tlacitko.SetDropdownMenu(kratky);
    delete kratky;
    EXPECT_EQ(tlacitko.DropdownMenu(), nullptr);
    EXPECT_TRUE(tlacitko.Trojuhelnik().isEmpty());
}

// ---- media player bar

// Records what the bar asks of the player.
class TZaznamPrehravace : public IKPrehravac {
public:
    void Otevri(const QString& soubor) override { Volani << QStringLiteral("Otevri ") + soubor; }
    void Zavri() override { Volani << QStringLiteral("Zavri"); }
    void Prehraj() override { Volani << QStringLiteral("Prehraj"); }
    void Pozastav() override { Volani << QStringLiteral("Pozastav"); }
    qint64 Pozice() const override { return FPozice; }
    void NastavPozici(qint64 ms) override { FPozice = ms; }

    QStringList Volani;
    qint64 FPozice = 10000;
};

class TKXMediaPlayerBarTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        auto zaznam = std::make_unique<TZaznamPrehravace>();
        prehravac = zaznam.get();
        bar = new TKXMediaPlayerBar(&okno, std::move(zaznam));
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    }

    void Otevri()
    {
        runner->PridejOdpoved({mrOk, std::nullopt, QStringLiteral(LUMRA_ICON_LIBRARY)});
        bar->VyberSoubor();
    }

    QWidget okno;
    TKXMediaPlayerBar* bar = nullptr;
    TZaznamPrehravace* prehravac = nullptr;
};

TEST_F(TKXMediaPlayerBarTest, ItemsStartDisabledAndTheBarHidesWithoutAPlayer)
{
    EXPECT_EQ(bar->PolozkaSoubor()->statusTip(), QStringLiteral("Volba souboru"));
    EXPECT_EQ(bar->PolozkaPlay()->statusTip(), QStringLiteral("Spustit přehrávání"));
    EXPECT_EQ(bar->PolozkaPlay()->ImageIndex(), 2);
    for (const TKXItem* polozka : {bar->PolozkaPlay(), bar->PolozkaPauza(), bar->PolozkaZpet(), bar->PolozkaVpred()})
        EXPECT_FALSE(polozka->isEnabled());
    EXPECT_TRUE(bar->isVisible());

    TKXMediaPlayerBar bezPrehravace(&okno);
    bezPrehravace.show();
    EXPECT_TRUE(bezPrehravace.isHidden());
    bezPrehravace.VyberSoubor();
    EXPECT_EQ(runner->Spustena().size(), 0);
}

TEST_F(TKXMediaPlayerBarTest, ChosenFileStartsPlaying)
{
    Otevri();
    const QString soubor = QStringLiteral(LUMRA_ICON_LIBRARY);
    EXPECT_EQ(bar->Soubor(), soubor);
    EXPECT_EQ(prehravac->Volani, (QStringList{"Otevri " + soubor, "Prehraj"}));
    EXPECT_EQ(bar->PolozkaSoubor()->statusTip(),
              QStringLiteral("Volba souboru (nyní ") + QFileInfo(soubor).fileName() + QLatin1Char(')'));
    EXPECT_TRUE(bar->PolozkaPlay()->isChecked());
    EXPECT_EQ(bar->PolozkaPlay()->ImageIndex(), 24);
    for (const TKXItem* polozka : {bar->PolozkaPlay(), bar->PolozkaPauza(), bar->PolozkaZpet(), bar->PolozkaVpred()})
        EXPECT_TRUE(polozka->isEnabled());

    // Play again stops: the player closes and the controls go dark.
    prehravac->Volani.clear();
    bar->PolozkaPlay()->trigger();
    EXPECT_EQ(prehravac->Volani, QStringList{"Zavri"});
    EXPECT_FALSE(bar->PolozkaPlay()->isChecked());
    EXPECT_EQ(bar->PolozkaPlay()->ImageIndex(), 2);
    EXPECT_FALSE(bar->PolozkaPauza()->isEnabled());
    bar->PolozkaPlay()->trigger();
    EXPECT_EQ(prehravac->Volani, (QStringList{"Zavri", "Otevri " + soubor, "Prehraj"}));
}

TEST_F(TKXMediaPlayerBarTest, CancelledChoiceChangesNothing)
{
    runner->Odpovez(mrCancel);
    bar->VyberSoubor();
    EXPECT_TRUE(prehravac->Volani.isEmpty());
    EXPECT_FALSE(bar->PolozkaPlay()->isEnabled());
}

TEST_F(TKXMediaPlayerBarTest, PauseTogglesAndStepsMoveTwoOrSixSeconds)
{
    Otevri();
    prehravac->Volani.clear();
    bar->Pozastav();
    EXPECT_TRUE(bar->PolozkaPauza()->isChecked());
    bar->Pozastav();
    EXPECT_EQ(prehravac->Volani, (QStringList{"Pozastav", "Prehraj"}));

    struct Krok {
        TKXItem* Polozka;
        Qt::KeyboardModifiers Klavesy;
        qint64 Pozice;
    };
    const Krok kroky[] = {
        {bar->PolozkaVpred(), Qt::NoModifier, 12000},
        {bar->PolozkaVpred(), Qt::ControlModifier, 18000},
        {bar->PolozkaZpet(), Qt::NoModifier, 16000},
        {bar->PolozkaZpet(), Qt::ControlModifier, 10000},
    };
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.Pozice);
        QTest::mouseClick(bar->widgetForAction(k.Polozka), Qt::LeftButton, k.Klavesy);
        EXPECT_EQ(prehravac->Pozice(), k.Pozice);
        EXPECT_TRUE(bar->PolozkaPauza()->isChecked());
        EXPECT_EQ(prehravac->Volani.last(), QStringLiteral("Pozastav"));
    }
}

} // namespace
