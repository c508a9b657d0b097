// The tree over a self-referencing table: a numeric test table and a string
// pair of tables the fixture makes in the demonstration branch; the
// statements' texts and what they do on the server.
#include "visual/trees/TKDBTreeView.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/queries/KSqlStromu.h"
#include "visual/forms/TKMessageForm.h"
#include "visual/support/DemoVisualFixture.h"

namespace {

// Fixture that makes its own tables for each test and drops them afterwards, so a test may change
// rows freely. It builds one tree over a single numeric table and one over a pair of string
// tables.
class TKDBTreeViewTest : public DemoVisualTest {
protected:
    // The order matters: the base part first, then the tables and their grants, and the login
    // last, so that the session finds the tables ready. If this method fails fatally, GoogleTest
    // skips the test body, so the tests need no check of their own.
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        // 0 is the root; Kořen A holds five children, the first a folder
        // with one leaf; Kořen B is an empty folder; List C is no folder.
        Pg(QStringLiteral(
            "CREATE TABLE TZKSTR (ID_ZKSTR bigint PRIMARY KEY, OTEC_ZKSTR bigint, NAZEV_ZKSTR varchar(60),"
            " TYP_ZKSTR integer, SLOZKA_ZKSTR boolean, PORADI_ZKSTR integer);"
            "GRANT ALL ON TZKSTR TO everybody;"
            "INSERT INTO TZKSTR VALUES (1, 0, 'Kořen A', 5, true, 1), (2, 0, 'Kořen B', 5, true, 2),"
            " (3, 0, 'List C', 7, false, 3), (11, 1, 'A1', 5, true, 1), (12, 1, 'A2', 7, false, 2),"
            " (13, 1, 'A3', 7, false, 3), (14, 1, 'A4', 7, false, 4), (15, 1, 'A5', 7, false, 5),"
            " (111, 11, 'A11', 7, false, 1);"
            "CREATE TABLE TZKRET (ID_ZKRET varchar(10) PRIMARY KEY, OTEC_ZKRET varchar(10), PORADI_ZKRET integer);"
            "CREATE TABLE TZKRE2 (ID_ZKRE2 varchar(10) PRIMARY KEY, NAZEV_ZKRE2 varchar(60), TYP_ZKRE2 integer,"
            " SLOZKA_ZKRE2 boolean);"
            "GRANT ALL ON TZKRET, TZKRE2 TO everybody;"
            "INSERT INTO TZKRET VALUES ('A1', '*', 1), ('B1', 'A1', 1);"
            "INSERT INTO TZKRE2 VALUES ('A1', 'Účty', 1, true), ('B1', 'Pokladna', 2, false);"));
        Prihlas(QStringLiteral("DEMOSPRAVCE"));
        if (HasFatalFailure())
            return;
        // Keeps the text of each message box as it is, in the order shown. Other dialogs give null
        // in the cast and are passed over.
        runner->OnZobrazeno = [this](QDialog& okno) {
            if (auto* box = qobject_cast<TKMessageForm*>(&okno))
                Hlaseni << box->Text();
        };
    }
    // Runs after a failed test as well, so the tables do not stay behind and make the next CREATE
    // TABLE fail. The base part goes first, and the tables are dropped only after it.
    void TearDown() override
    {
        DemoVisualTest::TearDown();
        Pg(QStringLiteral("DROP TABLE TZKSTR, TZKRET, TZKRE2"));
    }

    // Derives the column names from the table names by dropping the first letter: TZKSTR gives
    // ZKSTR and so ID_ZKSTR. With two tables the parent, id and order columns come from the first,
    // the caption, type and folder flag from the second.
    static TNastaveni Sloupce(const QString& t, const QString& t2 = QString())
    {
        const QString r = t.mid(1);
        const QString r2 = t2.isEmpty() ? r : t2.mid(1);
        // The values are positional and must follow the order of the fields in TNastaveni. The
        // fifth is the key of the table with the captions; with a single table it is the same
        // column as the second.
        return {QStringLiteral("OTEC_") + r,   QStringLiteral("ID_") + r,     QStringLiteral("NAZEV_") + r2,
                QStringLiteral("TYP_") + r2,   QStringLiteral("ID_") + r2,    QStringLiteral("SLOZKA_") + r2,
                QStringLiteral("PORADI_") + r};
    }

    // A tree over the numeric table with the root id 0. The type is not set, so the numeric kind
    // is the default one.
    std::unique_ptr<TKDBTreeView> Ciselny()
    {
        auto strom = std::make_unique<TKDBTreeView>();
        strom->SetKorenID(QStringLiteral("0"));
        strom->SetTableName(QStringLiteral("TZKSTR"));
        strom->SetNastaveni(Sloupce(QStringLiteral("TZKSTR")));
        // The connection comes last, when all names are known. The top level is read by then, as
        // the tests look at the nodes straight after this method.
        strom->SetDataBase(Session());
        return strom;
    }

