#include "kernel/TServerRegistry.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace {

const QString serversKey = QStringLiteral("HKEY_LOCAL_MACHINE/SOFTWARE/Zornetsoft/QuovaSQL/Database");

// LUMRA_CONFIG_DIR moves the settings (tests never touch the user's own).
std::unique_ptr<QSettings> Store()
{
    QString dir = qEnvironmentVariable("LUMRA_CONFIG_DIR");
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/lumravia");
    QDir().mkpath(dir);
    return std::make_unique<QSettings>(dir + QStringLiteral("/registry.ini"), QSettings::IniFormat);
}

QString Key(const QString& name)
{
    return serversKey + QLatin1Char('/') + name.toUpper();
}

} // namespace

QStringList TServerRegistry::Names()
{
    auto store = Store();
    store->beginGroup(serversKey);
    return store->childGroups();
}

bool TServerRegistry::Find(const QString& name, TServerProfile& profile)
{
    auto store = Store();
    store->beginGroup(Key(name));
    if (store->value(QStringLiteral("Version")).toString() != QLatin1String("8"))
        return false;
    profile.Host = store->value(QStringLiteral("Host")).toString();
    profile.Port = store->value(QStringLiteral("Port"), 5432).toInt();
    profile.Database = store->value(QStringLiteral("Database")).toString();
    return true;
}

void TServerRegistry::Register(const QString& name, const TServerProfile& profile)
{
    auto store = Store();
    store->beginGroup(Key(name));
    store->setValue(QStringLiteral("Version"), QStringLiteral("8"));
    store->setValue(QStringLiteral("Host"), profile.Host);
    store->setValue(QStringLiteral("Port"), profile.Port);
    store->setValue(QStringLiteral("Database"), profile.Database);
}

void TServerRegistry::Unregister(const QString& name)
{
    auto store = Store();
    store->remove(Key(name));
}
