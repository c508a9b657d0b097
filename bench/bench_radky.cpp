// Content rows of a document: recomputing one row's sixteen prices 100,000
// times (fixed values rounded half to even, VAT by the rate rules) beside
// the same formulas in plain doubles without rounding, and inserting
// 10,000 rows under one invoice through the row query beside plain libpq
// SQL that writes the same rows (the document lock, the item and the row,
// each row in its own transaction), in ten rounds of 1,000 rows a side, so
// that both sides write into a document of about the same length. Each
// iteration runs both sides in turn (which goes first alternates); the
// counters give each side's mean and their ratio. Starts a private server in a temporary folder and imports
// the built master branch into it.
#include "BenchSession.h"
#include "nonvisual/model/KDph.h"
#include "nonvisual/queries/KCenyRadku.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/data/TDataSource.h"

#include <string>
#include <utility>

namespace {

using namespace bench;

const char* const application = "bench_radky";
std::string documentId;

// The branch, the superuser as its user and one invoice of January 2026.
void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    documentId = Value(admin, "SELECT CREATE_OBJCT('OBDODDPR', 'Faktura')");
    const char* param = documentId.c_str();
    for (const char* sql :
         {"UPDATE TDOKLA SET DPH_AGENDA_DOKLA = true, MENA_DOKLA = 'CZK', CDPH_DOKLA = 'B', SAZ_DPH_ZAKL_DOKLA = 21, "
          "SAZ_DPH_SNIZ_DOKLA = 12, IDI_DPHOB_DOKLA = 202601 WHERE ID_DOKLA = $1::bigint",
          "INSERT INTO TPARDO (ID_PARDO) VALUES ($1::bigint) ON CONFLICT DO NOTHING"}) {
        PGresult* result = PQexecParams(admin, sql, 1, nullptr, &param, nullptr, nullptr, 0);
        if (PQresultStatus(result) != PGRES_COMMAND_OK)
            std::fprintf(stderr, "%s: %s", sql, PQerrorMessage(admin));
        PQclear(result);
    }
    PQfinish(admin);
}

constexpr int Prepoctu = 100000;

void Recompute100k(benchmark::State& state)
{
    TKCenyRadku ceny;
    ceny.DphZdola = [](Currency zaklad) { return Dph::Zdola(Currency(21), zaklad); };
    ceny.SetMnozstvi(Currency(3));
    ceny.SetSlevaProc(Currency(10));
    Alternate(
        state,
        [&] {
            for (int i = 0; i < Prepoctu; ++i) {
                ceny.SetCkJednBez(100 + i % 97 * 0.25);
                ceny.Prepocti();
                benchmark::DoNotOptimize(ceny.SlJednVcet);
            }
        },
        [&] {
            for (int i = 0; i < Prepoctu; ++i) {
                const double ck = 100 + i % 97 * 0.25;
                const double sl = ck * 10 / 100;
                const double cn = ck - sl;
                const double cnCelk = 3 * cn;
                const double ckCelk = 3 * ck;
                const double dph = cnCelk * 21 / 100;
                const double cnCelkV = cnCelk + dph;
                const double ckCelkV = cnCelkV / cnCelk * ckCelk;
                benchmark::DoNotOptimize(ckCelkV / 3 - (cn + dph / 3));
                benchmark::DoNotOptimize(ckCelk - cnCelk);
            }
        });
}
BENCHMARK(Recompute100k)->UseManualTime()->Unit(benchmark::kMillisecond);

// Rows a side writes in one round; ten rounds make 10,000 rows.
constexpr int Radku = 1000;

void Insert10000(benchmark::State& state)
{
    TSezeni sezeni(application);
    TKWQueryTridaDokla hlavicka;
    hlavicka.SetConnection(sezeni.Session.get());
    hlavicka.SetKodTridy(QStringLiteral("OBDODDPR"));
    // The class's own text reads the pairing row through a derived table,
    // whose cursor cannot lock the header yet.
    hlavicka.SetCommandText(QStringLiteral("SELECT USER * from TOBJCT, TDOKLA, TDADOK, TPRODE where ID_OBJCT = :PAR_ID "
                                           "and ID_DOKLA = :PAR_ID and ID_DADOK = :PAR_ID and ID_PRODE = :PAR_ID"));
    hlavicka.SetIdObjektu(QString::fromStdString(documentId));
    hlavicka.Open();
    TDataSource zdroj;
    zdroj.SetDataSet(&hlavicka);
    TKWQueryRadekObsahu radek;
    radek.SetConnection(sezeni.Session.get());
    radek.SetDsDoklad(&zdroj);
    radek.SetKodTridy(QStringLiteral("OBDO"));
    radek.Open();
    PGconn* conn = BranchConnect(application);
    const char* doklad = documentId.c_str();
    Alternate(
        state,
        [&] {
            for (int i = 0; i < Radku; ++i) {
                radek.Insert();
                radek.FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Položka"));
                radek.NastavDruhDph(1);
                radek.SetMnozstvi(Currency(2));
                radek.SetCkJednBez(100);
                radek.PostWithoutAsking();
            }
        },
        [&] {
            for (int i = 0; i < Radku; ++i) {
                Exec(conn, "BEGIN");
                const std::string polozka = Value(conn, "SELECT nextval('seq_id_radek')");
                const char* params[] = {doklad, polozka.c_str()};
                // The lock takes the document alone: a statement given more
                // values than it uses fails, and with it the transaction.
                const std::pair<const char*, int> statements[] = {
                    {"CALL Lock_Doklad_Obsah_Ins_Del($1::bigint)", 1},
                    {"INSERT INTO TDOKOV (ID_DOKOV, ID_DOKLA_DOKOV, NAZEV_DOKOV, UCEL_DODAVKY_DOKOV) "
                     "VALUES ($2::bigint, $1::bigint, 'Položka', 'XX')", 2},
                    {"INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, FLAGS_DOKOB, MNOZ_DOKOB, JEDN_ZAKL_DOKOB, "
                     "JEDN_DPH_DOKOB, JEDN_SLB_DOKOB, JEDN_SLV_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB) "
                     "VALUES ($1::bigint, $2::bigint, 1, 2, 100, 21, 0, 0, 200, 42)", 2}};
                for (const auto& [sql, count] : statements) {
                    PGresult* result = PQexecParams(conn, sql, count, nullptr, params, nullptr, nullptr, 0);
                    if (PQresultStatus(result) != PGRES_COMMAND_OK)
                        std::fprintf(stderr, "%s: %s", sql, PQerrorMessage(conn));
                    PQclear(result);
                }
                Exec(conn, "COMMIT");
            }
        });
    PQfinish(conn);
}
BENCHMARK(Insert10000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
