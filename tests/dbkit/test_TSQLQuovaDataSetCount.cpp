// A list's count learnt without waiting: the dataset counts its cursor on
// the server while the program goes on, and the model takes the rows when
// the count comes, whatever happens to the list meanwhile.
#include "common/QtPrint.h"
#include "common/WaitUntil.h"
#include "dbkit/support/DataSetFixture.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <vector>

namespace {

constexpr int Rows = 20000;

// A list of 20,000 numbered rows shown through a model.
class SQLQuovaDataSetCount : public SQLQuovaDataSet {
protected:
    void SetUp() override
    {
        SQLQuovaDataSet::SetUp();
        ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE rada (g integer, _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO rada (g) SELECT g FROM generate_series(1, 20000) g"));
        List = MakeDataSet(QStringLiteral("SELECT g FROM rada ORDER BY g"));
        Source.SetDataSet(List.get());
        Model.OnCountFailed = [this](std::exception& e) { Failures << QString::fromUtf8(e.what()); };
    }

    void TearDown() override
    {
        Model.SetDataSource(nullptr);
        Source.SetDataSet(nullptr);
        SQLQuovaDataSet::TearDown();
    }

    void Show()
    {
        List->Open();
        Model.SetDataSource(&Source);
        ASSERT_EQ(Model.rowCount(), TDataSetModel::PageSize);
        ASSERT_FALSE(Model.AllRowsKnown());
    }

    // The list shown and counting, its count braked: once braked, the count
    // waits half a minute at the row 150; the brake is put on after the
    // list's first rows came.
    void ShowCountingBraked()
    {
        ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE brzda (zapnuta boolean)"));
        ASSERT_FALSE(test::Sql(Admin, "CREATE FUNCTION zdrz(g integer) RETURNS boolean LANGUAGE plpgsql AS "
                                      "$$BEGIN IF g = 150 AND EXISTS (SELECT FROM brzda) THEN PERFORM pg_sleep(30); "
                                      "END IF; RETURN true; END$$"));
        List->SetCommandText(QStringLiteral("SELECT g FROM rada WHERE zdrz(g)"));
        ASSERT_NO_FATAL_FAILURE(Show());
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO brzda VALUES (true)"));
        Model.CountRows();
        test::Idle(50);
        ASSERT_TRUE(Model.Counting()) << (Model.AllRowsKnown() ? "counted at once" : "not counted");
    }

    int Cell(int row) { return Model.data(Model.index(row, 0), Qt::EditRole).toInt(); }

    std::unique_ptr<TSQLQuovaDataSet> List;
    TDataSource Source;
    TDataSetModel Model;
    QStringList Failures;
};

TEST_F(SQLQuovaDataSetCount, TheRowsComeWithTheCount)
{
    Show();
    Model.CountRows();
    EXPECT_TRUE(Model.Counting());
    EXPECT_EQ(Model.rowCount(), TDataSetModel::PageSize) << "nothing waits for the count";
    ASSERT_TRUE(test::WaitUntil([&] { return Model.AllRowsKnown(); }));
    EXPECT_FALSE(Model.Counting());
    EXPECT_EQ(Model.rowCount(), Rows);
    EXPECT_EQ(Model.RowsRead(), TDataSetModel::PageSize);
    EXPECT_EQ(Cell(Rows - 1), Rows);
    EXPECT_EQ(Cell(3), 4);
    EXPECT_TRUE(Failures.isEmpty());
}

// A jump to the end while the count is on its way takes its answer.
TEST_F(SQLQuovaDataSetCount, KnowingAllRowsWhileCountingTakesTheCount)
{
    Show();
    Model.CountRows();
    Model.KnowAllRows();
    EXPECT_EQ(Model.rowCount(), Rows);
    test::Idle(30);
    EXPECT_FALSE(Model.Counting());
    EXPECT_EQ(Model.rowCount(), Rows);
    EXPECT_EQ(Cell(Rows - 1), Rows);
}

// A count of more rows than the view takes at one turn of the event loop
// puts them in a step a turn; a jump to the end meanwhile takes the rest at
// once.
TEST_F(SQLQuovaDataSetCount, ALongCountComesInStepsUntilAJumpTakesTheRest)
{
    const int rows = 2 * TDataSetModel::CountedRowsPerStep + 10;
    const QByteArray fill = "INSERT INTO rada (g) SELECT g FROM generate_series(" + QByteArray::number(Rows + 1) + ", "
        + QByteArray::number(rows) + ") g";
    ASSERT_FALSE(test::Sql(Admin, fill.constData()));
    Show();
    std::vector<int> steps;
    QObject::connect(&Model, &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) { steps.push_back(last - first + 1); });
    // The loop ends at the first step: a wait that runs the loop for some
    // milliseconds could take every step before it looks.
    QEventLoop prvniKrok;
    QObject::connect(&Model, &QAbstractItemModel::rowsInserted, &prvniKrok, &QEventLoop::quit);
    QTimer::singleShot(10000, &prvniKrok, &QEventLoop::quit);
    Model.CountRows();
    prvniKrok.exec();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), TDataSetModel::CountedRowsPerStep);
    ASSERT_FALSE(Model.AllRowsKnown());
    EXPECT_TRUE(Model.Counting()) << "the rest of the rows are still on their way";
    Model.KnowAllRows();
    EXPECT_TRUE(Model.AllRowsKnown());
    EXPECT_FALSE(Model.Counting());
    EXPECT_EQ(Model.rowCount(), rows);
    EXPECT_EQ(Cell(rows - 1), rows);
    EXPECT_TRUE(std::all_of(steps.begin(), steps.end() - 1, [](int step) { return step == TDataSetModel::CountedRowsPerStep; }));
    EXPECT_TRUE(Failures.isEmpty()) << Failures.join(QLatin1Char('\n')).toStdString();
}

