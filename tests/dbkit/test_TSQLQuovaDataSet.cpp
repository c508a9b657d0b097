/*
 * Checks how TSQLQuovaDataSet builds its SELECT, opens it, moves over the records, posts changes
 * and holds record locks. The plain tests compare SELECT text and need no connection. The fixture
 * tests work through Connection on the goods table zbozi, where the row with id n has nazev Zn and
 * mnozstvi 10n, so expected sums and counts follow from the ids. Admin is used beside the dataset
 * to prepare tables, change rows behind its back and read what was really stored. test::Sql gives
 * a false value on success, hence the ASSERT_FALSE around it. The last two groups derive their own
 * fixtures, for large values and for locks.
 */
#include "dbkit/TSQLQuovaDataSet.h"

#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "dbkit/TSQLQuovaBlobStream.h"
#include "dbkit/support/DataSetFixture.h"
#include "dbkit/support/Raised.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TNumericFields.h"
#include "platform/data/TStringFields.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// BuildSelect runs here on a dataset without a connection, so only the text of the query decides.
// A query is put into a subselect when its own outer clauses would not take the added one;
// otherwise the clause is simply appended.
TEST(SQLQuovaDataSetSelect, WrapsTheQueryOnlyWhereItsOwnClausesWouldClash)
{
    struct TCase {
        const char* Query;
        const char* Filter;
        const char* Order;
        const char* Expected;
    };
    // The filter forces wrapping after a WHERE, GROUP BY or UNION, the order after an ORDER BY or
    // LIMIT. A UNION with only an order stays bare, because a trailing ORDER BY already sorts the
    // whole union. Words inside literals, backquoted names, comments and parentheses do not count
    // as clauses, and WHERE directly followed by a parenthesis does. The closing parenthesis
    // stands on its own line only when a filter follows; the exact line breaks are part of the
    // comparison.
    const TCase cases[] = {
        {"SELECT * FROM t WHERE a=1", "b=2", "",
         "SELECT * FROM (\r\nSELECT * FROM t WHERE a=1\r\n)\r\n WHERE \r\n(b=2)"},
        {"SELECT * FROM t ORDER BY a", "", "b",
         "SELECT * FROM (\r\nSELECT * FROM t ORDER BY a)\r\n ORDER BY b"},
        {"SELECT * FROM t ORDER BY a", "b=2", "b",
         "SELECT * FROM (\r\nSELECT * FROM t ORDER BY a\r\n)\r\n WHERE \r\n(b=2)\r\n ORDER BY b"},
        {"SELECT * FROM t WHERE(a=1)", "b=2", "",
         "SELECT * FROM (\r\nSELECT * FROM t WHERE(a=1)\r\n)\r\n WHERE \r\n(b=2)"},
        {"SELECT a AS `WHERE` FROM t WHERE a=1", "b=2", "",
         "SELECT * FROM (\r\nSELECT a AS `WHERE` FROM t WHERE a=1\r\n)\r\n WHERE \r\n(b=2)"},
        {"SELECT 'WHERE x ORDER BY y LIMIT 1' AS w FROM t", "b=2", "c",
         "SELECT 'WHERE x ORDER BY y LIMIT 1' AS w FROM t\r\n WHERE \r\n(b=2)\r\n ORDER BY c"},
        {"SELECT a /* ORDER BY a */ FROM t -- LIMIT 1\n", "", "c",
         "SELECT a /* ORDER BY a */ FROM t -- LIMIT 1\n\r\n ORDER BY c"},
        {"SELECT `ORDER DATE`, nowhere FROM t", "b=2", "",
         "SELECT `ORDER DATE`, nowhere FROM t\r\n WHERE \r\n(b=2)"},
        {"SELECT * FROM (SELECT * FROM u WHERE b > 1 ORDER BY b LIMIT 3) x", "b=2", "c",
         "SELECT * FROM (SELECT * FROM u WHERE b > 1 ORDER BY b LIMIT 3) x\r\n WHERE \r\n(b=2)\r\n ORDER BY c"},
        {"SELECT a FROM t UNION SELECT a FROM u", "a=2", "a",
         "SELECT * FROM (\r\nSELECT a FROM t UNION SELECT a FROM u\r\n)\r\n WHERE \r\n(a=2)\r\n ORDER BY a"},
        {"SELECT a FROM t UNION SELECT a FROM u", "", "a", "SELECT a FROM t UNION SELECT a FROM u\r\n ORDER BY a"},
        {"SELECT a, count(*) AS n FROM t GROUP BY a", "n>1", "",
         "SELECT * FROM (\r\nSELECT a, count(*) AS n FROM t GROUP BY a\r\n)\r\n WHERE \r\n(n>1)"},
        {"SELECT * FROM t LIMIT 5, 10", "", "c", "SELECT * FROM (\r\nSELECT * FROM t LIMIT 5, 10)\r\n ORDER BY c"},
        {"SELECT * FROM t", "b=2", "c DESC", "SELECT * FROM t\r\n WHERE \r\n(b=2)\r\n ORDER BY c DESC"},
        {"SELECT * FROM t LIMIT 5", "", "c", "SELECT * FROM (\r\nSELECT * FROM t LIMIT 5)\r\n ORDER BY c"},
        {"select * from t where\ta=1", "", "", "select * from t where\ta=1"},
    };
    for (const TCase& c : cases) {
        TSQLQuovaDataSet data;
        data.SetCommandText(QString::fromUtf8(c.Query));
        data.SetFilter(QString::fromUtf8(c.Filter));
        // Filtered and Ordered are switched on in every case, also where the text is empty. An
        // empty filter or order therefore must add no clause at all: the last case comes back
        // unchanged, with its lower-case words and its tab.
        data.SetFilteredValue(true);
        data.SetOrder(QString::fromUtf8(c.Order));
        data.SetOrdered(true);
        EXPECT_EQ(data.BuildSelect(), QString::fromUtf8(c.Expected)) << c.Query;
    }
}

// In table mode the command text is a name, not a statement. It is split at the dot and each part
// is quoted by itself, because one pair of quotes around SKLAD.ZBOZI would name a single object
// with a dot in it.
TEST(SQLQuovaDataSetSelect, TableWithSchemaAndTwoFields)
{
    TSQLQuovaDataSet data;
    data.SetCommandType(TSQLQuovaCmdType::dsctTable);
    data.SetCommandText(QStringLiteral("SKLAD.ZBOZI"));
    // Fields attached before any open supply the column list, in the order in which they were
    // attached.
    for (const char* name : {"KOD", "NAZEV"}) {
        auto* field = new TStringField(&data);
        field->SetFieldName(QString::fromLatin1(name));
        field->SetDataSet(&data);
    }
    EXPECT_EQ(data.BuildSelect(), QStringLiteral("SELECT `KOD`,`NAZEV` FROM `SKLAD`.`ZBOZI`"));
}

// Table names run to the server's 63 characters, also after a schema.
TEST_F(SQLQuovaDataSet, TableOfTheServersLongestName)
{
    // The fixed part has 44 characters and the padding 19, together 63. PostgreSQL cuts longer
    // identifiers, and with ASCII letters its limit in bytes is the same number of characters.
    const QString name = QStringLiteral("zbozi_s_nejdelsim_jmenem_jake_server_dovoli_") + QString(19, u'x');
    ASSERT_EQ(name.size(), 63);
    // CREATE TABLE AS takes its columns from the query and cannot declare an identity column, so
    // _recnum is added by a second statement. The tables that these tests open through a dataset
    // are given this column.
    for (const QString& sql : {QStringLiteral("CREATE TABLE ") + name + QStringLiteral(" AS SELECT id, nazev FROM zbozi WHERE id <= 3"),
                               QStringLiteral("ALTER TABLE ") + name
                                   + QStringLiteral(" ADD COLUMN _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE")})
        ASSERT_FALSE(test::Sql(Admin, sql.toUtf8().constData())) << sql.toStdString();
    const QString schema = ServerValue("SELECT current_schema()");
    for (const QString& text : {name, schema + u'.' + name}) {
        SCOPED_TRACE(text.toStdString());
        auto data = MakeDataSet(text);
        data->SetCommandType(TSQLQuovaCmdType::dsctTable);
        // Only the end is compared, since the second round has the quoted schema in front of the
        // table name.
        EXPECT_TRUE(data->BuildSelect().endsWith(u'`' + name + u'`'));
        data->Open();
        EXPECT_EQ(data->RecordCount(), 3);
        data->Last();
        data->Edit();
        data->FieldByName(QStringLiteral("nazev"))->SetAsString(QStringLiteral("změněno"));
        data->Post();
        EXPECT_EQ(test::SqlValue(Admin, QStringLiteral("SELECT nazev FROM %1 WHERE id = 3").arg(name).toUtf8().constData()),
                  QStringLiteral("změněno"));
    }
}

