/*
 * Maps a tree of keys and typed values onto the flat sections of an ini document. The tree exists
 * only in the section names, so key listings, existence checks and key deletion scan those names
 * for a path prefix. Value names and data pass through Escape when written and Unescape when read,
 * and the two must stay exact opposites. Changes live in FDoc until Save writes them out.
 */
#include "platform/RegistryStore.h"

#include <QFile>

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

// Half of a surrogate pair without its other half: UTF-8 cannot carry it.
bool IsLoneSurrogate(const QString& text, qsizetype i)
{
    // An end of the text counts as a missing partner.
    if (text[i].isHighSurrogate())
        return i + 1 == text.size() || !text[i + 1].isLowSurrogate();
    return text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate());
}

// Characters that would change how a line of the file reads: line breaks,
// the escape itself, blanks that the reader trims, what UTF-8 cannot carry,
// and in names what would end the name or start a comment or section.
bool NeedsEscape(const QString& text, qsizetype i, bool inName)
{
    const QChar c = text[i];
    // Blanks matter only at the two ends: in " a b" the first becomes \x20 and the inner one
    // stays.
    return c == u'\\' || c == u'\n' || c == u'\r' || IsLoneSurrogate(text, i)
        || ((i == 0 || i == text.size() - 1) && c.isSpace())
        || (inName && (c == u'=' || c == u'[' || c == u';' || c == u'#'));
}

// "\xHH" for a character up to 0xFF, "\uHHHH" above it (a blank such as
// U+3000 at an end of the text).
QString Escape(const QString& text, bool inName)
{
    // The backslash itself is escaped, so text that looks like an escape survives: \x41 is stored
    // as \x5cx41 and reads back as \x41, not as "A".
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!NeedsEscape(text, i, inName))
            out += c;
        else if (c.unicode() <= 0xFF)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    }
    return out;
}

// The character of an escape at i, and the escape's length; nullopt when no
// escape starts there.
std::optional<std::pair<QChar, qsizetype>> EscapeAt(const QString& text, qsizetype i)
{
    if (text[i] != u'\\' || i + 1 >= text.size())
        return std::nullopt;
    const qsizetype digits = text[i + 1] == u'x' ? 2 : text[i + 1] == u'u' ? 4 : 0;
    // The digits must fit inside the text: "\x4" is cut short and stays literal.
    if (digits == 0 || i + 2 + digits > text.size())
        return std::nullopt;
    bool ok = false;
    const QString hex = text.mid(i + 2, digits);
    const ushort code = hex.toUShort(&ok, 16);
    const bool onlyDigits = std::all_of(hex.begin(), hex.end(), [](QChar c) {
        return c.unicode() < 0x80 && std::isxdigit(c.unicode());
    });
    if (!ok || !onlyDigits)
        return std::nullopt;
    return std::make_pair(QChar(code), 2 + digits);
}

QString Unescape(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const auto escape = EscapeAt(text, i)) {
            out += escape->first;
            // The loop's own ++i makes the last step: "\x41" has length 4, so i moves by 3 here.
            i += escape->second - 1;
        } else {
            // A backslash that opens no valid escape is kept, so a handwritten C:\dir reads as it
            // stands.
            out += text[i];
        }
    }
    return out;
}

struct TypeTag {
    TRegDataType type;
    const char16_t* tag;
};
// Both SetValue and FindValue use these pairs. If a tag changed, lines already stored with the old
// one would read as strings with the tag in their text.
const TypeTag TypeTags[] = {{rdString, u"sz"}, {rdExpandString, u"expand_sz"}, {rdInteger, u"dword"}, {rdBinary, u"float"}};

bool IsSubkeyOf(const QString& section, const QString& path)
{
    // The separator belongs to the prefix, otherwise "Soft" would claim "Software" as its subkey.
    return path.isEmpty() || section.startsWith(path + RegistryKeySeparator, Qt::CaseInsensitive);
}

