#include <algorithm>
#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/CursorTestSupport.h"
#include "kernel/Kernel.h"
#include "kernel/KernelCursorState.h"
#include "kernel/KernelTestSql.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Goods with quantities; kod is column 1, mnozstvi column 2 of the cursor.
class KernelCursors : public ::testing::Test {
protected:
    void SetUp() override
    {
        Cdp = Db.LoginSuperuser();
        ServerLog.setFileName(ServerLogName());
        if (ServerLog.open(QIODevice::ReadOnly))
            ServerLog.seek(ServerLog.size());
        ASSERT_FALSE(CreateTable("zbozi", "kod varchar(10), mnozstvi integer",
                                 "(kod, mnozstvi) VALUES ('A', 1), ('B', 7), ('C', 3), ('D', 9)"));
    }

    // The server refused no record number the kernel added to a statement of
    // the test's database (other suites write to the same log meanwhile).
    void TearDown() override
    {
        ASSERT_TRUE(ServerLog.isOpen()) << ServerLog.fileName().toStdString();
        const QString database = QLatin1Char('"') + Db.DatabaseName() + QLatin1Char('"');
        for (const QString& line : QString::fromUtf8(ServerLog.readAll()).split(QLatin1Char('\n'))) {
            // The message names the column in doubled quotes.
            if (line.contains(database) && line.contains(QLatin1String(",ERROR,")) && line.contains(QLatin1String("_recnum\"\"")))
                ADD_FAILURE() << line.toStdString();
        }
    }

    // A table whose records the kernel numbers: the columns and the record
    // number column after them, then the rows "INSERT INTO" the table and
    // rows add (none when null). True on an error, as test::Sql.
    bool CreateTable(const QString& table, const char* columns, const char* rows = nullptr)
    {
        const QString create = QStringLiteral("CREATE TABLE %1 (%2, _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)")
                                   .arg(table, QString::fromUtf8(columns));
        if (test::Sql(Cdp, create.toUtf8().constData()))
            return true;
        if (!rows)
            return false;
        const QString insert = QStringLiteral("INSERT INTO %1 %2").arg(table, QString::fromUtf8(rows));
        return test::Sql(Cdp, insert.toUtf8().constData());
    }

    tcursnum Open(const char* select)
    {
        tcursnum cursor = 0;
        EXPECT_FALSE(cd_Open_cursor_direct(Cdp, QString::fromUtf8(select), cursor)) << cd_Sz_error(Cdp);
        EXPECT_GE(cursor, -32768);
        EXPECT_LE(cursor, -16385);
        return cursor;
    }

    trecnum Count(tcursnum cursor)
    {
        trecnum count = -1;
        EXPECT_FALSE(cd_Rec_cnt(Cdp, cursor, count));
        return count;
    }

    // Kod and quantity of a record; the error number when it cannot be read.
    struct TGoods {
        QString Kod;
        int32_t Mnozstvi = 0;
        int Error = 0;
    };
    TGoods Read(tcursnum cursor, trecnum record)
    {
        std::vector<char> buffer(22 + 4);
        TGoods goods;
        if (cd_Read_record(Cdp, cursor, record, buffer.data(), int(buffer.size()))) {
            goods.Error = cd_Sz_error(Cdp);
            return goods;
        }
        goods.Kod = test::WideText(buffer);
        goods.Mnozstvi = test::ValueAt<int32_t>(buffer, 22);
        return goods;
    }

    // A query opened and closed once: opened again, it is read whole when
    // its rows all came in the first window.
    tcursnum Reopen(const char* select)
    {
        EXPECT_FALSE(cd_Close_cursor(Cdp, Open(select)));
        return Open(select);
    }

    // The file the server writes its log to now: its collector's, else the
    // one it was started with.
    QString ServerLogName()
    {
        const QString current = test::SqlValue(Cdp, "SELECT pg_current_logfile()");
        return QDir(test::SqlValue(Cdp, "SHOW data_directory"))
            .filePath(current.isEmpty() ? QStringLiteral("../server.log") : current);
    }

    // Opens a query's cursors first in a transaction (analysed the checked
    // way), then on the reader, then from the login's analysis; the server
    // logs nothing that names the table meanwhile.
    void InEachWay(QFile& log, const QString& table, const std::function<void()>& open)
    {
        for (const bool inTransaction : {true, false, false}) {
            SCOPED_TRACE(inTransaction);
            if (inTransaction) {
                ASSERT_FALSE(cd_Start_transaction(Cdp));
            }
            log.seek(log.size());
            open();
            if (inTransaction) {
                EXPECT_FALSE(cd_Commit(Cdp));
            }
            EXPECT_FALSE(QString::fromUtf8(log.readAll()).contains(table));
        }
    }

    // Rows of a query opened once (the reader's own views: its cursors, its
    // prepared statements).
    trecnum CountOnce(const char* select)
    {
        const tcursnum cursor = Open(select);
        const trecnum count = Count(cursor);
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
        return count;
    }

    test::TTestDatabase Db;
    cdp_t Cdp = nullptr;
    QFile ServerLog;
};

TEST_F(KernelCursors, EditInsertDeleteSeenByRecordNumber)
{
    const tcursnum cursor = Open("SELECT kod, mnozstvi FROM zbozi ORDER BY kod");
    ASSERT_EQ(Count(cursor), 4);
    EXPECT_EQ(Read(cursor, 1).Kod, QStringLiteral("B"));

    const int32_t quantity = 70;
    const t_column_val_descr edit[] = {{2, &quantity, 4}};
    ASSERT_FALSE(cd_Write_record_ex(Cdp, cursor, 1, 1, edit)) << cd_Sz_error(Cdp);
    EXPECT_EQ(Read(cursor, 1).Mnozstvi, 70);
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT mnozstvi FROM zbozi WHERE kod = 'B'"), QStringLiteral("70"));

    const std::vector<char> kod = test::Wide(QStringLiteral("Ž1"), 10);
    const int32_t five = 5;
    const t_column_val_descr insert[] = {{1, kod.data(), int(kod.size())}, {2, &five, 4}};
    trecnum added = NORECNUM;
    ASSERT_FALSE(cd_Insert_record_ex(Cdp, cursor, added, 2, insert)) << cd_Sz_error(Cdp);
    EXPECT_EQ(added, 4);
    EXPECT_EQ(Count(cursor), 5);
    EXPECT_EQ(Read(cursor, 4).Kod, QStringLiteral("Ž1"));
    EXPECT_EQ(Read(cursor, 4).Mnozstvi, 5);

    ASSERT_FALSE(cd_Delete(Cdp, cursor, 0));
    EXPECT_EQ(Read(cursor, 0).Error, KSE_RECORD_DELETED);
    EXPECT_EQ(Count(cursor), 5) << "deleted records keep their numbers";
    EXPECT_EQ(Read(cursor, 2).Kod, QStringLiteral("C"));
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM zbozi"), QStringLiteral("4"));

    ASSERT_FALSE(cd_Free_deleted(Cdp, cursor));
    EXPECT_EQ(Count(cursor), 4);
    EXPECT_EQ(Read(cursor, 0).Kod, QStringLiteral("B"));
    EXPECT_EQ(Read(cursor, 3).Kod, QStringLiteral("Ž1"));
    EXPECT_EQ(Read(cursor, 4).Error, KSE_NO_RECORD);
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    trecnum count = 0;
    EXPECT_TRUE(cd_Rec_cnt(Cdp, cursor, count));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_OBJECT_NOT_FOUND);
}

// A cursor reads the tables its handle's application sees when it opens,
// however often the same text opened under another application before
// (on the reader, whose search path follows the handle's).
TEST_F(KernelCursors, ACursorFollowsTheApplicationSelectedBeforeItsOpen)
{
    for (const char* name : {"Ucto", "Sklad"}) {
        tobjnum appl = NOOBJECT;
        ASSERT_FALSE(cd_Insert_object(Cdp, QString::fromLatin1(name), CATEG_APPL, appl)) << name;
    }
    ASSERT_FALSE(cd_Set_application_ex(Cdp, QStringLiteral("UCTO"), 0));
    ASSERT_FALSE(CreateTable("ucto.zbozi", "kod varchar(10), mnozstvi integer", "(kod, mnozstvi) VALUES ('U', 5)"));
    struct Step {
        const char* Application;
        const char* Kod; // of the first record
    };
    const Step steps[] = {{"UCTO", "U"}, {"UCTO", "U"}, {"SKLAD", "A"}, {"SKLAD", "A"}, {"UCTO", "U"}, {"SKLAD", "A"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Application);
        ASSERT_FALSE(cd_Set_application_ex(Cdp, QString::fromLatin1(step.Application), 0));
        const tcursnum cursor = Open("SELECT kod, mnozstvi FROM zbozi");
        EXPECT_EQ(Read(cursor, 0).Kod, QString::fromLatin1(step.Kod));
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }
}

// Cursor texts are in the platform's dialect; a cursor takes no host variables.
TEST_F(KernelCursors, DialectTexts)
{
    struct Case {
        const char* Select;
        int Error;
        trecnum Count;
    };
    const Case cases[] = {
        {"SELECT `kod`, mnozstvi FROM ZBOZI WHERE kod .= 'B' OR mnozstvi > 8", 0, 2},
        {"SELECT kod FROM zbozi WHERE mnozstvi > :<mez", KSE_BAD_ARGUMENT, 0},
        {"SELECT kod FROM zbozi; SELECT 1", KSE_BAD_ARGUMENT, 0},
        {"SELEKT kod FROM zbozi", 183, 0},
        // Bare names as statements read them: a platform constant, a session variable (unset: null).
        {"SELECT kod FROM zbozi WHERE mnozstvi < TypVaz_Ukol", 0, 4},
        {"SELECT kod FROM zbozi WHERE mnozstvi = IdAkUcObd or IdAkUcObd = null", 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Select);
        tcursnum cursor = 0;
        const bool failed = cd_Open_cursor_direct(Cdp, QString::fromUtf8(c.Select), cursor);
        EXPECT_EQ(failed ? cd_Sz_error(Cdp) : 0, c.Error);
        if (!failed) {
            EXPECT_EQ(Count(cursor), c.Count);
        }
    }
}

TEST_F(KernelCursors, PastTheEndAndBadNumbers)
{
    const tcursnum cursor = Open("SELECT kod, mnozstvi FROM zbozi WHERE mnozstvi > 2 ORDER BY kod");
    struct Case {
        trecnum Record;
        int Error;
    };
    const Case cases[] = {{0, 0}, {2, 0}, {3, KSE_NO_RECORD}, {1000, KSE_NO_RECORD}, {-1, KSE_NO_RECORD}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Record);
        EXPECT_EQ(Read(cursor, c.Record).Error, c.Error);
    }
    std::vector<char> small(4);
    EXPECT_TRUE(cd_Read_record(Cdp, cursor, 0, small.data(), int(small.size())));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_BAD_ARGUMENT);
    bool failed = false;
    test::ReadInd(Cdp, cursor, 0, 3, 4, failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_COLUMN);
}

// A record whose table record went meanwhile gives 140, 146 or 147 by how
// it went.
TEST_F(KernelCursors, RecordGoneOnRereading)
{
    cdp_t other = Db.LoginSuperuser();
    struct Case {
        const char* Kod;
        const char* Change; // run by another session, or null: deleted through the cursor
        int Error;
    };
    const Case cases[] = {
        {"B", "DELETE FROM zbozi WHERE kod = 'B'", KSE_TABLE_RECORD_GONE},
        {"C", "UPDATE zbozi SET mnozstvi = 0 WHERE kod = 'C'", KSE_NOT_IN_QUERY},
        {"D", nullptr, KSE_RECORD_DELETED},
    };
    const tcursnum cursor = Open("SELECT kod, mnozstvi FROM zbozi WHERE mnozstvi > 0 ORDER BY kod");
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.Kod);
        const trecnum record = i + 1;
        ASSERT_EQ(Read(cursor, record).Kod, QString::fromLatin1(c.Kod));
        if (c.Change)
            ASSERT_FALSE(test::Sql(other, c.Change));
        else
            ASSERT_FALSE(cd_Delete(Cdp, cursor, record));
        EXPECT_EQ(Read(cursor, record).Error, c.Error);
    }
    EXPECT_EQ(Read(cursor, 0).Kod, QStringLiteral("A"));
}

TEST_F(KernelCursors, JoinTakesNoInsertsButWritesItsTables)
{
    ASSERT_FALSE(CreateTable("sklad", "kod varchar(10), sklad varchar(10)",
                             "(kod, sklad) VALUES ('B', 'Brno'), ('D', 'Děčín')"));
    const tcursnum cursor = Open("SELECT z.kod, z.mnozstvi, s.sklad FROM zbozi z JOIN sklad s ON s.kod = z.kod ORDER BY z.kod");
    EXPECT_EQ(Count(cursor), 2);

    trecnum added = NORECNUM;
    EXPECT_TRUE(cd_Insert_record_ex(Cdp, cursor, added, 0, nullptr));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_INSERT);

    std::vector<tobjnum> tables;
    ASSERT_FALSE(cd_Get_base_tables(Cdp, cursor, tables));
    ASSERT_EQ(tables.size(), 2u);
    tobjnum zbozi = NOOBJECT;
    ASSERT_FALSE(cd_Find_object(Cdp, QStringLiteral("zbozi"), CATEG_TABLE, zbozi));
    EXPECT_EQ(tables[0], zbozi);
    trecnum tableRecord = NORECNUM;
    ASSERT_FALSE(cd_Translate(Cdp, cursor, 1, 1, tableRecord));
    EXPECT_EQ(QString::number(tableRecord), test::SqlValue(Cdp, "SELECT _recnum FROM sklad WHERE kod = 'D'"));

    const std::vector<char> store = test::Wide(QStringLiteral("Ústí"), 10);
    ASSERT_FALSE(cd_Write_ind(Cdp, cursor, 1, 3, NOINDEX, store.data(), int(store.size()))) << cd_Sz_error(Cdp);
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT sklad FROM sklad WHERE kod = 'D'"), QStringLiteral("Ústí"));
    bool failed = false;
    EXPECT_EQ(test::WideText(test::ReadInd(Cdp, cursor, 1, 3, 22, failed)), QStringLiteral("Ústí"));
    EXPECT_FALSE(failed);

    d_table* descriptor = cd_get_table_d(Cdp, cursor, CATEG_CURSOR);
    ASSERT_NE(descriptor, nullptr);
    ASSERT_EQ(descriptor->attrs.size(), 3u);
    EXPECT_FALSE(descriptor->insertable);
    EXPECT_EQ(descriptor->attrs[2].name, QStringLiteral("SKLAD"));
    EXPECT_EQ(descriptor->attrs[2].base_column, QStringLiteral("sklad"));
    EXPECT_EQ(descriptor->attrs[2].base_table, 1);
    EXPECT_EQ(descriptor->attrs[2].size, 22);
    EXPECT_TRUE(descriptor->attrs[2].updatable);
    release_table_d(descriptor);
}

// A join names its tables by their quoted names when they have no alias; a
// double quote in a name is doubled there, so the name stays a name and the
// cursor still writes its tables.
TEST_F(KernelCursors, JoinQualifiersDoubleTheQuotesOfTableNames)
{
    ASSERT_FALSE(CreateTable(QStringLiteral("\"sk\"\"lad\""), "kod varchar(10), sklad varchar(10)",
                             "(kod, sklad) VALUES ('B', 'Brno'), ('D', 'Děčín')"));
    const tcursnum cursor = Open("SELECT zbozi.kod, `sk\"lad`.sklad FROM zbozi JOIN `sk\"lad` "
                                 "ON `sk\"lad`.kod = zbozi.kod ORDER BY zbozi.kod");
    EXPECT_EQ(Count(cursor), 2);
    std::vector<tobjnum> tables;
    ASSERT_FALSE(cd_Get_base_tables(Cdp, cursor, tables));
    EXPECT_EQ(tables.size(), 2u);
    const std::vector<char> store = test::Wide(QStringLiteral("Ústí"), 10);
    ASSERT_FALSE(cd_Write_ind(Cdp, cursor, 1, 2, NOINDEX, store.data(), int(store.size()))) << cd_Sz_error(Cdp);
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT sklad FROM \"sk\"\"lad\" WHERE kod = 'D'"), QStringLiteral("Ústí"));
}

