#include "kernel/KernelPipeline.h"

#include "kernel/KernelDeferred.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace kernel {

namespace {

bool Send(PGconn* conn, const TPipelined& statement)
{
    const TCursorParams none;
    const TCursorParams& params = statement.Params ? *statement.Params : none;
    const int count = int(params.Types.size());
    if (statement.Kind == TPipelined::Describe)
        return PQsendDescribePrepared(conn, statement.Name.constData()) == 1;
    if (statement.Kind == TPipelined::Prepare)
        return PQsendPrepare(conn, statement.Name.constData(), statement.Sql.constData(), count, params.Types.data()) == 1;
    std::vector<const char*> values;
    for (const std::optional<QByteArray>& value : params.Values)
        values.push_back(value ? value->constData() : nullptr);
    if (statement.Kind == TPipelined::Execute)
        return PQsendQueryPrepared(conn, statement.Name.constData(), count, values.data(), nullptr, nullptr, 0) == 1;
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

// Sent after a statement that libpq refused: it fails on the server, so the
// statements sent before it are skipped or undone with their transaction
// (an explicit one is left failed, as after any failure of the pipeline).
constexpr const char* Abandon = "DO $$BEGIN RAISE EXCEPTION 'statements abandoned'; END$$";

// Takes the results of the statements sent; the first failure among them
// is kept apart.
void TakeResults(PGconn* conn, size_t sent, std::vector<TPgResult>& results, TPgResult& failure)
{
    for (size_t i = 0; i < sent; ++i) {
        TPgResult result(PQgetResult(conn));
        while (PGresult* rest = PQgetResult(conn))
            PQclear(rest);
        const ExecStatusType status = PQresultStatus(result.get());
        if (!failure && status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            failure = std::move(result);
        else if (!failure && i < results.size())
            results[i] = std::move(result);
    }
}

// Whether the statements can go as one text by the simple protocol, as a
// libpq client's multi-statement PQexec sends them: none has parameters or
// names a prepared statement. The server then parses them in one message,
// where the extended protocol takes four a statement, and the client sends
// and reads less; the transaction and the skipping after a failure are the
// pipeline's.
bool Plain(const std::vector<TPipelined>& statements)
{
    return std::all_of(statements.begin(), statements.end(), [](const TPipelined& s) {
        const bool blank = std::all_of(s.Sql.begin(), s.Sql.end(),
                                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
        return s.Kind == TPipelined::Run && !blank && (!s.Params || s.Params->Types.empty());
    });
}

// Sends plain statements as one text; the results as Pipeline's. A newline
// before each separator ends a comment a statement may end with.
bool SendTogether(cdp_t cdp, PGconn* conn, const std::vector<TPipelined>& statements, std::vector<TPgResult>& results,
                  TPgResult& failure)
{
    QByteArray text;
    for (const TPipelined& statement : statements)
        text.append(statement.Sql).append("\n;");
    cdp->Busy = true;
    const bool sent = PQsendQuery(conn, text.constData()) == 1;
    size_t taken = 0;
    while (PGresult* raw = sent ? PQgetResult(conn) : nullptr) {
        TPgResult result(raw);
        const ExecStatusType status = PQresultStatus(raw);
        if (!failure && status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            failure = std::move(result);
        else if (!failure && taken < results.size())
            results[taken] = std::move(result);
        ++taken;
    }
    cdp->Busy = false;
    if (!sent || PQstatus(conn) == CONNECTION_BAD || (!failure && taken != statements.size())) {
        results.clear();
        results.resize(statements.size());
        return Fail(cdp, sent || PQstatus(conn) == CONNECTION_BAD ? KSE_CONNECTION_LOST : KSE_BAD_ARGUMENT);
    }
    return false;
}

// Sends the statements in libpq's pipeline mode, after those of a pipeline
// still due on the connection, whose answers earlier takes first; the
// results as SendTogether's.
bool SendPipelined(cdp_t cdp, PGconn* conn, const std::vector<TPipelined>& statements, std::vector<TPgResult>& results,
                   TPgResult& failure, const std::function<void()>& earlier)
{
    cdp->Busy = true;
    const bool entered = (earlier && PQpipelineStatus(conn) == PQ_PIPELINE_ON) || PQenterPipelineMode(conn) == 1;
    size_t sent = 0;
    while (entered && sent < statements.size() && Send(conn, statements[sent]))
        ++sent;
    const bool refused = sent < statements.size();
    const bool undone = !refused || sent == 0
                        || PQsendQueryParams(conn, Abandon, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    sent += refused && sent > 0 ? 1 : 0;
    // Whatever went out is read to its end, so that the connection leaves
    // pipeline mode with nothing pending; what cannot be undone is not run.
    const bool synced = undone && sent > 0 && PQpipelineSync(conn) == 1;
    if (earlier)
        earlier();
    if (synced) {
        TakeResults(conn, sent, results, failure);
        AwaitSync(conn);
    }
    const bool left = PQexitPipelineMode(conn) == 1;
    cdp->Busy = false;
    if (!entered || !left || (sent > 0 && !synced) || PQstatus(conn) == CONNECTION_BAD || refused) {
        results.clear();
        results.resize(statements.size());
        return Fail(cdp, refused && left && PQstatus(conn) == CONNECTION_OK ? KSE_BAD_ARGUMENT : KSE_CONNECTION_LOST);
    }
    return false;
}

} // namespace

bool Pipeline(cdp_t cdp, PGconn* conn, const std::vector<TPipelined>& statements, std::vector<TPgResult>& results,
              TPgResult* failed, const std::function<void()>& earlier)
{
    if (conn == cdp->Conn)
        TakeDeferred(cdp);
    results.clear();
    results.resize(statements.size());
    TPgResult failure;
    if (Plain(statements) && !earlier ? SendTogether(cdp, conn, statements, results, failure)
                                      : SendPipelined(cdp, conn, statements, results, failure, earlier))
        return true;
    // Recorded once the connection takes the error context's look-ups again.
    if (failure) {
        RecordFailure(cdp, failure.get());
        if (failed)
            *failed = std::move(failure);
        return true;
    }
    return Ok(cdp);
}

} // namespace kernel
