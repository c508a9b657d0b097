#include "dbkit/TSQLQuovaDataSet.h"

#include "dbkit/TSQLQuovaCondList.h"

#include "common/QtPrint.h"
#include "dbkit/support/DataSetFixture.h"
#include "dbkit/support/Raised.h"
#include "platform/data/TDataLink.h"
#include "platform/data/TDataSource.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

namespace {

class SQLQuovaDataSetLocate : public SQLQuovaDataSet {
protected:
    int Id() { return Id(Data.get()); }
    static int Id(TSQLQuovaDataSet* data) { return data->FieldByName(QStringLiteral("id"))->AsInteger(); }
};

// Walking the records leaves the dataset at its end; Locate must still land
// on the very record it reports, whatever window a view keeps and whether
// First follows the walk, so that an edit changes that record.
TEST_F(SQLQuovaDataSetLocate, AfterAWalkToTheEndLandsOnTheRecordFound)
{
    struct TCase {
        int Window;      // records a view of the dataset keeps
        bool FirstAfter; // First() after the walk
    };
    const TCase cases[] = {{1, false}, {1, true}, {5, false}, {5, true}, {20, false}, {20, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "window " << c.Window << ", first " << c.FirstAfter);
        auto data = MakeDataSet(QStringLiteral("SELECT id, nazev, mnozstvi FROM zbozi ORDER BY id"));
        TDataSource source;
        source.SetDataSet(data.get());
        TDataLink view;
        view.SetDataSource(&source);
        view.SetBufferCount(c.Window);
        data->Open();
        int walked = 0;
        for (data->First(); !data->Eof(); data->Next())
            ++walked;
        ASSERT_EQ(walked, 10);
        if (c.FirstAfter)
            data->First();
        for (const int id : {4, 9, 1, 10, 6}) {
            ASSERT_TRUE(data->Locate(QStringLiteral("id"), id, {})) << id;
            EXPECT_EQ(data->FieldByName(QStringLiteral("id"))->AsInteger(), id);
            EXPECT_EQ(data->RecNo(), id);
            EXPECT_EQ(data->RecordCount(), 10);
        }
        EXPECT_FALSE(data->Locate(QStringLiteral("id"), 99, {}));
        ASSERT_TRUE(data->Locate(QStringLiteral("id"), 7, {}));
        data->Edit();
        data->FieldByName(QStringLiteral("mnozstvi"))->SetAsInteger(1000 + c.Window);
        data->Post();
        EXPECT_EQ(ServerValue("SELECT string_agg(id::text, ',') FROM zbozi WHERE mnozstvi > 1000"),
                  QStringLiteral("7"));
        ASSERT_FALSE(test::Sql(Admin, "UPDATE zbozi SET mnozstvi = 70 WHERE id = 7"));
    }
}

// Values of a text column are found like those of a string column.
TEST_F(SQLQuovaDataSetLocate, FindsByTextColumns)
{
    ASSERT_FALSE(test::Sql(Admin, "ALTER TABLE zbozi ADD COLUMN popis text"));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE zbozi SET popis = 'Popis zboží č. ' || id || ' – O''Neil'"));
    auto data = MakeDataSet(QStringLiteral("SELECT id, popis FROM zbozi ORDER BY id"));
    data->Open();
    ASSERT_EQ(data->FieldByName(QStringLiteral("popis"))->DataType(), TFieldType::ftMemo);
    struct TCase {
        QString Value;
        int Options;
        int Id; // 0: not found
    };
    const TCase cases[] = {
        {QStringLiteral("Popis zboží č. 6 – O'Neil"), 0, 6},
        {QStringLiteral("popis zboží č. 3 – o'neil"), loCaseInsensitive, 3},
        {QStringLiteral("Popis zboží č. 8"), int(loPartialKey), 8},
        {QStringLiteral("č. 5 –"), loContains, 5},
        {QStringLiteral("Popis zboží č. 6"), 0, 0},
        {QStringLiteral("x' OR TRUE OR popis = '"), 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Value.toStdString());
        data->First();
        EXPECT_EQ(data->Locate(QStringLiteral("popis"), c.Value, TLocateOptions::fromInt(c.Options)), c.Id != 0);
        EXPECT_EQ(data->FieldByName(QStringLiteral("id"))->AsInteger(), c.Id ? c.Id : 1);
    }
}

// A value that is not of its field's type never reaches the condition: the
// attacks that used to land on record 4321 or find "anything" are refused
// with the conversion's Czech message, and the dataset stays where it was.
TEST_F(SQLQuovaDataSetLocate, ValuesNotOfTheFieldsTypeAreRefused)
{
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO zbozi (id, nazev, mnozstvi, cena) VALUES (4321, 'tajné', 0, 0)"));
    Data->Open();
    ASSERT_TRUE(Data->Locate(QStringLiteral("id"), 3, {}));
    struct TCase {
        const char* Field;
        QVariant Value;
        const char* Message;
    };
    const TCase cases[] = {
        {"id", QStringLiteral("0 OR id=4321"), "'0 OR id=4321' není platné celé číslo"},
        {"id", QStringLiteral("0 OR TRUE"), "'0 OR TRUE' není platné celé číslo"},
        {"mnozstvi", QStringLiteral("1) OR (TRUE"), "'1) OR (TRUE' není platné celé číslo"},
        {"cena", QStringLiteral("0 OR TRUE"), "'0 OR TRUE' není platná částka"},
        {"id", QDate(2026, 12, 17), nullptr},
    };
    for (const TCase& c : cases) {
        const QString field = QString::fromLatin1(c.Field);
        SCOPED_TRACE(c.Value.toString().toStdString());
        for (const bool lookup : {false, true}) {
            try {
                if (lookup)
                    Data->Lookup(field, c.Value, QStringLiteral("nazev"));
                else
                    Data->Locate(field, c.Value, {});
                ADD_FAILURE() << "accepted";
            } catch (const EConvertError& e) {
                if (c.Message) {
                    EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
                }
            }
            EXPECT_EQ(Id(), 3);
        }
    }
    // The same holds for key conditions of the condition list.
    TSQLQuovaCond* key = Data->CondList()->AddCond(cb_AND);
    key->SetKeyName(QStringLiteral("id"));
    key->SetKeyValue(QStringLiteral("0 OR TRUE"));
    EXPECT_THROW(Data->CondList()->WhereCond(), EConvertError);
}

// Values enter conditions converted through their field's type and written
// by the kernel as literals of the column's type; text in the field's own
// form (Czech decimal comma, day.month.year) is such a value too.
TEST_F(SQLQuovaDataSetLocate, ValuesEnterAsLiteralsOfTheColumnsType)
{
    ASSERT_FALSE(test::Sql(Admin, "ALTER TABLE zbozi ADD COLUMN dodano date, ADD COLUMN aktivni boolean, "
                                  "ADD COLUMN vaha double precision, ADD COLUMN zmena timestamp"));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE zbozi SET dodano = DATE '2026-12-01' + id, aktivni = id = 5, "
                                  "vaha = id / 4.0, zmena = TIMESTAMP '2026-12-01 08:30:00' + id * INTERVAL '1 hour'"));
    Data = MakeDataSet(QStringLiteral("SELECT * FROM zbozi ORDER BY id"));
    Data->Open();
    struct TCase {
        const char* Field;
        QVariant Value;
        const char* Condition;
        int Id;
    };
    const TCase cases[] = {
        {"id", 6, "`id`=6", 6},
        {"id", QStringLiteral("6"), "`id`=6", 6},
        {"id", QStringLiteral(" 6 "), "`id`=6", 6},
        {"mnozstvi", 70.0, "`mnozstvi`=70", 7},
        {"cena", QStringLiteral("3,25"), "`cena`=3.25", 3},
        {"cena", 8.25, "`cena`=8.25", 8},
        {"vaha", 2.5, "`vaha`=2.5", 10},
        {"dodano", QDate(2026, 12, 5), "`dodano`=DATE'2026-12-05'", 4},
        {"dodano", QStringLiteral("9.12.2026"), "`dodano`=DATE'2026-12-09'", 8},
        {"aktivni", true, "`aktivni`=TRUE", 5},
        {"zmena", QDateTime(QDate(2026, 12, 1), QTime(10, 30)), "`zmena`=TIMESTAMP'2026-12-01 10:30:00'", 2},
        {"id", QVariant(), "`id` IS NULL", 0},
    };
    for (const TCase& c : cases) {
        const QString field = QString::fromLatin1(c.Field);
        SCOPED_TRACE(field.toStdString() + " " + c.Value.toString().toStdString());
        EXPECT_EQ(Data->KeyCondition(field, c.Value, 0), QString::fromUtf8(c.Condition));
        Data->First();
        EXPECT_EQ(Data->Locate(field, c.Value, {}), c.Id != 0);
        if (c.Id) {
            EXPECT_EQ(Id(), c.Id);
        }
    }
}

