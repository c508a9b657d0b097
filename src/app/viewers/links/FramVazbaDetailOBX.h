#pragma once

#include "app/viewers/links/FramVazbaDetailRadek.h"

// The reference number under which the object of a link is kept (TVAOBX).
class TFrameVazbaDetailOBX : public TFrameVazbaDetailRadek {
    Q_OBJECT
public:
    explicit TFrameVazbaDetailOBX(QWidget* parent = nullptr);
};
