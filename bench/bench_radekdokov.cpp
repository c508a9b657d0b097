// The order row editor, kept as the content frame keeps it: opened on a
// row of a customer order of 10,000 rows beside the row's SELECTs through
// plain libpq (the row with its product's columns, its extension row, the
// product, whether it has components); "Uložení a další" over 100 rows of a product beside the
// same inserts in plain SQL (the header lock, the item in a transaction
// each, its extension row and the content read again). Each iteration runs
// both sides in turn (which goes first alternates); the counters give each
// side's mean and their ratio. Goals: 1.5x and 3x. Starts a private server
// in a temporary folder and imports the built master branch into it; the
// rows are written with the triggers off.
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "app/documents/FrmRadekDokladuDokov.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/queries/TKWQueryObsDokov.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QApplication>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_radekdokov";
constexpr int Radku = 10000;
constexpr int Ulozeni = 100;
constexpr long long PrvniPolozka = 300000000;
std::string orderId;
std::string entryId;
std::string productId;

void Dotaz(PGconn* conn, const std::string& sql)
{
    Exec(conn, sql.c_str());
}

// A customer order of 10,000 rows, an empty one for the saves and a product.
void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    orderId = Value(admin, "SELECT CREATE_OBJCT('OBDMSMBZ', 'Objednávka')");
    entryId = Value(admin, "SELECT CREATE_OBJCT('OBDMSMBZ', 'Objednávka zadávání')");
    productId = Value(admin, "SELECT CREATE_OBJCT('OBPD', 'Šroub')");
    Dotaz(admin, "INSERT INTO TPRODU (ID_PRODU, MER_JED_PRODU) VALUES (" + productId + ", 'ks') ON CONFLICT DO NOTHING");
    Dotaz(admin, "SET session_replication_role = replica");
    Dotaz(admin, "INSERT INTO TDOKOV (ID_DOKOV, ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, "
                 "MNOZ_DL_DOKOV, CENA_OBJED_DOKOV, MENA_OBJED_DOKOV, UCEL_DODAVKY_DOKOV) SELECT " +
                     std::to_string(PrvniPolozka) + " + g, " + orderId + ", " + productId +
                     ", 'Položka ' || g, 'ks', 2, 100, 'CZK', 'PR' FROM generate_series(1, " + std::to_string(Radku) +
                     ") g");
    Dotaz(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TOBJCT", "TPRODU", "TDOKOV"})
        Dotaz(admin, std::string("VACUUM ANALYZE ") + tabulka);
    Dotaz(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    PQfinish(admin);
}

void OtevriHlavicku(TKWQueryTrida& hlavicka, TKSQLConnection* session, const std::string& id)
{
    hlavicka.SetConnection(session);
    hlavicka.SetKodTridy(QStringLiteral("OBDMSMBZ"));
    hlavicka.SetIdObjektu(QString::fromStdString(id));
    hlavicka.Open();
}

void OtevriObsah(TKWQueryObsDokov& obsah, TKSQLConnection* session, const std::string& id)
{
    obsah.SetConnection(session);
    obsah.SetKodTridy(QStringLiteral("OBDMSMBZ"));
    obsah.SetIdObjektu(QString::fromStdString(id));
    obsah.Open();
}

void Prikaz(PGconn* conn, const char* sql, std::initializer_list<const char*> params)
{
    const std::vector<const char*> hodnoty(params);
    PGresult* result = PQexecParams(conn, sql, int(hodnoty.size()), nullptr, hodnoty.data(), nullptr, nullptr, 0);
    if (PQresultStatus(result) != PGRES_COMMAND_OK && PQresultStatus(result) != PGRES_TUPLES_OK)
        std::fprintf(stderr, "%s: %s", sql, PQerrorMessage(conn));
    PQclear(result);
}

void OpenEditor(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    TKWQueryTrida hlavicka;
    OtevriHlavicku(hlavicka, sezeni.Session.get(), orderId);
    TKWQueryObsDokov obsah;
    OtevriObsah(obsah, sezeni.Session.get(), orderId);
    const std::string radek = obsah.IdDokov().toStdString();
    PGconn* conn = BranchConnect(application);
    PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
    // As the content frame opens it: the first opening makes the editor,
    // the next ones take it kept from the one before.
    TKDrzeneOkno<TFormRadekDokladuDokov> drzene;
    Alternate(
        state,
        [&] {
            TFormRadekDokladuDokov& okno = TFormRadekDokladuDokov::Priprav(
                drzene, nullptr, &hlavicka, &obsah, TFormRadekDokladuDokov::RezimProhlizeni, TKKontrolaLimitu{});
            okno.QueRadek()->Open();
            if (okno.QueRadek()->IdRadku().toStdString() != radek)
                state.SkipWithError("the editor shows another row");
            okno.reject();
            TFormRadekDokladuDokov::Ponech(drzene);
        },
        [&] {
            Prikaz(conn,
                   "SELECT TDOKOV.*, (SELECT MER_JED_PRODU FROM TPRODU WHERE ID_PRODU = ID_PRODU_DOKOV), "
                   "(SELECT DEC_MNOZ_PRODU FROM TPRODU WHERE ID_PRODU = ID_PRODU_DOKOV) FROM TDOKOV "
                   "WHERE ID_DOKOV = $1::bigint",
                   {radek.c_str()});
            Prikaz(conn, "SELECT * FROM TDOKOW WHERE ID_DOKOW = $1::bigint", {radek.c_str()});
            Prikaz(conn, "SELECT * FROM TOBJCT, TPRODU WHERE ID_OBJCT = $1::bigint AND ID_PRODU = $1::bigint",
                   {productId.c_str()});
            Prikaz(conn, "SELECT EXISTS (SELECT 1 FROM TDOKOV WHERE ID_MASTER_DOKOV = $1::bigint)", {radek.c_str()});
        });
    drzene.Zahod();
    ZapisStatistiku(conn);
    PQfinish(conn);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK(OpenEditor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void SaveAndNext100(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKSessionContext::Current().SetSession(sezeni.Session.get());
    TKWQueryTrida hlavicka;
    OtevriHlavicku(hlavicka, sezeni.Session.get(), entryId);
    TKWQueryObsDokov obsah;
    OtevriObsah(obsah, sezeni.Session.get(), entryId);
    PGconn* conn = BranchConnect(application);
    const char* objednavka = entryId.c_str();
    const QString produkt = QString::fromStdString(productId);
    PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
    Alternate(
        state,
        [&] {
            TFormRadekDokladuDokov okno(nullptr, &hlavicka, &obsah, TKKontrolaLimitu{},
                                        TFormRadekDokladuDokov::RezimProhlizeni, QString());
            okno.Loaded();
            okno.QueRadek()->Open();
            okno.SetIdProduVstup(produkt);
            okno.Vlozit();
            try {
                for (int i = 0; i < Ulozeni; ++i) {
                    // The purpose a customer order's row is sold for.
                    okno.QueRadek()->FieldByName(QStringLiteral("UCEL_DODAVKY_DOKOV"))->SetAsString(QStringLiteral("PR"));
                    okno.SetIdProduVstup(produkt);
                    okno.UlozeniADalsi();
                    if (okno.QueRadek()->State() != TDataSetState::dsInsert) {
                        state.SkipWithError("no next row after a save");
                        break;
                    }
                }
            } catch (const std::exception& e) {
                state.SkipWithError(e.what());
            }
            okno.Odvolat();
        },
        [&] {
            for (int i = 0; i < Ulozeni; ++i) {
                Exec(conn, "BEGIN");
                Prikaz(conn, "CALL Lock_Doklad_Obsah_Ins_Del($1::bigint)", {objednavka});
                const std::string polozka =
                    Value(conn, ("INSERT INTO TDOKOV (ID_OBJED_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, "
                                 "MNOZ_DL_DOKOV, CENA_OBJED_DOKOV, MENA_OBJED_DOKOV, UCEL_DODAVKY_DOKOV) VALUES (" +
                                 entryId + ", " + productId + ", 'Šroub', 'ks', 1, 100, 'CZK', 'PR') RETURNING ID_DOKOV")
                                    .c_str());
                Exec(conn, "COMMIT");
                Prikaz(conn, "SELECT * FROM TDOKOW WHERE ID_DOKOW = $1::bigint", {polozka.c_str()});
                Prikaz(conn, "SELECT * FROM TDOKOV WHERE ID_OBJED_DOKOV = $1::bigint ORDER BY ID_DOKOV", {objednavka});
            }
        });
    ZapisStatistiku(conn);
    PQfinish(conn);
    TKSessionContext::Current().SetSession(nullptr);
}
BENCHMARK(SaveAndNext100)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