TEST_F(SQLQuovaDataSet, OpensReadsAndCounts)
{
    Data->Open();
    EXPECT_EQ(Data->RecordCount(), 10);
    EXPECT_EQ(Ids(Data.get()), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // Placing the dataset on the first record here keeps the reads below independent of where Ids
    // leaves it.
    Data->First();
    EXPECT_EQ(Data->FieldByName(QStringLiteral("nazev"))->AsString(), QStringLiteral("Z1"));
    EXPECT_EQ(Data->FieldByName(QStringLiteral("cena"))->AsCurrency(), Currency::FromDouble(1.25));
    EXPECT_EQ(Data->FieldByName(QStringLiteral("cena"))->DataType(), TFieldType::ftBCD);
    Data->Last();
    EXPECT_EQ(Data->FieldByName(QStringLiteral("id"))->AsInteger(), 10);
    // RecNo counts from 1, so the last of ten records answers 10, while the kernel's cursor
    // records count from 0.
    EXPECT_EQ(Data->RecNo(), 10);
}

// A reopen over another statement reads every column through fields made
// for it (a column more, fewer, another order, another type); nothing set
// on the fields before stays.
TEST_F(SQLQuovaDataSet, AReopenOverAnotherShapeReadsThroughNewFields)
{
    struct TCase {
        const char* Sql;
        int Columns;
        const char* Field;
        const char* Value;
    };
    // Each row changes the shape left by the one before: a computed column more, then only two
    // columns in another order, then the aliases swapped. In the swapped case id is a text column
    // holding Z2 and nazev a number, so a field kept by its name would read the wrong type.
    const TCase cases[] = {
        {"SELECT id, nazev, mnozstvi, cena FROM zbozi WHERE id = 2", 4, "nazev", "Z2"},
        {"SELECT id, nazev, mnozstvi, cena, mnozstvi * 2 AS dvakrat FROM zbozi WHERE id = 2", 5, "dvakrat", "40"},
        {"SELECT cena, id FROM zbozi WHERE id = 2", 2, "id", "2"},
        {"SELECT nazev AS id, id AS nazev FROM zbozi WHERE id = 2", 2, "id", "Z2"},
        {"SELECT id, nazev, mnozstvi, cena FROM zbozi WHERE id = 2", 4, "mnozstvi", "20"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Sql);
        // The dataset is closed before it gets the new statement, so each round goes through a
        // complete open.
        Data->Close();
        Data->SetCommandText(QString::fromUtf8(c.Sql));
        Data->Open();
        ASSERT_EQ(Data->FieldCount(), c.Columns);
        for (int i = 0; i < Data->FieldCount(); ++i) {
            TField* field = Data->Fields()[i];
            const TFieldDef* def = Data->FieldDefs()->Find(field->FieldName());
            EXPECT_EQ(field->DataType(), def->DataType()) << field->FieldName().toStdString();
            EXPECT_EQ(field->FieldNo(), i + 1);
            EXPECT_EQ(field->DisplayLabel(), field->FieldName());
            EXPECT_TRUE(field->Visible());
            // These two settings are marks for the next round. If a field object or its properties
            // survived the reopen, the checks of DisplayLabel and Visible above would find Popis
            // and false there.
            field->SetDisplayLabel(QStringLiteral("Popis"));
            field->SetVisible(false);
        }
        EXPECT_EQ(Data->FieldByName(QString::fromLatin1(c.Field))->AsString(), QString::fromUtf8(c.Value));
    }
}

// Whole numbers and decimals are read straight from the record buffer; they
// must answer what the variant of the same field holds, null included, in
// every state that reads another buffer.
TEST_F(SQLQuovaDataSet, NumbersReadStraightAreTheVariantsNumbers)
{
    // The record buffer is read with a different width for each of these types, so smallint,
    // integer and bigint have a column each, and decimals come with two and with four places.
    ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE cisla (poradi integer, i2 smallint, i4 integer, i8 bigint, "
                                  "n2 numeric(12,2), n4 numeric(10,4), "
                                  "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    // The first record has a bigint beyond 32 bits and the smallest negative step of four
    // decimals, the second is all null, and the third holds values at or near the ends of the
    // ranges, such as 2147483647, the largest 32-bit integer.
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO cisla VALUES (1, 7, -2, 9000000000, 12.34, -0.0001), "
                                  "(2, NULL, NULL, NULL, NULL, NULL), (3, -32767, 2147483647, -9000000000000000000, "
                                  "-9999999999.99, 999999.9999)"));
    auto data = MakeDataSet(QStringLiteral("SELECT poradi, i2, i4, i8, n2, n4 FROM cisla ORDER BY poradi"));
    data->Open();
    // Compares the direct getters with the variant of the same field on the current record. An
    // empty variant converts to 0 and to a default Currency, so on the null record the direct
    // getters have to give those values too, not bytes left in the buffer.
    const auto same = [&](const char* context) {
        SCOPED_TRACE(context);
        for (const char* name : {"i2", "i4", "i8"}) {
            const TField* field = data->FieldByName(QLatin1String(name));
            EXPECT_EQ(field->AsLargeInt(), field->AsVariant().toLongLong()) << name;
        }
        for (const char* name : {"n2", "n4"}) {
            const TField* field = data->FieldByName(QLatin1String(name));
            EXPECT_EQ(field->AsCurrency(), field->AsVariant().value<Currency>()) << name;
        }
    };
    for (data->First(); !data->Eof(); data->Next())
        same(qPrintable(QStringLiteral("record %1").arg(data->RecNo())));
    data->First();
    EXPECT_EQ(data->FieldByName(QStringLiteral("i8"))->AsLargeInt(), 9000000000LL);
    // Currency keeps four decimals in a whole number, so -0.0001 is the raw value -1. Comparing
    // the raw value leaves no room for rounding through a double.
    EXPECT_EQ(data->FieldByName(QStringLiteral("n4"))->AsCurrency(), Currency::FromRaw(-1));
    data->Edit();
    data->FieldByName(QStringLiteral("i4"))->SetAsInteger(77);
    data->FieldByName(QStringLiteral("n2"))->SetAsCurrency(Currency::FromDouble(5.5));
    // The same comparison now runs on the edited record, where i4 and n2 carry new values and the
    // other columns still have the stored ones.
    same("edited");
    EXPECT_EQ(data->FieldByName(QStringLiteral("i4"))->AsInteger(), 77);
    // The old value comes from the stored record, so it stays -2 while the field already answers
    // 77.
    EXPECT_EQ(data->FieldByName(QStringLiteral("i4"))->OldValue().toInt(), -2);
    // A handler that checks a new value reads that value, not the record's.
    TField* i4 = data->FieldByName(QStringLiteral("i4"));
    int validated = 0;
    i4->OnValidate = [&](TField* sender) { validated = sender->AsInteger(); };
    i4->SetAsInteger(78);
    EXPECT_EQ(validated, 78);
    data->Cancel();
    // Cancel drops both 77 and 78, and the getter reads the stored record again.
    EXPECT_EQ(i4->AsInteger(), -2);
}

