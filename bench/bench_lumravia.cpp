// The main client's start: from the program's launch to the main window's
// first paint (the program loaded, the login by the switches, the start's
// checks, the user's start-up with dictionary and code lists, the module
// tree, the window shown and painted), beside a bare Qt main window with
// one libpq login launched as a program of its own (bench_lumravia_okno),
// from its launch to its first paint (`StartFromLaunch`). The goals: under
// a second, and within 3 times the bare window. The client is this program
// started again with --klient: it links what the client links. Each
// launched program says "painted" on its output at its first paint and
// ends; its end is waited for untimed. `Start` times the same two starts
// inside the running program, the launch (loading, the application object)
// in neither side. Each side's windows and logins are closed untimed,
// before its next start. LUMRA_BENCH_ITERATIONS sets the iterations (else
// three seconds of them). Starts a private server in a temporary folder and
// imports the built master branch into it; runs offscreen.
// LUMRA_BENCH_STATEMENTS=FILE writes the server's statement statistics of
// StartFromLaunch there.
#include "BenchSession.h"
#include "BenchStartOkna.h"
#include "BenchStatistika.h"
#include "app/shell/RegistrujShell.h"
#include "app/shell/errors/IChyboveDialogy.h"
#include "app/shell/frame/Main.h"
#include "app/shell/frame/StartAplikace.h"
#include "app/shell/start/DmDbZakl.h"
#include "platform/AppContext.h"
#include "platform/LoggingUserInteraction.h"
#include "visual/forms/KModalRunner.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <cstring>
#include <functional>
#include <memory>
#include <spawn.h>
#include <string>
#include <utility>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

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
    PGconn* admin = BranchConnect(application);
    Exec(admin, "CREATE EXTENSION IF NOT EXISTS pg_stat_statements");
    PQfinish(admin);
}

// Notes a window's first paint, and waits for it. The launched client says
// so at the paint itself, as the bare window does: the work the start leaves
// until after the first paint runs in the same turn of the event loop.
class TPrvniKresba : public QObject {
public:
    explicit TPrvniKresba(QWidget& okno, std::function<void()> priKresbe = {})
        : FOkno(okno), FPriKresbe(std::move(priKresbe))
    {
        okno.installEventFilter(this);
    }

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
        if (watched == &FOkno && event->type() == QEvent::Paint && !FNakresleno) {
            FNakresleno = true;
            if (FPriKresbe)
                FPriKresbe();
        }
        return false;
    }

private:
    QWidget& FOkno;
    std::function<void()> FPriKresbe;
    bool FNakresleno = false;
};

// The main client started by its switches, its window painted; closed
// (window, logins, context) when destroyed.
class TStartKlienta {
public:
    explicit TStartKlienta(std::function<void()> priKresbe = {})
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
        TPrvniKresba kresba(*FOkno, std::move(priKresbe));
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

// A launched program, its output a pipe; waited for when it has ended.
struct TSpusteny {
    pid_t Pid = -1;
    int Vystup = -1;
};

// Launches the program with the arguments and the environment's additions
// and waits for the line it writes at its first paint; false when it ended
// without one.
bool SpustAPockej(const std::string& program, const std::vector<std::string>& argumenty,
                  const std::vector<std::string>& prostredi, std::vector<TSpusteny>& spustene)
{
    int roura[2];
    if (pipe(roura) != 0)
        return false;
    posix_spawn_file_actions_t akce;
    posix_spawn_file_actions_init(&akce);
    posix_spawn_file_actions_adddup2(&akce, roura[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&akce, roura[0]);
    posix_spawn_file_actions_addclose(&akce, roura[1]);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : argumenty)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e)
        envp.push_back(*e);
    for (const std::string& e : prostredi)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    TSpusteny spusteny;
    const int chyba = posix_spawn(&spusteny.Pid, program.c_str(), &akce, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&akce);
    close(roura[1]);
    spusteny.Vystup = roura[0];
    if (chyba != 0) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), std::strerror(chyba));
        close(roura[0]);
        return false;
    }
    spustene.push_back(spusteny);
    char znak = 0;
    while (read(roura[0], &znak, 1) == 1)
        if (znak == '\n')
            return true;
    std::fprintf(stderr, "%s ended without its first paint\n", program.c_str());
    return false;
}

// Waits for the launched programs to end.
void Dokonci(std::vector<TSpusteny>& spustene)
{
    for (const TSpusteny& s : spustene) {
        close(s.Vystup);
        int stav = 0;
        waitpid(s.Pid, &stav, 0);
        if (!WIFEXITED(stav) || WEXITSTATUS(stav) != 0)
            std::fprintf(stderr, "a launched program ended with %d\n", stav);
    }
    spustene.clear();
}

void StartFromLaunch(benchmark::State& state)
{
    const QDir slozka(QCoreApplication::applicationDirPath());
    const std::string klient = QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
    const std::string okno = QFile::encodeName(slozka.filePath(QStringLiteral("bench_lumravia_okno"))).toStdString();
    const TServerProfile profil = server->Profile();
    const std::string heslo = "LUMRA_BENCH_HESLO=" + password.toStdString();
    // libpq's own environment names the bare window's server and login.
    const std::vector<std::string> prostrediOkna{
        "PGHOST=" + profil.Host.toStdString(), "PGPORT=" + std::to_string(profil.Port),
        "PGDATABASE=" + profil.Database.toStdString(), std::string("PGUSER=") + TLocalServer::SuperUser,
        "PGPASSWORD=" + password.toStdString()};
    std::vector<TSpusteny> spustene;
    PGconn* statistika = BranchConnect(application);
    PQclear(PQexec(statistika, "SELECT pg_stat_statements_reset()"));
    Alternate(
        state,
        [&] {
            if (!SpustAPockej(klient, {"--klient"}, {heslo}, spustene))
                state.SkipWithError("the client did not paint");
        },
        [&] {
            if (!SpustAPockej(okno, {}, prostrediOkna, spustene))
                state.SkipWithError("the bare window did not paint");
        },
        [&] { Dokonci(spustene); }, [&] { Dokonci(spustene); });
    Dokonci(spustene);
    ZapisStatistiku(statistika);
    PQfinish(statistika);
}
BENCHMARK(StartFromLaunch)->Apply(StepIterations);

// The launched client: the start, "painted" at the window's first paint,
// then the window and logins closed.
int Klient()
{
    UstalMistniZonu();
    password = qEnvironmentVariable("LUMRA_BENCH_HESLO");
    TStartKlienta klient([] {
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
    });
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--klient") == 0)
        return Klient();
    return bench::RunWithServer(argc, argv, Setup, false);
}
