#pragma once

#include "kernel/ClientState.h"

#include <QString>

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace test {

// Runs plain PostgreSQL on a handle; true on failure like the kernel calls.
inline bool Sql(cdp_t cdp, const char* sql, const QVariantList& params = {})
{
    return !kernel::Exec(cdp, sql, params);
}

// The first value of a query, empty on failure.
inline QString SqlValue(cdp_t cdp, const char* sql, const QVariantList& params = {})
{
    kernel::TPgResult result = kernel::Exec(cdp, sql, params);
    return result && PQntuples(result.get()) > 0 ? kernel::Text(result.get(), 0, 0) : QString();
}

// What run sends on the handle's own connection, as libpq traces it.
inline QByteArray Traced(cdp_t cdp, const std::function<void()>& run)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* trace = open_memstream(&text, &size);
    PQtrace(cdp->Conn, trace);
    PQsetTraceFlags(cdp->Conn, PQTRACE_SUPPRESS_TIMESTAMPS);
    run();
    PQuntrace(cdp->Conn);
    std::fclose(trace);
    const QByteArray traced(text, qsizetype(size));
    std::free(text);
    return traced;
}

// How many round trips run makes on the handle's own connection: the
// pipelines and statements it ends with a Sync, and the texts it sends by
// the simple protocol (one Query message each).
inline int RoundTrips(cdp_t cdp, const std::function<void()>& run)
{
    const QByteArray traced = Traced(cdp, run);
    return int(traced.count("F\t4\tSync") + traced.count("\tQuery\t"));
}

// How many times run waits for the server on the handle's own connection:
// the runs of the server's messages it reads, each after what it sent.
inline int Waits(cdp_t cdp, const std::function<void()>& run)
{
    int waits = 0;
    bool reading = false;
    for (const QByteArray& line : Traced(cdp, run).split('\n')) {
        const bool server = line.startsWith("B\t");
        waits += server && !reading ? 1 : 0;
        if (server || line.startsWith("F\t"))
            reading = server;
    }
    return waits;
}

} // namespace test
