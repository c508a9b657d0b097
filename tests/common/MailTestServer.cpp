#include "common/MailTestServer.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QUuid>
#include <cerrno>
#include <grp.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/socket.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace test {

namespace {

const char* const StavSouboru = "state.ini";

void ZapisSouborMailu(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Ports the system hands out, all held at once so that they differ; the
// servers take them a moment later.
std::vector<int> VolnePortyMailu(int pocet)
{
    std::vector<int> sockets;
    std::vector<int> ports;
    for (int i = 0; i < pocet; ++i) {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (probe < 0 || bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            if (probe >= 0)
                close(probe);
            for (int s : sockets)
                close(s);
            throw std::runtime_error("no free TCP port on 127.0.0.1");
        }
        sockets.push_back(probe);
        ports.push_back(ntohs(address.sin_port));
    }
    for (int s : sockets)
        close(s);
    return ports;
}

QString SpustProgramMailu(const QString& program, const QStringList& arguments, int* kod = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool done = process.waitForFinished(60000);
    const QString output = QString::fromLocal8Bit(process.readAll());
    const int code = done && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    if (kod)
        *kod = code;
    else if (code != 0)
        throw std::runtime_error(program.toStdString() + " failed: " + output.toStdString());
    return output;
}

QString PosledniRadky(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    return QString::fromUtf8(all.right(2000));
}

void VyrobCertifikaty(const QString& dir)
{
    const QString openssl = QStringLiteral("openssl");
    const QStringList ecKey = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
        QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    SpustProgramMailu(openssl,
        QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey
            + QStringList{QStringLiteral("-keyout"), dir + QStringLiteral("/ca.key"), QStringLiteral("-out"),
                dir + QStringLiteral("/ca.crt"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                QStringLiteral("/CN=Lumravia mail test ca")});
    ZapisSouborMailu(dir + QStringLiteral("/server.ext"), "subjectAltName=DNS:localhost,IP:127.0.0.1\n");
    SpustProgramMailu(openssl,
        QStringList{QStringLiteral("req"), QStringLiteral("-new")} + ecKey
            + QStringList{QStringLiteral("-keyout"), dir + QStringLiteral("/server.key"), QStringLiteral("-out"),
                dir + QStringLiteral("/server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost")});
    SpustProgramMailu(openssl,
        {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), dir + QStringLiteral("/server.csr"),
            QStringLiteral("-CA"), dir + QStringLiteral("/ca.crt"), QStringLiteral("-CAkey"),
            dir + QStringLiteral("/ca.key"), QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
            dir + QStringLiteral("/server.crt"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"),
            dir + QStringLiteral("/server.ext")});
}

void Vlastnik(const QString& path, const char* user)
{
    SpustProgramMailu(QStringLiteral("chown"), {QString::fromLatin1(user), path});
}

// Dovecot: POP3 (STARTTLS and TLS), LMTP for Postfix's delivery and the
// authentication service Postfix's SMTP login asks. Every address of the
// domain is a mailbox (Maildir of the unprivileged "nobody") with the run's
// one password: a test takes addresses of its own, and no user list has to
// be read again while tests run side by side. Failed logins are answered at
// once.
QByteArray KonfiguraceDovecotu(const QString& d, int pop3, int pop3s, int lmtp, int auth, const QString& heslo,
    const QString& certifikaty = QString(), const QString& instance = QStringLiteral("lumra-mail-test"))
{
    const QString c = certifikaty.isEmpty() ? d : certifikaty;
    return QStringLiteral(
        "base_dir = %1/dovecot/run\n"
        "state_dir = %1/dovecot/state\n"
        "instance_name = %8\n"
        "log_path = %1/dovecot/dovecot.log\n"
        "protocols = pop3 lmtp\n"
        "listen = 127.0.0.1\n"
        "ssl = yes\n"
        "ssl_cert = <%7/server.crt\n"
        "ssl_key = <%7/server.key\n"
        "ssl_min_protocol = TLSv1.2\n"
        "auth_mechanisms = plain login\n"
        "disable_plaintext_auth = yes\n"
        "first_valid_uid = 1\n"
        "mail_location = maildir:%1/mail/%u\n"
        "auth_failure_delay = 0\n"
        "passdb {\n  driver = static\n  args = password=%6 nodelay=yes\n}\n"
        "userdb {\n  driver = static\n  args = uid=nobody gid=nogroup home=%1/mail/%u allow_all_users=yes\n}\n"
        "service pop3-login {\n"
        "  inet_listener pop3 {\n    address = 127.0.0.1\n    port = %2\n  }\n"
        "  inet_listener pop3s {\n    address = 127.0.0.1\n    port = %3\n    ssl = yes\n  }\n"
        "}\n"
        "service lmtp {\n  inet_listener lmtp {\n    address = 127.0.0.1\n    port = %4\n  }\n}\n"
        "service anvil {\n  unix_listener anvil-auth-penalty {\n    mode = 0\n  }\n}\n"
        "service auth {\n  inet_listener {\n    address = 127.0.0.1\n    port = %5\n  }\n}\n"
        "service imap-login {\n  inet_listener imap {\n    port = 0\n  }\n  inet_listener imaps {\n    port = 0\n  }\n}\n")
        .arg(d)
        .arg(pop3)
        .arg(pop3s)
        .arg(lmtp)
        .arg(auth)
        .arg(heslo)
        .arg(c)
        .arg(instance)
        .toUtf8();
}

// Dovecot's master ended by SIGTERM, waited for until its processes are gone.
void ZastavMaster(const QString& pidSoubor, std::vector<pid_t>* mastery = nullptr)
{
    QFile pidFile(pidSoubor);
    if (!pidFile.open(QIODevice::ReadOnly))
        return;
    const pid_t pid = pidFile.readAll().trimmed().toInt();
    if (pid <= 0 || kill(pid, SIGTERM) != 0)
        return;
    if (mastery) {
        mastery->push_back(pid);
        return;
    }
    for (int i = 0; i < 400 && kill(pid, 0) == 0; ++i)
        usleep(10000);
}

void SpustDovecot(const QString& konfigurace, const QString& log)
{
    int kod = 0;
    const QString vystup = SpustProgramMailu(QStringLiteral("dovecot"), {QStringLiteral("-c"), konfigurace}, &kod);
    if (kod != 0)
        throw std::runtime_error("Dovecot did not start: " + vystup.toStdString() + PosledniRadky(log).toStdString());
}

void NaplnMaildir(const QString& slozka, const QList<QByteArray>& zpravy)
{
    for (const char* podslozka : {"/cur", "/new", "/tmp"})
        QDir().mkpath(slozka + QLatin1String(podslozka));
    const qint64 cas = QDateTime::currentSecsSinceEpoch();
    for (qsizetype i = 0; i < zpravy.size(); ++i)
        ZapisSouborMailu(
            QStringLiteral("%1/new/%2.M%3P%4.lumra").arg(slozka).arg(cas).arg(i, 4, 10, QLatin1Char('0')).arg(getpid()),
            zpravy[i]);
    SpustProgramMailu(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("nobody:nogroup"), slozka});
}

// d: the folder of its queue and log; certifikaty: of the run's certificate.
QByteArray HlavniKonfiguracePostfixu(const QString& d, int lmtp, int auth, const QString& certifikaty = QString())
{
    const QString p = d + QStringLiteral("/postfix");
    return QStringLiteral(
        "compatibility_level = 3.6\n"
        "queue_directory = %1/queue\n"
        "data_directory = %1/data\n"
        "meta_directory = /etc/postfix\n"
        "shlib_directory = /usr/lib/postfix\n"
        "command_directory = /usr/sbin\n"
        "daemon_directory = /usr/lib/postfix/sbin\n"
        "mail_owner = postfix\n"
        "setgid_group = postdrop\n"
        "syslog_name = lumra-mail-test\n"
        "maillog_file_prefixes = %1\n"
        "maillog_file = %1/maillog\n"
        "inet_interfaces = 127.0.0.1\n"
        "inet_protocols = ipv4\n"
        "myhostname = mail.lumra.test\n"
        "mydomain = lumra.test\n"
        "myorigin = lumra.test\n"
        "mydestination =\n"
        "mynetworks = 127.0.0.0/8\n"
        "local_transport = error:local delivery is off\n"
        "alias_maps =\n"
        "alias_database =\n"
        "virtual_mailbox_domains = lumra.test\n"
        "virtual_transport = lmtp:inet:127.0.0.1:%3\n"
        "default_transport = error:only the test domain is delivered\n"
        "smtpd_banner = $myhostname ESMTP\n"
        "smtpd_tls_cert_file = %2/server.crt\n"
        "smtpd_tls_key_file = %2/server.key\n"
        "smtpd_tls_security_level = may\n"
        "smtpd_tls_auth_only = yes\n"
        "smtpd_sasl_auth_enable = yes\n"
        "smtpd_sasl_type = dovecot\n"
        "smtpd_sasl_path = inet:127.0.0.1:%4\n"
        "smtpd_relay_restrictions = reject_unauth_destination\n"
        "smtpd_recipient_restrictions = permit_sasl_authenticated, reject\n"
        "smtputf8_enable = no\n"
        "smtpd_error_sleep_time = 0s\n"
        "biff = no\n"
        "message_size_limit = 104857600\n"
        "queue_run_delay = 1s\n"
        "minimal_backoff_time = 1s\n"
        "maximal_backoff_time = 2s\n")
        .arg(p)
        .arg(certifikaty.isEmpty() ? d : certifikaty)
        .arg(lmtp)
        .arg(auth)
        .toUtf8();
}

// The daemons the delivery needs, none chrooted; the third SMTP port offers
// no TLS at all (a server without STARTTLS for the clients' warning).
QByteArray ProcesyPostfixu(int smtp, int smtps, int plain)
{
    return QStringLiteral(
        "127.0.0.1:%1 inet n - n - - smtpd\n"
        "127.0.0.1:%2 inet n - n - - smtpd -o smtpd_tls_wrappermode=yes\n"
        "127.0.0.1:%3 inet n - n - - smtpd -o smtpd_tls_security_level=none -o smtpd_tls_auth_only=no\n"
        "pickup unix n - n 60 1 pickup\n"
        "cleanup unix n - n - 0 cleanup\n"
        "qmgr unix n - n 300 1 qmgr\n"
        "tlsmgr unix - - n 1000? 1 tlsmgr\n"
        "rewrite unix - - n - - trivial-rewrite\n"
        "bounce unix - - n - 0 bounce\n"
        "defer unix - - n - 0 bounce\n"
        "trace unix - - n - 0 bounce\n"
        "verify unix - - n - 1 verify\n"
        "flush unix n - n 1000? 0 flush\n"
        "proxymap unix - - n - - proxymap\n"
        "smtp unix - - n - - smtp\n"
        "relay unix - - n - - smtp\n"
        "showq unix n - n - - showq\n"
        "error unix - - n - - error\n"
        "retry unix - - n - - error\n"
        "discard unix - - n - - discard\n"
        "lmtp unix - - n - - lmtp\n"
        "anvil unix - - n - 1 anvil\n"
        "scache unix - - n - 1 scache\n"
        "postlog unix-dgram n - n - 1 postlogd\n")
        .arg(smtp)
        .arg(smtps)
        .arg(plain)
        .toUtf8();
}

// The queue folders with the owners and modes Postfix checks at its start.
void VyrobFrontuPostfixu(const QString& fronta)
{
    const passwd* postfix = getpwnam("postfix");
    const group* postdrop = getgrnam("postdrop");
    if (!postfix || !postdrop)
        throw std::runtime_error("the postfix user or the postdrop group is missing");
    const struct {
        const char* Jmeno;
        bool Postfix;
        bool Postdrop;
        mode_t Prava;
    } slozky[] = {
        {"active", true, false, 0700}, {"bounce", true, false, 0700}, {"corrupt", true, false, 0700},
        {"defer", true, false, 0700}, {"deferred", true, false, 0700}, {"flush", true, false, 0700},
        {"hold", true, false, 0700}, {"incoming", true, false, 0700}, {"maildrop", true, true, 0730},
        {"pid", false, false, 0755}, {"private", true, false, 0700}, {"public", true, true, 0710},
        {"saved", true, false, 0700}, {"trace", true, false, 0700},
    };
    for (const auto& s : slozky) {
        const QByteArray cesta = QFile::encodeName(fronta + QLatin1Char('/') + QLatin1String(s.Jmeno));
        if (mkdir(cesta.constData(), s.Prava) != 0 && errno != EEXIST)
            throw std::runtime_error("cannot make " + cesta.toStdString());
        if (chown(cesta.constData(), s.Postfix ? postfix->pw_uid : 0, s.Postdrop ? postdrop->gr_gid : 0) != 0
            || chmod(cesta.constData(), s.Prava) != 0)
            throw std::runtime_error("cannot give " + cesta.toStdString() + " to postfix");
    }
}

// The queue as "postfix start" makes it, and its master started at once:
// the postfix command waits seconds for a system log this machine lacks.
void SpustPostfix(const QString& folder)
{
    VyrobFrontuPostfixu(folder + QStringLiteral("/postfix/queue"));
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("MAIL_CONFIG"), folder + QStringLiteral("/postfix/conf"));
    QProcess master;
    master.setProcessEnvironment(prostredi);
    master.setProcessChannelMode(QProcess::MergedChannels);
    master.start(QStringLiteral("/usr/lib/postfix/sbin/master"),
        {QStringLiteral("-c"), folder + QStringLiteral("/postfix/conf"), QStringLiteral("-w")});
    const int kod = master.waitForFinished(60000) && master.exitStatus() == QProcess::NormalExit ? master.exitCode() : -1;
    const QString vystup = QString::fromLocal8Bit(master.readAll());
    if (kod != 0)
        throw std::runtime_error("Postfix did not start: " + vystup.toStdString()
            + PosledniRadky(folder + QStringLiteral("/postfix/maillog")).toStdString());
}

} // namespace

