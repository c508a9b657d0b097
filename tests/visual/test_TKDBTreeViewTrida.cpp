// The class-object tree over the demonstration branch: databox folders the
// fixture makes (a class with its own table) and the user groups (one
// without), the bound class query, new records, renumbering and the
// server's object events.
#include "visual/trees/TKDBTreeViewTrida.h"

#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQuerySlozka.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaEventAction.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "visual/forms/TKMessageForm.h"
#include "visual/trees/TKDragObject.h"
#include "visual/support/DemoVisualFixture.h"

#include <QApplication>

namespace {

// Runs the tree against the demonstration database: SetUp logs in and creates a small folder
// hierarchy through the server, and TearDown deletes it again. Each test builds its own tree over
// those folders and finds nodes by caption. What it sees is compared with the ids remembered in
// SetUp or with rows read straight from the table. Dialog texts are collected on the way, so a
// test can check what the user was told.
class TKDBTreeViewTridaTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        // A fatal assertion inside a called helper only leaves that helper, so the failure has to
        // be checked here. Without the return, the folders below would be created with no valid
        // login.
        if (HasFatalFailure())
            return;
        // The cast picks out message forms; any other dialog that is shown leaves no entry in the
        // list.
        runner->OnZobrazeno = [this](QDialog& okno) {
            if (auto* box = qobject_cast<TKMessageForm*>(&okno))
                Hlaseni << box->Text();
        };
        // Spisy holds Spis A (with Spis A1) and Spis B.
        koren = Vytvor(QStringLiteral("Spisy"), QString());
        // Parents come before children because each call needs the id returned for its parent.
        // Spis A is created before Spis B, and the tests expect the top level in that order.
        a = Vytvor(QStringLiteral("Spis A"), koren);
        b = Vytvor(QStringLiteral("Spis B"), koren);
        a1 = Vytvor(QStringLiteral("Spis A1"), a);
    }
    void TearDown() override
    {
        // Deletes by class and not by the remembered ids, so every row whose class is exactly
        // OBSLPS goes. GoogleTest calls TearDown even when SetUp failed, when some of the ids may
        // still be empty.
        Pg(QStringLiteral("DELETE FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSLPS'"));
        DemoVisualTest::TearDown();
    }

    // Creates the object through the server function and returns its id as text, the form in which
    // the tests pass ids around. SetUp passes an empty parent for the root folder.
    QString Vytvor(const QString& nazev, const QString& otec)
    {
        return QString::number(Session()->DejSQLInt64(QStringLiteral("SET :Result = CREATE_OBJCT(\"OBSLPS\", :<Nazev, null,"
                                                                     " null, null, :<Otec)"),
                                                      0, {SQLArgText(QStringLiteral("Nazev"), nazev),
                                                          SQLArgIdNebNull(QStringLiteral("Otec"), otec)}));
    }

    // The top level of this tree is the children of koren; the Spisy folder itself is not a node.
    // Each call gives an independent tree owned by the caller, so one test can hold two of them.
    std::unique_ptr<TKDBTreeViewTrida> Strom()
    {
        auto strom = std::make_unique<TKDBTreeViewTrida>();
        strom->SetKorenID(koren);
        strom->SetDataBase(Session());
        strom->SetKodTridy(QStringLiteral("OBSLPS"));
        return strom;
    }

    // Returns the first node with exactly this caption, or nullptr. Several callers dereference
    // the result at once, so they must ask for a caption that is already in the tree.
    static TKTreeNode* Najdi(TKDBTreeView& strom, const QString& nadpis)
    {
        for (TKWTreeNode* n : strom.Items())
            if (n->Text() == nadpis)
                return static_cast<TKTreeNode*>(n);
        return nullptr;
    }

    // Covers the top level only; expanded children do not appear in the list.
    static QStringList Nadpisy(TKDBTreeView& strom)
    {
        QStringList nadpisy;
        for (int i = 0; i < strom.TopCount(); ++i)
            nadpisy << strom.TopItem(i)->Text();
        return nadpisy;
    }

    // Reads the stored order from the table and not from the tree, for example "Spis A:1 Spis
    // B:2". Equal order numbers are sorted by name, which keeps the text stable.
    QString Poradi()
    {
        return Hodnota("SELECT string_agg(NAZEV_OBJCT || ':' || PORADI_OBJCT, ' ' ORDER BY PORADI_OBJCT, NAZEV_OBJCT)"
                       " FROM TOBJCT WHERE OTEC_OBJCT = $1::bigint",
                       {koren});
    }

    QString koren, a, b, a1;
    QStringList Hlaseni;
};

