/*
 * Runs event actions against a live test database. An action registers its event through a
 * background thread that the connection keeps with a login of its own, a second login raises
 * events in SQL, and handlers append to a shared log that the tests compare. Registration and
 * delivery are asynchronous and handlers run on the main thread, so tests wait in ways that keep
 * the main loop turning and idle for a while before they conclude that nothing more came. An
 * action is made active before its event is raised, and actions are freed before their connection.
 */
#include "dbkit/TSQLQuovaEventAction.h"

#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "common/WaitUntil.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "dbkit/TSQLQuovaConnectionEvents.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "dbkit/support/Raised.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "platform/AppContext.h"
#include "platform/ScriptedUserInteraction.h"
#include "platform/TStringList.h"
#include "platform/TThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Password of the test user. The connection under test and the sending login both use it, and so
// does the login that OnEventThreadStart supplies.
const QString EventSecret = QStringLiteral("Tajne-heslo-1");
// Environment variable that carries the server name from the last test to the child process it
// starts. The child fails at once when it is empty.
const QString EventChildServerVariable = QStringLiteral("LUMRA_EVENT_CHILD_SERVER");

using test::Idle;
using test::WaitUntil;

// Stands for a dataset of the connection: attached to it, it records the
// events handed to it, and may detach another item while it handles one.
class TReceivingItem : public ISQLQuovaAttached, public ISQLQuovaEventReceiver {
public:
    // Attaching happens on construction, so items are called in the order in which they were made.
    // The name goes in front of each log entry to tell apart items that share one log; connection
    // and log are borrowed.
    TReceivingItem(TSQLQuovaConnection* connection, QStringList* log, QString name)
        : FConnection(connection), FLog(log), FName(std::move(name))
    {
        FConnection->Attach(this);
    }
    ~TReceivingItem() override
    {
        // The pointer is null when the connection was destroyed first. An item that detached
        // itself while it handled an event still has the pointer and detaches a second time here,
        // so Detach must accept an item that is no longer attached.
        if (FConnection)
            FConnection->Detach(this);
    }
    void ConnectionLogout() override {}
    void ConnectionDestroying() override { FConnection = nullptr; }
    // Logs what arrived before it touches anything, so the entry shows the event as the caller
    // handed it over.
    void DoSQLQuovaEvent(TSQLQuovaEvent* event) override
    {
        *FLog << FName + u':' + event->EventName() + u'=' + event->ReceivedParam();
        // Spoils the received parameter on purpose: if receivers shared one event object, the next
        // entry in the log would read "changed by first" instead of the raised parameter.
        event->SetReceived(QStringLiteral("changed by ") + FName, 0);
        // Cleared after use, so the detaching happens during the first event and not again.
        if (DetachWhenReceiving) {
            FConnection->Detach(DetachWhenReceiving);
            DetachWhenReceiving = nullptr;
        }
    }

    // Borrowed; null means nothing is detached. It may point to the item itself, which removes it
    // from the connection's list while that list is being walked.
    ISQLQuovaAttached* DetachWhenReceiving = nullptr;

private:
    TSQLQuovaConnection* FConnection;
    QStringList* FLog;
    QString FName;
};

// A plain attached item that is no dataset.
class TOtherItem : public ISQLQuovaAttached {
public:
    // The class does not implement ISQLQuovaEventReceiver, so the dispatch has to pass it over
    // although it is attached like the others.
    void ConnectionLogout() override {}
    void ConnectionDestroying() override {}
};

// Shortens the wait for an unregistration for one test.
class TShortUnregisterWait {
public:
    // The timeout, in milliseconds, is static and so applies to all actions. The old value is put
    // back in the destructor, which also runs when a failed assertion leaves the test early.
    explicit TShortUnregisterWait(int ms) : FSaved(TSQLQuovaEventAction::UnregisterTimeout())
    {
        TSQLQuovaEventAction::SetUnregisterTimeout(ms);
    }
    ~TShortUnregisterWait() { TSQLQuovaEventAction::SetUnregisterTimeout(FSaved); }
    // A copy would restore the saved value a second time, possibly while the original still wants
    // its short wait.
    TShortUnregisterWait(const TShortUnregisterWait&) = delete;
    TShortUnregisterWait& operator=(const TShortUnregisterWait&) = delete;

private:
    int FSaved;
};

