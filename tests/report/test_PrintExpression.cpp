// Value expressions: what the client evaluates (texts, names, sums, print
// functions joined by "+") and what goes to the server, which must be one
// expression of a select list and nothing that could change the statement.
#include "report/PrintExpression.h"
#include "report/PrintRows.h"
#include "report/PrintViewReader.h"

#include <gtest/gtest.h>

// Checks how a value expression is split between client and server. ReadClientExpression either
// breaks the text into terms or declines it. What it declines belongs to the server, where
// CheckServerExpression vets it, ReadsRow tells whether it depends on the current row, and
// ExpressionSelect places it in a statement.
TEST(PrintExpression, ClientTermsAreRead)
{
    using K = TPrintTerm::TKind;
    struct TCase {
        const char* Text;
        std::vector<std::pair<K, const char*>> Terms;
    };
    // Terms carry bare text: a sum keeps its column without the spaces around it, a function its
    // name without parentheses, a literal its content without quotes. A doubled quote inside a
    // literal stands for one, so "a ""b""" gives a "b".
    const TCase cases[] = {
        {"NAZEV_OBJCT", {{K::Name, "NAZEV_OBJCT"}}},
        {"sum(CASTKA)", {{K::Sum, "CASTKA"}}},
        {" SUM( CASTKA ) ", {{K::Sum, "CASTKA"}}},
        {"\"Strana \" + PageNo()", {{K::Literal, "Strana "}, {K::Function, "PageNo"}}},
        {"'Vytištěno ' + PrintDate() + \" \" + PrintTime()",
            {{K::Literal, "Vytištěno "}, {K::Function, "PrintDate"}, {K::Literal, " "}, {K::Function, "PrintTime"}}},
        {"\"a \"\"b\"\"\"", {{K::Literal, "a \"b\""}}},
    };
    for (const TCase& c : cases) {
        std::vector<TPrintTerm> terms;
        ASSERT_TRUE(ReadClientExpression(QString::fromUtf8(c.Text), terms)) << c.Text;
        // The loop below indexes both lists by the same i, so their sizes must agree first.
        ASSERT_EQ(terms.size(), c.Terms.size()) << c.Text;
        for (size_t i = 0; i < terms.size(); ++i) {
            EXPECT_EQ(terms[i].Kind, c.Terms[i].first) << c.Text;
            EXPECT_EQ(terms[i].Text, QString::fromUtf8(c.Terms[i].second)) << c.Text;
        }
    }
}

TEST(PrintExpression, OtherTextsAreTheServers)
{
    // One unsuitable part hands over the whole text: sum(CASTKA) + 1 begins with a client term,
    // but a bare number is none. An argument to PageNo, a dangling "+" and a sum over more than a
    // column are declined too.
    for (const char* text : {"DejNazevObjct_I(ID_ACTOR_OBJCT)", "CASTKA * 2", "sum(CASTKA) + 1", "PageNo(1)",
             "\"a\" +", "+ \"a\"", "CASE WHEN A THEN 1 END", "sum(A + B)", "12.5"}) {
        std::vector<TPrintTerm> terms;
        EXPECT_FALSE(ReadClientExpression(QString::fromUtf8(text), terms)) << text;
    }
}

TEST(PrintExpression, ServerExpressionsStayOneExpression)
{
    // Semicolons, dashes and the word from are harmless inside literals, as is FROM within
    // parentheses, so the check has to follow quotes and nesting, not just search for words. The 7
    // is the line number that the messages quote.
    for (const char* text : {"DejNazevObjct_I(ID_ACTOR_OBJCT)", "CASTKA * (1 + SAZBA / 100)", "'a;b' || \"--\"",
             "coalesce(NAZEV, 'from')", "(SELECT Count(*) FROM TOBJCT)"})
        EXPECT_NO_THROW(CheckServerExpression(QString::fromUtf8(text), 7)) << text;
    struct TCase {
        const char* Text;
        const char* Says;
    };
    // ExpressionSelect encloses the expression in parentheses, so it must neither close one it did
    // not open nor leave one open. The first text is refused for its ")" at depth zero, which
    // comes before its semicolon.
    const TCase refused[] = {
        {"1); DROP TABLE TOBJCT; SELECT (1", "uzavírá závorku"},
        {"1; DELETE FROM TOBJCT", "středník"},
        {"NAZEV -- x", "poznámku"},
        {"NAZEV /* x */", "poznámku"},
        {"A, B", "seznamem výrazů"},
        {"A FROM TOBJCT", "klauzuli FROM"},
        {"1 UNION SELECT heslo", "klauzuli UNION"},
        {"A INTO x", "klauzuli INTO"},
        {"lower(A", "neuzavřenou závorku"},
        {"'a", "neuzavřené uvozovky"},
    };
    for (const TCase& c : refused) {
        try {
            CheckServerExpression(QString::fromUtf8(c.Text), 7);
            ADD_FAILURE() << "accepted: " << c.Text;
        } catch (const EPrintView& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Pohled tisku, řádek 7:"))) << e.what();
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.Says))) << e.what();
        }
    }
}

TEST(PrintExpression, ServerValuesAreColumnsOfOneStatementOverTheRows)
{
    // Aliases are numbered from 1 in the order of the list, and q.* keeps the columns of the rows
    // beside them.
    EXPECT_EQ(TPrintRows::ExpressionSelect(QStringLiteral("SELECT * FROM T ORDER BY A"),
                  {QStringLiteral("DejNazevObjct_I(ID)"), QStringLiteral("A * 2")}),
        QStringLiteral("SELECT q.*, (DejNazevObjct_I(ID)) AS `_LUMRA_VYRAZ_1`, (A * 2) AS `_LUMRA_VYRAZ_2` "
                       "FROM (\r\nSELECT * FROM T ORDER BY A\r\n) q"));
    // Without a rows' query there is nothing to select from, so both q.* and FROM are left out.
    EXPECT_EQ(TPrintRows::ExpressionSelect(QString(), {QStringLiteral("Curr_Lumra_Date")}),
        QStringLiteral("SELECT (Curr_Lumra_Date) AS `_LUMRA_VYRAZ_1`"));
}

TEST(PrintExpression, AServerValueReadsItsRowByAFieldOrAParameter)
{
    // The fields are in upper case while some texts below are not; a match must also survive the
    // q. qualifier and backquotes. Unknown names such as `JINE` do not count as reading the row.
    const QStringList fields{QStringLiteral("ID_OBJCT"), QStringLiteral("CASTKA")};
    struct TCase {
        const char* Text;
        bool ReadsRow;
    };
    const TCase cases[] = {
        {"DejNazevObjct_I(Str2BigInt(GLINF_GetString(\"LUMRAVIA\", \"ID_USER_ORGAN\")))", false},
        {"Curr_Lumra_Date", false},
        {"nextval('CASTKA')", false},       // a field's name in a literal
        {"DejNazevObjct_I(id_objct)", true}, // names of any case
        {"CASTKA * 2", true},
        {"q.`Castka` + 1", true},
        {"`JINE` + 1", false},
        {"castka_s_dph(1)", false},         // a longer name is another one
        {"Dej_Cenu(:Id)", true},            // a parameter of the rows' query
        {"'neuzavřené", true},              // unreadable: evaluated with the rows
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ReadsRow(QString::fromUtf8(c.Text), fields), c.ReadsRow) << c.Text;
}
