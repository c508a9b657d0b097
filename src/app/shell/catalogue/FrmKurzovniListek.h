#pragma once

#include "visual/forms/TKForm.h"

class TFrameKurzMeny;

// "Kurzovní lístek": a window around one bank's exchange-rate frame that
// closes only when no rate is left unsaved. The activities that show a
// rate list keep it between their runs.
class TFormKurzovniListek : public TKForm {
    Q_OBJECT
public:
    explicit TFormKurzovniListek(QWidget* owner = nullptr);

    TFrameKurzMeny* Frame() const { return FFrame; }
    void done(int result) override;

private:
    TFrameKurzMeny* FFrame;
};
