/*
 * Checks how objects are inserted, found by name or identifier and listed by category, for a
 * superuser with one application selected. The fixture makes the application first, selects it and
 * then creates a table, a view and a function in it, so the tests can look them up with or without
 * the application's name. Lookups return true on failure, and the error code is read from the same
 * handle right afterwards.
 */
#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"

#include <gtest/gtest.h>

namespace {

class KernelObjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cdp = Db.LoginSuperuser();
        tobjnum appl = NOOBJECT;
        ASSERT_FALSE(cd_Insert_object(Cdp, QStringLiteral("Ucetnictvi"), CATEG_APPL, appl));
        ASSERT_NE(appl, NOOBJECT);
        // Inserted as "Ucetnictvi", selected here in upper case and reported later as
        // "ucetnictvi": the case of a name does not matter. The selection must come before the
        // CREATE statements, whose unqualified names land in the selected application.
        ASSERT_FALSE(cd_Set_application_ex(Cdp, QStringLiteral("UCETNICTVI"), 0));
        ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE tdokl (id integer PRIMARY KEY)"));
        ASSERT_FALSE(test::Sql(Cdp, "CREATE VIEW vdokl AS SELECT * FROM tdokl"));
        ASSERT_FALSE(test::Sql(Cdp, "CREATE FUNCTION dej_cislo() RETURNS integer LANGUAGE sql AS 'SELECT 1'"));
    }

    // Gives the object's number, or NOOBJECT if the lookup failed.
    tobjnum Find(const QString& name, tcateg category)
    {
        // Starts at 0, which differs from NOOBJECT, so the check below proves that the failing
        // call itself set NOOBJECT.
        tobjnum objnum = 0;
        if (cd_Find_object(Cdp, name, category, objnum)) {
            EXPECT_EQ(objnum, NOOBJECT);
        }
        return objnum;
    }

    test::TTestDatabase Db;
    cdp_t Cdp = nullptr;
};

TEST_F(KernelObjects, FindByCategory)
{
    struct Case {
        const char* Name;
        tcateg Category;
        bool Found;
    };
    // A name counts only within its category: vdokl is found as a view but not as a table, and
    // Everybody as a group but not as a user.
    const Case cases[] = {
        {"TDOKL", CATEG_TABLE, true},
        {"ucetnictvi.tdokl", CATEG_TABLE, true},
        {"jina.tdokl", CATEG_TABLE, false},
        {"vdokl", CATEG_TABLE, false},
        {"vdokl", CATEG_VIEW, true},
        {"Dej_Cislo", CATEG_PROC, true},
        {"ucetnictvi", CATEG_APPL, true},
        {"postgres", CATEG_USER, true},
        {"everybody", CATEG_USER, false},
        {"Everybody", CATEG_GROUP, true},
        {"Security_admin", CATEG_GROUP, true},
        {"nic", CATEG_TABLE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const tobjnum objnum = Find(QString::fromLatin1(c.Name), c.Category);
        EXPECT_EQ(objnum != NOOBJECT, c.Found);
        // Find makes the last call on the handle, so the code read here is that lookup's; a call
        // in between could replace it.
        EXPECT_EQ(cd_Sz_error(Cdp), c.Found ? 0 : KSE_OBJECT_NOT_FOUND);
    }
}

TEST_F(KernelObjects, MissingApplicationAnswers149AndKeepsTheSelection)
{
    EXPECT_TRUE(cd_Set_application_ex(Cdp, QStringLiteral("nic_takoveho"), 0));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_OBJECT_NOT_FOUND);
    TCdInfo info;
    ASSERT_FALSE(cd_Get_info(Cdp, info));
    EXPECT_EQ(info.Application, QStringLiteral("ucetnictvi"));
    // The plain name is still found, so lookups go on in the application selected before the
    // failed call.
    EXPECT_NE(Find(QStringLiteral("tdokl"), CATEG_TABLE), NOOBJECT);
}

TEST_F(KernelObjects, ApplicationByIdentifier)
{
    const WBUUID uuid = cd_Application_uuid(Cdp);
    EXPECT_NE(uuid, WBUUID{});
    tobjnum objnum = NOOBJECT;
    ASSERT_FALSE(cd_Find_object_by_id(Cdp, uuid, CATEG_APPL, objnum));
    // The lookups by identifier and by name must lead to the same object number.
    EXPECT_EQ(objnum, Find(QStringLiteral("ucetnictvi"), CATEG_APPL));
    QString name, owner;
    ASSERT_FALSE(cd_Get_appl_info(Cdp, uuid, name, owner));
    EXPECT_EQ(name, QStringLiteral("ucetnictvi"));
    EXPECT_EQ(owner, test::SqlValue(Cdp, "SELECT _lumra_sys.application_owner('ucetnictvi')")) << "its own role";
    WBUUID unknown{};
    unknown[0] = 1;
    EXPECT_TRUE(cd_Find_object_by_id(Cdp, unknown, CATEG_APPL, objnum));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_OBJECT_NOT_FOUND);
}

TEST_F(KernelObjects, InsertAndListCatalogueObjects)
{
    tobjnum folder = NOOBJECT;
    ASSERT_FALSE(cd_Insert_object(Cdp, QStringLiteral("Doklady"), CATEG_FOLDER, folder));
    EXPECT_EQ(Find(QStringLiteral("DOKLADY"), CATEG_FOLDER), folder);
    tobjnum again = NOOBJECT;
    // The same name in the same category is refused as a duplicate key.
    EXPECT_TRUE(cd_Insert_object(Cdp, QStringLiteral("Doklady"), CATEG_FOLDER, again));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_KEY_DUPLICITY);

    tobjnum role = NOOBJECT;
    ASSERT_FALSE(cd_Insert_object(Cdp, QStringLiteral("Author"), CATEG_ROLE, role)) << cd_Sz_error(Cdp);
    // A role belongs to its application, so the qualified and the plain name give the same number.
    // The list below shows it in its qualified form.
    EXPECT_EQ(Find(QStringLiteral("ucetnictvi.author"), CATEG_ROLE), role);
    EXPECT_EQ(Find(QStringLiteral("AUTHOR"), CATEG_ROLE), role);

    struct Case {
        tcateg Category;
        QStringList Names;
    };
    const Case cases[] = {
        {CATEG_FOLDER + 128, {QStringLiteral("Doklady")}},
        {CATEG_TABLE, {QStringLiteral("tdokl")}},
        {CATEG_ROLE, {QStringLiteral("ucetnictvi.author")}},
    };
    for (const Case& c : cases) {
        std::vector<TObjectListEntry> list;
        ASSERT_FALSE(cd_List_objects(Cdp, c.Category, WBUUID{}, list));
        QStringList names;
        for (const TObjectListEntry& entry : list)
            names << entry.Name;
        // Compares the whole list, so an extra object of the category fails the test just as a
        // missing one does.
        EXPECT_EQ(names, c.Names) << c.Category;
    }
}

} // namespace
