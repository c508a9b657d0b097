#pragma once

#include "app/orders/model/KOperaceRadku.h"
#include "visual/forms/TKForm.h"

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TDataSource;
class TKDBGrid;
class TKDatObjekt;
class TKZadostOVyhledavac;
class TKEdit;
class TKEditObjekt;
class TKWQuery;

// Pairs one row of a customer or supplier order with a row of a counter
// order: the server makes a new counter row at the offered price, or the
// row is linked with a free row of the counter order. The last actor and
// counter order come back when the dialog opens again for the same order.
class TFormDialogPropojDokovProtiObjed : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogPropojDokovProtiObjed(QWidget* owner = nullptr);
    ~TFormDialogPropojDokovProtiObjed() override;

    // The order of the row (copied), or none.
    void NastavObjednavku(const TKDatObjekt* objednavka);
    // The row; after NastavObjednavku.
    void NastavRadek(const QString& idRadku);

    void NactiFormProperty() override;
    void UlozFormProperty() override;

    void KEdObjProtiObjednChangeOnExit();
    void KEdObjAkterChangeOnExit();
    void BtnNastavPrimDodavClick();
    // A new counter order of the chosen actor in its viewer (modal); once
    // saved it becomes the counter order.
    void BtnObjVytvoritClick();
    // The counter-order search starts at the chosen actor's orders that
    // are not covered.
    void KEdObjProtiObjednUpresniZadost(TKZadostOVyhledavac& zadost);
    // Writes the new row or the link; false (and the dialog stays) when
    // there is no counter order.
    bool BitBtnOkClick();
    void VyberPropojeni(bool propojit);

    TKEditObjekt* KEdObjProtiObjedn() const { return FEdProtiObj; }
    TKEditObjekt* KEdObjAkter() const { return FEdAkter; }
    QRadioButton* RBtnRadekNovy() const { return FRBtnNovy; }
    QRadioButton* RBtnRadekPropojit() const { return FRBtnPropojit; }
    TKEdit* KEditCenaObjed() const { return FEdCena; }
    QLabel* LblMena() const { return FLblMena; }
    QComboBox* KCoBoxUcelDodavky() const { return FCoBoxUcel; }
    QPushButton* BtnNastavPrimDodav() const { return FBtnPrimDodav; }
    QPushButton* BtnObjVytvorit() const { return FBtnObjVytvorit; }
    TKWQuery* QueRadky() const { return FQueRadky.get(); }
    TKDBGrid* KDBGridRadky() const { return FGridRadky; }

private:
    double Cena();
    void NastavCenu(double cena);
    // The price in the currency of the label, converted into the currency.
    void PrevedCenuDo(const QString& mena);
    void ObnovPropojeni();

    std::unique_ptr<TKDatObjekt> FObjednavka;
    TParovaniProtiObj FParovani;
    QString FIdRadku;
    QString FPrimDodavatel;
    QString FUlozenaObjednavka;
    QString FUlozenyAkter;
    QString FUlozenaProtiObj;
    std::unique_ptr<TKWQuery> FQueRadky;
    std::unique_ptr<TDataSource> FDsRadky;

    TKEditObjekt* FEdProtiObj;
    TKEditObjekt* FEdAkter;
    QLabel* FLblAkter;
    QRadioButton* FRBtnNovy;
    QRadioButton* FRBtnPropojit;
    TKEdit* FEdCena;
    QLabel* FLblMena;
    QLabel* FLblUcel;
    QComboBox* FCoBoxUcel;
    QPushButton* FBtnPrimDodav;
    QPushButton* FBtnObjVytvorit;
    TKDBGrid* FGridRadky;
};
