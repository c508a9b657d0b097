#pragma once

#include "visual/filters/TFrameFiltPanelPredmet.h"

class QCheckBox;
class TKComboUzivatel;

// The filter of fixed assets: the items' shared part with the carer, the
// state, the accounts, the depreciation group, the cost centre, the form
// of evidence and the asset's flags.
class TFrameFiltPanelMajetek : public TFrameFiltPanelPredmetZaklad {
    Q_OBJECT
public:
    explicit TFrameFiltPanelMajetek(QWidget* parent = nullptr);

    TKComboUzivatel* KCmbPecuje() const { return FPecuje; }
    TKComboCiselnik* CoCisStav() const { return FStav; }
    QLineEdit* EdUcetEvid() const { return FUcetEvid; }
    QLineEdit* EdStredisko() const { return FStredisko; }
    QCheckBox* ChBoxUzivani() const { return FUzivani; }

    // The cost centre chosen from its code list.
    void EdStrediskoClickButton();

protected:
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    std::vector<std::pair<QCheckBox*, QString>> TristavoveBoxy() const;
    std::vector<std::pair<QLineEdit*, QString>> Texty() const;
    std::vector<std::pair<TKComboCiselnik*, QString>> Ciselniky() const;

    TKComboUzivatel* FPecuje;
    TKComboCiselnik* FStav;
    QLineEdit* FUcetEvid;
    QLineEdit* FUcetPoriz;
    QLineEdit* FUcetOprav;
    TKComboCiselnik* FOdpisSkup;
    QLineEdit* FStredisko;
    TKComboCiselnik* FFormaEvid;
    QCheckBox* FHmotny;
    QCheckBox* FPorizovani;
    QCheckBox* FPrevzat;
    QCheckBox* FUzivani;
    QCheckBox* FVyrazen;
};
