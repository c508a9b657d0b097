#include "platform/data/DataSetModel.h"

#include "platform/Currency.h"
#include "platform/data/DataSetMove.h"
#include "platform/data/TDataLink.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"

#include <QTimer>
#include <algorithm>

namespace {

// How often a count on its way is looked for.
constexpr int CountPollMs = 4;

} // namespace

class TDataSetModel::Link : public TDataLink {
public:
    explicit Link(TDataSetModel* model) : FModel(model) {}

protected:
    void ActiveChanged() override
    {
        if (!FModel->FReading)
            FModel->Reload();
    }
    // A move to another record leaves the rows read as they are; any other
    // change (a post, a delete, a refresh, a new filter or order) may have
    // changed every one of them.
    void DataSetChanged() override
    {
        if (FModel->FReading)
            return;
        if (TDataSetMove::Moving(DataSet()))
            Q_EMIT FModel->CurrentRowMoved(FModel->CurrentRow());
        else
            FModel->Refresh();
    }
    void LayoutChanged() override
    {
        if (!FModel->FReading)
            FModel->Reload();
    }
    void DataSetScrolled(int) override
    {
        if (!FModel->FReading)
            Q_EMIT FModel->CurrentRowMoved(FModel->CurrentRow());
    }
    void RecordChanged(TField*) override
    {
        if (!FModel->FReading)
            FModel->CurrentRecordChanged();
    }
    void EditingChanged() override
    {
        if (!Editing() && FModel->FReloadPending)
            FModel->Refresh();
    }

private:
    TDataSetModel* FModel;
};

TDataSetModel::TDataSetModel(QObject* parent)
    : QAbstractTableModel(parent), FLink(std::make_unique<Link>(this)), FCountPoll(new QTimer(this))
{
    // The server's answer is looked for between the program's other work.
    FCountPoll->setInterval(CountPollMs);
    connect(FCountPoll, &QTimer::timeout, this, &TDataSetModel::CountArrived);
}

TDataSetModel::~TDataSetModel() = default;

TDataSource* TDataSetModel::DataSource() const
{
    return FLink->DataSource();
}

void TDataSetModel::SetDataSource(TDataSource* source)
{
    if (source == DataSource())
        return;
    // A link that became active or inactive has reloaded the model already;
    // reading the first page twice would read its records again.
    const bool active = FLink->Active();
    FLink->SetDataSource(source);
    if (FLink->Active() == active)
        Reload();
}

TField* TDataSetModel::FieldOfColumn(int column) const
{
    return column >= 0 && column < static_cast<int>(FColumns.size()) ? FColumns[column] : nullptr;
}

// Of two visible fields of one name the first is the name's column.
void TDataSetModel::AddColumn(TField* field)
{
    const QString name = field->FieldName();
    if (!FColumnOfName.contains(name))
        FColumnOfName.insert(name, static_cast<int>(FColumns.size()));
    FColumns.push_back(field);
    FInRecord.push_back(FLink->DataSet()->FieldInRecordKept(field));
}

int TDataSetModel::ColumnOfField(const QString& name) const
{
    return FColumnOfName.value(name, -1);
}

QString TDataSetModel::CellText(int row, int column) const
{
    if (row < 0 || row >= FRowCount || column < 0 || column >= static_cast<int>(FColumns.size())
        || FColumns[column]->DataType() == TFieldType::ftBoolean)
        return {};
    const Row* kept = RowAt(row);
    return kept ? TextOf(*kept, column) : QString();
}

TDataSetModel::Row TDataSetModel::ReadRow() const
{
    Row row;
    row.record = FLink->DataSet()->RecordKept();
    row.values.reserve(FColumns.size());
    row.texts.reserve(FColumns.size());
    row.extras.reserve(FDoplnkova.size());
    for (size_t column = 0; column < FColumns.size(); ++column) {
        const TField* field = FColumns[column];
        const bool kept = FInRecord[column] && !row.record.isEmpty();
        row.values.push_back(kept ? std::nullopt : std::optional(field->AsVariant()));
        row.texts.push_back(field->OnGetText ? std::optional(field->DisplayText()) : std::nullopt);
    }
    for (const TField* field : FDoplnkova)
        row.extras.push_back(field ? field->AsVariant() : QVariant());
    return row;
}

