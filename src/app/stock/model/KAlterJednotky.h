#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>

// The alternative units of a product (or the denominations of a currency,
// kept in the same table) without a window.
namespace KAlterJednotky {

extern const QString SqlSeznamu;
// A currency object: its rows are denominations without bar codes.
bool JePlatidlo(const QString& kodTridy);
// The product's base unit, or the currency's code.
TKDotaz DotazZakladniJednotka(const QString& idObjektu, bool platidlo);
// "ks/KRT": how many of the base unit one alternative unit holds.
QString JednotkaKoeficientu(const QString& zakladni, const QString& alternativni);
QString TitulekTisku(const QString& nazevObjektu, bool platidlo);

} // namespace KAlterJednotky
