/*
 * Reads and writes the time rows of relations as records in memory. TCasy opens one statement for
 * the length of a call; Nacti copies the row under its cursor into a record, and Zapis copies a
 * record back into a row being edited. The helpers for dates and ids translate between the
 * database's nulls or limit dates and the record's 0, so loading and saving must stay in step.
 */
#include "nonvisual/calendar/KVCasy.h"

#include "nonvisual/calendar/KWCalUtils.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TField.h"

namespace {

// The time rows of one statement, open on the program's session.
class TCasy {
public:
    explicit TCasy(const QString& sql)
    {
        FData.SetConnection(DejKSQLConnection());
        FData.SetCommandText(sql);
        FData.Open();
    }
    // Closes the rows on every way out of the functions below, early returns included.
    ~TCasy() { FData.Close(); }

    TKWQuery& Data() { return FData; }
    TField* Pole(const char* jmeno) { return FData.FieldByName(QLatin1String(jmeno)); }

private:
    TKWQuery FData;
};

// Null, a year before 1900 and the calendar's limit dates all become 0. The largest date that
// ZapisDatum stores for an empty one therefore reads back as empty.
TDateTime Datum(TField* pole)
{
    return pole->IsNull() ? 0 : EmptyIfOutOfRange(FromQDateTime(pole->AsDateTime()));
}

qint64 Id(TField* pole)
{
    return pole->IsNull() ? 0 : pole->AsLargeInt();
}

// Reads the current row without moving the cursor. The relation's id is not part of the record,
// which is why SaveTimeRecord takes it separately.
TVCasyRecord Nacti(TCasy& casy)
{
    TVCasyRecord rec;
    rec.ID_VCASY = Id(casy.Pole("ID_VCASY"));
    rec.DT_VIEW_START_VCASY = Datum(casy.Pole("DT_VIEW_START_VCASY"));
    rec.DT_VIEW_END_VCASY = Datum(casy.Pole("DT_VIEW_END_VCASY"));
    rec.ID_PRODU_VCASY = Id(casy.Pole("ID_PRODU_VCASY"));
    rec.ID_DOKOV_VCASY = Id(casy.Pole("ID_DOKOV_VCASY"));
    rec.PRIMARY_VCASY = casy.Pole("PRIMARY_VCASY")->AsBoolean();
    rec.PRIORITA_VCASY = casy.Pole("PRIORITA_VCASY")->AsInteger();
    rec.TRANSPARENT_VCASY = casy.Pole("TRANSPARENT_VCASY")->AsBoolean();
    rec.ATTR_VCASY = casy.Pole("ATTR_VCASY")->AsInteger();
    rec.UMISTENI_VCASY = casy.Pole("UMISTENI_VCASY")->AsString().left(4);
    rec.ALARM_BEGIN_VCASY = casy.Pole("ALARM_BEGIN_VCASY")->AsString().left(2);
    rec.ALARM_END_VCASY = casy.Pole("ALARM_END_VCASY")->AsString().left(2);
    rec.ALARM_BEGIN_LOSE_VCASY = casy.Pole("ALARM_BEGIN_LOSE_VCASY")->AsBoolean();
    rec.ALARM_END_LOSE_VCASY = casy.Pole("ALARM_END_LOSE_VCASY")->AsBoolean();
    rec.TYPE_VCASY = casy.Pole("TYPE_VCASY")->AsString().left(2);
    rec.VIEW_TYPE_VCASY = casy.Pole("VIEW_TYPE_VCASY")->AsString().left(2);
    rec.ID_ALARM_BEGIN_VCASY = Id(casy.Pole("ID_ALARM_BEGIN_VCASY"));
    rec.ID_ALARM_END_VCASY = Id(casy.Pole("ID_ALARM_END_VCASY"));
    return rec;
}

void ZapisDatum(TField* pole, TDateTime hodnota)
{
    // A value of 0 or less is stored as MaxCalendarDate, not as null; Datum turns it back into 0.
    pole->SetAsDateTime(ToQDateTime(MaxIfEmpty(hodnota)));
}

void ZapisIdNeboNull(TField* pole, qint64 id)
{
    // The reverse of Id, which reads null as 0: without it an unset product or document row would
    // be saved as id 0.
    if (id == 0)
        pole->Clear();
    else
        pole->SetAsLargeInt(id);
}

// The row must already be in edit state. ID_VCASY is not written, and the relation is set on each
// save, so another idVazby would put the row under that relation.
void Zapis(TCasy& casy, const TVCasyRecord& rec, qint64 idVazby)
{
    casy.Pole("ID_VAZBY_VCASY")->SetAsLargeInt(idVazby);
    ZapisDatum(casy.Pole("DT_VIEW_START_VCASY"), rec.DT_VIEW_START_VCASY);
    ZapisDatum(casy.Pole("DT_VIEW_END_VCASY"), rec.DT_VIEW_END_VCASY);
    ZapisIdNeboNull(casy.Pole("ID_PRODU_VCASY"), rec.ID_PRODU_VCASY);
    ZapisIdNeboNull(casy.Pole("ID_DOKOV_VCASY"), rec.ID_DOKOV_VCASY);
    casy.Pole("PRIMARY_VCASY")->SetAsBoolean(rec.PRIMARY_VCASY);
    casy.Pole("PRIORITA_VCASY")->SetAsInteger(rec.PRIORITA_VCASY);
    casy.Pole("TRANSPARENT_VCASY")->SetAsBoolean(rec.TRANSPARENT_VCASY);
    casy.Pole("ATTR_VCASY")->SetAsInteger(rec.ATTR_VCASY);
    casy.Pole("UMISTENI_VCASY")->SetAsString(rec.UMISTENI_VCASY);
    casy.Pole("ALARM_BEGIN_VCASY")->SetAsString(rec.ALARM_BEGIN_VCASY);
    casy.Pole("ALARM_END_VCASY")->SetAsString(rec.ALARM_END_VCASY);
    casy.Pole("ALARM_BEGIN_LOSE_VCASY")->SetAsBoolean(rec.ALARM_BEGIN_LOSE_VCASY);
    casy.Pole("ALARM_END_LOSE_VCASY")->SetAsBoolean(rec.ALARM_END_LOSE_VCASY);
    casy.Pole("TYPE_VCASY")->SetAsString(rec.TYPE_VCASY);
    casy.Pole("VIEW_TYPE_VCASY")->SetAsString(rec.VIEW_TYPE_VCASY);
    // The reader gives 0 for a missing alarm: it is written back as it is.
    casy.Pole("ID_ALARM_BEGIN_VCASY")->SetAsLargeInt(rec.ID_ALARM_BEGIN_VCASY);
    casy.Pole("ID_ALARM_END_VCASY")->SetAsLargeInt(rec.ID_ALARM_END_VCASY);
}

} // namespace