bool SamePath(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

RegistryStore RegistryStore::FromBytes(const QByteArray& bytes)
{
    RegistryStore store;
    store.FDoc.SetText(QString::fromUtf8(bytes));
    return store;
}

std::optional<RegistryStore> RegistryStore::Load(const QString& fileName)
{
    QFile file(fileName);
    // Asked before opening, because open fails alike for a missing file and an unreadable one.
    if (!file.exists())
        return RegistryStore();
    // Read in one piece, without the device's buffer.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    return FromBytes(file.readAll());
}

QByteArray RegistryStore::ToBytes() const
{
    return FDoc.Text().toUtf8();
}

bool RegistryStore::Save(const QString& fileName) const
{
    return FDoc.SaveToFile(fileName);
}

bool RegistryStore::KeyExists(const QString& path) const
{
    const QStringList sections = FDoc.SectionNames();
    // A key needs no section of its own: with only "A\B" in the file, "A" exists too.
    return path.isEmpty() || std::any_of(sections.begin(), sections.end(), [&](const QString& s) {
        return SamePath(s, path) || IsSubkeyOf(s, path);
    });
}

QStringList RegistryStore::KeyNames(const QString& path) const
{
    QStringList names;
    for (const QString& section : FDoc.SectionNames()) {
        if (!IsSubkeyOf(section, path))
            continue;
        // The extra 1 skips the separator: for path "A" the section "A\B\C" leaves "B\C", whose
        // child is "B".
        const QString rest = path.isEmpty() ? section : section.mid(path.size() + 1);
        const QString child = rest.section(RegistryKeySeparator, 0, 0);
        if (!child.isEmpty() && !names.contains(child, Qt::CaseInsensitive))
            names << child;
    }
    return names;
}

QStringList RegistryStore::ValueNames(const QString& path) const
{
    QStringList names;
    for (const QString& name : FDoc.KeyNames(path))
        names << Unescape(name);
    return names;
}

std::optional<RegistryStore::Value> RegistryStore::FindValue(const QString& path, const QString& name) const
{
    const auto raw = FDoc.Value(path, Escape(name, true));
    if (!raw)
        return std::nullopt;
    for (const TypeTag& t : TypeTags) {
        // With the colon in the prefix, an untyped "szabo" is not mistaken for an "sz" value.
        const QString prefix = QString::fromUtf16(t.tag) + u':';
        if (raw->startsWith(prefix))
            return Value{t.type, Unescape(raw->mid(prefix.size()))};
    }
    // A line written by hand without a type is a string.
    return Value{rdString, Unescape(*raw)};
}

bool RegistryStore::CreateKey(const QString& path)
{
    // A key that exists only through its subkeys counts as present, so it gets no section and the
    // answer is false.
    if (KeyExists(path))
        return false;
    FDoc.AddSection(path);
    return true;
}

bool RegistryStore::DeleteKey(const QString& path)
{
    // EraseSection stands left of the || so that it still runs once erased is true. The empty path
    // matches every section.
    bool erased = false;
    for (const QString& section : FDoc.SectionNames())
        if (SamePath(section, path) || IsSubkeyOf(section, path))
            erased = FDoc.EraseSection(section) || erased;
    return erased;
}

void RegistryStore::SetValue(const QString& path, const QString& name, TRegDataType type, const QString& data)
{
    const auto tag = std::find_if(std::begin(TypeTags), std::end(TypeTags),
                                  [&](const TypeTag& t) { return t.type == type; });
    // A type without a tag, such as rdUnknown, is stored as "sz" and reads back as rdString.
    const QString tagText = tag == std::end(TypeTags) ? QStringLiteral("sz") : QString::fromUtf16(tag->tag);
    // Only the name has its = [ ; # escaped: name "x=y" with the dword 5 becomes x\x3dy=dword:5,
    // while data "a=b" stays readable.
    FDoc.SetValue(path, Escape(name, true), tagText + u':' + Escape(data, false));
}

bool RegistryStore::DeleteValue(const QString& path, const QString& name)
{
    // The document knows the name only in its escaped form.
    return FDoc.DeleteKey(path, Escape(name, true));
}
