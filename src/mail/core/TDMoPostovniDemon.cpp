/*
 * Starts a mail engine over its own database session and repeats its passes by timer. Inicializace
 * merges switches with settings, PrihlasAZamkni builds the session, engine and dictionary and
 * takes the branch lock, and the subclass hooks supply the engine, its options, the interval and
 * the pass. A successful start leaves the timer idle and the driver paused, so DoContinue must
 * follow to run the first pass. After that TimerTick rearms the timer itself, while FPozastaveno,
 * FBeziPruchod and FUkonceno decide whether a pass may run and whether another is scheduled.
 */
#include "mail/core/TDMoPostovniDemon.h"

#include "mail/core/TKLogPosty.h"
#include "mail/core/TKUserPostovniDemon.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKGlobInfo.h"

#include <QThread>

TDMoPostovniDemon::TDMoPostovniDemon(const TKJmenoDemonu& jmeno, TKLogPosty* log, QObject* parent)
    : QObject(parent)
    , FJmeno(jmeno)
    , FLog(log)
{
    FTimer.setSingleShot(true);
    FTimer.setInterval(5000);
    connect(&FTimer, &QTimer::timeout, this, &TDMoPostovniDemon::TimerTick);
}

TDMoPostovniDemon::~TDMoPostovniDemon()
{
    FTimer.stop();
    // The engine's log callback captures this driver, so it is detached before the session and the
    // engine it owns go away.
    if (FDemon)
        FDemon->OnLogWrite = nullptr;
    FGlobInfo.reset();
    if (FSession)
        FSession->SetConnected(false);
}

void TDMoPostovniDemon::ZapisRadek(const QString& text, bool cas, quint8 cil)
{
    FLog->ZapisRadek(text, cas, cil);
}

void TDMoPostovniDemon::NastavOnAutoExit(std::function<void()> handler)
{
    // The handler is kept as well as passed on, because the engine may not exist yet;
    // PrihlasAZamkni gives it to the engine it creates.
    FOnAutoExit = std::move(handler);
    if (FDemon)
        FDemon->OnAutoExit = FOnAutoExit;
}

bool TDMoPostovniDemon::KonecPoChybe() const
{
    return FDemon && FDemon->KonecPoChybe();
}

TKVysledekStartu TDMoPostovniDemon::Inicializace(const TKNastaveniDemonu& nastaveni, const QStringList& parametry)
{
    // This stands outside the try below, so a malformed /TIMEOUT= reaches the caller as an
    // exception and not as vs_Selhal.
    const TKPrepinacePrijmu p = RozeberPrepinacePrijmu(parametry);
    if (p.Konfigurace) {
        ZapisRadek(QStringLiteral("%1 se nespouští (/CFG): nastavení je v klíči %2 úložiště nastavení.")
                       .arg(FJmeno.Nominativ, TKNastaveniDemonu::Klic),
            true, cl_Okno);
        return vs_Konfigurace;
    }
    const QString server = p.Server.value_or(nastaveni.Server);
    const QString aplikace = p.Aplikace.value_or(nastaveni.Aplikace);
    const QString login = p.Login.value_or(nastaveni.Login);
    QString heslo = p.Heslo.value_or(nastaveni.Heslo);
    if (p.Cekani > 0) {
        ZapisRadek(QStringLiteral("Cekani - TimeOut=%1 sec").arg(p.Cekani), false, cl_Okno);
        QThread::sleep(p.Cekani);
        ZapisRadek(QString(), false, cl_Okno);
    }
    // The missing names are gathered first, so that one message lists them together.
    QStringList chybi;
    if (server.isEmpty())
        chybi << QStringLiteral("ServerName");
    if (aplikace.isEmpty())
        chybi << QStringLiteral("Application");
    if (login.isEmpty())
        chybi << QStringLiteral("UserName");
    if (heslo.isEmpty())
        chybi << QStringLiteral("Password");
    if (!chybi.isEmpty()) {
        FLog->ZapisChybu({QStringLiteral("Chybí nastavení %1: %2 (klíč %3 úložiště nastavení nebo přepínače "
                                         "/DB=, /APPL=, /USR=, /PWD=).")
                              .arg(FJmeno.Genitiv, chybi.join(QStringLiteral(", ")), TKNastaveniDemonu::Klic)});
        return vs_ChybiNastaveni;
    }
    try {
        // The word DEFAULT, in any letter case, stands for the password that VychoziHesloDemonu
        // gets from the configured file.
        if (heslo.compare(QLatin1String("DEFAULT"), Qt::CaseInsensitive) == 0)
            heslo = VychoziHesloDemonu(nastaveni.SouborVychozihoHesla);
        if (!PrihlasAZamkni(server, aplikace, login, heslo))
            return vs_DalsiPrijimac;
        FDemon->SetPouzeISDS(p.PouzeIsds);
        FDemon->SetRezimISDS(p.RezimIsds);
        FDemon->SetProxy(nastaveni.ProxyAdresa, nastaveni.ProxyUzivatel, nastaveni.ProxyHeslo);
        FDemon->SetPovolitNesifrovane(nastaveni.PovolitNesifrovane);
        FDemon->SetDuveryhodneCa(nastaveni.DuveryhodneCa);
        FDemon->SetIsdsHostitele(TKIsdsHostitele::ZTextu(nastaveni.IsdsHostitele));
        FDemon->SetIsdsSlozkaCertifikatu(nastaveni.IsdsSlozkaCertifikatu);
        NastavDemona(p, nastaveni);
        if (!FDemon->StartujVsechno()) {
            FSession->SetConnected(false);
            return vs_Selhal;
        }
        // QTimer counts milliseconds, so 60 s becomes 60000. The timer is not started here.
        FTimer.setInterval(IntervalPoStartu() * 1000);
        return vs_Bezi;
    } catch (const std::exception& e) {
        FLog->ZapisChybu({QStringLiteral("Ve funkci %1 StartDemon došlo k chybě:").arg(FJmeno.Genitiv),
            QStringLiteral("    ") + DejTextVyjimky(e).trimmed()});
        // The session is still null when the failure came from reading the default password.
        // Otherwise logging out also gives up the branch lock, which lasts as long as the session.
        if (FSession)
            FSession->SetConnected(false);
        return vs_Selhal;
    }
}

