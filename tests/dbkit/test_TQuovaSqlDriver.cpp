/*
 * Runs Qt's SQL classes against a live server through the Quova driver, from bound values and
 * transactions to error texts and plugin loading. The fixture connects first and keeps the
 * connection's QSqlDatabase; tests write through it and check the stored result through admin, so
 * a value written wrongly and read back wrongly would still show. Expected values build on the
 * fixture's rows in zbozi: šroub 3, matice 1 and podložka 2, with ids 1 to 3. The plugin test
 * starts this same executable as a child process, which takes its target from an environment
 * variable.
 */
#include "dbkit/TQuovaSqlDriver.h"

#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "dbkit/support/DBXQuovaFixture.h"
#include "kernel/Kernel.h"
#include "kernel/TLocalServer.h"
#include "platform/Currency.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QPoint>
#include <QProcess>
#include <QSqlDriverPlugin>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <gtest/gtest.h>
#include <limits>

namespace {

const QString ChildServerVariable = QStringLiteral("LUMRA_QSQL_CHILD_SERVER");
const QString PluginFile = QStringLiteral(LUMRA_PLUGIN_DIR "/sqldrivers/libqlumraquova.so");

class QuovaSqlDriver : public DBXQuovaFixture {
protected:
    void SetUp() override
    {
        DBXQuovaFixture::SetUp();
        connection.SetServerName(db.ServerName());
        connection.SetApplication(application);
        connection.SetConnected(true);
        // QSqlDatabase is a shared handle, so this copy works on the connection's own login and
        // doesn't open another.
        database = connection.Database();
    }

    // A value as the server holds it, read past the driver.
    QString Stored(const QString& select)
    {
        // arg replaces the lowest numbered marker, so the application goes in wherever that marker
        // stands. A caller with markers of its own must fill those first and give the application
        // a higher number.
        return test::SqlValue(admin, select.arg(application).toUtf8().constData());
    }

    // The kernel's own text of an error number.
    static QString KernelText(int number)
    {
        QString text;
        // A text that can't be found is recorded as a failure here, because an empty one would let
        // the callers' startsWith checks pass.
        EXPECT_TRUE(Get_error_num_text(nullptr, number, text)) << number;
        return text;
    }

