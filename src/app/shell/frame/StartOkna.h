#pragma once

#include "app/shell/start/IStartOkna.h"

#include <memory>

class QWidget;
class TFormLoginAppl;
class TFormLoginInit;

// The start windows of the program: the data-branch form with the index
// revision and the rights overview behind its "Servis" menu, the splash,
// the new-password form and the server registration. The integrity check
// and the new-branch window are not built yet, so their actions stay
// disabled; nor is the upgrade wizard, so no upgrade goes through.
class TStartOkna : public IStartOkna {
public:
    // owner: the windows' owner (the main window); upgra: the program was
    // started with "/UPGRA".
    TStartOkna(QWidget* owner, bool upgra);
    ~TStartOkna() override;

    bool PripravVetve(TKSQLConnection& session, bool filtrovat) override;
    int ZobrazVetve(TKSQLConnection& session, QString& idObdobi) override;
    bool Upgrade(TKSQLConnection& session) override;
    void ZobrazSplash() override;
    void SplashPokrok(int procent) override;
    void ZavriSplash() override;
    bool NoveHeslo(TKSQLConnection& session, QString& heslo) override;
    int RegistraceServeru(const QString& navrh, QString& jmeno) override;
    void DokonciStart(TKSQLConnection& session) override;

    // The branch form once prepared; null before.
    TFormLoginAppl* FormVetvi() const { return FVetve.get(); }

private:
    QWidget* FOwner;
    bool FUpgra;
    std::unique_ptr<TFormLoginAppl> FVetve;
    std::unique_ptr<TFormLoginInit> FSplash;
};
