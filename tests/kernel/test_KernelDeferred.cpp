/*
 * Sends inserts without waiting for their answers and checks that the next call on the same handle
 * takes the answer due, whatever that call is. The fixture prepares one insert into a table whose
 * CHECK refuses values from 100 up; Defer then sends it with a handler that counts failures. Tests
 * read the handle's Deferred to see whether an answer is still due, make the next call, and
 * compare row counts, errors and handler calls. The order matters: a statement made only to count
 * rows takes the answer too, so Deferred is read before it.
 */
#include "kernel/KernelDeferred.h"

#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/HostVarsTest.h"
#include "kernel/Kernel.h"
#include "kernel/KernelPipeline.h"
#include "kernel/KernelTestSql.h"

#include <gtest/gtest.h>

namespace {

// Run and Defer share this exact text, since being prepared goes by the text: a variant with "+ 0"
// counts as not prepared yet in the last test.
const QString Insert = QStringLiteral("INSERT INTO odlozene (n) VALUES (:<N)");

// A statement whose answer the caller does not wait for: the handle's next
// step takes it first, whatever the step is.
class KernelDeferred : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cdp = Db.LoginSuperuser();
        ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE public.odlozene (_recnum serial, n integer CHECK (n < 100))"));
        // With the 1 that the preparing run adds below, a test starts from two rows, 0 and 1. The
        // fixed counts of 3 and 4 in the tests build on this.
        ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO public.odlozene (n) VALUES (0)"));
        ASSERT_FALSE(cd_Find_object(Cdp, QStringLiteral("public.odlozene"), CATEG_TABLE, Table));
        // Its first run prepares it: only a prepared statement goes without waiting.
        ASSERT_FALSE(Run(Insert, 1)) << cd_Sz_error(Cdp);
    }

    // Runs to the end and answers true on failure, as the cd_ calls do, so a failed check is known
    // on return.
    bool Run(const QString& text, int n)
    {
        test::THostVars vars;
        vars.Add("N", HV_INPUT, KT_INT32);
        vars.Set("N", QByteArray::number(n).constData());
        uint32_t results[SQL_RESULT_COUNT] = {};
        return cd_SQL_host_execute(Cdp, text, results, vars.Data(), vars.Count());
    }

    // Sends the insert of n; a later failure is counted with its error.
    bool Defer(int n)
    {
        // These variables are gone when Defer returns, which may be before the answer is read; the
        // handler therefore captures the fixture alone.
        test::THostVars vars;
        vars.Add("N", HV_INPUT, KT_INT32);
        vars.Set("N", QByteArray::number(n).constData());
        return cd_SQL_host_execute_deferred(Cdp, Insert, vars.Data(), vars.Count(), [this] {
            ++Failures;
            // Has to be read inside the handler: once the next statement is over, the handle holds
            // that statement's own error, possibly 0.
            FailureError = cd_Sz_error(Cdp);
        });
    }

    int Rows(cdp_t cdp) { return test::SqlValue(cdp, "SELECT count(*) FROM public.odlozene").toInt(); }

    test::TTestDatabase Db;
    cdp_t Cdp = nullptr;
    tobjnum Table = NOOBJECT;
    int Failures = 0;
    int FailureError = 0;
};