// A query over several tables whose columns all come from one of them (a
// join that only filters, ordered) is a cursor of that table: its record is
// found through a subcursor, read again after a change and written.
TEST_F(KernelCursors, OneTableOfAJoinIsTheCursorsBase)
{
    ASSERT_FALSE(CreateTable("sklad", "kod varchar(10), sklad varchar(10)",
                             "(kod, sklad) VALUES ('A', 'Brno'), ('C', 'Cheb'), ('D', 'Děčín')"));
    tobjnum zbozi = NOOBJECT;
    ASSERT_FALSE(cd_Find_object(Cdp, QStringLiteral("zbozi"), CATEG_TABLE, zbozi));
    // Each query puts C second.
    const char* const selects[] = {
        "SELECT z.kod, z.mnozstvi FROM zbozi z JOIN sklad s ON s.kod = z.kod ORDER BY z.mnozstvi DESC",
        "SELECT zbozi.kod, mnozstvi FROM zbozi, sklad WHERE sklad.kod = zbozi.kod ORDER BY mnozstvi",
        // The table only inside a subquery: its record numbers come unqualified.
        "SELECT kod, mnozstvi FROM (SELECT * FROM zbozi WHERE mnozstvi > 2) z ORDER BY kod DESC",
    };
    for (const char* select : selects) {
        SCOPED_TRACE(select);
        for (const bool inTransaction : {false, true}) {
            SCOPED_TRACE(inTransaction);
            if (inTransaction) {
                ASSERT_FALSE(cd_Start_transaction(Cdp));
            }
            const tcursnum cursor = Open(select);
            ASSERT_EQ(Count(cursor), 3);
            std::vector<tobjnum> tables;
            ASSERT_FALSE(cd_Get_base_tables(Cdp, cursor, tables));
            EXPECT_EQ(tables, std::vector<tobjnum>{zbozi});

            tcursnum sub = 0;
            ASSERT_FALSE(cd_Open_subcursor(Cdp, cursor, QStringLiteral("kod = 'C'"), sub)) << cd_Sz_error(Cdp);
            trecnum super = NORECNUM;
            ASSERT_FALSE(cd_Super_recnum(Cdp, sub, cursor, 0, super)) << cd_Sz_error(Cdp);
            EXPECT_EQ(super, 1);
            EXPECT_FALSE(cd_Close_cursor(Cdp, sub));

            EXPECT_EQ(Read(cursor, 1).Kod, QStringLiteral("C"));
            ASSERT_FALSE(test::Sql(Cdp, "UPDATE zbozi SET mnozstvi = 31 WHERE kod = 'C'"));
            EXPECT_EQ(Read(cursor, 1).Mnozstvi, 31) << "read again from its table";
            const int32_t quantity = 32;
            const t_column_val_descr edit[] = {{2, &quantity, 4}};
            ASSERT_FALSE(cd_Write_record_ex(Cdp, cursor, 1, 1, edit)) << cd_Sz_error(Cdp);
            EXPECT_EQ(test::SqlValue(Cdp, "SELECT mnozstvi FROM zbozi WHERE kod = 'C'"), QStringLiteral("32"));
            EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
            ASSERT_FALSE(test::Sql(Cdp, "UPDATE zbozi SET mnozstvi = 3 WHERE kod = 'C'"));
            if (inTransaction) {
                ASSERT_FALSE(cd_Commit(Cdp));
            }
        }
    }
}

// The tables a join names are described with its query by one statement
// prepared at the login's first such description and run by its name after,
// in a transaction or outside, also after a query the server refused inside
// a transaction; each join still gets its own tables.
TEST_F(KernelCursors, JoinsTablesAreDescribedByOneStatementPreparedOnce)
{
    for (const char* tabulka : {"sklad", "dodavka", "cenik"})
        ASSERT_FALSE(CreateTable(QString::fromLatin1(tabulka), "kod varchar(10), misto varchar(10)",
                                 "(kod, misto) VALUES ('A', 'Brno'), ('C', 'Cheb')"));
    const struct {
        const char* Select;
        const char* Druha; // the second base table
        bool VTransakci;
        bool Odmitnuty; // a query the server refuses, opened before this one
    } cases[] = {
        {"SELECT z.kod, s.misto FROM zbozi z JOIN sklad s ON s.kod = z.kod ORDER BY z.kod", "sklad", false, false},
        {"SELECT z.kod, d.misto FROM zbozi z JOIN dodavka d ON d.kod = z.kod ORDER BY z.kod", "dodavka", true, true},
        {"SELECT z.kod, c.misto FROM zbozi z JOIN cenik c ON c.kod = z.kod ORDER BY z.kod", "cenik", false, true},
    };
    int pripravy = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Select);
        if (c.VTransakci) {
            ASSERT_FALSE(cd_Start_transaction(Cdp));
        }
        tcursnum cursor = 0;
        const QByteArray traced = test::Traced(Cdp, [&] {
            if (c.Odmitnuty) {
                tcursnum odmitnuty = 0;
                EXPECT_TRUE(cd_Open_cursor_direct(Cdp, QStringLiteral("SELECT z.nic FROM zbozi z JOIN sklad s ON s.kod = z.kod"),
                                                  odmitnuty));
            }
            cursor = Open(c.Select);
        });
        for (const QByteArray& radek : traced.split('\n'))
            pripravy += radek.contains("Parse") && radek.contains("quote_ident(t)") ? 1 : 0;
        EXPECT_EQ(Count(cursor), 2);
        std::vector<tobjnum> tables;
        ASSERT_FALSE(cd_Get_base_tables(Cdp, cursor, tables));
        tobjnum zbozi = NOOBJECT, druha = NOOBJECT;
        ASSERT_FALSE(cd_Find_object(Cdp, QStringLiteral("zbozi"), CATEG_TABLE, zbozi));
        ASSERT_FALSE(cd_Find_object(Cdp, QString::fromLatin1(c.Druha), CATEG_TABLE, druha));
        EXPECT_EQ(tables, (std::vector<tobjnum>{zbozi, druha}));
        bool failed = false;
        EXPECT_EQ(test::WideText(test::ReadInd(Cdp, cursor, 1, 2, 22, failed)), QStringLiteral("Cheb"));
        EXPECT_FALSE(failed) << cd_Sz_error(Cdp);
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
        if (c.VTransakci) {
            ASSERT_FALSE(cd_Commit(Cdp));
        }
    }
    EXPECT_EQ(pripravy, 1);
}

// A cursor opened in a read-only transaction runs its query in it alone: a
// write its rows call is refused (184), in the first window as at the
// commit that computes the rest of them, and the transaction is over then;
// after the commit its records are the rows as read there (a change of its
// table no longer shows), it writes nothing and opens no subcursor (163).
TEST_F(KernelCursors, ACursorOfAReadOnlyTransactionKeepsItsRows)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE denik (k text)"));
    ASSERT_FALSE(test::Sql(Cdp, "CREATE FUNCTION zapis(k text) RETURNS text LANGUAGE plpgsql SECURITY DEFINER AS "
                                "$$BEGIN INSERT INTO denik VALUES (k); RETURN k; END$$"));
    const auto refused = [this](const char* select) {
        SCOPED_TRACE(select);
        ASSERT_FALSE(cd_Start_transaction(Cdp, true));
        tcursnum cursor = NOOBJECT;
        if (!cd_Open_cursor_direct(Cdp, QString::fromUtf8(select), cursor)) {
            trecnum count = 0;
            EXPECT_TRUE(cd_Rec_cnt(Cdp, cursor, count));
        }
        EXPECT_EQ(cd_Sz_error(Cdp), KSE_READ_ONLY);
        if (cursor != NOOBJECT)
            cd_Close_cursor(Cdp, cursor);
        cd_Roll_back(Cdp);
        EXPECT_FALSE(cd_Start_transaction(Cdp)) << "the transaction is over";
        EXPECT_FALSE(cd_Commit(Cdp));
        EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM denik"), QStringLiteral("0"));
    };
    refused("SELECT kod, zapis(kod) FROM zbozi");
    // Past the first window: the commit makes the rest of the rows.
    ASSERT_FALSE(CreateTable("rady", "i integer", "(i) SELECT generate_series(1, 200)"));
    ASSERT_FALSE(test::Sql(Cdp, "CREATE FUNCTION zapis_u(i integer) RETURNS integer LANGUAGE plpgsql AS "
                                "$$BEGIN IF i = 150 THEN INSERT INTO denik VALUES ('150'); END IF; RETURN i; END$$"));
    ASSERT_FALSE(cd_Start_transaction(Cdp, true));
    tcursnum late = 0;
    ASSERT_FALSE(cd_Open_cursor_direct(Cdp, QStringLiteral("SELECT i, zapis_u(i) FROM rady"), late)) << cd_Sz_error(Cdp);
    EXPECT_TRUE(cd_Commit(Cdp));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_READ_ONLY);
    cd_Close_cursor(Cdp, late);
    EXPECT_FALSE(cd_Start_transaction(Cdp)) << "the transaction is over";
    EXPECT_FALSE(cd_Commit(Cdp));
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM denik"), QStringLiteral("0"));

    ASSERT_FALSE(cd_Start_transaction(Cdp, true));
    const tcursnum cursor = Open("SELECT kod, mnozstvi FROM zbozi ORDER BY kod");
    EXPECT_EQ(Read(cursor, 2).Mnozstvi, 3);
    ASSERT_FALSE(cd_Commit(Cdp));
    ASSERT_FALSE(test::Sql(Cdp, "UPDATE zbozi SET mnozstvi = 31 WHERE kod = 'C'"));
    EXPECT_EQ(Read(cursor, 2).Mnozstvi, 3) << "the row as read";
    EXPECT_EQ(Read(cursor, 3).Kod, QStringLiteral("D"));
    d_table* descriptor = cd_get_table_d(Cdp, cursor, CATEG_CURSOR);
    ASSERT_NE(descriptor, nullptr);
    EXPECT_FALSE(descriptor->updatable);
    release_table_d(descriptor);
    const int32_t quantity = 32;
    const t_column_val_descr edit[] = {{2, &quantity, 4}};
    EXPECT_TRUE(cd_Write_record_ex(Cdp, cursor, 2, 1, edit));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_RIGHT);
    tcursnum sub = 0;
    EXPECT_TRUE(cd_Open_subcursor(Cdp, cursor, QStringLiteral("kod = 'C'"), sub));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_TRANSACTION_STATE);
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT mnozstvi FROM zbozi WHERE kod = 'C'"), QStringLiteral("31"));
}

// A view that takes updates is written like a table: by itself (a simple
// view, those of its columns that are columns of its table) or through its
// INSTEAD OF triggers; it takes inserts when it says so. A view that takes
// no updates gives a read-only cursor.
TEST_F(KernelCursors, UpdatableViewsAreBases)
{
    for (const char* sql : {
             "CREATE VIEW zbozi_prosta AS SELECT kod, mnozstvi, _recnum FROM zbozi WHERE kod <> 'X'",
             "CREATE VIEW zbozi_vypocet AS SELECT kod, mnozstvi * 1 AS mnozstvi, _recnum FROM zbozi",
             "CREATE VIEW zbozi_spustena AS SELECT kod, mnozstvi, _recnum FROM zbozi "
             "UNION ALL SELECT kod, mnozstvi, _recnum FROM zbozi WHERE false",
             "CREATE FUNCTION zbozi_spustena_zmena() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
             "UPDATE zbozi SET mnozstvi = NEW.mnozstvi WHERE _recnum = OLD._recnum; RETURN NEW; END $$",
             "CREATE TRIGGER zmena INSTEAD OF UPDATE ON zbozi_spustena FOR EACH ROW EXECUTE FUNCTION zbozi_spustena_zmena()",
             "CREATE VIEW zbozi_pevna AS SELECT kod, mnozstvi, _recnum FROM zbozi "
             "UNION ALL SELECT kod, mnozstvi, _recnum FROM zbozi WHERE false",
         })
        ASSERT_FALSE(test::Sql(Cdp, sql)) << sql;
    const struct {
        const char* View;
        bool Updatable;   // the cursor
        bool Writes;      // its column mnozstvi
        bool Insertable;
    } cases[] = {
        {"zbozi_prosta", true, true, true},
        {"zbozi_vypocet", true, false, true},
        {"zbozi_spustena", true, true, false},
        {"zbozi_pevna", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.View);
        for (const bool inTransaction : {false, true}) {
            SCOPED_TRACE(inTransaction);
            if (inTransaction) {
                ASSERT_FALSE(cd_Start_transaction(Cdp));
            }
            const tcursnum cursor = Open(QStringLiteral("SELECT kod, mnozstvi FROM %1 ORDER BY kod DESC")
                                             .arg(QLatin1String(c.View)).toUtf8().constData());
            d_table* descriptor = cd_get_table_d(Cdp, cursor, CATEG_CURSOR);
            ASSERT_NE(descriptor, nullptr);
            EXPECT_EQ(descriptor->updatable, c.Updatable);
            EXPECT_EQ(descriptor->insertable, c.Insertable);
            EXPECT_EQ(descriptor->attrs[1].updatable, c.Writes);
            release_table_d(descriptor);
            ASSERT_EQ(Read(cursor, 0).Kod, QStringLiteral("D"));

            const int32_t quantity = 90;
            const t_column_val_descr edit[] = {{2, &quantity, 4}};
            EXPECT_EQ(cd_Write_record_ex(Cdp, cursor, 0, 1, edit), !c.Writes) << cd_Sz_error(Cdp);
            EXPECT_EQ(test::SqlValue(Cdp, "SELECT mnozstvi FROM zbozi WHERE kod = 'D'"), c.Writes ? "90" : "9");
            EXPECT_EQ(Read(cursor, 0).Mnozstvi, c.Writes ? 90 : 9) << "read again through the view";

            const std::vector<char> kod = test::Wide(QStringLiteral("E"), 10);
            const t_column_val_descr insert[] = {{1, kod.data(), int(kod.size())}};
            trecnum added = NORECNUM;
            EXPECT_EQ(cd_Insert_record_ex(Cdp, cursor, added, 1, insert), !c.Insertable);
            if (c.Insertable) {
                EXPECT_EQ(Read(cursor, added).Kod, QStringLiteral("E"));
            } else {
                EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_INSERT);
            }
            EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
            if (inTransaction) {
                ASSERT_FALSE(cd_Roll_back(Cdp));
            }
            ASSERT_FALSE(test::Sql(Cdp, "DELETE FROM zbozi WHERE kod = 'E'"));
            ASSERT_FALSE(test::Sql(Cdp, "UPDATE zbozi SET mnozstvi = 9 WHERE kod = 'D'"));
        }
    }
}

// A user without the right to change the view's rows is refused by the
// server, and nothing changes.
TEST_F(KernelCursors, AViewsRightsStayTheServers)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE VIEW zbozi_prosta AS SELECT kod, mnozstvi, _recnum FROM zbozi"));
    const QString user = Db.CreateUser(QStringLiteral("ctenar"), QStringLiteral("Heslo-123"));
    ASSERT_FALSE(test::Sql(Cdp, QStringLiteral("GRANT SELECT ON zbozi_prosta TO \"%1\"").arg(user).toUtf8().constData()));
    cdp_t reader = Db.Login(user, QStringLiteral("Heslo-123"));
    ASSERT_NE(reader, nullptr);
    tcursnum cursor = 0;
    ASSERT_FALSE(cd_Open_cursor_direct(reader, QStringLiteral("SELECT kod, mnozstvi FROM zbozi_prosta ORDER BY kod"), cursor))
        << cd_Sz_error(reader);
    const int32_t quantity = 90;
    const t_column_val_descr edit[] = {{2, &quantity, 4}};
    EXPECT_TRUE(cd_Write_record_ex(reader, cursor, 0, 1, edit));
    EXPECT_EQ(cd_Sz_error(reader), KSE_NO_RIGHT);
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT mnozstvi FROM zbozi WHERE kod = 'A'"), QStringLiteral("1"));
}

TEST_F(KernelCursors, QueriesWithoutRecordsAreReadOnly)
{
    struct Case {
        const char* Select;
        trecnum Count;
    };
    const Case cases[] = {
        {"SELECT CAST(count(*) AS INTEGER), max(kod) FROM zbozi", 1},
        {"SELECT DISTINCT mnozstvi > 4, kod FROM zbozi", 4},
        {"SELECT kod, mnozstvi FROM zbozi UNION ALL SELECT kod, 0 FROM zbozi", 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Select);
        const tcursnum cursor = Open(c.Select);
        EXPECT_EQ(Count(cursor), c.Count);
        const int32_t zero = 0;
        const t_column_val_descr edit[] = {{2, &zero, 4}};
        EXPECT_TRUE(cd_Write_record_ex(Cdp, cursor, 0, 1, edit));
        EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_RIGHT);
        trecnum added = NORECNUM;
        EXPECT_TRUE(cd_Insert_record_ex(Cdp, cursor, added, 0, nullptr));
        EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_INSERT);
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }
}

