/*
 * Builds the list operations on a few virtual methods that descendants supply: Get, GetCount,
 * Insert, Delete and Clear. Name=value access, delimited text, line text and files all read
 * through Get and write through Add, Put or Delete, so they work with whatever storage lies
 * beneath. Bulk changes run inside Updating, whose calls may nest; only the outermost one reaches
 * SetUpdateState. Text matching goes through CompareStrings, by default the Czech collation
 * without regard to case, while Equals compares exactly.
 */
#include "platform/TStrings.h"

#include "platform/CodePage.h"
#include "platform/Exception.h"

#include <QCollator>
#include <QFile>
#include <QSaveFile>

namespace {

bool IsBlank(QChar c)
{
    // Covers codes 1 to 32, so tabs and line ends count as blanks but a no-break space (160) does
    // not.
    return c.unicode() >= 1 && c.unicode() <= u' ';
}

// Reads a quoted item starting at the quote at pos: doubled quotes stand for
// one, a single one ends the item, and an item without its closing quote
// runs to the end of the text. pos ends after the closing quote.
QString ExtractQuoted(const QString& text, qsizetype& pos, QChar quote)
{
    QString result;
    ++pos;
    while (pos < text.size()) {
        if (text[pos] == quote) {
            if (pos + 1 < text.size() && text[pos + 1] == quote) {
                result += quote;
                pos += 2;
                continue;
            }
            ++pos;
            return result;
        }
        result += text[pos++];
    }
    return result;
}

QString Quoted(const QString& s, QChar quote)
{
    QString doubled = s;
    // Doubling the inner quotes is what ExtractQuoted undoes: a"b becomes "a""b" and reads back as
    // a"b.
    doubled.replace(quote, QString(2, quote));
    return quote + doubled + quote;
}

} // namespace

int CollateText(const QString& s1, const QString& s2, bool caseSensitive)
{
    // A collator is not safe to share between threads.
    thread_local QCollator sensitive = [] {
        QCollator c(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        c.setCaseSensitivity(Qt::CaseSensitive);
        return c;
    }();
    thread_local QCollator insensitive = [] {
        QCollator c(QLocale(QLocale::Czech, QLocale::CzechRepublic));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    // Each collator is built once per thread, on the first call there, and then reused.
    const int result = (caseSensitive ? sensitive : insensitive).compare(s1, s2);
    // Texts the collation ranks equal but that differ stay apart, so that
    // only really equal texts match.
    if (result == 0 && s1 != s2)
        return caseSensitive ? s1.compare(s2) : s1.compare(s2, Qt::CaseInsensitive);
    return result;
}

TStrings::~TStrings() = default;

void TStrings::Error(const QString& message)
{
    throw EStringListError(message);
}

void TStrings::IndexError(int index)
{
    Error(QStringLiteral("Index seznamu je mimo meze (%1)").arg(index));
}

TObject* TStrings::GetObject(int /*index*/) const
{
    return nullptr;
}

void TStrings::Put(int index, const QString& s)
{
    BeginUpdate();
    // The object is fetched before Delete removes the line, and goes back in with the new text at
    // the same index.
    TObject* object = GetObject(index);
    Delete(index);
    InsertObject(index, s, object);
    EndUpdate();
}

void TStrings::PutObject(int /*index*/, TObject* /*object*/) {}

void TStrings::SetUpdateState(bool /*updating*/) {}

int TStrings::CompareStrings(const QString& s1, const QString& s2) const
{
    return CollateText(s1, s2, false);
}

QString TStrings::Names(int index) const
{
    const QString s = Get(index);
    const qsizetype sep = s.indexOf(FNameValueSeparator);
    return sep >= 0 ? s.left(sep) : QString();
}

QString TStrings::ValueFromIndex(int index) const
{
    if (index < 0)
        return QString();
    const QString s = Get(index);
    // The first separator counts, so "a=b=c" has the name "a" and the value "b=c". A line without
    // one has an empty value.
    const qsizetype sep = s.indexOf(FNameValueSeparator);
    return sep >= 0 ? s.mid(sep + 1) : QString();
}

void TStrings::SetValueFromIndex(int index, const QString& value)
{
    if (!value.isEmpty()) {
        // A negative index adds a line first. That line has no name, so the value "x" is stored as
        // "=x".
        if (index < 0)
            index = Add(QString());
        Put(index, Names(index) + FNameValueSeparator + value);
    } else if (index >= 0) {
        Delete(index);
    }
}

QString TStrings::Values(const QString& name) const
{
    // An unknown name gives index -1, which ValueFromIndex turns into an empty string; the result
    // does not tell a missing name from an empty value.
    return ValueFromIndex(IndexOfName(name));
}

void TStrings::SetValues(const QString& name, const QString& value)
{
    const int index = IndexOfName(name);
    const QString line = name + FNameValueSeparator + value;
    if (value.isEmpty()) {
        if (index >= 0)
            Delete(index);
    } else if (index < 0) {
        // Added whole, so that a sorted list takes a new name too.
        Add(line);
    } else {
        Put(index, line);
    }
}

int TStrings::IndexOfName(const QString& name) const
{
    for (int i = 0; i < GetCount(); ++i) {
        const QString s = Get(i);
        const qsizetype sep = s.indexOf(FNameValueSeparator);
        // A line without a separator never matches, not even an empty name. With repeated names
        // the first line wins.
        if (sep >= 0 && CompareStrings(s.left(sep), name) == 0)
            return i;
    }
    return -1;
}

int TStrings::IndexOf(const QString& s) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (CompareStrings(Get(i), s) == 0)
            return i;
    return -1;
}

// Compares pointers only; nullptr finds the first line that has no object.
int TStrings::IndexOfObject(const TObject* object) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (GetObject(i) == object)
            return i;
    return -1;
}

