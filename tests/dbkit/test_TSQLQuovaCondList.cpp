/*
 * Builds trees of conditions, turns them into the text of a WHERE clause and checks joining,
 * copying, storing and filtering. A list joins its conditions by their binds, and a condition may
 * hold a nested list whose text takes the place of its own. Most tests work on lists without a
 * dataset, created with a null owner; key conditions and filtering need an open dataset. Changes
 * travel upwards, from a nested condition to the OnChanged handler and cached text of the list at
 * the top.
 */
#include "dbkit/TSQLQuovaCondList.h"

#include "common/QtPrint.h"
#include "dbkit/support/DataSetFixture.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDate>

namespace {

// The condition belongs to the list, so the returned pointer lasts only as long as the list keeps
// it. Text is read as Latin-1, so the literals stay within ASCII.
TSQLQuovaCond* AddText(TSQLQuovaCondList* list, TSQLQuovaCondBinds bind, const char* text)
{
    TSQLQuovaCond* cond = list->AddCond(bind);
    cond->SetWhereCond(QString::fromLatin1(text));
    return cond;
}

TEST(SQLQuovaCondList, JoinsConditionsByTheirBinds)
{
    // The conditions are added in the given order, which matters because a bind ties a condition
    // to what stands before it.
    struct TCase {
        std::vector<std::pair<TSQLQuovaCondBinds, const char*>> Conds;
        const char* Expected;
    };
    // The AND or OR of the first condition is not written, as nothing precedes it, but its NOT is.
    // cb_All puts all that came before in brackets: a=1 OR b=2 becomes ((a=1) OR (b=2)) before AND
    // (c=3) is added. A text already in brackets gets no second pair. An empty list reads FALSE
    // and so selects nothing.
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
    // Turns the meaning of an empty list round, from FALSE, which selects nothing, to TRUE.
    list.SetEmptyMeansAll(true);
    EXPECT_EQ(list.WhereCond(), QStringLiteral("TRUE"));
    TSQLQuovaCond* first = AddText(&list, cb_AND, "a=1");
    AddText(&list, cb_AND, "b=2");
    // A disabled condition stays in the list but drops out of the text along with its bind, so b=2
    // comes first and loses its AND.
    first->SetDisabled(true);
    EXPECT_EQ(list.WhereCond(), QStringLiteral("(b=2)"));
    // A bind with no flags replaces the contents: the two earlier conditions leave the list, and
    // the pointer in first must not be used from here on.
    AddText(&list, TSQLQuovaCondBinds(), "c=3");
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.WhereCond(), QStringLiteral("(c=3)"));
    // A disabled list yields an empty text, neither TRUE nor FALSE, whatever it holds.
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
    // A copy made outside of a list, taking the nested conditions with it.
    TSQLQuovaCond copy(nullptr, group);
    EXPECT_EQ(copy.SubConds()->WhereCond(), QStringLiteral("(b=2) AND (c=3)"));
    // A change deep in the tree reaches the cached text at the top.
    group->SubConds()->Items(1)->SetWhereCond(QStringLiteral("d=4"));
    EXPECT_EQ(list.WhereCond(), QStringLiteral("(a=1) OR ((b=2) AND (d=4))"));
}

// Uniqueness spans the whole tree, not one list, and ignores case: "STAV" in a nested list
// collides with "Stav" at the top. After the refusal the condition accepts another name.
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
    // The name and value of a key are accepted without a dataset. The error 829 comes only when
    // the text is built.
    cond->SetKeyValue(5);
    try {
        list.WhereCond();
        FAIL() << "no dataset";
    } catch (const ESQLQuovaException& e) {
        EXPECT_EQ(e.ErrorNum(), 829);
    }
}

