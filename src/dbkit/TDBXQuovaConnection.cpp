#include "dbkit/TDBXQuovaConnection.h"

#include "dbkit/ESQLQuovaException.h"
#include "dbkit/TQuovaSqlDriver.h"
#include "dbkit/TSQLQuovaServers.h"
#include "kernel/Kernel.h"

#include <QSqlError>
#include <QUuid>

namespace {

const QString DatabaseParam = QStringLiteral("Database");
const QString UserParam = QStringLiteral("User_Name");
const QString PasswordParam = QStringLiteral("Password");
constexpr int MaxApplicationLength = 32;

bool SameParamName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The application part of a "server:application" value.
QString ApplicationPart(const QString& database)
{
    const int colon = database.indexOf(u':');
    return colon < 0 ? QString() : database.mid(colon + 1).left(MaxApplicationLength);
}

} // namespace

TDBXQuovaConnection::TDBXQuovaConnection(TComponent* owner)
    : TComponent(owner), FConnectionName(QStringLiteral("lumra-dbx-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    TQuovaSqlDriver::Register();
}

TDBXQuovaConnection::~TDBXQuovaConnection()
{
    Close();
    if (QSqlDatabase::contains(FConnectionName))
        QSqlDatabase::removeDatabase(FConnectionName);
}

QSqlDatabase TDBXQuovaConnection::Database() const
{
    return QSqlDatabase::database(FConnectionName, false);
}

void TDBXQuovaConnection::SetDesignServer(const QString& name)
{
    if (!IsDesigning() || SameParamName(name, FDesignServer))
        return;
    if (!name.isEmpty()) {
        TSQLQuovaServers servers;
        if (servers.IndexOf(name) < 0)
            throw Exception(QStringLiteral("Server tohoto jména není zaregistrovaný"));
    }
    FDesignServer = name;
    FDesignConnected = false;
}

void TDBXQuovaConnection::SetServerName(const QString& name)
{
    if (SameParamName(name, FServerName)) {
        FServerName = name;
        return;
    }
    const bool wasConnected = Connected();
    SetConnected(false);
    FServerName = name;
    if (!name.isEmpty())
        SetConnected(wasConnected);
}

void TDBXQuovaConnection::SetApplication(const QString& name)
{
    if (!SameParamName(name, FApplication) && FNativeHandle && cd_Set_application_ex(FNativeHandle, name, 0)
        && !IsDesigning())
        RaiseSQLQuova(TSQLQuovaError::CreateCallErr(this, QStringLiteral("Set_application"),
                                                    cd_Sz_error(FNativeHandle), this));
    FApplication = name;
}

bool TDBXQuovaConnection::Connected() const
{
    return FDesignServer.isEmpty() ? FNativeHandle != nullptr : FDesignConnected;
}

void TDBXQuovaConnection::SetConnected(bool value)
{
    if (value == Connected())
        return;
    if (!FDesignServer.isEmpty()) {
        FDesignConnected = value;
        return;
    }
    if (IsLoading()) {
        FConnectPending = value;
        return;
    }
    Connect(value);
}

void TDBXQuovaConnection::Loaded()
{
    TComponent::Loaded();
    if (FConnectPending) {
        FConnectPending = false;
        SetConnected(true);
    }
}

void TDBXQuovaConnection::Connect(bool connect)
{
    if (!connect) {
        Close();
        return;
    }
    if (!FServerName.isEmpty() || !FApplication.isEmpty())
        PrepareDatabaseParam();
    if (!FLoginName.isEmpty())
        FParams.SetValues(UserParam, FLoginName);
    Open();
    if (FApplication.isEmpty())
        FApplication = ApplicationPart(FParams.Values(DatabaseParam));
}

void TDBXQuovaConnection::PrepareDatabaseParam()
{
    if (FParams.IndexOfName(DatabaseParam) < 0)
        FParams.Add(DatabaseParam + u'=');
    if (FServerName.isEmpty()) {
        const QString present = FParams.Values(DatabaseParam);
        const int colon = present.indexOf(u':');
        FServerName = colon < 0 ? present : present.left(colon);
        if (FApplication.isEmpty())
            FApplication = ApplicationPart(present);
    }
    FParams.SetValueFromIndex(FParams.IndexOfName(DatabaseParam),
                              FApplication.isEmpty() ? FServerName : FServerName + u':' + FApplication);
}

void TDBXQuovaConnection::Open()
{
    QSqlDatabase db = QSqlDatabase::contains(FConnectionName)
        ? QSqlDatabase::database(FConnectionName, false)
        : QSqlDatabase::addDatabase(QString::fromLatin1(TQuovaSqlDriver::DriverName), FConnectionName);
    db.setDatabaseName(FParams.Values(DatabaseParam));
    db.setUserName(FParams.Values(UserParam));
    // The password property goes to the driver only, never into Params.
    db.setPassword(FPassword.isEmpty() ? FParams.Values(PasswordParam) : FPassword);
    const bool opened = db.open();
    // The driver has the password now; the Qt connection need not keep it.
    db.setPassword(QString());
    if (!opened)
        throw Exception(db.lastError().text());
    auto* driver = static_cast<TQuovaSqlDriver*>(db.driver());
    FNativeHandle = driver->Handle();
}

void TDBXQuovaConnection::Close()
{
    FNativeHandle = nullptr;
    if (QSqlDatabase::contains(FConnectionName))
        QSqlDatabase::database(FConnectionName, false).close();
}
