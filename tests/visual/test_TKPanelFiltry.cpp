/*
 * Drives a TKPanelFiltry as a user would and checks the filter expression it gives for a class of
 * objects. SetKodTridy picks the frame for a class code; the frame's controls and the quick bar in
 * the dock both work on the frame's parameters, and DejFiltr turns these into the expression and
 * its description. A list joined by SetQueData, or by the window's Execute, receives the same
 * expression. Most tests therefore set a dock, then the class, then act on one side and look at
 * the other side and at the expression. Messages to the user are collected in interaction and read
 * from there.
 */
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
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/filters/KFramyFiltru.h"
#include "visual/filters/TFormPanelFiltry.h"
#include "visual/filters/TFrameFiltPanelDokum.h"
#include "visual/filters/TFrameFiltPanelKomun.h"
#include "visual/filters/TFrameFiltPanelKontakt.h"
#include "visual/filters/TFrameFiltPanelMajetek.h"
#include "visual/filters/TFrameFiltPanelPredmet.h"
#include "visual/filters/TFrameFiltPanelProces.h"
#include "visual/filters/TFrameFiltPanelProdukty.h"
#include "visual/filters/TFrameFiltPanelSM.h"
#include "visual/filters/TFrameFiltPanelSMField.h"
#include "visual/filters/TFrameFiltPanelSMSoucastka.h"
#include "visual/filters/TFrameFiltPanelSMproces.h"
#include "visual/filters/TKXFilterBarSMField.h"
#include "visual/filters/TFrameFiltPanelZpravy.h"
#include "visual/filters/TKXFilterBarProdukty.h"
#include "visual/filters/TKXFilterBarUprava.h"
#include "visual/controls/KComboEtapyTridy.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/filters/TFrameFiltPanelObjVyrob.h"
#include "visual/filters/TFrameFiltPanelObjedZak.h"
#include "visual/filters/TFrameFiltPanelObjekt.h"
#include "visual/filters/TFrameFiltPanelSmlouvy.h"
#include "visual/filters/TKFiltrSection.h"
#include "visual/filters/TKXFilterBarDokumenty.h"
#include "visual/filters/TKXFilterBarKomunikace.h"
#include "visual/filters/TKXFilterBarKontakty.h"
#include "visual/filters/TKXFilterBarPredmety.h"
#include "visual/filters/TKXFilterBarSmlouva.h"
#include "visual/filters/TKXFilterBarObjekt.h"
#include "visual/support/VisualFixture.h"

#include "common/TestBranch.h"
#include "kernel/KernelTestSql.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Counts the real changes of a parameter holder.
class TPocitadloZmen : public TBasicAction {
public:
    // The counter enters itself among the holder's actions and takes itself out in the destructor,
    // so the holder must outlive it. In the tests it is a local over a frame's holder, and the
    // class is not changed while it lives.
    explicit TPocitadloZmen(TKFilterAL& al) : FAl(al)
    {
        // The handler holds this counter's address, so the object must stay where it was made and
        // must not be copied.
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
    // The base goes first, since the panel works over the branch and login it prepares. The frames
    // are registered before any test sets a class code, and the panel is shown because simulated
    // clicks, keys and focus are meant for visible widgets.
    void SetUp() override
    {
        BranchVisualTest::SetUp();
        RegistrujFramyFiltru();
        panel = std::make_unique<TKPanelFiltry>();
        panel->resize(220, 500);
        panel->show();
    }
    // Undoes SetUp in reverse: the panel goes while the login still stands. The general frame's
    // factory is cleared because a test may have put a throwing one there, and it would otherwise
    // reach the next test's panel.
    void TearDown() override
    {
        panel.reset();
        VyrobaFramuFiltru().Obecny = nullptr;
        BranchVisualTest::TearDown();
    }
    // Null when the current frame is of another kind or there is none, so tests use it to ask
    // which frame is shown.
    TFrameFiltPanelObjekt* Objekt() const { return qobject_cast<TFrameFiltPanelObjekt*>(panel->FrameFiltrStand()); }
    TKFiltrSection* Standardni() const { return panel->Sekce(kfsStandardni); }
    // Takes the name from the class model instead of a literal, so a renamed class does not break
    // the expected captions. The code must exist, as the result is used without a check.
    QString Mnozne(const char* kod) const
    {
        return TKDatoveTridy::DejTriduPodleKodu(DejDatoveTridy(), QString::fromLatin1(kod), true)->NazevMnoz();
    }
    // Box("OBKO") looks for the child named ChBoxOBKO. It needs the object frame to be current, so
    // a class such as OB has to be set first; for a code without a box it returns null.
    QCheckBox* Box(const char* kod) const
    {
        return Objekt()->findChild<QCheckBox*>(QStringLiteral("ChBox") + QString::fromLatin1(kod));
    }

    std::unique_ptr<TKPanelFiltry> panel;
};

TEST_F(TKPanelFiltryTest, TheStandardFrameFollowsTheClassCode)
{
    panel->SetKodTridy(QStringLiteral("OB"));
    ASSERT_NE(Objekt(), nullptr);
    EXPECT_EQ(Standardni()->Caption(), QStringLiteral("Standardní filtr (%1)").arg(Mnozne("OB")));
    // The section's icon tells whether the filter restricts anything: 59 is seen with nothing set,
    // 60 once a condition holds.
    EXPECT_EQ(Standardni()->ImageIndex(), 59);

    panel->SetKodTridy(QStringLiteral("OBDMSMCN"));
    auto* smlouvy = qobject_cast<TFrameFiltPanelSmlouvy*>(panel->FrameFiltrStand());
    ASSERT_NE(smlouvy, nullptr);
    // isVisibleTo asks whether the box would show if the frame did, so the answer does not depend
    // on the state of the windows above it.
    EXPECT_FALSE(smlouvy->KChBoxOdeslanPrikaz()->isVisibleTo(smlouvy));
    smlouvy->KChBoxStartSmlou()->setCheckState(Qt::Checked);
    // Another class of the same frame keeps the frame and its values.
    panel->SetKodTridy(QStringLiteral("OBDMSMPL"));
    // The same pointer proves that the frame was kept and not rebuilt with equal values. What does
    // change is the caption and the box that this class shows; the condition ticked under the
    // former class then gives the expression checked last.
    EXPECT_EQ(panel->FrameFiltrStand(), smlouvy);
    EXPECT_TRUE(smlouvy->KChBoxOdeslanPrikaz()->isVisibleTo(smlouvy));
    EXPECT_EQ(smlouvy->KChBoxStartSmlou()->checkState(), Qt::Checked);
    EXPECT_EQ(Standardni()->Caption(), QStringLiteral("Standardní filtr (%1)").arg(Mnozne("OBDMSMPL")));
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("START_SMLOU <> null"));
}

