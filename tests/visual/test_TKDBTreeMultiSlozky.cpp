// The multi-folder tree over the demonstration branch: its statements, the
// first level with one class and with several, the shared folders of the
// user's groups, moving folders by dragging, renumbering, new folders,
// renaming, the second-level classes and the server's events.
#include "visual/trees/TKDBTreeMultiSlozky.h"

#include "common/WaitUntil.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaEventAction.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/KMultiSlozky.h"
#include "platform/data/TDataSource.h"
#include "visual/forms/TKMessageForm.h"
#include "visual/support/DemoVisualFixture.h"

#include <QLineEdit>

namespace {

using T = TKTypUzluMulti;

// Fixture that logs a demonstration user in, builds trees for the session and finds their nodes by
// caption. The id and folder helpers run their SQL through Hodnota and not through the tree, so a
// test can compare what a tree shows with what the tables hold.
class TKDBTreeMultiSlozkyTest : public DemoVisualTest {
protected:
    // Hides the base method of the same name and adds the message hook after the login. A fatal
    // assertion in here only returns to the caller, which is why each test checks
    // HasFatalFailure() right after the call and stops there.
    void Prihlas(const QString& login)
    {
        // The class name in front is needed: a plain Prihlas(login) would call this method again
        // without end.
        DemoVisualTest::Prihlas(login);
        // Dialogs that are not a TKMessageForm are skipped, because the cast gives null for them.
        // Carriage returns and outer blanks are dropped, so that the tests can compare the texts
        // with plain literals.
        runner->OnZobrazeno = [this](QDialog& okno) {
            if (auto* box = qobject_cast<TKMessageForm*>(&okno))
                Hlaseni << box->Text().remove(u'\r').trimmed();
        };
    }

    // Turns a class code such as OBSLDS into the id the database gave it. The ids are looked up at
    // run time, so no test depends on a fixed number.
    static QString IdTridy(const char* kod)
    {
        return Hodnota("SELECT ID_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = $1", {QString::fromLatin1(kod)});
    }

    // A built tree of the classes for the logged-in user.
    std::unique_ptr<TKDBTreeMultiSlozky> Strom(const QStringList& tridy, TKTreeSlozkyOptions volby)
    {
        auto strom = std::make_unique<TKDBTreeMultiSlozky>();
        // The settings go in while the tree is inactive. Activating it at the end builds all
        // levels once from the complete settings; a class list set on an active tree would not
        // show until the next activation.
        strom->SetActive(false);
        strom->SetOptions(volby);
        strom->SetTridyDruheUrovne(tridy);
        // The root is the class OBSL itself, while the codes passed in tridy become the class
        // nodes or, for a single class, may vanish in favour of their folders.
        strom->SetKorenId(IdTridy("OBSL"));
        strom->SetDataBase(Session());
        strom->SetActive(true);
        return strom;
    }

    // Keeps the order of the nodes, so that comparing two lists also checks the sorting.
    static QStringList Popisky(const QList<TKWTreeNode*>& uzly)
    {
        QStringList popisky;
        for (TKWTreeNode* u : uzly)
            popisky << u->Text();
        return popisky;
    }

    // Reads the top level only; whatever hangs below these nodes stays out, opened or not.
    static QList<TKWTreeNode*> Horni(const TKDBTreeMultiSlozky& strom)
    {
        QList<TKWTreeNode*> uzly;
        for (int i = 0; i < strom.TopCount(); ++i)
            uzly << strom.TopItem(i);
        return uzly;
    }

    // A null node gives an empty list, as the loop condition tests the pointer before it asks for
    // the count. A folder whose level has not been read yet gives an empty list too, so tests open
    // a folder before they list its children.
    static QList<TKWTreeNode*> Deti(TKWTreeNode* uzel)
    {
        QList<TKWTreeNode*> deti;
        for (int i = 0; uzel && i < uzel->Count(); ++i)
            deti << uzel->Item(i);
        return deti;
    }

    // Returns the first node with the caption, or null. Only nodes that already exist are found: a
    // child of an unopened folder is missing here although the table holds it. The cast is
    // unchecked and relies on the nodes of this tree being TKUzelMultiSlozky.
    static TKUzelMultiSlozky* Najdi(const TKDBTreeMultiSlozky& strom, const QString& popisek)
    {
        for (TKWTreeNode* u : strom.Items())
            if (u->Text() == popisek)
                return static_cast<TKUzelMultiSlozky*>(u);
        return nullptr;
    }

    // A folder of the documents class under the parent, owned by the owner.
    static QString Slozka(const QString& nazev, const QString& idOtce, const QString& vlastnik, int typ = 0)
    {
        // The owner id fills two arguments of the server function. Typ 0 becomes null through
        // nullif, so the default passes no type at all. The id of the new folder comes back as
        // text, ready to serve as the parent of the next one.
        return Hodnota("SELECT CREATE_OBJCT('OBSLDS', $1, $2::bigint, $2::bigint, nullif($4, 0), $3::bigint)",
                       {nazev, vlastnik, idOtce, typ});
    }

