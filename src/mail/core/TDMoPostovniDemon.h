#pragma once

#include "mail/core/KPrepinacePrijmu.h"
#include "mail/core/TKNastaveniDemonu.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

class TKDatovySlovnik;
class TKGlobInfo;
class TKLogPosty;
class TKSQLConnection;
class TKUserPostovniDemon;

// How a mail program's start ended, for its exit code.
enum TKVysledekStartu { vs_Bezi, vs_ChybiNastaveni, vs_Konfigurace, vs_DalsiPrijimac, vs_Selhal };

// The words the log calls a mail program by.
struct TKJmenoDemonu {
    QString KlientskyProgram; // "LUMRAMAILRECEIVE"
    QString Trida;            // "TDMoMailReceiver", in the lines of pause and continue
    QString Nominativ;        // "Přijímač"
    QString Genitiv;          // "přijímače"
};

// What the receive and the send driver share: reads the settings store and
// the switches, logs in as the mail user announced under the program's
// name, makes sure that no other program of that name works on the data
// branch (an advisory lock of the branch decides), starts the engine and
// drives it with a single-shot timer that counts from the end of each
// pass, so that passes never overlap.
class TDMoPostovniDemon : public QObject {
    Q_OBJECT
public:
    TDMoPostovniDemon(const TKJmenoDemonu& jmeno, TKLogPosty* log, QObject* parent = nullptr);
    ~TDMoPostovniDemon() override;

    // Settings, connection, single-program check and engine start.
    TKVysledekStartu Inicializace(const TKNastaveniDemonu& nastaveni, const QStringList& parametry);
    // Runs a pass at once, then the timer goes on.
    void DoContinue();
    void DoPause();
    // Ends the engine; no pass runs any more.
    void Ukonci();
    int IntervalMs() const { return FTimer.interval(); }
    TKSQLConnection* Session() const { return FSession.get(); }
    void NastavOnAutoExit(std::function<void()> handler);
    // The engine ended the program because the session was not renewed.
    bool KonecPoChybe() const;

    // A one-time job beside the branch's running program (the import
    // command) logs in without its lock.
    void SetBezZamku(bool bezZamku) { FBezZamku = bezZamku; }

    // The server was lost (the session is marked down): the timer stays off.
    std::function<void()> OnZtrataServeru;

protected:
    // The engine of the session (owned by it), with the switches applied.
    virtual TKUserPostovniDemon* VytvorDemona(TKSQLConnection* session) = 0;
    virtual void NastavDemona(const TKPrepinacePrijmu& p, const TKNastaveniDemonu& nastaveni) = 0;
    // Seconds between passes once the engine has started.
    virtual int IntervalPoStartu() = 0;
    virtual void Pruchod() = 0;
    void ZapisRadek(const QString& text, bool cas, quint8 cil);

private:
    void TimerTick();
    bool PrihlasAZamkni(const QString& server, const QString& aplikace, const QString& login, const QString& heslo);

    TKJmenoDemonu FJmeno;
    TKLogPosty* FLog;
    QTimer FTimer;
    std::unique_ptr<TKSQLConnection> FSession;
    std::unique_ptr<TKGlobInfo> FGlobInfo;
    // The data dictionary the mail objects are stored by.
    std::unique_ptr<TKDatovySlovnik> FSlovnik;
    TKUserPostovniDemon* FDemon = nullptr; // owned by the session
    std::function<void()> FOnAutoExit;
    bool FBeziPruchod = false;
    // Paused: a pass that runs does not start the timer again.
    bool FPozastaveno = true;
    bool FBezZamku = false;
    // The server was lost or the program ended: no pass runs any more.
    bool FUkonceno = false;
};
