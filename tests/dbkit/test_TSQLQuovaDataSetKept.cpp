// The records a dataset keeps: a row read once (by a list's page or by a
// move) is not read from its tables again when the dataset's cursor comes
// back to it, and nothing kept outlives a change of the records.
#include "common/QtPrint.h"
#include "dbkit/support/DataSetFixture.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataLink.h"
#include "platform/data/TDataSource.h"

#include <numeric>

namespace {

// The goods with a column that counts how often the server made a row.
class SQLQuovaDataSetKept : public SQLQuovaDataSet {
protected:
    void SetUp() override
    {
        SQLQuovaDataSet::SetUp();
        ASSERT_FALSE(test::Sql(Admin, "CREATE SEQUENCE cteni"));
        ASSERT_FALSE(test::Sql(Admin, "CREATE FUNCTION precteno(id integer) RETURNS bigint LANGUAGE sql VOLATILE "
                                      "AS $$SELECT nextval('cteni')$$"));
        Data->SetCommandText(QStringLiteral("SELECT id, nazev, mnozstvi, precteno(id) AS cteni FROM zbozi ORDER BY id"));
    }

    void TearDown() override
    {
        Model.SetDataSource(nullptr);
        Source.SetDataSet(nullptr);
        SQLQuovaDataSet::TearDown();
    }

    qlonglong RowsMade() { return ServerValue("SELECT last_value FROM cteni").toLongLong(); }
    int Quantity() { return Data->FieldByName(QStringLiteral("mnozstvi"))->AsInteger(); }

    TDataSource Source;
    TDataSetModel Model;
};

// The list's page reads the ten rows once; the dataset's cursor going
// through them and back takes what it read.
TEST_F(SQLQuovaDataSetKept, RowsReadByTheListAreNotReadAgain)
{
    Data->Open();
    Source.SetDataSet(Data.get());
    Model.SetDataSource(&Source);
    ASSERT_EQ(Model.rowCount(), 10);
    const qlonglong made = RowsMade();
    EXPECT_EQ(Ids(Data.get()), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    Data->SetRecNo(4);
    Data->Prior();
    Data->Last();
    EXPECT_EQ(Data->FieldByName(QStringLiteral("id"))->AsInteger(), 10);
    EXPECT_EQ(RowsMade(), made) << "no row made twice";
}

// Records a capacity apart share a place among those kept: the later one
// takes it, while a buffer still showing the earlier one keeps its values,
// and the earlier one is read again when the cursor comes back to it.
TEST_F(SQLQuovaDataSetKept, RecordsOfOnePlaceKeepTheirValues)
{
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO zbozi (id, nazev, mnozstvi, cena) "
                                  "SELECT n, 'Z' || n, 10 * n, n FROM generate_series(11, 400) n"));
    constexpr int Window = TSQLQuovaRecordCache::Capacity + 10;
    TDataLink link;
    link.SetBufferCount(Window);
    Data->Open();
    TField* id = Data->FieldByName(QStringLiteral("id"));
    Source.SetDataSet(Data.get());
    link.SetDataSource(&Source);
    ASSERT_EQ(link.RecordCount(), Window);
    QList<int> shown;
    for (int row = 0; row < Window; ++row) {
        link.SetActiveRecord(row);
        shown << id->AsInteger();
    }
    link.SetActiveRecord(0);
    QList<int> first(Window);
    std::iota(first.begin(), first.end(), 1);
    EXPECT_EQ(shown, first) << "the window's first rows keep their values";
    link.SetDataSource(nullptr);

    EXPECT_EQ(Ids(Data.get()).size(), 400);
    const qlonglong made = RowsMade();
    EXPECT_EQ(Data->MoveBy(1 - TSQLQuovaRecordCache::Capacity), 1 - TSQLQuovaRecordCache::Capacity);
    EXPECT_EQ(id->AsInteger(), 400 - TSQLQuovaRecordCache::Capacity + 1);
    EXPECT_EQ(RowsMade(), made) << "the last records read are kept";
    Data->First();
    EXPECT_EQ(id->AsInteger(), 1);
}

// What the dataset changes itself, or asks to read afresh, is read from the
// tables again: a post, a delete, a refreshed record, an edit, a new cursor.
TEST_F(SQLQuovaDataSetKept, ChangesAreReadAfresh)
{
    Data->Open();
    Ids(Data.get());
    const auto setQuantity = [this](const char* sql) { ASSERT_FALSE(test::Sql(Admin, sql)); };

    // Another session's change is seen once the record is read afresh.
    setQuantity("UPDATE zbozi SET mnozstvi = 31 WHERE id = 3");
    Data->SetRecNo(3);
    EXPECT_EQ(Quantity(), 30) << "kept as the list read it";
    EXPECT_TRUE(Data->RefreshRecord());
    EXPECT_EQ(Quantity(), 31);

    // An edit starts from the row as the table holds it.
    Ids(Data.get());
    setQuantity("UPDATE zbozi SET mnozstvi = 51 WHERE id = 5");
    Data->SetRecNo(5);
    Data->Edit();
    EXPECT_EQ(Quantity(), 51);
    Data->FieldByName(QStringLiteral("nazev"))->SetAsString(QStringLiteral("Pátý"));
    Data->Post();
    Data->First();
    Data->SetRecNo(5);
    EXPECT_EQ(Data->FieldByName(QStringLiteral("nazev"))->AsString(), QStringLiteral("Pátý"));
    EXPECT_EQ(Quantity(), 51);

    // A cancelled edit shows the record as it was.
    Data->Edit();
    Data->FieldByName(QStringLiteral("mnozstvi"))->SetAsInteger(0);
    Data->Cancel();
    EXPECT_EQ(Quantity(), 51);

    // A delete leaves the other records where they were.
    Data->SetRecNo(2);
    Data->Delete();
    EXPECT_EQ(Ids(Data.get()), QList<int>({1, 3, 4, 5, 6, 7, 8, 9, 10}));

    // A refresh is a new cursor: everything is read again.
    setQuantity("UPDATE zbozi SET mnozstvi = 71 WHERE id = 7");
    Data->Refresh();
    Data->Locate(QStringLiteral("id"), 7, {});
    EXPECT_EQ(Quantity(), 71);
}

} // namespace