    static QString Koren(const QString& login)
    {
        // Asks the server's own function for the personal root. Tests use it as the second opinion
        // on ids that the tree and DotazOsobnihoKorene find in their own way.
        return Hodnota("SELECT Dej_id_root_private('OBSLDS', $1::bigint)", {IdUzivatele(login)});
    }

    // Grows through the whole test and is not emptied between steps, so later checks skip the
    // earlier texts, as mid(2) does in the renumbering test.
    QStringList Hlaseni;
};

// Checks the statements twice: first their exact text, which needs no data, then their results on
// the server for the logged-in salesman.
TEST_F(TKDBTreeMultiSlozkyTest, StatementsAreExactRefuseBadNamesAndRun)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    ASSERT_FALSE(HasFatalFailure());
    // The user's id and the class code are bound values. min() yields one value even when several
    // roots match, the lowest id, and null when none does.
    EXPECT_EQ(DotazOsobnihoKorene(QStringLiteral("OBSLDS"), QStringLiteral("12")).Sql,
              QStringLiteral("SET :Result = (SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = :<KodTridy AND "
                             "TYP_OBJCT = 104 AND ID_OWNUSR_OBJCT = :<IdUzivatele AND NOT DELETED_OBJCT)"));
    // The key column is derived from the table name: TSLOZK without its first letter gives
    // ID_SLOZK. Both are written into the text in backquotes, because names cannot be bound, while
    // the parent's id is.
    EXPECT_EQ(DotazMaSlozky(QStringLiteral("TSLOZK"), QStringLiteral("5678")).Sql,
              QStringLiteral("SET :Result = Exists(SELECT ID_OBJCT FROM TOBJCT, `TSLOZK` WHERE OTEC_OBJCT = :<IdOtce "
                             "AND ID_OBJCT = `ID_SLOZK` AND NOT DELETED_OBJCT)"));
    const QString zacatek = QStringLiteral(
        "SELECT OBJEKTY.*, (Exists(SELECT * FROM TOBJCT WHERE OTEC_OBJCT = OTEC_XXX AND NOT DELETED_OBJCT)) AS "
        "JE_TO_OTEC FROM (SELECT ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, TYP_OBJCT, Exists(SELECT * FROM TSLOZK WHERE "
        "ID_SLOZK = ID_OBJCT) AS SLOZKA_OBJCT, PORADI_OBJCT, ID_OWNUSR_OBJCT, ID_OBJCT AS OTEC_XXX FROM TOBJCT, "
        "`TSLOZK` WHERE OTEC_OBJCT = :<IdOtce AND ID_OBJCT = `ID_SLOZK` AND NOT DELETED_OBJCT");
    // Both variants share this start and end and differ only in the condition between them. The
    // outer SELECT is there for JE_TO_OTEC: inside its Exists a plain ID_OBJCT would mean the
    // inner TOBJCT, so the row's id is passed in under the name OTEC_XXX.
    const QString konec = QStringLiteral(") AS OBJEKTY ORDER BY PORADI_OBJCT, NAZEV_OBJCT");
    EXPECT_EQ(DotazPotomkuSlozky(QStringLiteral("TSLOZK"), QStringLiteral("5678"), false, QStringLiteral("12")).Sql,
              zacatek + QStringLiteral(" AND (TYP_OBJCT <> 108)") + konec);
    // With true the statement takes only rows of type 108, and of those only the ones whose owner
    // is tied to the user by role 140. With false, as above, type 108 is left out and the user's
    // id plays no part.
    EXPECT_EQ(DotazPotomkuSlozky(QStringLiteral("TSLOZK"), QStringLiteral("5678"), true, QStringLiteral("12")).Sql,
              zacatek +
                  QStringLiteral(" AND (TYP_OBJCT = 108 AND Exists(SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = "
                                 ":<IdUzivatele AND ID_B_VAZBY = ID_OWNUSR_OBJCT AND ID_ROLES_VAZBY = 140))") +
                  konec);
    // The two nulls are passed on as they stand. The accented name is bound like the other values,
    // so its characters need no quoting.
    EXPECT_EQ(DotazNoveMultiSlozky(QStringLiteral("OBSLDS"), QStringLiteral("Nová složka"), 12, QStringLiteral("5678")).Sql,
              QStringLiteral("SET :Result = CREATE_OBJCT( :<KodTridy, :<Nazev, :<IdOwnUsr, null, null, :<IdOtce )"));
    // Ids are bound and table names checked: neither reaches the text.
    for (const char* tabulka : {"TSLOZK` WHERE 1=1 --", "", "T"})
        EXPECT_ANY_THROW(DotazMaSlozky(QString::fromLatin1(tabulka), QStringLiteral("1"))) << tabulka;
    // A parent id must be a number even though it would be bound. The call throws while the
    // statement is being put together, before anything is sent.
    EXPECT_ANY_THROW(DotazPotomkuSlozky(QStringLiteral("TSLOZK"), QStringLiteral("1 OR 1=1"), false, QStringLiteral("1")));
    struct TTabulka {
        const char* Vlastni;
        QStringList Retez;
        const char* Ocekavana;
    };
    // A class with a table of its own uses that table. Without one, the chain TOBJCT, TSLOZK
    // yields TSLOZK. TOBJCT by itself is no folder table and gives an empty name, even when it is
    // given as the class's own.
    const TTabulka tabulky[] = {{"TSLPRO", {"TOBJCT", "TSLOZK", "TSLPRO"}, "TSLPRO"},
                                {"", {"TOBJCT", "TSLOZK"}, "TSLOZK"},
                                {"TOBJCT", {"TOBJCT"}, ""}};
    for (const TTabulka& t : tabulky)
        EXPECT_EQ(TabulkaSlozekTridy(QString::fromLatin1(t.Vlastni), t.Retez), QString::fromLatin1(t.Ocekavana));

