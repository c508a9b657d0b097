/*
 * Runs the driver of a mail engine as a process: it starts the driver, brings Unix signals into
 * the Qt main loop and ends that loop with an exit code. Start and StartJednorazove return a code
 * when the program is to end at once, and nullopt when the driver is initialized. Ends asked for
 * by a signal, the nightly clean-up or a lost server all meet in Ukonci. The signal sockets belong
 * to the whole process, so only one such object may exist at a time.
 */
#include "mail/core/TSluzbaPosty.h"

#include "mail/core/KSystemd.h"
#include "nonvisual/framework/ExceptLumravia.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler only writes the signal's number; the main loop reads it.
int SignalSocket[2] = {-1, -1};

void ZachytSignal(int cislo)
{
    // A handler can interrupt the program anywhere, so it does nothing but write(), which is
    // allowed there. The signal's number, such as 15 for SIGTERM, fits into the one byte.
    const char znak = char(cislo);
    [[maybe_unused]] const ssize_t zapsano = write(SignalSocket[0], &znak, 1);
}

} // namespace

TSluzbaPosty::TSluzbaPosty(bool sluzba, const QString& nazev, const QString& genitiv, const QString& druhLogu,
    QObject* parent)
    : QObject(parent)
    , FSluzba(sluzba)
    , FNazev(nazev)
    , FGenitiv(genitiv)
    , FLog(TKLogPosty::VychoziSlozka(sluzba), druhLogu)
{
    FLog.SetPriority(sluzba);
    // The handlers are installed only once the sockets and the notifier exist, as they write
    // there. If the pair cannot be made, the signals keep their previous handling.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalSocket) == 0) {
        FSignaly = std::make_unique<QSocketNotifier>(SignalSocket[1], QSocketNotifier::Read);
        connect(FSignaly.get(), &QSocketNotifier::activated, this, &TSluzbaPosty::Signal);
        struct sigaction akce{};
        akce.sa_handler = ZachytSignal;
        sigemptyset(&akce.sa_mask);
        akce.sa_flags = SA_RESTART;
        for (const int cislo : {SIGTERM, SIGINT, SIGUSR1, SIGUSR2})
            sigaction(cislo, &akce, nullptr);
    }
}

TSluzbaPosty::~TSluzbaPosty()
{
    // The handlers go before the sockets are closed; otherwise a late signal would write to a
    // closed or reused descriptor.
    for (const int cislo : {SIGTERM, SIGINT})
        std::signal(cislo, SIG_DFL);
    // A pause or continue the manager sends while the program ends must not
    // kill it by their default action: the manager would read a crash
    // instead of the exit code that tells it whether to start it again.
    for (const int cislo : {SIGUSR1, SIGUSR2})
        std::signal(cislo, SIG_IGN);
    FSignaly.reset();
    for (int& s : SignalSocket) {
        if (s >= 0)
            close(s);
        s = -1;
    }
}

void TSluzbaPosty::Stav(const QString& text)
{
    if (FSluzba)
        OznamSystemd("STATUS=" + text.toUtf8());
}

std::optional<TKKodUkonceni> TSluzbaPosty::Inicializuj(const QStringList& parametry)
{
    TKVysledekStartu vysledek = vs_Selhal;
    try {
        vysledek = FOvladac->Inicializace(TKNastaveniDemonu::Nacti(), parametry);
    } catch (const std::exception& e) {
        // An exception counts as missing settings, while a returned vs_Selhal gives
        // ku_StartSelhal.
        FLog.ZapisChybu({FNazev + QStringLiteral(" nelze spustit:"), QStringLiteral("    ") + DejTextVyjimky(e).trimmed()});
        return ku_ChybiNastaveni;
    }
    switch (vysledek) {
    case vs_Bezi:
        break;
    // Not an error: the program ends with the ordinary code and no line in the log.
    case vs_Konfigurace:
        return ku_Konec;
    case vs_ChybiNastaveni:
        return ku_ChybiNastaveni;
    case vs_DalsiPrijimac:
        return ku_DalsiPrijimac;
    case vs_Selhal:
        FLog.ZapisChybu({QStringLiteral("Inicializace %1 selhala, služba nebude spuštěna").arg(FGenitiv)});
        return ku_StartSelhal;
    }
    return std::nullopt;
}

std::optional<TKKodUkonceni> TSluzbaPosty::StartJednorazove(const QStringList& parametry)
{
    FOvladac = VytvorOvladac(&FLog);
    FOvladac->SetBezZamku(true);
    return Inicializuj(parametry);
}

std::optional<TKKodUkonceni> TSluzbaPosty::Start(const QStringList& parametry)
{
    FOvladac = VytvorOvladac(&FLog);
    if (const std::optional<TKKodUkonceni> kod = Inicializuj(parametry))
        return kod;
    // The end callbacks are connected only after a successful initialization; one reason for
    // OnAutoExit is a failed renewal, which needs a different code from the nightly end.
    FOvladac->NastavOnAutoExit([this] {
        if (FOvladac->KonecPoChybe())
            Ukonci(ku_ZtrataServeru, QStringLiteral("stav relace na serveru nelze obnovit"));
        else
            Ukonci(ku_Konec, QStringLiteral("noční úklid"));
    });
    FOvladac->OnZtrataServeru = [this] { Ukonci(ku_ZtrataServeru, QStringLiteral("ztráta spojení s SQL serverem")); };
    if (FSluzba)
        OznamSystemd("READY=1\nSTATUS=" + (FNazev + QStringLiteral(" běží")).toUtf8() + "\nMAINPID=" + QByteArray::number(getpid()));
    // The first pass runs in the event loop, so that an end it causes (a
    // lost server) reaches the loop's exit.
    QTimer::singleShot(0, FOvladac.get(), [this] { FOvladac->DoContinue(); });
    return std::nullopt;
}

void TSluzbaPosty::Signal()
{
    char znak = 0;
    // One byte is one signal; further bytes waake the notifier again. A signal that comes before
    // the driver exists is read and dropped.
    if (read(SignalSocket[1], &znak, 1) != 1 || !FOvladac)
        return;
    switch (int(znak)) {
    case SIGUSR1:
        FOvladac->DoPause();
        Stav(FNazev + QStringLiteral(" pozastaven"));
        break;
    case SIGUSR2:
        // The status goes out before the work resumes: DoContinue may lead to Ukonci, whose final
        // status would otherwise be overwritten by this one.
        Stav(FNazev + QStringLiteral(" běží"));
        FOvladac->DoContinue();
        break;
    default:
        Ukonci(ku_Konec, QStringLiteral("požadavek na ukončení"));
        break;
    }
}

void TSluzbaPosty::Ukonci(TKKodUkonceni kod, const QString& duvod)
{
    // The first end wins. The flag is set before the driver is stopped, so a second call, even one
    // made during that stop, changes neither the code nor the logged reason.
    if (FKonci)
        return;
    FKonci = true;
    if (FSluzba)
        OznamSystemd("STOPPING=1\nSTATUS=" + (FNazev + QStringLiteral(" končí: ") + duvod).toUtf8());
    FLog.ZapisRadek(QStringLiteral("=== KONEC %1 (%2) ===").arg(FGenitiv, duvod), true, cl_SouborAOkno);
    FOvladac->Ukonci();
    QCoreApplication::exit(int(kod));
}
