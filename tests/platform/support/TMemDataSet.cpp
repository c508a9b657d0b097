/*
 * Implements the dataset by moving an index, FCurrent, over a vector of records and copying values
 * between that vector and the buffers of TDataSet. The index runs from -1, before the first
 * record, to StoredCount(), after the last. Buffers and bookmarks refer to a record by its id,
 * because positions shift with inserts and deletes. Reading goes through GetRecord, which skips
 * records that fail the master or the filter; edits stay in the buffer until InternalPost writes
 * them back.
 */
#include "platform/support/TMemDataSet.h"

#include "platform/data/DBConsts.h"
#include "platform/data/DataSetMove.h"
#include "platform/data/TDataSource.h"


// Both events lead to the same handler, so losing the master restarts the dataset just as a change
// of its record does.
TMemDataSet::TMemDataSet(TComponent* owner) : TDataSet(owner), FMasterLink(this)
{
    FMasterLink.OnMasterChange = [this] { MasterChanged(); };
    FMasterLink.OnMasterDisable = [this] { MasterChanged(); };
}

TMemDataSet::~TMemDataSet()
{
    // Closing has to happen in this destructor: once it has finished, virtual calls from the base
    // no longer reach the overrides of this class.
    CloseOnDestroy();
}

void TMemDataSet::AddFieldDef(const QString& name, TFieldType type, int size, bool required)
{
    FieldDefs()->Add(name, type, size, required);
}

// Reads the store directly, past filter, master and buffers, so tests can see what was really
// posted. The record index starts at 0, and an index out of range throws.
QVariant TMemDataSet::StoredValue(int record, const QString& fieldName) const
{
    return FRecords.at(record).values.at(const_cast<TMemDataSet*>(this)->FieldDefs()->IndexOf(fieldName));
}

TRecordBuffer TMemDataSet::AllocRecordBuffer()
{
    return reinterpret_cast<TRecordBuffer>(new Buffer);
}

void TMemDataSet::FreeRecordBuffer(TRecordBuffer& buffer)
{
    delete Buf(buffer);
    buffer = nullptr;
}

void TMemDataSet::InternalOpen()
{
    // The cursor starts before the first record, so the first gmNext reads index 0. Stored records
    // are left as they are.
    FCurrent = -1;
    FOpen = true;
}

void TMemDataSet::InternalClose()
{
    FOpen = false;
}

// Pairs detail and master fields by position, up to the end of the shorter list. Without an active
// master, or without master fields, all records match.
bool TMemDataSet::MatchesMaster(const Record& record) const
{
    if (!FMasterLink.Active() || FMasterLink.Fields().empty())
        return true;
    const QStringList details = FDetailFields.split(u';', Qt::SkipEmptyParts);
    for (size_t i = 0; i < FMasterLink.Fields().size() && i < size_t(details.size()); ++i) {
        const TField* detail = FieldByName(details[qsizetype(i)]);
        // FieldNo counts from 1 and the values from 0, so field number 3 is read from values[2].
        if (record.values[detail->FieldNo() - 1] != FMasterLink.Fields()[i]->AsVariant())
            return false;
    }
    return true;
}

bool TMemDataSet::Accepted(TRecordBuffer buffer)
{
    return !Filtered() || FilterRecord(buffer);
}

// Loops until a record passes both checks or an end is reached. With three records, the cursor on
// 0 and record 1 filtered out, gmNext steps to 1, rejects it and returns 2; the next call sets the
// cursor to 3 and returns grEOF.
TGetResult TMemDataSet::GetRecord(TRecordBuffer buffer, TGetMode mode, bool doCheck)
{
    for (;;) {
        switch (mode) {
        case TGetMode::gmNext:
            if (FCurrent >= StoredCount() - 1) {
                // Parking the cursor one past the end lets a following gmPrior return the last
                // record. With an empty store this sets it to 0.
                FCurrent = StoredCount();
                return TGetResult::grEOF;
            }
            ++FCurrent;
            break;
        case TGetMode::gmPrior:
            if (FCurrent <= 0) {
                FCurrent = -1;
                return TGetResult::grBOF;
            }
            --FCurrent;
            break;
        case TGetMode::gmCurrent:
            if (FCurrent < 0 || FCurrent >= StoredCount()) {
                if (doCheck)
                    DatabaseError(DBMessage(DBConsts::SRecordNotFound));
                return TGetResult::grError;
            }
            break;
        }
        const Record& record = FRecords[FCurrent];
        if (!MatchesMaster(record)) {
            // gmCurrent does not move the cursor, so repeating it would test the same record for
            // ever. The search goes on forwards instead.
            if (mode == TGetMode::gmCurrent)
                mode = TGetMode::gmNext;
            continue;
        }
        Buffer* target = Buf(buffer);
        target->id = record.id;
        target->flag = TBookmarkFlag::bfCurrent;
        target->values = record.values;
        // Calculated fields are filled before the filter is asked, since a filter may use them.
        GetCalcFields(buffer);
        if (Accepted(buffer))
            return TGetResult::grOK;
        if (mode == TGetMode::gmCurrent)
            mode = TGetMode::gmNext;
    }
}

void TMemDataSet::InternalInitRecord(TRecordBuffer buffer)
{
    Buffer* target = Buf(buffer);
    // Ids are given out from 1, so 0 matches no stored record.
    target->id = 0;
    target->values.assign(FieldDefs()->Count(), QVariant());
}

int TMemDataSet::IndexOfId(int id) const
{
    for (int i = 0; i < StoredCount(); ++i)
        if (FRecords[i].id == id)
            return i;
    return -1;
}

