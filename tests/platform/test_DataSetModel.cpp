/*
 * Checks the item model that shows a dataset in Qt views, over an in-memory dataset joined to it
 * through a data source. Reads go from a cell to the record and field behind it, and edits go back
 * through the dataset, whose changes in turn reshape the model. The later tests watch the counters
 * of rows read and kept, because a long list must be read by pages without moving the dataset off
 * its record. Plain moves must leave those pages alone, while changes of the records must drop
 * them.
 */
#include "common/QtPrint.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/support/TMemDataSet.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Three records with the cursor on the first, wired from dataset to source to model. Rows of the
// model count from 0 while the IDs count from 1, so row 1 is ID 2.
class DataSetModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds.AddFieldDef(QStringLiteral("ID"), TFieldType::ftInteger);
        ds.AddFieldDef(QStringLiteral("NAME"), TFieldType::ftString, 20);
        ds.Open();
        for (auto [id, name] : {std::pair{1, "A"}, {2, "B"}, {3, "C"}})
            ds.AppendRecord({id, QString::fromLatin1(name)});
        // Puts the cursor on row 0 after the appends, which the checks of the current row rely on.
        ds.First();
        source.SetDataSet(&ds);
        model.SetDataSource(&source);
    }

    // An invalid variant turns into an empty string here, so a missing value and an empty text
    // look the same to the callers.
    QString Cell(int row, int column, int role = Qt::DisplayRole)
    {
        return model.data(model.index(row, column), role).toString();
    }

    // Members are destroyed in reverse order, so the tester goes before the model, the model
    // before the source and the source before the dataset, and none outlives what it points to.
    TMemDataSet ds;
    TDataSource source;
    TDataSetModel model;
    // Created while the model is still empty, so it also watches the model being attached in
    // SetUp. In fatal mode a breach of the Qt model rules aborts the run at once.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(DataSetModelTest, ShowsRecordsAndFields)
{
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 2);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "NAME");
    EXPECT_EQ(Cell(2, 1), "C");
    // The edit role carries the typed value, an integer here, where the display role gives text.
    EXPECT_EQ(model.data(model.index(0, 0), Qt::EditRole), QVariant(1));
    EXPECT_EQ(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(model.CurrentRow(), 0);
    ds.Last();
    EXPECT_EQ(model.CurrentRow(), 2);
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable) << "a list only shows";
    // Clearing the editable flag only stops the view; setData has to refuse on its own, and the
    // stored text must stay.
    EXPECT_FALSE(model.setData(model.index(1, 1), QStringLiteral("Bětka")));
    EXPECT_EQ(Cell(1, 1), "B");
    model.SetEditInPlace(true);
    EXPECT_TRUE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
}

// A yes-or-no column shows a check box (none for null), not "True".
TEST(DataSetModelAnoNe, ABooleanColumnShowsACheckBox)
{
    TMemDataSet ds;
    ds.AddFieldDef(QStringLiteral("AKTIVNI"), TFieldType::ftBoolean);
    ds.Open();
    ds.AppendRecord({true});
    ds.AppendRecord({false});
    ds.AppendRecord({QVariant()});
    TDataSource source;
    source.SetDataSet(&ds);
    TDataSetModel model;
    model.SetDataSource(&source);
    const auto bunka = [&](int row, int role) { return model.data(model.index(row, 0), role); };
    EXPECT_EQ(bunka(0, Qt::CheckStateRole), QVariant(Qt::Checked));
    EXPECT_EQ(bunka(1, Qt::CheckStateRole), QVariant(Qt::Unchecked));
    // Null gives no check state at all, so it cannot be mistaken for an unchecked false.
    EXPECT_FALSE(bunka(2, Qt::CheckStateRole).isValid());
    for (int row = 0; row < 3; ++row) {
        EXPECT_TRUE(bunka(row, Qt::DisplayRole).toString().isEmpty()) << row;
        EXPECT_TRUE(model.CellText(row, 0).isEmpty()) << row;
    }
    // Though the cell shows no text, the value itself stays available to an editor.
    EXPECT_EQ(bunka(0, Qt::EditRole), QVariant(true));
}

TEST_F(DataSetModelTest, EditsGoThroughTheDataSet)
{
    int posts = 0;
    ds.AfterPost = [&](TDataSet*) { ++posts; };
    model.SetEditInPlace(true);
    // One setData does the whole edit: it moves the dataset to row 1, writes the field and posts
    // once. The dataset then stays on that record, so ID reads 2 below.
    EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("Bětka")));
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(ds.StoredValue(1, QStringLiteral("NAME")), QVariant(QStringLiteral("Bětka")));
    EXPECT_EQ(Cell(1, 1), "Bětka");
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 2);

    // A value the field refuses makes setData return false and emit a single signal, with the
    // message kept in LastError. The edit is given up as well: the dataset is back in browse state
    // and the cell shows its old value.
    QSignalSpy failed(&model, &TDataSetModel::EditFailed);
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("jedna")));
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(model.LastError(), "'jedna' není platné celé číslo");
    EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Cell(0, 0), "1");
}