const TMailTestServer& TMailTestServer::Instance()
{
    static const TMailTestServer server = [] {
        TMailTestServer s;
        s.FFolder = qEnvironmentVariable("LUMRA_TEST_BUILD_DIR", QStringLiteral(LUMRA_DEFAULT_TEST_BUILD_DIR))
            + QStringLiteral("/mail-server");
        const QString state = s.FFolder + QLatin1Char('/') + QLatin1String(StavSouboru);
        if (!QFile::exists(state))
            throw std::runtime_error("the mail servers are not running (CTest fixture lumra_mailserver): "
                + state.toStdString());
        QSettings ini(state, QSettings::IniFormat);
        s.FPop3 = ini.value(QStringLiteral("pop3")).toInt();
        s.FPop3s = ini.value(QStringLiteral("pop3s")).toInt();
        s.FSmtp = ini.value(QStringLiteral("smtp")).toInt();
        s.FSmtps = ini.value(QStringLiteral("smtps")).toInt();
        s.FSmtpPlain = ini.value(QStringLiteral("smtpplain")).toInt();
        s.FHeslo = ini.value(QStringLiteral("heslo")).toString();
        s.FLmtp = ini.value(QStringLiteral("lmtp")).toInt();
        s.FAuth = ini.value(QStringLiteral("auth")).toInt();
        return s;
    }();
    return server;
}

