#include "dbkit/TSQLQuovaJoinedInsert.h"

#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "dbkit/support/Raised.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "support/SuperuserConnection.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Goods with a stock table that refers to them by their key, kinds whose
// key the server numbers, and items of a kind.
class SQLQuovaJoinedInsert : public ::testing::Test {
protected:
    void SetUp() override
    {
        Admin = Db.LoginSuperuser();
        tobjnum appl = NOOBJECT;
        ASSERT_FALSE(cd_Insert_object(Admin, QStringLiteral("Sklad"), CATEG_APPL, appl));
        for (const char* sql : {
                 "CREATE TABLE sklad.zbozi (id integer PRIMARY KEY, nazev varchar(40), cena numeric(12,2), "
                 "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
                 "CREATE TABLE sklad.stav (zbozi integer, pocet integer CHECK (pocet >= 0), "
                 "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
                 "INSERT INTO sklad.zbozi (id, nazev) VALUES (1, 'Z1'), (2, 'Z2')",
                 "INSERT INTO sklad.stav (zbozi, pocet) VALUES (1, 10), (2, 20)",
                 "CREATE TABLE sklad.druh (kod integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY, nazev varchar(40), "
                 "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
                 "CREATE TABLE sklad.polozka (druh integer, cislo integer, "
                 "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
                 "INSERT INTO sklad.druh (nazev) VALUES ('Nářadí')",
                 "INSERT INTO sklad.polozka (druh, cislo) VALUES (1, 100)",
             })
            ASSERT_FALSE(test::Sql(Admin, sql)) << sql;
        Connection = SuperuserConnection(Db, QStringLiteral("SKLAD"));
    }

    std::unique_ptr<TSQLQuovaDataSet> Open(const QString& text, TSQLQuovaDSOptions options = {})
    {
        auto dataSet = std::make_unique<TSQLQuovaDataSet>();
        dataSet->SetConnection(Connection.get());
        dataSet->SetCommandText(text);
        dataSet->SetOptions(options);
        dataSet->Open();
        return dataSet;
    }

    static void Set(TSQLQuovaDataSet* dataSet, const char* field, const QVariant& value)
    {
        dataSet->FieldByName(QString::fromLatin1(field))->SetAsVariant(value);
    }

    static QVariant Get(TSQLQuovaDataSet* dataSet, const char* field)
    {
        return dataSet->FieldByName(QString::fromLatin1(field))->AsVariant();
    }

    QString ServerValue(const char* sql) { return test::SqlValue(Admin, sql); }

    test::TTestDatabase Db;
    cdp_t Admin = nullptr;
    std::unique_ptr<TSQLQuovaConnection> Connection;
};

TEST_F(SQLQuovaJoinedInsert, StoresTheIndependentTableFirstAndLandsOnTheNewRecord)
{
    const char* queries[] = {
        "SELECT z.id, z.nazev, s.pocet FROM zbozi z JOIN stav s ON s.zbozi = z.id",
        "SELECT z.id, z.nazev, s.pocet FROM stav s, zbozi z WHERE z.id = s.zbozi ORDER BY z.id",
    };
    int id = 20;
    for (const char* query : queries) {
        SCOPED_TRACE(query);
        auto data = Open(QString::fromLatin1(query));
        data->Insert();
        Set(data.get(), "id", id);
        Set(data.get(), "nazev", QStringLiteral("Nové zboží"));
        Set(data.get(), "pocet", 3);
        data->Post();
        EXPECT_EQ(Get(data.get(), "id").toInt(), id);
        EXPECT_EQ(Get(data.get(), "nazev").toString(), QStringLiteral("Nové zboží"));
        EXPECT_EQ(Get(data.get(), "pocet").toInt(), 3);
        EXPECT_EQ(data->RecordCount(), 3 + (id - 20));
        EXPECT_EQ(test::SqlValue(Admin, "SELECT nazev || '/' || pocet FROM sklad.zbozi JOIN sklad.stav ON zbozi = id "
                                        "WHERE id = $1", {id}),
                  QStringLiteral("Nové zboží/3"));
        ++id;
    }
}

