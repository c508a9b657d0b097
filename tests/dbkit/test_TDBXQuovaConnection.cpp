/*
 * Checks a connection object against a live test server, from login through Qt queries to
 * disconnecting. The fixture supplies the server, the application and login data; the tests set
 * the names and connect. One test walks a single connection through its life, so its steps depend
 * on their order. The other builds a fresh connection for each table row and compares how the
 * Database parameter and the two name properties settle after connecting.
 */
#include "dbkit/TDBXQuovaConnection.h"

#include "common/QtPrint.h"
#include "dbkit/ESQLQuovaException.h"
#include "dbkit/TSQLQuovaObjBrowser.h"
#include "dbkit/support/DBXQuovaFixture.h"
#include "kernel/Kernel.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace {

using DBXQuovaConnection = DBXQuovaFixture;

TEST_F(DBXQuovaConnection, QtModelReadsRowsAndTheBrowserSharesTheLogin)
{
    connection.SetServerName(db.ServerName());
    connection.SetApplication(application);
    EXPECT_EQ(connection.NativeHandle(), nullptr);
    connection.SetConnected(true);
    ASSERT_TRUE(connection.Connected());
    ASSERT_NE(connection.NativeHandle(), nullptr);
    EXPECT_EQ(connection.Params().Values(QStringLiteral("Database")), db.ServerName() + u':' + application);
    // Qt's driver and the connection must expose the same kernel handle, which shows that they
    // share one login.
    EXPECT_EQ(connection.Database().driver()->handle().value<void*>(), static_cast<void*>(connection.NativeHandle()));

    QSqlQueryModel model;
    model.setQuery(QSqlQuery(QStringLiteral("SELECT nazev, cena, popis FROM zbozi ORDER BY cena"), connection.Database()));
    ASSERT_FALSE(model.lastError().isValid()) << model.lastError().text().toStdString();
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.record().fieldName(0).toLower(), QStringLiteral("nazev"));
    // Rows follow ORDER BY cena, so the prices run 1, 2, 3; šroub has a null popis.
    const QVariant expected[3][3] = {
        {QStringLiteral("matice"), 1, QStringLiteral("malá")},
        {QStringLiteral("podložka"), 2, QStringLiteral("kulatá")},
        {QStringLiteral("šroub"), 3, QVariant()},
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(model.data(model.index(row, column)).toString(), expected[row][column].toString())
                << row << ',' << column;
    // toString turns a null into an empty string, so the loop above can't tell the two apart and
    // the null is checked here.
    EXPECT_TRUE(model.data(model.index(2, 2)).isNull());

    QSqlQuery prepared(connection.Database());
    ASSERT_TRUE(prepared.prepare(QStringLiteral("SELECT nazev FROM zbozi")));
    ASSERT_TRUE(prepared.exec()) << prepared.lastError().text().toStdString();
    EXPECT_TRUE(prepared.last());
    // Positions count from zero, so the last of three rows is 2.
    EXPECT_EQ(prepared.at(), 2);

    QSqlQuery wrong(connection.Database());
    EXPECT_FALSE(wrong.exec(QStringLiteral("SELECT neni FROM zbozi")));
    EXPECT_TRUE(wrong.lastError().isValid());

    TSQLQuovaObjBrowser browser;
    browser.SetConnection(&connection);
    EXPECT_EQ(browser.Connection(), &connection);
    const std::unique_ptr<TStringList> tables = browser.ListObjects(CATEG_TABLE, {});
    EXPECT_GE(tables->IndexOf(QStringLiteral("zbozi")), 0);

    try {
        // On a live connection the new application is tried at once, so the refusal is thrown from
        // this setter.
        connection.SetApplication(QStringLiteral("neexistuje"));
        ADD_FAILURE() << "selecting a missing application passed";
    } catch (const ESQLQuovaException& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Set_application"))) << e.what();
    }
    EXPECT_EQ(connection.Application(), application) << "a refused application is not kept";

    // The model, queries and browser still exist here, so the connection is closed while they
    // refer to it.
    connection.SetConnected(false);
    EXPECT_EQ(connection.NativeHandle(), nullptr);
    EXPECT_FALSE(connection.Connected());
}

TEST_F(DBXQuovaConnection, DatabaseParameterTakesServerAndApplication)
{
    struct TCase {
        bool ServerSet;
        bool ApplicationSet;
        QString Line; // %s server, %a application
        bool ServerAfter;
        bool ApplicationAfter;
        QString LineAfter;
    };
    // In the third row nothing is given but the server, and the line becomes the server name with
    // no colon. In the fourth both properties are set, and they replace both halves of jiny:jina.
    const TCase cases[] = {
        // The server comes from the line; the application set stays.
        {false, true, QStringLiteral("%s:jina"), true, true, QStringLiteral("%s:%a")},
        // Neither set: the line is left alone, the application read from it.
        {false, false, QStringLiteral("%s:%a"), false, true, QStringLiteral("%s:%a")},
        {true, false, QString(), true, false, QStringLiteral("%s")},
        {true, true, QStringLiteral("jiny:jina"), true, true, QStringLiteral("%s:%a")},
    };
    const auto expand = [&](QString text) {
        return text.replace(QStringLiteral("%s"), db.ServerName()).replace(QStringLiteral("%a"), application);
    };
    int i = 0;
    for (const TCase& c : cases) {
        TDBXQuovaConnection dbx;
        dbx.SetLoginName(connection.LoginName());
        dbx.SetPassword(connection.Password());
        if (!c.Line.isEmpty())
            dbx.Params().Add(QStringLiteral("Database=") + expand(c.Line));
        if (c.ServerSet)
            dbx.SetServerName(db.ServerName());
        if (c.ApplicationSet)
            dbx.SetApplication(application);
        dbx.SetConnected(true);
        EXPECT_TRUE(dbx.Connected()) << i;
        // ServerName may stay empty on a live connection: with neither property set, the server is
        // known from the line alone.
        EXPECT_EQ(dbx.ServerName(), c.ServerAfter ? db.ServerName() : QString()) << i;
        EXPECT_EQ(dbx.Application(), c.ApplicationAfter ? application : QString()) << i;
        EXPECT_EQ(dbx.Params().Values(QStringLiteral("Database")), expand(c.LineAfter)) << i;
        ++i;
    }
}

} // namespace
