#pragma once

#include "visual/forms/TKForm.h"

#include <QPrinter>

class QPushButton;
class TKMemo;

// "Výpis chybového hlášení": an error report as plain text, to print or to
// copy whole. The caller fills the memo and runs the window.
class TFormTiskError : public TKForm {
    Q_OBJECT
public:
    explicit TFormTiskError(QWidget* owner);

    // Runs the window through the modal runner; its modal result.
    int Spust();

    TKMemo* Memotisk() const { return FMemotisk; }
    QPushButton* BtnTisk() const { return FBtnTisk; }
    QPushButton* BtnOznacitVse() const { return FBtnOznacitVse; }
    // The default printer; tests point it at a file.
    QPrinter& Tiskarna() { return FTiskarna; }

    // Every line to the printer, then "Text byl odeslán na tiskárnu".
    void BtnTiskClick();
    void ActSelectAllExecute();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    TKMemo* FMemotisk;
    QPushButton* FBtnTisk;
    QPushButton* FBtnOznacitVse;
    QPrinter FTiskarna;
};