    QSqlDatabase database;
};

TEST_F(QuovaSqlDriver, BoundValuesOfEachTypeAreStoredAsGiven)
{
    // Has a column for each type under test. A case below fills one of them besides id, and the
    // rest of its row stays null.
    Sql(QStringLiteral("CREATE TABLE %1.hodnoty (id integer, text_ varchar(60), cislo integer, velke bigint, "
                       "castka numeric(14,4), datum date, cas time, okamzik timestamp, priznak boolean, obsah bytea)")
            .arg(application));
    struct TCase {
        const char* Column;
        QVariant Value;
        QVariant Read; // as the driver reads it back
        QString Server; // as the server shows it
    };
    // The length is given because the bytes begin with a zero, which would end a plain C string.
    // The literal is split before A, since A is a hex digit and would be read into the \xff
    // escape.
    const QByteArray bytes("\x00\x01\xff" "A", 4);
    // Several values sit at limits. Currency's raw 123456789 counts ten-thousandths, giving
    // 12345.6789. 9007199254740993 is 2^53 + 1, which a double can't hold, so it would change if
    // it passed through one. 12.5 shows as 12.5000 because the column keeps four decimals. The
    // untyped null comes back as a null of the column's type.
    const TCase cases[] = {
        {"text_", QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy"),
         QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy"), QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy")},
        // Looks like SQL, is a value.
        {"text_", QStringLiteral("x'); DROP TABLE zbozi; --"), QStringLiteral("x'); DROP TABLE zbozi; --"),
         QStringLiteral("x'); DROP TABLE zbozi; --")},
        {"cislo", 42, 42, QStringLiteral("42")},
        {"cislo", -7, -7, QStringLiteral("-7")},
        // The kernel's null integer is an integer too when it is given.
        {"velke", std::numeric_limits<int>::min(), qlonglong(std::numeric_limits<int>::min()),
         QStringLiteral("-2147483648")},
        {"velke", qlonglong(9007199254740993LL), qlonglong(9007199254740993LL), QStringLiteral("9007199254740993")},
        {"castka", QVariant::fromValue(Currency::FromRaw(123456789)), 12345.6789, QStringLiteral("12345.6789")},
        {"castka", 12.5, 12.5, QStringLiteral("12.5000")},
        {"datum", QDate(2024, 2, 29), QDate(2024, 2, 29), QStringLiteral("2024-02-29")},
        {"cas", QTime(0, 0), QTime(0, 0), QStringLiteral("00:00:00")},
        {"okamzik", QDateTime(QDate(2021, 12, 31), QTime(23, 59, 58)), QDateTime(QDate(2021, 12, 31), QTime(23, 59, 58)),
         QStringLiteral("2021-12-31 23:59:58")},
        {"priznak", true, true, QStringLiteral("true")},
        {"cislo", QVariant(QMetaType::fromType<int>()), QVariant(QMetaType::fromType<int>()), QString()},
        {"text_", QVariant(), QVariant(QMetaType::fromType<QString>()), QString()},
        {"obsah", bytes, bytes, QStringLiteral("\\x0001ff41")},
    };
    QSqlQuery insert(database);
    int id = 0;
    for (const TCase& c : cases) {
        ++id;
        const QString column = QString::fromLatin1(c.Column);
        ASSERT_TRUE(insert.prepare(QStringLiteral("INSERT INTO hodnoty (id, %1) VALUES (:id, :hodnota)").arg(column)));
        insert.bindValue(QStringLiteral(":id"), id);
        insert.bindValue(QStringLiteral(":hodnota"), c.Value);
        ASSERT_TRUE(insert.exec()) << id << ": " << insert.lastError().text().toStdString();
        EXPECT_EQ(insert.numRowsAffected(), 1) << id;

        QSqlQuery read(QStringLiteral("SELECT %1 FROM hodnoty WHERE id = %2").arg(column).arg(id), database);
        ASSERT_TRUE(read.next()) << id << ": " << read.lastError().text().toStdString();
        EXPECT_EQ(read.value(0), c.Read) << id;
        // Variants can compare equal when just one is null, as a null int does with 0, so the null
        // flag is compared separately.
        EXPECT_EQ(read.isNull(0), c.Read.isNull()) << id;
        // The two arg calls fill %1 and %2 and leave %9, which Stored then replaces with the
        // application. For the first case that selects text_::text from the application's hodnoty
        // where id = 1.
        EXPECT_EQ(Stored(QStringLiteral("SELECT %1::text FROM %9.hodnoty WHERE id = %2").arg(column).arg(id)), c.Server)
            << id;
    }
    // The three rows of zbozi are still there, so the DROP TABLE text was stored and not run.
    EXPECT_EQ(Stored(QStringLiteral("SELECT count(*) FROM %1.zbozi")), QStringLiteral("3"));

    // Exact numbers as text when asked for them.
    QSqlQuery exact(database);
    // The policy has to be set before exec to affect this result. The first row is id 7, the
    // Currency case, and it now arrives as text and not as a double.
    exact.setNumericalPrecisionPolicy(QSql::HighPrecision);
    ASSERT_TRUE(exact.exec(QStringLiteral("SELECT castka FROM hodnoty WHERE castka IS NOT NULL ORDER BY id")));
    ASSERT_TRUE(exact.next());
    EXPECT_EQ(exact.value(0), QVariant(QStringLiteral("12345.6789")));
}

