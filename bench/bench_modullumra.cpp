// The newer module window template following its list: moving through 100
// rows of the module table with the viewer docked beside the list and the
// quick view shown, beside the same 100 moves of the bare class query. The
// viewer and the quick view follow after the module's sync pause, once at
// the end of the moves, not on every row: the goal is under 2x. One start
// of the main client by its switches serves every iteration. Starts a
// private server in a temporary folder and imports the built master
// branch into it; runs offscreen.
#include "BenchKlient.h"
#include "BenchSession.h"
#include "app/shell/DmDbZakl.h"
#include "app/shell/FrmModulLumra.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "visual/forms/IViewObjct.h"

#include <QApplication>

namespace {

using namespace bench;

const char* const application = "bench_modullumra";
constexpr int PocetPosunu = 100;

void Setup()
{
    ImportBranch(application);
}

// Moves the list's cursor forward, from the top again at its end.
void Posun(TKWQuerySezDO& seznam)
{
    for (int i = 0; i < PocetPosunu; ++i) {
        seznam.Next();
        if (seznam.Eof())
            seznam.First();
    }
}

void MovingThroughTheList(benchmark::State& state)
{
    SKlientem(application, {}, {}, [&](TDbZakl& dbZakl, TGlobAkce&) {
        TKVolbyModuluLumra volby;
        volby.KodModulu = QStringLiteral("IFC");
        volby.KodTridyModulu = QStringLiteral("OB");
        auto* okno = new TFormModulLumra(nullptr, volby);
        okno->Loaded();
        okno->show();
        QCoreApplication::processEvents();
        if (!okno->ProhlizecModulu())
            std::fprintf(stderr, "no docked viewer\n");
        TKWQuerySezDO seznam;
        seznam.SetConnection(&dbZakl.WDbLumravia());
        seznam.SetKodTridy(QStringLiteral("OB"));
        seznam.SetOrder(QStringLiteral("NAZEV_OBJCT"));
        seznam.Open();
        Alternate(
            state,
            [&] {
                Posun(okno->QueTabulkaModulu());
                // What the pause's end runs: the viewer and the quick view
                // of the row the moves stopped at.
                okno->ObnovDetail();
                QCoreApplication::processEvents();
            },
            [&] { Posun(seznam); });
        okno->close();
        QCoreApplication::processEvents();
        delete okno;
    });
}
BENCHMARK(MovingThroughTheList)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
