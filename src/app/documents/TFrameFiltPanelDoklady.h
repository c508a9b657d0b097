/*
 * Declares a filter panel whose controls are created by private builder methods and handed out
 * through read accessors. The base panel's hooks drive it: one brings in the class code, and the
 * other two carry values between the filter parameters and the controls. The click and change
 * handlers are public and cover choices on which other controls depend, such as the person, the
 * region or the kind of account.
 */
#pragma once

#include "visual/filters/TFrameFiltPanel.h"

// Forward declarations are enough here because the header only passes pointers around; code that
// calls a method on a returned control must include that control's own header.
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TKComboCiselnik;
class TKComboUzivatel;
class TKEditObjekt;
class TKLookupCombo;

// The filter of every list of accounting documents; its groups show and
// their captions change by the list's class.
class TFrameFiltPanelDoklady : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelDoklady(QWidget* parent = nullptr);

    // These accessors return the panel's own control, not its value, so a change made through the
    // pointer changes the live filter. The pointer is null until the control has been created.
    QComboBox* CoBoxTermin() const { return FTermin; }
    QDateEdit* DatePickerTerminOd() const { return FTerminOd; }
    QDateEdit* DatePickerTerminDo() const { return FTerminDo; }
    // "Zodpovědná osoba", "Referent aktuální etapy", "Vystavil",
    // "Zaúčtoval", "Bez omezení".
    const std::vector<QRadioButton*>& RaBuOsoby() const { return FOsoby; }
    TKComboUzivatel* KComboUzivatel() const { return FUzivatel; }
    // The argument is the string stored beside a check box in FStavy, so callers ask by parameter
    // and not by caption or position.
    QCheckBox* ChBoxStav(const QString& parametr) const;
    QGroupBox* KGrBoxTypDokl() const { return FGrTyp; }
    QCheckBox* ChBoxPrijmovy() const { return FPrijmovy; }
    QCheckBox* ChBoxVydajovy() const { return FVydajovy; }
    QLabel* LbOtecObj() const { return FLbOtec; }
    TKLookupCombo* KComboOtecObj() const { return FOtec; }
    QGroupBox* KGrBoxAkter() const { return FGrAkter; }
    QCheckBox* ChBoxZemeKrajOkres() const { return FRegion; }
    QComboBox* LoCoZeme() const { return FZeme; }
    QComboBox* LoCoKraj() const { return FKraj; }
    QComboBox* LoCoOkres() const { return FOkres; }
    QGroupBox* GrBoxUcelDodavky() const { return FGrUcel; }
    TKEditObjekt* KEdObjSmlZalis() const { return FSmlZalis; }
    QGroupBox* GrBoxFormaUhr() const { return FGrForma; }
    QGroupBox* GrBoxProtistrana() const { return FGrProtistrana; }
    QGroupBox* KGrBoxIntDoklSpec() const { return FGrSpec; }
    TKComboCiselnik* CoCisIntDoklSpec() const { return FSpec; }
    TKComboCiselnik* CoCisMzDoklSpec() const { return FSpecMzd; }
    QGroupBox* KGrBoxDruhUctu() const { return FGrUcty; }
    QCheckBox* ChBoxDruhUctu() const { return FDruhUctuBox; }
    QCheckBox* ChBoxUcet() const { return FUcetBox; }
    TKComboCiselnik* FiltrDruhUctu() const { return FDruhUctu; }
    QLineEdit* KEditUcet() const { return FUcet; }
    QLineEdit* EdMena() const { return FMena; }
    QLineEdit* EdCisObjed() const { return FVaseCislo; }

    void NastavTermin();
    void CoBoxTerminClick();
    // The buttons share one handler, so the clicked one is passed in.
    void RaBuOsobaClick(QRadioButton* sender);
    void ChBoxZemeKrajOkresClick();
    // Country, region and district form a chain. Only the first two have a change handler here,
    // because no further combo depends on the district.
    void LoCoZemeChange();
    void LoCoKrajChange();
    void CoCisIntDoklSpecChange();
    // The account kind and the account exclude each other; the one
    // checked shows its control.
    void PrepniUcty(QCheckBox* sender);

protected:
    // The three overrides are protected, so outside code reaches them through the base class.
    void SetKodTridy(const QString& kodTridy) override;
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    void VytvorTermin();
    void VytvorOsobu();
    void VytvorVlastnosti();
    void VytvorDalsi();
    QStringList JmenaOsob() const;
    // Pairing a control with its string lets one loop serve the whole group. The list is a fresh
    // copy, but its pointers still lead to the panel's controls.
    std::vector<std::pair<QLineEdit*, QString>> Texty() const;
    std::vector<std::pair<TKComboCiselnik*, QString>> Ciselniky() const;

    QComboBox* FTermin = nullptr;
    QDateEdit* FTerminOd = nullptr;
    QDateEdit* FTerminDo = nullptr;
    std::vector<QRadioButton*> FOsoby;
    TKComboUzivatel* FUzivatel = nullptr;
    std::vector<std::pair<QCheckBox*, QString>> FStavy;
    QGroupBox* FGrTyp = nullptr;
    QCheckBox* FPrijmovy = nullptr;
    QCheckBox* FVydajovy = nullptr;
    QLabel* FLbOtec = nullptr;
    TKLookupCombo* FOtec = nullptr;
    QGroupBox* FGrUcty = nullptr;
    QCheckBox* FDruhUctuBox = nullptr;
    TKComboCiselnik* FDruhUctu = nullptr;
    QCheckBox* FUcetBox = nullptr;
    QLineEdit* FUcet = nullptr;
    // Changing a check box from code can emit its signal again and re-enter PrepniUcty; this flag
    // marks that a switch is already running.
    bool FPrepinaUcty = false;
    QLineEdit* FMena = nullptr;
    TKComboCiselnik* FOblast = nullptr;
    QGroupBox* FGrAkter = nullptr;
    QLineEdit* FDic = nullptr;
    QCheckBox* FRegion = nullptr;
    QComboBox* FZeme = nullptr;
    QComboBox* FKraj = nullptr;
    QComboBox* FOkres = nullptr;
    QGroupBox* FGrUcel = nullptr;
    TKComboCiselnik* FUcel = nullptr;
    TKEditObjekt* FSmlZalis = nullptr;
    QCheckBox* FIntrastat = nullptr;
    QGroupBox* FGrForma = nullptr;
    TKComboCiselnik* FForma = nullptr;
    QLineEdit* FVaseCislo = nullptr;
    QGroupBox* FGrProtistrana = nullptr;
    TKEditObjekt* FProtistrana = nullptr;
    TKComboCiselnik* FDoprava = nullptr;
    QGroupBox* FGrSpec = nullptr;
    TKComboCiselnik* FSpec = nullptr;
    TKComboCiselnik* FSpecMzd = nullptr;
};
