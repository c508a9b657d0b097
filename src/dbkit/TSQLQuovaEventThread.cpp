/*
 * Runs the event side of one connection on a kernel client of its own. After Login, Execute loops:
 * PassRegistrations carries out under the event lock what the actions have marked pending, then
 * WaitAndHandOver blocks without the lock until something arrives and has it delivered on the main
 * thread. A failed kernel call records its routine and error and unwinds to Execute by
 * TCallFailed. Finish then clears the registrations, unless that is already done, and frees the
 * client.
 */
#include "dbkit/TSQLQuovaEventThread.h"

#include "dbkit/TSQLQuovaConnectionEvents.h"
#include "dbkit/TSQLQuovaEventAction.h"
#include "kernel/Kernel.h"

#include <new>
#include <thread>

namespace {

// Ends the thread's work after a failed kernel call, kept in the thread.
struct TCallFailed {};

} // namespace

TSQLQuovaEventThread::TSQLQuovaEventThread(TSQLQuovaConnectionEvents* events, TLogin login)
    : FEvents(events), FLogin(std::move(login))
{
}

TSQLQuovaEventThread::~TSQLQuovaEventThread()
{
    // Finished: Execute is over (an abandoned thread frees itself here).
    if (Started() && !Finished()) {
        Terminate();
        WaitFor();
    }
}

void TSQLQuovaEventThread::SetApplication(const QString& application)
{
    FLogin.Application = application;
    FApplicationChanged = true;
}

// Terminate ends the loop once the hand-over returns, and the null FEvents makes Finish skip both
// the lock and the connection's side.
void TSQLQuovaEventThread::Abandon()
{
    FEvents = nullptr;
    OnTerminate = nullptr;
    Terminate();
    SetFreeOnTerminate(true);
}

void TSQLQuovaEventThread::Execute()
{
    try {
        Login();
        while (!Terminated()) {
            {
                TSQLQuovaEventLock lock(FEvents);
                // Asked again because Terminate may have been called while this thread waited for
                // the lock.
                if (Terminated() || !PassRegistrations())
                    break;
            }
            if (!WaitAndHandOver())
                break;
        }
    } catch (const TCallFailed&) {
        // Kept in FailedRoutine and FailedError for the main thread.
    } catch (...) {
        Finish();
        throw;
    }
    Finish();
}

void TSQLQuovaEventThread::Check(bool failed, const QString& routine)
{
    if (!failed)
        return;
    FFailedRoutine = routine;
    FFailedError = cd_Sz_error(FHandle);
    throw TCallFailed();
}

void TSQLQuovaEventThread::Login()
{
    FHandle = cdp_alloc();
    if (!FHandle)
        throw std::bad_alloc();
    if (FLogin.UserName.isEmpty() && FLogin.Password.isEmpty()) {
        Check(cd_Login_event_client(FHandle, FLogin.MainHandle), QStringLiteral("Login"));
    } else {
        // cd_connect returns its error number itself, so it is stored directly instead of being
        // read through Check.
        if (const int error = cd_connect(FHandle, FLogin.ServerName, 0)) {
            FFailedRoutine = QStringLiteral("cd_connect");
            FFailedError = error;
            throw TCallFailed();
        }
        const bool failed = cd_Login(FHandle, FLogin.UserName, FLogin.Password);
        // The password is wiped before Check, which may throw, so FLogin drops it whether or not
        // the login succeeds.
        FLogin.Password.fill(QChar(u'\0'));
        FLogin.Password.clear();
        Check(failed, QStringLiteral("Login"));
    }
    TSQLQuovaEventLock lock(FEvents);
    // An application set during the login is already in FLogin. Clearing the flag and selecting
    // under one lock avoids selecting it twice and loses no later change.
    FApplicationChanged = false;
    SelectApplication();
}

void TSQLQuovaEventThread::SelectApplication()
{
    if (!FLogin.Application.isEmpty())
        Check(cd_Set_application_ex(FHandle, FLogin.Application, 0), QStringLiteral("Set_application"));
}

