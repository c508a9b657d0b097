#include "nonvisual/support/BranchSessionFixture.h"

#include "kernel/TLocalServer.h"
#include "nonvisual/support/PrihlaseniVetve.h"

const QString BranchSessionFixture::Password = QStringLiteral("Heslo-123");

void BranchSessionFixture::SetUp()
{
    interaction = test::SkriptovanaInterakce(context);
    branch = std::make_unique<test::TLumraBranch>(db);
    test::OznacInicializovany(branch->Admin());
}

void BranchSessionFixture::Pg(const QString& text)
{
    test::PgPrikazy(branch->Admin(), text);
}

std::unique_ptr<TKSQLConnection> BranchSessionFixture::AdminSession()
{
    return Connect(QString::fromLatin1(TLocalServer::SuperUser), test::RunServer().Password());
}

std::unique_ptr<TKSQLConnection> BranchSessionFixture::UserSession(const QString& prefix, qint64* id,
                                                                   const QString& groups)
{
    return Connect(branch->CreateUser(prefix, Password, groups, id), Password);
}

std::unique_ptr<TKSQLConnection> BranchSessionFixture::Connect(const QString& login, const QString& password)
{
    auto session = test::NoveSpojeni(db.ServerName(), login, password);
    session->SetUserLumra(new TRecordingUser(session.get()));
    session->SetApplication(branch->Application());
    session->SetConnected(true);
    QStringList shown;
    for (const TUserRequest& request : interaction->Requests())
        shown << request.Text;
    EXPECT_TRUE(session->Connected()) << login.toStdString() << ": " << shown.join(QLatin1Char('|')).toStdString();
    return session;
}

TRecordingUser* BranchSessionFixture::Recorder(const TKSQLConnection& session)
{
    return static_cast<TRecordingUser*>(session.UserLumra());
}
