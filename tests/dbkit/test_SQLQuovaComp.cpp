/*
 * Checks the SQL parser from the outside: a statement goes into the fixture's TSQLQuovaComp, and
 * the tests then read the tree of selects, columns, conditions, tables and joins it built, or the
 * message and position of the exception it raised. A fake schema with three tables answers the
 * questions about columns and key indexes that join resolution depends on, so no database is
 * needed. The order of calls is schema, text, Parse, and then WhereToJoins where wanted, which
 * changes the parsed tree in place. The fixture's Parse does the first three steps; some tests on
 * errors call SetText and Parse themselves.
 */
#include "dbkit/SQLQuovaComp.h"
#include "common/QtPrint.h"

#include <gtest/gtest.h>

#include <QMap>

namespace {

// Columns and key indexes of a few tables, as the database would describe them.
class FakeSchema : public ISQLQuovaCompSchema {
public:
    // The names are in upper case because the lookups below convert the requested name first. An
    // unlisted name, such as U or the prefixed appl.TOBJCT, gives an empty list. ID stands in both
    // TOBJCT and TUSER, and the USING and NATURAL cases rest on that.
    QMap<QString, QStringList> columns{
        {"TOBJCT", {"ID", "NAZEV", "ID_OWNER"}},
        {"TUSER", {"ID_USER", "ID", "JMENO"}},
        {"TPOL", {"ID_DOKL", "POLOZKA"}},
    };
    // A column listed here is unique in its table, which decides the dependent side of a join.
    // ID_USER is in backquotes, so joins on u.ID_USER resolve only if the quotes are ignored in
    // the comparison. TPOL has no entry, so neither of its columns counts as unique.
    QMap<QString, QStringList> keys{
        {"TOBJCT", {"ID"}},
        {"TUSER", {"`ID_USER`"}},
    };
    QStringList TableColumns(const QString& table) override { return columns.value(table.toUpper()); }
    // The same single column for whatever query is asked about; the derived table among the
    // unresolvable joins is compared through it as d.X.
    QStringList QueryColumns(const QString&) override { return {"X"}; }
    // Walks the left table's columns in their order and returns the first one that the right table
    // has too. For TUSER and TOBJCT, ID_USER is not in the right list, so the result is ID.
    // Without a common column the result is an empty string.
    QString NaturalJoinColumn(const QString& l, const QString& r) override
    {
        for (const QString& c : columns.value(l.toUpper()))
            if (columns.value(r.toUpper()).contains(c))
                return c;
        return {};
    }
    QStringList KeyIndexDefinitions(const QString& table) override { return keys.value(table.toUpper()); }
};

// GoogleTest builds a new fixture for each test, so a table class or schema set in one does not
// reach the next. schema is declared before comp and therefore outlives it, which matters because
// comp is handed just its address.
class SQLQuovaComp : public ::testing::Test {
protected:
    // number is passed on to the parser and asks for the table numbering that TableNameByNumber
    // reads. Tests that call this more than once fetch Select() again afterwards instead of
    // keeping pointers into the earlier tree.
    void Parse(const QString& text, bool number = false)
    {
        comp.SetSchema(&schema);
        comp.SetText(text);
        comp.Parse(number);
    }
    TSelect* Select() { return comp.FirstSelect(); }

    FakeSchema schema;
    TSQLQuovaComp comp;
};

} // namespace

