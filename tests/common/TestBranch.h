#pragma once

#include "common/TestServer.h"

#include <QString>
#include <QStringList>

namespace test {

// The master data branch as the build made it (ApplLumraMaster/_LUMRA_MASTER.apl).
QString MasterBranchFile();
// A file of the built demonstration branch folder (ApplLumraDemo/):
// LUMRA_DEMO.apl, Users/USERS.LST, Users/<login>.USR.
QString DemoBranchFile(const QString& name);
// The logins of the demo users in their order, the first the author.
QStringList DemoLogins();
// Makes every demo user a login of the server with the given password.
// Logins belong to the whole server and tests run side by side, so every
// test gives them the same password (DemoPassword) under a file lock: one
// test setting it cannot lock out another one. The password is set as the
// system sets it, then given a verifier of few iterations
// (common/ScramVerifier.h).
void PrepareDemoLogins(cdp_t admin, const QString& password);
inline const QString DemoPassword = QStringLiteral("Demo-zkouska-2026");

// The built master branch imported into a fresh test database as an
// application of a unique name. Handles it gives out have that application
// selected. Failures end the test with a fatal failure.
class TLumraBranch {
public:
    explicit TLumraBranch(TTestDatabase& db);
    // Another built branch file, imported with the given import parameter
    // (the demonstration branch: DemoBranchFile("LUMRA_DEMO.apl"), 19).
    TLumraBranch(TTestDatabase& db, const QString& file, int importParameter);

    QString Application() const { return FApplication; }
    // The superuser, logged in with the branch selected.
    cdp_t Admin();
    // A login user with the branch selected.
    cdp_t Login(const QString& user, const QString& password);
    // A new login user who is also a user object of the branch (TUZIVA),
    // member of the given user groups (IDs of OBSUOSUG objects, may be
    // empty); its login name. The user object's ID goes to *id when given.
    QString CreateUser(const QString& prefix, const QString& password, const QString& groups = QString(),
        qint64* id = nullptr);

private:
    cdp_t Select(cdp_t cdp);

    TTestDatabase& FDb;
    QString FApplication;
    cdp_t FUserAdmin = nullptr;
};

} // namespace test
