#include "dbkit/TSQLQuovaConnection.h"

#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "dbkit/TSQLQuovaKernelErrors.h"
#include "dbkit/support/Raised.h"
#include "kernel/Kernel.h"
#include "kernel/KernelRecords.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stands for a dataset, command or lock: records what the connection asks
// of it, and may detach another item while it is asked.
class TRecordingItem : public ISQLQuovaAttached {
public:
    TRecordingItem(TSQLQuovaConnection* connection, QStringList* log, QString name)
        : FConnection(connection), FLog(log), FName(std::move(name))
    {
        FConnection->Attach(this);
    }
    ~TRecordingItem() override
    {
        // Null once the item was released, in which case the connection may no longer exist.
        if (FConnection)
            FConnection->Detach(this);
    }
    void ConnectionLogout() override
    {
        *FLog << FName + QStringLiteral(":logout");
        // Changes the connection's list while the connection is going through it, which is the
        // situation the logout has to cope with.
        if (DetachAtLogout)
            DetachAtLogout->Release();
    }
    void ConnectionDestroying() override
    {
        *FLog << FName + QStringLiteral(":destroying");
        // The item must let go here, as its destructor would otherwise call Detach on a connection
        // that is gone.
        Release();
    }
    // Sets its Connection to nothing.
    void Release()
    {
        FConnection->Detach(this);
        FConnection = nullptr;
    }
    void ConnectionLoggedIn() override { *FLog << FName + QStringLiteral(":loggedin"); }
    void ApplicationChanging() override { *FLog << FName + QStringLiteral(":unprepare"); }

    // Not owned. When set, that item is released during this item's logout call, so it must still
    // be attached then.
    TRecordingItem* DetachAtLogout = nullptr;

private:
    TSQLQuovaConnection* FConnection;
    // Shared by the items and actions of a test, so the log shows the order between them.
    QStringList* FLog;
    QString FName;
};

// Notified like an attached item but registered through AddEventAction, and never removes itself,
// so it has to live at least as long as the connection.
class TRecordingAction : public ISQLQuovaEventAction {
public:
    explicit TRecordingAction(QStringList* log) : FLog(log) {}
    void ConnectionLoggedIn() override { *FLog << QStringLiteral("action:loggedin"); }
    void Deactivate() override { *FLog << QStringLiteral("action:deactivate"); }
    void ConnectionDestroying() override { *FLog << QStringLiteral("action:destroying"); }

private:
    QStringList* FLog;
};

// Password of the users the tests create; tests compare messages against it or use a different one
// to force a failed login.
const QString Secret = QStringLiteral("Tajne-heslo-1");

// Provides a server, an ordinary user and a connection that is set up but not logged in. Tests
// change the properties first and connect themselves.
class SQLQuovaConnection : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name returned by CreateUser is the one to log in with and to compare with WhoAmI.
        user = db.CreateUser(QStringLiteral("conn"), Secret);
        connection = std::make_unique<TSQLQuovaConnection>();
        // Error messages of the component end with this name and the class, which the tests check
        // word for word.
        connection->SetName(QStringLiteral("Spojeni"));
        connection->SetServerName(db.ServerName());
        connection->SetUserName(user);
        connection->SetPassword(Secret);
    }

    // Logs the connection in as the server's superuser.
    void UseSuperuser()
    {
        // Only sets the properties, so it has to be called while logged out, before
        // SetConnected(true).
        connection->SetUserName(QString::fromLatin1(TLocalServer::SuperUser));
        connection->SetPassword(test::RunServer().Password());
    }

    void CreateApplication(const QString& name)
    {
        cdp_t admin = db.LoginSuperuser();
        tobjnum objnum = NOOBJECT;
        // Kernel calls return true on failure. A fatal assertion leaves just this helper, and the
        // calling test runs on.
        ASSERT_FALSE(cd_Insert_object(admin, name, CATEG_APPL, objnum));
    }

    QString KernelApplication()
    {
        // Asks the kernel for the application of the login, which can differ from the component's
        // Application property.
        TCdInfo info;
        connection->GetInfo(info);
        return info.Application;
    }

    // Declared before the connection, so the connection is destroyed while its server is still
    // there.
    test::TTestDatabase db;
    QString user;
    std::unique_ptr<TSQLQuovaConnection> connection;
};