// The list opened again while it was counted counts its new rows, once
// asked; a list closed while it is counted does not wait for the count.
TEST_F(SQLQuovaDataSetCount, AListChangedOrClosedWhileCountingIsRight)
{
    Show();
    Model.CountRows();
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO rada (g) SELECT g FROM generate_series(20001, 20100) g"));
    List->Close();
    EXPECT_FALSE(Model.Counting());
    EXPECT_EQ(Model.rowCount(), 0);
    Show();
    test::Idle(30);
    EXPECT_FALSE(Model.AllRowsKnown()) << "the new list is not counted before it asks";
    Model.CountRows();
    ASSERT_TRUE(test::WaitUntil([&] { return Model.AllRowsKnown(); }));
    EXPECT_EQ(Model.rowCount(), Rows + 100);
    List->Close();
    EXPECT_TRUE(Failures.isEmpty()) << Failures.join(QLatin1Char('\n')).toStdString();
}

// A list closed while it is counted does not wait for the count, and the
// reader serves the next list.
TEST_F(SQLQuovaDataSetCount, AListClosedWhileCountingDoesNotWait)
{
    ASSERT_NO_FATAL_FAILURE(ShowCountingBraked());
    QElapsedTimer closing;
    closing.start();
    List->Close();
    EXPECT_LT(closing.elapsed(), 10000);
    EXPECT_FALSE(Model.Counting());
    test::Idle(30);
    EXPECT_TRUE(Failures.isEmpty()) << Failures.join(QLatin1Char('\n')).toStdString();
    const auto next = MakeDataSet(QStringLiteral("SELECT g FROM rada ORDER BY g DESC"));
    next->Open();
    EXPECT_EQ(next->FieldByName(QStringLiteral("g"))->AsInteger(), Rows) << "the reader goes on";
}

// A list filtered anew while it is counted does not wait for the old
// count: the new cursor is opened at once, and counted in its turn.
TEST_F(SQLQuovaDataSetCount, AListRequeriedWhileCountingDoesNotWait)
{
    ASSERT_NO_FATAL_FAILURE(ShowCountingBraked());
    QElapsedTimer requery;
    requery.start();
    // The new list's rows stop before the brake.
    List->SetFilter(QStringLiteral("g < 100"));
    List->SetFilteredValue(true);
    EXPECT_LT(requery.elapsed(), 10000);
    ASSERT_TRUE(test::WaitUntil([&] { return Model.AllRowsKnown(); }));
    EXPECT_EQ(Model.rowCount(), 99);
    EXPECT_EQ(Cell(98), 99);
    EXPECT_TRUE(Failures.isEmpty()) << Failures.join(QLatin1Char('\n')).toStdString();
}

