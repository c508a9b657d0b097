#pragma once

#include "report/PrintSettings.h"
#include "visual/forms/TKForm.h"

class QComboBox;
class QRadioButton;
class QSpinBox;
class TKBitBtn;

// The print options "Parametry tisku": the printer (Qt's list of the
// system's printers), the paper as the system numbers it, the orientation
// and the copies. Execute edits the settings it is given and answers
// whether the user confirmed them.
class TFormPrintOpt : public TKForm {
    Q_OBJECT
public:
    explicit TFormPrintOpt(QWidget* owner = nullptr);

    // Shows the options over the settings; true (and the settings changed)
    // when they closed with OK.
    bool Execute(TPrintSettings& settings);

    QComboBox* CoTiskarna() const { return FTiskarna; }
    QComboBox* CoPapir() const { return FPapir; }
    QRadioButton* RbNaVysku() const { return FNaVysku; }
    QRadioButton* RbNaSirku() const { return FNaSirku; }
    QSpinBox* SeKopie() const { return FKopie; }

private:
    void Nastav(const TPrintSettings& settings);
    void Precti(TPrintSettings& settings) const;

    QComboBox* FTiskarna;
    QComboBox* FPapir;
    QRadioButton* FNaVysku;
    QRadioButton* FNaSirku;
    QSpinBox* FKopie;
    TKBitBtn* FOk;
    TKBitBtn* FStorno;
    bool FNacteno = false;
};
