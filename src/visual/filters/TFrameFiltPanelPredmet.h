#pragma once

#include "visual/filters/TFrameFiltPanel.h"

class QFormLayout;
class QLineEdit;
class QVBoxLayout;
class TKComboCiselnik;
class TKEditObjekt;

// What the item and fixed-asset frames share: the price bounds and the
// manufacturer, model product and owner.
class TFrameFiltPanelPredmetZaklad : public TFrameFiltPanel {
    Q_OBJECT
public:
    QLineEdit* KEditCenaOd() const { return FCenaOd; }
    QLineEdit* KEditCenaDo() const { return FCenaDo; }
    TKEditObjekt* KEditObjektVyrobce() const { return FVyrobce; }
    TKEditObjekt* KEditObjektVzorMod() const { return FVzor; }
    TKEditObjekt* KEditObjektVlast() const { return FVlastnik; }

protected:
    TFrameFiltPanelPredmetZaklad(const TDruhFiltru& druh, QWidget* parent);
    void ParamsToVisual() override;
    // A price that is not a number is told, and the bounds not yet read
    // keep their values; the other parameters are still written.
    void VisualToParams() override;
    QFormLayout* DalsiUdaje() const { return FDalsi; }
    QVBoxLayout* Rozvrzeni() const { return FRozvrzeni; }

private:
    QLineEdit* FCenaOd;
    QLineEdit* FCenaDo;
    TKEditObjekt* FVyrobce;
    TKEditObjekt* FVzor;
    TKEditObjekt* FVlastnik;
    QFormLayout* FDalsi;
    QVBoxLayout* FRozvrzeni;
};

// The filter of items: the shared part with the location and its type;
// a warehouse location is chosen among warehouses, any other among
// contacts.
class TFrameFiltPanelPredmet : public TFrameFiltPanelPredmetZaklad {
    Q_OBJECT
public:
    explicit TFrameFiltPanelPredmet(QWidget* parent = nullptr);

    TKComboCiselnik* KCoCisTypUmisteni() const { return FTypUmisteni; }
    TKEditObjekt* KEditObjektUmist() const { return FUmisteni; }

    void KCoCisTypUmisteniChange();

protected:
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    TKComboCiselnik* FTypUmisteni;
    TKEditObjekt* FUmisteni;
};
