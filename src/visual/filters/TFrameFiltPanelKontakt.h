/*
 * Declares the contact filter panel, whose widgets depend on each other in three places: the
 * region levels, the receivables amount and the bank and insurer pair. The public handlers carry
 * out those dependencies and then pass the values on, so code that changes such a widget by itself
 * has to call the matching handler. The protected overrides let the base class set the class code
 * and have the values loaded or stored.
 */
#pragma once

#include "visual/filters/TFrameFiltPanel.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class TKComboCiselnik;
class TKComboUzivatel;

// The filter of contact lists; the organisation group shows on
// organisations, the person group on persons and users, the kinds on the
// mixed list and the electronic addresses on all but groups and
// distribution lists.
class TFrameFiltPanelKontakt : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelKontakt(QWidget* parent = nullptr);

    // These return child widgets that belong to the panel and are deleted with it.
    QGroupBox* GrBoxRegion() const { return FGrRegion; }
    QGroupBox* GrBoxOrgan() const { return FGrOrgan; }
    QGroupBox* GroupBoxOsoby() const { return FGrOsoby; }
    QGroupBox* KGrBoxTridy() const { return FGrTridy; }
    QGroupBox* GrBoxElAdresy() const { return FGrElAdresy; }
    QCheckBox* ChBoxZemeKrajOkres() const { return FRegion; }
    QComboBox* LoCoZeme() const { return FZeme; }
    QComboBox* LoCoKraj() const { return FKraj; }
    QComboBox* LoCoOkres() const { return FOkres; }
    QRadioButton* RbPohlVsechny() const { return FPohlVsechny; }
    QRadioButton* RbPohlPoSplat() const { return FPohlPoSplat; }
    QRadioButton* RbPohlNesledovat() const { return FPohlNesledovat; }
    QLineEdit* EditPohledavkaNad() const { return FPohledavka; }
    QCheckBox* ChBoxBanka() const { return FBanka; }
    QCheckBox* ChBoxZdravPoj() const { return FZdravPoj; }
    QLineEdit* KEditDIC() const { return FDic; }
    QCheckBox* KChBoxRodina() const { return FRodina; }
    const std::vector<QCheckBox*>& DruhoveBoxy() const { return FDruhy; }

    void ChBoxZemeKrajOkresClick();
    // Call it after the country changes; it goes on to LoCoKrajChange by itself.
    void LoCoZemeChange();
    void LoCoKrajChange();
    void RbPohledClick(QRadioButton* sender);
    void ChBoxBankaClick(QCheckBox* sender);

protected:
    void SetKodTridy(const QString& kodTridy) override;
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    std::vector<std::pair<QCheckBox*, QString>> TristavoveBoxy() const;

    // Fields are initialised in this order, so a group has to stay ahead of the widgets placed in
    // it.
    QGroupBox* FGrRegion;
    QCheckBox* FRegion;
    QComboBox* FZeme;
    QComboBox* FKraj;
    QComboBox* FOkres;
    QGroupBox* FGrPohledavky;
    QRadioButton* FPohlVsechny;
    QRadioButton* FPohlPoSplat;
    QRadioButton* FPohlNesledovat;
    QLineEdit* FPohledavka;
    QGroupBox* FGrOrgan;
    TKComboCiselnik* FPravForma;
    QCheckBox* FBanka;
    QCheckBox* FZdravPoj;
    QLineEdit* FPocZamOd;
    QLineEdit* FPocZamDo;
    QLineEdit* FDic;
    QGroupBox* FGrOsoby;
    QCheckBox* FUziv;
    QCheckBox* FZames;
    QCheckBox* FRodina;
    QCheckBox* FObrazek;
    QCheckBox* FMail;
    QGroupBox* FGrTridy;
    // The position of a box selects its parameter name, so the order matters.
    std::vector<QCheckBox*> FDruhy;
    QGroupBox* FGrElAdresy;
    QCheckBox* FExistMail;
    QCheckBox* FExistFax;
    QCheckBox* FExistTel;
    TKComboCiselnik* FKlasif;
    TKComboUzivatel* FObchodnik;
    // True while ChBoxBankaClick is running, which makes a nested call return without effect.
    bool FVBance = false;
};
