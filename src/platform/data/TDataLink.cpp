/*
 * Connects one client to a data source and keeps its window of records in step with the dataset's
 * buffers. Events arrive in DataEvent, which updates the state or the window first and then calls
 * the virtual hooks. FFirstRecord is the buffer index of the window's first row, and the public
 * record numbers are relative to it. TMasterDataLink uses the same hooks to tell a detail dataset
 * when its master record changes.
 */
#include "platform/data/TDataLink.h"

#include "platform/data/DBConsts.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"

#include <algorithm>

TDataLink::TDataLink() = default;

TDataLink::~TDataLink()
{
    if (FDataSource)
        FDataSource->RemoveDataLink(this);
}

TDataSet* TDataLink::DataSet() const
{
    return FDataSource ? FDataSource->DataSet() : nullptr;
}

void TDataLink::SetDataSource(TDataSource* value)
{
    if (value == FDataSource)
        return;
    // A detail may not become, through its masters, a master of itself.
    if (const auto* link = dynamic_cast<const TDetailDataLink*>(this); link && value) {
        // Walks from the new source up through its masters. If A is to follow B while B already
        // follows A, the walk reaches A and raises before the old link has been touched.
        for (const TDataSet* master = value->DataSet(); master;
             master = master->GetDataSource() ? master->GetDataSource()->DataSet() : nullptr)
            if (master == link->DetailDataSet())
                DatabaseError(DBMessage(DBConsts::SCircularDataLink));
    }
    if (FDataSource)
        FDataSource->RemoveDataLink(this);
    FDataSource = value;
    if (FDataSource)
        FDataSource->AddDataLink(this);
    UpdateState();
}

void TDataLink::SetReadOnly(bool value)
{
    if (FReadOnly == value)
        return;
    FReadOnly = value;
    UpdateState();
}

void TDataLink::SetBufferCount(int value)
{
    value = std::max(value, 1);
    if (FBufferCount == value)
        return;
    FBufferCount = value;
    if (!FActive)
        return;
    // The window is fitted before the dataset resizes its buffers and again after it, since
    // resizing can change the dataset's active index and buffer count.
    UpdateRange();
    DataSet()->UpdateBufferCount();
    UpdateRange();
}

int TDataLink::ActiveRecord() const
{
    if (!FActive || FDataSource->State() == TDataSetState::dsSetKey)
        return 0;
    return DataSet()->ActiveRecord() - FFirstRecord;
}

void TDataLink::SetActiveRecord(int value)
{
    if (FActive && FDataSource->State() != TDataSetState::dsSetKey)
        DataSet()->SetActiveRecord(value + FFirstRecord);
}

int TDataLink::RecordCount() const
{
    if (!FActive)
        return 0;
    if (FDataSource->State() == TDataSetState::dsSetKey)
        return 1;
    // Near the end of the buffers the window is only partly filled: 10 buffered records, a first
    // row of 7 and a window of 4 give 3.
    return std::min(DataSet()->BufferedRecordCount() - FFirstRecord, FBufferCount);
}

bool TDataLink::Edit()
{
    if (!FReadOnly && FDataSource)
        FDataSource->Edit();
    // FEditing follows from the state event that the data source passes on, so it shows whether
    // editing really began.
    return FEditing;
}

void TDataLink::UpdateRecord()
{
    // UpdateData writes fields, and those writes come back as deFieldChange; FUpdating keeps them
    // from reloading the control meanwhile. On an exception FModified is left as it was.
    FUpdating = true;
    try {
        UpdateData();
    } catch (...) {
        FUpdating = false;
        throw;
    }
    FUpdating = false;
    FModified = false;
}

void TDataLink::DataSetScrolled(int)
{
    DataSetChanged();
}

void TDataLink::FocusControl(TField**)
{
}

void TDataLink::UpdateState()
{
    SetActive(FDataSource && FDataSource->State() != TDataSetState::dsInactive);
    // Read after SetActive, whose ActiveChanged hook may itself have changed the state.
    const TDataSetState state = FDataSource ? FDataSource->State() : TDataSetState::dsInactive;
    SetEditing(!FReadOnly
               && (state == TDataSetState::dsEdit || state == TDataSetState::dsInsert
                   || state == TDataSetState::dsSetKey));
}

