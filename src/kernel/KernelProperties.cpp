#include "kernel/KernelProperties.h"

#include "kernel/ClientState.h"

using namespace kernel;

namespace {

// A property from the ones kept, all read by the first question.
bool KeptProperty(cdp_t cdp, const QString& owner, const QString& name, int index, QString& value)
{
    if (!cdp->Properties) {
        TPgResult all = Exec(cdp, "SELECT owner, name, idx, value FROM _lumra_sys.properties");
        if (!all)
            return true;
        auto& kept = cdp->Properties.emplace();
        for (int row = 0; row < PQntuples(all.get()); ++row)
            kept[{Text(all.get(), row, 0), Text(all.get(), row, 1), Int(all.get(), row, 2)}] = Text(all.get(), row, 3);
    }
    const auto found = cdp->Properties->find({owner.toUpper(), name.toLower(), index});
    if (found == cdp->Properties->end())
        return Fail(cdp, KSE_NO_PROPERTY);
    value = found->second;
    return Ok(cdp);
}

} // namespace

bool cd_Get_property_value(cdp_t cdp, const QString& owner, const QString& name, int index, QString& value)
{
    if (RequireLogin(cdp))
        return true;
    if (cdp->KeepProperties)
        return KeptProperty(cdp, owner, name, index, value);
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
    cdp->Properties.reset();
    return !Exec(cdp, "SELECT _lumra_sys.set_property($1, $2, $3, $4)", {owner.toUpper(), name.toLower(), index, value});
}

bool cd_Keep_properties(cdp_t cdp, bool keep)
{
    cdp->KeepProperties = keep;
    cdp->Properties.reset();
    return Ok(cdp);
}
