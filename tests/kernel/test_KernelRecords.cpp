#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/HostVarsTest.h"
#include "kernel/CursorTestSupport.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

namespace {

template <typename T>
QByteArray Le(T value)
{
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

class KernelRecords : public ::testing::Test {
protected:
    void SetUp() override { Cdp = Db.LoginSuperuser(); }

    tcursnum Open(const char* select)
    {
        tcursnum cursor = 0;
        EXPECT_FALSE(cd_Open_cursor_direct(Cdp, QString::fromUtf8(select), cursor)) << cd_Sz_error(Cdp);
        return cursor;
    }

    // A record's large value read whole by its length; "error N" when a
    // read fails.
    QByteArray ReadLarge(tcursnum cursor, trecnum at, int column)
    {
        uint32_t length = 0;
        if (cd_Read_len(Cdp, cursor, at, column, NOINDEX, length))
            return "error " + QByteArray::number(cd_Sz_error(Cdp));
        QByteArray whole(qsizetype(length), '\0');
        uint32_t count = 0;
        if (length > 0 && cd_Read_var(Cdp, cursor, at, column, NOINDEX, 0, length, whole.data(), count))
            return "error " + QByteArray::number(cd_Sz_error(Cdp));
        return whole.left(qsizetype(count));
    }

    test::TTestDatabase Db;
    cdp_t Cdp = nullptr;
};

// Each server type in the platform's encoding, with its null value; the
// bytes read, written into the row of nulls, give the same value again.
TEST_F(KernelRecords, ValueEncodings)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE hodnoty (b boolean, s smallint, i integer, l bigint, n numeric(9,2), "
                                "m numeric(14,2), r double precision, d date, t time, ts timestamp, te timestamp, v varchar(5), "
                                "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO hodnoty VALUES (true, -5, 123456, 9000000000, 12.34, -0.05, 2.5, '2026-12-16', "
                                "'10:20:30.5', '1900-01-01 00:00:00', '2033-08-18 06:28:15', 'Čáp')"));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO hodnoty (b) VALUES (NULL)"));
    struct Case {
        const char* Name;
        int Column;
        int Type;
        QByteArray Value;
        QByteArray Null;
    };
    const QByteArray nullInt32 = Le<int32_t>(INT32_MIN);
    const Case cases[] = {
        {"b", 1, 1, Le<uint8_t>(1), Le<uint8_t>(0x80)},
        {"s", 2, 3, Le<int16_t>(-5), Le<int16_t>(INT16_MIN)},
        {"i", 3, 4, Le<int32_t>(123456), nullInt32},
        {"l", 4, 46, Le<int64_t>(9000000000LL), Le<int64_t>(INT64_MIN)},
        {"n", 5, 4, Le<int32_t>(1234), nullInt32},
        {"m", 6, 46, Le<int64_t>(-5), Le<int64_t>(INT64_MIN)},
        {"r", 7, 6, Le<double>(2.5), Le<uint64_t>(0xFFEE4345D8E6CB89ull)},
        {"d", 8, 11, Le<uint32_t>(2026 * 372 + 11 * 31 + 15), Le<uint32_t>(0x80000000u)},
        {"t", 9, 12, Le<uint32_t>(37230500), Le<uint32_t>(0x80000000u)},
        {"ts", 10, 13, Le<uint32_t>(0), Le<uint32_t>(0x80000000u)},
        {"te", 11, 13, Le<uint32_t>(0xFFFFFFFFu), Le<uint32_t>(0x80000000u)},
        {"v", 12, 7, QByteArray(reinterpret_cast<const char*>(u"Čáp\0\0\0"), 12), QByteArray(12, 0)},
    };
    const tcursnum cursor = Open("SELECT b, s, i, l, n, m, r, d, t, ts, te, v FROM hodnoty ORDER BY _recnum");
    d_table* descriptor = cd_get_table_d(Cdp, cursor, CATEG_CURSOR);
    ASSERT_NE(descriptor, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const d_attr& attr = descriptor->attrs[size_t(c.Column - 1)];
        EXPECT_EQ(attr.type, c.Type);
        ASSERT_EQ(attr.size, c.Value.size());
        for (trecnum record : {0, 1}) {
            bool failed = false;
            const std::vector<char> bytes = test::ReadInd(Cdp, cursor, record, c.Column, attr.size, failed);
            ASSERT_FALSE(failed) << cd_Sz_error(Cdp);
            EXPECT_EQ(QByteArray(bytes.data(), attr.size).toHex(), (record == 0 ? c.Value : c.Null).toHex());
        }
        ASSERT_FALSE(cd_Write_ind(Cdp, cursor, 1, c.Column, NOINDEX, c.Value.constData(), int(c.Value.size()))) << cd_Sz_error(Cdp);
        const QByteArray compare = QByteArray("SELECT count(DISTINCT ") + c.Name + ") = 1 AND count(" + c.Name + ") = 2 FROM hodnoty";
        EXPECT_EQ(test::SqlValue(Cdp, compare.constData()), QStringLiteral("t"));
    }
    EXPECT_EQ(descriptor->record_size, 1 + 2 + 4 + 8 + 4 + 8 + 8 + 4 + 4 + 4 + 4 + 12);
    release_table_d(descriptor);

