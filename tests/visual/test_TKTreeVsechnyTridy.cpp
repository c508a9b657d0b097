// The tree of the classes the logged-in user may see, over the branch's
// class registry and the user's rights on the classes.
#include "kernel/KernelTestSql.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/ScriptedUserInteraction.h"
#include "visual/support/VisualFixture.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "visual/controls/KComboTypyVazeb.h"
#include "visual/dialogs/TFormDialogVyberTridu.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QPushButton>
#include <QTest>

#include <QWidget>

namespace {

// Codes in the order Uzly() lists the nodes. A branch node without a class adds an empty string,
// so the list is as long as the node list.
QStringList Kody(const QList<TKTreeNodePopisTridy*>& uzly)
{
    QStringList kody;
    for (const TKTreeNodePopisTridy* uzel : uzly)
        kody << uzel->KodTridy();
    return kody;
}

// Direct children only, in tree order; grandchildren need a call on the child itself. The cast
// relies on the nodes below uzel being TKTreeNodePopisTridy.
QStringList Deti(const TKWTreeNode* uzel)
{
    QStringList kody;
    for (int i = 0; i < uzel->Count(); ++i)
        kody << static_cast<const TKTreeNodePopisTridy*>(uzel->Item(i))->KodTridy();
    return kody;
}

// The user does not see persons (nor, below them, the users) nor the root
// class "OB", which the tree shows all the same.
class TKTreeVsechnyTridyTest : public BranchVisualTest {
protected:
    void SetUp() override
    {
        BranchVisualTest::SetUp();
        // The ids are fixed, so rows left by an earlier test must go first or the insert could
        // collide with them. The same range check covers both ids inserted below.
        ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TPRTRI WHERE ID_PRTRI >= 990000"));
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TPRTRI (ID_PRTRI, KOD_TRIDY_PRTRI, ID_SUBJ_PRTRI, DOSTUP_PRTRI) "
                                      "VALUES (990001, 'OBSUOS', -1, true), (990002, 'OB', -1, true)"));
        user = dynamic_cast<TKUserLumra*>(DejUzivatele());
        // The cast gives null for a user object of another type, and the next line dereferences
        // it.
        ASSERT_TRUE(user);
        // The rows above were written after the base SetUp, so the rights are reset before a tree
        // asks for them.
        user->DatoveTridy()->ResetPravaTrid();
        tree.setObjectName(QStringLiteral("TreeTridy"));
        // Each report adds the node's code, and a null node adds "-". A lost selection would
        // therefore show up in the exact comparisons of zmeny.
        tree.OnChange = [this](TKTreeNodePopisTridy* uzel) { zmeny << (uzel ? uzel->KodTridy() : QStringLiteral("-")); };
    }

    // The root class and the user are in place before Loaded runs. Options that act during
    // loading, such as BeginSelected, have to be set before this call.
    void Sestav(const QString& koren)
    {
        tree.SetTridaRoot(koren);
        tree.SetUserLumra(user);
        tree.Loaded();
    }

    TKUserLumra* user = nullptr;
    TKTreeVsechnyTridy tree;
    // The codes reported by OnChange, oldest first. The tests compare the whole list, so a report
    // too many fails as well as a missing one.
    QStringList zmeny;
};

TEST_F(TKTreeVsechnyTridyTest, RootClassHoldsItsVisibleSubclassesCollapsed)
{
    // Set before Sestav because the selection is made while loading.
    tree.BeginSelected = true;
    Sestav(QStringLiteral("OBDO"));
    ASSERT_EQ(tree.TopCount(), 1);
    auto* koren = static_cast<TKTreeNodePopisTridy*>(tree.TopItem(0));
    EXPECT_EQ(koren->KodTridy(), QStringLiteral("OBDO"));
    EXPECT_EQ(koren->Text(), QStringLiteral("Doklad"));
    EXPECT_EQ(koren->TabulkaTridy(), QStringLiteral("TDOKLA"));
    EXPECT_EQ(koren->IdOtce(), QStringLiteral("OB"));
    EXPECT_EQ(koren->ImageIndex(), koren->DatovaTrida()->IkonaUzlu());
    EXPECT_TRUE(Deti(koren).contains(QStringLiteral("OBDODD")));
    EXPECT_TRUE(Deti(koren).contains(QStringLiteral("OBDOSK")));
    // Only the root is open after loading, and it is selected.
    EXPECT_TRUE(koren->isExpanded());
    for (const TKTreeNodePopisTridy* uzel : tree.Uzly()) {
        if (uzel != koren) {
            EXPECT_FALSE(uzel->isExpanded()) << uzel->KodTridy().toStdString();
        }
    }
    EXPECT_EQ(tree.VybranaTrida(), koren->DatovaTrida());
    // Loading reports the selected root exactly once.
    EXPECT_EQ(zmeny, QStringList{"OBDO"});
    // OBDODDPR sits two levels below the root, under the collapsed OBDODD, so Uzly() covers closed
    // nodes too.
    EXPECT_TRUE(Kody(tree.Uzly()).contains(QStringLiteral("OBDODDPR")));
}

