#include "mail/receive/TSluzbaReceive.h"

#include "mail/core/TKUserMailReceiver.h"
#include "mail/receive/KSystemd.h"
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
    const char znak = char(cislo);
    [[maybe_unused]] const ssize_t zapsano = write(SignalSocket[0], &znak, 1);
}

} // namespace

TSluzbaReceive::TSluzbaReceive(bool sluzba, QObject* parent)
    : QObject(parent)
    , FSluzba(sluzba)
    , FLog(TKLogPosty::VychoziSlozka(sluzba))
{
    FLog.SetPriority(sluzba);
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalSocket) == 0) {
        FSignaly = std::make_unique<QSocketNotifier>(SignalSocket[1], QSocketNotifier::Read);
        connect(FSignaly.get(), &QSocketNotifier::activated, this, &TSluzbaReceive::Signal);
        struct sigaction akce{};
        akce.sa_handler = ZachytSignal;
        sigemptyset(&akce.sa_mask);
        akce.sa_flags = SA_RESTART;
        for (const int cislo : {SIGTERM, SIGINT, SIGUSR1, SIGUSR2})
            sigaction(cislo, &akce, nullptr);
    }
}

TSluzbaReceive::~TSluzbaReceive()
{
    for (const int cislo : {SIGTERM, SIGINT, SIGUSR1, SIGUSR2})
        std::signal(cislo, SIG_DFL);
    FSignaly.reset();
    for (int& s : SignalSocket) {
        if (s >= 0)
            close(s);
        s = -1;
    }
}

void TSluzbaReceive::Stav(const QString& text)
{
    if (FSluzba)
        OznamSystemd("STATUS=" + text.toUtf8());
}

std::optional<TKKodUkonceni> TSluzbaReceive::Start(const QStringList& parametry)
{
    FPrijimac = std::make_unique<TDMoMailReceiver>(&FLog);
    TKVysledekStartu vysledek = vs_Selhal;
    try {
        vysledek = FPrijimac->Inicializace(TKNastaveniDemonu::Nacti(), parametry);
    } catch (const std::exception& e) {
        FLog.ZapisChybu({QStringLiteral("Přijímač nelze spustit:"), QStringLiteral("    ") + DejTextVyjimky(e).trimmed()});
        return ku_ChybiNastaveni;
    }
    switch (vysledek) {
    case vs_Bezi:
        break;
    case vs_Konfigurace:
        return ku_Konec;
    case vs_ChybiNastaveni:
        return ku_ChybiNastaveni;
    case vs_DalsiPrijimac:
        return ku_DalsiPrijimac;
    case vs_Selhal:
        FLog.ZapisChybu({QStringLiteral("Inicializace přijímače selhala, služba nebude spuštěna")});
        return ku_StartSelhal;
    }
    FPrijimac->NastavOnAutoExit([this] {
        if (FPrijimac->Prijimac()->KonecPoChybe())
            Ukonci(ku_ZtrataServeru, QStringLiteral("stav relace na serveru nelze obnovit"));
        else
            Ukonci(ku_Konec, QStringLiteral("noční úklid"));
    });
    FPrijimac->OnZtrataServeru = [this] { Ukonci(ku_ZtrataServeru, QStringLiteral("ztráta spojení s SQL serverem")); };
    if (FSluzba)
        OznamSystemd("READY=1\nSTATUS=Přijímač běží\nMAINPID=" + QByteArray::number(getpid()));
    // The first pass runs in the event loop, so that an end it causes (a
    // lost server) reaches the loop's exit.
    QTimer::singleShot(0, FPrijimac.get(), [this] { FPrijimac->DoContinue(); });
    return std::nullopt;
}

void TSluzbaReceive::Signal()
{
    char znak = 0;
    if (read(SignalSocket[1], &znak, 1) != 1 || !FPrijimac)
        return;
    switch (int(znak)) {
    case SIGUSR1:
        FPrijimac->DoPause();
        Stav(QStringLiteral("Přijímač pozastaven"));
        break;
    case SIGUSR2:
        Stav(QStringLiteral("Přijímač běží"));
        FPrijimac->DoContinue();
        break;
    default:
        Ukonci(ku_Konec, QStringLiteral("požadavek na ukončení"));
        break;
    }
}

void TSluzbaReceive::Ukonci(TKKodUkonceni kod, const QString& duvod)
{
    if (FKonci)
        return;
    FKonci = true;
    if (FSluzba)
        OznamSystemd("STOPPING=1\nSTATUS=Přijímač končí: " + duvod.toUtf8());
    FLog.ZapisPrijem(QStringLiteral("=== KONEC přijímače (%1) ===").arg(duvod), true, cl_SouborAOkno);
    FPrijimac->UkonciPrijimac();
    QCoreApplication::exit(int(kod));
}
