#pragma once

#include "visual/filters/TFrameFiltPanel.h"

class QCheckBox;
class QLineEdit;
class TKEditObjekt;

// The filter of production orders: the partner, orders near their end,
// the three production states and the reference number.
class TFrameFiltPanelObjVyrob : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelObjVyrob(QWidget* parent = nullptr);

    TKEditObjekt* KEditObjektSmPart() const { return FPartner; }
    QCheckBox* ChBoxPredUkoncenim() const { return FPredUkoncenim; }
    QCheckBox* KChBoxZadaniKomplet() const { return FZadani; }
    QCheckBox* KChBoxSchvaleniVyr() const { return FSchvaleni; }
    QCheckBox* KChBoxVyporadano() const { return FVyporadano; }
    QLineEdit* EdVaseCislo() const { return FVaseCislo; }

protected:
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    std::vector<std::pair<QCheckBox*, QString>> TristavoveBoxy() const;

    TKEditObjekt* FPartner;
    QCheckBox* FPredUkoncenim;
    QCheckBox* FZadani;
    QCheckBox* FSchvaleni;
    QCheckBox* FVyporadano;
    QLineEdit* FVaseCislo;
};
