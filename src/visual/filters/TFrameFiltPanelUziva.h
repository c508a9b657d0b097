#pragma once

#include "visual/filters/TFrameFiltPanel.h"

#include <array>

class QCheckBox;
class TKComboObjekt;
class TKLookupCombo;

// The filter of users: home group, rights template and twelve three-state
// properties of the account.
class TFrameFiltPanelUziva : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelUziva(QWidget* parent = nullptr);

    TKComboObjekt* KCoObjHomeGrp() const { return FSkupina; }
    TKLookupCombo* KLoCoIdVzor() const { return FSablona; }
    QCheckBox* Vlastnost(int index) const { return FVlastnosti[size_t(index)]; }

    // "<neurčeno>" and the rights templates of the user class; a failed
    // read is told and keeps the rows read so far.
    void NaplnSablony();

protected:
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    TKComboObjekt* FSkupina;
    TKLookupCombo* FSablona;
    std::array<QCheckBox*, 12> FVlastnosti{};
};
