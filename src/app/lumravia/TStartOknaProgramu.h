#pragma once

#include "app/shell/IStartOkna.h"

#include <QStringList>
#include <memory>

class QProgressBar;
class QWidget;

// The start windows of the program until the shell's own data-branch form,
// splash, password form and registration form take their place: the
// branches of the server in a list choice (with the current accounting
// period), a splash with the progress, the new password through the
// user's password prompt; servers are registered with lumra-servers.
class TStartOknaProgramu : public IStartOkna {
public:
    TStartOknaProgramu();
    ~TStartOknaProgramu() override;

    bool PripravVetve(TKSQLConnection& session, bool filtrovat) override;
    int ZobrazVetve(TKSQLConnection& session, QString& idObdobi) override;
    bool Upgrade(TKSQLConnection& session) override;
    void ZobrazSplash() override;
    void SplashPokrok(int procent) override;
    void ZavriSplash() override;
    bool NoveHeslo(TKSQLConnection& session, QString& heslo) override;
    int RegistraceServeru(const QString& navrh, QString& jmeno) override;

private:
    QStringList FVetve;
    std::unique_ptr<QWidget> FSplash;
    QProgressBar* FPokrok = nullptr;
};
