#pragma once

#include "report/Presentation.h"
#include "visual/forms/TKForm.h"

#include <memory>

class QPrintPreviewWidget;
class QPrinter;
class TKBitBtn;

// The preview of a print: its pages drawn by the engine on Qt's preview
// widget, with zoom, page and print buttons. Run modally through the modal
// runner; "Tisk" sends the print to the printer of the settings, "Do PDF…"
// writes it to a PDF file the user names.
class TFormPrintPreview : public TKForm {
    Q_OBJECT
public:
    TFormPrintPreview(TPrintPreviewJob& job, QWidget* owner = nullptr);
    ~TFormPrintPreview() override;

    // Shows the preview modally; true when it was seen or printed.
    bool Execute();

    QPrintPreviewWidget* Nahled() const { return FNahled; }
    TKBitBtn* BtnTisk() const { return FTisk; }
    TKBitBtn* BtnPdf() const { return FPdf; }
    int PocetStranek() const;

private:
    void Tiskni();
    void TiskniDoPdf();

    TPrintPreviewJob& FJob;
    std::unique_ptr<QPrinter> FPrinter;
    QPrintPreviewWidget* FNahled;
    TKBitBtn* FTisk;
    TKBitBtn* FPdf;
    TKBitBtn* FZavrit;
};

// Makes the preview, the print options and the beep of this program's
// prints these windows (the windowed programs call it at start).
void InstallPrintWindows();
