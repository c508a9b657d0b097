/*
 * Reads the kinds of call and the time window of a planned call, each by a query of its own that
 * is opened on the caller's connection and lives only within the function.
 */
#include "app/contacts/model/KHovor.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

namespace KHovor {

QStringList TypyHovoru(TKSQLConnection& session)
{
    TKWQuery ciselnik;
    ciselnik.SetConnection(&session);
    ciselnik.SetCommandText(QStringLiteral("SELECT KLIC_CISOB, NAZEV_CISOB FROM TCISOB WHERE KOD_SMCIS_CISOB = "
                                           "\"TYP_HOVORU\" AND KLIC_CISOB <> \"XX\" ORDER BY PORADI_CISOB"));
    ciselnik.Open();
    QStringList polozky;
    // The description comes first and the code after the "|", in the code list's own order.
    for (; !ciselnik.Eof(); ciselnik.Next())
        polozky << ciselnik.FieldByName(QStringLiteral("NAZEV_CISOB"))->AsString() + u'|'
                       + ciselnik.FieldByName(QStringLiteral("KLIC_CISOB"))->AsString();
    return polozky;
}

std::pair<QDateTime, QDateTime> OknoEtapy(TKSQLConnection& session, qint64 idVazby)
{
    TKWQuery okno;
    okno.SetConnection(&session);
    okno.SetCommandText(QStringLiteral("SELECT DT_ACTUAL_START_VAZBY, DT_LIMIT_END_VAZBY from TVAZBY index IDX_ID_VAZBY "
                                       "where ID_VAZBY=%1")
                            .arg(idVazby));
    okno.Open();
    // A relation that is not found gives two null times, so the caller must test them before use.
    if (okno.Eof())
        return {};
    return {okno.FieldByName(QStringLiteral("DT_ACTUAL_START_VAZBY"))->AsDateTime(),
            okno.FieldByName(QStringLiteral("DT_LIMIT_END_VAZBY"))->AsDateTime()};
}

} // namespace KHovor
