#pragma once

#include "nonvisual/filters/TDruhFiltru.h"

// Lists of items ("OBPR"): price bounds, manufacturer, model product,
// owner and location; and of fixed assets ("OBPRMJ"): the same price and
// persons, the carer, the form of evidence, the asset's state, accounts,
// cost centre, depreciation group and life flags.
class TDruhFiltruPredmety {
public:
    static const TDruhFiltru& Predmet();
    static const TDruhFiltru& Majetek();

    // A typed price bound that is not a number.
    static QString ChybaCeny() { return QStringLiteral("Cena musí být číslo"); }
    // A bound of an emptied price edit: no value, which adds no condition.
    static bool JeCenaVymazana(const QVariant& hodnota) { return hodnota.isNull(); }
};
