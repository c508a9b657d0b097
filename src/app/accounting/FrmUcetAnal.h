#pragma once

#include "visual/forms/TKForm.h"

class TFrameUcetAnal;

// "Analytický účet": one analytic account edited with "Uložit" and
// "Storno"; closing with unsaved data asks.
class TFormUcetAnal : public TKForm {
    Q_OBJECT
public:
    explicit TFormUcetAnal(QWidget* owner = nullptr);

    // True when the account was saved.
    bool Edituj(const QString& ucet, int idiUcObd);
    TFrameUcetAnal* Frame() const { return FFrame; }

protected:
    bool CloseQuery() override;

private:
    TFrameUcetAnal* FFrame;
};
