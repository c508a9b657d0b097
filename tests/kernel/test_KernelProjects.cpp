/*
 * Checks projects, which are named sets of typed variables declared for an application, and the
 * memory a handle holds for them while a project is open. The fixture declares them in SQL; a test
 * opens a project on a handle and then reads types, sizes and addresses by variable name. An open
 * project depends on the handle's selected application and login, so the order of those calls
 * matters. Mind the results: cd_Open_project, the export and the import return true on success,
 * while cd_Set_application_ex and cd_Logout return false.
 */
#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/ProjectTestSql.h"

#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace {

constexpr const char* ProjectsPassword = "Heslo.123";

class KernelProjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cdp = Db.LoginSuperuser();
        // A fatal failure inside a helper ends only the helper; this wrapper makes it end SetUp
        // too.
        ASSERT_NO_FATAL_FAILURE(test::DeclareProjects(Cdp));
    }

    // The bytes of a variable of the handle's open project; empty for none.
    static QByteArray Value(cdp_t cdp, const char* name)
    {
        int size = 0;
        Var_type_info(cdp, QString::fromLatin1(name), size);
        const void* address = cd_Get_var_address(cdp, QString::fromLatin1(name));
        // Copies the bytes, so the result stays valid after the project is closed or opened again.
        return address ? QByteArray(static_cast<const char*>(address), size) : QByteArray();
    }

    test::TTestDatabase Db;
    cdp_t Cdp = nullptr;
};

TEST_F(KernelProjects, OpenedProjectHoldsItsVariablesAtTheirNullValues)
{
    ASSERT_TRUE(cd_Open_project(Cdp, QStringLiteral("PRODEJ"))) << cd_Sz_error(Cdp);
    struct {
        const char* Name;
        int Type;
        QByteArray Null;
    } const cases[] = {
        {"cislo", 4, QByteArray::fromHex("00000080")},
        {"NAZEV", 7, QByteArray(11, '\0')},
        {"Platba", 5, QByteArray::fromHex("000000000080")},
        {"kod", 10, QByteArray(3, '\0')},
        {"Kdy", 11, QByteArray::fromHex("00000080")},
    };
    // The names are asked for in mixed case. The size must equal the length of the expected bytes,
    // for example 11 for nazev and 6 for platba.
    for (const auto& c : cases) {
        int size = 0;
        EXPECT_EQ(Var_type_info(Cdp, QString::fromLatin1(c.Name), size), c.Type) << c.Name;
        EXPECT_EQ(size, c.Null.size()) << c.Name;
        EXPECT_EQ(Value(Cdp, c.Name), c.Null) << c.Name;
    }

    // A value written through the address stays there while the project is open.
    void* address = cd_Get_var_address(Cdp, QStringLiteral("Cislo"));
    // 1234 is 0x04d2, which a little-endian machine stores as d2 04 00 00, the bytes expected
    // below.
    const int32_t number = 1234;
    std::memcpy(address, &number, sizeof number);
    EXPECT_EQ(cd_Get_var_address(Cdp, QStringLiteral("CISLO")), address);
    EXPECT_EQ(Value(Cdp, "cislo"), QByteArray::fromHex("d2040000"));

    // Starts at 99 to show that an unknown name sets the size to 0 and does not leave it alone.
    int size = 99;
    EXPECT_EQ(cd_Get_var_address(Cdp, QStringLiteral("Neni")), nullptr);
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_OBJECT_NOT_FOUND);
    EXPECT_EQ(Var_type_info(Cdp, QStringLiteral("Neni"), size), 0);
    EXPECT_EQ(size, 0);

    // Opening again starts afresh; an empty name closes.
    ASSERT_TRUE(cd_Open_project(Cdp, QStringLiteral("prodej")));
    // The 1234 written before is gone and the null value is back.
    EXPECT_EQ(Value(Cdp, "cislo"), QByteArray::fromHex("00000080"));
    ASSERT_TRUE(cd_Open_project(Cdp, QString()));
    EXPECT_EQ(cd_Get_var_address(Cdp, QStringLiteral("cislo")), nullptr);
    // A project without variables opens too.
    EXPECT_TRUE(cd_Open_project(Cdp, QStringLiteral("Prazdny"))) << cd_Sz_error(Cdp);
}

TEST_F(KernelProjects, ProjectsThatCannotOpen)
{
    EXPECT_FALSE(cd_Open_project(Cdp, QStringLiteral("Nakup")));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_OBJECT_NOT_FOUND);
    // A project belongs to its application.
    ASSERT_FALSE(cd_Set_application_ex(Cdp, QStringLiteral("jina"), 0));
    // The name is good but declared in another application, and the answer is the same as for a
    // project that does not exist.
    EXPECT_FALSE(cd_Open_project(Cdp, QStringLiteral("Prodej")));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_OBJECT_NOT_FOUND);

    // This login has selected no application, so there is nowhere to look for the project.
    cdp_t noApplication = Db.LoginSuperuser();
    EXPECT_FALSE(cd_Open_project(noApplication, QStringLiteral("Prodej")));
    EXPECT_EQ(cd_Sz_error(noApplication), KSE_OBJECT_NOT_FOUND);
    cdp_t loggedOut = Db.Connect();
    EXPECT_FALSE(cd_Open_project(loggedOut, QStringLiteral("Prodej")));
    EXPECT_NE(cd_Sz_error(loggedOut), 0);
}

