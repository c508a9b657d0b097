/*
 * Checks record locks and the server lock through the client calls, with several clients logged in
 * to a real test server at once. A lock or unlock call returns true when it fails, and cd_Sz_error
 * then gives the reason for that handle, so EXPECT_TRUE around such a call means a refusal. The
 * record tests share a fixture with a small table and three sessions. The server lock tests at the
 * end build their own database instead, because their result depends on exactly which clients are
 * logged in.
 */
#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"

#include <gtest/gtest.h>

namespace {

// Two clients of different users and one table with records 1 and 2.
class KernelLocks : public ::testing::Test {
protected:
    void SetUp() override
    {
        Admin = Db.LoginSuperuser();
        // The serial column counts from 1, so the insert below gives 'a' _recnum 1 and 'b' _recnum
        // 2, the record numbers the tests lock.
        ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE public.zbozi (_recnum serial, nazev text)"));
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO public.zbozi (nazev) VALUES ('a'), ('b')"));
        // A and B do not own the table. This grant gives them reading only, so the write locks
        // they take in the tests are had without a right to change rows.
        ASSERT_FALSE(test::Sql(Admin, "GRANT SELECT ON public.zbozi TO PUBLIC"));
        ASSERT_FALSE(cd_Find_object(Admin, QStringLiteral("public.zbozi"), CATEG_TABLE, Table));
        const QString first = Db.CreateUser(QStringLiteral("prvni"), QStringLiteral("Heslo-1"));
        const QString second = Db.CreateUser(QStringLiteral("druhy"), QStringLiteral("Heslo-2"));
        // Log in under the names CreateUser returned, not under the literals passed to it.
        A = Db.Login(first, QStringLiteral("Heslo-1"));
        B = Db.Login(second, QStringLiteral("Heslo-2"));
    }

