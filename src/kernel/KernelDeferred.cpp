#include "kernel/KernelDeferred.h"

#include <tuple>
#include <utility>

namespace kernel {

namespace {

// Takes the answer of the statement sent without waiting and the Sync
// ending its pipeline; the first failure, if any, is answered.
TPgResult TakeAnswer(PGconn* conn)
{
    TPgResult failure;
    const auto keep = [&failure](PGresult* raw) {
        TPgResult result(raw);
        const ExecStatusType status = PQresultStatus(raw);
        if (!failure && status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_PIPELINE_SYNC)
            failure = std::move(result);
        return status == PGRES_PIPELINE_SYNC;
    };
    // The statement's results end with none; then comes its Sync.
    while (PGresult* raw = PQgetResult(conn))
        keep(raw);
    while (PGresult* raw = PQgetResult(conn))
        if (keep(raw))
            break;
    return failure;
}

// A failure of the answer taken calls its handler with the handle's error
// set to it; the handle's error is then as it was.
void Report(cdp_t cdp, const TDeferred& deferred, const TPgResult& failure)
{
    if (!failure && PQstatus(cdp->Conn) != CONNECTION_BAD)
        return;
    const auto before = std::make_tuple(cdp->LastError, cdp->ServerMessage, cdp->ErrorSuppl, cdp->ErrorContext);
    RecordFailure(cdp, failure.get());
    if (deferred.Failed)
        deferred.Failed();
    std::tie(cdp->LastError, cdp->ServerMessage, cdp->ErrorSuppl, cdp->ErrorContext) = before;
}

} // namespace

bool CanDefer(cdp_t cdp)
{
    return !cdp->Deferred && PQtransactionStatus(cdp->Conn) == PQTRANS_IDLE
           && PQpipelineStatus(cdp->Conn) == PQ_PIPELINE_OFF && !PQisBusy(cdp->Conn);
}

bool SendDeferred(cdp_t cdp, const QByteArray& name, const std::vector<std::optional<QByteArray>>& values,
                  TDeferred deferred)
{
    std::vector<const char*> texts;
    for (const std::optional<QByteArray>& value : values)
        texts.push_back(value ? value->constData() : nullptr);
    cdp->Busy = true;
    // In pipeline mode the statement after it may go out before its answer
    // is taken.
    const bool entered = PQenterPipelineMode(cdp->Conn) == 1;
    const bool sent = entered
                      && PQsendQueryPrepared(cdp->Conn, name.constData(), int(texts.size()), texts.data(), nullptr,
                                             nullptr, 0) == 1
                      && PQpipelineSync(cdp->Conn) == 1;
    cdp->Busy = false;
    if (!sent) {
        const QString message = QString::fromUtf8(PQerrorMessage(cdp->Conn)).trimmed();
        // Left with a statement queued only when the connection is lost.
        if (entered)
            PQexitPipelineMode(cdp->Conn);
        return Fail(cdp, PQstatus(cdp->Conn) == CONNECTION_BAD ? KSE_CONNECTION_LOST : KSE_BAD_ARGUMENT, message);
    }
    cdp->Deferred = std::make_shared<TDeferred>(std::move(deferred));
    return false;
}

void TakeDeferred(cdp_t cdp)
{
    if (!cdp->Deferred || !cdp->Conn)
        return;
    // Forgotten first: recording the failure may look its context up on the
    // same connection.
    const std::shared_ptr<TDeferred> deferred = std::exchange(cdp->Deferred, nullptr);
    cdp->Busy = true;
    const TPgResult failure = TakeAnswer(cdp->Conn);
    PQexitPipelineMode(cdp->Conn);
    cdp->Busy = false;
    Report(cdp, *deferred, failure);
}

PGresult* ExecPreparedAfterDeferred(cdp_t cdp, PGconn* conn, const QByteArray& name,
                                    const std::vector<const char*>& values)
{
    const int count = int(values.size());
    const bool behind = cdp->Deferred && conn == cdp->Conn && PQpipelineStatus(conn) == PQ_PIPELINE_ON
                        && PQsendQueryPrepared(conn, name.constData(), count, values.data(), nullptr, nullptr, 0) == 1;
    if (!behind || PQpipelineSync(conn) != 1) {
        // Not sent behind it: the statement waits for the answer (a Sync
        // not sent is a connection lost).
        TakeDeferred(cdp);
        cdp->Busy = true;
        PGresult* raw = behind ? nullptr : PQexecPrepared(conn, name.constData(), count, values.data(), nullptr,
                                                          nullptr, 0);
        cdp->Busy = false;
        return raw;
    }
    const std::shared_ptr<TDeferred> deferred = std::exchange(cdp->Deferred, nullptr);
    cdp->Busy = true;
    const TPgResult failure = TakeAnswer(conn);
    PGresult* raw = PQgetResult(conn);
    while (PGresult* rest = PQgetResult(conn))
        PQclear(rest);
    // Then the Sync ending its own pipeline.
    TakeAnswer(conn);
    PQexitPipelineMode(conn);
    cdp->Busy = false;
    // Reported once the connection is free for the context's look-ups.
    Report(cdp, *deferred, failure);
    return raw;
}

} // namespace kernel
