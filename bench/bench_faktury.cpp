// The issued invoice viewer opened for a stored invoice with five rows
// (`InvoiceViewerOpened`): from the request until its header is read and
// shown with the due date, amounts and payment controls, the window freed
// after each; beside the statements a plain client sends for the same
// header through libpq by the same login (the invoice's row over its four
// levels, the amount to pair, the day of the last payment, the money
// account's class). One start of the main client by its switches serves
// every iteration. And 1,000 invoices of five rows each created and issued
// (`InvoicesCreatedAndIssued`): the header posted by the issued invoices'
// class query, the rows by the row query over it, as the viewer has them,
// the issue by the server's switch; beside the same inserts and server calls in plain SQL, each
// invoice in its own transaction, both sides on filled tables analysed
// before each side. Starts a private server in a temporary folder (its
// autovacuum off) and imports the built master branch into it; runs
// offscreen.
// With LUMRA_BENCH_STATEMENTS=FILE each benchmark writes the server's
// statements of its runs (both sides) into FILE.
#include "BenchKlient.h"
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "app/documents/FmeViewDoklFakVyd.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/documents/model/KVystaveniDokladu.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/queries/TKWQueryFaktVyd.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QApplication>
#include <QLabel>
#include <string>
#include <utility>

namespace {

using namespace bench;

const char* const application = "bench_faktury";
std::string invoiceId;
std::string customerId;
constexpr int Invoices = 1000;
constexpr int RowsPerInvoice = 5;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    // The statistics come from the benchmark's own analyses, not from an
    // autovacuum that wakes at a moment of its own within one side's run.
    Exec(admin, "ALTER SYSTEM SET autovacuum = off");
    Exec(admin, "SELECT pg_reload_conf()");
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    invoiceId = Value(admin, "SELECT CREATE_OBJCT('OBDODDPR', 'Faktura na lavici')");
    const std::string customer = Value(admin, "SELECT CREATE_OBJCT('OBSUOR', 'Odběratel faktury s.r.o.')");
    customerId = customer;
    Exec(admin, ("UPDATE TOBJCT SET ID_ACTOR_OBJCT = " + customer + ", CISLO_OBJCT = 'FV-LAV-1' WHERE ID_OBJCT = " +
                 invoiceId + "; UPDATE TDOKLA SET ID_ACTOR_DOKLA = " + customer +
                 ", MENA_DOKLA = 'CZK', STRANA_PAROV_DOKLA = 'M' WHERE ID_DOKLA = " + invoiceId +
                 "; INSERT INTO TPARDO (ID_PARDO) VALUES (" + invoiceId + ") ON CONFLICT DO NOTHING"
                 "; UPDATE TPARDO SET FORMA_UHR_PARDO = 'BP', VARS_PARDO = '2026001', DAT_SPLAT_PARDO = now() + "
                 "interval '14 days' WHERE ID_PARDO = " + invoiceId +
                 "; INSERT INTO TDOKOB (ID_DOKLA_DOKOB, PORADI_DOKOB, MNOZ_DOKOB, CENA_JEDN_DOKOB, CASTKA_ZAKL_DOKOB, "
                 "CASTKA_DPH_DOKOB) SELECT " + invoiceId + ", n, n, 100, 100 * n, 21 * n FROM generate_series(1, 5) n")
                    .c_str());
    PQfinish(admin);
}

// What a plain client reads for the header the viewer shows.
void OpenedThroughLibpq(PGconn* conn, const char* id)
{
    const char* statements[] = {
        "SELECT * FROM TOBJCT o JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT LEFT JOIN TPARDO p ON p.ID_PARDO = d.ID_DOKLA "
        "JOIN TDADOK a ON a.ID_DADOK = o.ID_OBJCT JOIN TPRODE r ON r.ID_PRODE = o.ID_OBJCT WHERE o.ID_OBJCT = $1",
        "CALL Dej_Castku_Parovani($1, NULL, NULL)",
        "SELECT max(o.DAT_VZNIK_OBJCT) FROM TDOKOB b JOIN TOBJCT o ON o.ID_OBJCT = b.ID_DOKLA_DOKOB "
        "WHERE b.ID_PARDO_DOKOB = $1",
        "SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = (SELECT ID_DFLT_PEN_KONT_PARDO FROM TPARDO WHERE ID_PARDO = $1)"};
    for (const char* sql : statements)
        Value(conn, sql, id);
}

