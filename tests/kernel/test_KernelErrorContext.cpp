/*
 * Provokes failures on a handle and checks the context each leaves: a kind, up to four numbers
 * and, where the kernel can't number things, a text. The fixture sets up stores and goods with
 * named constraints, and the tests compare the context's numbers with those that cd_Find_object,
 * the column enumeration and the index view give. A later successful statement clears the context,
 * so it is copied into a TContext before any lookup runs on the same handle. Two further tests
 * read names and identifiers from the system tables by object number and stop a column enumeration
 * early.
 */
#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelApplIds.h"
#include "kernel/KernelTestSql.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// An application "Sklad" with goods that name their store, one of them
// stored, and a column dropped in the middle of the goods' columns.
class KernelErrorContext : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cdp = Db.LoginSuperuser();
        tobjnum appl = NOOBJECT;
        // Has to precede the script, which creates its tables in sklad without creating that
        // schema.
        ASSERT_FALSE(cd_Insert_object(Cdp, QStringLiteral("Sklad"), CATEG_APPL, appl));
        // The store 5 goes in before the goods row that refers to it. Dropping stara leaves a gap
        // in PostgreSQL's own numbering: kod is attribute 4 there, after _recnum, id and the
        // dropped column, but the second column the kernel enumerates.
        ASSERT_FALSE(kernel::ExecScript(Cdp,
            "CREATE TABLE sklad.tsklad (_recnum serial, id integer PRIMARY KEY);"
            "INSERT INTO sklad.tsklad (id) VALUES (5);"
            "CREATE TABLE sklad.tzbozi (_recnum serial, id integer CONSTRAINT tzbozi_pk PRIMARY KEY, stara text, "
            "kod varchar(10) NOT NULL, cena numeric(12,2) CONSTRAINT cena_kladna CHECK (cena > 0), "
            "sklad integer REFERENCES sklad.tsklad, CONSTRAINT jiny_sklad CHECK (sklad IS NULL OR sklad <> id));"
            "ALTER TABLE sklad.tzbozi DROP COLUMN stara;"
            "CREATE UNIQUE INDEX tzbozi_kod ON sklad.tzbozi (kod);"
            "INSERT INTO sklad.tzbozi (id, kod, cena, sklad) VALUES (1, 'A1', 10, 5);"
            "CREATE FUNCTION sklad.cena() RETURNS integer AS 'SELECT 1' LANGUAGE sql;"))
            << Cdp->ServerMessage.toStdString();
        ASSERT_FALSE(cd_Find_object(Cdp, QStringLiteral("sklad.tzbozi"), CATEG_TABLE, Goods));
        Record = trecnum(test::SqlValue(Cdp, "SELECT _recnum FROM sklad.tzbozi WHERE id = 1").toInt());
    }

    // What Par holds depends on Type: an index context has the index in Par[1], where table and
    // lock contexts have the record.
    struct TContext {
        int Type = EKT_NO;
        int Par[4] = {0, 0, 0, 0};
        QString Text;
    };
    TContext Context(int level)
    {
        TContext c;
        // The call answers true on failure, so the text is asked for only once the numbers are
        // there. Neither call uses the context up; a test may ask for the same level twice.
        if (!Get_server_error_context(Cdp, level, c.Type, c.Par[0], c.Par[1], c.Par[2], c.Par[3]))
            Get_server_error_context_text(Cdp, level, c.Text);
        return c;
    }

    // The index's number as the catalogue view numbers it.
    int IndexNumber(const char* name)
    {
        const QString n = test::SqlValue(Cdp, "SELECT _recnum FROM _lumra_sys._iv_indicies WHERE constraint_name = $1",
                                         {QString::fromLatin1(name)});
        // -2 for an index the view doesn't list, so that it can't match the -1 that stands for a
        // table without a number.
        return n.isEmpty() ? -2 : n.toInt();
    }

    QStringList Columns(tobjnum table)
    {
        QStringList names;
        // Returning true asks for the next column.
        EXPECT_FALSE(cd_Enum_attributes_ex(Cdp, table, [&](const QString& name) {
            names << name;
            return true;
        })) << cd_Sz_error(Cdp);
        return names;
    }

    test::TTestDatabase Db;
    cdp_t Cdp = nullptr;
    tobjnum Goods = NOOBJECT;
    trecnum Record = NORECNUM;
};

