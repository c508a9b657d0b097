/*
 * Drives the document filter frame inside a real TKPanelFiltry by simulated clicks and combo
 * changes, then compares the filter expression that comes out. The panel picks the frame when a
 * class code is set. A test keeps that one frame pointer while it moves the panel to other
 * classes, so it sees the same frame rearrange itself. What the user would do with the mouse is
 * clicked, while a combo set from code has its handler called or its signal emitted by hand.
 */
#include "app/documents/TFrameFiltPanelDoklady.h"

#include "app/documents/RegistrujDoklady.h"
#include "app/documents/TKXFilterBarDoklady.h"
#include "nonvisual/filters/KDruhyFiltru.h"
#include "nonvisual/model/TKFilter.h"
#include "visual/bars/TKXToolBar.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KLookupCombo.h"
#include "visual/filters/KFramyFiltru.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/support/VisualFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

namespace {

// A document list's filter panel over a fresh branch, with the documents'
// frame registered as the program registers it.
class TFrameFiltPanelDokladyTest : public BranchVisualTest {
protected:
    // Both registrations run before the panel exists, so the documents' frame is already known
    // when Frame() sets the first class code.
    void SetUp() override
    {
        BranchVisualTest::SetUp();
        RegistrujFramyFiltru();
        RegistrujDoklady();
        panel = std::make_unique<TKPanelFiltry>();
        panel->resize(220, 700);
        panel->SetDockStandard(&dock);
        panel->show();
    }
    void TearDown() override
    {
        // The panel goes first, while the filter kinds and the base fixture it was built on still
        // stand.
        panel.reset();
        ZrusDruhyFiltru();
        BranchVisualTest::TearDown();
    }
    // Gives null when the panel shows a frame of another type, so each test asserts the pointer
    // before using it.
    TFrameFiltPanelDoklady* Frame(const char* kod)
    {
        panel->SetKodTridy(QString::fromLatin1(kod));
        return qobject_cast<TFrameFiltPanelDoklady*>(panel->FrameFiltrStand());
    }
    // Asks the panel's standard filter anew on each call, so the text reflects the last click
    // without any refresh.
    QString Vyraz() const { return panel->DejFiltr(kfsStandardni)->Vyraz(); }

    // The panel receives this member's address. Declared before the panel, it is also destroyed
    // after it.
    TKXDock dock;
    std::unique_ptr<TKPanelFiltry> panel;
};

// The bar's "Vystaveno" and the frame's box are one parameter.
TEST_F(TFrameFiltPanelDokladyTest, TheBarAndTheFrameShareTheIssuedState)
{
    TFrameFiltPanelDoklady* frame = Frame("OBDODDPR");
    ASSERT_NE(frame, nullptr);
    auto* bar = qobject_cast<TKXFilterBarDoklady*>(frame->FilterBar());
    ASSERT_NE(bar, nullptr);
    QCheckBox* vystaven = bar->CheckBox(QStringLiteral("CheckVystaven"));
    // Three clicks walk the box through its states: the first asks for issued documents, the
    // second for those not issued, and the third drops the condition altogether.
    QTest::mouseClick(vystaven, Qt::LeftButton);
    // The click went to the bar, and the state is read from the frame's own box, which shows that
    // the change crossed over.
    EXPECT_EQ(frame->ChBoxStav(QStringLiteral("VYSTAVEN_CHBSTATE"))->checkState(), Qt::Checked);
    EXPECT_EQ(Vyraz(), QStringLiteral("VYSTAVEN_DOKLA = true"));
    QTest::mouseClick(vystaven, Qt::LeftButton);
    EXPECT_EQ(Vyraz(), QStringLiteral("VYSTAVEN_DOKLA = false"));
    QTest::mouseClick(vystaven, Qt::LeftButton);
    EXPECT_TRUE(Vyraz().isEmpty());
}

// The groups follow the class: the direction and the parent for cash and
// warehouse documents, the counterparty for delivery notes, the order for
// advances, the specialisation for internal documents.
TEST_F(TFrameFiltPanelDokladyTest, TheGroupsFollowTheClass)
{
    TFrameFiltPanelDoklady* frame = Frame("OBDOPEPO");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->KGrBoxTypDokl()->isHidden());
    EXPECT_EQ(frame->LbOtecObj()->text(), QStringLiteral("Pokladna"));
    // Both directions start ticked, so clicking the income box takes income away and leaves only
    // "V" in the expression.
    QTest::mouseClick(frame->ChBoxPrijmovy(), Qt::LeftButton);
    EXPECT_EQ(Vyraz(), QStringLiteral("PV_PODOK=\"V\""));
    // With neither direction left no document can match. The filter says so with the constant
    // false instead of falling back to an empty expression, which would let everything through.
    QTest::mouseClick(frame->ChBoxVydajovy(), Qt::LeftButton);
    EXPECT_EQ(Vyraz(), QStringLiteral("false"));
    EXPECT_EQ(panel->DejFiltr(kfsStandardni)->Popis(), QStringLiteral("žádný doklad"));

