#pragma once

#include "visual/forms/TKForm.h"

class ExceptLumravia;
class QLineEdit;
class QPlainTextEdit;

// "Informace o chybovém stavu": the system's application exception with
// its severity, object, group, routine, value and code, the message a user
// reads and the context lines it gathered on its way.
class TFormLumraException : public TKForm {
    Q_OBJECT
public:
    explicit TFormLumraException(QWidget* owner);

    // Fills the dialog; null clears it. The exception must outlive the dialog.
    void NastavVyjimku(const ExceptLumravia* vyjimka);
    // Plays the error sound and runs the dialog through the modal runner.
    int Spust();

    QLineEdit* EdVaznost() const { return FEdVaznost; }
    QLineEdit* EdIdObjektu() const { return FEdIdObjektu; }
    QLineEdit* EdObjekt() const { return FEdObjekt; }
    QLineEdit* EdCisloObjektu() const { return FEdCisloObjektu; }
    QLineEdit* EdSkupina() const { return FEdSkupina; }
    QLineEdit* EdRutina() const { return FEdRutina; }
    QLineEdit* EdHodnota() const { return FEdHodnota; }
    QLineEdit* EdCisloChyby() const { return FEdCisloChyby; }
    QPlainTextEdit* MemoHlaseni() const { return FMemoHlaseni; }
    QPlainTextEdit* MemoCallStack() const { return FMemoCallStack; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ZobrazUdaje();
    QString Skupina() const;

    const ExceptLumravia* FVyjimka = nullptr;
    QLineEdit* FEdVaznost;
    QLineEdit* FEdIdObjektu;
    QLineEdit* FEdObjekt;
    QLineEdit* FEdCisloObjektu;
    QLineEdit* FEdSkupina;
    QLineEdit* FEdRutina;
    QLineEdit* FEdHodnota;
    QLineEdit* FEdCisloChyby;
    QPlainTextEdit* FMemoHlaseni;
    QPlainTextEdit* FMemoCallStack;
};