class SQLQuovaEventAction : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application context takes ownership; the raw pointer stays usable for reading the
        // recorded requests until TearDown replaces the interaction.
        auto scripted = std::make_unique<TScriptedUserInteraction>();
        interaction = scripted.get();
        TAppContext::Current().SetUserInteraction(std::move(scripted));
        // The name returned by CreateUser is kept and used for every later login, not the literal
        // passed in.
        user = db.CreateUser(QStringLiteral("evt"), EventSecret);
        connection = std::make_unique<TSQLQuovaConnection>();
        connection->SetServerName(db.ServerName());
        connection->SetUserName(user);
        connection->SetPassword(EventSecret);
        connection->SetConnected(true);
        // A separate session, so events come from outside the connection under test and can still
        // be raised after that connection logs out or is freed.
        sender = db.Login(user, EventSecret);
    }

    void TearDown() override
    {
        // Actions go first, while their connection still exists to unregister them. The
        // interaction goes last, because freeing an action may still show a message.
        actions.clear();
        connection.reset();
        TAppContext::Current().SetUserInteraction(nullptr);
    }

    // Makes an action that is connected but not yet active. An empty mask lets any parameter
    // through, a mask alone must match the start of the parameter, and with exact the whole
    // parameter must equal it. The vector owns the action; the returned pointer holds until the
    // action is erased from there.
    TSQLQuovaEventAction* NewAction(const QString& name, const QString& mask = {}, bool exact = false)
    {
        auto action = std::make_unique<TSQLQuovaEventAction>();
        action->SetConnection(connection.get());
        action->Event()->SetEventName(name);
        action->Event()->SetParamMask(mask);
        action->Event()->SetParamExact(exact);
        // Logs the name from the action's own event, not the name that was raised. After a rename,
        // an entry therefore shows the new name whichever registration delivered it, and the
        // parameter has to tell the two apart.
        action->OnExecute = [this, a = action.get()](TObject* sender) {
            EXPECT_EQ(sender, a);
            EXPECT_TRUE(TThread::IsMainThread());
            log << a->Event()->EventName() + u'=' + a->Event()->ReceivedParam();
        };
        actions.push_back(std::move(action));
        return actions.back().get();
    }

    void Activate(TSQLQuovaEventAction* action)
    {
        // Setting Active is a request; the property turns true once the thread has registered the
        // event. An event raised before that could be missed, so tests wait here first.
        action->SetActive(true);
        ASSERT_TRUE(WaitUntil([action] { return action->Active(); })) << "the event was never registered";
    }

    // Raises the event through the second login. The SQL helpers return true on an error, hence
    // the inverted assertion with the server's message attached.
    void Raise(const QString& name, const QString& param)
    {
        ASSERT_FALSE(test::Sql(sender, "SELECT _lumra_sys.invoke_event($1, $2)", {name, param}))
            << cd_Sz_error(sender);
    }

    bool ThreadRuns() const
    {
        // The lookup can give null, which counts as no thread.
        TSQLQuovaConnectionEvents* events = TSQLQuovaConnectionEvents::Of(connection.get(), false);
        return events && events->HasThread();
    }

    // The logins of event threads on the test's database.
    int EventLogins() const
    {
        // Asked through the sending login, so it also works once the connection is logged out or
        // gone. Tests poll it for zero to see that the thread has really ended its session.
        return test::SqlValue(sender, "SELECT count(*) FROM _lumra_sys._iv_logged_users WHERE worker_thread").toInt();
    }

    // The application that the event thread's own login has selected.
    QString ThreadApplication() const
    {
        return test::SqlValue(sender, "SELECT sel_schema_name FROM _lumra_sys._iv_logged_users WHERE worker_thread");
    }

    // Members are destroyed in reverse order: declared first, the database outlives the connection
    // and the actions that use it.
    test::TTestDatabase db;
    QString user;
    TScriptedUserInteraction* interaction = nullptr;
    std::unique_ptr<TSQLQuovaConnection> connection;
    std::vector<std::unique_ptr<TSQLQuovaEventAction>> actions;
    cdp_t sender = nullptr;
    // Filled by action handlers and by attached items alike, so the order of entries is the order
    // of the calls.
    QStringList log;
};

// A name may have 31 characters. One of 32 raises error 818 and leaves the previous name in place.
TEST(SQLQuovaEvent, NameLengthChangesAndAssignment)
{
    TSQLQuovaEvent event;
    event.SetEventName(QString(31, u'E'));
    EXPECT_EQ(event.EventName(), QString(31, u'E'));
    EXPECT_EQ(test::RaisedNumber([&] { event.SetEventName(QString(32, u'E')); }), 818);
    EXPECT_EQ(event.EventName(), QString(31, u'E')) << "a refused name is not kept";

    int changes = 0;
    // Counts notifications: the name that differs in case gives none, mask "OB" the first, mask
    // "ob" the second since masks do respect case, and exact the third. Setting exact to true
    // again adds nothing, so the count ends at 3.
    event.OnChanged = [&] { ++changes; };
    event.SetEventName(QString(31, u'e'));
    EXPECT_EQ(changes, 0) << "names ignore case";
    event.SetParamMask(QStringLiteral("OB"));
    event.SetParamMask(QStringLiteral("ob"));
    event.SetParamExact(true);
    event.SetParamExact(true);
    EXPECT_EQ(changes, 3);

    event.SetReceived(QStringLiteral("OBKO:1"), 7);
    // Assign carries the received parameter and value along with the settings, which is what
    // allows a full copy to be handed to datasets.
    TSQLQuovaEvent copy;
    copy.Assign(&event);
    EXPECT_EQ(copy.EventName(), event.EventName());
    EXPECT_EQ(copy.ParamMask(), QStringLiteral("ob"));
    EXPECT_TRUE(copy.ParamExact());
    EXPECT_EQ(copy.ReceivedParam(), QStringLiteral("OBKO:1"));
    EXPECT_EQ(copy.ReceivedValue(), 7);
    // A string list cannot take over an event, so assigning to an unrelated class raises a
    // conversion error instead of copying nothing silently.
    TStringList other;
    EXPECT_THROW(other.Assign(&event), EConvertError);
}

// An event class of a descendant, which SetEvent must keep.
class TSpecialEvent : public TSQLQuovaEvent {
public:
    // Gives an object of the descendant's class through a base pointer. Without this override a
    // copy made through Create would fall back to the base class.
    std::unique_ptr<TSQLQuovaEvent> Create() const override { return std::make_unique<TSpecialEvent>(); }
};