    panel->SetKodTridy(QStringLiteral("OBDOSKVY"));
    EXPECT_EQ(frame->LbOtecObj()->text(), QStringLiteral("Sklad"));
    EXPECT_TRUE(frame->KGrBoxAkter()->isHidden());
    // The two unticked directions survive the move from cash to warehouse documents, since both
    // classes show the direction group.
    EXPECT_EQ(Vyraz(), QStringLiteral("false"));
    panel->SetKodTridy(QStringLiteral("OBDODDPR"));
    EXPECT_TRUE(frame->KGrBoxTypDokl()->isHidden());
    // Here the direction group is hidden, and its leftover state must not filter the list: the
    // false of the previous class is gone from the expression.
    EXPECT_TRUE(Vyraz().isEmpty());
    EXPECT_FALSE(frame->GrBoxFormaUhr()->isHidden());
    EXPECT_TRUE(frame->GrBoxProtistrana()->isHidden());
    panel->SetKodTridy(QStringLiteral("OBDOZLVY"));
    EXPECT_EQ(frame->GrBoxUcelDodavky()->title(), QStringLiteral("Určeno pro obj."));
    EXPECT_FALSE(frame->KEdObjSmlZalis()->isHidden());
    panel->SetKodTridy(QStringLiteral("OBDODLVY"));
    EXPECT_FALSE(frame->GrBoxProtistrana()->isHidden());
    EXPECT_TRUE(frame->ChBoxStav(QStringLiteral("ZAUCTOVAN_CHBSTATE"))->isHidden());
    EXPECT_FALSE(frame->ChBoxStav(QStringLiteral("VYPORADAN_CHBSTATE"))->isHidden());
    panel->SetKodTridy(QStringLiteral("OBDOIN"));
    EXPECT_FALSE(frame->KGrBoxIntDoklSpec()->isHidden());
    // The payroll specialisation stays hidden until the internal document's specialisation is the
    // payroll one, chosen below.
    EXPECT_TRUE(frame->CoCisMzDoklSpec()->isHidden());
    TKComboCiselnik* specializace = frame->CoCisIntDoklSpec();
    // findText gives -1 for a missing text, and setCurrentIndex(-1) would quietly clear the
    // choice, so the entry is required first.
    ASSERT_GE(specializace->findText(QStringLiteral("Mzdový doklad")), 0);
    specializace->setCurrentIndex(specializace->findText(QStringLiteral("Mzdový doklad")));
    // Setting the index from code is not a user's choice for Qt, which emits no activated signal,
    // so the handler is called directly.
    frame->CoCisIntDoklSpecChange();
    EXPECT_FALSE(frame->CoCisMzDoklSpec()->isHidden());
    EXPECT_EQ(Vyraz(), QStringLiteral("SPECIALIZACE_DOKLI = \"M\""));
}

// The account kind and the account exclude each other, each showing its
// control; the kind's test, as the filter writes it, runs on the server.
// Delivery notes have no account group.
TEST_F(TFrameFiltPanelDokladyTest, TheAccountKindAndTheAccountExcludeEachOther)
{
    TFrameFiltPanelDoklady* frame = Frame("OBDODDPR");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->KGrBoxDruhUctu()->isHidden());
    // The group is shown, but with neither box ticked both of its controls stay hidden.
    EXPECT_TRUE(frame->FiltrDruhUctu()->isHidden());
    EXPECT_TRUE(frame->KEditUcet()->isHidden());
    QTest::mouseClick(frame->ChBoxUcet(), Qt::LeftButton);
    EXPECT_FALSE(frame->KEditUcet()->isHidden());
    // Ticking the kind while the account is ticked must untick the account and swap the visible
    // controls in one step.
    QTest::mouseClick(frame->ChBoxDruhUctu(), Qt::LeftButton);
    EXPECT_FALSE(frame->ChBoxUcet()->isChecked());
    EXPECT_TRUE(frame->KEditUcet()->isHidden());
    EXPECT_FALSE(frame->FiltrDruhUctu()->isHidden());
    frame->FiltrDruhUctu()->SetHodnota(QStringLiteral("POH"));
    // SetHodnota alone is not relied on to update the filter; the signal stands for the user's
    // pick.
    Q_EMIT frame->FiltrDruhUctu()->activated(frame->FiltrDruhUctu()->currentIndex());
    const QString vyraz = Vyraz();
    // Only the function's name and the closing argument are matched here; the query below then
    // proves that the whole expression can be executed.
    EXPECT_TRUE(vyraz.contains(QStringLiteral("Dej_Druh_Urozs")) && vyraz.endsWith(QStringLiteral("\"POH\" )")))
        << vyraz.toStdString();
    // No document of the fresh branch has a receivables account.
    EXPECT_EQ(prihlaseni->Session->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM TOBJCT, TDOKLA "
                                                            "WHERE ID_DOKLA = ID_OBJCT AND ")
                                                 + vyraz + u')',
                                             -1),
              0);
    // The kind "POH" was chosen earlier and never cleared, yet unticking its box is enough to take
    // it out of the expression.
    QTest::mouseClick(frame->ChBoxUcet(), Qt::LeftButton);
    EXPECT_FALSE(frame->ChBoxDruhUctu()->isChecked());
    EXPECT_FALSE(Vyraz().contains(QStringLiteral("Dej_Druh_Urozs")));
    panel->SetKodTridy(QStringLiteral("OBDODLVY"));
    EXPECT_TRUE(frame->KGrBoxDruhUctu()->isHidden());
}

