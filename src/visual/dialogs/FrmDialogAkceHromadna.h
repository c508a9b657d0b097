#pragma once

#include "nonvisual/model/KHromadnaAkce.h"
#include "visual/forms/TKForm.h"

#include <QString>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class TKDatObjekt;
class TKParametrHromadneAkce;
class TKSQLConnection;

// "Dávkové mazání": runs one server command per object of a list, one at a
// time ("Smazat", "Vynechat") or all at once ("Smazat vše", where a failing
// object asks whether to skip it, skip every failing one or stop). The
// server's global parameter 1 is "N" while the dialog exists and is set back
// to "A" when it goes, whatever failed meanwhile.
class TFormDialogAkceHromadna : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogAkceHromadna(TKSQLConnection* session, QWidget* owner = nullptr);
    ~TFormDialogAkceHromadna() override;

    // The command with one "%s" for the object's ID, which goes to the
    // server as a bound value.
    QString PrikazAkce = PrikazSmazaniObjektu;
    void NastavSeznam(std::vector<std::unique_ptr<TKDatObjekt>> seznam);
    int PocetSmazanych() const { return FHotovo; }
    int PocetVynechanych() const { return FVynechano; }
    int Zbyva() const { return static_cast<int>(FSeznam.size()); }

    void BtnDelClick();
    void BtnSkipClick();
    void BtnDelAllClick();
    void ObnovZobrazeni();

    QPushButton* BtnDel() const { return FDel; }
    QPushButton* BtnSkip() const { return FSkip; }
    QPushButton* BtnDelAll() const { return FDelAll; }
    QPushButton* BtnClose() const { return FClose; }
    QLabel* LbNazev() const { return FNazev; }
    QLabel* LbDruh() const { return FDruh; }

private:
    void SmazAktualni();
    void Vynechej();
    void Krok();
    // 0 skip, 1 skip always, 2 stop.
    int ZeptejSe(const QString& chyba);

    TKSQLConnection* FSession;
    // The server's parameter 1 stays "N" while the dialog lives.
    std::unique_ptr<TKParametrHromadneAkce> FParametr;
    std::vector<std::unique_ptr<TKDatObjekt>> FSeznam;
    int FHotovo = 0;
    int FVynechano = 0;
    int FCelkem = 0;
    QLabel* FNazev;
    QLabel* FDruh;
    QLabel* FCislo;
    QProgressBar* FPrubeh;
    QPushButton* FDel;
    QPushButton* FSkip;
    QPushButton* FDelAll;
    QPushButton* FClose;
};
