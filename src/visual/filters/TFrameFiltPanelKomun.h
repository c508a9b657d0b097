/*
 * Declares the communication filter panel, which keeps a pointer to each widget it has to read,
 * write or show and hide later. The public accessors expose many of these widgets, and the public
 * handlers can be called directly with the same effect as a user's click on the dependent widgets.
 * The protected overrides are the points where the base class hands over the class code and asks
 * for values to be loaded or stored.
 */
#pragma once

#include "visual/filters/TFrameFiltPanel.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TKComboCiselnik;
class TKComboUzivatel;
class TKEditObjekt;

// The filter of communication lists; the post group shows only on ordinary
// post, the call group only on calls and the kinds only on the mixed list.
class TFrameFiltPanelKomun : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelKomun(QWidget* parent = nullptr);

    // The accessors hand out the panel's own child widgets. Qt deletes them with the panel, so a
    // caller must not delete them or keep them longer.
    QGroupBox* GrBoxObchPril() const { return FGrObchod; }
    QGroupBox* GrBoxPosta() const { return FGrPosta; }
    QGroupBox* KGrBoxTridy() const { return FGrTridy; }
    QGroupBox* KGrBoxHovor() const { return FGrHovor; }
    QRadioButton* RbAktual() const { return FRbAktual; }
    QRadioButton* RbVse() const { return FRbVse; }
    QRadioButton* RbNerozlis() const { return FRbNerozlis; }
    TKComboUzivatel* ComboResitel() const { return FResitel; }
    QCheckBox* ChBoxPrijata() const { return FPrijata; }
    QCheckBox* ChBoxOdeslana() const { return FOdeslana; }
    QCheckBox* ChBoxSkutPrijat() const { return FSkutPrijat; }
    QCheckBox* ChBoxSkutOdeslan() const { return FSkutOdeslan; }
    TKEditObjekt* KEdObjOdesPrij() const { return FPostak; }
    TKComboCiselnik* CoCisPrepravce() const { return FPrepravce; }
    TKComboCiselnik* CoCisBaleni() const { return FBaleni; }
    QLineEdit* KEdtCisloProti() const { return FCisloProti; }
    // The kind boxes in the order of their parameters.
    const std::vector<QCheckBox*>& DruhoveBoxy() const { return FDruhy; }

    // The sender decides whether the solver can be chosen, so pass the button that is being
    // checked.
    void RbObchPripClick(QRadioButton* sender);
    void ChBoxPrijataClick();
    void ChBoxOdeslanaClick();

protected:
    void SetKodTridy(const QString& kodTridy) override;
    void ParamsToVisual() override;
    void VisualToParams() override;

private:
    // The three-state boxes with their parameters.
    std::vector<std::pair<QCheckBox*, QString>> TristavoveBoxy() const;

    // The groups stand before their children because fields are initialised in this order and the
    // children need the group as parent.
    QGroupBox* FGrObchod;
    QRadioButton* FRbAktual;
    QRadioButton* FRbVse;
    QRadioButton* FRbNerozlis;
    QLabel* FLbResitel;
    TKComboUzivatel* FResitel;
    QGroupBox* FGrPosta;
    QCheckBox* FPrijata;
    QCheckBox* FOdeslana;
    QCheckBox* FSkutPrijat;
    QCheckBox* FSkutOdeslan;
    TKEditObjekt* FPostak;
    QCheckBox* FDoporucene;
    QCheckBox* FHromadna;
    QCheckBox* FZnamky;
    QCheckBox* FDodejka;
    TKComboCiselnik* FPrepravce;
    TKComboCiselnik* FBaleni;
    QLineEdit* FCisloProti;
    QGroupBox* FGrTridy;
    std::vector<QCheckBox*> FDruhy;
    QGroupBox* FGrHovor;
    QCheckBox* FPlanovany;
    QCheckBox* FUskutecneny;
};
