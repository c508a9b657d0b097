// The rows frame of orders: its first screen over a customer order of
// 10,000 or 100,000 rows (the benchmark's argument), as the administrator
// and as an ordinary user of the branch (the rows with their computed
// columns, the document's state and its columns' settings; the lists
// below the rows wait until their panel shows), beside the same SELECT of
// the rows through a plain libpq cursor in two round trips by the same
// login.
// Each iteration runs both sides in turn (which goes first alternates);
// the counters give each side's mean and their ratio. Goal: 1.5x. Also
// deleting all 1,000 rows of an order through the frame (the order's
// record lock, then Delete_Radek_Dokov for each row) beside the same calls
// through libpq under the order's row lock. Goal: 1.5x. Starts
// a private server in a temporary folder and imports the built master
// branch into it; the rows are written with the triggers off.
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "app/orders/FramObsahDokov.h"
#include "kernel/sql/TSqlTranslator.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/queries/TKWQueryObsDokov.h"
#include "nonvisual/queries/TKWQueryTridaDodavka.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TField.h"
#include "visual/grid/TKDBGrid.h"

#include <QApplication>
#include <algorithm>
#include <cstdio>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_obsahdokov";
const char* const ordinaryUser = "bench_uzivatel";
constexpr int Radku = 10000;
constexpr int RadkuVelke = 100000;
constexpr long long PrvniPolozka = 400000000;
constexpr long long PrvniVelke = 600000000;
constexpr int RadkuKeSmazani = 1000;
constexpr long long PrvniMazana = 500000000;
std::string orderId;
std::string bigOrderId;
std::string deleteOrderId;

// An order's rows of one product, written with the triggers off.
void NaplnObjednavku(PGconn* admin, const std::string& id, const std::string& produkt, long long prvni, int radku)
{
    Exec(admin, "SET session_replication_role = replica");
    Exec(admin, ("INSERT INTO TDOKOV (ID_DOKOV, ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, "
                 "MNOZ_DL_DOKOV, CENA_OBJED_DOKOV, KALK_NAKLAD_DOKOV, MENA_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, "
                 "STAV_OBJED_DOKOV, PORADI_DOKOV) SELECT " +
                 std::to_string(prvni) + " + g, " + id + ", " + produkt +
                 ", 'Položka ' || g, 'ks', 2, 100, 60, 'CZK', 'PZ', 'N', g FROM generate_series(1, " +
                 std::to_string(radku) + ") g")
                    .c_str());
    Exec(admin, "SET session_replication_role = origin");
}

