// Posting a 50-row document: the server's switch PAN_ZAUCTOVAN_DOKLA (its
// checks, 50 journal entries linked to the document, the ledger's rows)
// beside the same journal inserts and ledger upserts written by hand in one
// libpq transaction (goal: within 1.5x). The documents, issued, are made
// untimed before each step. LUMRA_BENCH_ITERATIONS sets the iterations
// (else three seconds of them). Starts a private server in a temporary
// folder and imports the built master branch into it.
#include "BenchSession.h"
#include "nonvisual/framework/KSQLArgs.h"

namespace {

using namespace bench;

const char* const application = "bench_zauctovani";
constexpr int Rows = 50;
constexpr int History = 200;

// A new issued internal document with one base pre-contation a row.
std::string NovyDoklad(PGconn* admin)
{
    const std::string id = Value(admin, "SELECT CREATE_OBJCT('OBDOIN', 'Interní doklad')");
    Exec(admin, ("UPDATE TOBJCT SET DAT_VZNIK_OBJCT = '2026-06-15', CISLO_OBJCT = 'ID-' || ID_OBJCT WHERE ID_OBJCT = " + id)
                    .c_str());
    Exec(admin, ("WITH p AS (INSERT INTO TDOKPU (ID_DOKLA_DOKPU, DRUH_DOKPU, UCET_MD_DOKPU, UCET_DAL_DOKPU, NAZEV_DOKPU) "
                 "SELECT " + id + ", 'Z', '311-001', '604-001', 'Řádek ' || g FROM generate_series(1, " +
                 std::to_string(Rows) + ") g RETURNING ID_DOKPU) "
                 "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKPU_Z_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_Z_NM_DOKOB) "
                 "SELECT " + id + ", ID_DOKPU, 100, 100 FROM p").c_str());
    Exec(admin, ("CALL PAN_VYSTAVEN_DOKLA(" + id + ", true, true)").c_str());
    return id;
}

// The chart's two accounts and a firm's history of posted documents, its
// statistics taken: on empty tables each session kept plans that scan them
// (the foreign keys' checks among them), and the first repetition slowed
// with every row it wrote, on both sides alike.
void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    Exec(admin, "INSERT INTO TUROZS (UCET_UROZS, IDI_UCOBD_UROZS, NAZEV_UROZS, TYP_RV_UROZS) VALUES "
                "('311', 2026, 'Odběratelé', 'R'), ('604', 2026, 'Tržby za zboží', 'V')");
    Exec(admin, "INSERT INTO TUROZA (UCET_UROZA, IDI_UCOBD_UROZA, UCET_UROZS_UROZA, NAZEV_UROZA) VALUES "
                "('311-001', 2026, '311', 'Odběratelé'), ('604-001', 2026, '604', 'Tržby za zboží')");
    for (int i = 0; i < History; ++i)
        Exec(admin, ("CALL PAN_ZAUCTOVAN_DOKLA(" + NovyDoklad(admin) + ", true, true)").c_str());
    Exec(admin, "VACUUM ANALYZE");
    PQfinish(admin);
}

void Zauctovani(benchmark::State& state)
{
    TSezeni sezeni(application);
    PGconn* admin = BranchConnect(application);
    PGconn* conn = BranchConnect(application);
    std::string dokladServer;
    std::string dokladLibpq;
    Alternate(
        state,
        [&] {
            sezeni.Session->ProvedSQL(QStringLiteral("CALL PAN_ZAUCTOVAN_DOKLA(:<IdObjct, true, true)"),
                                      {SQLArgId(QStringLiteral("IdObjct"), QString::fromStdString(dokladServer))});
        },
        [&] {
            // The entries and the ledger by hand: the document locked, its
            // pre-contations' sums, an entry and its link each, one upsert
            // per ledger row, the flag. Each row's pre-contation is read by
            // its key, as the routine reads it: joined freely, the planner
            // (its estimate of a document's rows growing with the table
            // between two analyses) soon read the whole table of them.
            Exec(conn, "BEGIN");
            Exec(conn, ("SELECT 1 FROM TDOKLA WHERE ID_DOKLA = " + dokladLibpq + " FOR UPDATE").c_str());
            PGresult* pu = PQexec(conn, ("SELECT p.ID_DOKPU, sum(b.CASTKA_Z_NM_DOKOB) FROM TDOKOB b CROSS JOIN LATERAL "
                                         "(SELECT ID_DOKPU FROM TDOKPU WHERE ID_DOKPU = b.ID_DOKPU_Z_DOKOB OFFSET 0) p "
                                         "WHERE b.ID_DOKLA_DOKOB = " + dokladLibpq + " GROUP BY 1 ORDER BY 1").c_str());
            for (int i = 0; i < PQntuples(pu); ++i) {
                const char* params[] = {PQgetvalue(pu, i, 0), PQgetvalue(pu, i, 1), dokladLibpq.c_str()};
                PQclear(PQexecParams(conn,
                                     "WITH e AS (INSERT INTO TUDENI (TEXT_UDENI, CASTKA_UDENI, DATUM_UCTO_UDENI, UCET_MD_UDENI, "
                                     "UCET_DAL_UDENI, IDI_DUCOB_UDENI, ID_DOKPU_UDENI) VALUES ('Řádek', $2::numeric, "
                                     "DATE '2026-06-15', '311-001', '604-001', 202606, $1::bigint) RETURNING ID_UDENI) "
                                     "INSERT INTO TUDENO (ID_UDENI_UDENO, ID_OBJCT_UDENO) SELECT ID_UDENI, $3::bigint FROM e",
                                     3, nullptr, params, nullptr, nullptr, 0));
            }
            PQclear(pu);
            for (const char* strana : {"OBRAT_MD_HLKNI", "OBRAT_DAL_HLKNI"}) {
                const std::string ucet = std::string(strana) == "OBRAT_MD_HLKNI" ? "311-001" : "604-001";
                Exec(conn, ("INSERT INTO THLKNI (UCET_HLKNI, STRED_HLKNI, IDI_DUCOB_HLKNI, " + std::string(strana) +
                            ") VALUES ('" + ucet + "', '', 202606, " + std::to_string(Rows * 100) +
                            ") ON CONFLICT (UCET_HLKNI, STRED_HLKNI, IDI_DUCOB_HLKNI) DO UPDATE SET " + strana + " = THLKNI." +
                            strana + " + excluded." + strana).c_str());
            }
            Exec(conn, ("UPDATE TDOKLA SET ZAUCTOVAN_DOKLA = true WHERE ID_DOKLA = " + dokladLibpq).c_str());
            Exec(conn, "COMMIT");
        },
        [&] { dokladServer = NovyDoklad(admin); }, [&] { dokladLibpq = NovyDoklad(admin); });
    PQfinish(conn);
    PQfinish(admin);
}
BENCHMARK(Zauctovani)->UseManualTime()->Apply(StepIterations);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
