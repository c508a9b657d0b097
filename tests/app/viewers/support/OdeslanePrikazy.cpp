#include "app/viewers/support/OdeslanePrikazy.h"

#include "kernel/ClientState.h"
#include "kernel/KernelCursorState.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

QByteArray Odeslane(cdp_t cdp, const std::function<void()>& run)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* trace = open_memstream(&text, &size);
    std::vector<PGconn*> spojeni{cdp->Conn};
    if (PGconn* reader = kernel::CursorTable(cdp).Reader)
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

int Obratek(const QByteArray& sent)
{
    return int(sent.count("F\t4\tSync") + sent.count("\tQuery\t"));
}
