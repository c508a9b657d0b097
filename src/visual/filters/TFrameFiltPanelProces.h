#pragma once

#include "visual/filters/TFrameFiltPanel.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class TKComboCiselnik;
class TKComboEtapyTridy;
class TKComboUzivatel;
class TKEditObjekt;

// The filter of process objects ("OBPC"): scenario and current stage of
// the list's class, "Včetně vyřízených", the responsible user and the
// referent of the current stage. The request, work and modification frames
// add their controls through the options of the protected constructor.
class TFrameFiltPanelProces : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelProces(QWidget* parent = nullptr);

    TKComboEtapyTridy* ComboScenar() const { return FScenar; }
    TKComboEtapyTridy* ComboAktualEtapa() const { return FEtapa; }
    QCheckBox* ChBoxVcetVyriz() const { return FVcetVyriz; }
    TKComboUzivatel* ComboOdpovedOsoba() const { return FOdpoved; }
    TKComboUzivatel* ComboRefEtapy() const { return FRefEtapy; }
    // Null where the frame has none.
    TKEditObjekt* KEdObjPropObj() const { return FPropObj; }
    QLineEdit* KEditKodTridy() const { return FKodTridy; }
    TKComboCiselnik* CoCisPriorOd() const { return FPriorOd; }
    TKComboCiselnik* CoCisPriorDo() const { return FPriorDo; }
    QCheckBox* Vlastnost(int index) const { return FVlastnosti[size_t(index)]; }

    void CoCisPriorOdChange();
    void CoCisPriorDoChange();

protected:
    // The parameters the frame's controls stand for; empty names leave a
    // control out.
    struct TVolby {
        QString Scenar = QStringLiteral("ID_SERVO");
        QString Vyrizene = QStringLiteral("VCETNE_VYRIZENE");
        QString PrioritaOd;
        QString PrioritaDo;
        QString PopisPriority;
        bool Objekt = false;
        bool Uprava = false;
    };
    TFrameFiltPanelProces(const TDruhFiltru& druh, const TVolby& volby, QWidget* parent);

    // The stage combos list the scenarios and stages of the class.
    void SetKodTridy(const QString& kodTridy) override;
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    void Vytvor();

    TVolby FVolby;
    TKComboEtapyTridy* FScenar;
    TKComboEtapyTridy* FEtapa;
    QCheckBox* FVcetVyriz;
    TKComboUzivatel* FOdpoved;
    TKComboUzivatel* FRefEtapy;
    TKEditObjekt* FPropObj = nullptr;
    QLineEdit* FKodTridy = nullptr;
    TKComboCiselnik* FPriorOd = nullptr;
    TKComboCiselnik* FPriorDo = nullptr;
    std::array<QCheckBox*, 5> FVlastnosti{};
};

// Requests ("OBDMPO"): with the linked object and the requester's priority.
class TFrameFiltPanelPozad : public TFrameFiltPanelProces {
    Q_OBJECT
public:
    explicit TFrameFiltPanelPozad(QWidget* parent = nullptr);
};

// Work items ("OBPCPP"): with our priority.
class TFrameFiltPanelPrace : public TFrameFiltPanelProces {
    Q_OBJECT
public:
    explicit TFrameFiltPanelPrace(QWidget* parent = nullptr);
};

// Modifications ("OBPCUP"): the linked object, the class they concern, the
// requester's priority and five properties, three of them also on the bar.
class TFrameFiltPanelUprava : public TFrameFiltPanelProces {
    Q_OBJECT
public:
    explicit TFrameFiltPanelUprava(QWidget* parent = nullptr);
};
