#pragma once

#include "kernel/KernelTypes.h"

#include <QString>

// Server events. A handle registers for named events and waits for them;
// the server, or any client, raises an event with a parameter text
// (Invoke_event on the server). Names ignore case and have at most 31
// characters. A registration with the exact flag takes only the parameter
// equal to its mask, otherwise every parameter that begins with the mask (an
// empty mask takes all). Events reach a handle in the order they were raised.
//
// The waiting handle is usually a second login of the same user on a thread
// of its own (cd_Login_event_client); another thread wakes its wait with
// cd_Cancel_event_wait on its own handle.

inline constexpr int MaxEventNameLength = 31;

// Results of cd_Wait_for_event.
enum : int {
    WAIT_EVENT = 0,        // an event arrived
    WAIT_TIMEOUT = 1,      // the time ran out
    WAIT_CANCELLED = 2,    // cd_Cancel_event_wait woke the wait
    WAIT_NO_EVENTS = 3,    // the handle has no registered event to wait for
    WAIT_BUFFER_SMALL = 4, // the parameter does not fit; the event waits for the next call
};

// Logs cdp in to the server of mainCdp as the same user, with the
// credentials that mainCdp's login holds in memory; the login counts as a
// worker of its client (_IV_LOGGED_USERS.Worker_thread).
bool cd_Login_event_client(cdp_t cdp, cdp_t mainCdp);

bool cd_Register_event(cdp_t cdp, const QString& name, const QString& paramMask, bool exact, int& eventHandle);
// 149 for a handle that is not registered on cdp.
bool cd_Unregister_event(cdp_t cdp, int eventHandle);

// Waits for an event of the handle's registrations, at most timeoutMs
// milliseconds (-1: no limit). With result WAIT_EVENT, eventHandle is the
// registration, value the sender's session number and param its text; the
// text must fit bufferSize bytes in UTF-8 with a terminating zero, else the
// result is WAIT_BUFFER_SMALL with value the size it needs.
bool cd_Wait_for_event(cdp_t cdp, int timeoutMs, int& eventHandle, int& value, QString& param, int bufferSize,
    int& result);
// Ends the wait of the handle that holds the registration eventHandle at
// once (or its next wait, when it is not waiting); safe from any thread.
// cdp is the caller's own handle.
bool cd_Cancel_event_wait(cdp_t cdp, int eventHandle);

// Sends a text to every client registered for the event "@MESSAGE".
inline constexpr const char* MessageEventName = "@MESSAGE";
bool cd_Message_to_clients(cdp_t cdp, const QString& text);
// Interrupts the running operation of a client / disconnects it; database
// admins only; 149 when no client of the number is logged in.
bool cd_Break_user(cdp_t cdp, int clientNumber);
bool Kill_user(cdp_t cdp, int clientNumber);