// The variables can be reached only while the project's application is selected. Going to another
// one hides them, and coming back to sklad gives an address again without a new cd_Open_project; a
// logout takes them away as well.
TEST_F(KernelProjects, OpenProjectEndsWithItsApplicationAndLogin)
{
    ASSERT_TRUE(cd_Open_project(Cdp, QStringLiteral("Prodej")));
    ASSERT_FALSE(cd_Set_application_ex(Cdp, QStringLiteral("jina"), 0));
    EXPECT_EQ(cd_Get_var_address(Cdp, QStringLiteral("cislo")), nullptr);
    ASSERT_FALSE(cd_Set_application_ex(Cdp, QStringLiteral("sklad"), 0));
    EXPECT_NE(cd_Get_var_address(Cdp, QStringLiteral("cislo")), nullptr);

    ASSERT_FALSE(cd_Logout(Cdp));
    EXPECT_EQ(cd_Get_var_address(Cdp, QStringLiteral("cislo")), nullptr);
}

TEST_F(KernelProjects, DeclarationsAreForTheApplicationsPeople)
{
    const QString reader = Db.CreateUser(QStringLiteral("ctenar"), QString::fromLatin1(ProjectsPassword));
    const QString stranger = Db.CreateUser(QStringLiteral("cizi"), QString::fromLatin1(ProjectsPassword));
    // This grant is what sets the two users apart: with USAGE on the schema the reader can open
    // the project, without it the stranger cannot.
    ASSERT_FALSE(test::Sql(Cdp, QByteArray("GRANT USAGE ON SCHEMA sklad TO " + reader.toUtf8()).constData()));

    cdp_t readerCdp = Db.Login(reader, QString::fromLatin1(ProjectsPassword));
    ASSERT_FALSE(cd_Set_application_ex(readerCdp, QStringLiteral("sklad"), 0));
    EXPECT_TRUE(cd_Open_project(readerCdp, QStringLiteral("Prodej"))) << cd_Sz_error(readerCdp);
    EXPECT_NE(cd_Get_var_address(readerCdp, QStringLiteral("nazev")), nullptr);
    // Only those who may change the application declare.
    EXPECT_TRUE(test::Sql(readerCdp, "SELECT _lumra_sys.declare_project_variable('sklad', 'prodej', 'x', 4)"));
    EXPECT_EQ(cd_Sz_error(readerCdp), KSE_NO_RIGHT);

    cdp_t strangerCdp = Db.Login(stranger, QString::fromLatin1(ProjectsPassword));
    // Selecting the application succeeds even for the stranger; it is the project that is then
    // reported as not found, not as forbidden.
    ASSERT_FALSE(cd_Set_application_ex(strangerCdp, QStringLiteral("sklad"), 0));
    EXPECT_FALSE(cd_Open_project(strangerCdp, QStringLiteral("Prodej")));
    EXPECT_EQ(cd_Sz_error(strangerCdp), KSE_OBJECT_NOT_FOUND);
}

TEST_F(KernelProjects, DeclarationsRefuseTypesWithoutFixedStorage)
{
    // Types 7 and 10 are refused here for their size, which is left out or 0. With a size they are
    // storable, as nazev (type 7, 11 bytes) and kod (type 10, 3 bytes) show.
    for (const char* sql : {
             "SELECT _lumra_sys.declare_project_variable('sklad', 'prodej', 'Poznamka', 20)",
             "SELECT _lumra_sys.declare_project_variable('sklad', 'prodej', 'Text', 7)",
             "SELECT _lumra_sys.declare_project_variable('sklad', 'prodej', 'Bajty', 10, 0)",
             "SELECT _lumra_sys.declare_project_variable('sklad', 'prodej', '', 4)",
             "SELECT _lumra_sys.declare_project_variable('neni', 'prodej', 'x', 4)",
         })
        EXPECT_TRUE(test::Sql(Cdp, sql)) << sql;
}

TEST_F(KernelProjects, ExportedApplicationKeepsItsProjects)
{
    // Removes the directory and the exported file when the test ends, also after a failed
    // assertion.
    QTemporaryDir dir;
    TExportApplParam param;
    param.Application = QStringLiteral("sklad");
    param.FileName = dir.filePath(QStringLiteral("sklad.apl"));
    ASSERT_TRUE(Export_appl_param(Cdp, param)) << cd_Sz_error(Cdp);
    // Imports under a new name, so the copy stands beside sklad, and the project found below must
    // come from the file.
    ASSERT_TRUE(Import_appl_ex(Cdp, param.FileName, 0, QStringLiteral("Kopie"))) << cd_Sz_error(Cdp);

    ASSERT_FALSE(cd_Set_application_ex(Cdp, QStringLiteral("kopie"), 0));
    ASSERT_TRUE(cd_Open_project(Cdp, QStringLiteral("Prodej"))) << cd_Sz_error(Cdp);
    int size = 0;
    // Type and size must survive the round trip, since they decide how the variable's memory is
    // laid out.
    EXPECT_EQ(Var_type_info(Cdp, QStringLiteral("nazev"), size), 7);
    EXPECT_EQ(size, 11);
    // A project without variables has to be carried by the export as well.
    EXPECT_TRUE(cd_Open_project(Cdp, QStringLiteral("Prazdny")));
}

} // namespace
