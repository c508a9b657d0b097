#include "kernel/sql/SqlQueryClauses.h"

#include "common/QtPrint.h"

#include <gtest/gtest.h>

namespace {

// Keywords count only as clauses of the query's own top level: not in a
// literal, a comment, a quoted name, a longer name or a subquery.
TEST(SqlQueryClauses, TopLevelClausesOnly)
{
    struct TCase {
        const char* Text;
        bool TakesWhere;
        bool TakesOrder;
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

// A select list that computes per row: subqueries and function calls, at
// any depth of an item; columns, literals and arithmetic do not.
TEST(SqlQueryClauses, ComputedColumns)
{
    struct TCase {
        const char* Text;
        bool Computed;
    };
    const TCase cases[] = {
        {"SELECT a, b FROM t ORDER BY a", false},
        {"SELECT a, 100 / (b - 7) AS c, 'x' FROM t", false},
        {"SELECT * FROM t", false},
        {"SELECT a, (SELECT max(b) FROM u WHERE u.a = t.a) AS m FROM t", true},
        {"SELECT a, 1 + coalesce(b, 0) AS c FROM t", true},
        {"SELECT a, CASE WHEN EXISTS (SELECT 1 FROM u) THEN 1 ELSE 0 END AS e FROM t", true},
        {"SELECT a FROM t WHERE b IN (SELECT b FROM u)", false},
        {"SELECT a FROM t UNION SELECT f(a) FROM u", false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(QueryClauses(QString::fromUtf8(c.Text)).computedColumns, c.Computed) << c.Text;
}

// What is no one readable query is left as it stands.
TEST(SqlQueryClauses, NoReadableQuery)
{
    for (const char* text : {"", "SELECT * FROM", "SELECT a FROM t; SELECT b FROM u", "UPDATE t SET a = 1 WHERE b = 2",
                             "SELECT * FROM t WHERE 'open"}) {
        const TSqlQueryClauses clauses = QueryClauses(QString::fromUtf8(text));
        EXPECT_FALSE(clauses.readable) << text;
        EXPECT_TRUE(clauses.takesWhere) << text;
        EXPECT_TRUE(clauses.takesOrder) << text;
        EXPECT_TRUE(clauses.singleTable.isEmpty()) << text;
    }
}

} // namespace