TEST_F(TKPanelFiltryTest, AnUnknownClassRaisesAndChangesNothing)
{
    // A valid class comes first, so that there is a code and a frame which the failed change could
    // spoil.
    panel->SetKodTridy(QStringLiteral("OB"));
    EXPECT_THROW(panel->SetKodTridy(QStringLiteral("OBXX")), std::exception);
    EXPECT_EQ(panel->KodTridy(), QStringLiteral("OB"));
    EXPECT_NE(Objekt(), nullptr);
}

TEST_F(TKPanelFiltryTest, AFailingFactoryIsToldAndTheNextStepRuns)
{
    // Only the general frame's factory throws. The panel must catch it, report it and still go on
    // to the standard frame, so SetKodTridy itself returns normally.
    VyrobaFramuFiltru().Obecny = [](TKPanelFiltry*) -> QWidget* { throw ExceptLumravia(QStringLiteral("x")); };
    panel->SetKodTridy(QStringLiteral("OB"));
    ASSERT_FALSE(interaction->Requests().empty());
    // The first request is read, so the failed factory has to be the first thing the user is told.
    EXPECT_EQ(interaction->Requests().front().Text,
              QStringLiteral("TKPanelFiltry.VytvorFiltry: Nepovedl se vytvorit FrameFiltrObecny"));
    EXPECT_NE(Objekt(), nullptr);
    EXPECT_EQ(panel->FrameFiltrObecny(), nullptr);
    // A section without a frame has no filter.
    EXPECT_THROW(panel->DejFiltr(kfsObecny), ExceptLumravia);
}

TEST_F(TKPanelFiltryTest, AUserClickNotifiesOnceAndTheIconSwitchesTheFilter)
{
    panel->SetKodTridy(QStringLiteral("OB"));
    // The counter can be made only after the class is set, because the holder belongs to the
    // frame.
    TPocitadloZmen pocitadlo(Objekt()->KFilterAL());
    QTest::mouseClick(Box("OBKO"), Qt::LeftButton);
    EXPECT_EQ(pocitadlo.Zmeny, 1);
    EXPECT_EQ(Standardni()->ImageIndex(), 60);
    // The parameter is looked up once and read after each step below, which relies on the holder
    // changing its value in place and not replacing the object.
    const TKFilterParam* komunikace = Objekt()->GetParams()->DejParam(QStringLiteral("UKAZ_OBKO"));
    EXPECT_FALSE(komunikace->Value().toBool());

    // The first click on the icon puts the filter aside: the parameter returns to true and the
    // icon to 59. The second brings back the user's false and 60. Each click notifies once, so
    // with the mouse click before them the count ends at 3.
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
    panel->SetKodTridy(QStringLiteral("OB"));
    TPocitadloZmen pocitadlo(Objekt()->KFilterAL());
    // Both resets meet parameters that already have their initial values, so neither may notify;
    // otherwise a list would be refiltered for nothing.
    Objekt()->ItMenzClearClick();
    Objekt()->KGrBoxTridyDblClick();
    EXPECT_EQ(pocitadlo.Zmeny, 0);
    // Now there is something to reset: the click unticks the box and counts one, the double click
    // on the group ticks it again and counts two.
    QTest::mouseClick(Box("OBSL"), Qt::LeftButton);
    Objekt()->KGrBoxTridyDblClick();
    EXPECT_TRUE(Box("OBSL")->isChecked());
    EXPECT_EQ(pocitadlo.Zmeny, 2);
}

TEST_F(TKPanelFiltryTest, TheQuickBarSharesTheParameters)
{
    // The dock is a local, so it goes at the end of the body, before TearDown resets the panel.
    // The same holds in the tests below that use one.
    TKXDock dock;
    panel->SetDockStandard(&dock);
    panel->SetKodTridy(QStringLiteral("OB"));
    auto* bar = qobject_cast<TKXFilterBarObjekt*>(Objekt()->FilterBar());
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->Polozka(QStringLiteral("OBKO")), nullptr);
    TPocitadloZmen pocitadlo(Objekt()->KFilterAL());
    // One change is made in the frame and one on the bar, and each must show on the other side.
    // Each counts once, so passing the change across must not notify a second time.
    QTest::mouseClick(Box("OBKO"), Qt::LeftButton);
    EXPECT_FALSE(bar->Polozka(QStringLiteral("OBKO"))->isChecked());
    bar->Polozka(QStringLiteral("OBDM"))->trigger();
    EXPECT_FALSE(Box("OBDM")->isChecked());
    EXPECT_EQ(pocitadlo.Zmeny, 2);
    // Two classes, OBKO and OBDM, are switched off at this point. The item for all of them
    // restores both in a single notification, so the count goes from 2 to 3 and not to 4.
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
    // Joining the holder enters one action there, which is what PocetAkci counts. The base bar has
    // nothing to show, so running the actions must leave it hidden.
    bar->SetFilterAL(&al);
    al.ZmenaParametru();
    EXPECT_EQ(al.PocetAkci(), 1);
    EXPECT_TRUE(bar->isHidden());
    // The bar is deleted by hand while the holder still lives, so that the count can be seen to
    // fall back to 0.
    delete bar;
    EXPECT_EQ(al.PocetAkci(), 0);
}

