#include "kernel/TServerRegistry.h"

#include "platform/TRegistry.h"

namespace {

const QString serversKey = QStringLiteral("\\SOFTWARE\\Zornetsoft\\QuovaSQL\\Database");

QString Key(const QString& name)
{
    return serversKey + QLatin1Char('\\') + name;
}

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
    return true;
}

void TServerRegistry::Register(const QString& name, const TServerProfile& profile)
{
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!registry.OpenKey(Key(name), true))
        throw ERegistryException(QStringLiteral("Server %1 nelze zaregistrovat").arg(name));
    registry.WriteString(QStringLiteral("Version"), QStringLiteral("8"));
    registry.WriteString(QStringLiteral("Host"), profile.Host);
    registry.WriteString(QStringLiteral("Port"), QString::number(profile.Port));
    registry.WriteString(QStringLiteral("Database"), profile.Database);
}

void TServerRegistry::Unregister(const QString& name)
{
    TRegistry registry;
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    registry.DeleteKey(Key(name));
}
