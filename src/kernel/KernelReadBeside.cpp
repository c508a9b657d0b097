#include "kernel/KernelReadBeside.h"

#include "kernel/ClientState.h"
#include "kernel/KernelDeferred.h"
#include "kernel/KernelErrors.h"
#include "kernel/TConnectAhead.h"
#include "kernel/TSqlSession.h"
#include "kernel/sql/ESqlSyntaxError.h"

#include <cstring>
#include <future>

using namespace kernel;

TRowsBeside::TRowsBeside(std::shared_ptr<pg_result> result)
    : FResult(std::move(result))
{
    for (int c = 0; c < PQnfields(FResult.get()); ++c)
        FColumns << QString::fromUtf8(PQfname(FResult.get(), c));
}

size_t TRowsBeside::Count() const
{
    return size_t(PQntuples(FResult.get()));
}

bool TRowsBeside::IsNull(size_t row, int column) const
{
    return PQgetisnull(FResult.get(), int(row), column);
}

QString TRowsBeside::Text(size_t row, int column) const
{
    return QString::fromUtf8(PQgetvalue(FResult.get(), int(row), column), PQgetlength(FResult.get(), int(row), column));
}

std::optional<QString> TRowsBeside::Value(size_t row, int column) const
{
    return IsNull(row, column) ? std::nullopt : std::optional<QString>(Text(row, column));
}

bool TRowsBeside::IsTrue(size_t row, int column) const
{
    return std::strcmp(PQgetvalue(FResult.get(), int(row), column), "t") == 0;
}

class TReadBeside {
public:
    using TRows = std::future<std::optional<TRowsBeside>>;

    TReadBeside(std::vector<TRows> rows, std::future<void> job)
        : FJob(std::move(job))
        , FRows(std::move(rows))
    {
    }

    std::optional<TRowsBeside> Rows(int index)
    {
        if (index < 0 || size_t(index) >= FRows.size() || !FRows[size_t(index)].valid())
            return std::nullopt;
        try {
            return FRows[size_t(index)].get();
        } catch (const std::exception&) {
            // The thread failed (out of memory): the session reads instead.
            return std::nullopt;
        }
    }

private:
    // Declared first, so that it is destroyed last: its end waits for the
    // thread, which fills the rows' promises.
    std::future<void> FJob;
    std::vector<TRows> FRows;
};

namespace {

bool SetPath(PGconn* conn, const QByteArray& path)
{
    const char* values[] = {path.constData()};
    TPgResult set(PQexecParams(conn, "SELECT set_config('search_path', $1, false)", 1, nullptr, values, nullptr,
                               nullptr, 0));
    return PQresultStatus(set.get()) == PGRES_TUPLES_OK;
}

std::optional<TRowsBeside> ReadOn(PGconn* conn, const QByteArray& sql)
{
    std::shared_ptr<PGresult> result(PQexecParams(conn, sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0),
                                     PQclear);
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        return std::nullopt;
    return TRowsBeside(std::move(result));
}

using TPromises = std::vector<std::promise<std::optional<TRowsBeside>>>;

// The thread's work: it touches only its own connection. A query that
// fails leaves the next ones to run (no transaction is open).
void Read(const TConnectSettings& settings, const QByteArray& path, const std::vector<QByteArray>& sql,
          TPromises& rows)
{
    PGconn* conn = ConnectWith(settings);
    bool ready = conn && PQstatus(conn) == CONNECTION_OK;
    if (ready) {
        QuietNotices(conn);
        ready = SetPath(conn, path);
    }
    for (size_t i = 0; i < sql.size(); ++i)
        rows[i].set_value(ready ? ReadOn(conn, sql[i]) : std::nullopt);
    PQfinish(conn);
}

// The query's server text: one statement giving rows, nothing to bind.
std::optional<QByteArray> QueryText(cdp_t cdp, const QString& text)
{
    // The side read is to see the effect of the statement before.
    TakeDeferred(cdp);
    std::shared_ptr<const TSqlTranslation> t;
    try {
        t = TSqlSession::Of(cdp).Translate(cdp, text);
    } catch (const ESqlSyntaxError& e) {
        Fail(cdp, e.ErrorNum(), e.Message());
        return std::nullopt;
    }
    if (!t)
        return std::nullopt;
    if (t->statements.size() != 1 || t->statements[0].kind != TSqlStatementText::Rows || !t->hostVariables.isEmpty()
        || !t->statements[0].params.isEmpty()) {
        Fail(cdp, KSE_BAD_ARGUMENT);
        return std::nullopt;
    }
    return t->statements[0].sql.toUtf8();
}

} // namespace

std::shared_ptr<TReadBeside> cd_Read_beside(cdp_t cdp, const QStringList& texts)
{
    std::vector<QByteArray> sql;
    for (const QString& text : texts) {
        std::optional<QByteArray> query = QueryText(cdp, text);
        if (!query)
            return nullptr;
        sql.push_back(std::move(*query));
    }
    const TConnectSettings settings = SettingsOf(cdp->Conn);
    if (settings.empty()) {
        Fail(cdp, KSE_CONNECTION_LOST);
        return nullptr;
    }
    Ok(cdp);
    auto promises = std::make_shared<TPromises>(sql.size());
    std::vector<TReadBeside::TRows> rows;
    for (auto& promise : *promises)
        rows.push_back(promise.get_future());
    return std::make_shared<TReadBeside>(std::move(rows),
        std::async(std::launch::async, [settings, path = SearchPath(cdp).toUtf8(), sql = std::move(sql), promises] {
            Read(settings, path, sql, *promises);
        }));
}

std::optional<TRowsBeside> cd_Read_beside_rows(TReadBeside& read, int index)
{
    return read.Rows(index);
}
