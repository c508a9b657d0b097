#pragma once

#include "visual/filters/TFrameFiltPanel.h"

#include <utility>
#include <vector>

class QCheckBox;
class QLineEdit;
class TKEditObjekt;

// What the filters of contracts and production orders share: the contract
// partner, "Před ukončením", the agenda's three-state boxes (each with its
// parameter) and "Vaše číslo".
class TFrameFiltPanelPartnera : public TFrameFiltPanel {
    Q_OBJECT
public:
    TKEditObjekt* KEditObjektSmPart() const { return FPartner; }
    QCheckBox* ChBoxPredUkoncenim() const { return FPredUkoncenim; }
    QLineEdit* EdVaseCislo() const { return FVaseCislo; }

protected:
    // A three-state box: its caption and the parameter it sets.
    struct TBox {
        QString Popisek;
        QString Parametr;
    };
    // The descendant sets its filter bar and calls Dokonci.
    TFrameFiltPanelPartnera(const TDruhFiltru& druh, const std::vector<TBox>& boxy, QWidget* parent);

    // The three-state box of the index in the order given.
    QCheckBox* Box(std::size_t index) const { return FBoxy.at(index).first; }
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    TKEditObjekt* FPartner;
    QCheckBox* FPredUkoncenim;
    std::vector<std::pair<QCheckBox*, QString>> FBoxy;
    QLineEdit* FVaseCislo;
};