void InvoiceViewerOpened(benchmark::State& state)
{
    SKlientem(application, {}, RegistrujDoklady, [&](TDbZakl&, TGlobAkce& globAkce) {
        PGconn* conn = BranchConnect(application);
        PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
        const QString id = QString::fromStdString(invoiceId);
        Alternate(
            state,
            [&] {
                globAkce.OtevriProhlizecId(id, nullptr, false);
                const QList<TTBXItemProhlizec*> prohlizece = globAkce.PolozkyObjektu();
                auto* prohlizec =
                    prohlizece.size() == 1 ? dynamic_cast<TFmViewDoklFakVyd*>(prohlizece.first()->Okno()) : nullptr;
                for (int i = 0; prohlizec && !prohlizec->Inicializovan() && i < 100; ++i)
                    QCoreApplication::processEvents();
                if (!prohlizec || !prohlizec->Inicializovan() || prohlizec->LbCelkemPocZust()->text().isEmpty())
                    std::fprintf(stderr, "no invoice viewer\n");
                ZavriProhlizec(globAkce, prohlizec);
            },
            [&] { OpenedThroughLibpq(conn, invoiceId.c_str()); });
        ZapisStatistiku(conn);
        PQfinish(conn);
    });
}
BENCHMARK(InvoiceViewerOpened)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// One invoice as the viewer makes it: the header posted by the class query
// (a new row of the query opened once), its rows by the row query over that
// same header, then the issue.
class TNovaFaktura {
public:
    explicit TNovaFaktura(TKSQLConnection& session) : Session(session)
    {
        Faktura.SetConnection(&session);
        Faktura.SetKodTridy(QStringLiteral("OBDODDPR"));
        Faktura.SetIdObjektu(QStringLiteral("0"));
        Faktura.Open();
        Zdroj.SetDataSet(&Faktura);
        Radek.SetConnection(&session);
        Radek.SetDsDoklad(&Zdroj);
        Radek.SetKodTridy(QStringLiteral("OBDO"));
    }

    void Vytvor(int poradi)
    {
        Faktura.Insert();
        Faktura.FieldByName(QStringLiteral("NAZEV_OBJCT"))->SetAsString(QStringLiteral("Faktura %1").arg(poradi));
        Faktura.FieldByName(QStringLiteral("ID_ACTOR_DOKLA"))->SetAsString(QString::fromStdString(customerId));
        Faktura.PostWithoutAsking();
        const QString id = Faktura.FieldByName(QStringLiteral("ID_OBJCT"))->AsString();
        // As the row editor opens on a new document's empty content: no row
        // of it named, so nothing of the previous invoice is read again.
        Radek.Close();
        Radek.SetIdRadku(QString());
        Radek.Open();
        for (int i = 1; i <= RowsPerInvoice; ++i) {
            Radek.Insert();
            Radek.FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(QStringLiteral("Položka %1").arg(i));
            Radek.SetMnozstvi(Currency(i));
            Radek.SetCkJednBez(100);
            Radek.PostWithoutAsking();
        }
        KVystaveniDokladu::Prepni(Session, QStringLiteral("VYSTAVEN_DOKLA"), id, true);
    }

private:
    TKSQLConnection& Session;
    TKWQueryFaktVyd Faktura;
    TDataSource Zdroj;
    TKWQueryRadekObsahu Radek;
};

