// The InBox of a user holding 100,000 received mails (LUMRA_BENCH_SIZES
// gives other sizes), each announced to him (relation 171 with its notice
// row), as the receive program leaves them.
// InboxShown: the default folder view shows the InBox with the mail class
// until its first screen is painted (1000 x 700), after the InBox of a user
// with a single mail, beside a plain QTableView over a libpq cursor of the
// view's own list statement, painted into the same image (as
// bench_folderview). Goal: within 2x, in the ratio of the medians.
// MailOpened: one of those mails opened in the mail viewer from the request
// (the opener, the viewer with its pages, the mail query, the addressees,
// the action rights, the open log, the window shown), beside the selects
// the mail needs by libpq: its joined row, its addressees and its action
// rights. Goal: within 2x. Both as the administrator. Starts a private
// server in a temporary folder and imports the built master branch into
// it, once per size; runs offscreen. LUMRA_BENCH_STATEMENTS=FILE writes
// the server's statement statistics of MailOpened's runs into FILE.
#include "BenchKlient.h"
#include "BenchScreens.h"
#include "BenchSession.h"
#include "BenchStartOkna.h"
#include "BenchStatistika.h"
#include "app/mail/RegistrujPostu.h"
#include "app/shell/RegistrujShell.h"
#include "app/shell/errors/IChyboveDialogy.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/Main.h"
#include "app/shell/frame/StartAplikace.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/RegistrujProhlizece.h"
#include "app/viewers/lists/FmeFolderViewDflt.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/AppContext.h"
#include "platform/LoggingUserInteraction.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <gmime/gmime.h>
#include <map>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_inbox";
constexpr int TypVazbyAvizo = 171;
constexpr int DruhUzluInbox = 5;

struct TInboxy {
    std::string Velky;
    std::string Maly;
    std::string Mail;
};
std::map<int, TInboxy> inboxy;

// The user object of a login made for the branch.
std::string Uzivatel(PGconn* admin, const char* sized, const char* login)
{
    CreateBranchUser(sized, login);
    return Value(admin, "SELECT ID_UZIVA::text FROM TUZIVA WHERE lower(WBLOGNM_UZIVA) = lower($1)", login);
}

// count received mails (ids from 300000001) with their sender, announced
// to the big user but the first, which goes to the small one; the
// triggers off, the tables analysed.
TInboxy NaplnInboxy(const char* sized, int count)
{
    ImportBranch(sized);
    PGconn* admin = BranchConnect(sized);
    TInboxy ids;
    ids.Velky = Uzivatel(admin, sized, "bench_posta");
    ids.Maly = Uzivatel(admin, sized, "bench_malo");
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    Exec(admin, "SET session_replication_role = replica");
    Exec(admin, ("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, DAT_VZNIK_OBJCT, DAT_CREATE_OBJCT, "
                 "ID_OWNUSR_OBJCT, PRAVA_OTH_OBJCT, TEXT_OBJCT, TEXT_FORM_OBJCT) SELECT 300000000 + g, 'OBKOEM', "
                 "'Poptávka č. ' || g, localtimestamp(0) - g * interval '1 minute', localtimestamp(0) - g * interval "
                 "'1 minute', Dej_Id_Uziv(), 'R', 'Dobrý den, posíláme poptávku č. ' || g, 'T' "
                 "FROM generate_series(1, " + std::to_string(count) + ") g")
                    .c_str());
    Exec(admin, "INSERT INTO TKOMUN (ID_KOMUN) SELECT ID_OBJCT FROM TOBJCT WHERE ID_OBJCT > 300000000");
    Exec(admin, "INSERT INTO TEMAIL (ID_EMAIL, SOURCE_EMAIL, DRAFT_EMAIL, STAV_EMAIL, ADR_ODES_EMAIL, POC_ADR_ODES_EMAIL) "
                "SELECT ID_OBJCT, 'I', false, 0, 'odesilatel' || (ID_OBJCT % 500) || '@firma.example', '0' "
                "FROM TOBJCT WHERE ID_OBJCT > 300000000");
    Exec(admin, ("INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
                 "SELECT 400000000 + ID_OBJCT, 171, ID_OBJCT, CASE WHEN ID_OBJCT = 300000001 THEN " + ids.Maly +
                 " ELSE " + ids.Velky + " END, 'OBKOEM', 'OBSUOSUZ' FROM TOBJCT WHERE ID_OBJCT > 300000000")
                    .c_str());
    Exec(admin, "INSERT INTO TVAAVI (ID_VAAVI, TYP_AVIZA_VAAVI, OTEVRENO_VAAVI, ZPRACOVANO_VAAVI) "
                "SELECT ID_VAZBY, 'INFO', false, false FROM TVAZBY WHERE ID_VAZBY > 400000000");
    Exec(admin, "SET session_replication_role = origin");
    for (const char* tabulka : {"TOBJCT", "TKOMUN", "TEMAIL", "TVAZBY", "TVAAVI"})
        Exec(admin, (std::string("VACUUM ANALYZE ") + tabulka).c_str());
    ids.Mail = std::to_string(300000000 + count / 2);
    PQfinish(admin);
    return ids;
}

