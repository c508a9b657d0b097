/*
 * Steps through the records of a dataset that satisfy a condition, by opening a subcursor on the
 * dataset's own cursor and moving the dataset to the record behind a subcursor row. The subcursor
 * opens when a count or a move first needs it, or on activation; with an empty condition there is
 * none and the moves go through the dataset itself. The found count and the current index are kept
 * beside it, and Reset drops all three together. The data link reports when the dataset changes,
 * so that a subcursor of an earlier cursor is not used on a new one.
 */
#include "dbkit/TSQLQuovaDataSetFind.h"

#include "dbkit/TQuovaSqlHostVars.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "platform/data/TDataSource.h"

void TEventDataLink::ActiveChanged()
{
    if (OnActiveChanged)
        OnActiveChanged();
}

void TEventDataLink::DataSetChanged()
{
    if (OnDataSetChanged)
        OnDataSetChanged();
}

TSQLQuovaDataSetFind::TSQLQuovaDataSetFind(TComponent* owner) : TComponent(owner)
{
    FLink.OnActiveChanged = [this] { DataSetActiveChanged(); };
    FLink.OnDataSetChanged = [this] { DataSetDataChanged(); };
}

TSQLQuovaDataSetFind::~TSQLQuovaDataSetFind()
{
    // An exception leaving a destructor would end the program, so it stops here.
    try {
        Reset();
    } catch (const std::exception&) {
        // The subcursor goes with its login anyway.
    }
}

void TSQLQuovaDataSetFind::SetDataSource(TDataSource* value)
{
    if (value == FLink.DataSource())
        return;
    // Reset closes the subcursor through the connection of FDataSet, so it must run before that
    // pointer is cleared.
    Reset();
    FDataSet = nullptr;
    FLink.SetDataSource(value);
}

void TSQLQuovaDataSetFind::SetCondText(const QString& value)
{
    if (value == FCondText)
        return;
    // The subcursor, count and index belong to the old condition; setting an equal text returns
    // above and keeps the position.
    Reset();
    FCondText = value;
}

void TSQLQuovaDataSetFind::SetCondValues(const QVariantMap& value)
{
    if (value == FCondValues)
        return;
    Reset();
    FCondValues = value;
}

void TSQLQuovaDataSetFind::SetOptions(int value)
{
    if (value == FOptions)
        return;
    Reset();
    FOptions = value;
}

void TSQLQuovaDataSetFind::SetActive(bool value)
{
    if (!value) {
        Reset();
        return;
    }
    if (!FCondText.isEmpty() && DataSet())
        OpenSubcursor();
}

TSQLQuovaDataSet* TSQLQuovaDataSetFind::DataSet()
{
    TSQLQuovaDataSet* dataSet = FDataSet;
    if (!dataSet && FLink.DataSource())
        dataSet = qobject_cast<TSQLQuovaDataSet*>(FLink.DataSource()->DataSet());
    if (!dataSet)
        return nullptr;
    // Opening tells the link, which forgets the dataset: keep it after.
    dataSet->Open();
    FDataSet = dataSet;
    return dataSet;
}

// Uses FDataSet unchecked: callers go through DataSet() first, which sets it and opens the
// dataset.
void TSQLQuovaDataSetFind::OpenSubcursor()
{
    if (FSubcursor != NoSubcursor)
        return;
    TSQLQuovaConnection* connection = FDataSet->Connection();
    tcursnum subcursor = NoSubcursor;
    QList<TQuovaSqlHostVars::TBinding> bindings;
    for (auto it = FCondValues.cbegin(); it != FCondValues.cend(); ++it)
        bindings.append({it.key(), it.value()});
    TQuovaSqlHostVars vars;
    vars.Define(bindings);
    if (cd_Open_subcursor(connection->Handle(), FDataSet->CursorHandle(), FCondText, vars.Data(), vars.Count(),
                          subcursor))
        connection->RaiseCallError(this, QStringLiteral("Open_subcursor"));
    FSubcursor = subcursor;
    FForCursor = FDataSet->CursorHandle();
    FForGeneration = FDataSet->CursorGeneration();
}

