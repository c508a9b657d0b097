#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"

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
    QString value = QStringLiteral("untouched");
    EXPECT_TRUE(cd_Get_property_value(cdp, QStringLiteral("@SQLSERVER"), QStringLiteral("NoSuchProperty"), 0, value));
    EXPECT_EQ(cd_Sz_error(cdp), KSE_NO_PROPERTY);
    EXPECT_EQ(value, QStringLiteral("untouched"));
    EXPECT_TRUE(cd_Set_property_value(cdp, QStringLiteral("SQLSERVER"), QStringLiteral("x"), 0, QStringLiteral("1")));
    EXPECT_EQ(cd_Sz_error(cdp), KSE_BAD_ARGUMENT);
}

TEST_F(KernelProperties, OnlyConfigAdminsSetServerProperties)
{
    const QString user = Db.CreateUser(QStringLiteral("prop"), QStringLiteral("Heslo-1"));
    cdp_t cdp = Db.Login(user, QStringLiteral("Heslo-1"));
    EXPECT_TRUE(cd_Set_property_value(cdp, QStringLiteral("@SQLSERVER"), QStringLiteral("MinPasswordLen"), 0, QStringLiteral("0")));
    EXPECT_EQ(cd_Sz_error(cdp), KSE_NO_RIGHT);
    ASSERT_FALSE(Set_membership(Db.LoginSuperuser(), user, CATEG_USER, QStringLiteral("Config_admin"), CATEG_GROUP, true));
    EXPECT_FALSE(cd_Set_property_value(cdp, QStringLiteral("@SQLSERVER"), QStringLiteral("MinPasswordLen"), 0, QStringLiteral("6")));
}

} // namespace
