// The contact viewer of an organisation with its e-mails and phone:
// opened from the request until its row, connections and default e-mail
// are read (`ContactViewerOpened`), and one changed field saved
// (`ContactFieldSaved`), each beside the same selects or the same update
// (with the saved row read back) sent through libpq by the same login.
// The goal is within 2× of the plain twin. One start of the main client by
// its switches serves every iteration. LUMRA_BENCH_STATEMENTS=FILE writes
// the server's statement statistics of each benchmark's runs (both sides)
// there. Starts a private server in a temporary folder and imports the
// built master branch into it; runs offscreen.
#include "BenchKlient.h"
#include "BenchSession.h"
#include "BenchStartOkna.h"
#include "BenchStatistika.h"
#include "app/contacts/FmeViewKontakt.h"
#include "app/contacts/RegistrujKontakty.h"
#include "app/shell/RegistrujShell.h"
#include "app/shell/errors/IChyboveDialogy.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/Main.h"
#include "app/shell/frame/StartAplikace.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/RegistrujProhlizece.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "platform/AppContext.h"
#include "platform/LoggingUserInteraction.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_kontakt";
std::string objectId;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    objectId = Value(admin, "SELECT CREATE_OBJCT('OBSUOR', 'Kontaktovaná s.r.o.')");
    Exec(admin, ("INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) VALUES "
                 "(DEJ_CIS_ID(), " + objectId + ", 'E', 'info@kontaktovana.example', 1), "
                 "(DEJ_CIS_ID(), " + objectId + ", 'E', 'obchod@kontaktovana.example', 2), "
                 "(DEJ_CIS_ID(), " + objectId + ", 'T', '+420 541 000 999', 1)").c_str());
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    SledujPlanovani(admin);
    PQfinish(admin);
}

// The contact's row with its three levels.
const char* const SqlRadku = "SELECT * FROM TOBJCT o JOIN TSUBJC s ON s.ID_SUBJC = o.ID_OBJCT "
                             "JOIN TORGAN g ON g.ID_ORGAN = o.ID_OBJCT WHERE o.ID_OBJCT = $1";

// The statements a plain client sends for what the viewer shows: the
// contact's row, its first addresses of each kind, their counts, the
// default e-mail and the organisation's units.
void OpenedThroughLibpq(PGconn* conn, const char* id)
{
    const char* statements[] = {
        SqlRadku,
        "SELECT ID_ELADR, TYP_ELADR, PORADI_ELADR, ADR_ELADR, POZNAMKA_ELADR, UTAJENI_ELADR, LOCAL_ELADR FROM TELADR "
        "WHERE ID_SUBJC_ELADR = $1 AND ID_VAZBY_ELADR IS NULL AND PORADI_ELADR <= 2 ORDER BY TYP_ELADR, PORADI_ELADR",
        "SELECT TYP_ELADR, count(*) FROM TELADR WHERE ID_SUBJC_ELADR = $1 AND ADR_ELADR IS NOT NULL GROUP BY TYP_ELADR",
        "SELECT Dej_Id_Dflt_El_Adr(NULL, $1, 'E')",
        "SELECT count(*) FROM TORJED WHERE ID_ORGAN_ORJED = $1"};
    for (const char* sql : statements)
        Value(conn, sql, id);
}

TFmViewKontakt* OpenedViewer(TGlobAkce& globAkce, const QString& id)
{
    globAkce.OtevriProhlizecId(id, nullptr, false);
    const QList<TTBXItemProhlizec*> prohlizece = globAkce.PolozkyObjektu();
    auto* prohlizec = prohlizece.size() == 1 ? dynamic_cast<TFmViewKontakt*>(prohlizece.first()->Okno()) : nullptr;
    for (int i = 0; prohlizec && !prohlizec->Inicializovan() && i < 100; ++i)
        QCoreApplication::processEvents();
    return prohlizec && prohlizec->Inicializovan() ? prohlizec : nullptr;
}

void ContactViewerOpened(benchmark::State& state)
{
    SKlientem(application, {}, RegistrujKontakty, [&](TDbZakl&, TGlobAkce& globAkce) {
        PGconn* conn = BranchConnect(application);
        PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
        const QString id = QString::fromStdString(objectId);
        Alternate(
            state,
            [&] {
                TFmViewKontakt* prohlizec = OpenedViewer(globAkce, id);
                if (!prohlizec)
                    std::fprintf(stderr, "no contact viewer\n");
                ZavriProhlizec(globAkce, prohlizec);
            },
            [&] { OpenedThroughLibpq(conn, objectId.c_str()); });
        ZapisStatistiku(conn);
        PQfinish(conn);
    });
}
BENCHMARK(ContactViewerOpened)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void ContactFieldSaved(benchmark::State& state)
{
    SKlientem(application, {}, RegistrujKontakty, [&](TDbZakl&, TGlobAkce& globAkce) {
        PGconn* conn = BranchConnect(application);
        TFmViewKontakt* prohlizec = OpenedViewer(globAkce, QString::fromStdString(objectId));
        if (!prohlizec) {
            state.SkipWithError("the contact viewer did not open");
            PQfinish(conn);
            return;
        }
        int poradi = 0;
        std::string domena;
        PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
        Alternate(
            state,
            [&] {
                prohlizec->Akce().ActSaveObjekt->trigger();
                if (prohlizec->QueObjekt()->State() != TDataSetState::dsBrowse)
                    std::fprintf(stderr, "not saved\n");
            },
            [&] {
                const char* params[] = {domena.c_str(), objectId.c_str()};
                Exec(conn, "BEGIN");
                PGresult* result = PQexecParams(conn, "UPDATE TSUBJC SET DOMENA_SUBJC = $1 WHERE ID_SUBJC = $2", 2,
                                                nullptr, params, nullptr, nullptr, 0);
                if (PQresultStatus(result) != PGRES_COMMAND_OK)
                    std::fprintf(stderr, "update: %s", PQerrorMessage(conn));
                PQclear(result);
                Exec(conn, "COMMIT");
                // The viewer shows the saved row as the server has it now.
                Value(conn, SqlRadku, objectId.c_str());
            },
            // The edit begins and the field changes untimed: only the save is the step.
            [&] {
                prohlizec->KActQueEditObjektExecute();
                prohlizec->QueObjekt()->FieldByName(QStringLiteral("DOMENA_SUBJC"))
                    ->SetAsString(QStringLiteral("d%1.example").arg(++poradi));
            },
            [&] { domena = "p" + std::to_string(++poradi) + ".example"; });
        ZapisStatistiku(conn);
        delete prohlizec;
        PQfinish(conn);
    });
}
BENCHMARK(ContactFieldSaved)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
