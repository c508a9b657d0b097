#pragma once

#include "visual/filters/TFrameFiltPanel.h"

class QCheckBox;
class QLineEdit;
class TKEditObjekt;

// The filter of contract lists; payment orders and call-offs have one
// choice more each.
class TFrameFiltPanelSmlouvy : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelSmlouvy(QWidget* parent = nullptr);

    TKEditObjekt* KEditObjektSmPart() const { return FPartner; }
    QCheckBox* ChBoxPredUkoncenim() const { return FPredUkoncenim; }
    QCheckBox* KChBoxStartSmlou() const { return FStart; }
    QCheckBox* KChBoxKonecSmlou() const { return FKonec; }
    QCheckBox* KChBoxOdeslanPrikaz() const { return FOdeslan; }
    QCheckBox* KChBoxOdvolJizZprac() const { return FOdvolavka; }
    QLineEdit* EdVaseCislo() const { return FVaseCislo; }

protected:
    void SetKodTridy(const QString& kodTridy) override;
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    // The three-state boxes with their parameters.
    std::vector<std::pair<QCheckBox*, QString>> TristavoveBoxy() const;

    TKEditObjekt* FPartner;
    QCheckBox* FPredUkoncenim;
    QCheckBox* FStart;
    QCheckBox* FKonec;
    QCheckBox* FOdeslan;
    QCheckBox* FOdvolavka;
    QLineEdit* FVaseCislo;
};
