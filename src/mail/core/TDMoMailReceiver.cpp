#include "mail/core/TDMoMailReceiver.h"
#include "nonvisual/model/TKDatovySlovnik.h"

#include "mail/core/TKLogPosty.h"
#include "mail/core/TKUserMailReceiver.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "platform/SecretFile.h"
#include "platform/SystemInfo.h"
#include "platform/TRegistry.h"

#include <QCryptographicHash>
#include <QThread>

const QString TKNastaveniDemonu::Klic = QStringLiteral("\\Software\\Zornetsoft\\LumraMailDaemons");

TKNastaveniDemonu TKNastaveniDemonu::Nacti()
{
    TKNastaveniDemonu n;
    n.SouborVychozihoHesla = GetConfigDir() + QStringLiteral("/lumramailer.pw");
    TRegistry reg(KEY_READ);
    reg.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly(Klic))
        return n;
    n.Server = reg.ReadString(QStringLiteral("ServerName"));
    n.Aplikace = reg.ReadString(QStringLiteral("Application"));
    n.Login = reg.ReadString(QStringLiteral("UserName"));
    n.Heslo = reg.ReadString(QStringLiteral("Password"));
    n.Fax = reg.ReadString(QStringLiteral("Fax")) == QLatin1String("1");
    n.ProxyAdresa = reg.ReadString(QStringLiteral("ProxyAddress"));
    n.ProxyUzivatel = reg.ReadString(QStringLiteral("ProxyUserName"));
    n.ProxyHeslo = reg.ReadString(QStringLiteral("ProxyPassword"));
    n.PovolitNesifrovane = reg.ReadString(QStringLiteral("AllowPlainLogin")) == QLatin1String("1");
    n.DuveryhodneCa = reg.ReadString(QStringLiteral("TrustedCaFiles")).split(u';', Qt::SkipEmptyParts);
    const QString soubor = reg.ReadString(QStringLiteral("DefaultPasswordFile"));
    if (!soubor.isEmpty())
        n.SouborVychozihoHesla = soubor;
    return n;
}

TDMoMailReceiver::TDMoMailReceiver(TKLogPosty* log, QObject* parent)
    : QObject(parent)
    , FLog(log)
{
    FTimer.setSingleShot(true);
    FTimer.setInterval(5000);
    connect(&FTimer, &QTimer::timeout, this, &TDMoMailReceiver::TimerReceiveTimer);
}

TDMoMailReceiver::~TDMoMailReceiver()
{
    FTimer.stop();
    if (FPrijimac)
        FPrijimac->OnLogWrite = nullptr;
    FGlobInfo.reset();
    if (FSession)
        FSession->SetConnected(false);
}

void TDMoMailReceiver::ZapisPrijem(const QString& text, bool cas, quint8 cil)
{
    FLog->ZapisPrijem(text, cas, cil);
}

QString TDMoMailReceiver::VychoziHeslo(const QString& soubor)
{
    const QString heslo = QString::fromUtf8(ReadSecretFile(soubor)).trimmed();
    if (heslo.isEmpty())
        throw ExceptLumravia(QStringLiteral("Výchozí heslo poštovního uživatele není nainstalováno: soubor %1 chybí "
                                            "nebo je prázdný.")
                                 .arg(soubor));
    return heslo;
}

void TDMoMailReceiver::NastavOnAutoExit(std::function<void()> handler)
{
    FOnAutoExit = std::move(handler);
    if (FPrijimac)
        FPrijimac->OnAutoExit = FOnAutoExit;
}

TKVysledekStartu TDMoMailReceiver::Inicializace(const TKNastaveniDemonu& nastaveni, const QStringList& parametry)
{
    const TKPrepinacePrijmu p = RozeberPrepinacePrijmu(parametry);
    if (p.Konfigurace) {
        ZapisPrijem(QStringLiteral("Přijímač se nespouští (/CFG): nastavení je v klíči %1 úložiště nastavení.")
                        .arg(TKNastaveniDemonu::Klic),
            true, cl_Okno);
        return vs_Konfigurace;
    }
    const QString server = p.Server.value_or(nastaveni.Server);
    const QString aplikace = p.Aplikace.value_or(nastaveni.Aplikace);
    const QString login = p.Login.value_or(nastaveni.Login);
    QString heslo = p.Heslo.value_or(nastaveni.Heslo);
    if (p.Cekani > 0) {
        ZapisPrijem(QStringLiteral("Cekani - TimeOut=%1 sec").arg(p.Cekani), false, cl_Okno);
        QThread::sleep(p.Cekani);
        ZapisPrijem(QString(), false, cl_Okno);
    }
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
        FLog->ZapisChybu({QStringLiteral("Chybí nastavení přijímače: %1 (klíč %2 úložiště nastavení nebo přepínače "
                                         "/DB=, /APPL=, /USR=, /PWD=).")
                              .arg(chybi.join(QStringLiteral(", ")), TKNastaveniDemonu::Klic)});
        return vs_ChybiNastaveni;
    }
    try {
        if (heslo.compare(QLatin1String("DEFAULT"), Qt::CaseInsensitive) == 0)
            heslo = VychoziHeslo(nastaveni.SouborVychozihoHesla);
        if (!PrihlasAZamkni(server, aplikace, login, heslo))
            return vs_DalsiPrijimac;
        FPrijimac->SetMazatZeServeru(!p.NemazatZeServeru && !FSession->JeVyvojovyServer());
        FPrijimac->SetPouzeISDS(p.PouzeIsds);
        FPrijimac->SetPrijimatFaxy(p.Fax || nastaveni.Fax);
        FPrijimac->SetRezimISDS(p.RezimIsds);
        FPrijimac->SetProxy(nastaveni.ProxyAdresa, nastaveni.ProxyUzivatel, nastaveni.ProxyHeslo);
        FPrijimac->SetPovolitNesifrovane(nastaveni.PovolitNesifrovane);
        FPrijimac->SetDuveryhodneCa(nastaveni.DuveryhodneCa);
        if (!FPrijimac->StartujVsechno()) {
            FSession->SetConnected(false);
            return vs_Selhal;
        }
        int interval = FPrijimac->IntervalPOP3();
        if (interval < NejkratsiInterval) {
            // A shorter (or no) interval would collect without a pause or never again.
            ZapisPrijem(QStringLiteral("Interval výběru POP3_INTERVAL_SECS=%1 s je kratší než %2 s, výběr poběží každých "
                                       "%2 s.")
                            .arg(interval)
                            .arg(NejkratsiInterval),
                true, cl_SouborAOkno);
            interval = NejkratsiInterval;
        }
        FTimer.setInterval(interval * 1000);
        return vs_Bezi;
    } catch (const std::exception& e) {
        FLog->ZapisChybu({QStringLiteral("Ve funkci Inicializace došlo k chybě:"),
            QStringLiteral("    ") + DejTextVyjimky(e).trimmed()});
        if (FSession)
            FSession->SetConnected(false);
        return vs_Selhal;
    }
}