void TMailTestServer::Start(const QString& folder)
{
    if (geteuid() != 0)
        throw std::runtime_error("Postfix runs only as root: start the mail tests as root");
    Stop(folder);
    QDir().mkpath(folder + QStringLiteral("/dovecot"));
    QDir().mkpath(folder + QStringLiteral("/mail"));
    QDir().mkpath(folder + QStringLiteral("/postfix/conf"));
    QDir().mkpath(folder + QStringLiteral("/postfix/queue"));
    QDir().mkpath(folder + QStringLiteral("/postfix/data"));
    Vlastnik(folder + QStringLiteral("/mail"), "nobody:nogroup");
    Vlastnik(folder + QStringLiteral("/postfix/data"), "postfix");
    VyrobCertifikaty(folder);
    const std::vector<int> port = VolnePortyMailu(7);
    const QString heslo = QUuid::createUuid().toString(QUuid::Id128);
    ZapisSouborMailu(folder + QStringLiteral("/dovecot/dovecot.conf"),
        KonfiguraceDovecotu(folder, port[0], port[1], port[2], port[3], heslo));
    ZapisSouborMailu(folder + QStringLiteral("/postfix/conf/main.cf"), HlavniKonfiguracePostfixu(folder, port[2], port[3]));
    ZapisSouborMailu(folder + QStringLiteral("/postfix/conf/master.cf"), ProcesyPostfixu(port[4], port[5], port[6]));
    SpustDovecot(folder + QStringLiteral("/dovecot/dovecot.conf"), folder + QStringLiteral("/dovecot/dovecot.log"));
    SpustPostfix(folder);
    QSettings ini(folder + QLatin1Char('/') + QLatin1String(StavSouboru), QSettings::IniFormat);
    ini.setValue(QStringLiteral("pop3"), port[0]);
    ini.setValue(QStringLiteral("pop3s"), port[1]);
    ini.setValue(QStringLiteral("smtp"), port[4]);
    ini.setValue(QStringLiteral("smtps"), port[5]);
    ini.setValue(QStringLiteral("smtpplain"), port[6]);
    ini.setValue(QStringLiteral("heslo"), heslo);
    ini.setValue(QStringLiteral("lmtp"), port[2]);
    ini.setValue(QStringLiteral("auth"), port[3]);
    ini.sync();
}