// The order to delete from gets its 1,000 rows again.
void NaplnMazanou(PGconn* admin)
{
    Exec(admin, ("DELETE FROM TDOKOV WHERE ID_OBJED_DOKOV = " + deleteOrderId).c_str());
    Exec(admin, ("INSERT INTO TDOKOV (ID_DOKOV, ID_OBJED_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, MNOZ_DL_DOKOV, "
                 "UCEL_DODAVKY_DOKOV, STAV_OBJED_DOKOV, PORADI_DOKOV) SELECT " +
                 std::to_string(PrvniMazana) + " + g, " + deleteOrderId +
                 ", 'Řádek ' || g, 'ks', 1, 'PZ', 'N', g FROM generate_series(1, " + std::to_string(RadkuKeSmazani) +
                 ") g")
                    .c_str());
}

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    orderId = Value(admin, "SELECT CREATE_OBJCT('OBDMSMBZ', 'Objednávka')");
    const std::string produkt = Value(admin, "SELECT CREATE_OBJCT('OBPDSK', 'Šroub')");
    Exec(admin, ("INSERT INTO TPRODU (ID_PRODU, MER_JED_PRODU) VALUES (" + produkt + ", 'ks') ON CONFLICT DO NOTHING")
                    .c_str());
    NaplnObjednavku(admin, orderId, produkt, PrvniPolozka, Radku);
    bigOrderId = Value(admin, "SELECT CREATE_OBJCT('OBDMSMBZ', 'Velká objednávka')");
    NaplnObjednavku(admin, bigOrderId, produkt, PrvniVelke, RadkuVelke);
    // Everyone reads both orders and the product: the ordinary user's rows
    // pass the rights rules one by one.
    Exec(admin, ("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R' WHERE ID_OBJCT IN (" + orderId + ", " + bigOrderId + ", " +
                 produkt + ")")
                    .c_str());
    deleteOrderId = Value(admin, "SELECT CREATE_OBJCT('OBDMSMBZ', 'Objednávka k smazání')");
    for (const char* tabulka : {"TOBJCT", "TPRODU", "TDOKOV"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    PQfinish(admin);
    CreateBranchUser(application, ordinaryUser);
}

// The rows query's own statement with its order, the document's id in
// place of its parameter, as the dialect translates it.
QByteArray PrelozenyObsah(TKWQueryObsDokov& obsah, const std::string& id)
{
    QString dialekt = obsah.CommandText() + QStringLiteral("\r\nORDER BY ") + obsah.Order();
    dialekt.replace(QStringLiteral(":IdHlava"), QString::fromStdString(id));
    TSqlTranslator translator;
    const QByteArray select = translator.Translate(dialekt)->statements.front().sql.toUtf8();
    std::fprintf(stderr, "libpq twin: %s\n", select.constData());
    return select;
}

void FirstScreen(benchmark::State& state, const char* login)
{
    const std::string& id = state.range(0) == RadkuVelke ? bigOrderId : orderId;
    TSezeni sezeni(application, login);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    TKWQueryTridaDodavka objednavka;
    objednavka.SetConnection(sezeni.Session.get());
    objednavka.SetKodTridy(QStringLiteral("OBDMSMBZ"));
    objednavka.SetIdObjektu(QString::fromStdString(id));
    objednavka.Open();
    QByteArray select;
    {
        TFrameObsahDokov vzor;
        vzor.SetMasterQuery(&objednavka);
        vzor.SetMasterObj(true);
        select = PrelozenyObsah(*vzor.QueObsDokov(), id);
    }
    PGconn* conn = BranchConnect(application, login);
    PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
    int radku = 0;
    Alternate(
        state,
        [&] {
            TFrameObsahDokov obsah;
            obsah.SetMasterQuery(&objednavka);
            obsah.SetMasterObj(true);
            // The first screen: the 64 rows the grid's first page shows,
            // read through its model as the grid paints them (stepping the
            // rows' cursor would read the related kinds of every row, as a
            // user moving down the rows does).
            TDataSetModel* model = obsah.KDBGridRadky()->Model();
            const int sloupec = obsah.KDBGridRadky()->ColumnByFieldName(QStringLiteral("PRIJMY_BUDOU_DOKOV"));
            radku = std::min(model->rowCount(), 64);
            for (int r = 0; r < radku; ++r)
                benchmark::DoNotOptimize(model->index(r, sloupec).data().toString());
        },
        [&] { OpenFirstThroughLibpq(conn, select.constData()); });
    state.counters["rows"] = radku;
    ZapisStatistiku(conn);
    PQfinish(conn);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK_CAPTURE(FirstScreen, Administrator, TLocalServer::SuperUser)
    ->Arg(Radku)
    ->Arg(RadkuVelke)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(FirstScreen, OrdinaryUser, ordinaryUser)
    ->Arg(Radku)
    ->Arg(RadkuVelke)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The rows query alone, without the frame: where the frame's time goes.
void RowsQuery(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    TKWQueryObsDokov obsah;
    obsah.SetConnection(sezeni.Session.get());
    obsah.SetKodTridy(QStringLiteral("OBDMSMBZ"));
    obsah.SetIdObjektu(QString::fromStdString(orderId));
    obsah.Open();
    const QByteArray select = PrelozenyObsah(obsah, orderId);
    PGconn* conn = BranchConnect(application);
    Alternate(
        state,
        [&] {
            obsah.Close();
            obsah.Open();
            int radku = 0;
            for (; !obsah.Eof(); obsah.Next())
                if (++radku == 64)
                    break;
        },
        [&] { OpenFirstThroughLibpq(conn, select.constData()); });
    PQfinish(conn);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK(RowsQuery)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void DeleteAll(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    TKWQueryTridaDodavka objednavka;
    objednavka.SetConnection(sezeni.Session.get());
    objednavka.SetKodTridy(QStringLiteral("OBDMSMBZ"));
    objednavka.SetIdObjektu(QString::fromStdString(deleteOrderId));
    objednavka.Open();
    TFrameObsahDokov obsah;
    obsah.SetMasterQuery(&objednavka);
    PGconn* admin = BranchConnect(application);
    PGconn* conn = BranchConnect(application);
    Alternate(
        state, [&] { obsah.SmazVsechnyRadky(); },
        [&] {
            Exec(conn, "BEGIN");
            Exec(conn, ("SELECT 1 FROM TOBJCT WHERE ID_OBJCT = " + deleteOrderId + " FOR UPDATE").c_str());
            for (int g = 1; g <= RadkuKeSmazani; ++g)
                Exec(conn, ("CALL Delete_Radek_Dokov(" + std::to_string(PrvniMazana + g) + ", " + deleteOrderId + ")")
                               .c_str());
            Exec(conn, "COMMIT");
        },
        [&] {
            NaplnMazanou(admin);
            obsah.SetMasterObj(true);
        },
        [&] { NaplnMazanou(admin); });
    state.counters["left"] = std::stod(Value(admin, ("SELECT count(*) FROM TDOKOV WHERE ID_OBJED_DOKOV = " + deleteOrderId).c_str()));
    PQfinish(conn);
    PQfinish(admin);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK(DeleteAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
