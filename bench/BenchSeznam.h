#pragma once

// What the object-list benchmarks share: the list's first page read
// through the kernel against the same page of a plain libpq cursor.
#include "BenchServer.h"
#include "kernel/sql/TSqlTranslator.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "platform/data/TField.h"

#include <QByteArray>
#include <cstdio>

namespace bench {

// The list's own query with its order, as the dialect translates it: the
// twin that runs exactly what the list runs.
inline QByteArray PrelozenyDotazSeznamu(TKWQuerySezDO& seznam)
{
    const QString dialekt = seznam.CommandText() + QStringLiteral("\r\nORDER BY ") + seznam.Order();
    TSqlTranslator translator;
    const QByteArray select = translator.Translate(dialekt)->statements.front().sql.toUtf8();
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

} // namespace bench
