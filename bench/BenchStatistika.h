#pragma once

// The server's statement statistics of a benchmark's runs, for a profile:
// the statements, the dearest first, into the file
// LUMRA_BENCH_STATEMENTS names (nothing without it). The branch needs
// pg_stat_statements (CREATE EXTENSION), reset before the runs.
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
        "SELECT calls, round(total_exec_time::numeric, 1), rows, toplevel, regexp_replace(query, '\\s+', ' ', 'g') "
        "FROM pg_stat_statements WHERE dbid = (SELECT oid FROM pg_database WHERE datname = current_database()) "
        "ORDER BY total_exec_time DESC");
    QFile f(soubor);
    if (f.open(QIODevice::WriteOnly)) {
        for (int i = 0; i < PQntuples(r); ++i)
            f.write(QByteArray(PQgetvalue(r, i, 0)) + '\t' + PQgetvalue(r, i, 1) + '\t' + PQgetvalue(r, i, 2) + '\t'
                + PQgetvalue(r, i, 3) + '\t' + QByteArray(PQgetvalue(r, i, 4)).left(400) + '\n');
    }
    PQclear(r);
}

} // namespace bench
