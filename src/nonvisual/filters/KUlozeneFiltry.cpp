/*
 * Pairs the SQL with its argument; both must spell KodTridy alike.
 */
#include "nonvisual/filters/KUlozeneFiltry.h"

TKDotaz DotazUlozenychFiltru(const QString& kodTridy)
{
    return {QStringLiteral("SELECT * from TDEFTF where TRIDA_DEFTF = :<KodTridy"),
            {SQLArgText(QStringLiteral("KodTridy"), kodTridy)}};
}
