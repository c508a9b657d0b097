#pragma once

#include "platform/TComponent.h"

#include <QDialog>
#include <QPointer>
#include <QPrinter>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// A small desk calculator with a memory, percentages and a paper roll that
// can be printed. Every button carries the character of its key and a
// click is handled as that key; after every key no control keeps the
// focus, so the keyboard always reaches the window.
class TFormKalkDialog : public QDialog {
    Q_OBJECT
public:
    explicit TFormKalkDialog(QWidget* parent = nullptr);

    // Clears everything and starts from the value.
    void SetStart(double value);
    void SetDesMista(int value) { FDesMista = value; }
    int DesMista() const { return FDesMista; }
    // The value last shown.
    double Vysledek() const { return FR; }
    QString Display() const;
    QStringList Historie() const;
    QPlainTextEdit* ScreenTicket() const { return FTicket; }
    QAction* Historie1() const { return FHistorie; }
    QPrinter& Tiskarna() { return FTiskarna; }
    QPushButton* Tlacitko(int tag) const;

    // A key as the calculator takes it: the buttons' tag characters,
    // digits, the decimal separators, Enter, Escape, Backspace and the
    // letters C, R and M.
    void Klavesa(QChar key);

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void VymazVse();
    void Zobraz(double hodnota);
    void RadekHistorie(const QString& text, bool oddelovac = false);
    double Vstup() const;
    void Procenta();
    void Operator(QChar key);
    void Cislice(QChar key);
    void Smaz();
    void Tiskni();
    void PrepniHistorii(bool zobrazit);

    QString FDisplayText;
    QString FVstup;
    double FX = 0, FA = 0, FM = 0, FL = 0, FR = 0, FStart = 0;
    QChar FOperator = u' ';
    int FDesMista = 4;
    QLabel* FDisplay;
    QPlainTextEdit* FTicket;
    QAction* FHistorie;
    QPrinter FTiskarna;
};

// The calculator: starts from Number and hands the last shown value back
// in Number, whatever the outcome. The form is made on the first Execute
// and kept.
class TKalkDialog : public TComponent {
    Q_OBJECT
public:
    explicit TKalkDialog(TComponent* owner = nullptr);
    ~TKalkDialog() override;

    double Number() const { return FNumber; }
    void SetNumber(double value) { FNumber = value; }
    int Precision() const { return FPrecision; }
    void SetPrecision(int value) { FPrecision = value; }

    // True when the value was taken (">>" or Ctrl+W).
    bool Execute();
    TFormKalkDialog* Form() const { return FForm; }

private:
    double FNumber = 0;
    int FPrecision = 2;
    QPointer<TFormKalkDialog> FForm;
};
