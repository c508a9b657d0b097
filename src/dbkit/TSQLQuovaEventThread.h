#pragma once

#include "kernel/KernelErrors.h"
#include "kernel/KernelTypes.h"
#include "platform/TThread.h"

#include <QString>
#include <vector>

class TSQLQuovaConnectionEvents;

// The event thread of a connection: logs in on a client handle of its own,
// registers and unregisters the events of the connection's actions and
// waits for them, handing each arrival to the main thread one at a time.
// It ends when no event is left registered, or at its first failed kernel
// call, whose routine and number it keeps for the main thread.
class TSQLQuovaEventThread : public TThread {
public:
    static constexpr int InitialBufferSize = 1024;

    // What the thread logs in with, taken on the main thread. Without a user
    // and password the thread logs in as the main login's user with the
    // credentials the kernel holds of it.
    struct TLogin {
        cdp_t MainHandle = nullptr;
        QString ServerName;
        QString UserName;
        QString Password;
        QString Application;
    };

    TSQLQuovaEventThread(TSQLQuovaConnectionEvents* events, TLogin login);
    ~TSQLQuovaEventThread() override;

    // Set once the thread has ended: the failed routine, its error number
    // and whether that was the loss of the server.
    QString FailedRoutine() const { return FFailedRoutine; }
    int FailedError() const { return FFailedError; }
    bool ServerDown() const { return FFailedError == KSE_CONNECTION_LOST; }

    // Under the section: the application that the thread selects next.
    QString Application() const { return FLogin.Application; }
    void SetApplication(const QString& application);
    // On the main thread, while the thread waits for its hand-over to run:
    // after the hand-over the thread ends without touching its connection's
    // side again, and frees itself.
    void Abandon();

    // Under the section: an event handle registered on the thread's login,
    // by which its wait can be woken; 0 when it holds none.
    int AnyRegistration() const { return FRegistered.empty() ? 0 : FRegistered.front(); }

protected:
    void Execute() override;

private:
    void Login();
    void SelectApplication();
    // Under the section; false when nothing is left registered.
    bool PassRegistrations();
    void Unregister(int handle);
    // Drops the registrations of actions that left the connection without
    // having them dropped (their detach gave up, or the server was down).
    void DropOrphans();
    // Waits for one event and hands it over; false when the thread is done.
    bool WaitAndHandOver();
    void WaitForMainAnswered();
    // Forgets every registration and tells the connection that the thread
    // ends; after it the thread never takes the section again, since the
    // main thread may hold it while it waits for the thread.
    void Finish();
    void FinishLocked();
    void Check(bool failed, const QString& routine);

    TSQLQuovaConnectionEvents* FEvents;
    TLogin FLogin;
    bool FApplicationChanged = false;
    bool FFinished = false;
    cdp_t FHandle = nullptr;
    // What the thread's login has registered, under the section.
    std::vector<int> FRegistered;
    int FBufferSize = InitialBufferSize;
    QString FFailedRoutine;
    int FFailedError = 0;
};