// A term shows its dates; a person kind pre-selects the logged-in user.
TEST_F(TFrameFiltPanelDokladyTest, TermAndPerson)
{
    TFrameFiltPanelDoklady* frame = Frame("OBDODDPR");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->DatePickerTerminOd()->isHidden());
    // The dates are filled while their pickers are still hidden, so the term chosen next finds
    // both bounds ready.
    frame->DatePickerTerminOd()->setDate(QDate(2026, 1, 1));
    frame->DatePickerTerminDo()->setDate(QDate(2026, 1, 31));
    frame->CoBoxTermin()->setCurrentIndex(4);
    frame->CoBoxTerminClick();
    EXPECT_FALSE(frame->DatePickerTerminOd()->isHidden());
    // The upper bound reaches the last second of the closing day. With a bare 2026-01-31 a due
    // date carrying a time, such as 10:00 that day, would fall out.
    EXPECT_EQ(Vyraz(), QStringLiteral(" DAT_SPLAT_PARDO  >= DATE'2026-01-01' and  DAT_SPLAT_PARDO  <= "
                                      "TIMESTAMP'2026-01-31 23:59:59'"));
    // Entry 0 removes the condition although both dates remain set in the pickers.
    frame->CoBoxTermin()->setCurrentIndex(0);
    frame->CoBoxTerminClick();
    EXPECT_TRUE(Vyraz().isEmpty());

    EXPECT_FALSE(frame->KComboUzivatel()->isEnabled());
    QTest::mouseClick(frame->RaBuOsoby()[2], Qt::LeftButton);
    EXPECT_TRUE(frame->KComboUzivatel()->isEnabled());
    // The test picks no user itself, so the value must come from the login made by the fixture.
    EXPECT_EQ(frame->KComboUzivatel()->IdUzivatele(), idUzivatele);
    // The person is not compared with a column of the document: the condition looks for a change
    // record in which this user set the issued flag to true.
    EXPECT_EQ(Vyraz(), QStringLiteral("Exists(SELECT ID_ZMNPV from TZMNPV index IDX_OBJCT_PRIZNAK_ZMNPV where "
                                      "ID_OBJCT_ZMNPV = ID_OBJCT and PRIZNAK_ZMNPV = \"VYSTAVEN_DOKLA\" and "
                                      "HODNOTA_ZMNPV and ID_UZIVA_ZMNPV = %1)")
                          .arg(idUzivatele));
    // The last radio button lifts the person condition, whichever user is still shown in the
    // combo.
    QTest::mouseClick(frame->RaBuOsoby().back(), Qt::LeftButton);
    EXPECT_TRUE(Vyraz().isEmpty());
}

// The actor's region chain reloads level by level.
TEST_F(TFrameFiltPanelDokladyTest, TheRegionChainReloadsInOrder)
{
    TFrameFiltPanelDoklady* frame = Frame("OBDODDNA");
    ASSERT_NE(frame, nullptr);
    QTest::mouseClick(frame->ChBoxZemeKrajOkres(), Qt::LeftButton);
    frame->LoCoZeme()->setCurrentIndex(frame->LoCoZeme()->findData(QStringLiteral("CZ")));
    // Each level's handler has to run before the next level is searched. Without it the region
    // list would not be loaded for CZ and findData would not find JHM.
    frame->LoCoZemeChange();
    frame->LoCoKraj()->setCurrentIndex(frame->LoCoKraj()->findData(QStringLiteral("JHM")));
    frame->LoCoKrajChange();
    // A level not chosen is passed as an empty string, here the district.
    EXPECT_EQ(Vyraz(), QStringLiteral("Je_Kontakt_V_Regionu(ID_ACTOR_DOKLA,\"CZ\",\"JHM\",\"\")"));
    frame->LoCoZeme()->setCurrentIndex(frame->LoCoZeme()->findData(QStringLiteral("SK")));
    frame->LoCoZemeChange();
    // The old region belongs to CZ, so after the change to SK it must be gone from the list;
    // findData gives -1 for it.
    EXPECT_LT(frame->LoCoKraj()->findData(QStringLiteral("JHM")), 0);
    EXPECT_EQ(frame->LoCoOkres()->count(), 1);
    // The region chosen under the former country is dropped from the expression too, not just from
    // the combo.
    EXPECT_EQ(Vyraz(), QStringLiteral("Je_Kontakt_V_Regionu(ID_ACTOR_DOKLA,\"SK\",\"\",\"\")"));
}

} // namespace
