// The task viewer and the user group viewer over the demonstration branch:
// a task's link found for the user, its subtasks as a tree without the
// ended ones, the summary of a task with and without a task relation, its
// long assignment text whole and its related objects narrowed by kind; a subtask made from a task inherits it
// and its customer order. A group's members, the roles with their holders
// in the group (the system roles never listed), the group's calendar
// without tasks keeping its view, and members removable only with the
// write right on the group.
#include "app/calendar/FmeFolderViewKalendar.h"
#include "app/calendar/FramVazbaUkol.h"
#include "app/contacts/FmeManyViewGroupUsers.h"
#include "app/contacts/FmeViewGrpUser.h"
#include "app/contacts/FmeViewUkol.h"
#include "app/contacts/FramRP_OBPCTS.h"
#include "app/contacts/FramUkolyStrom.h"
#include "app/contacts/FramUserGroup.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/contacts/model/KUkoly.h"
#include "app/shell/start/IFolderView.h"
#include "app/viewers/support/NovyObjektFixture.h"
#include "nonvisual/datasets/KWQueryKalendar.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/TKDBTreeViewTrida.h"
#include "visual/trees/TKTreeNode.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>

namespace {

// Drives the two viewers as a user would: the fixture registers what they need, a test logs in,
// opens a viewer by object id and reads its controls. Expected values come mostly from direct SQL
// on the same database, so names and ids of the demonstration data are not written into the tests.
// The helpers turn a tree or a summary into string lists, which lets one comparison cover order,
// text and image. Database changes are made before the page that reads them is opened, because the
// viewers fill their pages when these are shown.
class FmeViewUkolTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        RegistrujKontakty();
        TFrameVazbaUkol::Registruj();
        TFmFolderViewKalendar::Registruj();
    }
    void TearDown() override
    {
        // Viewers go first, while what the base fixture set up still stands; the base would
        // otherwise be taken down under open windows.
        ZavriProhlizece();
        NovyObjektTest::TearDown();
    }

    template <class T>
    T* Otevri(const QString& id)
    {
        // Opening and finding are two steps: the global action opens the viewer, then the fixture
        // is asked for the one with this id. The result is null when no viewer is found and also
        // when it is of another class than T, so callers assert it before use.
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        return dynamic_cast<T*>(Prohlizec(id));
    }
    static QStringList Uzly(const TKDBTreeViewTrida& strom)
    {
        // Only the top level is read, in tree order. Each entry joins the first column's text with
        // the image index, such as "Inventarizace majetku; name #59", so a wrong order, solver or
        // image fails the same comparison.
        QStringList uzly;
        for (int i = 0; i < strom.TopCount(); ++i) {
            const auto* uzel = static_cast<const TKTreeNode*>(strom.TopItem(i));
            uzly << uzel->text(0) + QStringLiteral(" #") + QString::number(uzel->ImageIndex());
        }
        return uzly;
    }
    static const TKTreeNode* Uzel(const TKDBTreeViewTrida& strom, const QString& id)
    {
        // A linear search by object id over the top nodes, null when the node is not shown. The
        // cast is unchecked, so the helper fits only trees whose top items are TKTreeNode.
        for (int i = 0; i < strom.TopCount(); ++i)
            if (const auto* uzel = static_cast<const TKTreeNode*>(strom.TopItem(i)); uzel->IdObjektu() == id)
                return uzel;
        return nullptr;
    }
    static QStringList Souhrn(const TFrameRP_OBPCTS& souhrn)
    {
        // The positions are fixed and the test indexes them: 0 solver, 1 term, 2 priority, 3
        // state, 4 parent. The last caption is looked up with its trailing space, which is part of
        // the text passed to HodnotaRadku.
        QStringList hodnoty;
        for (const char* popisek : {"Řešitel", "Termín", "Priorita", "Stav", "Nadřazený "})
            hodnoty << souhrn.HodnotaRadku(QString::fromUtf8(popisek));
        return hodnoty;
    }
};