    // A text longer than the column refuses, and so does an impossible date.
    const std::vector<char> longText = test::Wide(QStringLiteral("dlouhé"), 6);
    EXPECT_TRUE(cd_Write_ind(Cdp, cursor, 1, 12, NOINDEX, longText.data(), int(longText.size())));
    const uint32_t badDate = 2026 * 372 + 1 * 31 + 30; // 31 February
    EXPECT_TRUE(cd_Write_ind(Cdp, cursor, 1, 8, NOINDEX, &badDate, 4));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_BAD_DATA);
}

// A moment the platform's timestamp cannot hold is refused, not read as
// another moment; the row around it stays readable.
TEST_F(KernelRecords, TimestampsOutsideTheirRangeAreRefused)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE udalosti (kdy timestamp, nazev varchar(10), "
                                "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    const char* const moments[] = {"1850-06-01 12:00:00", "2033-08-18 06:28:16", "1966-10-25 03:14:08",
                                   "1900-01-01 00:00:00"};
    for (const char* moment : moments)
        ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO udalosti VALUES ($1::timestamp, 'bitva')", {QString::fromLatin1(moment)}));
    const tcursnum cursor = Open("SELECT kdy, nazev FROM udalosti ORDER BY _recnum");
    for (trecnum record = 0; record < 4; ++record) {
        const bool fits = record == 3;
        SCOPED_TRACE(moments[record]);
        bool failed = false;
        const std::vector<char> value = test::ReadInd(Cdp, cursor, record, 1, 4, failed);
        EXPECT_EQ(failed, !fits);
        EXPECT_EQ(cd_Sz_error(Cdp), fits ? 0 : KSE_BAD_DATA);
        std::vector<char> whole(4 + 22, 0);
        EXPECT_EQ(cd_Read_record(Cdp, cursor, record, whole.data(), int(whole.size())), !fits);
        EXPECT_EQ(cd_Sz_error(Cdp), fits ? 0 : KSE_BAD_DATA);
        const std::vector<char> name = test::ReadInd(Cdp, cursor, record, 2, 22, failed);
        ASSERT_FALSE(failed) << cd_Sz_error(Cdp);
        EXPECT_EQ(test::WideText(name), QStringLiteral("bitva"));
    }
    bool failed = false;
    EXPECT_EQ(test::ValueAt<uint32_t>(test::ReadInd(Cdp, cursor, 3, 1, 4, failed)), 0u);
}

class KernelLargeValues : public KernelRecords {
protected:
    void SetUp() override
    {
        KernelRecords::SetUp();
        ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE dokument (nazev varchar(20), obsah bytea, poznamka text, "
                                    "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
        ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO dokument (nazev) VALUES ('smlouva')"));
        Cursor = Open("SELECT nazev, obsah, poznamka FROM dokument");
    }

    QByteArray ReadInPieces(int column, uint32_t piece)
    {
        uint32_t length = 0;
        EXPECT_FALSE(cd_Read_len(Cdp, Cursor, 0, column, NOINDEX, length));
        QByteArray whole;
        std::vector<char> buffer(piece);
        for (uint32_t offset = 0; offset < length; offset += piece) {
            uint32_t count = 0;
            EXPECT_FALSE(cd_Read_var(Cdp, Cursor, 0, column, NOINDEX, offset, piece, buffer.data(), count));
            EXPECT_EQ(count, std::min(piece, length - offset));
            whole.append(buffer.data(), count);
        }
        return whole;
    }

    tcursnum Cursor = 0;
};

TEST_F(KernelLargeValues, NullValueHasNothingToRead)
{
    for (int column : {2, 3}) {
        uint32_t length = 7;
        EXPECT_TRUE(cd_Read_len(Cdp, Cursor, 0, column, NOINDEX, length));
        EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_DATA);
        EXPECT_EQ(length, 0u);
        char buffer[4];
        uint32_t count = 7;
        EXPECT_TRUE(cd_Read_var(Cdp, Cursor, 0, column, NOINDEX, 0, 4, buffer, count));
        EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_DATA);
        EXPECT_EQ(count, 0u);
    }
    ASSERT_FALSE(cd_Write_lob(Cdp, Cursor, 0, 2, 0, nullptr));
    uint32_t length = 7;
    EXPECT_FALSE(cd_Read_len(Cdp, Cursor, 0, 2, NOINDEX, length)) << "an empty value is not null";
    EXPECT_EQ(length, 0u);
}

