#pragma once

#include "app/shell/catalogue/FramKfgTabulka.h"

// The definitions of VAT returns (TDPHHL): the name and the print
// definition of each return the VAT periods belong to. Administrators of
// accounting change them; the others read them.
class TFrameDPHVykazy : public TFrameKfgTabulka {
    Q_OBJECT
public:
    explicit TFrameDPHVykazy(QWidget* parent = nullptr);
};
