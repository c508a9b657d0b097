#pragma once

#include "app/viewers/base/TKActCinnostObjct.h"

// "Předání práv objektům ve složce": the folder's owner group and rights
// given to the objects in it, once, or from now on to what comes into it
// as well (kept with the folder; then nothing is passed by the client).
// A folder that passes them already passes them at once without asking.
class TKActCinnostPravaSlozkyNaObjekty : public TKActCinnostObjct {
    Q_OBJECT
public:
    explicit TKActCinnostPravaSlozkyNaObjekty(TComponent* owner = nullptr);

    TKActCinnost* NovaInstance(TComponent* owner) const override;
    bool ExecuteCinnost() override;
};