// Follows the same plan as the test of numbers, for text: each state must give the direct getter
// and the variant the same string.
TEST_F(SQLQuovaDataSet, TextReadStraightIsTheVariantsText)
{
    ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE texty (poradi integer, t varchar(16), "
                                  "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    // The first text has 13 characters but takes 19 bytes in UTF-8, since six of its letters need
    // two bytes. It fits varchar(16), which counts characters, and would be cut by a buffer that
    // took 16 for bytes. The other rows tell an empty text, a null and a short text apart.
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO texty VALUES (1, 'Žluťoučký kůň'), (2, ''), (3, NULL), (4, 'ab')"));
    auto data = MakeDataSet(QStringLiteral("SELECT poradi, t FROM texty ORDER BY poradi"));
    data->Open();
    TField* t = data->FieldByName(QStringLiteral("t"));
    QStringList texts;
    for (data->First(); !data->Eof(); data->Next()) {
        EXPECT_EQ(t->AsString(), t->AsVariant().toString()) << data->RecNo();
        // In Qt a null QString equals an empty one, so the comparison of texts cannot see a
        // difference between them. This line asks for more: the string is null exactly when the
        // field says it is null.
        EXPECT_EQ(t->AsString().isNull(), t->IsNull()) << data->RecNo();
        texts << t->AsString();
    }
    EXPECT_EQ(texts, QStringList({QStringLiteral("Žluťoučký kůň"), QString(), QString(), QStringLiteral("ab")}));
    // An edited value and a value under validation are read as they stand.
    data->First();
    data->Edit();
    t->SetAsString(QStringLiteral("čaj"));
    EXPECT_EQ(t->AsString(), QStringLiteral("čaj"));
    EXPECT_EQ(t->OldValue().toString(), QStringLiteral("Žluťoučký kůň"));
    QString validated;
    t->OnValidate = [&](TField* sender) { validated = sender->AsString(); };
    t->SetAsString(QStringLiteral("káva"));
    EXPECT_EQ(validated, QStringLiteral("káva"));
    data->Cancel();
    EXPECT_EQ(t->AsString(), QStringLiteral("Žluťoučký kůň"));
}

// The numbers name the reason an open is refused: 800 without a connection object, 805 without a
// command text and 801 when the connection is there but not connected.
TEST_F(SQLQuovaDataSet, ErrorsBeforeOpening)
{
    // This dataset is created directly and not by MakeDataSet, so that nothing gives it a
    // connection.
    TSQLQuovaDataSet alone;
    alone.SetCommandText(QStringLiteral("SELECT 1"));
    EXPECT_EQ(test::RaisedNumber([&] { alone.Open(); }), 800);
    auto empty = MakeDataSet(QString());
    EXPECT_EQ(test::RaisedNumber([&] { empty->Open(); }), 805);
    auto offline = MakeDataSet(QStringLiteral("SELECT 1"));
    // Disconnecting comes last, because the case before it needs the connection up to get as far
    // as its own error.
    Connection->SetConnected(false);
    EXPECT_EQ(test::RaisedNumber([&] { offline->Open(); }), 801);
}

// RecNo and RecordCount speak of the records that remain, while the cursor keeps its numbering
// with gaps. The dataset has to translate between the two in both directions.
TEST_F(SQLQuovaDataSet, DeletedRecordsAreSkippedAndNotCounted)
{
    Data->Open();
    // The higher number goes first. If 4 were deleted before 6, record number 6 would already be
    // the one with id 7 and the ASSERT on id would stop the test.
    for (int recNo : {6, 4}) { // cursor records 5 and 3
        Data->SetRecNo(recNo);
        ASSERT_EQ(Data->FieldByName(QStringLiteral("id"))->AsInteger(), recNo);
        Data->Delete();
        Data->First();
    }
    EXPECT_EQ(Data->RecordCount(), 8);
    EXPECT_EQ(Ids(Data.get()), QList<int>({1, 2, 3, 5, 7, 8, 9, 10}));
    QList<int> backwards;
    // Going backwards has to step over the same gaps as going forwards, also directly from the
    // last record.
    for (Data->Last(); !Data->Bof(); Data->Prior())
        backwards << Data->FieldByName(QStringLiteral("id"))->AsInteger();
    EXPECT_EQ(backwards, QList<int>({10, 9, 8, 7, 5, 3, 2, 1}));
    // The remaining ids are 1, 2, 3, 5, 7, 8, 9 and 10, so the fifth record is id 7. Two deleted
    // records lie before it, at cursor records 3 and 5, which moves it from position 4 to 6.
    Data->SetRecNo(5);
    EXPECT_EQ(Data->FieldByName(QStringLiteral("id"))->AsInteger(), 7); // cursor record 6
    EXPECT_EQ(Data->RecNo(), 5);
    // One step back crosses the deleted cursor record 5 and lands on cursor record 4, which is id
    // 5.
    Data->SetRecNo(4);
    EXPECT_EQ(Data->FieldByName(QStringLiteral("id"))->AsInteger(), 5);
    // The count taken on the server shows that the rows are deleted there and not merely hidden by
    // the dataset.
    EXPECT_EQ(ServerValue("SELECT count(*) FROM zbozi"), QStringLiteral("8"));
}

TEST_F(SQLQuovaDataSet, LastAfterADeletionBeforeTheCountIsKnown)
{
    Data->Open();
    Data->SetRecNo(4);
    Data->Delete();
    // Nothing has asked for RecordCount yet, so Last has to find the end itself with one deleted
    // record behind it. The two numbers below must leave that record out: ten rows less one give 9
    // for the count and for RecNo.
    Data->Last();
    EXPECT_EQ(Data->FieldByName(QStringLiteral("id"))->AsInteger(), 10);
    EXPECT_EQ(Data->RecordCount(), 9);
    EXPECT_EQ(Data->RecNo(), 9);
}

// A bookmark can find its record by key, by all its values or by its position. The first ways
// follow the record when rows are added before it; the position does not.
TEST_F(SQLQuovaDataSet, BookmarksSurviveARefresh)
{
    struct TCase {
        TBookmarkType Type;
        const char* PrimaryKey;
        int ExpectedId; // after a record with id 0 appears first
    };
    const TCase cases[] = {
        {TBookmarkType::bmtUniKey, "id", 4},
        {TBookmarkType::bmtDefault, "id", 4},
        {TBookmarkType::bmtAllValues, "", 4},
        {TBookmarkType::bmtRecNO, "", 3}, // the same position, now another record
    };
    // Every case adds a row with the next lower id, -1, -2, -3 and -4, and the rows stay for the
    // later cases. Each new row therefore sorts before all the others. In the last case id 4 is
    // the seventh record when it is bookmarked; after -4 is added, the seventh record is id 3.
    int extra = 0;
    for (const TCase& c : cases) {
        auto data = MakeDataSet(QStringLiteral("SELECT id, nazev FROM zbozi ORDER BY id"));
        data->SetBookmarkType(c.Type);
        data->SetPrimaryKey(QString::fromLatin1(c.PrimaryKey));
        data->Open();
        ASSERT_TRUE(data->Locate(QStringLiteral("id"), 4, {}));
        const TBookmark bookmark = data->Bookmark();
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO zbozi (id, nazev) VALUES ($1, 'nový')", {-(++extra)}));
        data->Refresh();
        // Moving to the first record makes sure that GotoBookmark does the work, and not a
        // position which Refresh happened to keep.
        data->First();
        data->GotoBookmark(bookmark);
        EXPECT_EQ(data->FieldByName(QStringLiteral("id"))->AsInteger(), c.ExpectedId)
            << int(c.Type);
        // A position counts as valid as long as a record stands there, even though it is another
        // record by now.
        EXPECT_TRUE(data->BookmarkValid(bookmark));
    }
}

TEST_F(SQLQuovaDataSet, BookmarkOfAGoneRecord)
{
    // With a primary key set before opening, the bookmark can be looked up by id, so it can also
    // be found missing.
    Data->SetPrimaryKey(QStringLiteral("id"));
    Data->Open();
    ASSERT_TRUE(Data->Locate(QStringLiteral("id"), 6, {}));
    const TBookmark bookmark = Data->Bookmark();
    ASSERT_FALSE(test::Sql(Admin, "DELETE FROM zbozi WHERE id = 6"));
    // The row was deleted outside the dataset, so the query has to run again before the dataset
    // can know about it.
    Data->Requery();
    // Asking about a lost bookmark just answers false, while going to it raises. Code that is not
    // sure of its bookmark should ask first.
    EXPECT_FALSE(Data->BookmarkValid(bookmark));
    EXPECT_THROW(Data->GotoBookmark(bookmark), Exception);
}

TEST_F(SQLQuovaDataSet, ColumnsMarkedW5AreHiddenUnlessAsked)
{
    ASSERT_FALSE(test::Sql(Admin, "ALTER TABLE zbozi ADD COLUMN _W5_STAV integer DEFAULT 1"));
    for (const bool shown : {false, true}) {
        auto data = MakeDataSet(QStringLiteral("SELECT id, _W5_STAV FROM zbozi"));
        if (shown)
            data->SetOptions(dsoHiddenColumns);
        data->Open();
        // A hidden column is still part of the statement and of FieldDefs; it only gets no field.
        // That is why this count is 2 in both rounds while FieldCount changes from 1 to 2.
        EXPECT_EQ(data->FieldDefs()->Count(), 2);
        EXPECT_EQ(data->FindField(QStringLiteral("_W5_STAV")) != nullptr, shown);
        EXPECT_EQ(data->FieldCount(), shown ? 2 : 1);
    }
}

TEST_F(SQLQuovaDataSet, MasterAndDetail)
{
    ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE pohyb (zbozi integer, kus integer, "
                                  "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO pohyb VALUES (2, 5), (2, 6), (3, 1)"));
    auto master = MakeDataSet(QStringLiteral("SELECT id FROM zbozi WHERE id >= 2 ORDER BY id"));
    // The source points to the master and the detail to the source. Locals are destroyed in
    // reverse order, detail first and master last, so keep this order of declarations.
    TDataSource source;
    source.SetDataSet(master.get());
    auto detail = MakeDataSet(QStringLiteral("SELECT zbozi, kus FROM pohyb"));
    // Together with the master's condition the detail has an order of its own, so its SELECT must
    // carry both clauses.
    detail->SetOrder(QStringLiteral("kus"));
    detail->SetOrdered(true);
    detail->SetMasterSource(&source);
    detail->SetMasterFields(QStringLiteral("id"));
    detail->SetDetailFields(QStringLiteral("zbozi"));
    master->Open();
    detail->Open();
    QList<int> pieces;
    for (detail->First(); !detail->Eof(); detail->Next())
        pieces << detail->FieldByName(QStringLiteral("kus"))->AsInteger();
    EXPECT_EQ(pieces, QList<int>({5, 6}));
    // The value of the master's current record is written into the detail's SELECT as a literal,
    // here 2, the first id of the master.
    EXPECT_TRUE(detail->BuildSelect().contains(QStringLiteral("`zbozi`=2"))) << detail->BuildSelect().toStdString();
    // Moving the master is enough for the detail to follow: id 3 has one row in pohyb, and no call
    // on the detail comes between.
    master->Next();
    EXPECT_EQ(detail->RecordCount(), 1);

    // A master without records leaves no detail record.
    master->SetFilter(QStringLiteral("id > 100"));
    master->SetFilteredValue(true);
    EXPECT_TRUE(master->IsEmpty());
    // Without a master record there is no value to compare with. A condition that is false for
    // every row keeps the detail empty; leaving the condition out would show all rows of pohyb.
    EXPECT_TRUE(detail->BuildSelect().contains(QStringLiteral("(FALSE)")));
    detail->Requery();
    EXPECT_TRUE(detail->IsEmpty());

    // Inserting copies the master's value into the detail field.
    master->SetFilteredValue(false);
    // The master stands on id 2 again, which is the value the inserted detail record must start
    // with.
    master->First();
    detail->Insert();
    EXPECT_EQ(detail->FieldByName(QStringLiteral("zbozi"))->AsInteger(), 2);
    detail->Cancel();
}

