// The demo command and the server registration command against a firm's own
// server: a TLS-only cluster on a TCP port, reached with full verification.
#include "common/TlsTestServer.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Outcome of one program run. Kod stays -1 when the program could not be started or did not end in
// time, so a check against 0, 1 or 2 then fails instead of passing on a default.
struct TBehServeru {
    int Kod = -1;
    QStringList Radky;
    QString Chyby;
};

// Each test gets its own fixture object, and with it a server object and an empty settings
// directory, so registrations do not carry over between tests. The programs under test run as
// separate processes; the settings directory and the database server are what links one run to the
// next within a test.
class LumraDemoServer : public ::testing::Test {
protected:
    // Registers the server as "firma" through the real registration program, so the test bodies
    // start with exactly this one entry. A failed ASSERT here keeps the test body from running
    // against a missing registration.
    void SetUp() override
    {
        ASSERT_TRUE(nastaveni.isValid());
        // No --sslmode is passed, yet the line expected below names verify-full: full verification
        // is the default, and the CA file given here is what the server's certificate is checked
        // against.
        const TBehServeru registrace = Spust(QStringLiteral(LUMRA_SERVERS_PROGRAM),
            {QStringLiteral("add"), QStringLiteral("firma"), QStringLiteral("--host"), QStringLiteral("localhost"),
                QStringLiteral("--port"), QString::number(server.Port()), QStringLiteral("--database"),
                QStringLiteral("lumravia"), QStringLiteral("--sslrootcert"), server.CaCertFile()});
        ASSERT_EQ(registrace.Kod, 0) << registrace.Chyby.toStdString();
        EXPECT_EQ(registrace.Radky, QStringList{QStringLiteral(
                                        "Server firma zaregistrován (localhost:%1/lumravia, zabezpečení verify-full).")
                                                    .arg(server.Port())});
    }