void TMailTestServer::Stop(const QString& folder)
{
    if (!QDir(folder).exists())
        return;
    // Each master ends its own processes on SIGTERM.
    std::vector<pid_t> mastery;
    for (const QString& soubor : {QStringLiteral("/postfix/queue/pid/master.pid"), QStringLiteral("/dovecot/run/master.pid")})
        ZastavMaster(folder + soubor, &mastery);
    for (const pid_t pid : mastery)
        for (int i = 0; i < 400 && kill(pid, 0) == 0; ++i)
            usleep(10000);
    QDir(folder).removeRecursively();
}

TMailTestServer::TSchranka TMailTestServer::NovaSchranka(const QString& prefix) const
{
    TSchranka schranka;
    schranka.Adresa = QStringLiteral("%1-%2@%3")
                          .arg(prefix.toLower(), QUuid::createUuid().toString(QUuid::Id128).left(16),
                              QLatin1String(Domain));
    schranka.Heslo = FHeslo;
    return schranka;
}

void TMailTestServer::NaplnSchranku(const TSchranka& schranka, const QList<QByteArray>& zpravy) const
{
    // Dovecot's Maildir of the address, owned by the user its mail runs as.
    NaplnMaildir(FFolder + QStringLiteral("/mail/") + schranka.Adresa, zpravy);
}

