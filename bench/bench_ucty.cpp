// The account detail of an account with 100,000 journal entries over a
// year (twelve part periods, both sides, one centre): its balances (the
// ledger's opening balance and both turnovers by Dej_obraty_hlkni) and its
// movements (UKV_DELEJ_POHYBY_TMP into the session's work table, then the
// first screen of 64 rows of the table read as the grid reads it) through
// the kernel, beside the same aggregate and movement statements written as
// plain SQL through libpq (goal: within 1.5x). LUMRA_BENCH_ITERATIONS sets
// the iterations (else three seconds of them). Starts a private server in a
// temporary folder and imports the built master branch into it.
#include "BenchSession.h"
#include "app/accounting/model/KUcetDetail.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TField.h"

#include <QDate>

namespace {

using namespace bench;

const char* const application = "bench_ucty";
const char* const Ucet = "311-001";
constexpr int Zaznamy = 100000;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    Exec(admin, ("INSERT INTO TUDENI (TEXT_UDENI, CISLO_OBJCT_UDENI, CASTKA_UDENI, DATUM_UCTO_UDENI, UCET_MD_UDENI, "
                 "STRED_MD_UDENI, UCET_DAL_UDENI, STRED_DAL_UDENI, IDI_DUCOB_UDENI) "
                 "SELECT 'Zápis ' || g, 'FV' || (g % 5000), (g % 900) + 1, d, "
                 "CASE WHEN g % 2 = 0 THEN '311-001' ELSE '221-001' END, 'S1', "
                 "CASE WHEN g % 2 = 0 THEN '602-001' ELSE '311-001' END, 'S1', "
                 "extract(year FROM d)::integer * 100 + extract(month FROM d)::integer "
                 "FROM generate_series(1, " + std::to_string(Zaznamy) + ") g "
                 "CROSS JOIN LATERAL (SELECT DATE '2026-01-01' + (g % 365) AS d) x").c_str());
    Exec(admin, "INSERT INTO THLKNI (UCET_HLKNI, STRED_HLKNI, IDI_DUCOB_HLKNI, ZUST_POC_HLKNI, OBRAT_MD_HLKNI, "
                "OBRAT_DAL_HLKNI) "
                "SELECT '311-001', 'S1', IDI_DUCOB_UDENI, 0, "
                "sum(MD), sum(DAL) FROM (SELECT IDI_DUCOB_UDENI, "
                "CASE WHEN UCET_MD_UDENI = '311-001' THEN CASTKA_UDENI ELSE 0 END AS MD, "
                "CASE WHEN UCET_DAL_UDENI = '311-001' THEN CASTKA_UDENI ELSE 0 END AS DAL FROM TUDENI) z "
                "GROUP BY IDI_DUCOB_UDENI ON CONFLICT DO NOTHING");
    for (const char* tabulka : {"TUDENI", "THLKNI"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
}

// The balances of the year and the work table of its movements by hand,
// then the grid's first screen of the table.
const char* const Zustatky =
    "SELECT coalesce(sum(ZUST_POC_HLKNI) FILTER (WHERE IDI_DUCOB_HLKNI = 202601), 0), coalesce(sum(OBRAT_MD_HLKNI), 0), "
    "coalesce(sum(OBRAT_DAL_HLKNI), 0) FROM THLKNI WHERE UCET_HLKNI = '311-001' AND IDI_DUCOB_HLKNI BETWEEN 202601 AND "
    "202612";
const char* const Pohyby =
    "DROP TABLE IF EXISTS pg_temp.ruc_pohyby;"
    "CREATE TEMP TABLE ruc_pohyby AS "
    "SELECT z.ucet AS UCET_POHYB, row_number() OVER w AS PORADI_POHYB, z.datum AS DATUM_UCTO_UDENI_POHYB, "
    " z.stred AS STRED_UCET_POHYB, z.cislo AS CISLO_OBJCT_POHYB, z.md AS OBRAT_MD_POHYB, z.dal AS OBRAT_DAL_POHYB, "
    " sum(z.md - z.dal) OVER w AS ZUSTATEK_POHYB, z.protiucet AS PROTIUCET_POHYB, z.protistred AS STREDISKO_POHYB, "
    " z.text AS TEXT_POHYB, true AS OK_PAROV_POHYB "
    "FROM (SELECT e.ID_UDENI, e.UCET_MD_UDENI AS ucet, e.DATUM_UCTO_UDENI AS datum, e.STRED_MD_UDENI AS stred, "
    "  e.CISLO_OBJCT_UDENI AS cislo, e.CASTKA_UDENI AS md, 0::numeric AS dal, e.UCET_DAL_UDENI AS protiucet, "
    "  e.STRED_DAL_UDENI AS protistred, e.TEXT_UDENI AS text, 1 AS strana FROM TUDENI e "
    "  WHERE e.UCET_MD_UDENI = '311-001' AND e.IDI_DUCOB_UDENI BETWEEN 202601 AND 202612 "
    " UNION ALL SELECT e.ID_UDENI, e.UCET_DAL_UDENI, e.DATUM_UCTO_UDENI, e.STRED_DAL_UDENI, e.CISLO_OBJCT_UDENI, 0, "
    "  e.CASTKA_UDENI, e.UCET_MD_UDENI, e.STRED_MD_UDENI, e.TEXT_UDENI, 2 FROM TUDENI e "
    "  WHERE e.UCET_DAL_UDENI = '311-001' AND e.IDI_DUCOB_UDENI BETWEEN 202601 AND 202612) z "
    "WINDOW w AS (ORDER BY z.datum, z.ID_UDENI, z.strana ROWS UNBOUNDED PRECEDING)";
const char* const PrvniObrazovka =
    "SELECT DATUM_UCTO_UDENI_POHYB, STRED_UCET_POHYB, CISLO_OBJCT_POHYB, OBRAT_MD_POHYB, OBRAT_DAL_POHYB, "
    "ZUSTATEK_POHYB, PROTIUCET_POHYB, STREDISKO_POHYB, TEXT_POHYB, (SELECT min(ID_ACTOR_OBJCT) FROM TOBJCT WHERE "
    "CISLO_OBJCT = CISLO_OBJCT_POHYB) AS ID_ACTOR_OBJCT, PORADI_POHYB, UCET_POHYB, OK_PAROV_POHYB FROM ruc_pohyby "
    "WHERE UCET_POHYB LIKE '311-001%' AND (DATUM_UCTO_UDENI_POHYB BETWEEN DATE '2026-01-01' AND DATE '2026-12-31' "
    "OR PORADI_POHYB = 0) "
    "ORDER BY PORADI_POHYB";

void DetailUctu(benchmark::State& state)
{
    TSezeni sezeni(application);
    const KUcetDetail::TRozsah rozsah{QString::fromLatin1(Ucet), 202601, 202612, {}, {}};
    const QString tabulka = QStringLiteral("KTMP_BENCH_POHYBY");
    TKWQuery pohyby;
    pohyby.SetConnection(sezeni.Session.get());
    PGconn* conn = BranchConnect(application);
    int radky = 0;
    Alternate(
        state,
        [&] {
            // Closed first, as the window does before reading again: an
            // open list is read to its end before the next statement.
            pohyby.Close();
            const KUcetDetail::TZustatky z = KUcetDetail::NactiZustatky(*sezeni.Session, rozsah);
            benchmark::DoNotOptimize(z.Konec);
            KUcetDetail::DelejPohyby(*sezeni.Session, rozsah, tabulka);
            KUcetniDenik::Pripoj(pohyby, KUcetDetail::DotazPohybu(tabulka, rozsah.Ucet, QDate(2026, 1, 1), QDate(2026, 12, 31)),
                                 {});
            pohyby.Open();
            radky = 0;
            for (; !pohyby.Eof(); pohyby.Next())
                if (++radky == 64)
                    break;
            benchmark::DoNotOptimize(pohyby.FieldByName(QStringLiteral("ZUSTATEK_POHYB"))->AsString());
        },
        [&] {
            PGresult* r = PQexec(conn, Zustatky);
            benchmark::DoNotOptimize(PQgetvalue(r, 0, 0));
            PQclear(r);
            Exec(conn, Pohyby);
            OpenFirstThroughLibpq(conn, PrvniObrazovka);
        });
    state.counters["rows"] = radky;
    pohyby.Close();
    KUcetDetail::ZrusPohyby(*sezeni.Session, tabulka);
    PQfinish(conn);
}
BENCHMARK(DetailUctu)->UseManualTime()->Apply(StepIterations);

} // namespace

int main(int argc, char** argv)
{
    return bench::RunWithServer(argc, argv, Setup, false);
}
