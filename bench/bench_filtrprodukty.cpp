// The list of stock products of a firm (10,000, 100,000 and 1,000,000
// products, a branch of its own for each size, each product with a stock
// card in one of two warehouses, every tenth below its minimum) filtered
// by the product filter by a quantity in one warehouse and by the reorder
// up to the minimum, for the administrator and an ordinary user: the first
// page (64 rows) of the list beside a hand-written SELECT of the same
// products through the same server functions (Dej_Mnoz_produ_do_limitu, the
// stock card relation) through a plain libpq server cursor of the same
// login. Each iteration closes the list and opens it again; the two sides
// run in turn. Goal: within 1.5x; LUMRA_BENCH_ITERATIONS sets the
// iterations (else three seconds of them). Starts a private server in a
// temporary folder and imports the built master branch into it; the rows
// are written with the triggers off. LUMRA_BENCH_STATEMENTS writes the
// server's statement statistics of the runs.
#include "BenchSeznam.h"
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/filters/TDruhFiltruProdukty.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKFilterParams.h"

namespace {

using namespace bench;

const char* const application = "bench_filtrprodukty";
const char* const ordinaryUser = "bench_uzivatel";
constexpr long long FirstId = 100000000;
// The warehouses' and the stock cards' IDs.
constexpr long long Brno = 90000001;
constexpr long long Praha = 90000002;

void SetupSize(const char* aplikace, int products)
{
    ImportBranch(aplikace);
    PGconn* admin = BranchConnect(aplikace);
    Exec(admin, "SET session_replication_role = replica");
    const std::string n = std::to_string(products);
    const std::string first = std::to_string(FirstId);
    Exec(admin, ("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) VALUES "
                 "(" + std::to_string(Brno) + ", 'OBSLDKSK', 'Sklad Brno', Dej_Id_Uziv(), 'R'), "
                 "(" + std::to_string(Praha) + ", 'OBSLDKSK', 'Sklad Praha', Dej_Id_Uziv(), 'R')").c_str());
    Exec(admin, ("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) "
                 "SELECT " + first + " + g, 'OBPDSK', 'Produkt ' || lpad(g::text, 7, '0'), Dej_Id_Uziv(), 'R' "
                 "FROM generate_series(1, " + n + ") g").c_str());
    // Every tenth product lies below its minimum of 10.
    Exec(admin, ("INSERT INTO TPRODU (ID_PRODU, KOD_PRODU, LIMIT_MIN_PRODU) SELECT ID_OBJCT, 'P' || ID_OBJCT, 10 "
                 "FROM TOBJCT WHERE ID_OBJCT > " + first).c_str());
    // Odd products lie in Brno, even ones in Praha.
    Exec(admin, ("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
                 "SELECT ID_OBJCT + " + n + ", 178, ID_OBJCT, CASE WHEN ID_OBJCT % 2 = 1 THEN " + std::to_string(Brno) +
                 " ELSE " + std::to_string(Praha) + " END, 'OBPDSK', 'OBSLDKSK' FROM TOBJCT WHERE ID_OBJCT > " + first)
                    .c_str());
    Exec(admin, ("INSERT INTO TVASKL (ID_VASKL, ZUST_MNOZ_VASKL) SELECT ID_VAZBY, "
                 "CASE WHEN ID_A_VAZBY % 10 = 1 THEN 4 ELSE 50 END FROM TVAZBY WHERE ID_A_VAZBY > " + first).c_str());
    Exec(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TOBJCT", "TPRODU", "TVAZBY", "TVASKL"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
    CreateBranchUser(aplikace, ordinaryUser);
}

void Setup()
{
    for (const int size : ListSizes())
        SetupSize(SizedApplication(application, size).c_str(), size);
}

// The same products by hand: the list's columns, live objects the user
// may read, a quantity on the card in Brno and something to reorder up to
// the minimum.
const char* const HandWritten =
    "SELECT o.TYP_OBJCT, o.NAZEV_OBJCT, o.DAT_MODIF_OBJCT, o.DAT_ZANIK_OBJCT, o.TRIDA_OBJCT, o.SIZE_OBJCT, o.ID_OBJCT, "
    "o.ID_OWNUSR_OBJCT, o.ID_OWNGRP_OBJCT, p.ENABLED_PRODU FROM TOBJCT o JOIN TPRODU p ON p.ID_PRODU = o.ID_OBJCT "
    "WHERE o.TRIDA_OBJCT LIKE 'OBPDSK%' AND NOT o.SABLONA_OBJCT AND NOT o.DELETED_OBJCT "
    "AND Has_update_privil(o.RF_ACCESSIBLE_OBJCT, 2) "
    "AND (SELECT abs(k.ZUST_MNOZ_VASKL) FROM TVAZBY v JOIN TVASKL k ON k.ID_VASKL = v.ID_VAZBY "
    "WHERE v.ID_A_VAZBY = o.ID_OBJCT AND v.ID_B_VAZBY = 90000001 AND v.ID_ROLES_VAZBY = 178) >= 0.0001 "
    "AND Dej_Mnoz_produ_do_limitu(p.ID_PRODU, 1, NULL, 'NP', 'NP', 100) > 0 "
    "ORDER BY o.NAZEV_OBJCT";

void FirstPage(benchmark::State& state, const char* login)
{
    const std::string aplikace = SizedApplication(application, state.range(0));
    TSezeni sezeni(aplikace.c_str(), login);
    const QString kod = QStringLiteral("OBPDSK");
    const TDruhFiltru& druh = TDruhFiltruProdukty::Druh();
    TKFilterParams params;
    druh.DeklarujParametry(params);
    const std::pair<const char*, QVariant> nastaveni[] = {
        {"JE_NA_SKLADE", QString::number(Brno)},
        {"SKL_MNOZS", true},
        {"DOOBJEDNAVAT", true},
        {"DOOBJ_LIMIT", 1},
    };
    for (const auto& [jmeno, hodnota] : nastaveni)
        params.DejParam(QString::fromLatin1(jmeno))->SetValue(hodnota);
    TKFilter filtr;
    filtr.SetVyraz(druh.GetFiltVyraz(params, kod, nullptr, sezeni.Session.get()));
    filtr.SetPopis(druh.GetFiltPopis(params, kod));
    std::fprintf(stderr, "condition: %s\n", filtr.Vyraz().toUtf8().constData());
    TKWQuerySezDO seznam;
    seznam.SetConnection(sezeni.Session.get());
    seznam.SetKodTridy(kod);
    seznam.SetFilterPanel(&filtr);
    PGconn* conn = BranchConnect(aplikace.c_str(), login);
    PGconn* admin = BranchConnect(aplikace.c_str());
    PQclear(PQexec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements"));
    PQclear(PQexec(admin, "SELECT pg_stat_statements_reset()"));
    PrvniStrankaProtiLibpq(state, seznam, conn, HandWritten);
    ZapisStatistiku(admin);
    PQfinish(admin);
    PQfinish(conn);
}
BENCHMARK_CAPTURE(FirstPage, Administrator, TLocalServer::SuperUser)->Apply(ListBenchmark);
BENCHMARK_CAPTURE(FirstPage, OrdinaryUser, ordinaryUser)->Apply(ListBenchmark);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