// A detail field whose name is a keyword still names the column.
TEST_F(SQLQuovaDataSet, DetailFieldsAreQuotedNames)
{
    // PostgreSQL quotes names with double quotes and the dataset's statements use backquotes, so
    // the same column is written in two ways in this test.
    ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE radek (\"order\" integer, kus integer, "
                                  "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO radek VALUES (2, 7), (3, 8)"));
    auto master = MakeDataSet(QStringLiteral("SELECT id FROM zbozi WHERE id >= 2 ORDER BY id"));
    TDataSource source;
    source.SetDataSet(master.get());
    auto detail = MakeDataSet(QStringLiteral("SELECT `order`, kus FROM radek"));
    detail->SetMasterSource(&source);
    detail->SetMasterFields(QStringLiteral("id"));
    // The name is given plain and the dataset adds the quotes. Without them the condition would
    // begin with the keyword ORDER and the statement would not parse.
    detail->SetDetailFields(QStringLiteral("order"));
    master->Open();
    detail->Open();
    ASSERT_EQ(detail->RecordCount(), 1);
    EXPECT_EQ(detail->FieldByName(QStringLiteral("kus"))->AsInteger(), 7);
}

TEST_F(SQLQuovaDataSet, MasterAndDetailFieldCountsMustMatch)
{
    auto master = MakeDataSet(QStringLiteral("SELECT id, nazev FROM zbozi"));
    TDataSource source;
    source.SetDataSet(master.get());
    master->Open();
    auto detail = MakeDataSet(QStringLiteral("SELECT id FROM zbozi"));
    detail->SetMasterSource(&source);
    detail->SetMasterFields(QStringLiteral("id;nazev"));
    detail->SetDetailFields(QStringLiteral("id"));
    // The setters accept two master names against one detail name; the open compares the numbers
    // of names and raises 810.
    EXPECT_EQ(test::RaisedNumber([&] { detail->Open(); }), 810);
}

// Queries whose keywords stand in literals, quoted names, subqueries or a
// set operation: the filter and the order still apply to all of their rows.
TEST_F(SQLQuovaDataSet, FilterAndOrderOverQueriesWithKeywordsInside)
{
    struct TCase {
        const char* Query;
        QList<int> Ids;
    };
    // The filter id >= 5 and the descending order apply to the result of the whole query. In the
    // UNION, a filter merely appended would reach the second SELECT alone and leave ids 1 and 2 in
    // the result. In the third case the subquery first takes ids 1 to 6, and the filter then
    // leaves 6 and 5.
    const TCase cases[] = {
        {"SELECT id, 'WHERE ORDER BY LIMIT ' AS `ORDER BY` FROM zbozi", {10, 9, 8, 7, 6, 5}},
        {"SELECT id AS `WHERE` , id FROM zbozi WHERE(id < 7)", {6, 5}},
        {"SELECT id FROM zbozi WHERE id IN (SELECT id FROM zbozi ORDER BY id LIMIT 6)", {6, 5}},
        {"SELECT id FROM zbozi WHERE id < 3 UNION SELECT id FROM zbozi WHERE id > 4", {10, 9, 8, 7, 6, 5}},
        {"SELECT id, count(*) AS n FROM zbozi GROUP BY id", {10, 9, 8, 7, 6, 5}},
    };
    for (const TCase& c : cases) {
        auto data = MakeDataSet(QString::fromUtf8(c.Query));
        data->SetFilter(QStringLiteral("id >= 5"));
        data->SetFilteredValue(true);
        data->SetOrder(QStringLiteral("id DESC"));
        data->SetOrdered(true);
        data->Open();
        EXPECT_EQ(Ids(data.get()), c.Ids) << c.Query;
    }
}

TEST_F(SQLQuovaDataSet, FilterAndOrderRequeryAndKeepTheRecord)
{
    Data->SetPrimaryKey(QStringLiteral("id"));
    Data->Open();
    ASSERT_TRUE(Data->Locate(QStringLiteral("id"), 6, {}));
    // Counts the notifications over both calls below. Setting the text and then switching the
    // filter on must give one notification in all.
    int changes = 0;
    Data->OnFilterChanged = [&](TDataSet*) { ++changes; };
    Data->SetFilter(QStringLiteral("mnozstvi >= 40"));
    Data->SetFilteredValue(true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Data->FieldByName(QStringLiteral("id"))->AsInteger(), 6);
    // The filter keeps quantities from 40 up, which are ids 4 to 10, seven records. Id 6 has 60,
    // so it stays in the result and stays current.
    EXPECT_EQ(Data->RecordCount(), 7);
    Data->SetOrder(QStringLiteral("id DESC"));
    Data->SetOrdered(true);
    EXPECT_EQ(Ids(Data.get()), QList<int>({10, 9, 8, 7, 6, 5, 4}));

    // A filter the server rejects leaves the old one in place.
    EXPECT_THROW(Data->SetFilter(QStringLiteral("neni_sloupec = 1")), ESQLQuovaException);
    EXPECT_EQ(Data->Filter(), QStringLiteral("mnozstvi >= 40"));
}

TEST_F(SQLQuovaDataSet, KeyConditionsAndLocate)
{
    Data->Open();
    struct TCase {
        const char* Field;
        QVariant Value;
        int Options;
        const char* Expected;
    };
    // The expected texts use the kernel's own operators: .= compares the beginning and .=. looks
    // anywhere inside. Ignoring case puts UPPER on the column and upper case into the literal. An
    // apostrophe is doubled, and an empty variant becomes IS NULL, because a comparison with =
    // NULL matches no row.
    const TCase cases[] = {
        {"nazev", QStringLiteral("z3"), loCaseInsensitive, "UPPER(`nazev`)='Z3'"},
        {"nazev", QStringLiteral("Z"), loPartialKey, "`nazev`.='Z'"},
        {"nazev", QStringLiteral("1"), loContains, "`nazev`.=.'1'"},
        {"nazev", QStringLiteral("O'Neil"), 0, "`nazev`='O''Neil'"},
        {"nazev", QVariant(), 0, "`nazev` IS NULL"},
        {"mnozstvi", 30, 0, "`mnozstvi`=30"},
        {"cena", 1.5, 0, "`cena`=1.50"}, // a literal of the column's scale
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Data->KeyCondition(QString::fromLatin1(c.Field), c.Value, c.Options), QString::fromLatin1(c.Expected));

    EXPECT_TRUE(Data->Locate(QStringLiteral("nazev"), QStringLiteral("z3"), loCaseInsensitive));
    EXPECT_EQ(Data->FieldByName(QStringLiteral("id"))->AsInteger(), 3);
    // The apostrophe in the text is doubled as in O'Neil, so the whole text stays one literal and
    // matches no name. A search that finds nothing leaves the current record where it was, on id
    // 3.
    EXPECT_FALSE(Data->Locate(QStringLiteral("nazev"), QStringLiteral("x'; DROP TABLE zbozi; --"), {}));
    EXPECT_EQ(Data->FieldByName(QStringLiteral("id"))->AsInteger(), 3);
    // Lookup returns a value of the record with id 8 and needs no move to it by the caller.
    EXPECT_EQ(Data->Lookup(QStringLiteral("id"), 8, QStringLiteral("nazev")), QVariant(QStringLiteral("Z8")));
    // Two field names need two values. With only one given, the search raises 811 and does not
    // compare just the first field.
    EXPECT_EQ(test::RaisedNumber([&] {
        Data->Locate(QStringLiteral("id;nazev"), QVariantList{1}, {});
    }), 811);
}

