#include "kernel/KernelPipeline.h"

#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"

#include <gtest/gtest.h>

namespace {

using kernel::TPipelined;

// Statements sent together; whatever fails, the connection leaves pipeline
// mode and what the batch did before a statement libpq refused is undone.
class KernelPipeline : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cdp = Db.LoginSuperuser();
        ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE tah (n integer)"));
        // More parameters than the protocol carries: libpq refuses to send it.
        TooMany.Types.assign(70000, 0);
        TooMany.Values.assign(70000, std::nullopt);
    }

    QString Rows() { return test::SqlValue(Cdp, "SELECT count(*) FROM tah"); }

    test::TTestDatabase Db;
    cdp_t Cdp = nullptr;
    kernel::TCursorParams TooMany;
};

TEST_F(KernelPipeline, EveryFailureLeavesTheConnectionUsable)
{
    const TPipelined insert{"INSERT INTO tah VALUES (1)"};
    const TPipelined refused{"SELECT 1", &TooMany};
    const struct {
        const char* Name;
        std::vector<TPipelined> Statements;
        int Error;
        const char* Rows; // rows of the table after the batch
    } cases[] = {
        {"all run", {insert, {"SELECT 2"}}, 0, "1"},
        {"the server refuses the second", {insert, {"SELECT 1/0"}, insert}, KSE_BAD_DATA, "0"},
        {"libpq refuses the first", {refused, insert}, KSE_BAD_ARGUMENT, "0"},
        {"libpq refuses the third", {insert, insert, refused, insert}, KSE_BAD_ARGUMENT, "0"},
        {"in a transaction of the batch", {{"BEGIN"}, insert, refused}, KSE_BAD_ARGUMENT, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_FALSE(test::Sql(Cdp, "DELETE FROM tah"));
        std::vector<kernel::TPgResult> results;
        const bool failed = kernel::Pipeline(Cdp, Cdp->Conn, c.Statements, results);
        EXPECT_EQ(failed, c.Error != 0);
        EXPECT_EQ(cd_Sz_error(Cdp), c.Error);
        EXPECT_EQ(results.size(), c.Statements.size());
        EXPECT_EQ(PQpipelineStatus(Cdp->Conn), PQ_PIPELINE_OFF);
        if (PQtransactionStatus(Cdp->Conn) == PQTRANS_INERROR) {
            ASSERT_FALSE(test::Sql(Cdp, "ROLLBACK"));
        }
        EXPECT_EQ(PQtransactionStatus(Cdp->Conn), PQTRANS_IDLE);
        EXPECT_EQ(Rows(), QString::fromLatin1(c.Rows));
        // An ordinary call of the handle goes on.
        EXPECT_FALSE(cd_SQL_execute(Cdp, QStringLiteral("INSERT INTO tah VALUES (9)"), nullptr)) << cd_Sz_error(Cdp);
    }
}

// Statements without parameters go as one text: each result comes in its
// place, a comment that ends a statement does not swallow the next, and a
// failure keeps the results before it and skips the rest.
TEST_F(KernelPipeline, PlainStatementsGoAsOneTextEachWithItsResult)
{
    std::vector<kernel::TPgResult> results;
    ASSERT_FALSE(kernel::Pipeline(Cdp, Cdp->Conn,
        {{"SELECT 1 -- the first"}, {"INSERT INTO tah VALUES (1), (2)"}, {"SELECT count(*) FROM tah"}}, results));
    ASSERT_EQ(results.size(), 3u);
    EXPECT_STREQ(PQgetvalue(results[0].get(), 0, 0), "1");
    EXPECT_STREQ(PQcmdTuples(results[1].get()), "2");
    EXPECT_STREQ(PQgetvalue(results[2].get(), 0, 0), "2");

    kernel::TPgResult failure;
    EXPECT_TRUE(kernel::Pipeline(Cdp, Cdp->Conn, {{"SELECT 1"}, {"SELECT 1/0"}, {"INSERT INTO tah VALUES (3)"}},
                                 results, &failure));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_BAD_DATA);
    ASSERT_TRUE(failure);
    EXPECT_STREQ(PQresultErrorField(failure.get(), PG_DIAG_SQLSTATE), "22012");
    ASSERT_EQ(results.size(), 3u);
    EXPECT_TRUE(results[0]);
    EXPECT_FALSE(results[1]);
    EXPECT_FALSE(results[2]);
    EXPECT_EQ(Rows(), QStringLiteral("2"));
}

// Inside the handle's transaction a refused batch fails that transaction
// like a statement the server refuses; back at its savepoint the work
// before goes on.
TEST_F(KernelPipeline, ARefusedBatchInATransactionGoesBackToItsSavepoint)
{
    ASSERT_FALSE(cd_Start_transaction(Cdp));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO tah VALUES (1)"));
    std::vector<kernel::TPgResult> results;
    EXPECT_TRUE(kernel::Pipeline(Cdp, Cdp->Conn,
        {{"SAVEPOINT pokus"}, {"INSERT INTO tah VALUES (2)"}, {"SELECT 1", &TooMany}}, results));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_BAD_ARGUMENT);
    EXPECT_EQ(PQpipelineStatus(Cdp->Conn), PQ_PIPELINE_OFF);
    ASSERT_FALSE(test::Sql(Cdp, "ROLLBACK TO SAVEPOINT pokus"));
    EXPECT_EQ(Rows(), QStringLiteral("1"));
    ASSERT_FALSE(cd_Commit(Cdp));
    EXPECT_EQ(Rows(), QStringLiteral("1"));
}

} // namespace
