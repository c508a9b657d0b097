// A balance sheet generated over a year: a chart of 2,000 analytic
// accounts (100 synthetic ones of twenty each, every tenth a correction
// account), 100,000 rows of the main ledger (twelve part periods, four or
// five centres), a statement of 100 first-wave rows (the twenty accounts of
// one synthetic account each, both signs), ten rows of the second wave
// summing ten rows each and a total of the third; generated through the
// kernel's session as the books module does it (UKV_DELEJ_VYKAZ through
// the shared stored procedure) beside the same waves written as plain SQL
// through libpq in one transaction. The two sides run in turn. Goal:
// within 1.5x; LUMRA_BENCH_ITERATIONS sets the iterations (else three
// seconds of them). Starts a private server in a temporary folder and
// imports the built master branch into it.
#include "BenchSession.h"
#include "app/accounting/model/KVykazy.h"

namespace {

using namespace bench;

// Names the branch that Setup fills. BalanceSheet opens both of its connections by the same name,
// so this constant is the only link between the prepared data and the measurement.
const char* const application = "bench_vykazy";
// Kept as text because it is spliced into Setup's SQL, bound as $1 by Proved and parsed by
// std::stoll for the kernel. It must stay a plain decimal number.
const char* const Vykaz = "990001";

// The order of the inserts matters: the analytic accounts are read back to build the ledger and
// the assignment, and the statement's rows must exist before accounts can be joined to them.
void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    // Accounts 800 to 899; s = 7 gives '807'.
    Exec(admin, "INSERT INTO TUROZS (UCET_UROZS, IDI_UCOBD_UROZS, NAZEV_UROZS, TYP_RV_UROZS) "
                "SELECT '8' || lpad(s::text, 2, '0'), 2026, 'Účet ' || s, 'R' FROM generate_series(0, 99) s "
                "ON CONFLICT DO NOTHING");
    // For s = 7 and a = 10 the account is '807-010'. Only a = 10 and a = 20 are corrections, so
    // two of each twenty go to the correction columns.
    Exec(admin, "INSERT INTO TUROZA (UCET_UROZA, IDI_UCOBD_UROZA, UCET_UROZS_UROZA, NAZEV_UROZA, KOREKCE_UROZA) "
                "SELECT '8' || lpad(s::text, 2, '0') || '-' || lpad(a::text, 3, '0'), 2026, '8' || lpad(s::text, 2, '0'), "
                "'Analytický ' || a, a % 10 = 0 FROM generate_series(0, 99) s, generate_series(1, 20) a "
                "ON CONFLICT DO NOTHING");
    // 2,000 accounts by 12 periods by four centres give 96,000 rows; S4, added for about every
    // sixth account, brings them near 100,000. The opening balance sits in the first period only
    // and runs from -300 to 699, so both signs occur. With _recnum 1234 it is 234 - 300 = -66, and
    // period 1 has 534 debit and 585 credit.
    Exec(admin, "INSERT INTO THLKNI (UCET_HLKNI, STRED_HLKNI, IDI_DUCOB_HLKNI, ZUST_POC_HLKNI, OBRAT_MD_HLKNI, "
                "OBRAT_DAL_HLKNI) "
                "SELECT a.UCET_UROZA, c.stred, 202600 + m, CASE WHEN m = 1 THEN (a._recnum % 1000) - 300 ELSE 0 END, "
                "(a._recnum * m) % 700, (a._recnum + m) % 650 "
                "FROM TUROZA a CROSS JOIN generate_series(1, 12) m "
                "CROSS JOIN (VALUES (''), ('S1'), ('S2'), ('S3'), ('S4')) c(stred) "
                "WHERE a.IDI_UCOBD_UROZA = 2026 AND a.UCET_UROZA LIKE '8__-%' "
                "AND (c.stred <> 'S4' OR a._recnum % 6 = 0) ON CONFLICT DO NOTHING");
    Exec(admin, (std::string("INSERT INTO TUVYHL (ID_UVYHL, NAZEV_UVYHL, IDI_UCOBD_UVYHL, TYP_UVYHL) VALUES (") + Vykaz +
                 ", 'Rozvaha', 2026, 'R')").c_str());
    // Rows R000 to R099. The odd ones have the sign turned, so a balance of -264 is stored in R007
    // as 264.
    Exec(admin, (std::string("INSERT INTO TUVYOB (ID_UVYHL_UVYOB, RADEK_UVYOB, PORADI_UVYOB, NAZEV_UVYOB, VLNA_UVYOB, "
                             "OTOCIT_UVYOB) SELECT ") + Vykaz + ", 'R' || lpad(s::text, 3, '0'), s, 'Řádek ' || s, '00', "
                 "s % 2 = 1 FROM generate_series(0, 99) s").c_str());
    // For k = 3 the row is S03 at position 103 and its formula is R030+R031 and on to R039. The
    // hand-written SQL doesn't read this formula but groups by the first two digits of the R row,
    // so both must describe the same sums.
    Exec(admin, (std::string("INSERT INTO TUVYOB (ID_UVYHL_UVYOB, RADEK_UVYOB, PORADI_UVYOB, NAZEV_UVYOB, VLNA_UVYOB, "
                             "SQL_PLUS_UVYOB) SELECT ") + Vykaz + ", 'S' || lpad(k::text, 2, '0'), 100 + k, 'Součet ' || k, "
                 "'01', (SELECT string_agg('R' || lpad((k * 10 + j)::text, 3, '0'), '+') FROM generate_series(0, 9) j) "
                 "FROM generate_series(0, 9) k").c_str());
    Exec(admin, (std::string("INSERT INTO TUVYOB (ID_UVYHL_UVYOB, RADEK_UVYOB, PORADI_UVYOB, NAZEV_UVYOB, VLNA_UVYOB, "
                             "SQL_PLUS_UVYOB) VALUES (") + Vykaz + ", 'C', 200, 'Celkem', '02', "
                 "'S00+S01+S02+S03+S04+S05+S06+S07+S08+S09')").c_str());
    // '807-010' gives '07' and so row R007. The plus and minus targets are the same row, so an
    // account stays on its row whatever the sign of its balance.
    Exec(admin, (std::string("INSERT INTO TUDVYA (UCET_UROZA_UDVYA, IDI_UCOBD_UDVYA, ID_UVYOB_PLUS_UDVYA, "
                             "ID_UVYOB_MINUS_UDVYA) SELECT a.UCET_UROZA, 2026, o.ID_UVYOB, o.ID_UVYOB FROM TUROZA a "
                             "JOIN TUVYOB o ON o.ID_UVYHL_UVYOB = ") + Vykaz +
                 " AND o.RADEK_UVYOB = 'R0' || substr(a.UCET_UROZA, 2, 2) "
                 "WHERE a.IDI_UCOBD_UROZA = 2026 AND a.UCET_UROZA LIKE '8__-%'").c_str());
    // VACUUM cannot run inside a transaction block, so each table gets its own call. Fresh
    // statistics let the planner see the bulk rows before the timing starts.
    for (const char* tabulka : {"TUROZS", "TUROZA", "THLKNI", "TUVYOB", "TUDVYA"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
}

// The generation's waves by hand: the balances at the range's two ends,
// the first wave by the assignment, the two summation waves, the moment.
const char* const HandWritten =
    "BEGIN;"
    "DROP TABLE IF EXISTS pg_temp.ruc_zustatky;"
    "CREATE TEMP TABLE ruc_zustatky AS "
    "SELECT a.UCET_UROZA AS ucet, a.KOREKCE_UROZA AS korekce, z.poc, z.kon FROM TUROZA a "
    "JOIN (SELECT x.UCET_HLKNI, sum(x.poc) AS poc, sum(x.kon) AS kon FROM (SELECT h.UCET_HLKNI, "
    " (array_agg(h.ZUST_POC_HLKNI ORDER BY h.IDI_DUCOB_HLKNI))[1] "
    "  + coalesce(sum(h.OBRAT_MD_HLKNI - h.OBRAT_DAL_HLKNI) FILTER (WHERE h.IDI_DUCOB_HLKNI < 202601), 0) AS poc, "
    " (array_agg(h.ZUST_POC_HLKNI ORDER BY h.IDI_DUCOB_HLKNI))[1] + sum(h.OBRAT_MD_HLKNI - h.OBRAT_DAL_HLKNI) AS kon "
    " FROM THLKNI h JOIN TDUCOB t ON t.IDI_DUCOB = h.IDI_DUCOB_HLKNI "
    " WHERE t.IDI_UCOBD_DUCOB = 2026 AND h.IDI_DUCOB_HLKNI <= 202612 GROUP BY h.UCET_HLKNI, h.STRED_HLKNI) x "
    " GROUP BY x.UCET_HLKNI) z ON z.UCET_HLKNI = a.UCET_UROZA WHERE a.IDI_UCOBD_UROZA = 2026;"
    "UPDATE TUVYOB SET POC_BR_UVYOB = 0, POC_KOR_UVYOB = 0, KON_BR_UVYOB = 0, KON_KOR_UVYOB = 0 "
    "WHERE ID_UVYHL_UVYOB = $1::bigint;"
    "UPDATE TUVYOB o SET POC_BR_UVYOB = y.pb * y.zn, POC_KOR_UVYOB = y.pk * y.zn, KON_BR_UVYOB = y.kb * y.zn, "
    " KON_KOR_UVYOB = y.kk * y.zn "
    "FROM (SELECT p.radek, CASE WHEN ro.OTOCIT_UVYOB THEN -1 ELSE 1 END AS zn, sum(p.pb) AS pb, sum(p.pk) AS pk, "
    " sum(p.kb) AS kb, sum(p.kk) AS kk FROM ("
    "  SELECT CASE WHEN z.poc >= 0 THEN d.ID_UVYOB_PLUS_UDVYA ELSE d.ID_UVYOB_MINUS_UDVYA END AS radek, "
    "   CASE WHEN z.korekce THEN 0 ELSE z.poc END AS pb, CASE WHEN z.korekce THEN z.poc ELSE 0 END AS pk, 0 AS kb, 0 AS kk "
    "  FROM TUDVYA d JOIN ruc_zustatky z ON z.ucet = d.UCET_UROZA_UDVYA WHERE d.IDI_UCOBD_UDVYA = 2026 "
    "  UNION ALL "
    "  SELECT CASE WHEN z.kon >= 0 THEN d.ID_UVYOB_PLUS_UDVYA ELSE d.ID_UVYOB_MINUS_UDVYA END, 0, 0, "
    "   CASE WHEN z.korekce THEN 0 ELSE z.kon END, CASE WHEN z.korekce THEN z.kon ELSE 0 END "
    "  FROM TUDVYA d JOIN ruc_zustatky z ON z.ucet = d.UCET_UROZA_UDVYA WHERE d.IDI_UCOBD_UDVYA = 2026) p "
    " JOIN TUVYOB ro ON ro.ID_UVYOB = p.radek AND ro.ID_UVYHL_UVYOB = $1::bigint AND ro.VLNA_UVYOB = '00' "
    " GROUP BY p.radek, ro.OTOCIT_UVYOB) y WHERE o.ID_UVYOB = y.radek;"
    "UPDATE TUVYOB o SET POC_BR_UVYOB = s.pb, POC_KOR_UVYOB = s.pk, KON_BR_UVYOB = s.kb, KON_KOR_UVYOB = s.kk "
    "FROM (SELECT 'S' || substr(r.RADEK_UVYOB, 2, 2) AS cil, sum(r.POC_BR_UVYOB) AS pb, sum(r.POC_KOR_UVYOB) AS pk, "
    " sum(r.KON_BR_UVYOB) AS kb, sum(r.KON_KOR_UVYOB) AS kk FROM TUVYOB r "
    " WHERE r.ID_UVYHL_UVYOB = $1::bigint AND r.VLNA_UVYOB = '00' GROUP BY 1) s "
    "WHERE o.ID_UVYHL_UVYOB = $1::bigint AND o.RADEK_UVYOB = s.cil;"
    "UPDATE TUVYOB o SET POC_BR_UVYOB = s.pb, POC_KOR_UVYOB = s.pk, KON_BR_UVYOB = s.kb, KON_KOR_UVYOB = s.kk "
    "FROM (SELECT sum(r.POC_BR_UVYOB) AS pb, sum(r.POC_KOR_UVYOB) AS pk, sum(r.KON_BR_UVYOB) AS kb, "
    " sum(r.KON_KOR_UVYOB) AS kk FROM TUVYOB r WHERE r.ID_UVYHL_UVYOB = $1::bigint AND r.VLNA_UVYOB = '01') s "
    "WHERE o.ID_UVYHL_UVYOB = $1::bigint AND o.RADEK_UVYOB = 'C';"
    "UPDATE TUVYHL SET DT_GENER_UVYHL = localtimestamp, IDI_DUCOB_OD_UVYHL = 202601, IDI_DUCOB_DO_UVYHL = 202612, "
    " IDS_USEKY_UVYHL = NULL, IDS_STRED_UVYHL = NULL WHERE ID_UVYHL = $1::bigint;"
    "COMMIT";

// Runs one statement. An error is only printed; inside the transaction PostgreSQL then refuses the
// following statements, and the final COMMIT ends as a rollback.
void Proved(PGconn* conn, const std::string& prikaz)
{
    const char* hodnoty[] = {Vykaz};
    // BEGIN, COMMIT and the temporary table's statements have no $1, and the server rejects a bind
    // whose parameter count differs from the statement's. No types are passed, hence the ::bigint
    // casts in the text.
    const int pocet = prikaz.find("$1") != std::string::npos ? 1 : 0;
    PGresult* r = PQexecParams(conn, prikaz.c_str(), pocet, nullptr, hodnoty, nullptr, nullptr, 0);
    if (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK)
        std::fprintf(stderr, "libpq: %s\n", PQerrorMessage(conn));
    PQclear(r);
}

void BalanceSheet(benchmark::State& state)
{
    TSezeni sezeni(application, TLocalServer::SuperUser);
    PGconn* conn = BranchConnect(application, TLocalServer::SuperUser);
    // PQexecParams takes one command per call, so the text is cut at semicolons into nine commands
    // before the timing. This holds only while no literal in the text contains a semicolon.
    std::vector<std::string> prikazy;
    for (std::string zbytek = HandWritten; !zbytek.empty();) {
        const std::size_t konec = zbytek.find(';');
        prikazy.push_back(zbytek.substr(0, konec));
        // The last command has no semicolon. Without the npos test, npos + 1 would wrap to 0 and
        // the loop would never end.
        zbytek = konec == std::string::npos ? std::string() : zbytek.substr(konec + 1);
    }
    const auto kernel = [&] {
        // The range 202601 to 202612 is also written out in the hand-written SQL; change both
        // together, or the sides compute different balances.
        const KVykazy::TVysledek v = KVykazy::Generuj(*sezeni.Session, {std::stoll(Vykaz), 202601, 202612,
                                                                         KVykazy::rzCelaOrganizace, QString()});
        if (!v.Ok)
            std::fprintf(stderr, "UKV_DELEJ_VYKAZ: %s\n", qPrintable(v.Chyba));
    };
    // The commands must keep their order: the balances feed the R rows, those the S rows, and
    // those the total C. The temporary table outlives COMMIT on this connection, which is why each
    // pass drops it first.
    const auto libpq = [&] {
        for (const std::string& p : prikazy)
            Proved(conn, p);
    };
    Alternate(state, kernel, libpq);
    PQfinish(conn);
}
// With manual time the three seconds are counted from the times reported to the state, not from
// the loop's own clock.
BENCHMARK(BalanceSheet)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