// A null value is an empty variant, as a field's AsVariant gives it.
const QVariant& TDataSetModel::ValueOf(const Row& row, int column) const
{
    std::optional<QVariant>& value = row.values[static_cast<size_t>(column)];
    if (!value) {
        QVariant read = FLink->DataSet()->FieldValueIn(row.record, FColumns[static_cast<size_t>(column)]);
        value = read.isNull() ? QVariant() : std::move(read);
    }
    return *value;
}

const QString& TDataSetModel::TextOf(const Row& row, int column) const
{
    std::optional<QString>& text = row.texts[static_cast<size_t>(column)];
    if (!text)
        text = FColumns[static_cast<size_t>(column)]->OwnDisplayText(ValueOf(row, column));
    return *text;
}

void TDataSetModel::Forget()
{
    FPages.clear();
    FRecent.clear();
}

// Editing a record in place keeps the rows as they are; the dataset
// announces the change again once it is back in browse state.
void TDataSetModel::Reload()
{
    TDataSet* dataSet = FLink->DataSet();
    if (FLink->Active() && dataSet->State() != TDataSetState::dsBrowse) {
        FReloadPending = true;
        return;
    }
    FReloadPending = false;
    beginResetModel();
    FColumns.clear();
    FInRecord.clear();
    FColumnOfName.clear();
    FDoplnkova.clear();
    Forget();
    FRowCount = 0;
    FAllKnown = true;
    FCountAsked = false;
    FCounted = -1;
    FCountPoll->stop();
    if (FLink->Active()) {
        for (TField* field : dataSet->Fields())
            if (field->Visible())
                AddColumn(field);
        for (const QString& name : std::as_const(FDoplnkovaNazvy))
            FDoplnkova.push_back(dataSet->FindField(name));
        try {
            const Page* first = ReadPage(0);
            FRowCount = first ? static_cast<int>(first->size()) : 0;
            FAllKnown = FRowCount < PageSize;
        } catch (...) {
            Forget();
            endResetModel();
            throw;
        }
    }
    endResetModel();
}

// The dataset's records changed: the rows are read again as the view asks
// for them, and the row count follows the dataset's where it is known; a
// list that got shorter than the rows seen so far starts again.
void TDataSetModel::Refresh()
{
    TDataSet* dataSet = FLink->DataSet();
    if (!FLink->Active() || FColumns.empty()) {
        Reload();
        return;
    }
    if (dataSet->State() != TDataSetState::dsBrowse) {
        FReloadPending = true;
        return;
    }
    FReloadPending = false;
    Forget();
    // Rows counted but not inserted yet are taken first: the count is the
    // dataset's, as the refreshed list's is.
    if (FCounted >= 0)
        InsertCounted(FCounted);
    if (FAllKnown && !dataSet->CountKnown()) {
        // A new cursor (another master, a requery) may take the server a
        // long pass to count: it is counted in the background once asked,
        // as a list just opened is (the grid asks after its paint: a count
        // sent now would hold the reader up for the rest of the screen),
        // and shows meanwhile what it has of the rows shown, up to the end
        // of their last page.
        FAllKnown = false;
        FCountAsked = false;
        if (FRowCount > 0 && !FollowLastPage()) {
            Reload();
            return;
        }
    }
    const int count = FAllKnown ? dataSet->RecordCount() : -1;
    if (FAllKnown && count < 0) {
        Reload();
        return;
    }
    if (!FAllKnown && FRowCount > 0 && !RowAt(FRowCount - 1)) {
        Reload();
        return;
    }
    if (FAllKnown && count > FRowCount) {
        beginInsertRows({}, FRowCount, count - 1);
        FRowCount = count;
        endInsertRows();
    } else if (FAllKnown && count < FRowCount) {
        beginRemoveRows({}, count, FRowCount - 1);
        FRowCount = count;
        endRemoveRows();
    }
    if (FRowCount > 0)
        Q_EMIT dataChanged(index(0, 0), index(FRowCount - 1, static_cast<int>(FColumns.size()) - 1));
    Q_EMIT CurrentRowMoved(CurrentRow());
}

