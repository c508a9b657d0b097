/*
 * Drives an in-memory dataset through opening, moving, editing, posting, searching, filtering and
 * field creation, and checks the values, states, errors and event order that result. Most tests
 * share a fixture that starts in browse state on the first of three records, and change that one
 * dataset step by step, so the order of statements matters. Field values are read and written
 * through the current record, which is why many checks look at NAME to learn where the dataset
 * stands. The tests of field classes and name matching build their own datasets, because they need
 * other field definitions.
 */
#include "common/QtPrint.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TNumericFields.h"
#include "platform/data/TStringFields.h"
#include "platform/support/TMemDataSet.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Three records (1 A, 2 B, 3 C) over ID and a required NAME; every dataset
// event is written to the log by its name.
class DataSetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The name appears at the front of the error text for an unknown field, which one test
        // compares word for word.
        ds.SetName(QStringLiteral("Adresy"));
        ds.AddFieldDef(QStringLiteral("ID"), TFieldType::ftInteger);
        // The last argument makes NAME required, so a Post with it empty fails.
        ds.AddFieldDef(QStringLiteral("NAME"), TFieldType::ftString, 20, true);
        ds.Open();
        for (auto [id, name] : {std::pair{1, "A"}, {2, "B"}, {3, "C"}})
            ds.AppendRecord({id, QString::fromLatin1(name)});
        ds.First();
        // Attached last, so the events of the set-up itself stay out of the log.
        Hook();
    }

    void Hook()
    {
        // Builds one handler per event. The inner lambda copies the name pointer, which stays
        // valid because it points to a string literal.
        auto log = [this](const char* name) {
            return [this, name](TDataSet*) { events.push_back(QString::fromLatin1(name)); };
        };
        ds.BeforeOpen = log("BeforeOpen");
        ds.AfterOpen = log("AfterOpen");
        ds.BeforeClose = log("BeforeClose");
        ds.AfterClose = log("AfterClose");
        ds.BeforeInsert = log("BeforeInsert");
        ds.AfterInsert = log("AfterInsert");
        ds.BeforeEdit = log("BeforeEdit");
        ds.AfterEdit = log("AfterEdit");
        ds.BeforePost = log("BeforePost");
        ds.AfterPost = log("AfterPost");
        ds.BeforeCancel = log("BeforeCancel");
        ds.AfterCancel = log("AfterCancel");
        ds.BeforeDelete = log("BeforeDelete");
        ds.AfterDelete = log("AfterDelete");
        ds.BeforeScroll = log("BeforeScroll");
        ds.AfterScroll = log("AfterScroll");
        ds.BeforeRefresh = log("BeforeRefresh");
        ds.AfterRefresh = log("AfterRefresh");
        ds.OnNewRecord = log("NewRecord");
    }

public:
    QString Name() { return ds.FieldByName(QStringLiteral("NAME"))->AsString(); }
    // Public because the case table calls it through a DataSetTest reference; C++ refuses that for
    // a protected member, even inside a test class derived from the fixture.
    TField* F(const char* name) { return ds.FieldByName(QString::fromLatin1(name)); }

    std::vector<QString> events;
    // Declared after the log, so it is destroyed first and a handler run during its destruction
    // still has a list to write to.
    TMemDataSet ds;
};

// The expected list is the exact order of events, and the state is the one right after the
// operation, before the loop cleans up.
struct EventCase {
    const char* label;
    std::function<void(DataSetTest&, TMemDataSet&)> operation;
    QStringList expected;
    TDataSetState state;
};

