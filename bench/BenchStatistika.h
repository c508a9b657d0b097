#pragma once

// The server's statement statistics of a benchmark's runs, for a profile:
// the statements, the dearest first, into the file
// LUMRA_BENCH_STATEMENTS names (nothing without it). The branch needs
// pg_stat_statements (CREATE EXTENSION), reset before the runs. The columns:
// calls, execution ms, planning ms (with SledujPlanovani), rows, top level,
// the text.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <libpq-fe.h>

namespace bench {

inline void ZapisStatistiku(PGconn* admin)
{
    const QString soubor = qEnvironmentVariable("LUMRA_BENCH_STATEMENTS");
    if (soubor.isEmpty())
        return;
    PGresult* r = PQexec(admin,
        "SELECT calls, round(total_exec_time::numeric, 1), round(total_plan_time::numeric, 1), rows, toplevel, regexp_replace(query, '\\s+', ' ', 'g') "
        "FROM pg_stat_statements WHERE dbid = (SELECT oid FROM pg_database WHERE datname = current_database()) "
        "ORDER BY total_exec_time DESC");
    QFile f(soubor);
    if (f.open(QIODevice::WriteOnly)) {
        for (int i = 0; i < PQntuples(r); ++i)
            f.write(QByteArray(PQgetvalue(r, i, 0)) + '\t' + PQgetvalue(r, i, 1) + '\t' + PQgetvalue(r, i, 2) + '\t'
                + PQgetvalue(r, i, 3) + '\t' + PQgetvalue(r, i, 4) + '\t' + QByteArray(PQgetvalue(r, i, 5)).left(400)
                + '\n');
    }
    PQclear(r);
}

// With LUMRA_BENCH_STATEMENTS the server times the planning of each
// statement too (a statement planned at every run shows it there).
inline void SledujPlanovani(PGconn* admin)
{
    if (qEnvironmentVariable("LUMRA_BENCH_STATEMENTS").isEmpty())
        return;
    PQclear(PQexec(admin, "ALTER SYSTEM SET pg_stat_statements.track_planning = on"));
    PQclear(PQexec(admin, "SELECT pg_reload_conf()"));
}

} // namespace bench
