#pragma once

#include "kernel/KernelTypes.h"

#include <QString>
#include <vector>

class TLocalServer;

namespace test {

// The database server of the test run, started once by the CTest fixture
// lumra_server (tests that use it name that fixture).
TLocalServer& RunServer();
// A name unique across the parallel test processes, lower case, with a prefix.
QString UniqueName(const QString& prefix);

// A fresh server database with the system schema, registered as a server of
// its own name in the test's settings folder (LUMRA_CONFIG_DIR, a temporary
// folder), dropped with everything in it when the object goes. Handles it
// gives out are freed with it. Failures end the test with a fatal failure.
class TTestDatabase {
public:
    TTestDatabase();
    ~TTestDatabase();
    TTestDatabase(const TTestDatabase&) = delete;
    TTestDatabase& operator=(const TTestDatabase&) = delete;

    QString ServerName() const { return FServerName; }
    QString DatabaseName() const { return FDatabase; }
    TServerProfile Profile() const;

    // A handle connected to the server, not logged in.
    cdp_t Connect();
    // A handle logged in as the server's superuser.
    cdp_t LoginSuperuser();
    // A handle logged in as the given user.
    cdp_t Login(const QString& user, const QString& password);
    // A new login user (member of Everybody) with a unique name; its name.
    QString CreateUser(const QString& prefix, const QString& password);

private:
    QString FServerName;
    QString FDatabase;
    std::vector<cdp_t> FHandles;
};

} // namespace test
