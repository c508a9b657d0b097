#include "kernel/KernelDeferred.h"

#include <tuple>
#include <utility>

namespace kernel {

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
    const bool sent = PQsendQueryPrepared(cdp->Conn, name.constData(), int(texts.size()), texts.data(), nullptr,
                                          nullptr, 0) == 1;
    cdp->Busy = false;
    if (!sent)
        return Fail(cdp, PQstatus(cdp->Conn) == CONNECTION_BAD ? KSE_CONNECTION_LOST : KSE_BAD_ARGUMENT,
                    QString::fromUtf8(PQerrorMessage(cdp->Conn)).trimmed());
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
    TPgResult failure;
    cdp->Busy = true;
    while (PGresult* raw = PQgetResult(cdp->Conn)) {
        TPgResult result(raw);
        const ExecStatusType status = PQresultStatus(raw);
        if (!failure && status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            failure = std::move(result);
    }
    cdp->Busy = false;
    if (!failure && PQstatus(cdp->Conn) != CONNECTION_BAD)
        return;
    const auto before = std::make_tuple(cdp->LastError, cdp->ServerMessage, cdp->ErrorSuppl, cdp->ErrorContext);
    RecordFailure(cdp, failure.get());
    if (deferred->Failed)
        deferred->Failed();
    std::tie(cdp->LastError, cdp->ServerMessage, cdp->ErrorSuppl, cdp->ErrorContext) = before;
}

} // namespace kernel
