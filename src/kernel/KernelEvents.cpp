/*
 * Carries named events over PostgreSQL's LISTEN and NOTIFY. Registering asks the server for the
 * channel of a name and listens on it; a wait then moves what libpq has received into the handle's
 * queue and hands out one event per call. While the queue is empty, the wait sleeps on both the
 * connection's socket and a waker, through which another thread can end it. Sending a message to
 * clients and interrupting or disconnecting one are single calls of server functions.
 */
#include "kernel/KernelEvents.h"

#include "kernel/ClientState.h"
#include "kernel/KernelSession.h"
#include "kernel/TEventState.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>

using namespace kernel;

namespace {

// The handle's event state, new after every login (LISTENs end with the
// connection that made them).
TEventState& Events(cdp_t cdp)
{
    if (!cdp->Events || cdp->Events->Conn() != cdp->Conn)
        cdp->Events = std::make_shared<TEventState>(cdp->Conn);
    return *cdp->Events;
}

// Moves the notifications libpq has read into the handle's pending events.
void Collect(cdp_t cdp, TEventState& events)
{
    // PQnotifies returns only what libpq has already read and does not read the socket itself;
    // that is left to PQconsumeInput in the wait. Each notification is the caller's to free.
    while (PGnotify* notify = PQnotifies(cdp->Conn)) {
        events.Accept(QString::fromUtf8(notify->relname), QString::fromUtf8(notify->extra), notify->be_pid);
        PQfreemem(notify);
    }
}

bool Deliver(cdp_t cdp, TEventState& events, int& eventHandle, int& value, QString& param, int bufferSize,
    int& result)
{
    const TEventState::TDelivery& next = events.Pending().front();
    eventHandle = next.Handle;
    // The size counts UTF-8 bytes and the terminating zero, not characters: "čaj" takes 4 bytes
    // and needs 5. With a buffer of 4 the event stays at the front of the queue and value reports
    // 5.
    const int needed = int(next.Param.toUtf8().size()) + 1;
    if (needed > bufferSize) {
        value = needed;
        result = WAIT_BUFFER_SMALL;
        return Ok(cdp);
    }
    // The reference points into the queue, so everything is copied out before the event is popped.
    value = next.Sender;
    param = next.Param;
    events.Pending().pop_front();
    result = WAIT_EVENT;
    return Ok(cdp);
}

// Milliseconds left until the deadline, -1 for none.
int Remaining(int timeoutMs, std::chrono::steady_clock::time_point start)
{
    if (timeoutMs < 0)
        return -1;
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // Of 500 ms with 200 spent, 300 remain; after 700 the result is 0 and not negative, since poll
    // would take a negative time as no limit.
    return std::max(0, timeoutMs - int(spent.count()));
}

bool Signal(cdp_t cdp, int clientNumber, bool terminate)
{
    if (RequireLogin(cdp))
        return true;
    TPgResult result = Exec(cdp, "SELECT _lumra_sys.signal_client($1, $2)", {clientNumber, terminate});
    if (!result)
        return true;
    // The server function answers a boolean, "t" in text form; any other answer means that the
    // client was not found.
    return Text(result.get(), 0, 0) == QLatin1String("t") ? false : Fail(cdp, KSE_OBJECT_NOT_FOUND);
}

} // namespace

bool cd_Login_event_client(cdp_t cdp, cdp_t mainCdp)
{
    // The event thread logs in while the main thread works with its handle:
    // the main handle is only read here. A statement on it (ending the
    // kernel's cursor-reading transaction) would interleave with the main
    // thread's on one connection and leave that thread waiting for ever.
    if (const int error = LoginError(mainCdp))
        return Fail(cdp, error);
    // libpq keeps the password of the main login in memory; it is never
    // written anywhere else.
    const QString password = QString::fromUtf8(PQpass(mainCdp->Conn));
    cd_connect_profile(cdp, mainCdp->ServerName, mainCdp->Server);
    if (cd_Login(cdp, mainCdp->UserName, password))
        return true;
    return !Exec(cdp, "SELECT _lumra_sys.note_session(true, NULL)");
}

