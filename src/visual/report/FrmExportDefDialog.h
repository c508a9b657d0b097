#pragma once

#include "platform/TComponent.h"
#include "visual/forms/TKForm.h"

#include <memory>

class QLabel;
class TFrameDefParams;
class TKBitBtn;

// "Parametry tiskové sestavy": the filter parameters of one stored report.
class TFormExportDefDialog : public TKForm {
    Q_OBJECT
public:
    explicit TFormExportDefDialog(QWidget* owner = nullptr);

    // Reads the report and builds its parameters, unless it is the one loaded.
    void NactiDefinici(const QString& idDefPr);

    QLabel* KDBTxtNazev() const { return FNazev; }
    TFrameDefParams* FrameDefParams() const { return FParametry; }
    TKBitBtn* BtnOK() const { return FOk; }

private:
    QLabel* FNazev;
    TFrameDefParams* FParametry;
    TKBitBtn* FOk;
    TKBitBtn* FStorno;
    QString FIdDefPr;
    bool FNacteno = false;
};

// Whether the stored report has filter parameters.
bool SestavaMaParametry(const QString& idDefPr);

// Asks for a report's filter parameters before it prints, and sends them.
class TKExportDefDialog : public TComponent {
public:
    explicit TKExportDefDialog(TComponent* owner = nullptr);
    ~TKExportDefDialog() override;

    QString IdDefPr;

    bool MaParametry() const;
    // True when the print goes on: no parameters, or the window confirmed
    // (or not shown); the values are then sent.
    bool Execute(bool zobrazit);
    TFormExportDefDialog* Formular() const { return FForm.get(); }

private:
    std::unique_ptr<TFormExportDefDialog> FForm;
};