TEST_F(QuovaSqlDriver, CommandsTellTheRowsTheyTouched)
{
    QSqlQuery query(database);
    ASSERT_TRUE(query.prepare(QStringLiteral("UPDATE zbozi SET cena = cena + :o WHERE cena >= :od")));
    query.bindValue(QStringLiteral(":o"), 10);
    query.bindValue(QStringLiteral(":od"), 2);
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    EXPECT_FALSE(query.isSelect());
    // Rows with cena 3 and 2 match, rising to 13 and 12, while the row with 1 is left as it was.
    EXPECT_EQ(query.numRowsAffected(), 2);
    EXPECT_EQ(Stored(QStringLiteral("SELECT string_agg(cena::text, ',' ORDER BY id) FROM %1.zbozi")),
              QStringLiteral("13,1,12"));

    // The prepared statement runs again with other values, of another type too.
    query.bindValue(QStringLiteral(":o"), qlonglong(100));
    query.bindValue(QStringLiteral(":od"), 13);
    // Only id 1, now at 13, reaches the new limit, so it rises to 113.
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    EXPECT_EQ(query.numRowsAffected(), 1);

    ASSERT_TRUE(query.prepare(QStringLiteral("DELETE FROM zbozi WHERE nazev = ?")));
    query.addBindValue(QStringLiteral("matice"));
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    EXPECT_EQ(query.numRowsAffected(), 1);
    // After exec, addBindValue starts again at the first placeholder, so the prepared DELETE takes
    // a new name. No match is a success with zero rows, not an error.
    query.addBindValue(QStringLiteral("neni"));
    ASSERT_TRUE(query.exec());
    EXPECT_EQ(query.numRowsAffected(), 0);

    ASSERT_TRUE(query.prepare(QStringLiteral("INSERT INTO zbozi (id, nazev) VALUES (?, ?)")));
    // execBatch takes one list per placeholder, so the lists must be equally long; the rows are 7
    // with kolík and 8 with hmoždinka.
    query.addBindValue(QVariantList{7, 8});
    query.addBindValue(QVariantList{QStringLiteral("kolík"), QStringLiteral("hmoždinka")});
    ASSERT_TRUE(query.execBatch()) << query.lastError().text().toStdString();
    EXPECT_EQ(Stored(QStringLiteral("SELECT string_agg(nazev, ',' ORDER BY id) FROM %1.zbozi WHERE id > 6")),
              QStringLiteral("kolík,hmoždinka"));

    ASSERT_TRUE(query.exec(QStringLiteral("CREATE TABLE sklad (misto varchar(10))")))
        << query.lastError().text().toStdString();
    EXPECT_TRUE(database.tables().contains(QStringLiteral("sklad"), Qt::CaseInsensitive));

    QSqlQuery count(database);
    ASSERT_TRUE(count.prepare(QStringLiteral("SELECT count(*) INTO :pocet FROM zbozi WHERE cena > :mez")));
    // The count comes back through this output parameter: INTO fills it, and it is read with
    // boundValue after exec, not from a result row. One row counts, id 1 at 113; the batch rows
    // were given no cena.
    count.bindValue(QStringLiteral(":pocet"), 0, QSql::Out);
    count.bindValue(QStringLiteral(":mez"), 100);
    ASSERT_TRUE(count.exec()) << count.lastError().text().toStdString();
    EXPECT_EQ(count.boundValue(QStringLiteral(":pocet")).toInt(), 1);
}

TEST_F(QuovaSqlDriver, TransactionRolledBackLeavesNothingCommittedStays)
{
    const auto insert = [&](int id) {
        QSqlQuery query(database);
        query.prepare(QStringLiteral("INSERT INTO zbozi (id, nazev, cena) VALUES (?, ?, ?)"));
        query.addBindValue(id);
        query.addBindValue(QStringLiteral("hřebík"));
        query.addBindValue(5);
        EXPECT_TRUE(query.exec()) << query.lastError().text().toStdString();
    };
    ASSERT_TRUE(database.transaction()) << database.lastError().text().toStdString();
    insert(10);
    ASSERT_TRUE(database.rollback()) << database.lastError().text().toStdString();
    // Read through admin, so the count shows what the server holds after the rollback and not a
    // state the driver remembers.
    EXPECT_EQ(Stored(QStringLiteral("SELECT count(*) FROM %1.zbozi WHERE id = 10")), QStringLiteral("0"));

    ASSERT_TRUE(database.transaction());
    insert(11);
    ASSERT_TRUE(database.commit()) << database.lastError().text().toStdString();
    EXPECT_EQ(Stored(QStringLiteral("SELECT nazev FROM %1.zbozi WHERE id = 11")), QStringLiteral("hřebík"));
}

