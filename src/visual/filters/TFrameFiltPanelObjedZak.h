#pragma once

#include "visual/filters/TFrameFiltPanelObjedDod.h"

class QRadioButton;
class TKEditObjekt;

// The filter of customer orders: the supplier orders' choices with the
// kind of order, continuity, coverability by the stock, the seller and
// the person who carries the order out.
class TFrameFiltPanelObjedZak : public TFrameFiltPanelObjedDod {
    Q_OBJECT
public:
    explicit TFrameFiltPanelObjedZak(QWidget* parent = nullptr);

    TKComboCiselnik* KCoCisDruhObj() const { return FDruhObj; }
    QCheckBox* ChBoxPrubezna() const { return FPrubezna; }
    // "Bez ohledu na tuto možnost", then the coverabilities "1" to "3".
    const std::vector<QRadioButton*>& RBVykryti() const { return FVykryti; }
    TKEditObjekt* KEdObjProdejce() const { return FProdejce; }
    TKEditObjekt* KEdObjRealizator() const { return FRealizator; }

protected:
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    TKComboCiselnik* FDruhObj;
    QCheckBox* FPrubezna;
    std::vector<QRadioButton*> FVykryti;
    TKEditObjekt* FProdejce;
    TKEditObjekt* FRealizator;
    // The kind combo writes its parameter only once the user touched it.
    bool FDruhZmenen = false;
};