TEST_F(TKTreeVsechnyTridyTest, HiddenClassGoesWithItsSubtreeButTheRootClassStays)
{
    // A root code given to the tree and the code expected on its single top node.
    struct Pripad {
        const char* koren;
        const char* prvni;
    };
    // An empty root and a root no class has both give every top-level
    // class, which is the root class "OB".
    for (const Pripad& p : {Pripad{"", "OB"}, Pripad{"OBXXXX", "OB"}, Pripad{"OBSU", "OBSU"}}) {
        SCOPED_TRACE(p.koren);
        Sestav(QString::fromLatin1(p.koren));
        ASSERT_EQ(tree.TopCount(), 1);
        EXPECT_EQ(static_cast<TKTreeNodePopisTridy*>(tree.TopItem(0))->KodTridy(), QLatin1String(p.prvni));
        const QStringList kody = Kody(tree.Uzly());
        EXPECT_TRUE(kody.contains(QStringLiteral("OBSUOR")));
        EXPECT_FALSE(kody.contains(QStringLiteral("OBSUOS")));
        // OBSUOSUZ got no rights row in SetUp; it is missing because its parent OBSUOS is hidden.
        EXPECT_FALSE(kody.contains(QStringLiteral("OBSUOSUZ")));
        // Without BeginSelected nothing is selected.
        EXPECT_EQ(tree.VybranaTrida(), nullptr);
        // All rounds share one tree. Taking the user away here makes the next Sestav attach the
        // user anew under the next root.
        tree.SetUserLumra(nullptr);
    }
}

TEST_F(TKTreeVsechnyTridyTest, SelectAndDeleteByCode)
{
    // With ViceVetvi the tree is still empty after Loaded; its top nodes come from PridejVetev,
    // one for each call.
    tree.ViceVetvi = true;
    tree.SetUserLumra(user);
    tree.Loaded();
    EXPECT_EQ(tree.TopCount(), 0);
    TKTreeNodePopisTridy* doklady = tree.PridejVetev(QStringLiteral("Doklady"), QStringLiteral("OBDO"), "D");
    TKTreeNodePopisTridy* faktury = tree.PridejVetev(QStringLiteral("Faktury"), QStringLiteral("OBDODD"), "F");
    ASSERT_EQ(tree.TopCount(), 2);
    // The branch node is only a caption: it has no class, code or icon, and the class given by
    // code hangs below it as its child.
    EXPECT_EQ(doklady->DatovaTrida(), nullptr);
    EXPECT_EQ(doklady->KodTridy(), QString());
    EXPECT_EQ(doklady->ImageIndex(), -1);
    EXPECT_FALSE(doklady->isExpanded());
    EXPECT_EQ(Deti(doklady), QStringList{"OBDO"});
    EXPECT_EQ(Deti(faktury), QStringList{"OBDODD"});
    EXPECT_EQ(Deti(faktury->Item(0)), (QStringList{"OBDODDPR", "OBDODDNA"}));
    // The branch's tag goes down to every subclass.
    EXPECT_EQ(static_cast<TKTreeNodePopisTridy*>(faktury->Item(0)->Item(1))->TagStr(), QStringLiteral("F"));

    // The first node of the class over all branches is selected.
    tree.SelectKodTridy(QStringLiteral("OBDODDNA"));
    ASSERT_TRUE(tree.VybranaTrida());
    // OBDODDNA is in both branches, under Doklady through OBDO and OBDODD, and under Faktury
    // through OBDODD. Doklady was added first, so the node tagged "D" wins.
    EXPECT_EQ(tree.VybranyUzel()->TagStr(), QStringLiteral("D"));
    // The same again is reported again; a code not in the tree is nothing.
    tree.SelectKodTridy(QStringLiteral("OBDODDNA"));
    // OBSUOS lies under neither branch. The call must leave the earlier selection alone and report
    // nothing, which the next two checks confirm.
    tree.SelectKodTridy(QStringLiteral("OBSUOS"));
    EXPECT_EQ(zmeny, (QStringList{"OBDODDNA", "OBDODDNA"}));
    EXPECT_EQ(tree.VybranaTrida()->KodTridy(), QStringLiteral("OBDODDNA"));

    // Removing a class shown in both branches takes its subclasses too.
    tree.DeleteKodTridy(QStringLiteral("OBDODD"));
    const QStringList kody = Kody(tree.Uzly());
    EXPECT_FALSE(kody.contains(QStringLiteral("OBDODD")));
    EXPECT_FALSE(kody.contains(QStringLiteral("OBDODDNA")));
    // OBDODD was the only child of Faktury. The branch node itself survives, so the faktury
    // pointer may still be used.
    EXPECT_TRUE(Deti(faktury).isEmpty());
    EXPECT_TRUE(kody.contains(QStringLiteral("OBDOSK")));
}

