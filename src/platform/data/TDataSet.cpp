/*
 * Keeps a sliding window of record buffers over a cursor, which is reached through GetRecord and
 * the Internal calls, and builds navigation, editing, filtering and searching on it. While open,
 * FBuffers holds the window plus one buffer: the first FRecordCount are records, the one after
 * them is scratch for the next read. FActiveRecord is the record callers see and FCurrentRecord
 * the one the cursor stands on, or -1; UpdateCursorPos brings the cursor to the active record.
 * FState decides which buffer the fields read. Changes reach the data sources through DataEvent.
 */
#include "platform/data/TDataSet.h"

#include "platform/data/DBConsts.h"
#include "platform/data/DataSetMove.h"
#include "platform/data/TDataLink.h"
#include "platform/data/TDataSource.h"

#include <QBuffer>
#include <QVarLengthArray>
#include <algorithm>

namespace {

// dsSetKey counts as editing: UpdateRecord then accepts control values, and SetBufferCount reads
// no further records.
bool InEditModes(TDataSetState state)
{
    return state == TDataSetState::dsEdit || state == TDataSetState::dsInsert
        || state == TDataSetState::dsSetKey;
}

// For one field the value is wrapped as it is, even when it is itself a list. For more fields it
// must already be a list: a plain number 7 for two fields gives an empty list, and the count
// checks in SetFieldValues and LocateRecord then raise.
QVariantList AsList(const QVariant& values, int count)
{
    if (count == 1)
        return {values};
    return values.toList();
}

} // namespace

TDataSet::TDataSet(TComponent* owner)
    : TComponent(owner), FFieldDefs(this), FFields(this)
{
}

TDataSet::~TDataSet()
{
    // Each SetDataSet call has to take its source out of FDataSources through RemoveDataSource, or
    // the loop would not end. The fields go after that, when no source refers to this dataset.
    while (!FDataSources.empty())
        FDataSources.back()->SetDataSet(nullptr);
    FFields.Clear();
}

int TDataSet::RecordCount() const
{
    CheckActive();
    return GetRecordCount();
}

void TDataSet::SetActive(bool value)
{
    // While the component is loading, the wish is only noted; Loaded acts on it when loading ends.
    if (ComponentState().testFlag(csLoading)) {
        FStreamedActive = value;
        return;
    }
    if (value == Active())
        return;
    if (value)
        OpenDataSet();
    else
        CloseDataSet();
}

void TDataSet::OpenDataSet()
{
    DoBeforeOpen();
    // dsOpening is set without an event, so links do not react to a half-open dataset. FState
    // returns to dsInactive before SetState, and the links get one deUpdateState once fields and
    // buffers are ready.
    SetTempState(TDataSetState::dsOpening);
    try {
        OpenCursor(false);
    } catch (...) {
        RestoreState(TDataSetState::dsInactive);
        // The failed open may already have bound fields or allocated buffers, and CloseCursor
        // undoes both. InternalClose must therefore cope with a cursor that never opened
        // completely.
        CloseCursor();
        throw;
    }
    RestoreState(TDataSetState::dsInactive);
    SetState(TDataSetState::dsBrowse);
    DoAfterOpen();
}

void TDataSet::CloseDataSet()
{
    if (!ComponentState().testFlag(csDestroying))
        DoBeforeClose();
    // The links are told first, while the buffers and fields still exist; CloseCursor then takes
    // them away.
    SetState(TDataSetState::dsInactive);
    CloseCursor();
    if (!ComponentState().testFlag(csDestroying))
        DoAfterClose();
}

void TDataSet::CloseOnDestroy()
{
    // Set before closing, so that CloseDataSet runs neither the before-close nor the after-close
    // step.
    SetComponentStateFlag(csDestroying, true);
    Close();
}

void TDataSet::Loaded()
{
    TComponent::Loaded();
    if (!FStreamedActive)
        return;
    try {
        SetActive(true);
    } catch (...) {
        InternalHandleException();
    }
}

void TDataSet::InternalHandleException()
{
    // Rethrows the exception being handled, so this may be called only from inside a catch block,
    // as Loaded does. Elsewhere a bare throw ends the program.
    throw;
}

void TDataSet::OpenCursor(bool infoQuery)
{
    if (infoQuery) {
        InternalInitFieldDefs();
        return;
    }
    InternalOpen();
    FBof = true;
    FEof = true;
    // The order matters. BindFields counts the fields that have no column, and SetBufListSize,
    // reached through UpdateBufferCount, sizes each buffer's calculated values by that count. The
    // buffers in turn must exist before GetNextRecords reads into them.
    BindFields(true);
    UpdateBufferCount();
    ClearBuffers();
    InternalFirst();
    GetNextRecords();
}

void TDataSet::CloseCursor()
{
    // The buffers go while the cursor is still open. Default fields are then destroyed unless
    // KeepsDefaultFields holds; fields that were there before the first open stay.
    FreeBuffers();
    InternalClose();
    BindFields(false);
    if (FDefaultFields && !KeepsDefaultFields())
        DestroyFields();
    FFieldDefs.SetUpdated(false);
}

void TDataSet::DoAfterOpen()
{
    Fire(AfterOpen);
    // An empty dataset has no record to arrive on, so only AfterOpen fires.
    if (!IsEmpty())
        DoAfterScroll();
}

void TDataSet::CreateFields()
{
    FFieldDefs.Update();
    for (int i = 0; i < FFieldDefs.Count(); ++i) {
        const TFieldDef* def = FFieldDefs[i];
        if (!def->Attributes().testFlag(faHiddenCol))
            def->CreateField(this, this);
    }
}

void TDataSet::DestroyFields()
{
    FFields.Clear();
}

