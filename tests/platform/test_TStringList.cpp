/*
 * Exercises TStringList through its public calls: text is parsed into lines, lines are written
 * back, and both are compared with literal expectations. Table-driven tests build a fresh list for
 * each row, so sorting, delimiter and duplicate settings cannot leak between rows. One helper
 * turns a list into a plain QStringList for comparison, one counts live objects through a counter
 * the test owns, and one descendant shows that the base class reads through its virtual accessors.
 * The file test works in a temporary directory that goes away with the test.
 */
#include "platform/Exception.h"
#include "platform/TStringList.h"
#include "common/QtPrint.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Copies the lines out so that a single EXPECT_EQ checks count, order and content together.
QStringList Lines(const TStrings& list)
{
    return list.ToStringList();
}

// Counts how many of its kind are alive.
class Counted : public TObject {
public:
    // The counter belongs to the test and must outlive the object, because the destructor writes
    // through the same pointer.
    explicit Counted(int* alive) : FAlive(alive) { ++*FAlive; }
    ~Counted() override { --*FAlive; }

private:
    int* FAlive;
};

// Fills itself on the first reading, as lists read from a server do.
class LazyList : public TStringList {
public:
    int fills = 0;

protected:
    // Both overrides fill first, so it does not matter whether a base method begins by asking for
    // the count or for a line.
    int GetCount() const override
    {
        Fill();
        return TStringList::GetCount();
    }
    QString Get(int index) const override
    {
        Fill();
        return TStringList::Get(index);
    }

private:
    void Fill() const
    {
        if (FFilled)
            return;
        // The flag goes up before any line is added. Sorting and adding may read the list through
        // the overrides above, and with the flag still down that would enter Fill again without
        // end.
        FFilled = true;
        // Reading is const but filling changes the list. Casting constness away is defined as long
        // as the LazyList object itself was not declared const.
        auto* self = const_cast<LazyList*>(this);
        ++self->fills;
        // Sorting is on before the lines arrive, so zeta, alpha, mid end up as alpha, mid, zeta.
        self->SetSorted(true);
        self->AddStrings(QStringList{"zeta", "alpha", "mid"});
    }
    mutable bool FFilled = false;
};

} // namespace

// Blanks and control characters part fields just as commas do, and spaces around a comma vanish.
// Two commas in a row give an empty line between them. A comma at the very end gives an empty last
// line, but not when a blank follows it. A closing quote ends its field even without a comma, so
// "ab"cd is two lines, and a missing closing quote takes the rest of the text.
TEST(TStringList, SetCommaTextFollowsTheClassLibrarysRules)
{
    struct Case {
        QString text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a,b,c", {"a", "b", "c"}},
        {"Field1, Field2, \"Field 3\"", {"Field1", "Field2", "Field 3"}},
        {"  a  ,  b  ", {"a", "b"}},
        {"a b", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"a, ", {"a"}},
        {",a", {"", "a"}},
        {",", {"", ""}},
        {"\"\"", {""}},
        {"\"a\"\"b\",c", {"a\"b", "c"}},
        {"\"a,b\"", {"a,b"}},
        {"\"ab\"cd,e", {"ab", "cd", "e"}},
        {"\"unterminated, x", {"unterminated, x"}},
        {"x\t\ny", {"x", "y"}},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.SetCommaText(c.text);
        // The input goes into the message because a failure inside the loop does not otherwise
        // tell which row it came from.
        EXPECT_EQ(Lines(list), c.lines) << c.text.toStdString();
    }
}