    // On the server: the salesman's personal root and his group's folder.
    const QString login = Session()->LoginId();
    TKDotazSlozek d = DotazOsobnihoKorene(QStringLiteral("OBSLDS"), login);
    // Two independent ways to the same root, the statement and the server function, have to agree.
    EXPECT_EQ(QString::number(Session()->DejSQLInt64(d.Sql, 0, d.Args)), Koren(QStringLiteral("DEMOOBCHODNIK")));
    d = DotazMaSlozky(QStringLiteral("TSLOZK"), IdTridy("OBSLDS"));
    EXPECT_TRUE(Session()->DejSQLBool(d.Sql, false, d.Args));
    // Here the parent is the class and the flag is true, so the result holds the shared folders
    // the salesman sees through his groups.
    const auto radky = NactiMultiSlozky(*Session(), DotazPotomkuSlozky(QStringLiteral("TSLOZK"), IdTridy("OBSLDS"), true, login));
    // Has to be fatal: the lines below read radky[0], which does not exist in an empty result.
    ASSERT_EQ(radky.size(), 1u);
    EXPECT_EQ(radky[0].Nazev, QStringLiteral("Podklady obchodu"));
    EXPECT_EQ(radky[0].Typ, 108);
    EXPECT_TRUE(radky[0].JeSlozka);
    // Set because the folder holds another one, which the next test finds when it opens the node.
    EXPECT_TRUE(radky[0].JeOtec);
    // A shared folder belongs to the group and not to a user; the group is itself an object, of
    // class OBSUGR.
    EXPECT_EQ(radky[0].IdOwnUsr, IdObjektu(QStringLiteral("OBSUGR"), QStringLiteral("Obchod")).toLongLong());
    // The same parent with the flag off gives nothing, so the row above can have come only from
    // the branch for type 108.
    EXPECT_TRUE(NactiMultiSlozky(*Session(), DotazPotomkuSlozky(QStringLiteral("TSLOZK"), IdTridy("OBSLDS"), false, login))
                    .empty());
}