    std::unique_ptr<TKDBTreeView> Retezcovy()
    {
        auto strom = std::make_unique<TKDBTreeView>();
        // String ids have to be asked for; a numeric tree would refuse a root id such as the
        // asterisk set next.
        strom->SetTypStromu(TKTreeNumStr::Retezcovy);
        strom->SetKorenID(QStringLiteral("*"));
        strom->SetTableName(QStringLiteral("TZKRET"));
        strom->SetTableName2(QStringLiteral("TZKRE2"));
        strom->SetNastaveni(Sloupce(QStringLiteral("TZKRET"), QStringLiteral("TZKRE2")));
        strom->SetDataBase(Session());
        return strom;
    }

    // Finds the first node with the caption among those already made, or returns null; children of
    // a level that was not read yet are not found.
    static TKTreeNode* Najdi(TKDBTreeView& strom, const QString& nadpis)
    {
        for (TKWTreeNode* n : strom.Items())
            if (n->Text() == nadpis)
                return static_cast<TKTreeNode*>(n);
        return nullptr;
    }

    // Lists the children from left to right in the tree's own order. The node must not be null, as
    // it is used unchecked.
    static QStringList Nadpisy(const TKWTreeNode* uzel)
    {
        QStringList nadpisy;
        for (int i = 0; i < uzel->Count(); ++i)
            nadpisy << uzel->Item(i)->Text();
        return nadpisy;
    }

    // The rows under the parent by their order: "name:order ...".
    QString Poradi(const char* otec)
    {
        // Sorting by id after the order keeps the text stable when two rows share an order. The
        // result comes from the table, so it shows what was written and not what the tree
        // believes.
        return Hodnota("SELECT string_agg(NAZEV_ZKSTR || ':' || PORADI_ZKSTR, ' ' ORDER BY PORADI_ZKSTR, ID_ZKSTR)"
                       " FROM TZKSTR WHERE OTEC_ZKSTR = $1::bigint",
                       {QString::fromLatin1(otec)});
    }

    // Collects over the whole test and is not cleared between steps.
    QStringList Hlaseni;
};

TEST_F(TKDBTreeViewTest, StatementsWriteNamesQuotedAndIdsAsLiterals)
{
    // Table, no second table, columns, root id, numeric ids, and a filter that has to turn up in
    // each statement reading a level.
    TKDefiniceStromu ciselny{QStringLiteral("TZKSTR"), QString(), Sloupce(QStringLiteral("TZKSTR")), QStringLiteral("0"),
                             false, QStringLiteral("TYP_ZKSTR > 0")};
    const TKSqlStromu c(ciselny, *Session());
    // The filter stands in parentheses, so that an OR inside it could not widen the condition on
    // the parent.
    EXPECT_EQ(c.Uroven(QStringLiteral("1")),
              QStringLiteral("SELECT `ID_ZKSTR`, `NAZEV_ZKSTR`, `TYP_ZKSTR`, `SLOZKA_ZKSTR`, `PORADI_ZKSTR` FROM `TZKSTR`"
                             " WHERE `OTEC_ZKSTR` = 1 and ( TYP_ZKSTR > 0 ) ORDER BY `PORADI_ZKSTR`"));
    // Returns those children of 0 that have children themselves, in one query for the whole level.
    // The table occurs twice and needs the two aliases; the filter applies to both, so a node
    // whose children are all filtered out does not count as a parent.
    EXPECT_EQ(c.Rozbalitelne(QStringLiteral("0")),
              QStringLiteral("SELECT TABA.`ID_ZKSTR` FROM `TZKSTR` AS TABA WHERE TABA.`OTEC_ZKSTR` = 0 and ( TYP_ZKSTR > 0 )"
                             " AND EXISTS (SELECT * FROM `TZKSTR` AS TABB WHERE TABB.`OTEC_ZKSTR` = TABA.`ID_ZKSTR`"
                             " and ( TYP_ZKSTR > 0 ))"));
    // The row with id 12 is left out of the maximum, so the order a node already has does not push
    // its own new order up.
    EXPECT_EQ(c.MaxPoradi(QStringLiteral("1"), QStringLiteral("12")),
              QStringLiteral("SET :Result = (SELECT MAX(`PORADI_ZKSTR`) FROM `TZKSTR` WHERE `OTEC_ZKSTR` = 1"
                             " and ( TYP_ZKSTR > 0 ) AND `ID_ZKSTR` <> 12)"));
    // A numeric tree takes no text for an id.
    EXPECT_ANY_THROW(c.Hodnota(QStringLiteral("1 OR 1=1")));

    TKDefiniceStromu retezcovy{QStringLiteral("TZKRET"), QStringLiteral("TZKRE2"),
                               Sloupce(QStringLiteral("TZKRET"), QStringLiteral("TZKRE2")), QStringLiteral("*"), true, {}};
    const TKSqlStromu r(retezcovy, *Session());
    // With two tables each column is written with its table in front and the rows are joined by
    // the id. The parent is now a quoted literal.
    EXPECT_EQ(r.Uroven(QStringLiteral("*")),
              QStringLiteral("SELECT `TZKRET`.`ID_ZKRET`, `TZKRE2`.`NAZEV_ZKRE2`, `TZKRE2`.`TYP_ZKRE2`, "
                             "`TZKRE2`.`SLOZKA_ZKRE2`, `TZKRET`.`PORADI_ZKRET` FROM `TZKRET`, `TZKRE2` WHERE "
                             "`TZKRET`.`ID_ZKRET` = `TZKRE2`.`ID_ZKRE2` AND `TZKRET`.`OTEC_ZKRET` = '*' ORDER BY "
                             "`TZKRET`.`PORADI_ZKRET`"));
    // The caption lives in the second table, so that one is updated. The id is a literal with its
    // apostrophe doubled, while the new caption is bound.
    EXPECT_EQ(r.Prejmenuj(QStringLiteral("*"), QStringLiteral("O'B")),
              QStringLiteral("UPDATE `TZKRE2` SET `NAZEV_ZKRE2` = :<Nadpis WHERE `ID_ZKRE2` = 'O''B'"));
    // One node is two rows here: place and order go to the first table, caption, type and folder
    // flag to the second, both under the same id.
    EXPECT_EQ(r.Vloz(QStringLiteral("A1"), QStringLiteral("C1")),
              QStringLiteral("INSERT INTO `TZKRET` (`OTEC_ZKRET`, `ID_ZKRET`, `PORADI_ZKRET`) VALUES ('A1', 'C1', :<Poradi);"
                             " INSERT INTO `TZKRE2` (`ID_ZKRE2`, `NAZEV_ZKRE2`, `TYP_ZKRE2`, `SLOZKA_ZKRE2`) VALUES ('C1',"
                             " :<Nadpis, :<Typ, :<JeSlozka)"));
}