// A query whose rows are groups (an aggregate of all its rows too) opens
// read-only at once, on the reader and in a transaction: the record
// numbers in front are never tried. So does a query over several derived
// tables of one table (the contact viewer's addresses of each kind) or over
// the table twice, whose rows cannot say which record a value came from:
// the record number unqualified, ambiguous there, is not tried; with one
// such derived table the cursor writes the table's records. A derived
// table whose list does not bring the record number (a star over one that
// does not either, as a list's filter wraps its query) leaves it unknown:
// it is not tried either, nor over a subcursor's rows, which carry their
// cursor's record numbers under names of their own. Either way the server
// refuses nothing and logs no error naming the table.
TEST_F(KernelCursors, QueriesOpenWithoutAFailedStatement)
{
    const QString table = test::UniqueName(QStringLiteral("skupiny"));
    ASSERT_FALSE(CreateTable(table, "kod varchar(10), mnozstvi integer",
                             "(kod, mnozstvi) VALUES ('A', 1), ('A', 2), ('B', 7), ('C', 3), ('C', 9), ('C', NULL)"));
    QFile log(ServerLogName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    const struct {
        const char* Select; // %1 is the table
        trecnum Count;
        const char* Kod; // of record 1, with its quantity
        int32_t Mnozstvi;
        bool Writes;
        trecnum Record = 1; // the record read
    } cases[] = {
        {"SELECT T.kod, CAST(Coalesce(Sum(A.mnozstvi), 0) AS INTEGER) AS pocet FROM %1 T LEFT JOIN "
         "(SELECT kod, mnozstvi FROM %1 WHERE mnozstvi > 1) A ON A.kod = T.kod "
         "GROUP BY T.kod ORDER BY T.kod",
            3, "B", 7, false},
        {"SELECT DISTINCT kod, CAST(1 AS INTEGER) FROM %1 ORDER BY kod", 3, "B", 1, false},
        {"SELECT kod, CAST(count(*) AS INTEGER) FROM %1 GROUP BY kod HAVING count(*) > 1 ORDER BY kod", 2, "C", 3,
            false},
        {"SELECT A.kod, A.mnozstvi FROM (SELECT CAST(1 AS INTEGER) AS k) AS K "
         "JOIN (SELECT * FROM %1 WHERE mnozstvi > 2) AS A ON TRUE ORDER BY A.kod, A.mnozstvi",
            3, "C", 3, true},
        {"SELECT A.kod, A.mnozstvi FROM (SELECT CAST(1 AS INTEGER) AS k) AS K "
         "LEFT JOIN (SELECT * FROM %1 WHERE mnozstvi > 2) AS A ON TRUE "
         "LEFT JOIN (SELECT * FROM %1 WHERE kod = 'B') AS B ON TRUE ORDER BY A.kod, A.mnozstvi",
            3, "C", 3, false},
        {"SELECT A.kod, A.mnozstvi FROM (SELECT * FROM %1 WHERE mnozstvi > 2) A "
         "JOIN (SELECT * FROM %1) B ON B.mnozstvi = A.mnozstvi ORDER BY A.kod, A.mnozstvi",
            3, "C", 3, false},
        {"SELECT a.kod, b.mnozstvi FROM %1 a JOIN %1 b ON b.mnozstvi = a.mnozstvi ORDER BY a.kod, b.mnozstvi", 5,
            "A", 2, false},
        {"SELECT d.kod, d.mnozstvi FROM (SELECT kod, mnozstvi FROM %1 WHERE mnozstvi > 2) AS d ORDER BY d.kod, d.mnozstvi",
            3, "C", 3, false},
        {"SELECT * FROM (SELECT * FROM (SELECT kod, mnozstvi FROM %1) AS e WHERE mnozstvi > 2) AS d "
         "WHERE kod <> 'A' ORDER BY kod, mnozstvi",
            3, "C", 3, false},
        {"SELECT * FROM (SELECT e.* FROM (SELECT * FROM %1) AS e WHERE mnozstvi > 2) AS d ORDER BY kod, mnozstvi", 3,
            "C", 3, true},
        // Its table known to the login by now, a query of one table would be
        // declared with the record number at once.
        {"SELECT CAST(max(kod) AS VARCHAR(10)) AS kod, CAST(sum(mnozstvi) AS INTEGER) AS mnozstvi FROM %1 "
         "WHERE kod > 'A'",
            1, "C", 19, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Select);
        const QByteArray select = QString::fromLatin1(c.Select).arg(table).toUtf8();
        InEachWay(log, table, [&] {
            const tcursnum cursor = Open(select.constData());
            EXPECT_EQ(Count(cursor), c.Count);
            const TGoods goods = Read(cursor, c.Record);
            EXPECT_EQ(goods.Kod, QString::fromLatin1(c.Kod));
            EXPECT_EQ(goods.Mnozstvi, c.Mnozstvi);
            // The record its own value: a cursor that writes leaves the rows as they were.
            const t_column_val_descr edit[] = {{2, &c.Mnozstvi, 4}};
            EXPECT_EQ(cd_Write_record_ex(Cdp, cursor, c.Record, 1, edit), !c.Writes);
            EXPECT_EQ(cd_Sz_error(Cdp), c.Writes ? 0 : KSE_NO_RIGHT);
            EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
        });
    }
    // Subcursors of a table's query, of a grouped one and of one over a
    // derived table: the cursor's records with a quantity over 2, read-only,
    // each mapped back to its record of the cursor.
    const char* supers[] = {
        "SELECT kod, mnozstvi FROM %1 ORDER BY kod, mnozstvi",
        "SELECT DISTINCT kod, mnozstvi FROM %1 ORDER BY kod, mnozstvi",
        "SELECT d.kod, d.mnozstvi FROM (SELECT kod, mnozstvi FROM %1) AS d ORDER BY d.kod, d.mnozstvi",
    };
    for (const char* super : supers) {
        SCOPED_TRACE(super);
        const QByteArray select = QString::fromLatin1(super).arg(table).toUtf8();
        InEachWay(log, table, [&] {
            const tcursnum cursor = Open(select.constData());
            tcursnum sub = 0;
            ASSERT_FALSE(cd_Open_subcursor(Cdp, cursor, QStringLiteral("mnozstvi > 2"), sub)) << cd_Sz_error(Cdp);
            EXPECT_EQ(Count(sub), 3);
            trecnum record = NORECNUM;
            EXPECT_FALSE(cd_Super_recnum(Cdp, sub, cursor, 1, record));
            EXPECT_EQ(record, 3);
            EXPECT_EQ(Read(cursor, record).Kod, QStringLiteral("C"));
            const int32_t same = 3;
            const t_column_val_descr edit[] = {{2, &same, 4}};
            EXPECT_TRUE(cd_Write_record_ex(Cdp, sub, 1, 1, edit));
            EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_RIGHT);
            EXPECT_FALSE(cd_Close_cursor(Cdp, sub));
            EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
        });
    }
}

// A query whose record numbers cannot be added (a self-join names the
// record number twice) reads as a query without records, opened inside a
// transaction or outside one, and again from the login's analysis. With a
// second table beside it, the table named twice still cannot say which of
// its records a row's values come from.
TEST_F(KernelCursors, SelfJoinIsReadOnly)
{
    ASSERT_FALSE(CreateTable("sklad", "kod varchar(10), sklad varchar(10)",
                             "(kod, sklad) VALUES ('A', 'Brno'), ('B', 'Brno'), ('C', 'Cheb')"));
    const struct {
        const char* Select;
        trecnum Count;
        const char* Kod; // of record 1, with its quantity
        int32_t Mnozstvi;
    } cases[] = {
        {"SELECT a.kod, b.mnozstvi FROM zbozi a JOIN zbozi b ON b.kod = a.kod ORDER BY a.kod", 4, "B", 7},
        {"SELECT a.kod, b.mnozstvi, s.sklad FROM zbozi a JOIN sklad s ON s.kod = a.kod "
         "JOIN zbozi b ON b.mnozstvi = a.mnozstvi + 6 ORDER BY a.kod",
            2, "C", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Select);
        for (const bool inTransaction : {false, false, true}) {
            SCOPED_TRACE(inTransaction);
            if (inTransaction) {
                ASSERT_FALSE(cd_Start_transaction(Cdp));
            }
            const tcursnum cursor = Open(c.Select);
            EXPECT_EQ(Count(cursor), c.Count);
            bool failed = false;
            EXPECT_EQ(test::WideText(test::ReadInd(Cdp, cursor, 1, 1, 22, failed)), QString::fromLatin1(c.Kod));
            EXPECT_EQ(test::ValueAt<int32_t>(test::ReadInd(Cdp, cursor, 1, 2, 4, failed)), c.Mnozstvi);
            EXPECT_FALSE(failed);
            const int32_t zero = 0;
            const t_column_val_descr edit[] = {{2, &zero, 4}};
            EXPECT_TRUE(cd_Write_record_ex(Cdp, cursor, 0, 1, edit));
            EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_RIGHT);
            EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
        }
        EXPECT_FALSE(cd_Commit(Cdp));
    }
}

// A join's tables are those its own FROM names, as the translator read
// them: a literal or a subquery that names a table again does not hide the
// alias, comments are no text, and a quoted alias is folded like the
// query's other names. Every row then writes both its tables.
TEST_F(KernelCursors, JoinTablesComeFromTheQuerysOwnFrom)
{
    ASSERT_FALSE(CreateTable("sklad", "kod varchar(10), sklad varchar(10)",
                             "(kod, sklad) VALUES ('B', 'Brno'), ('D', 'Děčín')"));
    const char* cases[] = {
        "SELECT z.kod, z.mnozstvi, s.sklad, 'from sklad x' AS t FROM zbozi z JOIN sklad s ON s.kod = z.kod ORDER BY z.kod",
        "SELECT z.kod, z.mnozstvi, s.sklad FROM zbozi z JOIN sklad s ON s.kod = z.kod "
        "WHERE s.sklad <> 'join zbozi q' ORDER BY z.kod",
        "SELECT z.kod, z.mnozstvi, s.sklad FROM zbozi z /* from sklad q */ JOIN sklad s // join zbozi y\n"
        "ON s.kod = z.kod ORDER BY z.kod",
        "SELECT `Z`.kod, `Z`.mnozstvi, S.sklad FROM zbozi AS `Z` JOIN sklad AS `S` ON S.kod = `Z`.kod ORDER BY 1",
        "SELECT zbozi.kod, zbozi.mnozstvi, sklad.sklad FROM zbozi, sklad WHERE sklad.kod = zbozi.kod "
        "AND zbozi.kod IN (SELECT kod FROM zbozi z WHERE z.mnozstvi > 0) ORDER BY zbozi.kod",
        "SELECT z.kod, z.mnozstvi, s.sklad FROM zbozi z JOIN sklad s ON s.kod = z.kod "
        "AND s.kod IN (SELECT s.kod FROM sklad s) ORDER BY z.kod",
    };
    for (const char* select : cases) {
        SCOPED_TRACE(select);
        const tcursnum cursor = Open(select);
        ASSERT_EQ(Count(cursor), 2);
        std::vector<tobjnum> tables;
        ASSERT_FALSE(cd_Get_base_tables(Cdp, cursor, tables));
        EXPECT_EQ(tables.size(), 2u);
        const int32_t quantity = 11;
        const t_column_val_descr edit[] = {{2, &quantity, 4}};
        EXPECT_FALSE(cd_Write_record_ex(Cdp, cursor, 1, 1, edit)) << cd_Sz_error(Cdp);
        EXPECT_EQ(test::SqlValue(Cdp, "SELECT mnozstvi FROM zbozi WHERE kod = 'D'"), QStringLiteral("11"));
        ASSERT_FALSE(test::Sql(Cdp, "UPDATE zbozi SET mnozstvi = 9 WHERE kod = 'D'"));
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }
}

// The record numbers of a cursor's tables follow its select list, whatever
// its items hold (a text, a subquery with a FROM of its own, a star), so
// that a list of its table's columns in order gives the server's scan rows
// as they stand and a column number of ORDER BY stays the query's own.
// Declared on the handle's connection, the texts are traced exactly: the
// declaration (the last, after a guess its first window did not bear out;
// over the record numbers alone where a subquery computes a column) and the
// read of a record again by its record numbers.
TEST_F(KernelCursors, RecordNumbersFollowTheSelectList)
{
    ASSERT_FALSE(CreateTable("sklad", "kod varchar(10), sklad varchar(10), poznamka text",
                             "(kod, sklad, poznamka) VALUES ('B', 'Brno', 'x'), ('D', 'Děčín', NULL)"));
    struct TCase {
        const char* Select;
        const char* Declared;
        const char* ReadAgain;
        const char* Second; // the first column of record 1
    };
    const TCase cases[] = {
        {"SELECT kod, mnozstvi FROM zbozi ORDER BY 2 DESC",
         "SELECT kod, mnozstvi, zbozi._recnum AS _rk0 FROM zbozi ORDER BY 2 DESC",
         "SELECT a0, a1, _rk0 FROM (SELECT kod, mnozstvi, zbozi._recnum AS _rk0 FROM zbozi ORDER BY 2 DESC) s(a0, a1) "
         "WHERE _rk0 = $1",
         "B"},
        {"SELECT z.kod, 'od FROM do' AS t, (SELECT count(*) FROM sklad s WHERE s.kod = z.kod) AS n FROM zbozi z "
         "ORDER BY z.kod",
         "SELECT _rk0 FROM (SELECT z.kod, 'od FROM do' AS t, (SELECT count(*) FROM sklad s WHERE s.kod = z.kod) AS n, "
         "z._recnum AS _rk0 FROM zbozi z ORDER BY z.kod) s",
         "SELECT a0, a1, a2, _rk0 FROM (SELECT z.kod, 'od FROM do' AS t, (SELECT count(*) FROM sklad s WHERE s.kod = z.kod) "
         "AS n, z._recnum AS _rk0 FROM zbozi z ORDER BY z.kod) s(a0, a1, a2) WHERE _rk0 = $1",
         "B"},
        {"SELECT s.sklad, z.kod FROM zbozi z JOIN sklad s ON s.kod = z.kod ORDER BY z.kod",
         "SELECT s.sklad, z.kod, s._recnum AS _rk0, z._recnum AS _rk1 FROM zbozi z JOIN sklad s ON s.kod = z.kod "
         "ORDER BY z.kod",
         "SELECT a0, a1, _rk0, _rk1 FROM (SELECT s.sklad, z.kod, s._recnum AS _rk0, z._recnum AS _rk1 FROM zbozi z "
         "JOIN sklad s ON s.kod = z.kod ORDER BY z.kod) s(a0, a1) WHERE _rk0 = $1 AND _rk1 = $2",
         "Děčín"},
        // The star's own record number is hidden (and the record numbers go
        // by name: the star's columns grow with its table); a large value
        // of a table comes as its length.
        {"SELECT * FROM zbozi ORDER BY kod",
         "SELECT a0, a1, _rk0 FROM (SELECT *, zbozi._recnum AS _rk0 FROM zbozi ORDER BY kod) s(a0, a1, a2)",
         "SELECT a0, a1, _rk0 FROM (SELECT *, zbozi._recnum AS _rk0 FROM zbozi ORDER BY kod) s(a0, a1, a2) "
         "WHERE _rk0 = $1",
         "B"},
        {"SELECT kod, poznamka FROM sklad ORDER BY kod",
         "SELECT a0, octet_length(a1::text), _rk0 FROM (SELECT kod, poznamka, sklad._recnum AS _rk0 FROM sklad ORDER BY kod) "
         "s(a0, a1)",
         "SELECT a0, octet_length(a1::text), _rk0 FROM (SELECT kod, poznamka, sklad._recnum AS _rk0 FROM sklad ORDER BY kod) "
         "s(a0, a1) WHERE _rk0 = $1",
         "D"},
    };
    // The text of the last statement a trace has from the given words on.
    const auto statement = [](const QByteArray& traced, const QByteArray& from) {
        const qsizetype at = traced.lastIndexOf(from);
        if (at < 0)
            return QByteArray();
        const qsizetype begin = at + from.size();
        qsizetype end = begin;
        while (end < traced.size() && !QByteArrayView(";\"\n").contains(traced[end]))
            ++end;
        return traced.mid(begin, end - begin);
    };
    ASSERT_FALSE(cd_Start_transaction(Cdp));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Select);
        tcursnum cursor = 0;
        const QByteArray opened = test::Traced(Cdp, [&] { cursor = Open(c.Select); });
        EXPECT_EQ(statement(opened, "SCROLL CURSOR WITH HOLD FOR "), QByteArray(c.Declared));
        bool failed = false;
        EXPECT_EQ(test::WideText(test::ReadInd(Cdp, cursor, 1, 1, 22, failed)), QString::fromUtf8(c.Second));
        const QByteArray again = test::Traced(Cdp, [&] { test::ReadInd(Cdp, cursor, 1, 1, 22, failed); });
        EXPECT_FALSE(failed) << cd_Sz_error(Cdp);
        EXPECT_EQ(statement(again, "Parse\t \"\" \""), QByteArray(c.ReadAgain));
        // The record numbers are the record's: it is written through them.
        const std::vector<char> kod = test::Wide(QStringLiteral("Q"), 10);
        const t_column_val_descr edit[] = {{1, kod.data(), int(kod.size())}};
        EXPECT_FALSE(cd_Write_record_ex(Cdp, cursor, 1, 1, edit)) << cd_Sz_error(Cdp);
        EXPECT_EQ(test::WideText(test::ReadInd(Cdp, cursor, 1, 1, 22, failed)), QStringLiteral("Q"));
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
        ASSERT_FALSE(cd_Roll_back(Cdp));
        ASSERT_FALSE(cd_Start_transaction(Cdp));
    }
    ASSERT_FALSE(cd_Roll_back(Cdp));
}

