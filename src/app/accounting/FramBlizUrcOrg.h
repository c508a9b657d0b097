#pragma once

#include "app/accounting/model/KBlizUrcOrg.h"

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TFormKurzovniListek;
class TKDatObjekt;
class TKEditObjekt;

// An organisation's roles as a bank and as a health insurer, each box in
// the header of the tab that holds the role's data. Checking a box (after
// the information) makes the role's values editable and "Uložit" stores
// them; unchecking deletes the role's row after the question.
class TFrameBlizUrcOrg : public QWidget {
    Q_OBJECT
public:
    // Downloads the address into the file with caching off; true when it
    // was saved. By default the web window does it.
    using TStahni = std::function<bool(const QString& adresa, const QString& soubor)>;

    explicit TFrameBlizUrcOrg(QWidget* owner = nullptr);
    ~TFrameBlizUrcOrg() override;

    // Only an organisation has the roles; another contact leaves the
    // frame empty and disabled.
    void SetAktObj(const TKDatObjekt* objekt);
    void Obnov();
    void SetStahovani(TStahni stahni) { FStahni = std::move(stahni); }

    // False (and the user told why) when the server refused.
    bool Uloz();
    void ZmenaBanky(bool zaskrtnuto);
    void ZmenaZdrPoj(bool zaskrtnuto);
    // Downloads the rate list into its path (the save dialog asks for one
    // outside the user's folder) and reads it with the bank's procedure.
    bool TestStazeni();
    void KurzovniListek();
    void KontaktySBankou();

    QTabWidget* PgCtrRole() const { return FZalozky; }
    QCheckBox* ChBanka() const { return FBanka; }
    QCheckBox* ChZdravPoj() const { return FZdravPoj; }
    QLineEdit* EdSwift() const { return FSwift; }
    QLineEdit* EdZeme() const { return FZeme; }
    QLineEdit* EdSmerKod() const { return FSmerKod; }
    QComboBox* CoImpProc() const { return FImpProc; }
    QComboBox* CoExpProc() const { return FExpProc; }
    QComboBox* CoImpKurz() const { return FImpKurz; }
    QLineEdit* EdKurzUrl() const { return FKurzUrl; }
    QLineEdit* EdKurzPath() const { return FKurzPath; }
    QLineEdit* EdKodZdrPoj() const { return FKodZdrPoj; }
    TKEditObjekt* EdOsoba() const { return FOsoba; }
    QLineEdit* EdVarS() const { return FVarS; }
    QLineEdit* EdKonS() const { return FKonS; }
    QPushButton* BtnUlozit() const { return FUlozit; }
    QPushButton* BtnTestStazeni() const { return FTestStazeni; }
    QPushButton* BtnKurzy() const { return FKurzy; }
    QPushButton* BtnKontakty() const { return FKontakty; }

private:
    QWidget* VytvorBanku();
    QWidget* VytvorZdrPoj();
    void NaplnProcedury();
    void Nacti();
    void ObnovStav();
    TKBankaOrganizace HodnotyBanky() const;
    QString CestaStazeni();
    bool JeOrganizace() const;

    std::unique_ptr<TKDatObjekt> FOrganizace;
    std::unique_ptr<TFormKurzovniListek> FKurzovniListek;
    TStahni FStahni;
    bool FMaBanku = false;
    bool FMaZdrPoj = false;
    QTabWidget* FZalozky = nullptr;
    QCheckBox* FBanka = nullptr;
    QCheckBox* FZdravPoj = nullptr;
    QLineEdit* FSmerKod = nullptr;
    QLineEdit* FSwift = nullptr;
    QLineEdit* FZeme = nullptr;
    QComboBox* FImpProc = nullptr;
    QComboBox* FExpProc = nullptr;
    QLineEdit* FKurzUrl = nullptr;
    QLineEdit* FKurzPath = nullptr;
    QComboBox* FImpKurz = nullptr;
    QPushButton* FCesta = nullptr;
    QPushButton* FTestStazeni = nullptr;
    QPushButton* FKurzy = nullptr;
    QPushButton* FKontakty = nullptr;
    QLineEdit* FKodZdrPoj = nullptr;
    TKEditObjekt* FOsoba = nullptr;
    QLineEdit* FVarS = nullptr;
    QLineEdit* FKonS = nullptr;
    QPushButton* FUlozit = nullptr;
};