QString TStrings::DelimitedTextWith(QChar delimiter, QChar quote, bool strict) const
{
    const int count = GetCount();
    // A single empty line would otherwise give an empty text, which reads back as no lines at all.
    // The pair of quotes reads back as one empty line.
    if (count == 1 && Get(0).isEmpty())
        return QString(2, quote);
    QStringList items;
    for (int i = 0; i < count; ++i) {
        const QString s = Get(i);
        // An item needs quotes when reading would split it or take part of it for a quote. Unless
        // strict, blanks split too, so "a b" is quoted; in strict mode it stays bare.
        const bool quoteIt = std::any_of(s.begin(), s.end(), [&](QChar c) {
            return c == quote || c == delimiter || (!strict && IsBlank(c));
        });
        items << (quoteIt ? Quoted(s, quote) : s);
    }
    return items.join(delimiter);
}

void TStrings::SetDelimitedTextWith(const QString& value, QChar delimiter, QChar quote, bool strict)
{
    const auto skipBlanks = [&](qsizetype& p) {
        while (!strict && p < value.size() && IsBlank(value[p]))
            ++p;
    };
    Updating([&] {
        Clear();
        qsizetype p = 0;
        skipBlanks(p);
        while (p < value.size()) {
            if (value[p] == quote) {
                Add(ExtractQuoted(value, p, quote));
            } else {
                const qsizetype start = p;
                // An unquoted item ends at the delimiter or, unless strict, at a blank: "a b,c"
                // gives three items, but "a b" and "c" in strict mode.
                while (p < value.size() && (strict || value[p] > u' ') && value[p] != delimiter)
                    ++p;
                Add(value.mid(start, p - start));
            }
            skipBlanks(p);
            if (p < value.size() && value[p] == delimiter) {
                // A delimiter at the very end stands for one more empty item, which the loop would
                // miss because no text is left: "a," gives "a" and "".
                if (p + 1 == value.size())
                    Add(QString());
                ++p;
                skipBlanks(p);
            }
        }
    });
}

QString TStrings::DelimitedText() const
{
    return DelimitedTextWith(FDelimiter, FQuoteChar, FStrictDelimiter);
}

void TStrings::SetDelimitedText(const QString& value)
{
    SetDelimitedTextWith(value, FDelimiter, FQuoteChar, FStrictDelimiter);
}

QString TStrings::CommaText() const
{
    return DelimitedTextWith(u',', u'"', false);
}

void TStrings::SetCommaText(const QString& value)
{
    SetDelimitedTextWith(value, u',', u'"', false);
}

QString TStrings::Text() const
{
    QString text;
    for (int i = 0; i < GetCount(); ++i)
        text += Get(i) + FLineBreak;
    return text;
}

void TStrings::SetText(const QString& value)
{
    Updating([&] {
        Clear();
        qsizetype p = 0;
        while (p < value.size()) {
            const qsizetype start = p;
            while (p < value.size() && value[p] != u'\r' && value[p] != u'\n')
                ++p;
            Add(value.mid(start, p - start));
            // CR and LF are tested one after the other, so CRLF counts as one break. "a\r\n\nb"
            // gives "a", "" and "b", and a break at the end of the text adds no extra line.
            if (p < value.size() && value[p] == u'\r')
                ++p;
            if (p < value.size() && value[p] == u'\n')
                ++p;
        }
    });
}

