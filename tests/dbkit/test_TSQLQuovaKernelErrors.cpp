#include "dbkit/TSQLQuovaKernelErrors.h"

#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "dbkit/TSQLQuovaCmd.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "support/SuperuserConnection.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Goods of the application "Sklad" that name their store; an application
// "Archiv" has goods of the same name whose indexes are numbered otherwise.
// Names that would change a statement spliced into it, and names longer than
// the platform's 31 characters, name tables and indexes too.
class SQLQuovaKernelErrors : public ::testing::Test {
protected:
    void SetUp() override
    {
        cdp_t admin = db.LoginSuperuser();
        for (const char* appl : {"Sklad", "Archiv"}) {
            tobjnum objnum = NOOBJECT;
            ASSERT_FALSE(cd_Insert_object(admin, QString::fromLatin1(appl), CATEG_APPL, objnum));
        }
        ASSERT_FALSE(kernel::ExecScript(admin,
            "CREATE TABLE archiv.tzbozi (id integer, kod varchar(10));"
            "CREATE UNIQUE INDEX archiv_kod ON archiv.tzbozi (kod);"
            "CREATE UNIQUE INDEX archiv_id ON archiv.tzbozi (id);"
            "CREATE TABLE sklad.tsklad (id integer PRIMARY KEY);"
            "INSERT INTO sklad.tsklad VALUES (5);"
            "CREATE TABLE sklad.tzbozi (_recnum serial, id integer CONSTRAINT tzbozi_pk PRIMARY KEY, "
            "kod varchar(10) NOT NULL, cena numeric(12,2) CONSTRAINT cena_kladna CHECK (cena > 0), "
            "sklad integer REFERENCES sklad.tsklad, CONSTRAINT jiny_sklad CHECK (sklad IS NULL OR sklad <> id));"
            "CREATE UNIQUE INDEX tzbozi_kod ON sklad.tzbozi (kod);"
            "INSERT INTO sklad.tzbozi (id, kod, cena, sklad) VALUES (1, 'A1', 10, 5);"
            "CREATE TABLE sklad.\"x' or '1'='1\" (id integer, kod integer);"
            "CREATE UNIQUE INDEX \"x' or '1'='1_id\" ON sklad.\"x' or '1'='1\" (id);"
            "CREATE UNIQUE INDEX \"x' or '1'='1_kod\" ON sklad.\"x' or '1'='1\" (kod);"
            "INSERT INTO sklad.\"x' or '1'='1\" VALUES (1, 1);"
            "CREATE TABLE sklad.tzbozi_s_velmi_dlouhym_nazvem_pro_zkousku (id integer, "
            "kod_s_velmi_dlouhym_nazvem_sloupce_pro_zkousku integer NOT NULL);"
            "CREATE UNIQUE INDEX tzbozi_s_velmi_dlouhym_nazvem_pro_zkousku_unikatni_id "
            "ON sklad.tzbozi_s_velmi_dlouhym_nazvem_pro_zkousku (id);"
            "INSERT INTO sklad.tzbozi_s_velmi_dlouhym_nazvem_pro_zkousku VALUES (1, 1);"))
            << admin->ServerMessage.toStdString();
        ASSERT_FALSE(cd_Find_object(admin, QStringLiteral("sklad.tzbozi"), CATEG_TABLE, goods));
        record = trecnum(test::SqlValue(admin, "SELECT _recnum FROM sklad.tzbozi WHERE id = 1").toInt());
        connection = SuperuserConnection(db, QStringLiteral("SKLAD"));
    }

    void TearDown() override
    {
        cmd.reset();
        connection.reset();
    }

    // The exception that running the text on the connection raised. The
    // statement stays: freeing it is a kernel call of its own, after which
    // the kernel holds no failure to tell about.
    std::optional<ESQLQuovaException> Failure(const QString& text)
    {
        cmd = std::make_unique<TSQLQuovaStatement>();
        cmd->SetConnection(connection.get());
        cmd->SetStatement(text);
        try {
            cmd->Execute();
        } catch (const ESQLQuovaException& e) {
            return e;
        }
        return std::nullopt;
    }

    // The exception of a kernel call that failed on the connection's handle.
    ESQLQuovaException CallFailure(const QString& routine)
    {
        return ESQLQuovaException(TSQLQuovaError::CreateCall(nullptr, routine, connection.get()));
    }

    test::TTestDatabase db;
    std::unique_ptr<TSQLQuovaConnection> connection;
    std::unique_ptr<TSQLQuovaStatement> cmd;
    tobjnum goods = NOOBJECT;
    trecnum record = NORECNUM;
};