// Leaving a record by Next posts a modified edit but cancels an untouched one. Cancelling an
// insert ends with AfterScroll, since the dataset returns to another record, while cancelling an
// edit stays in place and sends none. Delete during an insert only cancels it and removes no
// stored record.
TEST_F(DataSetTest, OperationsFireEventsInOrder)
{
    // The cases share one dataset and their changes stay. The "delete" case removes record A, so
    // the later ones run on two records, and those calling Next still need a second record to move
    // to.
    const EventCase cases[] = {
        {"close", [](auto&, TMemDataSet& d) { d.Close(); },
         {"BeforeClose", "AfterClose"}, TDataSetState::dsInactive},
        {"reopen", [](auto&, TMemDataSet& d) { d.Close(); d.Open(); },
         {"BeforeClose", "AfterClose", "BeforeOpen", "AfterOpen", "AfterScroll"},
         TDataSetState::dsBrowse},
        {"next", [](auto&, TMemDataSet& d) { d.Next(); },
         {"BeforeScroll", "AfterScroll"}, TDataSetState::dsBrowse},
        {"edit", [](auto&, TMemDataSet& d) { d.Edit(); },
         {"BeforeEdit", "AfterEdit"}, TDataSetState::dsEdit},
        {"edit and post", [](auto&, TMemDataSet& d) { d.Edit(); d.Post(); },
         {"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost"}, TDataSetState::dsBrowse},
        {"insert", [](auto&, TMemDataSet& d) { d.Insert(); },
         {"BeforeInsert", "BeforeScroll", "NewRecord", "AfterInsert", "AfterScroll"},
         TDataSetState::dsInsert},
        {"append and cancel", [](auto&, TMemDataSet& d) { d.Append(); d.Cancel(); },
         {"BeforeInsert", "BeforeScroll", "NewRecord", "AfterInsert", "AfterScroll",
          "BeforeCancel", "AfterCancel", "AfterScroll"},
         TDataSetState::dsBrowse},
        {"delete", [](auto&, TMemDataSet& d) { d.Delete(); },
         {"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}, TDataSetState::dsBrowse},
        {"modified edit posts on scroll",
         [](auto& t, TMemDataSet& d) { d.Edit(); t.F("NAME")->SetAsString(QStringLiteral("X")); d.Next(); },
         {"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"},
         TDataSetState::dsBrowse},
        {"unmodified edit cancels on scroll", [](auto&, TMemDataSet& d) { d.Edit(); d.Next(); },
         {"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel", "BeforeScroll", "AfterScroll"},
         TDataSetState::dsBrowse},
        {"refresh", [](auto&, TMemDataSet& d) { d.Refresh(); },
         {"BeforeRefresh", "AfterRefresh"}, TDataSetState::dsBrowse},
        {"delete while inserting cancels", [](auto&, TMemDataSet& d) { d.Insert(); d.Delete(); },
         {"BeforeInsert", "BeforeScroll", "NewRecord", "AfterInsert", "AfterScroll",
          "BeforeCancel", "AfterCancel", "AfterScroll"},
         TDataSetState::dsBrowse},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Needed after the "close" case, because First throws on a closed dataset.
        if (!ds.Active())
            ds.Open();
        ds.First();
        // Cleared after First, so that only the operation's own events are compared.
        events.clear();
        c.operation(*this, ds);
        EXPECT_EQ(QStringList(events.begin(), events.end()), c.expected);
        EXPECT_EQ(ds.State(), c.state);
        // Ends an edit or insert that a case leaves open; a closed dataset is left alone.
        if (ds.State() != TDataSetState::dsInactive)
            ds.Cancel();
    }
}

TEST_F(DataSetTest, NavigationSetsBofEofAndRecNo)
{
    EXPECT_TRUE(ds.Bof());
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(ds.RecordCount(), 3);
    // MoveBy returns the distance really moved: asked for 5 from record 1 of 3, it moves 2, stops
    // on C and sets Eof.
    EXPECT_EQ(ds.MoveBy(5), 2);
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(Name(), "C");
    ds.Prior();
    EXPECT_FALSE(ds.Eof());
    EXPECT_EQ(Name(), "B");
    ds.Last();
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.RecNo(), 3);
    // Record numbers start at 1, so 2 is B.
    ds.SetRecNo(2);
    EXPECT_EQ(Name(), "B");
    ds.First();
    // Moving back from the first record is no error; the dataset stays on A with Bof set.
    ds.Prior();
    EXPECT_TRUE(ds.Bof());
    EXPECT_EQ(Name(), "A");
}

TEST_F(DataSetTest, InsertGoesBeforeCurrentAndAppendAtEnd)
{
    // Moves to B, so the inserted record lands between A and B. The appended one goes to the end
    // wherever the dataset stands.
    ds.Next();
    ds.InsertRecord({10, QStringLiteral("I")});
    ds.AppendRecord({11, QStringLiteral("Z")});
    QStringList names;
    for (ds.First(); !ds.Eof(); ds.Next())
        names << Name();
    EXPECT_EQ(names, QStringList({"A", "I", "B", "C", "Z"}));
}

TEST_F(DataSetTest, EmptyDataSet)
{
    TMemDataSet empty;
    empty.AddFieldDef(QStringLiteral("ID"), TFieldType::ftInteger);
    empty.Open();
    EXPECT_TRUE(empty.IsEmpty());
    // An empty dataset is at both ends at once, and its fields read as null instead of failing.
    EXPECT_TRUE(empty.Bof());
    EXPECT_TRUE(empty.Eof());
    EXPECT_TRUE(empty.FieldByName(QStringLiteral("ID"))->IsNull());
    EXPECT_THROW(empty.Delete(), EDatabaseError);
    empty.Edit(); // nothing to edit: inserts
    EXPECT_EQ(empty.State(), TDataSetState::dsInsert);
    empty.FieldByName(QStringLiteral("ID"))->SetAsInteger(7);
    empty.Post();
    EXPECT_FALSE(empty.IsEmpty());
    EXPECT_EQ(empty.FieldByName(QStringLiteral("ID"))->AsInteger(), 7);
}

TEST_F(DataSetTest, WritingOutsideEditStateIsRefused)
{
    // The dataset is open but only browsing, and a field can be written only in an edit or insert
    // state.
    EXPECT_THROW(F("NAME")->SetAsString(QStringLiteral("X")), EDatabaseError);
    ds.Close();
    EXPECT_THROW(ds.First(), EDatabaseError);
}

TEST_F(DataSetTest, ReadOnlyDataSetAndFieldRefuseChanges)
{
    // A read-only field blocks writes to itself alone; Edit on the dataset still succeeds.
    F("ID")->SetReadOnly(true);
    ds.Edit();
    EXPECT_THROW(F("ID")->SetAsInteger(5), EDatabaseError);
    ds.Cancel();
    // On the whole dataset, read-only stops Edit and Append before the state changes, as the last
    // check shows.
    ds.SetReadOnly(true);
    EXPECT_THROW(ds.Edit(), EDatabaseError);
    EXPECT_THROW(ds.Append(), EDatabaseError);
    EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
}

TEST_F(DataSetTest, RequiredFieldEmptyKeepsRecordInEdit)
{
    ds.Append();
    F("ID")->SetAsInteger(9);
    // A try block instead of EXPECT_THROW, because the message is compared too.
    try {
        ds.Post();
        FAIL() << "Post accepted an empty required field";
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message(), "Pole 'NAME' musí mít hodnotu");
    }
    // A failed Post loses nothing: the insert stays open with ID 9 typed in and the store still
    // holds 3 records. Filling in NAME is then enough for the next Post.
    EXPECT_EQ(ds.State(), TDataSetState::dsInsert);
    EXPECT_EQ(F("ID")->AsInteger(), 9);
    EXPECT_EQ(ds.StoredCount(), 3);
    F("NAME")->SetAsString(QStringLiteral("D"));
    ds.Post();
    EXPECT_EQ(ds.StoredCount(), 4);
}

