/*
 * Creates and keeps the process-wide session context, filling its server names from the registry
 * when it is first asked for.
 */
#include "nonvisual/framework/TKSessionContext.h"

#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/TRegistry.h"

#include <algorithm>

namespace {

const QString SettingsKey = QStringLiteral("\\Software\\Zornetsoft\\Lumravia");

} // namespace

TKSessionContext::TKSessionContext()
{
    TRegistry registry(KEY_READ);
    registry.SetRootKey(HKEY_LOCAL_MACHINE);
    // Without the key both server settings stay empty.
    if (!registry.OpenKeyReadOnly(SettingsKey))
        return;
    FMasterPrefix = registry.ReadString(QStringLiteral("MasterServerPrefix"));
    // Empty parts are dropped: "A;;B;" gives two names.
    FVyvojoveServery = registry.ReadString(QStringLiteral("DevelopmentServers"))
                           .split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

TKSessionContext& TKSessionContext::Current()
{
    TAppContext& context = TAppContext::Current();
    if (TKSessionContext* found = context.Find<TKSessionContext>())
        return *found;
    return context.Set(std::make_unique<TKSessionContext>());
}

void TKSessionContext::Forget(const TKSQLConnection* session)
{
    // Uses Find rather than Current, so a closing session does not create a context just to be
    // forgotten.
    TKSessionContext* context = TAppContext::Current().Find<TKSessionContext>();
    if (context && context->FSession == session)
        context->FSession = nullptr;
}

void TKSessionContext::SetPrahFixedPages(int value)
{
    // 3 becomes 10, 80 stays 80.
    FPrahFixedPages = std::max(10, value);
}