bool TSQLQuovaEventThread::PassRegistrations()
{
    if (FApplicationChanged) {
        FApplicationChanged = false;
        SelectApplication();
    }
    TSQLQuovaEventActions& actions = FEvents->Actions();
    bool registered = false;
    for (int i = 0; i < actions.Count(); ++i) {
        TSQLQuovaEventAction* action = actions.GetItem(i);
        // Unregistering comes before registering, so an action with both flags set trades its old
        // handle for a new one in the same pass.
        if (action->FUnregisterPending) {
            Unregister(action->FHandle);
            action->FHandle = 0;
            action->FUnregisterPending = false;
            if (action->FUnregistered)
                action->FUnregistered->SetEvent();
        }
        if (action->FRegisterPending) {
            int handle = 0;
            Check(cd_Register_event(FHandle, action->FRegName, action->FRegMask, action->FRegExact, handle),
                  QStringLiteral("Register_event"));
            action->FHandle = handle;
            action->FRegisterPending = false;
            FRegistered.push_back(handle);
            registered = true;
        }
    }
    DropOrphans();
    // Queued: dropped when the connection's side is gone before it runs.
    if (registered)
        QMetaObject::invokeMethod(FEvents, [events = FEvents] { Q_EMIT events->Registered(); }, Qt::QueuedConnection);
    if (!FRegistered.empty())
        return true;
    // Done under the lock the caller still holds, so no new request can slip in between finding
    // nothing registered and marking the thread finished.
    FinishLocked();
    return false;
}

void TSQLQuovaEventThread::Unregister(int handle)
{
    Check(cd_Unregister_event(FHandle, handle), QStringLiteral("Unregister_event"));
    std::erase(FRegistered, handle);
}

void TSQLQuovaEventThread::DropOrphans()
{
    // Walks a copy because Unregister erases from FRegistered. With 5 and 7 registered and only 7
    // held by a listed action, 5 is dropped.
    const std::vector<int> registered = FRegistered;
    for (const int handle : registered)
        if (!FEvents->Actions().FindByHandle(handle))
            Unregister(handle);
}

bool TSQLQuovaEventThread::WaitAndHandOver()
{
    int handle = 0;
    int value = 0;
    int result = 0;
    QString param;
    Check(cd_Wait_for_event(FHandle, -1, handle, value, param, FBufferSize, result),
          QStringLiteral("Wait_for_event"));
    TSQLQuovaEventAction* action = nullptr;
    {
        TSQLQuovaEventLock lock(FEvents);
        if (result == WAIT_NO_EVENTS) {
            FinishLocked();
            return false;
        }
        // The action may have left the list or lost its handle during the wait; the search then
        // gives null and the arrival is passed over.
        if (result == WAIT_EVENT)
            action = FEvents->Actions().FindByHandle(handle);
    }
    // The larger buffer serves the next wait: 1024 grows to 2048, then 4096. No action is set in
    // this round, so the loop simply goes on.
    if (result == WAIT_BUFFER_SMALL)
        FBufferSize *= 2;
    if (!action)
        return true;
    WaitForMainAnswered();
    // Synchronize blocks until the main thread has run Deliver. The lock is already released,
    // since holding it here would deadlock with a main thread that is waiting for it.
    if (!Terminated())
        Synchronize([this, action, handle, param, value] { FEvents->Deliver(action, handle, param, value); });
    return true;
}

void TSQLQuovaEventThread::WaitForMainAnswered()
{
    // Yields until the main client has no request outstanding; termination also ends the wait, and
    // the caller then skips the delivery.
    while (!Terminated() && !cd_answered(FLogin.MainHandle))
        std::this_thread::yield();
}

void TSQLQuovaEventThread::Finish()
{
    // FFinished means FinishLocked has already run under the lock, which must not be taken again
    // after that.
    if (!FFinished && FEvents) {
        TSQLQuovaEventLock lock(FEvents);
        FinishLocked();
    }
    if (FHandle) {
        cdp_free(FHandle);
        FHandle = nullptr;
    }
}

void TSQLQuovaEventThread::FinishLocked()
{
    FEvents->ForgetRegistrations();
    FRegistered.clear();
    FEvents->SetThreadFinished();
    FFinished = true;
}
