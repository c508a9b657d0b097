#pragma once

#include "app/viewers/base/FmeView.h"
#include "visual/actions/TKActCinnost.h"

#include <QDate>
#include <memory>

class IRamecPrirazenychTextu;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class TDataSource;
class TFmManyViewSubjc;
class TFmManyViewZakazky;
class TKBoxAdresa;
class TKDBCheckBox;
class TKDBEdit;
class TKDBEditObjekt;
class TKDBRichEdit;
class TKEditObjekt;
class TKSpecialDatePicker;
class TKWQuery;
class TKWQuerySmlouva;
class QWidget;

// "Prohlížeč smlouvy" (OBDMSMBE): a contract with its partner (or its
// partners' list), subject, planned and actual validity, payment terms,
// the partner's statutory representative and contact person, its text
// (its own or its template's), notes and assigned texts, and its jobs.
// The actual validity and the two persons live on the partner's relation
// 165 and its extension; a save writes them in its transaction.
class TFmViewSmlouva : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewSmlouva(QWidget* owner);
    ~TFmViewSmlouva() override;

    static void Registruj();

    void NactiDataPoZmeneObjektu() override;
    void RefrEnabEdit() override;
    void QueObjektBeforePost(TDataSet* dataSet) override;

    // The handlers of the controls.
    void DbEdObjPredmetSmlouvyUserChange();
    void KBoxSmlPartnerIdChange();
    void KEdStatZastChange();
    void DbChBoxPlatnaClick();
    void ChBoxUkoncenaClick();
    void DtPickSkutChange();
    void KDBChBoxVlastniTextClick(bool zaskrtnuto);
    void KComboTreePredmetChange();
    void BtnExistOPClick();
    void TabShDoplnTextyRefreshObsahu();
    void TabShSmlPartneriRefreshObsahu();
    void TabShZakazkyRefreshObsahu();
    // The partner's relation: its actual dates and persons, the persons'
    // filter by the partner.
    void RefrVazbaPartnera();

    TKWQuerySmlouva* QueSmlouva() const { return FQuery; }
    TKWQuery* QueTextSablo() const { return FQueTextSablo.get(); }
    QWidget* TabShObsah() const { return FTabShObsah; }
    QWidget* TabShSmlPartneri() const { return FTabShSmlPartneri; }
    QWidget* TabShPoznamky() const { return FTabShPoznamky; }
    QWidget* TabShDoplnTexty() const { return FTabShDoplnTexty; }
    QWidget* TabShZakazky() const { return FTabShZakazky; }
    TKDBEditObjekt* DbEdObjPredmetSmlouvy() const { return FPredmet; }
    TKBoxAdresa* KBoxSmlPartner() const { return FPartner; }
    QGroupBox* GrBoxViceStran() const { return FGrBoxViceStran; }
    QCheckBox* DbChBoxPlatna() const { return FPlatna; }
    TKDBCheckBox* ChBoxUkoncena() const { return FUkoncena; }
    QWidget* DbDtPickPlanStart() const { return FPlanStart; }
    QWidget* DbDtPickPlanEnd() const { return FPlanEnd; }
    TKSpecialDatePicker* DtPickSkutStart() const { return FSkutStart; }
    TKSpecialDatePicker* DtPickSkutEnd() const { return FSkutEnd; }
    TKEditObjekt* KEdStatZast() const { return FStatZast; }
    TKEditObjekt* KEdKontakt() const { return FKontakt; }
    QComboBox* KLoCoFormaUhrady() const { return FFormaUhrady; }
    QComboBox* KComboTreePredmet() const { return FTridaPredmetu; }
    QPushButton* BtnExistOP() const { return FBtnExistOP; }
    TKDBCheckBox* KDBChBoxVlastniText() const { return FVlastniText; }
    TKDBRichEdit* KDBRichEditObsah() const { return FObsah; }
    // Null until their tab first showed.
    TFmManyViewZakazky* Zakazky() const { return FZakazky; }
    TFmManyViewSubjc* Partneri() const { return FPartneri; }
    IRamecPrirazenychTextu* RamecTextu() const { return FTexty; }
    bool DatumyZmeneny() const { return FDatumyZmeneny; }
    bool KontaktyZmeneny() const { return FKontaktyZmeneny; }

protected:
    void InitNovyObjekt() override;
    void PredvyplnNovyObjekt() override;
    void DoPostDependent(TDataSet* dataSet) override;
    void DoClose(TCloseAction& action) override;

private:
    void VytvorDetail();
    QWidget* VytvorPlatnost(QWidget* rodic);
    QWidget* VytvorKontakty(QWidget* rodic);
    void VytvorZalozky();
    QWidget* NovaZalozka(QTabWidget* stranky, const char* jmeno, const QString& titulek);
    void NaplnTridy();
    bool Edituje() const;
    bool JeSablona() const;
    bool ViceStran() const;
    QString Pole(const char* jmeno) const;
    void PartnerZPredmetu();
    void PravidloUkonceni();
    void NastavZdrojObsahu(bool vlastni);
    void OtevriTextSablony();
    void UkazPartnery();
    void ObnovZalozku();
    void ZapisVazbuPartnera();

    TKWQuerySmlouva* FQuery = nullptr;
    std::unique_ptr<TKWQuery> FQueTextSablo;
    std::unique_ptr<TDataSource> FDsTextSablo;
    TKDBEdit* FNazev = nullptr;
    TKDBEditObjekt* FPredmet = nullptr;
    TKBoxAdresa* FPartner = nullptr;
    QGroupBox* FGrBoxViceStran = nullptr;
    QCheckBox* FPlatna = nullptr;
    TKDBCheckBox* FUkoncena = nullptr;
    QWidget* FPlanStart = nullptr;
    QWidget* FPlanEnd = nullptr;
    TKSpecialDatePicker* FSkutStart = nullptr;
    TKSpecialDatePicker* FSkutEnd = nullptr;
    TKEditObjekt* FStatZast = nullptr;
    TKEditObjekt* FKontakt = nullptr;
    QComboBox* FFormaUhrady = nullptr;
    QComboBox* FTridaPredmetu = nullptr;
    QPushButton* FBtnExistOP = nullptr;
    TKDBCheckBox* FVlastniText = nullptr;
    TKDBRichEdit* FObsah = nullptr;
    QWidget* FTabShObsah = nullptr;
    QWidget* FTabShSmlPartneri = nullptr;
    QWidget* FTabShPoznamky = nullptr;
    QWidget* FTabShDoplnTexty = nullptr;
    QWidget* FTabShZakazky = nullptr;
    TFmManyViewZakazky* FZakazky = nullptr;
    TFmManyViewSubjc* FPartneri = nullptr;
    IRamecPrirazenychTextu* FTexty = nullptr;
    QString FIdZakazek;
    QString FIdPartneru;
    QString FIdPartnera;
    bool FDatumyZmeneny = false;
    bool FKontaktyZmeneny = false;
    // The viewer itself sets the controls: their changes are not the user's.
    bool FNacita = false;
    QMetaObject::Connection FZmenaZalozky;
};

// "Přepočítat a zapsat ceny v prod.ceníku": the prices of a chosen sale
// price list recomputed and written for the products of a customer or
// supplier order.
class TKActCinnostResetProdCenik : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostResetProdCenik(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool JeProTridu(const QString& kodTridy, bool presne) const override;
    void ZmenaStavuObjektu(TDataSet* dataSet) override;
    bool ExecuteCinnost() override;
};