// An empty line is quoted only when it is the sole one: bare, it would read back as no lines at
// all, whereas the comma between two empty lines already tells them apart. Blanks, commas and
// quotes inside a line force quoting, and an inner quote is doubled; accented letters need none.
TEST(TStringList, CommaTextQuotesWhatItMustAndRoundTrips)
{
    struct Case {
        QStringList lines;
        QString text;
    } cases[] = {
        {{}, ""},
        {{""}, "\"\""},
        {{"", ""}, ","},
        {{"a", ""}, "a,"},
        {{"a", "b c", "d\"e", "", "f,g"}, "a,\"b c\",\"d\"\"e\",,\"f,g\""},
        {{" lead", "tab\there", "žluťoučký"}, "\" lead\",\"tab\there\",žluťoučký"},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.AddStrings(c.lines);
        EXPECT_EQ(list.CommaText(), c.text);
        // Reading into a second list proves that the written form loses nothing, including empty
        // lines and doubled quotes.
        TStringList back;
        back.SetCommaText(list.CommaText());
        EXPECT_EQ(Lines(back), c.lines) << c.text.toStdString();
    }
}

// In strict mode the delimiter alone separates, so "a b;c" is two lines and spaces at the edges
// survive. Without it the same text also splits at the blank and gives three.
TEST(TStringList, DelimitedTextWithOwnDelimiterQuoteAndStrictness)
{
    struct Case {
        QChar delimiter;
        QChar quote;
        bool strict;
        QString text;
        QStringList lines;
        // Differs from the text where reading is not reversible: the row that is not strict reads
        // "a b;c" but writes "a;b;c".
        QString written;
    } cases[] = {
        {u';', u'"', true, "a b;c", {"a b", "c"}, "a b;c"},
        {u';', u'"', true, " a ;b;", {" a ", "b", ""}, " a ;b;"},
        {u';', u'"', false, "a b;c", {"a", "b", "c"}, "a;b;c"},
        {u';', u'\'', true, "'x;y';'it''s'", {"x;y", "it's"}, "'x;y';'it''s'"},
        {u'|', u'"', true, "1|\"2|3\"|", {"1", "2|3", ""}, "1|\"2|3\"|"},
    };
    for (const Case& c : cases) {
        TStringList list;
        // The settings come before the text, which is split by the delimiter, quote and strictness
        // then in force.
        list.SetDelimiter(c.delimiter);
        list.SetQuoteChar(c.quote);
        list.SetStrictDelimiter(c.strict);
        list.SetDelimitedText(c.text);
        EXPECT_EQ(Lines(list), c.lines) << c.text.toStdString();
        EXPECT_EQ(list.DelimitedText(), c.written);
        // CommaText keeps its own rules whatever the delimiter settings.
        EXPECT_EQ(list.Delimiter(), c.delimiter);
    }
}

// CR followed by LF is one break, but LF followed by CR is two, hence the empty middle line in
// that row. A break at the end closes the last line and opens no new one, so "a" and "a\n" give
// the same list.
TEST(TStringList, TextSplitsAtAnyLineBreakAndEndsEveryLine)
{
    struct Case {
        QString text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"\n", {""}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.SetText(c.text);
        EXPECT_EQ(Lines(list), c.lines) << c.text.toStdString();
    }
    TStringList list;
    list.AddStrings(QStringList{"a", "", "b"});
    // Writing also ends the last line with a break, so three lines give three breaks.
    EXPECT_EQ(list.Text(), "a\n\nb\n");
    list.SetLineBreak("\r\n");
    EXPECT_EQ(list.Text(), "a\r\n\r\nb\r\n");
}

