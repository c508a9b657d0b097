#pragma once

#include "visual/filters/TFrameFiltPanelSMField.h"

class TKComboCiselnik;

// The filter of the system model's processes: the first controls, the
// process kind and whether it is a critical scenario.
class TFrameFiltPanelSMproces : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelSMproces(QWidget* parent = nullptr);

    QLineEdit* EdNazevTech() const { return FZaklad.NazevTech; }
    TKComboCiselnik* CoCisDruhProc() const { return FDruh; }
    QCheckBox* ChBoxKriticky() const { return FKriticky; }

protected:
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    TZakladFiltruSM FZaklad;
    TKComboCiselnik* FDruh;
    QCheckBox* FKriticky;
};