// On open, creates default fields if there are none and ties each data field to its column. Kept
// default fields that no longer fit are destroyed first, so they are created anew. Data fields get
// a column number counted from 1, the others an offset from 0 into the calculated values: in the
// order data, lookup, data, calculated, the offsets are 0 and 1.
void TDataSet::BindFields(bool binding)
{
    FCalcFieldCount = 0;
    if (binding)
        FFieldDefs.Update();
    const bool kept = binding && FDefaultFields && KeepsDefaultFields() && FFields.Count() > 0;
    if (kept && !KeptFieldsFit())
        DestroyFields();
    if (binding && FFields.Count() == 0) {
        FDefaultFields = true;
        CreateFields();
    } else if (binding && !kept) {
        // These fields were not made by CreateFields, so CloseCursor must not destroy them.
        FDefaultFields = false;
    }
    int next = 0;
    for (TField* field : FFields) {
        if (field->FieldKind() == TFieldKind::fkData) {
            if (!binding)
                continue;
            const int index = FFieldDefs.IndexOf(field->FFieldName, field->FNameKey, next);
            if (index < 0)
                DatabaseError(DBMessage(DBConsts::SFieldNotFound, field->FieldName()));
            field->SetFieldNo(index + 1);
            next = index + 1;
        } else {
            field->SetOffset(FCalcFieldCount++);
            // An incomplete lookup definition is reported at open rather than in the middle of
            // calculating a record.
            if (binding && field->Lookup()
                && (!field->LookupDataSet() || field->KeyFields().isEmpty()
                    || field->LookupKeyFields().isEmpty() || field->LookupResultField().isEmpty()))
                DatabaseError(DBMessage(DBConsts::SLookupInfoError, field->DisplayName()));
        }
    }
}

// Default fields kept by a close serve the next open only for the same
// columns: each data field's column by its name, type and size, and no
// column without its field.
bool TDataSet::KeptFieldsFit() const
{
    int data = 0;
    for (const TField* field : FFields) {
        if (field->FieldKind() != TFieldKind::fkData)
            continue;
        const int index = FFieldDefs.IndexOf(field->FieldName());
        if (index < 0 || FFieldDefs[index]->DataType() != field->DataType() || FFieldDefs[index]->Size() != field->Size())
            return false;
        ++data;
    }
    int shown = 0;
    // Hidden columns add 0, since CreateFields makes no field for them.
    for (int i = 0; i < FFieldDefs.Count(); ++i)
        shown += FFieldDefs[i]->Attributes().testFlag(faHiddenCol) ? 0 : 1;
    return data == shown;
}

TFieldClass TDataSet::GetFieldClass(TFieldType type) const
{
    return DefaultFieldClass(type);
}

// The widest link decides: links asking for 1, 10 and 4 records give a window of 10. Without links
// it is 1.
void TDataSet::UpdateBufferCount()
{
    int count = 1;
    for (TDataSource* source : FDataSources)
        for (TDataLink* link : source->FDataLinks)
            count = std::max(count, link->BufferCount());
    SetBufferCount(count);
}

void TDataSet::SetBufferCount(int value)
{
    if (value == FBufferCount && !FBuffers.empty())
        return;
    // Keep the active record in the window when it shrinks.
    while (FRecordCount > value) {
        // Drops records from the front until the active one is first, then from the end. With 5
        // records, index 3 active and a new size of 2, three go from the front; the old records 3
        // and 4 remain and index 0 is active. FCurrentRecord follows its record, or becomes -1
        // when that one is dropped.
        if (FActiveRecord > 0) {
            MoveBuffer(0, FRecordCount - 1);
            --FActiveRecord;
            if (FCurrentRecord >= 0)
                FCurrentRecord = FCurrentRecord == 0 ? -1 : FCurrentRecord - 1;
        } else if (FCurrentRecord == FRecordCount - 1) {
            FCurrentRecord = -1;
        }
        --FRecordCount;
    }
    // The one extra buffer is the scratch that GetNextRecord and GetPriorRecord read into before
    // rotating it into place.
    SetBufListSize(value + 1);
    FBufferCount = value;
    // A widened window is filled forwards, then backwards if the data ended too soon. This waits
    // while a record is being edited, because reading moves the cursor away from it.
    if (Active() && !InEditModes(FState) && FRecordCount > 0) {
        GetNextRecords();
        GetPriorRecords();
    }
}

void TDataSet::SetBufListSize(int count)
{
    while (static_cast<int>(FBuffers.size()) < count) {
        TRecordBuffer buffer = AllocRecordBuffer();
        // Calculated values are keyed by the buffer itself, not by its index, so they stay with
        // their record when MoveBuffer rotates the list.
        FCalcValues[buffer].assign(FCalcFieldCount, QVariant());
        FBuffers.push_back(buffer);
    }
    while (static_cast<int>(FBuffers.size()) > count) {
        TRecordBuffer buffer = FBuffers.back();
        FBuffers.pop_back();
        FCalcValues.erase(buffer);
        FreeRecordBuffer(buffer);
    }
}

void TDataSet::FreeBuffers()
{
    SetBufListSize(0);
    FBufferCount = 0;
    FRecordCount = 0;
    FActiveRecord = 0;
    FCurrentRecord = -1;
}

void TDataSet::ClearBuffers()
{
    FRecordCount = 0;
    FActiveRecord = 0;
    FCurrentRecord = -1;
    FBof = true;
    FEof = true;
}

void TDataSet::ActivateBuffers()
{
    FRecordCount = 1;
    FActiveRecord = 0;
    FCurrentRecord = 0;
    FBof = false;
    FEof = false;
}

// Rotates the entries between the two places; no record content is copied. With A B C D, moving 0
// to 2 gives B C A D, and moving 3 to 0 gives D A B C.
void TDataSet::MoveBuffer(int from, int to)
{
    if (from == to)
        return;
    const auto at = FBuffers.begin();
    if (from < to)
        std::rotate(at + from, at + from + 1, at + to + 1);
    else
        std::rotate(at + to, at + from, at + from + 1);
}

// Puts the cursor where the record of this buffer is. A new record at the end, or in an empty
// dataset, has no place of its own, so the flags bfEOF and bfBOF send the cursor to the end or the
// start instead.
void TDataSet::SetCurrentRecord(int index)
{
    if (FCurrentRecord == index)
        return;
    TRecordBuffer buffer = FBuffers[index];
    switch (GetBookmarkFlag(buffer)) {
    case TBookmarkFlag::bfCurrent:
    case TBookmarkFlag::bfInserted:
        InternalSetToRecord(buffer);
        break;
    case TBookmarkFlag::bfBOF:
        InternalFirst();
        break;
    case TBookmarkFlag::bfEOF:
        InternalLast();
        break;
    }
    FCurrentRecord = index;
}

