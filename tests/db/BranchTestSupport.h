#pragma once

#include "common/TestBranch.h"
#include "kernel/ClientState.h"
#include "kernel/KernelSql.h"
#include "kernel/KernelTestSql.h"

#include <QString>
#include <cstring>
#include <gtest/gtest.h>

namespace test {

// A dialect expression's 64-bit value as the client reads it
// ("SET :R = expr;"); -1 when the statement fails.
inline qint64 DialectInt64(cdp_t cdp, const QString& expr)
{
    qint64 value = 0;
    THostVariable v;
    std::strcpy(v.Name, "R");
    v.Direction = HV_OUTPUT;
    v.Type = KT_INT64;
    v.Value = &value;
    v.Size = sizeof value;
    return cd_SQL_host_execute(cdp, QStringLiteral("SET :R = ") + expr + QStringLiteral(";"), nullptr, &v, 1) ? -1
                                                                                                              : value;
}

// A dialect Boolean expression as the client reads it: "1", "0", "null",
// or "error" when the statement fails.
inline QString DialectBool(cdp_t cdp, const QString& expr)
{
    unsigned char value = 0;
    THostVariable v;
    std::strcpy(v.Name, "R");
    v.Direction = HV_OUTPUT;
    v.Type = KT_BOOLEAN;
    v.Value = &value;
    v.Size = sizeof value;
    if (cd_SQL_host_execute(cdp, QStringLiteral("SET :R = ") + expr + QStringLiteral(";"), nullptr, &v, 1))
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