TEST_F(KernelLargeValues, BinaryWrittenAndReadInPieces)
{
    QByteArray whole(100000, Qt::Uninitialized);
    QRandomGenerator generator(42);
    for (char& byte : whole)
        byte = char(generator.bounded(256));
    for (qsizetype offset = 0; offset < whole.size(); offset += 7919) {
        const QByteArray piece = whole.mid(offset, 7919);
        ASSERT_FALSE(cd_Write_var(Cdp, Cursor, 0, 2, NOINDEX, uint32_t(offset), uint32_t(piece.size()), piece.constData()))
            << cd_Sz_error(Cdp);
    }
    EXPECT_EQ(ReadInPieces(2, 4096), whole);
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT md5(obsah) FROM dokument"),
        QString::fromLatin1(QCryptographicHash::hash(whole, QCryptographicHash::Md5).toHex()));

    // A piece past the end leaves zero bytes between; a length cuts.
    ASSERT_FALSE(cd_Write_var(Cdp, Cursor, 0, 2, NOINDEX, 100010, 2, "XY"));
    EXPECT_EQ(ReadInPieces(2, 65536), whole + QByteArray(10, 0) + "XY");
    ASSERT_FALSE(cd_Write_len(Cdp, Cursor, 0, 2, NOINDEX, 5));
    EXPECT_EQ(ReadInPieces(2, 3), whole.left(5));
}

// A whole value goes to the server as its bytes, not as hex text of twice
// their number (a document's content was held several times over).
TEST_F(KernelLargeValues, AWholeValueTravelsAsItsBytes)
{
    QByteArray whole(1 << 20, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& byte : whole)
        byte = char(generator.bounded(256));
    const QByteArray traced = test::Traced(Cdp, [&] {
        EXPECT_FALSE(cd_Write_lob(Cdp, Cursor, 0, 2, uint32_t(whole.size()), whole.constData())) << cd_Sz_error(Cdp);
    });
    const QRegularExpressionMatch bind =
        QRegularExpression(QStringLiteral("F\t(\\d+)\tBind\t")).match(QString::fromLatin1(traced));
    ASSERT_TRUE(bind.hasMatch());
    EXPECT_LT(bind.captured(1).toLongLong(), whole.size() + 1024);
    EXPECT_EQ(ReadInPieces(2, 65536), whole);
}

TEST_F(KernelLargeValues, TextPiecesAreUtf8Bytes)
{
    const QByteArray text = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy. ").repeated(500).toUtf8();
    ASSERT_FALSE(cd_Write_lob(Cdp, Cursor, 0, 3, uint32_t(text.size()), text.constData()));
    EXPECT_EQ(ReadInPieces(3, 1000), text);
    const QByteArray word = QStringLiteral("Kůň").toUtf8();
    ASSERT_FALSE(cd_Write_var(Cdp, Cursor, 0, 3, NOINDEX, 0, uint32_t(word.size()), word.constData()));
    EXPECT_TRUE(test::SqlValue(Cdp, "SELECT poznamka FROM dokument").startsWith(QStringLiteral("Kůňliš")));

    // A cursor whose rows are no table records reads its values from the row.
    const tcursnum summary = Open("SELECT string_agg(poznamka, '|') FROM dokument");
    uint32_t length = 0;
    ASSERT_FALSE(cd_Read_len(Cdp, summary, 0, 1, NOINDEX, length));
    char piece[6];
    uint32_t count = 0;
    ASSERT_FALSE(cd_Read_var(Cdp, summary, 0, 1, NOINDEX, 0, 6, piece, count));
    EXPECT_EQ(QByteArray(piece, int(count)), word + "l");
    EXPECT_TRUE(cd_Write_lob(Cdp, summary, 0, 1, 1, "x"));
    EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_RIGHT);
}

