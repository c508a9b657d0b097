#pragma once

#include "report/PrintSettings.h"
#include "visual/forms/TKForm.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class TKBitBtn;

// The print options "Parametry tisku": the printer (the system's default
// and Qt's list of its printers, and always "Soubor PDF", the one chosen
// where the system has none), the PDF printer's file (empty: a new one in
// the user's print folder), the paper as the system numbers it, the
// orientation and the copies. Execute edits the settings it is given and
// answers whether the user confirmed them.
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
    QLineEdit* EdSouborPdf() const { return FSouborPdf; }
    // The index of "Soubor PDF" in the printers.
    int IndexPdf() const;
    // The save dialog for the PDF printer's file.
    void ZvolSouborPdf();

private:
    void Nastav(const TPrintSettings& settings);
    void Precti(TPrintSettings& settings) const;
    void NastavSouborPdf();

    QComboBox* FTiskarna;
    QComboBox* FPapir;
    QRadioButton* FNaVysku;
    QRadioButton* FNaSirku;
    QSpinBox* FKopie;
    QLineEdit* FSouborPdf;
    TKBitBtn* FVyberPdf;
    TKBitBtn* FOk;
    TKBitBtn* FStorno;
    bool FNacteno = false;
};
