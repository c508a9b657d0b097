#include "kernel/KernelReadBeside.h"

#include "kernel/ClientState.h"
#include "kernel/KernelErrors.h"
#include "kernel/TConnectAhead.h"
#include "kernel/TSqlSession.h"
#include "kernel/sql/ESqlSyntaxError.h"

#include <future>

using namespace kernel;

class TReadBeside {
public:
    explicit TReadBeside(std::future<std::optional<TRowsBeside>> rows)
        : FRows(std::move(rows))
    {
    }

    std::optional<TRowsBeside> Rows() { return FRows.valid() ? FRows.get() : std::nullopt; }

private:
    std::future<std::optional<TRowsBeside>> FRows;
};

namespace {

TRowsBeside RowsOf(const PGresult* result)
{
    TRowsBeside rows;
    const int columns = PQnfields(result);
    for (int c = 0; c < columns; ++c)
        rows.Columns << QString::fromUtf8(PQfname(result, c));
    const int count = PQntuples(result);
    rows.Rows.resize(size_t(count));
    for (int r = 0; r < count; ++r) {
        std::vector<std::optional<QString>>& row = rows.Rows[size_t(r)];
        row.reserve(size_t(columns));
        for (int c = 0; c < columns; ++c)
            row.push_back(PQgetisnull(result, r, c)
                    ? std::nullopt
                    : std::optional<QString>(QString::fromUtf8(PQgetvalue(result, r, c), PQgetlength(result, r, c))));
    }
    return rows;
}

std::optional<TRowsBeside> ReadOn(PGconn* conn, const QByteArray& path, const QByteArray& sql)
{
    const char* values[] = {path.constData()};
    TPgResult set(PQexecParams(conn, "SELECT set_config('search_path', $1, false)", 1, nullptr, values, nullptr,
                               nullptr, 0));
    if (PQresultStatus(set.get()) != PGRES_TUPLES_OK)
        return std::nullopt;
    TPgResult result(PQexecParams(conn, sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0));
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
        return std::nullopt;
    return RowsOf(result.get());
}

// The thread's work: it touches only its own connection.
std::optional<TRowsBeside> Read(const TConnectSettings& settings, const QByteArray& path, const QByteArray& sql)
{
    PGconn* conn = ConnectWith(settings);
    std::optional<TRowsBeside> rows;
    if (conn && PQstatus(conn) == CONNECTION_OK) {
        QuietNotices(conn);
        rows = ReadOn(conn, path, sql);
    }
    PQfinish(conn);
    return rows;
}

// The query's server text: one statement giving rows, nothing to bind.
std::optional<QByteArray> QueryText(cdp_t cdp, const QString& text)
{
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

std::shared_ptr<TReadBeside> cd_Read_beside(cdp_t cdp, const QString& text)
{
    const std::optional<QByteArray> sql = QueryText(cdp, text);
    if (!sql)
        return nullptr;
    const TConnectSettings settings = SettingsOf(cdp->Conn);
    if (settings.empty()) {
        Fail(cdp, KSE_CONNECTION_LOST);
        return nullptr;
    }
    Ok(cdp);
    return std::make_shared<TReadBeside>(
        std::async(std::launch::async, Read, settings, SearchPath(cdp).toUtf8(), *sql));
}

std::optional<TRowsBeside> cd_Read_beside_rows(TReadBeside& read)
{
    return read.Rows();
}
