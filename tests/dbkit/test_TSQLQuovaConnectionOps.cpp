/*
 * Runs TSQLQuovaConnection against a live test database and checks file transfers, table
 * descriptors, integrity checks, maintenance calls, project variables and progress reports. The
 * fixture is built anew for each test, so rows, indexes and settings left by one test do not reach
 * the next. Within a test, Cdp prepares data and checks results with plain SQL, while Connection
 * makes the calls under test. Failures are caught as exception copies, so that their codes and
 * Czech messages can be compared.
 */
#include "dbkit/TSQLQuovaConnection.h"

#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/ProjectTestSql.h"
#include "support/SuperuserConnection.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Returns a copy of the exception when f throws an E, and nullopt when f returns normally. An
// exception of another type passes through and fails the test. Callers assert the result before
// dereferencing it.
template <class E, class F>
std::optional<E> Raised(F f)
{
    try {
        f();
    } catch (const E& e) {
        return e;
    }
    return std::nullopt;
}

// The marker "(none)" keeps a file that cannot be opened apart from an empty one; the cases that
// expect no bytes would otherwise pass with no file written.
QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// A connection logged in as the superuser to the application "Sklad", which
// holds the table "dokument" and the project "Prodej".
class SQLQuovaConnectionOps : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The login comes first because the project declarations and the SQL below run through
        // Cdp.
        Cdp = Db.LoginSuperuser();
        // A fatal assertion inside a helper only leaves that helper, so the macro is needed to
        // stop SetUp here as well.
        ASSERT_NO_FATAL_FAILURE(test::DeclareProjects(Cdp));
        // The descriptor tests expect only ID and OBSAH for this table, so _recnum must stay out
        // of what descriptors list. test::Sql returns a true value on failure, hence ASSERT_FALSE
        // around statements that must succeed.
        for (const char* sql : {
                 "CREATE TABLE dokument (id integer PRIMARY KEY, obsah bytea, _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
                 "CREATE VIEW prehled AS SELECT id FROM dokument",
                 "CREATE SEQUENCE cislovani",
             })
            ASSERT_FALSE(test::Sql(Cdp, sql)) << sql << " " << cd_Sz_error(Cdp);
        Connection = SuperuserConnection(Db, QStringLiteral("Sklad"));
    }

    // A cursor on the document's content (column 1).
    int Content(int id)
    {
        return Connection->OpenCursorDirect(QStringLiteral("SELECT obsah FROM dokument WHERE id = %1").arg(id));
    }

    // Inserts the row or replaces its content, so a test can call it again for the same id, even
    // while a cursor on that row is open. An invalid QVariant stores NULL.
    void SetContent(int id, const QVariant& bytes)
    {
        ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO dokument (id, obsah) VALUES ($1, $2) ON CONFLICT (id) DO UPDATE SET obsah = $2",
            {id, bytes}));
    }

    // Tests compare this count before and after a call, so cursors that were already open do not
    // matter.
    int OpenCursors() { return Connection->GetServerInfo(19); }

    // Members are destroyed in reverse order, so Connection goes before the database it is logged
    // in to. Keep Db declared ahead of it.
    test::TTestDatabase Db;
    cdp_t Cdp = nullptr;
    std::unique_ptr<TSQLQuovaConnection> Connection;
    QTemporaryDir Dir;
};

// Makes content in which a lost, repeated or swapped block shows. The i / 251 term shifts the
// sequence: byte 0 is 0, but byte 256 is (1792 + 1) & 0xFF = 1. The pattern repeats only after 251
// * 128 = 32128 bytes, which is not a power of two, so blocks of 65536 bytes differ from their
// neighbours.
QByteArray Pattern(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}