void TDataSet::UpdateCursorPos()
{
    if (FRecordCount > 0)
        SetCurrentRecord(FActiveRecord);
}

void TDataSet::SetActiveRecord(int value)
{
    if (value == FActiveRecord)
        return;
    // Only the index changes; the cursor follows at the next UpdateCursorPos.
    FActiveRecord = value;
}

// Reads the record after the window into the scratch buffer. A window with room grows by it. A
// full one rotates its first buffer to the end as the new scratch, so every index then names the
// following record; adjusting FActiveRecord is left to the caller. A failed read leaves the window
// as it was.
bool TDataSet::GetNextRecord()
{
    TGetMode mode = TGetMode::gmNext;
    if (FRecordCount > 0) {
        SetCurrentRecord(FRecordCount - 1);
        if (FState == TDataSetState::dsInsert && FCurrentRecord == FActiveRecord
            && GetBookmarkFlag(ActiveBuffer()) == TBookmarkFlag::bfCurrent)
            mode = TGetMode::gmCurrent;
    }
    if (GetRecord(FBuffers[FRecordCount], mode, true) != TGetResult::grOK) {
        CursorPosChanged();
        return false;
    }
    if (FRecordCount == 0) {
        ActivateBuffers();
    } else {
        if (FRecordCount < FBufferCount)
            ++FRecordCount;
        else
            MoveBuffer(0, FRecordCount);
    }
    FCurrentRecord = FRecordCount - 1;
    return true;
}

// The mirror of GetNextRecord: the scratch buffer rotates to the front. While the window still
// grows, FActiveRecord goes up by one so that the same record stays active. In a full window the
// last record drops out and the index stays, so it names the record before.
bool TDataSet::GetPriorRecord()
{
    if (FRecordCount > 0)
        SetCurrentRecord(0);
    if (GetRecord(FBuffers[FRecordCount], TGetMode::gmPrior, true) != TGetResult::grOK) {
        CursorPosChanged();
        return false;
    }
    if (FRecordCount == 0) {
        ActivateBuffers();
    } else {
        MoveBuffer(FRecordCount, 0);
        if (FRecordCount < FBufferCount) {
            ++FRecordCount;
            ++FActiveRecord;
        }
    }
    FCurrentRecord = 0;
    return true;
}

int TDataSet::GetNextRecords()
{
    int result = 0;
    while (FRecordCount < FBufferCount && GetNextRecord())
        ++result;
    return result;
}

int TDataSet::GetPriorRecords()
{
    int result = 0;
    while (FRecordCount < FBufferCount && GetPriorRecord())
        ++result;
    return result;
}

// Rebuilds the window around the record at the cursor. With rmExact that very record must be
// readable, or an error is raised. Otherwise the next or else the previous one will do, as after a
// delete, and if there is none the window becomes empty.
void TDataSet::Resync(TResyncMode mode)
{
    TRecordBuffer scratch = FBuffers[FRecordCount];
    if (mode.testFlag(rmExact)) {
        CursorPosChanged();
        if (GetRecord(scratch, TGetMode::gmCurrent, true) != TGetResult::grOK)
            DatabaseError(DBMessage(DBConsts::SRecordNotFound));
    } else if (GetRecord(scratch, TGetMode::gmCurrent, false) != TGetResult::grOK
               && GetRecord(scratch, TGetMode::gmNext, false) != TGetResult::grOK
               && GetRecord(scratch, TGetMode::gmPrior, false) != TGetResult::grOK) {
        ClearBuffers();
        DataEvent(TDataEvent::deDataSetChange, 0);
        return;
    }
    // The number of records wanted before the current one. rmCenter gives 4 in a window of 10;
    // without it the record keeps its former row, as far as enough records precede it.
    int count = mode.testFlag(rmCenter) ? (FBufferCount - 1) / 2 : FActiveRecord;
    MoveBuffer(FRecordCount, 0);
    ActivateBuffers();
    try {
        while (count > 0 && GetPriorRecord())
            --count;
        GetNextRecords();
        // Near the end of the data too few records follow, so earlier ones fill the remaining
        // rows.
        GetPriorRecords();
    } catch (...) {
        // The old window is already gone, so the links must be told even though a read failed.
        DataEvent(TDataEvent::deDataSetChange, 0);
        throw;
    }
    DataEvent(TDataEvent::deDataSetChange, 0);
}

void TDataSet::First()
{
    CheckBrowseMode();
    DoBeforeScroll();
    const TDataSetMove move(this);
    ClearBuffers();
    try {
        InternalFirst();
        GetNextRecord();
        GetNextRecords();
    } catch (...) {
        FBof = true;
        DataEvent(TDataEvent::deDataSetChange, 0);
        throw;
    }
    // ActivateBuffers turned FBof off when the first record was read, so it is set again after the
    // reads. With no records at all, both FBof and FEof stay true from ClearBuffers.
    FBof = true;
    DataEvent(TDataEvent::deDataSetChange, 0);
    DoAfterScroll();
}

void TDataSet::Last()
{
    CheckBrowseMode();
    DoBeforeScroll();
    const TDataSetMove move(this);
    ClearBuffers();
    try {
        InternalLast();
        // The last record arrives first, at index 0, and FActiveRecord rises with each earlier
        // record put before it, so the last one stays active.
        GetPriorRecord();
        GetPriorRecords();
    } catch (...) {
        FEof = true;
        DataEvent(TDataEvent::deDataSetChange, 0);
        throw;
    }
    FEof = true;
    DataEvent(TDataEvent::deDataSetChange, 0);
    DoAfterScroll();
}

