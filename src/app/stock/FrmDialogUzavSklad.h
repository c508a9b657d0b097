#pragma once

#include "app/stock/model/KSkladPV.h"
#include "visual/forms/TKForm.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class TKDatObjekt;

// "Uzavření období pro skladové operace": moves a warehouse's last closed
// part period forward, or back to a period closed already (never before
// the last period closed in accounting), through the server's Skl_uzav.
class TFormDialogUzavSklad : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogUzavSklad(QWidget* owner = nullptr);
    ~TFormDialogUzavSklad() override;

    // Loads the warehouse's closing and proposes the next period; null clears.
    void SetSklad(const TKDatObjekt* sklad);
    // Shows the dialog through the modal runner; true on OK.
    bool Execute();
    // OK: judges the chosen period, asks where it must and closes the
    // warehouse; false leaves the dialog open.
    bool BitBtnOkClick();

    const TStavUzaverky& Stav() const { return FStav; }
    // The chosen part period's number; 0 without a choice.
    int Zvolene() const;
    void Zvol(int idi);
    QLineEdit* KEditPoslUzavObd() const { return FPosledni; }
    QComboBox* LoCoUzavObdobi() const { return FObdobi; }

private:
    void NaplnObdobi();
    QString NazevZvoleneho() const;

    std::unique_ptr<TKDatObjekt> FSklad;
    TStavUzaverky FStav;
    QLineEdit* FPosledni;
    QComboBox* FObdobi;
    QPushButton* FOK;
    QPushButton* FStorno;
};
