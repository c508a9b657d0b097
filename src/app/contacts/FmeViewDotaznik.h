#pragma once

#include "app/contacts/FmeViewKomunikace.h"

class TKCheckBox;
class TKWQueryDotaznik;

// The viewer of a questionnaire ("OBKODO") sent to or received from a
// contact: its number, reference, date of receipt ("Přijato"), template,
// related object and text.
class TFmViewDotaznik : public TFmViewKomunikace {
    Q_OBJECT
public:
    explicit TFmViewDotaznik(QWidget* owner);

    static void Registruj();

    TKWQueryDotaznik* QueDotaznik() const { return FQueDotaznik; }
    TKCheckBox* ChBoxPrij() const { return FChBoxPrij; }

    void QueObjektBeforePost(TDataSet* dataSet) override;
    void NactiDataPoZmeneObjektu() override;
    void RefrEnabEdit() override;

private:
    void VytvorDetail();
    void ChBoxPrijClick();

    TKWQueryDotaznik* FQueDotaznik = nullptr;
    TKCheckBox* FChBoxPrij = nullptr;
};
