// The linked-objects tab of an object with 10,000, 100,000 and 1,000,000
// links (the generic viewer's list, 1000 x 700) until its first screen is
// painted, beside a plain QTableView over a libpq cursor of the tab's list
// statement, of the same login, painted into the same image, for the
// administrator and an ordinary user. The goal: within 1.5 times the
// painted plain view, in the ratio of the medians. Each iteration shows
// an object with one link first, so that the big one is shown anew (the
// same master again does nothing); the twin opens the small object's list
// first too. The tab counts its list in the background once shown, on the
// login's reader, which the twin shares: before each twin step the count is
// let come, untimed (count_ms, its mean), so that the twin does not wait
// for the tab's work. One start of the main client by its switches serves
// every iteration of a size and login; the iterations are
// LUMRA_BENCH_ITERATIONS, else ten. LUMRA_BENCH_STATEMENTS writes the
// server's statement statistics of the runs (both sides, the counts
// included). Starts a private server in a temporary folder and imports the
// built master branch into it, once per size; runs offscreen.
#include "BenchKlient.h"
#include "BenchScreens.h"
#include "BenchSession.h"
#include "BenchStatistika.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/DataSetModel.h"
#include "visual/grid/TKDBGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_propojene";
const char* const ordinaryUser = "bench_uzivatel";
std::map<int, TMastery> mastery;

// Organisations linked with the two masters as their partners (type 101,
// any object in a document folder), at every list size.
void Setup()
{
    mastery = ImportSizedFolders(application, "Hodně propojená složka", "Málo propojená složka", ordinaryUser);
}

void LinkedTabShown(benchmark::State& state, const char* login)
{
    const int size = int(state.range(0));
    SKlientem(SizedApplication(application, size).c_str(), {}, {}, [&](TDbZakl& dbZakl, TGlobAkce&) {
        const TKDatObjekt velky = StabilisedObject(mastery.at(size).Velky);
        const TKDatObjekt maly = StabilisedObject(mastery.at(size).Maly);
        TFmManyViewObjct zalozka(nullptr);
        // The twin's plain connection, of the same login.
        PGconn* conn = BranchConnect(SizedApplication(application, size).c_str(), login);
        PGconn* admin = BranchConnect(SizedApplication(application, size).c_str());
        PQclear(PQexec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements"));
        PQclear(PQexec(admin, "SELECT pg_stat_statements_reset()"));
        // The twin asks what the tab's list asks.
        TKWQuerySezDO& vzor = *zalozka.GetQueSeznamDO();
        TKWQuerySezDO seznam;
        seznam.SetConnection(&dbZakl.WDbLumravia());
        seznam.SetKodTridy(vzor.GetKodTridy());
        seznam.SetMasterTypVazby(vzor.MasterTypVazby());
        seznam.SetMasterNalehavost(vzor.MasterNalehavost());
        seznam.SetOrder(vzor.Order());
        // The tab's count, come before the twin's step.
        const TDataSetModel* model = zalozka.findChild<TKDBGrid*>()->Model();
        double counting = 0;
        int counts = 0;
        const auto countCome = [&] {
            const auto start = std::chrono::steady_clock::now();
            QElapsedTimer limit;
            limit.start();
            while (!model->AllRowsKnown() && limit.elapsed() < 120000)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            counting += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++counts;
        };
        FirstScreenAfterSwitch(
            state, zalozka, [&](const TKDatObjekt& master) { zalozka.SetMasterObjekt(&master); }, seznam, conn, maly,
            velky, countCome);
        ZapisStatistiku(admin);
        PQfinish(admin);
        PQfinish(conn);
        state.counters["count_ms"] = counting / std::max(counts, 1) * 1e3;
    }, login);
}
BENCHMARK_CAPTURE(LinkedTabShown, Administrator, TLocalServer::SuperUser)->Apply(ListBenchmarkOf<10>);
BENCHMARK_CAPTURE(LinkedTabShown, OrdinaryUser, ordinaryUser)->Apply(ListBenchmarkOf<10>);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
