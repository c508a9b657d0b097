#pragma once

#include "mail/core/TDMoMailReceiver.h"
#include "mail/core/TKLogPosty.h"

#include <QObject>
#include <QStringList>
#include <memory>

class QSocketNotifier;

// Exit codes of the receive program.
enum TKKodUkonceni {
    ku_Konec = 0,            // stopped, or the nightly clean-up ended it
    ku_StartSelhal = 1,      // the engine did not start (the log says why)
    ku_ChybiNastaveni = 2,   // a setting is missing or wrong
    ku_ZtrataServeru = 3,    // the database server was lost or the session not renewed
    ku_DalsiPrijimac = 4,    // another receiver works on the data branch
};

// The receiver without a window, in the foreground or as a service of the
// service manager: it starts the driver, tells the manager it is ready
// once the engine has started, and answers the signals: SIGTERM (and
// SIGINT) ends the pass, the engine and the login; SIGUSR1 pauses,
// SIGUSR2 continues with one pass at once.
class TSluzbaReceive : public QObject {
    Q_OBJECT
public:
    explicit TSluzbaReceive(bool sluzba, QObject* parent = nullptr);
    ~TSluzbaReceive() override;

    // Starts the receiver; an exit code when it does not run.
    std::optional<TKKodUkonceni> Start(const QStringList& parametry);

private:
    void Signal();
    void Stav(const QString& text);
    void Ukonci(TKKodUkonceni kod, const QString& duvod);

    bool FSluzba;
    TKLogPosty FLog;
    std::unique_ptr<TDMoMailReceiver> FPrijimac;
    std::unique_ptr<QSocketNotifier> FSignaly;
    bool FKonci = false;
};
