/*
 * Runs QueryClauses over literal query texts and checks the four fields of its answer: whether a
 * WHERE or an ORDER BY may still be added, which single table the rows come from, and whether the
 * text was readable at all. The first test walks a table of readable queries, the second a list of
 * texts that are refused. Each text is judged by itself, so cases can be added in any order.
 */
#include "kernel/sql/SqlQueryClauses.h"

#include "common/QtPrint.h"

#include <gtest/gtest.h>

namespace {

// Keywords count only as clauses of the query's own top level: not in a
// literal, a comment, a quoted name, a longer name or a subquery.
TEST(SqlQueryClauses, TopLevelClausesOnly)
{
    // A later clause shuts out the earlier ones: ORDER BY or LIMIT turns both flags off, while
    // WHERE turns off TakesWhere and leaves TakesOrder. GROUP BY, UNION or a query wholly in
    // parentheses also refuse a WHERE.
    struct TCase {
        const char* Text;
        bool TakesWhere;
        bool TakesOrder;
        // Schema and letter case are kept and quotes dropped, so a backquoted Sklad and Zboží give
        // Sklad.Zboží. Joins, groups and derived tables give an empty name.
        const char* SingleTable;
    };
    const TCase cases[] = {
        {"SELECT * FROM t", true, true, "t"},
        {"select * from t where\ta=1", false, true, "t"},
        {"SELECT * FROM t WHERE(a=1)", false, true, "t"},
        {"SELECT * FROM t ORDER BY a", false, false, "t"},
        {"SELECT * FROM t LIMIT 5", false, false, "t"},
        {"SELECT * FROM t LIMIT 5, 10", false, false, "t"},
        {"SELECT 'WHERE x ORDER BY y LIMIT 1' AS w FROM t", true, true, "t"},
        {"SELECT a /* WHERE ORDER LIMIT */ FROM t -- ORDER BY a\n", true, true, "t"},
        {"SELECT `ORDER DATE`, `WHERE` FROM t", true, true, "t"},
        {"SELECT nowhere, orders, limits FROM t", true, true, "t"},
        {"SELECT a AS `WHERE` FROM t WHERE a=1", false, true, "t"},
        {"SELECT a, (SELECT max(b) FROM u WHERE u.a = t.a ORDER BY 1 LIMIT 1) AS m FROM t", true, true, "t"},
        {"SELECT * FROM (SELECT * FROM u WHERE b > 1 ORDER BY b LIMIT 3) x", true, true, ""},
        {"SELECT a FROM t WHERE a IN (SELECT a FROM u ORDER BY a LIMIT 2)", false, true, "t"},
        {"SELECT a, count(*) AS n FROM t GROUP BY a", false, true, ""},
        {"SELECT a FROM t GROUP BY a HAVING count(*) > 1", false, true, ""},
        {"SELECT a FROM t UNION SELECT a FROM u", false, true, ""},
        {"SELECT a FROM t UNION SELECT a FROM u ORDER BY a", false, false, ""},
        {"(SELECT a FROM t)", false, true, ""},
        {"SELECT t.a FROM t JOIN u ON u.a = t.a", true, true, ""},
        {"SELECT t.a FROM t, u", true, true, ""},
        {"SELECT z.a FROM sklad.zbozi z", true, true, "sklad.zbozi"},
        {"SELECT a FROM `Sklad`.`Zboží`", true, true, "Sklad.Zboží"},
        {"\u00DCSELECT a FROM t ORDER BY a", false, false, "t"},
    };
    for (const TCase& c : cases) {
        const TSqlQueryClauses clauses = QueryClauses(QString::fromUtf8(c.Text));
        EXPECT_TRUE(clauses.readable) << c.Text;
        EXPECT_EQ(clauses.takesWhere, c.TakesWhere) << c.Text;
        EXPECT_EQ(clauses.takesOrder, c.TakesOrder) << c.Text;
        EXPECT_EQ(clauses.singleTable, QString::fromUtf8(c.SingleTable)) << c.Text;
    }
}

// What is no one readable query is left as it stands.
TEST(SqlQueryClauses, NoReadableQuery)
{
    for (const char* text : {"", "SELECT * FROM", "SELECT a FROM t; SELECT b FROM u", "UPDATE t SET a = 1 WHERE b = 2",
                             "SELECT * FROM t WHERE 'open"}) {
        const TSqlQueryClauses clauses = QueryClauses(QString::fromUtf8(text));
        EXPECT_FALSE(clauses.readable) << text;
        // Both flags stay true here, even for the UPDATE that has a WHERE, so they mean nothing
        // until readable has been checked.
        EXPECT_TRUE(clauses.takesWhere) << text;
        EXPECT_TRUE(clauses.takesOrder) << text;
        EXPECT_TRUE(clauses.singleTable.isEmpty()) << text;
    }
}

} // namespace
