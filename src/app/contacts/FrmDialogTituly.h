#pragma once

#include "visual/forms/TKForm.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TKSQLConnection;

// "Konverze titulů": renames a title before or after the name for every
// person that uses it (those the user may change; the server decides).
class TFormDialogTituly : public TKForm {
    Q_OBJECT
public:
    TFormDialogTituly(QWidget* owner, TKSQLConnection& session);

    bool Execute();
    QRadioButton* RbPred() const { return FRbPred; }
    QRadioButton* RbZa() const { return FRbZa; }
    QComboBox* CbTitul() const { return FCbTitul; }
    QLineEdit* EdNovy() const { return FEdNovy; }
    QPushButton* BtnUlozit() const { return FBtnUlozit; }

    // The titles of the chosen kind in use.
    void NactiTituly();
    void KBitBtnUlozitClick();

private:
    void VolbaZmenena();

    TKSQLConnection& FSession;
    QRadioButton* FRbPred = nullptr;
    QRadioButton* FRbZa = nullptr;
    QComboBox* FCbTitul = nullptr;
    QLineEdit* FEdNovy = nullptr;
    QPushButton* FBtnUlozit = nullptr;
};
