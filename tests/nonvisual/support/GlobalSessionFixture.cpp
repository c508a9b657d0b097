#include "nonvisual/support/GlobalSessionFixture.h"

#include "kernel/ClientState.h"
#include "kernel/Kernel.h"
#include "kernel/KernelErrors.h"
#include "kernel/TLocalServer.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "platform/ScriptedUserInteraction.h"

void GlobalSessionFixture::SetUp()
{
    context.Context().SetUserInteraction(std::make_unique<TScriptedUserInteraction>());
    branch = std::make_unique<test::TLumraBranch>(db);
    cdp_t admin = branch->Admin();
    const QString superuser = QString::fromLatin1(TLocalServer::SuperUser);
    ASSERT_TRUE(kernel::Exec(admin, "SELECT Create_Uzivatel($1, $2)", {superuser, superuser}));
    ASSERT_FALSE(cd_Set_property_value(admin, QStringLiteral("@LUMRAVIA"), QStringLiteral("ID_Offset"), 0,
        QStringLiteral("1")));
    session = std::make_unique<TKSQLConnection>();
    session->SetServerName(db.ServerName());
    session->SetUserName(superuser);
    session->SetPassword(test::RunServer().Password());
    user = new TRecordingUser(session.get());
    session->SetUserLumra(user);
    TKSessionContext::Current().SetSession(session.get());
}

void GlobalSessionFixture::TearDown()
{
    session.reset();
}

void GlobalSessionFixture::Connect()
{
    Connect(branch->Application());
}

void GlobalSessionFixture::Connect(const QString& application)
{
    session->SetApplication(application);
    session->SetConnected(true);
    ASSERT_TRUE(session->Connected());
}

void GlobalSessionFixture::Sql(const QString& text)
{
    cdp_t admin = branch->Admin();
    uint32_t results[SQL_RESULT_COUNT] = {};
    if (cd_SQL_execute(admin, text, results)) {
        QString message;
        Get_error_num_text(admin, cd_Sz_error(admin), message);
        ADD_FAILURE() << text.toStdString() << ": " << message.toStdString();
    }
}
