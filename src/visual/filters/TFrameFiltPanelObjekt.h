#pragma once

#include "visual/filters/TFrameFiltPanel.h"

#include <vector>

class QCheckBox;
class QGroupBox;

// The object-kind filter: which kinds of objects a mixed list shows.
class TFrameFiltPanelObjekt : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelObjekt(QWidget* parent = nullptr);

    QGroupBox* KGrBoxTridy() const { return FGrBoxTridy; }
    // The check boxes in the order of the kinds.
    const std::vector<QCheckBox*>& CheckBoxy() const { return FCheckBoxy; }
    // Shows every kind; nothing when all are shown.
    void KGrBoxTridyDblClick();

protected:
    void ParamsToVisual() override;
    void VisualToParams() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* FGrBoxTridy;
    std::vector<QCheckBox*> FCheckBoxy;
};
