/*
 * Passes events between two logins of one user: Main raises them with invoke_event, while Listener
 * registers names and takes them one per wait. The tests cover which registrations receive an
 * event, what each wait result means, and how a wait ends by cancelling or by losing the
 * connection. They also cover messages and breaks by an administrator, and a burst of events from
 * this process and from another. Registration comes before raising throughout, and a test that
 * waits in one thread acts from the other over a different handle.
 */
#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A client and its event handle (a second login of the same user).
class KernelEvents : public ::testing::Test {
protected:
    void SetUp() override
    {
        User = Db.CreateUser(QStringLiteral("udalosti"), QStringLiteral("Heslo-1"));
        Main = Db.Login(User, QStringLiteral("Heslo-1"));
        Listener = Db.Connect();
        // Listener is merely connected; it becomes the same user through Main, which must be
        // logged in already.
        ASSERT_FALSE(cd_Login_event_client(Listener, Main)) << cd_Sz_error(Listener);
    }

    int Register(const QString& name, const QString& mask = {}, bool exact = false)
    {
        int handle = 0;
        // On failure the handle stays 0, which is no registration: cancelling 0 is answered with
        // KSE_OBJECT_NOT_FOUND.
        EXPECT_FALSE(cd_Register_event(Listener, name, mask, exact, handle)) << cd_Sz_error(Listener);
        return handle;
    }

    void Invoke(cdp_t cdp, const QString& name, const QString& param)
    {
        // A failed ASSERT leaves only this helper, so the calling test goes on.
        ASSERT_FALSE(test::Sql(cdp, "SELECT invoke_event($1, $2)", {name, param})) << cd_Sz_error(cdp);
    }

    struct TWait {
        int Result = -1;
        int Handle = 0;
        int Value = 0;
        QString Param;
    };
    // The call counts as successful even when nothing arrives; what happened is in Result. Value
    // depends on it: the sender's backend pid for an event, the size needed for a buffer that is
    // too small.
    TWait Wait(int timeoutMs, int bufferSize = 1024)
    {
        TWait w;
        EXPECT_FALSE(cd_Wait_for_event(Listener, timeoutMs, w.Handle, w.Value, w.Param, bufferSize, w.Result))
            << cd_Sz_error(Listener);
        return w;
    }

    test::TTestDatabase Db;
    QString User;
    cdp_t Main = nullptr;
    cdp_t Listener = nullptr;
};

TEST_F(KernelEvents, MasksChooseTheRegistrationsThatReceive)
{
    // Registered in upper case here and in lower case below, since event names ignore case while
    // masks do not.
    const int all = Register(QStringLiteral("@UK_UPD_OBJCT"));
    const int prefix = Register(QStringLiteral("@uk_upd_objct"), QStringLiteral("OBDO"));
    const int exact = Register(QStringLiteral("@UK_UPD_OBJCT"), QStringLiteral("OBDO:12"), true);
    const int other = Register(QStringLiteral("@UK_DEL_OBJCT"));
    struct Case {
        const char* Event;
        const char* Param;
        std::vector<int> Receivers;
    };
    // For "OBDO:123" the mask "OBDO" matches as a prefix, but the exact "OBDO:12" does not. The
    // receivers are listed in the order of registration, which is also the order of delivery that
    // the comparison requires.
    const Case cases[] = {
        {"@UK_UPD_OBJCT", "OBDO:12", {all, prefix, exact}},
        {"@UK_UPD_OBJCT", "OBDO:123", {all, prefix}},
        {"@UK_UPD_OBJCT", "obdo:12", {all}}, // masks are case-sensitive
        {"@UK_UPD_OBJCT", "OBKO:1", {all}},
        {"@Uk_Del_Objct", "OBKO:1", {other}},
        {"@UK_INS_OBJCT", "OBDO:12", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Event) + " " + c.Param);
        Invoke(Main, QString::fromUtf8(c.Event), QString::fromUtf8(c.Param));
        std::vector<int> received;
        // Takes events until a wait brings none, so nothing is left over for the next case. The
        // first wait is longer because it includes the delivery.
        for (TWait w = Wait(300); w.Result == WAIT_EVENT; w = Wait(100)) {
            EXPECT_EQ(w.Param, QString::fromUtf8(c.Param));
            received.push_back(w.Handle);
        }
        EXPECT_EQ(received, c.Receivers);
    }
}

