// The issued invoice viewer opened for a stored invoice with five rows
// (`InvoiceViewerOpened`): from the request until its header is read and
// shown with the due date, amounts and payment controls, the window freed
// after each; beside the statements a plain client sends for the same
// header through libpq by the same login (the invoice's row over its four
// levels, the amount to pair, the day of the last payment, the money
// account's class). One start of the main client by its switches serves
// every iteration. Starts a private server in a temporary folder and
// imports the built master branch into it; runs offscreen.
#include "BenchKlient.h"
#include "BenchSession.h"
#include "app/documents/FmeViewDoklFakVyd.h"
#include "app/documents/RegistrujDoklady.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QApplication>
#include <QLabel>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_faktury";
std::string invoiceId;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    invoiceId = Value(admin, "SELECT CREATE_OBJCT('OBDODDPR', 'Faktura na lavici')");
    const std::string customer = Value(admin, "SELECT CREATE_OBJCT('OBSUOR', 'Odběratel faktury s.r.o.')");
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
                delete prohlizec;
            },
            [&] { OpenedThroughLibpq(conn, invoiceId.c_str()); });
        PQfinish(conn);
    });
}
BENCHMARK(InvoiceViewerOpened)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
