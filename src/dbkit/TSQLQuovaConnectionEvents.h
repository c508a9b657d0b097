#pragma once

#include "dbkit/TSQLQuovaEventAction.h"
#include "kernel/KernelTypes.h"
#include "platform/TCriticalSection.h"

#include <QObject>
#include <QString>

class TSQLQuovaConnection;
class TSQLQuovaEvent;
class TSQLQuovaEventThread;

// The server-event side of one connection: its event actions, the lock they
// share with the event thread, and that thread (at most one). A child object
// of the connection, made when the first action joins it. The connection
// stops the thread through its actions at logout, before its own login ends.
class TSQLQuovaConnectionEvents : public QObject {
    Q_OBJECT
public:
    // The connection's companion; with create false null when there is none.
    static TSQLQuovaConnectionEvents* Of(TSQLQuovaConnection* connection, bool create);
    ~TSQLQuovaConnectionEvents() override;

    TSQLQuovaConnection* Connection() const { return FConnection; }
    TCriticalSection& Section() { return FSection; }
    // Under Section.
    TSQLQuovaEventActions& Actions() { return FActions; }
    bool HasThread() const { return FThread != nullptr; }

    // Under Section, on the main thread: frees a thread that has finished,
    // then starts one when there is none, or else wakes it so that it reads
    // the registrations again.
    void StartEventThread();
    // On the main thread: while held no thread is started (its login would
    // compete with what the program does first); a start asked for meanwhile
    // comes at the release, when the connection is still logged in.
    void SetHeld(bool held);
    // Under Section: takes the action out of the list. A registration it
    // still has (its unregistration gave up, or the server was down) is left
    // to the thread, which is woken to drop it.
    void RemoveAction(TSQLQuovaEventAction* action);
    // Ends the thread now; its login, and with it every registration, ends.
    void Shutdown();
    // On the main thread, after the connection selected another application:
    // a running thread is woken to select it on its own login at once.
    void ApplicationChanged();

    // The event thread's side, under Section.
    void SetThreadFinished() { FThreadFinished = true; }
    // The thread's login, and with it every registration, ends.
    void ForgetRegistrations();
    // Runs on the main thread while the event thread waits for it.
    void Deliver(TSQLQuovaEventAction* action, int handle, const QString& param, int value);
    void EventThreadTerminated(TSQLQuovaEventThread* thread);

    // Gives each dataset of the connection a copy of the event; a dataset
    // may attach or detach datasets while it handles it.
    void DispatchToDataSets(const TSQLQuovaEvent* event);

Q_SIGNALS:
    // On the main thread, after the event thread has registered what its
    // actions asked for: what the server announced before was heard by
    // nobody.
    void Registered();

private:
    explicit TSQLQuovaConnectionEvents(TSQLQuovaConnection* connection);
    void StopEventThread();
    // Shutdown from a handler of the thread's own hand-over, which the
    // thread waits for: it cannot end before the handler does.
    void AbandonThread();
    void Wake();
    // Wakes the thread where no caller could take a failure.
    void WakeShowingFailure();
    // Under Section: lets the thread select the application the connection
    // has now; false when it has that one already.
    bool FollowApplication();

    TSQLQuovaConnection* FConnection;
    TCriticalSection FSection;
    TSQLQuovaEventActions FActions;
    TSQLQuovaEventThread* FThread = nullptr;
    bool FThreadFinished = false;
    bool FHeld = false;
    bool FStartWanted = false;
    bool FStopping = false;
    // A handler of the thread's hand-over runs.
    bool FDelivering = false;
    bool FDestroying = false;
    // The main thread's own handle for waking the thread: the connection's
    // may already be gone when the thread is stopped.
    cdp_t FWakeHandle = nullptr;
};

// Holds a connection's event section (none: nothing to hold) for a scope.
class TSQLQuovaEventLock {
public:
    explicit TSQLQuovaEventLock(TSQLQuovaConnectionEvents* events) : FEvents(events)
    {
        if (FEvents)
            FEvents->Section().Enter();
    }
    ~TSQLQuovaEventLock()
    {
        if (FEvents)
            FEvents->Section().Leave();
    }
    TSQLQuovaEventLock(const TSQLQuovaEventLock&) = delete;
    TSQLQuovaEventLock& operator=(const TSQLQuovaEventLock&) = delete;

private:
    TSQLQuovaConnectionEvents* FEvents;
};

// Shows an exception that the main thread cannot pass on to anyone.
void ShowEventException(const std::exception& e);
