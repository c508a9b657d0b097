#include "dbkit/TSQLQuovaCondList.h"

#include "common/QtPrint.h"
#include "dbkit/support/DataSetFixture.h"

#include <gtest/gtest.h>

namespace {

TSQLQuovaCond* AddText(TSQLQuovaCondList* list, TSQLQuovaCondBinds bind, const char* text)
{
    TSQLQuovaCond* cond = list->AddCond(bind);
    cond->SetWhereCond(QString::fromLatin1(text));
    return cond;
}

TEST(SQLQuovaCondList, JoinsConditionsByTheirBinds)
{
    struct TCase {
        std::vector<std::pair<TSQLQuovaCondBinds, const char*>> Conds;
        const char* Expected;
    };
    const TCase cases[] = {
        {{{cb_AND, "a=1"}, {cb_OR, "b=2"}, {TSQLQuovaCondBinds(cb_AND) | cb_All, "c=3"}},
         "((a=1) OR (b=2)) AND (c=3)"},
        {{{cb_NOT, "a=1"}, {TSQLQuovaCondBinds(cb_OR) | cb_NOT, "b=2"}}, "NOT (a=1) OR NOT (b=2)"},
        {{{cb_AND, "(a=1)"}, {cb_AND, "b=2"}}, "(a=1) AND (b=2)"},
        {{}, "FALSE"},
    };
    for (const TCase& c : cases) {
        TSQLQuovaCondList list(nullptr);
        for (const auto& [bind, text] : c.Conds)
            AddText(&list, bind, text);
        EXPECT_EQ(list.WhereCond(), QString::fromLatin1(c.Expected));
    }
}

TEST(SQLQuovaCondList, EmptyDisabledAndReplacingLists)
{
    TSQLQuovaCondList list(nullptr);
    list.SetEmptyMeansAll(true);
    EXPECT_EQ(list.WhereCond(), QStringLiteral("TRUE"));
    TSQLQuovaCond* first = AddText(&list, cb_AND, "a=1");
    AddText(&list, cb_AND, "b=2");
    first->SetDisabled(true);
    EXPECT_EQ(list.WhereCond(), QStringLiteral("(b=2)"));
    AddText(&list, TSQLQuovaCondBinds(), "c=3");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.WhereCond(), QStringLiteral("(c=3)"));
    list.SetDisabled(true);
    EXPECT_EQ(list.WhereCond(), QString());
    EXPECT_THROW(TSQLQuovaCondList(nullptr).Items(0), EListError);
}

TEST(SQLQuovaCondList, NestedListsAndCopies)
{
    TSQLQuovaCondList list(nullptr);
    AddText(&list, cb_AND, "a=1");
    TSQLQuovaCond* group = list.AddCond(cb_OR);
    AddText(group->SubConds(), cb_AND, "b=2");
    AddText(group->SubConds(), cb_AND, "c=3");
    EXPECT_EQ(list.WhereCond(), QStringLiteral("(a=1) OR ((b=2) AND (c=3))"));
    TSQLQuovaCond copy(nullptr, group);
    EXPECT_EQ(copy.SubConds()->WhereCond(), QStringLiteral("(b=2) AND (c=3)"));
    // A change deep in the tree reaches the cached text at the top.
    group->SubConds()->Items(1)->SetWhereCond(QStringLiteral("d=4"));
    EXPECT_EQ(list.WhereCond(), QStringLiteral("(a=1) OR ((b=2) AND (d=4))"));
}

TEST(SQLQuovaCondList, NamesAreUniqueInTheTree)
{
    TSQLQuovaCondList list(nullptr);
    TSQLQuovaCond* first = list.AddCond(cb_AND);
    first->SetName(QStringLiteral("Stav"));
    TSQLQuovaCond* group = list.AddCond(cb_AND);
    TSQLQuovaCond* nested = group->SubConds()->AddCond(cb_AND);
    try {
        nested->SetName(QStringLiteral("STAV"));
        FAIL() << "a name used twice";
    } catch (const ESQLQuovaException& e) {
        EXPECT_EQ(e.ErrorNum(), 830);
        EXPECT_TRUE(e.Message().contains(QStringLiteral("STAV")));
    }
    nested->SetName(QStringLiteral("Druh"));
    EXPECT_EQ(nested->Name(), QStringLiteral("Druh"));
}

TEST(SQLQuovaCondList, KeyConditionsNeedADataSet)
{
    TSQLQuovaCondList list(nullptr);
    TSQLQuovaCond* cond = list.AddCond(cb_AND);
    cond->SetKeyName(QStringLiteral("id"));
    cond->SetKeyValue(5);
    try {
        list.WhereCond();
        FAIL() << "no dataset";
    } catch (const ESQLQuovaException& e) {
        EXPECT_EQ(e.ErrorNum(), 829);
    }
}

using SQLQuovaCondListOfDataSet = SQLQuovaDataSet;

TEST_F(SQLQuovaCondListOfDataSet, FiltratesTheDataSetAndEmptiesOnClose)
{
    // No ORDER BY: the condition goes straight into the WHERE.
    Data = MakeDataSet(QStringLiteral("SELECT id, nazev, mnozstvi FROM zbozi"));
    Data->SetBookmarkType(TBookmarkType::bmtRecNO);
    Data->Open();
    TSQLQuovaCondList* list = Data->CondList();
    AddText(list, cb_AND, "mnozstvi > 70");
    EXPECT_EQ(Data->RecordCount(), 10);
    int changes = 0;
    Data->OnCondListChanged = [&](TDataSet*) { ++changes; };
    list->SetFiltrate(true);
    EXPECT_EQ(Data->RecordCount(), 3);
    AddText(list, cb_OR, "id = 1");
    EXPECT_EQ(Data->RecordCount(), 4);
    EXPECT_GT(changes, 0);
    list->SetFiltrate(false);
    EXPECT_EQ(Data->RecordCount(), 10);
    TSQLQuovaCond* key = list->AddCond(cb_AND);
    key->SetKeyName(QStringLiteral("nazev"));
    key->SetKeyValue(QStringLiteral("z9"));
    key->SetOptions(loCaseInsensitive);
    EXPECT_TRUE(list->WhereCond().endsWith(QStringLiteral("AND (UPPER(`nazev`)='Z9')")));
    Data->Close();
    EXPECT_EQ(list->Count(), 0);
}

} // namespace
