#pragma once

#include "app/calendar/FmeViewPolitika.h"

// The viewer of a knowledge-base entry ("OBDMZB"): a methodology's rows
// with the kind of the entry and its number.
class TFmViewZnalBase : public TFmViewPolitika {
    Q_OBJECT
public:
    explicit TFmViewZnalBase(QWidget* owner);

    static void Registruj();
};
