#include "visual/filters/TKPanelFiltry.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/filters/KDruhyFiltru.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "platform/data/TBasicAction.h"
#include "visual/bars/TKXItem.h"
#include "visual/filters/KFramyFiltru.h"
#include "visual/filters/TFormPanelFiltry.h"
#include "visual/filters/TFrameFiltPanelDokum.h"
#include "visual/filters/TFrameFiltPanelObjekt.h"
#include "visual/filters/TFrameFiltPanelSmlouvy.h"
#include "visual/filters/TKFiltrSection.h"
#include "visual/filters/TKXFilterBarDokumenty.h"
#include "visual/filters/TKXFilterBarObjekt.h"
#include "visual/support/VisualFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Counts the real changes of a parameter holder.
class TPocitadloZmen : public TBasicAction {
public:
    explicit TPocitadloZmen(TKFilterAL& al) : FAl(al)
    {
        OnExecute = [this](TObject*) { ++Zmeny; };
        al.PridejAkci(this);
    }
    ~TPocitadloZmen() override { FAl.OdeberAkci(this); }
    int Zmeny = 0;

private:
    TKFilterAL& FAl;
};

// A filter panel over the master branch's classes, its frames made by the
// registered frames through the null window.
class TKPanelFiltryTest : public BranchVisualTest {
protected:
    void SetUp() override
    {
        BranchVisualTest::SetUp();
        RegistrujFramyFiltru();
        panel = std::make_unique<TKPanelFiltry>();
        panel->resize(220, 500);
        panel->show();
    }
    void TearDown() override
    {
        panel.reset();
        VyrobaFramuFiltru().Obecny = nullptr;
        BranchVisualTest::TearDown();
    }
    TFrameFiltPanelObjekt* Objekt() const { return qobject_cast<TFrameFiltPanelObjekt*>(panel->FrameFiltrStand()); }
    TKFiltrSection* Standardni() const { return panel->Sekce(kfsStandardni); }
    QString Mnozne(const char* kod) const
    {
        return TKDatoveTridy::DejTriduPodleKodu(DejDatoveTridy(), QString::fromLatin1(kod), true)->NazevMnoz();
    }
    QCheckBox* Box(const char* kod) const
    {
        return Objekt()->findChild<QCheckBox*>(QStringLiteral("ChBox") + QString::fromLatin1(kod));
    }

    std::unique_ptr<TKPanelFiltry> panel;
};

TEST_F(TKPanelFiltryTest, TheStandardFrameFollowsTheClassCode)
{
    panel->SetKodTridy(QStringLiteral("OBPD"));
    ASSERT_NE(Objekt(), nullptr);
    EXPECT_EQ(Standardni()->Caption(), QStringLiteral("Standardní filtr (%1)").arg(Mnozne("OBPD")));
    EXPECT_EQ(Standardni()->ImageIndex(), 59);

    panel->SetKodTridy(QStringLiteral("OBDMSMCN"));
    auto* smlouvy = qobject_cast<TFrameFiltPanelSmlouvy*>(panel->FrameFiltrStand());
    ASSERT_NE(smlouvy, nullptr);
    EXPECT_FALSE(smlouvy->KChBoxOdeslanPrikaz()->isVisibleTo(smlouvy));
    smlouvy->KChBoxStartSmlou()->setCheckState(Qt::Checked);
    // Another class of the same frame keeps the frame and its values.
    panel->SetKodTridy(QStringLiteral("OBDMSMPL"));
    EXPECT_EQ(panel->FrameFiltrStand(), smlouvy);
    EXPECT_TRUE(smlouvy->KChBoxOdeslanPrikaz()->isVisibleTo(smlouvy));
    EXPECT_EQ(smlouvy->KChBoxStartSmlou()->checkState(), Qt::Checked);
    EXPECT_EQ(Standardni()->Caption(), QStringLiteral("Standardní filtr (%1)").arg(Mnozne("OBDMSMPL")));
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("START_SMLOU <> null"));
}

TEST_F(TKPanelFiltryTest, AnUnknownClassRaisesAndChangesNothing)
{
    panel->SetKodTridy(QStringLiteral("OBPD"));
    EXPECT_THROW(panel->SetKodTridy(QStringLiteral("OBXX")), std::exception);
    EXPECT_EQ(panel->KodTridy(), QStringLiteral("OBPD"));
    EXPECT_NE(Objekt(), nullptr);
}

TEST_F(TKPanelFiltryTest, AFailingFactoryIsToldAndTheNextStepRuns)
{
    VyrobaFramuFiltru().Obecny = [](TKPanelFiltry*) -> QWidget* { throw ExceptLumravia(QStringLiteral("x")); };
    panel->SetKodTridy(QStringLiteral("OBPD"));
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_EQ(interaction->Requests().front().Text,
              QStringLiteral("TKPanelFiltry.VytvorFiltry: Nepovedl se vytvorit FrameFiltrObecny"));
    EXPECT_NE(Objekt(), nullptr);
    EXPECT_EQ(panel->FrameFiltrObecny(), nullptr);
    // A section without a frame has no filter.
    EXPECT_THROW(panel->DejFiltr(kfsObecny), ExceptLumravia);
}

