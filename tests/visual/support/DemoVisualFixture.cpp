/*
 * Builds one demonstration branch for the whole suite and lets a test log a demo user into it. The
 * static helpers go through Admin, the branch's superuser connection, so they need no login of
 * their own but work only between SetUpTestSuite and TearDownTestSuite. What a test writes through
 * them stays in the database for the suite's later tests.
 */
#include "visual/support/DemoVisualFixture.h"

#include "kernel/KernelTestSql.h"
#include "visual/forms/TKUserDialog.h"

test::TTestDatabase* DemoVisualTest::Db = nullptr;
test::TLumraBranch* DemoVisualTest::Demo = nullptr;
cdp_t DemoVisualTest::Admin = nullptr;

void DemoVisualTest::SetUpTestSuite()
{
    Db = new test::TTestDatabase;
    Demo = new test::TLumraBranch(*Db, test::DemoBranchFile(QStringLiteral("LUMRA_DEMO.apl")), 19);
    Admin = Demo->Admin();
    test::PrepareDemoLogins(Admin, test::DemoPassword);
    test::OznacInicializovany(Admin);
}

void DemoVisualTest::TearDownTestSuite()
{
    Admin = nullptr;
    // The branch was built on *Db, so it goes before the database does.
    delete Demo;
    Demo = nullptr;
    delete Db;
    Db = nullptr;
}

void DemoVisualTest::TearDown()
{
    // Ends the login while the base fixture's context, a member, still exists.
    prihlaseni.reset();
}

void DemoVisualTest::Prihlas(const QString& login)
{
    prihlaseni = std::make_unique<test::TPrihlaseni>();
    ASSERT_TRUE(test::Prihlas(*prihlaseni, Db->ServerName(), Demo->Application(), login, test::DemoPassword,
                              new TKUserDialog()));
}

QString DemoVisualTest::Hodnota(const char* sql, const QVariantList& params)
{
    return test::SqlValue(Admin, sql, params);
}

void DemoVisualTest::Pg(const QString& sql)
{
    test::PgPrikazy(Admin, sql);
}

QString DemoVisualTest::IdUzivatele(const QString& login)
{
    return Hodnota("SELECT ID_UZIVA FROM TUZIVA WHERE upper(WBLOGNM_UZIVA) = upper($1)", {login});
}

QString DemoVisualTest::IdObjektu(const QString& kodTridy, const QString& nazev)
{
    return Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT = $1 AND NAZEV_OBJCT = $2", {kodTridy, nazev});
}