TEST_F(KernelErrorContext, FailuresNameTablesColumnsAndIndexesByNumber)
{
    const QStringList columns = Columns(Goods);
    // Neither _recnum nor the dropped stara is listed, so positions in this list plus one are the
    // column numbers expected below.
    ASSERT_EQ(columns, (QStringList{"id", "kod", "cena", "sklad"}));
    struct Case {
        const char* Sql;
        int Error;
        int Type;
        const char* Index;  // for an index context
        const char* Column; // for a table context; null: none
    };
    // Each statement is built to fail on the one constraint it is meant for: id 1 with the new kod
    // B1 hits only the primary key, id 2 with A1 only tzbozi_kod. Store 99 differs from id 2, so
    // it passes jiny_sklad and fails on the reference. The last one sets sklad to 1 in the row
    // with id 1. As failed statements change nothing, the stored row serves all cases.
    const Case cases[] = {
        {"INSERT INTO sklad.tzbozi (id, kod) VALUES (1, 'B1')", KSE_KEY_DUPLICITY, EKT_INDEX, "tzbozi_pk", nullptr},
        {"INSERT INTO sklad.tzbozi (id, kod) VALUES (2, 'A1')", KSE_KEY_DUPLICITY, EKT_INDEX, "tzbozi_kod", nullptr},
        {"INSERT INTO sklad.tzbozi (id) VALUES (2)", KSE_NOT_NULL, EKT_TABLE, nullptr, "kod"},
        {"UPDATE sklad.tzbozi SET cena = -1", KSE_CHECK_VIOLATED, EKT_TABLE, nullptr, "cena"},
        {"INSERT INTO sklad.tzbozi (id, kod, sklad) VALUES (2, 'B1', 99)", KSE_REF_INTEGRITY, EKT_TABLE, nullptr, "sklad"},
        // A check over two columns names none.
        {"UPDATE sklad.tzbozi SET sklad = id", KSE_CHECK_VIOLATED, EKT_TABLE, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Sql);
        EXPECT_TRUE(test::Sql(Cdp, c.Sql));
        EXPECT_EQ(cd_Sz_error(Cdp), c.Error);
        // A duplicate key's value comes first, its index at level 1.
        const TContext context = Context(c.Type == EKT_INDEX ? 1 : 0);
        EXPECT_EQ(context.Type, c.Type);
        EXPECT_EQ(context.Par[0], Goods) << "the number that cd_Find_object gives";
        if (c.Type == EKT_INDEX) {
            EXPECT_EQ(context.Par[1], IndexNumber(c.Index));
        } else {
            // A plain SQL statement doesn't tell which record failed, unlike cd_Write_ind in a
            // later test.
            EXPECT_EQ(context.Par[1], NORECNUM);
            // Column numbers start at 1: kod is at index 1 and gives 2. 255 says that no single
            // column is to blame.
            EXPECT_EQ(context.Par[2], c.Column ? columns.indexOf(QString::fromLatin1(c.Column)) + 1 : 255);
            EXPECT_EQ(context.Par[3], NOINDEX);
        }
        EXPECT_EQ(context.Text, QString()) << "the numbers describe it";
    }
    // The duplicate key value goes before the index.
    EXPECT_TRUE(test::Sql(Cdp, "INSERT INTO sklad.tzbozi (id, kod) VALUES (2, 'A1')"));
    EXPECT_EQ(Context(0).Type, EKT_KEY);
    EXPECT_EQ(Context(0).Text, QStringLiteral(" [Key A1]"));
}

TEST_F(KernelErrorContext, FailedTransactionDescribesByText)
{
    // The server takes no more statements in a failed transaction, so the
    // kernel cannot number what it names.
    ASSERT_FALSE(test::Sql(Cdp, "BEGIN"));
    // Breaks NOT NULL on kod and at the same time puts the transaction into its failed state,
    // where a lookup by the kernel would be refused.
    EXPECT_TRUE(test::Sql(Cdp, "INSERT INTO sklad.tzbozi (id) VALUES (2)"));
    const TContext context = Context(0);
    EXPECT_EQ(context.Type, EKT_TABLE);
    // -1 tells the caller to use the text instead of the numbers.
    EXPECT_EQ(context.Par[0], -1);
    EXPECT_EQ(context.Text, QStringLiteral("Tabulka: sklad.tzbozi    Sloupec: kod"));
    // Asked after the context on purpose of the check: reading the context must not replace the
    // error it belongs to.
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_NOT_NULL);
    ASSERT_FALSE(test::Sql(Cdp, "ROLLBACK"));
}