TEST_F(FmeViewUkolTest, ATaskShowsItsLinkOpenSubtasksAndTheirSummariesAndPassesItselfToANewSubtask)
{
    const QString spravce = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demospravce'");
    const QString ucetni = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoucetni'");
    const QString uzaverka = IdObjektu(QStringLiteral("OBPCTS"), QStringLiteral("Připravit uzávěrku roku 2026"));
    const QString saldo = IdObjektu(QStringLiteral("OBPCTS"), QStringLiteral("Odsouhlasit saldokonto odběratelů"));
    const QString inventura = IdObjektu(QStringLiteral("OBPCTS"), QStringLiteral("Inventarizace majetku"));
    const QString pokladna = IdObjektu(QStringLiteral("OBPCTS"), QStringLiteral("Uzavřít pokladní knihu"));
    // An empty id would become 0 in toLongLong and the later queries would quietly match nothing,
    // so the test stops here.
    ASSERT_FALSE(saldo.isEmpty() || inventura.isEmpty() || pokladna.isEmpty());
    // The demo gives the balances to the accountant; here she has done them
    // already, and the assignment is a long RTF.
    const QString vazba = Hodnota("SELECT ID_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 172 AND ID_A_VAZBY = $1 AND "
                                  "ID_B_VAZBY = $2",
                                  {ucetni.toLongLong(), saldo.toLongLong()});
    ASSERT_FALSE(vazba.isEmpty());
    // The text is built to an exact length: filler up to 3990 characters, then " KONEC}" with 7
    // more makes 3997, and three spaces bring it to 4000. KONEC stands at the very end, so a note
    // cut anywhere on its way shows up as the word not being there. The filler is plain ASCII,
    // which keeps characters and bytes equal.
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0 {\\fonttbl {\\f0 Arial;}}\\f0\\fs20 ");
    while (rtf.size() < 3990)
        rtf += QStringLiteral("Saldo odberatelu ");
    rtf = rtf.left(3990) + QStringLiteral(" KONEC}");
    rtf = rtf.leftJustified(4000, u' ');
    // RETURNING makes the update prove itself: "4000" comes back only if the link was hit and the
    // column kept the whole text. Only the limit lies in 2027, which is how the term is recognised
    // below. The actual end is set on the link alone; the task itself is not ended.
    ASSERT_EQ(Hodnota("UPDATE TVAZBY SET DT_ACTUAL_START_VAZBY = '2026-12-01 08:00', DT_LIMIT_END_VAZBY = "
                      "'2027-01-10 16:00', DT_ACTUAL_END_VAZBY = '2026-12-20 12:00', POZNAMKA_VAZBY = $1 "
                      "WHERE ID_VAZBY = $2 RETURNING length(POZNAMKA_VAZBY)",
                      {rtf, vazba.toLongLong()}),
              QStringLiteral("4000"));

    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto* prohlizec = Otevri<TFmViewUkol>(uzaverka);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    // The link expected is the one with the logged-in user on side A and the task on side B, so
    // the login has to come before the viewer is opened.
    EXPECT_EQ(prohlizec->FrameVazbaUkol()->IdVazby(),
              Hodnota("SELECT ID_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 172 AND ID_A_VAZBY = $1 AND ID_B_VAZBY = $2",
                      {spravce.toLongLong(), uzaverka.toLongLong()}))
        << "the user's own task link";
    QTabWidget* stranky = prohlizec->PgCtrViewObjct();
    EXPECT_FALSE(stranky->isTabVisible(stranky->indexOf(prohlizec->TabSheetUcastnici())));
    EXPECT_EQ(prohlizec->FrameStrom(), nullptr) << "made on first showing";

    // Showing the page creates the frame, so the pointer is fetched only after the switch; taken
    // earlier it would be null.
    stranky->setCurrentWidget(prohlizec->TabSheetPodUkoly());
    TFrameUkolyStrom* strom = prohlizec->FrameStrom();
    ASSERT_NE(strom, nullptr);
    const TKDBTreeViewTrida& uzly = *strom->KDBTreeViewTrida();
    // Users have their names in TOBJCT like other objects, so one lookup by id serves for the
    // accountant, the storekeeper and the administrator alike.
    const auto nazev = [](const QString& id) {
        return Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {id.toLongLong()});
    };
    const QString nazevUcetni = nazev(ucetni);
    const QString nazevSkladnika = nazev(Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoskladnik'"));
    // Both order and images are compared. The balances stay in the list although their solver has
    // finished: the filter drops ended tasks, while a finished link only changes the image from 59
    // to 60.
    EXPECT_EQ(Uzly(uzly), (QStringList{QStringLiteral("Odsouhlasit saldokonto odběratelů; ") + nazevUcetni
                                           + QStringLiteral(" #60"),
                                       QStringLiteral("Inventarizace majetku; ") + nazevSkladnika
                                           + QStringLiteral(" #59")}))
        << "the ended cash book is hidden; the done balances have their own image";
    EXPECT_TRUE(strom->ActStromView()->isEnabled()) << "the first node is selected";

    // The summary of the done task: its issuer and its relation's values.
    TFrameRP_OBPCTS& souhrn = *strom->FrameRP();
    // Selecting a node is what fills the summary. The const_cast is there because Uzel hands out
    // const nodes and SetSelected takes a modifiable one.
    strom->KDBTreeViewTrida()->SetSelected(const_cast<TKTreeNode*>(Uzel(uzly, saldo)));
    EXPECT_EQ(souhrn.HodnotaRadku(QStringLiteral("Zadavatel")), nazev(spravce));
    const QStringList hodnoty = Souhrn(souhrn);
    EXPECT_EQ(hodnoty[0], nazevUcetni);
    EXPECT_TRUE(hodnoty[1].contains(QStringLiteral("2027"))) << hodnoty[1].toStdString();
    EXPECT_FALSE(hodnoty[2].isEmpty());
    EXPECT_FALSE(hodnoty[3].isEmpty()) << "the state's text of the code list";
    EXPECT_EQ(souhrn.IdVazby(), vazba);
    // The stored note is compared as bytes; Latin-1 loses nothing here since the RTF was built
    // from ASCII only. The check after it covers the other half, that the control shows the text
    // to its end.
    EXPECT_EQ(KUkoly::NactiPoznamkuVazby(Session(), vazba), rtf.toLatin1()) << "the note read whole";
    EXPECT_TRUE(souhrn.RichZadani()->toPlainText().contains(QStringLiteral("KONEC")))
        << souhrn.RichZadani()->toPlainText().right(80).toStdString();

    // Related: the solver and a firm. A double click in the first column
    // narrows the list to the clicked one's kind, the next one widens it.
    const QString firma = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Audit saldokonta s.r.o."));
    Vazba(200, saldo, firma);
    // The firm is linked before this page is shown, because the query opens with the page and
    // would not hold a link made later.
    souhrn.KPgCtrRpUkol()->setCurrentWidget(souhrn.KTabShSouvisi());
    TKWQuerySezDO& souvisi = *souhrn.QueSouvisi();
    ASSERT_TRUE(souvisi.Active()) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(souvisi.RecordCount(), 2);
    TKDBGrid& mrizka = *souhrn.KDBGrUkolSouvisi();
    // Calls the handler with a cell of the grid's current row, only the column varies. The dataset
    // must therefore stand on the wanted record first, which the Locate below sees to.
    const auto dvojklik = [&](int sloupec) {
        souhrn.KDBGrUkolSouvisiDblClick(mrizka.model()->index(mrizka.currentIndex().row(), sloupec));
    };
    ASSERT_TRUE(souvisi.Locate(QStringLiteral("ID_OBJCT"), firma.toLongLong(), {}));
    dvojklik(1);
    EXPECT_EQ(souvisi.GetKodTridy(), QStringLiteral("OB")) << "only the first column narrows";
    // With the firm current, the first column changes the class from OB to OBSUOR and the solver
    // drops out, two records to one. The same click again returns to OB and two records, so the
    // handler works as a toggle.
    dvojklik(0);
    EXPECT_EQ(souvisi.GetKodTridy(), QStringLiteral("OBSUOR"));
    ASSERT_TRUE(souvisi.Active());
    EXPECT_EQ(souvisi.RecordCount(), 1);
    EXPECT_EQ(souvisi.FieldByName(QStringLiteral("ID_OBJCT"))->AsString(), firma);
    dvojklik(0);
    EXPECT_EQ(souvisi.GetKodTridy(), QStringLiteral("OB"));
    EXPECT_EQ(souvisi.RecordCount(), 2);
    souhrn.KPgCtrRpUkol()->setCurrentIndex(0);
    EXPECT_FALSE(souvisi.Active()) << "closed while not shown";

    // The change of the check box refills the tree, so nodes are looked up again by id afterwards
    // instead of keeping earlier pointers.
    strom->KXItmPouzeNesplnene()->setChecked(false);
    EXPECT_EQ(uzly.TopCount(), 3) << "the ended one back";
    ASSERT_NE(Uzel(uzly, pokladna), nullptr);
    // The cash book was handed to no one: nothing of a task relation shows.
    strom->KDBTreeViewTrida()->SetSelected(const_cast<TKTreeNode*>(Uzel(uzly, pokladna)));
    // The first four values come from the task relation and are empty without one; the parent is
    // shown all the same, so it does not depend on the relation.
    EXPECT_EQ(Souhrn(souhrn), (QStringList{{}, {}, {}, {}, QStringLiteral("Připravit uzávěrku roku 2026")}));
    EXPECT_TRUE(souhrn.RichZadani()->toPlainText().isEmpty());
    strom->KXItmPouzeNesplnene()->setChecked(true);
    EXPECT_EQ(uzly.TopCount(), 2);

    // A subtask made from the task takes it as parent and its customer order.
    const QString zakazka = NovyObjekt(QStringLiteral("OBDMSMBZ"), QStringLiteral("Zakázka uzávěrky"));
    Pg(QStringLiteral("UPDATE TTASKS SET ID_SMLBZ_TASKS = %1 WHERE ID_TASKS = %2").arg(zakazka, uzaverka));
    // The order is already written to the parent's row when the parent object is built and the new
    // viewer opened. The request gets the address of otec, which therefore has to live through the
    // call.
    const TKDatObjekt otec = Objekt(uzaverka);
    TFmView* novy = OtevriNovy(QStringLiteral("OBPCTS"), kzp_Novy,
                               [&](TKZadostOprohlizec& zadost) { zadost.SetMasterObjekt(&otec); });
    ASSERT_TRUE(novy && Vklada(novy)) << Zpravy().join(u'\n').toStdString();
    EXPECT_EQ(novy->QueObjekt()->FieldByName(QStringLiteral("OTEC_OBJCT"))->AsString(), uzaverka);
    EXPECT_EQ(novy->QueObjekt()->FieldByName(QStringLiteral("ID_SMLBZ_TASKS"))->AsString(), zakazka);
    // Drops the unsaved subtask, so TearDown closes a viewer that is no longer inserting.
    novy->QueObjekt()->Cancel();
    EXPECT_TRUE(Zpravy().isEmpty()) << Zpravy().join(u'\n').toStdString();
}