// Returns the steps really taken, negative when moving back: MoveBy(5) with only 2 records left
// returns 2 and sets FEof. Steps inside the window change only FActiveRecord; at its edge a record
// is read. The end flags are set here by a failed read, so merely arriving on the last record does
// not set FEof.
int TDataSet::MoveBy(int distance)
{
    CheckBrowseMode();
    int result = 0;
    DoBeforeScroll();
    const TDataSetMove move(this);
    if ((distance > 0 && !FEof) || (distance < 0 && !FBof)) {
        FBof = false;
        FEof = false;
        const int oldRecordCount = FRecordCount;
        int scrollIndex = 0;
        auto finish = [&] {
            // A window that grew is announced as a whole change; otherwise the links learn how far
            // the rows shifted. With 3 full rows and the last one active, moving 2 forward reads
            // twice and sends -2.
            if (FRecordCount != oldRecordCount)
                DataEvent(TDataEvent::deDataSetChange, 0);
            else
                DataEvent(TDataEvent::deDataSetScroll, scrollIndex);
        };
        try {
            for (; distance > 0; --distance, ++result) {
                if (FActiveRecord < FRecordCount - 1) {
                    ++FActiveRecord;
                    continue;
                }
                const bool full = FRecordCount >= FBufferCount;
                if (!GetNextRecord()) {
                    FEof = true;
                    break;
                }
                if (full)
                    --scrollIndex;
                FActiveRecord = FRecordCount - 1;
            }
            for (; distance < 0; ++distance, --result) {
                if (FActiveRecord > 0) {
                    --FActiveRecord;
                    continue;
                }
                const bool full = FRecordCount >= FBufferCount;
                if (!GetPriorRecord()) {
                    FBof = true;
                    break;
                }
                if (full)
                    ++scrollIndex;
                FActiveRecord = 0;
            }
        } catch (...) {
            finish();
            throw;
        }
        finish();
    }
    DoAfterScroll();
    return result;
}

void TDataSet::CheckActive() const
{
    if (!Active())
        DatabaseError(DBMessage(DBConsts::SDataSetClosed, Name()));
}

void TDataSet::CheckInactive() const
{
    if (Active())
        DatabaseError(DBMessage(DBConsts::SDataSetOpen, Name()));
}

// Repeats the operation until it succeeds or the handler stops it. Without a handler the action
// stays daFail and the error goes on to the caller. The cursor is put on the active record before
// each attempt, since a failed one may have moved it.
void TDataSet::CheckOperation(const std::function<void()>& operation,
                              const TDataSetErrorEvent& onError)
{
    for (;;) {
        try {
            UpdateCursorPos();
            operation();
            return;
        } catch (EDatabaseError& error) {
            TDataAction action = TDataAction::daFail;
            if (onError)
                onError(this, error, action);
            if (action == TDataAction::daFail)
                throw;
            if (action == TDataAction::daAbort)
                Abort();
        }
    }
}

void TDataSet::Edit()
{
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert)
        return;
    // There is no record to edit, so a new one is begun instead.
    if (FRecordCount == 0) {
        Insert();
        return;
    }
    CheckBrowseMode();
    if (!CanModify())
        DatabaseError(DBMessage(DBConsts::SDataSetReadOnly, Name()));
    DoBeforeEdit();
    // The state becomes dsEdit only after InternalEdit has succeeded, so a failure leaves the
    // dataset browsing.
    CheckOperation([this] { InternalEdit(); }, OnEditError);
    GetCalcFields(ActiveBuffer());
    SetState(TDataSetState::dsEdit);
    DataEvent(TDataEvent::deRecordChange, 0);
    DoAfterEdit();
}

void TDataSet::BeginInsertAppend()
{
    CheckBrowseMode();
    if (!CanModify())
        DatabaseError(DBMessage(DBConsts::SDataSetReadOnly, Name()));
    DoBeforeInsert();
    DoBeforeScroll();
}

void TDataSet::EndInsertAppend()
{
    SetState(TDataSetState::dsInsert);
    try {
        DoOnNewRecord();
    } catch (...) {
        // Filling the new record failed: return to browsing and read the window again, which
        // removes the blank record from it.
        UpdateCursorPos();
        SetState(TDataSetState::dsBrowse);
        Resync({});
        throw;
    }
    // Values set by DoOnNewRecord do not count as changes, so CheckBrowseMode cancels an untouched
    // new record instead of posting it.
    FModified = false;
    DataEvent(TDataEvent::deDataSetChange, 0);
    DoAfterInsert();
    DoAfterScroll();
}

void TDataSet::InitRecord(TRecordBuffer buffer)
{
    InternalInitRecord(buffer);
    ClearCalcFields(buffer);
    SetBookmarkFlag(buffer, TBookmarkFlag::bfInserted);
}

void TDataSet::Insert()
{
    BeginInsertAppend();
    // Taken before MoveBuffer, while ActiveBuffer is still the record being pushed down. The new
    // buffer borrows this bookmark, so that SetCurrentRecord can find the place again, for
    // instance on Cancel.
    const TBookmark current = BookmarkAvailable() ? GetBookmarkData(ActiveBuffer()) : TBookmark();
    // The scratch buffer becomes the new record at the active place. In a full window the last
    // record drops out and its buffer is the next scratch.
    MoveBuffer(FRecordCount, FActiveRecord);
    TRecordBuffer buffer = ActiveBuffer();
    InitRecord(buffer);
    if (FRecordCount == 0)
        SetBookmarkFlag(buffer, TBookmarkFlag::bfBOF);
    else
        SetBookmarkData(buffer, current);
    if (FRecordCount < FBufferCount)
        ++FRecordCount;
    InternalInsert();
    EndInsertAppend();
}

void TDataSet::Append()
{
    BeginInsertAppend();
    ClearBuffers();
    TRecordBuffer buffer = FBuffers[0];
    InitRecord(buffer);
    // The flag makes GetPriorRecords start from InternalLast, so the window fills with the last
    // records ahead of the new one. In a window of 4 with enough data the new record ends at index
    // 3, FActiveRecord rising with each read.
    SetBookmarkFlag(buffer, TBookmarkFlag::bfEOF);
    FRecordCount = 1;
    FBof = false;
    GetPriorRecords();
    InternalInsert();
    EndInsertAppend();
}

// Values go to the fields by position, and surplus ones are ignored. An invalid QVariant or a
// read-only field is passed over, so that field keeps what the new record gave it.
void TDataSet::SetFieldsFrom(const QVariantList& values)
{
    const int count = std::min(static_cast<int>(values.size()), FFields.Count());
    for (int i = 0; i < count; ++i)
        if (values[i].isValid() && !FFields[i]->ReadOnly())
            FFields[i]->SetAsVariant(values[i]);
}