// The rows shown before a refresh of a list of unknown length end at the end
// of their last page as the new records have it; false when the new records
// do not reach the last row shown.
bool TDataSetModel::FollowLastPage()
{
    const int last = (FRowCount - 1) / PageSize;
    const Page* page = ReadPage(last);
    const int rows = page ? last * PageSize + static_cast<int>(page->size()) : 0;
    if (rows < FRowCount)
        return false;
    if (rows > FRowCount) {
        beginInsertRows({}, FRowCount, rows - 1);
        FRowCount = rows;
        endInsertRows();
    }
    if (static_cast<int>(page->size()) < PageSize)
        AllRowsIn();
    return true;
}

const TDataSetModel::Page* TDataSetModel::ReadPage(int page) const
{
    const auto kept = FPages.find(page);
    if (kept != FPages.end()) {
        FRecent.remove(page);
        FRecent.push_front(page);
        return &kept->second;
    }
    TDataSet* dataSet = FLink->DataSet();
    if (!FLink->Active() || dataSet->State() != TDataSetState::dsBrowse)
        return nullptr;
    Page rows;
    rows.reserve(PageSize);
    ReadWindow(page * PageSize, [&](const TBookmark& bookmark) {
        rows.push_back(ReadRow());
        rows.back().bookmark = bookmark;
        return static_cast<int>(rows.size()) < PageSize;
    });
    FRowsRead += static_cast<qint64>(rows.size());
    if (static_cast<int>(FRecent.size()) >= PagesKept) {
        FPages.erase(FRecent.back());
        FRecent.pop_back();
    }
    FRecent.push_front(page);
    return &(FPages[page] = std::move(rows));
}

// Visits the records from the number first (0 the first record) while
// visit asks for more, with the dataset's controls disabled, and puts the
// dataset back on its record. A dataset that knows record numbers jumps to
// the first one (a SQL cursor reads only the records around it) and is
// found by them again, so its rows need no bookmark (a SQL dataset's may
// be the text of every value); the first page is reached without asking
// the record count.
void TDataSetModel::ReadWindow(int first, const std::function<bool(const TBookmark&)>& visit) const
{
    TDataSet* dataSet = FLink->DataSet();
    if (dataSet->IsEmpty())
        return;
    const TBookmark saved = dataSet->GetBookmark();
    FReading = true;
    dataSet->DisableControls();
    const auto restore = [&] {
        dataSet->GotoBookmark(saved);
        dataSet->EnableControls();
        FReading = false;
    };
    try {
        bool there = true;
        if (first == 0) {
            // A list just opened stands on its first record: reading it
            // again would cost the server a round.
            if (dataSet->RecNo() != 1)
                dataSet->First();
        } else if (dataSet->RecNo() > 0) {
            dataSet->SetRecNo(first + 1);
            there = dataSet->RecNo() == first + 1;
        } else {
            dataSet->First();
            there = dataSet->MoveBy(first) == first;
        }
        const bool numbered = dataSet->RecNo() > 0;
        while (there && !dataSet->Eof() && visit(numbered ? TBookmark() : dataSet->GetBookmark()))
            dataSet->Next();
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

TField* TDataSetModel::DoplnkovePole(int index) const
{
    return index >= 0 && static_cast<size_t>(index) < FDoplnkova.size() ? FDoplnkova[index] : nullptr;
}

QVariant TDataSetModel::DoplnkovaHodnota(int row, int index) const
{
    if (!DoplnkovePole(index) || row < 0 || row >= FRowCount)
        return {};
    const Row* radek = RowAt(row);
    return radek ? radek->extras[static_cast<size_t>(index)] : QVariant();
}

double TDataSetModel::DoplnkoveCislo(int row, int index) const
{
    const QVariant hodnota = DoplnkovaHodnota(row, index);
    return hodnota.metaType() == QMetaType::fromType<Currency>() ? hodnota.value<Currency>().ToDouble()
                                                                 : hodnota.toDouble();
}

const TDataSetModel::Row* TDataSetModel::RowAt(int row) const
{
    const Page* page = ReadPage(row / PageSize);
    const size_t at = static_cast<size_t>(row % PageSize);
    return page && at < page->size() ? &(*page)[at] : nullptr;
}

TDataSetModel::Row* TDataSetModel::KeptRow(int row) const
{
    const auto kept = FPages.find(row / PageSize);
    const size_t at = static_cast<size_t>(row % PageSize);
    return kept != FPages.end() && at < kept->second.size() ? &kept->second[at] : nullptr;
}

int TDataSetModel::RowsKept() const
{
    int rows = 0;
    for (const auto& [number, page] : FPages)
        rows += static_cast<int>(page.size());
    return rows;
}

bool TDataSetModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !FAllKnown && FLink->Active();
}

void TDataSetModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    // The count has come: the view asking for more takes the next step of it.
    if (FCounted >= 0) {
        InsertCounted(CountedRowsPerStep);
        return;
    }
    const Page* next = ReadPage(FRowCount / PageSize);
    const int added = next ? static_cast<int>(next->size()) : 0;
    if (added < PageSize)
        FAllKnown = true;
    if (added == 0)
        return;
    beginInsertRows({}, FRowCount, FRowCount + added - 1);
    FRowCount += added;
    endInsertRows();
}

