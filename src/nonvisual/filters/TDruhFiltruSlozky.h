#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// Lists of folders ("OBSL"): the search, must-be-empty and posting flags,
// the orders of sub-folders and content, the file number and
// specialisation of databox folders, and the parent folder.
class TDruhFiltruSlozky {
public:
    static const TDruhFiltru& Druh();
    // The folder kinds the choice of a parent offers for a list's class.
    static QList<int> DruhySlozek(const QString& kodTridy);
};