    test::TTestDatabase Db;
    cdp_t Admin = nullptr;
    cdp_t A = nullptr;
    cdp_t B = nullptr;
    tobjnum Table = NOOBJECT;
};

using LockCall = bool (*)(cdp_t, tobjnum, trecnum);

// A locks record 1 first and B asks second; only two read locks go together. The cases use the
// same records one after another, so each must end with no lock left.
TEST_F(KernelLocks, AnotherClientsLockRefusesByKind)
{
    struct Case {
        const char* Name;
        LockCall FirstLock;
        LockCall FirstUnlock;
        LockCall SecondLock;
        LockCall SecondUnlock;
        // Has the sense of the lock call's own result (true is a refusal), so the two are compared
        // directly.
        bool Refused;
    };
    const Case cases[] = {
        {"read+read", cd_Read_lock_record, cd_Read_unlock_record, cd_Read_lock_record, cd_Read_unlock_record, false},
        {"read+write", cd_Read_lock_record, cd_Read_unlock_record, cd_Write_lock_record, cd_Write_unlock_record, true},
        {"write+read", cd_Write_lock_record, cd_Write_unlock_record, cd_Read_lock_record, cd_Read_unlock_record, true},
        {"write+write", cd_Write_lock_record, cd_Write_unlock_record, cd_Write_lock_record, cd_Write_unlock_record, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_FALSE(c.FirstLock(A, Table, 1));
        EXPECT_EQ(c.SecondLock(B, Table, 1), c.Refused);
        EXPECT_EQ(cd_Sz_error(B), c.Refused ? KSE_RECORD_LOCKED : 0);
        // B asks for record 2 while A still holds record 1, which shows that a conflict is per
        // record and not per table.
        EXPECT_FALSE(c.SecondLock(B, Table, 2)) << "another record is free";
        EXPECT_FALSE(c.SecondUnlock(B, Table, 2));
        // B gives back only what it was granted. In a refused case it holds nothing on record 1,
        // and the unlock itself would fail.
        if (!c.Refused) {
            EXPECT_FALSE(c.SecondUnlock(B, Table, 1));
        }
        EXPECT_FALSE(c.FirstUnlock(A, Table, 1));
        // The same request that may have been refused above now passes, so A's lock was the reason
        // for the refusal.
        EXPECT_FALSE(c.SecondLock(B, Table, 1)) << "free after the unlock";
        EXPECT_FALSE(c.SecondUnlock(B, Table, 1));
    }
}

// Write locks of one client on one record are counted, and each needs its own unlock. A's count
// goes 2, 1, 0 here, and B is let in only at 0.
TEST_F(KernelLocks, OwnLocksStackAndDoNotConflict)
{
    auto ownWriteLocks = [&](cdp_t cdp) {
        // Starts at -1 so that a call which leaves the count untouched cannot pass for a count of
        // 0.
        int count = -1;
        EXPECT_FALSE(cd_Own_write_locks(cdp, Table, 1, count));
        return count;
    };
    ASSERT_FALSE(cd_Write_lock_record(A, Table, 1));
    EXPECT_FALSE(cd_Write_lock_record(A, Table, 1));
    EXPECT_EQ(ownWriteLocks(A), 2);
    // The count covers the asking client only: B gets 0 while A holds two locks on the same
    // record.
    EXPECT_EQ(ownWriteLocks(B), 0);
    EXPECT_FALSE(cd_Read_lock_record(A, Table, 1)) << "a client's own write lock does not refuse its read lock";
    EXPECT_FALSE(cd_Read_unlock_record(A, Table, 1));
    EXPECT_FALSE(cd_Write_unlock_record(A, Table, 1));
    EXPECT_EQ(ownWriteLocks(A), 1);
    EXPECT_TRUE(cd_Read_lock_record(B, Table, 1)) << "one write lock is still held";
    EXPECT_FALSE(cd_Write_unlock_record(A, Table, 1));
    EXPECT_EQ(ownWriteLocks(A), 0);
    EXPECT_FALSE(cd_Read_lock_record(B, Table, 1));
}

// An unlock must match a held lock both in kind and in client; otherwise it fails and does not
// pass silently.
TEST_F(KernelLocks, UnlockOfALockNotHeldFails)
{
    EXPECT_TRUE(cd_Write_unlock_record(A, Table, 1));
    EXPECT_EQ(cd_Sz_error(A), KSE_BAD_ARGUMENT);
    ASSERT_FALSE(cd_Read_lock_record(A, Table, 1));
    EXPECT_TRUE(cd_Write_unlock_record(A, Table, 1)) << "a read lock is no write lock";
    EXPECT_TRUE(cd_Read_unlock_record(B, Table, 1)) << "nor another client's lock";
}

// The commit takes the write lock's release into its round trip; a commit
// the server refuses (a deferred check) or a transaction failed before
// writes nothing and keeps the lock until its own unlock.
TEST_F(KernelLocks, ACommitReleasesTheWriteLockInItsRoundTripAndAFailedOneKeepsIt)
{
    // The deferred constraint is checked at the commit and not at the insert. "VALUES (2), (2)"
    // therefore runs without an error, and the commit is the first call to fail.
    ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE public.kontrola (x int, CONSTRAINT kontrola_x UNIQUE (x) DEFERRABLE "
                                  "INITIALLY DEFERRED)"));
    struct Case {
        const char* Name;
        const char* Write;
        bool Fails;
    };
    const Case cases[] = {
        {"committed", "INSERT INTO public.kontrola VALUES (1)", false},
        {"refused at commit", "INSERT INTO public.kontrola VALUES (2), (2)", true},
        {"failed before", "INSERT INTO public.kontrola VALUES (3 / 0)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this the row committed by the first case would still be counted in the next one,
        // giving 1 where 0 is expected.
        ASSERT_FALSE(test::Sql(Admin, "DELETE FROM public.kontrola"));
        ASSERT_FALSE(cd_Write_lock_record(Admin, Table, 1));
        ASSERT_FALSE(cd_Start_transaction(Admin));
        // The result is left unchecked on purpose: the division by zero fails here already, which
        // puts the transaction in its failed state before the commit.
        test::Sql(Admin, c.Write);
        const int roundTrips =
            test::RoundTrips(Admin, [&] { EXPECT_EQ(cd_Commit_write_unlock_record(Admin, Table, 1), c.Fails); });
        // A failure's context may be looked up after it.
        if (!c.Fails) {
            EXPECT_EQ(roundTrips, 1);
        }
        EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) FROM public.kontrola"), c.Fails ? "0" : "1");
        int own = -1;
        EXPECT_FALSE(cd_Own_write_locks(Admin, Table, 1, own));
        // A commit that failed leaves the count at 1, so the caller still owns the lock and has to
        // release it.
        EXPECT_EQ(own, c.Fails ? 1 : 0);
        EXPECT_EQ(cd_Write_lock_record(B, Table, 1), c.Fails) << "another client's lock";
        if (c.Fails) {
            EXPECT_FALSE(cd_Write_unlock_record(Admin, Table, 1));
            EXPECT_FALSE(cd_Write_lock_record(B, Table, 1)) << "free after its own unlock";
        }
        // B holds the lock on either path: from its first attempt after a good commit, or from the
        // second one after Admin's unlock.
        EXPECT_FALSE(cd_Write_unlock_record(B, Table, 1));
        EXPECT_FALSE(cd_Start_transaction(Admin)) << "the transaction ended";
        // Leaves Admin outside a transaction, as the next case starts its own.
        EXPECT_FALSE(cd_Roll_back(Admin));
    }
}

TEST_F(KernelLocks, LogoutAndLostSessionReleaseLocks)
{
    ASSERT_FALSE(cd_Write_lock_record(A, Table, 1));
    ASSERT_FALSE(cd_Write_lock_record(Admin, Table, 2));
    // This refusal shows that A's lock is in force, so B's success after the logout comes from the
    // logout.
    ASSERT_TRUE(cd_Write_lock_record(B, Table, 1));
    ASSERT_FALSE(cd_Logout(A));
    EXPECT_FALSE(cd_Write_lock_record(B, Table, 1));

    // A client that dies without a logout: its session is ended on the server.
    const QString pid = test::SqlValue(Admin, "SELECT pg_backend_pid()");
    cdp_t killer = Db.LoginSuperuser();
    // With a timeout the server call waits up to 5000 ms for the session to end and returns true
    // only if it did. Without the wait B could ask before the lock of record 2 is gone.
    ASSERT_EQ(test::SqlValue(killer, "SELECT pg_terminate_backend($1::integer, 5000)", {pid}), QStringLiteral("t"));
    EXPECT_FALSE(cd_Write_lock_record(B, Table, 2));
}

TEST_F(KernelLocks, LocksShowInTheCatalogue)
{
    ASSERT_FALSE(cd_Write_lock_record(A, Table, 1));
    ASSERT_FALSE(cd_Read_lock_record(B, Table, 2));
    // The view gives schema and table names in upper case, although the table was created in lower
    // case.
    const char* own = "SELECT count(*) FROM _iv_locks WHERE schema_name = 'PUBLIC' AND table_name = 'ZBOZI' "
                      "AND record_number = $1 AND lock_type = $2 AND owner_usernum = $3";
    struct Case {
        int Record;
        int Type;
        cdp_t Owner;
        const char* Count;
    };
    // A's write lock shows as type 64 and B's read lock as type 128. The last two rows must find
    // nothing: record 1 is not B's, and B's lock on record 2 is not of type 64.
    const Case cases[] = {{1, 64, A, "1"}, {2, 128, B, "1"}, {1, 64, B, "0"}, {2, 64, B, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Record);
        EXPECT_EQ(test::SqlValue(A, own, {c.Record, c.Type, cd_Client_number(c.Owner)}), QLatin1String(c.Count));
    }
    ASSERT_FALSE(cd_Write_unlock_record(A, Table, 1));
    EXPECT_EQ(test::SqlValue(A, own, {1, 64, cd_Client_number(A)}), QStringLiteral("0"));
}

TEST_F(KernelLocks, CursorNumbersAndLoginAreChecked)
{
    EXPECT_TRUE(cd_Write_lock_record(A, -20000, 0));
    EXPECT_EQ(cd_Sz_error(A), KSE_OBJECT_NOT_FOUND);
    // Connect gives a handle without a login, so this refusal has another reason than the one
    // above, where a logged-in client passes a number that is not found.
    cdp_t none = Db.Connect();
    EXPECT_TRUE(cd_Write_lock_record(none, Table, 1));
    EXPECT_EQ(cd_Sz_error(none), KSE_NOT_LOGGED_IN);
}

TEST_F(KernelLocks, ServerLockNeedsADatabaseAdmin)
{
    // Admin and B are logged in too, which alone would refuse the lock with KSE_SERVER_IN_USE. The
    // answer KSE_NO_RIGHT shows that the missing right takes precedence.
    EXPECT_TRUE(cd_Lock_server(A));
    EXPECT_EQ(cd_Sz_error(A), KSE_NO_RIGHT);
}

// The lock that keeps logins out is taken only through the administrators'
// calls: a user's session cannot take it by any of the server's lock calls.
TEST_F(KernelLocks, UsersCannotKeepLoginsOut)
{
    const char* attacks[] = {
        "SELECT pg_advisory_lock(1280066900, 0)",
        "SELECT pg_try_advisory_lock(1280066900, 0)",
        "SELECT pg_advisory_xact_lock(1280066900, 0)",
        "SELECT pg_advisory_lock_shared(1280066899, 1)",
        "SELECT pg_advisory_unlock(1280066900, 0)",
        "SELECT _lumra_sys.lock_server()",
        "SELECT _lumra_sys.maintenance_lock(true)",
    };
    for (const char* attack : attacks) {
        SCOPED_TRACE(attack);
        EXPECT_TRUE(test::Sql(A, attack));
        // A misspelt function or a wrong argument would make Sql fail as well; only the error code
        // shows that the right was missing.
        EXPECT_EQ(cd_Sz_error(A), KSE_NO_RIGHT);
    }
    EXPECT_TRUE(cd_Operation_limits(A, 1));
    EXPECT_EQ(cd_Sz_error(A), KSE_NO_RIGHT);
    cdp_t late = Db.LoginSuperuser();
    EXPECT_GT(cd_Client_number(late), 0) << "logins go on";
}

// The account gets its power from membership in DB_admin. Its first attempt fails because admin is
// still logged in, and the same call passes after that logout.
TEST(KernelServerLock, DatabaseAdminsWhoAreNoSuperusersLockIt)
{
    test::TTestDatabase db;
    cdp_t admin = db.LoginSuperuser();
    const QString name = test::UniqueName(QStringLiteral("spravce"));
    const QString password = QStringLiteral("Heslo-3");
    tobjnum objnum = NOOBJECT;
    ASSERT_FALSE(cd_Create_user(admin, name, {}, {}, {}, {}, nullptr, password, objnum));
    ASSERT_FALSE(Set_membership(admin, name, CATEG_USER, QStringLiteral("DB_admin"), CATEG_GROUP, true));
    cdp_t dbAdmin = db.Login(name, password);
    EXPECT_TRUE(cd_Lock_server(dbAdmin));
    EXPECT_EQ(cd_Sz_error(dbAdmin), KSE_SERVER_IN_USE);
    ASSERT_FALSE(cd_Logout(admin));
    ASSERT_FALSE(cd_Lock_server(dbAdmin)) << cd_Sz_error(dbAdmin);
    // The name and password are good, as the same login passes once the server is unlocked.
    EXPECT_TRUE(cd_Login(db.Connect(), name, password)) << "no login while the server is locked";
    ASSERT_FALSE(cd_Unlock_server(dbAdmin));
    // The call with 1 is the one a plain user is refused.
    EXPECT_FALSE(cd_Operation_limits(dbAdmin, 1)) << cd_Sz_error(dbAdmin);
    EXPECT_FALSE(cd_Operation_limits(dbAdmin, 2)) << cd_Sz_error(dbAdmin);
    EXPECT_FALSE(cd_Login(db.Connect(), name, password));
}

TEST(KernelServerLock, OnlyWithoutOtherClientsAndKeepsLoginsOut)
{
    test::TTestDatabase db;
    cdp_t admin = db.LoginSuperuser();
    cdp_t other = db.LoginSuperuser();
    EXPECT_TRUE(cd_Lock_server(admin));
    EXPECT_EQ(cd_Sz_error(admin), KSE_SERVER_IN_USE);

    ASSERT_FALSE(cd_Logout(other));
    ASSERT_FALSE(cd_Lock_server(admin));
    const QString superuser = QString::fromLatin1(TLocalServer::SuperUser);
    cdp_t late = db.Connect();
    EXPECT_TRUE(cd_Login(late, superuser, test::RunServer().Password())) << "no login while the server is locked";
    // The client kept out sees a lost connection, not an error that names the lock. The same
    // handle can log in after the unlock.
    EXPECT_EQ(cd_Sz_error(late), KSE_CONNECTION_LOST);
    ASSERT_FALSE(cd_Unlock_server(admin));
    EXPECT_FALSE(cd_Login(late, superuser, test::RunServer().Password()));
}

} // namespace
