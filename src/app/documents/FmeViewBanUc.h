#pragma once

#include "app/accounting/model/KBanUcetFirmy.h"
#include "app/documents/FmeViewKnihaDokladu.h"
#include "visual/actions/TKActCinnost.h"

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TFmManyChildPlatPrikaz;
class TFramePlatebniKalendar;
class TKDBEdit;
class TFormKurzovniListek;
class TKLabel;

// "Prohlížeč bankovního účtu": an own bank account of the firm with its
// settings, its bank row (currency, IBAN), its balances and the tab of its
// bank statements, its payment orders and its payment calendar. A new account gets its bank row, its link to the own
// organisation and its stock card in the transaction of its object.
class TFmViewBanUc : public TFmViewKnihaDokladu {
    Q_OBJECT
public:
    explicit TFmViewBanUc(QWidget* owner);

    // Registers the viewer for "OBSLDKBU" and its activities.
    static void Registruj();

    void NactiDataPoZmeneObjektu() override;
    // The account's key is set only while it is made, the IBAN while it is
    // edited.
    void RefrEnabEdit() override;
    // Currency, IBAN, the balance captions, the last statement's day and
    // the three balances, read in one statement; a new account shows no
    // state.
    void NactiUdaje();
    // "Ukázat": the export file name the mask gives.
    void BtnMaskaUkazatClick();
    // A currency without its money product is reported on leaving the edit.
    void KEditMenaChangeOnExit();
    // Another export procedure brings its default file-name mask.
    void EditExpProcChange();

    QLineEdit* KEditMena() const { return FEditMena; }
    QLineEdit* KEditIban() const { return FEditIban; }
    QLabel* LbMena() const { return FLbMena; }
    TKLabel* LbZustMena() const { return FZustMena; }
    TKLabel* LbZustNm() const { return FZustNm; }
    TKLabel* LbZustUcto() const { return FZustUcto; }
    QLabel* LbPosledniVypis() const { return FPosledniVypis; }
    QPushButton* BtnMaskaUkazat() const { return FBtnUkazat; }
    TKDBEdit* DBCislo() const { return FEditCislo; }
    TKDBEdit* DBSwift() const { return FEditSwift; }
    QWidget* TabShPrikazy() const { return FTabShPrikazy; }
    QWidget* TabShKalendar() const { return FTabShKalendar; }
    TFmManyChildPlatPrikaz* FmPrikazy() const { return FPrikazy; }
    TFramePlatebniKalendar* FrameKalendar() const { return FKalendar; }
    const QString& IdKarty() const { return FIdKarty; }
    const TKStavBanUctu& Stav() const { return FStav; }

protected:
    void QueObjektNewRecord(TDataSet* dataSet) override;
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void DoPostDependent(TDataSet* dataSet) override;
    void DoClose(TCloseAction& action) override;

private:
    void VytvorDetail();
    QGroupBox* VytvorStav(QWidget* rodic);
    void VytvorZalozky();
    void ZobrazBanku(const TKUdajeBanUctu& udaje);
    // The state read for a saved account; otherwise (a new account, none,
    // a failed read) nothing.
    void ZobrazStav(bool nacteny);
    // The orders and the calendar follow the account while their tab shows.
    void ObnovZalozky();

    TKDBEdit* FEditCislo = nullptr;
    TKDBEdit* FEditSwift = nullptr;
    TKDBEdit* FEditExpProc = nullptr;
    TKDBEdit* FEditMaska = nullptr;
    QLineEdit* FEditMena = nullptr;
    QLineEdit* FEditIban = nullptr;
    QLabel* FLbMena = nullptr;
    QLabel* FPopisMena = nullptr;
    QLabel* FPopisNm = nullptr;
    QLabel* FPopisUcto = nullptr;
    TKLabel* FZustMena = nullptr;
    TKLabel* FZustNm = nullptr;
    TKLabel* FZustUcto = nullptr;
    QLabel* FPosledniVypis = nullptr;
    QPushButton* FBtnUkazat = nullptr;
    QWidget* FTabShPrikazy = nullptr;
    QWidget* FTabShKalendar = nullptr;
    TFmManyChildPlatPrikaz* FPrikazy = nullptr;
    TFramePlatebniKalendar* FKalendar = nullptr;
    QString FIdPrikazu;
    QString FProcedura;
    QString FIdKarty;
    QString FPuvodniIban;
    TKStavBanUctu FStav;
};

// "Ukončení (obnovení) provozu bankovního účtu": ends a running account on
// the working date or renews an ended one; for the administrators of
// accounting.
class TKActCinnostUkonciProvozBU : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostUkonciProvozBU(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    void SetAktObjekt(const TKDatObjekt* objekt) override;
    bool GetEnabledPrava() override;
    bool ExecuteCinnost() override;
};

// "Kurzovní lístek centrální banky": the central bank's exchange rates
// from a bank account or a cash desk; its window is kept for the run.
class TKActCinnKurzListekCentral : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnKurzListekCentral(TComponent* owner = nullptr);
    ~TKActCinnKurzListekCentral() override;
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool JeProTridu(const QString& kodTridy, bool presne) const override;
    bool ExecuteCinnost() override;

    TFormKurzovniListek* Form() const { return FForm.get(); }

private:
    std::unique_ptr<TFormKurzovniListek> FForm;
};