TEST_F(KernelErrorContext, FailedWriteOfARecordNamesTheRecord)
{
    const int kod = Columns(Goods).indexOf(QStringLiteral("kod")) + 1;
    // A null pointer with size 0 writes NULL, which kod refuses.
    EXPECT_TRUE(cd_Write_ind(Cdp, Goods, Record, kod, NOINDEX, nullptr, 0));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_NOT_NULL);
    TContext context = Context(0);
    EXPECT_EQ(context.Type, EKT_TABLE);
    EXPECT_EQ(context.Par[0], Goods);
    // The call itself names the record, so the context can give it here.
    EXPECT_EQ(context.Par[1], Record);
    EXPECT_EQ(context.Par[2], kod);

    // A store that goods name: the server names the goods' table and their
    // column that still refers to it, not the record being deleted.
    tobjnum stores = NOOBJECT;
    ASSERT_FALSE(cd_Find_object(Cdp, QStringLiteral("sklad.tsklad"), CATEG_TABLE, stores));
    const trecnum store = trecnum(test::SqlValue(Cdp, "SELECT _recnum FROM sklad.tsklad").toInt());
    // Refused because the goods row with id 1 still refers to store 5.
    EXPECT_TRUE(cd_Delete(Cdp, stores, store));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_REF_INTEGRITY);
    context = Context(0);
    EXPECT_EQ(context.Type, EKT_TABLE);
    EXPECT_EQ(context.Par[0], Goods);
    EXPECT_EQ(context.Par[1], NORECNUM);
    // The fourth enumerated column, so 4.
    EXPECT_EQ(context.Par[2], Columns(Goods).indexOf(QStringLiteral("sklad")) + 1);
}

TEST_F(KernelErrorContext, RefusedLockNamesTheHolderAndTheKindOfLock)
{
    const QString holderName = Db.CreateUser(QStringLiteral("drzitel"), QStringLiteral("Heslo-1"));
    cdp_t holder = Db.Login(holderName, QStringLiteral("Heslo-1"));
    tobjnum holderNum = NOOBJECT;
    // The lock context gives its holder as an object number, so the expected number is looked up
    // under the user category.
    ASSERT_FALSE(cd_Find_object(Cdp, holderName, CATEG_USER, holderNum));
    struct Case {
        // Write and read locks have functions of the same signature, which lets one loop run both
        // kinds.
        bool (*Lock)(cdp_t, tobjnum, trecnum);
        bool (*Unlock)(cdp_t, tobjnum, trecnum);
        int LockType;
    };
    const Case cases[] = {
        {cd_Write_lock_record, cd_Write_unlock_record, 64},
        {cd_Read_lock_record, cd_Read_unlock_record, 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.LockType);
        ASSERT_FALSE(c.Lock(holder, Goods, Record));
        // Cdp asks for a write lock in both rounds, and a read lock held by the other login
        // refuses it too. The number in the context is the kind of the lock held, 128 in the
        // second round, not of the one asked for.
        EXPECT_TRUE(cd_Write_lock_record(Cdp, Goods, Record));
        EXPECT_EQ(cd_Sz_error(Cdp), KSE_RECORD_LOCKED);
        const TContext context = Context(0);
        EXPECT_EQ(context.Type, EKT_LOCK);
        EXPECT_EQ(context.Par[0], Goods);
        EXPECT_EQ(context.Par[1], Record);
        EXPECT_EQ(context.Par[2], c.LockType);
        EXPECT_EQ(context.Par[3], holderNum);
        // Releases the record, so that the next round's holder lock is the only one on it.
        ASSERT_FALSE(c.Unlock(holder, Goods, Record));
    }
}

