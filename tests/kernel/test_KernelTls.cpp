/*
 * Checks that logging in to a remote server yields a verified TLS connection or a refusal that
 * names its reason, and that the setup check lists the rights an administrator lacks. Both tests
 * point LUMRA_CONFIG_DIR at a temporary folder first, register the test server's profile as
 * "vzdaleny", and then go through cd_connect and cd_Login on a new handle. The registered profile
 * and the server's TLS switch must therefore be in place before the handle connects.
 */
#include "common/QtPrint.h"
#include "common/TlsTestServer.h"
#include "kernel/ClientState.h"
#include "kernel/Kernel.h"
#include "kernel/TServerRegistry.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using THandle = std::unique_ptr<cd_t, void (*)(cdp_t)>;

// Reads the error number the handle holds at the moment of the call, so it belongs right after the
// step that failed.
QString ErrorText(cdp_t cdp)
{
    QString text;
    Get_error_num_text(cdp, cd_Sz_error(cdp), text);
    return text;
}

// A host list as registered by default: a socket folder that is not there,
// then the server's host.
void SocketAhead(TServerProfile& profile)
{
    // With no mode in the profile, the outcome rests on what the kernel demands by itself.
    profile.SslMode.clear();
    // libpq takes a host that begins with a slash as a socket folder and tries the hosts of a
    // comma-separated list in order, so the TCP host is reached only after the socket fails.
    profile.Host = QStringLiteral("/nonexistent-lumra-socket,") + profile.Host;
}

