/*
 * Checks which notices a data link receives when its dataset changes, how the link's buffer window
 * follows the current record, and how a detail dataset follows its master. In the link tests a
 * dataset call passes through a data source to a counting link, and the test compares the counts.
 * The master-detail tests join two datasets through one source and watch the detail's change
 * counter and visible rows. Datasets live on the heap under an owner component declared first in
 * each fixture, so links and sources are destroyed before it.
 */
#include "common/QtPrint.h"
#include "platform/data/TDataLink.h"
#include "platform/data/TDataSource.h"
#include "platform/support/TMemDataSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

// Counts each notice it receives.
class CountingLink : public TDataLink {
public:
    std::map<QString, int> counts;
    int lastScroll = 0;
    TField* lastField = nullptr;

    // Clears only the counts; lastScroll and lastField keep their values, so a test that checks
    // them has to reset them itself.
    void Reset() { counts.clear(); }
    // Reads through find, so asking for a notice that never came gives 0 and adds no entry to the
    // map.
    int operator[](const char* name) const
    {
        const auto found = counts.find(QString::fromLatin1(name));
        return found == counts.end() ? 0 : found->second;
    }

protected:
    void ActiveChanged() override { ++counts[QStringLiteral("active")]; }
    void DataSetChanged() override { ++counts[QStringLiteral("dataset")]; }
    void DataSetScrolled(int distance) override
    {
        ++counts[QStringLiteral("scrolled")];
        lastScroll = distance;
    }
    void EditingChanged() override { ++counts[QStringLiteral("editing")]; }
    void LayoutChanged() override { ++counts[QStringLiteral("layout")]; }
    void RecordChanged(TField* field) override
    {
        ++counts[QStringLiteral("record")];
        lastField = field;
    }
    void UpdateData() override { ++counts[QStringLiteral("update")]; }
    void CheckBrowseMode() override { ++counts[QStringLiteral("browse")]; }
};

// Returns an open dataset placed on its first record. With count 3 it holds (1, N1), (2, N2) and
// (3, N3).
TMemDataSet* MakePeople(TComponent* owner, int count)
{
    auto* ds = new TMemDataSet(owner);
    ds->AddFieldDef(QStringLiteral("ID"), TFieldType::ftInteger);
    ds->AddFieldDef(QStringLiteral("NAME"), TFieldType::ftString, 20);
    ds->Open();
    for (int i = 1; i <= count; ++i)
        ds->AppendRecord({i, QStringLiteral("N%1").arg(i)});
    ds->First();
    return ds;
}

class DataLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ds = MakePeople(&owner, 5);
        // Closed before it is connected, so each test decides when the link sees it open. The
        // appended rows survive the close: tests that reopen the dataset find all five.
        ds->Close();
        source.SetDataSet(ds);
        link.SetDataSource(&source);
    }

    TComponent owner;
    TMemDataSet* ds = nullptr;
    TDataSource source;
    CountingLink link;
};

struct NoticeCase {
    const char* label;
    std::function<void(TMemDataSet&)> operation;
    std::map<QString, int> expected;
};

// Compares whole maps, so an unexpected notice fails a case just as a missing or repeated one
// does. In "set field", for example, Edit gives one record notice and the assignment gives the
// second.
TEST_F(DataLinkTest, EachNoticeArrivesOnce)
{
    const NoticeCase cases[] = {
        {"open", [](TMemDataSet& d) { d.Open(); }, {{"active", 1}}},
        {"close", [](TMemDataSet& d) { d.Close(); }, {{"active", 1}}},
        {"next", [](TMemDataSet& d) { d.Next(); }, {{"browse", 1}, {"scrolled", 1}}},
        {"first", [](TMemDataSet& d) { d.Last(); d.First(); }, {{"browse", 2}, {"dataset", 2}}},
        {"edit", [](TMemDataSet& d) { d.Edit(); }, {{"browse", 1}, {"editing", 1}, {"record", 1}}},
        {"set field", [](TMemDataSet& d) { d.Edit(); d.FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("x")); },
         {{"browse", 1}, {"editing", 1}, {"record", 2}}},
        {"post", [](TMemDataSet& d) { d.Edit(); d.Post(); },
         {{"browse", 2}, {"editing", 2}, {"record", 1}, {"update", 1}, {"dataset", 1}}},
        {"disabled controls",
         [](TMemDataSet& d) { d.DisableControls(); d.Next(); d.Next(); d.Edit(); d.Cancel(); d.EnableControls(); },
         {{"dataset", 1}}},
        {"label change", [](TMemDataSet& d) { d.FieldByName(QStringLiteral("ID"))->SetDisplayLabel(QStringLiteral("Číslo")); },
         {{"layout", 1}}},
    };
    for (const NoticeCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The string_view makes this compare text; two const char pointers would compare
        // addresses. The "open" case needs a closed dataset, the others an open one.
        if (std::string_view(c.label) != "open")
            ds->Open();
        else
            ds->Close();
        // Must follow the opening above, or its active notice would be counted in the case.
        link.Reset();
        c.operation(*ds);
        std::map<QString, int> expected;
        for (const auto& [name, count] : c.expected)
            expected[name] = count;
        EXPECT_EQ(link.counts, expected);
        // Ends the edit that "edit" and "set field" leave behind, so the next case starts from
        // browse state.
        if (ds->Active())
            ds->Cancel();
    }
}