TEST_F(SQLQuovaConnectionOps, VariableValuesGoToFilesAndBack)
{
    struct {
        const char* Name;
        QVariant Stored;
        // NULL and an empty value are both expected as zero bytes. The "short" case gives its
        // length explicitly, since its embedded zero byte would otherwise end the text after "ab".
        QByteArray Expected;
    } const cases[] = {
        {"empty", QByteArray(""), QByteArray()},
        {"null", QVariant(), QByteArray()},
        {"short", QByteArray("ab\0c", 4), QByteArray("ab\0c", 4)},
        // Larger than one transfer buffer.
        {"large", Pattern(5 * 1024 * 1024 + 17), Pattern(5 * 1024 * 1024 + 17)},
    };
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        SetContent(++id, c.Stored);
        const int cursor = Content(id);
        const QString file = Dir.filePath(QString::fromLatin1(c.Name));
        Connection->ReadVarToFile(file, cursor, 0, 1, NOINDEX);
        EXPECT_EQ(FileBytes(file), c.Expected);
        // Starts at a value that matches no case, so a call that leaves length untouched for empty
        // content is noticed.
        quint32 length = 99;
        EXPECT_EQ(Connection->ReadVarAlloc(cursor, 0, length, 1, NOINDEX), c.Expected);
        EXPECT_EQ(length, quint32(c.Expected.size()));

        // Writing back replaces a longer value as a whole.
        SetContent(id, Pattern(3 * 1024 * 1024));
        // The row now holds 3 MB, longer than every case but "large". A write that did not cut the
        // old value would leave its tail behind and change the hash below.
        Connection->WriteVarFromFile(file, cursor, 0, 1, NOINDEX);
        // Comparing hashes avoids fetching megabytes as text. The coalesce makes NULL and empty
        // equal, so either is accepted after writing back an empty file.
        EXPECT_EQ(test::SqlValue(Cdp, "SELECT md5(coalesce(obsah, '')) FROM dokument WHERE id = $1", {id}),
            QString::fromLatin1(QCryptographicHash::hash(c.Expected, QCryptographicHash::Md5).toHex()));
        // The cursor was opened before the write, so this also checks that it sees the new length.
        EXPECT_EQ(Connection->ReadLen(cursor, 0, 1, NOINDEX), quint32(c.Expected.size()));
        Connection->CloseCursor(cursor);
    }
}

TEST_F(SQLQuovaConnectionOps, FileFailuresAreSystemErrors)
{
    SetContent(1, QByteArray("obsah"));
    const int cursor = Content(1);
    for (const auto& transfer : std::vector<std::function<void(const QString&)>>{
             [&](const QString& file) { Connection->ReadVarToFile(file, cursor, 0, 1, NOINDEX); },
             [&](const QString& file) { Connection->WriteVarFromFile(file, cursor, 0, 1, NOINDEX); },
         }) {
        // The directory "neni" was not created under Dir, so the file can be neither created nor
        // opened for reading, and one path serves both directions.
        const auto e = Raised<ESysException>([&] { transfer(Dir.filePath(QStringLiteral("neni/soubor.bin"))); });
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Code(), 10);
        EXPECT_TRUE(e->Message().startsWith(QStringLiteral("Chyba při práci se souborem"))) << e->Message().toStdString();
    }
    // The failed write must leave the stored value as it was, not emptied.
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT convert_from(obsah, 'UTF8') FROM dokument WHERE id = 1"), QStringLiteral("obsah"));
}

TEST_F(SQLQuovaConnectionOps, TableDescriptorsOfNamesAndSelects)
{
    const int before = OpenCursors();
    // The texts vary in letter case and in the whitespace after SELECT, where a tab or newline
    // must do as well as a space. Column names are expected in upper case, aliases included: cislo
    // becomes CISLO.
    struct {
        const char* Text;
        tcateg Category;
        QStringList Columns;
    } const cases[] = {
        {"DOKUMENT", CATEG_TABLE, {QStringLiteral("ID"), QStringLiteral("OBSAH")}},
        {"prehled", CATEG_TABLE, {QStringLiteral("ID")}},
        {"select\tobsah FROM dokument", CATEG_TABLE, {QStringLiteral("OBSAH")}},
        {"SELECT\nid AS cislo FROM dokument", CATEG_CURSOR, {QStringLiteral("CISLO")}},
        // Neither a table nor a view: read through a cursor of its own.
        {"cislovani", CATEG_TABLE, {QStringLiteral("LAST_VALUE"), QStringLiteral("LOG_CNT"), QStringLiteral("IS_CALLED")}},
        {"Sklad.Cislovani", CATEG_TABLE, {QStringLiteral("LAST_VALUE"), QStringLiteral("LOG_CNT"), QStringLiteral("IS_CALLED")}},
    };
    for (const auto& c : cases) {
        d_table* descriptor = Connection->GetTableDescriptor(QString::fromUtf8(c.Text), c.Category);
        ASSERT_NE(descriptor, nullptr) << c.Text;
        QStringList columns;
        for (const d_attr& attr : descriptor->attrs)
            columns << attr.name;
        EXPECT_EQ(columns, c.Columns) << c.Text;
        // The descriptor belongs to the caller and has to be released here. The cursor count that
        // follows checks that the call closed what it opened.
        release_table_d(descriptor);
        EXPECT_EQ(OpenCursors(), before) << c.Text;
    }
}

