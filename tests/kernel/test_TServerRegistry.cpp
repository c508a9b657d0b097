/*
 * Checks how server profiles are stored under a name and read back, which names and values the
 * store refuses, and which TLS mode follows from a profile's host. The tests that store something
 * first point LUMRA_CONFIG_DIR at a temporary folder, so each starts with no servers and can
 * compare the whole list of names. The variable is not put back at the end, so a new test that
 * calls Register has to set it for itself. Deriving the TLS mode needs no store: EffectiveSslMode
 * works on the profile alone.
 */
#include "common/QtPrint.h"
#include "kernel/TServerRegistry.h"
#include "platform/TRegistry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One server is registered as Ucetni, found as UCETNI and removed as ucetni, while Names still
// gives the spelling it was registered with.
TEST(TServerRegistry, RegisterFindAndRemoveIgnoringCase)
{
    QTemporaryDir dir;
    qputenv("LUMRA_CONFIG_DIR", QFile::encodeName(dir.path()));
    TServerProfile profile;
    profile.Host = QStringLiteral("/run/lumra");
    profile.Port = 5544;
    profile.Database = QStringLiteral("firma");
    TServerRegistry::Register(QStringLiteral("Ucetni"), profile);

    TServerProfile found;
    ASSERT_TRUE(TServerRegistry::Find(QStringLiteral("UCETNI"), found));
    EXPECT_EQ(found.Host, profile.Host);
    EXPECT_EQ(found.Port, 5544);
    EXPECT_EQ(found.Database, QStringLiteral("firma"));
    EXPECT_EQ(TServerRegistry::Names(), QStringList{QStringLiteral("Ucetni")});

    TServerRegistry::Unregister(QStringLiteral("ucetni"));
    EXPECT_FALSE(TServerRegistry::Find(QStringLiteral("Ucetni"), found));
    // An empty name is simply not found; the lookup does not throw.
    EXPECT_FALSE(TServerRegistry::Find(QString(), found));
}

// The same name is registered twice without removing it in between: the second Register replaces
// the first profile.
TEST(TServerRegistry, KeepsTlsSettingsAndDefaultsHostsToFullVerification)
{
    QTemporaryDir dir;
    qputenv("LUMRA_CONFIG_DIR", QFile::encodeName(dir.path()));
    TServerProfile profile;
    profile.Host = QStringLiteral("db.firma.cz");
    profile.Database = QStringLiteral("firma");
    TServerRegistry::Register(QStringLiteral("firma"), profile);
    TServerProfile found;
    ASSERT_TRUE(TServerRegistry::Find(QStringLiteral("firma"), found));
    // The stored mode stays empty. verify-full is worked out from the host when asked for, so a
    // reader that needs the mode to connect with must take EffectiveSslMode, not SslMode.
    EXPECT_EQ(found.SslMode, QString());
    EXPECT_EQ(found.EffectiveSslMode(), QStringLiteral("verify-full"));

    profile.SslMode = QStringLiteral("verify-ca");
    profile.SslRootCert = QStringLiteral("/etc/lumravia/ca.crt");
    profile.SslCert = QStringLiteral("/etc/lumravia/klient.crt");
    profile.SslKey = QStringLiteral("/etc/lumravia/klient.key");
    TServerRegistry::Register(QStringLiteral("firma"), profile);
    ASSERT_TRUE(TServerRegistry::Find(QStringLiteral("firma"), found));
    EXPECT_EQ(found.EffectiveSslMode(), QStringLiteral("verify-ca"));
    EXPECT_EQ(found.SslRootCert, profile.SslRootCert);
    EXPECT_EQ(found.SslCert, profile.SslCert);
    EXPECT_EQ(found.SslKey, profile.SslKey);

    // The private server's socket needs no TLS.
    TServerProfile socket;
    socket.Host = QStringLiteral("/run/lumra");
    EXPECT_EQ(socket.EffectiveSslMode(), QStringLiteral("disable"));
}