TEST_F(TKDBTreeMultiSlozkyTest, FirstLevelWithOneClassAndWithSeveral)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    ASSERT_FALSE(HasFatalFailure());
    const QString jmeno = QStringLiteral("Šebesta Radomír");
    struct TPripad {
        QStringList Tridy;
        TKTreeSlozkyOptions Volby;
        QStringList Horni;
    };
    // The first option is converted to the option set explicitly, so that each following | adds to
    // a set. These four options stand for the fixed nodes; the cases below add the ones under
    // test.
    const TKTreeSlozkyOptions zaklad = TKTreeSlozkyOptions(tsoDelatUzelVse) | tsoDelatUzelInBox | tsoDelatUzelKalen |
                                       tsoDelatUzelOdpad;
    // One class alone puts its folders straight at the top; tsoVetevDelatVzdy or a second class
    // brings in the class nodes. Of the fixed nodes only those asked for appear: Vše and Inbox
    // stand before the folders, Kalendář, Koš, Úkoly and Deník after them.
    const TPripad pripady[] = {
        // One class without the class level: its shared folders (and the
        // personal one) hang at the top.
        {{"OBSLDS"}, zaklad | tsoClovicek, {"Vše", "Inbox", jmeno, "Podklady obchodu", "Kalendář", "Koš"}},
        {{"OBSLDS"}, zaklad, {"Vše", "Inbox", "Podklady obchodu", "Kalendář", "Koš"}},
        {{"OBSLDS"}, zaklad | tsoVetevDelatVzdy, {"Vše", "Inbox", "Složka dokumentů", "Kalendář", "Koš"}},
        {{"OBSLDS", "OBSLPS"}, zaklad, {"Vše", "Inbox", "Složka dokumentů", "Účetní složka", "Kalendář", "Koš"}},
        {{"OBSLDS"}, TKTreeSlozkyOptions(tsoDelatUzelUkoly) | tsoDelatUzelDenik, {"Podklady obchodu", "Úkoly", "Deník"}},
    };
    for (const TPripad& p : pripady) {
        auto strom = Strom(p.Tridy, p.Volby);
        EXPECT_EQ(Popisky(Horni(*strom)), p.Horni) << p.Tridy.join(u',').toStdString();
        // No case asks for tsoDelatRoot, so there is no root node and the nodes stand at the top
        // by themselves. The first of them is selected by the build.
        EXPECT_EQ(strom->RootUzel(), nullptr);
        EXPECT_EQ(strom->Selected(), strom->TopItem(0));
    }

    // The class level: the personal folder first, then the group's folders.
    auto strom = Strom({"OBSLDS", "OBSLPS"}, zaklad | tsoClovicek | tsoDelatRoot);
    ASSERT_NE(strom->RootUzel(), nullptr);
    // With the root, everything hangs under it, so the top level shrinks to one node. The build
    // opens it without help from the test.
    EXPECT_EQ(strom->TopCount(), 1);
    EXPECT_EQ(strom->RootUzel()->Text(), QStringLiteral("DashBoard"));
    EXPECT_TRUE(strom->RootUzel()->isExpanded());
    TKUzelMultiSlozky* dokumenty = Najdi(*strom, QStringLiteral("Složka dokumentů"));
    ASSERT_NE(dokumenty, nullptr);
    EXPECT_EQ(dokumenty->Typ(), T::Trida);
    // With the person node switched on, the class node carries the id of the class, and the
    // personal root belongs to its first child.
    EXPECT_EQ(dokumenty->IdObjektu(), IdTridy("OBSLDS"));
    EXPECT_EQ(Popisky(Deti(dokumenty)), QStringList({jmeno, QStringLiteral("Podklady obchodu")}));
    auto* osobni = static_cast<TKUzelMultiSlozky*>(dokumenty->Item(0));
    EXPECT_EQ(osobni->Typ(), T::Osobni);
    EXPECT_EQ(osobni->IdObjektu(), Koren(QStringLiteral("DEMOOBCHODNIK")));
    EXPECT_FALSE(osobni->HasChildren()) << "the salesman's documents hold no folders";
    auto* skupinova = static_cast<TKUzelMultiSlozky*>(dokumenty->Item(1));
    EXPECT_EQ(skupinova->Typ(), T::Sdilena);
    // The picture number is the row's type, the same 108 the statement selects by.
    EXPECT_EQ(skupinova->ImageIndex(), 108);
    // The group folder's ordinary folders come when it opens.
    EXPECT_EQ(skupinova->Count(), 0);
    // Opening the node reads its level from the server; the type of the child then shows that what
    // comes is an ordinary folder and not a shared one.
    skupinova->setExpanded(true);
    EXPECT_EQ(Popisky(Deti(skupinova)), QStringList{QStringLiteral("Nabídky 2026")});
    EXPECT_EQ(static_cast<TKUzelMultiSlozky*>(skupinova->Item(0))->Typ(), T::Slozka);

    // Without the person node the class node is the personal folder.
    auto bezClovicka = Strom({"OBSLDS", "OBSLPS"}, zaklad);
    TKUzelMultiSlozky* trida = Najdi(*bezClovicka, QStringLiteral("Složka dokumentů"));
    ASSERT_NE(trida, nullptr);
    // The caption is the same as above, but type and id are not: IdObjektu() is now the personal
    // root's id instead of the class's. Code that works with a class node has to look at Typ()
    // before it uses the id.
    EXPECT_EQ(trida->Typ(), T::Osobni);
    EXPECT_EQ(trida->IdObjektu(), Koren(QStringLiteral("DEMOOBCHODNIK")));

    // The mail classes' boxes in the class level.
    auto posta = Strom({"OBSLSK"}, TKTreeSlozkyOptions(tsoVetevDelatVzdy) | tsoClovicek);
    ASSERT_EQ(posta->TopCount(), 1);
    // mid(1) drops the first child, the person node that tsoClovicek adds, and leaves the four
    // boxes in their order.
    EXPECT_EQ(Popisky(Deti(posta->TopItem(0))).mid(1),
              QStringList({"Koncepty", "K odeslání", "Odeslané", "Spam"}));
}

TEST_F(TKDBTreeMultiSlozkyTest, OnlyAnOrdinaryFolderOpensForRenamingInPlace)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    ASSERT_FALSE(HasFatalFailure());
    auto strom = Strom({"OBSLDS", "OBSLPS"}, TKTreeSlozkyOptions(tsoDelatUzelOdpad) | tsoClovicek);
    TKUzelMultiSlozky* skupinova = Najdi(*strom, QStringLiteral("Podklady obchodu"));
    ASSERT_NE(skupinova, nullptr);
    // The ordinary folder tried at the end is made only when its parent opens.
    skupinova->setExpanded(true);
    // Qt places the editor of an item into the viewport, so finding no QLineEdit there means that
    // editing was not started.
    const auto editor = [&] { return strom->viewport()->findChild<QLineEdit*>(); };
    // A fixed node, a class, the personal folder and a group's folder.
    for (const char* popisek : {"Koš", "Složka dokumentů", "Šebesta Radomír", "Podklady obchodu"}) {
        TKUzelMultiSlozky* uzel = Najdi(*strom, QString::fromUtf8(popisek));
        ASSERT_NE(uzel, nullptr) << popisek;
        // The refusing nodes go first and leave no editor behind. The ordinary folder has to come
        // last, as its open editor would be found by any check after it.
        strom->editItem(uzel);
        EXPECT_EQ(editor(), nullptr) << popisek;
    }
    TKUzelMultiSlozky* slozka = Najdi(*strom, QStringLiteral("Nabídky 2026"));
    ASSERT_NE(slozka, nullptr);
    strom->editItem(slozka);
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->text(), QStringLiteral("Nabídky 2026"));
}

