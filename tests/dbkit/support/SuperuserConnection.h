#pragma once

#include "common/TestServer.h"
#include "dbkit/TSQLQuovaConnection.h"

#include <QString>
#include <memory>

// A connection logged in to the test database as the server's superuser,
// in the given application when one is named.
std::unique_ptr<TSQLQuovaConnection> SuperuserConnection(test::TTestDatabase& db, const QString& application = {});