TEST_F(SQLQuovaEventAction, SetEventTakesTheClassAndSettingsAndDeactivates)
{
    TSQLQuovaEventAction* action = NewAction(QStringLiteral("@PUVODNI"));
    Activate(action);
    TSpecialEvent special;
    special.SetEventName(QStringLiteral("@ZVLASTNI"));
    special.SetParamMask(QStringLiteral("OBKO"));
    // The action makes its own event of the same class and copies the settings, so the local
    // object is not held. What was registered no longer applies, and the action turns inactive
    // after the thread has dealt with it.
    action->SetEvent(&special);
    EXPECT_NE(dynamic_cast<TSpecialEvent*>(action->Event()), nullptr);
    EXPECT_NE(action->Event(), &special);
    EXPECT_EQ(action->Event()->EventName(), QStringLiteral("@ZVLASTNI"));
    EXPECT_EQ(action->Event()->ParamMask(), QStringLiteral("OBKO"));
    ASSERT_TRUE(WaitUntil([action] { return !action->Active(); }));

    Activate(action);
    // Switched on after the registration and still effective: dispatching to datasets is decided
    // on delivery and is no part of what is registered.
    action->SetDispatchToDataSets(true);
    TReceivingItem dataset(connection.get(), &log, QStringLiteral("dataset"));
    Raise(QStringLiteral("@ZVLASTNI"), QStringLiteral("OBKO:5"));
    ASSERT_TRUE(WaitUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(log[1], QStringLiteral("dataset:@ZVLASTNI=OBKO:5"));
}

// Each case lacks one thing: 800 is raised without a connection, 816 without an event name on a
// connection that is logged in, and 801 with a name on a connection that is not logged in.
TEST_F(SQLQuovaEventAction, RefusesActivationWithoutConnectionLoginOrName)
{
    TSQLQuovaEventAction alone;
    alone.Event()->SetEventName(QStringLiteral("@E"));
    EXPECT_EQ(test::RaisedNumber([&] { alone.SetActive(true); }), 800);

    TSQLQuovaEventAction* nameless = NewAction(QString());
    EXPECT_EQ(test::RaisedNumber([&] { nameless->SetActive(true); }), 816);

    TSQLQuovaConnection loggedOut;
    TSQLQuovaEventAction offline;
    offline.SetConnection(&loggedOut);
    offline.Event()->SetEventName(QStringLiteral("@E"));
    EXPECT_EQ(test::RaisedNumber([&] { offline.SetActive(true); }), 801);
    EXPECT_NO_THROW(offline.SetActive(false)) << "deactivating what is not active needs nothing";
}

TEST_F(SQLQuovaEventAction, ActiveOnceRegisteredAndRunsOnTheMainThread)
{
    TSQLQuovaEventAction* action = NewAction(QStringLiteral("@UK_UPD_OBJCT"));
    action->SetActive(true);
    EXPECT_FALSE(action->Active()) << "active before the thread registered the event";
    ASSERT_TRUE(WaitUntil([action] { return action->Active(); }));

    // Raised in lower case while registered in upper case: matching ignores case, and the log
    // shows the registered spelling.
    Raise(QStringLiteral("@uk_upd_objct"), QStringLiteral("OBKO:42"));
    ASSERT_TRUE(WaitUntil([&] { return !log.isEmpty(); }));
    EXPECT_EQ(log, QStringList{QStringLiteral("@UK_UPD_OBJCT=OBKO:42")});
}

// Six events are raised and three pass. The prefix OBKO admits OBKO:1 and OBKO:12 but not OBDM:2;
// the exact mask OBKO:1 admits OBKO:1 alone, so OBKO:12 is refused although it begins the same
// way.
TEST_F(SQLQuovaEventAction, MasksSelectTheParameters)
{
    NewAction(QStringLiteral("@UK_INS_OBJCT"), QStringLiteral("OBKO"));
    NewAction(QStringLiteral("@UK_DEL_OBJCT"), QStringLiteral("OBKO:1"), true);
    for (const auto& action : actions)
        Activate(action.get());

    for (const char* param : {"OBKO:1", "OBDM:2", "OBKO:12"}) {
        Raise(QStringLiteral("@UK_INS_OBJCT"), QString::fromLatin1(param));
        Raise(QStringLiteral("@UK_DEL_OBJCT"), QString::fromLatin1(param));
    }
    ASSERT_TRUE(WaitUntil([&] { return log.size() >= 3; }));
    // Gives an event that should have been filtered out time to arrive, since the wait above
    // already ends at three entries.
    Idle(200);
    EXPECT_EQ(log, QStringList({QStringLiteral("@UK_INS_OBJCT=OBKO:1"), QStringLiteral("@UK_DEL_OBJCT=OBKO:1"),
                                QStringLiteral("@UK_INS_OBJCT=OBKO:12")}));
}

TEST_F(SQLQuovaEventAction, ParameterLongerThanTheBufferArrivesWhole)
{
    TSQLQuovaEventAction* action = NewAction(QStringLiteral("@DLOUHY"));
    Activate(action);
    // 3000 letters of two bytes each make 6000 bytes in UTF-8, so a length counted in characters
    // or a cut inside a letter would show. The short event that follows shows that nothing of the
    // long one is left over.
    const QString param = QString(3000, u'ž');
    Raise(QStringLiteral("@DLOUHY"), param);
    Raise(QStringLiteral("@DLOUHY"), QStringLiteral("krátký"));
    ASSERT_TRUE(WaitUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(log[0], QStringLiteral("@DLOUHY=") + param);
    EXPECT_EQ(log[1], QStringLiteral("@DLOUHY=krátký"));
}

TEST_F(SQLQuovaEventAction, ChangingWhatIsRegisteredDeactivates)
{
    // Each entry changes one thing that the server-side registration depends on. The last replaces
    // all settings by Assign, which has to be noticed just like the single setters.
    const std::vector<std::function<void(TSQLQuovaEvent*)>> changes = {
        [](TSQLQuovaEvent* e) { e->SetEventName(QStringLiteral("@JINY")); },
        [](TSQLQuovaEvent* e) { e->SetParamMask(QStringLiteral("OB")); },
        [](TSQLQuovaEvent* e) { e->SetParamExact(true); },
        [](TSQLQuovaEvent* e) {
            TSQLQuovaEvent other;
            other.SetEventName(QStringLiteral("@JINY"));
            e->Assign(&other);
        },
    };
    TSQLQuovaEventAction* action = NewAction(QStringLiteral("@PUVODNI"));
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // Every round starts from the same settings. They are restored while the action is
        // inactive, so restoring them does not itself disturb an active registration.
        action->Event()->SetEventName(QStringLiteral("@PUVODNI"));
        action->Event()->SetParamMask(QString());
        action->Event()->SetParamExact(false);
        Activate(action);
        changes[i](action->Event());
        EXPECT_TRUE(WaitUntil([action] { return !action->Active(); })) << "change " << i;
    }
    Raise(QStringLiteral("@PUVODNI"), QString());
    Idle(200);
    EXPECT_TRUE(log.isEmpty()) << "the old registration was dropped";
}

TEST_F(SQLQuovaEventAction, ReactivatingWhileUnregisteringRegistersTheNewName)
{
    TSQLQuovaEventAction* action = NewAction(QStringLiteral("@STARY"));
    Activate(action);
    // The rename starts an unregistration, and the next activation is requested without waiting
    // for it to finish, so both requests may be pending together. The handler prints the current
    // name for either event: a leftover registration would show as "@NOVY=1".
    action->Event()->SetEventName(QStringLiteral("@NOVY"));
    Activate(action);
    Raise(QStringLiteral("@STARY"), QStringLiteral("1"));
    Raise(QStringLiteral("@NOVY"), QStringLiteral("2"));
    ASSERT_TRUE(WaitUntil([&] { return !log.isEmpty(); }));
    Idle(200);
    EXPECT_EQ(log, QStringList{QStringLiteral("@NOVY=2")});
}

TEST_F(SQLQuovaEventAction, ThreadEndsWithTheLastRegistrationAndStartsAgain)
{
    TSQLQuovaEventAction* first = NewAction(QStringLiteral("@PRVNI"));
    TSQLQuovaEventAction* second = NewAction(QStringLiteral("@DRUHA"));
    Activate(first);
    Activate(second);
    // Removing one registration must leave the other working. After the second goes too,
    // activating the first again has to start event handling from nothing, and the event of the
    // second must stay unheard.
    first->SetActive(false);
    ASSERT_TRUE(WaitUntil([first] { return !first->Active(); }));
    Raise(QStringLiteral("@DRUHA"), QStringLiteral("dál"));
    ASSERT_TRUE(WaitUntil([&] { return !log.isEmpty(); }));

    second->SetActive(false);
    ASSERT_TRUE(WaitUntil([second] { return !second->Active(); }));
    Activate(first);
    Raise(QStringLiteral("@PRVNI"), QStringLiteral("znovu"));
    Raise(QStringLiteral("@DRUHA"), QStringLiteral("ne"));
    ASSERT_TRUE(WaitUntil([&] { return log.size() == 2; }));
    Idle(200);
    EXPECT_EQ(log, QStringList({QStringLiteral("@DRUHA=dál"), QStringLiteral("@PRVNI=znovu")}));
}

TEST_F(SQLQuovaEventAction, DatasetsReceiveCopiesAfterOnExecute)
{
    TSQLQuovaEventAction* action = NewAction(QStringLiteral("@UK_UPD_OBJCT"));
    action->SetDispatchToDataSets(true);
    TOtherItem other;
    // Attached ahead of the datasets, so the dispatch meets it before it reaches the first
    // receiver.
    connection->Attach(&other);
    TReceivingItem first(connection.get(), &log, QStringLiteral("first"));
    TReceivingItem second(connection.get(), &log, QStringLiteral("second"));
    TReceivingItem third(connection.get(), &log, QStringLiteral("third"));
    // A dataset that detaches itself while it handles the event must not
    // make the walk skip the next one.
    first.DetachWhenReceiving = &first;
    Activate(action);

    Raise(QStringLiteral("@UK_UPD_OBJCT"), QStringLiteral("OBKO:7"));
    ASSERT_TRUE(WaitUntil([&] { return log.size() == 4; }));
    EXPECT_EQ(log, QStringList({QStringLiteral("@UK_UPD_OBJCT=OBKO:7"), QStringLiteral("first:@UK_UPD_OBJCT=OBKO:7"),
                                QStringLiteral("second:@UK_UPD_OBJCT=OBKO:7"),
                                QStringLiteral("third:@UK_UPD_OBJCT=OBKO:7")}));
    // All three receivers have overwritten the parameter of the event they were given by now, and
    // the action's own event must still hold the raised one.
    EXPECT_EQ(action->Event()->ReceivedParam(), QStringLiteral("OBKO:7")) << "datasets get copies";

    log.clear();
    // Takes effect while the action stays active, without a new registration: the next event
    // reaches the handler but no dataset.
    action->SetDispatchToDataSets(false);
    Raise(QStringLiteral("@UK_UPD_OBJCT"), QStringLiteral("OBKO:8"));
    ASSERT_TRUE(WaitUntil([&] { return !log.isEmpty(); }));
    Idle(100);
    EXPECT_EQ(log, QStringList{QStringLiteral("@UK_UPD_OBJCT=OBKO:8")});
    // The connection holds a plain pointer to this local object and outlives it, so it has to be
    // detached by hand.
    connection->Detach(&other);
}

// The server-cursor dataset is one of the connection's receivers.
TEST_F(SQLQuovaEventAction, ServerCursorDataSetReceivesTheEvent)
{
    TSQLQuovaEventAction* action = NewAction(QStringLiteral("@UK_DEL_OBJCT"));
    action->SetDispatchToDataSets(true);
    // Setting the connection is enough to receive events; the dataset is never opened here.
    TSQLQuovaDataSet dataSet;
    dataSet.SetConnection(connection.get());
    dataSet.OnSQLQuovaEvent = [&](TSQLQuovaDataSet* sender, TSQLQuovaEvent* event) {
        EXPECT_EQ(sender, &dataSet);
        log << QStringLiteral("dataset:") + event->EventName() + u'=' + event->ReceivedParam();
    };
    Activate(action);

    Raise(QStringLiteral("@UK_DEL_OBJCT"), QStringLiteral("OBDO:3"));
    ASSERT_TRUE(WaitUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(log, QStringList({QStringLiteral("@UK_DEL_OBJCT=OBDO:3"), QStringLiteral("dataset:@UK_DEL_OBJCT=OBDO:3")}));
}

TEST_F(SQLQuovaEventAction, FailingHandlerIsShownAndLaterEventsStillArrive)
{
    TSQLQuovaEventAction* action = NewAction(QStringLiteral("@CHYBA"));
    action->OnExecute = [&](TObject*) {
        // Logs before it throws, so the size is 1 in the first call alone. The first event fails
        // and is shown as one error message, the second is handled normally, which proves that the
        // exception did not stop delivery.
        log << action->Event()->ReceivedParam();
        if (log.size() == 1)
            throw Exception(QStringLiteral("Obsluha selhala"));
    };
    Activate(action);
    Raise(QStringLiteral("@CHYBA"), QStringLiteral("1"));
    Raise(QStringLiteral("@CHYBA"), QStringLiteral("2"));
    ASSERT_TRUE(WaitUntil([&] { return log.size() == 2; }));
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].Text, QStringLiteral("Obsluha selhala"));
    EXPECT_EQ(interaction->Requests()[0].DlgType, TMsgDlgType::mtError);
}

