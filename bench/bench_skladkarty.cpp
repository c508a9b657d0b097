// The stock ledger: the valuation and state of a card with 100,000
// movements over a year (its average price and its quantity and value at a
// day in the middle) through the client's statements beside a plain libpq
// twin summing the same rows with one hand-written query (goal: within
// 1.5x; the ledger reads the part periods' turnovers and one month of
// movements, the twin sums every movement up to the day); and issuing a 200-row warehouse document through Skl_Vystav
// beside the same statements written by hand in one transaction through
// libpq (goal: within 2x). The documents to issue are made untimed before
// each step. LUMRA_BENCH_ITERATIONS sets the iterations (else three seconds
// of them). And the warehouse viewer's stock state with its valuation
// (StavSkladu) over a warehouse of 20,000 cards and 100,000 document rows
// beside one hand-written grouped query through libpq (goal: within 1.5x).
// Starts a private server in a temporary folder and imports the built
// master branch into it.
#include "BenchSession.h"
#include "app/stock/model/KSkladPV.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/model/TKSeznamObdobi.h"

namespace {

using namespace bench;

const char* const application = "bench_skladkarty";
constexpr int Movements = 100000;
constexpr int RowsIssued = 200;
constexpr int Cards = 20000;
std::string sklad;
std::string velkySklad;
std::string karta;
std::string produkty;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    sklad = Value(admin, "SELECT CREATE_OBJCT('OBSLDKSK', 'Sklad')");
    Exec(admin, ("INSERT INTO TSLOZK (ID_SLOZK) VALUES (" + sklad + ") ON CONFLICT DO NOTHING").c_str());
    Exec(admin, ("INSERT INTO TSLDKL (ID_SLDKL) VALUES (" + sklad + ") ON CONFLICT DO NOTHING").c_str());
    Exec(admin, ("INSERT INTO TSLSKL (ID_SLSKL) VALUES (" + sklad + ") ON CONFLICT DO NOTHING").c_str());
    const std::string produkt = Value(admin, "SELECT CREATE_OBJCT('OBPDSK', 'Šroub')");
    // One receipt of the year with a row for each movement.
    const std::string prijem = Value(admin, "SELECT CREATE_OBJCT('OBDOSKPR', 'Příjemka')");
    Exec(admin, ("UPDATE TOBJCT SET OTEC_OBJCT = " + sklad + ", DAT_VZNIK_OBJCT = '2026-01-02' WHERE ID_OBJCT = " + prijem)
                    .c_str());
    const std::string polozka = Value(admin, ("INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV) VALUES (" + prijem + ", " +
                                              produkt + ") RETURNING ID_DOKOV").c_str());
    Exec(admin, ("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB, CASTKA_Z_NM_DOKOB) VALUES (" + prijem +
                 ", " + polozka + ", 1, 10)").c_str());
    Exec(admin, ("CALL Skl_Vystav(" + prijem + ")").c_str());
    karta = Value(admin, ("SELECT ID_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 178 AND ID_A_VAZBY = " + produkt).c_str());
    // The further movements as the writer leaves them: receipts and issues
    // spread over the year's days, the card's state and the part periods'
    // turnovers their sums.
    Exec(admin, ("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB, CASTKA_Z_NM_DOKOB) SELECT " + prijem +
                 ", " + polozka + ", 1, 10 FROM generate_series(2, " + std::to_string(Movements) + ")").c_str());
    Exec(admin, ("INSERT INTO TSKPOH (ID_VASKL_SKPOH, ID_DOKOB_SKPOH, DT_VYSTAVENO_SKPOH, IDI_DUCOB_SKPOH, MNOZ_PRIJ_SKPOH, "
                 "MNOZ_VYD_SKPOH, CENA_PRIJ_SKPOH, CENA_VYD_SKPOH) "
                 "SELECT " + karta + ", b.ID_DOKOB, d.den, Dej_IDI_Ducob(d.den), "
                 "CASE WHEN n % 3 = 0 THEN 0 ELSE 2 END, CASE WHEN n % 3 = 0 THEN 1 ELSE 0 END, "
                 "CASE WHEN n % 3 = 0 THEN 0 ELSE 20 + n % 7 END, CASE WHEN n % 3 = 0 THEN 10 ELSE 0 END "
                 "FROM (SELECT ID_DOKOB, row_number() OVER (ORDER BY ID_DOKOB) AS n FROM TDOKOB WHERE ID_DOKLA_DOKOB = " +
                 prijem + " AND NOT EXISTS (SELECT 1 FROM TSKPOH WHERE ID_DOKOB_SKPOH = ID_DOKOB)) b, "
                 "LATERAL (SELECT DATE '2026-01-02' + (b.n % 360)::int AS den) d").c_str());
    Exec(admin, ("UPDATE TVASKL SET ZUST_MNOZ_VASKL = s.m, ZUST_NM_VASKL = s.c, JEDN_CENA_VASKL = round(s.c / s.m, 4) "
                 "FROM (SELECT sum(MNOZ_PRIJ_SKPOH - MNOZ_VYD_SKPOH) AS m, sum(CENA_PRIJ_SKPOH - CENA_VYD_SKPOH) AS c "
                 "FROM TSKPOH WHERE ID_VASKL_SKPOH = " + karta + ") s WHERE ID_VASKL = " + karta).c_str());
    Exec(admin, ("DELETE FROM TSKOBR WHERE ID_VASKL_SKOBR = " + karta).c_str());
    Exec(admin, ("INSERT INTO TSKOBR (ID_VASKL_SKOBR, IDI_DUCOB_SKOBR, POC_OPER_SKOBR, OMD_OPER_SKOBR, ODAL_OPER_SKOBR, "
                 "POC_NM_SKOBR, OMD_NM_SKOBR, ODAL_NM_SKOBR) SELECT " + karta + ", d, "
                 "coalesce(sum(mp - mv) OVER (ORDER BY d ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0), mp, mv, "
                 "coalesce(sum(cp - cv) OVER (ORDER BY d ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0), cp, cv "
                 "FROM (SELECT IDI_DUCOB_SKPOH AS d, sum(MNOZ_PRIJ_SKPOH) AS mp, sum(MNOZ_VYD_SKPOH) AS mv, "
                 "sum(CENA_PRIJ_SKPOH) AS cp, sum(CENA_VYD_SKPOH) AS cv FROM TSKPOH WHERE ID_VASKL_SKPOH = " + karta +
                 " GROUP BY 1) x").c_str());
    // The products of the issued documents, each with a card and stock.
    produkty = Value(admin, ("SELECT string_agg(CREATE_OBJCT('OBPDSK', 'Matice ' || g)::text, ',') "
                             "FROM generate_series(1, " + std::to_string(RowsIssued) + ") g").c_str());
    const std::string zasoba = Value(admin, "SELECT CREATE_OBJCT('OBDOSKPR', 'Zásoba')");
    Exec(admin, ("UPDATE TOBJCT SET OTEC_OBJCT = " + sklad + ", DAT_VZNIK_OBJCT = '2026-01-02' WHERE ID_OBJCT = " + zasoba)
                    .c_str());
    Exec(admin, ("WITH v AS (INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV) SELECT " + zasoba +
                 ", p FROM unnest('{" + produkty + "}'::bigint[]) p RETURNING ID_DOKOV) "
                 "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB, CASTKA_Z_NM_DOKOB) "
                 "SELECT " + zasoba + ", ID_DOKOV, 1000000, 1000000 FROM v").c_str());
    Exec(admin, ("CALL Skl_Vystav(" + zasoba + ")").c_str());
    // The large warehouse: its cards, and 240 issued documents (a receipt
    // and an issue in turn, twenty a month) of the 100,000 rows.
    velkySklad = Value(admin, "SELECT CREATE_OBJCT('OBSLDKSK', 'Velký sklad')");
    for (const char* tabulka : {"TSLOZK (ID_SLOZK)", "TSLDKL (ID_SLDKL)", "TSLSKL (ID_SLSKL)"})
        Exec(admin, (std::string("INSERT INTO ") + tabulka + " VALUES (" + velkySklad + ") ON CONFLICT DO NOTHING").c_str());
    Exec(admin, ("UPDATE TSLDKL SET UCET_ZASOB_SLDKL = '132000' WHERE ID_SLDKL = " + velkySklad).c_str());
    Exec(admin, ("WITH k AS (INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                 "TRIDA_B_VAZBY) SELECT DEJ_CIS_ID(), 178, " + produkt + ", " + velkySklad + ", 'OBPDSK', 'OBSLDKSK' "
                 "FROM generate_series(1, " + std::to_string(Cards) + ") RETURNING ID_VAZBY) "
                 "INSERT INTO TVASKL (ID_VASKL) SELECT ID_VAZBY FROM k").c_str());
    // The documents are made before they are changed: one statement sees
    // none of the rows its own calls insert.
    Exec(admin, "CREATE TEMP TABLE velke_doklady AS SELECT g, CREATE_OBJCT(CASE WHEN g % 2 = 0 THEN 'OBDOSKPR' "
                "ELSE 'OBDOSKVY' END, 'Doklad ' || g) AS id FROM generate_series(1, 240) g");
    Exec(admin, ("UPDATE TOBJCT SET OTEC_OBJCT = " + velkySklad + ", DUCOB_OBJCT = 202601 + (d.g - 1) / 20 "
                 "FROM velke_doklady d WHERE ID_OBJCT = d.id").c_str());
    Exec(admin, "UPDATE TDOKLA SET VYSTAVEN_DOKLA = true FROM velke_doklady d WHERE ID_DOKLA = d.id");
    Exec(admin, ("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, MNOZ_DOKOB, CASTKA_Z_NM_DOKOB) "
                 "SELECT d.id, 1, CASE WHEN d.g % 2 = 0 THEN 30 ELSE 20 END + n % 7 "
                 "FROM velke_doklady d, generate_series(1, " + std::to_string(Movements / 240 + 1) + ") n").c_str());
    for (const char* tabulka : {"TSKPOH", "TSKOBR", "TVASKL", "TDOKOB", "TDOKOV", "TOBJCT", "TDOKLA", "TVAZBY"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
}

// The card's average price and its quantity and value at midyear, as the
// turnover frame and the daily list ask for them.
void Oceneni(benchmark::State& state)
{
    TSezeni sezeni(application);
    PGconn* conn = BranchConnect(application);
    const QString id = QString::fromStdString(karta);
    const QDate den(2026, 7, 1);
    double kontrola = 0;
    Alternate(
        state,
        [&] {
            TKSQLConnection& s = *sezeni.Session;
            kontrola = s.DejSQLFloat(QStringLiteral("SET :Result = Dej_Skl_Cenu(:<IdKarty)"), 0,
                                     {SQLArgId(QStringLiteral("IdKarty"), id)});
            kontrola += s.DejSQLFloat(QStringLiteral("SET :Result = Dej_stav_zasob_d_oper( , :<IdKarty, :<Den)"), 0,
                                      {SQLArgId(QStringLiteral("IdKarty"), id), SQLArgDate(QStringLiteral("Den"), den)});
            kontrola += s.DejSQLCurrency(QStringLiteral("SET :Result = Dej_Stav_Zasob_D_NM( , :<IdKarty, :<Den)"), Currency(),
                                         {SQLArgId(QStringLiteral("IdKarty"), id), SQLArgDate(QStringLiteral("Den"), den)})
                             .ToDouble();
        },
        [&] {
            const char* params[] = {karta.c_str(), "2026-07-01"};
            PGresult* r = PQexecParams(conn,
                                       "SELECT (SELECT JEDN_CENA_VASKL FROM TVASKL WHERE ID_VASKL = $1::bigint), "
                                       "sum(MNOZ_PRIJ_SKPOH - MNOZ_VYD_SKPOH), sum(CENA_PRIJ_SKPOH - CENA_VYD_SKPOH) "
                                       "FROM TSKPOH WHERE ID_VASKL_SKPOH = $1::bigint AND DT_VYSTAVENO_SKPOH <= $2::date",
                                       2, nullptr, params, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_TUPLES_OK)
                std::fprintf(stderr, "twin: %s", PQerrorMessage(conn));
            PQclear(r);
        });
    benchmark::DoNotOptimize(kontrola);
    PQfinish(conn);
}
BENCHMARK(Oceneni)->UseManualTime()->Apply(StepIterations);

// A new issue of one piece of each of the 200 products.
std::string NovaVydejka(PGconn* admin)
{
    const std::string id = Value(admin, "SELECT CREATE_OBJCT('OBDOSKVY', 'Výdejka')");
    Exec(admin, ("UPDATE TOBJCT SET OTEC_OBJCT = " + sklad + ", DAT_VZNIK_OBJCT = '2026-06-15' WHERE ID_OBJCT = " + id)
                    .c_str());
    Exec(admin, ("WITH v AS (INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV) SELECT " + id +
                 ", p FROM unnest('{" + produkty + "}'::bigint[]) p RETURNING ID_DOKOV) "
                 "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, MNOZ_DOKOB, PORADI_DOKOB) "
                 "SELECT " + id + ", ID_DOKOV, 1, row_number() OVER () FROM v").c_str());
    return id;
}

void Vystaveni(benchmark::State& state)
{
    TSezeni sezeni(application);
    PGconn* admin = BranchConnect(application);
    PGconn* conn = BranchConnect(application);
    std::string dokladSkl;
    std::string dokladLibpq;
    Alternate(
        state,
        [&] {
            sezeni.Session->ProvedSQL(QStringLiteral("CALL Skl_Vystav(:<IdDokla)"),
                                      {SQLArgId(QStringLiteral("IdDokla"), QString::fromStdString(dokladSkl))});
        },
        [&] {
            // The writer's statements by hand: the rows, the cards locked in
            // order, each row's value, movement, card state and turnover.
            Exec(conn, "BEGIN");
            Exec(conn, ("SELECT 1 FROM TDOKLA WHERE ID_DOKLA = " + dokladLibpq + " FOR UPDATE").c_str());
            Exec(conn, ("SELECT 1 FROM TVASKL WHERE ID_VASKL IN (SELECT ID_VAZBY FROM TVAZBY WHERE ID_ROLES_VAZBY = 178 "
                        "AND ID_A_VAZBY = ANY ('{" + produkty + "}'::bigint[])) ORDER BY ID_VASKL FOR UPDATE").c_str());
            PGresult* radky = PQexec(conn, ("SELECT b.ID_DOKOB, v.ID_VAZBY FROM TDOKOB b JOIN TDOKOV i ON i.ID_DOKOV = "
                                            "b.ID_DOKOV_DOKOB JOIN TVAZBY v ON v.ID_A_VAZBY = i.ID_PRODU_DOKOV AND "
                                            "v.ID_ROLES_VAZBY = 178 WHERE b.ID_DOKLA_DOKOB = " + dokladLibpq +
                                            " ORDER BY b.PORADI_DOKOB").c_str());
            for (int i = 0; i < PQntuples(radky); ++i) {
                const char* params[] = {PQgetvalue(radky, i, 0), PQgetvalue(radky, i, 1)};
                PQclear(PQexecParams(conn,
                                     "WITH k AS (SELECT round(ZUST_NM_VASKL / ZUST_MNOZ_VASKL, 2) AS c FROM TVASKL "
                                     "WHERE ID_VASKL = $2::bigint), "
                                     "r AS (UPDATE TDOKOB SET CASTKA_Z_NM_DOKOB = (SELECT c FROM k) WHERE ID_DOKOB = $1::bigint), "
                                     "h AS (INSERT INTO TSKPOH (ID_VASKL_SKPOH, ID_DOKOB_SKPOH, DT_VYSTAVENO_SKPOH, "
                                     "IDI_DUCOB_SKPOH, MNOZ_VYD_SKPOH, CENA_VYD_SKPOH) SELECT $2::bigint, $1::bigint, "
                                     "DATE '2026-06-15', 202606, 1, c FROM k), "
                                     "s AS (UPDATE TVASKL SET ZUST_MNOZ_VASKL = ZUST_MNOZ_VASKL - 1, "
                                     "ZUST_NM_VASKL = ZUST_NM_VASKL - (SELECT c FROM k) WHERE ID_VASKL = $2::bigint) "
                                     "INSERT INTO TSKOBR (ID_VASKL_SKOBR, IDI_DUCOB_SKOBR, ODAL_OPER_SKOBR, ODAL_NM_SKOBR) "
                                     "SELECT $2::bigint, 202606, 1, c FROM k ON CONFLICT (ID_VASKL_SKOBR, IDI_DUCOB_SKOBR) "
                                     "DO UPDATE SET ODAL_OPER_SKOBR = TSKOBR.ODAL_OPER_SKOBR + 1, "
                                     "ODAL_NM_SKOBR = TSKOBR.ODAL_NM_SKOBR + excluded.ODAL_NM_SKOBR",
                                     2, nullptr, params, nullptr, nullptr, 0));
            }
            PQclear(radky);
            Exec(conn, ("UPDATE TDOKLA SET VYSTAVEN_DOKLA = true WHERE ID_DOKLA = " + dokladLibpq).c_str());
            Exec(conn, "COMMIT");
        },
        [&] { dokladSkl = NovaVydejka(admin); }, [&] { dokladLibpq = NovaVydejka(admin); });
    PQfinish(conn);
    PQfinish(admin);
}
BENCHMARK(Vystaveni)->UseManualTime()->Apply(StepIterations);

// The warehouse viewer's stock state since its closing (March) and its
// valuation in the accounting period 2026, as the viewer reads them
// together.
void StavSkladu(benchmark::State& state)
{
    TSezeni sezeni(application);
    PGconn* conn = BranchConnect(application);
    const QString id = QString::fromStdString(velkySklad);
    TKDilciUcObdobi leden, prosinec;
    leden.Idi = 202601;
    prosinec.Idi = 202612;
    TKUcetniObdobi rok;
    rok.PrvniDilci = &leden;
    rok.PosledniDilci = &prosinec;
    Currency kontrola;
    Alternate(
        state,
        [&] {
            const TStavSkladu stav = TKStavSkladu::Nacti(*sezeni.Session, id, 202603, QStringLiteral("132000"), &rok);
            if (stav.Prijmy == Currency())
                std::fprintf(stderr, "the warehouse holds no receipts\n");
            kontrola = stav.Zaverecny() + stav.Oceneni.KoncOper;
        },
        [&] {
            const char* params[] = {velkySklad.c_str()};
            PGresult* r = PQexecParams(conn,
                                       "SELECT sum(c) FILTER (WHERE u <= 202603), sum(c) FILTER (WHERE u > 202603 AND c > 0), "
                                       "sum(-c) FILTER (WHERE u > 202603 AND c < 0), sum(c) "
                                       "FROM (SELECT coalesce(o.DUCOB_OBJCT, 0) AS u, CASE WHEN o.TRIDA_OBJCT LIKE 'OBDOSKPR%' "
                                       "THEN r.CASTKA_Z_NM_DOKOB ELSE -r.CASTKA_Z_NM_DOKOB END AS c FROM TOBJCT o "
                                       "JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT JOIN TDOKOB r ON r.ID_DOKLA_DOKOB = o.ID_OBJCT "
                                       "WHERE o.OTEC_OBJCT = $1::bigint AND NOT o.SABLONA_OBJCT AND d.VYSTAVEN_DOKLA) x",
                                       1, nullptr, params, nullptr, nullptr, 0);
            if (PQresultStatus(r) != PGRES_TUPLES_OK)
                std::fprintf(stderr, "twin: %s", PQerrorMessage(conn));
            PQclear(r);
        });
    benchmark::DoNotOptimize(kontrola);
    PQfinish(conn);
}
BENCHMARK(StavSkladu)->UseManualTime()->Apply(StepIterations);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