// A count that fails (its rows' condition fails past the first page) is
// told once, and the list is not counted again by itself; a list inside a
// transaction is counted when its turn comes.
TEST_F(SQLQuovaDataSetCount, AFailedCountIsToldAndAListInATransactionIsCounted)
{
    List->SetCommandText(QStringLiteral("SELECT g FROM rada WHERE 100000 / (g - 7000) <> 0"));
    Show();
    Model.CountRows();
    ASSERT_TRUE(test::WaitUntil([&] { return !Model.Counting(); }));
    EXPECT_EQ(Failures.size(), 1);
    EXPECT_FALSE(Model.AllRowsKnown());
    Model.CountRows();
    EXPECT_FALSE(Model.Counting()) << "asked once per opening";
    List->Close();

    List->SetCommandText(QStringLiteral("SELECT g FROM rada ORDER BY g"));
    Connection->StartTransaction();
    Show();
    Model.CountRows();
    ASSERT_TRUE(test::WaitUntil([&] { return Model.AllRowsKnown(); }));
    EXPECT_EQ(Model.rowCount(), Rows);
    List->Close();
    Connection->Commit();
}

// A list whose select list computes per row is counted over its rows
// alone: the count does not compute the column for every row, and it is the
// number of rows the cursor gives, with a filter and with a row inserted
// through the list.
TEST_F(SQLQuovaDataSetCount, AComputedColumnIsNotComputedByTheCount)
{
    ASSERT_FALSE(test::Sql(Admin, "CREATE SEQUENCE vypocty"));
    ASSERT_FALSE(test::Sql(Admin, "CREATE FUNCTION spocti(g integer) RETURNS bigint LANGUAGE plpgsql STABLE AS "
                                  "$$BEGIN RETURN g + 0 * nextval('vypocty'); END$$"));
    const auto computed = [this] { return ServerValue("SELECT last_value FROM vypocty").toLongLong(); };
    List->SetCommandText(QStringLiteral("SELECT g, spocti(g) AS s FROM rada ORDER BY g"));
    Show();
    Model.CountRows();
    ASSERT_TRUE(test::WaitUntil([&] { return Model.AllRowsKnown(); }));
    EXPECT_EQ(Model.rowCount(), Rows);
    EXPECT_LT(computed(), Rows / 4) << "the count computed the column";
    EXPECT_EQ(Cell(Rows - 1), Rows);
    List->Close();

    List->SetFilter(QStringLiteral("g % 3 = 0"));
    List->SetFilteredValue(true);
    Show();
    Model.CountRows();
    ASSERT_TRUE(test::WaitUntil([&] { return Model.AllRowsKnown(); }));
    EXPECT_EQ(Model.rowCount(), Rows / 3);
    EXPECT_EQ(Cell(Rows / 3 - 1), Rows / 3 * 3);
    List->Close();

    List->SetFilteredValue(false);
    Show();
    List->Append();
    List->FieldByName(QStringLiteral("g"))->SetAsInteger(Rows + 1);
    List->Post();
    Model.KnowAllRows();
    EXPECT_EQ(Model.rowCount(), Rows + 1);
    EXPECT_EQ(List->RecordCount(), Rows + 1);
    List->Last();
    EXPECT_EQ(List->FieldByName(QStringLiteral("g"))->AsInteger(), Rows + 1);
    EXPECT_TRUE(Failures.isEmpty()) << Failures.join(QLatin1Char('\n')).toStdString();
}

