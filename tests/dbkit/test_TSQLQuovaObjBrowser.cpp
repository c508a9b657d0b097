#include "dbkit/TSQLQuovaObjBrowser.h"

#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "dbkit/ESQLQuovaException.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "dbkit/support/Raised.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

constexpr int CategoryCatalogue = 11;

QStringList Names(const TStringList& list)
{
    QStringList names;
    for (int i = 0; i < list.Count(); ++i)
        names << list.Strings(i);
    return names;
}

QStringList Described(const TSQLQuovaObjects& objects)
{
    QStringList names;
    for (int i = 0; i < objects.Count(); ++i)
        names << objects.GetItem(i)->Folder + u'/' + objects.GetItem(i)->Name;
    return names;
}

class SQLQuovaObjBrowser : public ::testing::Test {
protected:
    void SetUp() override
    {
        admin = db.LoginSuperuser();
        first = test::UniqueName(QStringLiteral("brow_a"));
        second = test::UniqueName(QStringLiteral("brow_b"));
        for (const QString& appl : {first, second}) {
            tobjnum objnum = NOOBJECT;
            ASSERT_FALSE(cd_Insert_object(admin, appl, CATEG_APPL, objnum)) << cd_Sz_error(admin);
        }
        Sql(QStringLiteral("CREATE TABLE %1.t_jedna (id integer)").arg(first));
        Sql(QStringLiteral("CREATE TABLE %1.t_dva (id integer)").arg(first));
        Sql(QStringLiteral("CREATE TABLE %1.t_cizi (id integer)").arg(second));
        connection.SetServerName(db.ServerName());
        connection.SetUserName(QString::fromLatin1(TLocalServer::SuperUser));
        connection.SetPassword(test::RunServer().Password());
        connection.SetApplication(first);
        connection.SetConnected(true);
        browser.SetConnection(&connection);
    }

    void Sql(const QString& sql)
    {
        ASSERT_FALSE(test::Sql(admin, sql.toUtf8().constData())) << cd_Sz_error(admin) << ' ' << sql.toStdString();
    }

    // A catalogue object of the first application in a folder ("" none).
    void CatalogueObject(int category, const QString& name, const QString& folder)
    {
        ASSERT_FALSE(test::Sql(admin,
                               "INSERT INTO _lumra_sys.objects (category, obj_name, apl_uuid, folder) VALUES ($1, $2, "
                               "(SELECT uuid FROM _lumra_sys.applications WHERE schema_name = $3), $4)",
                               {category, name, first, folder}))
            << cd_Sz_error(admin);
    }

    test::TTestDatabase db;
    cdp_t admin = nullptr;
    QString first;
    QString second;
    TSQLQuovaConnection connection;
    TSQLQuovaObjBrowser browser;
};

TEST_F(SQLQuovaObjBrowser, SystemTablesViewsAndServers)
{
    const std::unique_ptr<TStringList> tables = browser.ListObjects(CATEG_TABLE, QStringLiteral("system"));
    EXPECT_EQ(Names(*tables), TSQLQuovaObjBrowser::SystemTables()) << "listed although an application is set";
    auto* objects = dynamic_cast<TQVObjStrings*>(tables.get());
    ASSERT_NE(objects, nullptr);
    auto* objtab = dynamic_cast<TSQLQuovaObject*>(objects->Objects(1));
    ASSERT_NE(objtab, nullptr);
    EXPECT_EQ(objtab->Name, QStringLiteral("Objtab"));
    EXPECT_EQ(objtab->ObjNum, 1);
    EXPECT_EQ(objtab->Folder, QStringLiteral("System"));

    const std::unique_ptr<TSQLQuovaObjects> described = browser.ListObjectsEx(CATEG_TABLE, QStringLiteral("System"));
    ASSERT_EQ(described->Count(), 8);
    EXPECT_EQ(described->GetItem(0)->Name, QStringLiteral("Keytab")) << "sorted by name";

    const std::unique_ptr<TStringList> views = browser.ListObjects(TSQLQuovaObjBrowser::CategorySystemViews, {});
    EXPECT_EQ(Names(*views), TSQLQuovaObjBrowser::SystemViews());
    EXPECT_EQ(views->Objects(0), nullptr);

    const std::unique_ptr<TStringList> servers = browser.ListObjects(TSQLQuovaObjBrowser::CategoryServers, {});
    EXPECT_TRUE(Names(*servers).contains(db.ServerName())) << Names(*servers).join(u',').toStdString();
}

