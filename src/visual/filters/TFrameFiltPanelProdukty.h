#pragma once

#include "visual/filters/TFrameFiltPanel.h"

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TKComboCiselnik;
class TKComboObjekt;
class TKEditObjekt;

// The filter of products: price and price group, the kinds shown (the list
// of all products only), VAT, stock in a warehouse, availability, code
// prefixes, orders, saleability with the exclusive customer, warranty,
// supplier and manufacturer, the reorder up to a stock limit and stock
// outside the limits (stock products only).
class TFrameFiltPanelProdukty : public TFrameFiltPanel {
    Q_OBJECT
public:
    explicit TFrameFiltPanelProdukty(QWidget* parent = nullptr);

    QLineEdit* KEditCenaVetsi() const { return FCenaOd; }
    QLineEdit* KEditCenaMensi() const { return FCenaDo; }
    QLineEdit* KEditCenSkup() const { return FCenSkup; }
    QGroupBox* KGrBoxTridy() const { return FGrTridy; }
    QCheckBox* ChBoxPenize() const { return FDruhy[3]; }
    TKComboObjekt* ComboObjSklady() const { return FSklad; }
    QCheckBox* KChBoxNaSkl() const { return FNaSkl; }
    TKComboCiselnik* CoCisProdejnost() const { return FProdejnost; }
    TKEditObjekt* EdObjExklOdber() const { return FExclOdber; }
    QCheckBox* ChBoxDoobjednavat() const { return FDoobjednavat; }
    QSpinBox* KEdProcHranObj() const { return FProcento; }
    QComboBox* ComboDoobjLimit() const { return FLimit; }
    QGroupBox* KGrBoxMimoLimity() const { return FGrMimoLimity; }
    QCheckBox* KChBoxMimoLimity() const { return FMimoLimity; }

    void KEditCenSkupClickButton();
    void KEditCenSkupExit();
    void ChBoxDoobjednavatClick();
    void CoCisProdejnostChange();
    void NastavExclOdberVis();
    void KChBoxMimoLimityClick();

protected:
    void SetKodTridy(const QString& kodTridy) override;
    void ParamsToVisual() override;
    // A price that is not a number is told and both bounds keep their
    // values; the other parameters are still written.
    void VisualToParams() override;

private:
    std::vector<std::pair<TKComboCiselnik*, QString>> Ciselniky() const;
    std::vector<std::pair<QCheckBox*, QString>> TristavoveBoxy() const;
    std::vector<std::pair<QLineEdit*, QString>> Texty() const;
    void CenyDoParametru();
    void DoobjednaniDoParametru();

    QLineEdit* FCenaOd;
    QLineEdit* FCenaDo;
    QLineEdit* FCenSkup;
    QGroupBox* FGrTridy;
    std::array<QCheckBox*, 5> FDruhy{};
    TKComboCiselnik* FSpecProd;
    TKComboCiselnik* FZpusZdan;
    TKComboObjekt* FSklad;
    QCheckBox* FNaSkl;
    QCheckBox* FDostupny;
    QLineEdit* FKodZac;
    QCheckBox* FExistZak;
    QCheckBox* FExistDod;
    TKComboCiselnik* FProdejnost;
    QLabel* FLbExclOdber;
    TKEditObjekt* FExclOdber;
    TKComboCiselnik* FTypZaruky;
    QLineEdit* FKodCelSaz;
    TKEditObjekt* FDodavatel;
    QCheckBox* FDodPrim;
    TKEditObjekt* FVyrobce;
    QGroupBox* FGrDoobjednavat;
    QCheckBox* FDoobjednavat;
    QSpinBox* FProcento;
    QComboBox* FLimit;
    TKComboCiselnik* FRozsahDodav;
    TKComboCiselnik* FRozsahZakaz;
    QDateEdit* FDatumDo;
    QGroupBox* FGrMimoLimity;
    QCheckBox* FMimoLimity;
    std::array<QRadioButton*, 3> FLimity{};
};
