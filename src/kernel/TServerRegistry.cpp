/*
 * Keeps named server profiles as registry keys under one parent key of HKEY_LOCAL_MACHINE, one
 * subkey per server with its settings as string values. Reading, writing and deleting go through
 * the same name check before a key path is built, so a name cannot reach the parent key itself or
 * a key nested deeper. Register and Find must agree on the value names and on the Version marker,
 * since a key without that marker is not found.
 */
#include "kernel/TServerRegistry.h"

#include "platform/TRegistry.h"

namespace {

const QString serversKey = QStringLiteral("\\SOFTWARE\\Zornetsoft\\QuovaSQL\\Database");

// Expects a name that NameError has accepted; an empty one would give the parent key's path with a
// trailing backslash.
QString Key(const QString& name)
{
    return serversKey + QLatin1Char('\\') + name;
}

// The optional values beside host, port and database, each under its own
// name: how the connection is secured and which server of a host list it
// takes.
struct TOptionalValue {
    const char* Name;
    QString TServerProfile::*Field;
};
// Find and Register both loop over this table, so a string field added here is read and written
// alike.
constexpr TOptionalValue optionalValues[] = {
    {"SslMode", &TServerProfile::SslMode},
    {"SslRootCert", &TServerProfile::SslRootCert},
    {"SslCert", &TServerProfile::SslCert},
    {"SslKey", &TServerProfile::SslKey},
    {"TargetSessionAttrs", &TServerProfile::TargetSessionAttrs},
};

} // namespace

QStringList TServerRegistry::Names()
{
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!registry.OpenKeyReadOnly(serversKey))
        return {};
    // Version is not looked at here, so a listed name can still be refused by Find.
    return registry.GetKeyNames();
}

bool TServerRegistry::Find(const QString& name, TServerProfile& profile)
{
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // The order matters: the name is checked before its key is opened, and Version is read from
    // the opened key. On any refusal the profile is left untouched.
    if (!NameError(name).isEmpty() || !registry.OpenKeyReadOnly(Key(name)) || registry.ReadString(QStringLiteral("Version")) != QLatin1String("8"))
        return false;
    profile.Host = registry.ReadString(QStringLiteral("Host"));
    const QString port = registry.ReadString(QStringLiteral("Port"));
    // A missing or empty Port gives 5432, while "5433" gives 5433.
    profile.Port = port.isEmpty() ? 5432 : port.toInt();
    profile.Database = registry.ReadString(QStringLiteral("Database"));
    for (const TOptionalValue& value : optionalValues)
        profile.*value.Field = registry.ReadString(QLatin1String(value.Name));
    return true;
}

void TServerRegistry::Register(const QString& name, const TServerProfile& profile)
{
    if (const QString error = NameError(name); !error.isEmpty())
        throw ERegistryException(error);
    // Empty means not set and passes; the checks come before OpenKey, so a refused profile creates
    // no key.
    if (!profile.SslMode.isEmpty() && !IsSslMode(profile.SslMode))
        throw ERegistryException(QStringLiteral("Neznámý režim zabezpečení spojení: %1").arg(profile.SslMode));
    if (!profile.TargetSessionAttrs.isEmpty() && !IsTargetSessionAttrs(profile.TargetSessionAttrs))
        throw ERegistryException(
            QStringLiteral("Neznámý požadavek na server ze seznamu: %1").arg(profile.TargetSessionAttrs));
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!registry.OpenKey(Key(name), true))
        throw ERegistryException(QStringLiteral("Server %1 nelze zaregistrovat").arg(name));
    registry.WriteString(QStringLiteral("Version"), QStringLiteral("8"));
    registry.WriteString(QStringLiteral("Host"), profile.Host);
    registry.WriteString(QStringLiteral("Port"), QString::number(profile.Port));
    registry.WriteString(QStringLiteral("Database"), profile.Database);
    // Empty fields are written too: registering a name again with no SslMode replaces an earlier
    // "require".
    for (const TOptionalValue& value : optionalValues)
        registry.WriteString(QLatin1String(value.Name), profile.*value.Field);
}

void TServerRegistry::Unregister(const QString& name)
{
    // An empty name must stop here, or the delete would be aimed at the parent key.
    if (!NameError(name).isEmpty())
        return;
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    registry.DeleteKey(Key(name));
}

bool TServerRegistry::IsSslMode(const QString& mode)
{
    static const QStringList modes = {QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
        QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
    // The match is exact and case-sensitive: "require" passes, "Require" and an empty string do
    // not.
    return modes.contains(mode);
}

bool TServerRegistry::IsTargetSessionAttrs(const QString& value)
{
    static const QStringList values = {QStringLiteral("any"), QStringLiteral("read-write"),
        QStringLiteral("read-only"), QStringLiteral("primary"), QStringLiteral("standby"),
        QStringLiteral("prefer-standby")};
    return values.contains(value);
}

QString TServerRegistry::NameError(const QString& name)
{
    // A name is one key of the store: empty it would be the store itself,
    // a separator would make a key that the list does not show.
    if (name.trimmed().isEmpty())
        return QStringLiteral("Jméno serveru nesmí být prázdné.");
    if (name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/')))
        return QStringLiteral("Jméno serveru %1 nesmí obsahovat znaky \\ ani /.").arg(name);
    return {};
}