TEST_F(TKTreeVsechnyTridyTest, TheSelectedClassDrivesTheRelatedListAndTheRelationTypes)
{
    TKComboTypyVazeb role;
    TKWQuerySezDO vazby;
    vazby.SetConnection(DejKSQLConnection());
    tree.SetComboRoles(&role);
    tree.SetQueVazby(&vazby);
    // The object's own class goes to side A of the relation types at once, even before the tree is
    // loaded. Side B later follows the selected node.
    tree.SetTridaObjektu(QStringLiteral("OBSUOR"));
    EXPECT_EQ(role.TridaA(), QStringLiteral("OBSUOR"));
    Sestav(QStringLiteral("OBSU"));
    // The list follows the class and stays as open as it was.
    tree.SelectKodTridy(QStringLiteral("OBSUOR"));
    EXPECT_EQ(role.TridaB(), QStringLiteral("OBSUOR"));
    EXPECT_EQ(vazby.GetKodTridy(), QStringLiteral("OBSUOR"));
    // Choosing a class alone does not open the list; it opens once a master object is set.
    EXPECT_FALSE(vazby.Active());
    tree.SetIdMasterObjekt(idUzivatele);
    EXPECT_TRUE(vazby.Active());
    EXPECT_EQ(vazby.MasterIdObjct(), idUzivatele);
    tree.SelectKodTridy(QStringLiteral("OBSUGR"));
    EXPECT_EQ(vazby.GetKodTridy(), QStringLiteral("OBSUGR"));
    // The change from OBSUOR to OBSUGR happens with the list open, and it must be open again
    // afterwards for the new class.
    EXPECT_TRUE(vazby.Active());
    EXPECT_EQ(role.TridaB(), QStringLiteral("OBSUGR"));
    // An empty id closes the list and clears its master.
    tree.SetIdMasterObjekt(QString());
    EXPECT_FALSE(vazby.Active());
    EXPECT_EQ(vazby.MasterIdObjct(), QString());
    // The list and the combo are locals and die before the tree, which belongs to the fixture. The
    // tree must let go of them first.
    tree.SetQueVazby(nullptr);
    tree.SetComboRoles(nullptr);
}

TEST_F(TKTreeVsechnyTridyTest, UserWithoutClassesIsWarnedAndTheTreeStaysEmpty)
{
    TKUserLumra prazdny;
    tree.SetUserLumra(&prazdny);
    // Counted after SetUserLumra, so the one new request below comes from Loaded. Its text starts
    // with the object name given in SetUp.
    const size_t pred = interaction->Requests().size();
    tree.Loaded();
    ASSERT_EQ(interaction->Requests().size(), pred + 1);
    EXPECT_EQ(interaction->Requests().back().Text,
              QStringLiteral("TreeTridy ( TKTreeVsechnyTridy.Loaded ) - není definován datový slovník"));
    EXPECT_EQ(tree.TopCount(), 0);
}