TEST_F(SQLQuovaComp, SyntaxErrorsWithTheirPositions)
{
    struct Case {
        const char* text;
        const char* message;
        const char* at; // text from the error position on
    };
    // An empty last field means that the position is just behind the last character, as with a
    // parenthesis missing at the end. In the first case T is the table and x its alias, so y is
    // the first word that fits nowhere. An unterminated string is reported at its opening quote,
    // not where the text ran out. In x(p, q) the SELECT has one column, so the second name is one
    // too many and the position is that of q.
    const Case cases[] = {
        {"SELECT a FROM T x y", "Očekávám konec příkazu", "y"},
        {"SELECT a FROM T; x", "Očekávám konec příkazu", "x"},
        {"UPDATE T SET a = 1", "Příkaz není SELECT", "UPDATE T SET a = 1"},
        {"FROM T", "Příkaz není SELECT", "FROM T"},
        {"SELECT FROM T", "Očekávám definici sloupce", "FROM T"},
        {"SELECT a, FROM T", "Očekávám definici sloupce", "FROM T"},
        {"SELECT (a FROM T", "Očekávám pravou závorku", ""},
        {"SELECT a) FROM T", "Chyba v definici sloupce", ") FROM T"},
        {"SELECT a AS 1 FROM T", "Očekávám identifikátor", "1 FROM T"},
        {"SELECT a", "Očekávám FROM", ""},
        {"SELECT a FROM ,", "Očekávám jméno tabulky nebo SELECT", ","},
        {"SELECT a FROM T WHERE b = 'x", "Řetězec není ukončený", "'x"},
        {"SELECT `a FROM T", "Řetězec není ukončený", "`a FROM T"},
        {"SELECT a FROM T ORDER a", "Očekávám BY", "a"},
        {"SELECT a FROM T GROUP a", "Očekávám BY", "a"},
        {"SELECT a FROM T LEFT T2", "Očekávám JOIN", "T2"},
        {"SELECT a FROM T JOIN U USING a", "Očekávám levou závorku", "a"},
        {"SELECT a FROM T JOIN U USING (a", "Očekávám pravou závorku", ""},
        {"(SELECT a FROM T", "Očekávám pravou závorku", ""},
        {"SELECT a FROM T UNION CORRESPONDING BY a", "Očekávám levou závorku", "a"},
        {"SELECT a FROM T WHERE (b = 1", "Očekávám pravou závorku", ""},
        {"SELECT a FROM T x(p, q)", "Počet identifikátorů v seznamu přejmenování je větší než počet sloupců", "q)"},
        {"SELECT a FROM T x(1)", "Očekávám identifikátor", "1)"},
        {"SELECT a FROM (SELECT b FROM U", "Očekávám pravou závorku", ""},
    };
    for (const Case& c : cases) {
        // No schema is set in this test, so these errors have to come from the syntax alone.
        comp.SetText(QString::fromUtf8(c.text));
        try {
            comp.Parse(false);
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const ECompException& e) {
            EXPECT_EQ(e.ShortMessage(), QString::fromUtf8(c.message)) << c.text;
            // ErrorPos is an index into the text that the exception itself carries, so the two are
            // used together.
            EXPECT_EQ(e.Statement().mid(e.ErrorPos()), QString::fromUtf8(c.at)) << c.text;
        }
    }
}

TEST_F(SQLQuovaComp, ErrorMessageShowsTheTextAroundTheError)
{
    comp.SetText("SELECT a FROM T x y");
    try {
        comp.Parse(false);
        FAIL();
    } catch (const ECompException& e) {
        // The long message is the short one, an empty line, and the statement with a bar put in
        // before the character at the error position. This statement is short enough to be shown
        // whole.
        EXPECT_EQ(e.Message(), "Očekávám konec příkazu\r\n\r\nSELECT a FROM T x |y");
    }
    // Here y is at index 56. Going back 32 gives 24, the start of Ctyri, and going on 32 gives 88,
    // the blank after the equals sign. Both ends already fall between words, so the excerpt is cut
    // exactly there.
    const QString longText = "SELECT Jedna, Dva, Tri, Ctyri, Pet, Sest, Sedm FROM T x y "
                             "WHERE Nejaka_dlouha_podminka = 1 AND dalsi_podminka_ktera_je_dlouha = 2";
    comp.SetText(longText);
    try {
        comp.Parse(false);
        FAIL();
    } catch (const ECompException& e) {
        // 32 characters each way, widened to white space.
        EXPECT_EQ(e.Message(), "Očekávám konec příkazu\r\n\r\nCtyri, Pet, Sest, Sedm FROM T x |y WHERE "
                               "Nejaka_dlouha_podminka =");
    }
}