TEST_F(SQLQuovaConnectionOps, TableDescriptorFailuresLeaveNoCursorOpen)
{
    const int before = OpenCursors();
    struct {
        const char* Text;
        tcateg Category;
        // Routine that the error message must name. It shows how far a text got: a name with three
        // parts or in backquotes is refused by get_table_d, the others only when the cursor is
        // opened.
        const char* Routine;
    } const cases[] = {
        {"SELECT neni FROM dokument", CATEG_TABLE, "Open_cursor_direct"},
        {"neni", CATEG_TABLE, "Open_cursor_direct"},
        // A name stays a name.
        {"dokument; DROP TABLE dokument", CATEG_TABLE, "Open_cursor_direct"},
        {"a.b.c", CATEG_TABLE, "get_table_d"},
        {"`dokument`", CATEG_TABLE, "get_table_d"},
    };
    for (const auto& c : cases) {
        const auto e = Raised<ESQLQuovaException>([&] { Connection->GetTableDescriptor(QString::fromUtf8(c.Text), c.Category); });
        ASSERT_TRUE(e) << c.Text;
        EXPECT_TRUE(e->Message().contains(QStringLiteral("funkce %1 ").arg(QLatin1String(c.Routine)))) << c.Text << " " << e->Message().toStdString();
        EXPECT_EQ(OpenCursors(), before) << c.Text;
    }
    // The count can only succeed while the table exists, which shows that the DROP TABLE in the
    // odd name was not run. It is 0 because this test inserts no rows.
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM dokument"), QStringLiteral("0"));
}

TEST_F(SQLQuovaConnectionOps, IntegrityCountersInTheKernelsOrder)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE INDEX dokument_obsah ON dokument (obsah)"));
    // Marking the index invalid in the catalog stands in for real damage and gives the check
    // exactly one thing to find.
    ASSERT_FALSE(test::Sql(Cdp, "UPDATE pg_index SET indisvalid = false WHERE indexrelid = 'dokument_obsah'::regclass"));
    TDatabaseIntegrityCounters counters;
    std::fill(std::begin(counters.Count), std::end(counters.Count), true);
    // The value 77 is no expected result, so each 0 found below must have been written by the
    // call.
    std::fill(std::begin(counters.Counters), std::end(counters.Counters), 77u);
    Connection->DatabaseIntegrity(false, counters);
    // Damaged definitions are the fourth counter.
    EXPECT_EQ(std::vector<quint32>(std::begin(counters.Counters), std::end(counters.Counters)),
        (std::vector<quint32>{0, 0, 0, 1, 0}));

    // Counters not selected are left alone; repair builds the index again.
    counters.Count[3] = false;
    // With its flag off, the counter must keep 77 although the repair still mends the index. The
    // flag governs the reporting, not the repair.
    counters.Counters[3] = 77;
    Connection->DatabaseIntegrity(true, counters);
    EXPECT_EQ(counters.Counters[3], 77u);
    counters.Count[3] = true;
    // A second pass without repair confirms the result: the index counted as 1 before is now
    // counted as 0.
    Connection->DatabaseIntegrity(false, counters);
    EXPECT_EQ(counters.Counters[3], 0u);
}

TEST_F(SQLQuovaConnectionOps, MaintenanceOfTheDatabase)
{
    TFilBlocks blocks;
    Connection->GetSetFilBlocks(1, blocks);
    EXPECT_EQ(blocks.BlockSize, 8192u);
    EXPECT_GT(blocks.ApplicationBlocks, 0u);
    Connection->CompactDatabase(0);
    // The same call with operation 5 must be refused with error 170, reported under the kernel
    // routine's name.
    const auto bad = Raised<ESQLQuovaException>([&] { Connection->GetSetFilBlocks(5, blocks); });
    ASSERT_TRUE(bad);
    EXPECT_TRUE(bad->Message().startsWith(QStringLiteral("Chyba QuovaSQL - při volání funkce GetSet_fil_blocks došlo k chybě 170")));

    const QString user = Db.CreateUser(QStringLiteral("ctenar"), QStringLiteral("Heslo.123"));
    ASSERT_FALSE(test::Sql(Cdp, QByteArray("GRANT USAGE ON SCHEMA sklad TO " + user.toUtf8()).constData()));
    // The reader gets full rights on the table first, so that the refused INSERT below can only
    // come from CDROM().
    ASSERT_FALSE(test::Sql(Cdp, "GRANT ALL ON dokument TO PUBLIC"));
    Connection->CDROM();
    cdp_t reader = Db.Login(user, QStringLiteral("Heslo.123"));
    ASSERT_FALSE(cd_Set_application_ex(reader, QStringLiteral("sklad"), 0));
    // A true result means that the statement failed: after CDROM() writing is refused, while the
    // SELECT on the next line still works.
    EXPECT_TRUE(test::Sql(reader, "INSERT INTO dokument (id) VALUES (1)"));
    EXPECT_FALSE(test::Sql(reader, "SELECT * FROM dokument"));
}

