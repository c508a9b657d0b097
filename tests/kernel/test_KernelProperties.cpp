/*
 * Checks the kernel's server properties through a handle: values are written and read back by
 * owner, name and index, refusals are told apart by their error codes, and kept values are
 * compared with what another login writes. The cd_ calls return true on failure, so ASSERT_FALSE
 * means success and the reason for a failure is then read from cd_Sz_error on the same handle.
 * Each test logs in through the fixture's own Db.
 */
#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"

#include <gtest/gtest.h>

namespace {

class KernelProperties : public ::testing::Test {
protected:
    test::TTestDatabase Db;
};

TEST_F(KernelProperties, SetThenGetIgnoringCase)
{
    cdp_t cdp = Db.LoginSuperuser();
    ASSERT_FALSE(cd_Set_property_value(cdp, QStringLiteral("@LUMRAVIA"), QStringLiteral("MasterServer"), 0, QStringLiteral("1")));
    // Index 1 gets a different value, so the read of index 0 below would show "x" if the index
    // were ignored.
    ASSERT_FALSE(cd_Set_property_value(cdp, QStringLiteral("@LUMRAVIA"), QStringLiteral("MasterServer"), 1, QStringLiteral("x")));
    QString value;
    ASSERT_FALSE(cd_Get_property_value(cdp, QStringLiteral("@lumravia"), QStringLiteral("MASTERSERVER"), 0, value));
    EXPECT_EQ(value, QStringLiteral("1"));
    ASSERT_FALSE(cd_Set_property_value(cdp, QStringLiteral("@LUMRAVIA"), QStringLiteral("MasterServer"), 0, QStringLiteral("0")));
    ASSERT_FALSE(cd_Get_property_value(cdp, QStringLiteral("@LUMRAVIA"), QStringLiteral("MasterServer"), 0, value));
    EXPECT_EQ(value, QStringLiteral("0"));
    ASSERT_FALSE(cd_Get_property_value(cdp, QStringLiteral("@SQLSERVER"), QStringLiteral("MinPasswordLen"), 0, value));
    EXPECT_EQ(value, QStringLiteral("0"));
}

TEST_F(KernelProperties, UnknownPropertyAnswers130)
{
    cdp_t cdp = Db.LoginSuperuser();
    // A sentinel: a failed get must leave the caller's string as it was, not clear it.
    QString value = QStringLiteral("untouched");
    EXPECT_TRUE(cd_Get_property_value(cdp, QStringLiteral("@SQLSERVER"), QStringLiteral("NoSuchProperty"), 0, value));
    EXPECT_EQ(cd_Sz_error(cdp), KSE_NO_PROPERTY);
    EXPECT_EQ(value, QStringLiteral("untouched"));
    // The owner lacks the leading @ used elsewhere, and the answer is a bad argument, not a
    // missing property.
    EXPECT_TRUE(cd_Set_property_value(cdp, QStringLiteral("SQLSERVER"), QStringLiteral("x"), 0, QStringLiteral("1")));
    EXPECT_EQ(cd_Sz_error(cdp), KSE_BAD_ARGUMENT);
}

TEST_F(KernelProperties, OnlyConfigAdminsSetServerProperties)
{
    const QString user = Db.CreateUser(QStringLiteral("prop"), QStringLiteral("Heslo-1"));
    cdp_t cdp = Db.Login(user, QStringLiteral("Heslo-1"));
    EXPECT_TRUE(cd_Set_property_value(cdp, QStringLiteral("@SQLSERVER"), QStringLiteral("MinPasswordLen"), 0, QStringLiteral("0")));
    EXPECT_EQ(cd_Sz_error(cdp), KSE_NO_RIGHT);
    // The group is granted over a second login while cdp stays logged in; the same write then
    // succeeds on the old handle, with no new login.
    ASSERT_FALSE(Set_membership(Db.LoginSuperuser(), user, CATEG_USER, QStringLiteral("Config_admin"), CATEG_GROUP, true));
    EXPECT_FALSE(cd_Set_property_value(cdp, QStringLiteral("@SQLSERVER"), QStringLiteral("MinPasswordLen"), 0, QStringLiteral("6")));
}

// Kept, the properties come in one statement and are answered from it: a
// missing one still answers 130, the handle's own write is seen, another
// login's only once they are no longer kept.
TEST_F(KernelProperties, KeptPropertiesAreReadOnce)
{
    cdp_t cdp = Db.LoginSuperuser();
    cdp_t other = Db.LoginSuperuser();
    // Folds a failure into the text "#" plus the error code, so one comparison covers both value
    // and error.
    const auto get = [&](const char* name, int index = 0) {
        QString value;
        return cd_Get_property_value(cdp, QStringLiteral("@lumravia"), QString::fromLatin1(name), index, value)
                   ? QStringLiteral("#%1").arg(cd_Sz_error(cdp))
                   : value;
    };
    const auto set = [](cdp_t handle, const char* name, const char* value) {
        return cd_Set_property_value(handle, QStringLiteral("@LUMRAVIA"), QString::fromLatin1(name), 0,
                                     QString::fromLatin1(value));
    };
    ASSERT_FALSE(set(cdp, "OnlyOneStat", "pc1"));
    ASSERT_FALSE(set(cdp, "Id_Offset", "7"));
    ASSERT_FALSE(cd_Keep_properties(cdp, true));
    // Keeping was switched on before the count starts, so the single round trip is the load made
    // by these reads; the two misses add none.
    EXPECT_EQ(test::RoundTrips(cdp, [&] {
        EXPECT_EQ(get("ONLYONESTAT"), QStringLiteral("pc1"));
        EXPECT_EQ(get("id_offset"), QStringLiteral("7"));
        EXPECT_EQ(get("id_offset", 1), QStringLiteral("#%1").arg(KSE_NO_PROPERTY));
        EXPECT_EQ(get("EnableChangePeriod"), QStringLiteral("#%1").arg(KSE_NO_PROPERTY));
    }), 1);
    ASSERT_FALSE(set(other, "Id_Offset", "8"));
    EXPECT_EQ(get("Id_Offset"), QStringLiteral("7"));
    // Writing one property renews the others too: Id_Offset still read 7 just before, and reads
    // the other login's 8 after this.
    ASSERT_FALSE(set(cdp, "OnlyOneStat", "pc2"));
    EXPECT_EQ(get("OnlyOneStat"), QStringLiteral("pc2"));
    EXPECT_EQ(get("Id_Offset"), QStringLiteral("8"));
    // Written while cdp still keeps 8; switching keeping off makes the next read give 9.
    ASSERT_FALSE(set(other, "Id_Offset", "9"));
    ASSERT_FALSE(cd_Keep_properties(cdp, false));
    EXPECT_EQ(get("Id_Offset"), QStringLiteral("9"));
}

} // namespace
