#include "nonvisual/support/MasterSessionFixture.h"

#include "nonvisual/support/PrihlaseniVetve.h"

test::TTestDatabase* MasterSessionFixture::Db = nullptr;
test::TLumraBranch* MasterSessionFixture::Branch = nullptr;
cdp_t MasterSessionFixture::Admin = nullptr;

void MasterSessionFixture::SetUpTestSuite()
{
    test::VytvorVetevSady(Db, Branch, Admin);
    test::OznacInicializovany(Admin);
}

void MasterSessionFixture::TearDownTestSuite()
{
    test::ZrusVetevSady(Db, Branch, Admin);
}

void MasterSessionFixture::SetUp()
{
    interaction = test::SkriptovanaInterakce(context);
    session = test::NoveSpojeni(Db->ServerName());
    session->SetName(QStringLiteral("Session"));
    user = new TRecordingInfoUser(session.get());
    session->SetUserLumra(user);
    glob = new TKBaseGlobInfo(session.get());
    session->SetGlobInfo(glob);
    session->SetApplication(Branch->Application());
    session->SetConnected(true);
    QString duvod;
    for (const auto& z : user->Zpravy)
        duvod += z.Text + QLatin1Char('\n');
    for (const auto& r : interaction->Requests())
        duvod += r.Text + QLatin1Char('\n');
    ASSERT_TRUE(session->Connected()) << duvod.toStdString();
}

void MasterSessionFixture::TearDown()
{
    session.reset();
}

void MasterSessionFixture::Sql(const QString& text)
{
    test::DialektSql(Admin, text);
}