// A list counted before that shows another master's rows, a longer list,
// is counted again in the background once asked, as the grid asks after
// its paint: nothing is sent for the count before, nothing waits for it,
// however soon it comes, nor for a list that the dataset cannot count ahead
// (inside the connection's transaction), which is counted after its first
// page.
TEST_F(SQLQuovaDataSetCount, ARefreshToALongerListCountsInTheBackground)
{
    List->SetCommandText(QStringLiteral("SELECT g FROM rada WHERE g <= :Mez ORDER BY g"));
    List->Params()->CreateParam(TFieldType::ftInteger, QStringLiteral("Mez"), TParamType::ptInput)->SetAsInteger(10);
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction);
        if (inTransaction)
            Connection->StartTransaction();
        List->ParamByName(QStringLiteral("Mez"))->SetAsInteger(10);
        List->Open();
        Model.SetDataSource(&Source);
        ASSERT_TRUE(Model.AllRowsKnown());
        ASSERT_EQ(Model.rowCount(), 10);
        List->ParamByName(QStringLiteral("Mez"))->SetAsInteger(Rows);
        List->Refresh();
        EXPECT_FALSE(Model.Counting()) << "counted before the screen was shown";
        EXPECT_FALSE(Model.AllRowsKnown());
        EXPECT_EQ(Model.rowCount(), TDataSetModel::PageSize) << "the first page, as a list just opened";
        Model.CountRows();
        EXPECT_TRUE(Model.Counting());
        ASSERT_TRUE(test::WaitUntil([&] { return Model.AllRowsKnown(); }));
        EXPECT_EQ(Model.rowCount(), Rows);
        EXPECT_EQ(Cell(Rows - 1), Rows);

        // And back to a shorter one: the rows beyond it go, and the list is
        // counted again once asked, as the grid asks after its paint.
        List->ParamByName(QStringLiteral("Mez"))->SetAsInteger(100);
        List->Refresh();
        Model.CountRows();
        ASSERT_TRUE(test::WaitUntil([&] { return Model.AllRowsKnown(); }));
        EXPECT_EQ(Model.rowCount(), 100);
        EXPECT_EQ(Cell(99), 100);
        Model.SetDataSource(nullptr);
        List->Close();
        if (inTransaction)
            Connection->Commit();
    }
    EXPECT_TRUE(Failures.isEmpty()) << Failures.join(QLatin1Char('\n')).toStdString();
}

// A list that was short and is long now (a folder's list after a small
// folder's) is asked once whether it is still short; after that, its long
// opens read their first page once, while its short ones are read whole
// again. Rows and record numbers are those of the list either way.
TEST_F(SQLQuovaDataSetCount, ALongListAfterAShortOneReadsItsFirstPageOnce)
{
    ASSERT_FALSE(test::Sql(Admin, "CREATE SEQUENCE volani"));
    ASSERT_FALSE(test::Sql(Admin, "CREATE FUNCTION pocitej(g integer) RETURNS boolean LANGUAGE plpgsql STABLE AS "
                                  "$$BEGIN PERFORM nextval('volani'); RETURN true; END$$"));
    const auto calls = [this] { return ServerValue("SELECT last_value FROM volani").toLongLong(); };
    List->SetCommandText(QStringLiteral("SELECT g FROM rada WHERE g <= :Mez AND pocitej(g)"));
    List->Params()->CreateParam(TFieldType::ftInteger, QStringLiteral("Mez"), TParamType::ptInput);
    TField* g = nullptr;
    // The rows the server went through to open the list with the bound.
    const auto open = [&](int mez) {
        List->ParamByName(QStringLiteral("Mez"))->SetAsInteger(mez);
        const qlonglong before = calls();
        List->Open();
        g = List->FieldByName(QStringLiteral("g"));
        return calls() - before;
    };
    for (const int mez : {10, 10, Rows, 10}) {
        open(mez);
        List->Close();
    }
    EXPECT_EQ(open(10), 10) << "a short list known short is read whole";
    List->Close();
    EXPECT_EQ(open(Rows), TDataSetModel::PageSize) << "its first page read once";
    EXPECT_EQ(g->AsInteger(), 1);
    EXPECT_EQ(List->RecNo(), 1);
    List->MoveBy(TDataSetModel::PageSize - 1);
    EXPECT_EQ(g->AsInteger(), TDataSetModel::PageSize);
    List->Next();
    EXPECT_EQ(List->RecNo(), TDataSetModel::PageSize + 1);
    EXPECT_EQ(g->AsInteger(), TDataSetModel::PageSize + 1);
    List->SetRecNo(Rows);
    EXPECT_EQ(g->AsInteger(), Rows);
    EXPECT_EQ(List->RecordCount(), Rows);
    List->Close();
    EXPECT_EQ(open(10), 10);
    EXPECT_EQ(List->RecordCount(), 10);
    List->Last();
    EXPECT_EQ(g->AsInteger(), 10);
    List->Close();
}

} // namespace
