/*
 * Builds and runs the statements for a survey's answer variants. The query texts keep their
 * parameters by name for whoever opens them, while the name lookup runs its own query and returns
 * a finished map. Swapping two variants builds one text of two updates and runs it in a
 * transaction on the caller's session.
 */
#include "app/contacts/model/KAnketa.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"

namespace KAnketa {

QString SqlVariant()
{
    return QStringLiteral("SELECT * FROM TANVAR WHERE ID_ANKET_ANVAR=:IdAnkety");
}

QString SqlOdpovedi()
{
    return QStringLiteral("SELECT * FROM TANKOD WHERE ID_ANKET_ANKOD=:IdAnkety AND IDI_ANVAR_ANKOD=:IdiVarianty");
}

QHash<qint64, QString> JmenaOdpovidajicich(TKSQLConnection& session, qint64 idAnkety, int idi)
{
    TKWQuery dotaz;
    dotaz.SetConnection(&session);
    // A respondent may be stored as a user or as a contact alias, so both columns are searched. An
    // id with no object in TOBJCT gets no entry in the map.
    dotaz.SetCommandText(QStringLiteral(
        "SELECT o.ID_OBJCT, o.NAZEV_OBJCT FROM TOBJCT o WHERE o.ID_OBJCT IN ("
        "SELECT a.ID_UZIVA_ANKOD FROM TANKOD a WHERE a.ID_ANKET_ANKOD = :IdAnkety AND a.IDI_ANVAR_ANKOD = :IdiVarianty "
        "UNION SELECT a.ID_ALIAS_KONT_ANKOD FROM TANKOD a WHERE a.ID_ANKET_ANKOD = :IdAnkety "
        "AND a.IDI_ANVAR_ANKOD = :IdiVarianty)"));
    dotaz.ParamByName(QStringLiteral("IdAnkety"))->SetAsLargeInt(idAnkety);
    dotaz.ParamByName(QStringLiteral("IdiVarianty"))->SetAsInteger(idi);
    dotaz.Open();
    QHash<qint64, QString> jmena;
    for (; !dotaz.Eof(); dotaz.Next())
        jmena.insert(dotaz.FieldByName(QStringLiteral("ID_OBJCT"))->AsLargeInt(),
                     dotaz.FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString());
    return jmena;
}

QString PodminkaVarianty(int idi)
{
    return QStringLiteral("IDI_ANVAR=%1").arg(idi);
}

QString SqlZamenyPoradi(qint64 idAnkety, TMistoVarianty prvni, TMistoVarianty druha)
{
    // With variant 1 at order 3 and variant 2 at order 5, the first update gives variant 1 order 5
    // and the second gives variant 2 order 3.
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
        // The exception goes on to the caller after the rollback, so a failed swap is not taken
        // for a finished one.
        session.Rollback();
        throw;
    }
}

} // namespace KAnketa
