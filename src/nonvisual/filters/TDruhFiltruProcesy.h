#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// Lists of objects that run through a process (a scenario with stages):
// by scenario, current stage or only unsettled ones, the responsible user
// and the referent of the current stage. Processes ("OBPC") stop there;
// requests ("OBDMPO") add a linked object and the requester's priority,
// work items ("OBPCPP") our priority, and modifications ("OBPCUP") a
// linked object, the class they concern, the requester's priority and
// five yes/no properties.
class TDruhFiltruProcesy {
public:
    static const TDruhFiltru& Proces();
    static const TDruhFiltru& Pozadavek();
    static const TDruhFiltru& Prace();
    static const TDruhFiltru& Uprava();

    // The other bound of a priority range after one bound changed (keys
    // "1" to "5", compared as texts): a lower bound above the upper one
    // lifts the upper to the lower plus one (at most 5); an upper bound
    // below the lower one lowers the lower to the upper minus one (at
    // least 1). An unchanged range gives the other bound as it was.
    static QString HorniPoZmeneDolni(const QString& od, const QString& do_);
    static QString DolniPoZmeneHorni(const QString& od, const QString& do_);
};