void TDataSetModel::KnowAllRows()
{
    if (FAllKnown || !FLink->Active())
        return;
    if (FCounted < 0)
        FCounted = FLink->DataSet()->RecordCount();
    InsertCounted(FCounted);
}

// Inserts at most the given number of the counted rows not inserted yet;
// the rows are all known once the last of them is in.
void TDataSetModel::InsertCounted(int most)
{
    const int last = static_cast<int>(std::min<qint64>(FCounted, qint64(FRowCount) + most));
    if (last > FRowCount) {
        beginInsertRows({}, FRowCount, last - 1);
        FRowCount = last;
        endInsertRows();
    }
    if (FRowCount < FCounted)
        return;
    // A list counted again after a refresh may have got shorter.
    if (FRowCount > FCounted) {
        beginRemoveRows({}, FCounted, FRowCount - 1);
        FRowCount = FCounted;
        endRemoveRows();
    }
    AllRowsIn();
}

void TDataSetModel::AllRowsIn()
{
    FAllKnown = true;
    FCounted = -1;
    FCountPoll->stop();
}

void TDataSetModel::CountRows()
{
    if (FAllKnown || FCountAsked || !FLink->Active())
        return;
    FCountAsked = true;
    FLink->DataSet()->CountAhead();
    FCountPoll->start();
}

bool TDataSetModel::Counting() const
{
    return FCountPoll->isActive();
}

// The count is taken once the dataset has it; a dataset opened again since
// starts counting its new records when asked. One that cannot count ahead
// (a cursor inside the handle's transaction) is counted here at once,
// after the screen it shows.
// The counted rows go into the view a step at a time, one step a tick: a
// view takes a million new rows in several milliseconds and paints after
// them, so that taken at once they would stop the window for longer than a
// frame.
void TDataSetModel::CountArrived()
{
    try {
        if (FAllKnown || !FLink->Active()) {
            FCountPoll->stop();
            return;
        }
        if (FCounted >= 0) {
            InsertCounted(CountedRowsPerStep);
            return;
        }
        TDataSet* dataSet = FLink->DataSet();
        if (dataSet->State() != TDataSetState::dsBrowse)
            return;
        if (dataSet->CountAhead() == TCountState::csCounting)
            return;
        FCounted = dataSet->RecordCount();
        InsertCounted(CountedRowsPerStep);
    } catch (std::exception& error) {
        FCountPoll->stop();
        if (OnCountFailed)
            OnCountFailed(error);
    }
}

