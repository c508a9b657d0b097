#pragma once

#include "platform/data/DB.h"

#include <QAbstractTableModel>
#include <memory>
#include <vector>

class TDataSource;
class TField;

// Shows the dataset of a data source as a table for Qt views: a row per
// record, a column per visible field. It reads a copy of the records when
// the dataset opens or changes, follows edits of the current record, and
// writes edits through the dataset's Edit and Post.
class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDataSetModel(QObject* parent = nullptr);
    ~TDataSetModel() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    TField* FieldOfColumn(int column) const;
    // The row of the dataset's current record, -1 when none.
    int CurrentRow() const;
    // The message of the last edit the dataset refused.
    QString LastError() const { return FLastError; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

Q_SIGNALS:
    void EditFailed(const QString& message);

private:
    class Link;
    friend class Link;

    struct Row {
        TBookmark bookmark;
        std::vector<QVariant> values;
        std::vector<QString> texts;
    };

    void Reload();
    bool ValidIndex(const QModelIndex& index) const;
    Row ReadRow() const;
    void CurrentRecordChanged();

    std::unique_ptr<Link> FLink;
    std::vector<TField*> FColumns;
    std::vector<Row> FRows;
    bool FReloadPending = false;
    QString FLastError;
};
