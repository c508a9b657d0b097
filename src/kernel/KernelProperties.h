#pragma once

#include "kernel/KernelTypes.h"

#include <QString>

// Properties of the server (owner "@SQLSERVER") and of applications ("@" and
// the application's name). Owners and names ignore case. Reading a property
// that was never set answers 130. Setting needs a configuration admin, or
// for an application's property the right to change the application.
bool cd_Get_property_value(cdp_t cdp, const QString& owner, const QString& name, int index, QString& value);
bool cd_Set_property_value(cdp_t cdp, const QString& owner, const QString& name, int index, const QString& value);
// While a caller keeps them (a login's checks and the start read several),
// the properties are read in one statement at the first question and
// answered from it; a write of the handle reads them again at the next
// question, another login's change is seen once they are no longer kept.
bool cd_Keep_properties(cdp_t cdp, bool keep);