int TDataSetModel::CurrentRow() const
{
    TDataSet* dataSet = FLink->DataSet();
    if (!FLink->Active() || !dataSet->BookmarkAvailable())
        return -1;
    const int recNo = dataSet->RecNo();
    if (recNo > 0)
        return recNo - 1 < FRowCount ? recNo - 1 : -1;
    const TBookmark current = dataSet->GetBookmark();
    for (const auto& [number, page] : FPages)
        for (size_t i = 0; i < page.size(); ++i)
            if (dataSet->CompareBookmarks(page[i].bookmark, current) == 0)
                return number * PageSize + static_cast<int>(i);
    return -1;
}

bool TDataSetModel::GotoRow(int row)
{
    TDataSet* dataSet = FLink->DataSet();
    if (!FLink->Active() || row < 0 || row >= FRowCount)
        return false;
    if (CurrentRow() == row)
        return true;
    if (dataSet->RecNo() > 0) {
        dataSet->SetRecNo(row + 1);
        return true;
    }
    const Row* target = RowAt(row);
    if (!target)
        return false;
    dataSet->GotoBookmark(target->bookmark);
    return true;
}

void TDataSetModel::CurrentRecordChanged()
{
    const int row = CurrentRow();
    Row* kept = row < 0 ? nullptr : KeptRow(row);
    if (!kept || FColumns.empty())
        return;
    Row fresh = ReadRow();
    fresh.bookmark = kept->bookmark;
    *kept = std::move(fresh);
    Q_EMIT dataChanged(index(row, 0), index(row, static_cast<int>(FColumns.size()) - 1));
}

bool TDataSetModel::ValidIndex(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.row() < FRowCount
        && index.column() < static_cast<int>(FColumns.size());
}

int TDataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FRowCount;
}

int TDataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const
{
    if (!ValidIndex(index))
        return {};
    const bool anoNe = FColumns[index.column()]->DataType() == TFieldType::ftBoolean;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(FColumns[index.column()]->Alignment() | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole && !(anoNe && role == Qt::CheckStateRole))
        return {};
    const Row* row = RowAt(index.row());
    if (!row)
        return {};
    const QVariant& hodnota = ValueOf(*row, index.column());
    switch (role) {
    case Qt::CheckStateRole:
        return hodnota.isNull() ? QVariant() : QVariant(hodnota.toBool() ? Qt::Checked : Qt::Unchecked);
    case Qt::DisplayRole:
        return anoNe ? QVariant() : QVariant(TextOf(*row, index.column()));
    case Qt::EditRole:
        return hodnota;
    default:
        return {};
    }
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && FieldOfColumn(section))
        return FColumns[section]->DisplayLabel();
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (!FEditInPlace || !ValidIndex(index))
        return result;
    const TField* field = FColumns[index.column()];
    if (!field->ReadOnly() && field->FieldKind() == TFieldKind::fkData
        && FLink->DataSet()->CanModify()) {
        result |= Qt::ItemIsEditable;
        // A yes-or-no cell is switched by its check box.
        if (field->DataType() == TFieldType::ftBoolean)
            result |= Qt::ItemIsUserCheckable;
    }
    return result;
}

bool TDataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const bool zaskrtnuti = role == Qt::CheckStateRole;
    if ((role != Qt::EditRole && !zaskrtnuti) || !(flags(index) & Qt::ItemIsEditable))
        return false;
    TDataSet* dataSet = FLink->DataSet();
    TField* field = FColumns[index.column()];
    if (zaskrtnuti && field->DataType() != TFieldType::ftBoolean)
        return false;
    try {
        GotoRow(index.row());
        dataSet->Edit();
        if (zaskrtnuti)
            field->SetAsBoolean(value.toInt() == Qt::Checked);
        else if (value.typeId() == QMetaType::QString)
            field->SetText(value.toString());
        else
            field->SetAsVariant(value);
        dataSet->Post();
    } catch (const Exception& error) {
        if (dataSet->State() == TDataSetState::dsEdit)
            dataSet->Cancel();
        FLastError = error.Message();
        Q_EMIT EditFailed(FLastError);
        return false;
    }
    FLastError.clear();
    return true;
}