TEST_F(SQLQuovaJoinedInsert, AnExistingIndependentRowIsFoundByItsKey)
{
    auto data = Open(QStringLiteral("SELECT z.id, z.nazev, s.pocet FROM zbozi z JOIN stav s ON s.zbozi = z.id"));
    data->Insert();
    Set(data.get(), "id", 1);
    Set(data.get(), "nazev", QStringLiteral("Z1 jinak"));
    Set(data.get(), "pocet", 7);
    data->Post();
    EXPECT_EQ(ServerValue("SELECT count(*) || '/' || max(nazev) FROM sklad.zbozi WHERE id = 1"),
              QStringLiteral("1/Z1 jinak"));
    EXPECT_EQ(ServerValue("SELECT string_agg(pocet::text, ',' ORDER BY pocet) FROM sklad.stav WHERE zbozi = 1"),
              QStringLiteral("7,10"));
    EXPECT_EQ(Get(data.get(), "pocet").toInt(), 7);
}

TEST_F(SQLQuovaJoinedInsert, AKeyGivenByTheServerReachesTheDependentTable)
{
    auto data = Open(QStringLiteral("SELECT d.nazev, p.cislo FROM druh d JOIN polozka p ON p.druh = d.kod"));
    // A kind with a new name is inserted; a known name is found by all values.
    for (const char* name : {"Barvy", "Nářadí", "x' OR 'a'='a"}) {
        data->Insert();
        Set(data.get(), "nazev", QString::fromUtf8(name));
        Set(data.get(), "cislo", 200);
        data->Post();
        EXPECT_EQ(Get(data.get(), "nazev").toString(), QString::fromUtf8(name));
        EXPECT_EQ(Get(data.get(), "cislo").toInt(), 200);
    }
    EXPECT_EQ(ServerValue("SELECT string_agg(d.nazev || ':' || p.cislo, ',' ORDER BY p._recnum) "
                          "FROM sklad.polozka p JOIN sklad.druh d ON d.kod = p.druh"),
              QStringLiteral("Nářadí:100,Barvy:200,Nářadí:200,x' OR 'a'='a:200"));
    EXPECT_EQ(ServerValue("SELECT count(*) FROM sklad.druh"), QStringLiteral("3"));
}

TEST_F(SQLQuovaJoinedInsert, AFailureInTheDependentTableLeavesNoIndependentRow)
{
    for (const TSQLQuovaDSOptions options : {TSQLQuovaDSOptions(), TSQLQuovaDSOptions(dsoTransactedPost)}) {
        auto data = Open(QStringLiteral("SELECT z.id, z.nazev, s.pocet FROM zbozi z JOIN stav s ON s.zbozi = z.id"),
                         options);
        data->Insert();
        Set(data.get(), "id", 30);
        Set(data.get(), "nazev", QStringLiteral("x'); DROP TABLE sklad.stav; --"));
        Set(data.get(), "pocet", -1);
        EXPECT_THROW(data->Post(), ESQLQuovaException);
        EXPECT_FALSE(Connection->InTransaction());
        EXPECT_EQ(ServerValue("SELECT count(*) FROM sklad.zbozi WHERE id = 30"), QStringLiteral("0"));
        // Put right, the same record goes in.
        Set(data.get(), "pocet", 1);
        data->Post();
        EXPECT_EQ(ServerValue("SELECT nazev FROM sklad.zbozi WHERE id = 30"),
                  QStringLiteral("x'); DROP TABLE sklad.stav; --"));
        EXPECT_EQ(ServerValue("SELECT count(*) FROM sklad.stav"), QStringLiteral("3"));
        ASSERT_FALSE(test::Sql(Admin, "DELETE FROM sklad.stav WHERE zbozi = 30"));
        ASSERT_FALSE(test::Sql(Admin, "DELETE FROM sklad.zbozi WHERE id = 30"));
    }
}

