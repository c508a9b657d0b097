#pragma once

#include "kernel/KernelTypes.h"

#include <QString>

// The identifier of an application by its name, without selecting it (the
// object browser lists objects of applications other than the selected one
// by their identifiers); 149 when there is no such application.
bool cd_Application_uuid_of(cdp_t cdp, const QString& name, WBUUID& uuid);
