#pragma once

#include "kernel/KernelTypes.h"

#include <QString>

// Properties of the server (owner "@SQLSERVER") and of applications ("@" and
// the application's name). Owners and names ignore case. Reading a property
// that was never set answers 130. Setting needs a configuration admin, or
// for an application's property the right to change the application.
bool cd_Get_property_value(cdp_t cdp, const QString& owner, const QString& name, int index, QString& value);
bool cd_Set_property_value(cdp_t cdp, const QString& owner, const QString& name, int index, const QString& value);