TEST_F(SQLQuovaConnection, ConnectsLogsInAndOut)
{
    QStringList events;
    connection->BeforeConnect = [&](TObject*) { events << QStringLiteral("BeforeConnect"); };
    connection->AfterConnect = [&](TObject*) { events << QStringLiteral("AfterConnect"); };
    connection->BeforeDisconnect = [&](TObject*) { events << QStringLiteral("BeforeDisconnect"); };
    connection->AfterDisconnect = [&](TObject*) { events << QStringLiteral("AfterDisconnect"); };

    connection->SetConnected(true);
    EXPECT_TRUE(connection->Connected());
    EXPECT_TRUE(TSQLQuovaConnection::IsLoggedIn(connection.get()));
    EXPECT_EQ(connection->WhoAmI(), user);
    EXPECT_GT(connection->ClientNumber(), 0);
    EXPECT_NE(connection->ClientHandle(), 0u);

    connection->SetConnected(false);
    EXPECT_FALSE(TSQLQuovaConnection::IsLoggedIn(connection.get()));
    EXPECT_EQ(connection->Handle(), nullptr);
    EXPECT_EQ(connection->ClientHandle(), 0u);
    // Compared as one list after both steps, so the order counts as well as the fact that each
    // event came once.
    EXPECT_EQ(events, QStringList({QStringLiteral("BeforeConnect"), QStringLiteral("AfterConnect"),
                                   QStringLiteral("BeforeDisconnect"), QStringLiteral("AfterDisconnect")}));
    // A null connection is a valid question and counts as not logged in.
    EXPECT_FALSE(TSQLQuovaConnection::IsLoggedIn(nullptr));
}