TEST_F(SQLQuovaComp, OneSelectOverOneTable)
{
    // Keywords in either case, leading blanks and a semicolon at the end are accepted. The blank
    // between DESC and the comma matters: without it DESC would stay in the item's text and
    // Descending would be false.
    Parse("  select distinct a, T.b AS bb, c INTO :>cc FROM appl.TOBJCT index IDX_ID T "
          "WHERE a = 1 GROUP BY a, b HAVING Count(*) > 1 ORDER BY a DESC , b ASC LIMIT 5, 10; ");
    TSelect* s = Select();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Distinct);
    ASSERT_EQ(s->Columns.size(), 3u);
    EXPECT_EQ(s->Columns[1]->Text, "T.b");
    EXPECT_EQ(s->Columns[1]->Alias, "bb");
    // The :> in front of the name is not part of Into.
    EXPECT_EQ(s->Columns[2]->Into, "cc");
    ASSERT_EQ(s->FromCount(), 1);
    auto* t = dynamic_cast<TDBTable*>(s->From[0].get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TableName, "appl.TOBJCT");
    EXPECT_EQ(t->IndexName, "IDX_ID");
    EXPECT_EQ(t->Alias, "T");
    EXPECT_EQ(s->GroupBy, (QStringList{"a", "b"}));
    ASSERT_TRUE(s->Having);
    EXPECT_EQ(s->Having->Items[0]->Text, "Count(*) > 1");
    // ORDER BY and LIMIT apply to the whole query, so they are held by the root, while GROUP BY
    // and HAVING are held by the SELECT.
    TQueryExpr* root = comp.Root();
    ASSERT_EQ(root->OrderBy.size(), 2u);
    EXPECT_TRUE(root->OrderBy[0]->Descending);
    EXPECT_EQ(root->OrderBy[1]->Text, "b");
    EXPECT_FALSE(root->OrderBy[1]->Descending);
    // With two numbers the offset comes first and the count second. Both are kept as text.
    EXPECT_EQ(root->LimitOffset, "5");
    EXPECT_EQ(root->LimitCount, "10");
    EXPECT_FALSE(comp.Complex());
}

TEST_F(SQLQuovaComp, KeywordsNeedASeparatorAfterThem)
{
    // ASCII( is a function call, ASC is no AS, and a keyword directly
    // followed by a comma stays part of the item's text.
    Parse("SELECT ASCII(a) FROM T ORDER BY a ASC , b DESC,c");
    EXPECT_EQ(Select()->Columns[0]->Text, "ASCII(a)");
    EXPECT_EQ(Select()->Columns[0]->Alias, "");
    const auto& order = comp.Root()->OrderBy;
    // The comma ends an item even when the keyword before it was not recognised, so there are
    // three: a, then b DESC as plain text, then c.
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]->Text, "a");
    EXPECT_EQ(order[1]->Text, "b DESC");
    EXPECT_FALSE(order[1]->Descending);
}

TEST_F(SQLQuovaComp, StringsAndLiterals)
{
    // Item texts keep the spelling of the statement, with the quotes, the doubled quote and the
    // DATE prefix. The comma inside the quoted name must not split the list, or there would be
    // five columns.
    Parse("SELECT 'it''s', X'0A', DATE'2024-03-05', \"a,b\" FROM T WHERE b = TIMESTAMP'2024-01-01 00:00:00'");
    const auto& cols = Select()->Columns;
    ASSERT_EQ(cols.size(), 4u);
    EXPECT_EQ(cols[0]->Text, "'it''s'");
    EXPECT_EQ(cols[2]->Text, "DATE'2024-03-05'");
    EXPECT_EQ(cols[3]->Text, "\"a,b\"");
    EXPECT_EQ(Select()->Where->Items[0]->Text, "b = TIMESTAMP'2024-01-01 00:00:00'");
}

