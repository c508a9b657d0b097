#pragma once

#include "visual/forms/TKForm.h"

class TLumraHTMLEditor;

// The plain web window: the system's HTML control alone, through which
// pages are downloaded (StahniWebStranku). The caller closes it.
class TFormWebBrowser : public TKForm {
    Q_OBJECT
public:
    explicit TFormWebBrowser(QWidget* owner = nullptr);

    TLumraHTMLEditor* Editor() const { return FEditor; }

private:
    TLumraHTMLEditor* FEditor = nullptr;
};

// Shows the window, loads the page of the address into it and offers its
// text to be saved into the file; true when the page was saved.
bool StahniWebStranku(TFormWebBrowser& okno, const QString& adresa, const QString& soubor, bool bezMezipameti,
                      bool sDialogem);
