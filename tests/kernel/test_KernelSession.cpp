/*
 * Drives the kernel's session calls against a real PostgreSQL server: login and passwords, lock
 * waits, transactions, lost connections and server information. The fixture's database supplies
 * roles and handles; a superuser handle usually prepares the scene, then two or more sessions are
 * played against each other. Calls such as cd_Login and cd_Commit, and the helper test::Sql,
 * return true on failure, so ASSERT_FALSE around them means "must succeed". The reason for a
 * failure is kept in the handle and read with cd_Sz_error before that handle is used again.
 * cd_connect and cd_connect_profile differ: they return an error number, 0 for success. The test
 * that stops a server starts one of its own, so the shared one survives.
 */
#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "common/WaitUntil.h"
#include "kernel/KernelTestSql.h"
#include "kernel/Kernel.h"
#include "kernel/TLocalServer.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <memory>
#include <thread>
#include <gtest/gtest.h>
#include <signal.h>

namespace {

class KernelSession : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so this member is not shared between
    // tests. Handles obtained from it are not freed by the tests; only those from cdp_alloc are.
    test::TTestDatabase Db;
};

TEST_F(KernelSession, LoginAnswersByCredentials)
{
    // Later calls use the returned name, not the argument. Tests also build table and schema names
    // from it.
    const QString user = Db.CreateUser(QStringLiteral("novak"), QStringLiteral("Heslo-1"));
    struct Case {
        QString User;
        QString Password;
        int Error;
    };
    // A password differing only in case, a null password and an unknown user give the same number,
    // so a caller cannot tell from it whether the user exists.
    const Case cases[] = {
        {user, QStringLiteral("Heslo-1"), 0},
        {user.toUpper(), QStringLiteral("Heslo-1"), 0}, // names ignore case
        {user, QStringLiteral("heslo-1"), KSE_BAD_LOGIN},
        {user, QString(), KSE_BAD_LOGIN},
        {QStringLiteral("nobody_here"), QStringLiteral("Heslo-1"), KSE_BAD_LOGIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.User.toStdString() + " / " + c.Password.toStdString());
        cdp_t cdp = Db.Connect();
        // The expected return value is derived from the error: 0 expects false (logged in),
        // KSE_BAD_LOGIN expects true.
        EXPECT_EQ(cd_Login(cdp, c.User, c.Password), c.Error != 0);
        EXPECT_EQ(cd_Sz_error(cdp), c.Error);
        QString who;
        // A refused login must leave the handle without an identity, so this call has to fail in
        // the same cases.
        EXPECT_EQ(cd_Who_am_I(cdp, who), c.Error != 0);
        if (c.Error == 0) {
            // Compared with the created name, not with c.User: a login typed in upper case still
            // reports the name as it was created.
            EXPECT_EQ(who, user);
        }
    }
}

// A login queued behind a table lock (an open transaction holding it) gives
// up with "record locked" instead of hanging; a role without a lock timeout
// of its own gets the kernel's.
TEST_F(KernelSession, ALoginBehindATableLockGivesUp)
{
    const QString user = Db.CreateUser(QStringLiteral("ceka"), QStringLiteral("Heslo-1"));
    cdp_t admin = Db.LoginSuperuser();
    // A lock_timeout stored on the role would be applied when its session starts. Without it, the
    // value read at the end of the test can come only from the handle's setting.
    ASSERT_FALSE(test::Sql(admin, QStringLiteral("ALTER ROLE %1 RESET lock_timeout").arg(user).toUtf8().constData()));
    ASSERT_FALSE(test::Sql(admin, "BEGIN"));
    // ACCESS EXCLUSIVE conflicts even with a plain SELECT, and the lock lasts until the
    // transaction ends, hence the BEGIN before it.
    ASSERT_FALSE(test::Sql(admin, "LOCK TABLE _lumra_sys.password_expiry IN ACCESS EXCLUSIVE MODE"));
    // A short wait of the handle's own: the login still has to give up.
    cdp_t cdp = Db.Connect();
    // Set between Connect and Login because the login itself has to obey it. The value is in
    // milliseconds: 1000 is read back as "1s" below.
    ASSERT_FALSE(cd_Set_lock_wait(cdp, 1000));
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(cd_Login(cdp, user, QStringLiteral("Heslo-1")));
    EXPECT_EQ(cd_Sz_error(cdp), KSE_RECORD_LOCKED);
    // The lower bound proves that the login really waited its 1000 ms, with 100 ms left for timer
    // slack. The upper one proves that it gave up by itself.
    EXPECT_GE(waited.elapsed(), 900);
    EXPECT_LT(waited.elapsed(), 30000);
    ASSERT_FALSE(test::Sql(admin, "ROLLBACK"));
    // The same handle is used again: a login that gave up on a lock must not spoil it for the next
    // attempt.
    ASSERT_FALSE(cd_Login(cdp, user, QStringLiteral("Heslo-1"))) << cd_Sz_error(cdp);
    EXPECT_EQ(test::SqlValue(cdp, "SELECT current_setting('lock_timeout')"), QStringLiteral("1s"));
}

