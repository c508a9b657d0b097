#pragma once

// Statements sent together in one round trip (libpq's pipeline mode). Only
// kernel units include this header.

#include "kernel/ClientState.h"

#include <QByteArray>
#include <functional>
#include <optional>
#include <vector>

namespace kernel {

// Values of a query's own parameters ($1...) in the server's text form
// (none for null), with their types (0: the server decides).
struct TCursorParams {
    std::vector<unsigned> Types;
    std::vector<std::optional<QByteArray>> Values;
};

// A statement of a pipeline with the values (or, prepared, the types) of
// its parameters. Prepare makes the statement of Name (the unnamed one when
// empty), Describe describes the statement of Name prepared before, Execute
// runs the statement of Name with the values of Params.
struct TPipelined {
    enum TKind { Run, Prepare, Describe, Execute };
    QByteArray Sql;
    const TCursorParams* Params = nullptr;
    TKind Kind = Run;
    QByteArray Name;
};

// Sends the statements together and answers the result of each (statements
// without parameters or prepared names go as one text by the simple
// protocol, the others in pipeline mode); the first
// failure is recorded on the handle (and kept in failed when given) and
// leaves the rest without a result. True after a failure, as the kernel's
// calls answer. With earlier the statements follow a pipeline still due on
// the connection (its Sync sent): they go out in pipeline mode at once, and
// earlier, called once they are sent, takes that pipeline's answers.
bool Pipeline(cdp_t cdp, PGconn* conn, const std::vector<TPipelined>& statements, std::vector<TPgResult>& results,
              TPgResult* failed = nullptr, const std::function<void()>& earlier = {});

} // namespace kernel
