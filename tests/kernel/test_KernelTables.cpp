/*
 * Runs the kernel's table calls against a live PostgreSQL database and checks both their results
 * and the error codes they leave on the login. The kernel calls and `test::Sql` return true on
 * failure, so `ASSERT_FALSE` means that the call must succeed, and `cd_Sz_error` then tells why
 * one did not. Every test starts from the same two-row table built by the fixture, and what it
 * changes is confirmed by separate SQL or by a second kernel call. Some tests open a second,
 * ordinary login to show which calls need more rights.
 */
#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// The callback receives no user pointer, so its reports land in this shared list. It must be
// cleared before each measured call, or earlier reports would mix in.
std::vector<std::pair<uint32_t, uint32_t>> progressReports;

void RecordProgress(cdp_t, uint32_t num0, uint32_t num1)
{
    progressReports.emplace_back(num0, num1);
}

class KernelTables : public ::testing::Test {
protected:
    // A failed ASSERT here makes googletest skip the test body, so the tests can rely on a valid
    // `Table`.
    void SetUp() override
    {
        Cdp = Db.LoginSuperuser();
        ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE adresa (ulice varchar(40) PRIMARY KEY, psc integer, "
                                    "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
        // The first value holds a comma, quotes and accented letters and the second row a NULL, so
        // a save and restore must keep separators, quoting, encoding and missing values apart.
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
    // Joining text with NULL gives NULL, which `string_agg` leaves out; `coalesce` turns the
    // missing psc into '-' so that the Krátká row stays visible. Ordering by `_recnum` makes the
    // joined text predictable.
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT string_agg(ulice || '=' || coalesce(psc::text, '-'), ';' ORDER BY _recnum) FROM adresa"),
        QStringLiteral("Dlouhá, \"U kašny\"=11000;Krátká=-"));

    // Restoring again breaks the key: nothing of the file stays.
    EXPECT_TRUE(cd_Restore_table(Cdp, Table, file, 0));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_KEY_DUPLICITY);
    // Two rows are those of the first restore; a partly kept second one would give more.
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM adresa"), QStringLiteral("2"));
}

TEST_F(KernelTables, RestoreRefusesOtherFiles)
{
    const QString other = Dir.filePath(QStringLiteral("jina.tdt"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mesto,psc\nBrno,60200\n");
    // Closing flushes the buffered text to disk before the kernel opens the file by name.
    file.close();
    EXPECT_TRUE(cd_Restore_table(Cdp, Table, other, 0));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_FILE_FORMAT);
    // A missing file and an unsuitable one must give different codes. The save below fails like
    // the missing file because its directory does not exist.
    EXPECT_TRUE(cd_Restore_table(Cdp, Table, Dir.filePath(QStringLiteral("neni.tdt")), 0));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_FILE_ERROR);
    EXPECT_TRUE(cd_xSave_table(Cdp, Table, Dir.filePath(QStringLiteral("neni/x.tdt"))));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_FILE_ERROR);
}

TEST_F(KernelTables, IndexChecksAndRebuilds)
{
    // The call succeeds even when its verdict is bad; the verdict is in `result`: 1 for sound
    // indexes, 0 for a damaged one named in `index`, -1 for no right, -3 for a number that is no
    // usable table.
    int result = 0;
    int index = 0;
    ASSERT_FALSE(cd_Check_indices(Cdp, Table, result, index));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(index, NOOBJECT);
    ASSERT_FALSE(cd_Check_indices(Cdp, 1, result, index));
    EXPECT_EQ(result, -3);

    // An index left invalid (as a failed concurrent build leaves it) is found and rebuilt.
    ASSERT_FALSE(test::Sql(Cdp, "CREATE INDEX adresa_psc ON adresa (psc)"));
    // Writing to the system catalogue directly works only because `Cdp` is a superuser login.
    ASSERT_FALSE(test::Sql(Cdp, "UPDATE pg_index SET indisvalid = false WHERE indexrelid = 'adresa_psc'::regclass"));
    ASSERT_FALSE(cd_Check_indices(Cdp, Table, result, index));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(QString::number(index), test::SqlValue(Cdp, "SELECT 'adresa_psc'::regclass::oid"));
    // Starting at 99 proves that the call wrote both counters, as neither expected value is 99.
    // Counters that are not wanted are passed as null.
    uint32_t damaged = 99;
    uint32_t lost = 99;
    ASSERT_FALSE(cd_Database_integrity(Cdp, false, &lost, nullptr, nullptr, nullptr, &damaged));
    EXPECT_EQ(damaged, 1u);
    EXPECT_EQ(lost, 0u);
    // With -1 no single index is named. Switching off and on again must leave `adresa_psc` valid,
    // which the next check confirms.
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
    // Only kinds 1 and 2 are accepted among those tried here.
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
    // This must be an ASSERT, since `attrs[0]` is read next.
    ASSERT_EQ(descriptor->attrs.size(), 1u);
    // The descriptor gives the name in upper case although the column was created as ulice.
    EXPECT_EQ(descriptor->attrs[0].name, QStringLiteral("ULICE"));
    EXPECT_FALSE(descriptor->updatable);
    // The caller owns the descriptor and has to release it.
    release_table_d(descriptor);
}