// Records deleted or inserted through the cursor keep or take their numbers
// in it while the server's rows have changed: Locate still lands on the
// record whose values it found, and Lookup reads that record.
TEST_F(SQLQuovaDataSetLocate, AfterDeletionsAndInsertionsLandsOnTheRecordFound)
{
    Data->Open();
    ASSERT_TRUE(Data->Locate(QStringLiteral("id"), 3, {}));
    Data->Delete();
    Data->Append();
    Data->FieldByName(QStringLiteral("id"))->SetAsInteger(0);
    Data->FieldByName(QStringLiteral("nazev"))->SetAsString(QStringLiteral("Z0"));
    Data->Post();
    for (const int id : {5, 0, 10, 1, 4}) {
        ASSERT_TRUE(Data->Locate(QStringLiteral("id"), id, {})) << id;
        EXPECT_EQ(Id(), id);
        EXPECT_EQ(Data->FieldByName(QStringLiteral("nazev"))->AsString(), QStringLiteral("Z%1").arg(id));
        EXPECT_EQ(Data->Lookup(QStringLiteral("id"), id, QStringLiteral("nazev")), QVariant(QStringLiteral("Z%1").arg(id)));
    }
    EXPECT_FALSE(Data->Locate(QStringLiteral("id"), 3, {}));
}

