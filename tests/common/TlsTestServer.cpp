/*
 * Builds and runs a throwaway PostgreSQL cluster with certificates of its own, by calling the
 * openssl, initdb, pg_ctl and psql programs. The constructor keeps a fixed order: the folder, the
 * certificates, then the cluster, whose configuration names the certificate files. Each program
 * goes through Run(), which works in the temporary folder and switches to the postgres user when
 * root starts one of the server's programs. SQL travels over the Unix socket in that folder, so it
 * works with TLS on or off.
 */
#include "common/TlsTestServer.h"

#include "kernel/TLocalServer.h"

#include <QFile>
#include <QProcess>
#include <QUuid>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <stdexcept>
#include <unistd.h>

namespace test {

namespace {

bool RunningAsRoot()
{
    return geteuid() == 0;
}

// The server refuses to run as root: its files go to the postgres user.
void GiveToServer(const QString& path)
{
    // Without root the server runs as the current user, who owns the files already.
    if (!RunningAsRoot())
        return;
    const passwd* user = getpwnam("postgres");
    if (!user || chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid) != 0)
        throw std::runtime_error("cannot give " + path.toStdString() + " to postgres");
}

void WriteFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    // Appending lets the caller extend a file that initdb wrote; a missing file is created.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(text) != text.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// A port the system just handed out; the server takes it a moment later.
int FreePort()
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which asks the kernel to choose one; getsockname() then tells which it
    // was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    const bool bound = probe >= 0 && bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    if (probe >= 0)
        close(probe);
    if (!bound)
        throw std::runtime_error("no free TCP port on 127.0.0.1");
    // The address holds the port in network byte order: the bytes C3 50 give 50000.
    return ntohs(address.sin_port);
}

} // namespace

TTlsTestServer::TTlsTestServer()
    : FDir(QStringLiteral("/tmp/lumra-tls-XXXXXX"))
    , FPassword(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    if (!FDir.isValid())
        throw std::runtime_error("cannot make the TLS server's folder");
    // The server creates its data folder, log and socket in here, so it must own the folder before
    // initdb runs.
    GiveToServer(Dir());
    MakeCertificates();
    MakeCluster();
}

TTlsTestServer::~TTlsTestServer()
{
    // Runs before the members are destroyed, so the server is down when FDir deletes its files.
    // Immediate mode skips the orderly shutdown, which data about to be deleted does not need.
    Run(TLocalServer::PgBinDir() + QStringLiteral("/pg_ctl"),
        {QStringLiteral("stop"), QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("-D"),
            Dir() + QStringLiteral("/data")},
        true);
}

QString TTlsTestServer::CaCertFile() const
{
    return Dir() + QStringLiteral("/ca.crt");
}

QString TTlsTestServer::ForeignCaCertFile() const
{
    // This authority signs no server certificate, so a client that trusts only it must refuse the
    // server.
    return Dir() + QStringLiteral("/foreign-ca.crt");
}

TServerProfile TTlsTestServer::Profile() const
{
    TServerProfile profile;
    profile.Host = QStringLiteral("localhost");
    profile.Port = FPort;
    profile.Database = QString::fromLatin1(DatabaseName);
    profile.SslMode = QStringLiteral("verify-full");
    profile.SslRootCert = CaCertFile();
    return profile;
}

