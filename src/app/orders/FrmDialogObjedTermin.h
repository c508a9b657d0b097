#pragma once

#include "app/orders/model/KCinnostiObjednavek.h"
#include "visual/forms/TKForm.h"

class QRadioButton;
class TKEdit;
class TKSpecialDatePicker;

// "Potvrzení objednávky - termíny": the confirmation date of an order's
// rows, the order's number at the counter-party, which rows get the date
// and whether their promised delivery dates change.
class TFormDialogObjedTermin : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogObjedTermin(QWidget* owner = nullptr);

    // Shows the dialog through the modal runner; true on OK.
    bool Execute();
    // What the user chose.
    TPotvrzeniRadku Volby() const;
    QString Cislo() const;
    void SetCislo(const QString& cislo);
    // The production order has no number at the counter-party.
    void ZakazCislo();
    // Both promise radios: the promise pickers are read-only exactly while
    // the dates stay.
    void RBTerminClick();

    TKSpecialDatePicker* DtPickObjedPotvrz() const { return FPotvrzeno; }
    TKEdit* KEditCisloDod() const { return FCislo; }
    QRadioButton* RBZapsatKeVsem() const { return FKeVsem; }
    QRadioButton* RBZapsatKprazdnym() const { return FKPrazdnym; }
    QRadioButton* RBTerminNemenit() const { return FNemenit; }
    QRadioButton* RBTerminZmenit() const { return FZmenit; }
    TKSpecialDatePicker* DtPickDodanoOd() const { return FOd; }
    TKSpecialDatePicker* DtPickDodanoDo() const { return FDo; }

private:
    TKSpecialDatePicker* FPotvrzeno;
    TKEdit* FCislo;
    QRadioButton* FKeVsem;
    QRadioButton* FKPrazdnym;
    QRadioButton* FNemenit;
    QRadioButton* FZmenit;
    TKSpecialDatePicker* FOd;
    TKSpecialDatePicker* FDo;
};
