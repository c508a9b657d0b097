#pragma once

#include "app/orders/model/KDodaciList.h"
#include "app/viewers/base/FmeView.h"

#include <memory>

class QAction;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class TDataSource;
class TFrameDokovUcty;
class TFrameObsahDokov;
class TFrameUpresTxt;
class TKBoxProcProperty;
class TKDBEdit;
class TKDBEditObjekt;
class TKDBRichEdit;
class TKRadioButtonDialog;
class TKWQueryTridaDokla;

// What the received and issued delivery-note viewers share: the status
// label, the supply purpose of the rows decided before the save and
// written inside it (a failed save changes no row), the counterparty's
// number asked on the first save, the follow-up after it, the pre-fill of
// a new note from its master, the pages built when first shown and the
// envelope of the note's second party. FmeViewDLPrij and FmeViewDLVyd
// are its two kinds.
class TFmViewDodList : public TFmView {
    Q_OBJECT
public:
    ~TFmViewDodList() override;

    TDruhDodacihoListu Druh() const { return FDruh; }
    TKWQueryTridaDokla* QueDodList() const { return FQuery; }

    void NactiDataPoZmeneObjektu() override;
    void UlozFormProperty() override;

    // The status label ("Vystaveno" with the day, else "Rozpracováno").
    void RefrStavVystaveni();
    void BtnPoznamkaClick();
    void TabShObsahRefreshObsahu();
    void TabShTextyRefreshObsahu();
    void TabShUctyRefreshObsahu();
    // The envelope of the note's second party (ID_PROTISTRANA_DOLIS).
    void ActPrintObalkaStranaExecute();

    QLabel* LbStav() const { return FLbStav; }
    QPushButton* BtnPoznamka() const { return FBtnPoznamka; }
    QLineEdit* EdtPocet() const { return FEdtPocet; }
    QLineEdit* EdtCelkNakl() const { return FEdtCelkNakl; }
    QLabel* LbHmotNetto() const { return FLbHmotNetto; }
    QLabel* LbHmotBrutto() const { return FLbHmotBrutto; }
    QWidget* TabShObsah() const { return FTabObsah; }
    QWidget* TabShTexty() const { return FTabTexty; }
    QWidget* TabShUcty() const { return FTabUcty; }
    TFrameObsahDokov* FrameObsah() const { return FObsah; }
    TFrameUpresTxt* FrameTexty() const { return FTexty; }
    TFrameDokovUcty* FrameUcty() const { return FUcty; }
    TKRadioButtonDialog* DialogPostupu() const { return FDialogPostupu.get(); }
    QAction* ActPrintObalkaStrana() const { return FActObalkaStrana; }
    TKDBEditObjekt* BoxAdrStrana() const { return FBoxStrana; }
    TKDBEditObjekt* BoxAdrFakturace() const { return FBoxFakturace; }
    TKBoxProcProperty* BoxProcProp() const { return FBoxVlastnosti; }

protected:
    TFmViewDodList(QWidget* owner, TDruhDodacihoListu druh);

    void PredvyplnNovyObjekt() override;
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void DoPostDependent(TDataSet* dataSet) override;
    void QueObjektAfterPost(TDataSet* dataSet) override;

    // The stock figures of a kind; after the first save before the
    // follow-up.
    virtual void NactiRekapitulaci() = 0;
    virtual void PoPrvnimUlozeni() {}
    // A kind's page shown (true when it was one of its own).
    virtual bool ObnovVlastniZalozku(QWidget*) { return false; }
    // The second party changed while the note is edited.
    virtual void StranaZmenena(const QString& idSubjektu);

    QString Hodnota(const char* pole) const;
    bool Vklada() const;
    bool Edituje() const;
    QString IdObjektu() const;
    QString MenaDokladu() const;
    // The class's field of the counterparty.
    QString PoleAktera();
    // "Další údaje", where a kind adds its rows.
    QGroupBox* GrBoxDalsi() const { return FGrBoxDalsi; }
    QFormLayout* FormDalsi() const { return FFormDalsi; }
    QGroupBox* GrBoxRekapitulace() const { return FGrBoxRekap; }
    // The right column of the detail page, under the stock items.
    QVBoxLayout* SloupecVpravo() const { return FVpravo; }
    QFormLayout* FormRekapitulace() const { return FFormRekap; }
    QWidget* TabShTextyInt() const { return FTabTextyInt; }
    TKDBRichEdit* RichIntPoz() const { return FRichIntPoz; }
    QLineEdit* NovyUdaj(QWidget* rodic, const char* jmeno);
    int PocetRadku() const;
    // The subject's parent for an organisational unit, else the subject.
    QString SubjektNeboJehoOtec(const QString& idSubjektu) const;

    QLineEdit* FEdtPocet = nullptr;
    QLineEdit* FEdtCelkNakl = nullptr;

private:
    void VytvorDetail();
    void VytvorZalozky();
    void ObnovZalozku();
    void DoplnCisloProtistrany();
    void ZmenitUcelDodavkyRadkum();
    void NabidniPostup();
    void PredvyplnZObjednavky(const TPredvyplneniDL& plan, const QString& idObjednavky);

    TDruhDodacihoListu FDruh;
    TKWQueryTridaDokla* FQuery = nullptr;
    bool FVkladano = false;
    // The rows' new purpose decided before the save, written inside it.
    QChar FVolbaUcelu;
    QString FNovyUcel;
    QString FStaryUcel;
    std::unique_ptr<TKRadioButtonDialog> FDialogPostupu;

    QLabel* FLbStav = nullptr;
    QPushButton* FBtnPoznamka = nullptr;
    TKDBEdit* FDbEdNazev = nullptr;
    QLabel* FLbHmotNetto = nullptr;
    QLabel* FLbHmotBrutto = nullptr;
    QGroupBox* FGrBoxDalsi = nullptr;
    QFormLayout* FFormDalsi = nullptr;
    QGroupBox* FGrBoxRekap = nullptr;
    QVBoxLayout* FVpravo = nullptr;
    QFormLayout* FFormRekap = nullptr;
    TKDBEditObjekt* FBoxStrana = nullptr;
    TKDBEditObjekt* FBoxFakturace = nullptr;
    TKBoxProcProperty* FBoxVlastnosti = nullptr;
    QWidget* FTabObsah = nullptr;
    QWidget* FTabTexty = nullptr;
    QWidget* FTabTextyInt = nullptr;
    QWidget* FTabUcty = nullptr;
    TKDBRichEdit* FRichIntPoz = nullptr;
    TFrameObsahDokov* FObsah = nullptr;
    TFrameUpresTxt* FTexty = nullptr;
    TFrameDokovUcty* FUcty = nullptr;
    QString FIdTexty;
    QAction* FActObalkaStrana = nullptr;
    QMetaObject::Connection FZmenaZalozky;
};
