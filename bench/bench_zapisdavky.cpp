// The expedition of a customer order: 1,000 prepared rows carried into one
// unissued delivery note by the order batch form (the proposals read, the
// rows planned by their purposes, then every row assigned in one
// transaction), beside the same UPDATE statements through libpq in one
// transaction. Each iteration runs both sides in turn (which goes first
// alternates) and gives the rows back; the counters give each side's mean
// and their ratio. Goal: 2x. Starts a private server in a temporary folder
// and imports the built master branch into it.
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "app/orders/FramCilDokl.h"
#include "app/orders/FrmObjedZapisDavka.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/model/TKDatObjekt.h"

#include <QApplication>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_zapisdavky";
constexpr int Radku = 1000;
constexpr long long PrvniPolozka = 600000000;
std::string orderId;
std::string noteId;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    const std::string zakaznik = Value(admin, "SELECT CREATE_OBJCT('OBSUOR', 'Zákazník')");
    orderId = Value(admin, "SELECT CREATE_OBJCT('OBDMSMBZ', 'Objednávka k expedici')");
    Exec(admin, ("UPDATE TOBJCT SET ID_ACTOR_OBJCT = " + zakaznik + " WHERE ID_OBJCT = " + orderId).c_str());
    Exec(admin, ("UPDATE TSMLOU SET START_SMLOU = localtimestamp, ID_SML_PARTNER_SMLOU = " + zakaznik +
                 " WHERE ID_SMLOU = " + orderId)
                    .c_str());
    noteId = Value(admin, "SELECT CREATE_OBJCT('OBDODLVY', 'Dodací list')");
    Exec(admin, ("UPDATE TDOKLA SET ID_ACTOR_DOKLA = " + zakaznik + ", VYSTAVEN_DOKLA = false WHERE ID_DOKLA = " +
                 noteId)
                    .c_str());
    const std::string produkt = Value(admin, "SELECT CREATE_OBJCT('OBPDSK', 'Šroub')");
    Exec(admin, ("INSERT INTO TPRODU (ID_PRODU, MER_JED_PRODU) VALUES (" + produkt + ", 'ks') ON CONFLICT DO NOTHING")
                    .c_str());
    Exec(admin, ("INSERT INTO TDOKOV (ID_DOKOV, ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, "
                 "MNOZ_DL_DOKOV, CENA_OBJED_DOKOV, MENA_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, STAV_OBJED_DOKOV, "
                 "PORADI_DOKOV) SELECT " +
                 std::to_string(PrvniPolozka) + " + g, " + orderId + ", " + produkt +
                 ", 'Položka ' || g, 'ks', 2, 100, 'CZK', 'SL', 'N', g FROM generate_series(1, " +
                 std::to_string(Radku) + ") g")
                    .c_str());
    for (const char* tabulka : {"TOBJCT", "TPRODU", "TDOKOV"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    PQfinish(admin);
}

// The rows leave the note again.
void Vrat(PGconn* admin)
{
    Exec(admin, ("UPDATE TDOKOV SET ID_DOLIS_DOKOV = NULL WHERE ID_OBJED_DOKOV = " + orderId).c_str());
}

void IntoOneDeliveryNote(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    TKDatObjekt objednavka;
    objednavka.Stabilizuj(QString::fromStdString(orderId), QStringLiteral("OBDMSMBZ"), false);
    PGconn* admin = BranchConnect(application);
    PGconn* conn = BranchConnect(application);
    PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
    Alternate(
        state,
        [&] {
            TFormObjedZapisDavka formular;
            formular.NastavZdroj(&objednavka);
            formular.Cil(QStringLiteral("OBDODLVY"))->NastavDoklad(QString::fromStdString(noteId));
            formular.BtnPrenesVseClick();
        },
        [&] {
            Exec(conn, "BEGIN");
            for (int g = 1; g <= Radku; ++g)
                Exec(conn, ("UPDATE TDOKOV SET ID_DOLIS_DOKOV = " + noteId + " WHERE ID_DOKOV = " +
                            std::to_string(PrvniPolozka + g) + " and ID_DOLIS_DOKOV IS NULL")
                               .c_str());
            Exec(conn, "COMMIT");
        },
        [&] { Vrat(admin); }, [&] { Vrat(admin); });
    ZapisStatistiku(conn);
    state.counters["on_note"] = std::stod(
        Value(admin, ("SELECT count(*) FROM TDOKOV WHERE ID_DOLIS_DOKOV = " + noteId).c_str()));
    PQfinish(conn);
    PQfinish(admin);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK(IntoOneDeliveryNote)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