// Range 0 sums all records, 1 those up to the current one and 2 those from the current one to the
// end. The current record belongs to both partial ranges: at record 3 the sums are 10+20+30 = 60
// and 30+40+...+100 = 520, together 30 more than the total of 550.
TEST_F(SQLQuovaDataSet, Sums)
{
    Data->Open();
    Data->SetRecNo(3);
    struct TCase {
        int Range;
        int Count;
        const char* Sum;
    };
    for (const TCase& c : {TCase{0, 10, "550"}, TCase{1, 3, "60"}, TCase{2, 8, "520"}}) {
        QVariant sum;
        EXPECT_EQ(Data->GetSums(QStringLiteral("mnozstvi"), c.Range, sum), c.Count) << c.Range;
        EXPECT_EQ(sum.toString(), QString::fromLatin1(c.Sum)) << c.Range;
    }
    QVariant money;
    Data->GetSums(QStringLiteral("cena"), 0, money);
    EXPECT_EQ(money.value<Currency>(), Currency::FromDouble(57.5));
    // A column the query does not have raises 831, so a misspelled name does not pass for a sum of
    // nothing.
    EXPECT_EQ(test::RaisedNumber([&] { Data->GetSums(QStringLiteral("nic"), 0, money); }), 831);
}

// SumsSelect is static and only puts text together. The third argument is the range and the fourth
// the current record number, counted from 1.
TEST(SQLQuovaDataSetSelect, SumsLimitASelectAroundTheRows)
{
    const QString rows = QStringLiteral("SELECT a FROM t LIMIT 5");
    EXPECT_EQ(TSQLQuovaDataSet::SumsSelect(rows, QStringLiteral("a"), 0, 3),
              QStringLiteral("SELECT Count(*), Sum(`a`) FROM (SELECT a FROM t LIMIT 5)"));
    // The range's LIMIT goes around a subselect, because the query already ends with a LIMIT of
    // its own. An empty column name leaves the Sum out and only counts.
    EXPECT_EQ(TSQLQuovaDataSet::SumsSelect(rows, QString(), 1, 3),
              QStringLiteral("SELECT Count(*) FROM (SELECT * FROM (\r\nSELECT a FROM t LIMIT 5\r\n) LIMIT 3)"));
    // From record 3 on means that two records are skipped, so the offset is the record number less
    // one. LIMIT wants a count after the offset, and the largest 32-bit integer stands for all the
    // rest.
    EXPECT_EQ(TSQLQuovaDataSet::SumsSelect(rows, QStringLiteral("a"), 2, 3),
              QStringLiteral("SELECT Count(*), Sum(`a`) FROM (SELECT * FROM (\r\nSELECT a FROM t LIMIT 5\r\n) "
                             "LIMIT 2, 2147483647)"));
}

// A range counts the dataset's own rows, whatever LIMIT or set operation its query ends with.
TEST_F(SQLQuovaDataSet, SumsOverQueriesWithTheirOwnLimitOrUnion)
{
    struct TCase {
        const char* Query;
        int Range;
        int Count;
        const char* Sum;
    };
    // LIMIT 6 leaves ids 1 to 6, so from record 3 on there are four records with 30+40+50+60 =
    // 180. LIMIT 2, 4 skips two and takes ids 3 to 6, whose first three give 120. The UNION ALL
    // gives ids 1, 2, 9 and 10: up to record 3 the sum is 10+20+90 = 120, and from it on 90+100 =
    // 190.
    const TCase cases[] = {
        {"SELECT id, mnozstvi FROM zbozi ORDER BY id LIMIT 6", 0, 6, "210"},
        {"SELECT id, mnozstvi FROM zbozi ORDER BY id LIMIT 6", 1, 3, "60"},
        {"SELECT id, mnozstvi FROM zbozi ORDER BY id LIMIT 6", 2, 4, "180"},
        {"SELECT id, mnozstvi FROM zbozi ORDER BY id LIMIT 2, 4", 1, 3, "120"},
        {"SELECT id, mnozstvi FROM zbozi WHERE id <= 2 UNION ALL SELECT id, mnozstvi FROM zbozi WHERE id >= 9",
         1, 3, "120"},
        {"SELECT id, mnozstvi FROM zbozi WHERE id <= 2 UNION ALL SELECT id, mnozstvi FROM zbozi WHERE id >= 9",
         2, 2, "190"},
    };
    for (const TCase& c : cases) {
        auto data = MakeDataSet(QString::fromUtf8(c.Query));
        data->Open();
        data->SetRecNo(3);
        QVariant sum;
        EXPECT_EQ(data->GetSums(QStringLiteral("mnozstvi"), c.Range, sum), c.Count) << c.Query << c.Range;
        EXPECT_EQ(sum.toString(), QString::fromLatin1(c.Sum)) << c.Query << c.Range;
    }
}

// A field counts as modified when its value differs from the stored one, not because it was once
// set. Putting Z1 back takes nazev out of the changes again.
TEST_F(SQLQuovaDataSet, EditPostsOnlyChangedColumns)
{
    Data->Open();
    Data->Edit();
    TField* nazev = Data->FieldByName(QStringLiteral("nazev"));
    nazev->SetAsString(QStringLiteral("jiný"));
    EXPECT_TRUE(Data->IsFieldModified(nazev));
    EXPECT_EQ(Data->GetOldFieldValue(nazev), QVariant(QStringLiteral("Z1")));
    nazev->SetAsString(QStringLiteral("Z1"));
    EXPECT_FALSE(Data->IsFieldModified(nazev));
    Data->FieldByName(QStringLiteral("mnozstvi"))->SetAsInteger(77);
    Data->Post();
    // Both columns are read back in one text, to see the new quantity beside the name left as it
    // was.
    EXPECT_EQ(ServerValue("SELECT mnozstvi || ' ' || nazev FROM zbozi WHERE id = 1"), QStringLiteral("77 Z1"));
    EXPECT_EQ(Data->FieldByName(QStringLiteral("mnozstvi"))->AsInteger(), 77);
}

TEST_F(SQLQuovaDataSet, InsertAddsARecordAtTheEnd)
{
    Data->Open();
    Data->Insert();
    // A record being inserted has no stored version, so the old value is an empty variant.
    EXPECT_EQ(Data->GetOldFieldValue(Data->FieldByName(QStringLiteral("id"))), QVariant());
    Data->FieldByName(QStringLiteral("id"))->SetAsInteger(11);
    Data->FieldByName(QStringLiteral("nazev"))->SetAsString(QStringLiteral("Nové"));
    Data->Post();
    EXPECT_EQ(Data->FieldByName(QStringLiteral("nazev"))->AsString(), QStringLiteral("Nové"));
    // After the post the new record is the current one and counts at once, without the query being
    // run again.
    EXPECT_EQ(Data->RecordCount(), 11);
    EXPECT_EQ(ServerValue("SELECT nazev FROM zbozi WHERE id = 11"), QStringLiteral("Nové"));
}

// The parts depend on each other. The edit that the abort leaves open in the second part is the
// one that is saved by closing in the third, which is why its text is what the server finally
// holds.
TEST_F(SQLQuovaDataSet, UnsavedChangeAnswers)
{
    Data->Open();
    // Discarding on post cancels the edit quietly; aborting leaves it open.
    Data->OnUnsavedChange = [](TSQLQuovaDataSet*) { return ucDiscard; };
    Data->Edit();
    Data->FieldByName(QStringLiteral("nazev"))->SetAsString(QStringLiteral("zahozeno"));
    EXPECT_NO_THROW(Data->Post());
    EXPECT_EQ(Data->State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Data->FieldByName(QStringLiteral("nazev"))->AsString(), QStringLiteral("Z1"));
    EXPECT_EQ(ServerValue("SELECT nazev FROM zbozi WHERE id = 1"), QStringLiteral("Z1"));

    Data->OnUnsavedChange = [](TSQLQuovaDataSet*) { return ucAbort; };
    Data->Edit();
    Data->FieldByName(QStringLiteral("nazev"))->SetAsString(QStringLiteral("zůstává"));
    // Here the abort reaches the caller as EAbort, so code after Post does not run as if the
    // record had been stored. When closing is aborted, Close just returns and the dataset stays
    // active.
    EXPECT_THROW(Data->Post(), EAbort);
    EXPECT_EQ(Data->State(), TDataSetState::dsEdit);
    Data->Close(); // closing asks as well: abort keeps it open
    EXPECT_TRUE(Data->Active());

    // Saving on close posts.
    Data->OnUnsavedChange = [](TSQLQuovaDataSet*) { return ucSave; };
    Data->Close();
    EXPECT_FALSE(Data->Active());
    EXPECT_EQ(ServerValue("SELECT nazev FROM zbozi WHERE id = 1"), QStringLiteral("zůstává"));
}

