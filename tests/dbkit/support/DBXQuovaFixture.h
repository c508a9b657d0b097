#pragma once

#include "common/TestServer.h"
#include "dbkit/TDBXQuovaConnection.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"

#include <QString>
#include <gtest/gtest.h>

// An application of its own with a table of goods (zbozi: id, nazev, cena,
// popis; three rows), and a Qt SQL connection that logs in as the server's
// superuser once it is told where.
class DBXQuovaFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        admin = db.LoginSuperuser();
        application = test::UniqueName(QStringLiteral("dbx"));
        tobjnum objnum = NOOBJECT;
        ASSERT_FALSE(cd_Insert_object(admin, application, CATEG_APPL, objnum)) << cd_Sz_error(admin);
        Sql(QStringLiteral("CREATE TABLE %1.zbozi (id integer PRIMARY KEY, nazev varchar(20), cena integer, "
                           "popis text)").arg(application));
        Sql(QStringLiteral("INSERT INTO %1.zbozi VALUES (1, 'šroub', 3, NULL), (2, 'matice', 1, 'malá'), "
                           "(3, 'podložka', 2, 'kulatá')").arg(application));
        connection.SetLoginName(QString::fromLatin1(TLocalServer::SuperUser));
        connection.SetPassword(test::RunServer().Password());
    }

    // Plain PostgreSQL on the server, past the kernel and its dialect.
    void Sql(const QString& sql)
    {
        ASSERT_FALSE(test::Sql(admin, sql.toUtf8().constData())) << cd_Sz_error(admin);
    }

    test::TTestDatabase db;
    cdp_t admin = nullptr;
    QString application;
    TDBXQuovaConnection connection;
};