void Setup()
{
    for (const int size : ListSizes())
        inboxy[size] = NaplnInboxy(SizedApplication(application, size).c_str(), size);
}

void InboxShown(benchmark::State& state)
{
    const int size = int(state.range(0));
    SKlientem(SizedApplication(application, size).c_str(), {}, {}, [&](TDbZakl& dbZakl, TGlobAkce&) {
        const TKDatObjekt velky = StabilisedObject(inboxy.at(size).Velky);
        const TKDatObjekt maly = StabilisedObject(inboxy.at(size).Maly);
        TFmFolderViewDflt pohled(nullptr);
        PGconn* conn = BranchConnect(SizedApplication(application, size).c_str());
        TKWQuerySezDO seznam;
        seznam.SetConnection(&dbZakl.WDbLumravia());
        seznam.SetKodTridy(QStringLiteral("OBKOEM"));
        seznam.SetMasterTypVazby(TypVazbyAvizo);
        FirstScreenAfterSwitch(
            state, pohled,
            [&](const TKDatObjekt& uzivatel) {
                pohled.ZobrazSlozku(&uzivatel, TypVazbyAvizo, nullptr, QStringLiteral("OBKOEM"), DruhUzluInbox);
            },
            seznam, conn, maly, velky);
        PQfinish(conn);
    });
}
BENCHMARK(InboxShown)->Apply(ListBenchmarkOf<4>);

void MailOpened(benchmark::State& state)
{
    const int size = int(state.range(0));
    g_mime_init();
    SKlientem(SizedApplication(application, size).c_str(), {}, {}, [&](TDbZakl&, TGlobAkce& globAkce) {
        RegistrujPostu();
        PGconn* conn = BranchConnect(SizedApplication(application, size).c_str());
        const std::string id = inboxy.at(size).Mail;
        const QString idMailu = QString::fromStdString(id);
        PQclear(PQexec(conn, "SELECT pg_stat_statements_reset()"));
        TFazeOtevreni faze;
        Alternate(
            state, [&] { ProhlizecZobrazenAZavren(globAkce, idMailu, nullptr, &faze); },
            [&] {
                for (const char* dotaz :
                     {"SELECT * FROM TOBJCT o JOIN TKOMUN k ON k.ID_KOMUN = o.ID_OBJCT JOIN TEMAIL e ON e.ID_EMAIL = "
                      "o.ID_OBJCT WHERE o.ID_OBJCT = $1::bigint",
                      "SELECT * FROM TVAOZX WHERE ID_EMAIL_VAOZX = $1::bigint ORDER BY PORADI_VAOZX",
                      "CALL Povol_Email_Akce($1::bigint)"})
                    Value(conn, dotaz, id.c_str());
            });
        faze.DoCitacu(state);
        ZapisStatistiku(conn);
        PQfinish(conn);
    });
}
BENCHMARK(MailOpened)->Apply(ListBenchmarkOf<20>);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
