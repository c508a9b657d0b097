#pragma once

#include "platform/data/DB.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>
#include <exception>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QTimer;
class TDataSource;
class TField;

// Shows the dataset of a data source as a table for Qt views: a row per
// record, a column per visible field. It reads only the records a view asks
// for, a page at a time (the dataset jumps to the page's first record and
// reads on, its controls disabled), and keeps a few pages, so a list of a million rows costs what its screen
// costs. The row count grows a page at a time as the view scrolls
// (fetchMore) until the end is met or KnowAllRows asks the dataset's count,
// which jumps to the end without reading the rows between; CountRows asks
// it without waiting, and the rows come when the count does, a step at a
// turn of the event loop. It follows
// edits of the current record. A list only shows: its cells take edits
// (written through the dataset's Edit and Post) only when its owner asks
// for editing in place.
class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDataSetModel(QObject* parent = nullptr);
    ~TDataSetModel() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    TField* FieldOfColumn(int column) const;
    // The column of the visible field of the name, -1 when none; looked up
    // in the columns' index made at each reload (grids ask it per cell).
    int ColumnOfField(const QString& name) const;
    // The cell's text as the view shows it, without a QVariant: empty for a
    // yes-or-no column (its check box) and for a row that cannot be read.
    QString CellText(int row, int column) const;
    bool EditInPlace() const { return FEditInPlace; }
    void SetEditInPlace(bool value) { FEditInPlace = value; }
    // The row of the dataset's current record, -1 when none.
    int CurrentRow() const;
    // Makes the dataset's current record the row's; false when it failed.
    bool GotoRow(int row);
    // Learns the number of records from the dataset, so the last rows can
    // be shown; reads no record.
    void KnowAllRows();
    // Learns the number of records as KnowAllRows does, without waiting for
    // a dataset that counts on its own meanwhile; asked once per opening of
    // the list (a count that failed is asked again only by KnowAllRows).
    void CountRows();
    bool AllRowsKnown() const { return FAllKnown; }
    // A count asked by CountRows is on its way.
    bool Counting() const;
    // Records the model has read from the dataset so far, and the rows it keeps.
    qint64 RowsRead() const { return FRowsRead; }
    int RowsKept() const;
    static constexpr int PageSize = 64;
    static constexpr int PagesKept = 16;
    // Counted rows that a count come by CountRows puts into the view at one
    // turn of the event loop.
    static constexpr int CountedRowsPerStep = 1 << 17;
    // Fields whose values every row carries besides its columns, shown or
    // not (a grid's overlays read them); taken at the next reload.
    void SetDoplnkovaPole(const QStringList& names) { FDoplnkovaNazvy = names; }
    // The list's field of a name given there, null when the list has none.
    TField* DoplnkovePole(int index) const;
    // Its value in the row; invalid when the row cannot be read or the
    // list lacks the field.
    QVariant DoplnkovaHodnota(int row, int index) const;
    // The same value as a number: an amount field carries a Currency, which
    // QVariant::toDouble does not know (it gives 0); 0 when null or unread.
    double DoplnkoveCislo(int row, int index) const;

    // The message of the last edit the dataset refused.
    QString LastError() const { return FLastError; }

    // Told when a count asked by CountRows fails.
    std::function<void(std::exception&)> OnCountFailed;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

Q_SIGNALS:
    void EditFailed(const QString& message);
    // The dataset moved to another record (the row, -1 when unknown).
    void CurrentRowMoved(int row);

private:
    class Link;
    friend class Link;

    // A row keeps its record's bytes where the dataset keeps them so: the
    // values of the columns in them are read from there when a view first
    // asks for them (most rows of a page are never painted), the others
    // when the record is read. A text the field makes of its value alone is
    // made when asked too, one made by OnGetText when the record is read.
    struct Row {
        TBookmark bookmark;
        QByteArray record;
        mutable std::vector<std::optional<QVariant>> values;
        mutable std::vector<std::optional<QString>> texts;
        std::vector<QVariant> extras;
    };

    using Page = std::vector<Row>;

    void Reload();
    void Refresh();
    bool ValidIndex(const QModelIndex& index) const;
    Row ReadRow() const;
    const QVariant& ValueOf(const Row& row, int column) const;
    const QString& TextOf(const Row& row, int column) const;
    void AddColumn(TField* field);
    void CurrentRecordChanged();
    // The row, its page read when it is not kept; null when it cannot be read now.
    const Row* RowAt(int row) const;
    const Page* ReadPage(int page) const;
    void ReadWindow(int first, const std::function<bool(const TBookmark&)>& visit) const;
    Row* KeptRow(int row) const;
    void Forget();
    void CountArrived();
    void InsertCounted(int most);
    void AllRowsIn();
    bool FollowLastPage();

    std::unique_ptr<Link> FLink;
    std::vector<TField*> FColumns;
    std::vector<bool> FInRecord; // the column's value is in a record kept by the dataset
    QHash<QString, int> FColumnOfName;
    QStringList FDoplnkovaNazvy;
    std::vector<TField*> FDoplnkova;
    int FRowCount = 0;
    bool FAllKnown = true;
    mutable std::map<int, Page> FPages;
    mutable std::list<int> FRecent; // pages, most recently used first
    mutable qint64 FRowsRead = 0;
    bool FReloadPending = false;
    bool FCountAsked = false;
    int FCounted = -1; // the count come, while its rows are not all inserted
    QTimer* FCountPoll;
    bool FEditInPlace = false;
    mutable bool FReading = false;
    QString FLastError;
};
