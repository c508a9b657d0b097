#include "common/QtPrint.h"
#include "common/TestBranch.h"
#include "kernel/KernelTestSql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

TEST(MasterBranch, FileStartsWithTheExportHeader)
{
    QFile file(test::MasterBranchFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << test::MasterBranchFile().toStdString();
    EXPECT_TRUE(file.readAll().startsWith("-- Lumravia application export\n-- Application: _LUMRA_MASTER\n"));
    EXPECT_TRUE(QFile::exists(QFileInfo(test::MasterBranchFile()).dir().filePath(QStringLiteral("TUPGRA.TDT"))));
}

TEST(MasterBranch, ImportsIntoAnEmptyServer)
{
    test::TTestDatabase db;
    test::TLumraBranch branch(db);
    cdp_t admin = branch.Admin();
    EXPECT_EQ(test::SqlValue(admin, "SELECT max(ID_UPGRA) FROM TUPGRA"), QStringLiteral("1"));
    // The kernel reads records by the hidden record number: every table has it.
    EXPECT_EQ(test::SqlValue(admin,
                  "SELECT coalesce(string_agg(c.relname, ', ' ORDER BY c.relname), '') FROM pg_class c "
                  "WHERE c.relnamespace = current_schema()::regnamespace AND c.relkind = 'r' "
                  "AND NOT EXISTS (SELECT 1 FROM pg_attribute a WHERE a.attrelid = c.oid "
                  "AND a.attname = '_recnum' AND a.attidentity = 'a')"),
        QString());
}

} // namespace