TEST_F(FmeViewUkolTest, AGroupShowsItsMembersRolesWithTheirHoldersAndItsCalendar)
{
    const QString obchod = IdObjektu(QStringLiteral("OBSUGR"), QStringLiteral("Obchod"));
    // A system role of the model is never offered.
    if (Hodnota("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = 41141") == QStringLiteral("0"))
        Pg(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, PRAVA_OTH_OBJCT) VALUES "
                          "(41141, 'OBSMRU', 'Systémová role', 'R'); INSERT INTO TSMKOM (ID_SMKOM, NAZEV_TECH_SMKOM) "
                          "VALUES (41141, 'SYS_ROLE'); INSERT INTO TSMROU (ID_SMROU) VALUES (41141)"));
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    auto* prohlizec = Otevri<TFmViewGrpUser>(obchod);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    TFmManyViewGroupUsers& clenove = *prohlizec->FmManyViewGroupUsers();
    // Membership is link type 140 and the list may not switch to another. Whether members can be
    // removed follows the write right; the end of the test checks the opposite case.
    EXPECT_EQ(clenove.TypVazby(), 140);
    EXPECT_FALSE(clenove.TypVazbyMenitelny());
    EXPECT_TRUE(clenove.PovolitOdstraneniPropojeni()) << "the administrator writes the group";
    EXPECT_EQ(clenove.MasterObjekt()->Id(), obchod);

    QTabWidget* stranky = prohlizec->PgCtrViewObjct();
    stranky->setCurrentWidget(prohlizec->TabShRole());
    EXPECT_EQ(prohlizec->LblTitulekRoli()->text(), QStringLiteral("Role v rámci skupiny \"Obchod\""));
    TKWQuery& role = *prohlizec->QueRole();
    QStringList nazvy;
    for (role.First(); !role.Eof(); role.Next())
        nazvy << role.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString();
    // The comparison includes the order of the query. The role 41141 with the technical name
    // SYS_ROLE exists by now, so its absence from these three names shows that it was filtered out
    // and not merely never there.
    EXPECT_EQ(nazvy, (QStringList{QStringLiteral("Schvalovatel nákupu"), QStringLiteral("Správce vozového parku"),
                                  QStringLiteral("Vedoucí skupiny")}));
    const QString obchodnik = Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = 'demoobchodnik'");
    const QString drzitel =
        obchodnik + QStringLiteral(": ") + Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1", {obchodnik.toLongLong()});
    // Only the first element names std::pair; the type of the list is deduced from it and the
    // second is built to match. The role without a holder comes second on purpose of order: an
    // empty list then proves that the holders of the previous role were replaced.
    for (const auto& [nazev, drzitele] :
         {std::pair{"Schvalovatel nákupu", QStringList{drzitel}}, {"Správce vozového parku", QStringList{}}}) {
        for (role.First(); role.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString() != QString::fromUtf8(nazev);)
            role.Next();
        // Nothing but the cursor of QueRole was moved, so the frame of holders must follow the
        // current record by itself.
        EXPECT_EQ(prohlizec->FramUsers()->LblRole()->text(), QString::fromUtf8(nazev));
        EXPECT_EQ(prohlizec->FramUsers()->Drzitele(), drzitele) << nazev;
    }

    stranky->setCurrentWidget(prohlizec->TabShKalendar());
    IFolderView* kalendar = prohlizec->Kalendar();
    ASSERT_NE(kalendar, nullptr);
    // The lambda captures kalendar by reference. After the viewer is opened again and kalendar
    // reassigned, the same lambda searches the new frame; a captured copy would point into the
    // closed one.
    const auto akce = [&](const char* jmeno) { return kalendar->Ramec()->findChild<QAction*>(QLatin1String(jmeno)); };
    EXPECT_TRUE(akce("ActKalendarDen")->isChecked()) << "the day view the first time";
    EXPECT_FALSE(akce("ActKalendarPracovniDny")->isChecked());
    EXPECT_FALSE(akce("ActKalendarZobrazovatUkoly")->isVisible());
    EXPECT_FALSE(akce("ActKalendarZobrazovatUkoly")->isChecked());
    // Both settings are moved away from their defaults of day view and no working-days filter.
    // Only then can the second opening tell a kept view from a default one.
    akce("ActKalendarTyden")->trigger();
    akce("ActKalendarPracovniDny")->trigger();
    // The viewer has to be closed and opened anew, as the view is to survive the window and not
    // just a change of page.
    prohlizec->close();
    ZavriProhlizece();

    prohlizec = Otevri<TFmViewGrpUser>(obchod);
    ASSERT_NE(prohlizec, nullptr);
    prohlizec->PgCtrViewObjct()->setCurrentWidget(prohlizec->TabShKalendar());
    ASSERT_NE(prohlizec->Kalendar(), nullptr);
    kalendar = prohlizec->Kalendar();
    EXPECT_TRUE(akce("ActKalendarTyden")->isChecked()) << "the week view kept";
    EXPECT_TRUE(akce("ActKalendarPracovniDny")->isChecked());
    ZavriProhlizece();

    // The group is the administrator's; the others only read it.
    Pg(QStringLiteral("UPDATE TOBJCT SET ID_OWNUSR_OBJCT = (SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = "
                      "'demospravce'), ID_OWNGRP_OBJCT = NULL, PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT = %1")
           .arg(obchod));
    // With the owner moved to the administrator, the owner group emptied and others set to 'R',
    // reading is what remains for this user. The viewer must still open, with removal switched
    // off.
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    prohlizec = Otevri<TFmViewGrpUser>(obchod);
    ASSERT_NE(prohlizec, nullptr) << Zpravy().join(u'\n').toStdString();
    EXPECT_FALSE(prohlizec->FmManyViewGroupUsers()->PovolitOdstraneniPropojeni()) << "a member only reads his group";
}

} // namespace
