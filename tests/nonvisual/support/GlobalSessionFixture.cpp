#include "nonvisual/support/GlobalSessionFixture.h"

#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/ScriptedUserInteraction.h"

void GlobalSessionFixture::SetUp()
{
    context.Context().SetUserInteraction(std::make_unique<TScriptedUserInteraction>());
    branch = std::make_unique<test::TLumraBranch>(db);
    ASSERT_NO_FATAL_FAILURE(test::PripravSuperuzivatele(branch->Admin()));
    session = test::NoveSpojeni(db.ServerName());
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
    test::DialektSql(branch->Admin(), text);
}