void TDataLink::SetActive(bool value)
{
    if (FActive == value)
        return;
    FActive = value;
    if (value)
        UpdateRange();
    else
        FFirstRecord = 0;
    ActiveChanged();
}

void TDataLink::SetEditing(bool value)
{
    if (FEditing == value)
        return;
    FEditing = value;
    EditingChanged();
}

// Keeps the active record inside the window and the window inside the buffers. With 10 buffers, a
// window of 4 and record 7 active, FFirstRecord may lie from 4 to 6.
void TDataLink::UpdateRange()
{
    const TDataSet* dataSet = DataSet();
    const int active = dataSet->ActiveRecord();
    const int low = std::max(active - FBufferCount + 1, 0);
    const int high = std::min(std::max(dataSet->BufferCount() - FBufferCount, 0), active);
    FFirstRecord = std::clamp(FFirstRecord, low, std::max(low, high));
}

void TDataLink::DataEvent(TDataEvent event, qintptr info)
{
    // Handled before the FActive test, because this event is what makes an inactive link active.
    if (event == TDataEvent::deUpdateState) {
        UpdateState();
        return;
    }
    if (!FActive)
        return;
    switch (event) {
    case TDataEvent::deFieldChange:
    case TDataEvent::deRecordChange:
        if (!FUpdating)
            RecordChanged(reinterpret_cast<TField*>(info));
        break;
    case TDataEvent::deDataSetChange:
    case TDataEvent::deDataSetScroll:
    case TDataEvent::deLayoutChange: {
        int count = 0;
        if (FDataSource->State() != TDataSetState::dsSetKey) {
            // Here info is how far the rows shifted in the buffers. For a window of 3 at row 0
            // with row 2 active, -2 gives first -2 and last 0, so count is 2: the window stays at
            // 0 and the client hears of a scroll by 2.
            const int active = DataSet()->ActiveRecord();
            const int first = FFirstRecord + static_cast<int>(info);
            const int last = first + FBufferCount - 1;
            if (active > last)
                count = active - last;
            else if (active < first)
                count = active - first;
            FFirstRecord = std::max(first + count, 0);
        }
        if (event == TDataEvent::deDataSetChange)
            DataSetChanged();
        else if (event == TDataEvent::deDataSetScroll)
            DataSetScrolled(count);
        else
            LayoutChanged();
        break;
    }
    case TDataEvent::deUpdateRecord:
        UpdateRecord();
        break;
    case TDataEvent::deCheckBrowseMode:
        CheckBrowseMode();
        break;
    case TDataEvent::deFocusControl:
        FocusControl(reinterpret_cast<TField**>(info));
        break;
    default:
        break;
    }
}

void TMasterDataLink::SetFieldNames(const QString& value)
{
    FFieldNames = value;
    UpdateFields();
}

void TMasterDataLink::UpdateFields()
{
    // Cleared first, so a closed master or a failing GetFieldList leaves no old field pointers
    // behind.
    FFields.clear();
    if (Active())
        FFields = DataSet()->GetFieldList(FFieldNames);
}

void TMasterDataLink::ActiveChanged()
{
    UpdateFields();
    if (!FDetail->Active() || FDetail->ComponentState().testFlag(csDestroying))
        return;
    if (Active() && !FFields.empty()) {
        if (OnMasterChange)
            OnMasterChange();
    } else if (OnMasterDisable) {
        OnMasterDisable();
    }
}

void TMasterDataLink::CheckBrowseMode()
{
    if (FDetail->Active())
        FDetail->CheckBrowseMode();
}

void TMasterDataLink::LayoutChanged()
{
    // The master's fields may have been replaced, so the list is built anew and the detail told
    // again.
    ActiveChanged();
}

void TMasterDataLink::RecordChanged(TField* field)
{
    // A null field means the whole record changed; a single field matters only if it is one of the
    // linked ones.
    if (DataSource()->State() != TDataSetState::dsSetKey && FDetail->Active() && !FFields.empty()
        && (!field || std::find(FFields.begin(), FFields.end(), field) != FFields.end())
        && OnMasterChange)
        OnMasterChange();
}