TEST_F(DataLinkTest, FieldChangeNamesTheField)
{
    ds->Open();
    ds->Edit();
    // Edit has already sent a record notice, so the field is cleared to make sure the value
    // checked below comes from the assignment.
    link.lastField = nullptr;
    ds->FieldByName(QStringLiteral("ID"))->SetAsInteger(99);
    EXPECT_EQ(link.lastField, ds->FieldByName(QStringLiteral("ID")));
    EXPECT_TRUE(link.Editing());
}

TEST_F(DataLinkTest, BufferWindowFollowsTheActiveRecord)
{
    // The dataset takes its buffer size from the link. With three rows over five records, two
    // moves bring the active row from 0 to 2; the third keeps row 2 and scrolls the window by 1,
    // so it then holds records 2 to 4.
    link.SetBufferCount(3);
    ds->Open();
    EXPECT_EQ(ds->BufferCount(), 3);
    EXPECT_EQ(link.RecordCount(), 3);
    EXPECT_EQ(link.ActiveRecord(), 0);
    ds->Next();
    ds->Next();
    EXPECT_EQ(link.ActiveRecord(), 2);
    ds->Next();
    EXPECT_EQ(link.ActiveRecord(), 2);
    EXPECT_EQ(link.lastScroll, 1);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID"))->AsInteger(), 4);
    // A grid reads each row of its window by making it active for a moment.
    QStringList rows;
    const int saved = link.ActiveRecord();
    for (int i = 0; i < link.RecordCount(); ++i) {
        link.SetActiveRecord(i);
        rows << ds->FieldByName(QStringLiteral("NAME"))->AsString();
    }
    // Field reads follow the active row, so it has to be put back after the loop. Here the loop
    // also ends on row 2, but a window filled past the current record would not.
    link.SetActiveRecord(saved);
    EXPECT_EQ(rows, QStringList({"N2", "N3", "N4"}));
    // Shrinking the window must keep the current record, not the first row of the old window.
    link.SetBufferCount(1);
    EXPECT_EQ(ds->BufferCount(), 1);
    EXPECT_EQ(ds->FieldByName(QStringLiteral("ID"))->AsInteger(), 4);
}

TEST_F(DataLinkTest, EditThroughTheLinkRespectsAutoEditAndReadOnly)
{
    ds->Open();
    source.SetAutoEdit(false);
    EXPECT_FALSE(link.Edit());
    // Auto edit goes back on first, so that the next refusal can only come from the link being
    // read-only.
    source.SetAutoEdit(true);
    link.SetReadOnly(true);
    EXPECT_FALSE(link.Edit());
    EXPECT_EQ(ds->State(), TDataSetState::dsBrowse);
    link.SetReadOnly(false);
    EXPECT_TRUE(link.Edit());
    EXPECT_EQ(ds->State(), TDataSetState::dsEdit);
}

TEST_F(DataLinkTest, DisabledSourceDeactivatesLinks)
{
    ds->Open();
    EXPECT_TRUE(link.Active());
    int stateChanges = 0;
    // Disabling and enabling the source count as one state change each; the Next between them adds
    // none.
    source.OnStateChange = [&](TDataSource*) { ++stateChanges; };
    source.SetEnabled(false);
    EXPECT_FALSE(link.Active());
    ds->Next();
    EXPECT_EQ(link["scrolled"], 0);
    source.SetEnabled(true);
    EXPECT_TRUE(link.Active());
    EXPECT_EQ(stateChanges, 2);
}

