// The products of a supplier's purchase price list (10,000 and 100,000
// products, a branch of its own for each size, each product with two
// prices in the list, the later one current) as the list's products frame
// reads them: the first page (64 rows) with the current net price of each,
// beside the same SELECT through a plain libpq server cursor of the same
// login. Each iteration closes the list and opens it again; the two sides
// run in turn. Goal: within 1.5x; LUMRA_BENCH_ITERATIONS sets the
// iterations (else three seconds of them). Starts a private server in a
// temporary folder and imports the built master branch into it; the rows
// are written with the triggers off.
#include "BenchSeznam.h"
#include "BenchSession.h"
#include "app/stock/model/KCenikNak.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"

namespace {

using namespace bench;

const char* const application = "bench_ceniknak";
constexpr long long FirstId = 100000000;
constexpr long long Cenik = 90000001;

void SetupSize(const char* aplikace, int products)
{
    ImportBranch(aplikace);
    PGconn* admin = BranchConnect(aplikace);
    Exec(admin, "SET session_replication_role = replica");
    const std::string n = std::to_string(products);
    const std::string first = std::to_string(FirstId);
    const std::string cenik = std::to_string(Cenik);
    Exec(admin, ("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) VALUES (" +
                 cenik + ", 'OBDMSMCN', 'Ceník dodavatele', Dej_Id_Uziv(), 'R')").c_str());
    Exec(admin, ("INSERT INTO TDOKUM (ID_DOKUM) VALUES (" + cenik + ")").c_str());
    Exec(admin, ("INSERT INTO TSMLOU (ID_SMLOU) VALUES (" + cenik + ")").c_str());
    Exec(admin, ("INSERT INTO TCNNAK (ID_CNNAK) VALUES (" + cenik + ")").c_str());
    Exec(admin, ("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) "
                 "SELECT " + first + " + g, 'OBPDSK', 'Produkt ' || lpad(g::text, 7, '0'), Dej_Id_Uziv(), 'R' "
                 "FROM generate_series(1, " + n + ") g").c_str());
    Exec(admin, ("INSERT INTO TPRODU (ID_PRODU, KOD_PRODU, MER_JED_PRODU) SELECT ID_OBJCT, 'P' || ID_OBJCT, 'ks' "
                 "FROM TOBJCT WHERE ID_OBJCT > " + first).c_str());
    Exec(admin, ("INSERT INTO TCNNOB (ID_CNNOB, ID_CNNAK_CNNOB, ID_PRODU_CNNOB) SELECT ID_OBJCT, " + cenik +
                 ", ID_OBJCT FROM TOBJCT WHERE ID_OBJCT > " + first).c_str());
    Exec(admin, "INSERT INTO TCNNOC (ID_CNNOB_CNNOC, DT_START_CNNOC, CENA_CISTA_NAK_CNNOC) "
                "SELECT ID_CNNOB, d, (ID_CNNOB % 1000) + c FROM TCNNOB, "
                "(VALUES (timestamp '2020-01-01', 10), (timestamp '2024-01-01', 12)) AS x(d, c)");
    Exec(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TOBJCT", "TPRODU", "TCNNOB", "TCNNOC"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
}

void Setup()
{
    for (const int size : ListSizes())
        SetupSize(SizedApplication(application, size).c_str(), size);
}

// The same products by hand: the list's columns with the current price,
// live objects the user may read, the list's items only.
const char* const HandWritten =
    "SELECT o.TYP_OBJCT, o.NAZEV_OBJCT, p.KOD_PRODU, Cen_dej_nak_cenik_cenu(o.ID_OBJCT, 90000001) AS CENA_CISTA_NAK_CNNOC, "
    "p.MER_JED_PRODU, o.DAT_MODIF_OBJCT, o.DAT_ZANIK_OBJCT, o.TRIDA_OBJCT, o.SIZE_OBJCT, o.ID_OBJCT, "
    "o.ID_OWNUSR_OBJCT, o.ID_OWNGRP_OBJCT FROM TOBJCT o JOIN TPRODU p ON p.ID_PRODU = o.ID_OBJCT "
    "WHERE o.ID_OBJCT IN (SELECT ID_PRODU_CNNOB FROM TCNNOB WHERE ID_CNNAK_CNNOB = 90000001) "
    "AND o.TRIDA_OBJCT LIKE 'OBPD%' AND NOT o.SABLONA_OBJCT AND NOT o.DELETED_OBJCT "
    "AND Has_update_privil(o.RF_ACCESSIBLE_OBJCT, 2) "
    "ORDER BY o.NAZEV_OBJCT";

void FirstPage(benchmark::State& state)
{
    const std::string aplikace = SizedApplication(application, state.range(0));
    TSezeni sezeni(aplikace.c_str(), TLocalServer::SuperUser);
    TKWQuerySezDO seznam;
    seznam.SetConnection(sezeni.Session.get());
    seznam.SetKodTridy(QStringLiteral("OBPD"));
    seznam.SetOrder(QStringLiteral("NAZEV_OBJCT"));
    KCenikNak::NastavSeznamProduktu(seznam, QString::number(Cenik));
    PGconn* conn = BranchConnect(aplikace.c_str(), TLocalServer::SuperUser);
    PrvniStrankaProtiLibpq(state, seznam, conn, HandWritten);
    PQfinish(conn);
}
BENCHMARK(FirstPage)->Apply(ListBenchmark);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
