// The batch transfer window over a received invoice of 1,000 rows of stock
// products. `RowsTransferred`: ">>" carries every row into an empty stock
// receipt made untimed before each step (the target chosen as the
// existing one in the target dialog): the first row of each product
// through the row query, the others in one server call, the receipt's
// record locked for the run; twin: the same 1,000 row inserts, each in its
// own transaction, under an advisory lock of the receipt, by hand through
// libpq. `WindowOpened`: the window made and initialised on the invoice
// (a fixed source) until both sides list their documents and the rows of
// the source stand joined to their proposals; twin: its selects (the two
// lists, the proposals' synchronisation and the rows joined to them, read
// whole) through libpq.
// With LUMRA_BENCH_STATEMENTS set, the server's statement statistics of the
// runs go into that file.
// Goals: within 3× and 1.5×. One start of the main client serves every
// iteration. Starts a private server in a temporary folder and imports the
// built master branch into it; runs offscreen.
#include "BenchKlient.h"
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "app/documents/FrmDoklZapisDavka.h"
#include "app/documents/RegistrujDoklady.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/queries/TKWQuerySeznamObsahu.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <string>
#include <vector>

namespace {

using namespace bench;

const char* const application = "bench_zapisdavka";
constexpr int Radku = 1000;
std::string faktura;
std::string partner;
std::vector<std::string> polozky;

const char* const NastaveniDokladu =
    "UPDATE TOBJCT SET ID_ACTOR_OBJCT = %P, DAT_VZNIK_OBJCT = current_date, DUCOB_OBJCT = Dej_IDI_Ducob(current_date) "
    "WHERE ID_OBJCT = %I; "
    "UPDATE TDOKLA SET ID_ACTOR_DOKLA = %P, MENA_DOKLA = 'CZK', CDPH_DOKLA = 'B', DPH_AGENDA_DOKLA = true, "
    "VYSTAVEN_DOKLA = %V, DAT_PLNENI_DOKLA = current_date, IDI_DPHOB_DOKLA = Dej_IDI_Dphob(current_date), "
    "SAZ_DPH_ZAKL_DOKLA = Dej_Sazbu_DPH(current_date, 'Z'), SAZ_DPH_SNIZ_DOKLA = Dej_Sazbu_DPH(current_date, 'S') "
    "WHERE ID_DOKLA = %I; "
    "INSERT INTO TPARDO (ID_PARDO) SELECT %I WHERE NOT EXISTS (SELECT 1 FROM TPARDO WHERE ID_PARDO = %I)";

std::string Nahrad(std::string text, const std::string& co, const std::string& cim)
{
    for (size_t i = text.find(co); i != std::string::npos; i = text.find(co, i + cim.size()))
        text.replace(i, co.size(), cim);
    return text;
}

// A document of the class for the bench partner, in the home currency
// with prices without VAT.
std::string Doklad(PGconn* conn, const char* trida, const char* nazev, bool vystaven)
{
    const std::string id =
        Value(conn, (std::string("SELECT CREATE_OBJCT('") + trida + "', '" + nazev + "')").c_str());
    Exec(conn, Nahrad(Nahrad(Nahrad(NastaveniDokladu, "%I", id), "%P", partner), "%V", vystaven ? "true" : "false")
                   .c_str());
    return id;
}

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    partner = Value(admin, "SELECT CREATE_OBJCT('OBSUOR', 'Dodavatel na lavici')");
    Exec(admin, "CREATE TEMPORARY TABLE produkty AS SELECT CREATE_OBJCT('OBPDSK', 'Zboží ' || g) AS id, g "
                "FROM generate_series(1, 50) g");
    Exec(admin, "INSERT INTO TPRODU (ID_PRODU, MER_JED_PRODU, ZPUS_ZDAN_PRODU) SELECT id, 'ks', 'Z' FROM produkty "
                "ON CONFLICT (ID_PRODU) DO UPDATE SET MER_JED_PRODU = 'ks', ZPUS_ZDAN_PRODU = 'Z'");
    faktura = Doklad(admin, "OBDODDNA", "FP-lavice", true);
    // The invoice's rows, each with its item, 1 to 20 pieces at 10.25.
    Exec(admin, ("WITH v AS (INSERT INTO TDOKOV (ID_DOKLA_DOKOV, ID_PRODU_DOKOV, NAZEV_DOKOV, MER_JED_DOKOV, "
                 "MNOZ_DL_DOKOV, CENA_OBJED_DOKOV, MENA_OBJED_DOKOV, PORADI_DOKOV) SELECT " + faktura +
                 ", p.id, 'Zboží ' || s.n, 'ks', 1 + s.n % 20, 10.25, 'CZK', s.n FROM generate_series(1, " +
                 std::to_string(Radku) + ") s(n) JOIN produkty p ON p.g = 1 + s.n % 50 "
                 "RETURNING ID_DOKOV, MNOZ_DL_DOKOV, PORADI_DOKOV) "
                 "INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, PORADI_DOKOB, MNOZ_DOKOB, CENA_JEDN_DOKOB, "
                 "JEDN_ZAKL_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB) SELECT " + faktura +
                 ", ID_DOKOV, PORADI_DOKOV, MNOZ_DL_DOKOV, 10.25, 10.25, MNOZ_DL_DOKOV * 10.25, 0 FROM v")
                    .c_str());
    PGresult* r = PQexec(admin, ("SELECT ID_DOKOV_DOKOB FROM TDOKOB WHERE ID_DOKLA_DOKOB = " + faktura +
                                 " ORDER BY PORADI_DOKOB").c_str());
    for (int i = 0; i < PQntuples(r); ++i)
        polozky.emplace_back(PQgetvalue(r, i, 0));
    PQclear(r);
    for (const char* tabulka : {"TOBJCT", "TDOKLA", "TDOKOV", "TDOKOB", "TPRODU"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    PQfinish(admin);
}

std::string NovaPrijemka(PGconn* conn)
{
    return Doklad(conn, "OBDOSKPR", "SP-lavice", false);
}

std::unique_ptr<TFormDoklZapisDavka> Okno(const std::string& cil)
{
    auto okno = std::make_unique<TFormDoklZapisDavka>();
    okno->Loaded();
    TKDatObjekt zdroj;
    zdroj.Stabilizuj(QString::fromStdString(faktura));
    okno->SetZdrojovyDoklad(&zdroj);
    okno->ZdrojPevny = true;
    if (!cil.empty()) {
        TKDatObjekt prijemka;
        prijemka.Stabilizuj(QString::fromStdString(cil));
        okno->SetCilovyDoklad(&prijemka);
    }
    okno->Inicializace();
    return okno;
}

// The rows as the twin writes them: the invoice's row joined to its item,
// its quantity and unit price, in the receipt's own transaction.
void RadkyPresLibpq(PGconn* conn, const std::string& cil)
{
    Exec(conn, ("SELECT pg_advisory_lock(" + cil + ")").c_str());
    int poradi = 0;
    for (const std::string& polozka : polozky) {
        Exec(conn, "BEGIN");
        Exec(conn, ("INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, PORADI_DOKOB, MNOZ_DOKOB, CENA_JEDN_DOKOB, "
                    "JEDN_ZAKL_DOKOB, CASTKA_ZAKL_DOKOB, CASTKA_DPH_DOKOB) SELECT " + cil + ", ID_DOKOV_DOKOB, " +
                    std::to_string(++poradi) + ", MNOZ_DOKOB, round(JEDN_ZAKL_DOKOB, 4), round(JEDN_ZAKL_DOKOB, 4), "
                    "round(MNOZ_DOKOB * JEDN_ZAKL_DOKOB, 2), 0 FROM TDOKOB WHERE ID_DOKLA_DOKOB = " + faktura +
                    " AND ID_DOKOV_DOKOB = " + polozka)
                       .c_str());
        Exec(conn, "COMMIT");
    }
    Exec(conn, ("SELECT pg_advisory_unlock(" + cil + ")").c_str());
}

void RowsTransferred(benchmark::State& state)
{
    SKlientem(application, {}, RegistrujDoklady, [&](TDbZakl& dbZakl, TGlobAkce&) {
        dbZakl.GlobInfo().ZpravaPoPrenosuRadku = false;
        // The target dialog takes its answer as a user would give it.
        TKModalRunner::Current().SetRezim(TKModalRunner::TRezim::Skriptovany);
        PGconn* conn = BranchConnect(application);
        PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
        std::unique_ptr<TFormDoklZapisDavka> okno;
        std::string cil;
        Alternate(
            state,
            [&] {
                // "Existující" is the second item while the source controls.
                TKModalRunner::Current().PridejOdpoved({mrOk, 1});
                okno->ActPrenesVsechny();
                const std::string radku =
                    Value(conn, ("SELECT count(*) FROM TDOKOB WHERE ID_DOKLA_DOKOB = " + cil).c_str());
                if (radku != std::to_string(Radku))
                    std::fprintf(stderr, "%s rows transferred\n", radku.c_str());
                okno.reset();
            },
            [&] { RadkyPresLibpq(conn, cil); },
            [&] {
                cil = NovaPrijemka(conn);
                okno = Okno(cil);
            },
            [&] { cil = NovaPrijemka(conn); });
        ZapisStatistiku(conn);
        PQfinish(conn);
    });
}
BENCHMARK(RowsTransferred)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The window's selects: the source's list on its one document, the first
// page of the unissued stock receipts, the proposals synchronised and the
// source's rows joined to them, read whole.
void OtevrenoPresLibpq(PGconn* conn)
{
    const std::string sql[] = {
        "SELECT * FROM TOBJCT, TDOKLA LEFT JOIN TPARDO ON ID_PARDO = ID_DOKLA WHERE ID_DOKLA = ID_OBJCT AND "
        "_lumra_sys.begins_with(TRIDA_OBJCT, 'OBDODDNA') AND NOT SABLONA_OBJCT AND NOT DELETED_OBJCT AND "
        "VYSTAVEN_DOKLA AND DAT_ZANIK_OBJCT IS NULL AND ID_OBJCT = " + faktura,
        "SELECT * FROM TOBJCT, TDOKLA LEFT JOIN TPARDO ON ID_PARDO = ID_DOKLA WHERE ID_DOKLA = ID_OBJCT AND "
        "_lumra_sys.begins_with(TRIDA_OBJCT, 'OBDOSKPR') AND NOT SABLONA_OBJCT AND NOT DELETED_OBJCT AND "
        "NOT VYSTAVEN_DOKLA ORDER BY timestamp2date(DAT_VZNIK_OBJCT) DESC, CISLO_OBJCT LIMIT 64",
        "CALL Synchron_DokXX(" + faktura + ", 'OBDOSKPR', NULL, true, ' ', 0, 'C', false, true)",
        "SELECT * FROM (SELECT TDOKOB.*, TDOKOV.*, Dej_Dokov_Mer_Jed_Zakl(ID_PRODU_DOKOV, MER_JED_DOKOV) AS "
        "MER_JED_ZAKL_DOKOV, CAST(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB AS numeric(14, 2)) AS CASTKA_SOUCET_DOKOB, "
        "Dej_Zpus_Zdaneni_Radku(ID_DOKOB) AS ZPUS_ZDAN_DOKOB FROM TDOKOB, TDOKOV WHERE ID_DOKLA_DOKOB = " + faktura +
        " AND ID_DOKOV_DOKOB = ID_DOKOV ORDER BY TYP_POL_DOKOB, PORADI_DOKOB) r LEFT JOIN TDOKXX ON "
        "ID_OBJCT_DOKXX = " + faktura + " AND r.ID_DOKOV = ID_DOKOV_DOKXX"};
    for (const std::string& s : sql)
        PQclear(PQexec(conn, s.c_str()));
}

void WindowOpened(benchmark::State& state)
{
    SKlientem(application, {}, RegistrujDoklady, [&](TDbZakl&, TGlobAkce&) {
        PGconn* conn = BranchConnect(application);
        PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
        Alternate(
            state,
            [&] {
                std::unique_ptr<TFormDoklZapisDavka> okno = Okno({});
                const TKWQuerySeznamObsahu* radky = okno->QueObsahLeft();
                if (!radky || !radky->Active() || radky->RecordCount() != Radku || !okno->QueRight()->Active())
                    std::fprintf(stderr, "the source's rows not listed\n");
            },
            [&] { OtevrenoPresLibpq(conn); });
        ZapisStatistiku(conn);
        PQfinish(conn);
    });
}
BENCHMARK(WindowOpened)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