// A short value comes with its length asked of the server, and the reads
// of its pieces that follow take it: one round trip. A statement of the
// handle in between (here a write of the value) is read past: the pieces
// are the table's again. A long value's pieces are read from the table.
TEST_F(KernelLargeValues, AShortValueComesWithItsLength)
{
    const QByteArray kratka = QStringLiteral("Příliš žluťoučký kůň. ").repeated(10).toUtf8();
    const QByteArray dlouha = QByteArray("0123456789abcdef").repeated(5000);
    ASSERT_FALSE(test::Sql(Cdp, "UPDATE dokument SET poznamka = repeat('Příliš žluťoučký kůň. ', 10), "
                                "obsah = convert_to(repeat('0123456789abcdef', 5000), 'UTF8')"));
    const tcursnum cursor = Open("SELECT nazev, obsah, poznamka FROM dokument");
    std::vector<char> record(64);
    ASSERT_FALSE(cd_Read_record(Cdp, cursor, 0, record.data(), int(record.size()))) << cd_Sz_error(Cdp);
    // The value read from its start in pieces of the size given.
    const auto read = [&](int column, uint32_t piece, const std::function<void()>& between) {
        uint32_t length = 0;
        EXPECT_FALSE(cd_Read_len(Cdp, cursor, 0, column, NOINDEX, length)) << cd_Sz_error(Cdp);
        between();
        QByteArray whole;
        std::vector<char> buffer(piece);
        uint32_t count = piece;
        for (uint32_t offset = 0; offset < length && count == piece; offset += count) {
            count = 0;
            EXPECT_FALSE(cd_Read_var(Cdp, cursor, 0, column, NOINDEX, offset, piece, buffer.data(), count));
            whole.append(buffer.data(), count);
        }
        return whole;
    };
    const auto nothing = [] {};
    struct TCase {
        const char* Name;
        int Column;
        uint32_t Piece;
        QByteArray Value;
        int RoundTrips;
    };
    for (const TCase& c : {TCase{"short whole", 3, 100000, kratka, 1}, TCase{"short in pieces", 3, 37, kratka, 1},
             TCase{"long", 2, 100000, dlouha, 2}}) {
        SCOPED_TRACE(c.Name);
        ASSERT_FALSE(test::Sql(Cdp, "SELECT 1")); // the case's reads start anew
        QByteArray got;
        EXPECT_EQ(test::RoundTrips(Cdp, [&] { got = read(c.Column, c.Piece, nothing); }), c.RoundTrips);
        EXPECT_EQ(got, c.Value);
    }
    const QByteArray jina = QStringLiteral("Jiná").toUtf8();
    EXPECT_EQ(read(3, 100000,
                  [&] { ASSERT_FALSE(test::Sql(Cdp, "UPDATE dokument SET poznamka = $1", {QString::fromUtf8(jina)})); }),
        jina);
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
}

// A length asked reads the row's other large values with it, each short
// one whole: a reader of several (a mail's body and its structure) takes
// them in the one round trip, each as a piecewise read from the table gives
// it; one beyond the limit is read from the table, and that read or any
// other statement of the handle in between sends the reads to the table
// again.
TEST_F(KernelRecords, TheRowsShortLargeValuesComeTogether)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE zasilka (predmet varchar(20), b1 bytea, t1 text, b2 bytea, t2 text, "
                                "b3 bytea, t3 text, b4 bytea, t4 text, _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO zasilka VALUES ('dopis', convert_to(repeat('ab', 20), 'UTF8'), "
                                "repeat('Žluťoučký kůň. ', 30), '', '', NULL, NULL, "
                                "decode(repeat('00ff', 32768), 'hex'), repeat('x', 65537))"));
    const tcursnum cursor = Open("SELECT predmet, b1, t1, b2, t2, b3, t3, b4, t4 FROM zasilka");
    std::vector<char> record(64);
    ASSERT_FALSE(cd_Read_record(Cdp, cursor, 0, record.data(), int(record.size()))) << cd_Sz_error(Cdp);
    // The value (or "null") read from its start in pieces of the size given,
    // the statement given run before each read.
    const auto read = [&](int column, uint32_t piece, const std::function<void()>& before) {
        before();
        uint32_t length = 0;
        if (cd_Read_len(Cdp, cursor, 0, column, NOINDEX, length))
            return cd_Sz_error(Cdp) == KSE_NO_DATA ? QByteArray("null") : QByteArray("error");
        QByteArray whole;
        std::vector<char> buffer(piece);
        for (uint32_t offset = 0; offset < length; offset += piece) {
            before();
            uint32_t count = 0;
            if (cd_Read_var(Cdp, cursor, 0, column, NOINDEX, offset, piece, buffer.data(), count))
                return QByteArray("error");
            whole.append(buffer.data(), count);
        }
        return whole;
    };
    const auto nothing = [] {};
    const auto statement = [&] { ASSERT_FALSE(test::Sql(Cdp, "SELECT 1")); };
    std::map<int, QByteArray> fromTable;
    for (int column = 2; column <= 9; ++column)
        fromTable[column] = read(column, 1000, statement);
    EXPECT_EQ(fromTable[2], QByteArray("ab").repeated(20));
    EXPECT_EQ(fromTable[3], QStringLiteral("Žluťoučký kůň. ").repeated(30).toUtf8());
    EXPECT_EQ(fromTable[4], QByteArray());
    EXPECT_EQ(fromTable[5], QByteArray());
    EXPECT_EQ(fromTable[6], "null");
    EXPECT_EQ(fromTable[7], "null");
    EXPECT_EQ(fromTable[8], QByteArray::fromHex("00ff").repeated(32768));
    EXPECT_EQ(fromTable[9].size(), 65537);
    struct TCase {
        const char* Name;
        std::vector<int> Columns;
        int RoundTrips;
    };
    for (const TCase& c : {TCase{"all short", {3, 2, 4, 5, 6, 7, 8}, 1}, TCase{"one beyond the limit last", {2, 3, 9}, 2},
             TCase{"one beyond the limit between", {2, 9, 3}, 3}}) {
        SCOPED_TRACE(c.Name);
        statement();
        std::map<int, QByteArray> got;
        EXPECT_EQ(test::RoundTrips(Cdp, [&] {
            for (int column : c.Columns)
                got[column] = read(column, column == 9 ? 100000 : 37, nothing);
        }), c.RoundTrips);
        for (int column : c.Columns)
            EXPECT_EQ(got[column], fromTable[column]) << column;
    }
    // A value changed between the length and the reads is read anew.
    uint32_t length = 0;
    ASSERT_FALSE(cd_Read_len(Cdp, cursor, 0, 2, NOINDEX, length));
    ASSERT_FALSE(test::Sql(Cdp, "UPDATE zasilka SET t1 = 'jiný', b2 = 'x'"));
    EXPECT_EQ(read(3, 37, nothing), QStringLiteral("jiný").toUtf8());
    EXPECT_EQ(read(4, 37, nothing), "x");
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
}

