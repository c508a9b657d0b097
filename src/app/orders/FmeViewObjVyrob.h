#pragma once

#include "app/orders/FmeViewObjZakaz.h"

class TKBoxProcProperty;

// "Prohlížeč objednávky výroby" (OBDMSMBV): an internal order to produce,
// without a partner (kept empty and read-only whatever it was made from),
// with its process properties (entry complete, production approved,
// settled) and replenishment limits; a production order made from a
// customer order offers to copy that order's rows after its first save.
class TFmViewObjVyrob : public TFmViewObjZakaz {
    Q_OBJECT
public:
    explicit TFmViewObjVyrob(QWidget* owner);
    static void Registruj();

    TKBoxProcProperty* BoxVlastnosti() const { return FVlastnosti; }

protected:
    void PredvyplnNovyObjekt() override;

private:
    TKBoxProcProperty* FVlastnosti;
};
