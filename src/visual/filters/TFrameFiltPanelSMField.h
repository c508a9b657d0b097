#pragma once

#include "visual/filters/TFrameFiltPanel.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class TKComboUzivatel;

// The first controls of the system model's field, process and component
// filters: the technical name (typed in upper case), the term and help
// boxes and the responsible user. The process and field filters add the
// stage's referent.
struct TZakladFiltruSM {
    // The form the controls lie on, for the frame to place and add to.
    QFormLayout* Udaje;
    QLineEdit* NazevTech;
    QCheckBox* Pojem;
    QCheckBox* Help;
    TKComboUzivatel* Odpoved;
    TKComboUzivatel* RefEtapy;

    // Lays the controls out with the responsible user's caption; the referent
    // only when asked for.
    TZakladFiltruSM(TFrameFiltPanel* frame, const QString& odpoved, bool sReferentem);
    void ParamsToVisual(const TKFilterParams& params) const;
    void VisualToParams(TKFilterParams& params) const;
};

// "Úroveň zpracování": the two bounds of the processing level in a group.
QGroupBox* SkupinaUrovneZpracovani(QWidget* rodic, QLineEdit* od, QLineEdit* po);

// The filter of the system model's fields: the first controls, the
// processing level, the field's flags, approval, and its data type.
class TFrameFiltPanelSMField : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelSMField(QWidget* parent = nullptr);

    // The data types once, "<neurčeno>" (0) first; a failure leaves the rows
    // read so far.
    void NaplnComboDatTyp();
    // The ID of the chosen data type, 0 for none.
    int DejID_TYPU() const;

    // Fills an empty list of data types; raises what the server raises.
    static void NaplnDatoveTypy(QComboBox* combo);
    // The row of the data type's ID, none (0) for an ID the list lacks.
    static void VyberDatovyTyp(QComboBox* combo, const QVariant& id);

    QLineEdit* EdNazevTech() const { return FZaklad.NazevTech; }
    QLineEdit* EdtUrovenZpracOd() const { return FUrovenOd; }
    QLineEdit* EdtUrovenZpracDo() const { return FUrovenDo; }
    QComboBox* CoBoxDatTyp() const { return FDatTyp; }

protected:
    void ParamsToVisual() override;
    // A level that is no whole number is told; the parameters before it
    // keep their new values.
    void VisualToParams() override;

private:
    std::vector<std::pair<QCheckBox*, QString>> TristavoveBoxy() const;

    TZakladFiltruSM FZaklad;
    QLineEdit* FUrovenOd;
    QLineEdit* FUrovenDo;
    QCheckBox* FPovinny;
    QCheckBox* FLog;
    QCheckBox* FImpl;
    QCheckBox* FSchvalen;
    QCheckBox* FVirtual;
    QComboBox* FDatTyp;
};