void TDataSet::AppendRecord(const QVariantList& values)
{
    Append();
    SetFieldsFrom(values);
    Post();
}

void TDataSet::InsertRecord(const QVariantList& values)
{
    Insert();
    SetFieldsFrom(values);
    Post();
}

void TDataSet::CheckRequiredFields()
{
    for (TField* field : FFields)
        if (field->Required() && !field->ReadOnly() && field->FieldKind() == TFieldKind::fkData
            && field->IsNull()) {
            // The focus moves before the error is raised, so the user is already at the empty
            // field when the message appears.
            field->FocusControl();
            DatabaseError(DBMessage(DBConsts::SFieldRequired, field->DisplayName()));
        }
}

void TDataSet::InternalPost()
{
    CheckRequiredFields();
}

void TDataSet::Post()
{
    // Lets the links write pending control values before anything is posted. It raises while
    // browsing; the test after it turns back the other states that UpdateRecord accepts, such as
    // dsFilter.
    UpdateRecord();
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        return;
    DataEvent(TDataEvent::deCheckBrowseMode, 0);
    DoBeforePost();
    // If this throws, the state is still dsEdit or dsInsert, so the values can be corrected and
    // posted again.
    CheckOperation([this] { InternalPost(); }, OnPostError);
    SetState(TDataSetState::dsBrowse);
    if (PostedRecordKept())
        KeepPostedRecordAlone();
    else
        Resync({});
    DoAfterPost();
}

// The records buffered around the posted one are not read again either:
// the posted record alone stays, current.
void TDataSet::KeepPostedRecordAlone()
{
    // ActivateBuffers keeps only index 0, so the posted record has to be moved there first. Its
    // flag becomes bfCurrent because an inserted record now has a place of its own.
    MoveBuffer(FActiveRecord, 0);
    ActivateBuffers();
    SetBookmarkFlag(FBuffers[0], TBookmarkFlag::bfCurrent);
    DataEvent(TDataEvent::deDataSetChange, 0);
}

void TDataSet::Cancel()
{
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        return;
    DataEvent(TDataEvent::deCheckBrowseMode, 0);
    DoBeforeCancel();
    const bool wasInsert = FState == TDataSetState::dsInsert;
    // The cursor is placed while the edited buffer still exists; for an insert this uses the
    // borrowed bookmark or one end of the data. Resync then reads the stored records again from
    // there.
    UpdateCursorPos();
    InternalCancel();
    SetState(TDataSetState::dsBrowse);
    Resync({});
    DoAfterCancel();
    if (wasInsert)
        DoAfterScroll();
}

void TDataSet::Delete()
{
    CheckActive();
    // A record being inserted is not stored yet, so cancelling it is enough.
    if (FState == TDataSetState::dsInsert || FState == TDataSetState::dsSetKey) {
        Cancel();
        return;
    }
    if (FRecordCount == 0)
        DatabaseError(DBMessage(DBConsts::SDataSetEmpty, Name()));
    DataEvent(TDataEvent::deCheckBrowseMode, 0);
    DoBeforeDelete();
    DoBeforeScroll();
    CheckOperation([this] { InternalDelete(); }, OnDeleteError);
    SetState(TDataSetState::dsBrowse);
    // The cursor's record is gone, so Resync settles on a neighbour or, after the last record, on
    // an empty window.
    Resync({});
    DoAfterDelete();
    DoAfterScroll();
}

void TDataSet::Refresh()
{
    CheckBrowseMode();
    DoBeforeRefresh();
    UpdateCursorPos();
    InternalRefresh();
    Resync({});
    DoAfterRefresh();
}

void TDataSet::UpdateRecord()
{
    if (!InEditModes(FState) && FState != TDataSetState::dsCalcFields
        && FState != TDataSetState::dsFilter && FState != TDataSetState::dsNewValue)
        DatabaseError(DBMessage(DBConsts::SNotEditing, Name()));
    DataEvent(TDataEvent::deUpdateRecord, 0);
}

void TDataSet::CheckBrowseMode()
{
    CheckActive();
    DataEvent(TDataEvent::deCheckBrowseMode, 0);
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) {
        // A value still pending in a control sets FModified only when it is written, so this must
        // come before the test. A changed record is then posted and an unchanged one cancelled.
        UpdateRecord();
        if (FModified)
            Post();
        else
            Cancel();
    } else if (FState == TDataSetState::dsSetKey) {
        Post();
    }
}

void TDataSet::SetState(TDataSetState value)
{
    if (FState == value)
        return;
    FState = value;
    // Cleared at each change of state, so that an edit starts unmodified.
    FModified = false;
    DataEvent(TDataEvent::deUpdateState, 0);
}

// Switches the state without telling the links and without touching FModified. Pair it with
// RestoreState on every way out, exceptions included.
TDataSetState TDataSet::SetTempState(TDataSetState value)
{
    const TDataSetState old = FState;
    FState = value;
    return old;
}

// Calls nest: only the first one remembers the state, and only the EnableControls that brings the
// count back to 0 sends events.
void TDataSet::DisableControls()
{
    if (FDisableCount++ == 0) {
        FDisableState = FState;
        FEnableEvent = TDataEvent::deDataSetChange;
    }
}

void TDataSet::EnableControls()
{
    if (FDisableCount == 0 || --FDisableCount > 0)
        return;
    // The events held back are replaced by at most two: the state, if it differs from before, and
    // then one for the whole content. After a close and reopen the state can be the same again,
    // but FEnableEvent is then deLayoutChange, so links rebuild what depends on the fields.
    if (FState != FDisableState)
        DataEvent(TDataEvent::deUpdateState, 0);
    if (FDisableState != TDataSetState::dsInactive && FState != TDataSetState::dsInactive)
        DataEvent(FEnableEvent, 0);
}

