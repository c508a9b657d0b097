#include "kernel/TServerRegistry.h"

#include "platform/TRegistry.h"

namespace {

const QString serversKey = QStringLiteral("\\SOFTWARE\\Zornetsoft\\QuovaSQL\\Database");

QString Key(const QString& name)
{
    return serversKey + QLatin1Char('\\') + name;
}

// The TLS values beside host, port and database, each under its own name.
struct TTlsValue {
    const char* Name;
    QString TServerProfile::*Field;
};
constexpr TTlsValue tlsValues[] = {
    {"SslMode", &TServerProfile::SslMode},
    {"SslRootCert", &TServerProfile::SslRootCert},
    {"SslCert", &TServerProfile::SslCert},
    {"SslKey", &TServerProfile::SslKey},
};

} // namespace

QStringList TServerRegistry::Names()
{
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!registry.OpenKeyReadOnly(serversKey))
        return {};
    return registry.GetKeyNames();
}

bool TServerRegistry::Find(const QString& name, TServerProfile& profile)
{
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (name.isEmpty() || !registry.OpenKeyReadOnly(Key(name)) || registry.ReadString(QStringLiteral("Version")) != QLatin1String("8"))
        return false;
    profile.Host = registry.ReadString(QStringLiteral("Host"));
    const QString port = registry.ReadString(QStringLiteral("Port"));
    profile.Port = port.isEmpty() ? 5432 : port.toInt();
    profile.Database = registry.ReadString(QStringLiteral("Database"));
    for (const TTlsValue& value : tlsValues)
        profile.*value.Field = registry.ReadString(QLatin1String(value.Name));
    return true;
}

void TServerRegistry::Register(const QString& name, const TServerProfile& profile)
{
    if (!profile.SslMode.isEmpty() && !IsSslMode(profile.SslMode))
        throw ERegistryException(QStringLiteral("Neznámý režim zabezpečení spojení: %1").arg(profile.SslMode));
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!registry.OpenKey(Key(name), true))
        throw ERegistryException(QStringLiteral("Server %1 nelze zaregistrovat").arg(name));
    registry.WriteString(QStringLiteral("Version"), QStringLiteral("8"));
    registry.WriteString(QStringLiteral("Host"), profile.Host);
    registry.WriteString(QStringLiteral("Port"), QString::number(profile.Port));
    registry.WriteString(QStringLiteral("Database"), profile.Database);
    for (const TTlsValue& value : tlsValues)
        registry.WriteString(QLatin1String(value.Name), profile.*value.Field);
}

void TServerRegistry::Unregister(const QString& name)
{
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    registry.DeleteKey(Key(name));
}

bool TServerRegistry::IsSslMode(const QString& mode)
{
    static const QStringList modes = {QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
        QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
    return modes.contains(mode);
}