TEST_F(DataSetTest, PostErrorHandlerDecides)
{
    int calls = 0;
    // The handler may change the record before it asks for a retry. Post then tries again inside
    // the same call, so it returns normally after a single handler call.
    ds.OnPostError = [&](TDataSet*, EDatabaseError&, TDataAction& action) {
        // Fix the record and retry once, then abort.
        ++calls;
        if (calls == 1) {
            ds.FieldByName(QStringLiteral("NAME"))->SetAsString(QStringLiteral("opraveno"));
            action = TDataAction::daRetry;
        } else {
            action = TDataAction::daAbort;
        }
    };
    ds.Edit();
    // Clearing a required field is accepted during the edit; the value is only checked at Post.
    F("NAME")->Clear();
    ds.Post();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Name(), "opraveno");
    ds.Edit();
    F("NAME")->Clear();
    F("NAME")->SetRequired(true);
    ds.OnPostError = [](TDataSet*, EDatabaseError&, TDataAction& action) {
        action = TDataAction::daAbort;
    };
    // daAbort turns the database error into EAbort and leaves the record in edit state.
    EXPECT_THROW(ds.Post(), EAbort);
    EXPECT_EQ(ds.State(), TDataSetState::dsEdit);
}

TEST_F(DataSetTest, WrongFieldNameIsAClearError)
{
    // FindField returns null for an unknown name, while FieldByName throws. Both ignore letter
    // case.
    EXPECT_EQ(ds.FindField(QStringLiteral("nic")), nullptr);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("name")), F("NAME"));
    try {
        ds.FieldByName(QStringLiteral("NAZEV"));
        FAIL();
    } catch (const EDatabaseError& error) {
        EXPECT_EQ(error.Message(), "Adresy: Pole 'NAZEV' nebylo nalezeno");
    }
}

