#pragma once

#include "common/TestBranch.h"
#include "kernel/ClientState.h"
#include "kernel/KernelSql.h"
#include "kernel/KernelTestSql.h"

#include <QString>
#include <cstring>
#include <gtest/gtest.h>

namespace test {

// Runs the client's "SET :R = expr;" into value of the kernel type; true on
// failure like the kernel calls.
template <typename T>
bool DialectInto(cdp_t cdp, const QString& expr, int32_t type, T& value)
{
    THostVariable v;
    std::strcpy(v.Name, "R");
    v.Direction = HV_OUTPUT;
    v.Type = type;
    v.Value = &value;
    v.Size = sizeof value;
    return cd_SQL_host_execute(cdp, QStringLiteral("SET :R = ") + expr + QStringLiteral(";"), nullptr, &v, 1);
}

// A dialect expression's 64-bit value; -1 when the statement fails.
inline qint64 DialectInt64(cdp_t cdp, const QString& expr)
{
    qint64 value = 0;
    return DialectInto(cdp, expr, KT_INT64, value) ? -1 : value;
}

// A dialect Boolean expression: "1", "0", "null", or "error" when the
// statement fails.
inline QString DialectBool(cdp_t cdp, const QString& expr)
{
    unsigned char value = 0;
    if (DialectInto(cdp, expr, KT_BOOLEAN, value))
        return QStringLiteral("error");
    return value == 0x80 ? QStringLiteral("null") : QString::number(value);
}

// The server's message of the handle's last failure.
inline QString ServerMessage(cdp_t cdp)
{
    return cdp->ServerMessage;
}

// A fresh database with the master branch and its superuser.
class TBranchTest : public ::testing::Test {
protected:
    TTestDatabase Db;
    TLumraBranch Branch{Db};
    cdp_t Admin = Branch.Admin();

    // A new object of the class made by the administrator; its ID.
    QString CreateObject(const char* trida, const char* nazev, const QVariant& owner = {}, const QVariant& group = {})
    {
        return SqlValue(Admin, "SELECT CREATE_OBJCT($1, $2, $3, $4)", {trida, nazev, owner, group});
    }
};

} // namespace test
