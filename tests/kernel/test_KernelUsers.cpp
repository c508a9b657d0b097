#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

class KernelUsers : public ::testing::Test {
protected:
    void SetUp() override
    {
        Admin = Db.LoginSuperuser();
        UserName = Db.CreateUser(QStringLiteral("referent"), QStringLiteral("Heslo-1"));
        User = Db.Login(UserName, QStringLiteral("Heslo-1"));
        ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE tfaktury (id integer)"));
        ASSERT_FALSE(cd_Find_object(Admin, QStringLiteral("tfaktury"), CATEG_TABLE, Table));
        ASSERT_FALSE(cd_Find_object(Admin, UserName, CATEG_USER, UserNum));
    }

    uint8_t Privils(int byte)
    {
        QByteArray privils;
        EXPECT_FALSE(cd_GetSet_privils(Admin, UserNum, CATEG_USER, 0, Table, 1, privils));
        return privils.size() > byte ? uint8_t(privils[byte]) : 0;
    }

    test::TTestDatabase Db;
    cdp_t Admin = nullptr;
    cdp_t User = nullptr;
    QString UserName;
    tobjnum Table = NOOBJECT;
    tobjnum UserNum = NOOBJECT;
};

TEST_F(KernelUsers, RightsAreCheckedByTheServer)
{
    EXPECT_TRUE(test::Sql(User, "SELECT * FROM tfaktury"));
    EXPECT_EQ(cd_Sz_error(User), KSE_NO_RIGHT);

    QByteArray privils(8, '\0');
    privils[0] = char(0x08); // read
    ASSERT_FALSE(cd_GetSet_privils(Admin, UserNum, CATEG_USER, 0, Table, 0, privils));
    EXPECT_EQ(Privils(0), 0x08);
    EXPECT_EQ(Privils(2), 0x00);
    EXPECT_FALSE(test::Sql(User, "SELECT * FROM tfaktury"));
    EXPECT_TRUE(test::Sql(User, "INSERT INTO tfaktury VALUES (1)"));
    EXPECT_EQ(cd_Sz_error(User), KSE_NO_RIGHT);

    // A user cannot give himself what he lacks.
    privils[2] = char(0x04);
    EXPECT_TRUE(cd_GetSet_privils(User, UserNum, CATEG_USER, 0, Table, 0, privils));
    EXPECT_EQ(cd_Sz_error(User), KSE_NO_RIGHT);

    privils.fill('\0');
    ASSERT_FALSE(cd_GetSet_privils(Admin, UserNum, CATEG_USER, 0, Table, 0, privils));
    EXPECT_TRUE(test::Sql(User, "SELECT * FROM tfaktury"));
}

TEST_F(KernelUsers, AllFourTableBitsGrantEverything)
{
    QByteArray privils(8, '\0');
    privils[0] = char(0x08 | 0x80);
    privils[2] = char(0x04 | 0x08);
    ASSERT_FALSE(cd_GetSet_privils(Admin, UserNum, CATEG_USER, 0, Table, 0, privils));
    for (const char* sql : {"INSERT INTO tfaktury VALUES (1)", "UPDATE tfaktury SET id = 2", "SELECT * FROM tfaktury",
             "DELETE FROM tfaktury"}) {
        SCOPED_TRACE(sql);
        EXPECT_FALSE(test::Sql(User, sql));
    }
}

TEST_F(KernelUsers, AdminsByMembership)
{
    using AmI = bool (*)(cdp_t);
    struct Case {
        const char* Group;
        AmI Call;
    };
    const Case cases[] = {
        {"DB_admin", cd_Am_I_db_admin},
        {"Config_admin", cd_Am_I_config_admin},
        {"Security_admin", cd_Am_I_security_admin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Group);
        EXPECT_TRUE(c.Call(Admin));
        EXPECT_FALSE(c.Call(User));
        ASSERT_FALSE(Set_membership(Admin, UserName, CATEG_USER, QString::fromLatin1(c.Group), CATEG_GROUP, true));
        EXPECT_TRUE(c.Call(User));
        bool member = false;
        ASSERT_FALSE(Get_membership(User, UserName, CATEG_USER, QString::fromLatin1(c.Group), CATEG_GROUP, member));
        EXPECT_TRUE(member);
    }
    EXPECT_FALSE(cd_Am_I_db_admin(nullptr));
}

