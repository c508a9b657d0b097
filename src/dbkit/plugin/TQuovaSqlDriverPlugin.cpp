/*
 * Makes a new driver on an exact, case-sensitive name match, otherwise returns null.
 */
#include "TQuovaSqlDriverPlugin.h"

#include "dbkit/TQuovaSqlDriver.h"

QSqlDriver* TQuovaSqlDriverPlugin::create(const QString& name)
{
    return name == QLatin1String(TQuovaSqlDriver::DriverName) ? new TQuovaSqlDriver : nullptr;
}
