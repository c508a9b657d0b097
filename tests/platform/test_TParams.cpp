/*
 * Checks how SQL text is turned into a list of parameters and how a parameter takes its type and
 * value. ParseSQL replaces named markers with "?" and can create one parameter per marker, in
 * order. Setters then fill the parameters, which are looked up by name regardless of case. Lists
 * can be copied, compared or filled from one another.
 */
#include "common/QtPrint.h"
#include "platform/data/TParams.h"

#include <gtest/gtest.h>

namespace {

// Collects the names by position, so repeats and their order stay visible.
QStringList Names(const TParams& params)
{
    QStringList names;
    for (int i = 0; i < params.Count(); ++i)
        names << params[i]->Name();
    return names;
}

TEST(TParams, ParseSQLFindsParametersOutsideQuotesAndComments)
{
    struct Case {
        const char* sql;
        const char* parsed;
        QStringList names;
    };
    // Text in quotes, backticks or comments stays as it is, even when the quote is never closed,
    // and "::" or a colon before a space starts no parameter. A repeated name gives one entry per
    // occurrence, since each "?" needs its own value: ":a" used twice gives {"a", "a"}.
    const Case cases[] = {
        {"SELECT * FROM T WHERE A = :a AND B=:B_2", "SELECT * FROM T WHERE A = ? AND B=?", {"a", "B_2"}},
        {"SELECT ':x', \":y\", `:z` FROM T WHERE C = :c", "SELECT ':x', \":y\", `:z` FROM T WHERE C = ?", {"c"}},
        {"SELECT 1 -- :no\nFROM T /* :nor */ WHERE D=:d", "SELECT 1 -- :no\nFROM T /* :nor */ WHERE D=?", {"d"}},
        {"SELECT x::int FROM T WHERE E = :e", "SELECT x::int FROM T WHERE E = ?", {"e"}},
        {"UPDATE T SET A=:a WHERE A=:a", "UPDATE T SET A=? WHERE A=?", {"a", "a"}},
        {"SELECT * FROM T WHERE N = :\"Název s mezerou\"", "SELECT * FROM T WHERE N = ?", {"Název s mezerou"}},
        {"SELECT 'neukončený :x", "SELECT 'neukončený :x", {}},
        {"SELECT a: FROM T", "SELECT a: FROM T", {}},
        {"WHERE Č = :číslo", "WHERE Č = ?", {"číslo"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        TParams params;
        EXPECT_EQ(params.ParseSQL(QString::fromUtf8(c.sql), true), QString::fromUtf8(c.parsed));
        EXPECT_EQ(Names(params), c.names);
        // With false the text is only rewritten and the list stays empty.
        TParams untouched;
        untouched.ParseSQL(QString::fromUtf8(c.sql), false);
        EXPECT_EQ(untouched.Count(), 0);
    }
}

TEST(TParams, ParamByNameIgnoresCaseAndNamesTheMissingOne)
{
    TParams params;
    params.CreateParam(TFieldType::ftInteger, QStringLiteral("Id"), TParamType::ptInput);
    EXPECT_EQ(params.ParamByName(QStringLiteral("ID")), params[0]);
    // FindParam answers a missing name with nullptr, while ParamByName raises, so only the result
    // of the former needs a null check.
    EXPECT_EQ(params.FindParam(QStringLiteral("x")), nullptr);
    try {
        params.ParamByName(QStringLiteral("Nazev"));
        FAIL();
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message(), "Parametr 'Nazev' nebyl nalezen");
    }
}

TEST(TParams, TypedSettersSetTypeAndBound)
{
    TParams params;
    // The type starts as unknown because the setters below are to determine it.
    TParam* p = params.CreateParam(TFieldType::ftUnknown, QStringLiteral("p"), TParamType::ptInput);
    EXPECT_FALSE(p->Bound());
    EXPECT_TRUE(p->IsNull());
    p->SetAsInteger(5);
    EXPECT_EQ(p->DataType(), TFieldType::ftInteger);
    EXPECT_TRUE(p->Bound());
    EXPECT_EQ(p->AsString(), "5");
    p->SetAsFloat(2.5);
    EXPECT_EQ(p->DataType(), TFieldType::ftFloat);
    EXPECT_EQ(p->AsString(), "2,5");
    // The setter stores the text without checking it; whether it is a number shows only when it is
    // read as one.
    p->SetAsString(QStringLiteral("12"));
    EXPECT_EQ(p->AsInteger(), 12);
    p->SetAsString(QStringLiteral("x"));
    EXPECT_THROW(p->AsInteger(), EConvertError);
    // The raw value counts ten-thousandths, so 123456 is 12,3456, and the text 1,25 reads back as
    // raw 12500.
    p->SetAsCurrency(Currency::FromRaw(123456));
    EXPECT_EQ(p->DataType(), TFieldType::ftCurrency);
    EXPECT_EQ(p->AsString(), "12,3456");
    EXPECT_EQ(p->AsFloat(), 12.3456);
    p->SetAsString(QStringLiteral("1,25"));
    EXPECT_EQ(p->AsCurrency(), Currency::FromRaw(12500));
    p->SetAsDate(QDate(2024, 3, 1));
    // A date read as date and time gets midnight.
    EXPECT_EQ(p->AsDateTime(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
    p->Clear();
    EXPECT_TRUE(p->IsNull());
    // A cleared parameter reads as zero and does not raise.
    EXPECT_EQ(p->AsInteger(), 0);

    TParam* q = params.CreateParam(TFieldType::ftUnknown, QStringLiteral("q"), TParamType::ptOutput);
    // A plain SetValue takes the type from the variant, here a 64-bit integer, and keeps the
    // direction of the parameter.
    q->SetValue(QVariant(qint64(7)));
    EXPECT_EQ(q->DataType(), TFieldType::ftLargeint);
    EXPECT_EQ(q->ParamType(), TParamType::ptOutput);
}

TEST(TParams, AssignValuesCopiesMatchingNamesOnly)
{
    TParams target;
    target.CreateParam(TFieldType::ftInteger, QStringLiteral("A"), TParamType::ptInput);
    target.CreateParam(TFieldType::ftString, QStringLiteral("B"), TParamType::ptInput);
    TParams source;
    source.CreateParam(TFieldType::ftInteger, QStringLiteral("a"), TParamType::ptInput)->SetAsInteger(1);
    source.CreateParam(TFieldType::ftInteger, QStringLiteral("C"), TParamType::ptInput)->SetAsInteger(3);
    // Only "a" has a partner in the target. "C" is not added, and "B" stays unbound because the
    // source has no value for it.
    target.AssignValues(source);
    EXPECT_EQ(target.Count(), 2);
    EXPECT_EQ(target.ParamByName(QStringLiteral("A"))->AsInteger(), 1);
    EXPECT_FALSE(target.ParamByName(QStringLiteral("B"))->Bound());
    TParams copy;
    copy.Assign(&target);
    EXPECT_TRUE(copy.IsEqual(target));
    // Names are parted by semicolons and paired with the values by position.
    copy.SetParamValues(QStringLiteral("A;B"), QVariantList{2, QStringLiteral("x")});
    EXPECT_EQ(copy.ParamValues(QStringLiteral("A;B")), QVariant(QVariantList{2, QStringLiteral("x")}));
    // Changing the copy leaves the target alone, so the two are no longer equal.
    EXPECT_FALSE(copy.IsEqual(target));
}

} // namespace
