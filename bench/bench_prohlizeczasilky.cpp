// The mail viewer over a received mail with an attachment: opened from the
// request until its row, addressees, relation checks, the relation whose
// validity it edits and the replies' count are read (`MailViewerOpened`),
// beside the same selects sent through libpq by the same login. The goal
// is within 2× of the plain twin. One start of the main client by its
// switches serves every iteration. Starts a private server in a temporary
// folder and imports the built master branch into it; runs offscreen.
// LUMRA_BENCH_STATEMENTS=FILE writes the server's statement statistics of
// the runs (both sides), with their planning times, into FILE.
#include "BenchKlient.h"
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "BenchStitkyZasilky.h"
#include "app/mail/FmeViewMail.h"
#include "app/mail/RegistrujPostu.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QApplication>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_prohlizeczasilky";
std::string mailId;

void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    SledujPlanovani(admin);
    mailId = Value(admin, "SELECT CREATE_OBJCT('OBKOEM', 'Poptávka kancelářského papíru')");
    Exec(admin, ("UPDATE TEMAIL SET SOURCE_EMAIL = 'I', DRAFT_EMAIL = false, STAV_EMAIL = 0, ADR_ODES_EMAIL = "
                 "'jana@papirnictvi.example', STRUKT_EMAIL = E'0-1=poptavka.pdf;poptavka.pdf;;application/pdf;1;1;PDF;', "
                 "DATA_EMAIL = E'From: jana@papirnictvi.example\\r\\nTo: obchod@firma.example\\r\\nSubject: Poptavka\\r\\n"
                 "MIME-Version: 1.0\\r\\nContent-Type: multipart/mixed; boundary=\"b\"\\r\\n\\r\\n--b\\r\\n"
                 "Content-Type: text/plain; charset=utf-8\\r\\n\\r\\nProsíme o nabídku.\\r\\n--b\\r\\n"
                 "Content-Type: application/pdf; name=\"poptavka.pdf\"\\r\\nContent-Transfer-Encoding: base64\\r\\n\\r\\n"
                 "JVBERi0xLjQK\\r\\n--b--\\r\\n' WHERE ID_EMAIL = " + mailId).c_str());
    Exec(admin, ("UPDATE TOBJCT SET TEXT_FORM_OBJCT = 'T', TEXT_OBJCT = 'Prosíme o nabídku.' WHERE ID_OBJCT = " + mailId)
                    .c_str());
    Exec(admin, ("INSERT INTO TVAOZX (ID_EMAIL_VAOZX, PORADI_VAOZX, ADRESA_VAOZX, DRUH_KOPIE_VAOZX, TYP_ADR_VAOZX) "
                 "VALUES (" + mailId + ", 1, 'obchod@firma.example', 0, 'E')").c_str());
    PQfinish(admin);
}

// The statements a plain client sends for what the viewer shows: the
// mail's row, its addressees, and the facts of its labels (its flags, the
// task and calendar relations, the relation of the validity and the
// replies).
void OpenedThroughLibpq(PGconn* conn, const char* id)
{
    Value(conn,
          "SELECT * FROM TOBJCT o JOIN TKOMUN k ON k.ID_KOMUN = o.ID_OBJCT JOIN TEMAIL e ON e.ID_EMAIL = o.ID_OBJCT "
          "WHERE o.ID_OBJCT = $1",
          id);
    Value(conn,
          "SELECT count(*) FROM (SELECT * FROM TVAOZX WHERE ID_EMAIL_VAOZX = $1 ORDER BY DRUH_KOPIE_VAOZX, PORADI_VAOZX) a",
          id);
    for (const char* sql : DotazyStitkuZasilky)
        Value(conn, sql, id);
}

void MailViewerOpened(benchmark::State& state)
{
    SKlientem(application, {}, RegistrujPostu, [&](TDbZakl&, TGlobAkce& globAkce) {
        PGconn* conn = BranchConnect(application);
        PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
        const QString id = QString::fromStdString(mailId);
        Alternate(
            state,
            [&] {
                globAkce.OtevriProhlizecId(id, nullptr, false);
                const QList<TTBXItemProhlizec*> prohlizece = globAkce.PolozkyObjektu();
                auto* prohlizec =
                    prohlizece.size() == 1 ? dynamic_cast<TFmViewMail*>(prohlizece.first()->Okno()) : nullptr;
                for (int i = 0; prohlizec && !prohlizec->Inicializovan() && i < 100; ++i)
                    QCoreApplication::processEvents();
                if (!prohlizec)
                    std::fprintf(stderr, "no mail viewer\n");
                ZavriProhlizec(globAkce, prohlizec);
            },
            [&] { OpenedThroughLibpq(conn, mailId.c_str()); });
        ZapisStatistiku(conn);
        PQfinish(conn);
    });
}
BENCHMARK(MailViewerOpened)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
