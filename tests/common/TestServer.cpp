/*
 * Gives each test a database of its own on the one shared server. Administrative SQL goes through
 * a single superuser session on "postgres", which a mutex guards, while a TTestDatabase hands out
 * handles to its own database. Its constructor only picks names and registers the profile; the
 * first call that needs the database makes it through Make(). Destruction frees the handles, drops
 * the database and takes the registration back, in that order. Failures seen by Check() are thrown
 * as std::runtime_error.
 */
#include "common/TestServer.h"

#include "common/ServerAdmin.h"

#include "kernel/ClientState.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelSession.h"
#include "kernel/KernelUsers.h"
#include "kernel/TLocalServer.h"
#include "kernel/TServerRegistry.h"
#include "platform/Exception.h"

#include <QAtomicInt>
#include <QMutex>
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
    // One folder serves the whole process. The variable is set again if something has changed it
    // since the last call.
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

// The flag is worked out before the call, so the error text read here belongs to the call that
// failed.
void Check(cdp_t cdp, bool failed, const char* what)
{
    if (failed)
        throw std::runtime_error(std::string(what) + ": " + ErrorText(cdp).toStdString());
}

// The process's superuser session on the database "postgres", made on first
// use and again when the server ended it.
cdp_t AdminSession(bool fresh)
{
    static std::unique_ptr<cd_t, void (*)(cdp_t)> admin(nullptr, cdp_free);
    if (admin && !fresh)
        return admin.get();
    // Also reached when the old session is dead: reset() frees that handle after the new one is
    // allocated.
    admin.reset(cdp_alloc());
    TServerProfile profile = RunServer().Profile();
    profile.Database = QStringLiteral("postgres");
    cd_connect_profile(admin.get(), QString(), profile);
    Check(admin.get(), cd_Login(admin.get(), QString::fromLatin1(TLocalServer::SuperUser), RunServer().Password()),
        "cd_Login");
    return admin.get();
}

} // namespace

QByteArray QuotedName(const QString& name)
{
    // Inner quotes are doubled, so a"b becomes "a""b".
    return '"' + name.toUtf8().replace('"', "\"\"") + '"';
}

QString ServerSql(const QByteArray& sql, const QVariantList& params)
{
    // Tests may make databases from several threads.
    static QMutex mutex;
    // Held until the result is read, because two threads must not use one libpq connection at
    // once.
    QMutexLocker locker(&mutex);
    cdp_t admin = AdminSession(false);
    kernel::TPgResult result = kernel::Exec(admin, sql, params);
    // Retried only when the connection is lost; a statement that fails on a live connection is not
    // run twice.
    if (!result && PQstatus(admin->Conn) != CONNECTION_OK) {
        admin = AdminSession(true);
        result = kernel::Exec(admin, sql, params);
    }
    Check(admin, !result, sql.constData());
    // The first field of the first row; statements without rows, such as CREATE DATABASE, give an
    // empty string.
    return PQntuples(result.get()) > 0 ? kernel::Text(result.get(), 0, 0) : QString();
}

void CreateDatabase(const QString& name, const QString& templateDatabase)
{
    // Copying the files takes the server less CPU time than the default,
    // which writes every page through the log.
    ServerSql("CREATE DATABASE " + QuotedName(name) + " TEMPLATE "
        + QuotedName(templateDatabase.isEmpty() ? QString::fromLatin1(TLocalServer::DatabaseName) : templateDatabase)
        + " STRATEGY FILE_COPY");
}

void DropDatabase(const QString& name)
{
    // FORCE ends sessions still connected, which would otherwise block the drop.
    ServerSql("DROP DATABASE IF EXISTS " + QuotedName(name) + " WITH (FORCE)");
}

TLocalServer& RunServer()
{
    static TLocalServer server(qEnvironmentVariable("LUMRA_TEST_BUILD_DIR", QStringLiteral(LUMRA_DEFAULT_TEST_BUILD_DIR))
        + QStringLiteral("/test-server"));
    return server;
}

QString UniqueName(const QString& prefix)
{
    // The pid separates processes, the counter the calls within one, the random part runs that
    // reuse a pid: "srv_4321_2_00a3".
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
    // Profile() would make the database here, so the plain variant is used.
    TServerRegistry::Register(FServerName, ProfileOfDatabase());
}

TTestDatabase::~TTestDatabase()
{
    // FAdmin came from Connect() too, so it is among these and needs no freeing of its own.
    for (cdp_t cdp : FHandles)
        cdp_free(cdp);
    // An exception leaving a destructor would end the whole test program.
    try {
        if (FMade)
            DropDatabase(FDatabase);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    TServerRegistry::Unregister(FServerName);
}

void TTestDatabase::Make() const
{
    if (FMade)
        return;
    CreateDatabase(FDatabase);
    // Set only after success, so a failed attempt is repeated on the next call.
    FMade = true;
}

bool TTestDatabase::MakeFromTemplate(const QString& templateDatabase)
{
    if (FMade)
        return false;
    CreateDatabase(FDatabase, templateDatabase);
    FMade = true;
    return true;
}

QString TTestDatabase::ServerName() const
{
    Make();
    return FServerName;
}

QString TTestDatabase::DatabaseName() const
{
    Make();
    return FDatabase;
}

TServerProfile TTestDatabase::Profile() const
{
    Make();
    return ProfileOfDatabase();
}

TServerProfile TTestDatabase::ProfileOfDatabase() const
{
    TServerProfile profile = RunServer().Profile();
    profile.Database = FDatabase;
    return profile;
}

cdp_t TTestDatabase::Connect()
{
    Make();
    cdp_t cdp = cdp_alloc();
    // Stored before connecting, so that the destructor frees it even when the connection fails.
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

QString TTestDatabase::CreateUser(const QString& prefix, const QString& password, cdp_t admin)
{
    if (!admin) {
        // A test may have ended the database's sessions.
        if (!FAdmin || PQstatus(FAdmin->Conn) != CONNECTION_OK)
            FAdmin = LoginSuperuser();
        admin = FAdmin;
    }
    const QString name = UniqueName(prefix);
    tobjnum objnum = NOOBJECT;
    Check(admin, cd_Create_user(admin, name, QString(), QString(), QString(), QString(), nullptr, password, objnum), "cd_Create_user");
    return name;
}

} // namespace test