TEST_F(QuovaSqlDriver, TableModelReadsAndEditsATable)
{
    const QSqlRecord record = database.record(QStringLiteral("zbozi"));
    ASSERT_EQ(record.count(), 4);
    EXPECT_EQ(record.field(0).name().toLower(), QStringLiteral("id"));
    EXPECT_EQ(record.field(0).metaType().id(), QMetaType::Int);
    EXPECT_EQ(record.field(1).metaType().id(), QMetaType::QString);
    const QSqlIndex key = database.primaryIndex(QStringLiteral("zbozi"));
    ASSERT_EQ(key.count(), 1);
    EXPECT_EQ(key.fieldName(0).toLower(), QStringLiteral("id"));
    // The key is also found by a name qualified with the application. The model needs the key to
    // address the row that it updates or deletes.
    EXPECT_TRUE(database.primaryIndex(application + QStringLiteral(".zbozi")).contains(QStringLiteral("id")));
    EXPECT_TRUE(database.tables().contains(QStringLiteral("zbozi"), Qt::CaseInsensitive));

    QSqlTableModel model(nullptr, database);
    model.setTable(QStringLiteral("zbozi"));
    // Edits stay in the model until submitAll, so the update, insert and delete below go out
    // together.
    model.setEditStrategy(QSqlTableModel::OnManualSubmit);
    model.setSort(0, Qt::AscendingOrder);
    ASSERT_TRUE(model.select()) << model.lastError().text().toStdString();
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), QStringLiteral("šroub"));

    // Sorted by id, row 1 is id 2, matice; it gets a new name and a null price.
    ASSERT_TRUE(model.setData(model.index(1, 1), QStringLiteral("matička")));
    ASSERT_TRUE(model.setData(model.index(1, 2), QVariant(QMetaType::fromType<int>())));
    QSqlRecord added = model.record();
    added.setValue(QStringLiteral("id"), 4);
    added.setValue(QStringLiteral("nazev"), QStringLiteral("o'kroužek"));
    added.setValue(QStringLiteral("cena"), 7);
    ASSERT_TRUE(model.insertRecord(-1, added));
    // The new record was appended at row 3, so row 2 is still podložka, id 3.
    ASSERT_TRUE(model.removeRow(2));
    // On success this also reloads the rows. It has to come before the change of edit strategy,
    // which drops unsaved edits.
    ASSERT_TRUE(model.submitAll()) << model.lastError().text().toStdString();

    // Joining text with a null gives null, and string_agg skips nulls, so without coalesce the row
    // of matička would vanish from the result.
    EXPECT_EQ(Stored(QStringLiteral("SELECT string_agg(id || ':' || nazev || ':' || coalesce(cena::text, '-'), ',' "
                                    "ORDER BY id) FROM %1.zbozi")),
              QStringLiteral("1:šroub:3,2:matička:-,4:o'kroužek:7"));
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.data(model.index(2, 1)).toString(), QStringLiteral("o'kroužek"));

    // Saved at once, the row read again by its key.
    model.setEditStrategy(QSqlTableModel::OnFieldChange);
    ASSERT_TRUE(model.setData(model.index(0, 2), 30)) << model.lastError().text().toStdString();
    EXPECT_EQ(model.data(model.index(0, 2)).toInt(), 30);
    EXPECT_EQ(Stored(QStringLiteral("SELECT cena FROM %1.zbozi WHERE id = 1")), QStringLiteral("30"));
}

TEST_F(QuovaSqlDriver, ErrorsCarryTheKernelsTexts)
{
    QSqlQuery query(database);
    EXPECT_FALSE(query.exec(QStringLiteral("SELECT neni FROM zbozi")));
    int number = query.lastError().nativeErrorCode().toInt();
    EXPECT_NE(number, 0);
    EXPECT_TRUE(query.lastError().databaseText().startsWith(KernelText(number)))
        << query.lastError().text().toStdString();

    ASSERT_TRUE(query.prepare(QStringLiteral("INSERT INTO zbozi (id, nazev) VALUES (?, ?)")));
    query.addBindValue(1);
    query.addBindValue(QStringLiteral("dvojník"));
    EXPECT_FALSE(query.exec());
    EXPECT_EQ(query.lastError().nativeErrorCode(), QString::number(KSE_KEY_DUPLICITY));
    EXPECT_TRUE(query.lastError().databaseText().startsWith(KernelText(KSE_KEY_DUPLICITY)))
        << query.lastError().text().toStdString();

    struct TCase {
        QVariant Value;
        QString Text;
    };
    // For QPoint the exact message is checked. An empty Text, as in the second case, means that
    // just the refusal and a non-empty message are required.
    const TCase refused[] = {
        {QVariant::fromValue(QPoint(1, 2)), QStringLiteral("Hodnotu typu QPoint nelze předat jako parametr")},
        // Beyond the kernel's timestamps: refused, not stored wrapped round.
        {QDateTime(QDate(2150, 1, 1), QTime(0, 0)), QString()},
    };
    for (const TCase& c : refused) {
        ASSERT_TRUE(query.prepare(QStringLiteral("UPDATE zbozi SET nazev = ? WHERE id = 1")));
        query.addBindValue(c.Value);
        EXPECT_FALSE(query.exec()) << c.Value.typeName();
        EXPECT_FALSE(query.lastError().text().isEmpty());
        if (!c.Text.isEmpty()) {
            EXPECT_EQ(query.lastError().databaseText(), c.Text);
        }
    }
    EXPECT_EQ(Stored(QStringLiteral("SELECT nazev FROM %1.zbozi WHERE id = 1")), QStringLiteral("šroub"));

    // A query's bound values stay values: they never go into the text.
    ASSERT_TRUE(query.prepare(QStringLiteral("SELECT nazev FROM zbozi WHERE nazev = ?")));
    // Pasted into the text, this would make the condition nazev = 'x' OR '1'='1', true for each
    // row; as a value it matches no name.
    query.addBindValue(QStringLiteral("x' OR '1'='1"));
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    EXPECT_FALSE(query.next());
    query.addBindValue(QStringLiteral("šroub"));
    ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("šroub"));

    // The misspelt keyword is reported by prepare itself, before any exec.
    EXPECT_FALSE(query.prepare(QStringLiteral("SELEC nazev FROM zbozi")));
    EXPECT_TRUE(query.lastError().isValid());
}

