#pragma once

#include "visual/filters/TKWTabBar.h"

#include <functional>

class TKFilter;
class TKFilterAL;
class TKWQuerySezDO;

// Kinds of the filter panel's sections.
enum : quint8 { kfsObecny = 0, kfsUlozeny = 1, kfsStandardni = 2 };

// A section of the filter panel. The frame lying on it fills in the
// callbacks through which the panel talks to it; the panel sets OnZmena.
class TKFiltrSection : public TKWTabSection {
    Q_OBJECT
public:
    explicit TKFiltrSection(quint8 druh, QWidget* parent = nullptr);

    quint8 Druh() const { return FDruh; }
    TKFilterAL* FilterAL = nullptr;

    // The section's parameters changed.
    std::function<void()> OnZmena;
    std::function<void(const QString& kodTridy, TKWQuerySezDO* dataSet)> OnNastavTriduADataset;
    std::function<void()> OnVychoziStav;
    std::function<void()> OnVypniFiltr;
    // The frame's filter, freshly filled; owned by the frame.
    std::function<TKFilter*()> OnDejFiltr;
    std::function<QString(const QString& pole)> OnDejFiltPole;
    std::function<void(QWidget* dock)> OnNastavDock;

    // Forgets everything a frame filled in.
    void OdpojFrame();

private:
    quint8 FDruh;
};