TEST_F(SQLQuovaKernelErrors, DescriptionsNameTablesIndexesAndColumns)
{
    struct Case {
        const char* Text;
        int Error;
        const char* Description;
    };
    const Case cases[] = {
        {"INSERT INTO TZBOZI (ID, KOD) VALUES (1, 'B1')", KSE_KEY_DUPLICITY, "Tabulka: Sklad.Tzbozi    Index: Tzbozi_pk"},
        {"INSERT INTO TZBOZI (ID, KOD) VALUES (2, 'A1')", KSE_KEY_DUPLICITY, "Tabulka: Sklad.Tzbozi    Index: Tzbozi_kod"},
        {"INSERT INTO TZBOZI (ID) VALUES (2)", KSE_NOT_NULL, "Tabulka: Sklad.Tzbozi    Záznam: -1    Sloupec: Kod"},
        {"UPDATE TZBOZI SET CENA = -1", KSE_CHECK_VIOLATED, "Tabulka: Sklad.Tzbozi    Záznam: -1    Sloupec: Cena"},
        {"INSERT INTO TZBOZI (ID, KOD, SKLAD) VALUES (2, 'B1', 99)", KSE_REF_INTEGRITY,
         "Tabulka: Sklad.Tzbozi    Záznam: -1    Sloupec: Sklad"},
        {"UPDATE TZBOZI SET SKLAD = ID", KSE_CHECK_VIOLATED, "Tabulka: Sklad.Tzbozi    Záznam: -1"},
        {"INSERT INTO `x' or '1'='1` (ID, KOD) VALUES (2, 1)", KSE_KEY_DUPLICITY,
         "Tabulka: Sklad.X' or '1'='1    Index: X' or '1'='1_kod"},
        {"INSERT INTO TZBOZI_S_VELMI_DLOUHYM_NAZVEM_PRO_ZKOUSKU VALUES (1, 2)", KSE_KEY_DUPLICITY,
         "Tabulka: Sklad.Tzbozi_s_velmi_dlouhym_nazvem_pro_zkousku    "
         "Index: Tzbozi_s_velmi_dlouhym_nazvem_pro_zkousku_unikatni_id"},
        {"INSERT INTO TZBOZI_S_VELMI_DLOUHYM_NAZVEM_PRO_ZKOUSKU (ID) VALUES (2)", KSE_NOT_NULL,
         "Tabulka: Sklad.Tzbozi_s_velmi_dlouhym_nazvem_pro_zkousku    Záznam: -1    "
         "Sloupec: Kod_s_velmi_dlouhym_nazvem_sloupce_pro_zkousku"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        std::optional<ESQLQuovaException> e = Failure(QString::fromUtf8(c.Text));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->ErrorNum(), c.Error) << e->Message().toStdString();
        // A duplicate key's index is at level 1, after its value.
        if (c.Error == KSE_KEY_DUPLICITY)
            e->SetContextLevel(1);
        EXPECT_EQ(e->GetContextDescription(), QString::fromUtf8(c.Description));
    }
}

TEST_F(SQLQuovaKernelErrors, ContextAccessorsOfADuplicateKey)
{
    std::optional<ESQLQuovaException> e = Failure(QStringLiteral("INSERT INTO TZBOZI (ID, KOD) VALUES (2, 'A1')"));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->GetContextType(), EKT_KEY);
    EXPECT_EQ(e->GetKeyValue(), QStringLiteral("A1"));
    e->SetContextLevel(1);
    EXPECT_EQ(e->GetContextType(), EKT_INDEX);
    EXPECT_EQ(e->GetTableNum(), goods);
    EXPECT_EQ(e->GetTableName(), QStringLiteral("Sklad.Tzbozi"));
    EXPECT_EQ(e->GetIndexName(), QStringLiteral("Tzbozi_kod"));
    EXPECT_EQ(e->GetSchemaName(goods, 0), QStringLiteral("Sklad"));
    EXPECT_EQ(e->GetErrorSuppl(), QStringLiteral("Tzbozi_kod"));
}

TEST_F(SQLQuovaKernelErrors, RefusedLockNamesTheHolder)
{
    const QString holderName = db.CreateUser(QStringLiteral("drzitel"), QStringLiteral("Heslo-1"));
    cdp_t holder = db.Login(holderName, QStringLiteral("Heslo-1"));
    ASSERT_FALSE(cd_Write_lock_record(holder, goods, record));
    ASSERT_TRUE(cd_Write_lock_record(connection->Handle(), goods, record));
    ESQLQuovaException e = CallFailure(QStringLiteral("Write_lock_record"));
    EXPECT_EQ(e.ErrorNum(), 136);
    EXPECT_EQ(e.GetContextDescription(), QStringLiteral("Tabulka: Sklad.Tzbozi    Záznam: %1    Zámek: Přepis    "
                                                        "Uživatel: %2")
                                             .arg(record)
                                             .arg(holderName.left(1).toUpper() + holderName.mid(1)));
}

TEST_F(SQLQuovaKernelErrors, ObjectNamesBySystemTables)
{
    tobjnum proc = NOOBJECT;
    ASSERT_FALSE(test::Sql(connection->Handle(), "CREATE FUNCTION sklad.cena() RETURNS integer AS 'SELECT 1' LANGUAGE sql"));
    ASSERT_FALSE(cd_Find_object(connection->Handle(), QStringLiteral("sklad.cena"), CATEG_PROC, proc));
    ESQLQuovaException e = CallFailure(QStringLiteral("Find_object"));
    EXPECT_EQ(e.GetObjectName(goods, 0), QStringLiteral("Sklad.Tzbozi"));
    EXPECT_EQ(e.GetObjectName(proc, 16), QStringLiteral("Sklad.Cena"));
    EXPECT_EQ(e.GetObjectName(-1, 0), QString());
    // Once the login is gone nothing is read.
    connection->SetConnected(false);
    EXPECT_EQ(e.GetObjectName(goods, 0), QString());
}

} // namespace