// An administrator's schema change behind a login whose transaction keeps
// reading (BEGIN; SELECT ... ; SELECT pg_sleep(600)) waits only as long as
// the lock wait, then learns who holds the schema's tables and may end them.
TEST_F(KernelSession, ASchemaChangeBehindABusyReaderNamesItAndEndsIt)
{
    const QString user = Db.CreateUser(QStringLiteral("ctenar"), QStringLiteral("Heslo-1"));
    const QString schema = QStringLiteral("zamky_") + user;
    cdp_t admin = Db.LoginSuperuser();
    // Order matters: the table needs its schema, and the reader needs USAGE on the schema as well
    // as SELECT on the table.
    for (const char* sql : {"CREATE SCHEMA %1", "CREATE TABLE %1.t (a integer)", "GRANT USAGE ON SCHEMA %1 TO %2",
             "GRANT SELECT ON %1.t TO %2"})
        ASSERT_FALSE(test::Sql(admin, QString::fromLatin1(sql).arg(schema, user).toUtf8().constData()))
            << admin->ServerMessage.toStdString();
    cdp_t reader = Db.Login(user, QStringLiteral("Heslo-1"));
    // Asked now because the reader's connection is kept busy by pg_sleep later and could not
    // answer.
    const int pid = test::SqlValue(reader, "SELECT pg_backend_pid()").toInt();
    ASSERT_FALSE(test::Sql(reader, "BEGIN"));
    // The SELECT takes an ACCESS SHARE lock on the table, and the open transaction keeps it after
    // the rows are read. That lock is what the DROP runs into.
    ASSERT_FALSE(test::Sql(reader, QStringLiteral("SELECT * FROM %1.t").arg(schema).toUtf8().constData()));
    // PQsendQuery returns without waiting for the result; 1 means the query was sent. The session
    // therefore counts as "active" while the test goes on, and the reader handle must not be used
    // for other statements from here.
    ASSERT_EQ(PQsendQuery(reader->Conn, "SELECT pg_sleep(600)"), 1);
    // Whatever the test finds, the reader does not sleep on.
    const std::unique_ptr<void, std::function<void(void*)>> ended(reader, [&](void*) {
        // Runs when the guard leaves scope, also when a failed ASSERT returns early. If
        // cd_End_sessions has already ended the session there is nothing left to end, so the
        // result is ignored.
        test::Sql(admin, "SELECT pg_terminate_backend($1::integer, 10000)", {QString::number(pid)});
    });

    cdp_t changer = Db.LoginSuperuser();
    // The kernel's default has to be read before the next statement overrides it for this session.
    ASSERT_EQ(test::SqlValue(changer, "SELECT current_setting('lock_timeout')"), QStringLiteral("30s"));
    ASSERT_FALSE(test::Sql(changer, "SET lock_timeout = 500")); // the test waits half a second, not the kernel's 30
    const QByteArray drop = QStringLiteral("DROP SCHEMA %1 CASCADE").arg(schema).toUtf8();
    QElapsedTimer waited;
    waited.start();
    EXPECT_TRUE(test::Sql(changer, drop.constData()));
    EXPECT_EQ(cd_Sz_error(changer), KSE_RECORD_LOCKED);
    EXPECT_LT(waited.elapsed(), 20000);

    std::vector<TLockHolder> holders;
    // The upper-case name must find the same schema. The failed DROP ran outside an explicit
    // transaction, so the handle can still run queries.
    ASSERT_FALSE(cd_Schema_lock_holders(changer, schema.toUpper(), holders));
    // ASSERT, not EXPECT: the lines below index the first element.
    ASSERT_EQ(holders.size(), 1u);
    EXPECT_EQ(holders[0].Pid, pid);
    EXPECT_EQ(holders[0].User, user);
    EXPECT_EQ(holders[0].Program, QStringLiteral("lumravia"));
    EXPECT_EQ(holders[0].State, QStringLiteral("active"));
    // Only the beginning is compared, because the start time that follows differs from run to run.
    EXPECT_TRUE(holders[0].Description().startsWith(
        QStringLiteral("proces %1: uživatel %2, program lumravia, active od ").arg(pid).arg(user)))
        << holders[0].Description().toStdString();

    // The DROP that follows still has a lock_timeout of 500 ms, so ending the session must really
    // release its locks.
    ASSERT_FALSE(cd_End_sessions(changer, {pid})) << changer->ServerMessage.toStdString();
    EXPECT_FALSE(test::Sql(changer, drop.constData())) << changer->ServerMessage.toStdString();
    // The schema no longer exists here. That is not a failure but an empty result, and the vector,
    // which still held one entry from the first call, must be emptied.
    ASSERT_FALSE(cd_Schema_lock_holders(changer, schema, holders));
    EXPECT_TRUE(holders.empty());
}

