#include "common/TestServer.h"

#include "kernel/KernelErrors.h"
#include "kernel/KernelSession.h"
#include "kernel/KernelUsers.h"
#include "kernel/TLocalServer.h"
#include "kernel/TServerRegistry.h"
#include "platform/Exception.h"

#include <QAtomicInt>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace test {

namespace {

// Settings of the test process live in a temporary folder.
void UseTestConfigDir()
{
    static QTemporaryDir dir;
    if (qEnvironmentVariable("LUMRA_CONFIG_DIR") != dir.path())
        qputenv("LUMRA_CONFIG_DIR", QFile::encodeName(dir.path()));
}

QString ErrorText(cdp_t cdp)
{
    QString text;
    Get_error_num_text(cdp, cd_Sz_error(cdp), text);
    return QStringLiteral("error %1: %2").arg(cd_Sz_error(cdp)).arg(text);
}

void Check(cdp_t cdp, bool failed, const char* what)
{
    if (failed)
        throw std::runtime_error(std::string(what) + ": " + ErrorText(cdp).toStdString());
}

} // namespace

TLocalServer& RunServer()
{
    static TLocalServer server(qEnvironmentVariable("LUMRA_TEST_BUILD_DIR", QStringLiteral(LUMRA_DEFAULT_TEST_BUILD_DIR))
        + QStringLiteral("/test-server"));
    return server;
}

QString UniqueName(const QString& prefix)
{
    static QAtomicInt counter;
    return QStringLiteral("%1_%2_%3_%4")
        .arg(prefix.toLower())
        .arg(getpid())
        .arg(counter.fetchAndAddRelaxed(1))
        .arg(QRandomGenerator::system()->bounded(0x10000), 4, 16, QLatin1Char('0'));
}

TTestDatabase::TTestDatabase()
    : FServerName(UniqueName(QStringLiteral("srv")))
    , FDatabase(UniqueName(QStringLiteral("db")))
{
    UseTestConfigDir();
    RunServer().CreateDatabase(FDatabase);
    TServerRegistry::Register(FServerName, Profile());
}

TTestDatabase::~TTestDatabase()
{
    for (cdp_t cdp : FHandles)
        cdp_free(cdp);
    try {
        RunServer().DropDatabase(FDatabase);
    } catch (const Exception& e) {
        ADD_FAILURE() << e.what();
    }
    TServerRegistry::Unregister(FServerName);
}

TServerProfile TTestDatabase::Profile() const
{
    TServerProfile profile = RunServer().Profile();
    profile.Database = FDatabase;
    return profile;
}

cdp_t TTestDatabase::Connect()
{
    cdp_t cdp = cdp_alloc();
    FHandles.push_back(cdp);
    const int error = cd_connect(cdp, FServerName, 0);
    if (error)
        throw std::runtime_error("cd_connect failed: " + std::to_string(error));
    return cdp;
}

cdp_t TTestDatabase::LoginSuperuser()
{
    return Login(QString::fromLatin1(TLocalServer::SuperUser), RunServer().Password());
}

cdp_t TTestDatabase::Login(const QString& user, const QString& password)
{
    cdp_t cdp = Connect();
    Check(cdp, cd_Login(cdp, user, password), "cd_Login");
    return cdp;
}

QString TTestDatabase::CreateUser(const QString& prefix, const QString& password)
{
    cdp_t admin = LoginSuperuser();
    const QString name = UniqueName(prefix);
    tobjnum objnum = NOOBJECT;
    Check(admin, cd_Create_user(admin, name, QString(), QString(), QString(), QString(), nullptr, password, objnum), "cd_Create_user");
    return name;
}

} // namespace test