TEST_F(SQLQuovaComp, SubQueriesInColumnsAndConditions)
{
    Parse("SELECT (SELECT Max(x) FROM U) AS m, a FROM T WHERE a IN (SELECT b FROM V) AND c = 1");
    TQColumn& m = *Select()->Columns[0];
    EXPECT_EQ(m.Alias, "m");
    EXPECT_EQ(m.Text, "(SELECT Max(x) FROM U)");
    ASSERT_EQ(m.SubQueries.size(), 1u);
    // Prefix holds the text in front of the subquery, here the parenthesis. The Text of the query
    // itself starts at SELECT and leaves out both parentheses.
    EXPECT_EQ(m.SubQueries[0].Prefix, "(");
    EXPECT_EQ(m.SubQueries[0].Query->Text, "SELECT Max(x) FROM U");
    const auto& where = Select()->Where->Items;
    ASSERT_EQ(where.size(), 2u);
    EXPECT_EQ(where[0]->SubQueries.size(), 1u);
    // A Connector is the operator that follows its item, so the last item of a list has End.
    EXPECT_EQ(where[0]->Connector, TCompToken::And);
    EXPECT_EQ(where[1]->Connector, TCompToken::End);
    // Subqueries do not make the query complex.
    EXPECT_FALSE(comp.Complex());
}

TEST_F(SQLQuovaComp, ConditionsSplitAtAndAndOrAndKeepGroups)
{
    // The AND that belongs to BETWEEN splits the text like any other, which gives the items a
    // BETWEEN 1 and 5. Code that walks Items must therefore not take each of them for a complete
    // condition.
    Parse("SELECT a FROM T WHERE a BETWEEN 1 AND 5 OR (b = 1 AND c = 2) AND (d + 1) > 2");
    const auto& where = Select()->Where->Items;
    ASSERT_EQ(where.size(), 4u);
    EXPECT_EQ(where[0]->Text, "a BETWEEN 1");
    EXPECT_EQ(where[0]->Connector, TCompToken::And);
    EXPECT_EQ(where[1]->Text, "5");
    EXPECT_EQ(where[1]->Connector, TCompToken::Or);
    ASSERT_TRUE(where[2]->Group);
    EXPECT_EQ(where[2]->Group->Items.size(), 2u);
    // A parenthesis that only opens an expression is no group.
    EXPECT_FALSE(where[3]->Group);
    EXPECT_EQ(where[3]->Text, "(d + 1) > 2");
}

// Found by the fuzz target: each parenthesis was tried as a group again for
// every reading of those around it, so twenty levels took minutes. A group
// that failed at one place is not tried there again; the groups that hold
// still come out as groups.
TEST_F(SQLQuovaComp, NestedParenthesesParseInLinearTries)
{
    // This opens 44 parentheses and closes none, so it has to fail. No time is asserted: trying
    // the same groups again and again would show as a run that takes far too long.
    const QString unclosed = QString("((SELECT a FROM T WHERE ").repeated(22) + "a";
    EXPECT_THROW(Parse(unclosed), ECompException);

    // Each of the 30 levels is a group of two items, (a = 1) and the next level, and the innermost
    // one ends with b = 2. The outer list therefore has two items: the whole nest, and the
    // comparison after AND, whose parentheses belong to an expression.
    Parse("SELECT a FROM T WHERE " + QString("((a = 1) OR ").repeated(30) + "b = 2" + QString(")").repeated(30)
          + " AND ((c + 1) * 2) > 3");
    const auto& where = Select()->Where->Items;
    ASSERT_EQ(where.size(), 2u);
    ASSERT_TRUE(where[0]->Group);
    EXPECT_EQ(where[0]->Group->Items.size(), 2u);
    EXPECT_TRUE(where[0]->Group->Items[0]->Group);
    EXPECT_FALSE(where[1]->Group);
    EXPECT_EQ(where[1]->Text, "((c + 1) * 2) > 3");
}

