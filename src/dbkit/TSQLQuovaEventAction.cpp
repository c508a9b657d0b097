/*
 * Turns requests made on the main thread into pending flags that the connection's event thread
 * carries out. Activation runs from SetActive through ChangeActive to Request, which copies the
 * event's settings under the event lock, marks the registration pending and asks for the thread;
 * the thread later fills in the handle. Leaving a connection runs through Detach, which also waits
 * for the unregistration, and then ForgetConnection. Requests made while the action loads are
 * remembered until its connection logs in.
 */
#include "dbkit/TSQLQuovaEventAction.h"

#include "dbkit/ESQLQuovaException.h"
#include "dbkit/TSQLQuovaConnectionEvents.h"
#include "platform/TThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <algorithm>

namespace {

int unregisterTimeoutMs = 2 * 60 * 1000;

} // namespace

TSQLQuovaEventAction::TSQLQuovaEventAction(TComponent* owner)
    : TBasicAction(owner)
{
}

TSQLQuovaEventAction::~TSQLQuovaEventAction()
{
    // A std::exception leaving a destructor would terminate the program, so it is shown here, and
    // ForgetConnection still takes the action off its connection.
    try {
        Detach();
    } catch (const std::exception& e) {
        ShowEventException(e);
    }
    ForgetConnection();
}

void TSQLQuovaEventAction::SetConnection(TSQLQuovaConnection* value)
{
    if (value == FConnection)
        return;
    // The old connection is left while FConnection still points to it, since Detach sends its
    // request there. If Detach raises, the action stays with the old connection.
    Detach();
    ForgetConnection();
    FConnection = value;
    if (!FConnection)
        return;
    FConnection->FreeNotification(this);
    if (!IsDesigning())
        Request(rqAdd);
}

TSQLQuovaEvent* TSQLQuovaEventAction::Event()
{
    if (!FEvent) {
        FEvent = std::make_unique<TSQLQuovaEvent>();
        BindEvent();
    }
    return FEvent.get();
}

void TSQLQuovaEventAction::SetEvent(const TSQLQuovaEvent* value)
{
    // The copy is filled before BindEvent connects it, so the assignment itself reports nothing
    // and EventChanged runs once for the whole exchange. Null gives a fresh event with default
    // settings.
    std::unique_ptr<TSQLQuovaEvent> event = value ? value->Create() : std::make_unique<TSQLQuovaEvent>();
    if (value)
        event->Assign(value);
    FEvent = std::move(event);
    BindEvent();
    EventChanged();
}

void TSQLQuovaEventAction::BindEvent()
{
    FEvent->OnChanged = [this] { EventChanged(); };
}

void TSQLQuovaEventAction::EventChanged()
{
    // While the action is read, its event is read too: the Active read
    // before it must stand.
    if (!IsLoading())
        SetActive(false);
}

bool TSQLQuovaEventAction::Active() const
{
    if (IsDesigning())
        return FDesignActive;
    // A registration asked for anew (a changed event) is not active until
    // the thread has made it.
    TSQLQuovaEventLock lock(TSQLQuovaConnectionEvents::Of(FConnection, false));
    return FHandle != 0 && !FRegisterPending;
}

void TSQLQuovaEventAction::SetActive(bool value)
{
    if (IsDesigning()) {
        FDesignActive = value;
        return;
    }
    // The registration needs a login, which may not exist yet, so the wish is only noted;
    // ConnectionLoggedIn carries it out.
    if (IsLoading()) {
        FActivateAfterLoading = value;
        return;
    }
    ChangeActive(value);
}

void TSQLQuovaEventAction::ChangeActive(bool value)
{
    // Deactivating what is not registered, nor about to be, needs nothing.
    if (!value && !Active() && !FRegisterPending) {
        FActivateAfterLoading = false;
        return;
    }
    if (!FConnection)
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NO_CONNECTION, nullptr));
    if (!TSQLQuovaConnection::IsLoggedIn(FConnection))
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NOT_CONNECTED, FConnection));
    if (Event()->EventName().isEmpty())
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NO_EVENT_NAME, FConnection));
    // Cleared only after the checks have passed: an activation that raises above stays noted and
    // is tried again at the next login.
    FActivateAfterLoading = false;
    Request(value ? rqRegister : rqUnregister);
}

