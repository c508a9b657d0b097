// The balance folder view over 100,000 pairable documents: its documents'
// statement (each document's balance at the end of the period, ordered by
// the day it was made) opened with the header's values bound and its first
// screen of 64 rows read through the kernel, beside the same statement as
// the dialect translates it, the values written in, through a libpq server
// cursor (goal: within 1.2x). LUMRA_BENCH_ITERATIONS sets the iterations
// (else three seconds of them). Starts a private server in a temporary
// folder and imports the built master branch into it.
#include "BenchSession.h"
#include "app/accounting/model/KSaldoKeDni.h"
#include "kernel/sql/TSqlTranslator.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TField.h"

#include <QDate>

namespace {

using namespace bench;

const char* const application = "bench_saldo";
constexpr int Documents = 100000;
const QDate Hranice(2026, 12, 31);

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    const std::string kontakt = Value(admin, "SELECT CREATE_OBJCT('OBSUOR', 'Odběratel')");
    Exec(admin, ("SELECT CREATE_OBJCT('OBDODDNA', 'Faktura ' || g) FROM generate_series(1, " +
                 std::to_string(Documents) + ") g").c_str());
    // Receivables made over the year, each with its amount still open.
    Exec(admin, ("UPDATE TDOKLA SET ID_ACTOR_DOKLA = " + kontakt + ", STRANA_PAROV_DOKLA = 'M', MENA_DOKLA = 'CZK', "
                 "UCET_MD_DOKLA = '311-001' WHERE ID_DOKLA IN (SELECT ID_OBJCT FROM TOBJCT WHERE TRIDA_OBJCT = "
                 "'OBDODDNA')").c_str());
    Exec(admin, "INSERT INTO TPARDO (ID_PARDO, VARS_PARDO, CASTKA_P_NM_PARDO, DAT_SPLAT_PARDO) "
                "SELECT ID_OBJCT, ID_OBJCT::text, ID_OBJCT % 5000 + 1, DATE '2026-01-15' + (ID_OBJCT % 365)::integer "
                "FROM TOBJCT WHERE TRIDA_OBJCT = 'OBDODDNA' "
                "ON CONFLICT (ID_PARDO) DO UPDATE SET CASTKA_P_NM_PARDO = EXCLUDED.CASTKA_P_NM_PARDO, "
                "DAT_SPLAT_PARDO = EXCLUDED.DAT_SPLAT_PARDO");
    Exec(admin, "UPDATE TOBJCT SET DAT_VZNIK_OBJCT = DATE '2026-01-01' + (ID_OBJCT % 365)::integer, "
                "IDI_UCOBD_OBJCT = 2026 WHERE TRIDA_OBJCT = 'OBDODDNA'");
    for (const char* tabulka : {"TPARDO", "TDOKLA", "TDOKOB", "TOBJCT"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
}

void PrvniObrazovka(benchmark::State& state)
{
    TSezeni sezeni(application);
    const TKZadaniSalda zadani;
    const QString sql = TKSaldoKeDni::SqlDokladu(zadani);
    TKWQuery seznam;
    seznam.SetConnection(sezeni.Session.get());
    seznam.SetCommandText(sql);
    TKSaldoKeDni::NastavParametry(seznam, zadani, Hranice);
    // The twin runs the same statement with the values the list binds.
    QString sVolbami = sql;
    sVolbami.replace(QStringLiteral(":DateTimeDo"), QStringLiteral("TIMESTAMP '2026-12-31 23:59:59'"))
        .replace(QStringLiteral(":DateHranice"), QStringLiteral("TIMESTAMP '2026-12-31 00:00:00'"))
        .replace(QStringLiteral(":Zautovane"), QStringLiteral("false"));
    TSqlTranslator translator;
    const QByteArray dvojce = translator.Translate(sVolbami)->statements.front().sql.toUtf8();
    std::fprintf(stderr, "libpq twin: %s\n", dvojce.constData());
    PGconn* conn = BranchConnect(application);
    int rows = 0;
    Alternate(
        state,
        [&] {
            seznam.Close();
            seznam.Open();
            rows = 0;
            for (; !seznam.Eof(); seznam.Next())
                if (++rows == 64)
                    break;
            benchmark::DoNotOptimize(seznam.FieldByName(QStringLiteral("CASTKA_K_DATU_PARDO"))->AsString());
        },
        [&] { OpenFirstThroughLibpq(conn, dvojce.constData()); });
    state.counters["rows"] = rows;
    PQfinish(conn);
}
BENCHMARK(PrvniObrazovka)->UseManualTime()->Apply(StepIterations);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
