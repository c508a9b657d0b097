#include "common/TestBranch.h"

#include "kernel/ClientState.h"
#include "kernel/KernelApplTransfer.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelObjects.h"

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

TLumraBranch::TLumraBranch(TTestDatabase& db)
    : FDb(db)
    , FApplication(UniqueName(QStringLiteral("lumra")))
{
    cdp_t admin = FDb.LoginSuperuser();
    Check(admin, !Import_appl_ex(admin, MasterBranchFile(), 20, FApplication), "Import_appl_ex");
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
