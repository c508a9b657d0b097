/*
 * Gives each test an administrator's session in the master branch; the database and the branch are
 * built once per suite, the context and the session anew for each test.
 */
#include "app/shell/support/SpravaVetveFixture.h"

#include "nonvisual/support/RecordingUser.h"

test::TTestDatabase* SpravaVetveTest::Db = nullptr;
test::TLumraBranch* SpravaVetveTest::Branch = nullptr;
cdp_t SpravaVetveTest::Admin = nullptr;

void SpravaVetveTest::SetUpTestSuite()
{
    test::VytvorVetevSady(Db, Branch, Admin);
    test::OznacInicializovany(Admin);
}

void SpravaVetveTest::TearDownTestSuite()
{
    test::ZrusVetevSady(Db, Branch, Admin);
}

void SpravaVetveTest::SetUp()
{
    runner = &context.Context().Set(std::make_unique<TKModalRunner>(TKModalRunner::TRezim::Skriptovany));
    // Installed before the login, so that a message shown while connecting goes to the script.
    interaction = test::SkriptovanaInterakce(context);
    session = Spojeni(Branch->Application());
}

void SpravaVetveTest::TearDown()
{
    session.reset();
}

std::unique_ptr<TKSQLConnection> SpravaVetveTest::Spojeni(const QString& aplikace)
{
    std::unique_ptr<TKSQLConnection> spojeni = test::NoveSpojeni(Db->ServerName());
    // The user object and the application have to be in place before SetConnected, which logs in
    // with them.
    spojeni->SetUserLumra(new TRecordingUser(spojeni.get()));
    spojeni->SetApplication(aplikace);
    spojeni->SetConnected(true);
    EXPECT_TRUE(spojeni->Connected());
    return spojeni;
}

void SpravaVetveTest::Pg(const QString& prikazy)
{
    test::PgPrikazy(Admin, prikazy);
}
