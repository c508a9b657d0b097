#pragma once

#include <QDialog>

class QLineEdit;

// The database login dialog: the server's name as its title, a user name
// and a password field, OK and Storno.
class TLoginDialog : public QDialog {
    Q_OBJECT
public:
    TLoginDialog(const QString& serverName, QWidget* parent = nullptr);

    QString UserName() const;
    void SetUserName(const QString& value);
    QString Password() const;
    void SetPassword(const QString& value);

private:
    QLineEdit* FUserName;
    QLineEdit* FPassword;
};