TEST_F(SQLQuovaDataSet, FailedTransactedPostRollsBackAndReopens)
{
    Data->SetOptions(dsoTransactedPost);
    Data->Open();
    int rollbacks = 0;
    // The dataset announces its rollback here; the counter shows that each failed post does so
    // once.
    Data->OnRollback = [&](TDataSet*) { ++rollbacks; };
    // The dependent write succeeds, the record's own does not: both go.
    Data->OnPostDependent = [&](TDataSet*) {
        auto other = MakeDataSet(QStringLiteral("SELECT id, nazev FROM zbozi WHERE id = 2"));
        other->Open();
        other->Edit();
        other->FieldByName(QStringLiteral("nazev"))->SetAsString(QStringLiteral("závislé"));
        other->Post();
        throw EAbort(QStringLiteral("závislá data"));
    };
    // The generation tells one cursor from the next. It is noted before the post, so that a larger
    // number afterwards proves that the cursor was opened anew after the rollback.
    const int generation = Data->CursorGeneration();
    Data->Edit();
    Data->FieldByName(QStringLiteral("mnozstvi"))->SetAsInteger(5);
    EXPECT_THROW(Data->Post(), EAbort);
    EXPECT_EQ(rollbacks, 1);
    EXPECT_FALSE(Connection->InTransaction());
    EXPECT_GT(Data->CursorGeneration(), generation);
    EXPECT_GE(Data->CursorHandle(), -32768);
    // Both rows match but ServerValue gives the first value only, so this line proves row 1. Row
    // 2, written by the dependent dataset within the same transaction, is checked by the next
    // line.
    EXPECT_EQ(ServerValue("SELECT mnozstvi || nazev FROM zbozi WHERE id IN (1, 2) ORDER BY id"), QStringLiteral("10Z1"));
    EXPECT_EQ(ServerValue("SELECT nazev FROM zbozi WHERE id = 2"), QStringLiteral("Z2"));

    // A duplicate key fails in the kernel: the same path.
    Data->Cancel();
    Data->OnPostDependent = nullptr;
    Data->Insert();
    Data->FieldByName(QStringLiteral("id"))->SetAsInteger(3);
    EXPECT_THROW(Data->Post(), ESQLQuovaException);
    EXPECT_EQ(rollbacks, 2);
    EXPECT_FALSE(Connection->InTransaction());
}

// The dataset makes a transaction of its own only when none is running. Here the caller has
// started one, so the post must neither commit nor end it.
TEST_F(SQLQuovaDataSet, AForeignTransactionIsLeftToItsOwner)
{
    Data->SetOptions(dsoTransactedPost);
    Data->Open();
    Connection->StartTransaction();
    Data->Edit();
    Data->FieldByName(QStringLiteral("mnozstvi"))->SetAsInteger(5);
    Data->Post();
    EXPECT_TRUE(Connection->InTransaction());
    // The caller's rollback still takes the posted quantity back to 10, which could not happen if
    // the post had committed.
    Connection->Rollback();
    EXPECT_EQ(ServerValue("SELECT mnozstvi FROM zbozi WHERE id = 1"), QStringLiteral("10"));
}

// A backend that ends while the dataset posts is a lost server (156),
// announced once, in a transaction of the dataset's own or without one.
TEST_F(SQLQuovaDataSet, ALostConnectionWhilePostingIsTheServerDown)
{
    for (const TSQLQuovaDSOptions options : {TSQLQuovaDSOptions(dsoTransactedPost), TSQLQuovaDSOptions()}) {
        SCOPED_TRACE(int(options));
        // The round before ends disconnected and with its server session gone, so each round
        // connects afresh.
        Connection->SetConnected(true);
        int downs = 0;
        Connection->OnServerDown = [&](TSQLQuovaConnection*) { ++downs; };
        auto data = MakeDataSet(QStringLiteral("SELECT id, nazev, mnozstvi FROM zbozi ORDER BY id"));
        data->SetOptions(options);
        data->Open();
        data->Edit();
        data->FieldByName(QStringLiteral("mnozstvi"))->SetAsInteger(5);
        // The process number has to be asked for over the dataset's own connection, since any
        // other session would name its own process.
        const QString pid = test::SqlValue(Connection->Handle(), "SELECT pg_backend_pid()");
        // The second argument is a time limit in milliseconds. With it the server waits until the
        // process has really ended, so the post below cannot still reach it.
        ASSERT_FALSE(test::Sql(Admin, "SELECT pg_terminate_backend($1::integer, 10000)", {pid}));
        EXPECT_EQ(test::RaisedNumber([&] { data->Post(); }), 156);
        // A later call on the same connection gets the same number, but the loss is not announced
        // a second time.
        EXPECT_EQ(test::RaisedNumber([&] { Connection->WhoAmI(); }), 156);
        EXPECT_EQ(downs, 1);
        // The dataset goes before the connection is closed, and it has to cope with a server that
        // no longer answers.
        data.reset();
        Connection->SetConnected(false);
    }
}

// Rows of a LEFT JOIN that matched nothing show the outer side's columns,
// text ones too, as null, on the first pass and when read again.
TEST_F(SQLQuovaDataSet, UnmatchedOuterJoinColumnsAreNull)
{
    ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE poznamka (zbozi integer, text text, kod varchar(10), "
                                  "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    // Only goods item 2 has a note, so records 1 and 3 have no partner and surround the one that
    // matches. A value left over from record 2 would show up in record 3.
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO poznamka (zbozi, text, kod) VALUES (2, 'druhá', 'B')"));
    auto joined = MakeDataSet(QStringLiteral("SELECT z.id, n.text, n.kod FROM zbozi z "
                                             "LEFT JOIN poznamka n ON n.zbozi = z.id WHERE z.id <= 3 ORDER BY z.id"));
    joined->Open();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        QStringList shown;
        for (joined->First(); !joined->Eof(); joined->Next()) {
            TField* text = joined->FieldByName(QStringLiteral("text"));
            TField* kod = joined->FieldByName(QStringLiteral("kod"));
            // Null is asked for separately, because AsString gives an empty text for it and could
            // not show the difference.
            shown << (text->IsNull() ? QStringLiteral("null") : text->AsString()) + u'/'
                         + (kod->IsNull() ? QStringLiteral("null") : kod->AsString());
        }
        EXPECT_EQ(shown, QStringList({QStringLiteral("null/null"), QStringLiteral("druhá/B"), QStringLiteral("null/null")}));
    }
}

TEST_F(SQLQuovaDataSet, PrimaryKeyFromTheTablesIndexes)
{
    ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE druh (kod varchar(5) UNIQUE, nazev varchar(20), cislo integer PRIMARY KEY, "
                                  "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    const QString schema = ServerValue("SELECT current_schema()");
    struct TCase {
        QString Query;
        const char* Key;
    };
    // The key must consist of columns that the query returns. With cislo selected the primary key
    // wins, although kod is declared unique before it. With cislo only in the condition the unique
    // kod is taken. With neither selected, or with two tables in FROM, the key stays empty.
    const TCase cases[] = {
        {QStringLiteral("SELECT kod, nazev, cislo FROM ") + schema + QStringLiteral(".druh"), "CISLO"},
        {QStringLiteral("SELECT kod, nazev FROM ") + schema + QStringLiteral(".druh WHERE cislo > 0"), "KOD"},
        {QStringLiteral("SELECT nazev FROM ") + schema + QStringLiteral(".druh"), ""},
        {QStringLiteral("SELECT z.id FROM zbozi z, druh d"), ""},
    };
    for (const TCase& c : cases) {
        auto data = MakeDataSet(c.Query);
        data->SetOptions(dsoAutoPrimaryKey);
        data->Open();
        EXPECT_EQ(data->PrimaryKey(), QString::fromLatin1(c.Key)) << c.Query.toStdString();
    }
}

TEST_F(SQLQuovaDataSet, JoinedInsertThroughItsHandler)
{
    ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE sklad (zbozi integer, pocet integer, "
                                  "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO sklad VALUES (1, 5)"));
    auto joined = MakeDataSet(QStringLiteral("SELECT z.id, z.nazev, s.pocet FROM zbozi z JOIN sklad s ON s.zbozi = z.id"));
    joined->Open();
    // The join takes no inserts: the handler stores both rows itself.
    joined->OnJoinedInsert = [&](TSQLQuovaDataSet* dataSet) {
        const int id = dataSet->FieldByName(QStringLiteral("id"))->AsInteger();
        // The inner join shows a record only when both tables have their row, so the handler must
        // write both before it returns.
        EXPECT_FALSE(test::Sql(Admin, "INSERT INTO zbozi (id, nazev) VALUES ($1, $2)",
                               {id, dataSet->FieldByName(QStringLiteral("nazev"))->AsString()}));
        EXPECT_FALSE(test::Sql(Admin, "INSERT INTO sklad VALUES ($1, $2)",
                               {id, dataSet->FieldByName(QStringLiteral("pocet"))->AsInteger()}));
        // The handler wrote through Admin, past the dataset, so it returns a condition that names
        // the new row, here id = 20. After the post that row is the current record of the join.
        return QStringLiteral("id = ") + QString::number(id);
    };
    joined->Insert();
    joined->FieldByName(QStringLiteral("id"))->SetAsInteger(20);
    joined->FieldByName(QStringLiteral("nazev"))->SetAsString(QStringLiteral("Spojené"));
    joined->FieldByName(QStringLiteral("pocet"))->SetAsInteger(3);
    joined->Post();
    EXPECT_EQ(joined->FieldByName(QStringLiteral("nazev"))->AsString(), QStringLiteral("Spojené"));
    EXPECT_EQ(joined->RecordCount(), 2);
}

