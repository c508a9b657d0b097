#pragma once

#include "visual/filters/TFrameFiltPanelSMField.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class TKComboCiselnik;

// The filter of the system model's components: technical name, term and
// help, the responsible user and the referent, the processing level, the
// size of code lists (their list only) and the type and approval of
// entities (their list only).
class TFrameFiltPanelSM : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelSM(QWidget* parent = nullptr);

    QLineEdit* EdNazevTech() const { return FZaklad.NazevTech; }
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
    TZakladFiltruSM FZaklad;
    QLineEdit* FUrovenOd;
    QLineEdit* FUrovenDo;
    QGroupBox* FGrCiselnik;
    QButtonGroup* FCiselnik;
    QGroupBox* FGrEntita;
    TKComboCiselnik* FTypEntity;
    QCheckBox* FSchvalena;
};
