#pragma once

#include "visual/filters/TFrameFiltPanelPartnera.h"

// The filter of production orders: the partner, orders near their end,
// the three production states and the reference number.
class TFrameFiltPanelObjVyrob : public TFrameFiltPanelPartnera {
    Q_OBJECT
public:
    explicit TFrameFiltPanelObjVyrob(QWidget* parent = nullptr);

    QCheckBox* KChBoxZadaniKomplet() const { return Box(0); }
    QCheckBox* KChBoxSchvaleniVyr() const { return Box(1); }
    QCheckBox* KChBoxVyporadano() const { return Box(2); }
};
