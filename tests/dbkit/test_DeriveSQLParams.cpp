#include "dbkit/DeriveSQLParams.h"
#include "dbkit/support/DataSetFixture.h"
#include "platform/Exception.h"
#include "common/QtPrint.h"

#include <gtest/gtest.h>

namespace {

using D = TSQLParamDir;

QString Describe(const TSQLParamScan& scan)
{
    QStringList parts;
    for (const auto& p : scan.Params)
        parts << p.Name + u'/' + QString::number(static_cast<int>(p.Direction));
    return parts.join(u' ');
}

} // namespace

TEST(DeriveSQLParams, FindsPlacesAndRewritesText)
{
    struct Case {
        const char* text;
        const char* rewritten;
        const char* params; // name/direction in collection order
    };
    const Case cases[] = {
        {"SELECT * FROM T WHERE A=:<a AND B=:>b AND C=:c", "SELECT * FROM T WHERE A=? AND B=? AND C=?",
         "a/1 b/2 c/3"},
        {"x :<>a :><b", "x ? ?", "a/3 b/3"},
        {"SET : Name = 1", "SET ? = 1", "Name/3"},
        {"A=:<a OR B=:a", "A=? OR B=?", "a/3"},
        {"A=:<a OR B=:<A", "A=? OR B=?", "a/1"},
        {"A=:>a OR B=:<a", "A=? OR B=?", "a/3"},
        {"X = '12:30' AND Y = \":q\" AND Z = 'it''s :q'", "X = '12:30' AND Y = \":q\" AND Z = 'it''s :q'", ""},
        {"X = 12:30", "X = 12:30", ""},
        {"-- :a\nB=:b /* :c */ {:d} // :e\n", "-- :a\nB=? /* :c */ {:d} // :e\n", "b/3"},
        {"A=:<`odd name:1` + 1", "A=? + 1", "odd name:1/1"},
        {"A=:LongParameterNameOverEighteen", "A=?", "LongParameterNameOverEighteen/3"},
        {"A=:<Čas_1", "A=?", "Čas_1/1"},
        {"'a'':b' = :c", "'a'':b' = ?", "c/3"},
        {"'a'\":b\" = :c", "'a'\":b\" = ?", "c/3"},
        // A comment that is not closed ends the scan; nothing after it is kept.
        {"A=:a /* :b", "A=?", "a/3"},
        {"SELECT 1", "SELECT 1", ""},
    };
    for (const Case& c : cases) {
        const TSQLParamScan scan = ScanSQLParams(QString::fromUtf8(c.text));
        EXPECT_EQ(scan.Text, QString::fromUtf8(c.rewritten)) << c.text;
        EXPECT_EQ(Describe(scan), QString::fromUtf8(c.params)) << c.text;
    }
}

TEST(DeriveSQLParams, PlacesPointAtTheirParameters)
{
    const TSQLParamScan scan = ScanSQLParams("A=:a AND B=:b AND C=:A");
    EXPECT_EQ(scan.Places, (std::vector<int>{0, 1, 0}));
}

TEST(DeriveSQLParams, ExistingParametersKeepOrderAndUnusedOnesGo)
{
    const std::vector<TSQLParamDecl> existing{{"z", D::Input}, {"b", D::Input}, {"gone", D::Output}};
    const TSQLParamScan scan = ScanSQLParams("A=:>a AND B=:>B AND Z=:<Z", existing);
    EXPECT_EQ(Describe(scan), "z/1 b/2 a/2");
    EXPECT_EQ(scan.Places, (std::vector<int>{2, 1, 0}));

    EXPECT_TRUE(ScanSQLParams("SELECT 1", existing).Params.empty());
}

TEST(DeriveSQLParams, ServerDescriptionsDecideDirections)
{
    TSQLParamScan scan = ScanSQLParams("A=:<a OR B=:a OR C=:c OR D=:d");
    ApplySQLParamDirections(scan, {D::Input, D::Input, D::Output});
    // d stands in the text but the server described only three places.
    EXPECT_EQ(Describe(scan), "a/1 c/2");
    EXPECT_EQ(scan.Places, (std::vector<int>{0, 0, 1, -1}));

    TSQLParamScan both = ScanSQLParams("A=:a OR B=:a");
    ApplySQLParamDirections(both, {D::Output, D::Input});
    EXPECT_EQ(Describe(both), "a/3");
}