TEST_F(TKDBTreeViewTest, LevelsLoadOnExpandAndMarkTheirParents)
{
    auto strom = Ciselny();
    ASSERT_TRUE(strom->NastaveniPlatne());
    // Of the nine rows only the three whose parent is the root id 0 are at the top.
    ASSERT_EQ(strom->TopCount(), 3);
    struct TPripad {
        const char* Nadpis;
        bool MaDeti;
        bool Slozka;
        int Obrazek;
    };
    // Being a folder and having children are separate facts: Kořen B is a folder without an
    // expander. The picture number is the type column.
    const TPripad pripady[] = {
        {"Kořen A", true, true, 5}, {"Kořen B", false, true, 5}, {"List C", false, false, 7}};
    for (const TPripad& p : pripady) {
        TKTreeNode* uzel = Najdi(*strom, QString::fromUtf8(p.Nadpis));
        ASSERT_NE(uzel, nullptr) << p.Nadpis;
        EXPECT_EQ(uzel->HasChildren(), p.MaDeti) << p.Nadpis;
        EXPECT_EQ(uzel->JeSlozka(), p.Slozka) << p.Nadpis;
        EXPECT_EQ(uzel->ImageIndex(), p.Obrazek) << p.Nadpis;
        // Even Kořen A, which has five rows below it, holds no nodes before it is opened; its
        // expander comes from the query for expandable rows.
        EXPECT_EQ(uzel->Count(), 0) << p.Nadpis;
    }
    TKTreeNode* a = Najdi(*strom, QStringLiteral("Kořen A"));
    a->setExpanded(true);
    EXPECT_EQ(Nadpisy(a), (QStringList{"A1", "A2", "A3", "A4", "A5"}));
    // Reading a level also marks which of its nodes can open: A1 has the row A11 below it, A2 has
    // none.
    EXPECT_TRUE(a->Item(0)->HasChildren());
    EXPECT_FALSE(a->Item(1)->HasChildren());

    // The pair of string tables.
    auto r = Retezcovy();
    ASSERT_EQ(r->TopCount(), 1);
    EXPECT_EQ(r->TopItem(0)->Text(), QStringLiteral("Účty"));
    r->TopItem(0)->setExpanded(true);
    // The caption is taken from the second table and the place in the tree from the first, joined
    // by the id B1.
    EXPECT_EQ(Nadpisy(r->TopItem(0)), QStringList{QStringLiteral("Pokladna")});
}