TEST_F(TKDBTreeMultiSlozkyTest, AGroupFolderIsSeenByItsMembersOnly)
{
    // Even readable by everybody, the group's folder stays the group's.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE NAZEV_OBJCT = 'Podklady obchodu'"));
    struct TPripad {
        const char* Login;
        bool Vidi;
    };
    // Only the salesman belongs to the group. The administrator does not see the folder either, so
    // it is membership that decides.
    for (const TPripad& p : {TPripad{"DEMOOBCHODNIK", true}, {"DEMOUCETNI", false}, {"DEMOSPRAVCE", false}}) {
        // Drops the login of the round before. The tree built on it was local to that round and is
        // already destroyed, so no tree is left holding the ended session.
        prihlaseni.reset();
        Prihlas(QString::fromLatin1(p.Login));
        ASSERT_FALSE(HasFatalFailure());
        // Two classes are given so that the class nodes exist; the check on the class node below
        // would fail with a single class, whose folders go straight to the top.
        auto strom = Strom({"OBSLDS", "OBSLPS"}, TKTreeSlozkyOptions(tsoClovicek));
        EXPECT_EQ(Najdi(*strom, QStringLiteral("Podklady obchodu")) != nullptr, p.Vidi) << p.Login;
        // Shows that the tree was built for each login, so that a missing group folder cannot be
        // explained by an empty tree.
        EXPECT_NE(Najdi(*strom, QStringLiteral("Složka dokumentů")), nullptr);
    }
    // Sets the right for others back to empty; the change was made in the branch and would
    // otherwise stay there for later tests.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = '' WHERE NAZEV_OBJCT = 'Podklady obchodu'"));
}

