/*
 * Runs the main-thread side of server events for one connection: it starts, wakes and stops the
 * event thread, hands received events to actions and datasets, and shows failures no caller could
 * take. StartEventThread creates a thread or wakes the running one, and Wake ends the thread's
 * server wait through a handle of its own. Shutdown joins the thread, except while a handler
 * called from Deliver runs: the thread waits for that handler, so it is abandoned instead. The
 * action list is shared with the thread and guarded by TSQLQuovaEventLock.
 */
#include "dbkit/TSQLQuovaConnectionEvents.h"

#include "dbkit/ESQLQuovaException.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "dbkit/TSQLQuovaEventThread.h"
#include "kernel/Kernel.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

#include <QPointer>
#include <algorithm>
#include <utility>
#include <new>

void ShowEventException(const std::exception& e)
{
    // EAbort stands for a silent cancel, so it ends here without a message.
    if (dynamic_cast<const EAbort*>(&e))
        return;
    const auto* known = dynamic_cast<const Exception*>(&e);
    const QString text = known ? known->Message() : QString::fromUtf8(e.what());
    TAppContext::Current().UserInteraction().MessageDlg(text, TMsgDlgType::mtError, mbOK);
}

TSQLQuovaConnectionEvents::TSQLQuovaConnectionEvents(TSQLQuovaConnection* connection)
    : QObject(connection), FConnection(connection)
{
}

TSQLQuovaConnectionEvents::~TSQLQuovaConnectionEvents()
{
    // The connection is mostly gone by now; its actions stopped the thread
    // at logout, this is the last resort.
    FDestroying = true;
    // FDestroying is set before this call so that EventThreadTerminated, which may run during the
    // join, returns before it touches the connection. FWakeHandle is freed afterwards because
    // Shutdown still wakes the thread through it.
    Shutdown();
    if (FWakeHandle)
        cdp_free(FWakeHandle);
}

TSQLQuovaConnectionEvents* TSQLQuovaConnectionEvents::Of(TSQLQuovaConnection* connection, bool create)
{
    if (!connection)
        return nullptr;
    auto* events = connection->findChild<TSQLQuovaConnectionEvents*>(QString(), Qt::FindDirectChildrenOnly);
    if (!events && create)
        events = new TSQLQuovaConnectionEvents(connection);
    return events;
}

void TSQLQuovaConnectionEvents::SetHeld(bool held)
{
    TSQLQuovaEventLock lock(this);
    FHeld = held;
    // The wish is taken out by the exchange before the login is tested, so a start asked for while
    // held is dropped, not postponed, when the connection is logged out at the release.
    if (!held && std::exchange(FStartWanted, false) && TSQLQuovaConnection::IsLoggedIn(FConnection))
        StartEventThread();
}

void TSQLQuovaConnectionEvents::StartEventThread()
{
    if (FHeld && !FThread) {
        FStartWanted = true;
        return;
    }
    // A finished thread is joined and freed first; FThread is then null and the code below starts
    // a successor instead of waking a thread that no longer waits.
    if (FThread && FThreadFinished)
        StopEventThread();
    if (FThread) {
        Wake();
        return;
    }
    TSQLQuovaEventThread::TLogin login;
    login.MainHandle = FConnection->Handle();
    login.ServerName = FConnection->ServerName();
    login.Application = FConnection->Application();
    if (FConnection->OnEventThreadStart)
        FConnection->OnEventThreadStart(FConnection, login.UserName, login.Password);
    FThread = new TSQLQuovaEventThread(this, std::move(login));
    // The callback captures this pointer and not FThread, which may be null or name a successor by
    // the time it runs.
    TSQLQuovaEventThread* thread = FThread;
    FThread->OnTerminate = [this, thread](TObject*) { EventThreadTerminated(thread); };
    FThread->Start();
}

void TSQLQuovaConnectionEvents::Wake()
{
    // Without a registration the thread has not reached its wait yet and
    // reads the registrations before it does.
    const int handle = FThread->AnyRegistration();
    if (!handle)
        return;
    // Allocated at the first wake and kept until the destructor.
    if (!FWakeHandle && !(FWakeHandle = cdp_alloc()))
        throw std::bad_alloc();
    // A nonzero result means failure. The error is read from FWakeHandle, since the call was made
    // on that handle and not on the connection's.
    if (cd_Cancel_event_wait(FWakeHandle, handle))
        RaiseSQLQuova(TSQLQuovaError::CreateCallErr(FConnection, QStringLiteral("Cancel_event_wait"),
                                                    cd_Sz_error(FWakeHandle), FConnection));
}

void TSQLQuovaConnectionEvents::WakeShowingFailure()
{
    try {
        Wake();
    } catch (const std::exception& e) {
        ShowEventException(e);
    }
}

void TSQLQuovaConnectionEvents::RemoveAction(TSQLQuovaEventAction* action)
{
    FActions.Remove(action);
    // Read before the handle is cleared below: it decides whether the thread has a registration to
    // drop and must be woken.
    const bool registered = action->FHandle != 0;
    // Joining another connection later, the action starts unregistered.
    action->FHandle = 0;
    action->FRegisterPending = false;
    action->FUnregisterPending = false;
    if (registered && FThread && !FThreadFinished)
        WakeShowingFailure();
}

bool TSQLQuovaConnectionEvents::FollowApplication()
{
    // Names differing only in case count as the same application, so "Sales" after "SALES" wakes
    // nobody.
    if (FThread->Application().compare(FConnection->Application(), Qt::CaseInsensitive) == 0)
        return false;
    FThread->SetApplication(FConnection->Application());
    return true;
}