TEST_F(TKPanelFiltryTest, StoredParametersReachTheirSectionOnce)
{
    panel->SetKodTridy(QStringLiteral("OB"));
    TPocitadloZmen pocitadlo(Objekt()->KFilterAL());
    // One request carries a name the frame knows and one it does not. The known one must be set
    // with a single notification, and the unknown one is reported by name without undoing the
    // other.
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
    panel->SetKodTridy(QStringLiteral("OB"));
    QTest::mouseClick(Box("OBSU"), Qt::LeftButton);
    TKWQuerySezDO seznam;
    seznam.SetName(QStringLiteral("Seznam"));
    seznam.SetConnection(prihlaseni->Session.get());
    seznam.SetKodTridy(QStringLiteral("OB"));
    // The list is joined before it is opened, so its very first rows already come filtered.
    panel->SetQueData(&seznam);
    seznam.Open();
    EXPECT_EQ(seznam.FilterPanel->Vyraz(), panel->DejFiltr(kfsStandardni)->Vyraz());
    // Equal expressions alone would prove nothing if both were empty, hence this second check.
    EXPECT_FALSE(seznam.FilterPanel->Vyraz().isEmpty());
    // No contact among the first rows of all objects.
    int radky = 0;
    // Fifty rows are enough and keep the test short on a large branch. The comparison is by
    // prefix, so codes that only begin with OBSU, such as OBSUOR, count as well.
    for (seznam.First(); !seznam.Eof() && radky < 50; seznam.Next(), ++radky)
        EXPECT_FALSE(seznam.FieldByName(QStringLiteral("TRIDA_OBJCT"))->AsString().startsWith(QLatin1String("OBSU")));
    // A change while open refilters the list at once.
    QTest::mouseClick(Box("OBSU"), Qt::LeftButton);
    EXPECT_TRUE(seznam.FilterPanel->Vyraz().isEmpty());
    // The list is a local and dies before the panel does, so the panel has to let go of it first.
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
    // The first kind is the internal document. Choosing it adds the condition on the kind and also
    // sets the extension to RTF, which then cannot be edited on either side.
    dokum->ComboBoxDruhDokum()->setCurrentIndex(0);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("DRUH_DOKUM = 0 and FILE_EXT_DOKUM = \"RTF\""));
    EXPECT_FALSE(dokum->EdtPripona()->isEnabled());
    EXPECT_EQ(bar->ComboDruh()->currentIndex(), 0);
    EXPECT_FALSE(bar->EdtPripona()->isEnabled());
    // With an extension in the filter, a list that shows the name also asks for the extension's
    // field, so the field list grows by it.
    EXPECT_EQ(panel->DejFiltPole(kfsStandardni, QStringLiteral("NAZEV_OBJCT")), QStringLiteral("NAZEV_OBJCT, FILE_EXT_DOKUM"));
    // The third line of the bar's combo is the undetermined kind. It frees the edit and drops the
    // condition on the kind, but the extension stays as it was, so the RTF condition remains
    // alone.
    bar->ComboDruh()->setCurrentIndex(2);
    EXPECT_TRUE(dokum->EdtPripona()->isEnabled());
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("FILE_EXT_DOKUM = \"RTF\""));
}

// The communication frame shows its groups by the exact class; the
// opportunity chosen on the bar shows in the frame.
TEST_F(TKPanelFiltryTest, CommunicationFrameAndBar)
{
    TKXDock dock;
    panel->SetDockStandard(&dock);
    panel->SetKodTridy(QStringLiteral("OBKOBP"));
    auto* komun = qobject_cast<TFrameFiltPanelKomun*>(panel->FrameFiltrStand());
    ASSERT_NE(komun, nullptr);
    EXPECT_FALSE(komun->GrBoxPosta()->isHidden());
    EXPECT_TRUE(komun->KGrBoxHovor()->isHidden());
    EXPECT_TRUE(komun->KGrBoxTridy()->isHidden());
    EXPECT_EQ(panel->DejFiltPole(kfsStandardni, QStringLiteral("NAZEV_OBJCT")), QStringLiteral("NAZEV_OBJCT, DO_POSTA"));
    // Both directions are ticked at first. Unticking the received post leaves only DO_POSTA = "O",
    // and the box that makes sense only for received post is disabled.
    QTest::mouseClick(komun->ChBoxPrijata(), Qt::LeftButton);
    EXPECT_FALSE(komun->ChBoxSkutPrijat()->isEnabled());
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("DO_POSTA = \"O\""));
    // With both directions off no row can match, so the expression is the constant false and not
    // an empty one, which would let everything through.
    QTest::mouseClick(komun->ChBoxOdeslana(), Qt::LeftButton);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("false"));
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Popis(), QStringLiteral("žádná pošta"));

    auto* bar = qobject_cast<TKXFilterBarKomunikace*>(komun->FilterBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->ComboResitel()->isEnabled());
    bar->ComboObchod()->setFocus();
    QTest::keyClick(bar->ComboObchod(), Qt::Key_Home);
    EXPECT_TRUE(komun->RbAktual()->isChecked());
    EXPECT_TRUE(bar->ComboResitel()->isEnabled());
    EXPECT_FALSE(komun->ComboResitel()->isHidden());
    // The new condition is joined with the post's false, which is still in force, so the two
    // groups do not replace each other.
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("ID_OBCHOD_KOMUN <> null and false"));
    QTest::mouseClick(komun->RbNerozlis(), Qt::LeftButton);
    EXPECT_EQ(bar->ComboObchod()->currentIndex(), 2);
    EXPECT_TRUE(komun->ComboResitel()->isHidden());

    // The frame is kept for this class too, so komun stays valid and only its groups change
    // places.
    panel->SetKodTridy(QStringLiteral("OBKO"));
    EXPECT_TRUE(komun->GrBoxPosta()->isHidden());
    EXPECT_FALSE(komun->KGrBoxTridy()->isHidden());
    // The post choices stay set but no longer filter the mixed list.
    EXPECT_TRUE(panel->DejFiltr(kfsStandardni)->Vyraz().isEmpty());
    // Unticking the second kind excludes its class by an inequality, so the kinds left ticked need
    // not be listed.
    QTest::mouseClick(komun->DruhoveBoxy()[1], Qt::LeftButton);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("TRIDA_OBJCT <> \"OBKOHV\""));
}