TEST_F(KernelTables, LongCallsReportProgress)
{
    using TReports = std::vector<std::pair<uint32_t, uint32_t>>;
    // A quoted line end inside a value is no end of a row.
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO adresa (ulice, psc) SELECT 'Ulice ' || i || E'\\n' || i, i FROM generate_series(1, 2498) i"));
    const QString file = Dir.filePath(QStringLiteral("adresa.tdt"));
    Set_progress_callback(Cdp, RecordProgress);
    ASSERT_FALSE(cd_Set_progress_report_modulus(Cdp, 1000));

    progressReports.clear();
    ASSERT_FALSE(cd_xSave_table(Cdp, Table, file)) << cd_Sz_error(Cdp);
    // The 2498 added rows and the fixture's 2 make 2500. A modulus of 1000 reports at 1000 and
    // 2000 with a total of 0, then the end with both numbers equal. Counting the line ends inside
    // values as rows would give 4998.
    EXPECT_EQ(progressReports, (TReports{{1000, 0}, {2000, 0}, {2500, 2500}}));

    progressReports.clear();
    // The table must be emptied first, or the restore would stop on duplicate keys.
    ASSERT_FALSE(test::Sql(Cdp, "DELETE FROM adresa"));
    ASSERT_FALSE(cd_Restore_table(Cdp, Table, file, 0)) << cd_Sz_error(Cdp);
    EXPECT_EQ(progressReports, (TReports{{1000, 0}, {2000, 0}, {2500, 2500}}));

    // Without a modulus only the end is reported; the check counts tables.
    progressReports.clear();
    ASSERT_FALSE(cd_Set_progress_report_modulus(Cdp, 0));
    ASSERT_FALSE(cd_Database_integrity(Cdp, false, nullptr, nullptr, nullptr, nullptr, nullptr));
    ASSERT_EQ(progressReports.size(), 1u);
    EXPECT_GT(progressReports[0].first, 0u);
    EXPECT_EQ(progressReports[0].first, progressReports[0].second);

    // A failed call does not report its end; without a callback nothing is called.
    progressReports.clear();
    // The rows are still in the table, so the primary key makes this restore fail.
    EXPECT_TRUE(cd_Restore_table(Cdp, Table, file, 0));
    EXPECT_TRUE(progressReports.empty());
    Set_progress_callback(Cdp, nullptr);
    ASSERT_FALSE(cd_xSave_table(Cdp, Table, file));
    EXPECT_TRUE(progressReports.empty());
}

