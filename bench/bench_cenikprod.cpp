// A sale price list of 10,000, 100,000 and 1,000,000 products (a branch of
// its own for each size, each product with two prices in the list, the
// list's own rule: twice the planned purchase price):
// - FirstPage/<size>: the first page (64 rows) of the list's products frame
//   (the product list of the list's items), beside the list's own query
//   as a plain libpq server cursor of the same login. Goal: within 1.5x.
// - Recalculate/10000: every product's price recalculated from a new day
//   as the activity and the frames do it (KCenikProd::PrepoctiCeny: the
//   existing-price test and the server's procedure through the shared
//   procedure component, product by product), beside the same two
//   statements a product in one plain libpq loop. Goal: within 1.5x.
// The two sides run in turn; LUMRA_BENCH_ITERATIONS sets the iterations.
// Starts a private server in a temporary folder and imports the built
// master branch into it; the rows are written with the triggers off.
#include "BenchSeznam.h"
#include "BenchSession.h"
#include "app/stock/model/KCenikProd.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"

#include <QDate>
#include <set>

namespace {

using namespace bench;

const char* const application = "bench_cenikprod";
constexpr long long FirstId = 100000000;
constexpr long long Cenik = 90000001;
constexpr int RecalcSize = 10000;

void SetupSize(const char* aplikace, int products)
{
    ImportBranch(aplikace);
    PGconn* admin = BranchConnect(aplikace);
    Exec(admin, "SET session_replication_role = replica");
    const std::string n = std::to_string(products);
    const std::string first = std::to_string(FirstId);
    const std::string cenik = std::to_string(Cenik);
    Exec(admin, ("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) VALUES (" +
                 cenik + ", 'OBDMSMCP', 'Prodejní ceník', Dej_Id_Uziv(), 'R')").c_str());
    Exec(admin, ("INSERT INTO TDOKUM (ID_DOKUM) VALUES (" + cenik + ")").c_str());
    Exec(admin, ("INSERT INTO TSMLOU (ID_SMLOU, MENA_SMLOU) VALUES (" + cenik + ", 'CZK')").c_str());
    Exec(admin, ("INSERT INTO TCNPRO (ID_CNPRO, PRIORITA_CNPRO, ZAKLAD_CNPRO, METODA_CNPRO, PARAMETR_CNPRO) VALUES (" +
                 cenik + ", 5, 'PNC', 'PRO', 2)").c_str());
    Exec(admin, ("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) "
                 "SELECT " + first + " + g, 'OBPDSK', 'Produkt ' || lpad(g::text, 7, '0'), Dej_Id_Uziv(), 'R' "
                 "FROM generate_series(1, " + n + ") g").c_str());
    Exec(admin, ("INSERT INTO TPRODU (ID_PRODU, KOD_PRODU, MER_JED_PRODU, CENA_PREDP_NAK_PRODU) SELECT ID_OBJCT, "
                 "'P' || ID_OBJCT, 'ks', 50 + ID_OBJCT % 100 FROM TOBJCT WHERE ID_OBJCT > " + first).c_str());
    Exec(admin, ("INSERT INTO TCNPOB (ID_CNPOB, ID_CNPRO_CNPOB, ID_PRODU_CNPOB) SELECT ID_OBJCT, " + cenik +
                 ", ID_OBJCT FROM TOBJCT WHERE ID_OBJCT > " + first).c_str());
    Exec(admin, "INSERT INTO TCNPOC (ID_CNPOB_CNPOC, DT_START_CNPOC, CENA_OPER_BEZ_CNPOC) "
                "SELECT ID_CNPOB, d, (ID_CNPOB % 1000) + c FROM TCNPOB, "
                "(VALUES (timestamp '2020-01-01', 10), (timestamp '2024-01-01', 12)) AS x(d, c)");
    Exec(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TOBJCT", "TPRODU", "TCNPOB", "TCNPOC"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
}

void Setup()
{
    const std::vector<int> listed = ListSizes();
    std::set<int> sizes(listed.begin(), listed.end());
    sizes.insert(RecalcSize);
    for (const int size : sizes)
        SetupSize(SizedApplication(application, size).c_str(), size);
}

void FirstPage(benchmark::State& state)
{
    const std::string aplikace = SizedApplication(application, state.range(0));
    TSezeni sezeni(aplikace.c_str(), TLocalServer::SuperUser);
    TKWQuerySezDO seznam;
    seznam.SetConnection(sezeni.Session.get());
    seznam.SetKodTridy(QStringLiteral("OBPD"));
    seznam.SetOrder(QStringLiteral("NAZEV_OBJCT"));
    seznam.NastavPrvniPoddotaz(KCenikProd::PrvniPoddotaz(QString::number(Cenik)));
    seznam.Open();
    const QByteArray select = PrelozenyDotazSeznamu(seznam);
    PGconn* conn = BranchConnect(aplikace.c_str(), TLocalServer::SuperUser);
    PrvniStrankaProtiLibpq(state, seznam, conn, select.constData());
    PQfinish(conn);
}
BENCHMARK(FirstPage)->Apply(ListBenchmark);

// Each run from a day of its own, so that every product gets a price.
void Recalculate(benchmark::State& state)
{
    const std::string aplikace = SizedApplication(application, RecalcSize);
    TSezeni sezeni(aplikace.c_str(), TLocalServer::SuperUser);
    TKSQLConnection& session = *sezeni.Session;
    const QString cenik = QString::number(Cenik);
    const QStringList produkty = KCenikProd::ProduktyCeniku(session, cenik);
    PGconn* conn = BranchConnect(aplikace.c_str(), TLocalServer::SuperUser);
    Exec(conn, "SELECT Priprav_Spojeni()");
    QDate den(2030, 1, 1);
    KCenikProd::TUdalostiPrepoctu udalosti;
    udalosti.Informuj = [](const QString&, const QString&, const QString&) {};
    udalosti.Pokracovat = [](const QString&, const QString&, const QString&) { return true; };
    udalosti.Chyba = [](std::exception& e) { std::fprintf(stderr, "recalculation failed: %s\n", e.what()); };
    Alternate(
        state,
        [&] {
            den = den.addDays(1);
            KCenikProd::PrepoctiCeny(session, cenik, QStringLiteral("Prodejní ceník"), produkty, den, true, udalosti);
        },
        [&] {
            den = den.addDays(1);
            const std::string d = den.toString(Qt::ISODate).toStdString();
            for (const QString& produkt : produkty) {
                const std::string p = produkt.toStdString();
                PQclear(PQexec(conn, ("SELECT Exists(SELECT * from TCNPOB, TCNPOC where ID_PRODU_CNPOB = " + p +
                                      " and ID_CNPRO_CNPOB = 90000001 and ID_CNPOB = ID_CNPOB_CNPOC and DT_START_CNPOC >= "
                                      "timestamp '" + d + "' and DT_START_CNPOC < timestamp '" + d + "' + 1)")
                                         .c_str()));
                PGresult* r = PQexec(conn, ("CALL Cen_prepocti_CnPro_cenu(" + p + ", 90000001, timestamp '" + d +
                                            "', true, true)")
                                               .c_str());
                if (PQresultStatus(r) != PGRES_TUPLES_OK)
                    std::fprintf(stderr, "twin failed: %s\n", PQerrorMessage(conn));
                PQclear(r);
            }
        });
    state.counters["products"] = double(produkty.size());
    PQfinish(conn);
}
BENCHMARK(Recalculate)->Apply(StepIterationsOf<3>);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