// A bookmark stands for a record, not a position. B moves from second to third place after the
// insert and back after the delete, and its bookmark finds it each time; only deleting B itself
// makes the bookmark invalid.
TEST_F(DataSetTest, BookmarksSurviveInsertsAndDeletes)
{
    ds.Next();
    const TBookmark b = ds.GetBookmark();
    ds.Last();
    const TBookmark c = ds.GetBookmark();
    EXPECT_LT(ds.CompareBookmarks(b, c), 0);
    // An empty bookmark sorts before any real one.
    EXPECT_LT(ds.CompareBookmarks(TBookmark(), b), 0);
    ds.First();
    ds.InsertRecord({0, QStringLiteral("nový")});
    ds.GotoBookmark(b);
    EXPECT_EQ(Name(), "B");
    ds.First();
    // Removes the record just inserted in front, not A.
    ds.Delete();
    EXPECT_TRUE(ds.BookmarkValid(b));
    ds.GotoBookmark(b);
    EXPECT_EQ(Name(), "B");
    ds.Delete();
    EXPECT_EQ(Name(), "C");
    EXPECT_FALSE(ds.BookmarkValid(b));
    // The failed jump leaves the dataset on C.
    EXPECT_THROW(ds.GotoBookmark(b), EDatabaseError);
    EXPECT_EQ(Name(), "C");
}

TEST_F(DataSetTest, OldValueAndModified)
{
    ds.Edit();
    // Edit alone does not count as a modification; the first assignment does.
    EXPECT_FALSE(ds.Modified());
    F("NAME")->SetAsString(QStringLiteral("nové"));
    EXPECT_TRUE(ds.Modified());
    // The old value stays readable beside the new one while the edit is open, and Cancel brings it
    // back.
    EXPECT_EQ(F("NAME")->OldValue(), QVariant(QStringLiteral("A")));
    EXPECT_EQ(F("NAME")->NewValue(), QVariant(QStringLiteral("nové")));
    ds.Cancel();
    EXPECT_EQ(Name(), "A");
}

TEST_F(DataSetTest, FieldEventsValidateAndChange)
{
    QStringList log;
    // Runs before the new value is accepted, yet AsString already reads that value here. Throwing
    // keeps the former value "ok" and skips OnChange.
    F("NAME")->OnValidate = [&](TField* f) {
        log << "validate " + f->AsString();
        if (f->AsString() == u"zakázáno")
            throw EDatabaseError(QStringLiteral("nelze"));
    };
    F("NAME")->OnChange = [&](TField* f) { log << "change " + f->AsString(); };
    ds.Edit();
    F("NAME")->SetAsString(QStringLiteral("ok"));
    EXPECT_THROW(F("NAME")->SetAsString(QStringLiteral("zakázáno")), EDatabaseError);
    EXPECT_EQ(Name(), "ok");
    EXPECT_EQ(log, QStringList({"validate ok", "change ok", "validate zakázáno"}));
}

