/*
 * Counts living objects to check when the list frees its items: an owning list does so on Remove
 * and on its own destruction, a list created with false does not.
 */
#include "platform/Exception.h"
#include "platform/TObjectList.h"

#include <gtest/gtest.h>

namespace {

struct TCounted : TObject {
    explicit TCounted(int& alive) : Alive(alive) { ++Alive; }
    ~TCounted() override { --Alive; }
    // A reference, so the counter must outlive the objects that count in it.
    int& Alive;
};

TEST(TObjectList, OwningListFreesWhatItDeletesAndHolds)
{
    int alive = 0;
    {
        TObjectList list;
        auto* a = new TCounted(alive);
        auto* b = new TCounted(alive);
        list.Add(a);
        list.Add(b);
        list.Insert(0, new TCounted(alive));
        EXPECT_EQ(list.Count(), 3);
        EXPECT_EQ(list.IndexOf(a), 1);
        EXPECT_EQ(list.Remove(a), 1);
        EXPECT_EQ(alive, 2);
        // Extract hands the object back without freeing it, hence the delete below; a second call
        // finds nothing.
        EXPECT_EQ(list.Extract(b), b);
        EXPECT_EQ(list.Extract(b), nullptr);
        EXPECT_EQ(list.Count(), 1);
        delete b;
        EXPECT_THROW(list.Items(1), EListError);
        EXPECT_THROW(list.Delete(-1), EListError);
    }
    EXPECT_EQ(alive, 0);
}

TEST(TObjectList, ListThatDoesNotOwnLeavesItemsAlone)
{
    int alive = 0;
    TCounted item(alive);
    {
        TObjectList list(false);
        list.Add(&item);
        list.Clear();
        list.Add(&item);
    }
    EXPECT_EQ(alive, 1);
}

} // namespace