// A record of a cursor over two tables reads the large values of both rows
// with the first length asked; a row of the other table gone since reads
// as gone, as read alone.
TEST_F(KernelRecords, TheLargeValuesOfAJoinedRecordComeTogether)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE objekt (id integer, popis text, _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE posta (id_objekt integer, struktura text, zprava bytea, "
                                "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO objekt VALUES (1, 'Tělo zprávy'), (2, 'Druhá')"));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO posta VALUES (1, 'multipart/mixed', '\\x0102'), (2, 'text/plain', '')"));
    const tcursnum cursor =
        Open("SELECT o.id, o.popis, p.struktura, p.zprava FROM objekt o JOIN posta p ON p.id_objekt = o.id ORDER BY o.id");
    std::vector<char> record(64);
    const auto read = [&](trecnum at, int column) { return ReadLarge(cursor, at, column); };
    ASSERT_FALSE(cd_Read_record(Cdp, cursor, 0, record.data(), int(record.size()))) << cd_Sz_error(Cdp);
    std::map<int, QByteArray> got;
    EXPECT_EQ(test::RoundTrips(Cdp, [&] {
        for (int column : {2, 3, 4})
            got[column] = read(0, column);
    }), 1);
    EXPECT_EQ(got[2], QStringLiteral("Tělo zprávy").toUtf8());
    EXPECT_EQ(got[3], "multipart/mixed");
    EXPECT_EQ(got[4], QByteArray("\x01\x02"));
    ASSERT_FALSE(cd_Read_record(Cdp, cursor, 1, record.data(), int(record.size()))) << cd_Sz_error(Cdp);
    ASSERT_FALSE(test::Sql(Cdp, "DELETE FROM posta WHERE id_objekt = 2"));
    EXPECT_EQ(read(1, 2), QStringLiteral("Druhá").toUtf8());
    EXPECT_EQ(read(1, 3), "error " + QByteArray::number(KSE_TABLE_RECORD_GONE));
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
}

