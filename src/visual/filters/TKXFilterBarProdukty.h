#pragma once

#include "visual/filters/TKXFilterBar.h"

class TKComboObjekt;
class TKEditObjekt;

// The quick bar of the product filter: the supplier and the warehouse.
class TKXFilterBarProdukty : public TKXFilterBar {
    Q_OBJECT
public:
    explicit TKXFilterBarProdukty(QWidget* parent = nullptr);

    TKEditObjekt* EditDodavatel() const { return FDodavatel; }
    TKComboObjekt* ComboSklad() const { return FSklad; }

protected:
    void VytvorPolozky() override;
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    void ZmenaPolozky();

    TKEditObjekt* FDodavatel = nullptr;
    TKComboObjekt* FSklad = nullptr;
};
