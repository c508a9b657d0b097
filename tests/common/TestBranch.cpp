#include "common/TestBranch.h"

#include "common/ScramVerifier.h"
#include "common/ServerAdmin.h"

#include "kernel/ClientState.h"
#include "kernel/KernelApplTransfer.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelObjects.h"
#include "kernel/KernelSession.h"
#include "kernel/KernelUsers.h"
#include "kernel/TLocalServer.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>

#include <memory>

#include <stdexcept>

namespace test {

namespace {

void Check(cdp_t cdp, bool failed, const char* what)
{
    if (!failed)
        return;
    QString text;
    Get_error_num_text(cdp, cd_Sz_error(cdp), text);
    throw std::runtime_error(std::string(what) + ": error " + std::to_string(cd_Sz_error(cdp)) + ": "
        + text.toStdString());
}

} // namespace

QString MasterBranchFile()
{
    return QStringLiteral(LUMRA_MASTER_FILE);
}

QString DemoBranchFile(const QString& name)
{
    return QDir(QStringLiteral(LUMRA_DEMO_DIR)).filePath(name);
}

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QStringList DemoLogins()
{
    return QString::fromUtf8(ReadFile(DemoBranchFile(QStringLiteral("Users/USERS.LST"))))
        .split(u'\n', Qt::SkipEmptyParts);
}

void PrepareDemoLogins(cdp_t admin, const QString& password)
{
    // The server refuses changes of one role from two sessions at once.
    QLockFile lock(QDir::temp().filePath(QStringLiteral("lumra-test-demo-logins.lock")));
    if (!lock.lock())
        throw std::runtime_error("the demo logins' lock file cannot be taken");
    for (const QString& login : DemoLogins()) {
        kernel::TPgResult result = kernel::Exec(admin, "SELECT count(*) FROM pg_roles WHERE rolname = lower($1)", {login});
        Check(admin, !result, "pg_roles");
        if (kernel::Text(result.get(), 0, 0) == u"0")
            Check(admin, cd_Import_user(admin, ReadFile(DemoBranchFile(QStringLiteral("Users/") + login
                                                                       + QStringLiteral(".USR")))),
                "cd_Import_user");
        Check(admin, cd_Set_password(admin, login, password), "cd_Set_password");
        // Suites log these users in thousands of times a run.
        const QByteArray sql = "ALTER ROLE " + kernel::QuoteIdent(admin, login.toLower()) + " PASSWORD '"
            + CheapScramVerifier(password.toUtf8()) + "'";
        Check(admin, !kernel::Exec(admin, sql), "ALTER ROLE");
    }
}

namespace {

using THandle = std::unique_ptr<cd_t, void (*)(cdp_t)>;

THandle Superuser(const QString& database)
{
    THandle cdp(cdp_alloc(), cdp_free);
    TServerProfile profile = RunServer().Profile();
    profile.Database = database;
    cd_connect_profile(cdp.get(), QString(), profile);
    Check(cdp.get(), cd_Login(cdp.get(), QString::fromLatin1(TLocalServer::SuperUser), RunServer().Password()),
        "cd_Login");
    return cdp;
}

// Importing a branch takes many seconds, so the server keeps one imported
// copy per branch file (by its content) and import parameter, made by the
// first test that asks under a lock; a test's database is a copy of it.
// The copy is marked a template only when it is complete, so one left by a
// broken run is made again. Its application name comes from the same key.
struct TBranchTemplate {
    QString Database;
    QString Application;
};

TBranchTemplate BranchTemplate(const QString& file, int importParameter)
{
    const QByteArray key = QCryptographicHash::hash(ReadFile(file) + QByteArray::number(importParameter),
        QCryptographicHash::Sha1).toHex().left(12);
    const TBranchTemplate made{QStringLiteral("tpl_") + QString::fromLatin1(key),
        QStringLiteral("lumra_") + QString::fromLatin1(key)};
    QLockFile lock(QDir(RunServer().StateDir()).filePath(made.Database + QStringLiteral(".lock")));
    lock.setStaleLockTime(600000);
    if (!lock.lock())
        throw std::runtime_error("the branch template's lock file cannot be taken");
    if (ServerSql("SELECT datistemplate FROM pg_database WHERE datname = $1", {made.Database}) == u"t")
        return made;
    DropDatabase(made.Database);
    CreateDatabase(made.Database);
    {
        THandle admin = Superuser(made.Database);
        Check(admin.get(), !Import_appl_ex(admin.get(), file, importParameter, made.Application), "Import_appl_ex");
    }
    ServerSql("ALTER DATABASE " + QuotedName(made.Database) + " IS_TEMPLATE true");
    return made;
}

int Count(cdp_t cdp, const char* sql)
{
    kernel::TPgResult result = kernel::Exec(cdp, sql);
    Check(cdp, !result, sql);
    return kernel::Text(result.get(), 0, 0).toInt();
}

// Makes the test's database as a copy of the template when nothing made it
// yet, or again when it is as TTestDatabase made it: no session in it (its
// handles keep theirs open) and no application. False when it stays as it is.
bool CopyTemplate(TTestDatabase& db, const QString& templateDatabase)
{
    if (db.MakeFromTemplate(templateDatabase))
        return true;
    if (ServerSql("SELECT count(*) FROM pg_stat_activity WHERE datname = $1", {db.DatabaseName()}) != u"0")
        return false;
    if (Count(Superuser(db.DatabaseName()).get(), "SELECT count(*) FROM _lumra_sys.applications") > 0)
        return false;
    DropDatabase(db.DatabaseName());
    CreateDatabase(db.DatabaseName(), templateDatabase);
    return true;
}

} // namespace

TLumraBranch::TLumraBranch(TTestDatabase& db) : TLumraBranch(db, MasterBranchFile(), 20) {}

TLumraBranch::TLumraBranch(TTestDatabase& db, const QString& file, int importParameter)
    : FDb(db)
{
    // A database already in use (a second branch in it) gets its own import.
    const TBranchTemplate made = BranchTemplate(file, importParameter);
    if (CopyTemplate(FDb, made.Database)) {
        FApplication = made.Application;
        return;
    }
    FApplication = UniqueName(QStringLiteral("lumra"));
    cdp_t admin = FDb.LoginSuperuser();
    Check(admin, !Import_appl_ex(admin, file, importParameter, FApplication), "Import_appl_ex");
}

cdp_t TLumraBranch::Select(cdp_t cdp)
{
    Check(cdp, cd_Set_application_ex(cdp, FApplication, 0), "cd_Set_application_ex");
    return cdp;
}

cdp_t TLumraBranch::Admin()
{
    return Select(FDb.LoginSuperuser());
}

cdp_t TLumraBranch::Login(const QString& user, const QString& password)
{
    return Select(FDb.Login(user, password));
}

QString TLumraBranch::CreateUser(const QString& prefix, const QString& password, const QString& groups, qint64* id)
{
    // One superuser session makes every user, as the login and the user object.
    if (!FUserAdmin || PQstatus(FUserAdmin->Conn) != CONNECTION_OK)
        FUserAdmin = Admin();
    cdp_t admin = FUserAdmin;
    const QString name = FDb.CreateUser(prefix, password, admin);
    kernel::TPgResult result = kernel::Exec(admin, "SELECT Create_Uzivatel($1, $2, $3)",
        {name, name, groups.isEmpty() ? QVariant() : QVariant(groups)});
    Check(admin, !result, "Create_Uzivatel");
    if (id)
        *id = kernel::Text(result.get(), 0, 0).toLongLong();
    return name;
}

} // namespace test