// A row read by its key (a viewer's record, read whole from the query's
// second open on) brings its short large values: the lengths and pieces its
// controls ask then cost the handle no round trip, each as the table gives
// it. A null is the row's; a value beyond the limit has its length asked of
// the table, and its pieces read there. A statement of the handle in between
// sends the reads to the table again, which has the value written since.
TEST_F(KernelRecords, ARowReadByItsKeyBringsItsShortLargeValues)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE dopis (id integer PRIMARY KEY, predmet varchar(20), telo text, priloha bytea, "
                                "zdroj text, poznamka text, _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO dopis (id, predmet, telo, priloha, zdroj) VALUES "
                                "(1, 'Poptávka', repeat('Prosíme o nabídku. ', 20), '\\x0102', repeat('x', 65537)), "
                                "(2, 'Odpověď', 'Nabízíme', '', 'krátký')"));
    const QByteArray telo = QStringLiteral("Prosíme o nabídku. ").repeated(20).toUtf8();
    const QByteArray zadna = "error " + QByteArray::number(KSE_NO_DATA);
    // The record of the mail, read as a viewer's dataset reads it.
    const auto open = [&](int id) {
        test::THostVars vars;
        vars.Add("Id", HV_INPUT, KT_INT32);
        vars.Set("Id", QByteArray::number(id).constData());
        uint32_t results[SQL_RESULT_COUNT];
        EXPECT_FALSE(cd_Plan_cursors_by_key(Cdp, true));
        EXPECT_FALSE(cd_SQL_host_execute(Cdp, QStringLiteral("SELECT predmet, telo, priloha, zdroj, poznamka FROM dopis WHERE id = :<Id"),
                                         results, vars.Data(), vars.Count()))
            << cd_Sz_error(Cdp);
        EXPECT_FALSE(cd_Plan_cursors_by_key(Cdp, false));
        const tcursnum cursor = tcursnum(int32_t(results[0]));
        std::vector<char> record(64);
        EXPECT_FALSE(cd_Read_record(Cdp, cursor, 0, record.data(), int(record.size()))) << cd_Sz_error(Cdp);
        return cursor;
    };
    struct TCase {
        const char* Name;
        int Id;
        std::vector<std::pair<int, QByteArray>> Values;
        int RoundTrips;
    };
    const TCase cases[] = {
        {"the first open, declared", 1, {{2, telo}, {3, QByteArray("\x01\x02", 2)}}, 1},
        {"read whole", 1, {{2, telo}, {3, QByteArray("\x01\x02", 2)}, {5, zadna}}, 0},
        {"another key", 2, {{3, QByteArray()}, {2, QStringLiteral("Nabízíme").toUtf8()}, {4, "krátký"}}, 0},
        {"one beyond the limit", 1, {{2, telo}, {4, QByteArray(65537, 'x')}}, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const tcursnum cursor = open(c.Id);
        std::map<int, QByteArray> got;
        EXPECT_EQ(test::RoundTrips(Cdp, [&] {
            for (const auto& [column, value] : c.Values)
                got[column] = ReadLarge(cursor, 0, column);
        }), c.RoundTrips);
        for (const auto& [column, value] : c.Values)
            EXPECT_EQ(got[column], value) << column;
        EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
    }
    const tcursnum cursor = open(1);
    ASSERT_FALSE(test::Sql(Cdp, "UPDATE dopis SET telo = 'Jiné tělo' WHERE id = 1"));
    EXPECT_EQ(ReadLarge(cursor, 0, 2), QStringLiteral("Jiné tělo").toUtf8());
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
}

// The reads of the records' large values, short ones with their lengths and
// the pieces of a long one, are each one statement the session prepared
// once, whatever the record: the server does not plan them at every record.
// Each record still reads its own values.
TEST_F(KernelRecords, TheLargeValuesOfEveryRecordArePlannedOnce)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE priloha (nazev varchar(20), popis text, data bytea, "
                                "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO priloha (nazev, popis, data) SELECT 'p' || i, 'Příloha č. ' || i, "
                                "CASE WHEN i = 3 THEN decode(repeat('ab', 70000), 'hex') ELSE decode(lpad(to_hex(i), 2, '0'), 'hex') END "
                                "FROM generate_series(1, 5) i"));
    const tcursnum cursor = Open("SELECT nazev, popis, data FROM priloha ORDER BY _recnum");
    std::vector<char> record(64);
    for (trecnum at = 0; at < 5; ++at) {
        SCOPED_TRACE(at);
        ASSERT_FALSE(cd_Read_record(Cdp, cursor, at, record.data(), int(record.size()))) << cd_Sz_error(Cdp);
        EXPECT_EQ(ReadLarge(cursor, at, 2), QStringLiteral("Příloha č. %1").arg(at + 1).toUtf8());
        EXPECT_EQ(ReadLarge(cursor, at, 3), at == 2 ? QByteArray::fromHex("ab").repeated(70000) : QByteArray(1, char(at + 1)));
    }
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM pg_prepared_statements WHERE statement LIKE '%octet_length(\"popis\"%'"),
              "1");
    EXPECT_EQ(test::SqlValue(Cdp, "SELECT count(*) FROM pg_prepared_statements WHERE statement LIKE '%substring(%priloha%'"),
              "1");
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
}

