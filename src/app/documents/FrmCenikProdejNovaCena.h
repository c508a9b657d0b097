#pragma once

#include "nonvisual/model/TKDatObjekt.h"
#include "visual/forms/TKForm.h"

#include <QString>

class QLabel;
class TFrameCenikProdejNovaCena;

// "Zadání nové prodejní ceny do ceníku": the new-price frame for one
// product and one selling price list, opened from a document row. A row
// bought for stock or for a job ("NA", "PZ", "ES") lets the user change
// the product's expected purchase price with the new price.
class TFormCenikProdejNovaCena : public TKForm {
    Q_OBJECT
public:
    explicit TFormCenikProdejNovaCena(QWidget* owner = nullptr);
    ~TFormCenikProdejNovaCena() override;

    void SetCenik(const TKDatObjekt* cenik);
    void SetProdukt(const TKDatObjekt* produkt);
    void SetUcelDodavky(const QString& ucel);

    TFrameCenikProdejNovaCena* Frame() const { return FFrame; }
    QLabel* LblProdukt() const { return FLblProdukt; }
    QLabel* LblCenik() const { return FLblCenik; }

private:
    // Hands the price list and then the product to the frame once both are there.
    void PredejFramu();

    TKDatObjekt FCenik;
    TKDatObjekt FProdukt;
    QLabel* FLblProdukt;
    QLabel* FLblCenik;
    TFrameCenikProdejNovaCena* FFrame;
};
