#pragma once

#include "visual/forms/TKForm.h"

class TFrameVelCis;

// "Editace číselníku": a large code list's edit frame in a modal window;
// the window closes only when the frame has nothing unsaved.
class TFormCiselnikVelky : public TKForm {
    Q_OBJECT
public:
    // Takes the frame.
    TFormCiselnikVelky(TFrameVelCis* frame, QWidget* owner = nullptr);

    TFrameVelCis* Frame() const { return FFrame; }
    // Sets the class code, the parameter and the code to stand on,
    // attaches, shows modally and detaches.
    void Edituj(const QString& kodTridy, int parametr, const QString& kodPozice);

protected:
    bool CloseQuery() override;

private:
    TFrameVelCis* FFrame;
};
