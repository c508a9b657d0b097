#pragma once

#include "app/orders/FmeViewObjZakaz.h"

// "Prohlížeč objednávky k dodavateli" (OBDMSMBD, an enquiry before it is
// sent): the customer order's viewer with the supplier as the only party,
// the replenishment limits, no seller or margin check, no calculation,
// contract text or price-list step.
class TFmViewObjDodav : public TFmViewObjZakaz {
    Q_OBJECT
public:
    explicit TFmViewObjDodav(QWidget* owner);
    static void Registruj();
};