TEST_F(QuovaSqlDriver, FailedLoginsCarryTheKernelsTexts)
{
    struct TCase {
        QString Database;
        QString Password;
        int Error;
    };
    // A wrong password, an unknown server and an unknown application each give their own kernel
    // error. The last two use the run server's password, so a bad login isn't what fails.
    const TCase cases[] = {
        {db.ServerName(), QStringLiteral("spatne-heslo"), KSE_BAD_LOGIN},
        {QStringLiteral("neregistrovany"), test::RunServer().Password(), KSE_SERVER_NOT_FOUND},
        {db.ServerName() + QStringLiteral(":neni"), test::RunServer().Password(), KSE_OBJECT_NOT_FOUND},
    };
    const QString name = QStringLiteral("chybne-prihlaseni");
    for (const TCase& c : cases) {
        {
            // Lives in an inner block because removeDatabase expects no QSqlDatabase object or
            // query to be using the name any more. The next case can then register the same name
            // again.
            QSqlDatabase other = QSqlDatabase::addDatabase(QString::fromLatin1(TQuovaSqlDriver::DriverName), name);
            other.setDatabaseName(c.Database);
            other.setUserName(QString::fromLatin1(TLocalServer::SuperUser));
            other.setPassword(c.Password);
            EXPECT_FALSE(other.open()) << c.Database.toStdString();
            EXPECT_EQ(other.lastError().type(), QSqlError::ConnectionError);
            EXPECT_EQ(other.lastError().nativeErrorCode(), QString::number(c.Error)) << c.Database.toStdString();
            EXPECT_TRUE(other.lastError().databaseText().startsWith(KernelText(c.Error)))
                << other.lastError().text().toStdString();
            EXPECT_EQ(other.driver()->handle().value<void*>(), nullptr);
        }
        QSqlDatabase::removeDatabase(name);
    }
}

TEST_F(QuovaSqlDriver, IdentifiersAreQuotedForTheDialect)
{
    const QSqlDriver* driver = database.driver();
    EXPECT_EQ(driver->escapeIdentifier(QStringLiteral("nazev"), QSqlDriver::FieldName), QStringLiteral("`nazev`"));
    EXPECT_EQ(driver->escapeIdentifier(QStringLiteral("a`b"), QSqlDriver::FieldName), QStringLiteral("`a``b`"));
    // For a table name the dot separates parts, and each part is quoted by itself. A part that
    // already has its quotes, as in the next check, isn't quoted twice.
    EXPECT_EQ(driver->escapeIdentifier(QStringLiteral("appl.zbozi"), QSqlDriver::TableName),
              QStringLiteral("`appl`.`zbozi`"));
    EXPECT_EQ(driver->escapeIdentifier(QStringLiteral("`zbozi`"), QSqlDriver::TableName), QStringLiteral("`zbozi`"));
    struct TCase {
        QVariant Value;
        QString Literal;
    };
    // The null int gives NULL, the bytes 01 ab become upper-case hex as X'01AB', and a quote
    // within text is doubled.
    const TCase literals[] = {
        {QVariant(QMetaType::fromType<int>()), QStringLiteral("NULL")},
        {true, QStringLiteral("TRUE")},
        {QByteArray("\x01\xab", 2), QStringLiteral("X'01AB'")},
        {QStringLiteral("o'kroužek"), QStringLiteral("'o''kroužek'")},
        {42, QStringLiteral("42")},
    };
    for (const TCase& c : literals) {
        QSqlField field(QStringLiteral("x"), c.Value.metaType());
        field.setValue(c.Value);
        EXPECT_EQ(driver->formatValue(field), c.Literal);
    }
    EXPECT_TRUE(driver->hasFeature(QSqlDriver::PreparedQueries));
    EXPECT_TRUE(driver->hasFeature(QSqlDriver::PositionalPlaceholders));
    EXPECT_TRUE(driver->hasFeature(QSqlDriver::Transactions));
    EXPECT_FALSE(driver->hasFeature(QSqlDriver::LastInsertId));
}

