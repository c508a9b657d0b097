#pragma once

#include "app/viewers/links/FramVazbaDetailRadek.h"

// A person's membership of an organisation (TVAOPO): its kind and place.
class TFrameVazbaDetailOPO : public TFrameVazbaDetailRadek {
    Q_OBJECT
public:
    explicit TFrameVazbaDetailOPO(QWidget* parent = nullptr);
};