TEST(DeriveSQLParams, RefusesUnclosedQuotedNameAndTooManyPlaces)
{
    EXPECT_THROW(ScanSQLParams("A=:`abc"), Exception);
    QString many;
    for (int i = 0; i <= MaxSQLParamPlaces; ++i)
        many += QStringLiteral(":p%1,").arg(i);
    EXPECT_THROW(ScanSQLParams(many), Exception);
    many.chop(many.size() - many.lastIndexOf(u':'));
    EXPECT_EQ(ScanSQLParams(many).Places.size(), size_t(MaxSQLParamPlaces));
}

TEST(DeriveSQLParams, Scanners)
{
    struct Case {
        const char* text;
        int pos;
        int comments; // SkipSQLComments
        int quoted;   // SkipSQLQuoted
    };
    const Case cases[] = {
        {"abc", 0, 0, 0},
        {"-- x\nab", 0, 5, 0},
        {"// x", 0, -1, 0},
        {"/* x */ a", 0, 7, 0},
        {"/* x *", 0, 6, 0},
        {"/* x ", 0, -1, 0},
        {"{ x }{y}z", 0, 8, 0},
        {"{ x ", 0, -1, 0},
        {"'ab''c'd", 0, 0, 7},
        {"\"ab", 0, 0, 3},
        {"x'a'", 1, 1, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SkipSQLComments(c.text, c.pos), c.comments) << c.text;
        EXPECT_EQ(SkipSQLQuoted(c.text, c.pos), c.quoted) << c.text;
    }
    int pos = 0;
    EXPECT_EQ(ReadSQLIdentifier(" \r\n\tName_1+", pos), "Name_1");
    EXPECT_EQ(pos, 10);
    pos = 0;
    EXPECT_EQ(ReadSQLIdentifier("1abc", pos), "");
    EXPECT_EQ(pos, 0);
    pos = 0;
    EXPECT_EQ(ReadSQLIdentifier("`a b`c", pos), "a b");
    EXPECT_EQ(pos, 5);
}

// Without a login the fields of a dataset give the types; a long text
// becomes a text-typed parameter and values are cleared.
class DeriveSQLParamsFromFields : public SQLQuovaDataSet {};

TEST_F(DeriveSQLParamsFromFields, FieldsOfTheSameNameGiveTypes)
{
    auto source = MakeDataSet(QStringLiteral("SELECT id, nazev, cena, CAST(nazev AS CLOB) AS popis FROM zbozi"));
    source->Open();
    TParams params;
    params.CreateParam(TFieldType::ftString, QStringLiteral("id"), TParamType::ptInput)->SetValue(7);
    const QStringList textNames = DeriveSQLParams(
        nullptr, QStringLiteral("SELECT * FROM zbozi WHERE id = :<id AND nazev = :nazev AND cena > :<cena "
                                "AND popis = :<popis AND jine = :<jine"),
        params, nullptr, source.get());
    struct Expected {
        const char* name;
        TFieldType type;
        int precision;
        int scale;
    };
    const Expected expected[] = {
        {"id", TFieldType::ftInteger, 0, 0},  {"nazev", TFieldType::ftWideString, 0, 0},
        {"cena", TFieldType::ftBCD, 12, 2},   {"popis", TFieldType::ftMemo, 0, 0},
        {"jine", TFieldType::ftUnknown, 0, 0},
    };
    ASSERT_EQ(params.Count(), 5);
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const TParam* p = params.FindParam(QString::fromLatin1(e.name));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->DataType(), e.type);
        EXPECT_EQ(p->Precision(), e.precision);
        EXPECT_EQ(p->NumericScale(), e.scale);
    }
    EXPECT_TRUE(params.FindParam(QStringLiteral("id"))->IsNull());
    EXPECT_EQ(params.FindParam(QStringLiteral("nazev"))->ParamType(), TParamType::ptInputOutput);
    EXPECT_EQ(textNames, QStringList{QStringLiteral("popis")});
}
