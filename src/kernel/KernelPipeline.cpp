#include "kernel/KernelPipeline.h"

namespace kernel {

namespace {

bool Send(PGconn* conn, const TPipelined& statement)
{
    const TCursorParams none;
    const TCursorParams& params = statement.Params ? *statement.Params : none;
    const int count = int(params.Types.size());
    if (statement.Kind == TPipelined::Describe)
        return PQsendDescribePrepared(conn, "") == 1;
    if (statement.Kind == TPipelined::Prepare)
        return PQsendPrepare(conn, "", statement.Sql.constData(), count, params.Types.data()) == 1;
    std::vector<const char*> values;
    for (const std::optional<QByteArray>& value : params.Values)
        values.push_back(value ? value->constData() : nullptr);
    return PQsendQueryParams(conn, statement.Sql.constData(), count, params.Types.data(), values.data(), nullptr,
                             nullptr, 0) == 1;
}

// Takes the result that ends a pipeline.
void AwaitSync(PGconn* conn)
{
    while (PGresult* result = PQgetResult(conn)) {
        const bool sync = PQresultStatus(result) == PGRES_PIPELINE_SYNC;
        PQclear(result);
        if (sync)
            return;
    }
}

} // namespace

bool Pipeline(cdp_t cdp, PGconn* conn, const std::vector<TPipelined>& statements, std::vector<TPgResult>& results)
{
    results.clear();
    results.resize(statements.size());
    cdp->Busy = true;
    bool sent = PQenterPipelineMode(conn) == 1;
    for (size_t i = 0; sent && i < statements.size(); ++i)
        sent = Send(conn, statements[i]);
    sent = sent && PQpipelineSync(conn) == 1;
    TPgResult failure;
    for (size_t i = 0; sent && i < statements.size(); ++i) {
        TPgResult result(PQgetResult(conn));
        while (PGresult* rest = PQgetResult(conn))
            PQclear(rest);
        const ExecStatusType status = PQresultStatus(result.get());
        if (!failure && status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            failure = std::move(result);
        else if (!failure)
            results[i] = std::move(result);
    }
    if (sent)
        AwaitSync(conn);
    PQexitPipelineMode(conn);
    cdp->Busy = false;
    if (!sent)
        return !Fail(cdp, KSE_CONNECTION_LOST);
    // Recorded once the connection takes the error context's look-ups again.
    if (failure)
        RecordFailure(cdp, failure.get());
    return !failure && !Ok(cdp);
}


} // namespace kernel
