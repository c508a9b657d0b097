#pragma once

#include "app/documents/FmeViewDokl.h"

#include <functional>

class QGroupBox;
class QLabel;
class TFrameBanVypImp;
class TKWQueryTridaDoklBanVyp;

// The bank statement viewer ("Prohlížeč bankovního výpisu"): the own bank
// account with its number, bank code and ledger account, the control
// amounts entered from the bank's statement against what the data hold,
// the recapitulation of the import, the import of the bank's file
// ("Import obsahu") and its page "Importovaná data".
class TFmViewDoklBanVyp : public TFmViewDokl {
    Q_OBJECT
public:
    explicit TFmViewDoklBanVyp(QWidget* owner);
    ~TFmViewDoklBanVyp() override;

    // Registers the viewer for "OBDOPEBV".
    static void Registruj();

    TKWQueryTridaDoklBanVyp* QueBanVyp() const;
    QWidget* TabShImpData() const { return FTabShImpData; }
    TFrameBanVypImp* FrameImp() const;
    QGroupBox* GrpKontrolniCastky() const { return FGrpKontrolni; }
    // The computed cells of the control amounts: actual opening balance,
    // income, expenses, then the three differences.
    QLabel* LblKontrolni(int index) const { return FKontrolni[index]; }
    QLabel* LblRadkuCelkem() const { return FLblRadkuCelkem; }
    QLabel* LblRadkuNezprac() const { return FLblRadkuNezprac; }
    QLabel* LblCisloUctu() const { return FLblCislo; }
    QLabel* LblSwift() const { return FLblSwift; }
    QLabel* LblUcetZasob() const { return FLblUcet; }

    void NactiDataPoZmeneObjektu() override;
    void RefrEnabEdit() override;
    void ActObjImportExecute() override;

    // After the first save: the content by hand (a new row) or by import.
    static void NastavVolbuPostupu(TKRadioButtonDialog& dialog);

    void RefreshBanUctu();
    void RefreshCastek();
    void RefreshImportu();

    // The file chosen for the import (the filter and the first folder
    // given); empty when cancelled. The open dialog by default.
    std::function<QString(const QStringList& filtry, const QString& slozka)> OnZvolSoubor;

protected:
    // A new statement's rows typed or imported.
    void NabidniZadaniObsahu() override;

private:
    void VytvorDetail();
    // A new statement starts with the bank account when there is only one.
    void PredvyplnUcet();
    QString IdUctu() const;
    QString GetAktObjId() const;
    static QWidget* VytvorObsahStrankyImport(TFmViewDokl& viewer, QWidget* page);
    static void NactiObsahStrankyImport(TFmViewDokl& viewer, QWidget* frame, bool novy);

    QWidget* FTabShImpData = nullptr;
    QGroupBox* FGrpKontrolni = nullptr;
    QLabel* FKontrolni[6] = {};
    QLabel* FLblRadkuCelkem = nullptr;
    QLabel* FLblRadkuNezprac = nullptr;
    QLabel* FLblCislo = nullptr;
    QLabel* FLblSwift = nullptr;
    QLabel* FLblUcet = nullptr;
    QLabel* FLblBanUcet = nullptr;
};