    // Runs a program to its end and collects its exit code and both outputs. It blocks, so two
    // calls in a row see each other's effects in order, for example an add followed by a list.
    TBehServeru Spust(const QString& program, const QStringList& argumenty, const QString& heslo = {})
    {
        QProcess proces;
        // setProcessEnvironment replaces the whole environment of the child, so the two variables
        // are added to a copy of the current one; otherwise the program would lose things like its
        // search paths.
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        // Both programs must get the same directory: the demo command finds "firma" only where the
        // registration command stored it.
        prostredi.insert(QStringLiteral("LUMRA_CONFIG_DIR"), nastaveni.path());
        // Set on every run, even with an empty password, so that a value inherited from the
        // surrounding environment cannot decide a test.
        prostredi.insert(QStringLiteral("LUMRA_SERVER_PASSWORD"), heslo);
        proces.setProcessEnvironment(prostredi);
        proces.start(program, argumenty);
        TBehServeru beh;
        // False means five minutes went by or the program did not start at all. The default result
        // goes back, and the destructor of QProcess kills a child that still runs.
        if (!proces.waitForFinished(300000))
            return beh;
        beh.Kod = proces.exitCode();
        // The newline after the last line would give an empty last element; skipping empty parts
        // makes last() the last line really printed. "a\nb\n" gives two elements, no output gives
        // an empty list.
        beh.Radky = QString::fromUtf8(proces.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Kept as one string with its newlines, because the tests compare whole messages, some of
        // them several lines long.
        beh.Chyby = QString::fromUtf8(proces.readAllStandardError());
        return beh;
    }

    TBehServeru Demo(const QStringList& argumenty, const QString& heslo)
    {
        return Spust(QStringLiteral(LUMRA_DEMO_PROGRAM), argumenty, heslo);
    }

    const test::TTlsTestServer server;
    QTemporaryDir nastaveni;
};

// Compares beginnings, so a test can leave out the variable end of a line, such as which
// demonstration user logged in. An empty list gives false.
bool ObsahujeRadek(const QStringList& radky, const QString& zacatek)
{
    return std::any_of(radky.begin(), radky.end(), [&](const QString& r) { return r.startsWith(zacatek); });
}

// Runs the same command twice against one server. The first run has to install the system schema
// and both branches, the second has to find them there and install nothing again.
TEST_F(LumraDemoServer, InstallsBothBranchesOnceOverVerifiedTls)
{
    const QStringList argumenty = {QStringLiteral("--server"), QStringLiteral("firma")};
    const TBehServeru prvni = Demo(argumenty, server.Password());
    // Fatal on purpose: the checks below read the output, and last() must not be called on an
    // empty list.
    ASSERT_EQ(prvni.Kod, 0) << prvni.Chyby.toStdString() << prvni.Radky.join('\n').toStdString();
    EXPECT_TRUE(ObsahujeRadek(prvni.Radky, QStringLiteral("Do databáze lumravia nainstalováno systémové schéma.")));
    EXPECT_TRUE(ObsahujeRadek(prvni.Radky, QStringLiteral("Databázový server „firma“ (localhost:%1/lumravia, "
                                                     "zabezpečení verify-full) je dostupný.")
                                          .arg(server.Port())));
    EXPECT_TRUE(ObsahujeRadek(prvni.Radky, QStringLiteral("Matriční datová větev _LUMRA_MASTER naimportována.")));
    EXPECT_TRUE(ObsahujeRadek(prvni.Radky, QStringLiteral("Demonstrační datová větev LUMRA_DEMO nainstalována.")));
    EXPECT_EQ(prvni.Radky.last(), QStringLiteral("Hotovo."));

    const TBehServeru druhy = Demo(argumenty, server.Password());
    ASSERT_EQ(druhy.Kod, 0) << druhy.Chyby.toStdString();
    // Shorter than the line expected from the first run, so an installation into the database is
    // noticed whatever the wording after it.
    EXPECT_FALSE(ObsahujeRadek(druhy.Radky, QStringLiteral("Do databáze lumravia nainstalováno")));
    EXPECT_TRUE(ObsahujeRadek(druhy.Radky, QStringLiteral("Matriční datová větev _LUMRA_MASTER je aktuální.")));
    EXPECT_TRUE(ObsahujeRadek(druhy.Radky, QStringLiteral("Demonstrační datová větev LUMRA_DEMO už na serveru je.")));
    EXPECT_TRUE(ObsahujeRadek(druhy.Radky, QStringLiteral("Přihlášen demonstrační uživatel")));
}

// Three refusals with exit code 1, then a contradictory command line with exit code 2. The cases
// share one server, so their order matters: the last one expects the system schema to be still
// missing, which holds only if the earlier ones installed nothing.
TEST_F(LumraDemoServer, RefusesBeforeChangingAnythingWhatTheLoginCannotDo)
{
    // PostgreSQL gives a role created this way neither SUPERUSER nor CREATEROLE, and CREATE on a
    // database is not granted to everyone by default. That is why the third case expects all three
    // rights in one message.
    server.Sql(QStringLiteral("CREATE ROLE spravce LOGIN PASSWORD 'Heslo-1'"));
    struct Pripad {
        const char* Nazev;
        QStringList Argumenty;
        QString Heslo;
        QString Chyba;
    };
    // Chyba is the beginning of the message, not the whole of it: after a wrong password the text
    // behind the colon is left open.
    const Pripad pripady[] = {
        {"unregistered server", {QStringLiteral("--server"), QStringLiteral("nikde")}, server.Password(),
            QStringLiteral("Chyba: Server „nikde“ není zaregistrován; zaregistrujte jej příkazem lumra-servers add.")},
        {"wrong password", {QStringLiteral("--server"), QStringLiteral("firma")}, QStringLiteral("spatne"),
            QStringLiteral("Chyba: Přihlášení správce postgres k serveru „firma“ se nezdařilo: ")},
        {"administrator without rights",
            {QStringLiteral("--server"), QStringLiteral("firma"), QStringLiteral("--user"), QStringLiteral("spravce")},
            QStringLiteral("Heslo-1"),
            QStringLiteral("Chyba: Správci spravce chybí na serveru „firma“ tato práva:\n"
                           "  SUPERUSER: systémové schéma v databázi lumravia ještě není a nainstalovat je smí jen "
                           "superuživatel\n"
                           "  CREATEROLE: zakládání uživatelů a rolí datových větví\n"
                           "  CREATE na databázi lumravia: schémata datových větví\n")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.Nazev);
        const TBehServeru beh = Demo(p.Argumenty, p.Heslo);
        EXPECT_EQ(beh.Kod, 1);
        EXPECT_TRUE(beh.Chyby.startsWith(p.Chyba)) << beh.Chyby.toStdString();
    }
    // Naming a registered server together with a server directory is an error of usage, told from
    // a failed run by code 2 instead of 1.
    EXPECT_EQ(Demo({QStringLiteral("--server"), QStringLiteral("firma"), QStringLiteral("--server-dir"),
                       QStringLiteral("/tmp")},
                  {})
                  .Kod,
        2);
}

TEST_F(LumraDemoServer, ServersCommandListsAndRemoves)
{
    const QString program = QStringLiteral(LUMRA_SERVERS_PROGRAM);
    EXPECT_EQ(Spust(program, {QStringLiteral("list")}).Radky,
        QStringList{QStringLiteral("firma\tlocalhost:%1/lumravia\tverify-full\t%2")
                        .arg(server.Port())
                        .arg(server.CaCertFile())});
    // The name is new and the other values are present, so the unknown mode is what the refusal is
    // about.
    const TBehServeru spatnyRezim = Spust(program,
        {QStringLiteral("add"), QStringLiteral("jiny"), QStringLiteral("--host"), QStringLiteral("db"),
            QStringLiteral("--database"), QStringLiteral("x"), QStringLiteral("--sslmode"), QStringLiteral("nekdy")});
    EXPECT_EQ(spatnyRezim.Kod, 1);
    EXPECT_EQ(spatnyRezim.Chyby, QStringLiteral("Neznámý režim zabezpečení spojení: nekdy\n"));
    EXPECT_EQ(Spust(program, {QStringLiteral("remove"), QStringLiteral("firma")}).Kod, 0);
    // An empty list proves two things: "firma" is gone, and the refused add above left no "jiny"
    // behind.
    EXPECT_EQ(Spust(program, {QStringLiteral("list")}).Radky, QStringList());
    // Removing a name that is not there is reported as an error and does not pass silently.
    const TBehServeru znovu = Spust(program, {QStringLiteral("remove"), QStringLiteral("firma")});
    EXPECT_EQ(znovu.Kod, 1);
    EXPECT_EQ(znovu.Chyby, QStringLiteral("Server firma není zaregistrován.\n"));
}

// An empty name would write into the store's own key, a separator a nested
// key that neither list nor remove reaches; the demo command with an empty
// server name would install the private server instead.
TEST_F(LumraDemoServer, NamesThatAreNoKeyOfTheirOwnAreRefused)
{
    const QString program = QStringLiteral(LUMRA_SERVERS_PROGRAM);
    const QString prazdne = QStringLiteral("Jméno serveru nesmí být prázdné.\n");
    // Arguments paired with the exact error text. The exit code is not in the table, as it is 1
    // for each of them.
    const std::pair<QStringList, QString> pripady[] = {
        {{QStringLiteral("add"), QString(), QStringLiteral("--host"), QStringLiteral("db"), QStringLiteral("--database"),
             QStringLiteral("x")},
            prazdne},
        {{QStringLiteral("add"), QStringLiteral("a\\b"), QStringLiteral("--host"), QStringLiteral("db"),
             QStringLiteral("--database"), QStringLiteral("x")},
            QStringLiteral("Jméno serveru a\\b nesmí obsahovat znaky \\ ani /.\n")},
        {{QStringLiteral("add"), QStringLiteral("a/b"), QStringLiteral("--host"), QStringLiteral("db"),
             QStringLiteral("--database"), QStringLiteral("x")},
            QStringLiteral("Jméno serveru a/b nesmí obsahovat znaky \\ ani /.\n")},
        {{QStringLiteral("remove"), QString()}, prazdne},
    };
    for (const auto& [argumenty, chyba] : pripady) {
        SCOPED_TRACE(argumenty.join(' ').toStdString());
        const TBehServeru beh = Spust(program, argumenty);
        EXPECT_EQ(beh.Kod, 1);
        EXPECT_EQ(beh.Chyby, chyba);
    }
    // The one line left is "firma" from SetUp: the refused adds brought no listed entry and the
    // refused remove took none away.
    EXPECT_EQ(Spust(program, {QStringLiteral("list")}).Radky.size(), 1);
    // The password is the right one, so it cannot be the reason for the refusal.
    const TBehServeru demo = Demo({QStringLiteral("--server"), QString()}, server.Password());
    EXPECT_EQ(demo.Kod, 1);
    EXPECT_EQ(demo.Chyby, QStringLiteral("Chyba: Jméno serveru nesmí být prázdné.\n"));
    // No output at all, so the run stopped before it reported any step as done.
    EXPECT_TRUE(demo.Radky.isEmpty());
}

} // namespace