TEST_F(SQLQuovaEventAction, FreeingAnActiveActionUnregistersIt)
{
    TSQLQuovaEventAction* gone = NewAction(QStringLiteral("@SPOLECNA"));
    TSQLQuovaEventAction* staying = NewAction(QStringLiteral("@SPOLECNA"));
    Activate(gone);
    Activate(staying);
    // Removes the action created first. Both had registered the same name, so a registration of
    // the freed one that lived on would give a second log entry, or take the remaining action's
    // registration with it.
    actions.erase(actions.begin());
    EXPECT_EQ(connection->EventActions().size(), 1u);
    Raise(QStringLiteral("@SPOLECNA"), QStringLiteral("x"));
    ASSERT_TRUE(WaitUntil([&] { return !log.isEmpty(); }));
    Idle(200);
    EXPECT_EQ(log.size(), 1) << "only the remaining action runs";
    EXPECT_TRUE(staying->Active());
}

TEST_F(SQLQuovaEventAction, LogoutDeactivatesAndStopsTheThread)
{
    TSQLQuovaEventAction* action = NewAction(QStringLiteral("@ODHLASENI"));
    Activate(action);
    // Logging out is synchronous, unlike a plain deactivation: the action is inactive and the
    // thread gone when the call returns, so both are checked without waiting.
    connection->SetConnected(false);
    EXPECT_FALSE(action->Active());
    EXPECT_FALSE(ThreadRuns());
    Raise(QStringLiteral("@ODHLASENI"), QString());
    Idle(200);
    EXPECT_TRUE(log.isEmpty());

    connection->SetConnected(true);
    EXPECT_FALSE(action->Active()) << "a logout forgets the activation";
}

