#pragma once

#include "visual/forms/TKForm.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

// Registers a database server on this computer, or removes its
// registration, in the store of registered servers that lumra-servers
// writes (TServerRegistry): name, address (a dotted IPv4 address or a host
// name), port, database and how the connection is secured. A host is
// verified fully (its certificate, for the name typed) unless another mode
// is chosen. The private server "local" cannot be removed. Results:
// mrOk (1) registered, Odregistrovan (7) removed, mrCancel (2).
class TFormLoginServerReg : public TKForm {
    Q_OBJECT
public:
    static constexpr int Odregistrovan = 7;

    explicit TFormLoginServerReg(QWidget* owner = nullptr);

    // Puts the name in and fills the fields from its registration, if any.
    void SetServerName(const QString& name);
    QString GetServerName() const;
    // Runs the window through the modal runner; its modal result.
    int Spust();

    // An address the form takes: four numbers 0 to 255 joined by dots, or
    // a host name (labels of letters, digits and "-", joined by dots).
    static bool JePlatnaAdresa(const QString& adresa);

    QLineEdit* EdName() const { return FEdName; }
    QLineEdit* EdIP() const { return FEdIP; }
    QLineEdit* EdPort() const { return FEdPort; }
    QLineEdit* EdDatabase() const { return FEdDatabase; }
    QComboBox* CoBoxSslMode() const { return FCoBoxSslMode; }
    QLineEdit* EdSslRootCert() const { return FEdSslRootCert; }
    QPushButton* BtnReg() const { return FBtnReg; }
    QPushButton* BtnUnreg() const { return FBtnUnreg; }

private:
    void KontrolaUdaju();
    void Registruj();
    void Odregistruj();

    QLineEdit* FEdName = nullptr;
    QLineEdit* FEdIP = nullptr;
    QLineEdit* FEdPort = nullptr;
    QLineEdit* FEdDatabase = nullptr;
    QComboBox* FCoBoxSslMode = nullptr;
    QLineEdit* FEdSslRootCert = nullptr;
    QPushButton* FBtnReg = nullptr;
    QPushButton* FBtnStorno = nullptr;
    QPushButton* FBtnUnreg = nullptr;
    // The client certificate of a registration being changed: the form
    // does not show it, and keeps it.
    QString FSslCert;
    QString FSslKey;
};