// The same invoice in plain SQL in one transaction: the object and its
// header (a pairable one), each row's lock, item and row, the issue.
void CreatedThroughLibpq(PGconn* conn, int poradi)
{
    Exec(conn, "BEGIN");
    const std::string name = "Faktura " + std::to_string(poradi);
    const std::string id = Value(conn, "SELECT CREATE_OBJCT('OBDODDPR', $1)", name.c_str());
    const char* params[] = {id.c_str(), customerId.c_str()};
    const auto exec = [&](const char* sql, int count) {
        PGresult* result = PQexecParams(conn, sql, count, nullptr, params, nullptr, nullptr, 0);
        if (PQresultStatus(result) != PGRES_COMMAND_OK && PQresultStatus(result) != PGRES_TUPLES_OK)
            std::fprintf(stderr, "%s: %s", sql, PQerrorMessage(conn));
        PQclear(result);
    };
    exec("UPDATE TOBJCT SET ID_ACTOR_OBJCT = $2::bigint WHERE ID_OBJCT = $1::bigint", 2);
    // The debit side of pairing, as the issued invoices' class query gives
    // it: the issue then writes the pairing amounts and the calendar row.
    exec("UPDATE TDOKLA SET ID_ACTOR_DOKLA = $2::bigint, STRANA_PAROV_DOKLA = 'M' WHERE ID_DOKLA = $1::bigint", 2);
    exec("INSERT INTO TPARDO (ID_PARDO) VALUES ($1::bigint) ON CONFLICT DO NOTHING", 1);
    for (int i = 1; i <= RowsPerInvoice; ++i) {
        const std::string polozka = Value(conn, "SELECT nextval('seq_id_radek')");
        const std::string mnozstvi = std::to_string(i);
        const char* row[] = {id.c_str(), polozka.c_str(), mnozstvi.c_str()};
        exec("CALL Lock_Doklad_Obsah_Ins_Del($1::bigint)", 1);
        // A statement given more values than it uses fails, and with it the transaction.
        const std::pair<const char*, int> statements[] = {
            {"INSERT INTO TDOKOV (ID_DOKOV, ID_DOKLA_DOKOV, NAZEV_DOKOV, UCEL_DODAVKY_DOKOV) "
             "VALUES ($2::bigint, $1::bigint, 'Položka', 'XX')", 2},
            {"INSERT INTO TDOKOB (ID_DOKLA_DOKOB, ID_DOKOV_DOKOB, FLAGS_DOKOB, MNOZ_DOKOB, JEDN_ZAKL_DOKOB, "
             "CASTKA_ZAKL_DOKOB) VALUES ($1::bigint, $2::bigint, 1, $3::numeric, 100, 100 * $3::numeric)", 3}};
        for (const auto& [sql, count] : statements) {
            PGresult* result = PQexecParams(conn, sql, count, nullptr, row, nullptr, nullptr, 0);
            if (PQresultStatus(result) != PGRES_COMMAND_OK)
                std::fprintf(stderr, "%s: %s", sql, PQerrorMessage(conn));
            PQclear(result);
        }
    }
    exec("CALL PAN_VYSTAVEN_DOKLA($1::bigint, true, true)", 1);
    Exec(conn, "COMMIT");
}

// Both sides plan on the same footing: the document tables start filled
// (untimed, by the twin's statements), and before each side the branch is
// analysed, which also drops the plans every session has cached. Otherwise
// the side that runs first keeps the generic plans of nearly empty tables
// (sequential reads of the rows) for its whole run.
void AnalyzeBranch(PGconn* conn)
{
    const std::string tables =
        Value(conn, "SELECT string_agg(format('%I.%I', schemaname, tablename), ', ') FROM pg_tables WHERE schemaname = $1",
              application);
    Exec(conn, ("ANALYZE " + tables).c_str());
}

void InvoicesCreatedAndIssued(benchmark::State& state)
{
    SKlientem(application, {}, RegistrujDoklady, [&](TDbZakl& dbZakl, TGlobAkce&) {
        TNovaFaktura faktura(dbZakl.WDbLumravia());
        PGconn* conn = BranchConnect(application);
        int poradi = 0;
        for (int i = 0; i < Invoices; ++i)
            CreatedThroughLibpq(conn, ++poradi);
        PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
        const auto analyze = [&] { AnalyzeBranch(conn); };
        Alternate(
            state,
            [&] {
                try {
                    for (int i = 0; i < Invoices; ++i)
                        faktura.Vytvor(++poradi);
                } catch (const std::exception& e) {
                    state.SkipWithError(e.what());
                }
                if (Value(conn, "SELECT count(*) FROM TOBJCT o JOIN TDOKLA d ON d.ID_DOKLA = o.ID_OBJCT WHERE "
                                "o.NAZEV_OBJCT LIKE 'Faktura %' AND d.VYSTAVEN_DOKLA AND (SELECT count(*) FROM TDOKOB "
                                "WHERE ID_DOKLA_DOKOB = o.ID_OBJCT) = 5") == "0")
                    state.SkipWithError("no invoice issued with its rows");
            },
            [&] {
                for (int i = 0; i < Invoices; ++i)
                    CreatedThroughLibpq(conn, ++poradi);
            },
            analyze, analyze);
        ZapisStatistiku(conn);
        PQfinish(conn);
    });
}
BENCHMARK(InvoicesCreatedAndIssued)->Apply(StepIterationsOf<2>);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
