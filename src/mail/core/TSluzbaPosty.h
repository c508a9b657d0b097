#pragma once

#include "mail/core/TDMoPostovniDemon.h"
#include "mail/core/TKLogPosty.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

class QSocketNotifier;

// Exit codes of the mail programs.
enum TKKodUkonceni {
    ku_Konec = 0,            // stopped, or the nightly clean-up ended it
    ku_StartSelhal = 1,      // the engine did not start (the log says why)
    ku_ChybiNastaveni = 2,   // a setting is missing or wrong
    ku_ZtrataServeru = 3,    // the database server was lost or the session not renewed
    ku_DalsiPrijimac = 4,    // another program of the name works on the data branch
};

// A mail program without a window, in the foreground or as a service of
// the service manager: it starts its driver, tells the manager it is ready
// once the engine has started, and answers the signals: SIGTERM (and
// SIGINT) ends the pass, the engine and the login; SIGUSR1 pauses,
// SIGUSR2 continues with one pass at once. The signals reach the main
// loop through a socket pair, so a pass is never cut in the middle.
class TSluzbaPosty : public QObject {
    Q_OBJECT
public:
    // nazev and genitiv: the program as the log and the service status name
    // it ("Přijímač", "přijímače"); druhLogu the part of its log file's name.
    TSluzbaPosty(bool sluzba, const QString& nazev, const QString& genitiv, const QString& druhLogu,
        QObject* parent = nullptr);
    ~TSluzbaPosty() override;

    // Starts the program; an exit code when it does not run.
    std::optional<TKKodUkonceni> Start(const QStringList& parametry);

protected:
    virtual std::unique_ptr<TDMoPostovniDemon> VytvorOvladac(TKLogPosty* log) = 0;
    // The driver started for a one-time job: logged in without the
    // branch's lock, its engine started; an exit code when it did not start.
    std::optional<TKKodUkonceni> StartJednorazove(const QStringList& parametry);
    TDMoPostovniDemon* Ovladac() const { return FOvladac.get(); }
    TKLogPosty& Log() { return FLog; }

private:
    std::optional<TKKodUkonceni> Inicializuj(const QStringList& parametry);
    void Signal();
    void Stav(const QString& text);
    void Ukonci(TKKodUkonceni kod, const QString& duvod);

    bool FSluzba;
    QString FNazev;
    QString FGenitiv;
    TKLogPosty FLog;
    std::unique_ptr<TDMoPostovniDemon> FOvladac;
    std::unique_ptr<QSocketNotifier> FSignaly;
    bool FKonci = false;
};