// Read whole, in any order, each level is ordered by the tree, a row
// without an order last; a leaf (a folder without children too) has its
// children: expanding it neither opens nor fills it, until it is given a
// child.
TEST_F(TKDBTreeViewTest, LeavesOfAStructureReadWholeOpenOnlyOnceGivenAChild)
{
    // A row without an order. Its id is the highest and its name sorts before A1, so only the rule
    // for missing orders explains where it ends up.
    Pg(QStringLiteral("INSERT INTO TZKSTR VALUES (16, 1, 'A0', 7, false, NULL)"));
    auto strom = Ciselny();
    // Returns the whole tree as one text: chr(30) parts the columns, chr(31) the rows within a
    // column. string_agg skips nulls, so the empty order is turned into an empty text; otherwise
    // the last column would be one entry short. The rows come in descending order, which forces
    // the tree to sort them itself.
    strom->SetSqlStruktury(QStringLiteral(
        "SET :Result = (SELECT concat_ws(chr(30), string_agg(CAST(r.OTEC_ZKSTR AS Text), chr(31)), "
        "string_agg(CAST(r.ID_ZKSTR AS Text), chr(31)), string_agg(r.NAZEV_ZKSTR, chr(31)), "
        "string_agg(CAST(r.TYP_ZKSTR AS Text), chr(31)), string_agg(CAST(r.SLOZKA_ZKSTR AS Text), chr(31)), "
        "string_agg(coalesce(CAST(r.PORADI_ZKSTR AS Text), ''), chr(31))) "
        "from (SELECT OTEC_ZKSTR, ID_ZKSTR, NAZEV_ZKSTR, TYP_ZKSTR, "
        "SLOZKA_ZKSTR, PORADI_ZKSTR from TZKSTR order by PORADI_ZKSTR desc) r)"));
    TKTreeNode* a = Najdi(*strom, QStringLiteral("Kořen A"));
    ASSERT_NE(a, nullptr);
    a->setExpanded(true);
    ASSERT_EQ(Nadpisy(a), (QStringList{"A1", "A2", "A3", "A4", "A5", "A0"}));
    EXPECT_EQ(strom->TopItem(0)->Text(), QStringLiteral("Kořen A"));
    struct TPripad {
        const char* Nadpis;
        bool Otevre;
        QStringList Deti;
    };
    // A1 is the only one with a child. Kořen B is a folder but has none, so it behaves like the
    // leaves: it stays closed and gets no expander.
    const TPripad pripady[] = {
        {"A1", true, {"A11"}}, {"A2", false, {}}, {"Kořen B", false, {}}, {"List C", false, {}}};
    for (const TPripad& p : pripady) {
        TKTreeNode* uzel = Najdi(*strom, QString::fromUtf8(p.Nadpis));
        ASSERT_NE(uzel, nullptr) << p.Nadpis;
        uzel->setExpanded(true);
        EXPECT_EQ(uzel->isExpanded(), p.Otevre) << p.Nadpis;
        EXPECT_EQ(uzel->HasChildren(), p.Otevre) << p.Nadpis;
        EXPECT_EQ(Nadpisy(uzel), p.Deti) << p.Nadpis;
    }
    // The handler must give the node its caption and id and set rezim to Novy for the insertion to
    // go on.
    strom->OnInserting = [](QObject*, TKTreeNode* uzel, bool&, TKNodeInsRezim& rezim) {
        uzel->SetText(QStringLiteral("Nový"));
        uzel->SetIdObjektu(QStringLiteral("20"));
        rezim = TKNodeInsRezim::Novy;
    };
    TKTreeNode* a2 = Najdi(*strom, QStringLiteral("A2"));
    // A2 counted as fully read with no children. The insertion has to lift that, otherwise the
    // node would refuse to open as it did in the loop.
    ASSERT_NE(strom->VlozUzel(a2), nullptr);
    EXPECT_TRUE(a2->HasChildren());
    a2->setExpanded(true);
    EXPECT_TRUE(a2->isExpanded());
    EXPECT_EQ(Nadpisy(a2), QStringList{QStringLiteral("Nový")});
    // The write dropped what the rebuild read: the nodes made from it keep
    // captions and ids of their own.
    EXPECT_EQ(Nadpisy(a), (QStringList{"A1", "A2", "A3", "A4", "A5", "A0"}));
    // The ids are compared separately, because captions could be right while a node pointed to
    // another row.
    QStringList idy;
    for (int i = 0; i < a->Count(); ++i)
        idy << static_cast<TKTreeNode*>(a->Item(i))->IdObjektu();
    EXPECT_EQ(idy, (QStringList{"11", "12", "13", "14", "15", "16"}));
    EXPECT_EQ(static_cast<TKTreeNode*>(a->Item(0)->Item(0))->IdObjektu(), QStringLiteral("111"));
}

