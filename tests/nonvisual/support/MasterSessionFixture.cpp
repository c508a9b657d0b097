#include "nonvisual/support/MasterSessionFixture.h"

#include "kernel/Kernel.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"

test::TTestDatabase* MasterSessionFixture::Db = nullptr;
test::TLumraBranch* MasterSessionFixture::Branch = nullptr;
cdp_t MasterSessionFixture::Admin = nullptr;

void MasterSessionFixture::SetUpTestSuite()
{
    Db = new test::TTestDatabase;
    Branch = new test::TLumraBranch(*Db);
    Admin = Branch->Admin();
    // The session refuses a server that the system has not initialised.
    ASSERT_FALSE(cd_Set_property_value(Admin, QStringLiteral("@LUMRAVIA"), QStringLiteral("ID_Offset"), 0,
        QStringLiteral("1")));
}

void MasterSessionFixture::TearDownTestSuite()
{
    Admin = nullptr;
    delete Branch;
    Branch = nullptr;
    delete Db;
    Db = nullptr;
}

void MasterSessionFixture::SetUp()
{
    auto scripted = std::make_unique<TScriptedUserInteraction>();
    interaction = scripted.get();
    context.Context().SetUserInteraction(std::move(scripted));
    session = std::make_unique<TKSQLConnection>();
    session->SetName(QStringLiteral("Session"));
    session->SetServerName(Db->ServerName());
    session->SetUserName(QString::fromLatin1(TLocalServer::SuperUser));
    session->SetPassword(test::RunServer().Password());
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
    cdp_t admin = Admin;
    uint32_t results[SQL_RESULT_COUNT] = {};
    if (cd_SQL_execute(admin, text, results)) {
        QString message;
        Get_error_num_text(admin, cd_Sz_error(admin), message);
        ADD_FAILURE() << text.toStdString() << ": " << message.toStdString();
    }
}
