#pragma once

#include "visual/filters/TFrameFiltPanel.h"

class QCheckBox;
class QDateEdit;
class QFormLayout;
class TKComboCiselnik;

// The filter of supplier orders: purpose, acceptance with its dates,
// coverage and the requested delivery dates. The customer orders' frame
// adds its own choices to these.
class TFrameFiltPanelObjedDod : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelObjedDod(QWidget* parent = nullptr);

    TKComboCiselnik* KCoCisUcelDod() const { return FUcelDod; }
    QCheckBox* ChBoxObjPrijata() const { return FPrijata; }
    QDateEdit* DtPickPrijataOd() const { return FPrijataOd; }
    QDateEdit* DtPickPrijataDo() const { return FPrijataDo; }
    QCheckBox* ChBoxObjVykryta() const { return FVykryta; }
    QDateEdit* DtPickDodaniOd() const { return FDodaniOd; }
    QDateEdit* DtPickDodaniDo() const { return FDodaniDo; }

    // The acceptance dates are read-only while the order is not accepted,
    // and unchecking empties them.
    void ChBoxObjPrijataChange();

protected:
    TFrameFiltPanelObjedDod(const TDruhFiltru& druh, QWidget* parent);
    void ParamsToVisual() override;
    void VisualToParams() override;
    // Where the customer frame places its controls.
    QFormLayout* Rozvrzeni() const { return FRozvrzeni; }

private:
    TKComboCiselnik* FUcelDod;
    QCheckBox* FPrijata;
    QDateEdit* FPrijataOd;
    QDateEdit* FPrijataDo;
    QCheckBox* FVykryta;
    QDateEdit* FDodaniOd;
    QDateEdit* FDodaniDo;
    QFormLayout* FRozvrzeni;
};