// The flags combine and are handled in a fixed order: add, register, unregister, wait, remove.
// Detach passes 0x02 | 0x04 | 0x10 = 0x16, so the action leaves the list only once its wait is
// over.
void TSQLQuovaEventAction::Request(int flags)
{
    TSQLQuovaConnectionEvents* events = TSQLQuovaConnectionEvents::Of(FConnection, true);
    {
        TSQLQuovaEventLock lock(events);
        if (flags & rqAdd) {
            events->Actions().Add(this);
            FConnection->AddEventAction(this);
        }
        if (flags & rqRegister) {
            // A registration still to be dropped is dropped first, so that a
            // changed event never stays registered under its old name.
            if (FHandle && !FUnregisterPending) {
                FRegisterPending = false;
            } else {
                // The thread registers from this copy, not from the live event, which the main
                // thread may change without the lock. Renaming an active event from "A" to "B" and
                // activating it again leaves both flags set with FRegName "B"; the thread then
                // drops "A" and registers "B" in one pass.
                FRegName = FEvent->EventName();
                FRegMask = FEvent->ParamMask();
                FRegExact = FEvent->ParamExact();
                FRegisterPending = true;
            }
        }
        if (flags & rqUnregister) {
            FRegisterPending = false;
            // With the server down no unregistration is requested and FUnregistered stays null, so
            // a detach goes straight on to the removal.
            if (FHandle && !FConnection->IsServerDown()) {
                FUnregisterPending = true;
                if (flags & rqWait)
                    FUnregistered = std::make_unique<TEvent>(false, false);
            }
        }
        if (FRegisterPending || (FUnregisterPending && events->HasThread()))
            events->StartEventThread();
    }
    // The lock must be released by now: the thread takes it to do the very work that is awaited
    // here.
    if (FUnregistered)
        WaitForUnregistration();
    if (FUnregistered || (flags & rqRemove)) {
        TSQLQuovaEventLock lock(events);
        // The thread tests and signals this object under the lock, so it is released under the
        // lock too.
        FUnregistered.reset();
        if (flags & rqRemove) {
            events->RemoveAction(this);
            FConnection->RemoveEventAction(this);
        }
    }
}

void TSQLQuovaEventAction::WaitForUnregistration()
{
    if (!QCoreApplication::instance())
        throw EInvalidOperation(QStringLiteral("Chybí podpora databázové aplikace"));
    QDeadlineTimer deadline(unregisterTimeoutMs);
    // Waiting in short slices keeps the main thread able to run hand-overs and process its events
    // between them.
    while (FUnregistered->WaitFor(5) != wrSignaled) {
        if (deadline.hasExpired()) {
            TSQLQuovaEventLock lock(TSQLQuovaConnectionEvents::Of(FConnection, false));
            // Giving up takes away only the signal. FUnregisterPending stays set, so the thread
            // can still drop the registration later, and DropOrphans covers an action that has
            // left the list by then.
            FUnregistered.reset();
            RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_EVENT_THREAD_BUSY, FConnection));
        }
        // A hand-over pending now must run, or the thread never gets here.
        TThread::CheckSynchronize();
        QCoreApplication::processEvents();
    }
}

void TSQLQuovaEventAction::Detach()
{
    if (!FConnection || IsDesigning() || IsLoading())
        return;
    Request(rqUnregister | rqWait | rqRemove);
}

// Takes the action off the connection without asking the thread for anything. The list changes
// under the lock because the thread walks it. A second call finds FConnection null and does
// nothing, so the destructor may follow ConnectionDestroying.
void TSQLQuovaEventAction::ForgetConnection()
{
    if (!FConnection)
        return;
    if (TSQLQuovaConnectionEvents* events = TSQLQuovaConnectionEvents::Of(FConnection, false)) {
        TSQLQuovaEventLock lock(events);
        events->RemoveAction(this);
    }
    FConnection->RemoveEventAction(this);
    FConnection->RemoveFreeNotification(this);
    FConnection = nullptr;
}

int TSQLQuovaEventAction::UnregisterTimeout()
{
    return unregisterTimeoutMs;
}

void TSQLQuovaEventAction::SetUnregisterTimeout(int ms)
{
    unregisterTimeoutMs = ms;
}

void TSQLQuovaEventAction::ConnectionLoggedIn()
{
    // A connection read from the same form logs in from its Loaded, while
    // this action may still count as loading.
    if (FActivateAfterLoading && !IsDesigning())
        ChangeActive(true);
}

void TSQLQuovaEventAction::Deactivate()
{
    if (TSQLQuovaConnectionEvents* events = TSQLQuovaConnectionEvents::Of(FConnection, false))
        events->Shutdown();
}

void TSQLQuovaEventAction::ApplicationChanged()
{
    if (TSQLQuovaConnectionEvents* events = TSQLQuovaConnectionEvents::Of(FConnection, false))
        events->ApplicationChanged();
}

void TSQLQuovaEventAction::ConnectionDestroying()
{
    // Shutdown has to come first, because ForgetConnection clears the pointer through which the
    // connection's events are reached.
    Deactivate();
    ForgetConnection();
}

void TSQLQuovaEventAction::Notification(TComponent* component, TOperation operation)
{
    TBasicAction::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FConnection)
        FConnection = nullptr;
}

bool TSQLQuovaEventActions::Contains(const TSQLQuovaEventAction* action) const
{
    return std::find(FItems.begin(), FItems.end(), action) != FItems.end();
}

void TSQLQuovaEventActions::Add(TSQLQuovaEventAction* action)
{
    if (!Contains(action))
        FItems.push_back(action);
}

void TSQLQuovaEventActions::Remove(TSQLQuovaEventAction* action)
{
    std::erase(FItems, action);
}

TSQLQuovaEventAction* TSQLQuovaEventActions::FindByHandle(int handle) const
{
    // Unregistered actions carry handle 0, so without this test a search for 0 would return the
    // first of them.
    if (handle == 0)
        return nullptr;
    const auto it = std::find_if(FItems.begin(), FItems.end(),
                                 [handle](const TSQLQuovaEventAction* a) { return a->FHandle == handle; });
    return it == FItems.end() ? nullptr : *it;
}
