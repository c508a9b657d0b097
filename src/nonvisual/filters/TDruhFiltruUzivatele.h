#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// The list of users ("OBSUOSUZ"): home group, rights template and twelve
// yes/no properties of the account.
class TDruhFiltruUzivatele {
public:
    static const TDruhFiltru& Druh();
    // The rights templates of the user class, ID and name.
    static QString DotazSablon();
};