TEST_F(KernelUsers, OnlySecurityAdminsManageUsers)
{
    tobjnum objnum = NOOBJECT;
    EXPECT_TRUE(cd_Create_user(User, QStringLiteral("podvodnik"), {}, {}, {}, {}, nullptr, QStringLiteral("x-1"), objnum));
    EXPECT_EQ(cd_Sz_error(User), KSE_NO_RIGHT);
    EXPECT_TRUE(Set_membership(User, UserName, CATEG_USER, QStringLiteral("DB_admin"), CATEG_GROUP, true));
    EXPECT_EQ(cd_Sz_error(User), KSE_NO_RIGHT);
    EXPECT_FALSE(cd_Am_I_db_admin(User));
}

TEST_F(KernelUsers, GroupRoleByNumbers)
{
    tobjnum everybody = NOOBJECT, dbAdmin = NOOBJECT;
    ASSERT_FALSE(cd_Find_object(Admin, QStringLiteral("Everybody"), CATEG_GROUP, everybody));
    ASSERT_FALSE(cd_Find_object(Admin, QStringLiteral("DB_admin"), CATEG_GROUP, dbAdmin));
    uint32_t member = 7;
    ASSERT_FALSE(cd_GetSet_group_role(Admin, UserNum, everybody, CATEG_GROUP, 1, member));
    EXPECT_EQ(member, 1u) << "new users belong to Everybody";
    ASSERT_FALSE(cd_GetSet_group_role(Admin, UserNum, dbAdmin, CATEG_GROUP, 1, member));
    EXPECT_EQ(member, 0u);
    member = 1;
    ASSERT_FALSE(cd_GetSet_group_role(Admin, UserNum, dbAdmin, CATEG_GROUP, 0, member));
    EXPECT_TRUE(cd_Am_I_db_admin(User));
    EXPECT_TRUE(cd_GetSet_group_role(Admin, UserNum, -5, CATEG_GROUP, 1, member));
    EXPECT_EQ(cd_Sz_error(Admin), KSE_OBJECT_NOT_FOUND);
}

TEST_F(KernelUsers, ExportAndImportKeepNamesAndIdentifier)
{
    const QString name = test::UniqueName(QStringLiteral("jan"));
    tobjnum objnum = NOOBJECT;
    ASSERT_FALSE(cd_Create_user(Admin, name, QStringLiteral("Jan"), QStringLiteral("JN"), QStringLiteral("Novák"),
        QStringLiteral("123"), nullptr, QStringLiteral("Heslo-2"), objnum));
    QByteArray data;
    ASSERT_FALSE(cd_Export_user(Admin, objnum, data));
    EXPECT_FALSE(data.contains("Heslo-2"));
    const QJsonObject exported = QJsonDocument::fromJson(data).object();
    EXPECT_EQ(exported.value(QLatin1String("Surname")).toString(), QStringLiteral("Novák"));

    ASSERT_FALSE(test::Sql(Admin, "DELETE FROM _lumra_sys.users WHERE role_name = $1", {name}));
    ASSERT_FALSE(test::Sql(Admin, (QByteArray("DROP ROLE ") + kernel::QuoteIdent(Admin, name)).constData()));
    ASSERT_FALSE(cd_Import_user(Admin, data));
    WBUUID uuid;
    const QByteArray bytes = QByteArray::fromHex(exported.value(QLatin1String("Uuid")).toString().toLatin1());
    std::copy(bytes.begin(), bytes.end(), uuid.begin());
    tobjnum imported = NOOBJECT;
    ASSERT_FALSE(cd_Find_object_by_id(Admin, uuid, CATEG_USER, imported));
    EXPECT_EQ(imported, test::SqlValue(Admin, "SELECT oid FROM pg_roles WHERE rolname = $1", {name}).toInt());
    EXPECT_TRUE(cd_Login(Db.Connect(), name, QStringLiteral("Heslo-2"))) << "passwords do not travel";
    EXPECT_TRUE(cd_Import_user(Admin, QByteArray("{}")));
    EXPECT_EQ(cd_Sz_error(Admin), KSE_FILE_FORMAT);
}

} // namespace
