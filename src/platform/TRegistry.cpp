#include "platform/TRegistry.h"

#include "platform/IniDocument.h"
#include "platform/SystemInfo.h"
#include "platform/TStrings.h"

#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>

namespace {

// One process may use the store from several threads; other processes are
// kept out of a read-modify-write by the lock file.
QMutex storeMutex;

const QChar Sep = u'\\';

// Characters that would change how a line of the file reads: line breaks,
// the escape itself, blanks that the reader trims, and in names what would
// end the name or start a comment or section.
bool NeedsEscape(const QString& text, qsizetype i, bool inName)
{
    const QChar c = text[i];
    return c == u'\\' || c == u'\n' || c == u'\r'
        || ((i == 0 || i == text.size() - 1) && c.isSpace())
        || (inName && (c == u'=' || c == u'[' || c == u';' || c == u'#'));
}

QString Escape(const QString& text, bool inName)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (NeedsEscape(text, i, inName))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QChar(u'0'));
        else
            out += c;
    }
    return out;
}

QString Unescape(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bool ok = false;
        const int code = text[i] == u'\\' && text.mid(i + 1, 1) == u"x" ? text.mid(i + 2, 2).toInt(&ok, 16) : 0;
        if (ok) {
            out += QChar(code);
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

struct TypeTag {
    TRegDataType type;
    const char16_t* tag;
};
const TypeTag TypeTags[] = {{rdString, u"sz"}, {rdInteger, u"dword"}, {rdBinary, u"float"}};

bool IsSubkeyOf(const QString& section, const QString& path)
{
    return path.isEmpty() || section.startsWith(path + Sep, Qt::CaseInsensitive);
}

bool SamePath(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString Quoted(const QString& name)
{
    return u'\'' + name + u'\'';
}

} // namespace

TRegistry::TRegistry(REGSAM access) : FAccess(access) {}

TRegistry::~TRegistry() = default;

void TRegistry::SetRootKey(HKEY value)
{
    if (value != FRootKey) {
        CloseKey();
        FRootKey = value;
    }
}

QString TRegistry::FileName() const
{
    return GetConfigDir() + (FRootKey == HKEY_LOCAL_MACHINE ? QStringLiteral("/machine.reg") : QStringLiteral("/user.reg"));
}

QString TRegistry::ResolvePath(const QString& key) const
{
    const bool relative = !key.startsWith(Sep);
    QStringList parts = key.split(Sep, Qt::SkipEmptyParts);
    if (relative && FKeyOpen && !FCurrentPath.isEmpty())
        parts.prepend(FCurrentPath);
    return parts.join(Sep);
}

namespace {

IniDocument LoadStore(const QString& fileName)
{
    IniDocument doc;
    if (!doc.LoadFromFile(fileName))
        doc.Clear();
    return doc;
}

bool KeyExistsIn(const IniDocument& doc, const QString& path)
{
    const QStringList sections = doc.SectionNames();
    return path.isEmpty() || std::any_of(sections.begin(), sections.end(), [&](const QString& s) {
        return SamePath(s, path) || IsSubkeyOf(s, path);
    });
}

// Runs change on the freshly read store and writes it back when change
// reports that it changed something; false when the store cannot be written.
template<typename Change>
bool ModifyStore(const QString& fileName, bool& changed, Change change)
{
    QMutexLocker locker(&storeMutex);
    if (!ForceDirectories(ExtractFileDir(fileName)))
        return false;
    QLockFile lock(fileName + QStringLiteral(".lock"));
    if (!lock.tryLock(5000))
        return false;
    IniDocument doc;
    if (!doc.LoadFromFile(fileName))
        return false;
    changed = change(doc);
    return !changed || doc.SaveToFile(fileName);
}

} // namespace

bool TRegistry::KeyExists(const QString& key) const
{
    QMutexLocker locker(&storeMutex);
    return KeyExistsIn(LoadStore(FileName()), ResolvePath(key));
}

bool TRegistry::CreateKey(const QString& key)
{
    const QString path = ResolvePath(key);
    bool changed = false;
    const bool ok = (FAccess & KEY_CREATE_SUB_KEY) && ModifyStore(FileName(), changed, [&](IniDocument& doc) {
        if (KeyExistsIn(doc, path))
            return false;
        doc.AddSection(path);
        return true;
    });
    if (!ok)
        throw ERegistryException(QStringLiteral("Nepodařilo se vytvořit klíč %1").arg(path));
    return true;
}

bool TRegistry::OpenKey(const QString& key, bool canCreate)
{
    const QString path = ResolvePath(key);
    if (!KeyExists(key)) {
        if (!canCreate)
            return false;
        try {
            CreateKey(key);
        } catch (const ERegistryException&) {
            return false;
        }
    }
    FCurrentPath = path;
    FKeyOpen = true;
    FReadOnlyKey = !(FAccess & KEY_SET_VALUE);
    return true;
}

bool TRegistry::OpenKeyReadOnly(const QString& key)
{
    if (!KeyExists(key))
        return false;
    FCurrentPath = ResolvePath(key);
    FKeyOpen = true;
    FReadOnlyKey = true;
    return true;
}

void TRegistry::CloseKey()
{
    FKeyOpen = false;
    FReadOnlyKey = false;
    FCurrentPath.clear();
}

bool TRegistry::DeleteKey(const QString& key)
{
    const QString path = ResolvePath(key);
    if (path.isEmpty())
        return false;
    bool changed = false;
    const bool ok = ModifyStore(FileName(), changed, [&](IniDocument& doc) {
        bool erased = false;
        for (const QString& section : doc.SectionNames())
            if (SamePath(section, path) || IsSubkeyOf(section, path))
                erased = doc.EraseSection(section) || erased;
        return erased;
    });
    return ok && changed;
}

QStringList TRegistry::GetKeyNames() const
{
    QStringList names;
    if (!FKeyOpen)
        return names;
    QMutexLocker locker(&storeMutex);
    for (const QString& section : LoadStore(FileName()).SectionNames()) {
        if (!IsSubkeyOf(section, FCurrentPath))
            continue;
        const QString rest = FCurrentPath.isEmpty() ? section : section.mid(FCurrentPath.size() + 1);
        const QString child = rest.section(Sep, 0, 0);
        if (!child.isEmpty() && !names.contains(child, Qt::CaseInsensitive))
            names << child;
    }
    return names;
}

void TRegistry::GetKeyNames(TStrings* strings) const
{
    strings->AssignStrings(GetKeyNames());
}

void TRegistry::GetValueNames(TStrings* strings) const
{
    strings->AssignStrings(GetValueNames());
}

QStringList TRegistry::GetValueNames() const
{
    QStringList names;
    if (!FKeyOpen)
        return names;
    QMutexLocker locker(&storeMutex);
    for (const QString& name : LoadStore(FileName()).KeyNames(FCurrentPath))
        names << Unescape(name);
    return names;
}

std::optional<TRegistry::StoredValue> TRegistry::FindValue(const QString& name) const
{
    if (!FKeyOpen)
        return std::nullopt;
    QMutexLocker locker(&storeMutex);
    const auto raw = LoadStore(FileName()).Value(FCurrentPath, Escape(name, true));
    if (!raw)
        return std::nullopt;
    for (const TypeTag& t : TypeTags) {
        const QString prefix = QString::fromUtf16(t.tag) + u':';
        if (raw->startsWith(prefix))
            return StoredValue{t.type, Unescape(raw->mid(prefix.size()))};
    }
    // A line written by hand without a type is a string.
    return StoredValue{rdString, Unescape(*raw)};
}

bool TRegistry::ValueExists(const QString& name) const
{
    return FindValue(name).has_value();
}

TRegDataType TRegistry::GetDataType(const QString& name) const
{
    const auto value = FindValue(name);
    return value ? value->type : rdUnknown;
}

void TRegistry::ReadError(const QString& name)
{
    throw ERegistryException(QStringLiteral("Neplatný datový typ pro %1").arg(Quoted(name)));
}

template<typename Parse>
auto TRegistry::ReadNumber(const QString& name, TRegDataType type, Parse parse) const
{
    const auto value = FindValue(name);
    if (!value)
        throw ERegistryException(QStringLiteral("Nepodařilo se načíst data pro %1").arg(Quoted(name)));
    bool ok = false;
    const auto result = parse(value->data, &ok);
    if (value->type != type || !ok)
        ReadError(name);
    return result;
}

void TRegistry::WriteValue(const QString& name, TRegDataType type, const QString& data)
{
    const auto tag = std::find_if(std::begin(TypeTags), std::end(TypeTags),
                                  [&](const TypeTag& t) { return t.type == type; });
    const QString line = QString::fromUtf16(tag->tag) + u':' + Escape(data, false);
    bool changed = false;
    const bool ok = FKeyOpen && !FReadOnlyKey && ModifyStore(FileName(), changed, [&](IniDocument& doc) {
        doc.SetValue(FCurrentPath, Escape(name, true), line);
        return true;
    });
    if (!ok)
        throw ERegistryException(QStringLiteral("Nepodařilo se nastavit data pro %1").arg(Quoted(name)));
}

bool TRegistry::DeleteValue(const QString& name)
{
    bool changed = false;
    const bool ok = FKeyOpen && !FReadOnlyKey && ModifyStore(FileName(), changed, [&](IniDocument& doc) {
        return doc.DeleteKey(FCurrentPath, Escape(name, true));
    });
    return ok && changed;
}

QString TRegistry::ReadString(const QString& name) const
{
    const auto value = FindValue(name);
    if (!value)
        return QString();
    if (value->type != rdString && value->type != rdExpandString)
        ReadError(name);
    return value->data;
}

void TRegistry::WriteString(const QString& name, const QString& value)
{
    WriteValue(name, rdString, value);
}

int TRegistry::ReadInteger(const QString& name) const
{
    return ReadNumber(name, rdInteger, [](const QString& data, bool* ok) { return data.toInt(ok); });
}

void TRegistry::WriteInteger(const QString& name, int value)
{
    WriteValue(name, rdInteger, QString::number(value));
}

bool TRegistry::ReadBool(const QString& name) const
{
    return ReadInteger(name) != 0;
}

void TRegistry::WriteBool(const QString& name, bool value)
{
    WriteInteger(name, value ? 1 : 0);
}

double TRegistry::ReadFloat(const QString& name) const
{
    return ReadNumber(name, rdBinary, [](const QString& data, bool* ok) { return data.toDouble(ok); });
}

void TRegistry::WriteFloat(const QString& name, double value)
{
    WriteValue(name, rdBinary, QString::number(value, 'g', 17));
}