// A string key can match an integer field, as "3" finds ID 3. With several key fields, one record
// must match every value in the list.
TEST_F(DataSetTest, LocateAndLookup)
{
    struct Case {
        QString keys;
        QVariant values;
        TLocateOptions options;
        bool found;
        const char* name;
    };
    const Case cases[] = {
        {QStringLiteral("ID"), 2, {}, true, "B"},
        {QStringLiteral("ID"), QStringLiteral("3"), {}, true, "C"},
        {QStringLiteral("NAME"), QStringLiteral("c"), {}, false, "A"},
        {QStringLiteral("NAME"), QStringLiteral("c"), loCaseInsensitive, true, "C"},
        {QStringLiteral("ID;NAME"), QVariantList{2, QStringLiteral("B")}, {}, true, "B"},
        {QStringLiteral("ID;NAME"), QVariantList{2, QStringLiteral("C")}, {}, false, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.toStdString() + " " + c.values.toString().toStdString());
        // A failed Locate leaves the dataset where it was, so starting from A makes "A" the
        // expected name for each miss.
        ds.First();
        EXPECT_EQ(ds.Locate(c.keys, c.values, c.options), c.found);
        EXPECT_EQ(Name(), c.name);
    }
    ds.AppendRecord({4, QStringLiteral("Bartoš")});
    ds.First();
    // With a partial key the value only has to begin with the text: "bar" passes over B and finds
    // Bartoš.
    EXPECT_TRUE(ds.Locate(QStringLiteral("NAME"), QStringLiteral("bar"),
                          TLocateOptions(loCaseInsensitive) | loPartialKey));
    EXPECT_EQ(F("ID")->AsInteger(), 4);
    ds.First();
    // Lookup reads a value from another record without moving, so the dataset is still on A
    // afterwards. A miss gives an invalid QVariant.
    EXPECT_EQ(ds.Lookup(QStringLiteral("ID"), 3, QStringLiteral("NAME")), QVariant(QStringLiteral("C")));
    EXPECT_FALSE(ds.Lookup(QStringLiteral("ID"), 99, QStringLiteral("NAME")).isValid());
    EXPECT_EQ(Name(), "A");
    // Two key fields with a single value is an error, not a miss.
    EXPECT_THROW(ds.Locate(QStringLiteral("ID;NAME"), 1, {}), EDatabaseError);
}

TEST_F(DataSetTest, FilterRecordHidesRecords)
{
    // While the handler runs, the dataset's fields read the record being tested, not the current
    // one.
    ds.OnFilterRecord = [](TDataSet* d, bool& accept) {
        accept = d->FieldByName(QStringLiteral("ID"))->AsInteger() != 2;
    };
    ds.SetFilteredValue(true);
    QStringList names;
    for (ds.First(); !ds.Eof(); ds.Next())
        names << Name();
    EXPECT_EQ(names, QStringList({"A", "C"}));
    // The count covers accepted records only, so turning the filter off brings it back to 3.
    EXPECT_EQ(ds.RecordCount(), 2);
    ds.SetFilteredValue(false);
    EXPECT_EQ(ds.RecordCount(), 3);
}

