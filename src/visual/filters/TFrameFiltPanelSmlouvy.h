#pragma once

#include "visual/filters/TFrameFiltPanelPartnera.h"

// The filter of contract lists; payment orders and call-offs have one
// choice more each.
class TFrameFiltPanelSmlouvy : public TFrameFiltPanelPartnera {
    Q_OBJECT
public:
    explicit TFrameFiltPanelSmlouvy(QWidget* parent = nullptr);

    QCheckBox* KChBoxStartSmlou() const { return Box(0); }
    QCheckBox* KChBoxKonecSmlou() const { return Box(1); }
    QCheckBox* KChBoxOdeslanPrikaz() const { return Box(2); }
    QCheckBox* KChBoxOdvolJizZprac() const { return Box(3); }

protected:
    void SetKodTridy(const QString& kodTridy) override;
};