TEST_F(DataSetModelTest, FollowsTheDataSet)
{
    ds.AppendRecord({4, QStringLiteral("D")});
    EXPECT_EQ(model.rowCount(), 4);
    ds.First();
    ds.Edit();
    // The pending value shows before any post, and Cancel brings the stored one back.
    ds.FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("změna"));
    EXPECT_EQ(Cell(0, 1), "změna");
    ds.Cancel();
    EXPECT_EQ(Cell(0, 1), "A");
    ds.Delete();
    EXPECT_EQ(model.rowCount(), 3);
    // Columns are the visible fields, so hiding one removes its column and shifts those after it
    // to the left.
    ds.FieldByName(QStringLiteral("ID"))->SetVisible(false);
    EXPECT_EQ(model.columnCount(), 1);
    // A closed dataset leaves neither rows nor columns. Its records survive the close, so opening
    // it again gives the three rows back.
    ds.Close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    ds.Open();
    EXPECT_EQ(model.rowCount(), 3);
}

// Grids find a column by its field's name at every cell they paint: the
// name's column follows the visible fields through reloads, and a cell's
// text is the text the view shows.
TEST_F(DataSetModelTest, FindsTheColumnOfAFieldName)
{
    EXPECT_EQ(model.ColumnOfField(QStringLiteral("ID")), 0);
    EXPECT_EQ(model.ColumnOfField(QStringLiteral("NAME")), 1);
    EXPECT_EQ(model.ColumnOfField(QStringLiteral("name")), -1) << "names are matched exactly";
    EXPECT_EQ(model.ColumnOfField(QStringLiteral("NONE")), -1);
    EXPECT_EQ(model.CellText(2, 1), Cell(2, 1));
    // CellText is asked with plain numbers instead of a checked index, so it has to answer
    // positions outside the table with an empty string.
    EXPECT_EQ(model.CellText(3, 1), QString()) << "past the rows";
    EXPECT_EQ(model.CellText(0, 2), QString()) << "past the columns";
    ds.FieldByName(QStringLiteral("ID"))->SetVisible(false);
    EXPECT_EQ(model.ColumnOfField(QStringLiteral("ID")), -1);
    EXPECT_EQ(model.ColumnOfField(QStringLiteral("NAME")), 0);
    EXPECT_EQ(model.CellText(1, 0), "B");
    ds.Close();
    EXPECT_EQ(model.ColumnOfField(QStringLiteral("NAME")), -1);
    EXPECT_EQ(model.CellText(0, 0), QString());
    ds.Open();
    // The number is looked up again after the reopen, as one kept from before may point to another
    // column; header and text must agree with it.
    const int name = model.ColumnOfField(QStringLiteral("NAME"));
    ASSERT_GE(name, 0);
    EXPECT_EQ(model.headerData(name, Qt::Horizontal).toString(), "NAME");
    EXPECT_EQ(model.CellText(0, name), "A");
}

// A long list: the model reads only the pages asked for, learns the end
// without reading the rows between, keeps a bounded number of rows and
// leaves the dataset on its record.
TEST(DataSetModelWindow, ReadsOnlyThePagesShown)
{
    TMemDataSet ds;
    ds.AddFieldDef(QStringLiteral("ID"), TFieldType::ftInteger);
    ds.Open();
    constexpr int Pocet = 3000;
    for (int id = 1; id <= Pocet; ++id)
        ds.AppendRecord({id});
    ds.First();
    // Leaves the dataset on ID 6, away from both ends, so that a read which forgot to return there
    // would be noticed below.
    ds.MoveBy(5);
    TDataSource source;
    source.SetDataSet(&ds);
    TDataSetModel model;
    model.SetDataSource(&source);

    // The row count starts at one page and grows by a page with each fetchMore, though the dataset
    // holds 3000 records.
    EXPECT_EQ(model.rowCount(), TDataSetModel::PageSize);
    EXPECT_TRUE(model.canFetchMore({}));
    model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 2 * TDataSetModel::PageSize);
    // Taken before the end is looked up: KnowAllRows may raise the row count to 3000 but must not
    // read a row for it, and showing the last row may then cost one page at most.
    const qint64 predKoncem = model.RowsRead();
    model.KnowAllRows();
    EXPECT_EQ(model.rowCount(), Pocet);
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_EQ(model.RowsRead(), predKoncem);
    EXPECT_EQ(model.data(model.index(Pocet - 1, 0)).toString(), "3000");
    EXPECT_LE(model.RowsRead(), predKoncem + TDataSetModel::PageSize);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 6);
    EXPECT_EQ(model.CurrentRow(), 5);

    // Touches one cell in each page from first to last, so the whole list passes through the model
    // and older pages have to be dropped to respect the limit.
    for (int row = 0; row < Pocet; row += TDataSetModel::PageSize)
        EXPECT_EQ(model.data(model.index(row, 0)).toInt(), row + 1);
    EXPECT_LE(model.RowsKept(), TDataSetModel::PageSize * TDataSetModel::PagesKept);

    // Unlike reading a cell, this does move the dataset: row 2500 counted from 0 is ID 2501.
    EXPECT_TRUE(model.GotoRow(2500));
    EXPECT_EQ(ds.FieldByName(QStringLiteral("ID"))->AsInteger(), 2501);
}

} // namespace