TEST_F(SQLQuovaConnectionOps, ProjectOpensWithTheApplication)
{
    // The project is declared as "Prodej", so this also checks that its name is matched regardless
    // of letter case.
    Connection->SetProject(QStringLiteral("PRODEJ"));
    Connection->SetProjectVariable(QStringLiteral("cislo"), 42);
    Connection->SetProjectVariable(QStringLiteral("Nazev"), QStringLiteral("Žluť"));
    Connection->SetProjectVariable(QStringLiteral("Kdy"), QDate(2024, 3, 5));
    // Reads the raw memory of a project variable. The address is looked up on every call, so it
    // stays right after the project is closed and reopened. The project must be open and size must
    // not exceed the variable.
    const auto bytes = [&](const char* name, int size) {
        return QByteArray(static_cast<const char*>(cd_Get_var_address(Connection->Handle(), QString::fromLatin1(name))), size);
    };
    // 42 is 0x2A, stored as a 32-bit integer with the lowest byte first.
    EXPECT_EQ(bytes("cislo", 4), QByteArray::fromHex("2a000000"));
    // Text is stored as UTF-8 with a closing zero: two bytes each for Ž and ť, one each for l and
    // u, and the terminator make 7.
    EXPECT_EQ(bytes("nazev", 7), QByteArray("\xC5\xBDlu\xC5\xA5\0", 7));
    // A date is packed as year * 372 + (month - 1) * 31 + (day - 1), where 372 is 12 * 31. For 5
    // March 2024 that is 752928 + 62 + 4 = 752994.
    const quint32 date = 2024 * 372 + 2 * 31 + 4;
    EXPECT_EQ(bytes("kdy", 4), QByteArray(reinterpret_cast<const char*>(&date), 4));
    Connection->SetProjectVariable(QStringLiteral("cislo"), QVariant());
    // An invalid QVariant stores the integer null, 0x80000000, which is the smallest signed 32-bit
    // value.
    EXPECT_EQ(bytes("cislo", 4), QByteArray::fromHex("00000080"));

    // Covers an undefined name, a text too long for its variable, and two raw bytes offered to a
    // four-byte integer. The message must repeat the name as the caller spelled it.
    struct {
        const char* Name;
        QVariant Value;
        int ErrorNum;
        QString Message;
    } const refused[] = {
        {"Neni", 1, 823, QStringLiteral("Proměnná projektu Neni neni definovaná")},
        {"Nazev", QStringLiteral("Příliš dlouhý název"), 824, QStringLiteral("Chybný typ nebo délka hodnoty proměnné projektu Nazev")},
        {"Cislo", QByteArray("\x01\x02"), 824, QStringLiteral("Chybný typ nebo délka hodnoty proměnné projektu Cislo")},
    };
    for (const auto& c : refused) {
        const auto e = Raised<ESQLQuovaException>([&] { Connection->SetProjectVariable(QString::fromLatin1(c.Name), c.Value); });
        ASSERT_TRUE(e) << c.Name;
        EXPECT_EQ(e->ErrorNum(), c.ErrorNum) << c.Name;
        EXPECT_TRUE(e->Message().contains(c.Message)) << e->Message().toStdString();
    }

    // Another application does not have the project; the way back opens it afresh.
    const auto other = Raised<ESQLQuovaException>([&] { Connection->SetApplication(QStringLiteral("Jina")); });
    ASSERT_TRUE(other);
    EXPECT_TRUE(other->Message().startsWith(QStringLiteral("Chyba QuovaSQL - při volání funkce Open_project došlo k chybě 149")));
    // The failed opening must not block the connection: setting the former application again is
    // enough to make the project's variables readable.
    Connection->SetApplication(QStringLiteral("Sklad"));
    EXPECT_EQ(bytes("cislo", 4), QByteArray::fromHex("00000080"));

    // An empty project closes it; the next login opens the one set meanwhile.
    Connection->SetProject(QString());
    EXPECT_TRUE(Raised<ESQLQuovaException>([&] { Connection->SetProjectVariable(QStringLiteral("cislo"), 1); }));
    Connection->SetConnected(false);
    // Set while logged out, the name can only be stored. The project is opened by the login that
    // follows, and setting the variable proves it.
    Connection->SetProject(QStringLiteral("Prodej"));
    Connection->SetConnected(true);
    Connection->SetProjectVariable(QStringLiteral("cislo"), 7);
    EXPECT_EQ(bytes("cislo", 4), QByteArray::fromHex("07000000"));
}