TEST(KernelTls, LoginToARemoteServerIsVerifiedOrRefusedWithItsReason)
{
    QTemporaryDir config;
    qputenv("LUMRA_CONFIG_DIR", QFile::encodeName(config.path()));
    const test::TTlsTestServer server;
    const QString password = server.Password();

    // Change edits a copy of the server's own profile. Error 0 asks for a login over TLS;
    // otherwise Reason is a fragment that the error text must contain.
    struct Case {
        const char* Name;
        std::function<void(TServerProfile&)> Change;
        bool SslOff;
        int Error;
        QString Reason;
    };
    const Case cases[] = {
        {"full verification", [](TServerProfile&) {}, false, 0, {}},
        {"foreign authority", [&](TServerProfile& p) { p.SslRootCert = server.ForeignCaCertFile(); }, false,
            KSE_TLS_FAILED, QStringLiteral("nepodepsala certifikační autorita")},
        {"another host's certificate", [](TServerProfile& p) { p.Host = QStringLiteral("127.0.0.1"); }, false,
            KSE_TLS_FAILED, QStringLiteral("Certifikát serveru nepatří počítači 127.0.0.1")},
        {"missing root certificate", [&](TServerProfile& p) { p.SslRootCert = config.filePath("none.crt"); }, false,
            KSE_TLS_FAILED, QStringLiteral("neexistuje")},
        {"server without TLS", [](TServerProfile&) {}, true, KSE_TLS_FAILED,
            QStringLiteral("Server nepodporuje zabezpečené spojení (TLS)")},
        // libpq falls through a missing socket to the TCP host of a list; the
        // password must not follow in clear.
        {"socket ahead of a host without TLS", [](TServerProfile& p) { SocketAhead(p); }, true, KSE_TLS_FAILED,
            QStringLiteral("Server nepodporuje zabezpečené spojení (TLS)")},
        {"socket ahead of a verified primary", [](TServerProfile& p) {
             SocketAhead(p);
             p.TargetSessionAttrs = QStringLiteral("read-write");
         }, false, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new copy for each case keeps one case's changes out of the next.
        TServerProfile profile = server.Profile();
        c.Change(profile);
        TServerRegistry::Register(QStringLiteral("vzdaleny"), profile);
        // The switch has to be set before the login below, which is where the connection is
        // judged.
        server.SetSsl(!c.SslOff);
        THandle cdp(cdp_alloc(), cdp_free);
        // Connecting succeeds even in the cases that must fail; the TLS refusal shows only at
        // cd_Login.
        ASSERT_EQ(cd_connect(cdp.get(), QStringLiteral("vzdaleny"), 0), 0);
        const bool failed = cd_Login(cdp.get(), QStringLiteral("postgres"), password);
        EXPECT_EQ(cd_Sz_error(cdp.get()), c.Error) << ErrorText(cdp.get()).toStdString();
        if (c.Error == 0) {
            ASSERT_FALSE(failed);
            // A login that succeeds does not prove encryption, so libpq itself is asked.
            EXPECT_EQ(PQsslInUse(cdp->Conn), 1);
        } else {
            EXPECT_TRUE(failed);
            // The text opens with the same sentence for each TLS failure, and the particular
            // reason follows it.
            EXPECT_TRUE(ErrorText(cdp.get()).startsWith(QStringLiteral("Spojení se serverem nelze zabezpečit")));
            EXPECT_TRUE(ErrorText(cdp.get()).contains(c.Reason)) << ErrorText(cdp.get()).toStdString();
        }
    }
    // The login below needs TLS whatever the table's last case left behind.
    server.SetSsl(true);

    // A wrong password inside a good TLS connection stays a refused login.
    TServerRegistry::Register(QStringLiteral("vzdaleny"), server.Profile());
    THandle cdp(cdp_alloc(), cdp_free);
    ASSERT_EQ(cd_connect(cdp.get(), QStringLiteral("vzdaleny"), 0), 0);
    EXPECT_TRUE(cd_Login(cdp.get(), QStringLiteral("postgres"), QStringLiteral("spatne")));
    EXPECT_EQ(cd_Sz_error(cdp.get()), KSE_BAD_LOGIN);
}

TEST(KernelTls, ShortfallNamesEveryRightTheAdministratorLacks)
{
    QTemporaryDir config;
    qputenv("LUMRA_CONFIG_DIR", QFile::encodeName(config.path()));
    const test::TTlsTestServer server;
    server.Sql(QStringLiteral("CREATE ROLE spravce LOGIN PASSWORD 'Heslo-1'"));
    TServerRegistry::Register(QStringLiteral("vzdaleny"), server.Profile());
    // Each call logs in anew and frees its handle on return. The checks inside are EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    const auto shortfall = [](const QString& user, const QString& password, bool& schema) {
        THandle cdp(cdp_alloc(), cdp_free);
        EXPECT_EQ(cd_connect(cdp.get(), QStringLiteral("vzdaleny"), 0), 0);
        EXPECT_FALSE(cd_Login(cdp.get(), user, password)) << ErrorText(cdp.get()).toStdString();
        QStringList missing;
        EXPECT_FALSE(Get_setup_shortfall(cdp.get(), schema, missing));
        return missing;
    };
    // Starts as true, so the false expected below must come from the call.
    bool schema = true;
    EXPECT_EQ(shortfall(QStringLiteral("postgres"), server.Password(), schema), QStringList());
    EXPECT_FALSE(schema);

    const QStringList missing = shortfall(QStringLiteral("spravce"), QStringLiteral("Heslo-1"), schema);
    // Stops the test here if the count differs, as the at() calls below need three entries.
    ASSERT_EQ(missing.size(), 3) << missing.join('\n').toStdString();
    EXPECT_TRUE(missing.at(0).startsWith(QStringLiteral("SUPERUSER: ")));
    EXPECT_TRUE(missing.at(1).startsWith(QStringLiteral("CREATEROLE: ")));
    EXPECT_TRUE(missing.at(2).startsWith(QStringLiteral("CREATE na databázi lumravia")));

    // With the system schema in place, the administrator needs the rights
    // of creating roles and schemas and the branch administrators' role.
    {
        THandle cdp(cdp_alloc(), cdp_free);
        ASSERT_EQ(cd_connect(cdp.get(), QStringLiteral("vzdaleny"), 0), 0);
        ASSERT_FALSE(cd_Login(cdp.get(), QStringLiteral("postgres"), server.Password()));
        ASSERT_FALSE(Install_system_schema(cdp.get())) << ErrorText(cdp.get()).toStdString();
    }
    EXPECT_EQ(shortfall(QStringLiteral("spravce"), QStringLiteral("Heslo-1"), schema),
        (QStringList{QStringLiteral("CREATEROLE: zakládání uživatelů a rolí datových větví"),
            QStringLiteral("CREATE na databázi lumravia: schémata datových větví"),
            QStringLiteral("členství v roli db_admin: správa datových větví")}));
    // Once the schema is installed, SUPERUSER leaves the list and membership in db_admin takes its
    // place.
    EXPECT_TRUE(schema);
    // Grants just the three things listed above, after which nothing may be left.
    server.Sql(QStringLiteral("ALTER ROLE spravce CREATEROLE; GRANT CREATE ON DATABASE lumravia TO spravce; "
                              "GRANT db_admin TO spravce"));
    EXPECT_EQ(shortfall(QStringLiteral("spravce"), QStringLiteral("Heslo-1"), schema), QStringList());
}

} // namespace
