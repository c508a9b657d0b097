// The default folder view selecting a folder of linked organisations until
// its first screen is painted (1000 x 700), beside a plain QTableView over
// a libpq cursor of the view's list statement, of the same login, painted
// into the same image, at every list size (10,000, 100,000 and 1,000,000
// organisations in the folder) and for the administrator and an ordinary
// user. The goal: within 1.5 times the painted plain view, in the ratio of
// the medians (a stalled iteration of the machine moves the mean). Each
// iteration of the view shows a folder of one object first, so that the
// big folder is shown anew (showing the same folder again does nothing);
// the twin opens the small folder's list first too, as the server's plan
// of the big folder's list depends on it. One start of the main client by
// its switches serves every iteration of a size and login; a switch is
// made once untimed first. The iterations are LUMRA_BENCH_ITERATIONS, else
// four. LUMRA_BENCH_STATEMENTS writes the server's statement statistics of
// the runs (both sides). Starts a private server in a temporary folder and
// imports the built master branch into it, once per size; runs offscreen.
#include "BenchKlient.h"
#include "BenchScreens.h"
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "BenchStartOkna.h"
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
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_folderview";
const char* const ordinaryUser = "bench_uzivatel";
constexpr int TypVazbyObsahu = 101;
std::map<int, TMastery> slozky;

void Setup()
{
    slozky = ImportSizedFolders(application, "Velká složka", "Malá složka", ordinaryUser);
}

void FolderShown(benchmark::State& state, const char* login)
{
    const int size = int(state.range(0));
    SKlientem(SizedApplication(application, size).c_str(), {}, {}, [&](TDbZakl& dbZakl, TGlobAkce&) {
        const TKDatObjekt velka = StabilisedObject(slozky.at(size).Velky);
        const TKDatObjekt mala = StabilisedObject(slozky.at(size).Maly);
        TFmFolderViewDflt pohled(nullptr);
        // The twin's plain connection, of the same login.
        PGconn* conn = BranchConnect(SizedApplication(application, size).c_str(), login);
        PGconn* admin = BranchConnect(SizedApplication(application, size).c_str());
        PQclear(PQexec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements"));
        PQclear(PQexec(admin, "SELECT pg_stat_statements_reset()"));
        TKWQuerySezDO seznam;
        seznam.SetConnection(&dbZakl.WDbLumravia());
        seznam.SetKodTridy(QStringLiteral("OBSU"));
        seznam.SetMasterTypVazby(TypVazbyObsahu);
        seznam.SetMasterNalehavost(u'2');
        FirstScreenAfterSwitch(
            state, pohled,
            [&](const TKDatObjekt& slozka) {
                pohled.ZobrazSlozku(&slozka, TypVazbyObsahu, nullptr, QStringLiteral("OBSU"), 3);
            },
            seznam, conn, mala, velka);
        ZapisStatistiku(admin);
        PQfinish(admin);
        PQfinish(conn);
    }, login);
}
BENCHMARK_CAPTURE(FolderShown, Administrator, TLocalServer::SuperUser)->Apply(ListBenchmarkOf<4>);
BENCHMARK_CAPTURE(FolderShown, OrdinaryUser, ordinaryUser)->Apply(ListBenchmarkOf<4>);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
