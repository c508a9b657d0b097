/*
 * Fills a registry store kept in a temporary folder and checks which server names the list reads
 * from it. Servers are entered through TServerRegistry, or by RegisterVersion where only a version
 * value is wanted. Asking the list for its count or text is what reads the store, so entries must
 * be written before the question that should see them.
 */
#include "dbkit/TSQLQuovaServers.h"

#include "common/QtPrint.h"
#include "dbkit/ESQLQuovaException.h"
#include "kernel/TServerRegistry.h"
#include "platform/TRegistry.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A settings folder of its own for each test, put back afterwards.
class SQLQuovaServers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The variable must point to the test's folder before the first registry access; the
        // earlier value is kept for TearDown.
        previous = qgetenv("LUMRA_CONFIG_DIR");
        qputenv("LUMRA_CONFIG_DIR", QFile::encodeName(dir.path()));
    }
    void TearDown() override { qputenv("LUMRA_CONFIG_DIR", previous); }

    static void RegisterVersion(const QString& name, const QString& version)
    {
        TRegistry registry;
        registry.SetRootKey(HKEY_LOCAL_MACHINE);
        // The true creates a missing key, so an entry can exist with nothing but its version.
        ASSERT_TRUE(registry.OpenKey(QStringLiteral("\\SOFTWARE\\Zornetsoft\\QuovaSQL\\Database\\") + name, true));
        registry.WriteString(QStringLiteral("Version"), version);
    }

    QTemporaryDir dir;
    QByteArray previous;
};

TEST_F(SQLQuovaServers, ListsOnlyServersOfVersion8Sorted)
{
    TServerRegistry::Register(QStringLiteral("zeta"), TServerProfile{QStringLiteral("/tmp"), 5432, QStringLiteral("z")});
    // Neither version 7 nor an empty version may appear in the list. The two valid servers are
    // entered as zeta, then Alfa, so the expected order cannot come from the order of entry.
    RegisterVersion(QStringLiteral("stary"), QStringLiteral("7"));
    RegisterVersion(QStringLiteral("bez_verze"), QString());
    TServerRegistry::Register(QStringLiteral("Alfa"), TServerProfile{QStringLiteral("/tmp"), 5432, QStringLiteral("a")});

    TSQLQuovaServers servers;
    EXPECT_EQ(servers.Text(), QStringLiteral("Alfa\nzeta\n"));
    EXPECT_TRUE(servers.Sorted());
}

TEST_F(SQLQuovaServers, AnEmptyListReadsTheStoreAgain)
{
    RegisterVersion(QStringLiteral("stary"), QStringLiteral("7"));
    TSQLQuovaServers servers;
    // The key of the servers exists but holds only version 7, which gives an empty list and no
    // exception. An empty result is not kept: the next Count finds the new server.
    EXPECT_EQ(servers.Count(), 0);
    TServerRegistry::Register(QStringLiteral("novy"), TServerProfile{QStringLiteral("/tmp"), 5432, QStringLiteral("n")});
    EXPECT_EQ(servers.Count(), 1);
    EXPECT_EQ(servers.Strings(0), QStringLiteral("novy"));
}

TEST_F(SQLQuovaServers, WithoutTheServersKeyReadingFailsWithCode1)
{
    TSQLQuovaServers servers;
    try {
        // Nothing was registered, so the key itself is missing, and the first question raises the
        // error.
        servers.Count();
        FAIL() << "no exception";
    } catch (const ESysException& e) {
        EXPECT_EQ(e.Code(), 1);
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Chyba čtení z registrační databáze")));
    }
}

} // namespace