// Column names come as the platform reports them: a name the server
// folded in upper case (the dialect folds every name it writes, quoted or
// not), a name created quoted in mixed case outside the dialect as it is.
TEST_F(KernelCursors, ColumnNamesAsThePlatformReportsThem)
{
    ASSERT_FALSE(CreateTable("jmena", "kod integer, \"Smíšené\" integer, cena_č integer, \"VELKE\" integer"));
    const struct {
        const char* Select;
        const char* Names;
    } cases[] = {
        {"SELECT * FROM jmena", "KOD,Smíšené,CENA_Č,VELKE"},
        {"SELECT kod AS `Kód`, cena_č + 1 AS Soucet, `Order`.kod AS x FROM jmena `Order`", "KÓD,SOUCET,X"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Select);
        const tcursnum cursor = Open(c.Select);
        d_table* descriptor = cd_get_table_d(Cdp, cursor, CATEG_CURSOR);
        ASSERT_NE(descriptor, nullptr);
        QStringList names;
        for (const d_attr& attr : descriptor->attrs)
            names << attr.name;
        release_table_d(descriptor);
        EXPECT_EQ(names.join(QLatin1Char(',')), QString::fromUtf8(c.Names));
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }
}

TEST_F(KernelCursors, SubcursorMapsBack)
{
    const tcursnum cursor = Open("SELECT kod, mnozstvi FROM zbozi ORDER BY kod");
    tcursnum sub = 0;
    ASSERT_FALSE(cd_Open_subcursor(Cdp, cursor, QStringLiteral("mnozstvi > 5"), sub)) << cd_Sz_error(Cdp);
    EXPECT_EQ(Count(sub), 2);
    const struct {
        trecnum Sub;
        trecnum Super;
    } cases[] = {{0, 1}, {1, 3}};
    for (const auto& c : cases) {
        trecnum super = NORECNUM;
        ASSERT_FALSE(cd_Super_recnum(Cdp, sub, cursor, c.Sub, super));
        EXPECT_EQ(super, c.Super);
    }
    trecnum super = NORECNUM;
    EXPECT_TRUE(cd_Super_recnum(Cdp, sub, cursor, 2, super));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_RECORD);

    // After freeing a deleted record the later records move up.
    ASSERT_FALSE(cd_Delete(Cdp, cursor, 0));
    ASSERT_FALSE(cd_Free_deleted(Cdp, cursor));
    ASSERT_FALSE(cd_Super_recnum(Cdp, sub, cursor, 1, super));
    EXPECT_EQ(super, 2);
    EXPECT_EQ(Read(cursor, super).Kod, QStringLiteral("D"));

    // The table record of a cursor record over one table.
    tobjnum zbozi = NOOBJECT;
    ASSERT_FALSE(cd_Find_object(Cdp, QStringLiteral("zbozi"), CATEG_TABLE, zbozi));
    ASSERT_FALSE(cd_Super_recnum(Cdp, cursor, zbozi, 0, super));
    EXPECT_EQ(QString::number(super), test::SqlValue(Cdp, "SELECT _recnum FROM zbozi WHERE kod = 'B'"));
}

// The first record satisfying a condition: its position is counted over
// the columns the condition and the order need, so a column that fails on a
// row far on (vadna, on quantity 250) is computed only for the window read
// at the record found. The position counts the rows as the server has them
// now: a record inserted through the cursor, and one whose position that
// moves, are found among the cursor's records; whether a record is the
// first found is told by its keys, without reading others.
TEST_F(KernelCursors, FindRecordCountsThePositionWithoutTheOtherColumns)
{
    ASSERT_FALSE(CreateTable("polozky", "kod varchar(10), mnozstvi integer",
                             "(kod, mnozstvi) SELECT 'P' || lpad(g::text, 3, '0'), g FROM generate_series(1, 300) g"));
    ASSERT_FALSE(test::Sql(Cdp, "CREATE FUNCTION vadna(m integer) RETURNS integer LANGUAGE plpgsql STABLE AS "
                                "$$ BEGIN RETURN 1000 / (m - 250); END $$"));
    const char* const plain = "SELECT kod, mnozstvi, vadna(mnozstvi) AS podil FROM polozky ORDER BY mnozstvi";
    const char* const reversed = "SELECT kod, mnozstvi, vadna(mnozstvi) AS podil, 201 - mnozstvi AS poradi "
                                 "FROM polozky WHERE mnozstvi <= 200 ORDER BY poradi";
    const struct {
        const char* Select;
        const char* Condition;
        trecnum Record; // NORECNUM: none (131)
    } cases[] = {
        {plain, "kod = 'P120'", 119},
        {plain, "mnozstvi > 120", 120},
        {"SELECT kod, mnozstvi, vadna(mnozstvi) AS podil FROM polozky WHERE mnozstvi > 30 ORDER BY mnozstvi",
         "kod = 'P150'", 119},
        {reversed, "kod = 'P190'", 10},
        {reversed, "poradi = 5", 4},
        {plain, "kod = 'Q1'", NORECNUM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Select) + " / " + c.Condition);
        const tcursnum cursor = Open(c.Select);
        trecnum record = -7;
        const bool failed = cd_Find_record(Cdp, cursor, QString::fromUtf8(c.Condition), record);
        EXPECT_EQ(failed, c.Record == NORECNUM);
        EXPECT_EQ(record, c.Record);
        if (failed) {
            EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_RECORD);
        }
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }

    const tcursnum cursor = Open("SELECT kod, mnozstvi FROM polozky WHERE mnozstvi < 10 ORDER BY mnozstvi");
    const kernel::TCursor* open = kernel::FindCursor(Cdp, cursor);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(kernel::PositionQuery(*open, "kod = 'P007'"), QByteArray("SELECT _super_pos, _k0 FROM (SELECT row_number() OVER () - 1 AS _super_pos, _k0, "
                         "(kod = 'P007') AS _super_hit FROM "
                         "(SELECT a0, a1, _rk0 FROM (SELECT kod, mnozstvi, polozky._recnum AS _rk0 FROM polozky "
                         "WHERE mnozstvi < 10 ORDER BY mnozstvi) s(a0, a1)) r(\"kod\", \"mnozstvi\", _k0)) q "
                         "WHERE _super_hit ORDER BY _super_pos LIMIT 1"));
    const std::vector<char> kod = test::Wide(QStringLiteral("N1"), 10);
    const int32_t zero = 0;
    const t_column_val_descr insert[] = {{1, kod.data(), int(kod.size())}, {2, &zero, 4}};
    trecnum added = NORECNUM;
    ASSERT_FALSE(cd_Insert_record_ex(Cdp, cursor, added, 2, insert)) << cd_Sz_error(Cdp);
    ASSERT_EQ(added, 9);
    for (const auto& [condition, expected] : {std::pair{"kod = 'N1'", 9}, std::pair{"kod = 'P007'", 6}}) {
        trecnum record = NORECNUM;
        ASSERT_FALSE(cd_Find_record(Cdp, cursor, QString::fromUtf8(condition), record)) << cd_Sz_error(Cdp);
        EXPECT_EQ(record, expected) << condition;
        EXPECT_EQ(Read(cursor, record).Kod, QString::fromUtf8(condition).section(QLatin1Char('\''), 1, 1));
    }
    // Whether a record is the first found, told by its keys alone: the
    // server has the inserted row first among the smallest quantities.
    const struct {
        trecnum Record;
        const char* Condition;
        bool First;
    } firsts[] = {{6, "kod = 'P007'", true}, {5, "kod = 'P007'", false}, {0, "mnozstvi < 3", false},
                  {9, "mnozstvi < 3", true}, {9, "kod = 'Q1'", false}};
    for (const auto& c : firsts) {
        bool first = !c.First;
        ASSERT_FALSE(cd_Is_first_found(Cdp, cursor, c.Record, QString::fromUtf8(c.Condition), first)) << cd_Sz_error(Cdp);
        EXPECT_EQ(first, c.First) << c.Record << " " << c.Condition;
    }
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
}

// A cursor opened to find a record (cd_Find_in_next_cursor) that goes by
// its record numbers finds it in its declaration, among the rows as they
// were declared and in their order (ties too): the first search of that
// condition takes it, a row another session adds meanwhile is not in the
// cursor. Any other search asks the server; the setting serves the next
// cursor alone. A condition the query does not take leaves the cursor as
// it would be, and the search tells why; a cursor of plain columns asks
// the server.
TEST_F(KernelCursors, ACursorOpenedToFindARecordFindsItAsItIsDeclared)
{
    ASSERT_FALSE(CreateTable("polozky", "kod varchar(10), mnozstvi integer",
                             "(kod, mnozstvi) SELECT 'P' || lpad(g::text, 3, '0'), g % 100 FROM generate_series(0, 299) g"));
    const char* const computed = "SELECT kod, mnozstvi, upper(kod) AS velky FROM polozky ORDER BY mnozstvi";
    constexpr trecnum Any = -2; // among ties, in the order the server gives them
    const struct {
        const char* Select;
        const char* Condition;
        bool Sought;     // found by the declaration
        trecnum Record;  // Any, or NORECNUM: none (131)
        int32_t Mnozstvi;
        const char* Kod; // null: any
    } cases[] = {
        {computed, "kod = 'P250'", true, Any, 50, "P250"},
        {computed, "mnozstvi = 99", true, 297, 99, nullptr},
        {computed, "velky = 'P007'", true, Any, 7, "P007"},
        {computed, "mnozstvi > 98 AND kod > 'P250'", true, Any, 99, "P299"},
        {computed, "kod = 'Q1'", true, NORECNUM, 0, nullptr},
        {"SELECT kod, mnozstvi FROM polozky ORDER BY mnozstvi", "kod = 'P250'", false, Any, 50, "P250"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Select) + " / " + c.Condition);
        const QString condition = QString::fromUtf8(c.Condition);
        ASSERT_FALSE(cd_Find_in_next_cursor(Cdp, condition));
        const tcursnum cursor = Open(c.Select);
        const kernel::TCursor* open = kernel::FindCursor(Cdp, cursor);
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->Sought.Found, c.Sought);
        trecnum record = -7;
        const bool failed = cd_Find_record(Cdp, cursor, condition, record);
        EXPECT_FALSE(open->Sought.Found) << "taken once";
        EXPECT_EQ(failed, c.Record == NORECNUM);
        if (failed) {
            EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_RECORD);
        } else {
            if (c.Record != Any) {
                EXPECT_EQ(record, c.Record);
            }
            const TGoods goods = Read(cursor, record);
            EXPECT_EQ(goods.Mnozstvi, c.Mnozstvi);
            if (c.Kod) {
                EXPECT_EQ(goods.Kod, QString::fromUtf8(c.Kod));
            }
            // The rest of the cursor reads on from there, and counts whole
            // (a window of the record found that ends the cursor tells its end).
            EXPECT_EQ(Read(cursor, record - 1).Mnozstvi, c.Mnozstvi - (record % 3 == 0 ? 1 : 0));
            EXPECT_EQ(Read(cursor, 299).Mnozstvi, 99);
            EXPECT_EQ(Read(cursor, 300).Error, KSE_NO_RECORD);
            EXPECT_EQ(Count(cursor), 300);
        }
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }

    // The record is the cursor's own: a row another session puts first
    // after the declaration is not in it, nor found.
    cdp_t other = Db.LoginSuperuser();
    ASSERT_FALSE(cd_Find_in_next_cursor(Cdp, QStringLiteral("kod = 'P250'")));
    const tcursnum cursor = Open(computed);
    ASSERT_FALSE(test::Sql(other, "INSERT INTO polozky (kod, mnozstvi) VALUES ('P250', -1)"));
    trecnum record = NORECNUM;
    ASSERT_FALSE(cd_Find_record(Cdp, cursor, QStringLiteral("kod = 'P250'"), record)) << cd_Sz_error(Cdp);
    EXPECT_EQ(Read(cursor, record).Mnozstvi, 50);
    // Another condition is asked of the server.
    ASSERT_FALSE(cd_Find_record(Cdp, cursor, QStringLiteral("kod = 'P251'"), record)) << cd_Sz_error(Cdp);
    EXPECT_EQ(Read(cursor, record).Kod, QStringLiteral("P251"));
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));

    // The next cursor alone seeks.
    const tcursnum next = Open(computed);
    EXPECT_FALSE(kernel::FindCursor(Cdp, next)->Sought.Found);
    EXPECT_FALSE(cd_Close_cursor(Cdp, next));

    // A name the query does not have: the cursor opens, the search fails
    // as it does without seeking.
    for (const bool seeking : {false, true}) {
        if (seeking) {
            ASSERT_FALSE(cd_Find_in_next_cursor(Cdp, QStringLiteral("neni = 1")));
        }
        const tcursnum wrong = Open(computed);
        EXPECT_FALSE(kernel::FindCursor(Cdp, wrong)->Sought.Found);
        EXPECT_TRUE(cd_Find_record(Cdp, wrong, QStringLiteral("neni = 1"), record));
        const int error = cd_Sz_error(Cdp);
        EXPECT_NE(error, 0);
        EXPECT_NE(error, KSE_NO_RECORD);
        EXPECT_EQ(Read(wrong, 0).Error, 0);
        EXPECT_FALSE(cd_Close_cursor(Cdp, wrong));
    }
}

