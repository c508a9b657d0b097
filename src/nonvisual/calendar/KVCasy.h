#pragma once

#include "platform/DateUtils.h"

#include <QString>

#include <vector>

// One time row of a relation (TVCASY) in memory: what a calendar entry shows
// and when it reminds. Dates the server cannot store read as 0; ids read
// null as 0; the short texts are cut to their columns.
struct TVCasyRecord {
    qint64 ID_VCASY = 0;
    TDateTime DT_VIEW_START_VCASY = 0;
    TDateTime DT_VIEW_END_VCASY = 0;
    qint64 ID_PRODU_VCASY = 0;
    qint64 ID_DOKOV_VCASY = 0;
    bool PRIMARY_VCASY = false;
    qint32 PRIORITA_VCASY = 0;
    bool TRANSPARENT_VCASY = false;
    qint32 ATTR_VCASY = 0;
    QString UMISTENI_VCASY;
    QString ALARM_BEGIN_VCASY;
    QString ALARM_END_VCASY;
    bool ALARM_BEGIN_LOSE_VCASY = false;
    bool ALARM_END_LOSE_VCASY = false;
    QString TYPE_VCASY;
    QString VIEW_TYPE_VCASY;
    qint64 ID_ALARM_BEGIN_VCASY = 0;
    qint64 ID_ALARM_END_VCASY = 0;
};

using TVCasyRecordArray = std::vector<TVCasyRecord>;

// The statements of the reader and writer, by their id.
QString SelectCasuVazby(qint64 idVazby);
QString SelectCasu(qint64 idVcasy);

// The relation's time rows; false when it has none.
bool LoadTimeRecordsOfRelation(TVCasyRecordArray& list, qint64 idVazby);
// The row of the id; false (and a zeroed record) when there is none.
bool LoadTimeRecord(TVCasyRecord& rec, qint64 idVcasy);
// Writes the record into the existing row of the id under the relation:
// an empty date as the largest storable one, ids of products and document
// rows 0 as null. False, writing nothing, when the row does not exist: a
// time row is made with its relation, never by moving an entry.
bool SaveTimeRecord(const TVCasyRecord& rec, qint64 idVcasy, qint64 idVazby);