TEST_F(KernelEvents, WaitResults)
{
    // Without a registration there is nothing to wait for, which is a result of its own and not a
    // timeout.
    EXPECT_EQ(Wait(0).Result, WAIT_NO_EVENTS);
    const int handle = Register(QStringLiteral("@UK_AVIZO"));
    EXPECT_EQ(Wait(50).Result, WAIT_TIMEOUT);

    Invoke(Main, QStringLiteral("@UK_AVIZO"), QStringLiteral("Zpráva č. 7"));
    TWait small = Wait(1000, 8);
    EXPECT_EQ(small.Result, WAIT_BUFFER_SMALL);
    // 11 characters, of which á and č take two bytes each, make 13 bytes, and the zero makes 14.
    EXPECT_EQ(small.Value, 14) << "UTF-8 bytes and the terminating zero";
    // The size just reported is enough as it stands, and the event is still there to be taken.
    TWait fits = Wait(1000, small.Value);
    EXPECT_EQ(fits.Result, WAIT_EVENT) << "the event waited for a bigger buffer";
    EXPECT_EQ(fits.Handle, handle);
    EXPECT_EQ(fits.Param, QStringLiteral("Zpráva č. 7"));
    EXPECT_EQ(fits.Value, test::SqlValue(Main, "SELECT pg_backend_pid()").toInt()) << "the sender's session";

    ASSERT_FALSE(cd_Unregister_event(Listener, handle));
    EXPECT_EQ(Wait(0).Result, WAIT_NO_EVENTS);
    // The handle is spent after the first call; a second one fails.
    EXPECT_TRUE(cd_Unregister_event(Listener, handle));
    EXPECT_EQ(cd_Sz_error(Listener), KSE_OBJECT_NOT_FOUND);
}

TEST_F(KernelEvents, EventNamesAreChecked)
{
    int handle = 0;
    // 31 characters is the longest name accepted.
    EXPECT_FALSE(cd_Register_event(Listener, QString(31, QLatin1Char('A')), {}, false, handle));
    EXPECT_TRUE(cd_Register_event(Listener, QString(32, QLatin1Char('A')), {}, false, handle));
    EXPECT_EQ(cd_Sz_error(Listener), KSE_BAD_ARGUMENT);
    EXPECT_TRUE(cd_Register_event(Listener, QString(), {}, false, handle));

    // Names that are no plain identifiers, and long multi-byte ones.
    const QString odd = QStringLiteral("@a\"b; DROP TABLE x");
    // Shows that the limit counts characters and not bytes.
    const QString wide = QString(31, QChar(0x10D)); // 62 bytes of "č"
    for (const QString& name : {odd, wide}) {
        SCOPED_TRACE(name.toStdString());
        const int h = Register(name);
        // Raised in upper case, so ignoring case must work for č as well as for ASCII letters.
        Invoke(Main, name.toUpper(), QStringLiteral("p"));
        const TWait w = Wait(1000);
        EXPECT_EQ(w.Result, WAIT_EVENT);
        EXPECT_EQ(w.Handle, h);
    }
}

TEST_F(KernelEvents, CancelFromAnotherThreadEndsTheWaitAtOnce)
{
    const int handle = Register(QStringLiteral("@UK_INS_OBJCT"));
    QElapsedTimer timer;
    timer.start();
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Goes over Main, because Listener is busy in its wait; the handle says which registration
        // is meant.
        EXPECT_FALSE(cd_Cancel_event_wait(Main, handle));
    });
    // A negative timeout sets no limit, so nothing but the cancel can end this wait.
    const TWait w = Wait(-1);
    canceller.join();
    EXPECT_EQ(w.Result, WAIT_CANCELLED);
    EXPECT_LT(timer.elapsed(), 2000);

    // A cancel before the wait ends the next wait.
    ASSERT_FALSE(cd_Cancel_event_wait(Main, handle));
    EXPECT_EQ(Wait(5000).Result, WAIT_CANCELLED);
    // The cancel was used up by the wait before; the registration still stands, hence a timeout
    // and not WAIT_NO_EVENTS.
    EXPECT_EQ(Wait(0).Result, WAIT_TIMEOUT);

    EXPECT_TRUE(cd_Cancel_event_wait(Main, 0));
    EXPECT_EQ(cd_Sz_error(Main), KSE_OBJECT_NOT_FOUND);
}