// A cursor whose columns compute values goes by its record numbers: its
// server cursor has them alone, so that moving through it and counting it
// compute no column, and each window's rows are read by them. A function
// that fails on a row far down is met only when that row's window is read;
// the rows are their records' wherever reading goes (filtered, sorted on a
// computed column, a full join whose windows lack records of either table,
// on the reader and in the handle's transaction); a record inserted through
// the cursor follows its rows, and one deleted by another session since the
// declaration is told gone. A cursor of plain columns reads its rows from
// its server cursor.
TEST_F(KernelCursors, ComputedColumnsAreReadByRecordNumbers)
{
    ASSERT_FALSE(CreateTable("polozky", "kod varchar(10), mnozstvi integer",
                             "(kod, mnozstvi) SELECT 'P' || lpad(g::text, 4, '0'), g FROM generate_series(1, 3000) g"));
    ASSERT_FALSE(test::Sql(Cdp, "CREATE FUNCTION vadna(m integer) RETURNS integer LANGUAGE plpgsql STABLE AS "
                                "$$ BEGIN RETURN 100000 / (m - 1200); END $$"));
    const struct {
        const char* Select;
        trecnum Count;
        std::vector<std::pair<trecnum, int32_t>> Rows; // record, its quantity; read in turn
        trecnum Failing; // the record of quantity 1200
    } cases[] = {
        {"SELECT kod, mnozstvi, vadna(mnozstvi) AS podil FROM polozky ORDER BY mnozstvi", 3000,
         {{2999, 3000}, {0, 1}, {1500, 1501}, {2935, 2936}}, 1199},
        {"SELECT kod, mnozstvi, vadna(mnozstvi) AS podil FROM polozky WHERE mnozstvi > 600 ORDER BY mnozstvi", 2400,
         {{2399, 3000}, {1, 602}}, 599},
        {"SELECT kod, mnozstvi, vadna(mnozstvi) AS podil, 3001 - mnozstvi AS poradi FROM polozky ORDER BY poradi", 3000,
         {{2999, 1}, {0, 3000}, {100, 2900}}, 1800},
        {"SELECT p.kod, p.mnozstvi, vadna(p.mnozstvi), z.kod FROM polozky p FULL JOIN zbozi z "
         "ON z.mnozstvi * 1000 = p.mnozstvi ORDER BY coalesce(p.mnozstvi, z.mnozstvi * 1000 - 100000)",
         3002, {{2, 1}, {3001, 3000}, {2000, 1999}}, 1201},
    };
    // Kod and quantity of a record whose further columns follow them.
    const auto read = [this](tcursnum cursor, trecnum record) {
        std::vector<char> buffer(128);
        TGoods goods;
        if (cd_Read_record(Cdp, cursor, record, buffer.data(), int(buffer.size()))) {
            goods.Error = cd_Sz_error(Cdp);
            return goods;
        }
        goods.Kod = test::WideText(buffer);
        goods.Mnozstvi = test::ValueAt<int32_t>(buffer, 22);
        return goods;
    };
    cdp_t other = Db.LoginSuperuser();
    for (const bool inTransaction : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.Select) + (inTransaction ? ", in a transaction" : ""));
            if (inTransaction) {
                ASSERT_FALSE(cd_Start_transaction(Cdp));
            }
            const tcursnum cursor = Open(c.Select);
            const kernel::TCursor* open = kernel::FindCursor(Cdp, cursor);
            ASSERT_NE(open, nullptr);
            EXPECT_TRUE(open->ByKeys);
            EXPECT_EQ(Count(cursor), c.Count);
            for (const auto& [record, quantity] : c.Rows) {
                const TGoods goods = read(cursor, record);
                EXPECT_EQ(goods.Error, 0) << record;
                EXPECT_EQ(goods.Mnozstvi, quantity) << record;
            }
            if (!inTransaction) {
                EXPECT_EQ(read(cursor, c.Failing).Error, KSE_BAD_DATA);
            }
            EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
            if (inTransaction) {
                ASSERT_FALSE(cd_Commit(Cdp));
            }
        }
    }

    const tcursnum cursor = Open("SELECT kod, mnozstvi, vadna(mnozstvi) AS podil FROM polozky "
                                 "WHERE mnozstvi > 2900 ORDER BY mnozstvi DESC");
    const kernel::TCursor* open = kernel::FindCursor(Cdp, cursor);
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(kernel::KeysQuery(*open),
              QByteArray("SELECT _rk0 FROM (SELECT kod, mnozstvi, vadna(mnozstvi) AS podil, polozky._recnum AS _rk0 "
                         "FROM polozky WHERE mnozstvi > 2900 ORDER BY mnozstvi DESC) s"));
    EXPECT_EQ(kernel::RowsByKeysQuery(*open, {0}, 1),
              QByteArray("SELECT a0, a1, a2, _rk0 FROM (SELECT kod, mnozstvi, vadna(mnozstvi) AS podil, polozky._recnum "
                         "AS _rk0 FROM polozky WHERE mnozstvi > 2900 ORDER BY mnozstvi DESC) s(a0, a1, a2) "
                         "WHERE _rk0 = ANY ($1::bigint[])"));
    ASSERT_FALSE(test::Sql(other, "DELETE FROM polozky WHERE kod = 'P2930'"));
    const std::vector<char> kod = test::Wide(QStringLiteral("N1"), 10);
    const int32_t quantity = 5000;
    const t_column_val_descr insert[] = {{1, kod.data(), int(kod.size())}, {2, &quantity, 4}};
    trecnum added = NORECNUM;
    ASSERT_FALSE(cd_Insert_record_ex(Cdp, cursor, added, 2, insert)) << cd_Sz_error(Cdp);
    EXPECT_EQ(added, 100);
    EXPECT_EQ(read(cursor, 100).Kod, QStringLiteral("N1"));
    EXPECT_EQ(read(cursor, 69).Kod, QStringLiteral("P2931"));
    EXPECT_EQ(read(cursor, 70).Error, KSE_TABLE_RECORD_GONE) << "deleted by another session";
    EXPECT_EQ(read(cursor, 71).Kod, QStringLiteral("P2929"));
    EXPECT_EQ(read(cursor, 0).Kod, QStringLiteral("P3000"));
    EXPECT_EQ(Count(cursor), 101);
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));

    const tcursnum plain = Open("SELECT kod, mnozstvi FROM polozky WHERE mnozstvi < 2000 ORDER BY mnozstvi");
    open = kernel::FindCursor(Cdp, plain);
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->ByKeys);
    EXPECT_EQ(Read(plain, 1500).Mnozstvi, 1501);
    // The first window's rows are read when first needed: a jump to the end
    // computes none of them, and a row of them that fails fails that read
    // alone, the reader's other cursors reading on (N1 is last now).
    const tcursnum first = Open("SELECT kod, mnozstvi, vadna(mnozstvi + 1199) FROM polozky ORDER BY mnozstvi");
    EXPECT_EQ(read(first, 2998).Mnozstvi, 3000);
    EXPECT_EQ(read(first, 0).Error, KSE_BAD_DATA);
    EXPECT_EQ(read(first, 2000).Mnozstvi, 2001);
    EXPECT_EQ(Read(plain, 100).Mnozstvi, 101);
    for (const tcursnum cursor : {plain, first})
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
}

// The words before a parenthesis in a select list that compute values.
TEST_F(KernelCursors, SelectListsThatComputeValues)
{
    const struct {
        const char* Query;
        bool Computes;
    } cases[] = {
        {"SELECT kod, mnozstvi FROM zbozi", false},
        {"SELECT CAST(kod AS varchar(20)), coalesce(mnozstvi, 0), (mnozstvi + 1) * 2 FROM zbozi", false},
        {"SELECT kod::numeric(10, 2), CASE WHEN mnozstvi IN (1, 2) THEN (1) ELSE (2) END FROM zbozi", false},
        {"SELECT kod FROM zbozi WHERE upper(kod) = 'A'", false},
        {"SELECT 'upper(kod)', \"kod\" FROM zbozi", false},
        {"SELECT upper(kod) FROM zbozi", true},
        {"SELECT kod, _lumra_sys.Dej_nazev ( kod ) FROM zbozi", true},
        {"SELECT kod, \"Dej_Nazev\"(kod) FROM zbozi", true},
        {"SELECT kod, (SELECT count(*) FROM sklad) FROM zbozi", true},
        {"SELECT kod, EXISTS ( select 1 FROM sklad) FROM zbozi", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kernel::ComputesColumns(c.Query), c.Computes) << c.Query;
}

// Reading goes on after other calls of the handle, which end the kernel's
// reading transaction; writes are seen by other sessions at once.
TEST_F(KernelCursors, ReadingSurvivesOtherCalls)
{
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO zbozi (kod, mnozstvi) SELECT 'X' || g, g FROM generate_series(1, 5000) g"));
    const tcursnum cursor = Open("SELECT kod, mnozstvi FROM zbozi WHERE kod LIKE 'X%' ORDER BY mnozstvi");
    EXPECT_EQ(Read(cursor, 0).Mnozstvi, 1);
    QString user;
    ASSERT_FALSE(cd_Who_am_I(Cdp, user));
    EXPECT_EQ(Read(cursor, 4321).Mnozstvi, 4322);
    EXPECT_EQ(Read(cursor, 10).Mnozstvi, 11);
    EXPECT_EQ(Count(cursor), 5000);
    cdp_t other = Db.LoginSuperuser();
    const int32_t quantity = -1;
    const t_column_val_descr edit[] = {{2, &quantity, 4}};
    ASSERT_FALSE(cd_Write_record_ex(Cdp, cursor, 4999, 1, edit));
    EXPECT_EQ(test::SqlValue(other, "SELECT mnozstvi FROM zbozi WHERE kod = 'X5000'"), QStringLiteral("-1"));
    EXPECT_EQ(Read(cursor, 4998).Mnozstvi, 4999);
    int open = 0;
    ASSERT_FALSE(cd_Get_server_info(Cdp, 19, open));
    EXPECT_EQ(open, 1);
}

// Opening and reading the first records does not run the whole query: a row
// that fails far on is met only when reading gets there, and takes the
// cursors of the kernel's reading transaction with it.
TEST_F(KernelCursors, RowsAreComputedWhenRead)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE rada AS SELECT 'X'::varchar(10) AS kod, g FROM generate_series(1, 200000) g"));
    const tcursnum cursor = Open("SELECT kod, 100000 / (g - 150000) FROM rada");
    const tcursnum other = Open("SELECT kod, mnozstvi FROM zbozi ORDER BY kod");
    EXPECT_EQ(Read(cursor, 0).Mnozstvi, 0);
    EXPECT_EQ(Read(cursor, 147000).Mnozstvi, -33);
    EXPECT_EQ(Read(cursor, 149999).Error, KSE_BAD_DATA);
    EXPECT_EQ(Read(other, 0).Error, KSE_TRANSACTION_STATE);
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    EXPECT_FALSE(cd_Close_cursor(Cdp, other));
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM zbozi"), QStringLiteral("4")) << "the handle works on";
}

// Read on through full windows, a cursor asks for its next window before
// it is needed. Other cursors, other calls, a jump back and the count still
// meet the rows where they are; a row that fails in the window read ahead
// fails the read that needs that window, as it would have unasked.
TEST_F(KernelCursors, ReadingOnAsksForTheNextWindowAhead)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE rada AS SELECT 'X'::varchar(10) AS kod, g FROM generate_series(1, 12000) g"));
    const tcursnum cursor = Open("SELECT kod, g FROM rada ORDER BY g");
    const tcursnum other = Open("SELECT kod, mnozstvi FROM zbozi ORDER BY kod");
    for (trecnum record = 0; record < 9000; ++record) {
        const TGoods goods = Read(cursor, record);
        ASSERT_EQ(goods.Mnozstvi, int32_t(record + 1)) << record << " error " << goods.Error;
        if (record == 4500) {
            EXPECT_EQ(Read(other, 3).Mnozstvi, 9);
        }
        if (record == 6500) {
            QString user;
            EXPECT_FALSE(cd_Who_am_I(Cdp, user));
            EXPECT_FALSE(test::Sql(Cdp, "ALTER TABLE zbozi ADD COLUMN poznamka text"));
        }
    }
    EXPECT_EQ(Read(cursor, 10).Mnozstvi, 11);
    EXPECT_EQ(Read(cursor, 11999).Mnozstvi, 12000);
    EXPECT_EQ(Count(cursor), 12000);
    EXPECT_FALSE(cd_Close_cursor(Cdp, other));
    for (trecnum record = 6000; record < 8100; ++record)
        ASSERT_EQ(Read(cursor, record).Mnozstvi, int32_t(record + 1)) << record;
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));

    const tcursnum failing = Open("SELECT kod, 100000 / (g - 7000) FROM rada");
    trecnum record = 0;
    int error = 0;
    for (; record < 12000 && !error; ++record)
        error = Read(failing, record).Error;
    EXPECT_EQ(error, KSE_BAD_DATA);
    EXPECT_LE(record, 7000);
    EXPECT_GT(record, 3984) << "the rows before the failing window are read";
    EXPECT_FALSE(cd_Close_cursor(Cdp, failing));
}

// Wherever reading goes, a record is the row of its number: after the count
// a jump to the end and the screen above it (one window ending at the end),
// backwards, a jump into the middle and on across windows, and an edited
// record after its window was left and fetched again. The same on the
// handle's connection, whose cursor lives in its transaction.
TEST_F(KernelCursors, RecordsKeepTheirNumbersWhereverReadingGoes)
{
    ASSERT_FALSE(CreateTable("rada", "kod varchar(10), g integer",
                             "(kod, g) SELECT 'X', g FROM generate_series(1, 5000) g"));
    struct TPath {
        const char* Name;
        std::vector<std::pair<trecnum, trecnum>> Runs; // from, to (inclusive; backwards when to < from)
    };
    const TPath paths[] = {
        {"the end and the screen above it", {{4999, 4999}, {4998, 4900}, {4999, 4960}}},
        {"backwards across windows", {{4999, 4800}, {4000, 3800}}},
        {"a jump into the middle and on", {{2500, 2700}, {2701, 4999}}},
        {"back to the start", {{100, 0}, {0, 300}}},
    };
    for (const bool inTransaction : {false, true}) {
        if (inTransaction) {
            ASSERT_FALSE(cd_Start_transaction(Cdp));
        }
        const tcursnum cursor = Open("SELECT kod, g FROM rada ORDER BY g");
        EXPECT_EQ(Read(cursor, 0).Mnozstvi, 1);
        ASSERT_EQ(Count(cursor), 5000);
        for (const TPath& path : paths)
            for (const auto& [from, to] : path.Runs)
                for (trecnum record = from;; record += to < from ? -1 : 1) {
                    ASSERT_EQ(Read(cursor, record).Mnozstvi, int32_t(record + 1))
                        << path.Name << ", record " << record << (inTransaction ? ", in a transaction" : "");
                    if (record == to)
                        break;
                }

        const QString edited = inTransaction ? QStringLiteral("T") : QStringLiteral("E");
        const std::vector<char> kod = test::Wide(edited, 10);
        const t_column_val_descr edit[] = {{1, kod.data(), int(kod.size())}};
        ASSERT_FALSE(cd_Write_record_ex(Cdp, cursor, 29, 1, edit)) << cd_Sz_error(Cdp);
        for (const trecnum away : {4999, 2500, 0}) {
            EXPECT_EQ(Read(cursor, away).Mnozstvi, int32_t(away + 1));
            const TGoods goods = Read(cursor, 29);
            EXPECT_EQ(goods.Kod, edited) << "after reading record " << away;
            EXPECT_EQ(goods.Mnozstvi, 30);
            EXPECT_EQ(Read(cursor, 30).Kod, QStringLiteral("X"));
        }
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
        if (inTransaction) {
            ASSERT_FALSE(cd_Commit(Cdp));
        }
    }
}

// A cursor sees what its handle committed before it was opened and, opened
// inside a transaction, the transaction's own writes; later writes of the
// handle (each its own commit) leave the open cursors as they were.
TEST_F(KernelCursors, CursorsSeeTheHandlesWrites)
{
    const char* select = "SELECT kod, mnozstvi FROM zbozi ORDER BY kod";
    const tcursnum before = Open(select);
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO zbozi (kod, mnozstvi) VALUES ('E', 5)"));
    const tcursnum after = Open(select);
    EXPECT_EQ(Count(before), 4);
    EXPECT_EQ(Count(after), 5);
    ASSERT_FALSE(cd_Start_transaction(Cdp));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO zbozi (kod, mnozstvi) VALUES ('F', 6)"));
    const tcursnum inside = Open(select);
    EXPECT_EQ(Count(inside), 6);
    EXPECT_EQ(Read(inside, 5).Kod, QStringLiteral("F"));
    EXPECT_EQ(Count(after), 5);
    ASSERT_FALSE(cd_Commit(Cdp));
    EXPECT_EQ(Read(inside, 5).Kod, QStringLiteral("F")) << "read again past the commit";
    EXPECT_EQ(Read(after, 4).Kod, QStringLiteral("E"));
    EXPECT_EQ(Read(before, 3).Kod, QStringLiteral("D"));
    for (const tcursnum cursor : {before, after, inside})
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
}

// Open cursors hold no call of their handle up: a schema change of their
// table goes through and they read on. A query opened again after a change
// of its tables, by this login or another, has the new columns.
TEST_F(KernelCursors, SchemaChangesWhileCursorsAreOpen)
{
    const auto names = [&](tcursnum cursor) {
        QStringList list;
        d_table* descriptor = cd_get_table_d(Cdp, cursor, CATEG_CURSOR);
        for (const d_attr& attr : descriptor ? descriptor->attrs : std::vector<d_attr>{})
            list << attr.name;
        release_table_d(descriptor);
        return list.join(QLatin1Char(','));
    };
    const char* select = "SELECT * FROM zbozi ORDER BY kod";
    const tcursnum first = Open(select);
    EXPECT_EQ(names(first), QStringLiteral("KOD,MNOZSTVI"));
    EXPECT_EQ(Read(first, 0).Kod, QStringLiteral("A"));
    ASSERT_FALSE(test::Sql(Cdp, "ALTER TABLE zbozi ADD COLUMN cena integer"));
    EXPECT_EQ(Read(first, 3).Kod, QStringLiteral("D"));
    EXPECT_EQ(Read(first, 0).Kod, QStringLiteral("A")) << "read again by its record number";
    const tcursnum second = Open(select);
    EXPECT_EQ(names(second), QStringLiteral("KOD,MNOZSTVI,CENA"));
    EXPECT_FALSE(cd_Close_cursor(Cdp, first));
    EXPECT_FALSE(cd_Close_cursor(Cdp, second));

    cdp_t other = Db.LoginSuperuser();
    ASSERT_FALSE(test::Sql(other, "ALTER TABLE zbozi RENAME COLUMN cena TO cena_kc"));
    const tcursnum third = Open(select);
    EXPECT_EQ(names(third), QStringLiteral("KOD,MNOZSTVI,CENA_KC"));
    EXPECT_EQ(Count(third), 4);
    EXPECT_FALSE(cd_Close_cursor(Cdp, third));

    // A new query on a table the login has described writes the columns the
    // table has now, whatever another login renamed meanwhile.
    ASSERT_FALSE(test::Sql(other, "ALTER TABLE zbozi RENAME COLUMN mnozstvi TO pocet"));
    ASSERT_FALSE(test::Sql(other, "ALTER TABLE zbozi RENAME COLUMN cena_kc TO mnozstvi"));
    const tcursnum fourth = Open("SELECT kod, pocet FROM zbozi ORDER BY kod");
    const int32_t five = 5;
    const t_column_val_descr edit[] = {{2, &five, 4}};
    EXPECT_FALSE(cd_Write_record_ex(Cdp, fourth, 0, 1, edit)) << cd_Sz_error(Cdp);
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT pocet || '/' || coalesce(mnozstvi::text, '-') FROM zbozi WHERE kod = 'A'"),
              QStringLiteral("5/-"));
    EXPECT_FALSE(cd_Close_cursor(Cdp, fourth));
}