TEST_F(KernelDeferred, EveryNextStepSeesItsEffect)
{
    // Captures nothing and takes the handle as an argument, so that the transaction case below can
    // call it as well.
    const auto count = [](cdp_t cdp) {
        test::THostVars vars;
        vars.Add("Pocet", HV_OUTPUT, KT_INT32);
        uint32_t results[SQL_RESULT_COUNT] = {};
        EXPECT_FALSE(cd_SQL_host_execute(cdp, QStringLiteral("SET :Pocet = (SELECT count(*) FROM odlozene)"), results,
                                         vars.Data(), vars.Count()))
            << cd_Sz_error(cdp);
        return vars.Get("Pocet").toInt();
    };
    const struct {
        const char* Name;
        std::function<int(cdp_t)> Step; // the rows the step sees
    } cases[] = {
        {"statement", count},
        {"cursor open and fetch",
         [](cdp_t cdp) {
             tcursnum cursor = 0;
             // Stays -1 if the count fails, which can't equal before + 1.
             trecnum rows = -1;
             EXPECT_FALSE(cd_Open_cursor_direct(cdp, QStringLiteral("SELECT n FROM odlozene"), cursor));
             EXPECT_FALSE(cd_Rec_cnt(cdp, cursor, rows));
             EXPECT_FALSE(cd_Close_cursor(cdp, cursor));
             return int(rows);
         }},
        {"transaction start and commit",
         [count](cdp_t cdp) {
             EXPECT_FALSE(cd_Start_transaction(cdp, false)) << cd_Sz_error(cdp);
             // Checked before the count runs, since the count would take the answer itself and
             // hide a start that had left it.
             EXPECT_FALSE(cdp->Deferred) << "taken by the start";
             const int rows = count(cdp);
             EXPECT_FALSE(cd_Commit(cdp)) << cd_Sz_error(cdp);
             return rows;
         }},
        {"lock",
         [this](cdp_t cdp) {
             // Record 1 is SetUp's row 0, the first number the serial gives.
             EXPECT_FALSE(cd_Write_lock_record(cdp, Table, 1)) << cd_Sz_error(cdp);
             EXPECT_FALSE(cdp->Deferred) << "taken by the lock";
             EXPECT_FALSE(cd_Write_unlock_record(cdp, Table, 1)) << cd_Sz_error(cdp);
             return test::SqlValue(cdp, "SELECT count(*) FROM public.odlozene").toInt();
         }},
        {"pipeline",
         [](cdp_t cdp) {
             std::vector<kernel::TPgResult> results;
             EXPECT_FALSE(kernel::Pipeline(cdp, cdp->Conn, {{"SELECT count(*) FROM public.odlozene"}}, results));
             // Anything but exactly one result turns into -1 and fails the comparison in the loop.
             return results.size() == 1 && results[0] ? kernel::Text(results[0].get(), 0, 0).toInt() : -1;
         }},
        {"logout",
         [this](cdp_t cdp) {
             // Has to stay the last case, because it ends the login that the other cases work
             // with. The rows are then counted over a new login, while the loop still reads
             // Deferred from the old handle.
             EXPECT_FALSE(cd_Logout(cdp));
             return Rows(Db.LoginSuperuser());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Taken anew for each case, as the inserted rows stay: the first case goes from 2 to 3,
        // the second from 3 to 4.
        const int before = Rows(Cdp);
        ASSERT_FALSE(Defer(5)) << cd_Sz_error(Cdp);
        EXPECT_TRUE(Cdp->Deferred) << "sent without waiting";
        EXPECT_EQ(c.Step(Cdp), before + 1);
        EXPECT_FALSE(Cdp->Deferred);
        EXPECT_EQ(Failures, 0);
    }
}

// A cursor opened before reads on: its fetch takes the answer first, and
// the next cursor sees the row.
TEST_F(KernelDeferred, AFetchOfACursorOpenedBeforeTakesTheAnswer)
{
    tcursnum cursor = 0;
    ASSERT_FALSE(cd_Open_cursor_direct(Cdp, QStringLiteral("SELECT n FROM odlozene ORDER BY n"), cursor));
    ASSERT_FALSE(Defer(5));
    ASSERT_TRUE(Cdp->Deferred);
    std::vector<char> buffer(64);
    EXPECT_FALSE(cd_Read_record(Cdp, cursor, 1, buffer.data(), int(buffer.size()))) << cd_Sz_error(Cdp);
    EXPECT_FALSE(Cdp->Deferred);
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    trecnum rows = -1;
    ASSERT_FALSE(cd_Open_cursor_direct(Cdp, QStringLiteral("SELECT n FROM odlozene"), cursor));
    EXPECT_FALSE(cd_Rec_cnt(Cdp, cursor, rows));
    // The rows 0 and 1 from SetUp and the deferred 5.
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(Failures, 0);
}

TEST_F(KernelDeferred, AFailureReportsOnceAndTheNextStatementSucceeds)
{
    // 500 breaks n < 100, yet the call answers false because nobody has read the server's answer;
    // the handler hears of it during the Run below.
    ASSERT_FALSE(Defer(500)) << "the check fails on the server, after the call";
    EXPECT_EQ(Failures, 0);
    EXPECT_FALSE(Run(Insert, 7)) << cd_Sz_error(Cdp);
    EXPECT_EQ(cd_Sz_error(Cdp), 0);
    EXPECT_EQ(Failures, 1);
    EXPECT_EQ(FailureError, KSE_CHECK_VIOLATED);
    // 0, 1 and 7; the refused 500 left nothing behind.
    EXPECT_EQ(Rows(Cdp), 3) << "the rows before it and the next statement's";
    EXPECT_FALSE(Run(Insert, 8));
    EXPECT_EQ(Failures, 1) << "reported once";
}

// A statement prepared before goes out behind the one sent without waiting,
// before its answer is read: one wait serves both, whatever either answers;
// the answer due is reported by its handler and leaves the next's be.
TEST_F(KernelDeferred, ThePreparedNextStatementWaitsOnceForBoth)
{
    // -1 means that no count has succeeded; the insert cases leave it so and skip the check on it
    // below.
    int seen = -1;
    const auto count = [this, &seen] {
        test::THostVars vars;
        vars.Add("Pocet", HV_OUTPUT, KT_INT32);
        uint32_t results[SQL_RESULT_COUNT] = {};
        const bool failed = cd_SQL_host_execute(Cdp, QStringLiteral("SET :Pocet = (SELECT count(*) FROM odlozene)"),
                                                results, vars.Data(), vars.Count());
        seen = failed ? -1 : vars.Get("Pocet").toInt();
        return failed;
    };
    // In "a failing insert after a failure" both 500 and 600 break the check: one wait for the
    // answers and two for the contexts make 3, and no row is added. The last case needs 2 waits
    // without any failure, since an unprepared text does not share the wait; its UPDATE adds no
    // row, so Added counts just the 5.
    const struct {
        const char* Name;
        int Deferred; // the value the statement sent without waiting inserts
        std::function<bool()> Next;
        int NextError;
        int Added; // the rows both add
        int Waits; // one for both answers, one more for each failure's context
    } cases[] = {
        {"a count", 5, count, 0, 1, 1},
        {"a count after a failure", 500, count, 0, 0, 2},
        {"an insert", 5, [this] { return Run(Insert, 6); }, 0, 2, 1},
        {"an insert after a failure", 500, [this] { return Run(Insert, 6); }, 0, 1, 2},
        {"a failing insert", 5, [this] { return Run(Insert, 600); }, KSE_CHECK_VIOLATED, 1, 2},
        {"a failing insert after a failure", 500, [this] { return Run(Insert, 600); }, KSE_CHECK_VIOLATED, 0, 3},
        {"a text not prepared yet", 5,
         [this] { return Run(QStringLiteral("UPDATE odlozene SET n = n WHERE n = :<N"), 1); }, 0, 1, 2},
    };
    // Without this run the first case would meet an unprepared text and wait more than once.
    ASSERT_FALSE(count()) << "prepared";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const int before = Rows(Cdp);
        const int failures = Failures;
        // Follows the table's CHECK: 500 is refused, 5 is accepted.
        const bool fails = c.Deferred >= 100;
        ASSERT_FALSE(Defer(c.Deferred)) << cd_Sz_error(Cdp);
        ASSERT_TRUE(Cdp->Deferred);
        seen = -1;
        bool failed = false;
        EXPECT_EQ(test::Waits(Cdp, [&] { failed = c.Next(); }), c.Waits);
        EXPECT_EQ(failed, c.NextError != 0);
        // Read before Rows runs below, because that statement would replace the error.
        EXPECT_EQ(cd_Sz_error(Cdp), c.NextError) << "the next statement's own";
        EXPECT_FALSE(Cdp->Deferred);
        // libpq refuses PQexec and its like in pipeline mode, so the handle must have left it by
        // the time the next call returns.
        EXPECT_EQ(PQpipelineStatus(Cdp->Conn), PQ_PIPELINE_OFF);
        EXPECT_EQ(Failures - failures, fails ? 1 : 0);
        if (fails) {
            EXPECT_EQ(FailureError, KSE_CHECK_VIOLATED);
        }
        if (seen >= 0) {
            EXPECT_EQ(seen, before + (fails ? 0 : 1)) << "the count sees the row sent before";
        }
        EXPECT_EQ(Rows(Cdp), before + c.Added);
    }
}

TEST_F(KernelDeferred, InsideATransactionOrUnpreparedItWaits)
{
    ASSERT_FALSE(cd_Start_transaction(Cdp, false));
    ASSERT_FALSE(Defer(5));
    EXPECT_FALSE(Cdp->Deferred);
    // Inside a transaction the answer is awaited, so the failure is the return value and the
    // handler stays silent.
    EXPECT_TRUE(Defer(500)) << "its failure is the call's";
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_CHECK_VIOLATED);
    EXPECT_EQ(Failures, 0);
    // Takes the 5 back as well, which leaves the two rows of SetUp.
    ASSERT_FALSE(cd_Roll_back(Cdp));

    const QString other = QStringLiteral("INSERT INTO odlozene (n) VALUES (:<N + 0)");
    test::THostVars vars;
    vars.Add("N", HV_INPUT, KT_INT32);
    vars.Set("N", "6");
    ASSERT_FALSE(cd_SQL_host_execute_deferred(Cdp, other, vars.Data(), vars.Count(), [] {}));
    EXPECT_FALSE(Cdp->Deferred) << "a text not prepared yet runs and prepares";
    ASSERT_FALSE(cd_SQL_host_execute_deferred(Cdp, other, vars.Data(), vars.Count(), [] {}));
    EXPECT_TRUE(Cdp->Deferred);
    // Two rows from SetUp, one 6 from the run that prepared the text and one from the deferred
    // run.
    EXPECT_EQ(Rows(Cdp), 4);
}

} // namespace
