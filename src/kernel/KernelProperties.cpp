#include "kernel/KernelProperties.h"

#include "kernel/ClientState.h"

using namespace kernel;

bool cd_Get_property_value(cdp_t cdp, const QString& owner, const QString& name, int index, QString& value)
{
    if (RequireLogin(cdp))
        return true;
    TPgResult result = ExecRow(cdp, "SELECT value FROM _lumra_sys.properties WHERE owner = $1 AND name = $2 AND idx = $3",
        {owner.toUpper(), name.toLower(), index}, KSE_NO_PROPERTY);
    if (!result)
        return true;
    value = Text(result.get(), 0, 0);
    return false;
}

bool cd_Set_property_value(cdp_t cdp, const QString& owner, const QString& name, int index, const QString& value)
{
    if (RequireLogin(cdp))
        return true;
    if (!owner.startsWith(QLatin1Char('@')) || name.isEmpty())
        return Fail(cdp, KSE_BAD_ARGUMENT);
    return !Exec(cdp, "SELECT _lumra_sys.set_property($1, $2, $3, $4)", {owner.toUpper(), name.toLower(), index, value});
}
