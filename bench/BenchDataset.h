#pragma once

// The dataset benchmarks' session: the run's server registered under the
// name "bench" and its superuser logged in through the connection component.
#include "BenchServer.h"
#include "dbkit/TSQLQuovaConnection.h"
#include "kernel/TServerRegistry.h"

#include <memory>

namespace bench {

inline std::unique_ptr<TSQLQuovaConnection> DatasetConnect()
{
    TServerRegistry::Register(QStringLiteral("bench"), server->Profile());
    auto connection = std::make_unique<TSQLQuovaConnection>();
    connection->SetServerName(QStringLiteral("bench"));
    connection->SetUserName(QString::fromLatin1(TLocalServer::SuperUser));
    connection->SetPassword(password);
    connection->SetConnected(true);
    return connection;
}

} // namespace bench
