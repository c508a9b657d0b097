#pragma once

#include "app/viewers/base/FmeView.h"
#include "visual/actions/TKActCinnost.h"

#include <QDate>

class IRamecPrirazenychTextu;
class QCheckBox;
class QGroupBox;
class QLabel;
class TFmManyViewOdberatel;
class TFrameCenikProdejPredpisy;
class TFrameCenikProdejProdukty;
class TKBoxAdresa;
class TKDBCheckBox;
class TKDBEdit;
class TKWQuerySmlouva;

// "Prohlížeč ceníku prodejního": a sale price list's header (name,
// number, currency, priority, validity, its single customer or its many,
// the default rule) with its products, its customers and its rules per
// price group. The
// basic list's priority, position, validity and customers stay as they are.
class TFmViewCenikProd : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewCenikProd(QWidget* owner);
    ~TFmViewCenikProd() override;

    static void Registruj();

    void NactiDataPoZmeneObjektu() override;
    bool ZkontrolujUlozeni() override;
    void PredvyplnNovyObjekt() override;
    void QueObjektNewRecord(TDataSet* dataSet) override;
    void QueObjektBeforePost(TDataSet* dataSet) override;
    void RefrEnabEdit() override;
    void QueObjektAfterPost(TDataSet* dataSet) override;

    bool JeZakladni() const;
    QWidget* TabShProdukty() const { return FTabShProdukty; }
    QWidget* TabShOdberatele() const { return FTabShOdberatele; }
    QWidget* TabShPredpisy() const { return FTabShPredpisy; }
    QWidget* TabShTextyTisk() const { return FTabShTextyTisk; }
    // Null until "Texty pro tisk" first showed.
    IRamecPrirazenychTextu* RamecTextu() const { return FTexty; }
    // Null until their tab first showed.
    TFrameCenikProdejPredpisy* FramePredpisy() const { return FPredpisy; }
    TFrameCenikProdejProdukty* FrameProdukty() const { return FProdukty; }
    TFmManyViewOdberatel* Odberatele() const { return FOdberatele; }
    TKBoxAdresa* BoxOdberatel() const { return FOdberatel; }
    QGroupBox* GbOdberatel() const { return FGbOdberatel; }
    QLabel* LblOdberatel() const { return FLblOdberatel; }
    QLabel* LblParametr() const { return FLblParametr; }
    TKDBEdit* EdMena() const { return FEdMena; }
    TKDBEdit* EdPriorita() const { return FEdPriorita; }
    TKDBCheckBox* ChbViceStran() const { return FChbViceStran; }
    TKDBCheckBox* ChbVsechnyProdukty() const { return FChbVsechny; }
    void TabShProduktyRefreshObsahu();
    void TabShOdberateleRefreshObsahu();
    void TabShPredpisyRefreshObsahu();
    void TabShTextyTiskRefreshObsahu();
    void QueCenProdejViceStranChange();
    void KDBComboCisMetodaChange(bool zmenaVolby);
    void ActTypovePredpisyExecute();

protected:
    void DoClose(TCloseAction& action) override;

private:
    void VytvorDetail();
    QWidget* NovaZalozka(const char* jmeno, const QString& titulek, int index = -1);
    int Priorita() const;
    bool EditujeHlavicku() const;
    bool ViceStran() const;
    void UkazOdberatele(bool viceStran, bool prepniBarvu);
    void ObnovZalozku();

    TKWQuerySmlouva* FQuery = nullptr;
    TKDBEdit* FEdNazev = nullptr;
    TKDBEdit* FEdMena = nullptr;
    TKDBEdit* FEdPriorita = nullptr;
    TKDBEdit* FEdParametr = nullptr;
    QWidget* FPozice = nullptr;
    QWidget* FPlatnostOd = nullptr;
    QWidget* FPlatnostDo = nullptr;
    TKDBCheckBox* FChbViceStran = nullptr;
    TKDBCheckBox* FChbVsechny = nullptr;
    TKBoxAdresa* FOdberatel = nullptr;
    QGroupBox* FGbOdberatel = nullptr;
    QLabel* FLblOdberatel = nullptr;
    QLabel* FLblParametr = nullptr;
    QWidget* FTabShProdukty = nullptr;
    QWidget* FTabShOdberatele = nullptr;
    QWidget* FTabShPredpisy = nullptr;
    QWidget* FTabShTextyTisk = nullptr;
    IRamecPrirazenychTextu* FTexty = nullptr;
    TFmManyViewOdberatel* FOdberatele = nullptr;
    TFrameCenikProdejPredpisy* FPredpisy = nullptr;
    TFrameCenikProdejProdukty* FProdukty = nullptr;
    QString FIdOdberatele;
    QMetaObject::Connection FZmenaZalozky;
};

// Asks for the day a recalculation's prices start and whether a price
// that did not change is written too; false when cancelled (nothing
// changed then).
bool ZadejDatumPrepoctu(QDate& datum, bool& zapsatNezmenenou);

// "Přepočet cen": every product's price in the sale price list by its
// rule from a chosen day, asking on each failure of a rule whether to go on.
class TKActCinnostPrepocetCen : public TKActCinnost {
    Q_OBJECT
public:
    explicit TKActCinnostPrepocetCen(TComponent* owner = nullptr);
    TKActCinnost* NovaInstance(TComponent* owner) const override;
    void SetAktObjekt(const TKDatObjekt* objekt) override;
    bool ExecuteCinnost() override;
    // A test's date dialog.
    std::function<bool(QDate&, bool&)> ZadejDatum = ZadejDatumPrepoctu;
};