TEST_F(TKPanelFiltryTest, AUserClickNotifiesOnceAndTheIconSwitchesTheFilter)
{
    panel->SetKodTridy(QStringLiteral("OBPD"));
    TPocitadloZmen pocitadlo(Objekt()->KFilterAL());
    QTest::mouseClick(Box("OBKO"), Qt::LeftButton);
    EXPECT_EQ(pocitadlo.Zmeny, 1);
    EXPECT_EQ(Standardni()->ImageIndex(), 60);
    const TKFilterParam* komunikace = Objekt()->GetParams()->DejParam(QStringLiteral("UKAZ_OBKO"));
    EXPECT_FALSE(komunikace->Value().toBool());

    Standardni()->OnClickIcon(Standardni());
    EXPECT_TRUE(komunikace->Value().toBool());
    EXPECT_TRUE(Box("OBKO")->isChecked());
    EXPECT_EQ(Standardni()->ImageIndex(), 59);
    Standardni()->OnClickIcon(Standardni());
    EXPECT_FALSE(komunikace->Value().toBool());
    EXPECT_FALSE(Box("OBKO")->isChecked());
    EXPECT_EQ(Standardni()->ImageIndex(), 60);
    EXPECT_EQ(pocitadlo.Zmeny, 3);
}

TEST_F(TKPanelFiltryTest, ResetWithNothingSetChangesNothing)
{
    panel->SetKodTridy(QStringLiteral("OBPD"));
    TPocitadloZmen pocitadlo(Objekt()->KFilterAL());
    Objekt()->ItMenzClearClick();
    Objekt()->KGrBoxTridyDblClick();
    EXPECT_EQ(pocitadlo.Zmeny, 0);
    QTest::mouseClick(Box("OBSL"), Qt::LeftButton);
    Objekt()->KGrBoxTridyDblClick();
    EXPECT_TRUE(Box("OBSL")->isChecked());
    EXPECT_EQ(pocitadlo.Zmeny, 2);
}

TEST_F(TKPanelFiltryTest, TheQuickBarSharesTheParameters)
{
    TKXDock dock;
    panel->SetDockStandard(&dock);
    panel->SetKodTridy(QStringLiteral("OBPD"));
    auto* bar = qobject_cast<TKXFilterBarObjekt*>(Objekt()->FilterBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->Polozka(QStringLiteral("OBKO")), nullptr);
    TPocitadloZmen pocitadlo(Objekt()->KFilterAL());
    QTest::mouseClick(Box("OBKO"), Qt::LeftButton);
    EXPECT_FALSE(bar->Polozka(QStringLiteral("OBKO"))->isChecked());
    bar->Polozka(QStringLiteral("OBDM"))->trigger();
    EXPECT_FALSE(Box("OBDM")->isChecked());
    EXPECT_EQ(pocitadlo.Zmeny, 2);
    bar->PolozkaVse()->trigger();
    EXPECT_EQ(pocitadlo.Zmeny, 3);
    EXPECT_TRUE(Box("OBDM")->isChecked());
    EXPECT_TRUE(bar->Polozka(QStringLiteral("OBKO"))->isChecked());
    EXPECT_TRUE(panel->DejFiltr(kfsStandardni)->Vyraz().isEmpty());
}

TEST_F(TKPanelFiltryTest, TheBaseBarIgnoresChanges)
{
    TKFilterAL al;
    TKXDock dock;
    auto* bar = new TKXFilterBar(&dock);
    bar->SetFilterAL(&al);
    al.ZmenaParametru();
    EXPECT_EQ(al.PocetAkci(), 1);
    EXPECT_TRUE(bar->isHidden());
    delete bar;
    EXPECT_EQ(al.PocetAkci(), 0);
}

TEST_F(TKPanelFiltryTest, StoredParametersReachTheirSectionOnce)
{
    panel->SetKodTridy(QStringLiteral("OBPD"));
    TPocitadloZmen pocitadlo(Objekt()->KFilterAL());
    TKSetFilterParams zadost;
    zadost.NastavParam(kfs_Trida, QStringLiteral("UKAZ_OBSU"), true, true, QStringLiteral("false"));
    zadost.NastavParam(kfs_Trida, QStringLiteral("NEZNAMY"), true, QString(), QStringLiteral("1"));
    panel->NastavParametry(&zadost);
    EXPECT_EQ(pocitadlo.Zmeny, 1);
    EXPECT_FALSE(Box("OBSU")->isChecked());
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_EQ(interaction->Requests().back().Text, QStringLiteral("Parametr NEZNAMY filtru nenalezen."));
}

