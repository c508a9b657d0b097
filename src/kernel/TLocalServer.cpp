#include "kernel/TLocalServer.h"

#include "kernel/ClientState.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelSession.h"
#include "platform/Exception.h"
#include "platform/SecretFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <optional>
#include <pwd.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

const QString stateFile = QStringLiteral("server.ini");
const QString passwordFile = QStringLiteral("superuser.pw");
// Set while the cluster is being made: a cluster with it is half made.
const QString creatingKey = QStringLiteral("Creating");
// In the cluster folder, naming the state folder it belongs to: only such a
// folder (or an empty one, made before the mark) is ever deleted.
const QString clusterMark = QStringLiteral("lumra-cluster");
constexpr int port = 5432;

bool RunningAsRoot()
{
    return geteuid() == 0;
}

// The postgres user as a child takes it on: looked up before the fork,
// where the child may not read the user database.
struct TProgramUser {
    uid_t Uid = 0;
    gid_t Gid = 0;
    std::vector<gid_t> Groups;
    QString Home;
};

TProgramUser PostgresUser()
{
    const passwd* entry = getpwnam("postgres");
    if (!entry)
        throw Exception(QStringLiteral("Na počítači není uživatel postgres, pod kterým má server běžet"));
    TProgramUser user{entry->pw_uid, entry->pw_gid, {}, QFile::decodeName(entry->pw_dir)};
    int count = 0;
    getgrouplist(entry->pw_name, entry->pw_gid, nullptr, &count);
    user.Groups.resize(size_t(std::max(count, 1)));
    if (getgrouplist(entry->pw_name, entry->pw_gid, user.Groups.data(), &count) < 0)
        user.Groups = {entry->pw_gid};
    else
        user.Groups.resize(size_t(count));
    return user;
}

void GiveToPostgres(const QString& path)
{
    const passwd* user = getpwnam("postgres");
    if (!user || chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid) != 0)
        throw Exception(QStringLiteral("Složku %1 nelze předat uživateli postgres").arg(path));
}