namespace {

// A list of 1000 numbered records with its model, the first and the last
// page read.
struct TPages {
    static constexpr int Pocet = 1000;

    TPages()
    {
        ds.AddFieldDef(QStringLiteral("ID"), TFieldType::ftInteger);
        ds.AddFieldDef(QStringLiteral("NAME"), TFieldType::ftString, 20);
        ds.Open();
        for (int id = 1; id <= Pocet; ++id)
            ds.AppendRecord({id, QStringLiteral("r%1").arg(id)});
        ds.First();
        source.SetDataSet(&ds);
        model.SetDataSource(&source);
        // Makes the model know its full length first; otherwise row 999 could lie past the rows
        // known so far and its index would be invalid.
        model.KnowAllRows();
        // Called only to bring the two pages in; the text is not used.
        Cell(0);
        Cell(Pocet - 1);
    }

    QString Cell(int row) { return model.data(model.index(row, 1)).toString(); }

    // Writes into the current record and does not post, so callers put the dataset into edit state
    // first.
    void SetName(const QString& name) { ds.FieldByName(QStringLiteral("NAME"))->SetAsString(name); }

    TMemDataSet ds;
    TDataSource source;
    TDataSetModel model;
};

using TCase = std::pair<const char*, std::function<void(TPages&)>>;

} // namespace

// Moving to another record changes no row: the pages read stay, and the
// rows on screen are not read again.
TEST(DataSetModelPages, MovesKeepThePagesRead)
{
    // One list serves all the moves, each starting where the one before it ended. That is possible
    // because none of them changes a record.
    TPages list;
    const std::vector<TCase> moves = {
        {"MoveBy", [](TPages& p) { p.ds.MoveBy(3); }},
        {"SetRecNo", [](TPages& p) { p.ds.SetRecNo(500); }},
        {"Last", [](TPages& p) { p.ds.Last(); }},
        {"First", [](TPages& p) { p.ds.First(); }},
        {"GotoBookmark", [](TPages& p) {
             p.ds.SetRecNo(700);
             const TBookmark bookmark = p.ds.GetBookmark();
             p.ds.First();
             p.ds.GotoBookmark(bookmark);
         }},
        {"Locate", [](TPages& p) { p.ds.Locate(QStringLiteral("ID"), 999, {}); }},
        {"GotoRow", [](TPages& p) { p.model.GotoRow(10); }},
    };
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        // Taken anew before each move, so a reread is charged to the move that caused it.
        const qint64 read = list.model.RowsRead();
        move(list);
        EXPECT_EQ(list.Cell(0), "r1");
        EXPECT_EQ(list.Cell(TPages::Pocet - 1), "r1000");
        EXPECT_EQ(list.model.RowsRead(), read);
        // RecNo counts from 1 and the rows of the model from 0.
        EXPECT_EQ(list.model.CurrentRow(), list.ds.RecNo() - 1);
    }
}

// A change of the records forgets the pages: the next look reads them
// again and shows what the records hold now. A move that posts a pending
// edit is such a change.
TEST(DataSetModelPages, ChangesOfTheRecordsReadThePagesAgain)
{
    // The text beside each change is what row 0 must show afterwards. Deleting the first record
    // and filtering to even IDs both bring "r2" to the top.
    const std::vector<std::pair<TCase, const char*>> changes = {
        {{"post", [](TPages& p) {
              p.ds.Edit();
              p.SetName(QStringLiteral("nový"));
              p.ds.Post();
          }}, "nový"},
        {{"move posting an edit", [](TPages& p) {
              p.ds.Edit();
              p.SetName(QStringLiteral("nový"));
              // No Post is called here: leaving the record posts the pending edit, so this move
              // must drop the pages, unlike the moves tested above.
              p.ds.SetRecNo(400);
          }}, "nový"},
        {{"delete", [](TPages& p) { p.ds.Delete(); }}, "r2"},
        {{"filter", [](TPages& p) {
              p.ds.OnFilterRecord = [](TDataSet* dataSet, bool& accept) {
                  accept = dataSet->FieldByName(QStringLiteral("ID"))->AsInteger() % 2 == 0;
              };
              p.ds.SetFilteredValue(true);
          }}, "r2"},
        {{"refresh", [](TPages& p) { p.ds.Refresh(); }}, "r1"},
    };
    for (const auto& [change, first] : changes) {
        SCOPED_TRACE(change.first);
        // Each change gets a fresh list, since it alters the records the next one would start
        // from.
        TPages list;
        const qint64 read = list.model.RowsRead();
        change.second(list);
        EXPECT_EQ(list.Cell(0), first);
        // After a refresh the text is "r1" as before, so only the grown counter proves that the
        // page was read again.
        EXPECT_GT(list.model.RowsRead(), read);
    }
}