// For deFieldChange, info is the TField pointer. The modified flag and the calculated fields are
// brought up to date before field->Change and the links run, so these see the new results, and
// this happens even while controls are disabled. A calculated or lookup value does not mark the
// record as modified.
void TDataSet::DataEvent(TDataEvent event, qintptr info)
{
    if (event == TDataEvent::deFieldChange) {
        auto* field = reinterpret_cast<TField*>(info);
        if (field->FieldKind() == TFieldKind::fkData
            || field->FieldKind() == TFieldKind::fkInternalCalc)
            FModified = true;
        UpdateCalcFields();
        field->Change();
    }
    if (FDisableCount == 0) {
        if (!FDataSources.empty()) {
            // A copy, on the stack: a source may leave while it is told,
            // and every move tells them twice.
            const QVarLengthArray<TDataSource*, 8> sources(FDataSources.begin(), FDataSources.end());
            for (TDataSource* source : sources)
                source->DataEvent(event, info);
        }
        if (event == TDataEvent::deDataSetChange || event == TDataEvent::deDataSetScroll)
            NotifyNestedDataSets();
    } else if ((event == TDataEvent::deUpdateState && FState == TDataSetState::dsInactive)
               || event == TDataEvent::deLayoutChange) {
        FEnableEvent = TDataEvent::deLayoutChange;
    }
}

void TDataSet::NotifyNestedDataSets()
{
    if (FState == TDataSetState::dsBlockRead || FNestedDataSets.empty())
        return;
    // A copy: a nested dataset may leave the list while it refreshes.
    const QVarLengthArray<TDataSet*, 8> nested(FNestedDataSets.begin(), FNestedDataSets.end());
    for (TDataSet* dataSet : nested)
        if (dataSet->Active())
            dataSet->DataEvent(TDataEvent::deParentScroll, 0);
}

void TDataSet::AddNestedDataSet(TDataSet* dataSet)
{
    if (!dataSet || dataSet == this
        || std::find(FNestedDataSets.begin(), FNestedDataSets.end(), dataSet) != FNestedDataSets.end())
        return;
    FNestedDataSets.push_back(dataSet);
    // Asks to be told when the nested dataset is destroyed; Notification then removes it, so no
    // dangling pointer stays in the list.
    FreeNotification(dataSet);
}

void TDataSet::RemoveNestedDataSet(TDataSet* dataSet)
{
    FNestedDataSets.erase(std::remove(FNestedDataSets.begin(), FNestedDataSets.end(), dataSet),
                          FNestedDataSets.end());
}

void TDataSet::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // Compared as components: one being destroyed is no dataset any more.
    if (operation == TOperation::opRemove)
        FNestedDataSets.erase(std::remove_if(FNestedDataSets.begin(), FNestedDataSets.end(),
                                             [component](const TDataSet* d) { return d == component; }),
                              FNestedDataSets.end());
}

void TDataSet::NotifyFieldChange(TField* field)
{
    // Values written in these states stay silent; otherwise each calculated field would be
    // announced to the links in the middle of the calculation.
    if (FState != TDataSetState::dsCalcFields && FState != TDataSetState::dsFilter
        && FState != TDataSetState::dsNewValue)
        DataEvent(TDataEvent::deFieldChange, reinterpret_cast<qintptr>(field));
}

void TDataSet::AddDataSource(TDataSource* source)
{
    FDataSources.push_back(source);
    // The source may bring links that need a wider window than the present one.
    if (Active())
        UpdateBufferCount();
}

void TDataSet::RemoveDataSource(TDataSource* source)
{
    FDataSources.erase(std::remove(FDataSources.begin(), FDataSources.end(), source),
                       FDataSources.end());
    if (Active())
        UpdateBufferCount();
}

void TDataSet::FieldRemoved(TField* field)
{
    FFields.Remove(field);
    if (Active())
        DataEvent(TDataEvent::deFieldListChange, 0);
}

// Maps the state to the record that fields work on. Calculating, filtering and scanning rely on
// this: they switch FState and one buffer pointer, and the same fields read another record. Other
// states, dsBrowse included, give null.
TRecordBuffer TDataSet::StateRecBuf() const
{
    switch (FState) {
    case TDataSetState::dsCalcFields:
        return FCalcBuffer;
    case TDataSetState::dsFilter:
        return FFilterBuffer;
    case TDataSetState::dsEdit:
    case TDataSetState::dsInsert:
    case TDataSetState::dsOldValue:
    case TDataSetState::dsCurValue:
    case TDataSetState::dsNewValue:
        return ActiveBuffer();
    default:
        return nullptr;
    }
}

// Serves only fields without a column of their own; a data field gives false here. False also
// stands for no buffer, no stored slot and a null value, and value is then null.
bool TDataSet::GetFieldData(const TField* field, QVariant& value) const
{
    value = QVariant();
    if (field->FieldKind() == TFieldKind::fkData)
        return false;
    TRecordBuffer buffer = GetActiveRecBuf();
    if (!buffer)
        return false;
    const auto found = FCalcValues.find(buffer);
    if (found == FCalcValues.end() || field->Offset() >= static_cast<int>(found->second.size()))
        return false;
    value = found->second[field->Offset()];
    return !value.isNull();
}

void TDataSet::SetFieldData(TField* field, const QVariant& value)
{
    if (field->FieldKind() == TFieldKind::fkData)
        return;
    TRecordBuffer buffer = GetActiveRecBuf();
    if (!buffer)
        return;
    std::vector<QVariant>& values = FCalcValues[buffer];
    // Grows a buffer that has fewer slots than there are calculated fields, so the write by offset
    // stays in range.
    values.resize(std::max<size_t>(values.size(), FCalcFieldCount));
    values[field->Offset()] = value;
    NotifyFieldChange(field);
}

// Reads the field as it appears in another state, such as dsOldValue. The state is put back after
// an exception too, or the dataset would remain in the borrowed one.
QVariant TDataSet::GetStateFieldValue(TDataSetState state, const TField* field)
{
    const TDataSetState saved = SetTempState(state);
    QVariant value;
    try {
        field->GetData(value);
    } catch (...) {
        RestoreState(saved);
        throw;
    }
    RestoreState(saved);
    return value;
}

void TDataSet::ClearCalcFields(TRecordBuffer buffer)
{
    std::vector<QVariant>& values = FCalcValues[buffer];
    values.assign(FCalcFieldCount, QVariant());
}