// Bank and health insurer lift each other's restriction; the region chain
// reloads level by level, and the bar follows the frame's region.
TEST_F(TKPanelFiltryTest, ContactFrameAndRegionBar)
{
    TKXDock dock;
    panel->SetDockStandard(&dock);
    panel->SetKodTridy(QStringLiteral("OBSUOR"));
    auto* kontakt = qobject_cast<TFrameFiltPanelKontakt*>(panel->FrameFiltrStand());
    ASSERT_NE(kontakt, nullptr);
    EXPECT_FALSE(kontakt->GrBoxOrgan()->isHidden());
    EXPECT_TRUE(kontakt->GroupBoxOsoby()->isHidden());
    EXPECT_TRUE(kontakt->KGrBoxTridy()->isHidden());
    // These boxes have three states, and the middle one means no restriction. Qt steps from
    // partial to checked to unchecked and back to partial, so the first click asks for banks.
    QTest::mouseClick(kontakt->ChBoxBanka(), Qt::LeftButton);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("BANKA_ORGAN"));
    // An organisation is not asked to be both, so checking this box returns the bank's to the
    // middle state and its condition disappears.
    QTest::mouseClick(kontakt->ChBoxZdravPoj(), Qt::LeftButton);
    EXPECT_EQ(kontakt->ChBoxBanka()->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("ZDRAV_POJ_ORGAN"));
    // Two clicks go from checked through unchecked back to the middle state, which clears the
    // restriction before the region is tested.
    QTest::mouseClick(kontakt->ChBoxZdravPoj(), Qt::LeftButton);
    QTest::mouseClick(kontakt->ChBoxZdravPoj(), Qt::LeftButton);
    EXPECT_EQ(kontakt->ChBoxZdravPoj()->checkState(), Qt::PartiallyChecked);

    EXPECT_TRUE(kontakt->LoCoZeme()->isHidden());
    QTest::mouseClick(kontakt->ChBoxZemeKrajOkres(), Qt::LeftButton);
    EXPECT_FALSE(kontakt->LoCoZeme()->isHidden());
    ASSERT_GT(kontakt->LoCoZeme()->findData(QStringLiteral("CZ")), 0);
    // Without a country the regions have just their undetermined line.
    EXPECT_EQ(kontakt->LoCoKraj()->count(), 1);
    kontakt->LoCoZeme()->setCurrentIndex(kontakt->LoCoZeme()->findData(QStringLiteral("CZ")));
    // The index was set by code, so the handler is called directly, as it would be after a user's
    // choice. It reloads the regions of the chosen country: 14 of them and the undetermined line
    // make 15.
    kontakt->LoCoZemeChange();
    EXPECT_EQ(kontakt->LoCoKraj()->count(), 15);
    kontakt->LoCoKraj()->setCurrentIndex(kontakt->LoCoKraj()->findData(QStringLiteral("JHM")));
    kontakt->LoCoKrajChange();
    EXPECT_GT(kontakt->LoCoOkres()->findData(QStringLiteral("BM")), 0);
    // The district was loaded but not chosen, so only the country and the region give a condition.
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("STAT_1_SUBJC = \"CZ\" and KRAJ_1_SUBJC = \"JHM\""));

    auto* bar = qobject_cast<TKXFilterBarKontakty*>(kontakt->FilterBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->ComboZeme()->currentData().toString(), QStringLiteral("CZ"));
    EXPECT_EQ(bar->ComboKraj()->currentData().toString(), QStringLiteral("JHM"));
    EXPECT_GT(bar->ComboOkres()->findData(QStringLiteral("BM")), 0);
    // "<neurčeno>" on the bar switches the region off.
    bar->ComboZeme()->setFocus();
    QTest::keyClick(bar->ComboZeme(), Qt::Key_Home);
    EXPECT_FALSE(kontakt->ChBoxZemeKrajOkres()->isChecked());
    EXPECT_EQ(bar->ComboKraj()->count(), 1);
    EXPECT_TRUE(panel->DejFiltr(kfsStandardni)->Vyraz().isEmpty());
}

// Unchecking acceptance empties and locks its dates; the bar and the frame
// change one parameter; the untouched kind combo gives no kind condition.
TEST_F(TKPanelFiltryTest, OrderFramesAndBars)
{
    TKXDock dock;
    panel->SetDockStandard(&dock);
    panel->SetKodTridy(QStringLiteral("OBDMSMBZ"));
    auto* zak = qobject_cast<TFrameFiltPanelObjedZak*>(panel->FrameFiltrStand());
    ASSERT_NE(zak, nullptr);
    // The date is entered first and takes effect together with the box. The expected text is
    // compared exactly, including the two spaces after "and".
    zak->DtPickPrijataOd()->setDate(QDate(2026, 3, 5));
    QTest::mouseClick(zak->ChBoxObjPrijata(), Qt::LeftButton);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(),
              QStringLiteral("START_SMLOU <> null and  DAT_VZNIK_OBJCT >= DATE'2026-03-05'"));
    // The second click turns the box from checked to unchecked, that is to orders not accepted. A
    // date of acceptance has no meaning then, so the edit is locked and holds its minimum date,
    // which gives no condition.
    QTest::mouseClick(zak->ChBoxObjPrijata(), Qt::LeftButton);
    EXPECT_TRUE(zak->DtPickPrijataOd()->isReadOnly());
    EXPECT_EQ(zak->DtPickPrijataOd()->date(), zak->DtPickPrijataOd()->minimumDate());
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("START_SMLOU = null"));
    auto* bar = qobject_cast<TKXFilterBarObjZakaz*>(zak->FilterBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->CheckBox(QStringLiteral("CheckPrijata"))->checkState(), Qt::Unchecked);
    // The opposite direction: the click is on the bar and the frame's box must follow. The
    // acceptance set before stays, so the next expression has both.
    QTest::mouseClick(bar->CheckBox(QStringLiteral("CheckVykryta")), Qt::LeftButton);
    EXPECT_EQ(zak->ChBoxObjVykryta()->checkState(), Qt::Checked);
    QTest::mouseClick(zak->RBVykryti()[2], Qt::LeftButton);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(),
              QStringLiteral("START_SMLOU = null and UKONCENA_SMLOU = true and \"23\" .=. Lze_Vykryt_Objed_Zakaz(ID_OBJCT)"));

    // This class has another frame with a bar of its own, so both are fetched anew, and the
    // conditions of the former frame must not show in the new expression.
    panel->SetKodTridy(QStringLiteral("OBDMSMBV"));
    auto* vyroba = qobject_cast<TFrameFiltPanelObjVyrob*>(panel->FrameFiltrStand());
    ASSERT_NE(vyroba, nullptr);
    auto* barVyroby = qobject_cast<TKXFilterBarObjVyrob*>(vyroba->FilterBar());
    ASSERT_NE(barVyroby, nullptr);
    QTest::mouseClick(barVyroby->CheckBox(QStringLiteral("CheckSchvaleniVyr")), Qt::LeftButton);
    EXPECT_EQ(vyroba->KChBoxSchvaleniVyr()->checkState(), Qt::Checked);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("SCHVALENI_VYROBY_SMLBV"));
}

