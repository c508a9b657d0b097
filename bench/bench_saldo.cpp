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
constexpr long long FirstId = 100000000;
const QDate Hranice(2026, 12, 31);

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    const std::string kontakt = Value(admin, "SELECT CREATE_OBJCT('OBSUOR', 'Odběratel')");
    // Receivables made over the year, each with its amount still open,
    // written in bulk beside the routines.
    Exec(admin, "SET session_replication_role = replica");
    const std::string first = std::to_string(FirstId);
    Exec(admin, ("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, CISLO_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT, "
                 "DAT_VZNIK_OBJCT, IDI_UCOBD_OBJCT) "
                 "SELECT " + first + " + g, 'OBDODDPR', 'Faktura ' || g, 'FV' || g, Dej_Id_Uziv(), 'R', "
                 "DATE '2026-01-01' + (g % 365), 2026 FROM generate_series(1, " + std::to_string(Documents) +
                 ") g").c_str());
    Exec(admin, ("INSERT INTO TDOKLA (ID_DOKLA, ID_ACTOR_DOKLA, STRANA_PAROV_DOKLA, MENA_DOKLA, UCET_MD_DOKLA, "
                 "DAT_PAR_START_DOKLA, DAT_PAR_END_DOKLA) SELECT ID_OBJCT, " + kontakt + ", 'M', 'CZK', '311-001', "
                 "DAT_VZNIK_OBJCT, TIMESTAMP '2032-12-31 00:00:00' FROM TOBJCT WHERE ID_OBJCT > " + first).c_str());
    Exec(admin, ("INSERT INTO TPARDO (ID_PARDO, VARS_PARDO, CASTKA_P_NM_PARDO, DAT_SPLAT_PARDO) "
                 "SELECT ID_OBJCT, ID_OBJCT::text, ID_OBJCT % 5000 + 1, DAT_VZNIK_OBJCT + 14 FROM TOBJCT "
                 "WHERE ID_OBJCT > " + first).c_str());
    Exec(admin, "SET session_replication_role = origin");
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