TEST_F(KernelErrorContext, SystemTablesGiveNamesAndIdentifiersByObjectNumber)
{
    // The application's identifier; its table, its procedure and the application's own entry are
    // all expected to carry it.
    WBUUID sklad{};
    ASSERT_FALSE(cd_Application_uuid_of(Cdp, QStringLiteral("Sklad"), sklad));
    tobjnum appl = NOOBJECT, proc = NOOBJECT, user = NOOBJECT, outside = NOOBJECT;
    ASSERT_FALSE(cd_Find_object(Cdp, QStringLiteral("Sklad"), CATEG_APPL, appl));
    ASSERT_FALSE(cd_Find_object(Cdp, QStringLiteral("sklad.cena"), CATEG_PROC, proc));
    const QString userName = Db.CreateUser(QStringLiteral("ctenar"), QStringLiteral("Heslo-1"));
    ASSERT_FALSE(cd_Find_object(Cdp, userName, CATEG_USER, user));
    // Lies in no application, so its identifier is expected to be the empty one.
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE public.mimo (x integer)"));
    ASSERT_FALSE(cd_Find_object(Cdp, QStringLiteral("public.mimo"), CATEG_TABLE, outside));
    const WBUUID none{};
    WBUUID userUuid{};
    const QByteArray userBytes = QByteArray::fromHex(
        test::SqlValue(Cdp, "SELECT encode(uuid, 'hex') FROM _lumra_sys.users WHERE role_name = $1", {userName}).toLatin1());
    // Guards the copy below: a longer value would write past the end of userUuid.
    ASSERT_EQ(userBytes.size(), qsizetype(userUuid.size()));
    std::copy(userBytes.begin(), userBytes.end(), userUuid.begin());
    struct Case {
        tobjnum Table;
        tobjnum Record;
        QString Name;
        WBUUID Uuid;
    };
    const Case cases[] = {
        {TABTAB_NUM, Goods, QStringLiteral("tzbozi"), sklad},
        {TABTAB_NUM, outside, QStringLiteral("mimo"), none},
        {OBJTAB_NUM, appl, QStringLiteral("sklad"), sklad},
        {OBJTAB_NUM, proc, QStringLiteral("cena"), sklad},
        {USERTAB_NUM, user, userName, userUuid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name.toStdString());
        // Filled with x and one character longer than the capacity, so the terminating zero that
        // fromUtf16 looks for has to come from the read.
        std::vector<char16_t> name(OBJ_NAME_CAPACITY + 1, u'x');
        ASSERT_FALSE(cd_Read_ind(Cdp, c.Table, c.Record, SYSTAB_NAME_COLUMN, NOINDEX, name.data(), SYSTAB_NAME_SIZE))
            << cd_Sz_error(Cdp);
        // The application was created as "Sklad" but reads back as "sklad", in lower case.
        EXPECT_EQ(QString::fromUtf16(name.data()), c.Name);
        WBUUID uuid;
        // A fill that none of the expected identifiers consists of, so a read that leaves the
        // buffer untouched is noticed, above all where the empty identifier is expected.
        uuid.fill(0xEE);
        ASSERT_FALSE(cd_Read_ind(Cdp, c.Table, c.Record, SYSTAB_UUID_COLUMN, NOINDEX, uuid.data(), int(uuid.size())));
        EXPECT_EQ(uuid, c.Uuid);
    }
    struct Refusal {
        tobjnum Table;
        tobjnum Record;
        int Column;
        int Size;
        int Error;
    };
    // In order: a column that can't be read this way, a name buffer of the wrong size, an
    // application's number looked up among tables, and a table's number among users. The last two
    // show that a number counts only in the system table of its kind.
    const Refusal refusals[] = {
        {TABTAB_NUM, Goods, 4, SYSTAB_NAME_SIZE, KSE_NO_COLUMN},
        {TABTAB_NUM, Goods, SYSTAB_NAME_COLUMN, 32, KSE_BAD_ARGUMENT},
        {TABTAB_NUM, appl, SYSTAB_NAME_COLUMN, SYSTAB_NAME_SIZE, KSE_NO_RECORD},
        {USERTAB_NUM, Goods, SYSTAB_UUID_COLUMN, SYSTAB_NAME_SIZE, KSE_NO_RECORD},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.Column);
        std::vector<char> buffer(SYSTAB_NAME_SIZE);
        EXPECT_TRUE(cd_Read_ind(Cdp, r.Table, r.Record, r.Column, NOINDEX, buffer.data(), r.Size));
        EXPECT_EQ(cd_Sz_error(Cdp), r.Error);
    }
}

TEST_F(KernelErrorContext, ColumnEnumerationStopsWhenAsked)
{
    QStringList seen;
    ASSERT_FALSE(cd_Enum_attributes_ex(Cdp, Goods, [&](const QString& name) {
        seen << name;
        // After id the list has 1 entry and goes on; after kod it has 2 and stops. Stopping early
        // is no failure.
        return seen.size() < 2;
    }));
    EXPECT_EQ(seen, (QStringList{"id", "kod"}));
    // A table with no columns at all enumerates nothing and succeeds, in contrast to number 1
    // below, which is no table and fails.
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE sklad.tprazdna ()"));
    tobjnum empty = NOOBJECT;
    ASSERT_FALSE(cd_Find_object(Cdp, QStringLiteral("sklad.tprazdna"), CATEG_TABLE, empty));
    EXPECT_EQ(Columns(empty), QStringList());
    EXPECT_TRUE(cd_Enum_attributes_ex(Cdp, 1, [](const QString&) { return true; }));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_OBJECT_NOT_FOUND);
}

} // namespace