// A line is split at its first separator, so a=b=c has the name a and the value b=c. Names are
// matched without regard to case, and a line without a separator has neither name nor value.
TEST(TStringList, NamesAndValues)
{
    TStringList list;
    list.AddStrings(QStringList{"Server=local", "user=novak", "plain", "=anon", "a=b=c"});
    EXPECT_EQ(list.Values("SERVER"), "local");
    EXPECT_EQ(list.Values("a"), "b=c");
    // The empty name matches "=anon", whose separator stands first. The earlier line "plain" is
    // passed over, since having no separator is not the same as having an empty name.
    EXPECT_EQ(list.Values(""), "anon");
    EXPECT_EQ(list.Values("plain"), "");
    EXPECT_EQ(list.Names(2), "");
    EXPECT_EQ(list.ValueFromIndex(2), "");
    EXPECT_EQ(list.Names(4), "a");
    EXPECT_EQ(list.IndexOfName("USER"), 1);

    // The whole line is rewritten with the name as given here, so "user" turns into "User".
    list.SetValues("User", "svoboda");
    EXPECT_EQ(list.Strings(1), "User=svoboda");
    list.SetValues("new", "1");
    EXPECT_EQ(list.Strings(list.Count() - 1), "new=1");
    // An empty value removes the line. The lines after it move down by one, which is why the user
    // line is at 0 below.
    list.SetValues("server", "");
    EXPECT_EQ(list.IndexOfName("Server"), -1);
    // Keeps the name of the line and replaces only what follows the separator.
    list.SetValueFromIndex(0, "x");
    EXPECT_EQ(list.Strings(0), "User=x");

    // In a sorted list a new pair goes to its place in the order instead of the end: b is set
    // first, yet a=1 is written first.
    TStringList sorted;
    sorted.SetSorted(true);
    sorted.SetValues("b", "2");
    sorted.SetValues("a", "1");
    EXPECT_EQ(sorted.CommaText(), "a=1,b=2");

    TStringList colon;
    // With a colon as the separator an equals sign is ordinary text, and the space after the colon
    // stays part of the value.
    colon.SetNameValueSeparator(u':');
    colon.Add("Host: a=b");
    EXPECT_EQ(colon.Names(0), "Host");
    EXPECT_EQ(colon.Values("host"), " a=b");
}

// Equality ignores case here, so "B" repeats "b". Ignoring returns the index of the line already
// there, 1 because "a" took 0. Accepting puts the new line ahead of its equal, and the error case
// must leave the list as it was.
TEST(TStringList, SortedListAndDuplicates)
{
    struct Case {
        TDuplicates duplicates;
        QStringList lines;
        bool raises;
    } cases[] = {
        {dupIgnore, {"a", "b"}, false},
        {dupAccept, {"a", "B", "b"}, false},
        {dupError, {"a", "b"}, true},
    };
    for (const Case& c : cases) {
        TStringList list;
        list.SetSorted(true);
        list.SetDuplicates(c.duplicates);
        list.Add("b");
        list.Add("a");
        if (c.raises)
            EXPECT_THROW(list.Add("B"), EStringListError);
        else if (c.duplicates == dupIgnore)
            EXPECT_EQ(list.Add("B"), 1);
        else
            list.Add("B");
        EXPECT_EQ(Lines(list), c.lines);
    }
}

// Czech collation counts "ch" as a letter between h and i and puts č right after c, so sorting by
// character codes would fail here.
TEST(TStringList, CaseSensitivityAndCzechOrder)
{
    TStringList list;
    list.AddStrings(QStringList{"ch", "h", "č", "i", "C", "d", "b"});
    // The list is not sorted yet, so this is the position in which "ch" was added.
    EXPECT_EQ(list.IndexOf("CH"), 0);
    list.SetSorted(true);
    EXPECT_EQ(Lines(list), QStringList({"b", "C", "č", "d", "h", "ch", "i"}));
    int index = -1;
    EXPECT_TRUE(list.Find("c", index));
    EXPECT_EQ(index, 1);
    // On a miss Find still sets the index to where the line would belong: e comes after d at 3, so
    // 4.
    EXPECT_FALSE(list.Find("e", index));
    EXPECT_EQ(index, 4);

    list.SetCaseSensitive(true);
    EXPECT_EQ(list.IndexOf("c"), -1);
    EXPECT_EQ(list.IndexOf("C"), 1);
    // Where only case differs, the small letter sorts first. The new "c" lands ahead of "C" and
    // pushes "i" from 6 to 7.
    list.Add("c");
    EXPECT_EQ(Lines(list).mid(0, 4), QStringList({"b", "c", "C", "č"}));
    // Accented letters are not the plain ones.
    EXPECT_EQ(list.IndexOf("i"), 7);
    EXPECT_EQ(list.IndexOf("í"), -1);
}

