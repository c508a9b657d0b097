// "Vytvořit obsah dle komplet.stavu skladu": an issued delivery note filled
// with everything a warehouse of 5,000 stock cards holds, by the statement
// the activity sends through the session (`Vyprazdni_Skl_Karty_Oper`),
// beside the same INSERT … SELECT written by hand through a plain libpq
// connection of the same login. Each side fills its own empty note; the
// rows of the last run are deleted untimed before each step. Goal: within
// 2x of the twin; LUMRA_BENCH_ITERATIONS sets the iterations (else three
// seconds). Starts a private server in a temporary folder and imports the
// built master branch into it.
#include "BenchSession.h"
#include "app/orders/model/KDodaciList.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

#include <string>

namespace {

using namespace bench;

const char* const application = "bench_plnenidl";
constexpr int Karet = 5000;
std::string sklad;
std::string dlKernel;
std::string dlLibpq;

std::string NovyDodaciList(PGconn* admin, const char* nazev)
{
    const std::string id = Value(admin, (std::string("SELECT CREATE_OBJCT('OBDODLVY', '") + nazev + "')").c_str());
    Exec(admin, ("UPDATE TDOLIS SET ID_SKLAD_DOLIS = " + sklad + " WHERE ID_DOLIS = " + id).c_str());
    Exec(admin, ("UPDATE TDOKLA SET UCEL_DODAV_DOKLA = 'NZ' WHERE ID_DOKLA = " + id).c_str());
    return id;
}

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    sklad = Value(admin, "SELECT CREATE_OBJCT('OBSLDKSK', 'Sklad kompletního stavu')");
    Exec(admin, ("INSERT INTO TSLOZK (ID_SLOZK) VALUES (" + sklad + ") ON CONFLICT DO NOTHING").c_str());
    Exec(admin, ("INSERT INTO TSLDKL (ID_SLDKL) VALUES (" + sklad + ") ON CONFLICT DO NOTHING").c_str());
    Exec(admin, ("INSERT INTO TSLSKL (ID_SLSKL) VALUES (" + sklad + ") ON CONFLICT DO NOTHING").c_str());
    // The stock products, each with its card in the warehouse holding
    // 1 to 50 pieces.
    Exec(admin, ("CREATE TEMPORARY TABLE produkty AS SELECT CREATE_OBJCT('OBPDSK', 'Zboží ' || g) AS id, g "
                 "FROM generate_series(1, " + std::to_string(Karet) + ") g").c_str());
    Exec(admin, "UPDATE TPRODU SET MER_JED_PRODU = 'ks' WHERE ID_PRODU IN (SELECT id FROM produkty)");
    Exec(admin, ("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
                 "SELECT DEJ_CIS_ID(), 178, id, " + sklad + ", 'OBPDSK', 'OBSLDKSK' FROM produkty").c_str());
    Exec(admin, ("INSERT INTO TVASKL (ID_VASKL, ZUST_MNOZ_VASKL, ZUST_NM_VASKL, JEDN_CENA_VASKL) "
                 "SELECT v.ID_VAZBY, 1 + p.g % 50, (1 + p.g % 50) * 10, 10 FROM TVAZBY v JOIN produkty p "
                 "ON p.id = v.ID_A_VAZBY WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_B_VAZBY = " + sklad).c_str());
    dlKernel = NovyDodaciList(admin, "Dodací list jádra");
    dlLibpq = NovyDodaciList(admin, "Dodací list dvojčete");
    for (const char* tabulka : {"TOBJCT", "TVAZBY", "TVASKL", "TPRODU", "TDOKOV"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
}

// The procedure's statement by hand: the note locked, its warehouse and
// purpose read, one row per card with stock less what the note holds.
std::string Dvojce(const std::string& dl)
{
    return "BEGIN; SELECT 1 FROM TDOLIS WHERE ID_DOLIS = " + dl + " FOR UPDATE; "
           "INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_DOLIS_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, MNOZ_DL_DOKOV, "
           "STAV_OBJED_DOKOV, UCEL_DODAVKY_DOKOV, PORADI_DOKOV) "
           "SELECT " + dl + ", " + dl + ", k.produkt, o.NAZEV_OBJCT, p.MER_JED_PRODU, k.mnoz - coalesce(n.mnoz, 0), 'N', 'NZ', "
           "(SELECT coalesce(max(PORADI_DOKOV), 0) FROM TDOKOV WHERE ID_DOLIS_DOKOV = " + dl + ") "
           "+ row_number() OVER (ORDER BY o.NAZEV_OBJCT, k.produkt) "
           "FROM (SELECT v.ID_A_VAZBY AS produkt, sum(s.ZUST_MNOZ_VASKL) AS mnoz FROM TVAZBY v "
           "JOIN TVASKL s ON s.ID_VASKL = v.ID_VAZBY WHERE v.ID_ROLES_VAZBY = 178 AND v.ID_B_VAZBY = " + sklad +
           " GROUP BY v.ID_A_VAZBY) k "
           "JOIN TOBJCT o ON o.ID_OBJCT = k.produkt AND o.TRIDA_OBJCT LIKE 'OBPDSK%' "
           "JOIN TPRODU p ON p.ID_PRODU = k.produkt "
           "LEFT JOIN (SELECT ID_PRODU_DOKOV AS produkt, sum(MNOZ_DL_DOKOV) AS mnoz FROM TDOKOV "
           "WHERE ID_DOLIS_DOKOV = " + dl + " GROUP BY ID_PRODU_DOKOV) n ON n.produkt = k.produkt "
           "WHERE k.mnoz - coalesce(n.mnoz, 0) > 0; COMMIT";
}

void PlneniZeSkladu(benchmark::State& state)
{
    TSezeni sezeni(application);
    PGconn* admin = BranchConnect(application);
    PGconn* conn = BranchConnect(application);
    const TKDotaz plneni = PrikazPlneniZeSkladu(QString::fromStdString(dlKernel));
    const std::string dvojce = Dvojce(dlLibpq);
    const auto vyprazdni = [&](const std::string& dl) {
        Exec(admin, ("DELETE FROM TDOKOV WHERE ID_DOLIS_DOKOV = " + dl).c_str());
    };
    Alternate(
        state, [&] { sezeni.Session->ProvedSQL(plneni.Sql, plneni.Args); }, [&] { Exec(conn, dvojce.c_str()); },
        [&] { vyprazdni(dlKernel); }, [&] { vyprazdni(dlLibpq); });
    const std::string radku = Value(admin, ("SELECT count(*) FROM TDOKOV WHERE ID_DOLIS_DOKOV = " + dlKernel).c_str());
    const std::string radkuDvojcete = Value(admin, ("SELECT count(*) FROM TDOKOV WHERE ID_DOLIS_DOKOV = " + dlLibpq).c_str());
    if (radku != std::to_string(Karet) || radkuDvojcete != radku)
        std::fprintf(stderr, "rows: %s through the session, %s by the twin\n", radku.c_str(), radkuDvojcete.c_str());
    PQfinish(conn);
    PQfinish(admin);
}
BENCHMARK(PlneniZeSkladu)->UseManualTime()->Apply(StepIterations);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
