#pragma once

#include "common/TestServer.h"

#include <QString>

namespace test {

// The master data branch as the build made it (ApplLumraMaster/_LUMRA_MASTER.apl).
QString MasterBranchFile();

// The built master branch imported into a fresh test database as an
// application of a unique name. Handles it gives out have that application
// selected. Failures end the test with a fatal failure.
class TLumraBranch {
public:
    explicit TLumraBranch(TTestDatabase& db);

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
};

} // namespace test