// Prices are read as numbers: a text that is none is told and the bound
// kept, an emptied edit removes its bound. A warehouse location is chosen
// among warehouses.
TEST_F(TKPanelFiltryTest, ItemFrameAndBar)
{
    TKXDock dock;
    panel->SetDockStandard(&dock);
    panel->SetKodTridy(QStringLiteral("OBPR"));
    auto* predmet = qobject_cast<TFrameFiltPanelPredmet*>(panel->FrameFiltrStand());
    ASSERT_NE(predmet, nullptr);
    EXPECT_EQ(predmet->KEditCenaOd()->text(), QStringLiteral("0"));
    // Writes into an edit as a user does: the old text is selected so that typing replaces it, and
    // Return confirms it. Without Return the frame is not told that the edit is finished.
    const auto napis = [](QLineEdit* edit, const char* text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(text));
        QTest::keyClick(edit, Qt::Key_Return);
    };
    // The decimal comma typed by the user becomes a point in the expression, so 12,5 gives 12.5.
    napis(predmet->KEditCenaOd(), "12,5");
    napis(predmet->KEditCenaDo(), "300");
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("CENA_NM_PREDM >= 12.5 and CENA_NM_PREDM <= 300"));
    // The text is no number, so the user is told and the bound 12.5 stays in the filter although
    // the edit shows something else.
    napis(predmet->KEditCenaOd(), "levne");
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_EQ(interaction->Requests().back().Text, QStringLiteral("Cena musí být číslo"));
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("CENA_NM_PREDM >= 12.5 and CENA_NM_PREDM <= 300"));
    napis(predmet->KEditCenaOd(), "1");
    // An empty edit is not an error: it removes the upper bound, and only the lower bound of 1
    // typed just before remains.
    predmet->KEditCenaDo()->clear();
    predmet->KEditCenaDo()->setFocus();
    QTest::keyClick(predmet->KEditCenaDo(), Qt::Key_Return);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("CENA_NM_PREDM >= 1"));

    // An object is put in before the type of location changes, so that the change has something to
    // clear.
    predmet->KEditObjektUmist()->SetIdObjektu(QStringLiteral("77"));
    TKComboCiselnik* typ = predmet->KCoCisTypUmisteni();
    ASSERT_GE(typ->findText(QStringLiteral("Sklad")), 0);
    // findText gives -1 for a missing line, and setting that index would just clear the combo; the
    // check above rules it out.
    typ->setCurrentIndex(typ->findText(QStringLiteral("Sklad")));
    // Choosing a warehouse narrows the edit to the warehouses' class and empties it, because
    // object 77 was chosen among other objects. The condition on the type then stands without one
    // on the location.
    predmet->KCoCisTypUmisteniChange();
    EXPECT_EQ(predmet->KEditObjektUmist()->KodTridy(), QStringLiteral("OBSLDKSK"));
    EXPECT_TRUE(predmet->KEditObjektUmist()->IdObjektu().isEmpty());
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("CENA_NM_PREDM >= 1 and TYP_UMISTENI_PREDM = \"SK\""));

    auto* bar = qobject_cast<TKXFilterBarPredmety*>(predmet->FilterBar());
    ASSERT_NE(bar, nullptr);
    bar->EditVzor()->SetIdObjektu(QStringLiteral("55"));
    // Setting the object by code does not stand for the user leaving the edit, so the handler for
    // that moment is called with the edit as its sender. The same is done in the frame below for
    // the other direction.
    bar->EditVzor()->OnChangeOnExit(bar->EditVzor());
    EXPECT_EQ(predmet->KEditObjektVzorMod()->IdObjektu(), QStringLiteral("55"));
    predmet->KEditObjektVlast()->SetIdObjektu(QStringLiteral("66"));
    predmet->KEditObjektVlast()->OnChangeOnExit(predmet->KEditObjektVlast());
    EXPECT_EQ(bar->EditVlastnik()->IdObjektu(), QStringLiteral("66"));
}

TEST_F(TKPanelFiltryTest, AssetFrameAndBarShareTheUseFlag)
{
    TKXDock dock;
    panel->SetDockStandard(&dock);
    panel->SetKodTridy(QStringLiteral("OBPRMJ"));
    auto* majetek = qobject_cast<TFrameFiltPanelMajetek*>(panel->FrameFiltrStand());
    ASSERT_NE(majetek, nullptr);
    auto* bar = qobject_cast<TKXFilterBarMajetek*>(majetek->FilterBar());
    ASSERT_NE(bar, nullptr);
    // The box on the bar starts in the middle state, so one click checks it and the flag is
    // required.
    QTest::mouseClick(bar->CheckBox(QStringLiteral("CheckUzivani")), Qt::LeftButton);
    EXPECT_EQ(majetek->ChBoxUzivani()->checkState(), Qt::Checked);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("START_UZIVANI_MAJET"));
    // The next click is in the frame and continues from the state the bar left: checked goes to
    // unchecked, and the condition turns into its negation.
    QTest::mouseClick(majetek->ChBoxUzivani(), Qt::LeftButton);
    EXPECT_EQ(bar->CheckBox(QStringLiteral("CheckUzivani"))->checkState(), Qt::Unchecked);
    // The apostrophe must come through unchanged, as the expression encloses texts in double
    // quotes.
    majetek->EdUcetEvid()->setText(QStringLiteral("022'"));
    majetek->EdUcetEvid()->setFocus();
    QTest::keyClick(majetek->EdUcetEvid(), Qt::Key_Return);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(),
              QStringLiteral("UCET_EVID_MAJET = \"022'\" and NOT START_UZIVANI_MAJET"));
}

// The window "Filtry": the list takes the filters only when applied; the
// apply button waits for a change; Vycisti resets the panel and the list.
TEST_F(TKPanelFiltryTest, TheFilterWindowAppliesOnConfirmation)
{
    // No list is connected yet, so changes in the panel can only wake the apply button.
    TFormPanelFiltry okno;
    TKWQuerySezDO seznam;
    seznam.SetName(QStringLiteral("Seznam"));
    seznam.SetConnection(prihlaseni->Session.get());
    seznam.SetKodTridy(QStringLiteral("OB"));
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Filtry"));
    EXPECT_FALSE(okno.BitBtnAplikuj()->isEnabled());
    okno.KPanelFiltry()->SetKodTridy(QStringLiteral("OB"));
    auto* objekt = qobject_cast<TFrameFiltPanelObjekt*>(okno.KPanelFiltry()->FrameFiltrStand());
    ASSERT_NE(objekt, nullptr);
    objekt->findChild<QCheckBox*>(QStringLiteral("ChBoxOBSU"))->click();
    EXPECT_TRUE(okno.BitBtnAplikuj()->isEnabled());

    // The answer is prepared before Execute, which would otherwise wait for a user.
    runner->Odpovez(mrCancel);
    EXPECT_FALSE(okno.Execute(QStringLiteral("OB"), &seznam));
    // After a cancel the panel still holds the unticked box, but the list has not been touched.
    EXPECT_TRUE(seznam.FilterPanel->Vyraz().isEmpty());
    // The same window is run again without another click, so the expression the list now gets also
    // proves that the cancel did not throw the choice away.
    runner->Odpovez(mrOk);
    EXPECT_TRUE(okno.Execute(QStringLiteral("OB"), &seznam));
    EXPECT_EQ(seznam.FilterPanel->Vyraz(), objekt->DejFiltr()->Vyraz());
    EXPECT_FALSE(seznam.FilterPanel->Vyraz().isEmpty());

    // The section must have a handler for its initial state; the call below checks what clearing
    // does to parameter, box and list.
    ASSERT_TRUE(okno.KPanelFiltry()->Sekce(kfsStandardni)->OnVychoziStav != nullptr);
    // Clearing needs no confirmation: the list loses its filter at once, unlike with a change in
    // the panel.
    okno.Vycisti();
    EXPECT_TRUE(objekt->GetParams()->DejParam(QStringLiteral("UKAZ_OBSU"))->Value().toBool());
    EXPECT_TRUE(seznam.FilterPanel->Vyraz().isEmpty());
    EXPECT_TRUE(objekt->findChild<QCheckBox*>(QStringLiteral("ChBoxOBSU"))->isChecked());
}

