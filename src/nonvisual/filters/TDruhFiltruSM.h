#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// Lists of the system model's components ("OBSM"): technical name prefix,
// term and help flags, the responsible user and the stage's referent, the
// processing level range, and the size of code lists ("OBSMCI") or the
// type and approval of entities ("OBSMEN").
class TDruhFiltruSM {
public:
    static const TDruhFiltru& Druh();

    // A level bound that is no whole number.
    static QString ChybaUrovne() { return QStringLiteral("Úroveň zpracování musí být celé číslo"); }
};