QStringList TStrings::ToStringList() const
{
    QStringList list;
    for (int i = 0; i < GetCount(); ++i)
        list << Get(i);
    return list;
}

int TStrings::Add(const QString& s)
{
    const int index = GetCount();
    Insert(index, s);
    return index;
}

// Uses the index Add returns, since a descendant may put the line somewhere other than the end.
// Add must not call back to this version, or the two would recurse without end.
int TStrings::AddObject(const QString& s, TObject* object)
{
    const int index = Add(s);
    PutObject(index, object);
    return index;
}

void TStrings::InsertObject(int index, const QString& s, TObject* object)
{
    Insert(index, s);
    PutObject(index, object);
}

void TStrings::AddStrings(const TStrings* strings)
{
    Updating([&] {
        // Only the pointers are passed on, so afterwards both lists refer to the same objects.
        for (int i = 0; i < strings->Count(); ++i)
            AddObject(strings->Get(i), strings->GetObject(i));
    });
}

void TStrings::AddStrings(const QStringList& strings)
{
    Updating([&] {
        for (const QString& s : strings)
            Add(s);
    });
}

void TStrings::AssignStrings(const QStringList& strings)
{
    Updating([&] {
        Clear();
        AddStrings(strings);
    });
}

void TStrings::Assign(const TPersistent* source)
{
    const auto* strings = dynamic_cast<const TStrings*>(source);
    if (!strings) {
        TPersistent::Assign(source);
        return;
    }
    // Clearing the target would empty the source as well if both were the same list.
    if (strings == this)
        return;
    Updating([&] {
        Clear();
        FNameValueSeparator = strings->FNameValueSeparator;
        FDelimiter = strings->FDelimiter;
        FQuoteChar = strings->FQuoteChar;
        FStrictDelimiter = strings->FStrictDelimiter;
        FLineBreak = strings->FLineBreak;
        AddStrings(strings);
    });
}

void TStrings::BeginUpdate()
{
    // The state call comes before the count goes up, so a descendant that checks UpdateCount still
    // sees 0.
    if (FUpdateCount == 0)
        SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate()
{
    // A surplus EndUpdate is ignored and the count never drops below zero.
    if (FUpdateCount == 0)
        return;
    --FUpdateCount;
    if (FUpdateCount == 0)
        SetUpdateState(false);
}

void TStrings::Exchange(int index1, int index2)
{
    Updating([&] {
        // The first line's text and object are kept aside, because the next two steps overwrite
        // them.
        TObject* object1 = GetObject(index1);
        const QString s1 = Get(index1);
        Put(index1, Get(index2));
        PutObject(index1, GetObject(index2));
        Put(index2, s1);
        PutObject(index2, object1);
    });
}

void TStrings::Move(int curIndex, int newIndex)
{
    if (curIndex == newIndex)
        return;
    Updating([&] {
        const QString s = Get(curIndex);
        TObject* object = GetObject(curIndex);
        // The object is detached first, so Delete meets a line without one. newIndex counts in the
        // list after the removal: moving 0 to 2 in A B C gives B C A.
        PutObject(curIndex, nullptr);
        Delete(curIndex);
        InsertObject(newIndex, s, object);
    });
}

bool TStrings::Equals(const TStrings* strings) const
{
    if (GetCount() != strings->GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i)
        if (Get(i) != strings->Get(i))
            return false;
    return true;
}

void TStrings::LoadFromFile(const QString& fileName, TTextEncoding encoding)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Nelze otevřít soubor \"%1\".").arg(fileName));
    // The file is read whole before SetText clears the list, so a file that cannot be opened
    // leaves the lines as they were.
    const QByteArray data = file.readAll();
    if (encoding == TTextEncoding::Windows1250) {
        SetText(Cp1250ToUnicode(data));
        return;
    }
    QString text = QString::fromUtf8(data);
    // A mark left in the text would become part of the first line.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    SetText(text);
}

void TStrings::SaveToFile(const QString& fileName, TTextEncoding encoding) const
{
    const QString text = Text();
    const QByteArray data = encoding == TTextEncoding::Windows1250 ? UnicodeToCp1250(text) : text.toUtf8();
    QSaveFile file(fileName);
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failed
    // write leaves an existing file untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit())
        throw EFCreateError(QStringLiteral("Nelze vytvořit soubor \"%1\".").arg(fileName));
}