TEST_F(KernelTables, StorageBlocksAndTheirLimit)
{
    tobjnum appl = NOOBJECT;
    ASSERT_FALSE(cd_Insert_object(Cdp, QStringLiteral("Sklad"), CATEG_APPL, appl));
    TFilBlocks blocks;
    ASSERT_FALSE(cd_GetSet_fil_blocks(Cdp, 1, blocks)) << cd_Sz_error(Cdp);
    EXPECT_EQ(blocks.BlockSize, 8192u);
    EXPECT_GT(blocks.DatabaseBlocks, 100u);
    // No application is set yet on this login, so there is nothing to count for it.
    EXPECT_EQ(blocks.ApplicationBlocks, 0u);
    EXPECT_EQ(blocks.TempLimitBlocks, 0u);
    ASSERT_FALSE(cd_Set_application_ex(Cdp, QStringLiteral("sklad"), 0));
    // A thousand rows of at least 100 bytes exceed 100000 bytes, and 100000 / 8192 is about 12.2,
    // hence more than 10 blocks.
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE zbozi AS SELECT i, repeat('x', 100) AS popis FROM generate_series(1, 1000) i"));
    ASSERT_FALSE(cd_GetSet_fil_blocks(Cdp, 1, blocks));
    EXPECT_GT(blocks.ApplicationBlocks, 10u);

    blocks.TempLimitBlocks = 1000;
    // The second argument chooses the direction: 0 writes the limit, 1 reads. The separate `read`
    // structure shows that the value comes back from the kernel and not from the caller's own
    // copy.
    ASSERT_FALSE(cd_GetSet_fil_blocks(Cdp, 0, blocks)) << cd_Sz_error(Cdp);
    TFilBlocks read;
    ASSERT_FALSE(cd_GetSet_fil_blocks(Cdp, 1, read));
    EXPECT_EQ(read.TempLimitBlocks, 1000u);
    // The logins that follow have it too, and may read it.
    const QString user = Db.CreateUser(QStringLiteral("sklad"), QStringLiteral("Heslo.123"));
    cdp_t other = Db.Login(user, QStringLiteral("Heslo.123"));
    ASSERT_FALSE(cd_GetSet_fil_blocks(other, 1, read));
    EXPECT_EQ(read.TempLimitBlocks, 1000u);
    EXPECT_TRUE(cd_GetSet_fil_blocks(other, 0, blocks));
    EXPECT_EQ(cd_Sz_error(other), KSE_NO_RIGHT);

    // Zero stands for no limit, as in the first reading, and is accepted, while `UINT32_MAX` is
    // refused.
    blocks.TempLimitBlocks = 0;
    ASSERT_FALSE(cd_GetSet_fil_blocks(Cdp, 0, blocks));
    ASSERT_FALSE(cd_GetSet_fil_blocks(Cdp, 1, read));
    EXPECT_EQ(read.TempLimitBlocks, 0u);
    blocks.TempLimitBlocks = UINT32_MAX;
    EXPECT_TRUE(cd_GetSet_fil_blocks(Cdp, 0, blocks));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_BAD_ARGUMENT);
    EXPECT_TRUE(cd_GetSet_fil_blocks(Cdp, 2, blocks));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_BAD_ARGUMENT);
}

TEST_F(KernelTables, ReadOnlyApplication)
{
    // With no application set there is nothing to make read-only.
    EXPECT_TRUE(cd_CD_ROM(Cdp));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_OBJECT_NOT_FOUND);

    tobjnum appl = NOOBJECT;
    ASSERT_FALSE(cd_Insert_object(Cdp, QStringLiteral("Archiv"), CATEG_APPL, appl));
    ASSERT_FALSE(cd_Set_application_ex(Cdp, QStringLiteral("archiv"), 0));
    const QString user = Db.CreateUser(QStringLiteral("archivar"), QStringLiteral("Heslo.123"));
    // The user gets INSERT twice, directly and through PUBLIC, so withdrawing only one of the
    // grants would still let him write. The table has to exist before rights on it are granted.
    for (const QByteArray& sql : {QByteArray("CREATE TABLE spisy (nazev text)"), "GRANT USAGE ON SCHEMA archiv TO " + user.toUtf8(),
             "GRANT ALL ON spisy TO " + user.toUtf8(), QByteArray("GRANT INSERT ON spisy TO PUBLIC")})
        ASSERT_FALSE(test::Sql(Cdp, sql.constData())) << sql.constData();
    cdp_t other = Db.Login(user, QStringLiteral("Heslo.123"));
    ASSERT_FALSE(cd_Set_application_ex(other, QStringLiteral("archiv"), 0));
    // This insert proves that the login could write before the switch, so the later refusals come
    // from `cd_CD_ROM`.
    ASSERT_FALSE(test::Sql(other, "INSERT INTO spisy VALUES ('první')"));
    EXPECT_TRUE(cd_CD_ROM(other));
    EXPECT_EQ(cd_Sz_error(other), KSE_NO_RIGHT);

    ASSERT_FALSE(cd_CD_ROM(Cdp)) << cd_Sz_error(Cdp);
    // TRUNCATE is a privilege of its own in PostgreSQL, so it is tried beside the three row
    // commands.
    for (const char* sql : {"INSERT INTO spisy VALUES ('druhý')", "UPDATE spisy SET nazev = 'x'", "DELETE FROM spisy",
             "TRUNCATE spisy"}) {
        EXPECT_TRUE(test::Sql(other, sql)) << sql;
        EXPECT_EQ(cd_Sz_error(other), KSE_NO_RIGHT) << sql;
    }
    // Reading must still work for the same login, and the single unchanged row shows that none of
    // the refused commands took effect.
    EXPECT_EQ(test::SqlValue(other, "SELECT nazev FROM spisy"), QStringLiteral("první"));
}

} // namespace
