#pragma once

#include "visual/forms/TKForm.h"

class TFrameUcVykazy;

// "Účetní výkazy": the statements' configuration of the books module in a
// modal window; it closes only when nothing is left unsaved.
class TFormUcVykazy : public TKForm {
    Q_OBJECT
public:
    explicit TFormUcVykazy(QWidget* owner = nullptr);
    ~TFormUcVykazy() override;

    TFrameUcVykazy* Frame() const { return FFrame; }
    bool CloseQuery() override;

private:
    TFrameUcVykazy* FFrame = nullptr;
};

// Shows the configuration modally.
void OtevriKonfiguraciVykazu(QWidget* vlastnik);