// A query whose records map to no table records (read-only) still finds
// its rows by their values.
TEST_F(SQLQuovaDataSetLocate, ReadOnlyQueriesFindTheirRows)
{
    const QString selects[] = {
        QStringLiteral("SELECT DISTINCT id, nazev, mnozstvi / 20 AS mnozstvi FROM zbozi ORDER BY id DESC"),
        QStringLiteral("SELECT id, nazev, mnozstvi FROM zbozi WHERE id > 5 UNION ALL "
                       "SELECT id, nazev, mnozstvi FROM zbozi WHERE id <= 5 ORDER BY 1 DESC"),
    };
    for (const QString& select : selects) {
        SCOPED_TRACE(select.toStdString());
        auto data = MakeDataSet(select);
        data->Open();
        ASSERT_TRUE(data->ReadOnly());
        for (const int id : {4, 9, 1, 10, 6}) {
            ASSERT_TRUE(data->Locate(QStringLiteral("id"), id, {})) << id;
            EXPECT_EQ(data->FieldByName(QStringLiteral("id"))->AsInteger(), id);
            EXPECT_EQ(data->RecNo(), 11 - id);
        }
        ASSERT_TRUE(data->Locate(QStringLiteral("nazev"), QStringLiteral("Z7"), {}));
        EXPECT_EQ(data->FieldByName(QStringLiteral("id"))->AsInteger(), 7);
        EXPECT_FALSE(data->Locate(QStringLiteral("id"), 99, {}));
        EXPECT_EQ(data->Lookup(QStringLiteral("id"), 3, QStringLiteral("nazev")), QVariant(QStringLiteral("Z3")));
    }
}

} // namespace

// A refresh that goes to a record (RefreshLocate, as a row editor's save
// does) lands on it at its place in the new cursor, with the rows another
// session changed since, whether the cursor goes by its record numbers
// (computed columns, also with a parameter) or reads its rows as they are;
// the record after it follows.
TEST_F(SQLQuovaDataSetLocate, RefreshLocateLandsOnTheRecordAtItsPlaceInTheNewCursor)
{
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO zbozi (id, nazev, mnozstvi, cena) "
                                  "SELECT n, 'Z' || n, n % 7, 1 FROM generate_series(11, 300) n"));
    const struct {
        const char* Select;
        bool Param;
    } cases[] = {
        {"SELECT id, nazev, mnozstvi FROM zbozi ORDER BY mnozstvi, id", false},
        {"SELECT id, nazev, mnozstvi, upper(nazev) AS velky FROM zbozi ORDER BY mnozstvi, id", false},
        {"SELECT id, nazev, mnozstvi, upper(nazev) AS velky FROM zbozi WHERE id > :<Od ORDER BY mnozstvi, id", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Select);
        auto data = MakeDataSet(QString::fromUtf8(c.Select));
        if (c.Param)
            data->Params()->CreateParam(TFieldType::ftInteger, QStringLiteral("Od"), TParamType::ptInput)->SetAsInteger(0);
        data->Open();
        data->Last();
        for (const int id : {1000, 1001}) {
            const QString insert = QStringLiteral("INSERT INTO zbozi (id, nazev, mnozstvi, cena) VALUES (%1, 'N', 3, 1)").arg(id);
            ASSERT_FALSE(test::Sql(Admin, insert.toUtf8().constData()));
            // Another session's change since the cursor was declared.
            ASSERT_FALSE(test::Sql(Admin, "UPDATE zbozi SET mnozstvi = 3 WHERE id = 20"));
            data->RefreshLocate(QStringLiteral("id = %1").arg(id), false);
            EXPECT_EQ(Id(data.get()), id);
            const QString before = QStringLiteral("SELECT count(*) + 1 FROM zbozi WHERE (mnozstvi, id) < (3, %1)").arg(id);
            EXPECT_EQ(QString::number(data->RecNo()), ServerValue(before.toUtf8().constData()));
            const QString after = QStringLiteral("SELECT id FROM zbozi WHERE (mnozstvi, id) > (3, %1) ORDER BY mnozstvi, id LIMIT 1").arg(id);
            data->Next();
            EXPECT_EQ(QString::number(Id(data.get())), ServerValue(after.toUtf8().constData()));
            EXPECT_EQ(data->RecordCount(), 300 + id - 999);
        }
        data->First();
        EXPECT_EQ(Id(data.get()), 14); // mnozstvi 0, the first id
        ASSERT_FALSE(test::Sql(Admin, "DELETE FROM zbozi WHERE id >= 1000"));
        ASSERT_FALSE(test::Sql(Admin, "UPDATE zbozi SET mnozstvi = 6 WHERE id = 20"));
    }
}
