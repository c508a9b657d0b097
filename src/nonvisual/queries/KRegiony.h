#pragma once

#include "nonvisual/framework/KSQLArgs.h"

#include <QString>

// The chain of countries, their regions and the regions' districts that
// the contact and document filters offer: each level's statement (codes as
// FLD_KOD, names as FLD_NAZEV, sorted by name), the codes above bound.
TKDotaz SqlStatu();
TKDotaz SqlKraju(const QString& zeme);
TKDotaz SqlOkresu(const QString& zeme, const QString& kraj);