// The product frame: the kinds of product show on the list of all
// products only, the stock limits on stock products only, and a warehouse
// chosen in the bar shows in the frame and the reverse.
TEST_F(TKPanelFiltryTest, ProductFrameAndBarShareTheWarehouse)
{
    // The warehouse is created before the frame exists, so it is there whenever the combos read
    // their rows. The id comes back as text and is used as such below.
    const QString sklad =
        test::SqlValue(Admin, "SELECT CREATE_OBJCT('OBSLDKSK', 'Sklad panelu', $1::bigint)", {idUzivatele});
    TKXDock dock;
    panel->SetDockStandard(&dock);
    panel->SetKodTridy(QStringLiteral("OBPD"));
    auto* produkty = qobject_cast<TFrameFiltPanelProdukty*>(panel->FrameFiltrStand());
    ASSERT_NE(produkty, nullptr);
    EXPECT_FALSE(produkty->KGrBoxTridy()->isHidden());
    EXPECT_TRUE(produkty->KGrBoxMimoLimity()->isHidden());
    // The box is ticked at first, so the click excludes its class from the list.
    QTest::mouseClick(produkty->ChBoxPenize(), Qt::LeftButton);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("TRIDA_OBJCT <> \"OBPDSKPE\""));

    panel->SetKodTridy(QStringLiteral("OBPDSK"));
    EXPECT_TRUE(produkty->KGrBoxTridy()->isHidden());
    EXPECT_FALSE(produkty->KGrBoxMimoLimity()->isHidden());
    // The box is still unticked, but its group is hidden for this class, so it gives no condition.
    EXPECT_TRUE(panel->DejFiltr(kfsStandardni)->Vyraz().isEmpty());

    auto* bar = qobject_cast<TKXFilterBarProdukty*>(produkty->FilterBar());
    ASSERT_NE(bar, nullptr);
    // The bar's combo is set first and the frame's must follow; clearing is later done from the
    // frame and must reach the bar.
    bar->ComboSklad()->SetIDObjektu(sklad);
    EXPECT_EQ(produkty->ComboObjSklady()->IDObjektu(), sklad);
    QTest::mouseClick(produkty->KChBoxNaSkl(), Qt::LeftButton);
    EXPECT_TRUE(panel->DejFiltr(kfsStandardni)->Vyraz().contains(QStringLiteral("ID_B_VAZBY=") + sklad))
        << panel->DejFiltr(kfsStandardni)->Vyraz().toStdString();
    // With one warehouse chosen the expression reads the quantity held there. Once the warehouse
    // is cleared below, the quantities are summed instead, so the beginning changes to Sum.
    EXPECT_TRUE(panel->DejFiltr(kfsStandardni)->Vyraz().startsWith(QStringLiteral("(SELECT USER Abs(ZUST_MNOZ_VASKL)")));
    produkty->ComboObjSklady()->SetIDObjektu(QString());
    EXPECT_TRUE(bar->ComboSklad()->IDObjektu().isEmpty());
    EXPECT_TRUE(panel->DejFiltr(kfsStandardni)->Vyraz().startsWith(QStringLiteral("(SELECT USER Sum(")));

    // A price that is no number is told and changes nothing.
    produkty->KEditCenaVetsi()->setText(QStringLiteral("levně"));
    produkty->KEditCenaVetsi()->setFocus();
    QTest::keyClick(produkty->KEditCenaVetsi(), Qt::Key_Return);
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_EQ(interaction->Requests().back().Text, QStringLiteral("Cena musí být číslo"));
    // The refused text must not leave even a part of the price condition behind.
    EXPECT_FALSE(panel->DejFiltr(kfsStandardni)->Vyraz().contains(QStringLiteral("Cen_Dej_Prod_Cenu")));

    // The reorder settings show only while "Doobjednávat" is checked.
    EXPECT_TRUE(produkty->ComboDoobjLimit()->isHidden());
    QTest::mouseClick(produkty->ChBoxDoobjednavat(), Qt::LeftButton);
    EXPECT_FALSE(produkty->ComboDoobjLimit()->isHidden());
    EXPECT_TRUE(panel->DejFiltr(kfsStandardni)->Vyraz().contains(QStringLiteral("Dej_Mnoz_produ_do_limitu (ID_PRODU, 0, null")));
}

// The stage combos of a process frame list the scenarios and stages of the
// list's class, and follow a new class.
TEST_F(TKPanelFiltryTest, ProcessFrameReloadsItsStagesForTheClass)
{
    TKXDock dock;
    panel->SetDockStandard(&dock);
    // Setting the class creates the frame and at the same time passes the code to both combos,
    // which offer scenarios and stages of that class only.
    panel->SetKodTridy(QStringLiteral("OBPCUP"));
    auto* uprava = qobject_cast<TFrameFiltPanelUprava*>(panel->FrameFiltrStand());
    ASSERT_NE(uprava, nullptr);
    EXPECT_EQ(uprava->ComboScenar()->KodTridy(), QStringLiteral("OBPCUP"));
    EXPECT_EQ(uprava->ComboAktualEtapa()->KodTridy(), QStringLiteral("OBPCUP"));
    ASSERT_NE(qobject_cast<TKXFilterBarUprava*>(uprava->FilterBar()), nullptr);
    QTest::mouseClick(uprava->ChBoxVcetVyriz(), Qt::LeftButton);
    // Only the beginning is compared, because the stage's id after it comes from the database.
    EXPECT_TRUE(panel->DejFiltr(kfsStandardni)->Vyraz().startsWith(QStringLiteral("ID_STAGE_OBJCT <> ")));
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Popis(), QStringLiteral("Pouze nevyřízené"));
    // The "none" the click wrote for scenario and stage reads back as none, silently.
    const size_t dotazu = interaction->Requests().size();
    uprava->DoParamsToVisual();
    EXPECT_EQ(interaction->Requests().size(), dotazu);
    EXPECT_TRUE(uprava->ComboScenar()->IdAktual().isEmpty());
    EXPECT_TRUE(uprava->ComboAktualEtapa()->IdAktual().isEmpty());
    // The lower priority above the upper one lifts the upper one.
    uprava->CoCisPriorDo()->SetHodnota(QStringLiteral("2"));
    uprava->CoCisPriorOd()->SetHodnota(QStringLiteral("4"));
    uprava->CoCisPriorOdChange();
    EXPECT_EQ(uprava->CoCisPriorDo()->Hodnota(), QStringLiteral("5"));

    panel->SetKodTridy(QStringLiteral("OBPC"));
    auto* proces = qobject_cast<TFrameFiltPanelProces*>(panel->FrameFiltrStand());
    ASSERT_NE(proces, nullptr);
    EXPECT_EQ(proces->ComboScenar()->KodTridy(), QStringLiteral("OBPC"));
    panel->SetKodTridy(QStringLiteral("OBPCZA"));
    // The frame is kept between these two classes, so its combos must be given the new code, not
    // just filled once when it is made.
    EXPECT_EQ(proces, panel->FrameFiltrStand());
    EXPECT_EQ(proces->ComboAktualEtapa()->KodTridy(), QStringLiteral("OBPCZA"));
}

