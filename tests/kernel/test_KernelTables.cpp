#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class KernelTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cdp = Db.LoginSuperuser();
        ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE adresa (ulice varchar(40) PRIMARY KEY, psc integer, "
                                    "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
        ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO adresa (ulice, psc) VALUES ('Dlouhá, \"U kašny\"', 11000), ('Krátká', NULL)"));
        ASSERT_FALSE(cd_Find_object(Cdp, QStringLiteral("adresa"), CATEG_TABLE, Table));
    }

    test::TTestDatabase Db;
    cdp_t Cdp = nullptr;
    tobjnum Table = NOOBJECT;
    QTemporaryDir Dir;
};

TEST_F(KernelTables, SavedRowsRestoreIntoAnEmptyTable)
{
    const QString file = Dir.filePath(QStringLiteral("adresa.tdt"));
    ASSERT_FALSE(cd_xSave_table(Cdp, Table, file)) << cd_Sz_error(Cdp);
    ASSERT_FALSE(test::Sql(Cdp, "DELETE FROM adresa"));
    ASSERT_FALSE(cd_Restore_table(Cdp, Table, file, 0)) << cd_Sz_error(Cdp);
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT string_agg(ulice || '=' || coalesce(psc::text, '-'), ';' ORDER BY _recnum) FROM adresa"),
        QStringLiteral("Dlouhá, \"U kašny\"=11000;Krátká=-"));

    // Restoring again breaks the key: nothing of the file stays.
    EXPECT_TRUE(cd_Restore_table(Cdp, Table, file, 0));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_KEY_DUPLICITY);
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM adresa"), QStringLiteral("2"));
}

TEST_F(KernelTables, RestoreRefusesOtherFiles)
{
    const QString other = Dir.filePath(QStringLiteral("jina.tdt"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mesto,psc\nBrno,60200\n");
    file.close();
    EXPECT_TRUE(cd_Restore_table(Cdp, Table, other, 0));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_FILE_FORMAT);
    EXPECT_TRUE(cd_Restore_table(Cdp, Table, Dir.filePath(QStringLiteral("neni.tdt")), 0));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_FILE_ERROR);
    EXPECT_TRUE(cd_xSave_table(Cdp, Table, Dir.filePath(QStringLiteral("neni/x.tdt"))));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_FILE_ERROR);
}

TEST_F(KernelTables, IndexChecksAndRebuilds)
{
    int result = 0;
    int index = 0;
    ASSERT_FALSE(cd_Check_indices(Cdp, Table, result, index));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(index, NOOBJECT);
    ASSERT_FALSE(cd_Check_indices(Cdp, 1, result, index));
    EXPECT_EQ(result, -3);

    // An index left invalid (as a failed concurrent build leaves it) is found and rebuilt.
    ASSERT_FALSE(test::Sql(Cdp, "CREATE INDEX adresa_psc ON adresa (psc)"));
    ASSERT_FALSE(test::Sql(Cdp, "UPDATE pg_index SET indisvalid = false WHERE indexrelid = 'adresa_psc'::regclass"));
    ASSERT_FALSE(cd_Check_indices(Cdp, Table, result, index));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(QString::number(index), test::SqlValue(Cdp, "SELECT 'adresa_psc'::regclass::oid"));
    uint32_t damaged = 99;
    uint32_t lost = 99;
    TIntegrityCounters counters;
    counters.DamagedDefinitions = &damaged;
    counters.LostBlocks = &lost;
    ASSERT_FALSE(cd_Database_integrity(Cdp, false, counters));
    EXPECT_EQ(damaged, 1u);
    EXPECT_EQ(lost, 0u);
    ASSERT_FALSE(cd_Enable_index(Cdp, Table, -1, 0));
    ASSERT_FALSE(cd_Enable_index(Cdp, Table, -1, 1)) << cd_Sz_error(Cdp);
    ASSERT_FALSE(cd_Check_indices(Cdp, Table, result, index));
    EXPECT_EQ(result, 1);

    // Another user may not check a table that is not his.
    const QString user = Db.CreateUser(QStringLiteral("kontrola"), QStringLiteral("Heslo.123"));
    cdp_t other = Db.Login(user, QStringLiteral("Heslo.123"));
    ASSERT_FALSE(cd_Check_indices(other, Table, result, index));
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(cd_Enable_index(other, Table, -1, 1));
    EXPECT_EQ(cd_Sz_error(other), KSE_NO_RIGHT);
    EXPECT_TRUE(cd_Operation_limits(other, 1));
    EXPECT_EQ(cd_Sz_error(other), KSE_NO_RIGHT);
}

TEST_F(KernelTables, MaintenanceCalls)
{
    EXPECT_FALSE(cd_Compact_database(Cdp, 0)) << cd_Sz_error(Cdp);
    EXPECT_FALSE(cd_Operation_limits(Cdp, 1));
    EXPECT_FALSE(cd_Operation_limits(Cdp, 2));
    EXPECT_TRUE(cd_Operation_limits(Cdp, 3));
    ASSERT_FALSE(test::Sql(Cdp, "CREATE VIEW krátké AS SELECT ulice FROM adresa WHERE psc IS NULL"));
    tobjnum view = NOOBJECT;
    ASSERT_FALSE(cd_Find_object(Cdp, QStringLiteral("krátké"), CATEG_VIEW, view));
    QString definition;
    ASSERT_FALSE(cd_Load_objdef(Cdp, view, CATEG_VIEW, definition));
    EXPECT_TRUE(definition.startsWith(QStringLiteral("CREATE VIEW \"krátké\" AS")));
    EXPECT_TRUE(definition.contains(QStringLiteral("psc IS NULL")));
    d_table* descriptor = cd_get_table_d(Cdp, view, CATEG_VIEW);
    ASSERT_NE(descriptor, nullptr);
    ASSERT_EQ(descriptor->attrs.size(), 1u);
    EXPECT_EQ(descriptor->attrs[0].name, QStringLiteral("ulice"));
    EXPECT_FALSE(descriptor->updatable);
    release_table_d(descriptor);
}

} // namespace
