/*
 * Builds one select per level, with the same two column names in all three so that one reader can
 * handle any of them.
 */
#include "nonvisual/queries/KRegiony.h"

TKDotaz SqlStatu()
{
    return {QStringLiteral("select ZEME_STATY as FLD_KOD, NAZEV_STATY as FLD_NAZEV from TSTATY order by FLD_NAZEV")};
}

TKDotaz SqlKraju(const QString& zeme)
{
    return {QStringLiteral("select KRAJ_KRAJE as FLD_KOD, NAZEV_KRAJE as FLD_NAZEV from TKRAJE where ZEME_KRAJE = :<Zeme "
                           "order by FLD_NAZEV"),
            {SQLArgText(QStringLiteral("Zeme"), zeme)}};
}

TKDotaz SqlOkresu(const QString& zeme, const QString& kraj)
{
    // Both codes are compared, so a region code used in two countries still yields only the chosen
    // country's districts.
    return {QStringLiteral("select OKRES_OKRSY as FLD_KOD, NAZEV_OKRSY as FLD_NAZEV from TOKRSY where ZEME_OKRSY = :<Zeme "
                           "and KRAJ_OKRSY = :<Kraj order by FLD_NAZEV"),
            {SQLArgText(QStringLiteral("Zeme"), zeme), SQLArgText(QStringLiteral("Kraj"), kraj)}};
}