TEST(TStringList, ListErrorsAreCzech)
{
    TStringList list;
    list.Add("a");
    try {
        list.Delete(5);
        // Reached only when Delete did not throw; without it the test would pass with no exception
        // at all.
        FAIL();
    } catch (const EStringListError& e) {
        EXPECT_EQ(e.Message(), "Index seznamu je mimo meze (5)");
    }
    EXPECT_THROW(list.Strings(-1), EStringListError);
    EXPECT_THROW(list.Objects(1), EStringListError);
    // Position 2 would leave a gap after the only line.
    EXPECT_THROW(list.Insert(2, "x"), EStringListError);
    list.SetSorted(true);
    // Index 0 is within range, so it is the sorting that refuses: a chosen position or a replaced
    // line could break the order.
    EXPECT_THROW(list.Insert(0, "x"), EStringListError);
    EXPECT_THROW(list.SetStrings(0, "x"), EStringListError);
    EXPECT_EQ(Lines(list), QStringList({"a"}));
}

TEST(TStringList, OrderOperations)
{
    TStringList list;
    list.AddStrings(QStringList{"a", "b", "c", "d"});
    // The target counts positions after the line has been taken out: moving a from 0 to 2 in a, b,
    // c, d gives b, c, a, d.
    list.Move(0, 2);
    EXPECT_EQ(Lines(list), QStringList({"b", "c", "a", "d"}));
    list.Move(3, 0);
    EXPECT_EQ(Lines(list), QStringList({"d", "b", "c", "a"}));
    list.Exchange(0, 3);
    EXPECT_EQ(Lines(list), QStringList({"a", "b", "c", "d"}));
    list.Insert(1, "long one");
    // The comparison receives indexes, not strings, and a negative result puts the first one
    // ahead. Subtracting the first length from the second sorts the longest first: "long one"
    // against "a" gives 1 - 8 = -7.
    list.CustomSort([](TStringList* l, int a, int b) {
        return int(l->Strings(b).size() - l->Strings(a).size());
    });
    EXPECT_EQ(list.Strings(0), "long one");
    // The remaining lines tied at length 1, so only the first place was certain. Sort settles the
    // others before they are compared.
    list.Delete(0);
    list.Sort();
    EXPECT_EQ(Lines(list), QStringList({"a", "b", "c", "d"}));
}

// The counter catches both mistakes: an object not freed leaves it too high, one freed twice takes
// it too low.
TEST(TStringList, OwnedObjectsAreFreedOnceAndOnlyWhenLinesGo)
{
    int alive = 0;
    {
        // The argument makes the list the owner of the objects added to it.
        TStringList list(true);
        list.AddObject("a", new Counted(&alive));
        auto* b = new Counted(&alive);
        list.AddObject("b", b);
        list.AddObject("c=1", new Counted(&alive));
        list.Add("d");
        EXPECT_EQ(list.IndexOfObject(b), 1);
        // Moving a line must not count as removing it, or the owning list would free the object b
        // still points to.
        list.Move(1, 3);
        EXPECT_EQ(alive, 3);
        EXPECT_EQ(list.Objects(3), b);
        list.Delete(0);
        EXPECT_EQ(alive, 2);
        // Removing a line through an empty value has to free its object just as Delete does.
        list.SetValues("c", "");
        EXPECT_EQ(alive, 1);
    }
    // Destroying the list frees the last object, the one that was moved.
    EXPECT_EQ(alive, 0);

    Counted kept(&alive);
    // A list does not own its objects unless told to, and must not here, because this object lives
    // on the stack.
    TStringList notOwning;
    notOwning.AddObject("x", &kept);
    notOwning.Clear();
    EXPECT_EQ(alive, 1);
}

