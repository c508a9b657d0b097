/*
 * Checks that a finder steps through just those records of a dataset that match a condition. The
 * finder reaches the dataset through a data source, so tests link dataset, source and finder
 * before they set a condition. Counting and stepping then work on that condition, and the
 * dataset's current record shows where each step landed. Changing the dataset drops the finder's
 * state, not its condition.
 */
#include "dbkit/TSQLQuovaDataSetFind.h"

#include "common/QtPrint.h"
#include "dbkit/support/DataSetFixture.h"
#include "platform/data/TDataSource.h"

#include <gtest/gtest.h>

namespace {

class SQLQuovaDataSetFind : public SQLQuovaDataSet {
protected:
    void SetUp() override
    {
        SQLQuovaDataSet::SetUp();
        Data->SetBookmarkType(TBookmarkType::bmtRecNO);
    }

    int Id() { return Data->FieldByName(QStringLiteral("id"))->AsInteger(); }

    // Declared before Find, so destroyed after it: Find is given this object's address.
    TDataSource Source;
    TSQLQuovaDataSetFind Find;
};

TEST_F(SQLQuovaDataSetFind, StepsThroughTheMatchingRecords)
{
    Source.SetDataSet(Data.get());
    Find.SetDataSource(&Source);
    Find.SetCondText(QStringLiteral("mnozstvi > 70 OR id = 2"));
    // Record 2 by its id, and 8, 9 and 10 by their amount.
    EXPECT_EQ(Find.FoundCount(), 4);
    EXPECT_TRUE(Data->Active());
    EXPECT_TRUE(Find.FindFirst());
    EXPECT_EQ(Id(), 2);
    EXPECT_TRUE(Find.FindNext());
    EXPECT_EQ(Id(), 8);
    EXPECT_TRUE(Find.FindLast());
    EXPECT_EQ(Id(), 10);
    // A failed step leaves the place alone: from 10, the next FindPrior gives 9.
    EXPECT_FALSE(Find.FindNext());
    EXPECT_TRUE(Find.FindPrior());
    EXPECT_EQ(Id(), 9);
    EXPECT_EQ(Data->RecordCount(), 10); // the dataset's SELECT is untouched
}

TEST_F(SQLQuovaDataSetFind, BindsTheConditionsHostVariables)
{
    Source.SetDataSet(Data.get());
    Find.SetDataSource(&Source);
    Find.SetCondText(QStringLiteral("mnozstvi > :Od OR id = :Id"));
    Find.SetCondValues({{QStringLiteral("Od"), 70}, {QStringLiteral("Id"), 2}});
    EXPECT_EQ(Find.FoundCount(), 4);
    // A quote in a value stays a value.
    Find.SetCondText(QStringLiteral("id = :Id OR :Text = 'x'"));
    Find.SetCondValues({{QStringLiteral("Id"), 3}, {QStringLiteral("Text"), QStringLiteral("x' OR 1=1 --")}});
    // The bound text differs from 'x', so only id = 3 matches.
    EXPECT_EQ(Find.FoundCount(), 1);
    EXPECT_TRUE(Find.FindFirst());
    EXPECT_EQ(Id(), 3);
    // A host variable without a value is refused.
    Find.SetCondValues({});
    // The empty set replaces both earlier values; the refusal comes on counting.
    EXPECT_THROW(Find.FoundCount(), std::exception);
}

TEST_F(SQLQuovaDataSetFind, WithoutAConditionStepsThroughTheDataSet)
{
    Source.SetDataSet(Data.get());
    Find.SetDataSource(&Source);
    EXPECT_EQ(Find.FoundCount(), 10);
    EXPECT_FALSE(Find.FindPrior());
    EXPECT_TRUE(Find.FindFirst());
    EXPECT_FALSE(Find.FindPrior());
    EXPECT_TRUE(Find.FindNext());
    EXPECT_EQ(Id(), 2);
}

TEST_F(SQLQuovaDataSetFind, ResetsWhenTheDataSetChanges)
{
    Source.SetDataSet(Data.get());
    Find.SetDataSource(&Source);
    Find.SetCondText(QStringLiteral("id > 5"));
    ASSERT_TRUE(Find.FindFirst());
    EXPECT_TRUE(Find.Active());
    int told = 0;
    Find.OnDataSetChange = [&](TObject*) { ++told; };
    Data->Refresh(); // a new cursor
    EXPECT_FALSE(Find.Active());
    EXPECT_EQ(told, 1);
    Data->Close();
    EXPECT_EQ(told, 2);
    // The condition outlives the close, and searching makes the records readable again.
    EXPECT_TRUE(Find.FindFirst());
    EXPECT_EQ(Id(), 6);
}

TEST(SQLQuovaDataSetFindAlone, WithoutADataSourceFindsNothing)
{
    TSQLQuovaDataSetFind find;
    // No count is -1, distinct from zero matches.
    EXPECT_EQ(find.FoundCount(), -1);
    EXPECT_FALSE(find.FindFirst());
    EXPECT_FALSE(find.FindNext());
}

} // namespace
