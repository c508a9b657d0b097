#pragma once

#include "visual/filters/TFrameFiltPanel.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QToolButton;
class TKComboCiselnik;
class TKEditObjekt;

// The filter of folders: the search, must-be-empty and posting flags (the
// last only while folders are posted), the orders of sub-folders and
// content, the file number and specialisation (shown on databoxes), and
// the parent folder chosen by name or in the folder tree.
class TFrameFiltPanelSlozky : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelSlozky(QWidget* parent = nullptr);

    QCheckBox* ChBoxUctovat() const { return FUctovat; }
    QComboBox* ComboOrderTypeNode() const { return FPoradiPoduzlu; }
    QGroupBox* GrBoxCisloSpisu() const { return FGrCisloSpisu; }
    QCheckBox* KChBoxSpecializace() const { return FSpecializace; }
    TKComboCiselnik* KCoCisSpecSlpro() const { return FSpecSlpro; }
    TKEditObjekt* KEdObjOtec() const { return FOtec; }

    void KChBoxSpecializaceClick();
    void BtnStromSlozekClick();

protected:
    void SetKodTridy(const QString& kodTridy) override;
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    std::vector<std::pair<QCheckBox*, QString>> TristavoveBoxy() const;

    QCheckBox* FVyhledavaci;
    QCheckBox* FPrazdna;
    QCheckBox* FUctovat;
    QComboBox* FPoradiPoduzlu;
    TKComboCiselnik* FPoradiObsahu;
    QGroupBox* FGrCisloSpisu;
    QLineEdit* FCisloSpisu;
    QCheckBox* FSpecializace;
    TKComboCiselnik* FSpecSlpro;
    TKEditObjekt* FOtec;
    QToolButton* FStrom;
};