// The structure's columns must be as many as the tree's and of one length:
// otherwise (a caption that holds a separator) the tree reads its levels one
// at a time and shows what the table holds, saying nothing. A level given in
// parts is shown whole; a failed statement is said and leaves the tree
// empty.
TEST_F(TKDBTreeViewTest, AStructureThatDoesNotFitIsReadLevelByLevel)
{
    struct TPripad {
        const char* Text;
        QStringList Nadpisy;
        bool Chyba;
    };
    const QStringList tabulka{QStringLiteral("Kořen A"), QStringLiteral("Kořen B"), QStringLiteral("List C")};
    // In these texts a semicolon stands for chr(30) and a bar for chr(31). In the second case the
    // top rows are a with order 2, d with 1 and e with none, which gives d, a, e, while b belongs
    // under id 1. The cases ending in tabulka have too few or too many columns, or columns of
    // unequal length.
    const TPripad pripady[] = {
        {"0;1;a;5;t;1", {"a"}, false},
        // A level's rows apart, another parent's between them, come
        // together in their order; no order last.
        {"0|1|0|0;1|2|3|4;a|b|d|e;5|5|5|;t|t|true|f;2|1|1|", {"d", "a", "e"}, false},
        {"0;1;a;5", tabulka, false},
        {"0|0;1|2;a;5|5;t|t;1|2", tabulka, false},
        {"0;1;a|b;5;t;1", tabulka, false},
        {"0;1;a;b;5;t;1", tabulka, false},
        {"0;1;a;5;t;1;x", tabulka, false},
        {"'chyba", {}, true},
    };
    for (const TPripad& p : pripady) {
        // The recorded windows are emptied, so that a message from one case is not blamed on the
        // next.
        okno->VymazVolani();
        auto strom = Ciselny();
        // translate puts the real separators in on the server. In the last case the leading
        // apostrophe closes the literal at once, and the statement cannot be parsed.
        strom->SetSqlStruktury(QStringLiteral("SET :Result = translate('%1', ';|', chr(30) || chr(31))")
                                   .arg(QString::fromUtf8(p.Text)));
        QStringList nahore;
        for (int i = 0; i < strom->TopCount(); ++i)
            nahore << strom->TopItem(i)->Text();
        EXPECT_EQ(nahore, p.Nadpisy) << p.Text;
        // Only the failed statement may speak up; falling back to reading by levels has to stay
        // silent.
        EXPECT_EQ(!okno->Volani().isEmpty(), p.Chyba) << p.Text << ": " << okno->Volani().join(u'|').toStdString();
    }
}

TEST_F(TKDBTreeViewTest, NamesThatAreNoColumnsMakeAnEmptyTree)
{
    struct TPripad {
        const char* Tabulka;
        const char* Sloupec;
    };
    // A column that is missing, a table name with a second statement attached, a column name that
    // would change the condition, and a missing table. All four end the same way, as invalid
    // settings and an empty tree.
    const TPripad pripady[] = {
        {"TZKSTR", "ID_NEEXISTUJE"},
        {"TZKSTR; DROP TABLE TZKSTR", "ID_ZKSTR"},
        {"TZKSTR", "ID_ZKSTR) OR (1=1"},
        {"TNEEXISTUJE", "ID_ZKSTR"},
    };
    for (const TPripad& p : pripady) {
        auto strom = std::make_unique<TKDBTreeView>();
        TNastaveni n = Sloupce(QStringLiteral("TZKSTR"));
        // Replaces only the id column and leaves the other names correct, so the refusal hangs on
        // this one name.
        n.NazevSyn = QString::fromLatin1(p.Sloupec);
        strom->SetKorenID(QStringLiteral("0"));
        strom->SetTableName(QString::fromLatin1(p.Tabulka));
        strom->SetNastaveni(n);
        strom->SetDataBase(Session());
        EXPECT_FALSE(strom->NastaveniPlatne()) << p.Tabulka << " " << p.Sloupec;
        EXPECT_EQ(strom->TopCount(), 0);
    }
    // Three top rows, five under Kořen A and one under A1 are still there, so the attached DROP
    // TABLE was not carried out.
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TZKSTR"), QStringLiteral("9"));
}

TEST_F(TKDBTreeViewTest, RenameWritesTheCaptionButNotAnApostrophe)
{
    auto strom = Ciselny();
    TKTreeNode* b = Najdi(*strom, QStringLiteral("Kořen B"));
    // The refusal is the tree's own: the statement binds the caption and would take the
    // apostrophe.
    EXPECT_FALSE(strom->MyEdited(b, QStringLiteral("B's")));
    EXPECT_EQ(b->Text(), QStringLiteral("Kořen B"));
    EXPECT_TRUE(strom->MyEdited(b, QStringLiteral("Větev B")));
    EXPECT_EQ(Hodnota("SELECT NAZEV_ZKSTR FROM TZKSTR WHERE ID_ZKSTR = 2"), QStringLiteral("Větev B"));

    auto r = Retezcovy();
    // For a pair of tables the new caption has to land in the second one, under the same id.
    EXPECT_TRUE(r->MyEdited(static_cast<TKTreeNode*>(r->TopItem(0)), QStringLiteral("Účty a pokladny")));
    EXPECT_EQ(Hodnota("SELECT NAZEV_ZKRE2 FROM TZKRE2 WHERE ID_ZKRE2 = 'A1'"), QStringLiteral("Účty a pokladny"));
}

