// The VAT return of a year: 10,000 posted documents of 2026 with 100,000
// VAT rows in three kinds spread over the twelve monthly periods, the
// return generated period by period through the kernel's session as the
// VAT return window does it (UKV_DELEJ_VYKAZ_DPH through the shared stored
// procedure), beside the same aggregate SELECT and writes through plain
// libpq in one transaction per period. The two sides run in turn. Goal:
// within 1.5x; LUMRA_BENCH_ITERATIONS sets the iterations (else three
// seconds of them). Starts a private server in a temporary folder and
// imports the built master branch into it; the rows are written with the
// triggers off.
#include "BenchSession.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "platform/data/TParams.h"

namespace {

using namespace bench;

const char* const application = "bench_vykazdph";
const char* const Dic = "CZ25596641";
constexpr long long FirstId = 100000000;
constexpr int Documents = 10000;
constexpr int RowsPerDocument = 10;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    Exec(admin, "SET session_replication_role = replica");
    const std::string first = std::to_string(FirstId);
    Exec(admin, ("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT) "
                 "SELECT " + first + " + g, 'OBDODDPR', 'Faktura ' || g, Dej_Id_Uziv(), 'R' "
                 "FROM generate_series(1, " + std::to_string(Documents) + ") g").c_str());
    Exec(admin, ("INSERT INTO TDOKLA (ID_DOKLA, IDI_DPHOB_DOKLA, VYSTAVEN_DOKLA, ZAUCTOVAN_DOKLA) "
                 "SELECT ID_OBJCT, 202601 + (ID_OBJCT % 12), true, true FROM TOBJCT WHERE ID_OBJCT > " + first).c_str());
    // Basic and reduced rate issued, basic rate received; every seventh
    // issued row a reduction (the VAT account on the debit side).
    Exec(admin, ("INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, IDI_DPHDR_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU) "
                 "SELECT d.ID_DOKLA, 'D', (ARRAY[1, 2, 7])[1 + r % 3], "
                 "CASE WHEN r % 3 = 2 THEN '343-121' WHEN r % 7 = 0 THEN '343-021' END, "
                 "CASE WHEN r % 3 <> 2 AND r % 7 <> 0 THEN '343-021' END "
                 "FROM TDOKLA d CROSS JOIN generate_series(1, " + std::to_string(RowsPerDocument) + ") r "
                 "WHERE d.ID_DOKLA > " + first).c_str());
    Exec(admin, ("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKPU_D_DOKOB, CASTKA_Z_NM_DOKOB, CASTKA_D_NM_DOKOB) "
                 "SELECT ID_DOKLA_DOKPU, ID_DOKPU, 100 + ID_DOKPU % 900, round((100 + ID_DOKPU % 900) * 0.21, 2) "
                 "FROM TDOKPU WHERE ID_DOKLA_DOKPU > " + first).c_str());
    Exec(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TOBJCT", "TDOKLA", "TDOKPU", "TDOKOB"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
}

// The generation's work by hand, one transaction per period.
const char* const HandWritten =
    "BEGIN;"
    "SELECT 1 FROM TDPHOB WHERE IDI_DPHOB = $1::integer FOR NO KEY UPDATE;"
    "DELETE FROM TDPHVY WHERE IDI_DPHOB_DPHVY = $1::integer AND VATNO_DPHVY = $2 AND NOT RUCNE_DPHVY;"
    "INSERT INTO TDPHVY (IDI_DPHOB_DPHVY, VATNO_DPHVY, IDI_DPHDR_DPHVY, ZAKL_DPHVY, DPH_DPHVY) "
    "SELECT $1::integer, $2, k.IDI_DPHDR, coalesce(s.zakl, 0), coalesce(s.dph, 0) FROM TDPHDR k LEFT JOIN ("
    " SELECT p.IDI_DPHDR_DOKPU AS druh,"
    "  round(sum(b.CASTKA_Z_NM_DOKOB * CASE WHEN (h.STRANA_DPH_UCTU_DPHDR = 'D' AND p.UCET_MD_DOKPU = h.UCET_DAL_DPHDR)"
    "   OR (h.STRANA_DPH_UCTU_DPHDR = 'M' AND p.UCET_DAL_DOKPU = h.UCET_MD_DPHDR) THEN -1 ELSE 1 END), 2) AS zakl,"
    "  round(sum(b.CASTKA_D_NM_DOKOB * CASE WHEN (h.STRANA_DPH_UCTU_DPHDR = 'D' AND p.UCET_MD_DOKPU = h.UCET_DAL_DPHDR)"
    "   OR (h.STRANA_DPH_UCTU_DPHDR = 'M' AND p.UCET_DAL_DOKPU = h.UCET_MD_DPHDR) THEN -1 ELSE 1 END), 2) AS dph"
    " FROM TDOKLA d JOIN TDOKPU p ON p.ID_DOKLA_DOKPU = d.ID_DOKLA AND p.DRUH_DOKPU = 'D'"
    " JOIN TDPHDR h ON h.IDI_DPHDR = p.IDI_DPHDR_DOKPU JOIN TDOKOB b ON b.ID_DOKPU_D_DOKOB = p.ID_DOKPU"
    " WHERE d.IDI_DPHOB_DOKLA = $1::integer AND d.ZAUCTOVAN_DOKLA GROUP BY p.IDI_DPHDR_DOKPU) s ON s.druh = k.IDI_DPHDR "
    "WHERE k.STAT_DPHDR = 'CZ' AND k.IDI_DPHOB_OD_DPHDR <= $1::integer "
    " AND (k.IDI_DPHOB_DO_DPHDR >= $1::integer OR k.IDI_DPHOB_DO_DPHDR IS NULL) "
    "ON CONFLICT (IDI_DPHOB_DPHVY, VATNO_DPHVY, IDI_DPHDR_DPHVY) DO NOTHING;"
    "UPDATE TDPHHL SET DT_GENER_DPHHL = localtimestamp(0), IDI_DPHOB_GENER_DPHHL = $1::integer "
    " FROM TDPHOB WHERE IDI_DPHOB = $1::integer AND IDI_DPHHL = IDI_DPHHL_DPHOB;"
    "COMMIT";

// One statement of the hand-written text with the period and number bound.
void Proved(PGconn* conn, const std::string& prikaz, int obdobi)
{
    const std::string o = std::to_string(obdobi);
    const char* hodnoty[] = {o.c_str(), Dic};
    const int pocet = prikaz.find("$2") != std::string::npos ? 2 : prikaz.find("$1") != std::string::npos ? 1 : 0;
    PGresult* r = PQexecParams(conn, prikaz.c_str(), pocet, nullptr, hodnoty, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
        std::fprintf(stderr, "libpq: %s\n", PQerrorMessage(conn));
    PQclear(r);
}

void Year(benchmark::State& state)
{
    TSezeni sezeni(application, TLocalServer::SuperUser);
    PGconn* conn = BranchConnect(application, TLocalServer::SuperUser);
    std::vector<std::string> prikazy;
    for (std::string zbytek = HandWritten; !zbytek.empty();) {
        const std::size_t konec = zbytek.find(';');
        prikazy.push_back(zbytek.substr(0, konec));
        zbytek = konec == std::string::npos ? std::string() : zbytek.substr(konec + 1);
    }
    const auto kernel = [&] {
        TKSQLQuovaStoredProc& proc = *sezeni.Session->StProcPomocny();
        for (int mesic = 1; mesic <= 12; ++mesic) {
            proc.SetProcName(QStringLiteral("UKV_DELEJ_VYKAZ_DPH"));
            proc.ParamByName(QStringLiteral("DPHOBD"))->SetAsInteger(202600 + mesic);
            proc.ParamByName(QStringLiteral("VatNo"))->SetAsString(QString::fromLatin1(Dic));
            proc.Execute();
        }
    };
    const auto libpq = [&] {
        for (int mesic = 1; mesic <= 12; ++mesic)
            for (const std::string& p : prikazy)
                Proved(conn, p, 202600 + mesic);
    };
    Alternate(state, kernel, libpq);
    PQfinish(conn);
}
BENCHMARK(Year)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