TEST_F(TKDBTreeMultiSlozkyTest, FoldersMoveWithinTheirClassAndOwner)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    ASSERT_FALSE(HasFatalFailure());
    const QString spravce = IdUzivatele(QStringLiteral("DEMOSPRAVCE"));
    const QString koren = Koren(QStringLiteral("DEMOSPRAVCE"));
    const QString a = Slozka(QStringLiteral("Přesun A"), koren, spravce);
    Slozka(QStringLiteral("Přesun A1"), a, spravce);
    Slozka(QStringLiteral("Přesun B"), koren, spravce);
    // Same class and same parent as the folder A, only the owner differs. A refused move onto it
    // can therefore be due to the owner alone.
    Slozka(QStringLiteral("Přesun cizí"), koren, IdUzivatele(QStringLiteral("DEMOUCETNI")));
    auto strom = Strom({"OBSLDS"}, TKTreeSlozkyOptions(tsoClovicek) | tsoPovolPresun | tsoPovolPrijimat);
    TKUzelMultiSlozky* osobni = Najdi(*strom, QStringLiteral("Kratochvílová Alžběta"));
    ASSERT_NE(osobni, nullptr);
    osobni->setExpanded(true);
    TKUzelMultiSlozky* uzelA = Najdi(*strom, QStringLiteral("Přesun A"));
    TKUzelMultiSlozky* uzelB = Najdi(*strom, QStringLiteral("Přesun B"));
    TKUzelMultiSlozky* cizi = Najdi(*strom, QStringLiteral("Přesun cizí"));
    ASSERT_TRUE(uzelA && uzelB && cizi);
    // Without opening A there would be no node for A1, and the case of moving a folder below
    // itself could not be tried.
    uzelA->setExpanded(true);
    TKUzelMultiSlozky* uzelA1 = Najdi(*strom, QStringLiteral("Přesun A1"));
    ASSERT_NE(uzelA1, nullptr);
    // A reference to the tree's own drag object, not a copy. The source node set in it marks a
    // drag within the tree; ciziTazeni further down has none and counts as coming from a list.
    TKDragObject& tazeni = strom->DragObject();
    tazeni.PovolPresun = true;
    struct TPripad {
        TKUzelMultiSlozky* Zdroj;
        TKUzelMultiSlozky* Cil;
        bool Ocekavano;
        const char* Proc;
    };
    // The first pair fits in class and owner. A dropped into A1 would make a folder its own
    // ancestor and cut the branch off from the root, and the personal folder may not move even
    // though the target would take an ordinary one.
    const TPripad pripady[] = {
        {uzelA, uzelB, true, "same class and owner"},
        {uzelA, cizi, false, "another owner"},
        {uzelA, uzelA1, false, "below itself"},
        {uzelA, uzelA, false, "onto itself"},
        {osobni, uzelB, false, "the personal folder stays"},
        {uzelA, Najdi(*strom, QStringLiteral("Koš")), false, "the bin holds no folders"},
    };
    for (const TPripad& p : pripady) {
        tazeni.ZdrojovyUzel = p.Zdroj;
        EXPECT_EQ(strom->PrijmeTazeni(tazeni, p.Cil), p.Ocekavano) << p.Proc;
    }
    // From a list: the folders take objects, the fixed nodes do not.
    TKDragObject ciziTazeni;
    ciziTazeni.PovolVysilat = true;
    EXPECT_TRUE(strom->PrijmeTazeni(ciziTazeni, uzelB));
    EXPECT_FALSE(strom->PrijmeTazeni(ciziTazeni, Najdi(*strom, QStringLiteral("Inbox"))));
    // Dropped from a list with the right button: every action, asked.
    TKVolbyUpusteni volby;
    // The callback below fills these locals by reference, so they must exist for as long as a drop
    // can happen.
    QString cilovy;
    strom->OnKopirujPresun = [&](TKDragObject&, TKDatObjekt& cil, TKVolbyUpusteni v) {
        volby = v;
        cilovy = cil.GetIdObjektu();
        return true;
    };
    ciziTazeni.Tlacitko = Qt::RightButton;
    strom->Upust(ciziTazeni, uzelB);
    // The right button leaves the choice to the user: copy, link and move are all offered, and
    // vuVzdyDotaz demands the question.
    EXPECT_EQ(volby, TKVolbyUpusteni(vuKopie) | vuPropojit | vuPresunout | vuVzdyDotaz);
    EXPECT_EQ(cilovy, uzelB->IdObjektu());
    EXPECT_TRUE(ciziTazeni.Zpracovano);

    // The move: the server first, then the tree.
    tazeni.ZdrojovyUzel = uzelA;
    // Read before the drop, because the node of A leaves the tree with the move and uzelA must not
    // be used afterwards.
    const QString idA = uzelA->IdObjektu();
    strom->Upust(tazeni, uzelB);
    EXPECT_EQ(Hodnota("SELECT OTEC_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {idA}), uzelB->IdObjektu());
    // B was empty and closed. It gets its expander at once, but the child itself is read only when
    // B opens.
    EXPECT_TRUE(uzelB->HasChildren());
    EXPECT_EQ(Najdi(*strom, QStringLiteral("Přesun A")), nullptr) << "B was not open: A comes when it opens";
    uzelB->setExpanded(true);
    EXPECT_EQ(Popisky(Deti(uzelB)), QStringList{QStringLiteral("Přesun A")});
}

TEST_F(TKDBTreeMultiSlozkyTest, AMoveOrRenameTheServerRefusesLeavesTheTree)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    ASSERT_FALSE(HasFatalFailure());
    // The group may read its archive but not change it.
    const QString skupina = IdObjektu(QStringLiteral("OBSUGR"), QStringLiteral("Obchod"));
    const QString podklady = IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Podklady obchodu"));
    // The archive lies under the group's folder and is owned by the same group as its sibling, so
    // nothing the tree compares speaks against the move.
    const QString archiv = Slozka(QStringLiteral("Archiv obchodu"), podklady, skupina);
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_GRP_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(archiv));
    auto strom = Strom({"OBSLDS"}, TKTreeSlozkyOptions(tsoVetevDelatVzdy) | tsoPovolPresun);
    TKUzelMultiSlozky* uzel = Najdi(*strom, QStringLiteral("Podklady obchodu"));
    ASSERT_NE(uzel, nullptr);
    uzel->setExpanded(true);
    TKUzelMultiSlozky* zdroj = Najdi(*strom, QStringLiteral("Archiv obchodu"));
    TKUzelMultiSlozky* cil = Najdi(*strom, QStringLiteral("Nabídky 2026"));
    ASSERT_TRUE(zdroj && cil);
    TKDragObject& tazeni = strom->DragObject();
    tazeni.PovolPresun = true;
    tazeni.ZdrojovyUzel = zdroj;
    // The tree accepts the drag, since class and owner agree. The refusal checked below can thus
    // only come from the server, at the drop.
    ASSERT_TRUE(strom->PrijmeTazeni(tazeni, cil));
    strom->Upust(tazeni, cil);
    EXPECT_EQ(Hodnota("SELECT OTEC_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {archiv}), podklady);
    // The node must not be moved ahead of the server's answer; table and tree both keep the old
    // parent.
    EXPECT_EQ(zdroj->Parent(), uzel) << "the tree shows the folder where it stays";
    // The refusal also has to reach the user, so the recorded windows are searched for its text.
    EXPECT_TRUE(okno->Volani().join(u'\n').contains(QStringLiteral("nemáte právo"))) << okno->Volani().join(u'\n').toStdString();
    // A rename the server leaves undone is not shown either.
    EXPECT_FALSE(strom->MyEdited(zdroj, QStringLiteral("Archiv 2026")));
    // MyEdited returned false, and the caption has to stay in step with the name still in the
    // table.
    EXPECT_EQ(zdroj->Text(), QStringLiteral("Archiv obchodu"));
    EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {archiv}),
              QStringLiteral("Archiv obchodu"));
    EXPECT_TRUE(okno->Volani().join(u'\n').contains(QStringLiteral("Složku nelze přejmenovat")));
    // Removes the archive again, as the first-level test expects exactly one folder under the
    // group's folder.
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(archiv));
}