TEST_F(DataLinkTest, DestroyedDataSetLeavesTheSource)
{
    ds->Open();
    // The source drops its pointer while the dataset is being destroyed. The fixture's own ds
    // pointer still holds the old address, so nothing after this may use it.
    delete ds;
    EXPECT_EQ(source.DataSet(), nullptr);
    EXPECT_FALSE(link.Active());
}

// Orders (master) with their items (detail).
class MasterDetailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        master = MakePeople(&owner, 3);
        detail = new TMemDataSet(&owner);
        detail->AddFieldDef(QStringLiteral("MASTER_ID"), TFieldType::ftInteger);
        detail->AddFieldDef(QStringLiteral("ITEM"), TFieldType::ftString, 20);
        detail->Open();
        // Only the first element names std::pair; the list type is deduced from it and the other
        // elements convert to it.
        for (auto [id, item] : {std::pair{1, "a1"}, {1, "a2"}, {2, "b1"}, {3, "c1"}, {3, "c2"}, {3, "c3"}})
            detail->AppendRecord({id, QString::fromLatin1(item)});
        masterSource.SetDataSet(master);
        // Detail and master fields pair up, so MASTER_ID is matched with the master's ID. With the
        // master on record 1 the detail shows only a1 and a2.
        detail->SetDetailFields(QStringLiteral("MASTER_ID"));
        detail->SetMasterFields(QStringLiteral("ID"));
        detail->SetMasterSource(&masterSource);
    }

    // Walks the rows visible for the current master record and leaves the detail at its end.
    QStringList Items()
    {
        QStringList items;
        for (detail->First(); !detail->Eof(); detail->Next())
            items << detail->FieldByName(QStringLiteral("ITEM"))->AsString();
        return items;
    }

    TComponent owner;
    TMemDataSet* master = nullptr;
    TMemDataSet* detail = nullptr;
    TDataSource masterSource;
};

TEST_F(MasterDetailTest, DetailFollowsTheMasterRecord)
{
    EXPECT_EQ(Items(), QStringList({"a1", "a2"}));
    // Compared as a difference, because connecting the datasets may already have raised the
    // counter.
    const int before = detail->MasterChanges();
    master->Next();
    EXPECT_EQ(detail->MasterChanges(), before + 1);
    EXPECT_EQ(Items(), QStringList({"b1"}));
    master->Last();
    EXPECT_EQ(Items(), QStringList({"c1", "c2", "c3"}));
    // Counts only the rows of the current master, 3 of the 6 stored.
    EXPECT_EQ(detail->RecordCount(), 3);
}

TEST_F(MasterDetailTest, EditingTheKeyRefreshesAndOtherFieldsDoNot)
{
    master->Edit();
    const int before = detail->MasterChanges();
    master->FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("jiné"));
    EXPECT_EQ(detail->MasterChanges(), before);
    // The detail follows the unposted value: ID goes from 1 to 3 in the edit buffer and the rows
    // of master 3 appear before any Post.
    master->FieldByName(QStringLiteral("ID"))->SetAsInteger(3);
    EXPECT_EQ(detail->MasterChanges(), before + 1);
    EXPECT_EQ(Items(), QStringList({"c1", "c2", "c3"}));
    master->Cancel();
}

TEST_F(MasterDetailTest, ClosingTheMasterDisablesAndLoopsAreRefused)
{
    const int before = detail->MasterChanges();
    master->Close();
    EXPECT_EQ(detail->MasterChanges(), before + 1);
    master->Open();
    TDataSource detailSource;
    detailSource.SetDataSet(detail);
    // The detail already depends on the master, so making the master depend on the detail would
    // close a loop.
    EXPECT_THROW(master->SetMasterSource(&detailSource), EDatabaseError);
    // This would make the detail its own master. The refused call leaves the source on its former
    // dataset.
    EXPECT_THROW(masterSource.SetDataSet(detail), EDatabaseError);
    EXPECT_EQ(masterSource.DataSet(), master);
}

} // namespace
