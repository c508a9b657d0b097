/*
 * Imports the master application export into fresh databases and asks the server by SQL whether
 * the resulting branch is complete and consistent. The cases that need a working branch build a
 * TLumraBranch and query it as its administrator. One case instead alters the script and expects
 * the import to refuse it, and another exports the branch and imports it again under a second
 * name. Each case makes its own database where it needs one, so their order doesn't matter.
 */
#include "common/QtPrint.h"
#include "common/TestBranch.h"
#include "kernel/KernelApplExportFile.h"
#include "kernel/KernelApplTransfer.h"
#include "kernel/KernelObjects.h"
#include "kernel/KernelTestSql.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(MasterBranch, FileStartsWithTheExportHeader)
{
    QFile file(test::MasterBranchFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << test::MasterBranchFile().toStdString();
    EXPECT_TRUE(file.readAll().startsWith("-- Lumravia application export\n-- Application: _LUMRA_MASTER\n"));
    // The script doesn't travel alone: the table data has to lie in the same directory.
    EXPECT_TRUE(QFile::exists(QFileInfo(test::MasterBranchFile()).dir().filePath(QStringLiteral("TUPGRA.TDT"))));
}

TEST(MasterBranch, ImportsIntoAnEmptyServer)
{
    // The branch is built on the database, so it is declared second and destroyed first.
    test::TTestDatabase db;
    test::TLumraBranch branch(db);
    cdp_t admin = branch.Admin();
    // The branch has gone through every step it ships: its data version is the highest.
    EXPECT_EQ(test::SqlValue(admin, "SELECT max(ID_UPGRA) FROM TUPGRA"),
        test::SqlValue(admin, "SELECT HODNOTA_GLINF FROM TGLINF WHERE SEKCE_GLINF = 'LUMRAVIA' AND "
                              "PROMENNA_GLINF = 'LAST_UPGRA'"));
    // IS DISTINCT FROM also counts a NULL target, which <> would let pass, and btrim makes a text
    // of spaces count as empty.
    EXPECT_EQ(test::SqlValue(admin, "SELECT count(*) FROM TUPGRA WHERE EXEC_TARGET_UPGRA IS DISTINCT FROM 0 "
                                    "OR btrim(POZN_UPGRA) = ''"),
        QStringLiteral("0"));
    // The kernel reads records by the hidden record number: every table has it.
    EXPECT_EQ(test::SqlValue(admin,
                  "SELECT coalesce(string_agg(c.relname, ', ' ORDER BY c.relname), '') FROM pg_class c "
                  "WHERE c.relnamespace = current_schema()::regnamespace AND c.relkind = 'r' "
                  "AND NOT EXISTS (SELECT 1 FROM pg_attribute a WHERE a.attrelid = c.oid "
                  "AND a.attname = '_recnum' AND a.attidentity = 'a')"),
        QString());
    // A branch made in any year has the accounting period, the month, the VAT
    // period and the invoices' number series of today.
    EXPECT_EQ(test::SqlValue(admin,
                  "SELECT concat_ws('|', Dej_IDI_UcObd(d) = extract(year FROM d), "
                  "Dej_IDI_Ducob(d) = to_char(d, 'YYYYMM')::int, Dej_IDI_Dphob(d) = to_char(d, 'YYYYMM')::int, "
                  "EXISTS (SELECT 1 FROM TCRADY WHERE KOD_CRADY = 'FV' AND UCOBD_CRADY = Dej_IDI_UcObd(d))) "
                  "FROM (SELECT current_date AS d) x"),
        QStringLiteral("t|t|t|t"));
}

// Classes are grouped by parent code and name, those with a NULL parent together. The query
// returns the codes themselves, so a failure prints the clashing ones instead of a bare count;
// with no clash coalesce gives the empty string.
TEST(MasterBranch, EveryClassIsDeclaredOnce)
{
    test::TTestDatabase db;
    test::TLumraBranch branch(db);
    // Two codes of one meaning under one parent would split its objects.
    EXPECT_EQ(test::SqlValue(branch.Admin(),
                  "SELECT coalesce(string_agg(kody, '; '), '') FROM (SELECT string_agg(t.KOD_TRIDY_SMTRI, ', ' "
                  "ORDER BY t.KOD_TRIDY_SMTRI) AS kody FROM TSMTRI t JOIN TOBJCT o ON o.ID_OBJCT = t.ID_SMTRI "
                  "GROUP BY t.KOD_OTEC_SMTRI, o.NAZEV_OBJCT HAVING count(*) > 1) x"),
        QString());
}

TEST(MasterBranch, ATableWithoutRowSecurityIsRefused)
{
    QFile master(test::MasterBranchFile());
    ASSERT_TRUE(master.open(QIODevice::ReadOnly));
    QByteArray script = master.readAll();
    // The closing line carries a checksum that the added table would invalidate. It is cut off
    // here and the changed script is sealed again below, so the import gets as far as the table.
    script.truncate(script.lastIndexOf("-- End of export, SHA-256: "));
    const qsizetype grants = script.indexOf("\n-- 990_grants.sql\n");
    // A section that isn't found gives -1, which is no place to insert at.
    ASSERT_GT(grants, 0);
    // The table has the _recnum identity column that the branch's tables need, which leaves the
    // lack of row security as the reason to refuse it.
    script.insert(grants, "\nCREATE TABLE TOTEVRENA (ID_OTEVR bigint, _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE);\n");
    QTemporaryDir dir;
    QFile changed(dir.filePath(QStringLiteral("zmenena.apl")));
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write(SealApplExport(script));
    // The import opens the file by name, so the buffered text must be on disk before that.
    changed.close();
    test::TTestDatabase db;
    cdp_t admin = db.LoginSuperuser();
    EXPECT_FALSE(Import_appl_ex(admin, changed.fileName(), 20, QStringLiteral("otevrena")));
    // PostgreSQL folds the unquoted TOTEVRENA to lower case, and the message names the table that
    // way.
    EXPECT_TRUE(admin->ServerMessage.contains(QStringLiteral("Tabulky bez ochrany řádků (row-level security): totevrena")))
        << admin->ServerMessage.toStdString();
}

TEST(MasterBranch, ACopyKeepsItsRoutinesAndRights)
{
    test::TTestDatabase db;
    test::TLumraBranch branch(db);
    cdp_t admin = branch.Admin();
    QTemporaryDir dir;
    TExportApplParam param;
    param.Application = branch.Application();
    param.FileName = dir.filePath(QStringLiteral("vetev.apl"));
    ASSERT_TRUE(Export_appl_param(admin, param)) << cd_Sz_error(admin);
    ASSERT_TRUE(Import_appl_ex(admin, param.FileName, 20, QStringLiteral("kopie"))) << cd_Sz_error(admin);
    // The cd_ calls return true on an error, the export and import above true on success, hence
    // the opposite assertions.
    ASSERT_FALSE(cd_Set_application_ex(admin, QStringLiteral("kopie"), 0));
    const QString id = test::SqlValue(admin, "SELECT CREATE_OBJCT('OBSUOR', 'Kopie')");
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(test::SqlValue(admin, "SELECT count(*) FROM kopie.TORGAN WHERE ID_ORGAN = $1", {id}), QStringLiteral("1"));
    // A schema name can't be a bound parameter, so arg() writes it into the text, while $1 stays
    // for the ID.
    const QByteArray inSource = QStringLiteral("SELECT count(*) FROM %1.TOBJCT WHERE ID_OBJCT = $1")
                                    .arg(branch.Application())
                                    .toUtf8();
    // The object is in the copy and not in its source: the copied routine writes to the tables of
    // its own schema.
    EXPECT_EQ(test::SqlValue(admin, inSource.constData(), {id}), QStringLiteral("0"));
    // The routine's path must start with the copy; one still naming the source would work on the
    // source's tables. PostgreSQL searches pg_temp first unless the path lists it, so it stands
    // last.
    EXPECT_EQ(test::SqlValue(admin, "SELECT proconfig::text FROM pg_proc WHERE oid = 'kopie.dej_cis_id'::regproc"),
        QStringLiteral("{\"search_path=\\\"kopie\\\", _lumra_sys, public, pg_temp\"}"));
    // The copy's users meet the same rights as the original's.
    const QString login = db.CreateUser(QStringLiteral("kopie"), QStringLiteral("heslo"));
    // The admin session was set to the copy above, so the user is made there.
    ASSERT_FALSE(test::SqlValue(admin, "SELECT Create_Uzivatel($1, 'Uživatel kopie')", {login}).isEmpty());
    cdp_t user = db.Login(login, QStringLiteral("heslo"));
    ASSERT_FALSE(cd_Set_application_ex(user, QStringLiteral("kopie"), 0));
    const QString own = test::SqlValue(user, "SELECT CREATE_OBJCT('OBSL', 'Moje')");
    ASSERT_FALSE(own.isEmpty()) << cd_Sz_error(user);
    // The administrator's organisation stays hidden; the user sees his own.
    EXPECT_EQ(test::SqlValue(user, "SELECT string_agg(NAZEV_OBJCT, ',') FROM TOBJCT WHERE ID_OBJCT IN ($1, $2)",
                  {id, own}),
        QStringLiteral("Moje"));
    // True means the server refused: an ordinary user can't make himself an administrator.
    EXPECT_TRUE(test::Sql(user, "UPDATE TUZIVA SET TOP_ADMIN_UZIVA = true"));
    EXPECT_EQ(test::SqlValue(user, "SELECT count(*) FROM TTRIDY WHERE KOD_TRIDY = 'OBSL' AND PRAVO_INS"),
        QStringLiteral("1"));
}

} // namespace
