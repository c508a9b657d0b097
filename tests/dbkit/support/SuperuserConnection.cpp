#include "SuperuserConnection.h"

#include "kernel/TLocalServer.h"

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