// Adds a table with one large value to the common fixture and opens a dataset over it. The tests
// start from 1000 bytes of the letter a, so that a changed byte is easy to place.
class SQLQuovaDataSetLob : public SQLQuovaDataSet {
protected:
    void SetUp() override
    {
        // The base class has to set up first, since Admin and MakeDataSet are used right after it.
        SQLQuovaDataSet::SetUp();
        ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE priloha (id integer, data bytea, "
                                      "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
        // Hexadecimal 61 is the letter a, so the repeated text decodes to 1000 bytes, half as many
        // as its digits.
        ASSERT_FALSE(test::Sql(Admin, "INSERT INTO priloha SELECT 1, decode(repeat('61', 1000), 'hex')"));
        Lob = MakeDataSet(QStringLiteral("SELECT id, data FROM priloha"));
        Lob->Open();
    }
    // The escape form leaves plain ASCII letters as they are, so the stored bytes can be compared
    // as text.
    QString Stored() { return ServerValue("SELECT encode(data, 'escape') FROM priloha"); }

    std::unique_ptr<TSQLQuovaDataSet> Lob;
};

TEST_F(SQLQuovaDataSetLob, ReadsInPieces)
{
    TField* data = Lob->FieldByName(QStringLiteral("data"));
    auto stream = Lob->CreateBlobStream(data, TBlobStreamMode::bmRead);
    EXPECT_EQ(stream->size(), 1000);
    // From offset 990 just the last ten bytes remain, so readAll shows that reading starts at the
    // position that was set.
    ASSERT_TRUE(stream->seek(990));
    EXPECT_EQ(stream->readAll(), QByteArray(10, 'a'));
    EXPECT_EQ(data->AsBytes().size(), 1000);
}

TEST_F(SQLQuovaDataSetLob, WritesAPieceAtAnOffset)
{
    TField* data = Lob->FieldByName(QStringLiteral("data"));
    {
        // The inner block ends the stream before the record is checked and posted.
        auto stream = Lob->CreateBlobStream(data, TBlobStreamMode::bmReadWrite);
        ASSERT_TRUE(stream->seek(100));
        ASSERT_EQ(stream->write("0123456789", 10), 10);
        // Before anything is posted, the stream must already show the written piece over the
        // stored bytes: five letters a from 95 to 99 and then the first five digits.
        ASSERT_TRUE(stream->seek(95));
        EXPECT_EQ(stream->read(10), QByteArray("aaaaa01234"));
    }
    // No call to Edit was made; writing to the stream put the dataset into the edit state by
    // itself.
    EXPECT_EQ(Lob->State(), TDataSetState::dsEdit);
    EXPECT_TRUE(Lob->Modified());
    Lob->Post();
    // The piece replaces ten bytes and does not push the rest along: 100 + 10 + 890 is still 1000.
    EXPECT_EQ(Stored(), QString(100, u'a') + QStringLiteral("0123456789") + QString(890, u'a'));

    // Cutting to a size keeps the start; cutting to 0 empties the value.
    for (const int size : {50, 0}) {
        auto stream = Lob->CreateBlobStream(data, TBlobStreamMode::bmReadWrite);
        // SetSize belongs to the concrete stream class, so the pointer has to be cast to it first.
        static_cast<TSQLQuovaBlobStream*>(stream.get())->SetSize(size);
        stream.reset();
        Lob->Post();
        EXPECT_EQ(ServerValue("SELECT length(data) FROM priloha"), QString::number(size));
    }
}

TEST_F(SQLQuovaDataSetLob, WriteModeReplacesTheValue)
{
    TField* data = Lob->FieldByName(QStringLiteral("data"));
    // Writing in this mode starts from an empty value, so of the 1000 old bytes none may follow
    // the three new ones.
    auto stream = Lob->CreateBlobStream(data, TBlobStreamMode::bmWrite);
    stream->write("xyz", 3);
    stream.reset();
    Lob->Post();
    EXPECT_EQ(Stored(), QStringLiteral("xyz"));
    Lob->Insert();
    Lob->FieldByName(QStringLiteral("id"))->SetAsInteger(2);
    data->SetAsBytes(QByteArray("nový"));
    Lob->Post();
    // The column holds the UTF-8 bytes of the word, five for its four letters, and convert_from
    // turns them back into text.
    EXPECT_EQ(ServerValue("SELECT convert_from(data, 'UTF8') FROM priloha WHERE id = 2"), QStringLiteral("nový"));
}

// A record's large values replaced as a whole go with its other changed
// values, one statement a post (a statement trigger counts the UPDATEs); a
// value written by a piece at an offset keeps its own write and its bytes.
TEST_F(SQLQuovaDataSetLob, WholeValuesGoWithTheRecordsOtherValues)
{
    ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE dopis (id integer, predmet varchar(20), text text, data bytea, "
                                  "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE zapisy (druh text, pocet integer)"));
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO zapisy VALUES ('INSERT', 0), ('UPDATE', 0)"));
    // TG_OP holds the kind of statement, INSERT or UPDATE, and so picks the row to count in. The
    // result of an AFTER trigger is ignored, which is why the function may return NULL.
    ASSERT_FALSE(test::Sql(Admin, "CREATE FUNCTION pocitej() RETURNS trigger LANGUAGE plpgsql AS "
                                  "$$ BEGIN UPDATE zapisy SET pocet = pocet + 1 WHERE druh = TG_OP; RETURN NULL; END $$"));
    // A trigger for each statement fires once however many rows or columns are written. Large
    // values sent in a second UPDATE would therefore show as a higher count.
    ASSERT_FALSE(test::Sql(Admin, "CREATE TRIGGER pocitej AFTER INSERT OR UPDATE ON dopis "
                                  "FOR EACH STATEMENT EXECUTE FUNCTION pocitej()"));
    const auto zapisy = [this] {
        return ServerValue("SELECT string_agg(druh || '=' || pocet, ' ' ORDER BY druh) FROM zapisy");
    };
    // concat_ws leaves a NULL out together with its separator. Two separators side by side, as
    // expected further down for the cleared text, thus mean an empty string and not NULL.
    const auto ulozeno = [this] {
        return ServerValue("SELECT concat_ws('|', predmet, text, convert_from(data, 'UTF8')) FROM dopis");
    };
    auto dopis = MakeDataSet(QStringLiteral("SELECT id, predmet, text, data FROM dopis"));
    dopis->Open();
    TField* text = dopis->FieldByName(QStringLiteral("text"));
    TField* data = dopis->FieldByName(QStringLiteral("data"));
    dopis->Insert();
    dopis->FieldByName(QStringLiteral("id"))->SetAsInteger(1);
    dopis->FieldByName(QStringLiteral("predmet"))->SetAsString(QStringLiteral("Nabídka"));
    text->SetAsString(QStringLiteral("Dobrý den, ") + QString(5000, u'ž'));
    data->SetAsBytes(QByteArray("příloha"));
    dopis->Post();
    // The large text and the bytes were part of the INSERT itself. If they had been added
    // afterwards, UPDATE would not be 0.
    EXPECT_EQ(zapisy(), QStringLiteral("INSERT=1 UPDATE=0"));
    EXPECT_EQ(ulozeno(), QStringLiteral("Nabídka|Dobrý den, ") + QString(5000, u'ž') + QStringLiteral("|příloha"));

    dopis->Edit();
    dopis->FieldByName(QStringLiteral("predmet"))->SetAsString(QStringLiteral("Objednávka"));
    text->SetAsString(QString());
    data->SetAsBytes(QByteArray("jine"));
    dopis->Post();
    EXPECT_EQ(zapisy(), QStringLiteral("INSERT=1 UPDATE=1"));
    EXPECT_EQ(ulozeno(), QStringLiteral("Objednávka||jine"));