// Assigning a condition, unlike assigning a list, does not copy the nested list: both conditions
// point to the same one afterwards. The first holder keeps ownership, so the second must lose its
// pointer when the list goes.
TEST(SQLQuovaCondList, AssignedConditionSharesItsNestedList)
{
    TSQLQuovaCondList list(nullptr);
    TSQLQuovaCond* group = list.AddCond(cb_OR);
    group->SetDisabled(true);
    AddText(group->SubConds(), cb_AND, "b=2");
    TSQLQuovaCondList other(nullptr);
    TSQLQuovaCond* target = AddText(&other, cb_AND, "x=9");
    // Own text and nested conditions that the assignment has to displace; neither x=9 nor stale=1
    // may turn up later.
    AddText(target->SubConds(), cb_AND, "stale=1");
    int changes = 0;
    other.OnChanged = [&](TObject*) { ++changes; };

    target->Assign(group);
    // One assignment changes several properties but is reported once.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(target->SubConds(), group->SubConds());
    EXPECT_EQ(target->Bind(), TSQLQuovaCondBinds(cb_OR));
    EXPECT_TRUE(target->Disabled());
    EXPECT_EQ(target->WhereCond(), QString());
    target->SetDisabled(false);
    // The inner brackets come from the nested list's condition, the outer ones from the condition
    // that holds the list.
    EXPECT_EQ(other.WhereCond(), QStringLiteral("((b=2))"));

    // The list belongs to its first holder; the other one forgets it.
    list.ClearConditions();
    EXPECT_FALSE(target->HasSubConds());
    // The condition is still in the list but has nothing to say, which gives an empty text and not
    // the FALSE of an empty list.
    EXPECT_EQ(other.WhereCond(), QString());
}

TEST(SQLQuovaCondList, AssigningAListThatHoldsTheTargetIsRefused)
{
    TSQLQuovaCondList list(nullptr);
    TSQLQuovaCond* group = list.AddCond(cb_AND);
    TSQLQuovaCond* inner = AddText(group->SubConds(), cb_AND, "a=1");
    // The condition lies inside the very list it would share, so the tree would contain itself and
    // building its text would never end. The refusal comes before anything is changed, as the
    // unchanged text shows.
    EXPECT_THROW(inner->Assign(group), EInvalidOperation);
    EXPECT_EQ(list.WhereCond(), QStringLiteral("((a=1))"));
}

TEST(SQLQuovaCondList, AssigningFromInsideTheTargetKeepsTheSourceAlive)
{
    // A condition takes the place of its own holder's contents...
    TSQLQuovaCondList list(nullptr);
    TSQLQuovaCond* group = list.AddCond(cb_AND);
    TSQLQuovaCond* inner = AddText(group->SubConds(), cb_OR, "a=1");
    // The source sits in the nested list that this assignment throws away, so its text and bind
    // must be taken over before that list goes. The pointer in inner is of no use afterwards.
    group->Assign(inner);
    EXPECT_EQ(list.WhereCond(), QStringLiteral("(a=1)"));
    EXPECT_EQ(group->Bind(), TSQLQuovaCondBinds(cb_OR));

    // ...and a list the conditions of a list nested in it.
    TSQLQuovaCondList outer(nullptr);
    TSQLQuovaCond* holder = outer.AddCond(cb_AND);
    AddText(holder->SubConds(), cb_AND, "b=2");
    AddText(holder->SubConds(), cb_OR, "c=3");
    // The same trap one level higher: clearing outer first would destroy holder and with it the
    // two conditions about to be copied.
    outer.Assign(holder->SubConds());
    EXPECT_EQ(outer.Count(), 2);
    EXPECT_EQ(outer.WhereCond(), QStringLiteral("(b=2) OR (c=3)"));
}

