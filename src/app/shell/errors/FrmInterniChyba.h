#pragma once

#include "visual/forms/TKForm.h"

#include <exception>

class QLabel;
class QPushButton;
class TKEObj_MsgInternalError;
class TKSQLConnection;

// "Lumravia - interní chyba": an exception that is not one of the system's
// own, or an internal message, in one bold label. Ctrl+C (or Ctrl+Insert)
// copies the caption and the text; "Poslat mailem" sends the report with
// the user's description of the circumstances to support.
class TFormInterniChyba : public TKForm {
    Q_OBJECT
public:
    TFormInterniChyba(QWidget* owner, TKSQLConnection* session);

    void SetPropException(const std::exception& e);
    void NastavInterniChybu(const TKEObj_MsgInternalError& zprava);
    // Plays the error sound and runs the dialog through the modal runner.
    int Spust();

    QString Report() const { return FReport; }
    QLabel* Xlbl() const { return FXlbl; }
    QPushButton* BtnMail() const { return FBtnMail; }

    void BtnMailClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Prizpusob();

    TKSQLConnection* FSession;
    QString FReport;
    QLabel* FXlbl;
    QWidget* FPnlButtons;
    QPushButton* FBtnOk;
    QPushButton* FBtnMail;
};