TEST_F(KernelEvents, BurstKeepsEveryEventInOrder)
{
    const int handle = Register(QStringLiteral("@UK_UPD_VAZBA"));
    constexpr int count = 1000;
    // All events are raised before the first wait, so they have to be kept until they are taken.
    for (int i = 0; i < count; ++i)
        Invoke(Main, QStringLiteral("@UK_UPD_VAZBA"), QString::number(i));
    for (int i = 0; i < count; ++i) {
        const TWait w = Wait(5000);
        ASSERT_EQ(w.Result, WAIT_EVENT) << i;
        ASSERT_EQ(w.Handle, handle);
        ASSERT_EQ(w.Param, QString::number(i));
    }
    // Nothing is left, so no event came twice.
    EXPECT_EQ(Wait(0).Result, WAIT_TIMEOUT);
}

TEST_F(KernelEvents, MessagesToClientsAndSignalsNeedAnAdmin)
{
    // A message to clients arrives as an ordinary event of this name, so a client has to register
    // it to see it.
    Register(QString::fromLatin1(MessageEventName));
    EXPECT_TRUE(cd_Message_to_clients(Main, QStringLiteral("Ahoj")));
    EXPECT_EQ(cd_Sz_error(Main), KSE_NO_RIGHT);
    // Listener belongs to the same user, and still the break is refused.
    EXPECT_TRUE(cd_Break_user(Main, cd_Client_number(Listener)));
    EXPECT_EQ(cd_Sz_error(Main), KSE_NO_RIGHT);

    cdp_t admin = Db.LoginSuperuser();
    ASSERT_FALSE(cd_Message_to_clients(admin, QStringLiteral("Server se restartuje")));
    const TWait w = Wait(1000);
    EXPECT_EQ(w.Result, WAIT_EVENT);
    EXPECT_EQ(w.Param, QStringLiteral("Server se restartuje"));
    EXPECT_TRUE(cd_Break_user(admin, 99999));
    EXPECT_EQ(cd_Sz_error(admin), KSE_OBJECT_NOT_FOUND);
}

TEST_F(KernelEvents, BreakUserCancelsTheRunningStatement)
{
    cdp_t admin = Db.LoginSuperuser();
    // Fetched before the thread starts, so that the breaker doesn't touch Main while its statement
    // runs.
    const int victim = cd_Client_number(Main);
    std::thread breaker([&] {
        // Gives pg_sleep time to start, so that there is a statement to cancel.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_FALSE(cd_Break_user(admin, victim)) << cd_Sz_error(admin);
    });
    EXPECT_TRUE(test::Sql(Main, "SELECT pg_sleep(30)"));
    breaker.join();
    EXPECT_EQ(cd_Sz_error(Main), KSE_CANCELLED);
    QString who;
    EXPECT_FALSE(cd_Who_am_I(Main, who)) << "the client stays logged in";
}

TEST_F(KernelEvents, WaitOnALostConnectionAnswers156)
{
    Register(QStringLiteral("@UK_INS_OBJCT"));
    cdp_t admin = Db.LoginSuperuser();
    std::thread killer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // Ends the whole connection, where cd_Break_user ends just the statement.
        EXPECT_FALSE(Kill_user(admin, cd_Client_number(Listener))) << cd_Sz_error(admin);
    });
    int handle = 0;
    int value = 0;
    int result = -1;
    QString param;
    // Called directly and not through Wait, which expects success: a lost connection makes the
    // call itself fail.
    EXPECT_TRUE(cd_Wait_for_event(Listener, 10000, handle, value, param, 1024, result));
    killer.join();
    EXPECT_EQ(cd_Sz_error(Listener), KSE_CONNECTION_LOST);
}

TEST_F(KernelEvents, AnsweredTellsAnotherThreadWhileAStatementRuns)
{
    EXPECT_TRUE(cd_answered(Main));
    // Written by the worker and read by the loop at the same time, hence atomic.
    std::atomic<bool> done = false;
    std::thread worker([&] {
        EXPECT_FALSE(test::Sql(Main, "SELECT pg_sleep(0.5)"));
        done = true;
    });
    bool sawBusy = false;
    // Also ends when the statement is over, so a handle that never showed as busy fails the test
    // and doesn't hang it.
    while (!done && !sawBusy)
        sawBusy = !cd_answered(Main);
    worker.join();
    EXPECT_TRUE(sawBusy);
    EXPECT_TRUE(cd_answered(Main));
}

