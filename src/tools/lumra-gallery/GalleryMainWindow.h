#pragma once

#include "visual/forms/IMainWindow.h"

// The gallery's main window: the null window, which also shows the column
// sum a list asks for, as the client's main window does.
class TGalleryMainWindow : public TKNullMainWindow {
public:
    void SumRecords(TField* pole, int rezim) override;
};
