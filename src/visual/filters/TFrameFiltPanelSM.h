#pragma once

#include "visual/filters/TFrameFiltPanel.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class TKComboCiselnik;
class TKComboUzivatel;

// The filter of the system model's components: technical name, term and
// help, the responsible user and the referent, the processing level, the
// size of code lists (their list only) and the type and approval of
// entities (their list only).
class TFrameFiltPanelSM : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelSM(QWidget* parent = nullptr);

    QLineEdit* EdNazevTech() const { return FNazevTech; }
    QLineEdit* EdtUrovenZpracOd() const { return FUrovenOd; }
    QLineEdit* EdtUrovenZpracDo() const { return FUrovenDo; }
    QGroupBox* RadBoxCiselnik() const { return FGrCiselnik; }
    QGroupBox* GrBoxTypEntity() const { return FGrEntita; }

protected:
    void SetKodTridy(const QString& kodTridy) override;
    void ParamsToVisual() override;
    // A level that is no whole number is told and keeps its value.
    void VisualToParams() override;

private:
    std::vector<std::pair<QCheckBox*, QString>> TristavoveBoxy() const;

    QLineEdit* FNazevTech;
    QCheckBox* FPojem;
    QCheckBox* FHelp;
    TKComboUzivatel* FOdpoved;
    TKComboUzivatel* FRefEtapy;
    QLineEdit* FUrovenOd;
    QLineEdit* FUrovenDo;
    QGroupBox* FGrCiselnik;
    QButtonGroup* FCiselnik;
    QGroupBox* FGrEntita;
    TKComboCiselnik* FTypEntity;
    QCheckBox* FSchvalena;
};
