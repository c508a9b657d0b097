#pragma once

#include "app/viewers/base/FmeView.h"

class TFrameCenikNakExterni;
class TFrameCenikNakupProdukty;
class TKBoxAdresa;
class TKDBEdit;
class TKWQueryTrida;

// "Prohlížeč ceníku nákupního": a supplier's purchase price list (its
// name, number, currency, validity, supplier and whether it is only
// informative) and, on "Produkty", its products with their prices.
class TFmViewCenikNak : public TFmView {
    Q_OBJECT
public:
    explicit TFmViewCenikNak(QWidget* owner);
    ~TFmViewCenikNak() override;

    static void Registruj();

    void NactiDataPoZmeneObjektu() override;
    bool ZkontrolujUlozeni() override;
    void PredvyplnNovyObjekt() override;
    void QueObjektNewRecord(TDataSet* dataSet) override;

    QWidget* TabShProdukty() const { return FTabShProdukty; }
    // Null until "Produkty" first showed.
    TFrameCenikNakupProdukty* FrameProdukty() const { return FProdukty; }
    TKDBEdit* EdNazev() const { return FEdNazev; }
    void TabShProduktyRefreshObsahu();
    QWidget* TabShExtCenik() const { return FTabShExtCenik; }
    // Null until "Externí ceník" first showed.
    TFrameCenikNakExterni* FrameExtCenik() const { return FExtCenik; }
    void TabShExtCenikRefreshObsahu();
    void QueObjektColorNazevChange(TKWQueryTrida* query);

protected:
    void DoClose(TCloseAction& action) override;

private:
    void VytvorDetail();

    TKDBEdit* FEdNazev = nullptr;
    TKBoxAdresa* FDodavatel = nullptr;
    QWidget* FTabShProdukty = nullptr;
    TFrameCenikNakupProdukty* FProdukty = nullptr;
    QWidget* FTabShExtCenik = nullptr;
    TFrameCenikNakExterni* FExtCenik = nullptr;
    QMetaObject::Connection FZmenaZalozky;
};