// A statement that gives up waiting for a lock learns who kept it
// waiting: the watch sees the sessions blocking the login while it waits,
// with their login and since when. A statement that did not wait saw
// nobody.
TEST_F(KernelSession, TheWatchNamesWhoKeepsAStatementWaiting)
{
    const QString user = Db.CreateUser(QStringLiteral("drzi"), QStringLiteral("Heslo-1"));
    cdp_t admin = Db.LoginSuperuser();
    const QString table = QStringLiteral("zamek_") + user;
    for (const QString& sql :
        {QStringLiteral("CREATE TABLE %1 (a integer)"), QStringLiteral("GRANT SELECT ON %1 TO %2")})
        ASSERT_FALSE(test::Sql(admin, sql.arg(table, user).toUtf8().constData())) << admin->ServerMessage.toStdString();
    cdp_t holder = Db.Login(user, QStringLiteral("Heslo-1"));
    const int pid = test::SqlValue(holder, "SELECT pg_backend_pid()").toInt();
    ASSERT_FALSE(test::Sql(holder, "BEGIN"));
    ASSERT_FALSE(test::Sql(holder, QStringLiteral("SELECT * FROM %1").arg(table).toUtf8().constData()));
    // In PostgreSQL now() is the start of the current transaction, so this yields the time of the
    // BEGIN however late it is asked. to_char drops the fraction: a start at 10:15:42.7 UTC
    // becomes 10:15:42Z. The blocker's Since must therefore also be in whole seconds to compare
    // equal.
    const QDateTime since = QDateTime::fromString(test::SqlValue(holder, "SELECT to_char(now() AT TIME ZONE 'UTC', "
                                                                         "'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"')"),
        Qt::ISODate);

    cdp_t waiter = Db.LoginSuperuser();
    ASSERT_FALSE(test::Sql(waiter, "SET lock_timeout = 1000"));
    const QByteArray alter = QStringLiteral("ALTER TABLE %1 ADD COLUMN b integer").arg(table).toUtf8();
    {
        // The watch has to exist before the statement starts waiting and is asked after it has
        // given up. The inner block ends it before another watch is made for the same handle.
        TLockWaitWatch watch(waiter);
        EXPECT_TRUE(test::Sql(waiter, alter.constData()));
        EXPECT_EQ(cd_Sz_error(waiter), KSE_RECORD_LOCKED);
        const std::vector<TLockHolder> blockers = watch.Blockers();
        ASSERT_EQ(blockers.size(), 1u);
        EXPECT_EQ(blockers[0].Pid, pid);
        EXPECT_EQ(blockers[0].User, user);
        EXPECT_EQ(blockers[0].Program, QStringLiteral("lumravia"));
        // Unlike a session running a query, this holder has finished its SELECT and only keeps the
        // transaction open, which is enough to keep the lock.
        EXPECT_EQ(blockers[0].State, QStringLiteral("idle in transaction"));
        EXPECT_EQ(blockers[0].Since, since);
    }
    ASSERT_FALSE(test::Sql(holder, "ROLLBACK"));
    // A new watch, so the blocker seen by the first one cannot turn up here.
    TLockWaitWatch watch(waiter);
    // The same ALTER can be repeated because the refused one added no column b.
    EXPECT_FALSE(test::Sql(waiter, alter.constData())) << waiter->ServerMessage.toStdString();
    EXPECT_TRUE(watch.Blockers().empty());
}

// The watches of statements waiting at once on two threads are served
// side by side: each names its own blocker, neither the other's.
TEST_F(KernelSession, StatementsWaitingAtOnceEachLearnTheirOwnBlocker)
{
    cdp_t admin = Db.LoginSuperuser();
    // One holder and one waiter on a table of their own. The main thread fills in the table and
    // handles before the second thread starts; Refused and Blockers are then written by the one
    // thread that runs the wait, and read after the join.
    struct Waiting {
        QByteArray Table;
        cdp_t Holder = nullptr;
        int HolderPid = 0;
        cdp_t Waiter = nullptr;
        bool Refused = false;
        std::vector<TLockHolder> Blockers;
    };
    Waiting waits[2];
    for (int i = 0; i < 2; ++i) {
        Waiting& w = waits[i];
        w.Table = QByteArray("zamek_soubezny_") + QByteArray::number(i);
        ASSERT_FALSE(test::Sql(admin, ("CREATE TABLE " + w.Table + " (a integer)").constData())) << admin->ServerMessage.toStdString();
        w.Holder = Db.LoginSuperuser();
        w.HolderPid = test::SqlValue(w.Holder, "SELECT pg_backend_pid()").toInt();
        ASSERT_FALSE(test::Sql(w.Holder, "BEGIN"));
        // ACCESS SHARE is the weakest table lock and conflicts only with ACCESS EXCLUSIVE, which
        // ADD COLUMN needs. So the waiter is blocked by exactly this holder.
        ASSERT_FALSE(test::Sql(w.Holder, ("LOCK TABLE " + w.Table + " IN ACCESS SHARE MODE").constData()));
        w.Waiter = Db.LoginSuperuser();
        ASSERT_FALSE(test::Sql(w.Waiter, "SET lock_timeout = 1000"));
    }
    // Touches only the Waiting it is given and that entry's handle, so two calls can run at once
    // without a lock. It stores its findings instead of asserting; the checks follow on the main
    // thread.
    const auto wait = [](Waiting& w) {
        TLockWaitWatch watch(w.Waiter);
        // cd_Sz_error is read only if the statement failed. Refused thus means "failed, and
        // because of the lock", not just any failure.
        w.Refused = test::Sql(w.Waiter, ("ALTER TABLE " + w.Table + " ADD COLUMN b integer").constData())
                    && cd_Sz_error(w.Waiter) == KSE_RECORD_LOCKED;
        w.Blockers = watch.Blockers();
    };
    // One wait goes to the new thread and the other runs here, so the two waits of 1000 ms
    // overlap.
    std::thread other([&] { wait(waits[1]); });
    wait(waits[0]);
    // Must come before any ASSERT: those return from the test, and destroying a std::thread that
    // was not joined terminates the program. The join also makes the other thread's results
    // readable here.
    other.join();
    for (const Waiting& w : waits) {
        EXPECT_TRUE(w.Refused) << w.Table.constData();
        ASSERT_EQ(w.Blockers.size(), 1u) << w.Table.constData();
        EXPECT_EQ(w.Blockers[0].Pid, w.HolderPid) << w.Table.constData();
        ASSERT_FALSE(test::Sql(w.Holder, "ROLLBACK"));
    }
}

TEST_F(KernelSession, TheLockWaitIs30SecondsUnlessSet)
{
    const QString user = Db.CreateUser(QStringLiteral("ceka"), QStringLiteral("Heslo-1"));
    cdp_t admin = Db.LoginSuperuser();
    ASSERT_FALSE(test::Sql(admin, QStringLiteral("ALTER ROLE %1 RESET lock_timeout").arg(user).toUtf8().constData()));
    cdp_t cdp = Db.Connect();
    // Zero would switch PostgreSQL's lock_timeout off and let a statement wait without end, so it
    // is refused like a negative value. The refusals must leave the default untouched, which the
    // 30s below confirms.
    for (int wrong : {0, -1}) {
        EXPECT_TRUE(cd_Set_lock_wait(cdp, wrong)) << wrong;
        EXPECT_EQ(cd_Sz_error(cdp), KSE_BAD_ARGUMENT);
    }
    ASSERT_FALSE(cd_Login(cdp, user, QStringLiteral("Heslo-1"))) << cd_Sz_error(cdp);
    EXPECT_EQ(test::SqlValue(cdp, "SELECT current_setting('lock_timeout')"), QStringLiteral("30s"));
}

// A client hanging in an open transaction while it holds a record lock
// keeps the others out only until its idle limit: the server ends its
// session, the lock goes with it and the client learns of a lost
// connection. Without a limit of the role's the kernel's 10 min bound it.
TEST_F(KernelSession, AHungTransactionEndsAtTheIdleLimitAndFreesItsLocks)
{
    const QString user = Db.CreateUser(QStringLiteral("visi"), QStringLiteral("Heslo-1"));
    cdp_t admin = Db.LoginSuperuser();
    ASSERT_FALSE(test::Sql(admin, QStringLiteral("ALTER ROLE %1 RESET idle_in_transaction_session_timeout")
                                      .arg(user).toUtf8().constData()));
    cdp_t unset = Db.Login(user, QStringLiteral("Heslo-1"));
    // PostgreSQL shows a time setting in the largest unit that fits it exactly: 600000 ms reads
    // "10min", as 30000 ms reads "30s".
    EXPECT_EQ(test::SqlValue(unset, "SELECT current_setting('idle_in_transaction_session_timeout')"),
        QStringLiteral("10min"));

    cdp_t hung = Db.Connect();
    // Zero would disable the server's idle timeout, and a hung client could then keep its locks
    // for good.
    for (int wrong : {0, -1}) {
        EXPECT_TRUE(cd_Set_idle_transaction_limit(hung, wrong)) << wrong;
        EXPECT_EQ(cd_Sz_error(hung), KSE_BAD_ARGUMENT);
    }
    // Given before the login, like the lock wait, so that the new session starts with it.
    ASSERT_FALSE(cd_Set_idle_transaction_limit(hung, 500));
    ASSERT_FALSE(cd_Login(hung, user, QStringLiteral("Heslo-1"))) << cd_Sz_error(hung);
    ASSERT_FALSE(cd_Start_transaction(hung));
    // After this the hung handle must get no call until the commit below: a statement would
    // interrupt the idle time the server is measuring.
    ASSERT_FALSE(cd_Write_lock_record(hung, 4242, 7));

    cdp_t other = Db.Login(user, QStringLiteral("Heslo-1"));
    // The second session, although of the same user, is refused while the hung one lives. This
    // shows that the lock belongs to the session, not to the role.
    EXPECT_TRUE(cd_Write_lock_record(other, 4242, 7));
    EXPECT_EQ(cd_Sz_error(other), KSE_RECORD_LOCKED);
    // Polls until the lock is granted. The result is negated because the call returns true when it
    // fails.
    EXPECT_TRUE(test::WaitUntil([&] { return !cd_Write_lock_record(other, 4242, 7); }));
    // The client's first call since the server ended its session, so this is where it finds out.
    EXPECT_TRUE(cd_Commit(hung));
    EXPECT_EQ(cd_Sz_error(hung), KSE_CONNECTION_LOST);
}

// A statement that gives up waiting for a row another login holds names
// that login in its message.
TEST_F(KernelSession, AStatementGivingUpOnALockNamesTheHolder)
{
    const QString user = Db.CreateUser(QStringLiteral("pise"), QStringLiteral("Heslo-1"));
    cdp_t admin = Db.LoginSuperuser();
    const QString table = QStringLiteral("radek_") + user;
    for (const QString& sql : {QStringLiteral("CREATE TABLE %1 (a integer)"), QStringLiteral("INSERT INTO %1 VALUES (1)"),
             QStringLiteral("GRANT SELECT, UPDATE ON %1 TO %2")})
        ASSERT_FALSE(test::Sql(admin, sql.arg(table, user).toUtf8().constData())) << admin->ServerMessage.toStdString();
    // Holder and waiter log in as the same role, so in the expected message only the process
    // number tells them apart.
    cdp_t holder = Db.Login(user, QStringLiteral("Heslo-1"));
    const int pid = test::SqlValue(holder, "SELECT pg_backend_pid()").toInt();
    ASSERT_FALSE(test::Sql(holder, "BEGIN"));
    // Two UPDATEs do not conflict on the table itself; the waiter is stopped by the changed row,
    // which stays locked until the holder's transaction ends.
    ASSERT_FALSE(test::Sql(holder, QStringLiteral("UPDATE %1 SET a = 2").arg(table).toUtf8().constData()));

    cdp_t waiter = Db.Login(user, QStringLiteral("Heslo-1"));
    ASSERT_FALSE(test::Sql(waiter, "SET lock_timeout = 500"));
    // No TLockWaitWatch is made here: cd_SQL_execute itself has to put the holder into
    // ServerMessage.
    EXPECT_TRUE(cd_SQL_execute(waiter, QStringLiteral("UPDATE %1 SET a = 3").arg(table), nullptr));
    EXPECT_EQ(cd_Sz_error(waiter), KSE_RECORD_LOCKED);
    EXPECT_TRUE(waiter->ServerMessage.contains(
        QStringLiteral("Zámek drží proces %1: uživatel %2, program lumravia, idle in transaction od ").arg(pid).arg(user)))
        << waiter->ServerMessage.toStdString();
    ASSERT_FALSE(test::Sql(holder, "ROLLBACK"));
}

TEST_F(KernelSession, ExpiredPasswordAnswers192UntilChanged)
{
    const QString user = Db.CreateUser(QStringLiteral("expiring"), QStringLiteral("Stare-1"));
    cdp_t admin = Db.LoginSuperuser();
    // An expiry a minute in the past makes the new password correct but already expired.
    ASSERT_FALSE(cd_Set_password(admin, user, QStringLiteral("Stare-2"), QDateTime::currentDateTimeUtc().addSecs(-60)));

    cdp_t cdp = Db.Connect();
    EXPECT_TRUE(cd_Login(cdp, user, QStringLiteral("Stare-2")));
    EXPECT_EQ(cd_Sz_error(cdp), KSE_PASSWORD_EXPIRED);
    QString who;
    EXPECT_TRUE(cd_Who_am_I(cdp, who)) << "an expired login may only change its password";
    EXPECT_EQ(cd_Sz_error(cdp), KSE_PASSWORD_EXPIRED);
    // Being let in to change an expired password does not extend to another user's password.
    EXPECT_TRUE(cd_Set_password(cdp, QStringLiteral("postgres"), QStringLiteral("Nove-3")));

    // The same half-logged-in handle may set its own password. No expiry is passed, and the login
    // that follows must go through.
    ASSERT_FALSE(cd_Set_password(cdp, user, QStringLiteral("Nove-3")));
    EXPECT_FALSE(cd_Login(cdp, user, QStringLiteral("Nove-3")));
    EXPECT_FALSE(cd_Who_am_I(cdp, who));
    EXPECT_EQ(who, user);
    EXPECT_TRUE(cd_Login(Db.Connect(), user, QStringLiteral("Stare-2"))) << "the old password is gone";
}

TEST_F(KernelSession, LoginAfter192WithNewPasswordChangesIt)
{
    const QString user = Db.CreateUser(QStringLiteral("retry"), QStringLiteral("Stare-1"));
    // Sets the same password again; only the expiry changes, and it has passed by the time of the
    // login below.
    ASSERT_FALSE(cd_Set_password(Db.LoginSuperuser(), user, QStringLiteral("Stare-1"), QDateTime::currentDateTimeUtc()));
    cdp_t cdp = Db.Connect();
    ASSERT_TRUE(cd_Login(cdp, user, QStringLiteral("Stare-1")));
    ASSERT_EQ(cd_Sz_error(cdp), KSE_PASSWORD_EXPIRED);
    // On a handle whose last login ended with an expired password, a login with a different
    // password is taken as the new one: it changes the password and completes the login.
    EXPECT_FALSE(cd_Login(cdp, user, QStringLiteral("Nove-2")));
    EXPECT_GE(cd_Client_number(cdp), 1);
    // New handles, which know nothing of the earlier attempts, prove that the change was made on
    // the server.
    EXPECT_TRUE(cd_Login(Db.Connect(), user, QStringLiteral("Stare-1")));
    EXPECT_FALSE(cd_Login(Db.Connect(), user, QStringLiteral("Nove-2")));
}

TEST_F(KernelSession, PasswordWithFutureExpiryStillLogsIn)
{
    const QString user = Db.CreateUser(QStringLiteral("future"), QStringLiteral("Heslo-1"));
    cdp_t admin = Db.LoginSuperuser();
    ASSERT_FALSE(cd_Set_password(admin, user, QStringLiteral("Heslo-2"), QDateTime::currentDateTimeUtc().addDays(1)));
    EXPECT_FALSE(cd_Login(Db.Connect(), user, QStringLiteral("Heslo-2")));
}

TEST_F(KernelSession, UserMaySetOnlyOwnPassword)
{
    const QString first = Db.CreateUser(QStringLiteral("first"), QStringLiteral("Heslo-1"));
    const QString second = Db.CreateUser(QStringLiteral("second"), QStringLiteral("Heslo-2"));
    cdp_t cdp = Db.Login(first, QStringLiteral("Heslo-1"));
    EXPECT_TRUE(cd_Set_password(cdp, second, QStringLiteral("Prevzato-1")));
    EXPECT_EQ(cd_Sz_error(cdp), KSE_NO_RIGHT);
    // The second user's old password still works, so the refused call changed nothing.
    EXPECT_FALSE(cd_Login(Db.Connect(), second, QStringLiteral("Heslo-2")));
}

TEST_F(KernelSession, UnknownServerAndCallsWithoutLogin)
{
    cdp_t cdp = cdp_alloc();
    ASSERT_NE(cdp, nullptr);
    EXPECT_EQ(cd_connect(cdp, QStringLiteral("no_such_server"), 0), KSE_SERVER_NOT_FOUND);
    // Without a connection the login fails before any credentials matter, and with a number of its
    // own.
    EXPECT_TRUE(cd_Login(cdp, QStringLiteral("postgres"), QStringLiteral("x")));
    EXPECT_EQ(cd_Sz_error(cdp), KSE_NOT_CONNECTED);
    // A failed cd_connect leaves the handle usable, and server names ignore case.
    EXPECT_EQ(cd_connect(cdp, Db.ServerName().toUpper(), 0), 0);
    QString who;
    // Connected but not logged in is told apart from not connected.
    EXPECT_TRUE(cd_Who_am_I(cdp, who));
    EXPECT_EQ(cd_Sz_error(cdp), KSE_NOT_LOGGED_IN);
    EXPECT_EQ(cd_Client_number(cdp), 0);
    cdp_free(cdp);
}

// A server that never answered is not a lost connection; an unknown name
// says how to register it.
TEST_F(KernelSession, ServerNotReachedOrNotRegisteredSaysSo)
{
    // The handle comes from cdp_alloc, so the test must free it; the deleter does so also when an
    // ASSERT returns early.
    std::unique_ptr<cd_t, void (*)(cdp_t)> cdp(cdp_alloc(), cdp_free);
    EXPECT_EQ(cd_connect(cdp.get(), QStringLiteral("nikde"), 0), KSE_SERVER_NOT_FOUND);
    QString text;
    // Here true means that a text was found, the opposite of the session calls.
    ASSERT_TRUE(Get_error_num_text(cdp.get(), KSE_SERVER_NOT_FOUND, text));
    EXPECT_TRUE(text.endsWith(
        QStringLiteral("Server „nikde“ není zaregistrován; zaregistrujte jej příkazem lumra-servers add.")))
        << text.toStdString();
    // An empty answer means the name is registered; an empty name gets a text of its own.
    EXPECT_EQ(cd_Missing_server_text(Db.ServerName()), QString());
    EXPECT_EQ(cd_Missing_server_text(QString()), QStringLiteral("Jméno serveru nesmí být prázdné."));

    // Two ways of not reaching a server: a TCP port, and a Unix socket folder that does not exist.
    // libpq takes a host beginning with a slash as such a folder.
    for (const char* host : {"127.0.0.1", "/nonexistent-lumra-socket"}) {
        SCOPED_TRACE(host);
        TServerProfile profile;
        profile.Host = QString::fromLatin1(host);
        profile.Port = 1; // nothing listens on a privileged port of the test machine
        profile.Database = QStringLiteral("postgres");
        profile.SslMode = QStringLiteral("disable");
        // Returns 0 although no server is there, so the failure shows only in cd_Login.
        ASSERT_EQ(cd_connect_profile(cdp.get(), QStringLiteral("zavreny"), profile), 0);
        EXPECT_TRUE(cd_Login(cdp.get(), QStringLiteral("postgres"), QStringLiteral("x")));
        EXPECT_EQ(cd_Sz_error(cdp.get()), KSE_SERVER_UNREACHABLE);
        ASSERT_TRUE(Get_error_num_text(cdp.get(), KSE_SERVER_UNREACHABLE, text));
        EXPECT_TRUE(text.startsWith(QStringLiteral("Server se nepodařilo zastihnout\n"))) << text.toStdString();
    }
}

TEST_F(KernelSession, TwoHandlesKeepTheirOwnErrors)
{
    cdp_t first = Db.LoginSuperuser();
    cdp_t second = Db.LoginSuperuser();
    // Both errors are raised before either is read. If the handles shared one error, the first
    // would report the second's syntax error.
    EXPECT_TRUE(test::Sql(first, "SELECT * FROM no_such_table"));
    EXPECT_TRUE(test::Sql(second, "SELECT 1 +"));
    EXPECT_EQ(cd_Sz_error(first), KSE_OBJECT_NOT_FOUND);
    EXPECT_EQ(cd_Sz_error(second), KSE_SQL_SYNTAX);
    QString text;
    ASSERT_TRUE(Get_error_num_text(first, KSE_OBJECT_NOT_FOUND, text));
    EXPECT_TRUE(text.contains(QStringLiteral("no_such_table"))) << text.toStdString();
}

TEST_F(KernelSession, KilledBackendGives156OnNextCall)
{
    cdp_t admin = Db.LoginSuperuser();
    cdp_t victim = Db.LoginSuperuser();
    const QString pid = test::SqlValue(victim, "SELECT pg_backend_pid()");
    ASSERT_FALSE(pid.isEmpty());
    // The second argument lets the server wait up to 10000 ms for the process to end, so the
    // victim's next call cannot still find it alive.
    ASSERT_FALSE(test::Sql(admin, "SELECT pg_terminate_backend($1::integer, 10000)", {pid}));
    QString who;
    EXPECT_TRUE(cd_Who_am_I(victim, who));
    EXPECT_EQ(cd_Sz_error(victim), KSE_CONNECTION_LOST);
    // The loss is lasting: a later call reports it again instead of quietly connecting anew.
    EXPECT_TRUE(cd_Start_transaction(victim));
    EXPECT_EQ(cd_Sz_error(victim), KSE_CONNECTION_LOST);
    EXPECT_FALSE(cd_Who_am_I(admin, who)) << "the other handle lives on";
}

// A backend that ends while a cursor keeps the kernel's own reading
// transaction open: the call that ends that transaction finds it lost.
TEST_F(KernelSession, KilledBackendUnderAnOpenCursorGives156)
{
    cdp_t admin = Db.LoginSuperuser();
    // Each call has to find the loss by itself as the first one after it, so the loop gives each a
    // new victim.
    const std::pair<const char*, std::function<bool(cdp_t)>> calls[] = {
        {"start a transaction", [](cdp_t cdp) { return cd_Start_transaction(cdp); }},
        {"commit", [](cdp_t cdp) { return cd_Commit(cdp); }},
        {"who am I", [](cdp_t cdp) { QString who; return cd_Who_am_I(cdp, who); }},
    };
    for (const auto& [what, call] : calls) {
        SCOPED_TRACE(what);
        cdp_t victim = Db.LoginSuperuser();
        tcursnum cursor = 0;
        ASSERT_FALSE(cd_Open_cursor_direct(victim, QStringLiteral("SELECT 1"), cursor));
        // The process number is asked while the cursor is open and before the termination is sent,
        // because the argument is evaluated first.
        ASSERT_FALSE(test::Sql(admin, "SELECT pg_terminate_backend($1::integer, 10000)", {test::SqlValue(victim, "SELECT pg_backend_pid()")}));
        EXPECT_TRUE(call(victim));
        EXPECT_EQ(cd_Sz_error(victim), KSE_CONNECTION_LOST);
    }
}

// After an immediate stop the server is gone without a word to its clients;
// their next call reports the lost connection.
TEST(KernelSessionServer, ImmediateStopGives156)
{
    QTemporaryDir dir;
    TLocalServer server(dir.filePath(QStringLiteral("server")));
    // The deleter calls Drop and frees no memory, since the server is a local object. Destruction
    // runs backwards: the client handle goes first, then the server is dropped, and the temporary
    // folder is removed last.
    std::unique_ptr<TLocalServer, void (*)(TLocalServer*)> dropped(&server, [](TLocalServer* s) { s->Drop(); });
    server.Start(true);
    std::unique_ptr<cd_t, void (*)(cdp_t)> cdp(cdp_alloc(), cdp_free);
    cd_connect_profile(cdp.get(), QStringLiteral("stop"), server.Profile());
    ASSERT_FALSE(cd_Login(cdp.get(), QString::fromLatin1(TLocalServer::SuperUser), server.Password()));
    // The server's own socket folder lies beside its data folder.
    QFile pidFile(QFileInfo(server.Profile().Host).path() + QStringLiteral("/data/postmaster.pid"));
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly));
    // The first line of postmaster.pid holds the process number of the main server process.
    const pid_t postmaster = pid_t(pidFile.readLine().trimmed().toInt());
    // toInt gives 0 for an unreadable line, and kill with 0 would signal the test's own process
    // group.
    ASSERT_GT(postmaster, 0);
    // PostgreSQL takes SIGQUIT as an immediate shutdown.
    ASSERT_EQ(kill(postmaster, SIGQUIT), 0);
    QDeadlineTimer deadline(30000);
    // Signal 0 sends nothing and only asks whether the process still exists. The loop ends once it
    // is gone, or after 30 seconds.
    while (kill(postmaster, 0) == 0 && !deadline.hasExpired())
        QThread::msleep(20);
    QString who;
    EXPECT_TRUE(cd_Who_am_I(cdp.get(), who));
    EXPECT_EQ(cd_Sz_error(cdp.get()), KSE_CONNECTION_LOST);
    QString text;
    ASSERT_TRUE(Get_error_num_text(cdp.get(), KSE_CONNECTION_LOST, text));
    // The whole text is compared: nothing may be added after it when the server left no message.
    EXPECT_EQ(text, QStringLiteral("Spojení se serverem bylo přerušeno"));
    EXPECT_TRUE(cd_Start_transaction(cdp.get()));
    EXPECT_EQ(cd_Sz_error(cdp.get()), KSE_CONNECTION_LOST);
}