bool TDMoPostovniDemon::PrihlasAZamkni(const QString& server, const QString& aplikace, const QString& login,
    const QString& heslo)
{
    // These objects were given raw pointers to the previous session, so they go before it is
    // replaced; FGlobInfo also points to the dictionary and goes first.
    FGlobInfo.reset();
    FSlovnik.reset();
    FSession = std::make_unique<TKSQLConnection>();
    FSession->SetKlientskyProgram(FJmeno.KlientskyProgram);
    FSession->SetUdalostiPoStartu(true);
    FDemon = VytvorDemona(FSession.get());
    FDemon->SetConnection(FSession.get());
    FDemon->OnLogWrite = [this](const QString& text, bool cas, quint8 cil) { ZapisRadek(text, cas, cil); };
    FDemon->OnAutoExit = FOnAutoExit;
    FGlobInfo = std::make_unique<TKGlobInfo>();
    FSlovnik = std::make_unique<TKDatovySlovnik>();
    FSlovnik->SetConnection(FSession.get());
    FGlobInfo->SetDatovySlovnik(FSlovnik.get());
    FGlobInfo->SetDatabase(FSession.get());
    FSession->SetServerName(server);
    FSession->SetUserName(login);
    FSession->SetPassword(heslo);
    FSession->SetApplication(aplikace);
    FSession->SetConnected(true);
    if (!FSession->Connected())
        throw ExceptLumravia(QStringLiteral("Přihlášení k serveru %1 se nepodařilo.").arg(server));
    FLog->NastavSoubory(server, aplikace);
    ZapisRadek(QString(), false, cl_SouborAOkno);
    ZapisRadek(QString(), false, cl_SouborAOkno);
    ZapisRadek(QStringLiteral("=== START %1 ===").arg(FJmeno.Genitiv), true, cl_SouborAOkno);
    FSession->RegistrujKlienta();
    // Counting the programs in the client table would race two starts
    // and trust rows any login may write: the branch's lock decides.
    const bool jediny = FBezZamku || FSession->DejSQLBool(SqlZamkuDemonu(FJmeno.KlientskyProgram, aplikace), false);
    // With FBezZamku set the lock query above was skipped, so true then says nothing about other
    // programs on the branch.
    if (jediny)
        return true;
    ZapisRadek(QStringLiteral("!! POZOR - vícenásobné spuštění %1 zásilek, KONEC").arg(FJmeno.Genitiv), true,
        cl_SouborAOkno);
    FSession->SetConnected(false);
    return false;
}

void TDMoPostovniDemon::DoContinue()
{
    ZapisRadek(FJmeno.Trida + QStringLiteral(".DoContinue"), true, cl_Okno);
    // The flag is cleared before the tick: if a pass is already running, the tick returns at once,
    // but that pass will rearm the timer when it ends.
    FPozastaveno = false;
    TimerTick();
}

void TDMoPostovniDemon::DoPause()
{
    ZapisRadek(FJmeno.Trida + QStringLiteral(".DoPause"), true, cl_Okno);
    FPozastaveno = true;
    FTimer.stop();
}

void TDMoPostovniDemon::Ukonci()
{
    FTimer.stop();
    // Being paused keeps a pass still in progress from rearming the timer; FUkonceno makes a later
    // DoContinue run nothing.
    FPozastaveno = true;
    FUkonceno = true;
    if (FDemon)
        FDemon->UkonciVsechno();
}

void TDMoPostovniDemon::TimerTick()
{
    // A pass asked for (a signal) while the program ends does nothing.
    if (!FDemon || FBeziPruchod || FUkonceno)
        return;
    FTimer.stop();
    // A call that arrives while Pruchod still runs, for example from an event loop inside it,
    // returns at the check above.
    FBeziPruchod = true;
    // A failed pass is logged and does not end the driver; the next one is still scheduled below
    // unless the server is down.
    try {
        Pruchod();
    } catch (const std::exception& e) {
        ZapisRadek(QStringLiteral("Průchod %1 skončil chybou: ").arg(FJmeno.Genitiv) + DejTextVyjimky(e), true,
            cl_SouborAOkno);
    }
    FBeziPruchod = false;
    if (FSession && FSession->IsServerDown()) {
        ZapisRadek(QStringLiteral("*** Konec práce po ztrátě spojení s SQL serverem"), true, cl_SouborAOkno);
        // Set before the handler runs, so that a DoContinue called from it cannot start another
        // pass on the lost session.
        FUkonceno = true;
        if (OnZtrataServeru)
            OnZtrataServeru();
        return;
    }
    if (!FPozastaveno)
        FTimer.start();
}