// libpq reads a host with a comma as a list and falls through to the next
// entry: a socket folder first must not switch TLS off for the TCP hosts
// after it.
TEST(TServerRegistry, HostListsDefaultToFullVerification)
{
    struct TPripad {
        const char* Host;
        const char* Rezim;
    };
    // The comma decides, not the kind of entries: /run/lumra,/tmp names two folders and still gets
    // verify-full, while /run/lumra alone gets disable. An empty host counts as local too.
    const TPripad pripady[] = {
        {"/nope,127.0.0.1", "verify-full"},
        {"/run/lumra,/tmp", "verify-full"},
        {"db1.firma.cz,db2.firma.cz", "verify-full"},
        {"127.0.0.1,/run/lumra", "verify-full"},
        {"/run/lumra", "disable"},
        {"", "disable"},
    };
    for (const TPripad& p : pripady) {
        TServerProfile profile;
        profile.Host = QString::fromLatin1(p.Host);
        EXPECT_EQ(profile.EffectiveSslMode(), QLatin1String(p.Rezim)) << p.Host;
    }
}

// A valid entry, firma, is stored first so that the end of the test can show that no refused name
// added, changed or removed an entry in the list.
TEST(TServerRegistry, RefusesNamesThatAreNoKeyOfTheirOwn)
{
    QTemporaryDir dir;
    qputenv("LUMRA_CONFIG_DIR", QFile::encodeName(dir.path()));
    TServerProfile profile;
    profile.Host = QStringLiteral("db.firma.cz");
    profile.Database = QStringLiteral("firma");
    TServerRegistry::Register(QStringLiteral("firma"), profile);
    // The last name is the stored one behind a leading separator: read as a path it could lead to
    // the entry of firma.
    for (const QString& jmeno : {QString(), QStringLiteral(" "), QStringLiteral("a\\b"), QStringLiteral("a/b"),
             QStringLiteral("\\firma")}) {
        SCOPED_TRACE(jmeno.toStdString());
        EXPECT_FALSE(TServerRegistry::NameError(jmeno).isEmpty());
        EXPECT_THROW(TServerRegistry::Register(jmeno, profile), ERegistryException);
        TServerProfile found;
        EXPECT_FALSE(TServerRegistry::Find(jmeno, found));
        // Removing a refused name must neither throw nor reach another entry; if \firma were taken
        // for firma, the list below would be empty.
        TServerRegistry::Unregister(jmeno);
    }
    EXPECT_EQ(TServerRegistry::Names(), QStringList{QStringLiteral("firma")});
    EXPECT_EQ(TServerRegistry::NameError(QString()), QStringLiteral("Jméno serveru nesmí být prázdné."));
    EXPECT_EQ(TServerRegistry::NameError(QStringLiteral("a\\b")),
              QStringLiteral("Jméno serveru a\\b nesmí obsahovat znaky \\ ani /."));
}

// The values are checked before anything is stored: after two refused calls the name is still
// unknown, and the same name can then be registered with a valid value.
TEST(TServerRegistry, RefusesAnUnknownTlsMode)
{
    QTemporaryDir dir;
    qputenv("LUMRA_CONFIG_DIR", QFile::encodeName(dir.path()));
    TServerProfile profile;
    profile.Host = QStringLiteral("db.firma.cz");
    profile.SslMode = QStringLiteral("verify-sometimes");
    EXPECT_THROW(TServerRegistry::Register(QStringLiteral("firma"), profile), ERegistryException);
    // With the mode cleared, the next exception can come only from the session attribute.
    profile.SslMode.clear();
    profile.TargetSessionAttrs = QStringLiteral("master");
    EXPECT_THROW(TServerRegistry::Register(QStringLiteral("firma"), profile), ERegistryException);
    TServerProfile found;
    EXPECT_FALSE(TServerRegistry::Find(QStringLiteral("firma"), found));
    profile.TargetSessionAttrs = QStringLiteral("read-write");
    TServerRegistry::Register(QStringLiteral("firma"), profile);
    ASSERT_TRUE(TServerRegistry::Find(QStringLiteral("firma"), found));
    EXPECT_EQ(found.TargetSessionAttrs, QStringLiteral("read-write"));
}

} // namespace