TEST_F(SQLQuovaConnection, FailedConnectsRaiseTheLayerOrKernelError)
{
    struct Case {
        const char* name;
        QString server;
        QString password;
        int errorNum;
        QString messageStart;
    };
    // The three cases fail at successive steps. A missing server name is caught by the component
    // with its own number 802, an unknown server fails in cd_connect with 158, and a wrong
    // password gets as far as Login and returns 157. The kernel messages name the call that
    // failed.
    const Case cases[] = {
        {"no server name", QString(), Secret, 802,
         QStringLiteral("Komponenta nemá nastavenou vlastnost ServerName\r\n\r\nKomponenta:  Spojeni (TSQLQuovaConnection)")},
        {"unregistered server", QStringLiteral("neni_takovy_server"), Secret, 158,
         QStringLiteral("Chyba QuovaSQL - při volání funkce cd_connect došlo k chybě 158\r\n"
                        "Server tohoto jména není zaregistrovaný")},
        {"wrong password", db.ServerName(), QStringLiteral("Spatne-heslo-9"), 157,
         QStringLiteral("Chyba QuovaSQL - při volání funkce Login došlo k chybě 157\r\n"
                        "Chybné jméno uživatele nebo heslo")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new component for each case, so that no state of an earlier failure can influence the
        // next.
        TSQLQuovaConnection failing;
        failing.SetName(QStringLiteral("Spojeni"));
        failing.SetServerName(c.server);
        failing.SetUserName(user);
        failing.SetPassword(c.password);
        bool afterConnect = false;
        failing.AfterConnect = [&](TObject*) { afterConnect = true; };

        const auto e = test::Raised([&] { failing.SetConnected(true); });
        // Fatal, as the optional is dereferenced in the lines below.
        ASSERT_TRUE(e);
        EXPECT_EQ(e->ErrorNum(), c.errorNum);
        EXPECT_TRUE(e->Message().startsWith(c.messageStart)) << e->Message().toStdString();
        EXPECT_TRUE(e->Message().endsWith(QStringLiteral("Komponenta:  Spojeni (TSQLQuovaConnection)")));
        // The message may name the component and the server's reason but must never show the
        // password.
        EXPECT_FALSE(e->Message().contains(c.password));
        EXPECT_FALSE(failing.Connected());
        // AfterConnect stands for a completed login and must stay silent after a failed one.
        EXPECT_FALSE(afterConnect);

        // The same component logs in once the cause is gone.
        failing.SetServerName(db.ServerName());
        failing.SetPassword(Secret);
        failing.SetConnected(true);
        EXPECT_EQ(failing.WhoAmI(), user);
    }
}

TEST_F(SQLQuovaConnection, ExpiredPasswordRetriesWithTheHandlersPassword)
{
    cdp_t admin = db.LoginSuperuser();
    // An expiry one day in the past makes the password correct but expired, which is error 192 and
    // not the 157 of a wrong one.
    ASSERT_FALSE(cd_Set_password(admin, user, Secret, QDateTime::currentDateTimeUtc().addDays(-1)));

    // Without a handler, and with one that declines, 192 is the Login error.
    for (bool declining : {false, true}) {
        SCOPED_TRACE(declining ? "declining handler" : "no handler");
        if (declining)
            connection->PasswordExpired = [](TSQLQuovaConnection*, const QString&, QString&) { return false; };
        const auto e = test::Raised([&] { connection->SetConnected(true); });
        ASSERT_TRUE(e);
        EXPECT_EQ(e->ErrorNum(), 192);
        EXPECT_TRUE(e->Message().startsWith(QStringLiteral("Chyba QuovaSQL - při volání funkce Login došlo k chybě 192")));
        EXPECT_FALSE(connection->Connected());
    }

    QStringList asked;
    const QString renewed = QStringLiteral("Nove-heslo-2");
    // The password argument works both ways: it arrives holding the one just tried and leaves
    // holding the new one. Returning true tells the connection to set it and log in again.
    connection->PasswordExpired = [&](TSQLQuovaConnection* sender, const QString& name, QString& password) {
        EXPECT_EQ(sender, connection.get());
        EXPECT_EQ(password, Secret);
        asked << name;
        password = renewed;
        return true;
    };
    connection->SetConnected(true);
    EXPECT_EQ(asked, QStringList{user});
    EXPECT_EQ(connection->WhoAmI(), user);
    // The component never writes the password it was given.
    EXPECT_EQ(connection->Password(), Secret);

    // The new password is the user's password from now on.
    connection->SetConnected(false);
    connection->SetPassword(renewed);
    connection->SetConnected(true);
    // Still 1: the login with the renewed password did not call the handler again.
    EXPECT_EQ(asked.size(), 1);
}

// The login dialog and the new-password dialog, answered by a script.
class SQLQuovaConnectionPrompts : public SQLQuovaConnection {
protected:
    void SetUp() override
    {
        SQLQuovaConnection::SetUp();
        // The context takes ownership of the script; the raw pointer is kept so that tests can add
        // answers and read requests while the context lives.
        auto scripted = std::make_unique<TScriptedUserInteraction>();
        interaction = scripted.get();
        context.Context().SetUserInteraction(std::move(scripted));
    }

    TScopedAppContext context;
    TScriptedUserInteraction* interaction = nullptr;
};

TEST_F(SQLQuovaConnectionPrompts, LoginDialogGivesTheUserNameButNeverStoresThePassword)
{
    connection->SetLoginPrompt(true);
    connection->SetUserName(QStringLiteral("navrh"));
    connection->SetPassword(QString());
    // Answers are queued before the login that uses them. The dialog opens with the user name set
    // on the component and titled with the server's name.
    interaction->AnswerLogin(true, user, Secret);

    connection->SetConnected(true);
    EXPECT_EQ(connection->WhoAmI(), user);
    EXPECT_EQ(connection->UserName(), user);
    // The name entered replaces the one on the component, while the password is used for this
    // login and then forgotten.
    EXPECT_EQ(connection->Password(), QString());
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].Kind, TUserRequestKind::LoginPrompt);
    EXPECT_EQ(interaction->Requests()[0].Caption, db.ServerName());
    EXPECT_EQ(interaction->Requests()[0].Value, QStringLiteral("navrh"));
}

