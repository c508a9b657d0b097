#pragma once

#include "app/contacts/FmeViewKomunikace.h"

class QAction;
class TKCheckBox;
class TKWQueryDotaznik;
class TKXSubmenuItem;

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
    // The questionnaire's own print submenu on the pin toolbar.
    TKXSubmenuItem* SubMnTiskDotazniku() const { return FSubMnTisk; }

    void QueObjektBeforePost(TDataSet* dataSet) override;
    void NactiDataPoZmeneObjektu() override;
    void RefrEnabEdit() override;

private:
    void VytvorDetail();
    void ChBoxPrijClick();
    // A questionnaire has no print of its own yet: its two print commands
    // only tell which one was chosen, and the file menu's print submenu is
    // hidden so that no other print is offered in their place.
    void VytvorTisk();

    TKWQueryDotaznik* FQueDotaznik = nullptr;
    TKCheckBox* FChBoxPrij = nullptr;
    TKXSubmenuItem* FSubMnTisk = nullptr;
};