TEST_F(SQLQuovaEventAction, StoredActiveActionRegistersAtTheNextLogin)
{
    connection->SetConnected(false);
    TSQLQuovaEventAction* action = NewAction(QStringLiteral("@ZFORMULARE"));
    // While the action is loading, Active is remembered instead of being refused for lack of a
    // login, which outside loading raises 801. The next login then carries out the request.
    action->BeginLoading();
    action->SetActive(true);
    action->EndLoading();
    EXPECT_FALSE(action->Active());
    EXPECT_FALSE(ThreadRuns());

    connection->SetConnected(true);
    ASSERT_TRUE(WaitUntil([action] { return action->Active(); }));
    Raise(QStringLiteral("@ZFORMULARE"), QStringLiteral("ok"));
    ASSERT_TRUE(WaitUntil([&] { return !log.isEmpty(); }));
}

TEST_F(SQLQuovaEventAction, EventThreadStartSuppliesTheLogin)
{
    // A value the callback would not receive, to tell "never called" from "called with an empty
    // login". The callback gets an empty name and fills in the name and password for the thread.
    QString askedUser = QStringLiteral("unset");
    connection->OnEventThreadStart = [&](TSQLQuovaConnection* c, QString& login, QString& password) {
        EXPECT_EQ(c, connection.get());
        askedUser = login;
        login = user;
        password = QStringLiteral("spatne-heslo");
    };
    TSQLQuovaEventAction* action = NewAction(QStringLiteral("@PRIHLASENI"));
    action->SetActive(true);
    ASSERT_TRUE(WaitUntil([&] { return !interaction->Requests().empty(); }));
    EXPECT_TRUE(askedUser.isEmpty());
    EXPECT_TRUE(interaction->Requests()[0].Text.startsWith(QStringLiteral("Chyba QuovaSQL - při volání funkce Login")))
        << interaction->Requests()[0].Text.toStdString();
    // The message may name the failed call but must not show the password that was tried.
    EXPECT_FALSE(interaction->Requests()[0].Text.contains(QStringLiteral("spatne-heslo")));
    EXPECT_FALSE(action->Active());

    connection->OnEventThreadStart = [&](TSQLQuovaConnection*, QString& login, QString& password) {
        login = user;
        password = EventSecret;
    };
    // A failed start must not block the next one: with the right password the same action can be
    // activated again on the same connection.
    Activate(action);
    Raise(QStringLiteral("@PRIHLASENI"), QStringLiteral("ok"));
    ASSERT_TRUE(WaitUntil([&] { return !log.isEmpty(); }));
}

TEST_F(SQLQuovaEventAction, LostEventLoginMarksTheServerDown)
{
    int downs = 0;
    connection->OnServerDown = [&](TSQLQuovaConnection*) { ++downs; };
    TSQLQuovaEventAction* action = NewAction(QStringLiteral("@VYPADEK"));
    Activate(action);
    cdp_t admin = db.LoginSuperuser();
    // Ends the session whose latest statement was a LISTEN, which is the thread's own login. The
    // count of 1 also confirms that exactly one session was listening and that the connection's
    // main login was left alone.
    ASSERT_EQ(test::SqlValue(admin, "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity "
                                    "WHERE datname = current_database() AND query LIKE 'LISTEN %'"),
              QStringLiteral("1"));
    ASSERT_TRUE(WaitUntil([&] { return downs > 0; }));
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(connection->IsServerDown());
    EXPECT_FALSE(action->Active());
    EXPECT_TRUE(interaction->Requests().empty()) << "the loss is told through OnServerDown only";
}

TEST_F(SQLQuovaEventAction, NamesOfFullLengthRegister)
{
    // 31 two-byte letters make a channel name longer than the server allows.
    for (const QString& name : {QString(31, u'E'), QString(31, u'Ž')}) {
        log.clear();
        TSQLQuovaEventAction* action = NewAction(name);
        Activate(action);
        Raise(name, QStringLiteral("plné"));
        ASSERT_TRUE(WaitUntil([&] { return !log.isEmpty(); })) << name.toStdString();
        EXPECT_EQ(log[0], name + QStringLiteral("=plné"));
    }
}