TEST_F(SQLQuovaComp, SetOperationsMakeTheQueryComplex)
{
    Parse("(SELECT a FROM T) UNION ALL SELECT b FROM U ORDER BY 1");
    EXPECT_TRUE(comp.Complex());
    EXPECT_FALSE(comp.IsSingleJoin());
    ASSERT_EQ(comp.Root()->TermCount(), 2);
    // The operation and its ALL are kept on the term in front of the operator.
    EXPECT_EQ(comp.Root()->Terms[0]->SetOperation, TCompToken::Union);
    EXPECT_TRUE(comp.Root()->Terms[0]->All);
    // The parenthesised single SELECT is unwrapped.
    EXPECT_NE(dynamic_cast<TSelect*>(comp.Root()->Terms[0].get()), nullptr);

    // The join in the first term could be resolved on its own, as ID and ID_USER are both keys. It
    // is the UNION that makes IsSingleJoin false.
    Parse("SELECT a FROM TOBJCT o JOIN TUSER u ON o.ID = u.ID_USER UNION SELECT b FROM U");
    EXPECT_FALSE(comp.IsSingleJoin());
}

TEST_F(SQLQuovaComp, JoinsAreResolvedAndTheDependentSideFound)
{
    struct Case {
        const char* text;
        bool single;     // IsSingleJoin
        unsigned flags;  // expected among the join's flags
        const char* dependent;
    };
    // The unique side has at most one row for a value, so the table on the other side is the
    // dependent one. In the first case ID_USER is the key of TUSER on the right, which leaves
    // TOBJCT. In the third the columns have no prefix and their tables are found through the
    // schema: ID is the key of TOBJCT on the left, so TPOL is dependent. With USING and NATURAL
    // the shared ID is a key of TOBJCT but not of TUSER.
    const Case cases[] = {
        {"SELECT * FROM TOBJCT o LEFT OUTER JOIN TUSER u ON o.ID_OWNER = u.ID_USER", true,
         jfLeft | jfOuter | jfOn | jfResolved | jfRightUnique, "TOBJCT"},
        {"SELECT * FROM TPOL p JOIN TOBJCT o ON (o.ID = p.ID_DOKL)", true,
         jfOn | jfResolved | jfRightUnique, "TPOL"},
        {"SELECT * FROM TOBJCT JOIN TPOL ON ID = ID_DOKL", true, jfResolved | jfLeftUnique, "TPOL"},
        {"SELECT * FROM TUSER INNER JOIN TOBJCT USING (ID)", true, jfInner | jfUsing | jfResolved | jfRightUnique,
         "TUSER"},
        {"SELECT * FROM TUSER NATURAL JOIN TOBJCT", true, jfNatural | jfResolved | jfRightUnique, "TUSER"},
    };
    for (const Case& c : cases) {
        Parse(c.text);
        EXPECT_EQ(comp.IsSingleJoin(), c.single) << c.text;
        auto* join = dynamic_cast<TJoin*>(Select()->From[0].get());
        ASSERT_NE(join, nullptr) << c.text;
        // Other bits may be set as well: the third case is an ON join but does not list jfOn.
        EXPECT_EQ(join->Flags & c.flags, c.flags) << c.text;
        auto* dep = dynamic_cast<TDBTable*>(join->DependentTable());
        ASSERT_NE(dep, nullptr) << c.text;
        EXPECT_EQ(dep->TableName, c.dependent) << c.text;
        // A resolved join is also entered in the list of its left table.
        EXPECT_EQ(join->Left.Table->Joins.size(), 1u);
    }
}

