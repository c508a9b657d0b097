#include "SuperuserConnection.h"

#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"

#include <gtest/gtest.h>

std::unique_ptr<TSQLQuovaConnection> SuperuserConnection(test::TTestDatabase& db, const QString& application)
{
    auto connection = std::make_unique<TSQLQuovaConnection>();
    connection->SetServerName(db.ServerName());
    connection->SetUserName(QString::fromLatin1(TLocalServer::SuperUser));
    connection->SetPassword(test::RunServer().Password());
    if (!application.isEmpty())
        connection->SetApplication(application);
    connection->SetConnected(true);
    return connection;
}

void CreateApplication(test::TTestDatabase& db, const QString& name, std::initializer_list<const char*> statements,
                       cdp_t* admin)
{
    cdp_t superuser = db.LoginSuperuser();
    if (admin)
        *admin = superuser;
    tobjnum appl = NOOBJECT;
    ASSERT_FALSE(cd_Insert_object(superuser, name, CATEG_APPL, appl));
    for (const char* sql : statements)
        ASSERT_FALSE(test::Sql(superuser, sql)) << sql;
}
