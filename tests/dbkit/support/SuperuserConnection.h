#pragma once

#include "common/TestServer.h"
#include "dbkit/TSQLQuovaConnection.h"

#include <QString>
#include <initializer_list>
#include <memory>

// A connection logged in to the test database as the server's superuser,
// in the given application when one is named.
std::unique_ptr<TSQLQuovaConnection> SuperuserConnection(test::TTestDatabase& db, const QString& application = {});
// An application of the test database made by the superuser, who then runs
// the PostgreSQL statements; the superuser's handle goes to *admin when
// asked. Fails the test fatally on error.
void CreateApplication(test::TTestDatabase& db, const QString& name, std::initializer_list<const char*> statements,
                       cdp_t* admin = nullptr);
