#pragma once

#include "dbkit/TSQLQuovaConnection.h"
#include "dbkit/TSQLQuovaEvent.h"
#include "platform/TEvent.h"
#include "platform/data/TBasicAction.h"

#include <QString>
#include <memory>
#include <vector>

class TSQLQuovaConnectionEvents;

// An action run on the main thread whenever a server event arrives: it
// registers its Event with its connection's event thread while Active and,
// with DispatchToDataSets, hands a copy of each event to every dataset of the
// connection after OnExecute. Active turns true only once the thread has
// registered the event.
class TSQLQuovaEventAction : public TBasicAction, public ISQLQuovaEventAction {
    Q_OBJECT
public:
    explicit TSQLQuovaEventAction(TComponent* owner = nullptr);
    ~TSQLQuovaEventAction() override;

    TSQLQuovaConnection* Connection() const { return FConnection; }
    virtual void SetConnection(TSQLQuovaConnection* value);
    // Made on first use; changing what it registers deactivates the action.
    TSQLQuovaEvent* Event();
    // A new event of value's class takes value's settings.
    void SetEvent(const TSQLQuovaEvent* value);
    bool DispatchToDataSets() const { return FDispatchToDataSets; }
    void SetDispatchToDataSets(bool value) { FDispatchToDataSets = value; }
    bool Active() const;
    // Asks the event thread to register or unregister the event; 800 without
    // a connection, 801 without a login, 816 without an event name.
    virtual void SetActive(bool value);

    // How long detaching waits for the event thread to unregister before it
    // gives up with 817, in milliseconds; two minutes unless changed.
    static int UnregisterTimeout();
    static void SetUnregisterTimeout(int ms);

    void ConnectionLoggedIn() override;
    void Deactivate() override;
    void ApplicationChanged() override;
    void ConnectionDestroying() override;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TSQLQuovaConnectionEvents;
    friend class TSQLQuovaEventActions;
    friend class TSQLQuovaEventThread;

    enum TRequest : int {
        rqRegister = 0x01,
        rqUnregister = 0x02,
        rqWait = 0x04,
        rqAdd = 0x08,
        rqRemove = 0x10,
    };

    bool IsDesigning() const { return ComponentState().testFlag(csDesigning); }
    bool IsLoading() const { return ComponentState() & (csLoading | csReading); }
    void BindEvent();
    // What the action registers has changed: it deactivates.
    void EventChanged();
    // The checks and the request of SetActive outside design and loading.
    void ChangeActive(bool value);
    void Request(int flags);
    // Waits for the event thread to unregister, with the main loop running.
    void WaitForUnregistration();
    void Detach();
    void ForgetConnection();

    TSQLQuovaConnection* FConnection = nullptr;
    std::unique_ptr<TSQLQuovaEvent> FEvent;
    bool FDispatchToDataSets = false;
    bool FActivateAfterLoading = false;
    bool FDesignActive = false;

    // Shared with the event thread, under the connection's event section.
    QString FRegName;
    QString FRegMask;
    bool FRegExact = false;
    int FHandle = 0;
    bool FRegisterPending = false;
    bool FUnregisterPending = false;
    std::unique_ptr<TEvent> FUnregistered;
};

// The event actions of one connection in the order they were added; it does
// not own them.
class TSQLQuovaEventActions {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TSQLQuovaEventAction* GetItem(int index) const { return FItems.at(index); }
    bool Contains(const TSQLQuovaEventAction* action) const;
    void Add(TSQLQuovaEventAction* action);
    void Remove(TSQLQuovaEventAction* action);
    // The action registered under the kernel's event handle, or null.
    TSQLQuovaEventAction* FindByHandle(int handle) const;

private:
    std::vector<TSQLQuovaEventAction*> FItems;
};
