#pragma once

#include "app/accounting/model/KBlizUrcOrg.h"
#include "app/viewers/base/IFrameEditace.h"

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TFormKurzovniListek;
class TFormWebBrowser;
class TKDatObjekt;
class TKEditObjekt;

// An organisation's roles as a bank and as a health insurer, each box in
// the header of the tab that holds the role's data. The frame follows the
// contact viewer's edit: only then are the boxes and values editable;
// checking a box tells what it means, unchecking a stored role asks. The
// contact's save checks the values first and stores or deletes the rows in
// its own transaction; its cancel throws the frame's changes away.
class TFrameBlizUrcOrg : public QWidget, public IFrameEditace {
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

    void Edituj() override;
    void Zrus() override;
    bool MaZmeny() const override;
    bool LzeUlozit() override;
    void Uloz() override;
    bool Edituje() const { return FEdituje; }

    void ZmenaBanky(bool zaskrtnuto);
    void ZmenaZdrPoj(bool zaskrtnuto);
    // Downloads the rate list into its path (the save dialog asks for one
    // outside the user's folder) and reads it with the bank's procedure.
    bool TestStazeni();
    void KurzovniListek();
    void KontaktySBankou();
    // The rate list's address shown in the frame's web window.
    void UkazKurzUrl();
    // The bank's country chosen from the states' register.
    void VyberZemi();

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
    QPushButton* BtnTestStazeni() const { return FTestStazeni; }
    QPushButton* BtnKurzy() const { return FKurzy; }
    QPushButton* BtnKontakty() const { return FKontakty; }
    QPushButton* BtnKurzUrl() const { return FWeb; }
    QPushButton* BtnZeme() const { return FVyberZeme; }

private:
    QWidget* VytvorBanku();
    QWidget* VytvorZdrPoj();
    void NaplnProcedury();
    void Nacti();
    void ObnovStav();
    TKBankaOrganizace HodnotyBanky() const;
    TKZdravPojOrganizace HodnotyZdrPoj() const;
    // The role checked or unchecked, or its stored values changed.
    bool BankaZmenena() const;
    bool ZdrPojZmenena() const;
    QString CestaStazeni();
    // Made once, captioned by the organisation.
    TFormWebBrowser& WebOkno();
    bool JeOrganizace() const;

    std::unique_ptr<TKDatObjekt> FOrganizace;
    std::unique_ptr<TFormKurzovniListek> FKurzovniListek;
    std::unique_ptr<TFormWebBrowser> FWebOkno;
    TStahni FStahni;
    // What is stored: the rows and their values as read.
    bool FMaBanku = false;
    bool FMaZdrPoj = false;
    TKBankaOrganizace FUlozenaBanka;
    TKZdravPojOrganizace FUlozenaZdrPoj;
    bool FEdituje = false;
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
    QPushButton* FWeb = nullptr;
    QPushButton* FVyberZeme = nullptr;
    QPushButton* FCesta = nullptr;
    QPushButton* FTestStazeni = nullptr;
    QPushButton* FKurzy = nullptr;
    QPushButton* FKontakty = nullptr;
    QLineEdit* FKodZdrPoj = nullptr;
    TKEditObjekt* FOsoba = nullptr;
    QLineEdit* FVarS = nullptr;
    QLineEdit* FKonS = nullptr;
};