TEST_F(DataSetTest, CalculatedAndLookupFieldsFollowTheRecord)
{
    TMemDataSet codes;
    codes.AddFieldDef(QStringLiteral("KOD"), TFieldType::ftInteger);
    codes.AddFieldDef(QStringLiteral("TEXT"), TFieldType::ftString, 30);
    codes.Open();
    // Code 2 is left out on purpose, so the lookup for record B has nothing to find and reads as
    // empty text.
    codes.AppendRecord({1, QStringLiteral("jedna")});
    codes.AppendRecord({3, QStringLiteral("tři")});

    // Closing removes the default fields. The ones made below replace them, so ID and NAME have to
    // be created from their definitions as well.
    ds.Close();
    for (int i = 0; i < ds.FieldDefs()->Count(); ++i)
        ds.FieldDefs()->Items(i)->CreateField(&ds, &ds);
    auto* twice = new TIntegerField(&ds);
    twice->SetFieldName(QStringLiteral("TWICE"));
    twice->SetFieldKind(TFieldKind::fkCalculated);
    twice->SetDataSet(&ds);
    auto* text = new TStringField(&ds);
    text->SetFieldName(QStringLiteral("TEXT"));
    text->SetFieldKind(TFieldKind::fkLookup);
    // The current ID is searched in KOD of the code table, and TEXT of the matching row becomes
    // the value: ID 3 gives "tři".
    text->SetLookupDataSet(&codes);
    text->SetKeyFields(QStringLiteral("ID"));
    text->SetLookupKeyFields(QStringLiteral("KOD"));
    text->SetLookupResultField(QStringLiteral("TEXT"));
    text->SetDataSet(&ds);
    int calcCalls = 0;
    ds.OnCalcFields = [&](TDataSet* d) {
        ++calcCalls;
        // Calculated fields may be written here although the dataset is only browsing.
        d->FieldByName(QStringLiteral("TWICE"))->SetAsInteger(d->FieldByName(QStringLiteral("ID"))->AsInteger() * 2);
    };
    ds.Open();
    EXPECT_GT(calcCalls, 0);
    std::vector<std::pair<int, QString>> seen;
    for (ds.First(); !ds.Eof(); ds.Next())
        seen.emplace_back(twice->AsInteger(), text->AsString());
    const std::vector<std::pair<int, QString>> expected = {
        {2, QStringLiteral("jedna")}, {4, QString()}, {6, QStringLiteral("tři")}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(ds.FindField(QStringLiteral("TEXT")) == text);
    ds.First();
    ds.Edit();
    // Both derived fields follow the unposted key at once: ID 3 gives 6 and "tři" before any Post,
    // and Cancel returns to 2.
    F("ID")->SetAsInteger(3);
    EXPECT_EQ(twice->AsInteger(), 6);
    EXPECT_EQ(text->AsString(), "tři");
    ds.Cancel();
    EXPECT_EQ(twice->AsInteger(), 2);
}

TEST_F(DataSetTest, LookupFieldWithoutSettingsIsRefusedOnOpen)
{
    ds.Close();
    ds.FieldDefs()->Items(0)->CreateField(&ds, &ds);
    auto* text = new TStringField(&ds);
    text->SetFieldName(QStringLiteral("TEXT"));
    // Marked as a lookup but given no lookup dataset or key fields. Open has to refuse it and
    // leave the dataset closed.
    text->SetFieldKind(TFieldKind::fkLookup);
    text->SetDataSet(&ds);
    EXPECT_THROW(ds.Open(), EDatabaseError);
    EXPECT_FALSE(ds.Active());
}

TEST_F(DataSetTest, DefaultFieldsComeAndGoWithOpening)
{
    EXPECT_TRUE(ds.DefaultFields());
    EXPECT_EQ(ds.FieldCount(), 2);
    EXPECT_EQ(F("NAME")->ClassName(), "TStringField");
    EXPECT_EQ(F("NAME")->Size(), 20);
    EXPECT_TRUE(F("NAME")->Required());
    // Field numbers start at 1.
    EXPECT_EQ(F("ID")->FieldNo(), 1);
    ds.Close();
    // Default fields last only while the dataset is open, so a pointer to one must not be kept
    // past Close.
    EXPECT_EQ(ds.FieldCount(), 0);
}

// Makes its own class for integer columns, as a system dataset does.
class OwnIntegerField : public TIntegerField {
public:
    using TIntegerField::TIntegerField;
};

class OwnFieldsDataSet : public TMemDataSet {
public:
    // Returns a function that creates the field for a given owner. Only integer columns are
    // replaced; other types keep the base class's choice.
    TFieldClass GetFieldClass(TFieldType type) const override
    {
        if (type == TFieldType::ftInteger)
            return [](TComponent* owner) -> TField* { return new OwnIntegerField(owner); };
        return TMemDataSet::GetFieldClass(type);
    }
};

TEST(DataSetFields, DefaultFieldsUseTheDataSetsClasses)
{
    OwnFieldsDataSet ds;
    ds.AddFieldDef(QStringLiteral("ID"), TFieldType::ftInteger);
    ds.AddFieldDef(QStringLiteral("KOD"), TFieldType::ftFixedChar, 3);
    ds.AddFieldDef(QStringLiteral("X"), TFieldType::ftUnknown);
    // A column of unknown type stops the opening. Once marked hidden it is skipped, so the second
    // Open succeeds and X gets no field.
    EXPECT_THROW(ds.Open(), EDatabaseError);
    ds.FieldDefs()->Items(2)->SetAttributes(faHiddenCol);
    ds.Open();
    EXPECT_NE(dynamic_cast<OwnIntegerField*>(ds.FieldByName(QStringLiteral("ID"))), nullptr);
    EXPECT_EQ(ds.FieldByName(QStringLiteral("KOD"))->DataType(), TFieldType::ftFixedChar);
    EXPECT_EQ(ds.FindField(QStringLiteral("X")), nullptr);
}

TEST(DataSetFields, NamesMatchWholeIgnoringTheCaseOfAnyLetter)
{
    TMemDataSet ds;
    ds.AddFieldDef(QStringLiteral("NÁZEV"), TFieldType::ftString, 20);
    // Begins with the whole of the other name, so a match on a prefix alone would show up.
    ds.AddFieldDef(QStringLiteral("NÁZEV_EXT"), TFieldType::ftString, 20);
    // A name that differs only in letter case counts as a duplicate, accented letters included.
    EXPECT_THROW(ds.AddFieldDef(QStringLiteral("název"), TFieldType::ftString, 20), EDatabaseError);
    ds.Open();
    struct TCase {
        const char* Name;
        int Index;
    };
    for (const TCase& c : {TCase{"název", 0}, TCase{"Název_Ext", 1}, TCase{"NÁZE", -1}, TCase{"NÁZEV ", -1},
                           TCase{"NAZEV", -1}, TCase{"", -1}}) {
        const QString name = QString::fromUtf8(c.Name);
        // Accents, trailing spaces and missing letters all count as differences: "NAZEV", "NÁZEV "
        // and "NÁZE" give -1, while "název" gives 0.
        EXPECT_EQ(ds.FieldDefs()->IndexOf(name), c.Index) << c.Name;
        const TField* field = ds.FindField(name);
        EXPECT_EQ(field ? field->FieldName() : QString(), c.Index < 0 ? QString() : ds.FieldDefs()->Items(c.Index)->Name())
            << c.Name;
    }
}

TEST_F(DataSetTest, ActiveSetWhileLoadingOpensWhenLoaded)
{
    ds.Close();
    ds.BeginLoading();
    // While loading, the request is only remembered; EndLoading carries it out.
    ds.SetActive(true);
    EXPECT_FALSE(ds.Active());
    ds.EndLoading();
    EXPECT_TRUE(ds.Active());
    EXPECT_EQ(Name(), "A");
}

TEST_F(DataSetTest, FieldValuesOfSeveralFields)
{
    ds.Next();
    EXPECT_EQ(ds.FieldValues(QStringLiteral("ID;NAME")), QVariant(QVariantList{2, QStringLiteral("B")}));
    ds.Edit();
    ds.SetFieldValues(QStringLiteral("ID;NAME"), QVariantList{20, QStringLiteral("BB")});
    ds.Post();
    // Stored rows are counted from 0, so row 1 is the second record, the one edited above.
    EXPECT_EQ(ds.StoredValue(1, QStringLiteral("NAME")), QVariant(QStringLiteral("BB")));
}

TEST_F(DataSetTest, DisplayLabelChangeReachesDataSource)
{
    TDataSource source;
    source.SetDataSet(&ds);
    int changes = 0;
    // A null field means the notice concerns the dataset as a whole. Notices naming a single field
    // are left out of the count.
    source.OnDataChange = [&](TDataSource*, TField* field) {
        if (!field)
            ++changes;
    };
    F("NAME")->SetDisplayLabel(QStringLiteral("Název"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(F("NAME")->DisplayName(), "Název");
}

} // namespace
