/*
 * Looks up an application's uuid by its checked schema name; the result is zeroed first, so a
 * failed call leaves no earlier identifier in it.
 */
#include "kernel/KernelApplIds.h"

#include "kernel/ClientState.h"

#include <algorithm>

using namespace kernel;

bool cd_Application_uuid_of(cdp_t cdp, const QString& name, WBUUID& uuid)
{
    uuid.fill(0);
    QString schema;
    if (RequireLogin(cdp) || CheckedName(cdp, name, schema))
        return true;
    TPgResult result = ExecRow(cdp, "SELECT uuid FROM _lumra_sys.applications WHERE schema_name = $1",
                               {schema}, KSE_OBJECT_NOT_FOUND);
    if (!result)
        return true;
    const QByteArray bytes = Bytes(result.get(), 0, 0);
    // Copies no more than either side holds; a shorter value leaves the rest zero.
    std::copy_n(bytes.begin(), std::min<qsizetype>(bytes.size(), qsizetype(uuid.size())), uuid.begin());
    return Ok(cdp);
}