// A computed text of no length (a large value that is no table column's)
// comes whole with its row: an editable list reads its pieces from the row
// as read, so a page costs no statement however many rows it has. A record
// written through the cursor since is read again, with its value anew.
TEST_F(KernelRecords, AComputedLargeValueComesWithItsRow)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE polozka (kod varchar(10), mnozstvi integer, "
                                "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO polozka (kod, mnozstvi) SELECT 'K' || g, g FROM generate_series(1, 200) g"));
    const tcursnum cursor = Open("SELECT kod, mnozstvi, kod || '/' || mnozstvi AS popis FROM polozka ORDER BY mnozstvi");
    std::vector<char> record(64);
    // The computed text of a record, read as a list's dataset reads it:
    // the record, the value's length, its bytes.
    const auto text = [&](trecnum at) {
        uint32_t length = 0;
        char piece[32] = {};
        uint32_t count = 0;
        const bool failed = cd_Read_record(Cdp, cursor, at, record.data(), int(record.size()))
            || cd_Read_len(Cdp, cursor, at, 3, NOINDEX, length)
            || cd_Read_var(Cdp, cursor, at, 3, NOINDEX, 0, length, piece, count);
        return failed ? QStringLiteral("error %1").arg(cd_Sz_error(Cdp)) : QString::fromUtf8(piece, int(count));
    };
    for (const auto& [first, end] : {std::pair<trecnum, trecnum>{0, 10}, {10, 150}}) {
        SCOPED_TRACE(end - first);
        const int statements = test::RoundTrips(Cdp, [&] {
            for (trecnum at = first; at < end; ++at)
                EXPECT_EQ(text(at), QStringLiteral("K%1/%1").arg(at + 1));
        });
        EXPECT_EQ(statements, 0);
    }
    const int32_t fifty = 50;
    const t_column_val_descr edit[] = {{2, &fifty, 4}};
    ASSERT_FALSE(cd_Write_record_ex(Cdp, cursor, 1, 1, edit)) << cd_Sz_error(Cdp);
    EXPECT_EQ(text(1), QStringLiteral("K2/50"));
    EXPECT_EQ(text(2), QStringLiteral("K3/3"));
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));
}

// The length of a table's large value comes with its record read again (a
// viewer's memo asks it once the record is read): no statement of its own.
// A window row's snapshot may be older than the table its pieces come
// from, so its length is the table's: a value another login lengthened
// after the open reads whole; a null is the row's. A value written through
// the cursor, or changed by another login and read again with its record,
// has its new length; a table's record is asked directly.
TEST_F(KernelRecords, TheLengthOfALargeValueComesWithItsRow)
{
    ASSERT_FALSE(test::Sql(Cdp, "CREATE TABLE spis (kod varchar(10), text text, data bytea, "
                                "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    ASSERT_FALSE(test::Sql(Cdp, "INSERT INTO spis (kod, text, data) SELECT 'K' || g, repeat('ž', g), "
                                "CASE WHEN g % 2 = 1 THEN decode(repeat('ab', g), 'hex') END FROM generate_series(1, 100) g"));
    const tcursnum cursor = Open("SELECT kod, text, data FROM spis ORDER BY _recnum");
    // The length of a record's value, -1 for a null value.
    const auto length = [&](tcursnum of, trecnum at, int column) {
        uint32_t bytes = 0;
        if (!cd_Read_len(Cdp, of, at, column, NOINDEX, bytes))
            return qint64(bytes);
        EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_DATA);
        return qint64(-1);
    };
    std::vector<char> record(32);
    const auto readAll = [&] {
        for (trecnum at = 0; at < 80; ++at) {
            SCOPED_TRACE(at);
            ASSERT_FALSE(cd_Read_record(Cdp, cursor, at, record.data(), int(record.size()))) << cd_Sz_error(Cdp);
            EXPECT_EQ(length(cursor, at, 2), 2 * (at + 1));
            EXPECT_EQ(length(cursor, at, 3), at % 2 == 0 ? at + 1 : -1);
        }
    };
    readAll();
    // A record handed out already is read again, and its lengths come with it.
    ASSERT_FALSE(cd_Read_record(Cdp, cursor, 4, record.data(), int(record.size()))) << cd_Sz_error(Cdp);
    EXPECT_EQ(test::RoundTrips(Cdp, [&] {
        ASSERT_FALSE(cd_Read_record(Cdp, cursor, 4, record.data(), int(record.size()))) << cd_Sz_error(Cdp);
        EXPECT_EQ(length(cursor, 4, 2), 10);
        EXPECT_EQ(length(cursor, 4, 3), 5);
    }), 1);

    cdp_t other = Db.LoginSuperuser();
    ASSERT_FALSE(test::Sql(other, "UPDATE spis SET text = repeat('ž', 200) WHERE kod = 'K86'"));
    ASSERT_FALSE(cd_Read_record(Cdp, cursor, 85, record.data(), int(record.size()))) << cd_Sz_error(Cdp);
    ASSERT_EQ(length(cursor, 85, 2), 400);
    std::vector<char> text(400);
    uint32_t got = 0;
    ASSERT_FALSE(cd_Read_var(Cdp, cursor, 85, 2, NOINDEX, 0, 400, text.data(), got)) << cd_Sz_error(Cdp);
    EXPECT_EQ(QString::fromUtf8(text.data(), qsizetype(got)), QString(200, QChar(0x17E)));

    // A null in a window row is the snapshot's value, with no pieces to
    // read: no statement, also when another login has set a value since.
    ASSERT_FALSE(test::Sql(other, "UPDATE spis SET data = '\\x01' WHERE kod = 'K92'"));
    ASSERT_FALSE(cd_Read_record(Cdp, cursor, 91, record.data(), int(record.size()))) << cd_Sz_error(Cdp);
    EXPECT_EQ(test::RoundTrips(Cdp, [&] { EXPECT_EQ(length(cursor, 91, 3), -1); }), 0);

    ASSERT_FALSE(cd_Write_lob(Cdp, cursor, 3, 2, 3, "abc")) << cd_Sz_error(Cdp);
    EXPECT_EQ(length(cursor, 3, 2), 3);
    for (int read = 0; read < 2; ++read) {
        ASSERT_FALSE(cd_Read_record(Cdp, cursor, 78, record.data(), int(record.size()))) << cd_Sz_error(Cdp);
        if (read == 0) {
            ASSERT_FALSE(test::Sql(other, "UPDATE spis SET text = 'xy', data = NULL WHERE kod = 'K79'"));
        }
    }
    EXPECT_EQ(length(cursor, 78, 2), 2);
    EXPECT_EQ(length(cursor, 78, 3), -1);
    EXPECT_FALSE(cd_Close_cursor(Cdp, cursor));

    tobjnum spis = NOOBJECT;
    ASSERT_FALSE(cd_Find_object(Cdp, QStringLiteral("spis"), CATEG_TABLE, spis));
    const trecnum k7 = trecnum(test::SqlValue(Cdp, "SELECT _recnum FROM spis WHERE kod = 'K7'").toInt());
    EXPECT_EQ(length(spis, k7, 2), 14);
    EXPECT_EQ(length(spis, k7, 3), 7);
}

} // namespace