TEST_F(SQLQuovaConnectionOps, ProgressOfLongOperationsReachesItsConnection)
{
    using TReports = std::vector<std::pair<quint32, quint32>>;
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO dokument (id) SELECT i FROM generate_series(1, 1000) i"));
    // The object number found through Connection is used below with the other connection's handle
    // too, since both work in the same database.
    tobjnum table = Connection->FindObject(QStringLiteral("dokument"), CATEG_TABLE, true);
    const QString file = Dir.filePath(QStringLiteral("dokument.tdt"));

    // Assigned before the login.
    auto progressing = std::make_unique<TSQLQuovaConnection>();
    TReports reports;
    progressing->OnProgress = [&](TSQLQuovaConnection* sender, quint32 num0, quint32 num1) {
        EXPECT_EQ(sender, progressing.get());
        reports.emplace_back(num0, num1);
    };
    // With 1000 rows and a modulus of 400, reports are due at 400 and 800, with 0 as the total,
    // and a last one gives 1000 of 1000.
    progressing->SetProgressModulus(400);
    progressing->SetServerName(Connection->ServerName());
    progressing->SetUserName(Connection->UserName());
    progressing->SetPassword(Connection->Password());
    progressing->SetApplication(QStringLiteral("Sklad"));
    progressing->SetConnected(true);

    ASSERT_FALSE(cd_xSave_table(progressing->Handle(), table, file)) << cd_Sz_error(progressing->Handle());
    EXPECT_EQ(reports, (TReports{{400, 0}, {800, 0}, {1000, 1000}}));
    // Another connection's operations report nothing to it.
    reports.clear();
    ASSERT_FALSE(cd_xSave_table(Connection->Handle(), table, file));
    EXPECT_TRUE(reports.empty());

    // The modulus follows while logged in; the check reports its tables.
    progressing->SetProgressModulus(1);
    TDatabaseIntegrityCounters counters;
    progressing->DatabaseIntegrity(false, counters);
    ASSERT_FALSE(reports.empty());
    // The check counts up to a known total: with a modulus of 1 the first report is 1 of N and the
    // last is N of N.
    EXPECT_EQ(reports.back().first, reports.back().second);
    EXPECT_EQ(reports.front(), (std::pair<quint32, quint32>{1, reports.back().second}));

    // Without a handler the kernel reports no more; a new one takes over at once.
    reports.clear();
    progressing->SetOnProgress(nullptr);
    ASSERT_FALSE(cd_xSave_table(progressing->Handle(), table, file));
    EXPECT_TRUE(reports.empty());
    TReports later;
    progressing->SetOnProgress([&](TSQLQuovaConnection*, quint32 num0, quint32 num1) { later.emplace_back(num0, num1); });
    // A modulus of 0 drops the intermediate reports and leaves only the closing one, 1000 of 1000.
    progressing->SetProgressModulus(0);
    ASSERT_FALSE(cd_xSave_table(progressing->Handle(), table, file));
    EXPECT_EQ(later, (TReports{{1000, 1000}}));

    // A connection gone takes its handle out of the list.
    progressing.reset();
    Connection->SetOnProgress([&](TSQLQuovaConnection*, quint32 num0, quint32 num1) { later.emplace_back(num0, num1); });
    ASSERT_FALSE(cd_xSave_table(Connection->Handle(), table, file));
    // One report came from the save through progressing and one from Connection's own save. The
    // second must arrive although the other connection has been destroyed in between.
    EXPECT_EQ(later.size(), 2u);
}

} // namespace
