#pragma once

#include <QString>

class TKSQLConnection;

// The alarm window's statements: the receiver's list, the object of a
// reminder's time row, and the deletion of one alarm.
QString SqlAlarmu();
// The list's row of the alarm, for a locate.
QString PodminkaAlarmu(qint64 idAlarmu);
// The object whose calendar link owns the time row; 0 when the row or the
// link is gone.
qint64 ObjektPripominky(TKSQLConnection& spojeni, qint64 idCasu);
// Delete_alarm for the receiver's alarm; the server refuses another's.
void SmazAlarmNaServeru(TKSQLConnection& spojeni, qint64 idAlarmu, qint64 idPrijemce);
