#pragma once

#include "kernel/KernelCursorState.h"
#include "kernel/KernelSql.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

// What run sends to the server on the session's connection and (unless
// not wanted) on the cursors' reader, as libpq traces them.
inline QByteArray Odeslane(cdp_t cdp, const std::function<void()>& run, bool ctenar = true)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* trace = open_memstream(&text, &size);
    std::vector<PGconn*> spojeni{cdp->Conn};
    if (PGconn* reader = kernel::CursorTable(cdp).Reader; reader && ctenar)
        spojeni.push_back(reader);
    for (PGconn* conn : spojeni) {
        PQtrace(conn, trace);
        PQsetTraceFlags(conn, PQTRACE_SUPPRESS_TIMESTAMPS);
    }
    run();
    for (PGconn* conn : spojeni)
        PQuntrace(conn);
    std::fclose(trace);
    const QByteArray sent(text, qsizetype(size));
    std::free(text);
    return sent;
}

// The round trips of a trace: each statement or pipeline ends with a Sync,
// a plain query goes alone.
inline int Obratek(const QByteArray& sent)
{
    return int(sent.count("F\t4\tSync") + sent.count("\tQuery\t"));
}