TEST_F(TKDBTreeViewTest, InsertGivesTheFirstChildOfAnEmptyLevelOrderOne)
{
    auto strom = Ciselny();
    // Captured by reference and raised by each insertion, so it must live as long as the handler
    // is in use.
    int id = 20;
    strom->OnInserting = [&id](QObject*, TKTreeNode* uzel, bool&, TKNodeInsRezim& rezim) {
        // The caption uses the number before the next line raises it, so caption and id agree: the
        // first node is Nový 20 with the id 20, the second has 21.
        uzel->SetText(QStringLiteral("Nový %1").arg(id));
        uzel->SetIdObjektu(QString::number(id++));
        uzel->SetImage(7);
        rezim = TKNodeInsRezim::Novy;
    };
    TKTreeNode* b = Najdi(*strom, QStringLiteral("Kořen B"));
    ASSERT_NE(strom->VlozUzel(b), nullptr);
    ASSERT_NE(strom->VlozUzel(b), nullptr);
    // An empty level has no highest order, so the first child gets 1, and the next one 2.
    EXPECT_EQ(Poradi("2"), QStringLiteral("Nový 20:1 Nový 21:2"));
    EXPECT_EQ(Nadpisy(b), (QStringList{"Nový 20", "Nový 21"}));
    // The owner may cancel.
    strom->OnInserting = [](QObject*, TKTreeNode*, bool&, TKNodeInsRezim& rezim) { rezim = TKNodeInsRezim::Nic; };
    // Nic gives a null result and leaves the level as it was, so callers must be ready for null.
    EXPECT_EQ(strom->VlozUzel(b), nullptr);
    EXPECT_EQ(b->Count(), 2);
}

TEST_F(TKDBTreeViewTest, DeleteFollowsTheFlagsAndClosesTheGap)
{
    auto strom = Ciselny();
    TKTreeNode* a = Najdi(*strom, QStringLiteral("Kořen A"));
    a->setExpanded(true);
    // Removing order 2 moves the later siblings down by one: A3 goes from 3 to 2, A4 to 3 and A5
    // to 4.
    strom->SmazUzel(Najdi(*strom, QStringLiteral("A2")), 1);
    EXPECT_EQ(Poradi("1"), QStringLiteral("A1:1 A3:2 A4:3 A5:4"));
    EXPECT_EQ(Nadpisy(a), (QStringList{"A1", "A3", "A4", "A5"}));
    // The selection passes to the sibling that took the place of the deleted node.
    EXPECT_EQ(strom->Selected()->Text(), QStringLiteral("A3"));

    // A node with children needs flag 2; flag 4 spares the question.
    strom->SmazUzel(a, 1);
    EXPECT_NE(Najdi(*strom, QStringLiteral("Kořen A")), nullptr);
    // Prepared in advance for the question the next call asks. Answering No must leave the node
    // and its branch in place.
    runner->Odpovez(mrNo);
    strom->SmazUzel(a, 1 | 2);
    EXPECT_NE(Najdi(*strom, QStringLiteral("Kořen A")), nullptr);
    // value(0) gives an empty text when no box was shown, so the check fails without reading past
    // the list.
    EXPECT_TRUE(Hlaseni.value(0).contains(QStringLiteral("Uzel 'Kořen A' není prázdný")));
    // With flag 4 added there is no question, and the whole branch goes, the leaf A11 two levels
    // down included.
    strom->SmazUzel(a, 1 | 2 | 4);
    EXPECT_EQ(Najdi(*strom, QStringLiteral("Kořen A")), nullptr);
    EXPECT_EQ(Hodnota("SELECT string_agg(ID_ZKSTR::text, ' ' ORDER BY ID_ZKSTR) FROM TZKSTR"), QStringLiteral("2 3"));
    // The gap at the top is closed as well: Kořen B moves from 2 to 1 and List C from 3 to 2.
    EXPECT_EQ(Poradi("0"), QStringLiteral("Kořen B:1 List C:2"));
}