TEST_F(TKTreeVsechnyTridyTest, NewWindowKeepsEveryNodesClassAndTag)
{
    tree.ViceVetvi = true;
    tree.SetUserLumra(user);
    tree.PridejVetev(QStringLiteral("Subjekty"), QStringLiteral("OBSU"), QStringLiteral("S"));
    tree.show();
    const QStringList pred = Kody(tree.Uzly());
    QWidget jinde;
    // The tree is already shown when it moves under another widget, so it changes windows with its
    // nodes in place. Codes, their order and the tags have to survive that.
    tree.setParent(&jinde);
    jinde.show();
    tree.show();
    EXPECT_EQ(Kody(tree.Uzly()), pred);
    for (const TKTreeNodePopisTridy* uzel : tree.Uzly())
        EXPECT_EQ(uzel->TagStr(), QStringLiteral("S"));
    // A QWidget deletes its children. The tree is a fixture member, so it has to leave jinde
    // before jinde is destroyed.
    tree.setParent(nullptr);
}

class TFormDialogVyberTriduTest : public BranchVisualTest {
protected:
    // Runs the dialog over the classes below the root; co is what the user
    // does in it.
    TKDatovaTrida* Vyber(const QString& koren, const std::function<void(TFormDialogVyberTridu&)>& co,
                         TKModalniOdpoved odpoved)
    {
        TFormDialogVyberTridu dialog;
        dialog.SetTridaRoot(koren);
        // Runs while the dialog is shown. It holds references to locals of this call, so it is
        // cleared again once the dialog has finished.
        runner->OnZobrazeno = [&](QDialog&) { co(dialog); };
        runner->PridejOdpoved(odpoved);
        vysledek = ZobrazFormular(&dialog, true);
        runner->OnZobrazeno = nullptr;
        // Null means either a cancelled dialog or OK without a selection; vysledek tells the two
        // apart.
        return vysledek == mrOk ? dialog.GetVybranaTrida() : nullptr;
    }

    // The first node with the code, or null when the dialog's tree does not have it.
    static TKTreeNodePopisTridy* Uzel(const TFormDialogVyberTridu& dialog, const QString& kod)
    {
        for (TKTreeNodePopisTridy* uzel : dialog.TreeTridy()->Uzly())
            if (uzel->KodTridy() == kod)
                return uzel;
        return nullptr;
    }

    int vysledek = mrNone;
};

TEST_F(TFormDialogVyberTriduTest, DoubleClickOnAClassIsOk)
{
    TKModalniOdpoved samo;
    // No answer is scripted: the double click itself has to close the dialog, and mrOk can come
    // only from there.
    samo.CekatNaZavreni = true;
    TKDatovaTrida* trida = Vyber(
        QStringLiteral("OBDO"),
        [](TFormDialogVyberTridu& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Vyberte nový druh"));
            TKTreeVsechnyTridy* tree = dialog.TreeTridy();
            // An item under a collapsed parent has no visible rectangle, so there would be no
            // point to click.
            tree->TopItem(0)->setExpanded(true);
            TKTreeNodePopisTridy* sklad = Uzel(dialog, QStringLiteral("OBDOSK"));
            ASSERT_TRUE(sklad);
            const QPoint bod = tree->visualItemRect(sklad).center();
            // A user's double click starts with a plain click, so both are sent to the same point.
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, bod);
            QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, bod);
        },
        samo);
    EXPECT_EQ(vysledek, mrOk);
    ASSERT_TRUE(trida);
    EXPECT_EQ(trida->KodTridy(), QStringLiteral("OBDOSK"));
}

TEST_F(TFormDialogVyberTriduTest, OkWithoutSelectionGivesNoClassAndCancelNone)
{
    EXPECT_EQ(Vyber(QStringLiteral("OBSU"), [](TFormDialogVyberTridu& dialog) { dialog.BtnOK()->click(); },
                    {mrOk}),
              nullptr);
    EXPECT_EQ(vysledek, mrOk);
    EXPECT_EQ(Vyber(QStringLiteral("OBSU"),
                    [](TFormDialogVyberTridu& dialog) {
                        // A class is selected before Cancel, so the null result comes from the
                        // cancelling and not from an empty selection.
                        dialog.TreeTridy()->SelectKodTridy(QStringLiteral("OBSUOR"));
                        dialog.BtnCancel()->click();
                    },
                    {mrCancel}),
              nullptr);
    EXPECT_EQ(vysledek, mrCancel);
}

} // namespace