TEST_F(KernelSession, ClientNumbersAreSmallAndReused)
{
    cdp_t first = Db.LoginSuperuser();
    cdp_t second = Db.LoginSuperuser();
    const int firstNumber = cd_Client_number(first);
    EXPECT_GE(firstNumber, 1);
    EXPECT_NE(cd_Client_number(second), firstNumber);
    ASSERT_FALSE(cd_Logout(first));
    EXPECT_EQ(cd_Client_number(first), 0);
    // A new login takes over a freed number. If first has 1 and second 2, the logout frees 1 and
    // third gets 1; ending second's session frees 2 and fourth gets 2.
    cdp_t third = Db.LoginSuperuser();
    EXPECT_EQ(cd_Client_number(third), firstNumber);

    // A session that dies without logging out frees its number too.
    const int secondNumber = cd_Client_number(second);
    // Waits for the process to end, so its number is free before the fourth login asks for one.
    ASSERT_FALSE(test::Sql(third, "SELECT pg_terminate_backend($1::integer, 10000)", {test::SqlValue(second, "SELECT pg_backend_pid()")}));
    cdp_t fourth = Db.LoginSuperuser();
    EXPECT_EQ(cd_Client_number(fourth), secondNumber);
}

TEST_F(KernelSession, TransactionsCommitAndRollBack)
{
    cdp_t cdp = Db.LoginSuperuser();
    ASSERT_FALSE(test::Sql(cdp, "CREATE TABLE t (id integer PRIMARY KEY)"));
    ASSERT_FALSE(cd_Start_transaction(cdp));
    // The refused second start must leave the first transaction open, since the insert and
    // rollback below belong to it.
    EXPECT_TRUE(cd_Start_transaction(cdp)) << "no nesting";
    ASSERT_FALSE(test::Sql(cdp, "INSERT INTO t VALUES (1)"));
    ASSERT_FALSE(cd_Roll_back(cdp));
    EXPECT_EQ(test::SqlValue(cdp, "SELECT count(*) FROM t"), QStringLiteral("0"));

    ASSERT_FALSE(cd_Start_transaction(cdp));
    ASSERT_FALSE(test::Sql(cdp, "INSERT INTO t VALUES (2)"));
    ASSERT_FALSE(cd_Commit(cdp));
    EXPECT_EQ(test::SqlValue(cdp, "SELECT count(*) FROM t"), QStringLiteral("1"));

    // A commit after a failed statement rolls back: that is a failure.
    ASSERT_FALSE(cd_Start_transaction(cdp));
    ASSERT_FALSE(test::Sql(cdp, "INSERT INTO t VALUES (3)"));
    // The duplicate key 2 violates the primary key, and PostgreSQL then puts the whole transaction
    // into the failed state.
    EXPECT_TRUE(test::Sql(cdp, "INSERT INTO t VALUES (2)"));
    // PostgreSQL answers COMMIT in a failed transaction with a rollback and no error. The call
    // must still report a failure, or the caller would believe row 3 was stored.
    EXPECT_TRUE(cd_Commit(cdp));
    EXPECT_EQ(cd_Sz_error(cdp), KSE_TRANSACTION_STATE);
    // Only row 2 remains, and the handle works again without an extra rollback.
    EXPECT_EQ(test::SqlValue(cdp, "SELECT count(*) FROM t"), QStringLiteral("1"));
}

