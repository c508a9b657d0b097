#pragma once

#include <QString>

class TKSQLConnection;

// The windows of the start that other units of the shell build: the
// data-branch form, the splash, the new-password form, the server
// registration and the upgrade wizard. The start and the server login
// form reach them only through this interface, one call per window; the
// program gives the real windows, tests answer the calls.
class IStartOkna {
public:
    virtual ~IStartOkna();

    // The data-branch form over the connected session: prepares its list
    // of branches (filtered unless asked for every one); false when the
    // list cannot be had.
    virtual bool PripravVetve(TKSQLConnection& session, bool filtrovat) = 0;
    // Shows it: 1 OK (the branch is open on the session, idObdobi the
    // chosen accounting period), 2 cancel, 4 back, 999 upgrade.
    virtual int ZobrazVetve(TKSQLConnection& session, QString& idObdobi) = 0;
    // The upgrade wizard over the session; true only when the branch was
    // marked upgraded (an interrupted or failed upgrade answers false).
    virtual bool Upgrade(TKSQLConnection& session) = 0;

    // The splash: shown, told the progress (20, 60, 100), released.
    virtual void ZobrazSplash() = 0;
    virtual void SplashPokrok(int procent) = 0;
    virtual void ZavriSplash() = 0;

    // The new-password form after the server refused an expired password;
    // false when the user gave none.
    virtual bool NoveHeslo(TKSQLConnection& session, QString& heslo) = 0;

    // The server registration with a proposed name: 1 registered (jmeno
    // the registered name), 7 a registration removed (jmeno its name),
    // anything else nothing done.
    virtual int RegistraceServeru(const QString& navrh, QString& jmeno) = 0;

    // The start went through to the end: what the windows left for it
    // (the branch form's log of the answer to the upgrade question).
    virtual void DokonciStart(TKSQLConnection& session) = 0;
};
