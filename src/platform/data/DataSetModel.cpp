#include "platform/data/DataSetModel.h"

#include "platform/data/TDataLink.h"
#include "platform/data/TDataSet.h"
#include "platform/data/TDataSource.h"

class TDataSetModel::Link : public TDataLink {
public:
    explicit Link(TDataSetModel* model) : FModel(model) {}

protected:
    void ActiveChanged() override { FModel->Reload(); }
    void DataSetChanged() override { FModel->Reload(); }
    void LayoutChanged() override { FModel->Reload(); }
    void DataSetScrolled(int) override {}
    void RecordChanged(TField*) override { FModel->CurrentRecordChanged(); }
    void EditingChanged() override
    {
        if (!Editing() && FModel->FReloadPending)
            FModel->Reload();
    }

private:
    TDataSetModel* FModel;
};

TDataSetModel::TDataSetModel(QObject* parent)
    : QAbstractTableModel(parent), FLink(std::make_unique<Link>(this))
{
}

TDataSetModel::~TDataSetModel() = default;

TDataSource* TDataSetModel::DataSource() const
{
    return FLink->DataSource();
}

void TDataSetModel::SetDataSource(TDataSource* source)
{
    FLink->SetDataSource(source);
    Reload();
}

TField* TDataSetModel::FieldOfColumn(int column) const
{
    return column >= 0 && column < static_cast<int>(FColumns.size()) ? FColumns[column] : nullptr;
}

TDataSetModel::Row TDataSetModel::ReadRow() const
{
    Row row;
    for (const TField* field : FColumns) {
        row.values.push_back(field->AsVariant());
        row.texts.push_back(field->DisplayText());
    }
    return row;
}

// Editing a record in place keeps the copy as it is; the dataset announces
// the change again once it is back in browse state.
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
    FRows.clear();
    if (FLink->Active()) {
        for (TField* field : dataSet->Fields())
            if (field->Visible())
                FColumns.push_back(field);
        try {
            dataSet->ScanRecords([&](const TBookmark& bookmark) {
                FRows.push_back(ReadRow());
                FRows.back().bookmark = bookmark;
                return false;
            });
        } catch (...) {
            FRows.clear();
            endResetModel();
            throw;
        }
    }
    endResetModel();
}

int TDataSetModel::CurrentRow() const
{
    TDataSet* dataSet = FLink->DataSet();
    if (!FLink->Active() || !dataSet->BookmarkAvailable())
        return -1;
    const TBookmark current = dataSet->GetBookmark();
    for (int i = 0; i < static_cast<int>(FRows.size()); ++i)
        if (dataSet->CompareBookmarks(FRows[i].bookmark, current) == 0)
            return i;
    return -1;
}

void TDataSetModel::CurrentRecordChanged()
{
    const int row = CurrentRow();
    if (row < 0 || FColumns.empty())
        return;
    Row fresh = ReadRow();
    fresh.bookmark = FRows[row].bookmark;
    FRows[row] = std::move(fresh);
    Q_EMIT dataChanged(index(row, 0), index(row, static_cast<int>(FColumns.size()) - 1));
}

bool TDataSetModel::ValidIndex(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.row() < static_cast<int>(FRows.size())
        && index.column() < static_cast<int>(FColumns.size());
}

int TDataSetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TDataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FColumns.size());
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const
{
    if (!ValidIndex(index))
        return {};
    const Row& row = FRows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return row.texts[index.column()];
    case Qt::EditRole:
        return row.values[index.column()];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(FColumns[index.column()]->Alignment() | Qt::AlignVCenter);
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
    if (!ValidIndex(index))
        return result;
    const TField* field = FColumns[index.column()];
    if (!field->ReadOnly() && field->FieldKind() == TFieldKind::fkData
        && FLink->DataSet()->CanModify())
        result |= Qt::ItemIsEditable;
    return result;
}

bool TDataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    TDataSet* dataSet = FLink->DataSet();
    TField* field = FColumns[index.column()];
    try {
        if (CurrentRow() != index.row())
            dataSet->GotoBookmark(FRows[index.row()].bookmark);
        dataSet->Edit();
        if (value.typeId() == QMetaType::QString)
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
