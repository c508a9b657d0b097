#pragma once

#include "nonvisual/framework/KSQLArgs.h"
#include "platform/DateUtils.h"

#include <QString>

// An item's ownership (the relation of the owner to the item, role 205,
// with its dates) and the classes its location may have, without a window.
namespace KPredmet {

inline constexpr int RoleVlastnika = 205;

// The relation's id, null when the owner has none to the item.
TKDotaz DotazVazbaVlastnictvi(const QString& idPredmetu, const QString& idVlastnika);
// One date of the relation: DT_ACTUAL_START_VAZBY, DT_LIMIT_END_VAZBY or
// DT_ACTUAL_END_VAZBY.
TKDotaz DotazDatumVlastnictvi(const QString& idVazby, const char* sloupec);
// The three dates, for who may change the item (the server checks); an
// undetermined date (0) is stored as none.
TKDotaz PrikazUlozVlastnictvi(const QString& idPredmetu, const QString& idVazby, TDateTime start,
                              TDateTime konecPredpokl, TDateTime konecSkut);

// The item's number series.
TKDotaz DotazCisRada(const QString& idPredmetu);
// Whether the number series is one of fixed assets in the item's
// accounting period.
TKDotaz DotazRadaMajetku(const QString& idPredmetu, const QString& rada);
// Changes the item into a fixed asset numbered in the series; false when
// its relations do not allow it.
TKDotaz DotazZmenaNaMajetek(const QString& idPredmetu, const QString& rada);

// The class a location of the type must begin with: a warehouse, a subject,
// any object, or none (empty) for a type that has no location.
QString TridaUmisteni(const QString& typUmisteni);
// The type's location is the own organisation.
bool UmisteniUzivatele(const QString& typUmisteni);

} // namespace KPredmet
