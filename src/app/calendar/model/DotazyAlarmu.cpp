/*
 * Supplies the SQL and server calls behind the list of a user's alarms. SqlAlarmu and
 * PodminkaAlarmu only build text, while ObjektPripominky and SmazAlarmNaServeru run at once on the
 * given connection.
 */
#include "app/calendar/model/DotazyAlarmu.h"

#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"

// The outer joins keep an alarm in the list even when its priority code or its sender has no
// matching row. The caller must bind ID_RECEIVER.
QString SqlAlarmu()
{
    // A sender without a person's name (a user made without one) is shown
    // by his object's name; the cast keeps the joined name a short text,
    // not a memo.
    return QStringLiteral(
        "SELECT DISTINCT\r\n"
        "    id_alarm, \r\n"
        "    CAST(coalesce(O.Prijmeni_osoby +' '+ O.Jmeno_osoby, U.Nazev_objct) AS VarChar(121)) AS Prijmeni_jmeno, \r\n"
        "    id_sender_alarm, id_receiver_alarm, ts_alarm, text_alarm, P.Nazev_cisob, \r\n"
        "    priority_alarm, type_alarm, id_target_alarm\r\n"
        "FROM\r\n"
        "    Talarm LEFT OUTER JOIN TCisob P ON kod_smcis_cisob = \"PRIORITA5\" and priority_alarm = klic_cisob "
        "LEFT OUTER JOIN \r\n"
        "    TOsoby O ON id_sender_alarm = id_osoby LEFT OUTER JOIN TObjct U ON id_sender_alarm = U.id_objct\r\n"
        "WHERE\r\n"
        "    id_evreg_alarm is null and id_receiver_alarm = :ID_RECEIVER\r\n"
        "ORDER BY ts_alarm, id_alarm");
}

QString PodminkaAlarmu(qint64 idAlarmu)
{
    // Alarm 42 gives "ID_ALARM = 42".
    return QStringLiteral("ID_ALARM = ") + QString::number(idAlarmu);
}

qint64 ObjektPripominky(TKSQLConnection& spojeni, qint64 idCasu)
{
    // The time row leads to its link through ID_VAZBY_VCASY, and the link's B side is the result;
    // 0 is the fallback passed for a missing value.
    return spojeni.DejSQLInt64(
        QStringLiteral("SET :Result = (SELECT USER ID_B_VAZBY from TVCASY, TVAZBY index IDX_ID_VAZBY where "
                       "ID_VCASY = :<Cil and ID_VAZBY = ID_VAZBY_VCASY )"),
        0, {SQLArgInt(QStringLiteral("Cil"), idCasu)});
}

void SmazAlarmNaServeru(TKSQLConnection& spojeni, qint64 idAlarmu, qint64 idPrijemce)
{
    spojeni.ProvedSQL(QStringLiteral("Call Delete_alarm(:<IDALARM, :<IDRECEIVER)"),
                      {SQLArgInt(QStringLiteral("IDALARM"), idAlarmu),
                       SQLArgInt(QStringLiteral("IDRECEIVER"), idPrijemce)});
}
