/*
 * Supplies two fixed query texts and looks up, through a database function, the id that belongs to
 * a currency.
 */
#include "app/accounting/model/KMeny.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

QString TKMeny::SqlSeznamu()
{
    return QStringLiteral("select * from TPMENY ORDER BY IDS_PMENY");
}

QString TKMeny::SqlPlatidel()
{
    // One id links all three tables; templates, deleted objects and those without the "R" right
    // are left out.
    return QStringLiteral("SELECT USER ID_OBJCT, NAZEV_OBJCT, MENA_PRPEN, SYMBOL_PRPEN from TOBJCT, TPRODU, TPRPEN "
                          "where ID_PRODU = ID_OBJCT and ID_PRPEN = ID_OBJCT and TRIDA_OBJCT .= \"OBPDSKPE\" and "
                          "not SABLONA_OBJCT and not DELETED_OBJCT and Pravo_Objct_Uziv(ID_OBJCT, \"R\") "
                          "ORDER BY NAZEV_OBJCT");
}

QString TKMeny::IdPlatidla(TKSQLConnection& session, const QString& mena)
{
    const qint64 id = session.DejSQLInt64(QStringLiteral("SET :Result = Dej_Id_Platidla_Meny(:<Mena)"), 0,
                                          {SQLArgText(QStringLiteral("Mena"), mena)});
    // Zero, the default passed above, becomes an empty string, so callers test for emptiness.
    return id > 0 ? QString::number(id) : QString();
}
