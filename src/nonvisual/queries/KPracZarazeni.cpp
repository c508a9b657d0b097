/*
 * Supplies two SQL texts over TVAOPX; the Exists condition leaves ID_VAZBY unqualified, so the
 * surrounding query must provide that column.
 */
#include "nonvisual/queries/KPracZarazeni.h"

QString PrikazPracZarazeni()
{
    return QStringLiteral("SELECT ID_VAZBY_VAOPX, PORADI_VAOPX, POZICE_VAOPX, UTVAR_VAOPX, OD_VAOPX, DO_VAOPX, "
                          "POZNAMKA_VAOPX FROM TVAOPX WHERE ID_VAZBY_VAOPX = :IdVazby");
}

QString PodminkaJenZarazeni()
{
    return QStringLiteral("Exists(select * from TVAOPX where ID_VAZBY_VAOPX=ID_VAZBY)");
}