TDovecotTestu::TDovecotTestu(const QString& folder, TDruh druh)
    : FFolder(folder)
{
    const TMailTestServer& run = TMailTestServer::Instance();
    QDir().mkpath(folder + QStringLiteral("/mail"));
    QDir().mkpath(folder + QStringLiteral("/dovecot"));
    Vlastnik(folder + QStringLiteral("/mail"), "nobody:nogroup");
    const std::vector<int> port = VolnePortyMailu(4);
    FPop3 = port[0];
    if (druh == CiziAutorita)
        VyrobCertifikaty(folder);
    QByteArray konfigurace = KonfiguraceDovecotu(folder, port[0], port[1], port[2], port[3], run.NovaSchranka().Heslo,
        druh == CiziAutorita ? folder : run.Folder(), QStringLiteral("lumra-mail-test-") + QString::number(port[0]));
    if (druh == BezTls) {
        konfigurace.replace("\nssl = yes\n", "\nssl = no\n");
        konfigurace.replace("    ssl = yes\n", "");
        konfigurace.replace("disable_plaintext_auth = yes", "disable_plaintext_auth = no");
    }
    ZapisSouborMailu(folder + QStringLiteral("/dovecot/dovecot.conf"), konfigurace);
    Spust();
}

TDovecotTestu::~TDovecotTestu()
{
    Zastav();
}