TEST(SQLQuovaCondList, AssignedListCopiesFlagsAndConditions)
{
    TSQLQuovaCondList source(nullptr);
    source.SetEmptyMeansAll(true);
    source.SetFromActive(true);
    // Disabled on purpose: it has to be copied as disabled, which shows in a count of 2 while a=1
    // is missing from the text.
    AddText(&source, cb_AND, "a=1")->SetDisabled(true);
    TSQLQuovaCond* group = source.AddCond(cb_OR);
    AddText(group->SubConds(), cb_AND, "b=2");
    AddText(group->SubConds(), cb_NOT, "c=3");
    TSQLQuovaCondList target(nullptr);
    AddText(&target, cb_AND, "old=1");
    int changes = 0;
    target.OnChanged = [&](TObject*) { ++changes; };

    target.Assign(&source);
    // The number of reports is left open here; a list assignment may report more than once.
    EXPECT_GT(changes, 0);
    EXPECT_TRUE(target.EmptyMeansAll());
    EXPECT_TRUE(target.FromActive());
    ASSERT_EQ(target.Count(), 2);
    EXPECT_EQ(target.WhereCond(), source.WhereCond());
    EXPECT_EQ(target.WhereCond(), QStringLiteral("((b=2) AND NOT (c=3))"));
    // Copies, not the same conditions.
    EXPECT_NE(target.Items(1)->SubConds(), group->SubConds());
    // Emptying the source's nested list leaves the copy with its two conditions, so nothing is
    // shared as it is when a single condition is assigned.
    group->SubConds()->ClearConditions();
    EXPECT_EQ(target.Items(1)->SubConds()->Count(), 2);
    EXPECT_THROW(target.Assign(nullptr), EConvertError);
}

// Writes a condition or a list into bytes. Equal bytes serve as a test of equality that covers all
// stored fields at once.
QByteArray Stored(const TSQLQuovaCustomCond& cond)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    cond.WriteState(out);
    return bytes;
}

// The counterpart of Stored. Errors in the data leave it as exceptions, so callers can check what
// the target still holds.
void Load(TSQLQuovaCustomCond& cond, const QByteArray& bytes)
{
    QDataStream in(bytes);
    cond.ReadState(in);
}

TEST(SQLQuovaCondList, StoredListReadsBackAsItWas)
{
    TSQLQuovaCondList source(nullptr);
    source.SetName(QStringLiteral("Filtr"));
    source.SetEmptyMeansAll(true);
    source.SetFromActive(true);
    TSQLQuovaCond* key = source.AddCond(cb_AND);
    key->SetName(QStringLiteral("Datum"));
    key->SetKeyName(QStringLiteral("datum"));
    key->SetKeyValue(QDate(2026, 12, 16));
    key->SetOptions(loCaseInsensitive);
    key->SetHint(QStringLiteral("Datum vystavení"));
    TSQLQuovaCond* group = source.AddCond(TSQLQuovaCondBinds(cb_OR) | cb_NOT);
    // The doubled quote belongs to the SQL text and has to come through storing untouched.
    AddText(group->SubConds(), cb_AND, "b='it''s'")->SetName(QStringLiteral("Text"));
    AddText(group->SubConds(), cb_OR, "c=3")->SetDisabled(true);

    TSQLQuovaCondList target(nullptr);
    AddText(&target, cb_AND, "old=1");
    int changes = 0;
    target.OnChanged = [&](TObject*) { ++changes; };
    Load(target, Stored(source));

    // Reading clears the old condition and adds new ones at two levels, yet the list reports it as
    // a single change.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(target.Name(), QStringLiteral("Filtr"));
    EXPECT_TRUE(target.EmptyMeansAll());
    EXPECT_TRUE(target.FromActive());
    ASSERT_EQ(target.Count(), 2);
    const TSQLQuovaCustomCond* readKey = target.Items(0);
    EXPECT_EQ(readKey->Name(), QStringLiteral("Datum"));
    EXPECT_EQ(readKey->KeyName(), QStringLiteral("datum"));
    // Compared as a QVariant, so the value has to come back as a date and not as its text.
    EXPECT_EQ(readKey->KeyValue(), QVariant(QDate(2026, 12, 16)));
    EXPECT_EQ(readKey->Options(), int(loCaseInsensitive));
    EXPECT_EQ(readKey->Hint(), QStringLiteral("Datum vystavení"));
    EXPECT_EQ(readKey->Bind(), TSQLQuovaCondBinds(cb_AND));
    TSQLQuovaCustomCond* readGroup = target.Items(1);
    EXPECT_EQ(readGroup->Bind(), TSQLQuovaCondBinds(cb_OR) | cb_NOT);
    // c=3 is missing because its condition was stored as disabled, which the next check confirms.
    EXPECT_EQ(readGroup->SubConds()->WhereCond(), QStringLiteral("(b='it''s')"));
    EXPECT_TRUE(readGroup->SubConds()->Items(1)->Disabled());
    EXPECT_EQ(Stored(target), Stored(source));
}