bool TDMoMailReceiver::PrihlasAZamkni(const QString& server, const QString& aplikace, const QString& login,
    const QString& heslo)
{
    FGlobInfo.reset();
    FSlovnik.reset();
    FSession = std::make_unique<TKSQLConnection>();
    FSession->SetKlientskyProgram(QString::fromLatin1(KlientskyProgram));
    FSession->SetUdalostiPoStartu(true);
    FPrijimac = new TKUserMailReceiver(FSession.get());
    FPrijimac->SetConnection(FSession.get());
    FPrijimac->OnLogWrite = [this](const QString& text, bool cas, quint8 cil) { ZapisPrijem(text, cas, cil); };
    FPrijimac->OnAutoExit = FOnAutoExit;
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
    ZapisPrijem(QString(), false, cl_SouborAOkno);
    ZapisPrijem(QString(), false, cl_SouborAOkno);
    ZapisPrijem(QStringLiteral("=== START přijímače ==="), true, cl_SouborAOkno);
    FSession->RegistrujKlienta();
    // Counting the receivers in the client table would race two starts
    // and trust rows any login may write: the branch's lock decides.
    const bool jediny = FSession->DejSQLBool(SqlZamkuVetve(aplikace), false);
    if (jediny)
        return true;
    ZapisPrijem(QStringLiteral("!! POZOR - vícenásobné spuštění přijímače zásilek, KONEC"), true, cl_SouborAOkno);
    FSession->SetConnected(false);
    return false;
}

QString TDMoMailReceiver::SqlZamkuVetve(const QString& aplikace)
{
    // A key below 2^32: the record locks' keys carry a table's oid in the
    // high half, which is never 0.
    const QByteArray otisk = QCryptographicHash::hash(
        (QString::fromLatin1(KlientskyProgram) + u':' + aplikace.toLower()).toUtf8(), QCryptographicHash::Sha256);
    const quint32 klic = (quint32(quint8(otisk[0])) << 24) | (quint32(quint8(otisk[1])) << 16)
                         | (quint32(quint8(otisk[2])) << 8) | quint32(quint8(otisk[3]));
    return QStringLiteral("SET :Result = pg_try_advisory_lock(%1)").arg(klic);
}

void TDMoMailReceiver::DoContinue()
{
    ZapisPrijem(QStringLiteral("TDMoMailReceiver.DoContinue"), true, cl_Okno);
    FPozastaveno = false;
    TimerReceiveTimer();
}

void TDMoMailReceiver::DoPause()
{
    ZapisPrijem(QStringLiteral("TDMoMailReceiver.DoPause"), true, cl_Okno);
    FPozastaveno = true;
    FTimer.stop();
}

void TDMoMailReceiver::UkonciPrijimac()
{
    FTimer.stop();
    FPozastaveno = true;
    FUkonceno = true;
    if (FPrijimac)
        FPrijimac->UkonciVsechno();
}

void TDMoMailReceiver::TimerReceiveTimer()
{
    // A pass asked for (a signal) while the receiver ends does nothing.
    if (!FPrijimac || FBeziPruchod || FUkonceno)
        return;
    FTimer.stop();
    FBeziPruchod = true;
    try {
        FPrijimac->VyberZasilek();
    } catch (const std::exception& e) {
        ZapisPrijem(QStringLiteral("Výběr zásilek skončil chybou: ") + DejTextVyjimky(e), true, cl_SouborAOkno);
    }
    FBeziPruchod = false;
    if (FSession && FSession->IsServerDown()) {
        ZapisPrijem(QStringLiteral("*** Konec práce po ztrátě spojení s SQL serverem"), true, cl_SouborAOkno);
        FUkonceno = true;
        if (OnZtrataServeru)
            OnZtrataServeru();
        return;
    }
    if (!FPozastaveno)
        FTimer.start();
}
