#pragma once

#include "visual/forms/TKForm.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TKSQLConnection;

// "Založení nového uživatele": the names and the server login of a new
// system user, a new login typed (letters, digits, underscore) or one of
// the server's logins that no user has yet.
class TFormDialogCreateUser : public TKForm {
    Q_OBJECT
public:
    TFormDialogCreateUser(QWidget* owner, TKSQLConnection& session);

    void SetJmeno(const QString& jmeno);
    void SetPrijmeni(const QString& prijmeni);
    void SetJmenaEditovatelna(bool editovatelna);
    QString DejJmeno() const;
    QString DejPrijmeni() const;
    QString DejLogin() const;
    // Whether the login is a new one of the server.
    bool NovyLogin() const;

    QLineEdit* EdLogin() const { return FEdLogin; }
    QComboBox* CbLoginy() const { return FCbLoginy; }
    QRadioButton* RbNovy() const { return FRbNovy; }
    QRadioButton* RbExistujici() const { return FRbExistujici; }
    QPushButton* BtnOK() const { return FBtnOK; }

    void NactiLoginy();
    void BtnOKClick();
    // OK closes only with names and a login the server has no user of.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ObnovOK();
    void PrepniDruh();

    TKSQLConnection& FSession;
    QLineEdit* FEdJmeno = nullptr;
    QLineEdit* FEdPrijmeni = nullptr;
    QLineEdit* FEdLogin = nullptr;
    QComboBox* FCbLoginy = nullptr;
    QRadioButton* FRbNovy = nullptr;
    QRadioButton* FRbExistujici = nullptr;
    QPushButton* FBtnOK = nullptr;
    bool FJmenaEditovatelna = true;
};
