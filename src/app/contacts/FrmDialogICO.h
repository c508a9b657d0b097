#pragma once

#include "visual/forms/TKForm.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class TKSQLConnection;

// "IČO pro novou organizaci": the identification number of an organisation
// made from a person; only digits, at most 17 typed, at most 12 (what an
// organisation keeps) accepted, and a number no other organisation has.
class TFormDialogICO : public TKForm {
    Q_OBJECT
public:
    TFormDialogICO(QWidget* owner, TKSQLConnection& session);

    void SetJmenoOsoby(const QString& jmeno);
    QString DejICO() const;
    QLineEdit* EdICO() const { return FEdICO; }
    QPushButton* BtnOK() const { return FBtnOK; }
    QLabel* Komentar() const { return FKomentar; }

    // OK: closes only for a number no organisation has.
    void BitBtnOKClick();
    void done(int result) override;

private:
    void ObnovOK();
    bool IcoPlatne();

    TKSQLConnection& FSession;
    QLabel* FKomentar = nullptr;
    QLineEdit* FEdICO = nullptr;
    QPushButton* FBtnOK = nullptr;
};