// A close goes out at once without waiting for its answer: the last
// cursor's commit frees the table for another login straight away, and the
// reader's next statements (a read, an open, a count) take the answer first.
TEST_F(KernelCursors, ClosingAnswersAtOnceAndTheReaderGoesOn)
{
    const tcursnum first = Open("SELECT kod, mnozstvi FROM zbozi ORDER BY kod");
    const tcursnum second = Open("SELECT kod, mnozstvi FROM zbozi ORDER BY mnozstvi DESC");
    EXPECT_FALSE(cd_Close_cursor(Cdp, first));
    EXPECT_EQ(Read(second, 1).Kod, QStringLiteral("B"));
    EXPECT_FALSE(cd_Close_cursor(Cdp, second));
    const tcursnum third = Open("SELECT kod, mnozstvi FROM zbozi ORDER BY kod");
    EXPECT_EQ(Count(third), 4);
    EXPECT_FALSE(cd_Close_cursor(Cdp, third));

    cdp_t other = Db.LoginSuperuser();
    ASSERT_FALSE(test::Sql(other, "SET lock_timeout = '5s'"));
    EXPECT_FALSE(test::Sql(other, "ALTER TABLE zbozi ADD COLUMN poznamka text")) << "the reader still holds the table";
    const tcursnum fourth = Open("SELECT kod, poznamka FROM zbozi ORDER BY kod");
    EXPECT_EQ(Read(fourth, 3).Kod, QStringLiteral("D"));
    EXPECT_FALSE(cd_Close_cursor(Cdp, fourth));
}

// The reader describes the tables of every new query with a statement it
// prepared once; however many queries it served, another login's rename is
// seen by the next one, which writes the column by its new name.
TEST_F(KernelCursors, ManyNewQueriesSeeAnotherLoginsRename)
{
    for (int limit = 1; limit <= 8; ++limit) {
        const QByteArray select = "SELECT kod, mnozstvi FROM zbozi ORDER BY kod LIMIT " + QByteArray::number(limit);
        const tcursnum cursor = Open(select.constData());
        EXPECT_EQ(Count(cursor), std::min(limit, 4));
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }
    cdp_t other = Db.LoginSuperuser();
    ASSERT_FALSE(test::Sql(other, "ALTER TABLE zbozi RENAME COLUMN mnozstvi TO pocet"));
    ASSERT_FALSE(test::Sql(other, "ALTER TABLE zbozi ADD COLUMN mnozstvi integer"));
    const tcursnum cursor = Open("SELECT kod, pocet FROM zbozi ORDER BY kod LIMIT 9");
    const int32_t five = 5;
    const t_column_val_descr edit[] = {{2, &five, 4}};
    EXPECT_FALSE(cd_Write_record_ex(Cdp, cursor, 0, 1, edit)) << cd_Sz_error(Cdp);
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT pocet || '/' || coalesce(mnozstvi::text, '-') FROM zbozi WHERE kod = 'A'"),
              QStringLiteral("5/-"));
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
}

// A list opened for one value after another is one query with other
// literals: from its third text on the translator fills in its shape's
// translation, and each cursor reads the rows of its own values.
TEST_F(KernelCursors, QueriesOfOneShapeReadTheirOwnRows)
{
    const struct {
        const char* Kod;
        int Mez;
        trecnum Rows;
        int32_t First;
    } cases[] = {{"A", 0, 4, 1}, {"B", 2, 3, 7}, {"C", 5, 2, 7}, {"D", 8, 1, 9}, {"it's", 9, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Kod);
        const QByteArray select = "SELECT kod, mnozstvi FROM zbozi WHERE mnozstvi > " + QByteArray::number(c.Mez)
                                  + " AND kod <> '" + QByteArray(c.Kod).replace("'", "''") + "x' ORDER BY kod";
        const tcursnum cursor = Open(select.constData());
        EXPECT_EQ(Count(cursor), c.Rows);
        if (c.Rows > 0) {
            EXPECT_EQ(Read(cursor, 0).Mnozstvi, c.First);
        }
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }
}

// A new query is described on the handle's connection together with the
// tables its FROM names, in one round trip; a query over known tables is
// described alone. The tables so described are the cursor's bases.
TEST_F(KernelCursors, ANewQueryIsDescribedWithItsTablesInOneRoundTripOrByItsDeclaration)
{
    for (const char* sql : {"CREATE TABLE sklad (kod varchar(10), _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
             "CREATE TABLE cenik (kod varchar(10), _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
             "INSERT INTO sklad (kod) VALUES ('A'), ('B')", "INSERT INTO cenik (kod) VALUES ('B')"}) {
        ASSERT_FALSE(test::Sql(Cdp, sql)) << sql;
    }
    struct TCase {
        const char* Select;
        int RoundTrips;
        trecnum Rows;
    };
    // A new query of one table the login has described makes none: its
    // declaration on the reader describes it; one with a star in its select
    // list (which brings the record number) is described first.
    const TCase cases[] = {{"SELECT s.kod, c.kod FROM sklad s JOIN cenik c ON c.kod = s.kod", 1, 1},
        {"SELECT kod, mnozstvi FROM zbozi ORDER BY kod", 1, 4}, {"SELECT kod FROM zbozi WHERE mnozstvi > 2", 0, 3},
        {"SELECT s.kod FROM sklad s ORDER BY s.kod", 0, 2}, {"SELECT * FROM sklad s ORDER BY s.kod", 1, 2},
        {"SELECT kod, (SELECT count(*) FROM cenik c WHERE c.kod = s.kod) AS n FROM sklad s", 0, 2}};
    // The handle's first query readies its session and reader.
    EXPECT_FALSE(cd_Close_cursor(Cdp, Open("SELECT 1 AS jedna")));
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Select);
        tcursnum cursor = 0;
        EXPECT_EQ(test::RoundTrips(Cdp, [&] { cursor = Open(c.Select); }), c.RoundTrips);
        EXPECT_EQ(Count(cursor), c.Rows);
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }
    const tcursnum cursor = Open("SELECT kod, mnozstvi FROM zbozi ORDER BY kod");
    const int32_t five = 5;
    const t_column_val_descr edit[] = {{2, &five, 4}};
    EXPECT_FALSE(cd_Write_record_ex(Cdp, cursor, 0, 1, edit)) << cd_Sz_error(Cdp);
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT mnozstvi FROM zbozi WHERE kod = 'A'"), QStringLiteral("5"));
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
}

// A lost cursor connection takes its cursors, not the handle: the next
// cursor connects again.
TEST_F(KernelCursors, LostCursorConnectionIsReplaced)
{
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO zbozi (kod, mnozstvi) SELECT 'X' || g, g FROM generate_series(1, 500) g"));
    const tcursnum cursor = Open("SELECT kod, mnozstvi FROM zbozi ORDER BY mnozstvi");
    EXPECT_EQ(Read(cursor, 0).Mnozstvi, 1);
    ASSERT_EQ(test::SqlValue(Cdp, "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity "
                                  "WHERE datname = current_database() AND pid <> pg_backend_pid()"),
              QStringLiteral("1"));
    // The reader's connection is lost, not some error of the server's.
    EXPECT_EQ(Read(cursor, 300).Error, KSE_CONNECTION_LOST);
    EXPECT_EQ(Read(cursor, 301).Error, KSE_CONNECTION_LOST);
    const tcursnum again = Open("SELECT kod, mnozstvi FROM zbozi ORDER BY mnozstvi");
    EXPECT_EQ(Count(again), 504);
    EXPECT_EQ(Read(again, 300).Mnozstvi, 297);
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    EXPECT_FALSE(cd_Close_cursor(Cdp, again));
}

// After the close of the reader's last cursor the next open goes in the
// close's round trip (its statements out before the close's answer comes
// in) and begins a transaction of its own, which sees what another login
// committed meanwhile; a reader lost before the close connects again for it.
TEST_F(KernelCursors, AnOpenAfterTheLastCloseGoesInTheClosesRoundTrip)
{
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO zbozi (kod, mnozstvi) SELECT 'X' || g, g FROM generate_series(1, 500) g"));
    cdp_t other = Db.LoginSuperuser();
    const struct {
        const char* Name;
        bool LoseReader;
        trecnum Rows;
    } cases[] = {{"reader kept", false, 505}, {"reader lost", true, 506}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const tcursnum first = Open("SELECT kod, mnozstvi FROM zbozi ORDER BY mnozstvi");
        EXPECT_EQ(Read(first, 0).Mnozstvi, 1);
        if (c.LoseReader) {
            ASSERT_EQ(test::SqlValue(Cdp, "SELECT pg_terminate_backend($1::int, 5000)",
                                     {PQbackendPID(kernel::CursorTable(Cdp).Reader)}),
                      QStringLiteral("t"));
        }
        EXPECT_FALSE(cd_Close_cursor(Cdp, first));
        ASSERT_FALSE(test::Sql(other, "INSERT INTO zbozi (kod, mnozstvi) VALUES ('N', 1000)"));
        PGconn* reader = kernel::CursorTable(Cdp).Reader;
        char* text = nullptr;
        size_t size = 0;
        FILE* trace = open_memstream(&text, &size);
        PQtrace(reader, trace);
        PQsetTraceFlags(reader, PQTRACE_SUPPRESS_TIMESTAMPS);
        const tcursnum second = Open("SELECT kod, mnozstvi FROM zbozi ORDER BY mnozstvi DESC");
        if (kernel::CursorTable(Cdp).Reader == reader)
            PQuntrace(reader);
        std::fclose(trace);
        const QByteArray traced(text, qsizetype(size));
        std::free(text);
        if (!c.LoseReader) {
            const qsizetype closed = traced.indexOf("CommandComplete\t \"CLOSE CURSOR\"");
            EXPECT_GE(closed, 0) << traced.constData();
            EXPECT_LT(traced.indexOf("F\t"), closed) << traced.constData();
        }
        EXPECT_EQ(Count(second), c.Rows);
        EXPECT_EQ(Read(second, 0).Mnozstvi, 1000);
        EXPECT_FALSE(cd_Close_cursor(Cdp, second));
    }
}

// A query whose rows depend on the session reads them in the handle's own.
TEST_F(KernelCursors, SessionQueriesReadTheHandlesSession)
{
    const tcursnum cursor = Open("SELECT client_number FROM _IV_LOGGED_USERS WHERE own_connection");
    EXPECT_EQ(Count(cursor), 1);
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
}

// A cursor the caller will read to its end is planned for all its rows; the
// handle's other cursors keep the fraction of their session, those declared
// in the same transaction while it is open too. The probes read the setting
// in the first window, which is computed in its declaration's round trip.
TEST_F(KernelCursors, CursorsReadToTheirEndArePlannedForAllRows)
{
    // The reader takes the database's fraction, the handle a value of its own.
    ASSERT_FALSE(test::Sql(Cdp, "DO $$ BEGIN EXECUTE format('ALTER DATABASE %I SET cursor_tuple_fraction = 0.003', "
                                "current_database()); END $$"));
    ASSERT_FALSE(test::Sql(Cdp, "SET cursor_tuple_fraction = 0.02"));
    // More rows than a window: every open declares a cursor.
    ASSERT_FALSE(CreateTable("radky", "g integer", "(g) SELECT generate_series(1, 100)"));
    const struct {
        const char* Where;
        const char* Select;
        const char* Own;
    } probes[] = {
        {"reader",
         "SELECT (SELECT CAST(setting AS varchar(10)) FROM pg_settings WHERE name = 'cursor_tuple_fraction'), g "
         "FROM radky",
         "0.003"},
        {"handle", "SELECT CAST(current_setting('cursor_tuple_fraction') AS varchar(10)), g FROM radky",
         "0.02"},
    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.Where);
        const auto open = [&](bool allRows) {
            EXPECT_FALSE(cd_Plan_cursors_for_all_rows(Cdp, allRows));
            const tcursnum cursor = Open(probe.Select);
            EXPECT_FALSE(cd_Plan_cursors_for_all_rows(Cdp, false));
            return cursor;
        };
        const QString own = QString::fromLatin1(probe.Own);
        const tcursnum list = open(false);
        EXPECT_EQ(Read(list, 0).Kod, own);
        const tcursnum whole = open(true);
        EXPECT_EQ(Read(whole, 0).Kod, QStringLiteral("1"));
        const tcursnum next = open(false);
        EXPECT_EQ(Read(next, 0).Kod, own) << "declared beside the cursor read to its end";
        EXPECT_EQ(Count(whole), 100);
        EXPECT_FALSE(cd_Close_cursor(Cdp, whole));
        const tcursnum again = open(true);
        EXPECT_EQ(Read(again, 0).Kod, QStringLiteral("1")) << "opened again";
        for (const tcursnum cursor : {list, next, again})
            EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }
    // A cursor opened to be counted is planned for all its rows too, and its
    // open runs none of them: the count makes the pass, in the background.
    // This probe is computed as the cursor is planned (an immutable call),
    // the pass by the rows it reads.
    ASSERT_FALSE(test::Sql(Cdp, "CREATE FUNCTION planovano() RETURNS varchar(10) LANGUAGE plpgsql IMMUTABLE AS "
                                "$$ BEGIN RETURN current_setting('cursor_tuple_fraction'); END $$"));
    ASSERT_FALSE(test::Sql(Cdp, "CREATE FUNCTION prosla(g integer) RETURNS integer LANGUAGE plpgsql VOLATILE AS "
                                "$$ BEGIN PERFORM nextval('pruchod'); RETURN g; END $$"));
    ASSERT_FALSE(test::Sql(Cdp, "CREATE SEQUENCE pruchod"));
    const char* const planned =
        "SELECT s, g FROM (SELECT CAST(planovano() AS varchar(10)) AS s, prosla(g) AS g FROM radky) pocet";
    ASSERT_FALSE(cd_Plan_cursors_for_count(Cdp, true));
    const tcursnum counted = Open(planned);
    ASSERT_FALSE(cd_Plan_cursors_for_count(Cdp, false));
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT CAST(last_value AS varchar(10)) FROM pruchod WHERE is_called"), QString())
        << "rows computed by the open";
    TCountAhead state = TCountAhead::Known;
    EXPECT_FALSE(cd_Rec_cnt_ahead(Cdp, counted, state));
    EXPECT_NE(state, TCountAhead::WouldWait);
    EXPECT_EQ(Count(counted), 100);
    EXPECT_EQ(Read(counted, 99).Kod, QStringLiteral("1"));
    EXPECT_EQ(Read(counted, 0).Kod, QStringLiteral("1"));
    const tcursnum list = Open(planned);
    EXPECT_EQ(Read(list, 0).Kod, QStringLiteral("0.003")) << "a list opened after it";
    for (const tcursnum cursor : {counted, list})
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    // In the handle's own transaction the statements after it keep theirs.
    ASSERT_FALSE(cd_Start_transaction(Cdp));
    ASSERT_FALSE(cd_Plan_cursors_for_all_rows(Cdp, true));
    const tcursnum inside = Open(probes[1].Select);
    ASSERT_FALSE(cd_Plan_cursors_for_all_rows(Cdp, false));
    EXPECT_EQ(Read(inside, 0).Kod, QStringLiteral("1"));
    EXPECT_EQ(test::SqlValue(Cdp, "SHOW cursor_tuple_fraction"), QStringLiteral("0.02"));
    EXPECT_FALSE(cd_Close_cursor(Cdp, inside));
    ASSERT_FALSE(cd_Commit(Cdp));
    EXPECT_EQ(test::SqlValue(Cdp, "SHOW cursor_tuple_fraction"), QStringLiteral("0.02"));
}

