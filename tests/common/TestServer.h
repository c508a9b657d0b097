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
// The database is made when first asked for (its name, profile or a
// handle), so that a branch can make it as a copy of its template instead
// of replacing a copy of the system schema (MakeFromTemplate).
class TTestDatabase {
public:
    TTestDatabase();
    ~TTestDatabase();
    TTestDatabase(const TTestDatabase&) = delete;
    TTestDatabase& operator=(const TTestDatabase&) = delete;

    QString ServerName() const;
    QString DatabaseName() const;
    TServerProfile Profile() const;

    // Makes the database as a copy of the given template; false when it has
    // been made already.
    bool MakeFromTemplate(const QString& templateDatabase);

    // A handle connected to the server, not logged in.
    cdp_t Connect();
    // A handle logged in as the server's superuser.
    cdp_t LoginSuperuser();
    // A handle logged in as the given user.
    cdp_t Login(const QString& user, const QString& password);
    // A new login user (member of Everybody) with a unique name; its name.
    // Made by the given superuser handle, or by one the database keeps for
    // it (a login per user made was a good part of some suites' time).
    QString CreateUser(const QString& prefix, const QString& password, cdp_t admin = nullptr);

private:
    void Make() const;
    TServerProfile ProfileOfDatabase() const;

    QString FServerName;
    QString FDatabase;
    mutable bool FMade = false;
    cdp_t FAdmin = nullptr;
    std::vector<cdp_t> FHandles;
};

} // namespace test