// A writer of many new rows keeps each as posted: the next insert starts
// from it, a failed post leaves the next row whole, and the dataset keeps
// no cursor that would show the rows read back.
TEST_F(SQLQuovaJoinedInsert, KeptPostedRowsAreTheValuesWrittenAndTheNextInsertWorks)
{
    auto data = Open(QStringLiteral("SELECT z.id, z.nazev, s.pocet FROM zbozi z JOIN stav s ON s.zbozi = z.id"));
    data->KeepPostedRows();
    const struct {
        int id;
        const char* nazev;
        int pocet;
        bool stored;
    } rows[] = {{40, "Šroub", 5, true}, {41, "Matice", -1, false}, {42, "Podložka", 0, true}, {43, "Hřebík", 9, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        data->Insert();
        Set(data.get(), "id", row.id);
        Set(data.get(), "nazev", QString::fromUtf8(row.nazev));
        Set(data.get(), "pocet", row.pocet);
        if (!row.stored) {
            EXPECT_THROW(data->Post(), ESQLQuovaException);
            data->Cancel();
            continue;
        }
        data->Post();
        EXPECT_EQ(data->State(), TDataSetState::dsBrowse);
        EXPECT_FALSE(data->IsEmpty());
        EXPECT_EQ(Get(data.get(), "id").toInt(), row.id);
        EXPECT_EQ(Get(data.get(), "nazev").toString(), QString::fromUtf8(row.nazev));
        EXPECT_EQ(Get(data.get(), "pocet").toInt(), row.pocet);
        EXPECT_EQ(data->RecordCount(), 0);
    }
    EXPECT_EQ(ServerValue("SELECT string_agg(id || ':' || nazev || '/' || pocet, ',' ORDER BY id) "
                          "FROM sklad.zbozi JOIN sklad.stav ON zbozi = id WHERE id >= 40"),
              QStringLiteral("40:Šroub/5,42:Podložka/0,43:Hřebík/9"));
    EXPECT_EQ(ServerValue("SELECT count(*) FROM sklad.zbozi WHERE id = 41"), QStringLiteral("0"));
    // Reopened, it reads the rows as any query does.
    data->Close();
    data->Open();
    EXPECT_EQ(data->RecordCount(), 5);
}

TEST_F(SQLQuovaJoinedInsert, QueriesItCannotSplitRaise809)
{
    ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE sklad.stav2 (zbozi integer, pocet integer, "
                                  "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    const char* queries[] = {
        // Neither join column is a key.
        "SELECT s.zbozi, s.pocet, t.pocet AS pocet2 FROM stav s JOIN stav2 t ON t.zbozi = s.zbozi",
        // Conditions that are no single equality of columns.
        "SELECT z.id, s.pocet FROM zbozi z JOIN stav s ON s.zbozi >= z.id",
        "SELECT z.id, s.pocet FROM zbozi z JOIN stav s ON s.zbozi = z.id AND s.pocet > 0",
        // A set operation anywhere, even in a sub-query of the WHERE.
        "SELECT z.id, s.pocet FROM zbozi z JOIN sklad.stav s ON s.zbozi = z.id WHERE z.id IN "
        "(SELECT id FROM zbozi UNION SELECT 0)",
    };
    for (const char* query : queries) {
        SCOPED_TRACE(query);
        auto data = Open(QString::fromLatin1(query));
        data->Insert();
        data->Fields()[0]->SetAsInteger(40);
        EXPECT_EQ(test::RaisedNumber([&] { data->Post(); }), 809);
        data->Cancel();
    }
    EXPECT_EQ(ServerValue("SELECT count(*) FROM sklad.stav"), QStringLiteral("2"));
}

TEST_F(SQLQuovaJoinedInsert, AJoinValueChangesItsTypeForTheDependentColumn)
{
    for (const char* sql : {
             "CREATE TABLE sklad.cenik (cena numeric(12,2) PRIMARY KEY, nazev varchar(20), "
             "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
             "CREATE TABLE sklad.cele (cena integer, x integer, _recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
             "CREATE TABLE sklad.realne (cena double precision, x integer, "
             "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)",
         })
        ASSERT_FALSE(test::Sql(Admin, sql)) << sql;
    struct TCase {
        const char* Table;
        const char* Stored;
    };
    const TCase cases[] = {{"cele", "12"}, {"realne", "12.34"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Table);
        auto data = Open(QStringLiteral("SELECT c.cena, c.nazev, d.x FROM cenik c JOIN %1 d ON d.cena = c.cena")
                             .arg(QString::fromLatin1(c.Table)));
        data->Insert();
        Set(data.get(), "cena", QVariant::fromValue(Currency::FromRaw(123400)));
        Set(data.get(), "x", 1);
        data->Post();
        EXPECT_EQ(test::SqlValue(Admin, QStringLiteral("SELECT cena::text FROM sklad.%1 WHERE x = 1")
                                            .arg(QString::fromLatin1(c.Table)).toUtf8().constData()),
                  QString::fromLatin1(c.Stored));
    }
    EXPECT_EQ(ServerValue("SELECT count(*) FROM sklad.cenik"), QStringLiteral("1"));
}

TEST_F(SQLQuovaJoinedInsert, LargeValuesGoIntoTheirTable)
{
    ASSERT_FALSE(test::Sql(Admin, "CREATE TABLE sklad.popis (zbozi integer, text text, obrazek bytea, "
                                  "_recnum bigint GENERATED ALWAYS AS IDENTITY UNIQUE)"));
    // Rows one after another, read back or kept as posted (the second then
    // inserted without a cursor).
    int id = 50;
    for (const bool kept : {false, true}) {
        auto data =
            Open(QStringLiteral("SELECT z.id, z.nazev, p.text, p.obrazek FROM zbozi z JOIN popis p ON p.zbozi = z.id"));
        if (kept)
            data->KeepPostedRows();
        for (int row = 0; row < 2; ++row, ++id) {
            SCOPED_TRACE(id);
            const QString text = QString(5000 + id, u'ž') + QStringLiteral("'; --");
            const QByteArray bytes = QByteArray("\x00\x01\xff", 3) + char(id);
            data->Insert();
            Set(data.get(), "id", id);
            data->FieldByName(QStringLiteral("text"))->SetAsString(text);
            data->FieldByName(QStringLiteral("obrazek"))->SetAsBytes(bytes);
            data->Post();
            EXPECT_EQ(test::SqlValue(Admin, "SELECT text FROM sklad.popis WHERE zbozi = $1", {id}), text);
            EXPECT_EQ(test::SqlValue(Admin, "SELECT encode(obrazek, 'hex') FROM sklad.popis WHERE zbozi = $1", {id}),
                      QString::fromLatin1(bytes.toHex()));
            EXPECT_EQ(data->FieldByName(QStringLiteral("text"))->AsString(), text);
            EXPECT_EQ(data->FieldByName(QStringLiteral("obrazek"))->AsBytes(), bytes);
        }
    }
}

TEST_F(SQLQuovaJoinedInsert, TheJoinTreeNamesTheDependentTableAndItsKeys)
{
    auto data = Open(QStringLiteral("SELECT z.nazev, s.pocet FROM zbozi z JOIN stav s ON s.zbozi = z.id"));
    TSQLQuovaJoinedInsert joined(data.get());
    ASSERT_NE(joined.DependentTable(), nullptr);
    EXPECT_EQ(joined.DependentTable()->TableName, QStringLiteral("stav"));
    EXPECT_GT(joined.DependentTable()->TableNumber, 0);
    const TJQueryAttr* join = joined.DependentTable()->FindAttr(QStringLiteral("ZBOZI"));
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->FieldNo, 0);
    EXPECT_FALSE(join->Key);
}

} // namespace