// One change gives one pair of events. Nested updates share a pair: the second event waits for the
// outermost EndUpdate, however many lines were touched.
TEST(TStringList, ChangeEventsRespectUpdates)
{
    TStringList list;
    QStringList events;
    list.OnChanging = [&](TObject* sender) {
        EXPECT_EQ(sender, &list);
        events << "changing";
    };
    list.OnChange = [&](TObject*) { events << "change"; };
    list.Add("a");
    EXPECT_EQ(events, QStringList({"changing", "change"}));
    events.clear();
    list.BeginUpdate();
    list.Add("b");
    list.BeginUpdate();
    list.Delete(0);
    // Lowers the nesting from 2 to 1, so the change is not reported yet.
    list.EndUpdate();
    EXPECT_EQ(events, QStringList({"changing"}));
    list.EndUpdate();
    EXPECT_EQ(events, QStringList({"changing", "change"}));
    events.clear();
    // Replaces the content with three lines, yet still counts as a single change.
    list.SetCommaText("x,y,z");
    EXPECT_EQ(events, QStringList({"changing", "change"}));
}

// The old lines are replaced, not added to. Objects are copied as pointers, so both lists refer to
// the same one and neither may free it.
TEST(TStringList, AssignCopiesLinesObjectsAndDelimiters)
{
    int alive = 0;
    Counted object(&alive);
    TStringList source;
    source.SetDelimiter(u';');
    source.AddObject("one", &object);
    source.Add("two");
    TStringList target;
    target.Add("old");
    target.Assign(&source);
    EXPECT_EQ(Lines(target), QStringList({"one", "two"}));
    EXPECT_EQ(target.Objects(0), &object);
    EXPECT_EQ(target.DelimitedText(), "one;two");
    EXPECT_TRUE(target.Equals(&source));
    // Assigning a list to itself must not clear the lines before they are copied.
    target.Assign(&target);
    EXPECT_EQ(target.Count(), 2);

    class NotAList : public TPersistent {};
    NotAList other;
    EXPECT_THROW(target.Assign(&other), EConvertError);
}

TEST(TStringList, FilesInUtf8AndWindows1250)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("lines.txt");
    TStringList list;
    list.AddStrings(QStringList{"Příliš žluťoučký kůň", "", "úpěl ďábelské ódy"});
    // Windows-1250 comes last because the byte check after the loop reads the file that this pass
    // leaves behind.
    for (TTextEncoding encoding : {TTextEncoding::Utf8, TTextEncoding::Windows1250}) {
        list.SaveToFile(name, encoding);
        TStringList back;
        back.LoadFromFile(name, encoding);
        EXPECT_EQ(Lines(back), Lines(list));
    }
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The raw bytes show what the round trip cannot: one wrong encoding used for both writing and
    // reading would still match. In Windows-1250 ř and í take one byte each, F8 and ED.
    EXPECT_EQ(file.readAll().left(3), QByteArray("P\xf8\xed"));
    file.close();

    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file starts with a UTF-8 byte order mark, which must not end up in the first line.
    file.write("\xEF\xBB\xBFprvn\xC3\xAD\r\ndruh\xC3\xA1\r\n");
    file.close();
    list.LoadFromFile(name);
    EXPECT_EQ(Lines(list), QStringList({"první", "druhá"}));

    EXPECT_THROW(list.LoadFromFile(dir.filePath("missing.txt")), EFOpenError);
    EXPECT_THROW(list.SaveToFile(dir.filePath("no/such/folder.txt")), EFCreateError);
    // A file that cannot be opened must be noticed before the old lines are dropped.
    EXPECT_EQ(Lines(list), QStringList({"první", "druhá"}));
}

// The first read happens inside a search. It has to go through the overridden accessors, or it
// would look in an empty list and give -1; the later reads must not fill again.
TEST(TStringList, DescendantFillsItselfOnFirstRead)
{
    LazyList list;
    EXPECT_EQ(list.fills, 0);
    EXPECT_EQ(list.IndexOf("MID"), 1);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.CommaText(), "alpha,mid,zeta");
    EXPECT_EQ(list.fills, 1);
}
