#pragma once

#include "kernel/ClientState.h"

#include <QString>

namespace test {

// Runs plain PostgreSQL on a handle; true on failure like the kernel calls.
inline bool Sql(cdp_t cdp, const char* sql, const QVariantList& params = {})
{
    return !kernel::Exec(cdp, sql, params);
}

// The first value of a query, empty on failure.
inline QString SqlValue(cdp_t cdp, const char* sql, const QVariantList& params = {})
{
    kernel::TPgResult result = kernel::Exec(cdp, sql, params);
    return result && PQntuples(result.get()) > 0 ? kernel::Text(result.get(), 0, 0) : QString();
}

} // namespace test