TEST_F(TKDBTreeMultiSlozkyTest, NewFoldersRenamesAndRenumbering)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    ASSERT_FALSE(HasFatalFailure());
    const QString spravce = IdUzivatele(QStringLiteral("DEMOSPRAVCE"));
    const QString otec = Slozka(QStringLiteral("Pořadí"), Koren(QStringLiteral("DEMOSPRAVCE")), spravce);
    // Made out of alphabetical order on purpose of the check: C, A, B get the orders 1, 2, 3, so
    // order and name give different sequences.
    for (const char* nazev : {"C", "A", "B"})
        Slozka(QString::fromLatin1(nazev), otec, spravce);
    // Times ten gives 10, 20, 30: the sequence stays, but there are now gaps for the renumbering
    // to close.
    Pg(QStringLiteral("UPDATE TOBJCT SET PORADI_OBJCT = PORADI_OBJCT * 10 WHERE OTEC_OBJCT = %1").arg(otec));
    auto strom = Strom({"OBSLDS"}, TKTreeSlozkyOptions(tsoClovicek) | tsoDelatUzelOdpad);
    // Goes to a folder by its id, opening the way to it, and leaves it selected; the new folder
    // below is made under that selection.
    strom->JdiNaUzel(otec);
    auto* uzel = static_cast<TKUzelMultiSlozky*>(strom->Selected());
    ASSERT_TRUE(uzel && uzel->Text() == QStringLiteral("Pořadí"));
    // Puts the whole level into one string, sorted by name so that it reads the same way each
    // time; A20 means that A has the order 20.
    const auto poradi = [&] {
        return Hodnota("SELECT string_agg(NAZEV_OBJCT || PORADI_OBJCT, ',' ORDER BY NAZEV_OBJCT) FROM TOBJCT WHERE "
                       "OTEC_OBJCT = $1::bigint",
                       {otec});
    };
    ASSERT_EQ(poradi(), QStringLiteral("A20,B30,C10"));

    // A new folder under the selected one, selected.
    strom->CreateSlozka();
    auto* nova = static_cast<TKUzelMultiSlozky*>(strom->Selected());
    ASSERT_NE(nova, nullptr);
    EXPECT_EQ(nova->Text(), QStringLiteral("Nová složka"));
    EXPECT_EQ(nova->Typ(), T::Slozka);
    EXPECT_EQ(nova->Parent(), uzel);
    // One query returns parent and owner joined by a colon: the new folder takes both from the
    // folder it was made under.
    EXPECT_EQ(Hodnota("SELECT OTEC_OBJCT || ':' || ID_OWNUSR_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint",
                      {nova->IdObjektu()}),
              otec + u':' + spravce);
    // Renamed in place; the name is written as typed.
    EXPECT_TRUE(strom->MyEdited(nova, QStringLiteral("D'Artagnan")));
    // The apostrophe arrives in the table unchanged and undoubled.
    EXPECT_EQ(Hodnota("SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = $1::bigint", {nova->IdObjektu()}),
              QStringLiteral("D'Artagnan"));
    EXPECT_EQ(nova->Text(), QStringLiteral("D'Artagnan"));
    // The level of the selected node renumbered by its order; then every level.
    strom->SetSelected(uzel->Item(0));
    // The answer to the coming message box has to be waiting before the call that shows it.
    runner->Odpovez(mrOk);
    strom->RefreshPoradi(1);
    // With 1 only the level of the selected node is renumbered, by its present order: C10, A20,
    // B30 and the new folder last become 1, 2, 3, 4.
    EXPECT_EQ(poradi(), QStringLiteral("A2,B3,C1,D'Artagnan4"));
    // All four folders now share the order 7, so the name has to decide. That is why A comes out
    // as 1 and C as 3 below, the other way round than before.
    Pg(QStringLiteral("UPDATE TOBJCT SET PORADI_OBJCT = 7 WHERE OTEC_OBJCT = %1").arg(otec));
    runner->Odpovez(mrOk);
    strom->RefreshPoradi(0);
    EXPECT_EQ(poradi(), QStringLiteral("A1,B2,C3,D'Artagnan4"));
    EXPECT_EQ(Hlaseni, QStringList({"Pořadí položek bylo přehodnoceno", "Pořadí položek bylo přehodnoceno"}));

    // Under a fixed node nothing is made; without a node nothing is renumbered.
    strom->SetSelected(Najdi(*strom, QStringLiteral("Koš")));
    runner->Odpovez(mrOk);
    strom->CreateSlozka();
    // Takes the current node away, which is the state that RefreshPoradi(1) has to report instead
    // of renumbering.
    strom->setCurrentItem(nullptr);
    runner->Odpovez(mrOk);
    strom->RefreshPoradi(1);
    // The first two texts come from the successful renumberings above; after them each refused
    // call has added exactly one.
    EXPECT_EQ(Hlaseni.mid(2), QStringList({"CreateSlozka. Pod tímto typem uzlu nelze novou složku zakládat",
                                           "TKDBTreeMultiSlozky.RefreshPoradi - není zvolen uzel"}));
}

