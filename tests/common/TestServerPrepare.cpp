// Readies the test run's server after its start: the superuser's password
// gets a SCRAM verifier of few iterations, and autovacuum is off. The
// harness and the tests log in as the superuser thousands of times a run,
// and with the sanitizers on the client's 4,096 rounds of the default were
// the largest part of the tests' CPU time. The login still goes the whole
// SCRAM way, with the same password (common/ScramVerifier.h); users that
// the tests make keep the system's own verifiers. A run makes and drops a
// database or two per test, and autovacuum visited each new one: a sixth
// of the server's CPU time. No test waits on it (a branch import analyses
// its tables itself).
#include "common/ScramVerifier.h"

#include "kernel/ClientState.h"
#include "kernel/KernelSession.h"
#include "kernel/TLocalServer.h"

#include <QCoreApplication>
#include <QTextStream>

#include <memory>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        QTextStream(stderr) << "usage: lumra-testserver-prepare <server folder>\n";
        return 2;
    }
    const TLocalServer server(app.arguments().at(1));
    std::unique_ptr<cd_t, void (*)(cdp_t)> cdp(cdp_alloc(), cdp_free);
    TServerProfile profile = server.Profile();
    profile.Database = QStringLiteral("postgres");
    cd_connect_profile(cdp.get(), QString(), profile);
    const QString user = QString::fromLatin1(TLocalServer::SuperUser);
    if (cd_Login(cdp.get(), user, server.Password())) {
        QTextStream(stderr) << "the superuser cannot log in: error " << cd_Sz_error(cdp.get()) << "\n";
        return 1;
    }
    // ALTER ROLE takes no parameters; the verifier is base64 and '$:' only.
    const QByteArray sql = "ALTER ROLE " + kernel::QuoteIdent(cdp.get(), user) + " PASSWORD '"
        + test::CheapScramVerifier(server.Password().toUtf8()) + "'";
    if (!kernel::Exec(cdp.get(), sql)) {
        QTextStream(stderr) << "the superuser's password cannot be set: error " << cd_Sz_error(cdp.get()) << "\n";
        return 1;
    }
    if (!kernel::Exec(cdp.get(), "ALTER SYSTEM SET autovacuum = off")
        || !kernel::Exec(cdp.get(), "SELECT pg_reload_conf()")) {
        QTextStream(stderr) << "autovacuum cannot be turned off: error " << cd_Sz_error(cdp.get()) << "\n";
        return 1;
    }
    // The new verifier must let the superuser in.
    std::unique_ptr<cd_t, void (*)(cdp_t)> check(cdp_alloc(), cdp_free);
    cd_connect_profile(check.get(), QString(), profile);
    if (cd_Login(check.get(), user, server.Password())) {
        QTextStream(stderr) << "the new verifier refuses the password: error " << cd_Sz_error(check.get()) << "\n";
        return 1;
    }
    return 0;
}
