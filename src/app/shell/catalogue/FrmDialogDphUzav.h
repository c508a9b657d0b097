#pragma once

#include "visual/forms/TKForm.h"

class QCheckBox;
class QLabel;
class QPushButton;

// "Uzavření období DPH": asked after a VAT return was printed. It shows the
// period, the VAT identification the return was made for and whether the
// return was printed; "Ano" (modal result Yes) closes the period, "Ne"
// leaves it open.
class TFormDialogDphUzav : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogDphUzav(QWidget* owner = nullptr);

    // The period by its number and name, the identification, the printed flag.
    void Nastav(int obdobi, const QString& nazevObdobi, const QString& dic, bool vytisteno);

    QLabel* LbObdobi() const { return FLbObdobi; }
    QLabel* LbDic() const { return FLbDic; }
    QCheckBox* ChBoxVytisteno() const { return FChBoxVytisteno; }
    QLabel* LbDotaz() const { return FLbDotaz; }
    QPushButton* BtnAno() const { return FBtnAno; }
    QPushButton* BtnNe() const { return FBtnNe; }

private:
    QLabel* FLbObdobi;
    QLabel* FLbDic;
    QCheckBox* FChBoxVytisteno;
    QLabel* FLbDotaz;
    QPushButton* FBtnAno;
    QPushButton* FBtnNe;
};