TEST_F(SQLQuovaObjBrowser, TablesOfTheCurrentAndOfAnotherApplication)
{
    EXPECT_EQ(Names(*browser.ListObjects(CATEG_TABLE, {})), QStringList({QStringLiteral("t_dva"), QStringLiteral("t_jedna")}));
    browser.SetApplication(second);
    EXPECT_EQ(browser.Application(), second);
    EXPECT_EQ(Names(*browser.ListObjects(CATEG_TABLE, {})), QStringList{QStringLiteral("t_cizi")});
    const std::unique_ptr<TSQLQuovaObjects> objects = browser.ListObjectsEx(CATEG_TABLE, {});
    ASSERT_EQ(objects->Count(), 1);
    EXPECT_GT(objects->GetItem(0)->ObjNum, 0);

    const QStringList applications = Names(*browser.ListObjects(CATEG_APPL, QStringLiteral("nic")));
    EXPECT_TRUE(applications.contains(first) && applications.contains(second)) << "the folder is ignored";
}

TEST_F(SQLQuovaObjBrowser, FoldersSelectObjectsWithTheirSubfolders)
{
    CatalogueObject(CATEG_FOLDER, QStringLiteral("Horni"), {});
    CatalogueObject(CATEG_FOLDER, QStringLiteral("Dolni"), QStringLiteral("Horni"));
    CatalogueObject(CategoryCatalogue, QStringLiteral("v_dolni"), QStringLiteral("Dolni"));
    CatalogueObject(CategoryCatalogue, QStringLiteral("v_horni"), QStringLiteral("Horni"));
    CatalogueObject(CategoryCatalogue, QStringLiteral("bez_slozky"), {});
    CatalogueObject(CategoryCatalogue, QStringLiteral("neznama"), QStringLiteral("Jinde"));

    struct TCase {
        const char* Folder;
        QStringList Expected;
    };
    const TCase cases[] = {
        {"Horni", {QStringLiteral("v_dolni"), QStringLiteral("v_horni")}},
        {"DOLNI", {QStringLiteral("v_dolni")}},
        {"Neni", {}},
        {"", {QStringLiteral("bez_slozky"), QStringLiteral("neznama"), QStringLiteral("v_dolni"), QStringLiteral("v_horni")}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Names(*browser.ListObjects(CategoryCatalogue, QString::fromLatin1(c.Folder))), c.Expected) << c.Folder;

    const std::unique_ptr<TSQLQuovaObjects> objects = browser.ListObjectsEx(CategoryCatalogue, {});
    EXPECT_EQ(Described(*objects), QStringList({QStringLiteral("Dolni/v_dolni"), QStringLiteral("Horni/v_horni"),
                                                QStringLiteral("Jinde/neznama"), QStringLiteral("/bez_slozky")}));
    EXPECT_TRUE(objects->GetItem(0)->Modified.isValid());
}

TEST_F(SQLQuovaObjBrowser, NeedsALoggedInConnection)
{
    TSQLQuovaObjBrowser alone;
    EXPECT_EQ(test::RaisedNumber([&] { alone.ListObjects(CATEG_TABLE, {}); }), 800);
    alone.SetConnection(&alone);
    EXPECT_EQ(alone.Connection(), nullptr) << "another component counts as none";
    connection.SetConnected(false);
    EXPECT_EQ(test::RaisedNumber([&] { browser.ListObjectsEx(CATEG_TABLE, {}); }), 801);
    EXPECT_NO_THROW(browser.ListObjects(TSQLQuovaObjBrowser::CategoryServers, {}));
}

} // namespace