// A cursor read to its end asks for its rows in the largest windows from the
// first on (a dictionary of 2,100 rows in two fetches), a list's cursor
// still in a small first window that grows as it is read on; both give
// every row in its place. On the handle's connection (its transaction) the
// fetches are seen.
TEST_F(KernelCursors, CursorsReadToTheirEndTakeLargeWindowsFromTheFirst)
{
    ASSERT_FALSE(CreateTable("slovnik", "kod varchar(10), g integer",
                             "(kod, g) SELECT 'X', generate_series(1, 2100)"));
    const struct {
        bool AllRows;
        QList<QByteArray> Fetches;
    } cases[] = {
        {true, {"FETCH FORWARD 2000 ", "FETCH FORWARD 2000 "}},
        {false, {"FETCH FORWARD 64 ", "FETCH FORWARD 128 ", "FETCH FORWARD 256 ", "FETCH FORWARD 512 ",
                 "FETCH FORWARD 1024 ", "FETCH FORWARD 2000 "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.AllRows ? "read to its end" : "a list");
        ASSERT_FALSE(cd_Start_transaction(Cdp));
        tcursnum cursor = 0;
        const QByteArray traced = test::Traced(Cdp, [&] {
            EXPECT_FALSE(cd_Plan_cursors_for_all_rows(Cdp, c.AllRows));
            cursor = Open("SELECT kod, g FROM slovnik ORDER BY g");
            EXPECT_FALSE(cd_Plan_cursors_for_all_rows(Cdp, false));
            for (trecnum record = 0; record < 2100; ++record)
                ASSERT_EQ(Read(cursor, record).Mnozstvi, int32_t(record + 1)) << record;
            EXPECT_EQ(Read(cursor, 2100).Error, KSE_NO_RECORD) << "past the end";
        });
        QList<QByteArray> fetches;
        for (qsizetype at = traced.indexOf("FETCH FORWARD "); at >= 0; at = traced.indexOf("FETCH FORWARD ", at + 1))
            fetches << traced.mid(at, traced.indexOf(' ', at + 14) + 1 - at);
        EXPECT_EQ(fetches, c.Fetches);
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
        ASSERT_FALSE(cd_Commit(Cdp));
    }
}

TEST_F(KernelCursors, TablesByObjectNumber)
{
    tobjnum zbozi = NOOBJECT;
    ASSERT_FALSE(cd_Find_object(Cdp, QStringLiteral("zbozi"), CATEG_TABLE, zbozi));
    trecnum count = 0;
    ASSERT_FALSE(cd_Rec_cnt(Cdp, zbozi, count));
    EXPECT_EQ(count, 4);
    const trecnum record = trecnum(test::SqlValue(Cdp, "SELECT _recnum FROM zbozi WHERE kod = 'C'").toInt());
    std::vector<char> buffer(26);
    ASSERT_FALSE(cd_Read_record(Cdp, zbozi, record, buffer.data(), int(buffer.size())));
    EXPECT_EQ(test::WideText(buffer), QStringLiteral("C"));
    ASSERT_FALSE(cd_Delete(Cdp, zbozi, record));
    EXPECT_TRUE(cd_Read_record(Cdp, zbozi, record, buffer.data(), int(buffer.size())));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_RECORD);
    trecnum added = NORECNUM;
    ASSERT_FALSE(cd_Insert_record_ex(Cdp, zbozi, added, 0, nullptr));
    EXPECT_GT(added, record);
    ASSERT_FALSE(cd_Free_deleted(Cdp, zbozi));

    d_table* descriptor = cd_get_table_d(Cdp, zbozi, CATEG_TABLE);
    ASSERT_NE(descriptor, nullptr);
    ASSERT_EQ(descriptor->attrs.size(), 2u) << "the record number stays hidden";
    EXPECT_EQ(descriptor->attrs[1].type, 4);
    EXPECT_EQ(descriptor->record_size, 26);
    EXPECT_TRUE(descriptor->insertable);
    release_table_d(descriptor);
    QString definition;
    ASSERT_FALSE(cd_Load_objdef(Cdp, zbozi, CATEG_TABLE, definition));
    EXPECT_EQ(definition, QStringLiteral("CREATE TABLE zbozi (kod character varying(10), mnozstvi integer)"));
}

// A small query opened again is read whole: its cursor has no server
// cursor, holds no transaction of the reader and leaves the table to other
// logins, its close sends nothing. It reads, writes, inserts after its last
// row, deletes, counts and takes subcursors as the cursor of its first open.
TEST_F(KernelCursors, ReopenedSmallQueryIsReadWhole)
{
    const char* select = "SELECT kod, mnozstvi FROM zbozi ORDER BY kod";
    const char* cursors = "SELECT name FROM pg_cursors WHERE is_holdable";
    const tcursnum first = Open(select);
    EXPECT_EQ(CountOnce(cursors), 2) << "the first open's and the probe's own";
    EXPECT_FALSE(cd_Close_cursor(Cdp, first));
    const tcursnum again = Open(select);
    EXPECT_EQ(CountOnce(cursors), 0) << "the probe, opened again, is read whole too";
    cdp_t other = Db.LoginSuperuser();
    ASSERT_FALSE(test::Sql(other, "SET lock_timeout = '5s'"));
    EXPECT_FALSE(test::Sql(other, "ALTER TABLE zbozi ADD COLUMN poznamka text")) << "the reader holds nothing";
    EXPECT_FALSE(cd_Close_cursor(Cdp, again));

    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole);
        ASSERT_FALSE(test::Sql(Cdp, "TRUNCATE zbozi"));
        ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO zbozi (kod, mnozstvi) VALUES ('A', 1), ('B', 7), ('C', 3), ('D', 9)"));
        const tcursnum cursor = whole ? Reopen(select) : Open(select);
        EXPECT_EQ(Count(cursor), 4);
        EXPECT_EQ(Read(cursor, 3).Kod, QStringLiteral("D"));
        EXPECT_EQ(Read(cursor, 4).Error, KSE_NO_RECORD);
        const int32_t quantity = 70;
        const t_column_val_descr edit[] = {{2, &quantity, 4}};
        ASSERT_FALSE(cd_Write_record_ex(Cdp, cursor, 1, 1, edit)) << cd_Sz_error(Cdp);
        EXPECT_EQ(Read(cursor, 1).Mnozstvi, 70) << "read again by its record number";
        const std::vector<char> kod = test::Wide(QStringLiteral("E"), 10);
        const t_column_val_descr insert[] = {{1, kod.data(), int(kod.size())}, {2, &quantity, 4}};
        trecnum added = NORECNUM;
        ASSERT_FALSE(cd_Insert_record_ex(Cdp, cursor, added, 2, insert)) << cd_Sz_error(Cdp);
        EXPECT_EQ(added, 4);
        EXPECT_EQ(Count(cursor), 5);
        EXPECT_EQ(Read(cursor, 4).Kod, QStringLiteral("E"));
        ASSERT_FALSE(cd_Delete(Cdp, cursor, 0));
        EXPECT_EQ(Read(cursor, 0).Error, KSE_RECORD_DELETED);

        tcursnum sub = 0;
        ASSERT_FALSE(cd_Open_subcursor(Cdp, cursor, QStringLiteral("mnozstvi > 5"), sub)) << cd_Sz_error(Cdp);
        EXPECT_EQ(Count(sub), 3);
        for (const auto& [subrecord, record] : {std::pair<trecnum, trecnum>{0, 1}, {1, 3}, {2, 4}}) {
            trecnum super = NORECNUM;
            ASSERT_FALSE(cd_Super_recnum(Cdp, sub, cursor, subrecord, super)) << subrecord;
            EXPECT_EQ(super, record) << subrecord;
        }
        EXPECT_FALSE(cd_Close_cursor(Cdp, sub));
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }

    // Grown past one window, the query is declared again.
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO zbozi (kod, mnozstvi) SELECT 'X' || g, g FROM generate_series(1, 200) g"));
    const tcursnum grown = Open(select);
    EXPECT_EQ(Count(grown), 204);
    EXPECT_EQ(Read(grown, 203).Kod, QStringLiteral("X99"));
    EXPECT_EQ(CountOnce(cursors), 2) << "the probe too is new after the login's TRUNCATE";
    EXPECT_FALSE(cd_Close_cursor(Cdp, grown));
}

// A query read whole sees what its handle committed before, also while
// another cursor keeps the reader's transaction open. A row that fails in
// it leaves the open cursors be: the query is declared as a new one, and
// reading the window of that row fails.
TEST_F(KernelCursors, ReadWholeSeesTheHandlesCommits)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE rada AS SELECT 'X'::varchar(10) AS kod, g FROM generate_series(1, 5000) g"));
    const char* select = "SELECT kod, 100 / mnozstvi FROM zbozi ORDER BY kod";
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction);
        const tcursnum large = inTransaction ? Open("SELECT kod, g FROM rada ORDER BY g") : 0;
        const tcursnum before = Reopen(select);
        ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO zbozi (kod, mnozstvi) VALUES ('E', 50)"));
        const tcursnum after = Reopen(select);
        EXPECT_EQ(Count(before), 4);
        EXPECT_EQ(Count(after), 5);
        EXPECT_EQ(Read(after, 4).Mnozstvi, 2);
        for (const tcursnum cursor : {before, after})
            EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));

        ASSERT_FALSE(test::Sql(Cdp, "UPDATE zbozi SET mnozstvi = 0 WHERE kod = 'E'"));
        const tcursnum failing = Open(select);
        EXPECT_EQ(Read(failing, 0).Error, KSE_BAD_DATA);
        EXPECT_FALSE(cd_Close_cursor(Cdp, failing));
        ASSERT_FALSE(test::Sql(Cdp, "DELETE FROM zbozi WHERE kod = 'E'"));
        if (large) {
            EXPECT_EQ(Read(large, 4999).Mnozstvi, 5000);
            EXPECT_FALSE(cd_Close_cursor(Cdp, large));
        }
    }
}

// Another login's change of the table behind a query read whole is met at
// its next open: the query is analysed afresh (or fails as a new one would)
// and a write goes to the column the cursor shows, by its name of now.
TEST_F(KernelCursors, ReadWholeMeetsAnotherLoginsChange)
{
    cdp_t other = Db.LoginSuperuser();
    struct Case {
        const char* Select;
        std::vector<const char*> Changes; // by the other login
        const char* Column2; // the column that is the cursor's second now, empty when the open fails
    };
    const Case cases[] = {
        {"SELECT kod, mnozstvi FROM zbozi ORDER BY kod", {"ALTER TABLE zbozi ALTER COLUMN kod TYPE varchar(20)"}, "mnozstvi"},
        {"SELECT * FROM zbozi ORDER BY kod",
            {"ALTER TABLE zbozi RENAME COLUMN mnozstvi TO pocet", "ALTER TABLE zbozi ADD COLUMN mnozstvi integer"}, "pocet"},
        {"SELECT kod, mnozstvi FROM zbozi ORDER BY kod", {"ALTER TABLE zbozi RENAME COLUMN mnozstvi TO pocet"}, ""},
        {"SELECT kod, mnozstvi FROM zbozi ORDER BY kod", {"DROP TABLE zbozi"}, ""},
        {"SELECT kod, mnozstvi FROM zbozi ORDER BY kod",
            {"DROP TABLE zbozi",
                "CREATE TABLE zbozi (_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE, kod varchar(10), mnozstvi integer)",
                "INSERT INTO zbozi (kod, mnozstvi) VALUES ('A', 2), ('B', 3)"},
            "mnozstvi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Changes.front());
        ASSERT_FALSE(test::Sql(Cdp, "DROP TABLE IF EXISTS zbozi"));
        ASSERT_FALSE(CreateTable("zbozi", "kod varchar(10), mnozstvi integer",
                                 "(kod, mnozstvi) VALUES ('A', 1), ('B', 7)"));
        EXPECT_FALSE(cd_Close_cursor(Cdp, Reopen(c.Select))) << "read whole, its statement made";
        for (const char* change : c.Changes)
            ASSERT_FALSE(test::Sql(other, change));
        tcursnum cursor = 0;
        const bool failed = cd_Open_cursor_direct(Cdp, QString::fromUtf8(c.Select), cursor);
        ASSERT_EQ(failed, !*c.Column2) << cd_Sz_error(Cdp);
        if (failed)
            continue;
        const int32_t five = 5;
        const t_column_val_descr edit[] = {{2, &five, 4}};
        EXPECT_FALSE(cd_Write_record_ex(Cdp, cursor, 0, 1, edit)) << cd_Sz_error(Cdp);
        const QByteArray written = QByteArray("SELECT ") + c.Column2 + " FROM zbozi WHERE kod = 'A'";
        EXPECT_EQ(test::SqlValue(Cdp, written.constData()), QStringLiteral("5"));
        EXPECT_EQ(Count(cursor), 2);
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }
}

// A query whose row the reader composes (a large value read in pieces) is
// described at each whole read by a statement of its own, analysed again
// by the server only after a change of what it reads: opened again without
// a change it takes the statements it made, and another login's change is
// met at its next open, which gives the columns a login opening it afresh
// gets (a type the read's own result would not tell, a column more, a table
// made again) and writes to the table of now.
TEST_F(KernelCursors, ReadWholeOfALargeValueMeetsAnotherLoginsChange)
{
    cdp_t other = Db.LoginSuperuser();
    const auto columns = [](cdp_t cdp, tcursnum cursor) {
        QStringList list;
        d_table* descriptor = cd_get_table_d(cdp, cursor, CATEG_CURSOR);
        for (const d_attr& attr : descriptor ? descriptor->attrs : std::vector<d_attr>{})
            list << QStringLiteral("%1 %2 %3 %4").arg(attr.name).arg(attr.type).arg(attr.specif).arg(attr.size);
        release_table_d(descriptor);
        return list.join(QLatin1Char(','));
    };
    const char* listed = "SELECT kod, mnozstvi, popis FROM zbozi ORDER BY kod";
    struct Case {
        const char* Select;
        std::vector<const char*> Changes; // by the other login
        bool Opens;
    };
    const Case cases[] = {
        {listed, {}, true},
        {listed, {"ALTER TABLE zbozi ALTER COLUMN popis TYPE varchar(40)"}, true},
        {listed, {"ALTER TABLE zbozi ALTER COLUMN popis TYPE bytea USING convert_to(popis, 'UTF8')"}, true},
        {"SELECT * FROM zbozi ORDER BY kod", {"ALTER TABLE zbozi ADD COLUMN cena integer"}, true},
        {listed, {"ALTER TABLE zbozi RENAME COLUMN popis TO poznamka"}, false},
        {listed,
            {"DROP TABLE zbozi",
                "CREATE TABLE zbozi (_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE, kod varchar(10), "
                "mnozstvi integer, popis text)",
                "INSERT INTO zbozi (kod, mnozstvi, popis) VALUES ('A', 2, 'nový'), ('B', 3, 'nový')"},
            true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Changes.empty() ? "no change" : c.Changes.front());
        ASSERT_FALSE(test::Sql(Cdp, "DROP TABLE IF EXISTS zbozi"));
        ASSERT_FALSE(CreateTable("zbozi", "kod varchar(10), mnozstvi integer, popis text",
                                 "(kod, mnozstvi, popis) VALUES ('A', 1, 'první'), ('B', 7, 'druhý')"));
        EXPECT_FALSE(cd_Close_cursor(Cdp, Reopen(c.Select))) << "read whole, its statements made";
        const trecnum described = CountOnce("SELECT name FROM pg_prepared_statements WHERE name LIKE 'lumra_d%'");
        EXPECT_GE(described, 1) << "the query's own statement describes it";
        for (const char* change : c.Changes)
            ASSERT_FALSE(test::Sql(other, change));
        tcursnum cursor = 0;
        const bool failed = cd_Open_cursor_direct(Cdp, QString::fromUtf8(c.Select), cursor);
        ASSERT_EQ(failed, !c.Opens) << cd_Sz_error(Cdp);
        if (failed)
            continue;
        cdp_t fresh = Db.LoginSuperuser();
        tcursnum afresh = 0;
        ASSERT_FALSE(cd_Open_cursor_direct(fresh, QString::fromUtf8(c.Select), afresh)) << cd_Sz_error(fresh);
        EXPECT_EQ(columns(Cdp, cursor), columns(fresh, afresh));
        EXPECT_FALSE(cd_Close_cursor(fresh, afresh));
        const int32_t five = 5;
        const t_column_val_descr edit[] = {{2, &five, 4}};
        EXPECT_FALSE(cd_Write_record_ex(Cdp, cursor, 0, 1, edit)) << cd_Sz_error(Cdp);
        EXPECT_EQ(test::SqlValue(Cdp, "SELECT mnozstvi FROM zbozi WHERE kod = 'A'"), QStringLiteral("5"));
        EXPECT_EQ(Count(cursor), 2);
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
        if (c.Changes.empty()) {
            EXPECT_EQ(CountOnce("SELECT name FROM pg_prepared_statements WHERE name LIKE 'lumra_d%'"), described)
                << "opened again, the query takes the statement it made";
        }
    }
}

// A cursor read whole keeps its rows when the reader's connection is lost;
// the query opened again reads through the new connection's statement.
TEST_F(KernelCursors, ReadWholeOutlivesALostReader)
{
    const char* select = "SELECT kod, mnozstvi FROM zbozi ORDER BY kod";
    const tcursnum cursor = Reopen(select);
    ASSERT_EQ(test::SqlValue(Cdp, "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity "
                                  "WHERE datname = current_database() AND pid <> pg_backend_pid()"),
              QStringLiteral("1"));
    EXPECT_EQ(Read(cursor, 3).Kod, QStringLiteral("D"));
    EXPECT_EQ(Read(cursor, 3).Mnozstvi, 9) << "read again on the handle's connection";
    EXPECT_EQ(Count(cursor), 4);
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    for (int open = 0; open < 2; ++open) {
        const tcursnum again = Open(select);
        EXPECT_EQ(Count(again), 4);
        EXPECT_EQ(Read(again, 1).Kod, QStringLiteral("B"));
        EXPECT_FALSE(cd_Close_cursor(Cdp, again));
    }
}

// The reader keeps a bounded number of whole reads: the oldest go, and a
// query whose statement went is read whole again. A statement run many
// times is made again, so that its plan follows its tables' growth.
TEST_F(KernelCursors, ReaderKeepsBoundedWholeReads)
{
    for (int open = 0; open < 150; ++open) {
        const tcursnum cursor = Open("SELECT kod FROM zbozi WHERE mnozstvi > 0 ORDER BY kod");
        ASSERT_EQ(Count(cursor), 4);
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }
    EXPECT_EQ(CountOnce("SELECT name FROM pg_prepared_statements WHERE name LIKE 'lumra_w%' AND generic_plans = 49"), 1)
        << "149 reads whole: made again after the 100th";

    for (int round = 0; round < 2; ++round) {
        for (int limit = 1; limit <= 40; ++limit) {
            const QByteArray select = "SELECT kod FROM zbozi ORDER BY kod LIMIT " + QByteArray::number(limit);
            const tcursnum cursor = Reopen(select.constData());
            EXPECT_EQ(Count(cursor), std::min(limit, 4));
            EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
        }
    }
    const trecnum statements = CountOnce("SELECT name FROM pg_prepared_statements");
    EXPECT_GE(statements, 30);
    EXPECT_LE(statements, 33) << "32 whole reads and the catalogue's statement";
}

} // namespace