TEST_F(KernelSession, ServerInfo)
{
    cdp_t cdp = Db.LoginSuperuser();
    int major = 0;
    ASSERT_FALSE(cd_Get_server_info(cdp, 10, major));
    EXPECT_GE(major, 15);
    // Starts at -1 so that a call that succeeds without writing its result fails the check below.
    int uptime = -1;
    ASSERT_FALSE(cd_Get_server_info(cdp, 41, uptime));
    EXPECT_GE(uptime, 0);
    int unknown = 0;
    // An item number the kernel does not know is a failure, not a silent zero.
    EXPECT_TRUE(cd_Get_server_info(cdp, 999, unknown));
    QString name;
    ASSERT_FALSE(Get_server_info(cdp, 15, name));
    EXPECT_EQ(name, Db.ServerName());
    TCdInfo info;
    ASSERT_FALSE(cd_Get_info(cdp, info));
    EXPECT_EQ(info.UserName, QStringLiteral("postgres"));
    EXPECT_EQ(info.ClientNumber, cd_Client_number(cdp));
    // The version must fit in the lower 24 bits.
    EXPECT_EQ(Get_client_version() >> 24, 0u);
    EXPECT_TRUE(cd_answered(cdp));
}

TEST_F(KernelSession, ServerInfoCountsRunningDumpsOfTheDatabase)
{
    cdp_t cdp = Db.LoginSuperuser();
    int fixed = -1;
    ASSERT_FALSE(cd_Get_server_info(cdp, 20, fixed));
    EXPECT_EQ(fixed, 0);
    int backups = -1;
    ASSERT_FALSE(cd_Get_server_info(cdp, 49, backups));
    EXPECT_EQ(backups, 0);
    // A dump program names its session so; another database's dump does not count.
    cdp_t dump = Db.LoginSuperuser();
    // The setting lasts for the session, so the count stays raised as long as this handle is
    // connected.
    ASSERT_FALSE(test::Sql(dump, "SET application_name = 'pg_dump'"));
    ASSERT_FALSE(cd_Get_server_info(cdp, 49, backups));
    EXPECT_EQ(backups, 1);
    // Lives until the end of the test, so its session is still connected when the count is taken
    // again.
    test::TTestDatabase other;
    cdp_t otherDump = other.LoginSuperuser();
    ASSERT_FALSE(test::Sql(otherDump, "SET application_name = 'pg_dumpall'"));
    ASSERT_FALSE(cd_Get_server_info(cdp, 49, backups));
    EXPECT_EQ(backups, 1);
}

} // namespace
