#pragma once

// A statement sent without waiting for its answer
// (cd_SQL_host_execute_deferred), whose answer is taken before the handle's
// next word to the server, or, for a prepared statement of the handle's
// connection, behind that statement in the same round trip. Only kernel
// units include this header.

#include "kernel/ClientState.h"

#include <QByteArray>
#include <functional>
#include <optional>
#include <vector>

namespace kernel {

// What a statement sent without waiting leaves on the handle: called with
// the handle's error set when its answer is a failure.
struct TDeferred {
    std::function<void()> Failed;
};

// Whether a statement may go without waiting now: no transaction is open
// and nothing else is due on the handle's connection.
bool CanDefer(cdp_t cdp);
// Sends the statement prepared by name with its parameters' values, with
// its Sync in libpq's pipeline mode, and returns at once; true with the
// handle's error set when it was not sent.
bool SendDeferred(cdp_t cdp, const QByteArray& name, const std::vector<std::optional<QByteArray>>& values,
                  TDeferred deferred);
// Takes the answer of a statement sent without waiting, when one is due:
// a failure calls its handler with the handle's error set to it, and the
// handle's error is then as it was, so that the call taking it goes on as
// if nothing had been due.
void TakeDeferred(cdp_t cdp);
// Runs the statement prepared by name on conn as PQexecPrepared would; with
// an answer due on the handle's connection, conn, the statement goes out
// behind that statement before its answer is taken (in its own implicit
// transaction after the Sync, which that statement's failure leaves be), and
// the answer is then taken as TakeDeferred takes it: one wait for both.
PGresult* ExecPreparedAfterDeferred(cdp_t cdp, PGconn* conn, const QByteArray& name,
                                    const std::vector<const char*>& values);

} // namespace kernel
