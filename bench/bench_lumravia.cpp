// The main client's start: from the switches to the main window's first
// paint (login by the switches, the start's checks, the user's start-up
// with dictionary and code lists, the module tree, the window shown and
// painted), beside a bare Qt main window with one libpq login, from the
// login to its first paint. The goals: under a second, and within 3 times
// the bare window. Both sides start in the running program: the program's
// own launch (its loading and the application object) is outside both.
// Each side's windows and logins are closed untimed, before its next
// start. Starts a private server in a temporary folder and imports the
// built master branch into it; runs offscreen.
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
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <memory>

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

// Notes a window's first paint, and waits for it.
class TPrvniKresba : public QObject {
public:
    explicit TPrvniKresba(QWidget& okno) : FOkno(okno) { okno.installEventFilter(this); }

    // Runs the event loop until the window has been painted (ten seconds
    // at most; a window never painted is printed).
    void Pockej()
    {
        QElapsedTimer limit;
        limit.start();
        while (!FNakresleno && limit.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!FNakresleno)
            std::fprintf(stderr, "the window was not painted\n");
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &FOkno && event->type() == QEvent::Paint)
            FNakresleno = true;
        return false;
    }

private:
    QWidget& FOkno;
    bool FNakresleno = false;
};

// The main client started by its switches, its window painted; closed
// (window, logins, context) when destroyed.
class TStartKlienta {
public:
    TStartKlienta()
    {
        TAppContext& c = FKontext.Context();
        c.SetUserInteraction(std::make_unique<TLoggingUserInteraction>([](QtMsgType, const QString&) {}));
        c.Set(std::make_unique<TKModalRunner>(TKModalRunner::TRezim::Bezobsluzny));
        RegistrujShell();
        const QStringList prepinace{QStringLiteral("/DB=bench"), QStringLiteral("/APPL=") + QLatin1String(application),
                                    QStringLiteral("/USR=") + QLatin1String(TLocalServer::SuperUser),
                                    QStringLiteral("/PWD=") + password};
        TDbZakl& dbZakl = c.Set(std::make_unique<TDbZakl>(TPrepinace::Rozeber(prepinace)));
        FOkno = std::make_unique<TMainForm>(dbZakl, std::make_unique<TChyboveZpravy>());
        TPrvniKresba kresba(*FOkno);
        FOkno->Loaded();
        c.SetMainWindow(FOkno.get());
        TBezOken okna;
        TBezPozadavku prijemce;
        if (!TStartAplikace(dbZakl, okna, *FOkno, prijemce, prepinace).Proved())
            std::fprintf(stderr, "start failed\n");
        FOkno->show();
        kresba.Pockej();
    }
    ~TStartKlienta()
    {
        FOkno.reset();
        TAppContext& c = FKontext.Context();
        c.SetMainWindow(nullptr);
        c.Remove<TDbZakl>();
    }

private:
    TScopedAppContext FKontext;
    std::unique_ptr<TMainForm> FOkno;
};

// The twin: one plain libpq login and a bare main window (a caption, a
// central label and a status bar), painted.
class THolaOkno {
public:
    THolaOkno() : FSpojeni(PlainConnect())
    {
        if (PQstatus(FSpojeni) != CONNECTION_OK)
            std::fprintf(stderr, "login failed: %s", PQerrorMessage(FSpojeni));
        FOkno.setWindowTitle(QStringLiteral("Lumravia"));
        FOkno.setCentralWidget(new QLabel(QString::fromUtf8(PQuser(FSpojeni))));
        FOkno.statusBar()->showMessage(QString::fromUtf8(PQdb(FSpojeni)));
        FOkno.resize(1000, 700);
        TPrvniKresba kresba(FOkno);
        FOkno.show();
        kresba.Pockej();
    }
    ~THolaOkno() { PQfinish(FSpojeni); }

private:
    PGconn* FSpojeni;
    QMainWindow FOkno;
};

void Start(benchmark::State& state)
{
    std::unique_ptr<TStartKlienta> klient;
    std::unique_ptr<THolaOkno> hole;
    Alternate(
        state, [&] { klient = std::make_unique<TStartKlienta>(); }, [&] { hole = std::make_unique<THolaOkno>(); },
        [&] { klient.reset(); }, [&] { hole.reset(); });
}
BENCHMARK(Start)->Apply(StepIterations);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return bench::RunWithServer(argc, argv, Setup, false);
}
