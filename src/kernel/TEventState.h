#pragma once

// Server events of one client handle: its registrations, the events that
// arrived and wait to be taken, and the waker that another thread uses to
// end a wait. Kernel-internal.

#include <QString>
#include <deque>
#include <map>
#include <memory>

typedef struct pg_conn PGconn;

namespace kernel {

// Wakes a wait from any thread: an eventfd in the wait's poll set.
class TEventWaker {
public:
    TEventWaker();
    ~TEventWaker();
    TEventWaker(const TEventWaker&) = delete;
    TEventWaker& operator=(const TEventWaker&) = delete;

    int Fd() const { return FFd; }
    void Wake();
    // True when a wake-up was pending; clears it.
    bool Take();

private:
    int FFd = -1;
};

class TEventState {
public:
    struct TRegistration {
        QString Channel;
        QString Mask;
        bool Exact = false;
    };
    struct TDelivery {
        int Handle = 0;
        QString Param;
        int Sender = 0;
    };

    // The state belongs to one server connection: LISTENs die with it.
    explicit TEventState(PGconn* conn);
    ~TEventState();
    TEventState(const TEventState&) = delete;
    TEventState& operator=(const TEventState&) = delete;

    PGconn* Conn() const { return FConn; }
    TEventWaker& Waker() { return *FWaker; }
    bool Empty() const { return FRegistrations.empty(); }

    // A new registration; its handle is unique in the process.
    int Add(const TRegistration& registration);
    // The registration's channel; empty when the handle is not registered here.
    QString Remove(int handle);
    bool Listens(const QString& channel) const;
    // A notification: one delivery for every registration it matches.
    void Accept(const QString& channel, const QString& param, int sender);

    std::deque<TDelivery>& Pending() { return FPending; }

    // The waker of a registration in any handle of the process (for
    // cd_Cancel_event_wait on another thread); null when unknown.
    static std::shared_ptr<TEventWaker> FindWaker(int handle);

private:
    PGconn* FConn;
    std::shared_ptr<TEventWaker> FWaker;
    std::map<int, TRegistration> FRegistrations;
    std::deque<TDelivery> FPending;
};

} // namespace kernel