void TDovecotTestu::Spust()
{
    SpustDovecot(FFolder + QStringLiteral("/dovecot/dovecot.conf"), FFolder + QStringLiteral("/dovecot/dovecot.log"));
}

void TDovecotTestu::Zastav()
{
    // The master leaves the sessions it has to their processes: they are
    // ended first, as a stopped server would end them.
    int kod = 0;
    SpustProgramMailu(QStringLiteral("doveadm"),
        {QStringLiteral("-c"), FFolder + QStringLiteral("/dovecot/dovecot.conf"), QStringLiteral("kick"),
            QStringLiteral("*")},
        &kod);
    ZastavMaster(FFolder + QStringLiteral("/dovecot/run/master.pid"));
}

void TDovecotTestu::NaplnSchranku(const TMailTestServer::TSchranka& schranka, const QList<QByteArray>& zpravy) const
{
    NaplnMaildir(FFolder + QStringLiteral("/mail/") + schranka.Adresa, zpravy);
}

TPostfixTestu::TPostfixTestu(const QString& folder, const TNastaveni& nastaveni)
    : FFolder(folder)
{
    const TMailTestServer& run = TMailTestServer::Instance();
    for (const char* slozka : {"/postfix/conf", "/postfix/queue", "/postfix/data"})
        QDir().mkpath(folder + QLatin1String(slozka));
    Vlastnik(folder + QStringLiteral("/postfix/data"), "postfix");
    const std::vector<int> port = VolnePortyMailu(3);
    FSmtp = port[0];
    FPlain = port[2];
    QByteArray hlavni = HlavniKonfiguracePostfixu(folder, run.LmtpPort(), run.AuthPort(), run.Folder());
    hlavni.replace("syslog_name = lumra-mail-test\n", "syslog_name = lumra-mail-test-" + QByteArray::number(FSmtp) + '\n');
    if (nastaveni.LimitAdresatu > 0)
        hlavni += "smtpd_recipient_limit = " + QByteArray::number(nastaveni.LimitAdresatu) + '\n';
    QByteArray pravidla;
    for (const QString& pravidlo : nastaveni.PravidlaAdresatu)
        pravidla += (pravidla.isEmpty() ? "" : ", ") + ("{ " + pravidlo.toUtf8() + " }");
    hlavni.replace("smtpd_recipient_restrictions = permit_sasl_authenticated, reject\n",
        "smtpd_recipient_restrictions = "
            + (pravidla.isEmpty() ? QByteArray() : "check_recipient_access inline:{ " + pravidla + " }, ")
            + (nastaveni.BezPrihlaseni ? "permit_mynetworks" : "permit_sasl_authenticated") + ", reject\n");
    if (nastaveni.Zahodit)
        hlavni += "virtual_transport = discard:\n";
    if (nastaveni.CekaniNaData > 0)
        hlavni += "smtpd_data_restrictions = sleep " + QByteArray::number(nastaveni.CekaniNaData) + '\n';
    ZapisSouborMailu(folder + QStringLiteral("/postfix/conf/main.cf"), hlavni);
    ZapisSouborMailu(folder + QStringLiteral("/postfix/conf/master.cf"), ProcesyPostfixu(port[0], port[1], port[2]));
    Spust();
}

TPostfixTestu::~TPostfixTestu()
{
    Zastav();
}

void TPostfixTestu::Spust()
{
    SpustPostfix(FFolder);
}

void TPostfixTestu::Zastav()
{
    ZastavMaster(FFolder + QStringLiteral("/postfix/queue/pid/master.pid"));
}

bool TPostfixTestu::PrijimaZpravu() const
{
    return !QDir(FFolder + QStringLiteral("/postfix/queue/incoming")).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty();
}

bool TPostfixTestu::FrontaPrazdna() const
{
    for (const char* fronta : {"incoming", "active", "deferred", "hold", "maildrop"}) {
        QDirIterator soubory(FFolder + QStringLiteral("/postfix/queue/") + QLatin1String(fronta), QDir::Files,
            QDirIterator::Subdirectories);
        if (soubory.hasNext())
            return false;
    }
    return true;
}

} // namespace test