// A recipient address no row holds is refused at the edit with a warning
// and never becomes a parameter; a known one filters.
TEST_F(TKPanelFiltryTest, MailFrameRefusesAnUnknownRecipient)
{
    // Creates a person and then one address row that belongs to them, so the known address below
    // is sure to be found.
    const QString osoba = test::SqlValue(Admin, "SELECT CREATE_OBJCT('OBSUOR', 'Adresát panelu', $1::bigint)", {idUzivatele});
    test::Pg(Admin, QStringLiteral("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR) VALUES "
                                   "(DEJ_CIS_ID(), %1, 'E', 'panel@adresat.cz')")
                        .arg(osoba));
    TKXDock dock;
    panel->SetDockStandard(&dock);
    panel->SetKodTridy(QStringLiteral("OBKOEM"));
    // The list's session finds the addresses.
    TKWQuerySezDO seznam;
    seznam.SetName(QStringLiteral("Seznam"));
    seznam.SetConnection(prihlaseni->Session.get());
    seznam.SetKodTridy(QStringLiteral("OBKOEM"));
    panel->SetQueData(&seznam);
    auto* zpravy = qobject_cast<TFrameFiltPanelZpravy*>(panel->FrameFiltrStand());
    ASSERT_NE(zpravy, nullptr);
    ASSERT_NE(qobject_cast<TKXFilterBarKomunikace*>(zpravy->FilterBar()), nullptr);
    // The spaces around the address are part of the test: the message quotes it without them, so
    // the text is trimmed before it is looked up.
    zpravy->EdPrijemce()->setText(QStringLiteral(" nikdo@nikde.cz "));
    zpravy->EdPrijemceChangeOnExit();
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_EQ(interaction->Requests().back().Text, QStringLiteral("El.adresa \"nikdo@nikde.cz\" není existující adresa!"));
    EXPECT_TRUE(panel->DejFiltr(kfsStandardni)->Vyraz().isEmpty());
    zpravy->EdPrijemce()->setText(QStringLiteral("panel@adresat.cz"));
    zpravy->EdPrijemceChangeOnExit();
    // The rest of the expression depends on ids from the database, so its beginning and the
    // description are checked.
    EXPECT_TRUE(panel->DejFiltr(kfsStandardni)->Vyraz().startsWith(QStringLiteral("EXISTS (SELECT * FROM TVAOZX")))
        << panel->DejFiltr(kfsStandardni)->Vyraz().toStdString();
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Popis(), QStringLiteral("Příjemce je panel@adresat.cz"));
    // "Bez omezení" disables the handler's combo.
    QTest::mouseClick(zpravy->RbAktual(), Qt::LeftButton);
    EXPECT_TRUE(zpravy->ComboResitel()->isEnabled());
    QTest::mouseClick(zpravy->RbNerozlis(), Qt::LeftButton);
    EXPECT_FALSE(zpravy->ComboResitel()->isEnabled());
    // The list is a local here as well, so the panel must be parted from it before the body ends.
    panel->SetQueData(nullptr);
}

// The field frame and its bar share the flags and the data type; the
// process and component frames follow their classes.
TEST_F(TKPanelFiltryTest, SystemModelFieldFrameAndBarShareTheDataType)
{
    TKXDock dock;
    panel->SetDockStandard(&dock);
    panel->SetKodTridy(QStringLiteral("OBSMFL"));
    auto* field = qobject_cast<TFrameFiltPanelSMField*>(panel->FrameFiltrStand());
    ASSERT_NE(field, nullptr);
    ASSERT_GT(field->CoBoxDatTyp()->count(), 1);
    EXPECT_EQ(field->CoBoxDatTyp()->itemText(0), QStringLiteral("<neurčeno>"));
    // The undetermined line stands for type 0, which gives no condition.
    EXPECT_EQ(field->DejID_TYPU(), 0);
    auto* bar = qobject_cast<TKXFilterBarSMField*>(field->FilterBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->ComboDatTyp()->count(), field->CoBoxDatTyp()->count());

    // "BigInt" chosen by keys in the bar.
    const int bigInt = bar->ComboDatTyp()->findText(QStringLiteral("BigInt"));
    ASSERT_GT(bigInt, 0);
    // The index is set one line above the wanted one and the last step is made by a key, so the
    // bar sees a user's choice. That needs a line above it, which the check for an index over 0
    // ensures.
    bar->ComboDatTyp()->setCurrentIndex(bigInt - 1);
    QTest::keyClick(bar->ComboDatTyp(), Qt::Key_Down);
    // What is stored is the type's id, 46 here, and not the position in the combo.
    EXPECT_EQ(field->DejID_TYPU(), 46);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("TYP_SMFLD = 46"));
    QTest::mouseClick(bar->CheckBox(QStringLiteral("CheckPovinny")), Qt::LeftButton);
    // The conditions come in the frame's own order and not in the order of the clicks, so the flag
    // set later stands before the type.
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("POVINNY_SMFLD and TYP_SMFLD = 46"));

    // The levels typed in the frame; a level that is no number is told.
    field->EdtUrovenZpracOd()->setFocus();
    field->EdtUrovenZpracOd()->selectAll();
    QTest::keyClicks(field->EdtUrovenZpracOd(), QStringLiteral("20"));
    QTest::keyClick(field->EdtUrovenZpracOd(), Qt::Key_Return);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(),
              QStringLiteral("UROVEN_ZPRAC_SMKOM >= 20 and POVINNY_SMFLD and TYP_SMFLD = 46"));
    // The upper level gets a text that is no whole number, so it is reported when Return is
    // pressed.
    field->EdtUrovenZpracDo()->setFocus();
    field->EdtUrovenZpracDo()->selectAll();
    QTest::keyClicks(field->EdtUrovenZpracDo(), QStringLiteral("x"));
    QTest::keyClick(field->EdtUrovenZpracDo(), Qt::Key_Return);
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_EQ(interaction->Requests().back().Text, QStringLiteral("Úroveň zpracování musí být celé číslo"));
    // The technical name turns to upper case.
    field->EdNazevTech()->setFocus();
    QTest::keyClicks(field->EdNazevTech(), QStringLiteral("id_"));
    EXPECT_EQ(field->EdNazevTech()->text(), QStringLiteral("ID_"));

    // "<neurčeno>" again stores 0 and drops the type.
    bar->ComboDatTyp()->setCurrentIndex(1);
    QTest::keyClick(bar->ComboDatTyp(), Qt::Key_Up);
    EXPECT_EQ(field->DejID_TYPU(), 0);
    EXPECT_FALSE(panel->DejFiltr(kfsStandardni)->Vyraz().contains(QStringLiteral("TYP_SMFLD")));
}