QString SelectCasuVazby(qint64 idVazby)
{
    return QStringLiteral("SELECT * FROM TVCASY WHERE ID_VAZBY_VCASY = ") + QString::number(idVazby);
}

QString SelectCasu(qint64 idVcasy)
{
    return QStringLiteral("SELECT * FROM TVCASY WHERE ID_VCASY = ") + QString::number(idVcasy);
}

bool LoadTimeRecordsOfRelation(TVCasyRecordArray& list, qint64 idVazby)
{
    // Emptied before the query, so a relation without rows leaves no old ones behind. The
    // statement gives no order; the rows keep the server's.
    list.clear();
    TCasy casy(SelectCasuVazby(idVazby));
    for (casy.Data().First(); !casy.Data().Eof(); casy.Data().Next())
        list.push_back(Nacti(casy));
    return !list.empty();
}

bool LoadTimeRecord(TVCasyRecord& rec, qint64 idVcasy)
{
    // Reset first, so a missing row leaves the defaults and not the caller's previous values.
    rec = {};
    TCasy casy(SelectCasu(idVcasy));
    if (casy.Data().IsEmpty())
        return false;
    rec = Nacti(casy);
    return true;
}

// The row is chosen by idVcasy alone; rec.ID_VCASY plays no part, so a record loaded from one row
// can be written into another.
bool SaveTimeRecord(const TVCasyRecord& rec, qint64 idVcasy, qint64 idVazby)
{
    TCasy casy(SelectCasu(idVcasy));
    // Tested before Edit, so only a row that exists is changed.
    if (casy.Data().IsEmpty())
        return false;
    // The fields are set between Edit and Post; Post is what hands the change on.
    casy.Data().Edit();
    Zapis(casy, rec, idVazby);
    casy.Data().Post();
    return true;
}
