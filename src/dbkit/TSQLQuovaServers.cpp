#include "dbkit/TSQLQuovaServers.h"

#include "dbkit/ESQLQuovaException.h"
#include "platform/TRegistry.h"

#include <QScopeGuard>

namespace {

const QString ServersKey = QStringLiteral("SOFTWARE\\Zornetsoft\\QuovaSQL\\Database");

} // namespace

QString TSQLQuovaServers::Get(int index) const
{
    FillIfEmpty();
    return TStringList::Get(index);
}

int TSQLQuovaServers::GetCount() const
{
    FillIfEmpty();
    return TStringList::GetCount();
}

void TSQLQuovaServers::FillIfEmpty() const
{
    // Adding reads the count again; the guard keeps that from refilling.
    if (FFilling || TStringList::GetCount() != 0)
        return;
    auto* self = const_cast<TSQLQuovaServers*>(this);
    self->FFilling = true;
    const auto done = qScopeGuard([self] { self->FFilling = false; });
    self->Fill();
}

void TSQLQuovaServers::Fill()
{
    SetSorted(true);
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    if (!registry.OpenKeyReadOnly(ServersKey))
        throw ESysException(SYS_REGISTRY_READ);
    const QStringList names = registry.GetKeyNames();
    for (const QString& name : names) {
        TRegistry server(KEY_READ);
        server.SetRootKey(HKEY_LOCAL_MACHINE);
        if (server.OpenKeyReadOnly(ServersKey + u'\\' + name)
            && server.ReadString(QStringLiteral("Version")) == QLatin1String("8"))
            Add(name);
    }
}
