/*
 * Checks how host variables of the dialect become numbered PostgreSQL parameters and how results
 * find their way back. A translation has one list of variables for the whole text; each statement
 * refers to it by index, through params for $1, $2 and so on and through outputs for the result
 * columns. A variable's direction comes from its use, except in CALL, where the mark decides.
 */
#include "kernel/sql/SqlNames.h"
#include "kernel/sql/TSqlTranslator.h"

#include "common/QtPrint.h"

#include <gtest/gtest.h>

namespace {

using Direction = TSqlHostVariable::Direction;

struct THostCase {
    const char* dialect;
    const char* postgres;
    const char* variables; // name:direction (i, o, io), in order of appearance
    // Indexes into the variables: $1 is bound to the variable at params[0].
    QList<int> params;
    // The first result column is written to the variable at outputs[0], and so on.
    QList<int> outputs;
    TSqlStatementText::Kind kind;
};

void PrintTo(const THostCase& c, std::ostream* os)
{
    *os << c.dialect;
}

QString Describe(const TSqlTranslation& t)
{
    QStringList parts;
    for (const auto& v : t.hostVariables)
        parts << v.name + QLatin1Char(':')
                     + (v.direction == TSqlHostVariable::In ? QStringLiteral("i")
                        : v.direction == TSqlHostVariable::Out ? QStringLiteral("o") : QStringLiteral("io"));
    return parts.join(QLatin1Char(' '));
}

class HostVariableTest : public ::testing::TestWithParam<THostCase> {};

TEST_P(HostVariableTest, BindsAsParameters)
{
    const THostCase& c = GetParam();
    TSqlTranslator translator;
    const auto t = translator.Translate(QString::fromUtf8(c.dialect));
    ASSERT_EQ(t->statements.size(), 1u);
    const TSqlStatementText& s = t->statements.front();
    EXPECT_EQ(s.sql, QString::fromUtf8(c.postgres));
    EXPECT_EQ(Describe(*t), QString::fromUtf8(c.variables));
    EXPECT_EQ(s.params, c.params);
    EXPECT_EQ(s.outputs, c.outputs);
    EXPECT_EQ(s.kind, c.kind);
}

// Id and :id are one variable, listed under its first spelling. In SET :Result = (SELECT ...
// :<Id), Result has index 0 but is only written, so $1 is Id: params {1}, outputs {0}. The mark :>
// does not make IdEmail an output when it is merely compared. LIMIT :Off, :Cnt keeps numbers by
// appearance, so the swapped clauses read $2 before $1.
const THostCase HostCases[] = {
    {"SELECT a FROM t WHERE ID = :Id AND X = :<In AND Y = :>IdEmail AND Z = : Spaced AND W = :id",
     "SELECT a FROM t WHERE id = $1 AND x = $2 AND y = $3 AND z = $4 AND w = $1", "Id:i In:i IdEmail:i Spaced:i",
     {0, 1, 2, 3}, {}, TSqlStatementText::Rows},
    {"SET :Result = (SELECT X INTO :Result FROM T WHERE ID = :<Id)", "SELECT (SELECT x FROM t WHERE id = $1)",
     "Result:o Id:i", {1}, {0}, TSqlStatementText::Values},
    {"SET :>X = :>X + 1", "SELECT $1 + 1", "X:io", {0}, {0}, TSqlStatementText::Values},
    {"SELECT a, b INTO :x, :>y FROM T WHERE c = :x", "SELECT a, b FROM t WHERE c = $1", "x:io y:o", {0}, {0, 1},
     TSqlStatementText::Values},
    {"UPDATE T SET X = :>Text WHERE ID = :>IdEmail", "UPDATE t SET x = $1 WHERE id = $2", "Text:i IdEmail:i", {0, 1}, {},
     TSqlStatementText::Command},
    {"SELECT * FROM T WHERE a = :`Weird Name`", "SELECT * FROM t WHERE a = $1", "Weird Name:i", {0}, {},
     TSqlStatementText::Rows},
    {"SELECT a FROM t LIMIT :Off, :Cnt", "SELECT a FROM t LIMIT $2 OFFSET $1", "Off:i Cnt:i", {0, 1}, {},
     TSqlStatementText::Rows},
};

INSTANTIATE_TEST_SUITE_P(Statements, HostVariableTest, ::testing::ValuesIn(HostCases));

TEST(HostVariables, CallArgumentsFollowTheirMarks)
{
    TSqlTranslator translator;
    const auto t = translator.Translate(QStringLiteral("CALL DETACHED P(:<A, :>B, :C, 1 + :D)"));
    ASSERT_EQ(t->statements.size(), 1u);
    const auto& s = t->statements.front();
    // B is output only but still fills its place as $2. D sits inside an expression, which cannot
    // receive a value, so it is input and its argument is recorded as -1.
    EXPECT_EQ(s.sql, QStringLiteral("CALL p($1, $2, $3, 1 + $4)"));
    EXPECT_EQ(Describe(*t), QStringLiteral("A:i B:o C:io D:i"));
    EXPECT_EQ(s.kind, TSqlStatementText::Call);
    EXPECT_TRUE(s.detached);
    EXPECT_EQ(s.routine, QStringLiteral("p"));
    EXPECT_EQ(s.arguments, (QList<int>{0, 1, 2, -1}));
    EXPECT_FALSE(translator.Translate(QStringLiteral("CALL P(1)"))->statements.front().detached);
}

TEST(HostVariables, SeveralStatementsShareTheVariablesButNumberTheirOwnParameters)
{
    TSqlTranslator translator;
    const auto t = translator.Translate(QStringLiteral("SET :A = 1; UPDATE T SET X = :B WHERE Y = :A; SELECT :B"));
    ASSERT_EQ(t->statements.size(), 3u);
    EXPECT_EQ(Describe(*t), QStringLiteral("A:io B:i"));
    EXPECT_EQ(t->statements[0].sql, QStringLiteral("SELECT 1"));
    EXPECT_EQ(t->statements[0].outputs, QList<int>{0});
    EXPECT_EQ(t->statements[1].sql, QStringLiteral("UPDATE t SET x = $1 WHERE y = $2"));
    // This statement meets B first, so $1 is variable 1 and $2 is variable 0. A is in/out because
    // the first statement writes it and this one reads it.
    EXPECT_EQ(t->statements[1].params, (QList<int>{1, 0}));
    EXPECT_EQ(t->statements[2].sql, QStringLiteral("SELECT $1"));
    EXPECT_EQ(t->statements[2].params, QList<int>{1});
}

// Values never become SQL text: a host variable that holds SQL stays a parameter.
TEST(HostVariables, NeverSpliced)
{
    TSqlTranslator translator;
    const auto t = translator.Translate(QStringLiteral("SELECT * FROM T WHERE N = :`x'; DROP TABLE T; --`"));
    EXPECT_EQ(t->statements.front().sql, QStringLiteral("SELECT * FROM t WHERE n = $1"));
    EXPECT_EQ(t->hostVariables.front().name, QStringLiteral("x'; DROP TABLE T; --"));
}

TEST(Filter, TranslatesAnExpressionWithParametersAfterTheCommand)
{
    TSqlTranslator translator;
    // The 3 is the first free number after the command's own parameters: Prefix becomes $3 and N
    // $4, while params still counts the filter's variables from 0. Order is a reserved word and
    // stays quoted.
    const auto t = translator.TranslateFilter(QStringLiteral("NAZEV .= :<Prefix AND Typ = null OR `Order` = :N + 1"), 3);
    ASSERT_EQ(t->statements.size(), 1u);
    EXPECT_EQ(t->statements.front().sql,
              QStringLiteral("_lumra_sys.begins_with(nazev, $3) AND typ IS NULL OR \"order\" = $4 + 1"));
    EXPECT_EQ(t->statements.front().params, (QList<int>{0, 1}));
    EXPECT_EQ(translator.TranslateFilter(QStringLiteral("A = :x"))->statements.front().sql, QStringLiteral("a = $1"));
}

} // namespace