void TDataSet::GetCalcFields(TRecordBuffer buffer)
{
    if (FCalcFieldCount == 0 || !buffer)
        return;
    const TDataSetState saved = SetTempState(TDataSetState::dsCalcFields);
    // Kept because a calculation may start while another buffer is being worked on; the outer one
    // then goes on with its own buffer.
    TRecordBuffer savedBuffer = FCalcBuffer;
    FCalcBuffer = buffer;
    try {
        // Cleared first, so a field that nothing sets this time ends up null instead of keeping
        // its former result.
        ClearCalcFields(buffer);
        CalculateFields(buffer);
    } catch (...) {
        FCalcBuffer = savedBuffer;
        RestoreState(saved);
        throw;
    }
    FCalcBuffer = savedBuffer;
    RestoreState(saved);
}

void TDataSet::CalculateFields(TRecordBuffer)
{
    // Lookup fields come first, so the handler run by DoOnCalcFields can use their values.
    for (TField* field : FFields)
        if (field->Lookup())
            CalcLookupValue(field);
    DoOnCalcFields();
}

void TDataSet::CalcLookupValue(TField* field)
{
    TDataSet* lookup = field->LookupDataSet();
    // With the lookup dataset closed, the field stays as GetCalcFields cleared it.
    if (!lookup || !lookup->Active())
        return;
    const QVariant keys = FieldValues(field->KeyFields());
    const QVariant result = lookup->Lookup(field->LookupKeyFields(), keys, field->LookupResultField());
    // A key without a match comes back as an invalid value and is stored as null.
    field->SetData(result.isValid() ? field->ConvertVariant(result) : QVariant());
}

void TDataSet::UpdateCalcFields()
{
    // The test for dsCalcFields keeps a calculation from starting itself again.
    if (FState != TDataSetState::dsSetKey && FState != TDataSetState::dsCalcFields
        && FAutoCalcFields)
        GetCalcFields(ActiveBuffer());
}

// Without a handler every record passes. Otherwise the fields read the given buffer while the
// handler runs. accept starts as true, so a handler that does nothing keeps the record.
bool TDataSet::FilterRecord(TRecordBuffer buffer)
{
    if (!OnFilterRecord)
        return true;
    const TDataSetState saved = SetTempState(TDataSetState::dsFilter);
    TRecordBuffer savedBuffer = FFilterBuffer;
    FFilterBuffer = buffer;
    bool accept = true;
    try {
        OnFilterRecord(this, accept);
    } catch (...) {
        FFilterBuffer = savedBuffer;
        RestoreState(saved);
        throw;
    }
    FFilterBuffer = savedBuffer;
    RestoreState(saved);
    return accept;
}

void TDataSet::SetFilterText(const QString& value)
{
    FFilterText = value;
}

void TDataSet::SetFiltered(bool value)
{
    if (value == FFiltered)
        return;
    // A pending edit is posted or cancelled under the old setting, before the window is read anew
    // from the first record.
    if (Active())
        CheckBrowseMode();
    FFiltered = value;
    if (Active()) {
        const TDataSetMove filter(this, TDataSetMove::NewRecords);
        First();
    }
}

// A new record has no place of its own yet, so only a buffer flagged bfCurrent outside an insert
// can give a bookmark.
bool TDataSet::BookmarkAvailable() const
{
    return Active() && !IsEmpty() && FState != TDataSetState::dsInsert
        && GetBookmarkFlag(ActiveBuffer()) == TBookmarkFlag::bfCurrent;
}

TBookmark TDataSet::GetBookmark() const
{
    return BookmarkAvailable() ? GetBookmarkData(ActiveBuffer()) : TBookmark();
}

void TDataSet::GotoBookmark(const TBookmark& bookmark)
{
    if (bookmark.isEmpty())
        return;
    CheckBrowseMode();
    if (!BookmarkValid(bookmark))
        DatabaseError(DBMessage(DBConsts::SBookmarkNotFound));
    DoBeforeScroll();
    const TDataSetMove move(this);
    InternalGotoBookmark(bookmark);
    // With rmExact a record that can no longer be read raises an error instead of silently
    // becoming its neighbour.
    Resync(TResyncMode(rmExact) | rmCenter);
    DoAfterScroll();
}

bool TDataSet::BookmarkValid(const TBookmark& bookmark) const
{
    return !bookmark.isEmpty();
}

