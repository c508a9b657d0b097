#pragma once

// What the object-list benchmarks share: the list's first page read
// through the kernel against the same page of a plain libpq cursor.
#include "BenchServer.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "platform/data/TField.h"

#include <QByteArray>
#include <cstdio>
#include <string>

namespace bench {

// The list's own query with its order, as the dialect translates it on the
// list's login (which knows the server's plain text columns): the twin that
// runs exactly what the list runs.
inline QByteArray PrelozenyDotazSeznamu(TKWQuerySezDO& seznam)
{
    const QString dialekt = seznam.CommandText() + QStringLiteral("\r\nORDER BY ") + seznam.Order();
    const QByteArray select = PrekladPrihlaseni(seznam.Connection()->Handle(), dialekt)->statements.front().sql.toUtf8();
    std::fprintf(stderr, "libpq twin: %s\n", select.constData());
    return select;
}

// Opens the list and reads its first 64 rows, in turn with the libpq twin's
// first window over the statement; the rows read go to the counters.
inline void PrvniStrankaProtiLibpq(benchmark::State& state, TKWQuerySezDO& seznam, PGconn* conn, const char* dvojce)
{
    int rows = 0;
    Alternate(
        state,
        [&] {
            seznam.Close();
            seznam.Open();
            // The 64th row is the last one read: a Next() past it would
            // read the cursor's second window, which the twin never reads.
            rows = 0;
            for (; !seznam.Eof(); seznam.Next())
                if (++rows == 64)
                    break;
            benchmark::DoNotOptimize(seznam.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString());
        },
        [&] { OpenFirstThroughLibpq(conn, dvojce); });
    state.counters["rows"] = rows;
}

// Issued invoices (TOBJCT, TDOKLA, TDADOK, TPRODE with their pairing rows
// TPARDO) of the IDs 100000001 up to 100000000 + count, readable by
// everybody, written with the triggers off: every other one issued, the
// actors' VAT numbers repeating every hundred invoices, due dates spread
// over 2026; the issue of each issued one logged as the administrator's.
inline void FillIssuedInvoices(PGconn* admin, int count)
{
    Exec(admin, "SET session_replication_role = replica");
    const std::string n = std::to_string(count);
    Exec(admin, ("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) "
                 "SELECT 100000000 + g, 'OBDODDPR', 'Faktura ' || lpad(g::text, 7, '0'), Dej_Id_Uziv(), 'R' "
                 "FROM generate_series(1, " + n + ") g").c_str());
    Exec(admin, "INSERT INTO TDOKLA (ID_DOKLA, VYSTAVEN_DOKLA, VATNO_ACTOR_DOKLA) "
                "SELECT ID_OBJCT, ID_OBJCT % 2 = 0, 'CZ' || lpad((ID_OBJCT % 100)::text, 8, '0') "
                "FROM TOBJCT WHERE ID_OBJCT > 100000000");
    Exec(admin, "INSERT INTO TDADOK (ID_DADOK) SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT > 100000000");
    Exec(admin, "INSERT INTO TPRODE (ID_PRODE) SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT > 100000000");
    Exec(admin, "INSERT INTO TPARDO (ID_PARDO, DAT_SPLAT_PARDO) SELECT ID_OBJCT, TIMESTAMP '2026-01-01' + "
                "(ID_OBJCT % 365) * interval '1 day' FROM TOBJCT WHERE ID_OBJCT > 100000000");
    Exec(admin, "INSERT INTO TZMNPV (ID_OBJCT_ZMNPV, PRIZNAK_ZMNPV, HODNOTA_ZMNPV, ID_UZIVA_ZMNPV) "
                "SELECT ID_DOKLA, 'VYSTAVEN_DOKLA', true, Dej_Id_Uziv() FROM TDOKLA "
                "WHERE ID_DOKLA > 100000000 AND VYSTAVEN_DOKLA");
    Exec(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TOBJCT", "TDOKLA", "TDADOK", "TPRODE", "TPARDO", "TZMNPV"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
}

} // namespace bench