// The outer side of a LEFT JOIN that matched nothing has no table record:
// its values read as null, also when the record is read again from its
// tables, and it translates to no record.
TEST_F(KernelRecords, OuterSideOfAnUnmatchedJoinReadsAsNull)
{
    for (const char* sql : {"CREATE TABLE polozka (id integer, _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
                            "CREATE TABLE poznamka (polozka integer, text text, kod varchar(10), "
                            "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
                            "INSERT INTO polozka (id) VALUES (1), (2)",
                            "INSERT INTO poznamka (polozka, text, kod) VALUES (1, 'první', 'A')"})
        ASSERT_FALSE(test::Sql(Cdp, sql)) << sql;
    const tcursnum cursor = Open("SELECT p.id, n.text, n.kod FROM polozka p LEFT JOIN poznamka n ON n.polozka = p.id ORDER BY p.id");
    std::vector<char> record(256);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass ? "read again from the tables" : "read from the window");
        ASSERT_FALSE(cd_Read_record(Cdp, cursor, 1, record.data(), int(record.size()))) << cd_Sz_error(Cdp);
        EXPECT_EQ(test::ValueAt<int32_t>(record), 2);
        EXPECT_EQ(test::WideText(record, 4), QString());
        uint32_t length = 7;
        EXPECT_TRUE(cd_Read_len(Cdp, cursor, 1, 2, NOINDEX, length));
        EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_DATA);
        char piece[8];
        uint32_t count = 7;
        EXPECT_TRUE(cd_Read_var(Cdp, cursor, 1, 2, NOINDEX, 0, sizeof piece, piece, count));
        EXPECT_EQ(cd_Sz_error(Cdp), KSE_NO_DATA);
        EXPECT_EQ(count, 0u);
        ASSERT_FALSE(cd_Read_len(Cdp, cursor, 0, 2, NOINDEX, length)) << cd_Sz_error(Cdp);
        EXPECT_EQ(length, uint32_t(QStringLiteral("první").toUtf8().size()));
    }
    trecnum translated = 0;
    ASSERT_FALSE(cd_Translate(Cdp, cursor, 1, 1, translated)) << cd_Sz_error(Cdp);
    EXPECT_EQ(translated, NORECNUM);
    ASSERT_FALSE(cd_Translate(Cdp, cursor, 1, 0, translated));
    EXPECT_NE(translated, NORECNUM);
}
