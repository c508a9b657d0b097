#include "app/accounting/model/KMeny.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

QString TKMeny::SqlSeznamu()
{
    return QStringLiteral("select * from TPMENY ORDER BY IDS_PMENY");
}

QString TKMeny::IdPlatidla(TKSQLConnection& session, const QString& mena)
{
    const qint64 id = session.DejSQLInt64(QStringLiteral("SET :Result = Dej_Id_Platidla_Meny(:<Mena)"), 0,
                                          {SQLArgText(QStringLiteral("Mena"), mena)});
    return id > 0 ? QString::number(id) : QString();
}
