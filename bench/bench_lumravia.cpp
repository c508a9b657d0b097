// The main client's start: from the switches to the main window shown
// (login by the switches, the start's checks, the user's start-up with
// dictionary and code lists, the module tree), beside the bare kernel
// login. The goal is under a second. Starts a private server in a
// temporary folder and imports the built master branch into it; runs
// offscreen.
#include "BenchSession.h"
#include "BenchStartOkna.h"
#include "app/shell/RegistrujShell.h"
#include "app/shell/errors/IChyboveDialogy.h"
#include "app/shell/frame/Main.h"
#include "app/shell/frame/StartAplikace.h"
#include "app/shell/start/DmDbZakl.h"
#include "platform/AppContext.h"
#include "platform/LoggingUserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>

namespace {

using namespace bench;

const char* const application = "bench_lumravia";

class TBezPozadavku : public IPrijemceStartu {
public:
    void OtevriAvizo(std::int64_t) override {}
    void OtevriProhlizec(std::int64_t) override {}
    void NovaPosta() override {}
    void OtevriModul(TKPopiskaModulu*, const QString&) override {}
};

void Setup()
{
    ImportBranch(application);
}

void StartDoHlavnihoOkna()
{
    TScopedAppContext kontext;
    TAppContext& c = kontext.Context();
    c.SetUserInteraction(std::make_unique<TLoggingUserInteraction>([](QtMsgType, const QString&) {}));
    c.Set(std::make_unique<TKModalRunner>(TKModalRunner::TRezim::Bezobsluzny));
    RegistrujShell();
    const QStringList prepinace{QStringLiteral("/DB=bench"), QStringLiteral("/APPL=") + QLatin1String(application),
                                QStringLiteral("/USR=") + QLatin1String(TLocalServer::SuperUser),
                                QStringLiteral("/PWD=") + password};
    TDbZakl& dbZakl = c.Set(std::make_unique<TDbZakl>(TPrepinace::Rozeber(prepinace)));
    TMainForm okno(dbZakl, std::make_unique<TChyboveZpravy>());
    okno.Loaded();
    c.SetMainWindow(&okno);
    TBezOken okna;
    TBezPozadavku prijemce;
    if (!TStartAplikace(dbZakl, okna, okno, prijemce, prepinace).Proved())
        std::fprintf(stderr, "start failed\n");
    okno.show();
    QCoreApplication::processEvents();
    c.SetMainWindow(nullptr);
    c.Remove<TDbZakl>();
}

void Start(benchmark::State& state)
{
    Alternate(state, StartDoHlavnihoOkna, [] { cdp_free(KernelLogin()); });
}
BENCHMARK(Start)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