// Answers the program's exit code, or -1 when it did not start, crashed or ran longer than two
// minutes. It does not throw, so the destructor can call it; other callers turn a nonzero answer
// into an exception.
int TTlsTestServer::Run(const QString& program, const QStringList& arguments, bool asServer) const
{
    QProcess process;
    // Error output joins the normal output, so the warning below shows both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(Dir());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // psql takes the superuser's password from here, as nobody can answer a prompt.
    environment.insert(QStringLiteral("PGPASSWORD"), FPassword);
    process.setProcessEnvironment(environment);
    // The "--" ends runuser's own options, so that -D and the like reach the program.
    if (asServer && RunningAsRoot())
        process.start(QStringLiteral("runuser"),
            QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), program} + arguments);
    else
        process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return -1;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qWarning("%s: %s", qPrintable(program), process.readAll().constData());
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void TTlsTestServer::MakeCertificates() const
{
    const QString openssl = QStringLiteral("openssl");
    // The -nodes option leaves the keys unencrypted; neither openssl nor the server could ask for
    // a passphrase.
    const QStringList ecKey = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    // Each pass makes a self-signed authority; the relative file names land in the folder that
    // Run() works in.
    for (const QString& ca : {QStringLiteral("ca"), QStringLiteral("foreign-ca")}) {
        if (Run(openssl,
                QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey
                    + QStringList{QStringLiteral("-keyout"), ca + QStringLiteral(".key"), QStringLiteral("-out"),
                        ca + QStringLiteral(".crt"), QStringLiteral("-days"), QStringLiteral("2"),
                        QStringLiteral("-subj"), QStringLiteral("/CN=Lumravia test ") + ca},
                false)
            != 0)
            throw std::runtime_error("openssl could not make the test authority");
    }
    // Signing with "x509 -req" takes the alternative name from this file.
    WriteFile(Dir() + QStringLiteral("/server.ext"), "subjectAltName=DNS:localhost\n");
    const bool made
        = Run(openssl,
              QStringList{QStringLiteral("req"), QStringLiteral("-new")} + ecKey
                  + QStringList{QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                      QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost")},
              false)
            == 0
        && Run(openssl,
               {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                   QStringLiteral("-CA"), QStringLiteral("ca.crt"), QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                   QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), QStringLiteral("server.crt"),
                   QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
                   QStringLiteral("server.ext")},
               false)
            == 0;
    if (!made)
        throw std::runtime_error("openssl could not make the server's certificate");
    // PostgreSQL refuses a private key of its own user that group or others may access.
    QFile::setPermissions(Dir() + QStringLiteral("/server.key"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    GiveToServer(Dir() + QStringLiteral("/server.key"));
    GiveToServer(Dir() + QStringLiteral("/server.crt"));
}

void TTlsTestServer::MakeCluster()
{
    const QString data = Dir() + QStringLiteral("/data");
    const QString passwordFile = Dir() + QStringLiteral("/initdb.pw");
    WriteFile(passwordFile, FPassword.toUtf8());
    GiveToServer(passwordFile);
    const QString bin = TLocalServer::PgBinDir();
    if (Run(bin + QStringLiteral("/initdb"),
            {QStringLiteral("-D"), data, QStringLiteral("-U"), QString::fromLatin1(SuperUser),
                QStringLiteral("--auth=scram-sha-256"), QStringLiteral("--pwfile=") + passwordFile,
                QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8")},
            true)
        != 0)
        throw std::runtime_error("initdb failed for the TLS server");
    // Asked for only after the slow initdb, so that little time passes before the server binds the
    // port.
    FPort = FreePort();
    // These lines follow initdb's defaults, and PostgreSQL lets the last setting of a name win.
    // The leading line break keeps the first one off an unfinished last line.
    WriteFile(data + QStringLiteral("/postgresql.conf"),
        QStringLiteral("\nlisten_addresses = '127.0.0.1'\nport = %1\nunix_socket_directories = '%2'\n"
                       "ssl = on\nssl_cert_file = '%2/server.crt'\nssl_key_file = '%2/server.key'\n"
                       "fsync = off\nsynchronous_commit = off\n")
            .arg(FPort)
            .arg(Dir())
            .toUtf8());
    // Passwords over TCP only inside TLS; the socket is the test's own road.
    QFile::remove(data + QStringLiteral("/pg_hba.conf"));
    // PostgreSQL uses the first line that matches, so initdb's own lines had to go first.
    WriteFile(data + QStringLiteral("/pg_hba.conf"),
        "local all all scram-sha-256\nhostssl all all 127.0.0.1/32 scram-sha-256\n"
        "hostnossl all all 127.0.0.1/32 reject\n");
    // This file was created anew, so under root its owner must be set; postgresql.conf was only
    // extended and kept its owner.
    GiveToServer(data + QStringLiteral("/pg_hba.conf"));
    // With -w the call returns once the server takes connections, so SQL may follow at once. With
    // -l the server logs to a file instead of the pipe that Run() waits on.
    if (Run(bin + QStringLiteral("/pg_ctl"),
            {QStringLiteral("start"), QStringLiteral("-w"), QStringLiteral("-D"), data, QStringLiteral("-l"),
                Dir() + QStringLiteral("/server.log")},
            true)
        != 0)
        throw std::runtime_error("the TLS server did not start");
    Sql(QStringLiteral("CREATE DATABASE %1").arg(QLatin1String(DatabaseName)));
}

void TTlsTestServer::Sql(const QString& sql) const
{
    // A folder given as -h selects the Unix socket in it, and -X keeps the user's psqlrc out.
    if (Run(TLocalServer::PgBinDir() + QStringLiteral("/psql"),
            {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                QStringLiteral("-h"), Dir(), QStringLiteral("-p"), QString::number(FPort), QStringLiteral("-U"),
                QString::fromLatin1(SuperUser), QStringLiteral("-d"), QStringLiteral("postgres"), QStringLiteral("-c"),
                sql},
            false)
        != 0)
        throw std::runtime_error("TLS server: " + sql.toStdString());
}

void TTlsTestServer::SetSsl(bool on) const
{
    // Two calls, because ALTER SYSTEM cannot run in a transaction and statements sent together
    // would form one. The reload affects new connections; open ones stay as they are.
    Sql(QStringLiteral("ALTER SYSTEM SET ssl = %1").arg(on ? QStringLiteral("on") : QStringLiteral("off")));
    Sql(QStringLiteral("SELECT pg_reload_conf()"));
}

} // namespace test
