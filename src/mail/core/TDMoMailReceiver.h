#pragma once

#include "mail/core/KPrepinacePrijmu.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

class TKDatovySlovnik;
class TKGlobInfo;
class TKLogPosty;
class TKSQLConnection;
class TKUserMailReceiver;

// The values of the mail programs' key in the settings store.
struct TKNastaveniDemonu {
    static const QString Klic; // "\Software\Zornetsoft\LumraMailDaemons" of the local machine

    QString Server;
    QString Aplikace;
    QString Login;
    QString Heslo;
    bool Fax = false;
    QString ProxyAdresa;
    QString ProxyUzivatel;
    QString ProxyHeslo;
    // "1": the POP3 login may go without TLS when a server offers none.
    bool PovolitNesifrovane = false;
    // Authorities trusted besides the system's: PEM files separated by ";".
    QStringList DuveryhodneCa;
    // The secret file of the mail user's password that "DEFAULT" stands for.
    QString SouborVychozihoHesla;

    static TKNastaveniDemonu Nacti();
};

// How the receiver's start ended, for the program's exit code.
enum TKVysledekStartu { vs_Bezi, vs_ChybiNastaveni, vs_Konfigurace, vs_DalsiPrijimac, vs_Selhal };

// The receive driver: reads the settings store and the switches, logs in
// as the mail user announced as LUMRAMAILRECEIVE, makes sure that no other
// receiver works on the data branch (an advisory lock of the branch
// decides), starts the engine and drives it with a timer that counts from
// the end of each pass.
class TDMoMailReceiver : public QObject {
    Q_OBJECT
public:
    static constexpr const char* KlientskyProgram = "LUMRAMAILRECEIVE";
    // The shortest time between passes.
    static constexpr int NejkratsiInterval = 60;

    TDMoMailReceiver(TKLogPosty* log, QObject* parent = nullptr);
    ~TDMoMailReceiver() override;

    // Settings, connection, single-receiver check and engine start.
    TKVysledekStartu Inicializace(const TKNastaveniDemonu& nastaveni, const QStringList& parametry);
    // Runs a pass at once, then the timer goes on.
    void DoContinue();
    void DoPause();
    void UkonciPrijimac();
    int IntervalMs() const { return FTimer.interval(); }
    TKUserMailReceiver* Prijimac() const { return FPrijimac; }
    TKSQLConnection* Session() const { return FSession.get(); }
    void NastavOnAutoExit(std::function<void()> handler);

    // The server was lost (the session is marked down): the timer stays off.
    std::function<void()> OnZtrataServeru;

    // The password that "DEFAULT" stands for, from its secret file; raises
    // when the installation has not written one.
    static QString VychoziHeslo(const QString& soubor);

    // The lock that the one receiver of the branch holds while it runs
    // (freed when its session ends).
    static QString SqlZamkuVetve(const QString& aplikace);

private:
    void ZapisPrijem(const QString& text, bool cas, quint8 cil);
    void TimerReceiveTimer();
    bool PrihlasAZamkni(const QString& server, const QString& aplikace, const QString& login, const QString& heslo);

    TKLogPosty* FLog;
    QTimer FTimer;
    std::unique_ptr<TKSQLConnection> FSession;
    std::unique_ptr<TKGlobInfo> FGlobInfo;
    // The data dictionary the mail objects are stored by.
    std::unique_ptr<TKDatovySlovnik> FSlovnik;
    TKUserMailReceiver* FPrijimac = nullptr; // owned by the session
    std::function<void()> FOnAutoExit;
    bool FBeziPruchod = false;
    // Paused: a pass that runs does not start the timer again.
    bool FPozastaveno = true;
    // The server was lost or the receiver ended: no pass runs any more.
    bool FUkonceno = false;
};