QString RandomPassword()
{
    QByteArray bytes(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// An exclusive lock on the state folder for the time of one operation, so
// that two first runs do not both create the cluster: the second waits and
// then finds it made. The lock file lies beside the folder, which a drop
// removes; the lock goes with the process however it ends.
class TStateLock {
public:
    explicit TStateLock(const QString& stateDir)
    {
        const QString path = stateDir + QStringLiteral(".lock");
        QDir().mkpath(QFileInfo(path).path());
        FFd = open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        int result = -1;
        while (FFd >= 0 && (result = flock(FFd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (FFd < 0 || result != 0)
            throw Exception(QStringLiteral("Nelze zamknout složku serveru %1").arg(stateDir));
    }
    ~TStateLock() { close(FFd); }
    TStateLock(const TStateLock&) = delete;
    TStateLock& operator=(const TStateLock&) = delete;

private:
    int FFd = -1;
};

// Deletes a cluster folder, its mark last: a folder that cannot be emptied
// yet (a process of a killed run still writes in it) keeps the mark that
// makes it this server's. False when the folder is still there.
bool RemoveCluster(const QString& cluster)
{
    const QDir folder(cluster);
    const QDir::Filters everything = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    for (const QFileInfo& entry : folder.entryInfoList(everything)) {
        if (entry.fileName() == clusterMark)
            continue;
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
    if (folder.entryList(everything) == QStringList{clusterMark})
        QFile::remove(folder.filePath(clusterMark));
    return !folder.exists() || QDir().rmdir(cluster);
}

} // namespace

TLocalServer::TLocalServer(const QString& stateDir)
    : FStateDir(QDir(stateDir).absolutePath())
{
}

QString TLocalServer::DefaultDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/lumravia/server");
}

QString TLocalServer::PgBinDir()
{
    const QString configured = qEnvironmentVariable("LUMRA_PG_BINDIR");
    if (!configured.isEmpty())
        return configured;
    QProcess config;
    config.start(QStringLiteral("pg_config"), {QStringLiteral("--bindir")});
    if (config.waitForFinished(10000) && config.exitCode() == 0) {
        const QString dir = QString::fromLocal8Bit(config.readAllStandardOutput()).trimmed();
        if (QFileInfo::exists(dir + QStringLiteral("/initdb")))
            return dir;
    }
    return QStringLiteral("/usr/lib/postgresql/15/bin");
}

QString TLocalServer::ClusterDir() const
{
    QSettings state(FStateDir + QLatin1Char('/') + stateFile, QSettings::IniFormat);
    return state.value(QStringLiteral("ClusterDir")).toString();
}

QString TLocalServer::DataDir() const
{
    return ClusterDir() + QStringLiteral("/data");
}

QString TLocalServer::SocketDir() const
{
    return ClusterDir() + QStringLiteral("/run");
}

bool TLocalServer::Exists() const
{
    const QString cluster = ClusterDir();
    QSettings state(FStateDir + QLatin1Char('/') + stateFile, QSettings::IniFormat);
    return !cluster.isEmpty() && !state.value(creatingKey).toBool()
        && QFileInfo::exists(cluster + QStringLiteral("/data/PG_VERSION"));
}

bool TLocalServer::Running() const
{
    return Exists() && Run(PgBinDir() + QStringLiteral("/pg_ctl"), {QStringLiteral("status"), QStringLiteral("-D"), DataDir()}) == 0;
}

TServerProfile TLocalServer::Profile() const
{
    TServerProfile profile;
    profile.Host = SocketDir();
    profile.Port = port;
    profile.Database = QString::fromLatin1(DatabaseName);
    return profile;
}

QString TLocalServer::PasswordFile() const
{
    return FStateDir + QLatin1Char('/') + passwordFile;
}

QString TLocalServer::Password() const
{
    const QString password = QString::fromUtf8(ReadSecretFile(PasswordFile())).trimmed();
    if (password.isEmpty())
        throw Exception(QStringLiteral("Nelze přečíst heslo lokálního serveru ze souboru %1").arg(PasswordFile()));
    return password;
}

int TLocalServer::Run(const QString& program, const QStringList& arguments, QString* output) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // A program (initdb, pg_ctl) ends with this process, killed or not; a
    // server that pg_ctl started is a process of its own and keeps running.
    // The signal is SIGKILL: initdb catches SIGTERM and goes on to the end of
    // its step, then deletes what it made, while the next run or a drop
    // deletes the same folder.
    // The kernel clears the parent-death signal when a process changes its
    // user, so the child changes to the postgres user itself and sets the
    // signal after that; a program between them (runuser) would run the
    // tool as a grandchild that nothing ends.
    const pid_t parent = getpid();
    std::optional<TProgramUser> user;
    if (RunningAsRoot()) {
        user = PostgresUser();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), user->Home);
        environment.insert(QStringLiteral("USER"), QStringLiteral("postgres"));
        environment.insert(QStringLiteral("LOGNAME"), QStringLiteral("postgres"));
        process.setProcessEnvironment(environment);
    }
    process.setChildProcessModifier([parent, &user] {
        // Only calls that are safe between fork and exec.
        if (user && (setgroups(user->Groups.size(), user->Groups.data()) != 0 || setgid(user->Gid) != 0
                        || setuid(user->Uid) != 0))
            _exit(126);
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)
            _exit(127);
    });
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return -1;
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QString TLocalServer::NewClusterDir(bool ephemeral) const
{
    // A server whose data dies with it lives in memory where there is a
    // memory file system with room for a test run's databases and log (a
    // container's is often 64 MB): the tests make and drop a database of
    // some 1,400 files per case, and on a disk's file system that was a
    // third of the server's time.
    const QString memory = QStringLiteral("/dev/shm");
    constexpr qint64 roomForTests = 4LL << 30;
    const bool inMemory = ephemeral && QFileInfo(memory).isWritable() && QStorageInfo(memory).bytesAvailable() >= roomForTests;
    if (!RunningAsRoot() && !inMemory)
        return FStateDir + QStringLiteral("/cluster");
    // The postgres user cannot reach folders under /root. The name is chosen
    // here and recorded before the folder is made, so a run killed meanwhile
    // leaves nothing that the next run or a drop does not know of.
    return (inMemory ? memory + QStringLiteral("/lumra-pg-") : QStringLiteral("/tmp/lumra-pg-")) + RandomPassword().left(12);
}

bool TLocalServer::IsOwnCluster(const QString& cluster) const
{
    QFile mark(cluster + QLatin1Char('/') + clusterMark);
    if (mark.open(QIODevice::ReadOnly))
        return QString::fromUtf8(mark.readAll()) == FStateDir;
    // Clusters made before the mark: the state folder's own, or a cluster
    // in a folder of the name made for root.
    static const QRegularExpression legacyRootDir(QStringLiteral("^/tmp/lumra-pg-[A-Za-z0-9]{6}$"));
    return cluster == FStateDir + QStringLiteral("/cluster")
        || (legacyRootDir.match(cluster).hasMatch() && QFileInfo::exists(cluster + QStringLiteral("/data/PG_VERSION")))
        || QDir(cluster).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

void TLocalServer::RefuseForeignCluster() const
{
    const QString cluster = ClusterDir();
    if (!cluster.isEmpty() && QFileInfo::exists(cluster) && !IsOwnCluster(cluster))
        throw Exception(QStringLiteral("Složka %1, kterou uvádí %2, není clusterem tohoto serveru; nic nebylo smazáno.")
                            .arg(cluster, FStateDir + QLatin1Char('/') + stateFile));
}

void TLocalServer::RemoveFiles()
{
    RefuseForeignCluster();
    // A cluster folder that is still there stays recorded, so the next run
    // or drop deletes it.
    const QString cluster = ClusterDir();
    if (!cluster.isEmpty() && !RemoveCluster(cluster))
        throw Exception(QStringLiteral("Složku %1 se nepodařilo celou smazat, nejspíš do ní ještě zapisuje "
                                       "proces přerušeného spuštění. Zůstává zapsaná v %2 a smaže ji příští "
                                       "spuštění nebo drop.")
                            .arg(cluster, FStateDir + QLatin1Char('/') + stateFile));
    // Only the server's own files: the folder itself goes when they were all.
    QFile::remove(FStateDir + QLatin1Char('/') + stateFile);
    QFile::remove(PasswordFile());
    QDir().rmdir(FStateDir);
}

void TLocalServer::Create(bool ephemeral)
{
    // What a crashed attempt left behind goes first.
    RemoveFiles();
    if (!QDir().mkpath(FStateDir) || !QFile::setPermissions(FStateDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
        throw Exception(QStringLiteral("Nelze vytvořit složku %1").arg(FStateDir));
    const QString cluster = NewClusterDir(ephemeral);
    {
        // Recorded before anything is made, so that drop finds it whatever
        // happens meanwhile.
        QSettings state(FStateDir + QLatin1Char('/') + stateFile, QSettings::IniFormat);
        state.setValue(QStringLiteral("ClusterDir"), cluster);
        state.setValue(creatingKey, true);
    }
    try {
        MakeCluster(cluster, ephemeral);
    } catch (...) {
        // What cannot go yet stays recorded; the failure itself is what the
        // user is told.
        try {
            RemoveFiles();
        } catch (const Exception&) {
        }
        throw;
    }
    QSettings state(FStateDir + QLatin1Char('/') + stateFile, QSettings::IniFormat);
    state.remove(creatingKey);
}

void TLocalServer::MakeCluster(const QString& cluster, bool ephemeral)
{
    // A folder of that name that is there already is somebody else's.
    if (mkdir(QFile::encodeName(cluster).constData(), 0700) != 0)
        throw Exception(QStringLiteral("Nelze vytvořit složku %1").arg(cluster));
    WriteSecretFile(cluster + QLatin1Char('/') + clusterMark, FStateDir.toUtf8());
    if (RunningAsRoot())
        GiveToPostgres(cluster);
    const QString password = RandomPassword();
    WriteSecretFile(PasswordFile(), password.toUtf8());
    // initdb reads the password from a file the cluster's owner can read;
    // it goes away right after.
    const QString initPassword = cluster + QStringLiteral("/initdb.pw");
    WriteSecretFile(initPassword, password.toUtf8());
    if (RunningAsRoot())
        GiveToPostgres(initPassword);
    QString log;
    const int initResult = Run(PgBinDir() + QStringLiteral("/initdb"),
        {QStringLiteral("-D"), cluster + QStringLiteral("/data"), QStringLiteral("-U"), QString::fromLatin1(SuperUser),
            QStringLiteral("--auth=scram-sha-256"), QStringLiteral("--pwfile=") + initPassword,
            QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8")},
        &log);
    QFile::remove(initPassword);
    if (initResult != 0)
        throw Exception(QStringLiteral("Nepodařilo se vytvořit databázový cluster:\n") + log);
    if (!QDir().mkpath(cluster + QStringLiteral("/run")) || (RunningAsRoot() && (GiveToPostgres(cluster + QStringLiteral("/run")), false)))
        throw Exception(QStringLiteral("Nelze vytvořit složku %1/run").arg(cluster));

    QFile config(cluster + QStringLiteral("/data/postgresql.conf"));
    if (!config.open(QIODevice::Append))
        throw Exception(QStringLiteral("Nelze zapsat konfiguraci serveru"));
    QByteArray settings = "\n# Lumravia: Unix socket only\nlisten_addresses = ''\nunix_socket_directories = '"
        + QFile::encodeName(cluster) + "/run'\nport = " + QByteArray::number(port) + "\nmax_connections = 300\n"
        // The client's statements are short: compiling one that the planner
        // thinks dear (hundreds of milliseconds) costs more than it saves.
        + "jit = off\n";
    // A server whose data dies with it needs no durability and no log beyond
    // crash recovery.
    if (ephemeral)
        settings += "fsync = off\nsynchronous_commit = off\nfull_page_writes = off\nwal_level = minimal\nmax_wal_senders = 0\n";
    config.write(settings);
    if (!config.flush())
        throw Exception(QStringLiteral("Nelze zapsat konfiguraci serveru"));
}

void TLocalServer::AddMonitoringSettings() const
{
    // The server log as CSV files the log viewer imports, and the statement
    // and routine statistics of the profiling window. The values bound to a
    // statement stay out of the log even where statement logging is turned
    // on: a password's verifier is one of them, and database administrators
    // read the log. A cluster made before a block existed gets it at its
    // next start.
    static const std::pair<QByteArray, QByteArray> blocks[] = {
        {"# Lumravia: server log and statistics",
            "logging_collector = on\nlog_destination = 'csvlog'\nlog_directory = 'log'\nlog_file_mode = 0600\n"
            "shared_preload_libraries = 'pg_stat_statements'\npg_stat_statements.track = all\ntrack_functions = pl\n"},
        {"# Lumravia: no bound values in the log",
            "log_parameter_max_length = 0\nlog_parameter_max_length_on_error = 0\n"},
        // A branch runs more distinct statements than the default 5000 hold:
        // a full table drops entries while they are being counted.
        {"# Lumravia: a larger statement profile", "pg_stat_statements.max = 20000\n"},
    };
    QFile config(DataDir() + QStringLiteral("/postgresql.conf"));
    if (!config.open(QIODevice::ReadWrite))
        throw Exception(QStringLiteral("Nelze zapsat konfiguraci serveru"));
    const QByteArray present = config.readAll();
    for (const auto& [marker, settings] : blocks)
        if (!present.contains(marker))
            config.write("\n" + marker + "\n" + settings);
    if (!config.flush())
        throw Exception(QStringLiteral("Nelze zapsat konfiguraci serveru"));
}

void TLocalServer::Start(bool ephemeral)
{
    TStateLock lock(FStateDir);
    if (!Exists())
        Create(ephemeral);
    if (!Running()) {
        AddMonitoringSettings();
        QString log;
        if (Run(PgBinDir() + QStringLiteral("/pg_ctl"),
                {QStringLiteral("start"), QStringLiteral("-w"), QStringLiteral("-D"), DataDir(), QStringLiteral("-l"),
                    ClusterDir() + QStringLiteral("/server.log")},
                &log)
            != 0)
            throw Exception(QStringLiteral("Databázový server se nepodařilo spustit:\n") + log);
    }
    CreateDatabase(QString::fromLatin1(DatabaseName));
}

TLocalServer::THandle TLocalServer::SuperuserLogin(const QString& database) const
{
    THandle cdp(cdp_alloc(), cdp_free);
    TServerProfile profile = Profile();
    profile.Database = database;
    cd_connect_profile(cdp.get(), QString(), profile);
    Check(cdp.get(), cd_Login(cdp.get(), QString::fromLatin1(SuperUser), Password()), database);
    return cdp;
}

void TLocalServer::Check(cdp_t cdp, bool failed, const QString& database)
{
    if (!failed)
        return;
    QString text;
    Get_error_num_text(cdp, cd_Sz_error(cdp), text);
    throw Exception(QStringLiteral("Databázi %1 se nepodařilo připravit: %2").arg(database, text));
}

void TLocalServer::CreateDatabase(const QString& name)
{
    const QString main = QString::fromLatin1(DatabaseName);
    THandle cdp = SuperuserLogin(QStringLiteral("postgres"));
    kernel::TPgResult found = kernel::Exec(cdp.get(), "SELECT 1 FROM pg_database WHERE datname = $1", {name});
    Check(cdp.get(), !found, name);
    if (PQntuples(found.get()) > 0 && name != main)
        return;
    if (PQntuples(found.get()) == 0) {
        // Further databases copy the server database with its system schema.
        QByteArray sql = "CREATE DATABASE " + kernel::QuoteIdent(cdp.get(), name);
        if (name != main)
            sql += " TEMPLATE " + kernel::QuoteIdent(cdp.get(), main);
        Check(cdp.get(), !kernel::Exec(cdp.get(), sql), name);
        if (name != main)
            return;
    }
    THandle target = SuperuserLogin(name);
    Check(target.get(), Install_system_schema(target.get()), name);
}

void TLocalServer::DropDatabase(const QString& name)
{
    THandle cdp = SuperuserLogin(QStringLiteral("postgres"));
    Check(cdp.get(), !kernel::Exec(cdp.get(), "DROP DATABASE IF EXISTS " + kernel::QuoteIdent(cdp.get(), name) + " WITH (FORCE)"), name);
}

void TLocalServer::Stop()
{
    TStateLock lock(FStateDir);
    StopServer();
}

void TLocalServer::StopServer()
{
    if (!Running())
        return;
    QString log;
    if (Run(PgBinDir() + QStringLiteral("/pg_ctl"), {QStringLiteral("stop"), QStringLiteral("-w"), QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-D"), DataDir()}, &log) != 0)
        throw Exception(QStringLiteral("Databázový server se nepodařilo zastavit:\n") + log);
}

void TLocalServer::Drop()
{
    TStateLock lock(FStateDir);
    RefuseForeignCluster();
    StopServer();
    RemoveFiles();
}