// A new query of a described table is declared before it is described
// unless its select list has a star: one whose select list has a large
// value of the table is declared again with the shape its first window
// told, and each reads and writes its records as any cursor does.
TEST_F(KernelCursors, AQueryDeclaredBeforeItIsDescribedGetsItsOwnShape)
{
    ASSERT_FALSE(CreateTable("cenik", "kod varchar(10), cena integer",
                             "(kod, cena) VALUES ('A', 10), ('B', 20)"));
    ASSERT_FALSE(test::Sql(Cdp, "ALTER TABLE zbozi ADD COLUMN popis text"));
    ASSERT_FALSE(test::Sql(Cdp, "UPDATE zbozi SET popis = 'dlouhý ' || kod"));
    EXPECT_FALSE(cd_Close_cursor(Cdp, Open("SELECT kod, mnozstvi FROM zbozi ORDER BY kod")));
    struct TCase {
        const char* Select;
        int Columns;
    };
    const TCase cases[] = {{"SELECT * FROM zbozi ORDER BY kod", 3},
        {"SELECT kod, mnozstvi, popis FROM zbozi ORDER BY kod", 3},
        {"SELECT kod, mnozstvi, upper(popis) AS velky FROM zbozi ORDER BY kod", 3},
        {"SELECT z.kod, z.mnozstvi FROM zbozi z WHERE z.kod IN (SELECT kod FROM cenik) ORDER BY z.kod", 2}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Select);
        const tcursnum cursor = Open(c.Select);
        d_table* descriptor = cd_get_table_d(Cdp, cursor, CATEG_CURSOR);
        ASSERT_NE(descriptor, nullptr);
        EXPECT_EQ(int(descriptor->attrs.size()), c.Columns);
        release_table_d(descriptor);
        EXPECT_EQ(Read(cursor, 1).Kod, QStringLiteral("B"));
        EXPECT_EQ(Read(cursor, 1).Mnozstvi, 7);
        const int32_t eight = 8;
        const t_column_val_descr edit[] = {{2, &eight, 4}};
        EXPECT_FALSE(cd_Write_record_ex(Cdp, cursor, 1, 1, edit)) << cd_Sz_error(Cdp);
        EXPECT_EQ(test::SqlValue(Cdp, "SELECT mnozstvi FROM zbozi WHERE kod = 'B'"), QStringLiteral("8"));
        ASSERT_FALSE(test::Sql(Cdp, "UPDATE zbozi SET mnozstvi = 7 WHERE kod = 'B'"));
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }
}

// New queries of an updatable view the login has described are declared
// before they are described, with the view's shape: its records are
// written through it.
TEST_F(KernelCursors, NewQueriesOfAViewKeepTheViewsShape)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE VIEW zbozi_prosta AS SELECT kod, mnozstvi, _recnum FROM zbozi WHERE kod <> 'X'"));
    // The login's first cursor reads the bare names its texts may use, once.
    EXPECT_FALSE(cd_Close_cursor(Cdp, Open("SELECT kod FROM zbozi")));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QByteArray select = "SELECT kod, mnozstvi FROM zbozi_prosta WHERE mnozstvi > -" + QByteArray::number(i)
            + " ORDER BY kod";
        tcursnum cursor = 0;
        const int roundTrips = test::RoundTrips(Cdp, [&] { cursor = Open(select.constData()); });
        EXPECT_EQ(roundTrips, i == 0 ? 1 : 0);
        d_table* descriptor = cd_get_table_d(Cdp, cursor, CATEG_CURSOR);
        ASSERT_NE(descriptor, nullptr);
        EXPECT_TRUE(descriptor->updatable);
        EXPECT_TRUE(descriptor->attrs[1].updatable);
        release_table_d(descriptor);
        EXPECT_EQ(Read(cursor, 1).Kod, QStringLiteral("B"));
        const int32_t value = 20 + i;
        const t_column_val_descr edit[] = {{2, &value, 4}};
        EXPECT_FALSE(cd_Write_record_ex(Cdp, cursor, 1, 1, edit)) << cd_Sz_error(Cdp);
        EXPECT_EQ(test::SqlValue(Cdp, "SELECT mnozstvi FROM zbozi WHERE kod = 'B'"), QString::number(value));
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }
}

// Inside the handle's transaction a query is declared on the handle's own
// connection with the shape the login keeps: opened again (or opened
// before outside the transaction) it takes one round trip, in which its
// description is checked, so another login's change of the table is still
// seen. A declaration the server refuses leaves the transaction usable and
// the query is analysed afresh once it runs again.
TEST_F(KernelCursors, QueriesInATransactionTakeTheirKeptShapeChecked)
{
    const auto names = [&](tcursnum cursor) {
        QStringList list;
        d_table* descriptor = cd_get_table_d(Cdp, cursor, CATEG_CURSOR);
        for (const d_attr& attr : descriptor ? descriptor->attrs : std::vector<d_attr>{})
            list << attr.name;
        release_table_d(descriptor);
        return list.join(QLatin1Char(','));
    };
    const char* star = "SELECT * FROM zbozi WHERE mnozstvi > 2 ORDER BY kod";
    const char* listed = "SELECT kod, mnozstvi FROM zbozi ORDER BY kod";
    EXPECT_FALSE(cd_Close_cursor(Cdp, Open(star)));
    ASSERT_FALSE(cd_Start_transaction(Cdp));
    EXPECT_FALSE(cd_Close_cursor(Cdp, Open(listed)));
    for (const char* select : {star, listed}) {
        SCOPED_TRACE(select);
        tcursnum cursor = 0;
        EXPECT_EQ(test::RoundTrips(Cdp, [&] { cursor = Open(select); }), 1);
        EXPECT_EQ(Read(cursor, 1).Kod, select == star ? QStringLiteral("C") : QStringLiteral("B"));
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }
    ASSERT_FALSE(cd_Commit(Cdp));

    cdp_t other = Db.LoginSuperuser();
    ASSERT_FALSE(test::Sql(other, "ALTER TABLE zbozi ADD COLUMN cena integer"));
    ASSERT_FALSE(cd_Start_transaction(Cdp));
    tcursnum cursor = Open(star);
    EXPECT_EQ(names(cursor), QStringLiteral("KOD,MNOZSTVI,CENA"));
    const int32_t five = 5;
    const t_column_val_descr edit[] = {{3, &five, 4}};
    EXPECT_FALSE(cd_Write_record_ex(Cdp, cursor, 0, 1, edit)) << cd_Sz_error(Cdp);
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    ASSERT_FALSE(cd_Commit(Cdp));
    EXPECT_EQ(test::SqlValue(other, "SELECT cena FROM zbozi WHERE kod = 'B'"), QStringLiteral("5"));

    ASSERT_FALSE(test::Sql(other, "ALTER TABLE zbozi RENAME COLUMN mnozstvi TO pocet"));
    ASSERT_FALSE(cd_Start_transaction(Cdp));
    EXPECT_TRUE(cd_Open_cursor_direct(Cdp, QString::fromUtf8(listed), cursor));
    EXPECT_FALSE(test::Sql(Cdp, "INSERT INTO zbozi (kod, pocet) VALUES ('E', 2)")) << "the transaction goes on";
    ASSERT_FALSE(cd_Commit(Cdp));
    ASSERT_FALSE(test::Sql(other, "ALTER TABLE zbozi RENAME COLUMN pocet TO mnozstvi"));
    ASSERT_FALSE(cd_Start_transaction(Cdp));
    cursor = Open(listed);
    EXPECT_EQ(Count(cursor), 5);
    EXPECT_EQ(Read(cursor, 4).Mnozstvi, 2);
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    ASSERT_FALSE(cd_Commit(Cdp));
}

// A count sent ahead runs on the reader while the program goes on: it is
// the cursor's own (rows another login adds meanwhile are not counted), the
// reader's next statements take its answer first, a failure takes only its
// own cursor, and closing the cursor stops a count that would run long.
class KernelCountAhead : public KernelCursors {
protected:
    void SetUp() override
    {
        KernelCursors::SetUp();
        ASSERT_FALSE(CreateTable("rada", "kod varchar(10), g integer",
                                 "(kod, g) SELECT 'X', g FROM generate_series(1, 20000) g"));
    }

    // Where the cursor's count stands, asked ahead.
    TCountAhead Ahead(tcursnum cursor)
    {
        TCountAhead state = TCountAhead::WouldWait;
        EXPECT_FALSE(cd_Rec_cnt_ahead(Cdp, cursor, state)) << cd_Sz_error(Cdp);
        return state;
    }

    // Waits for a count sent ahead, never blocking in the kernel.
    bool Arrives(tcursnum cursor)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        TCountAhead state = Ahead(cursor);
        while (state == TCountAhead::Counting && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            state = Ahead(cursor);
        }
        return state == TCountAhead::Known;
    }
};

TEST_F(KernelCountAhead, TheCountIsTheCursorsOwnAndTheReaderGoesOn)
{
    const tcursnum cursor = Open("SELECT kod, g FROM rada ORDER BY g");
    EXPECT_EQ(Read(cursor, 0).Mnozstvi, 1);
    cdp_t other = Db.LoginSuperuser();
    ASSERT_FALSE(test::Sql(other, "INSERT INTO rada (kod, g) SELECT 'Y', g FROM generate_series(20001, 20010) g"));
    ASSERT_EQ(Ahead(cursor), TCountAhead::Counting);
    EXPECT_NE(Ahead(cursor), TCountAhead::WouldWait) << "asked again, on its way or come";
    ASSERT_TRUE(Arrives(cursor));
    EXPECT_EQ(Count(cursor), 20000);
    EXPECT_EQ(Read(cursor, 19999).Mnozstvi, 20000);
    EXPECT_EQ(Read(cursor, 100).Mnozstvi, 101);

    // Another cursor of the reader, and the counted one read on, while a
    // count is on its way: each statement takes the count's answer first.
    const tcursnum again = Open("SELECT kod, g FROM rada ORDER BY g DESC");
    ASSERT_EQ(Ahead(again), TCountAhead::Counting);
    const tcursnum goods = Open("SELECT kod, mnozstvi FROM zbozi ORDER BY kod");
    EXPECT_EQ(Read(goods, 1).Kod, QStringLiteral("B"));
    EXPECT_EQ(Read(again, 0).Mnozstvi, 20010);
    EXPECT_EQ(Count(again), 20010);
    EXPECT_EQ(Ahead(again), TCountAhead::Known) << "a known count is not sent again";
    EXPECT_EQ(Read(again, 20009).Mnozstvi, 1);
    for (const tcursnum open : {cursor, again, goods})
        EXPECT_FALSE(cd_Close_cursor(Cdp, open));

    // A cursor inside the handle's transaction is not counted ahead.
    ASSERT_FALSE(cd_Start_transaction(Cdp));
    const tcursnum inside = Open("SELECT kod, g FROM rada ORDER BY g");
    EXPECT_EQ(Ahead(inside), TCountAhead::WouldWait);
    EXPECT_EQ(Count(inside), 20010);
    EXPECT_FALSE(cd_Close_cursor(Cdp, inside));
    ASSERT_FALSE(cd_Commit(Cdp));
}

TEST_F(KernelCountAhead, AFailedCountTakesOnlyItsCursor)
{
    const tcursnum goods = Open("SELECT kod, mnozstvi FROM zbozi ORDER BY kod");
    const tcursnum failing = Open("SELECT kod, 100000 / (g - 7000) FROM rada");
    EXPECT_EQ(Read(failing, 0).Mnozstvi, 100000 / -6999);
    ASSERT_EQ(Ahead(failing), TCountAhead::Counting);
    ASSERT_TRUE(Arrives(failing));
    trecnum count = 0;
    EXPECT_TRUE(cd_Rec_cnt(Cdp, failing, count));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_BAD_DATA);
    EXPECT_TRUE(cd_Rec_cnt(Cdp, failing, count)) << "told again";
    EXPECT_EQ(Read(goods, 3).Kod, QStringLiteral("D")) << "the reader's other cursor reads on";
    EXPECT_FALSE(cd_Close_cursor(Cdp, failing));
    EXPECT_EQ(Count(goods), 4);
    EXPECT_FALSE(cd_Close_cursor(Cdp, goods));
}

// Closed as soon as it is sent (the cancel may reach the server before the
// count has begun there) or while it runs, a count stops at once: the
// reader's next statements do not wait for it, and the reader's last
// cursor closed so leaves no transaction open on the server.
TEST_F(KernelCountAhead, ClosingStopsACountOnItsWay)
{
    cdp_t other = Db.LoginSuperuser();
    const auto reader = [&](const char* condition) {
        return test::SqlValue(other, (QByteArrayLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = "
                                                        "current_database() AND ") + condition).constData());
    };
    const auto becomes = [&](const char* condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (reader(condition) != QStringLiteral("1") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return reader(condition) == QStringLiteral("1");
    };
    const tcursnum goods = Open("SELECT kod, mnozstvi FROM zbozi ORDER BY kod");
    // The count would wait half a minute at its row 150.
    ASSERT_FALSE(test::Sql(Cdp, "CREATE FUNCTION zdrz(g integer) RETURNS boolean LANGUAGE plpgsql AS "
                                "$$BEGIN IF g = 150 THEN PERFORM pg_sleep(30); END IF; RETURN true; END$$"));
    for (const bool begun : {false, true}) {
        SCOPED_TRACE(begun);
        const tcursnum slow = Open("SELECT kod, g FROM rada WHERE zdrz(g)");
        EXPECT_EQ(Read(slow, 0).Mnozstvi, 1);
        ASSERT_EQ(Ahead(slow), TCountAhead::Counting);
        if (begun) {
            ASSERT_TRUE(becomes("wait_event = 'PgSleep'"));
        }
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(cd_Close_cursor(Cdp, slow));
        EXPECT_EQ(Read(goods, 2).Kod, QStringLiteral("C")) << "the reader's other cursor reads on";
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
    EXPECT_FALSE(cd_Close_cursor(Cdp, goods));

    const tcursnum alone = Open("SELECT kod, g FROM rada WHERE zdrz(g)");
    EXPECT_EQ(Read(alone, 0).Mnozstvi, 1);
    ASSERT_EQ(Ahead(alone), TCountAhead::Counting);
    ASSERT_TRUE(becomes("wait_event = 'PgSleep'"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(cd_Close_cursor(Cdp, alone));
    EXPECT_TRUE(becomes("state = 'idle' AND query = 'COMMIT'")) << "the reader's transaction ended with its last cursor";
    const tcursnum again = Open("SELECT kod, g FROM rada ORDER BY g");
    EXPECT_EQ(Count(again), 20000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(cd_Close_cursor(Cdp, again));
}