// The components' frame: the shared first controls, the levels (a wrong
// one told, the other kept), the code-list size and the entity's parts
// by the class.
TEST_F(TKPanelFiltryTest, SystemModelComponentFrameFollowsItsClass)
{
    panel->SetKodTridy(QStringLiteral("OBSMCI"));
    auto* sm = qobject_cast<TFrameFiltPanelSM*>(panel->FrameFiltrStand());
    ASSERT_NE(sm, nullptr);
    EXPECT_FALSE(sm->RadBoxCiselnik()->isHidden());
    EXPECT_TRUE(sm->GrBoxTypEntity()->isHidden());
    const QList<QRadioButton*> velikosti = sm->RadBoxCiselnik()->findChildren<QRadioButton*>();
    ASSERT_EQ(velikosti.size(), 3);
    // The three buttons are taken in the order in which they were created, and the third asks for
    // code lists that are not small.
    QTest::mouseClick(velikosti[2], Qt::LeftButton);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("not MALY_CISHL_SMCIS"));

    sm->EdNazevTech()->setFocus();
    QTest::keyClicks(sm->EdNazevTech(), QStringLiteral("ban"));
    EXPECT_EQ(sm->EdNazevTech()->text(), QStringLiteral("BAN"));
    // Capitals appear while typing, but the condition is taken over only with Return.
    QTest::keyClick(sm->EdNazevTech(), Qt::Key_Return);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("NAZEV_TECH_SMKOM .= \"BAN\" and not MALY_CISHL_SMCIS"));

    sm->EdtUrovenZpracOd()->setFocus();
    sm->EdtUrovenZpracOd()->selectAll();
    QTest::keyClicks(sm->EdtUrovenZpracOd(), QStringLiteral("x"));
    // The upper level is filled in without being confirmed. Return in the lower edit reads both,
    // so the wrong lower level is reported while 60 still enters the filter.
    sm->EdtUrovenZpracDo()->setText(QStringLiteral("60"));
    QTest::keyClick(sm->EdtUrovenZpracOd(), Qt::Key_Return);
    ASSERT_FALSE(interaction->Requests().empty());
    EXPECT_EQ(interaction->Requests().back().Text, QStringLiteral("Úroveň zpracování musí být celé číslo"));
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(),
              QStringLiteral("NAZEV_TECH_SMKOM .= \"BAN\" and UROVEN_ZPRAC_SMKOM <= 60 and not MALY_CISHL_SMCIS"));

    panel->SetKodTridy(QStringLiteral("OBSMEN"));
    // The frame is fetched again after the change of class, so the test does not depend on whether
    // it was kept.
    sm = qobject_cast<TFrameFiltPanelSM*>(panel->FrameFiltrStand());
    ASSERT_NE(sm, nullptr);
    EXPECT_TRUE(sm->RadBoxCiselnik()->isHidden());
    EXPECT_FALSE(sm->GrBoxTypEntity()->isHidden());
    auto* schvalena = sm->GrBoxTypEntity()->findChild<QCheckBox*>();
    ASSERT_NE(schvalena, nullptr);
    QTest::mouseClick(schvalena, Qt::LeftButton);
    // Conditions set under the former class may stand before this one, so only the end is
    // compared.
    EXPECT_TRUE(panel->DejFiltr(kfsStandardni)->Vyraz().endsWith(QStringLiteral("SCHVALEN_SMKOM = true")))
        << panel->DejFiltr(kfsStandardni)->Vyraz().toStdString();
}

TEST_F(TKPanelFiltryTest, SystemModelProcessAndComponentFrames)
{
    panel->SetKodTridy(QStringLiteral("OBSMPC"));
    auto* proces = qobject_cast<TFrameFiltPanelSMproces*>(panel->FrameFiltrStand());
    ASSERT_NE(proces, nullptr);
    // This frame offers no quick bar, and no dock is set in this test.
    EXPECT_EQ(proces->FilterBar(), nullptr);
    QTest::mouseClick(proces->ChBoxKriticky(), Qt::LeftButton);
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("KRITICKY_SMPRC"));

    panel->SetKodTridy(QStringLiteral("OBSMSO"));
    auto* soucastka = qobject_cast<TFrameFiltPanelSMSoucastka*>(panel->FrameFiltrStand());
    ASSERT_NE(soucastka, nullptr);
    EXPECT_FALSE(soucastka->ComboStavImplement()->isEnabled());
    QTest::mouseClick(soucastka->ChBoxStavImplement(), Qt::LeftButton);
    EXPECT_TRUE(soucastka->ComboStavImplement()->isEnabled());
    // Ticking the box is enough to filter, as the combo already has a value, and this gives NA.
    // Unticking it disables the combo and removes the condition.
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Vyraz(), QStringLiteral("STAV_IMPLEMENT_SMSOU = \"NA\""));
    QTest::mouseClick(soucastka->ChBoxStavImplement(), Qt::LeftButton);
    EXPECT_FALSE(soucastka->ComboStavImplement()->isEnabled());
    EXPECT_TRUE(panel->DejFiltr(kfsStandardni)->Vyraz().isEmpty());

    // Other system-model classes keep their own frame.
    panel->SetKodTridy(QStringLiteral("OBSMEN"));
    // The cast gives null for any other kind of frame, so this proves only that the component
    // frame has been replaced.
    EXPECT_EQ(qobject_cast<TFrameFiltPanelSMSoucastka*>(panel->FrameFiltrStand()), nullptr);
}

} // namespace