// Empty bookmarks equal each other and sort before the others: empty against a filled one gives
// -1, the reverse 1.
int TDataSet::CompareBookmarks(const TBookmark& a, const TBookmark& b) const
{
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() == b.isEmpty() ? 0 : (a.isEmpty() ? -1 : 1);
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Splits at semicolons, ignoring empty parts and the spaces around names: "ID; Name;" gives two
// fields in that order, and an empty text gives none.
std::vector<TField*> TDataSet::GetFieldList(const QString& names) const
{
    std::vector<TField*> result;
    for (const QString& name : names.split(u';', Qt::SkipEmptyParts))
        result.push_back(FieldByName(name.trimmed()));
    return result;
}

// One field gives its plain value, several give a list in field order; this is the form AsList
// takes back.
QVariant TDataSet::ValuesOf(const std::vector<TField*>& fields) const
{
    if (fields.size() == 1)
        return fields.front()->AsVariant();
    QVariantList values;
    for (TField* field : fields)
        values.push_back(field->AsVariant());
    return values;
}

QVariant TDataSet::FieldValues(const QString& names) const
{
    return ValuesOf(GetFieldList(names));
}

void TDataSet::SetFieldValues(const QString& names, const QVariant& values)
{
    const std::vector<TField*> fields = GetFieldList(names);
    const QVariantList list = AsList(values, static_cast<int>(fields.size()));
    // Checked before the first write, so a wrong number of values changes no field.
    if (list.size() != static_cast<qsizetype>(fields.size()))
        DatabaseError(DBMessage(DBConsts::SFieldCountMismatch, QString::number(fields.size()),
                                QString::number(list.size())));
    for (size_t i = 0; i < fields.size(); ++i)
        fields[i]->SetAsVariant(list[static_cast<qsizetype>(i)]);
}

// Reads record after record from the first into the scratch buffer, leaving the window as it is.
// dsFilter with FFilterBuffer set to the scratch makes the fields read the scanned record while
// visit runs. When visit returns true, the scan ends with the cursor on that record; otherwise the
// cursor goes back to the active one. An empty dataset gives false without a visit.
bool TDataSet::ScanRecords(const std::function<bool(const TBookmark& bookmark)>& visit)
{
    CheckBrowseMode();
    if (IsEmpty())
        return false;
    TRecordBuffer scratch = FBuffers[FRecordCount];
    const TDataSetState saved = SetTempState(TDataSetState::dsFilter);
    TRecordBuffer savedBuffer = FFilterBuffer;
    FFilterBuffer = scratch;
    bool stopped = false;
    auto restore = [&] {
        FFilterBuffer = savedBuffer;
        RestoreState(saved);
        // UpdateCursorPos does nothing when FCurrentRecord already equals FActiveRecord, so the
        // cursor must first be marked as moved.
        CursorPosChanged();
        UpdateCursorPos();
    };
    try {
        CursorPosChanged();
        InternalFirst();
        while (!stopped && GetRecord(scratch, TGetMode::gmNext, true) == TGetResult::grOK)
            stopped = visit(GetBookmarkData(scratch));
    } catch (...) {
        restore();
        throw;
    }
    if (stopped) {
        // Leave the cursor on the record found; the caller decides.
        FFilterBuffer = savedBuffer;
        RestoreState(saved);
        InternalSetToRecord(scratch);
        CursorPosChanged();
    } else {
        restore();
    }
    return stopped;
}

// Compares the record being scanned with the keys, and every field must match. Null matches only
// null. The options affect text fields alone: with both of them set, the key "no" finds "North".
// For other types the key is first converted to what the field holds.
bool TDataSet::SameKey(const std::vector<TField*>& fields, const QVariantList& values,
                       TLocateOptions options) const
{
    for (size_t i = 0; i < fields.size(); ++i) {
        const QVariant& wanted = values[static_cast<qsizetype>(i)];
        const TField* field = fields[i];
        if (wanted.isNull() || field->IsNull()) {
            if (wanted.isNull() != field->IsNull())
                return false;
            continue;
        }
        const bool text = field->DataType() == TFieldType::ftString
            || field->DataType() == TFieldType::ftWideString
            || field->DataType() == TFieldType::ftFixedChar
            || field->DataType() == TFieldType::ftMemo
            || field->DataType() == TFieldType::ftWideMemo;
        if (text) {
            const Qt::CaseSensitivity cs =
                options.testFlag(loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
            const QString value = field->AsString();
            const QString key = wanted.toString();
            if (options.testFlag(loPartialKey) ? !value.startsWith(key, cs)
                                               : value.compare(key, cs) != 0)
                return false;
        } else if (field->AsVariant() != field->ConvertVariant(wanted)) {
            return false;
        }
    }
    return true;
}

bool TDataSet::LocateRecord(const QString& keyFields, const QVariant& keyValues,
                            TLocateOptions options)
{
    const std::vector<TField*> fields = GetFieldList(keyFields);
    const QVariantList values = AsList(keyValues, static_cast<int>(fields.size()));
    if (values.size() != static_cast<qsizetype>(fields.size()))
        DatabaseError(DBMessage(DBConsts::SFieldCountMismatch, QString::number(fields.size()),
                                QString::number(values.size())));
    return ScanRecords([&](const TBookmark&) { return SameKey(fields, values, options); });
}

bool TDataSet::Locate(const QString& keyFields, const QVariant& keyValues,
                      TLocateOptions options)
{
    CheckBrowseMode();
    DoBeforeScroll();
    const TDataSetMove move(this);
    const bool found = LocateRecord(keyFields, keyValues, options);
    // After a hit the cursor stands on the record, and Resync builds the window around it. A miss
    // leaves the window and the active record alone, and DoAfterScroll is not called.
    if (found) {
        Resync(TResyncMode(rmExact) | rmCenter);
        DoAfterScroll();
    }
    return found;
}

QVariant TDataSet::Lookup(const QString& keyFields, const QVariant& keyValues,
                          const QString& resultFields)
{
    const std::vector<TField*> fields = GetFieldList(keyFields);
    const std::vector<TField*> results = GetFieldList(resultFields);
    const QVariantList values = AsList(keyValues, static_cast<int>(fields.size()));
    QVariant result;
    ScanRecords([&](const TBookmark&) {
        if (!SameKey(fields, values, {}))
            return false;
        // Must be read inside the visit, while the fields still refer to the scanned record.
        result = ValuesOf(results);
        return true;
    });
    // A hit left the cursor on the record found; Lookup does not move the dataset, so the cursor
    // returns to the active record.
    UpdateCursorPos();
    return result;
}

namespace {

// Reads the whole value on open and writes it back when closed.
class TFieldBlobStream : public QBuffer {
public:
    // bmWrite starts empty, the other modes start with the field's present bytes. The stream works
    // on its own FData, so the field sees nothing of what is written until the stream is
    // destroyed.
    TFieldBlobStream(TField* field, TBlobStreamMode mode) : FField(field), FMode(mode)
    {
        if (mode != TBlobStreamMode::bmWrite)
            FData = field->AsBytes();
        setBuffer(&FData);
        open(mode == TBlobStreamMode::bmRead ? QIODevice::ReadOnly : QIODevice::ReadWrite);
    }
    ~TFieldBlobStream() override
    {
        // Without a write the field is not touched, so merely opening a stream changes nothing
        // here. The field must still exist and accept values at this point, so destroy the stream
        // before posting the record.
        if (FMode != TBlobStreamMode::bmRead && FWritten)
            FField->SetAsBytes(FData);
    }

protected:
    qint64 writeData(const char* data, qint64 len) override
    {
        FWritten = true;
        return QBuffer::writeData(data, len);
    }

private:
    TField* FField;
    TBlobStreamMode FMode;
    QByteArray FData;
    bool FWritten = false;
};

} // namespace

std::unique_ptr<QIODevice> TDataSet::CreateBlobStream(TField* field, TBlobStreamMode mode)
{
    auto stream = std::make_unique<TFieldBlobStream>(field, mode);
    // Writing starts a new value, so the old one goes at once; a stream destroyed without a write
    // leaves the field cleared.
    if (mode == TBlobStreamMode::bmWrite)
        field->Clear();
    return stream;
}
