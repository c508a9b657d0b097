#include "nonvisual/support/BranchSessionFixture.h"

#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"

const QString BranchSessionFixture::Password = QStringLiteral("Heslo-123");

void BranchSessionFixture::SetUp()
{
    auto scripted = std::make_unique<TScriptedUserInteraction>();
    interaction = scripted.get();
    context.Context().SetUserInteraction(std::move(scripted));
    branch = std::make_unique<test::TLumraBranch>(db);
    // The session refuses a server that the installation has not initialised.
    ASSERT_FALSE(cd_Set_property_value(branch->Admin(), QStringLiteral("@LUMRAVIA"), QStringLiteral("ID_Offset"), 0,
                                       QStringLiteral("1")));
}

void BranchSessionFixture::Pg(const QString& text)
{
    for (const QString& statement : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        ASSERT_FALSE(test::Sql(branch->Admin(), statement.toUtf8().constData())) << statement.toStdString();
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
    auto session = std::make_unique<TKSQLConnection>();
    session->SetServerName(db.ServerName());
    session->SetUserName(login);
    session->SetPassword(password);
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
