#pragma once

#include "platform/DateUtils.h"

#include <QByteArray>
#include <QString>

class TKSQLConnection;

// The statements of the task viewer, its subtask tree and the task
// summary. A task's summary comes from its first task relation (172).
namespace KUkoly {

// The tree's condition of the tasks that have not ended yet.
QString PodminkaNesplnenych();
// A tree node's text: the task's name, "; " and its solver's name.
QString TextUzlu(TKSQLConnection& session, const QString& idUkolu);
bool JeSplnen(TKSQLConnection& session, const QString& idUkolu);
// The customer order of a task (empty without one).
QString ZakazkaUkolu(TKSQLConnection& session, const QString& idUkolu);

struct TSouhrnUkolu {
    // Empty without a task relation; then so is the rest.
    QString IdVazby;
    QString Resitel;
    TDateTime Termin = 0;
    QString Priorita;
    QString Stav;
};
TSouhrnUkolu NactiSouhrn(TKSQLConnection& session, const QString& idUkolu);

// The relation's note, whole (an RTF text may be far longer than a single
// value of the session carries).
QByteArray NactiPoznamkuVazby(TKSQLConnection& session, const QString& idVazby);

} // namespace KUkoly