TEST_F(TKDBTreeViewTridaTest, AClassJoinsItsOwnTableAndReadsItsObjects)
{
    auto strom = Strom();
    ASSERT_TRUE(strom->NastaveniPlatne());
    // The second table is joined because this class has one of its own. The LIKE pattern also lets
    // in classes whose code merely starts with OBSLPS.
    EXPECT_EQ(strom->Sql().Uroven(koren),
              QStringLiteral("SELECT `ID_OBJCT`, `NAZEV_OBJCT`, `TYP_OBJCT`, true, `PORADI_OBJCT`, TRIDA_OBJCT FROM `TOBJCT`, "
                             "`TSLPRO` WHERE `OTEC_OBJCT` = %1 AND `TOBJCT`.`ID_OBJCT` = `TSLPRO`.`ID_SLPRO` AND "
                             "`TOBJCT`.TRIDA_OBJCT LIKE 'OBSLPS%' ORDER BY `PORADI_OBJCT`")
                  .arg(koren));
    EXPECT_EQ(Nadpisy(*strom), (QStringList{"Spis A", "Spis B"}));
    TKTreeNode* spisA = Najdi(*strom, QStringLiteral("Spis A"));
    EXPECT_EQ(spisA->KodTridy(), QStringLiteral("OBSLPS"));
    // Known before the node is expanded, so a folder can show that it has content.
    EXPECT_TRUE(spisA->HasChildren());
    EXPECT_FALSE(Najdi(*strom, QStringLiteral("Spis B"))->HasChildren());
    spisA->setExpanded(true);
    EXPECT_EQ(spisA->Count(), 1);

    // A class without a table of its own: the demo user groups at the top.
    auto skupiny = std::make_unique<TKDBTreeViewTrida>();
    // No root id is set here, so the top level is the objects without a parent, which is what the
    // count below selects.
    skupiny->SetDataBase(Session());
    skupiny->SetKodTridy(QStringLiteral("OBSUGR"));
    ASSERT_TRUE(skupiny->NastaveniPlatne());
    EXPECT_EQ(QString::number(skupiny->TopCount()),
              Hodnota("SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBSUGR%' AND OTEC_OBJCT IS NULL"));
    // Without this, an empty tree over an empty table would pass the comparison above as 0 against
    // 0.
    EXPECT_GT(skupiny->TopCount(), 0);

    // A code that names no class is refused.
    EXPECT_ANY_THROW(skupiny->SetKodTridy(QStringLiteral("OBNEEXISTUJE")));
}

TEST_F(TKDBTreeViewTridaTest, TheTreeWearsTheClassColour)
{
    // The classes are read at the login.
    Pg(QStringLiteral("UPDATE TSMTRI SET COLOR_SMTRI = 255 WHERE KOD_TRIDY_SMTRI = 'OBSLPS'"));
    // The second login picks up the changed colour. The column is put back right after it, before
    // any check can fail, and the session keeps the value it has read.
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    Pg(QStringLiteral("UPDATE TSMTRI SET COLOR_SMTRI = NULL WHERE KOD_TRIDY_SMTRI = 'OBSLPS'"));
    auto strom = Strom();
    // The red part sits in the lowest byte of the number: 255 is 0x0000FF, which gives red 255,
    // green 0 and blue 0.
    EXPECT_EQ(strom->palette().color(QPalette::Base), QColor(255, 0, 0));
    strom->SetKodTridy(QStringLiteral("OBSUGR"));
    // Switching to a class with no colour must bring back the default background and not leave the
    // previous red.
    EXPECT_EQ(strom->palette().color(QPalette::Base), QApplication::palette(strom.get()).color(QPalette::Base));
}

TEST_F(TKDBTreeViewTridaTest, TheBoundQueryFollowsTheSelectedObject)
{
    TKWQueryTrida query;
    query.SetConnection(Session());
    query.SetKodTridy(QStringLiteral("OBSLPS"));
    query.SetIdObjektu(QStringLiteral("0"));
    query.Open();
    TDataSource zdroj;
    zdroj.SetDataSet(&query);
    auto strom = Strom();
    strom->SetDataSourceObjekt(&zdroj);
    strom->SetSelected(Najdi(*strom, QStringLiteral("Spis B")));
    EXPECT_EQ(query.GetIdObjektu(), b);
    EXPECT_EQ(strom->DejAktObjekt()->GetIdObjektu(), b);
    // Spis A1 lies under Spis A, which this test never expands, so selecting by id has to reach a
    // node below the top level.
    strom->SelectNodeById(a1);
    EXPECT_EQ(query.GetIdObjektu(), a1);
    // A rebuild selects nothing and the query shows nothing.
    strom->SetKorenID(a);
    EXPECT_EQ(query.GetIdObjektu(), QString());
    EXPECT_EQ(strom->DejAktObjekt()->GetIdObjektu(), QString());
}

