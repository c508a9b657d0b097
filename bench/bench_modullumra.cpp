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
#include "app/shell/modules/FrmModulLumra.h"
#include "app/shell/modules/KCasovacSync.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "visual/forms/IViewObjct.h"

#include <QApplication>
#include <chrono>

namespace {

using namespace bench;

const char* const application = "bench_modullumra";
constexpr int PocetPosunu = 100;

void Setup()
{
    ImportBranch(application);
    // The module's sync pause: without one the detail follows every row.
    PGconn* admin = BranchConnect(application);
    Value(admin, "UPDATE TSMMOD SET SYNC_PAUZA_SMMOD = 300 FROM TSMKOM "
                 "WHERE ID_SMKOM = ID_SMMOD AND NAZEV_TECH_SMKOM = 'IFC' RETURNING ID_SMMOD");
    PQfinish(admin);
}

// The sync pause, run out by the benchmark when the moves stop: once per
// round, as the window's timer does after the last move.
class TCasovacKola : public IKCasovacSync {
public:
    int Interval() const override { return FInterval; }
    void SetInterval(int ms) override { FInterval = ms; }
    void Spust() override { FBezi = true; }
    void Zastav() override { FBezi = false; }
    bool Bezi() const override { return FBezi; }
    void Dobehni()
    {
        if (FBezi && OnUplynul)
            OnUplynul();
    }

private:
    int FInterval = 0;
    bool FBezi = false;
};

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
        auto vlastniCasovac = std::make_unique<TCasovacKola>();
        TCasovacKola* casovac = vlastniCasovac.get();
        okno->SetCasovacSync(std::move(vlastniCasovac));
        okno->Loaded();
        if (okno->SyncPauza() == 0)
            std::fprintf(stderr, "the module has no sync pause\n");
        okno->show();
        QCoreApplication::processEvents();
        if (!okno->ProhlizecModulu())
            std::fprintf(stderr, "no docked viewer\n");
        TKWQuerySezDO seznam;
        seznam.SetConnection(&dbZakl.WDbLumravia());
        seznam.SetKodTridy(QStringLiteral("OB"));
        seznam.SetOrder(QStringLiteral("NAZEV_OBJCT"));
        seznam.SetOrdered(true);
        seznam.Open();
        // The window's round split: the moves, the refresh after the pause
        // and the events after it (the paints).
        double posuny = 0;
        double obnova = 0;
        double kresba = 0;
        int kola = 0;
        Alternate(
            state,
            [&] {
                const auto start = std::chrono::steady_clock::now();
                Posun(okno->QueTabulkaModulu());
                const auto posunuto = std::chrono::steady_clock::now();
                // The pause runs out: the viewer and the quick view of the
                // row the moves stopped at.
                casovac->Dobehni();
                const auto obnoveno = std::chrono::steady_clock::now();
                QCoreApplication::processEvents();
                posuny += std::chrono::duration<double>(posunuto - start).count();
                obnova += std::chrono::duration<double>(obnoveno - posunuto).count();
                kresba += std::chrono::duration<double>(std::chrono::steady_clock::now() - obnoveno).count();
                ++kola;
            },
            [&] { Posun(seznam); });
        state.counters["moves_us"] = posuny / std::max(kola, 1) * 1e6;
        state.counters["refresh_us"] = obnova / std::max(kola, 1) * 1e6;
        state.counters["events_us"] = kresba / std::max(kola, 1) * 1e6;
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
