#include "nonvisual/model/KTypySouboru.h"

#include "nonvisual/framework/TKSQLConnection.h"

TKDotaz DotazFormatuSouboru(const QString& pripona)
{
    return {QStringLiteral("SET :Result = (SELECT NAME_BINFM FROM TBINFM, TCOTEX WHERE IDI_BINFM = IDI_BINFM_COTEX "
                           "AND lower(EXTENSION_COTEX) = lower(:<Pripona) ORDER BY PRIORITY_COTEX LIMIT 1)"),
            {SQLArgText(QStringLiteral("Pripona"), pripona)}};
}

QString NazevFormatuSouboru(TKSQLConnection& session, const QString& pripona)
{
    const TKDotaz d = DotazFormatuSouboru(pripona);
    return session.DejSQLStr(d.Sql, QString(), d.Args);
}
