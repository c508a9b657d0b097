#pragma once

#include "visual/forms/TKForm.h"

#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class TKSQLConnection;

// Asks for a new password twice and, in the change mode (ZmenaHesla), for
// the old one, which the server checks by a login with it. The form only
// collects and checks; after mrOk the caller sets NoveHeslo() on the server
// (an expired password at login, the user's own password, another user's
// in the rights frame). The connection is not owned.
class TFormLoginHeslo : public TKForm {
    Q_OBJECT
public:
    explicit TFormLoginHeslo(QWidget* owner = nullptr);

    // Keeps the connection and reads the server's minimum password length.
    void SetConnection(TKSQLConnection* connection);
    bool ZmenaHesla() const { return FZmenaHesla; }
    void SetZmenaHesla(bool value) { FZmenaHesla = value; }
    // The first password of a login being created (not the change mode).
    QString NovyUzivatel() const { return FNovyUzivatel; }
    void SetNovyUzivatel(const QString& login) { FNovyUzivatel = login; }
    // MinPasswordLen of "@SQLSERVER"; 0 means no minimum.
    int MinDelkaHesla() const { return FMinDelka; }

    // Runs the window through the modal runner: mrOk when the input passed
    // every check, mrCancel otherwise.
    int Spust();
    QString NoveHeslo() const;

    QLabel* StTextHlava() const { return FStTextHlava; }
    QLineEdit* EdNewPwd1() const { return FEdNewPwd1; }
    QLineEdit* EdNewPwd2() const { return FEdNewPwd2; }
    QLineEdit* KEdOldPwd() const { return FKEdOldPwd; }
    QPushButton* BtnOK() const { return FBtnOK; }

    void done(int result) override;

protected:
    void DoShow() override;

private:
    // The checks of OK in their order; false (the message shown) on the first failure.
    bool VstupJeSpravny();

    TKSQLConnection* FConnection = nullptr;
    bool FZmenaHesla = false;
    QString FNovyUzivatel;
    int FMinDelka = 0;
    QLabel* FStTextHlava = nullptr;
    QLineEdit* FEdNewPwd1 = nullptr;
    QLineEdit* FEdNewPwd2 = nullptr;
    QLineEdit* FKEdOldPwd = nullptr;
    QLabel* FLblOldPwd = nullptr;
    QPushButton* FBtnOK = nullptr;
    QPushButton* FBtnStorno = nullptr;
};