// A text as QDataStream writes the characters of a QString.
QByteArray Utf16(const char* text)
{
    // QDataStream writes the high byte first, so an ASCII character becomes a zero byte and the
    // character itself. The length that precedes a stored string is not produced here, so a
    // replacement must be as long as the text it replaces, like "Hint" and "Hunt".
    QByteArray bytes;
    for (const char* c = text; *c; ++c)
        bytes.append('\0').append(*c);
    return bytes;
}

TEST(SQLQuovaCondList, DamagedStoredConditionsAreRefused)
{
    TSQLQuovaCondList source(nullptr);
    TSQLQuovaCond* first = AddText(&source, cb_AND, "a=1");
    first->SetName(QStringLiteral("Prvni"));
    AddText(first->SubConds(), cb_AND, "b=2")->SetName(QStringLiteral("Druhy"));
    const QByteArray bytes = Stored(source);

    TSQLQuovaCondList target(nullptr);
    AddText(&target, cb_AND, "kept=1");
    // Three bytes short, the data ends in the middle of a description. The list must first read it
    // to the end and only then replace its contents, or kept=1 would be lost.
    EXPECT_THROW(Load(target, bytes.left(bytes.size() - 3)), EStreamError);
    EXPECT_EQ(target.WhereCond(), QStringLiteral("(kept=1)"));
    QByteArray unknown = bytes;
    EXPECT_THROW(Load(target, unknown.replace(Utf16("Hint"), Utf16("Hunt"))), EStreamError);
    QByteArray twice = bytes;
    try {
        // Both names have five letters, so the data stays well formed and fails only on the rule
        // that names are unique in the tree without regard to case.
        Load(target, twice.replace(Utf16("Druhy"), Utf16("PRVNI")));
        FAIL() << "a name used twice";
    } catch (const ESQLQuovaException& e) {
        EXPECT_EQ(e.ErrorNum(), 830);
    }
    // Nesting without end is no description the conditions wrote.
    QByteArray deep;
    QDataStream out(&deep, QIODevice::WriteOnly);
    // The reader has to stop at some depth by itself and raise the same error as for other damage,
    // instead of following 5000 levels down.
    for (int level = 0; level < 5000; ++level)
        out << QString() << qint32(1);
    EXPECT_THROW(Load(target, deep), EStreamError);
    // A sound description still reads after the failures.
    Load(target, bytes);
    // The condition read back has both a text and a nested list with b=2; its own text wins.
    EXPECT_EQ(target.WhereCond(), QStringLiteral("(a=1)"));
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
    // Conditions added to the list do not filter by themselves: all 10 records remain until
    // SetFiltrate turns the filter on.
    EXPECT_EQ(Data->RecordCount(), 10);
    int changes = 0;
    Data->OnCondListChanged = [&](TDataSet*) { ++changes; };
    list->SetFiltrate(true);
    EXPECT_EQ(Data->RecordCount(), 3);
    // While filtering is on, a change to the list refills the dataset at once: the three records
    // over 70 are joined by the one with id 1.
    AddText(list, cb_OR, "id = 1");
    EXPECT_EQ(Data->RecordCount(), 4);
    EXPECT_GT(changes, 0);
    list->SetFiltrate(false);
    EXPECT_EQ(Data->RecordCount(), 10);
    TSQLQuovaCond* key = list->AddCond(cb_AND);
    key->SetKeyName(QStringLiteral("nazev"));
    key->SetKeyValue(QStringLiteral("z9"));
    key->SetOptions(loCaseInsensitive);
    // Ignoring case puts UPPER around the column and stores the value in capitals, z9 becoming
    // 'Z9'. The column name is quoted with backquotes. Only the end is compared, as the two
    // earlier conditions are still in front.
    EXPECT_TRUE(list->WhereCond().endsWith(QStringLiteral("AND (UPPER(`nazev`)='Z9')")));
    Data->Close();
    // The list belongs to one opening of the dataset, so its conditions, and pointers such as key,
    // do not outlive Close.
    EXPECT_EQ(list->Count(), 0);
}

} // namespace