void TSQLQuovaDataSetFind::Reset()
{
    // Without a connected dataset the handle is just forgotten, and no kernel call is made.
    if (FSubcursor != NoSubcursor && FDataSet && FDataSet->Connection()
        && FDataSet->Connection()->Connected())
        cd_Close_cursor(FDataSet->Connection()->Handle(), FSubcursor);
    FSubcursor = NoSubcursor;
    FForCursor = NoSubcursor;
    // -1 means not counted yet, which keeps a real count of 0 cacheable.
    FFoundCount = -1;
    // -1 stands before the first row, so that the next FindNext goes to row 0.
    FIndex = -1;
}

int TSQLQuovaDataSetFind::FoundCount()
{
    if (!DataSet())
        return -1;
    if (FFoundCount >= 0)
        return FFoundCount;
    if (FCondText.isEmpty()) {
        FFoundCount = FDataSet->RecordCount();
        return FFoundCount;
    }
    OpenSubcursor();
    trecnum count = 0;
    if (cd_Rec_cnt(FDataSet->Connection()->Handle(), FSubcursor, count))
        FDataSet->Connection()->RaiseCallError(this, QStringLiteral("Rec_cnt"));
    FFoundCount = count;
    return FFoundCount;
}

bool TSQLQuovaDataSetFind::MoveTo(int index)
{
    const int recNo = FDataSet->SubcursorRecordNumber(FSubcursor, index);
    if (recNo < 0)
        return false;
    // Already on the record: no move is made, but the change is still announced to those who show
    // it.
    if (recNo == FDataSet->ActiveRecordNumber()) {
        FDataSet->DataEvent(TDataEvent::deDataSetChange, 0);
        return true;
    }
    FDataSet->GotoRecordNumber(recNo);
    if (FDataSet->AfterScroll)
        FDataSet->AfterScroll(FDataSet);
    return true;
}

bool TSQLQuovaDataSetFind::FindFirst()
{
    if (!DataSet() || FoundCount() <= 0)
        return false;
    if (FCondText.isEmpty())
        FDataSet->First();
    else if (!MoveTo(0))
        return false;
    FIndex = 0;
    return true;
}

bool TSQLQuovaDataSetFind::FindLast()
{
    if (!DataSet() || FoundCount() <= 0)
        return false;
    if (FCondText.isEmpty())
        FDataSet->Last();
    else if (!MoveTo(FFoundCount - 1))
        return false;
    FIndex = FFoundCount - 1;
    return true;
}

// With 3 found records and FIndex 2, 2 + 1 reaches the count, so it returns false and the index
// stays. The index advances only after a successful move.
bool TSQLQuovaDataSetFind::FindNext()
{
    if (!DataSet() || FIndex + 1 >= FoundCount())
        return false;
    if (FCondText.isEmpty())
        FDataSet->Next();
    else if (!MoveTo(FIndex + 1))
        return false;
    ++FIndex;
    return true;
}

bool TSQLQuovaDataSetFind::FindPrior()
{
    // Refuses both at the first found record (0) and before any find (-1).
    if (!DataSet() || FIndex < 1)
        return false;
    if (FCondText.isEmpty())
        FDataSet->Prior();
    else if (!MoveTo(FIndex - 1))
        return false;
    --FIndex;
    return true;
}

void TSQLQuovaDataSetFind::DataSetActiveChanged()
{
    Reset();
    FDataSet = nullptr;
    if (OnDataSetChange)
        OnDataSetChange(this);
}

void TSQLQuovaDataSetFind::DataSetDataChanged()
{
    // A data change under the same cursor generation leaves the subcursor and position in place;
    // only a different generation drops them.
    if (FSubcursor == NoSubcursor || !FDataSet || FDataSet->CursorGeneration() == FForGeneration)
        return;
    Reset();
    if (OnDataSetChange)
        OnDataSetChange(this);
}

void TSQLQuovaDataSetFind::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FLink.DataSource()) {
        Reset();
        FDataSet = nullptr;
        FLink.SetDataSource(nullptr);
    }
}