TEST_F(KernelEvents, EventLoginIsTheSameUserAndAWorker)
{
    QString who;
    ASSERT_FALSE(cd_Who_am_I(Listener, who));
    EXPECT_EQ(who, User);
    EXPECT_EQ(test::SqlValue(Main, "SELECT worker_thread FROM _iv_logged_users WHERE client_number = $1",
                  {cd_Client_number(Listener)}),
        QStringLiteral("t"));
    cdp_t loggedOut = Db.Connect();
    cdp_t second = Db.Connect();
    EXPECT_TRUE(cd_Login_event_client(second, loggedOut));
    EXPECT_EQ(cd_Sz_error(second), KSE_NOT_LOGGED_IN);
}

// The event thread logs in while the main thread works: its login must not
// say a word on the main connection (here: end the kernel's transaction that
// a cursor over the session's own state reads in), or the two threads'
// statements interleave on one connection and the main thread waits for ever.
TEST_F(KernelEvents, EventLoginLeavesTheMainConnectionAlone)
{
    // Fetched before the cursor opens, because any statement on Main after that could disturb the
    // state under test.
    const QString pid = test::SqlValue(Main, "SELECT pg_backend_pid()");
    tcursnum cursor = 0;
    ASSERT_FALSE(cd_Open_cursor_direct(Main, QStringLiteral("SELECT pg_backend_pid() AS pid"), cursor)) << cd_Sz_error(Main);
    const char* state = "SELECT state FROM pg_stat_activity WHERE pid = $1::integer";
    // Makes sure that there is an open transaction to lose. It is asked over Listener, as a
    // session that queries its own state sees itself active.
    ASSERT_EQ(test::SqlValue(Listener, state, {pid}), "idle in transaction");
    cdp_t second = Db.Connect();
    ASSERT_FALSE(cd_Login_event_client(second, Main)) << cd_Sz_error(second);
    EXPECT_EQ(test::SqlValue(Listener, state, {pid}), "idle in transaction");
    EXPECT_FALSE(cd_Close_cursor(Main, cursor)) << cd_Sz_error(Main);
}

// Sends the burst from a process of its own; run only by the test below.
TEST(KernelEventsChild, SendBurst)
{
    // Set only by the parent test, so an ordinary run of the whole suite skips this one.
    const QString server = qEnvironmentVariable("LUMRA_EVENT_CHILD_SERVER");
    if (server.isEmpty())
        GTEST_SKIP() << "the sender of KernelEvents.BurstFromAnotherProcess";
    // Works without the fixture, which would make a database of its own; the handle is therefore
    // allocated and freed here.
    cdp_t cdp = cdp_alloc();
    ASSERT_EQ(cd_connect(cdp, server, 0), 0);
    ASSERT_FALSE(cd_Login(cdp, qEnvironmentVariable("LUMRA_EVENT_CHILD_USER"), qEnvironmentVariable("LUMRA_EVENT_CHILD_PASSWORD")));
    for (int i = 0; i < 1000; ++i)
        ASSERT_FALSE(test::Sql(cdp, "SELECT invoke_event('@UK_INS_VAZBA', $1)", {QString::number(i)}));
    cdp_free(cdp);
}

TEST_F(KernelEvents, BurstFromAnotherProcess)
{
    // Registered before the child starts, so its first event already has a receiver.
    const int handle = Register(QStringLiteral("@UK_INS_VAZBA"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LUMRA_EVENT_CHILD_SERVER"), Db.ServerName());
    env.insert(QStringLiteral("LUMRA_EVENT_CHILD_USER"), User);
    env.insert(QStringLiteral("LUMRA_EVENT_CHILD_PASSWORD"), QStringLiteral("Heslo-1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // Runs this same test program again, limited to the sending test.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=KernelEventsChild.SendBurst")});
    ASSERT_TRUE(child.waitForStarted());
    int sender = 0;
    for (int i = 0; i < 1000; ++i) {
        // The first of these waits also covers the child's start and login, hence the long limit.
        const TWait w = Wait(30000);
        ASSERT_EQ(w.Result, WAIT_EVENT) << i;
        ASSERT_EQ(w.Handle, handle);
        ASSERT_EQ(w.Param, QString::number(i));
        if (i == 0)
            sender = w.Value;
        // All events must come from one session, the one seen in the first event.
        ASSERT_EQ(w.Value, sender);
    }
    ASSERT_TRUE(child.waitForFinished(30000));
    // Valid only once the child has finished. A failed assertion in it gives a code other than 0.
    EXPECT_EQ(child.exitCode(), 0);
}

} // namespace
