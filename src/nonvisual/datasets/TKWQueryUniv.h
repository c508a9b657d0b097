#pragma once

#include "nonvisual/datasets/TKWQuery.h"

// A plain query whose only published setting is the base's switch for
// binding the fields to the data dictionary (PripojitFieldy).
class TKWQueryUniv : public TKWQuery {
    Q_OBJECT
public:
    using TKWQuery::TKWQuery;
};
