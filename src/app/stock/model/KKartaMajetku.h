#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>

// What a fixed asset's activities and its plan dialog read of the asset
// and its card (TKARMA), without a window.
namespace KKartaMajetku {

// One column of the asset's row in TMAJET: its form of evidence or a life
// flag (a fixed name, never the user's).
TKDotaz DotazSloupecMajetku(const QString& idMajetku, const char* sloupec);
// The number of the asset's last posted accounting depreciation; empty
// without one.
TKDotaz DotazPosledniOdpis(const QString& idMajetku);
// The accounting method ("Metoda") or coefficient ("Koef") the asset has
// now: of the record when one is given, else the asset's own.
TKDotaz DotazMetodaOdpisu(const QString& idMajetku, const QString& idiKarma, bool koeficient);
// The name of an accounting method in the code list MET_ODP_UCET.
TKDotaz DotazNazevMetody(const QString& metoda);

} // namespace KKartaMajetku