TEST_F(SQLQuovaEventAction, ThreadFollowsAnApplicationChangeAtOnce)
{
    cdp_t admin = db.LoginSuperuser();
    for (const char* name : {"EVT_PRVNI", "EVT_DRUHA"}) {
        tobjnum objnum = NOOBJECT;
        ASSERT_FALSE(cd_Insert_object(admin, QString::fromLatin1(name), CATEG_APPL, objnum)) << cd_Sz_error(admin);
    }
    // The function below is called by the ordinary test user, who needs access to the schema.
    // Application names are given in upper case, while their schemas are in lower case.
    ASSERT_FALSE(test::Sql(admin, "GRANT USAGE ON SCHEMA evt_druha TO PUBLIC"));
    ASSERT_FALSE(test::Sql(admin, "CREATE FUNCTION evt_druha.ohlas() RETURNS void LANGUAGE sql AS "
                                  "$$ SELECT _lumra_sys.invoke_event('@APLIKACE', current_schema()) $$"));
    connection->SetApplication(QStringLiteral("EVT_PRVNI"));
    TSQLQuovaEventAction* action = NewAction(QStringLiteral("@APLIKACE"));
    Activate(action);
    ASSERT_EQ(ThreadApplication(), QStringLiteral("evt_prvni"));

    // Nothing is requested of the thread after the change: it is woken.
    connection->SetApplication(QStringLiteral("EVT_DRUHA"));
    EXPECT_TRUE(WaitUntil([&] { return ThreadApplication() == QStringLiteral("evt_druha"); }, 3000))
        << "the thread still has " << ThreadApplication().toStdString();

    // The unqualified call is found because the connection now has evt_druha selected. The
    // function sends current_schema() as the parameter, so the log itself tells which application
    // raised the event.
    ASSERT_FALSE(test::Sql(connection->Handle(), "SELECT ohlas()")) << cd_Sz_error(connection->Handle());
    ASSERT_TRUE(WaitUntil([&] { return !log.isEmpty(); }, 3000));
    EXPECT_EQ(log, QStringList{QStringLiteral("@APLIKACE=evt_druha")});
    // The sending login has selected neither application, yet its event must still arrive, and
    // handling it must not move the thread back to the old application.
    Raise(QStringLiteral("@APLIKACE"), QStringLiteral("dál"));
    ASSERT_TRUE(WaitUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(ThreadApplication(), QStringLiteral("evt_druha"));
}

TEST_F(SQLQuovaEventAction, UnregistrationRunsPendingHandOversAndTheMainLoop)
{
    TSQLQuovaEventAction* running = NewAction(QStringLiteral("@BEZI"));
    TSQLQuovaEventAction* leaving = NewAction(QStringLiteral("@ODCHAZI"));
    Activate(running);
    Activate(leaving);
    // Fires when the main loop next turns, so its entry proves that the loop ran inside the detach
    // below.
    QTimer::singleShot(0, [&] { log << QStringLiteral("časovač"); });
    Raise(QStringLiteral("@BEZI"), QStringLiteral("1"));
    // Without the main loop the thread is left waiting in its hand-over.
    QThread::msleep(300);

    // Detaching waits until the thread has unregistered the action, but the thread is itself
    // waiting for the main thread to take the event of the other action. The wait must therefore
    // serve hand-overs and the main loop, or the two would block each other until the timeout.
    leaving->SetConnection(nullptr);
    EXPECT_TRUE(log.contains(QStringLiteral("@BEZI=1")));
    EXPECT_TRUE(log.contains(QStringLiteral("časovač")));
    EXPECT_FALSE(leaving->Active());
    EXPECT_EQ(connection->EventActions().size(), 1u);

    log.clear();
    Raise(QStringLiteral("@ODCHAZI"), QStringLiteral("ne"));
    Raise(QStringLiteral("@BEZI"), QStringLiteral("2"));
    ASSERT_TRUE(WaitUntil([&] { return !log.isEmpty(); }));
    Idle(200);
    EXPECT_EQ(log, QStringList{QStringLiteral("@BEZI=2")});
}

// An action detached from another one's handler cannot be unregistered by
// the thread, which waits for that handler: the wait gives up, unless the
// server is known to be down and no unregistration is asked for at all.
TEST_F(SQLQuovaEventAction, DetachingWhileTheThreadIsBusy)
{
    const TShortUnregisterWait shortWait(300);
    struct TCase {
        const char* Name;
        bool ServerDown;
        int Error; // 0: none
    };
    // The case that marks the server down comes last, so its mark cannot affect the other one. The
    // mark is set on the connection only; the server keeps running, and events raised later still
    // arrive.
    for (const TCase& c : {TCase{"@ZANEPRAZDNENO", false, 817}, TCase{"@VYPADEK", true, 0}}) {
        const QString name = QString::fromLatin1(c.Name);
        TSQLQuovaEventAction* running = NewAction(name);
        TSQLQuovaEventAction* leaving = NewAction(name + u'2');
        Activate(running);
        Activate(leaving);
        // Empty until the handler has finished its attempt; 0 then means that no error was raised.
        std::optional<int> error;
        qint64 waited = 0;
        running->OnExecute = [&](TObject*) {
            if (c.ServerDown)
                connection->SetServerDown();
            QElapsedTimer timer;
            timer.start();
            // Runs inside the handler, for which the thread is waiting, so no unregistration can
            // complete here. With the wait cut to 300 ms the first case raises 817 after at least
            // that time; the upper bound of 5000 ms shows that the shortened wait was used.
            error = test::RaisedNumber([&] { leaving->SetConnection(nullptr); });
            waited = timer.elapsed();
        };
        Raise(name, QString());
        ASSERT_TRUE(WaitUntil([&] { return error.has_value(); })) << c.Name;
        EXPECT_EQ(*error, c.Error) << c.Name;
        EXPECT_LT(waited, 5000) << c.Name;
        if (c.Error) {
            EXPECT_GE(waited, 300) << c.Name;
            EXPECT_EQ(leaving->Connection(), connection.get()) << "a failed detach keeps the connection";
            // Once the handler is done the thread unregisters the action.
            ASSERT_TRUE(WaitUntil([&] { return !leaving->Active(); })) << c.Name;
            // The action has become inactive in the meantime, so the same detach that failed
            // before now succeeds.
            EXPECT_NO_THROW(leaving->SetConnection(nullptr));
        }
        EXPECT_EQ(leaving->Connection(), nullptr) << c.Name;

        // Replaced within the round because the previous handler refers to locals of this round,
        // which end with it.
        running->OnExecute = [&](TObject*) { log << running->Event()->ReceivedParam(); };
        Raise(name + u'2', QStringLiteral("ne"));
        Raise(name, QStringLiteral("dál"));
        ASSERT_TRUE(WaitUntil([&] { return !log.isEmpty(); })) << c.Name;
        Idle(100);
        EXPECT_EQ(log, QStringList{QStringLiteral("dál")}) << c.Name;
        // What is left registered after the detach is dropped by the
        // thread, which then ends.
        running->SetConnection(nullptr);
        EXPECT_TRUE(WaitUntil([&] { return EventLogins() == 0; })) << c.Name;
        log.clear();
    }
}

TEST_F(SQLQuovaEventAction, FreeingAnActionWhileTheThreadIsBusyShowsTheTimeout)
{
    const TShortUnregisterWait shortWait(200);
    TSQLQuovaEventAction* running = NewAction(QStringLiteral("@ZAVIRA"));
    Activate(running);
    Activate(NewAction(QStringLiteral("@ZAVRENO")));
    // The action created last is freed inside the handler of the first. The timeout reaches the
    // user as a message, since the code that frees an action is not expected to deal with an
    // exception.
    running->OnExecute = [&](TObject*) { actions.pop_back(); };
    Raise(QStringLiteral("@ZAVIRA"), QString());
    ASSERT_TRUE(WaitUntil([&] { return !interaction->Requests().empty(); }));
    EXPECT_TRUE(interaction->Requests()[0].Text.startsWith(QStringLiteral("Vlákno obsluhující události je zaneprázdněné")))
        << interaction->Requests()[0].Text.toStdString();
    // The freed action has left the connection's list in spite of the timeout, so the events
    // raised below cannot reach it.
    EXPECT_EQ(connection->EventActions().size(), 1u);

    running->OnExecute = [&](TObject*) { log << running->Event()->ReceivedParam(); };
    Raise(QStringLiteral("@ZAVRENO"), QStringLiteral("ne"));
    Raise(QStringLiteral("@ZAVIRA"), QStringLiteral("ano"));
    ASSERT_TRUE(WaitUntil([&] { return !log.isEmpty(); }));
    Idle(200);
    EXPECT_EQ(log, QStringList{QStringLiteral("ano")});
}

TEST_F(SQLQuovaEventAction, DesignTimeActiveIsOnlyAFlag)
{
    TSQLQuovaEventAction action;
    // At design time neither a connection nor a name is asked for, where 800 or 816 would be
    // raised otherwise, and both directions take effect at once.
    action.SetDesigning(true);
    action.SetActive(true);
    EXPECT_TRUE(action.Active()) << "no connection is needed";
    action.SetActive(false);
    EXPECT_FALSE(action.Active());

    action.SetConnection(connection.get());
    action.Event()->SetEventName(QStringLiteral("@NAVRH"));
    action.OnExecute = [&](TObject*) { log << QStringLiteral("navrh"); };
    action.SetActive(true);
    EXPECT_TRUE(action.Active());
    // The action has a login and a name and reads as active, yet the connection does not count it,
    // so a new login finds nothing to register.
    EXPECT_TRUE(connection->EventActions().empty());
    connection->SetConnected(false);
    connection->SetConnected(true);
    EXPECT_FALSE(ThreadRuns()) << "nothing is registered, not even after a login";
    Raise(QStringLiteral("@NAVRH"), QString());
    Idle(200);
    EXPECT_TRUE(log.isEmpty());

    action.Event()->SetParamMask(QStringLiteral("OB"));
    EXPECT_FALSE(action.Active()) << "a changed event deactivates in design too";
}

// What a stored form sets while the action is read, and whether the next
// login registers it.
TEST_F(SQLQuovaEventAction, StoredActiveWaitsForTheNextLogin)
{
    struct TCase {
        const char* Name;
        bool LoggedIn;
        // Called between BeginLoading and EndLoading, in the order in which a form would set the
        // properties.
        std::function<void(TSQLQuovaEventAction*)> Read;
        bool Registered;
    };
    const auto name = [](TSQLQuovaEvent* e) { e->SetEventName(QStringLiteral("@ULOZENA")); };
    const TCase cases[] = {
        {"active, then the event", false,
         [&](TSQLQuovaEventAction* a) {
             // A changed event normally deactivates the action. During loading it must not, or the
             // stored Active would be lost whenever it is read before the event.
             a->SetActive(true);
             name(a->Event());
             a->Event()->SetParamMask(QStringLiteral("OB"));
         },
         true},
        {"active, then the whole event", false,
         [&](TSQLQuovaEventAction* a) {
             a->SetActive(true);
             TSQLQuovaEvent stored;
             name(&stored);
             a->SetEvent(&stored);
         },
         true},
        {"active, then inactive", false,
         [&](TSQLQuovaEventAction* a) {
             name(a->Event());
             // The later value wins: a stored activation that is taken back while loading leaves
             // nothing for the login to register.
             a->SetActive(true);
             a->SetActive(false);
         },
         false},
        {"read while logged in", true,
         [&](TSQLQuovaEventAction* a) {
             name(a->Event());
             a->SetActive(true);
         },
         true},
    };
    for (const TCase& c : cases) {
        connection->SetConnected(c.LoggedIn);
        auto action = std::make_unique<TSQLQuovaEventAction>();
        action->BeginLoading();
        action->SetConnection(connection.get());
        c.Read(action.get());
        action->EndLoading();
        // Waits the full 300 ms, because a registration made too early would come from the thread
        // and not show at once. This also holds for the case read while logged in.
        EXPECT_FALSE(WaitUntil([&] { return action->Active(); }, 300)) << c.Name << ": registered before a login";

        // In the case read while logged in, this logout must not drop the waiting request,
        // although a logout does forget an activation that was already carried out.
        connection->SetConnected(false);
        connection->SetConnected(true);
        if (c.Registered)
            EXPECT_TRUE(WaitUntil([&] { return action->Active(); })) << c.Name;
        else
            EXPECT_FALSE(WaitUntil([&] { return action->Active(); }, 200)) << c.Name;
        action.reset();
    }
}

TEST_F(SQLQuovaEventAction, FormWithConnectionAndActionRegistersOnceLoaded)
{
    TComponent form;
    // The form is the owner of both components and frees them, so they are not deleted here.
    auto* formConnection = new TSQLQuovaConnection(&form);
    auto* action = new TSQLQuovaEventAction(&form);
    action->OnExecute = [&](TObject*) { log << action->Event()->ReceivedParam(); };
    // Loading the form puts all its components into the loading state, so the properties may come
    // in any order. Unlike the single action above, the connection is read along with it, and the
    // login made by the load is the one that registers the action.
    form.BeginLoading();
    formConnection->SetServerName(db.ServerName());
    formConnection->SetUserName(user);
    formConnection->SetPassword(EventSecret);
    formConnection->SetConnected(true);
    action->SetConnection(formConnection);
    action->Event()->SetEventName(QStringLiteral("@FORMULAR"));
    action->SetActive(true);
    form.EndLoading();

    ASSERT_TRUE(formConnection->Connected());
    ASSERT_TRUE(WaitUntil([&] { return action->Active(); }));
    Raise(QStringLiteral("@FORMULAR"), QStringLiteral("načten"));
    ASSERT_TRUE(WaitUntil([&] { return !log.isEmpty(); }));
    EXPECT_EQ(log, QStringList{QStringLiteral("načten")});
}

// The thread waits for the handler of its hand-over, so a handler that
// ends the login cannot wait for the thread to end.
TEST_F(SQLQuovaEventAction, HandlerMayEndTheLogin)
{
    struct TCase {
        const char* Name;
        std::function<void()> End;
    };
    const TCase cases[] = {
        {"logout", [&] { connection->SetConnected(false); }},
        {"connection freed", [&] { connection.reset(); }},
    };
    // Restores a usable login for each round: after a logout the existing connection logs in
    // again, after it was freed a new one is built.
    const auto connect = [&] {
        if (!connection) {
            connection = std::make_unique<TSQLQuovaConnection>();
            connection->SetServerName(db.ServerName());
            connection->SetUserName(user);
            connection->SetPassword(EventSecret);
        }
        connection->SetConnected(true);
    };
    for (const TCase& c : cases) {
        connect();
        log.clear();
        TSQLQuovaEventAction* action = NewAction(QStringLiteral("@KONEC"));
        action->OnExecute = [&](TObject*) {
            // Ends the login before it logs, so an entry in the log means that the call returned
            // instead of waiting for a thread that waits for this handler.
            c.End();
            log << QStringLiteral("konec");
        };
        Activate(action);
        Raise(QStringLiteral("@KONEC"), QString());
        ASSERT_TRUE(WaitUntil([&] { return !log.isEmpty(); })) << c.Name;
        EXPECT_FALSE(action->Active()) << c.Name;
        // The thread cannot be waited for inside the handler, so its session may outlast it
        // briefly; this is polled through the sending login.
        EXPECT_TRUE(WaitUntil([&] { return EventLogins() == 0; })) << c.Name << ": the thread's login ended";
        actions.clear();
    }

    // The last round freed the connection, so this builds a new one and shows that a new event
    // thread can work after both kinds of ending.
    connect();
    TSQLQuovaEventAction* again = NewAction(QStringLiteral("@ZNOVU"));
    Activate(again);
    Raise(QStringLiteral("@ZNOVU"), QStringLiteral("ok"));
    ASSERT_TRUE(WaitUntil([&] { return log.contains(QStringLiteral("@ZNOVU=ok")); }));
}

// The second program of the test below: a change of a row in the database.
TEST(SQLQuovaEventChild, DISABLED_ChangesARow)
{
    const QString server = qEnvironmentVariable(qPrintable(EventChildServerVariable));
    ASSERT_FALSE(server.isEmpty());
    cdp_t cdp = cdp_alloc();
    ASSERT_EQ(cd_connect(cdp, server, 0), 0);
    // Logs in as the superuser, since the parent creates the table without granting rights on it
    // to anyone else.
    ASSERT_FALSE(cd_Login(cdp, QString::fromLatin1(TLocalServer::SuperUser), test::RunServer().Password()))
        << cd_Sz_error(cdp);
    EXPECT_FALSE(test::Sql(cdp, "INSERT INTO public.zmena_objektu (id) VALUES (42)")) << cd_Sz_error(cdp);
    cdp_free(cdp);
}

TEST_F(SQLQuovaEventAction, ChangeInAnotherProgramReachesTheDatasets)
{
    cdp_t admin = db.LoginSuperuser();
    ASSERT_FALSE(test::Sql(admin, "CREATE TABLE public.zmena_objektu (id integer)"));
    // The trigger turns an inserted row into an event: id 42 gives the parameter "OBKO:42", which
    // passes the mask "OBKO:" of the action below.
    ASSERT_FALSE(test::Sql(admin, "CREATE FUNCTION public.ohlas_zmenu() RETURNS trigger LANGUAGE plpgsql AS $$ "
                                  "BEGIN PERFORM _lumra_sys.invoke_event('@UK_INS_OBJCT', 'OBKO:' || NEW.id); "
                                  "RETURN NEW; END $$"));
    ASSERT_FALSE(test::Sql(admin, "CREATE TRIGGER ohlas AFTER INSERT ON public.zmena_objektu "
                                  "FOR EACH ROW EXECUTE FUNCTION public.ohlas_zmenu()"));
    TSQLQuovaEventAction* action = NewAction(QStringLiteral("@UK_INS_OBJCT"), QStringLiteral("OBKO:"));
    action->SetDispatchToDataSets(true);
    TReceivingItem dataset(connection.get(), &log, QStringLiteral("dataset"));
    Activate(action);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(EventChildServerVariable, db.ServerName());
    child.setProcessEnvironment(environment);
    // Starts this same test executable again; both arguments are needed, since the filter alone
    // would not run a disabled test.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SQLQuovaEventChild.DISABLED_ChangesARow"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    // Blocks the main loop until the child ends. The event raised meanwhile is not handled before
    // the wait below lets the loop run again.
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();

    ASSERT_TRUE(WaitUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(log, QStringList({QStringLiteral("@UK_INS_OBJCT=OBKO:42"), QStringLiteral("dataset:@UK_INS_OBJCT=OBKO:42")}));
}

} // namespace