    // A piece at an offset beside a whole value: both land.
    dopis->Edit();
    text->SetAsString(QStringLiteral("Celý nový text"));
    {
        auto stream = dopis->CreateBlobStream(data, TBlobStreamMode::bmReadWrite);
        // The stored value is jine, and two bytes written at offset 2 make it jiXY. The number of
        // statements is not compared here, because the piece is written on its own.
        ASSERT_TRUE(stream->seek(2));
        ASSERT_EQ(stream->write("XY", 2), 2);
    }
    dopis->Post();
    EXPECT_EQ(ulozeno(), QStringLiteral("Objednávka|Celý nový text|jiXY"));
}

// Counts the kernel lock calls the dataset makes.
class TCountingDataSet : public TSQLQuovaDataSet {
public:
    // Counts every request for a lock that gets as far as this call, whether or not the lock is
    // granted.
    int Locks = 0;
    // Counts only the unlocks for which the base class answers true.
    int Unlocks = 0;

protected:
    bool LockRecord(int recordNumber, bool readLock) override
    {
        ++Locks;
        return TSQLQuovaDataSet::LockRecord(recordNumber, readLock);
    }
    bool UnlockRecord(int recordNumber, bool readLock) override
    {
        // The base class runs first, because only its answer tells whether there is anything to
        // count.
        const bool called = TSQLQuovaDataSet::UnlockRecord(recordNumber, readLock);
        Unlocks += called ? 1 : 0;
        return called;
    }
};

// Opens a counting dataset that stands on the first goods record, and adds a second client to test
// whether a lock is really in force on the server and not just noted in the dataset.
class SQLQuovaDataSetLocks : public SQLQuovaDataSet {
protected:
    void SetUp() override
    {
        SQLQuovaDataSet::SetUp();
        // The derived class cannot come from MakeDataSet, so it gets its connection and statement
        // by hand, after the base class has set up the connection.
        Counting.SetConnection(Connection.get());
        Counting.SetCommandText(QStringLiteral("SELECT id, nazev FROM zbozi ORDER BY id"));
        Counting.Open();
    }

    // Whether another client can write-lock the first goods record now.
    bool OtherClientCanLock()
    {
        // The probe logs in as a client of its own, since a lock is no obstacle to the client that
        // holds it.
        cdp_t other = Db.LoginSuperuser();
        tobjnum table = NOOBJECT;
        EXPECT_FALSE(cd_Find_object(other, QStringLiteral("zbozi"), CATEG_TABLE, table));
        tcursnum cursor = -1;
        EXPECT_FALSE(cd_Open_cursor_direct(other, QStringLiteral("SELECT * FROM zbozi ORDER BY id"), cursor));
        // The kernel's functions answer true for an error, hence the negation. Record 0 in the
        // order of id is the record on which the counting dataset stands after opening. A lock
        // obtained is given back at once, so that the probe does not block the steps after it.
        const bool locked = !cd_Write_lock_record(other, cursor, 0);
        if (locked)
            cd_Write_unlock_record(other, cursor, 0);
        cd_Close_cursor(other, cursor);
        return locked;
    }

    TCountingDataSet Counting;
};

// The dataset keeps a list of the locks it holds and answers a repeated request from that list.
// Write lock 0 and read lock 1 on the same record are separate entries.
TEST_F(SQLQuovaDataSetLocks, LockingTwiceCallsTheKernelOnce)
{
    EXPECT_TRUE(Counting.LockCurrentRecord(0));
    EXPECT_TRUE(Counting.LockCurrentRecord(0));
    EXPECT_EQ(Counting.Locks, 1);
    EXPECT_EQ(Counting.HeldLockCount(), 1);
    EXPECT_TRUE(Counting.LockCurrentRecord(1)); // a read lock is another entry
    EXPECT_EQ(Counting.Locks, 2);
    EXPECT_EQ(Counting.HeldLockCount(), 2);
    EXPECT_FALSE(OtherClientCanLock());
    // One call releases everything held on the record: two entries, hence two kernel unlocks,
    // although the write lock was asked for twice.
    Counting.UnlockCurrentRecord();
    EXPECT_EQ(Counting.Unlocks, 2);
    EXPECT_EQ(Counting.HeldLockCount(), 0);
    EXPECT_TRUE(OtherClientCanLock());
}

TEST_F(SQLQuovaDataSetLocks, LockedEditHoldsTheLockUntilPost)
{
    // The option is read when the edit begins, so it can be set on a dataset that is already open.
    Counting.SetOptions(dsoLockedEdit);
    Counting.Edit();
    EXPECT_EQ(Counting.HeldLockCount(), 1);
    EXPECT_FALSE(OtherClientCanLock());
    Counting.FieldByName(QStringLiteral("nazev"))->SetAsString(QStringLiteral("zamčeno"));
    Counting.Post();
    EXPECT_EQ(Counting.HeldLockCount(), 0);
    EXPECT_TRUE(OtherClientCanLock());
}

// A post in a transaction of its own releases the edit's lock with its
// commit; one that fails writes nothing and the edit keeps its lock.
TEST_F(SQLQuovaDataSetLocks, ATransactedPostReleasesTheEditsLockWithItsCommitAndAFailedOneWritesNothing)
{
    // The open cursor's reader would hold the table against the change.
    Counting.Close();
    // The constraint makes the server refuse one particular value, so the post fails at the write
    // itself, after the edit has taken its lock.
    ASSERT_FALSE(test::Sql(Admin, "ALTER TABLE zbozi ADD CONSTRAINT zbozi_nazev CHECK (nazev <> 'zakázáno')"));
    Counting.Open();
    Counting.SetOptions(TSQLQuovaDSOptions(dsoLockedEdit) | dsoTransactedPost);
    Counting.Edit();
    Counting.FieldByName(QStringLiteral("nazev"))->SetAsString(QStringLiteral("zakázáno"));
    EXPECT_THROW(Counting.Post(), ESQLQuovaException);
    EXPECT_FALSE(Connection->InTransaction());
    EXPECT_EQ(ServerValue("SELECT nazev FROM zbozi WHERE id = 1"), QStringLiteral("Z1"));
    // The rollback replaces the cursor; the edit goes on under its lock
    // on the new one, and the corrected value saves.
    EXPECT_EQ(Counting.HeldLockCount(), 1);
    // The second client confirms it on the server: the lock exists there after the rollback, not
    // only in the dataset's list.
    EXPECT_FALSE(OtherClientCanLock());
    Counting.FieldByName(QStringLiteral("nazev"))->SetAsString(QStringLiteral("opraveno"));
    Counting.Post();
    EXPECT_EQ(Counting.HeldLockCount(), 0);
    EXPECT_TRUE(OtherClientCanLock());
    EXPECT_EQ(ServerValue("SELECT nazev FROM zbozi WHERE id = 1"), QStringLiteral("opraveno"));

    // A failed post cancelled gives the lock up.
    Counting.Edit();
    Counting.FieldByName(QStringLiteral("nazev"))->SetAsString(QStringLiteral("zakázáno"));
    EXPECT_THROW(Counting.Post(), ESQLQuovaException);
    Counting.Cancel();
    EXPECT_EQ(Counting.HeldLockCount(), 0);
    EXPECT_TRUE(OtherClientCanLock());

    Counting.Edit();
    Counting.FieldByName(QStringLiteral("nazev"))->SetAsString(QStringLiteral("zamčeno"));
    // The counter may have moved during the steps before, so the post is measured against its
    // value at this point.
    const int unlocks = Counting.Unlocks;
    Counting.Post();
    EXPECT_EQ(Counting.Unlocks, unlocks) << "released by the commit, not by an unlock of its own";
    EXPECT_EQ(Counting.HeldLockCount(), 0);
    EXPECT_FALSE(Connection->InTransaction());
    EXPECT_TRUE(OtherClientCanLock());
    EXPECT_EQ(ServerValue("SELECT nazev FROM zbozi WHERE id = 1"), QStringLiteral("zamčeno"));
}

// The locks are released on the cursor that names their records, before
// the cursor goes.
TEST_F(SQLQuovaDataSetLocks, ClosingReleasesTheLocksItHolds)
{
    // One lock is held at this point, so closing has to make exactly one counted unlock.
    ASSERT_TRUE(Counting.LockCurrentRecord(0));
    EXPECT_FALSE(OtherClientCanLock());
    EXPECT_NO_THROW(Counting.Close());
    EXPECT_EQ(Counting.Unlocks, 1);
    EXPECT_EQ(Counting.HeldLockCount(), 0);
    EXPECT_TRUE(OtherClientCanLock());
}

TEST_F(SQLQuovaDataSetLocks, NoUnlockAfterTheServerWentDown)
{
    ASSERT_TRUE(Counting.LockCurrentRecord(0));
    // From here on the connection counts as lost. Closing must drop the entries from the dataset's
    // list without asking the kernel for anything, so no unlock is counted and yet no lock is
    // held.
    Connection->SetServerDown();
    Counting.Close();
    EXPECT_EQ(Counting.Unlocks, 0);
    EXPECT_EQ(Counting.HeldLockCount(), 0);
}

} // namespace
