#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// Lists of orders, stored as contracts: supplier orders ("OBDMSMBD") and
// customer orders ("OBDMSMBZ") by purpose, acceptance, coverage and dates,
// the customer's also by kind, continuity, coverability and the persons;
// production orders ("OBDMSMBV") by partner, the end and their states.
class TDruhFiltruObjednavky {
public:
    static const TDruhFiltru& ObjedDod();
    static const TDruhFiltru& ObjedZak();
    static const TDruhFiltru& ObjVyrob();
};
