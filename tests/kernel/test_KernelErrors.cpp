/*
 * Checks how errors from the server appear on a handle: as a kernel number, as contexts by level,
 * as a supplement and as a Czech text. A small table with a named primary key and one row gives
 * the statements something to fail on. The tests run a statement that fails, then query the handle
 * before another statement can change its state.
 */
#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"

#include <gtest/gtest.h>

namespace {

class KernelErrors : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cdp = Db.LoginSuperuser();
        // The constraint's name is what the supplement of a duplicate key gives back.
        ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE zbozi (kod text CONSTRAINT idx_kod PRIMARY KEY, cena numeric NOT NULL)"));
        ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO zbozi VALUES ('A1', 10)"));
    }

    struct TContext {
        // -1 stays if the call sets nothing, which keeps a failed query apart from EKT_NO, the
        // answer for a level without context.
        int Type = -1;
        QString Text;
    };
    TContext Context(int level)
    {
        TContext context;
        int p1, p2, p3, p4;
        if (Get_server_error_context(Cdp, level, context.Type, p1, p2, p3, p4))
            return context;
        Get_server_error_context_text(Cdp, level, context.Text);
        return context;
    }

    test::TTestDatabase Db;
    cdp_t Cdp = nullptr;
};

TEST_F(KernelErrors, DuplicateKeyFillsValueAndConstraint)
{
    EXPECT_TRUE(test::Sql(Cdp, "INSERT INTO zbozi VALUES ($1, 5)", {QStringLiteral("A1")}));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_KEY_DUPLICITY);
    // Levels may be read in any order: 0 holds the key value, 1 the index, and 2 is already past
    // the end.
    EXPECT_EQ(Context(1).Type, EKT_INDEX);
    const TContext key = Context(0);
    EXPECT_EQ(key.Type, EKT_KEY);
    EXPECT_EQ(key.Text, QStringLiteral(" [Key A1]"));
    EXPECT_EQ(Context(2).Type, EKT_NO);
    QString suppl;
    ASSERT_FALSE(Get_server_error_suppl(Cdp, suppl));
    EXPECT_EQ(suppl, QStringLiteral("idx_kod"));
}

TEST_F(KernelErrors, SuccessClearsTheError)
{
    EXPECT_TRUE(test::Sql(Cdp, "INSERT INTO zbozi VALUES ('A1', 5)"));
    EXPECT_FALSE(test::Sql(Cdp, "SELECT 1"));
    EXPECT_EQ(cd_Sz_error(Cdp), 0);
    EXPECT_EQ(Context(0).Type, EKT_NO);
    QString suppl;
    // With the error gone, asking for its supplement is itself a failure.
    EXPECT_TRUE(Get_server_error_suppl(Cdp, suppl));
}

TEST_F(KernelErrors, StatesMapToNumbers)
{
    struct Case {
        const char* Sql;
        int Error;
    };
    // The two RAISE cases differ in the state alone: without ERRCODE PostgreSQL uses P0001, which
    // counts as a routine's exception, while the explicit XX001 ends up as a general server error.
    const Case cases[] = {
        {"INSERT INTO zbozi VALUES ('B2', NULL)", KSE_NOT_NULL},
        {"SELECT * FROM nic_takoveho", KSE_OBJECT_NOT_FOUND},
        {"SELECT nic FROM zbozi", KSE_NO_COLUMN},
        {"SELEKT 1", KSE_SQL_SYNTAX},
        {"SELECT 1/0", KSE_BAD_DATA},
        {"CREATE TABLE zbozi (x integer)", KSE_OBJECT_EXISTS},
        {"DO $$ BEGIN RAISE EXCEPTION 'vlastni'; END $$", KSE_ROUTINE_EXCEPTION},
        {"DO $$ BEGIN RAISE EXCEPTION 'jina' USING ERRCODE = 'XX001'; END $$", KSE_SERVER_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Sql);
        EXPECT_TRUE(test::Sql(Cdp, c.Sql));
        EXPECT_EQ(cd_Sz_error(Cdp), c.Error);
    }
}

TEST_F(KernelErrors, ErrorTextsAreCzechWithTheServerMessage)
{
    QString text;
    // Without a handle the text is just the fixed sentence for the number; with one, as below, the
    // server's message follows on a second line.
    ASSERT_TRUE(Get_error_num_text(nullptr, KSE_CONNECTION_LOST, text));
    EXPECT_EQ(text, QStringLiteral("Spojení se serverem bylo přerušeno"));
    // An unknown number answers false; here true means success, unlike in the cd_ calls.
    EXPECT_FALSE(Get_error_num_text(nullptr, 4711, text));
    EXPECT_TRUE(test::Sql(Cdp, "DO $$ BEGIN RAISE EXCEPTION 'Doklad je uzavřen'; END $$"));
    ASSERT_TRUE(Get_error_num_text(Cdp, cd_Sz_error(Cdp), text));
    EXPECT_EQ(text, QStringLiteral("Výjimka vyvolaná procedurou na serveru\nDoklad je uzavřen"));
}

TEST_F(KernelErrors, RoutineThatRaisedIsInTheContext)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE FUNCTION kontrola() RETURNS void LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'ne'; END $$"));
    EXPECT_TRUE(test::Sql(Cdp, "SELECT kontrola()"));
    const TContext routine = Context(0);
    EXPECT_EQ(routine.Type, EKT_PROCEDURE);
    EXPECT_EQ(routine.Text, QStringLiteral("Procedura: kontrola"));
}

} // namespace
