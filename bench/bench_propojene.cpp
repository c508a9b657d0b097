// The linked-objects tab of an object with 10,000 links (the generic
// viewer's list, 1000 x 700) until its first screen is painted, beside the
// first page (64 rows) of the tab's own list query alone. The goal: within
// 1.3 times the list query. Each iteration shows an object with one link
// first, so that the big one is shown anew (the same master again does
// nothing); the twin opens the small object's list first too. The tab counts
// its list in the background once shown, on the login's reader, which the
// twin shares: before each twin step the count is let come, untimed
// (count_ms, its mean), so that the twin does not wait for the tab's work.
// One start of the main client by its switches serves every iteration;
// an iteration takes a good part of a second, so their number is fixed.
// Starts a private server in a temporary folder and imports the built
// master branch into it; runs offscreen.
#include "BenchKlient.h"
#include "BenchSession.h"
#include "app/shell/DmDbZakl.h"
#include "app/shell/DmGlobAkce.h"
#include "app/viewers/FmeManyViewObjct.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/DataSetModel.h"
#include "visual/grid/TKDBGrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <string>

namespace {

using namespace bench;

const char* const application = "bench_propojene";
constexpr int Links = 10000;
std::string bigMaster;
std::string smallMaster;

// Organisations linked with the two masters as their partners (type 101,
// any object in a document folder).
void Setup()
{
    ImportBranch(application);
    PGconn* admin = BranchConnect(application);
    bigMaster = Value(admin, "SELECT CREATE_OBJCT('OBSLDS', 'Hodně propojená složka')");
    smallMaster = Value(admin, "SELECT CREATE_OBJCT('OBSLDS', 'Málo propojená složka')");
    FillOrganisations(admin, Links + 1, "'Firma ' || lpad(g::text, 6, '0')");
    Exec(admin, "SET session_replication_role = replica");
    const std::string links = "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, "
                              "TRIDA_B_VAZBY) SELECT 200000000 + ID_OBJCT, 101, ID_OBJCT, CASE WHEN ID_OBJCT = "
                              "100000001 THEN " + smallMaster + " ELSE " + bigMaster +
                              " END, 'OBSUOR', 'OBSLDS' FROM TOBJCT WHERE ID_OBJCT > 100000000";
    Exec(admin, links.c_str());
    Exec(admin, "SET session_replication_role = origin");
    Exec(admin, "VACUUM ANALYZE TOBJCT");
    Exec(admin, "VACUUM ANALYZE TVAZBY");
    PQfinish(admin);
}

TKDatObjekt Objekt(const std::string& id)
{
    TKDatObjekt objekt;
    if (!objekt.Stabilizuj(QString::fromStdString(id)))
        std::fprintf(stderr, "no object %s\n", id.c_str());
    return objekt;
}

void LinkedTabShown(benchmark::State& state)
{
    SKlientem(application, {}, {}, [&](TDbZakl& dbZakl, TGlobAkce&) {
        const TKDatObjekt velky = Objekt(bigMaster);
        const TKDatObjekt maly = Objekt(smallMaster);
        TFmManyViewObjct zalozka(nullptr);
        zalozka.resize(1000, 700);
        QImage screen{1000, 700, QImage::Format_ARGB32_Premultiplied};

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
        Alternate(
            state,
            [&] {
                zalozka.SetMasterObjekt(&maly);
                zalozka.SetMasterObjekt(&velky);
                zalozka.render(&screen);
            },
            [&] {
                seznam.Close();
                seznam.SetMasterIdObjct(maly.Id());
                seznam.Open();
                seznam.Close();
                seznam.SetMasterIdObjct(velky.Id());
                seznam.Open();
                // The 64th row is the last one read, as the grid's first page.
                for (int i = 1; i < 64 && !seznam.Eof(); ++i)
                    seznam.Next();
            },
            {}, countCome);
        state.counters["count_ms"] = counting / std::max(counts, 1) * 1e3;
    });
}
BENCHMARK(LinkedTabShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