TEST_F(TKPanelFiltryTest, AnOpenedListCarriesThePanelsFilter)
{
    panel->SetKodTridy(QStringLiteral("OBPD"));
    QTest::mouseClick(Box("OBSU"), Qt::LeftButton);
    TKWQuerySezDO seznam;
    seznam.SetName(QStringLiteral("Seznam"));
    seznam.SetConnection(prihlaseni->Session.get());
    seznam.SetKodTridy(QStringLiteral("OBPD"));
    panel->SetQueData(&seznam);
    seznam.Open();
    EXPECT_EQ(seznam.FilterPanel->Vyraz(), panel->DejFiltr(kfsStandardni)->Vyraz());
    EXPECT_FALSE(seznam.FilterPanel->Vyraz().isEmpty());
    EXPECT_TRUE(seznam.Eof());
    // A change while open refilters the list at once.
    QTest::mouseClick(Box("OBSU"), Qt::LeftButton);
    EXPECT_TRUE(seznam.FilterPanel->Vyraz().isEmpty());
    panel->SetQueData(nullptr);
}

// The document frame: an internal document fixes the extension; the quick
// bar lets the extension be typed only for an undetermined kind.
TEST_F(TKPanelFiltryTest, DocumentFrameAndBar)
{
    TKXDock dock;
    panel->SetDockStandard(&dock);
    panel->SetKodTridy(QStringLiteral("OBDM"));
    auto* dokum = qobject_cast<TFrameFiltPanelDokum*>(panel->FrameFiltrStand());
    ASSERT_NE(dokum, nullptr);
    auto* bar = qobject_cast<TKXFilterBarDokumenty*>(dokum->FilterBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->EdtPripona()->isEnabled());
    dokum->ComboBoxDruhDokum()->setCurrentIndex(0);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("DRUH_DOKUM = 0 and FILE_EXT_DOKUM = \"RTF\""));
    EXPECT_FALSE(dokum->EdtPripona()->isEnabled());
    EXPECT_EQ(bar->ComboDruh()->currentIndex(), 0);
    EXPECT_FALSE(bar->EdtPripona()->isEnabled());
    EXPECT_EQ(panel->DejFiltPole(kfsStandardni, QStringLiteral("NAZEV_OBJCT")), QStringLiteral("NAZEV_OBJCT, FILE_EXT_DOKUM"));
    bar->ComboDruh()->setCurrentIndex(2);
    EXPECT_TRUE(dokum->EdtPripona()->isEnabled());
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("FILE_EXT_DOKUM = \"RTF\""));
}

// The window "Filtry": the list takes the filters only when applied; the
// apply button waits for a change; Vycisti resets the panel and the list.
TEST_F(TKPanelFiltryTest, TheFilterWindowAppliesOnConfirmation)
{
    TFormPanelFiltry okno;
    TKWQuerySezDO seznam;
    seznam.SetName(QStringLiteral("Seznam"));
    seznam.SetConnection(prihlaseni->Session.get());
    seznam.SetKodTridy(QStringLiteral("OBPD"));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Filtry"));
    EXPECT_FALSE(okno.BitBtnAplikuj()->isEnabled());
    okno.KPanelFiltry()->SetKodTridy(QStringLiteral("OBPD"));
    auto* objekt = qobject_cast<TFrameFiltPanelObjekt*>(okno.KPanelFiltry()->FrameFiltrStand());
    ASSERT_NE(objekt, nullptr);
    objekt->findChild<QCheckBox*>(QStringLiteral("ChBoxOBSU"))->click();
    EXPECT_TRUE(okno.BitBtnAplikuj()->isEnabled());

    runner->Odpovez(mrCancel);
    EXPECT_FALSE(okno.Execute(QStringLiteral("OBPD"), &seznam));
    EXPECT_TRUE(seznam.FilterPanel->Vyraz().isEmpty());
    runner->Odpovez(mrOk);
    EXPECT_TRUE(okno.Execute(QStringLiteral("OBPD"), &seznam));
    EXPECT_EQ(seznam.FilterPanel->Vyraz(), objekt->DejFiltr()->Vyraz());
    EXPECT_FALSE(seznam.FilterPanel->Vyraz().isEmpty());

    ASSERT_TRUE(okno.KPanelFiltry()->Sekce(kfsStandardni)->OnVychoziStav != nullptr);
    okno.Vycisti();
    EXPECT_TRUE(objekt->GetParams()->DejParam(QStringLiteral("UKAZ_OBSU"))->Value().toBool());
    EXPECT_TRUE(seznam.FilterPanel->Vyraz().isEmpty());
    EXPECT_TRUE(objekt->findChild<QCheckBox*>(QStringLiteral("ChBoxOBSU"))->isChecked());
}

} // namespace