TEST_F(SQLQuovaComp, UnresolvableJoinsMakeTheQueryComplex)
{
    // A join resolves when it is one equality between columns of two database tables and at least
    // one of the columns is unique. In order, these cases have another comparison, two conditions,
    // two USING columns, a cross join, no condition, no unique column, and a derived table on one
    // side.
    for (const char* text : {
             "SELECT * FROM TOBJCT o JOIN TUSER u ON o.ID_OWNER > u.ID_USER",
             "SELECT * FROM TOBJCT o JOIN TUSER u ON o.ID = u.ID AND o.NAZEV = u.JMENO",
             "SELECT * FROM TOBJCT o JOIN TUSER u USING (ID, NAZEV)",
             "SELECT * FROM TOBJCT CROSS JOIN TUSER",
             "SELECT * FROM TOBJCT JOIN TUSER",
             "SELECT * FROM TOBJCT o JOIN TPOL p ON o.NAZEV = p.POLOZKA", // nothing unique
             "SELECT * FROM TOBJCT o JOIN (SELECT X FROM TUSER) d ON o.ID = d.X",
         }) {
        Parse(text);
        EXPECT_TRUE(comp.Complex()) << text;
        EXPECT_FALSE(comp.IsSingleJoin()) << text;
    }
}

TEST_F(SQLQuovaComp, TablesAreNumbered)
{
    // With an asterisk no column names a table, so the numbers follow FROM. They start at 1, and a
    // number past the last one gives an empty name.
    Parse("SELECT * FROM TOBJCT o JOIN TUSER u ON o.ID_OWNER = u.ID_USER", true);
    EXPECT_EQ(comp.TableNameByNumber(1), "o");
    EXPECT_EQ(comp.TableNameByNumber(2), "u");
    EXPECT_EQ(comp.TableNameByNumber(3), "");

    // Here the columns set the order, although FROM lists the tables the other way round: u.JMENO
    // makes u the first, and NAZEV, found in TOBJCT through the schema, makes that table the
    // second. The name is the alias where there is one. The schema has no x, and Upper(x) adds no
    // number.
    Parse("SELECT u.JMENO, NAZEV, Upper(x) FROM TOBJCT, TUSER u", true);
    EXPECT_EQ(comp.TableNameByNumber(1), "u");
    EXPECT_EQ(comp.TableNameByNumber(2), "TOBJCT");
    EXPECT_EQ(comp.TableCount(), 2);
}

TEST_F(SQLQuovaComp, WhereEqualitiesBecomeJoins)
{
    Parse("SELECT * FROM TOBJCT o, TUSER u WHERE o.ID_OWNER = u.ID_USER AND o.NAZEV = 'x'");
    EXPECT_FALSE(comp.IsSingleJoin());
    // Turns the two FROM entries into one join, built from the first condition, and takes that
    // condition out of WHERE.
    EXPECT_TRUE(comp.WhereToJoins());
    EXPECT_TRUE(comp.IsSingleJoin());
    auto* join = dynamic_cast<TJoin*>(Select()->From[0].get());
    ASSERT_NE(join, nullptr);
    // The flags are compared exactly here. jfFromWhere records where the condition came from, and
    // jfInner is not set, as no such word was in the statement.
    EXPECT_EQ(join->Flags, unsigned(jfOn | jfFromWhere | jfResolved | jfRightUnique));
    EXPECT_EQ(join->Condition, "o.ID_OWNER = u.ID_USER");
    const auto& where = Select()->Where->Items;
    ASSERT_EQ(where.size(), 1u);
    EXPECT_EQ(where[0]->Text, "o.NAZEV = 'x'");
    EXPECT_EQ(where[0]->Connector, TCompToken::End);

    // A remaining group gives its conditions to WHERE.
    Parse("SELECT * FROM TOBJCT o, TUSER u WHERE (o.NAZEV = 'x' OR o.ID = 1) AND o.ID_OWNER = u.ID_USER");
    EXPECT_TRUE(comp.WhereToJoins());
    // With the equality gone the group is alone in WHERE, so its two conditions can stand without
    // parentheses and keep their meaning.
    ASSERT_EQ(Select()->Where->Items.size(), 2u);
    EXPECT_EQ(Select()->Where->Items[0]->Connector, TCompToken::Or);

    // OR between conditions: nothing is moved.
    Parse("SELECT * FROM TOBJCT o, TUSER u WHERE o.ID_OWNER = u.ID_USER OR o.ID = 1");
    // Under OR the equality need not hold for a result row, and a join on it would lose rows that
    // qualify through o.ID = 1.
    EXPECT_FALSE(comp.WhereToJoins());
    EXPECT_EQ(Select()->FromCount(), 2);
}