TEST_F(TKDBTreeViewTridaTest, NewRecordsGetTheirNodeAndOrder)
{
    TKWQuerySlozka query;
    query.SetConnection(Session());
    query.SetKodTridy(QStringLiteral("OBSLPS"));
    query.SetIdObjektu(QStringLiteral("0"));
    query.Open();
    TDataSource zdroj;
    zdroj.SetDataSet(&query);
    auto strom = Strom();
    strom->SetDataSourceObjekt(&zdroj);

    // Under a parent that is not in the tree (its level is not read): no
    // node, but the order.
    query.Insert();
    query.FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Spis A11"));
    query.FieldByName(QStringLiteral("OTEC_OBJCT"))->SetAsString(a1);
    // Mode 2 places the record by the parent id it already carries. Spis A1 has no children, so
    // the order is 1 even though no node is made.
    EXPECT_EQ(strom->NovyUzel(2), nullptr);
    EXPECT_EQ(query.FieldByName(QStringLiteral("PORADI_OBJCT"))->AsInteger(), 1);
    query.Cancel();
    // Under its own parent in the tree, which reads its level first.
    query.Insert();
    query.FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Spis A2"));
    query.FieldByName(QStringLiteral("OTEC_OBJCT"))->SetAsString(a);
    TKTreeNode* podA = strom->NovyUzel(2);
    ASSERT_NE(podA, nullptr);
    EXPECT_EQ(podA->Parent(), Najdi(*strom, QStringLiteral("Spis A")));
    // Spis A1 and the new node make two, and the new record accordingly gets order 2.
    EXPECT_EQ(podA->Parent()->Count(), 2);
    EXPECT_EQ(query.FieldByName(QStringLiteral("PORADI_OBJCT"))->AsInteger(), 2);
    query.Cancel();

    // Under the selected node.
    strom->SetSelected(Najdi(*strom, QStringLiteral("Spis B")));
    query.Insert();
    query.FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Spis B1"));
    // Mode 0 takes the selected node as the parent and writes its id into the record, which is why
    // no parent is filled in beforehand. Spis B is empty, so the order starts at 1.
    TKTreeNode* novy = strom->NovyUzel(0);
    ASSERT_NE(novy, nullptr);
    EXPECT_EQ(novy->Text(), QStringLiteral("Spis B1"));
    EXPECT_EQ(novy->Parent(), Najdi(*strom, QStringLiteral("Spis B")));
    EXPECT_EQ(query.FieldByName(QStringLiteral("OTEC_OBJCT"))->AsString(), b);
    EXPECT_EQ(query.FieldByName(QStringLiteral("PORADI_OBJCT"))->AsInteger(), 1);
    query.Cancel();
}

TEST_F(TKDBTreeViewTridaTest, RefreshPoradiByOrderOrByName)
{
    // The orders 7 and 3 put Spis B before Spis A, against the alphabet, so the two modes must
    // give different results.
    Pg(QStringLiteral("UPDATE TOBJCT SET PORADI_OBJCT = 7 WHERE ID_OBJCT = %1; UPDATE TOBJCT SET PORADI_OBJCT = 3"
                      " WHERE ID_OBJCT = %2")
           .arg(a, b));
    auto strom = Strom();
    // Spis A is selected, and the level that gets renumbered is the one it stands in, not its
    // children.
    strom->SetSelected(Najdi(*strom, QStringLiteral("Spis A")));
    struct TPripad {
        int Rezim;
        const char* Ocekavane;
    };
    // Mode 1 keeps the current sequence and closes the gaps: 3 and 7 become 1 and 2. Mode 2 sorts
    // by name; it starts from the result of mode 1, so it really has to swap the two.
    const TPripad pripady[] = {{1, "Spis B:1 Spis A:2"}, {2, "Spis A:1 Spis B:2"}};
    for (const TPripad& p : pripady) {
        Hlaseni.clear();
        strom->RefreshPoradi(p.Rezim);
        EXPECT_EQ(Poradi(), QString::fromUtf8(p.Ocekavane)) << p.Rezim;
        // Reading with value(0) gives an empty text when no message came, so the check fails
        // cleanly instead of indexing an empty list.
        EXPECT_EQ(Hlaseni.value(0).trimmed(), QStringLiteral("Pořadí položek bylo přehodnoceno")) << p.Rezim;
    }
}