bool cd_Register_event(cdp_t cdp, const QString& name, const QString& paramMask, bool exact, int& eventHandle)
{
    eventHandle = 0;
    if (RequireLogin(cdp))
        return true;
    // Names of 1 to 31 characters pass; others are refused before the server is asked.
    if (name.isEmpty() || name.size() > MaxEventNameLength)
        return Fail(cdp, KSE_BAD_ARGUMENT);
    TPgResult channel = Exec(cdp, "SELECT _lumra_sys.event_channel($1)", {name});
    if (!channel)
        return true;
    TEventState& events = Events(cdp);
    const TEventState::TRegistration registration{Text(channel.get(), 0, 0), paramMask, exact};
    // Several registrations can share a channel, so LISTEN is sent just for the first. The
    // registration is added only after it succeeds, so a refused LISTEN leaves none behind.
    if (!events.Listens(registration.Channel) && !Exec(cdp, "LISTEN " + QuoteIdent(cdp, registration.Channel)))
        return true;
    eventHandle = events.Add(registration);
    return Ok(cdp);
}

bool cd_Unregister_event(cdp_t cdp, int eventHandle)
{
    if (RequireLogin(cdp))
        return true;
    TEventState& events = Events(cdp);
    // Removed before the check below, so that Listens tells whether another registration still
    // needs the channel.
    const QString channel = events.Remove(eventHandle);
    if (channel.isEmpty())
        return Fail(cdp, KSE_OBJECT_NOT_FOUND);
    if (!events.Listens(channel) && !Exec(cdp, "UNLISTEN " + QuoteIdent(cdp, channel)))
        return true;
    return Ok(cdp);
}

bool cd_Wait_for_event(cdp_t cdp, int timeoutMs, int& eventHandle, int& value, QString& param, int bufferSize,
    int& result)
{
    eventHandle = 0;
    value = 0;
    if (RequireLogin(cdp))
        return true;
    TEventState& events = Events(cdp);
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        // Must come before poll: notifications may have been read along with the answer to an
        // earlier statement, and the socket would not become readable for them again.
        Collect(cdp, events);
        if (!events.Pending().empty())
            return Deliver(cdp, events, eventHandle, value, param, bufferSize, result);
        if (events.Empty()) {
            result = WAIT_NO_EVENTS;
            return Ok(cdp);
        }
        pollfd fds[2] = {{PQsocket(cdp->Conn), POLLIN, 0}, {events.Waker().Fd(), POLLIN, 0}};
        cdp->Busy = true;
        // The time left is worked out anew on each pass, so wake-ups that bring no event do not
        // prolong the wait. A timeout of 0 makes one check without sleeping.
        const int ready = poll(fds, 2, Remaining(timeoutMs, start));
        cdp->Busy = false;
        // A signal that interrupts poll is no failure; the loop goes round again with the time
        // that is left.
        if (ready < 0 && errno != EINTR)
            return Fail(cdp, KSE_CONNECTION_LOST, QString::fromLocal8Bit(strerror(errno)));
        // Asked before the timeout, so a cancellation that coincides with the end of the time is
        // reported as WAIT_CANCELLED.
        if (events.Waker().Take()) {
            result = WAIT_CANCELLED;
            return Ok(cdp);
        }
        if (ready == 0) {
            result = WAIT_TIMEOUT;
            return Ok(cdp);
        }
        // Input need not contain a notification, so the result is not decided here: the next pass
        // collects what was read and sleeps again if nothing is pending.
        if (fds[0].revents && !PQconsumeInput(cdp->Conn))
            return Fail(cdp, KSE_CONNECTION_LOST);
    }
}

bool cd_Cancel_event_wait(cdp_t cdp, int eventHandle)
{
    // The registration belongs to another handle, so it is looked up across handles and not in the
    // caller's state. The shared pointer keeps the waker alive until Wake returns, even if its
    // owner lets go of it meanwhile.
    const std::shared_ptr<TEventWaker> waker = TEventState::FindWaker(eventHandle);
    if (!waker)
        return Fail(cdp, KSE_OBJECT_NOT_FOUND);
    waker->Wake();
    return Ok(cdp);
}

bool cd_Message_to_clients(cdp_t cdp, const QString& text)
{
    if (RequireLogin(cdp))
        return true;
    // The server's answer is not read: success means that the call ran, not that some client
    // received the text.
    return !Exec(cdp, "SELECT _lumra_sys.message_to_clients($1)", {text});
}

bool cd_Break_user(cdp_t cdp, int clientNumber)
{
    return Signal(cdp, clientNumber, false);
}

bool Kill_user(cdp_t cdp, int clientNumber)
{
    return Signal(cdp, clientNumber, true);
}
