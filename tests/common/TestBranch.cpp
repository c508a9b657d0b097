#include "common/TestBranch.h"

#include "kernel/ClientState.h"
#include "kernel/KernelApplTransfer.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelObjects.h"
#include "kernel/KernelUsers.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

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
    }
}

TLumraBranch::TLumraBranch(TTestDatabase& db) : TLumraBranch(db, MasterBranchFile(), 20) {}

TLumraBranch::TLumraBranch(TTestDatabase& db, const QString& file, int importParameter)
    : FDb(db)
    , FApplication(UniqueName(QStringLiteral("lumra")))
{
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
    const QString name = FDb.CreateUser(prefix, password);
    cdp_t admin = Admin();
    kernel::TPgResult result = kernel::Exec(admin, "SELECT Create_Uzivatel($1, $2, $3)",
        {name, name, groups.isEmpty() ? QVariant() : QVariant(groups)});
    Check(admin, !result, "Create_Uzivatel");
    if (id)
        *id = kernel::Text(result.get(), 0, 0).toLongLong();
    return name;
}

} // namespace test