TEST_F(SQLQuovaConnectionPrompts, CancelledLoginDialogRaises803)
{
    connection->SetLoginPrompt(true);
    interaction->AnswerLogin(false);
    const auto e = test::Raised([&] { connection->SetConnected(true); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ErrorNum(), 803);
    // A cancelled dialog is an error of the component, so the message has no kernel call in it,
    // and no handle is left behind.
    EXPECT_EQ(e->Message(), QStringLiteral("Uživatel se nepřihlásil\r\n\r\nKomponenta:  Spojeni (TSQLQuovaConnection)"));
    EXPECT_EQ(connection->Handle(), nullptr);
}

TEST_F(SQLQuovaConnectionPrompts, ExpiredPasswordIsAskedForAndChanged)
{
    cdp_t admin = db.LoginSuperuser();
    ASSERT_FALSE(cd_Set_password(admin, user, Secret, QDateTime::currentDateTimeUtc().addDays(-1)));
    connection->PasswordExpired = SQLQuovaAskNewPassword;

    // A declined dialog counts as no new password, so the original error 192 is raised as if there
    // were no handler.
    interaction->AnswerPasswordExpired(false);
    const auto e = test::Raised([&] { connection->SetConnected(true); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ErrorNum(), 192);

    const QString renewed = QStringLiteral("Nove-heslo-4");
    interaction->AnswerPasswordExpired(true, renewed);
    connection->SetConnected(true);
    EXPECT_EQ(connection->WhoAmI(), user);
    // Two requests in all, the declined one and the accepted one.
    ASSERT_EQ(interaction->Requests().size(), 2u);
    EXPECT_EQ(interaction->Requests()[1].Kind, TUserRequestKind::PasswordExpiredPrompt);
    EXPECT_EQ(interaction->Requests()[1].Value, user);

    // The old password no longer logs in; the new one does, unasked.
    connection->SetConnected(false);
    // The component still holds the old password, which is now plainly wrong: 157 and no dialog,
    // as the count of 2 at the end confirms.
    const auto old = test::Raised([&] { connection->SetConnected(true); });
    ASSERT_TRUE(old);
    EXPECT_EQ(old->ErrorNum(), 157);
    connection->SetPassword(renewed);
    connection->SetConnected(true);
    EXPECT_EQ(interaction->Requests().size(), 2u);
}

TEST_F(SQLQuovaConnectionPrompts, DesignServerLogsInOnlyWhileDesigning)
{
    // Outside of design mode the setting is ignored: the name is not even kept and no login is
    // tried.
    connection->SetDesignServer(db.ServerName());
    EXPECT_EQ(connection->DesignServer(), QString());
    EXPECT_FALSE(TSQLQuovaConnection::IsLoggedIn(connection.get()));

    connection->SetDesigning(true);
    // Cancelling a design login raises nothing; the connection just stays logged out.
    interaction->AnswerLogin(false);
    connection->SetDesignServer(db.ServerName());
    EXPECT_FALSE(TSQLQuovaConnection::IsLoggedIn(connection.get()));

    connection->SetUserName(QStringLiteral("navrh"));
    interaction->AnswerLogin(true, user, Secret);
    connection->SetDesignServer(db.ServerName());
    EXPECT_EQ(connection->DesignServer(), db.ServerName());
    EXPECT_TRUE(TSQLQuovaConnection::IsLoggedIn(connection.get()));
    // A design login does not take the name entered.
    EXPECT_EQ(connection->UserName(), QStringLiteral("navrh"));

    // With a design server, Connected only keeps its bit.
    bool events = false;
    // One handler for both events, to show that neither is fired.
    connection->BeforeConnect = connection->BeforeDisconnect = [&](TObject*) { events = true; };
    connection->SetConnected(true);
    connection->SetConnected(false);
    EXPECT_FALSE(events);
    // SetConnected(false) left the design login alone, so the server still answers with its user.
    EXPECT_EQ(connection->WhoAmI(), user);

    // Clearing the design server is what ends a design login.
    connection->SetDesignServer(QString());
    EXPECT_FALSE(TSQLQuovaConnection::IsLoggedIn(connection.get()));
    EXPECT_EQ(connection->Handle(), nullptr);
}

TEST_F(SQLQuovaConnection, LostServerIsReportedOncePerLogin)
{
    int downs = 0;
    connection->OnServerDown = [&](TSQLQuovaConnection* sender) {
        EXPECT_EQ(sender, connection.get());
        ++downs;
    };
    cdp_t admin = db.LoginSuperuser();
    // The second round shows that a new login arms the report again.
    for (int login = 1; login <= 2; ++login) {
        SCOPED_TRACE(login);
        connection->SetConnected(true);
        EXPECT_FALSE(connection->IsServerDown());
        // The server process of this very login, asked for over its own handle, so that exactly
        // this one can be ended.
        const QString pid = test::SqlValue(connection->Handle(), "SELECT pg_backend_pid()");
        // Run from the superuser's login. The second argument makes PostgreSQL wait up to 10000
        // milliseconds for the process to end, so the calls below surely meet a broken line.
        ASSERT_FALSE(test::Sql(admin, "SELECT pg_terminate_backend($1::integer, 10000)", {pid}));
        // All three calls raise 156, but only the first one reports the loss; the count after the
        // loop equals the number of the login.
        for (int call = 0; call < 3; ++call) {
            const auto e = test::Raised([&] { connection->WhoAmI(); });
            ASSERT_TRUE(e);
            EXPECT_EQ(e->ErrorNum(), 156);
            EXPECT_TRUE(e->Message().startsWith(
                QStringLiteral("Chyba QuovaSQL - při volání funkce Who_am_I došlo k chybě 156\r\n"
                               "Spojení se serverem bylo přerušeno")));
            EXPECT_EQ(e->ErrorText(), QStringLiteral("Spojení se serverem bylo přerušeno"));
        }
        EXPECT_TRUE(connection->IsServerDown());
        EXPECT_EQ(downs, login);
        connection->SetConnected(false);
    }
}

TEST_F(SQLQuovaConnection, ApplicationIsSelectedAtLoginAndOnChange)
{
    UseSuperuser();
    CreateApplication(QStringLiteral("appl_a"));
    CreateApplication(QStringLiteral("appl_b"));
    QStringList log;
    TRecordingItem command(connection.get(), &log, QStringLiteral("command"));
    int befores = 0;
    connection->BeforeSetApplication = [&](TObject*) { ++befores; };

    // Logged out the name is only stored; the login selects it.
    connection->SetApplication(QStringLiteral("appl_a"));
    // The event comes with the change of the property, even though nothing can be selected yet.
    EXPECT_EQ(befores, 1);
    connection->SetConnected(true);
    EXPECT_EQ(KernelApplication(), QStringLiteral("appl_a"));

    struct Case {
        const char* name;
        QString application;
        bool selects;
        QString kernelApplication;
    };
    // Run in order on one login, each starting from the state the last one left. An empty name is
    // a change for the component and unprepares commands, yet the kernel stays with appl_b.
    const Case cases[] = {
        {"differs only in case: nothing happens", QStringLiteral("APPL_A"), false, QStringLiteral("appl_a")},
        {"another application", QStringLiteral("appl_b"), true, QStringLiteral("appl_b")},
        {"empty: the kernel keeps its application", QString(), true, QStringLiteral("appl_b")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the entries made by the login or the previous case, so the log holds only what
        // this change causes.
        log.clear();
        befores = 0;
        connection->SetApplication(c.application);
        EXPECT_EQ(befores, c.selects ? 1 : 0);
        EXPECT_EQ(KernelApplication(), c.kernelApplication);
        // Commands are unprepared whenever an application is selected.
        EXPECT_EQ(log, c.selects ? QStringList{QStringLiteral("command:unprepare")} : QStringList());
    }
    // The property is empty now although the kernel still works in appl_b.
    EXPECT_EQ(connection->Application(), QString());

    const auto e = test::Raised([&] { connection->SetApplication(QStringLiteral("neni_aplikace")); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ErrorNum(), 149);
    EXPECT_TRUE(e->Message().startsWith(QStringLiteral("Chyba QuovaSQL - při volání funkce Set_application došlo k chybě 149")));

    // A project that the application does not declare fails to open.
    connection->SetApplication(QStringLiteral("appl_a"));
    const auto project = test::Raised([&] { connection->SetProject(QStringLiteral("projekt")); });
    ASSERT_TRUE(project);
    EXPECT_TRUE(project->Message().startsWith(QStringLiteral("Chyba QuovaSQL - při volání funkce Open_project došlo k chybě 149")));
}

TEST_F(SQLQuovaConnection, AttachedItemsAreClosedAtLogoutAndReleasedAtDestruction)
{
    QStringList log;
    // Items are notified in the order they attach: dataset, lock, command, and the event action
    // after them.
    auto dataset = std::make_unique<TRecordingItem>(connection.get(), &log, QStringLiteral("dataset"));
    auto lock = std::make_unique<TRecordingItem>(connection.get(), &log, QStringLiteral("lock"));
    auto command = std::make_unique<TRecordingItem>(connection.get(), &log, QStringLiteral("command"));
    TRecordingAction action(&log);
    connection->AddEventAction(&action);

    connection->SetConnected(true);
    EXPECT_EQ(log, QStringList({QStringLiteral("dataset:loggedin"), QStringLiteral("lock:loggedin"),
                                QStringLiteral("command:loggedin"), QStringLiteral("action:loggedin")}));

    // The lock lets go of the command while it is closed: the command,
    // no longer attached, is not asked.
    log.clear();
    // The dataset is asked first and releases the command during that call. The connection has to
    // notice that the command left its list before reaching it, and must still go on to the lock.
    dataset->DetachAtLogout = command.get();
    connection->SetConnected(false);
    EXPECT_EQ(log, QStringList({QStringLiteral("dataset:logout"), QStringLiteral("lock:logout"),
                                QStringLiteral("action:deactivate")}));
    // The dataset and the lock stay attached over a logout; only the command is gone.
    EXPECT_EQ(connection->AttachedItems().size(), 2u);

    log.clear();
    // The items are told before the connection goes and release themselves, so their destructors
    // at the end of the test find a null pointer. The action is told last here too.
    connection.reset();
    EXPECT_EQ(log, QStringList({QStringLiteral("dataset:destroying"), QStringLiteral("lock:destroying"),
                                QStringLiteral("action:destroying")}));
}

TEST_F(SQLQuovaConnection, ConnectWhileLoadingWaitsForLoaded)
{
    QStringList log;
    TRecordingItem dataset(connection.get(), &log, QStringLiteral("dataset"));
    // While properties are still being loaded, a request to connect is only remembered, since the
    // server or user name may not have been set yet. EndLoading carries it out.
    connection->BeginLoading();
    connection->SetConnected(true);
    EXPECT_TRUE(connection->IsConnectPending());
    EXPECT_FALSE(TSQLQuovaConnection::IsLoggedIn(connection.get()));
    EXPECT_TRUE(log.isEmpty());

    connection->EndLoading();
    EXPECT_FALSE(connection->IsConnectPending());
    EXPECT_TRUE(connection->Connected());
    EXPECT_EQ(log, QStringList{QStringLiteral("dataset:loggedin")});
}

TEST_F(SQLQuovaConnection, ChangingTheServerNameDisconnects)
{
    connection->SetConnected(true);
    // Server names are compared without regard to case, so this is no change and the login stays.
    connection->SetServerName(db.ServerName().toUpper());
    EXPECT_TRUE(connection->Connected());
    // A handle belongs to one server, so a different name ends the login at once; the new server
    // is not contacted.
    connection->SetServerName(QStringLiteral("jiny_server"));
    EXPECT_FALSE(connection->Connected());
    EXPECT_EQ(connection->Handle(), nullptr);
}

TEST_F(SQLQuovaConnection, ExceptionsReadTheServersErrorContext)
{
    const QString other = db.CreateUser(QStringLiteral("other"), Secret);
    connection->SetConnected(true);
    // The overload with two arguments changes the password of another user. An ordinary user lacks
    // the right to do so, which makes the server fail with 154 inside a procedure and so supply an
    // error context.
    auto e = test::Raised([&] { connection->SetPassword(other, QStringLiteral("Cizi-heslo-3")); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ErrorNum(), 154);
    EXPECT_TRUE(e->ErrorText().startsWith(QStringLiteral("Nemáte potřebné právo\n")));
    EXPECT_TRUE(e->Message().startsWith(QStringLiteral("Chyba QuovaSQL - při volání funkce Set_password došlo k chybě 154")));
    EXPECT_EQ(e->GetContextType(), EKT_PROCEDURE);
    EXPECT_EQ(e->GetContextTypeName(), QStringLiteral("Procedura"));
    EXPECT_TRUE(e->GetContextDescription().startsWith(QStringLiteral("Procedura: "))) << e->GetContextDescription().toStdString();
    EXPECT_FALSE(e->GetErrorSuppl().isEmpty());

    // The context belongs to the failure: later statements and even the
    // end of the login leave it as it was.
    const QString suppl = e->GetErrorSuppl();
    connection->WhoAmI();
    connection->SetConnected(false);
    // A copy is independent of the first exception and carries the context along, so it can be
    // read after the login has ended.
    ESQLQuovaException late = *e;
    late.SetContextLevel(0);
    EXPECT_EQ(late.GetContextType(), EKT_PROCEDURE);
    EXPECT_EQ(late.GetErrorSuppl(), suppl);
    // A level beyond the recorded ones is answered with "no context" and is not an error.
    late.SetContextLevel(5);
    EXPECT_EQ(late.GetContextType(), EKT_NO);
}

// Three kinds of answer while logged out: WhoAmI raises 801, but the question about rights says no
// and the client number is 0.
TEST_F(SQLQuovaConnection, OperationsWithoutALoginRaise801)
{
    const auto e = test::Raised([&] { connection->WhoAmI(); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ErrorNum(), 801);
    EXPECT_FALSE(connection->AmIDbAdmin());
    EXPECT_EQ(connection->ClientNumber(), 0);
}

TEST_F(SQLQuovaConnection, FindObjectAndPropertiesTurnTheirExpectedErrorIntoAResult)
{
    UseSuperuser();
    connection->SetConnected(true);
    // The last argument chooses between a result and an error: with false a missing object gives
    // NOOBJECT, with true the same failure raises 149.
    EXPECT_EQ(connection->FindObject(QStringLiteral("neni_tabulka"), CATEG_TABLE, false), NOOBJECT);
    const auto e = test::Raised([&] { connection->FindObject(QStringLiteral("neni_tabulka"), CATEG_TABLE, true); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->ErrorNum(), 149);
    EXPECT_TRUE(e->Message().startsWith(QStringLiteral("Chyba QuovaSQL - při volání funkce Find_object došlo k chybě 149")));
    EXPECT_NE(connection->FindObject(user, CATEG_USER, true), NOOBJECT);

    // GetPropertyValueEx turns an unknown property into an empty string where GetPropertyValue
    // raises.
    EXPECT_EQ(connection->GetPropertyValueEx(QStringLiteral("@SQLSERVER"), QStringLiteral("NeniVlastnost"), 0), QString());
    EXPECT_TRUE(test::Raised([&] { connection->GetPropertyValue(QStringLiteral("@SQLSERVER"), QStringLiteral("NeniVlastnost")); }));
    connection->SetPropertyValue(QStringLiteral("@SQLSERVER"), QStringLiteral("MasterServer"), QStringLiteral("ano"));
    EXPECT_EQ(connection->GetPropertyValue(QStringLiteral("@SQLSERVER"), QStringLiteral("MasterServer")), QStringLiteral("ano"));
}

TEST_F(SQLQuovaConnection, UsersAndMembershipsPassTheirArgumentsInOrder)
{
    connection->SetConnected(true);
    // Asked first as the ordinary user, so that the true answer of the superuser later means
    // something.
    EXPECT_FALSE(connection->AmISecurityAdmin());
    connection->SetConnected(false);
    UseSuperuser();
    connection->SetConnected(true);
    EXPECT_TRUE(connection->AmISecurityAdmin());

    const QString name = test::UniqueName(QStringLiteral("novy"));
    const tobjnum created = connection->CreateUser(name, QStringLiteral("Jan"), QStringLiteral("JN"),
        QStringLiteral("Novák"), QString(), nullptr, Secret);
    // Looking the user up by name must give the number returned by CreateUser, which would fail if
    // the names were passed in the wrong order.
    EXPECT_EQ(connection->FindObject(name, CATEG_USER, true), created);
    const tobjnum everybody = connection->FindObject(QStringLiteral("EVERYBODY"), CATEG_GROUP, true);
    // A new user is a member of EVERYBODY from the start, so the change to false below has
    // something to remove.
    EXPECT_TRUE(connection->GetGroupRole(created, everybody, CATEG_GROUP));
    connection->SetGroupRole(created, everybody, CATEG_GROUP, false);
    EXPECT_FALSE(connection->GetGroupRole(created, everybody, CATEG_GROUP));

    TSQLQuovaConnection second;
    second.SetServerName(db.ServerName());
    second.SetUserName(name);
    second.SetPassword(Secret);
    second.SetConnected(true);
    // Logging in as the new user proves that the name and the password each reached their place
    // among the arguments.
    EXPECT_EQ(second.WhoAmI(), name);
}

// InTransaction has to follow both ways of ending a transaction, so each gets one started for it.
TEST_F(SQLQuovaConnection, TransactionsKeepTheStateBit)
{
    connection->SetConnected(true);
    connection->StartTransaction();
    EXPECT_TRUE(connection->InTransaction());
    connection->Commit();
    EXPECT_FALSE(connection->InTransaction());
    connection->StartTransaction();
    connection->Rollback();
    EXPECT_FALSE(connection->InTransaction());
}

TEST_F(SQLQuovaConnection, SetPrivilsSetsAndClearsItsFourBits)
{
    UseSuperuser();
    CreateApplication(QStringLiteral("appl_p"));
    connection->SetApplication(QStringLiteral("appl_p"));
    connection->SetConnected(true);
    ASSERT_FALSE(test::Sql(connection->Handle(), "CREATE TABLE appl_p.faktura (id integer)"));
    const tobjnum everybody = connection->FindObject(QStringLiteral("EVERYBODY"), CATEG_GROUP, true);
    const tobjnum table = connection->FindObject(QStringLiteral("faktura"), CATEG_TABLE, true);

    struct Case {
        int rights;
        char byte0;
        char byte2;
    };
    // The rights touch two bits of the first byte, 0x80 and 0x08, and two of the third, 0x04 and
    // 0x08. All rights set the four, 0x10 sets just 0x08 in the first byte, and 0x01 with 0x100
    // sets 0x80 there and 0x04 in the third. Going from full to partial to none shows that bits
    // not asked for are cleared, not merely left unset.
    const Case cases[] = {
        {511, char(0x88), 0x0C},
        {0x10, 0x08, 0x00},
        {0x01 | 0x100, char(0x80), 0x04},
        {0, 0x00, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rights);
        connection->SetPrivils(QStringLiteral("EVERYBODY"), CATEG_GROUP, c.rights, CATEG_TABLE, QStringLiteral("faktura"));
        QByteArray privils;
        connection->GetSetPrivils(everybody, CATEG_GROUP, 0, table, 1, privils);
        // Both sides are masked: char may be signed, so 0x88 can widen to a negative int, and the
        // mask brings the two back to comparable values. It also hides bits that SetPrivils does
        // not manage.
        EXPECT_EQ(privils[0] & 0x88, c.byte0 & 0x88);
        EXPECT_EQ(privils[2] & 0x0C, c.byte2);
    }
}

} // namespace

namespace {

TEST_F(SQLQuovaConnection, CursorsReadAndWriteRecords)
{
    UseSuperuser();
    CreateApplication(QStringLiteral("Ucto"));
    connection->SetApplication(QStringLiteral("UCTO"));
    connection->SetConnected(true);
    connection->SQLExecute(QStringLiteral("CREATE TABLE tpol (cislo INTEGER, text_pol CLOB)"));
    connection->SQLExecute(QStringLiteral("INSERT INTO tpol VALUES (1, NULL); INSERT INTO tpol VALUES (2, 'druhá')"));

    // The order is fixed by the query because the record numbers below depend on it.
    const int cursor = connection->OpenCursorDirect(QStringLiteral("SELECT cislo, text_pol FROM tpol ORDER BY cislo"));
    EXPECT_EQ(connection->RecCount(cursor), 2);
    qint32 number = 0;
    // Records count from 0 and columns from 1, so record 1 is the second row and its first column
    // holds 2.
    EXPECT_TRUE(connection->ReadInd(cursor, 1, 1, NOINDEX, &number, sizeof number));
    EXPECT_EQ(number, 2);
    // A record past the end is reported by false and raises nothing.
    EXPECT_FALSE(connection->ReadInd(cursor, 5, 1, NOINDEX, &number, sizeof number));

    // Sizes are in bytes of UTF-8: the 13 characters make 15 bytes.
    const QByteArray text = QStringLiteral("nová poznámka").toUtf8();
    connection->WriteVar(cursor, 0, 2, NOINDEX, 0, quint32(text.size()), text.constData());
    // The column was NULL before. The data and its length are written in separate steps, and the
    // length must match what was written for the whole text to read back.
    connection->WriteLen(cursor, 0, 2, NOINDEX, quint32(text.size()));
    // Fatal, since the read below relies on the stored text having just the length of the buffer.
    ASSERT_EQ(connection->ReadLen(cursor, 0, 2, NOINDEX), quint32(text.size()));
    QByteArray back(text.size(), '\0');
    EXPECT_EQ(connection->ReadVar(cursor, 0, 2, NOINDEX, 0, quint32(back.size()), back.data()), quint32(text.size()));
    EXPECT_EQ(back, text);

    connection->DeleteRecord(cursor, 1);
    // CloseCursor returns false when it succeeds, like the kernel calls.
    EXPECT_FALSE(connection->CloseCursor(cursor));
    // Checked from another login: the deleted record 1 was the row numbered 2, and the row
    // numbered 1 carries the new text.
    EXPECT_EQ(test::SqlValue(db.LoginSuperuser(), "SELECT string_agg(cislo || ':' || text_pol, ',') FROM ucto.tpol"),
              QStringLiteral("1:nová poznámka"));
    // A closed cursor number is refused with an exception and not answered with a count.
    EXPECT_NE(test::Raised([&] { connection->RecCount(cursor); }), std::nullopt);
}

} // namespace