// The second program of the test below: a Qt program that knows the driver
// only from the plugin folder it adds to its library paths.
TEST(QuovaSqlPluginChild, DISABLED_WritesAndReadsThroughThePlugin)
{
    const QString target = qEnvironmentVariable(qPrintable(ChildServerVariable));
    // The parent test sets the variable; run without it, this test stops here, having no server to
    // write to.
    ASSERT_FALSE(target.isEmpty());
    // The driver must be unknown before the path is added, or the insert below wouldn't prove that
    // the plugin supplied it.
    ASSERT_FALSE(QSqlDatabase::isDriverAvailable(QString::fromLatin1(TQuovaSqlDriver::DriverName)));
    QCoreApplication::addLibraryPath(QStringLiteral(LUMRA_PLUGIN_DIR));
    ASSERT_TRUE(QSqlDatabase::isDriverAvailable(QString::fromLatin1(TQuovaSqlDriver::DriverName)));
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QString::fromLatin1(TQuovaSqlDriver::DriverName));
        database.setDatabaseName(target);
        database.setUserName(QString::fromLatin1(TLocalServer::SuperUser));
        database.setPassword(test::RunServer().Password());
        ASSERT_TRUE(database.open()) << database.lastError().text().toStdString();
        EXPECT_NE(database.driver()->handle().value<void*>(), nullptr);
        QSqlQuery query(database);
        ASSERT_TRUE(query.prepare(QStringLiteral("INSERT INTO zbozi (id, nazev) VALUES (?, ?)")));
        query.addBindValue(20);
        query.addBindValue(QStringLiteral("z pluginu"));
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT nazev FROM zbozi WHERE id = 20")));
        ASSERT_TRUE(query.next());
        EXPECT_EQ(query.value(0).toString(), QStringLiteral("z pluginu"));
    }
    // The block above has ended, so database and query are gone before the default connection is
    // removed.
    QSqlDatabase::removeDatabase(QLatin1String(QSqlDatabase::defaultConnection));
}

TEST_F(QuovaSqlDriver, PluginFileGivesTheDriverToOtherPrograms)
{
    const QPluginLoader loader(PluginFile);
    // Reading the metadata doesn't load the library. Qt matches the IID and the key QLUMRAQUOVA to
    // find the driver by name.
    const QJsonObject metaData = loader.metaData();
    EXPECT_EQ(metaData.value(QStringLiteral("IID")).toString(), QLatin1String(QSqlDriverFactoryInterface_iid));
    EXPECT_EQ(metaData.value(QStringLiteral("MetaData")).toObject().value(QStringLiteral("Keys")).toArray(),
              QJsonArray({QStringLiteral("QLUMRAQUOVA")}));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(ChildServerVariable, db.ServerName() + u':' + application);
    child.setProcessEnvironment(environment);
    // The same executable runs just the child test. Without the second flag the DISABLED_ test
    // would be skipped and the exit code could still be 0.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=QuovaSqlPluginChild.DISABLED_WritesAndReadsThroughThePlugin"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForFinished(60000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
    // Finding the row from the parent shows that the child really ran and that its insert outlived
    // its connection.
    EXPECT_EQ(Stored(QStringLiteral("SELECT nazev FROM %1.zbozi WHERE id = 20")), QStringLiteral("z pluginu"));
}

} // namespace
