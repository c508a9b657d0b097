#include "app/contacts/model/KAnketa.h"

#include "nonvisual/framework/TKSQLConnection.h"

namespace KAnketa {

QString SqlVariant()
{
    return QStringLiteral("SELECT * FROM TANVAR WHERE ID_ANKET_ANVAR=:IdAnkety");
}

QString SqlOdpovedi()
{
    return QStringLiteral("SELECT * FROM TANKOD WHERE ID_ANKET_ANKOD=:IdAnkety AND IDI_ANVAR_ANKOD=:IdiVarianty");
}

QString PodminkaVarianty(int idi)
{
    return QStringLiteral("IDI_ANVAR=%1").arg(idi);
}

QString SqlZamenyPoradi(qint64 idAnkety, TMistoVarianty prvni, TMistoVarianty druha)
{
    const QString radek = QStringLiteral("UPDATE TANVAR SET PORADI_ANVAR = %1 WHERE ID_ANKET_ANVAR = %2 AND IDI_ANVAR = %3;");
    return radek.arg(druha.Poradi).arg(idAnkety).arg(prvni.Idi) + QStringLiteral("\r\n")
           + radek.arg(prvni.Poradi).arg(idAnkety).arg(druha.Idi);
}

void ZamenPoradi(TKSQLConnection& session, qint64 idAnkety, TMistoVarianty prvni, TMistoVarianty druha)
{
    session.StartTransaction();
    try {
        session.ProvedSQL(SqlZamenyPoradi(idAnkety, prvni, druha));
        session.Commit();
    } catch (...) {
        session.Rollback();
        throw;
    }
}

} // namespace KAnketa
