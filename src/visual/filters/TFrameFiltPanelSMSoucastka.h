#pragma once

#include "visual/filters/TFrameFiltPanelSMField.h"

class TKComboCiselnik;

// The filter of the system model's components: the first controls, the
// logical and physical interface layer and, once its box is ticked, the
// implementation state.
class TFrameFiltPanelSMSoucastka : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelSMSoucastka(QWidget* parent = nullptr);

    TKComboCiselnik* ComboKapiLog() const { return FKapiLog; }
    TKComboCiselnik* ComboKapiFyz() const { return FKapiFyz; }
    QCheckBox* ChBoxStavImplement() const { return FStavBox; }
    TKComboCiselnik* ComboStavImplement() const { return FStav; }

    // The state's list is open exactly while the box is ticked.
    void ChBoxStavImplementClick();

protected:
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    std::vector<std::pair<TKComboCiselnik*, QString>> Ciselniky() const;

    TZakladFiltruSM FZaklad;
    TKComboCiselnik* FKapiLog;
    TKComboCiselnik* FKapiFyz;
    QCheckBox* FStavBox;
    TKComboCiselnik* FStav;
};