TEST_F(TKDBTreeMultiSlozkyTest, TheListFollowsTheSelectedFolder)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    ASSERT_FALSE(HasFatalFailure());
    TKWQueryTrida query;
    query.SetConnection(Session());
    query.SetKodTridy(QStringLiteral("OBSL"));
    // Starts on id 0, so that a folder's id found here later can only have been set by the tree.
    query.SetIdObjektu(QStringLiteral("0"));
    query.Open();
    // Local objects are destroyed in reverse order, so the tree, declared last, goes before the
    // source and the query it points to.
    TDataSource zdroj;
    zdroj.SetDataSet(&query);
    auto strom = Strom({"OBSLDS"}, TKTreeSlozkyOptions(tsoClovicek) | tsoDelatUzelInBox);
    strom->SetDataSourceObjekt(&zdroj);
    strom->JdiNaUzel(IdObjektu(QStringLiteral("OBSLDS"), QStringLiteral("Smlouvy 2026")));
    auto* smlouvy = static_cast<TKUzelMultiSlozky*>(strom->Selected());
    ASSERT_TRUE(smlouvy && smlouvy->Text() == QStringLiteral("Smlouvy 2026"));
    EXPECT_EQ(query.GetIdObjektu(), smlouvy->IdObjektu());
    strom->SetSelected(Najdi(*strom, QStringLiteral("Inbox")));
    // An empty id, not the one of the folder selected before: the list must not go on showing the
    // old folder's content.
    EXPECT_EQ(query.GetIdObjektu(), QString()) << "the InBox is no folder";
    strom->SetSelected(Najdi(*strom, QStringLiteral("Kratochvílová Alžběta")));
    // The person node stands for the personal root, and it is the root's id that reaches the
    // query, not the user's.
    EXPECT_EQ(query.GetIdObjektu(), Koren(QStringLiteral("DEMOSPRAVCE")));
    strom->SetDataSourceObjekt(nullptr);
}

TEST_F(TKDBTreeMultiSlozkyTest, TheClassListWaitsForTheNextActivation)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    ASSERT_FALSE(HasFatalFailure());
    auto strom = Strom({"OBSLDS", "", "OBXXXX", "OBSLPS"}, TKTreeSlozkyOptions(tsoVetevDelatVzdy));
    // Empty and unknown entries leave the list.
    EXPECT_EQ(strom->TridyDruheUrovne(), QStringList({"OBSLDS", "OBSLPS"}));
    EXPECT_EQ(Popisky(Horni(*strom)), QStringList({"Složka dokumentů", "Účetní složka"}));
    // On an active tree the setter reports the state and leaves the nodes alone, yet it keeps the
    // new list, which the activation below then uses.
    strom->SetTridyDruheUrovne({QStringLiteral("OBSLPS")});
    EXPECT_EQ(interaction->Requests().back().Text, QStringLiteral("TKDBTreeMultiSlozky.TridyDruheUrovneChange: Active=true"));
    EXPECT_EQ(Popisky(Horni(*strom)), QStringList({"Složka dokumentů", "Účetní složka"}));
    strom->SetActive(false);
    // Deactivating empties the tree, so the nodes after the next activation are built anew.
    EXPECT_EQ(strom->TopCount(), 0);
    strom->SetActive(true);
    EXPECT_EQ(Popisky(Horni(*strom)), QStringList{QStringLiteral("Účetní složka")});
}

TEST_F(TKDBTreeMultiSlozkyTest, ASecondSessionsChangesReachTheTree)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    ASSERT_FALSE(HasFatalFailure());
    const QString spravce = IdUzivatele(QStringLiteral("DEMOSPRAVCE"));
    const QString id = Slozka(QStringLiteral("Události"), Koren(QStringLiteral("DEMOSPRAVCE")), spravce);
    auto strom = Strom({"OBSLDS"}, TKTreeSlozkyOptions(tsoClovicek) | tsoDelatRoot | tsoDelatUzelInBox);
    // The listener has to run before anything is changed, because a notification sent earlier
    // would not reach it.
    ASSERT_TRUE(test::WaitUntil([&] { return Session()->EveActDelObjct()->Active(); }));
    strom->JdiNaUzel(id);
    ASSERT_NE(Najdi(*strom, QStringLiteral("Události")), nullptr);
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = 'Události 2026' WHERE ID_OBJCT = %1").arg(id));
    // The event arrives on its own time, so the test waits for the new caption instead of checking
    // once.
    ASSERT_TRUE(test::WaitUntil([&] { return Najdi(*strom, QStringLiteral("Události 2026")) != nullptr; }));
    // The user's own fixed nodes keep their captions.
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = NAZEV_OBJCT || ' ' WHERE ID_OBJCT = %1").arg(spravce));
    // Deletes the folder behind the tree's back; its node must go without the tree being refreshed
    // by hand.
    Pg(QStringLiteral("DELETE FROM TOBJCT WHERE ID_OBJCT = %1").arg(id));
    ASSERT_TRUE(test::WaitUntil([&] { return Najdi(*strom, QStringLiteral("Události 2026")) == nullptr; }));
    EXPECT_NE(Najdi(*strom, QStringLiteral("DashBoard")), nullptr);
    EXPECT_NE(Najdi(*strom, QStringLiteral("Inbox")), nullptr);
    // Takes back the blank added to the user's name above.
    Pg(QStringLiteral("UPDATE TOBJCT SET NAZEV_OBJCT = rtrim(NAZEV_OBJCT) WHERE ID_OBJCT = %1").arg(spravce));
}

} // namespace