TEST_F(TKDBTreeViewTest, PosunUzelRotatesOrdersAndStopsAtTheEnds)
{
    auto strom = Ciselny();
    TKTreeNode* a = Najdi(*strom, QStringLiteral("Kořen A"));
    a->setExpanded(true);
    struct TPripad {
        const char* Nadpis;
        int Kroky;
        const char* Ocekavane;
    };
    // Each case starts from the result of the one before. A2 at place 2 goes up by 3 but stops at
    // 1. A1 at place 2 goes down by 2 to 4, and A3 and A4 each step up by one. A4 at place 3 goes
    // down by 10 and stops at 5.
    const TPripad pripady[] = {
        {"A2", -3, "A2:1 A1:2 A3:3 A4:4 A5:5"},
        {"A5", 1, "A2:1 A1:2 A3:3 A4:4 A5:5"},
        {"A2", -1, "A2:1 A1:2 A3:3 A4:4 A5:5"},
        {"A1", 2, "A2:1 A3:2 A4:3 A1:4 A5:5"},
        {"A4", 10, "A2:1 A3:2 A1:3 A5:4 A4:5"},
    };
    for (const TPripad& p : pripady) {
        strom->PosunUzel(Najdi(*strom, QString::fromLatin1(p.Nadpis)), p.Kroky);
        const QString ocekavane = QString::fromLatin1(p.Ocekavane);
        EXPECT_EQ(Poradi("1"), ocekavane) << p.Nadpis << " " << p.Kroky;
        QStringList vStromu;
        // Takes the part before the colon, so the sequence of nodes in the tree is checked against
        // the same expectation as the table.
        for (const QString& s : ocekavane.split(u' '))
            vStromu << s.section(u':', 0, 0);
        EXPECT_EQ(Nadpisy(a), vStromu) << p.Nadpis << " " << p.Kroky;
    }
}

TEST_F(TKDBTreeViewTest, MovesGoUnderFoldersOrToTheRootId)
{
    auto strom = Ciselny();
    // The tree needs a size and has to be shown, as the targets below are found from the positions
    // of the rows.
    strom->resize(300, 300);
    strom->show();
    TKTreeNode* a = Najdi(*strom, QStringLiteral("Kořen A"));
    a->setExpanded(true);
    TKTreeNode* a1 = Najdi(*strom, QStringLiteral("A1"));
    a1->setExpanded(true);
    // Filled in by PrijmeUpusteni; it is the second half of the answer.
    TKTreeNode* cil = nullptr;
    // Not on a leaf, nor on the node itself or below it.
    struct TPripad {
        const char* Tazeny;
        const char* Cil;
        bool Prijme;
    };
    // List C is no folder, A1 lies below Kořen A, and no node goes onto itself. Kořen B is empty
    // but a folder, so it accepts.
    const TPripad pripady[] = {
        {"A2", "List C", false}, {"Kořen A", "A1", false}, {"A1", "A1", false}, {"A2", "Kořen B", true}};
    for (const TPripad& p : pripady) {
        const QRect radek = strom->visualItemRect(Najdi(*strom, QString::fromUtf8(p.Cil)));
        EXPECT_EQ(strom->PrijmeUpusteni(Najdi(*strom, QString::fromUtf8(p.Tazeny)), radek.center(), cil), p.Prijme)
            << p.Tazeny << " " << p.Cil;
    }
    // The top left corner is the top level.
    EXPECT_TRUE(strom->PrijmeUpusteni(Najdi(*strom, QStringLiteral("A11")), QPoint(2, 3), cil));
    // Null together with an accepted drop means the top level, and not that there is no target.
    EXPECT_EQ(cil, nullptr);

    strom->Presun(Najdi(*strom, QStringLiteral("A11")), nullptr);
    // Moving to null writes the root id 0 as the parent. Three nodes stand there already, so the
    // order is 4.
    EXPECT_EQ(Hodnota("SELECT OTEC_ZKSTR || ':' || PORADI_ZKSTR FROM TZKSTR WHERE ID_ZKSTR = 111"), QStringLiteral("0:4"));
    EXPECT_EQ(strom->TopCount(), 4);
    // A11 was the only child, so A1 loses its expander.
    EXPECT_FALSE(a1->HasChildren());
    // Under a folder whose level is not read yet: it comes when it is.
    strom->Presun(Najdi(*strom, QStringLiteral("A3")), Najdi(*strom, QStringLiteral("Kořen B")));
    // The level that A3 left closes up, while in its new level it starts at 1.
    EXPECT_EQ(Poradi("1"), QStringLiteral("A1:1 A2:2 A4:3 A5:4"));
    EXPECT_EQ(Poradi("2"), QStringLiteral("A3:1"));
    TKTreeNode* b = Najdi(*strom, QStringLiteral("Kořen B"));
    EXPECT_TRUE(b->HasChildren());
    b->setExpanded(true);
    EXPECT_EQ(Nadpisy(b), QStringList{QStringLiteral("A3")});
}