void TSQLQuovaConnectionEvents::ApplicationChanged()
{
    TSQLQuovaEventLock lock(this);
    // A finished thread selects nothing any more; its successor logs in
    // with the connection's application.
    if (FThread && !FThreadFinished && FollowApplication())
        Wake();
}

void TSQLQuovaConnectionEvents::StopEventThread()
{
    TSQLQuovaEventThread* thread = FThread;
    if (!thread)
        return;
    // WaitFor runs the thread's last hand-over, which must not free it here.
    thread->WaitFor();
    FThread = nullptr;
    FThreadFinished = false;
    delete thread;
}

void TSQLQuovaConnectionEvents::Shutdown()
{
    if (!FThread)
        return;
    // Joining here would never end: the thread waits for the running handler, and the handler
    // would wait for the thread.
    if (FDelivering) {
        AbandonThread();
    } else {
        {
            // FStopping makes Deliver drop events handed over from now on. The lock ends before
            // the join because the thread enters the section itself, for instance to report that
            // it has finished.
            TSQLQuovaEventLock lock(this);
            FStopping = true;
            FThread->Terminate();
            WakeShowingFailure();
        }
        StopEventThread();
        FStopping = false;
    }
    TSQLQuovaEventLock lock(this);
    for (int i = 0; i < FActions.Count(); ++i)
        FActions.GetItem(i)->FRegisterPending = false;
}

void TSQLQuovaConnectionEvents::AbandonThread()
{
    TSQLQuovaEventLock lock(this);
    ForgetRegistrations();
    FThread->Abandon();
    // Nothing is deleted here: after Abandon this object just lets go of the thread, which still
    // has to return from its hand-over.
    FThread = nullptr;
    FThreadFinished = false;
}

void TSQLQuovaConnectionEvents::ForgetRegistrations()
{
    for (int i = 0; i < FActions.Count(); ++i) {
        TSQLQuovaEventAction* action = FActions.GetItem(i);
        action->FHandle = 0;
        action->FUnregisterPending = false;
        // Releases whoever waits on this event for the unregistration, which no thread will carry
        // out any more.
        if (action->FUnregistered)
            action->FUnregistered->SetEvent();
    }
}

void TSQLQuovaConnectionEvents::Deliver(TSQLQuovaEventAction* action, int handle, const QString& param, int value)
{
    {
        // The handle is compared because an action may have registered anew: an event sent for
        // handle 7 is dropped once the action has handle 9. The lock covers the test alone, so the
        // handler runs without holding up the section.
        TSQLQuovaEventLock lock(this);
        // The action may have been deactivated or freed since the event came.
        if (FStopping || !FActions.Contains(action) || action->FHandle != handle || action->FUnregisterPending)
            return;
    }
    // A handler may free the action, or the connection and with it this.
    const QPointer<TSQLQuovaConnectionEvents> self(this);
    const QPointer<TSQLQuovaEventAction> guard(action);
    FDelivering = true;
    try {
        action->Event()->SetReceived(param, value);
        action->Execute();
        if (self && guard && guard->DispatchToDataSets())
            DispatchToDataSets(guard->Event());
    } catch (const std::exception& e) {
        ShowEventException(e);
    }
    if (self)
        FDelivering = false;
}

void TSQLQuovaConnectionEvents::DispatchToDataSets(const TSQLQuovaEvent* event)
{
    // Handlers may free the action that owns event.
    const std::unique_ptr<TSQLQuovaEvent> received = event->Create();
    received->Assign(event);
    // Filled again from received for each dataset, so what one handler changes in its event does
    // not reach the next.
    const std::unique_ptr<TSQLQuovaEvent> copy = event->Create();
    const std::vector<ISQLQuovaAttached*>& items = FConnection->AttachedItems();
    for (std::size_t i = 0; i < items.size();) {
        ISQLQuovaAttached* item = items[i];
        auto* receiver = dynamic_cast<ISQLQuovaEventReceiver*>(item);
        if (!receiver) {
            ++i;
            continue;
        }
        copy->Assign(received.get());
        receiver->DoSQLQuovaEvent(copy.get());
        // The list is the connection's live one, so the place is looked up again after each
        // handler. With A, B, C and B handling: if A detaches, B is found at 0 and C follows at 1;
        // if B detaches itself, i stays 1, where C now stands.
        const auto found = std::find(items.begin(), items.end(), item);
        if (found != items.end())
            i = std::size_t(found - items.begin()) + 1;
    }
}

void TSQLQuovaConnectionEvents::EventThreadTerminated(TSQLQuovaEventThread* thread)
{
    if (FDestroying)
        return;
    // The causes are tried in order of weight: a lost server is passed to the connection alone,
    // then a failed kernel call is shown, then an exception that ended the thread.
    if (thread->ServerDown()) {
        FConnection->SetServerDown();
        return;
    }
    if (!thread->FailedRoutine().isEmpty()) {
        try {
            RaiseSQLQuova(TSQLQuovaError::CreateCallErr(FConnection, thread->FailedRoutine(), thread->FailedError(),
                                                        FConnection));
        } catch (const std::exception& e) {
            ShowEventException(e);
        }
        return;
    }
    if (const std::exception_ptr fatal = thread->FatalException()) {
        try {
            // Rethrown to get at its type. What is not a std::exception has no text to show and is
            // dropped.
            std::rethrow_exception(fatal);
        } catch (const std::exception& e) {
            ShowEventException(e);
        } catch (...) {
        }
    }
}