TEST_F(SQLQuovaComp, DerivedTablesAndRenamingLists)
{
    // The list renames by position, and the names go to the columns of the SELECT that has the
    // derived table in its FROM: a gets p and b gets q.
    Parse("SELECT a, b FROM (SELECT x, y FROM U) AS d(p, q)");
    EXPECT_TRUE(comp.Complex());
    EXPECT_EQ(Select()->Columns[0]->Alias, "p");
    EXPECT_EQ(Select()->Columns[1]->Alias, "q");
    auto* derived = dynamic_cast<TSelect*>(Select()->From[0].get());
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->Alias, "d");
    EXPECT_EQ(derived->Text, "SELECT x, y FROM U");

    // Ownership moves to first, which from here on keeps the object alive; the raw pointer derived
    // is valid just as long as first holds it.
    auto first = Select()->TakeFirstFrom();
    EXPECT_EQ(first.get(), derived);
    EXPECT_EQ(Select()->FromCount(), 0);
}

TEST_F(SQLQuovaComp, CommentsAreSkipped)
{
    // The double dash runs to the line break and no further, or FROM would be swallowed with it.
    Parse("SELECT a /* , b */ -- , c\n FROM {x} T // the end");
    EXPECT_EQ(Select()->Columns.size(), 1u);
    EXPECT_EQ(dynamic_cast<TDBTable*>(Select()->From[0].get())->TableName, "T");
}

TEST_F(SQLQuovaComp, TableClassIsReplaceable)
{
    struct MyTable : TDBTable {};
    // The factory has to be in place before Parse, because the table objects are created while
    // parsing.
    comp.SetTableClass([] { return std::make_unique<MyTable>(); });
    Parse("SELECT a FROM T");
    EXPECT_NE(dynamic_cast<MyTable*>(Select()->From[0].get()), nullptr);
}

TEST_F(SQLQuovaComp, EveryCutOfAStatementParsesOrRaises)
{
    // The statement packs strings, a quoted name, subqueries, a renaming list and a UNION
    // together, so that the cuts also fall in the middle of each of them.
    const QString full = "SELECT DISTINCT o.ID, (SELECT Max(x) FROM U WHERE U.a = o.ID) AS m, `Na me` "
                         "FROM TOBJCT o LEFT OUTER JOIN TUSER u ON (o.ID_OWNER = u.ID_USER), "
                         "(SELECT b FROM V) d(p) WHERE (o.NAZEV = 'it''s' OR o.ID IN (1, 2)) AND d.p = 1 "
                         "GROUP BY o.ID HAVING Count(*) > 1 UNION SELECT 1 FROM W ORDER BY 1 DESC LIMIT 2, 3;";
    comp.SetSchema(&schema);
    for (int n = 0; n <= full.size(); ++n) {
        // The first round has an empty text. The same comp is used throughout, so a parse also has
        // to work after one that was broken off halfway.
        comp.SetText(full.left(n));
        try {
            comp.Parse(true);
            comp.WhereToJoins();
        } catch (const ECompException& e) {
            // Equality is allowed, since an error at the end of the text has the text's length as
            // its position. An exception of another type is not caught here and fails the test.
            EXPECT_LE(e.ErrorPos(), comp.Text().size());
        }
    }
}
