#pragma once

#include "app/accounting/DialogTiskUctu.h"
#include "visual/forms/TKForm.h"

// "Tisk pohybů na účtech": the movements of the chosen accounts over the
// range, computed by the server account by account into a work table of
// the session, which the report prints and which is dropped afterwards.
class TFormDialogTiskPohyby : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogTiskPohyby(QWidget* owner = nullptr);

    // Without a period: the warning that the dialog cannot be set up.
    void Nastav(const TObdobiTisku& obdobi, const TVyberUctu& vyber);
    void TiskniPohyby();

    TBoxObdobiTisku* BoxObdobi() const { return FObdobi; }
    TBoxVolbaUctu* BoxTisknout() const { return FVolba; }

private:
    TBoxObdobiTisku* FObdobi = nullptr;
    TBoxVolbaUctu* FVolba = nullptr;
};
