#pragma once

#include "visual/forms/TKForm.h"

#include <QDate>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// "Ověření platnosti DIČ (VatNo)": after reading the check page the user
// says whether the number is valid, or when its validity ended.
class TFormDialogPlatnostVatno : public TKForm {
    Q_OBJECT
public:
    explicit TFormDialogPlatnostVatno(QWidget* owner = nullptr);

    // Who uses the number (already described), the user, the number, today.
    void Nastav(const QString& popisOrganizace, const QString& uzivatel, const QString& cislo, const QDate& dnes);
    bool JePlatne() const;
    QDate KonecPlatnosti() const;

    QLabel* LblInfo() const { return FInfo; }
    QGroupBox* GroupBox() const { return FSkupina; }
    QRadioButton* RBAno() const { return FAno; }
    QRadioButton* RBNe() const { return FNe; }
    QDateEdit* DtPickKonecPlatnosti() const { return FKonec; }
    QPushButton* BtnOK() const { return FOK; }

private:
    QLabel* FInfo;
    QGroupBox* FSkupina;
    QRadioButton* FAno;
    QRadioButton* FNe;
    QDateEdit* FKonec;
    QPushButton* FOK;
};