TEST_F(TKDBTreeViewTest, AMoveTheServerRefusesIsNeitherShownNorSilent)
{
    // Row A3 may not be changed by the users.
    Pg(QStringLiteral("ALTER TABLE TZKSTR ENABLE ROW LEVEL SECURITY;"
                      "CREATE POLICY cti ON TZKSTR FOR SELECT USING (true);"
                      "CREATE POLICY zmen ON TZKSTR FOR UPDATE USING (ID_ZKSTR <> 13)"));
    // The policy lets all rows be read but keeps row 13 out of updates. PostgreSQL raises no error
    // for that, the update just touches no row, so the tree has to notice the missing change by
    // itself.
    auto strom = Ciselny();
    TKTreeNode* a = Najdi(*strom, QStringLiteral("Kořen A"));
    a->setExpanded(true);
    TKTreeNode* b = Najdi(*strom, QStringLiteral("Kořen B"));
    strom->Presun(Najdi(*strom, QStringLiteral("A3")), b);
    // The siblings must not be renumbered either: closing the gap behind a node that has stayed
    // would give A3 and A4 the same order.
    EXPECT_EQ(Poradi("1"), QStringLiteral("A1:1 A2:2 A3:3 A4:4 A5:5"));
    EXPECT_EQ(Nadpisy(a), (QStringList{"A1", "A2", "A3", "A4", "A5"}));
    // The target must not get an expander for a child that never came.
    EXPECT_FALSE(b->HasChildren());
    const QString volani = okno->Volani().join(u'|');
    EXPECT_TRUE(volani.contains(QStringLiteral("Uzel nelze přesunout"))) << volani.toStdString();
}

TEST_F(TKDBTreeViewTest, SelectingByIdWalksTheParentsWithinALimit)
{
    // A chain of 35 levels under Kořen B, and two rows that are each
    // other's parent.
    Pg(QStringLiteral("INSERT INTO TZKSTR SELECT 1000 + i, CASE WHEN i = 1 THEN 2 ELSE 999 + i END, 'Hloubka ' || i, 5,"
                      " true, 1 FROM generate_series(1, 35) AS i;"
                      "INSERT INTO TZKSTR VALUES (901, 902, 'Smyčka 1', 5, true, 1), (902, 901, 'Smyčka 2', 5, true, 1)"));
    auto strom = Ciselny();
    // No level below the top has been read yet, so the parents are looked up and opened on the way
    // to the node.
    strom->SelectNodeById(QStringLiteral("111"));
    ASSERT_NE(strom->Selected(), nullptr);
    EXPECT_EQ(strom->Selected()->Text(), QStringLiteral("A11"));
    EXPECT_TRUE(Najdi(*strom, QStringLiteral("A1"))->isExpanded());

    // Selecting walks 30 levels at most, expanding a path follows any depth;
    // a loop gives neither.
    struct TPripad {
        const char* Id;
        const char* Vybrany;
        const char* Rozbaleny;
    };
    // Hloubka 29 lies under Kořen B and 28 others, 30 nodes in all, which is just within the
    // limit. Hloubka 35 needs 36 nodes, so only the expanding reaches it. The rows 901 and 902
    // point at each other and never lead to the root.
    const TPripad pripady[] = {
        {"1029", "Hloubka 29", "Hloubka 29"}, {"1035", "", "Hloubka 35"}, {"901", "", ""}};
    const auto vybrany = [&strom] { return strom->Selected() ? strom->Selected()->Text() : QString(); };
    for (const TPripad& p : pripady) {
        // Cleared before each of the two calls, so that a selection left by one is not taken for
        // the result of the other.
        strom->SetSelected(nullptr);
        strom->SelectNodeById(QString::fromLatin1(p.Id));
        EXPECT_EQ(vybrany(), QString::fromLatin1(p.Vybrany)) << p.Id;
        strom->SetSelected(nullptr);
        strom->ExpandPathToId(QString::fromLatin1(p.Id));
        EXPECT_EQ(vybrany(), QString::fromLatin1(p.Rozbaleny)) << p.Id;
    }
    // Neither the limit nor the loop is reported to the user; the selection just stays empty.
    EXPECT_TRUE(Hlaseni.isEmpty());
}

TEST_F(TKDBTreeViewTest, RenumberingAndRefreshKeepTheSelection)
{
    // The sequence stays the same with gaps in it, so the renumbering has something to correct on
    // each level.
    Pg(QStringLiteral("UPDATE TZKSTR SET PORADI_ZKSTR = PORADI_ZKSTR * 10"));
    auto strom = Ciselny();
    strom->PrecislujPoradi();
    EXPECT_EQ(Poradi("1"), QStringLiteral("A1:1 A2:2 A3:3 A4:4 A5:5"));
    // The call takes no node and covers the top level and the levels below, although none of them
    // was opened.
    EXPECT_EQ(Poradi("0"), QStringLiteral("Kořen A:1 Kořen B:2 List C:3"));

    strom->SelectNodeById(QStringLiteral("11"));
    strom->Selected()->setExpanded(true);
    // Changed past the tree, which shows the old caption until it is refreshed.
    Pg(QStringLiteral("UPDATE TZKSTR SET NAZEV_ZKSTR = 'A1 nově' WHERE ID_ZKSTR = 11"));
    EXPECT_EQ(strom->RefreshObsah(), 1);
    // The selected node is asked for anew, as a pointer kept from before the refresh need not be
    // valid any more.
    ASSERT_NE(strom->Selected(), nullptr);
    EXPECT_EQ(strom->Selected()->Text(), QStringLiteral("A1 nově"));
    EXPECT_TRUE(strom->Selected()->isExpanded());
}

} // namespace