void TMemDataSet::InternalSetToRecord(TRecordBuffer buffer)
{
    const int index = IndexOfId(Buf(buffer)->id);
    if (index >= 0)
        FCurrent = index;
}

// An edit overwrites the record with the buffer's id. An insert goes before the record whose id
// the buffer carries, or to the end if the flag is bfEOF or the id is unknown. With ids 1, 2, 3
// and a buffer carrying 2, the new record gets id 4 and the order becomes 1, 4, 2, 3.
void TMemDataSet::InternalPost()
{
    TDataSet::InternalPost();
    Buffer* buffer = Buf(ActiveBuffer());
    if (State() == TDataSetState::dsEdit) {
        FRecords[IndexOfId(buffer->id)].values = buffer->values;
        return;
    }
    const int before = buffer->flag == TBookmarkFlag::bfEOF ? -1 : IndexOfId(buffer->id);
    const int at = before < 0 ? StoredCount() : before;
    FRecords.insert(FRecords.begin() + at, Record{FNextId, buffer->values});
    buffer->id = FNextId++;
    FCurrent = at;
}

// FCurrent must be on a stored record. Afterwards it points to the one that followed, or past the
// end if the last was deleted.
void TMemDataSet::InternalDelete()
{
    FRecords.erase(FRecords.begin() + FCurrent);
}

void TMemDataSet::InternalGotoBookmark(const TBookmark& bookmark)
{
    const int index = IndexOfId(bookmark.toInt());
    if (index < 0)
        DatabaseError(DBMessage(DBConsts::SBookmarkNotFound));
    FCurrent = index;
}

TBookmark TMemDataSet::GetBookmarkData(TRecordBuffer buffer) const
{
    return QByteArray::number(Buf(buffer)->id);
}

void TMemDataSet::SetBookmarkData(TRecordBuffer buffer, const TBookmark& bookmark)
{
    Buf(buffer)->id = bookmark.toInt();
}

TBookmarkFlag TMemDataSet::GetBookmarkFlag(TRecordBuffer buffer) const
{
    return Buf(buffer)->flag;
}

void TMemDataSet::SetBookmarkFlag(TRecordBuffer buffer, TBookmarkFlag flag)
{
    Buf(buffer)->flag = flag;
}

bool TMemDataSet::BookmarkValid(const TBookmark& bookmark) const
{
    return !bookmark.isEmpty() && IndexOfId(bookmark.toInt()) >= 0;
}

// Compares positions, not ids: in the order 1, 4, 2, 3 the bookmark of 4 comes before that of 2,
// giving 1 - 2 = -1.
int TMemDataSet::CompareBookmarks(const TBookmark& a, const TBookmark& b) const
{
    if (a.isEmpty() || b.isEmpty())
        return TDataSet::CompareBookmarks(a, b);
    return IndexOfId(a.toInt()) - IndexOfId(b.toInt());
}

// With a filter or an active master the records have to be walked and counted; otherwise the size
// of the store is enough.
int TMemDataSet::GetRecordCount() const
{
    if (!Filtered() && !FMasterLink.Active())
        return StoredCount();
    int count = 0;
    const_cast<TMemDataSet*>(this)->ScanRecords([&](const TBookmark&) {
        ++count;
        return false;
    });
    return count;
}

// Gives the position in the whole store, counted from 1, even when a filter hides earlier records.
// The result is -1 without a buffer or when its flag is not bfCurrent.
int TMemDataSet::GetRecNo() const
{
    TRecordBuffer buffer = GetActiveRecBuf();
    if (!buffer || Buf(buffer)->flag != TBookmarkFlag::bfCurrent)
        return -1;
    return IndexOfId(Buf(buffer)->id) + 1;
}

void TMemDataSet::SetRecNoValue(int value)
{
    CheckBrowseMode();
    const TDataSetMove move(this);
    // A number out of range or equal to the present one is ignored, and no scroll events are
    // raised.
    if (value < 1 || value > StoredCount() || value == GetRecNo())
        return;
    DoBeforeScroll();
    FCurrent = value - 1;
    Resync(TResyncMode(rmExact) | rmCenter);
    DoAfterScroll();
}

bool TMemDataSet::GetFieldData(const TField* field, QVariant& value) const
{
    if (field->FieldKind() != TFieldKind::fkData)
        return TDataSet::GetFieldData(field, value);
    TRecordBuffer buffer = GetActiveRecBuf();
    value = QVariant();
    if (!buffer)
        return false;
    const int column = field->FieldNo() - 1;
    // Old and current values come from the store, so during an edit they still show what was last
    // posted, while the other states read the buffer.
    if (State() == TDataSetState::dsOldValue || State() == TDataSetState::dsCurValue) {
        const int index = IndexOfId(Buf(buffer)->id);
        if (index >= 0 && Buf(buffer)->flag == TBookmarkFlag::bfCurrent)
            value = FRecords[index].values[column];
    } else {
        value = Buf(buffer)->values[column];
    }
    return !value.isNull();
}

// Changes just the active buffer; the store follows in InternalPost. Without a buffer the value is
// dropped and no change is reported.
void TMemDataSet::SetFieldData(TField* field, const QVariant& value)
{
    if (field->FieldKind() != TFieldKind::fkData) {
        TDataSet::SetFieldData(field, value);
        return;
    }
    TRecordBuffer buffer = GetActiveRecBuf();
    if (!buffer)
        return;
    Buf(buffer)->values[field->FieldNo() - 1] = value;
    NotifyFieldChange(field);
}

void TMemDataSet::MasterChanged()
{
    ++FMasterChanges;
    // Has to exist before First() is called and live until the end of the method, so that the move
    // is marked as one to new records.
    const TDataSetMove master(this, TDataSetMove::NewRecords);
    if (Active())
        First();
}