TEST_F(TKDBTreeViewTridaTest, ServerEventsRenameAndRemoveTheNodesOfEveryTree)
{
    auto prvni = Strom();
    auto druhy = Strom();
    // The rows must not change before the session is listening, or the event could be missed and
    // the waits below would run out.
    ASSERT_TRUE(test::WaitUntil([&] { return Session()->EveActDelObjct()->Active(); }));
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Spis Béčko' WHERE ID_OBJCT = %1").arg(b));
    // The change is made directly in the database and neither tree is refreshed by hand, so the
    // new caption can reach both of them only through the event.
    ASSERT_TRUE(test::WaitUntil([&] {
        return Najdi(*prvni, QStringLiteral("Spis Béčko")) && Najdi(*druhy, QStringLiteral("Spis Béčko"));
    }));
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(b));
    ASSERT_TRUE(test::WaitUntil([&] { return prvni->TopCount() == 1 && druhy->TopCount() == 1; }));
    EXPECT_EQ(Nadpisy(*prvni), QStringList{QStringLiteral("Spis A")});
}

TEST_F(TKDBTreeViewTridaTest, DragsFromOtherControlsNeedBothSidesToAgree)
{
    auto strom = Strom();
    strom->resize(300, 300);
    strom->show();
    // The position comes from the laid-out items, so the tree is sized and shown first.
    const QPoint naB = strom->visualItemRect(Najdi(*strom, QStringLiteral("Spis B"))).center();
    QWidget jiny;
    TKDragObject cizi(&jiny);
    cizi.DejPrvniObjekt()->Stabilizuj(a1, QString(), false);
    struct TPripad {
        bool Prijimat;
        bool Vysilat;
        bool Prijme;
    };
    // The accepting case has to stay last: it leaves both permissions switched on, and the drops
    // below depend on that.
    const TPripad pripady[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const TPripad& p : pripady) {
        strom->PovolPrijimat = p.Prijimat;
        cizi.PovolVysilat = p.Vysilat;
        TKTreeNode* cil = nullptr;
        EXPECT_EQ(strom->PrijmeTazeni(cizi, naB, cil), p.Prijme) << p.Prijimat << p.Vysilat;
    }
    // The drop goes to the owner's copy and move dialog with the node's
    // object; the right button offers every action.
    QStringList volani;
    strom->OnKopirujPresun = [&volani](TKDragObject& tazeni, TKDatObjekt& cil, TKVolbyUpusteni volby) {
        volani << QStringLiteral("%1>%2:%3").arg(tazeni.DejPrvniObjekt()->GetIdObjektu(), cil.GetIdObjektu()).arg(int(volby));
        return true;
    };
    for (Qt::MouseButton tlacitko : {Qt::LeftButton, Qt::RightButton}) {
        cizi.Tlacitko = tlacitko;
        // Reset for each button, otherwise the second pass would succeed on the flag left by the
        // first.
        cizi.Zpracovano = false;
        TKTreeNode* cil = nullptr;
        // Accepting the drag also fills in the target node, which the drop then needs.
        ASSERT_TRUE(strom->PrijmeTazeni(cizi, naB, cil));
        strom->Upust(cizi, cil);
        EXPECT_TRUE(cizi.Zpracovano);
    }
    // The left button passes 4 and the right one 15, which is binary 1111 and so contains the 4 as
    // well.
    EXPECT_EQ(volani, (QStringList{QStringLiteral("%1>%2:4").arg(a1, b), QStringLiteral("%1>%2:15").arg(a1, b)}));

    // A node of the tree moves only when its drag allows moving.
    TKDragObject vlastni(strom.get());
    vlastni.ZdrojovyUzel = Najdi(*strom, QStringLiteral("Spis A"));
    TKTreeNode* cil = nullptr;
    EXPECT_FALSE(strom->PrijmeTazeni(vlastni, naB, cil));
    vlastni.PovolPresun = true;
    EXPECT_TRUE(strom->PrijmeTazeni(vlastni, naB, cil));
    EXPECT_EQ(cil, Najdi(*strom, QStringLiteral("Spis B")));
}

} // namespace
