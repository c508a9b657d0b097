#include "platform/TRegistry.h"

#include "platform/SecretFile.h"
#include "platform/SystemInfo.h"
#include "platform/TStrings.h"

#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>

namespace {

// One process may use the store from several threads; other processes are
// kept out of a read-modify-write by the lock file.
QMutex storeMutex;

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
    switch (FRootKey) {
    case HKEY_CLASSES_ROOT: return GetConfigDir() + QStringLiteral("/classes.reg");
    case HKEY_LOCAL_MACHINE: return GetConfigDir() + QStringLiteral("/machine.reg");
    case HKEY_USERS: return GetConfigDir() + QStringLiteral("/users.reg");
    case HKEY_CURRENT_CONFIG: return GetConfigDir() + QStringLiteral("/config.reg");
    case HKEY_CURRENT_USER: break;
    }
    return GetConfigDir() + QStringLiteral("/user.reg");
}

QString TRegistry::ResolvePath(const QString& key) const
{
    const bool relative = !key.startsWith(RegistryKeySeparator);
    QStringList parts = key.split(RegistryKeySeparator, Qt::SkipEmptyParts);
    if (relative && FKeyOpen && !FCurrentPath.isEmpty())
        parts.prepend(FCurrentPath);
    return parts.join(RegistryKeySeparator);
}

namespace {

RegistryStore LoadStore(const QString& fileName)
{
    return RegistryStore::Load(fileName).value_or(RegistryStore());
}

// Runs change on the freshly read store and writes it back when change
// reports that it changed something; false when the store cannot be written.
template<typename Change>
bool ModifyStore(const QString& fileName, bool& changed, Change change)
{
    QMutexLocker locker(&storeMutex);
    // The settings folder also holds the demo password: the owner's only.
    if (!ForcePrivateDirectory(ExtractFileDir(fileName)))
        return false;
    QLockFile lock(fileName + QStringLiteral(".lock"));
    if (!lock.tryLock(5000))
        return false;
    std::optional<RegistryStore> store = RegistryStore::Load(fileName);
    if (!store)
        return false;
    changed = change(*store);
    return !changed || store->Save(fileName);
}

} // namespace

bool TRegistry::KeyExists(const QString& key) const
{
    QMutexLocker locker(&storeMutex);
    return LoadStore(FileName()).KeyExists(ResolvePath(key));
}

bool TRegistry::CreateKey(const QString& key)
{
    const QString path = ResolvePath(key);
    bool changed = false;
    const bool ok = (FAccess & KEY_CREATE_SUB_KEY) && ModifyStore(FileName(), changed, [&](RegistryStore& store) {
        return store.CreateKey(path);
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
    const bool ok = ModifyStore(FileName(), changed, [&](RegistryStore& store) {
        return store.DeleteKey(path);
    });
    return ok && changed;
}

QStringList TRegistry::GetKeyNames() const
{
    if (!FKeyOpen)
        return {};
    QMutexLocker locker(&storeMutex);
    return LoadStore(FileName()).KeyNames(FCurrentPath);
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
    if (!FKeyOpen)
        return {};
    QMutexLocker locker(&storeMutex);
    return LoadStore(FileName()).ValueNames(FCurrentPath);
}

std::optional<RegistryStore::Value> TRegistry::FindValue(const QString& name) const
{
    if (!FKeyOpen)
        return std::nullopt;
    QMutexLocker locker(&storeMutex);
    return LoadStore(FileName()).FindValue(FCurrentPath, name);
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
    // A value that is there already as written changes nothing: no lock and
    // no file written (each write syncs the file to the disk).
    const auto same = [&](const std::optional<RegistryStore::Value>& value) {
        return value && value->type == type && value->data == data;
    };
    if (FKeyOpen && !FReadOnlyKey && same(FindValue(name)))
        return;
    bool changed = false;
    const bool ok = FKeyOpen && !FReadOnlyKey && ModifyStore(FileName(), changed, [&](RegistryStore& store) {
        if (same(store.FindValue(FCurrentPath, name)))
            return false;
        store.SetValue(FCurrentPath, name, type, data);
        return true;
    });
    if (!ok)
        throw ERegistryException(QStringLiteral("Nepodařilo se nastavit data pro %1").arg(Quoted(name)));
}

bool TRegistry::DeleteValue(const QString& name)
{
    bool changed = false;
    const bool ok = FKeyOpen && !FReadOnlyKey && ModifyStore(FileName(), changed, [&](RegistryStore& store) {
        return store.DeleteValue(FCurrentPath, name);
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

void TRegistry::WriteExpandString(const QString& name, const QString& value)
{
    WriteValue(name, rdExpandString, value);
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
