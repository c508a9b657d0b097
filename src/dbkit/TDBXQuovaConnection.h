#pragma once

#include "kernel/KernelTypes.h"
#include "platform/TComponent.h"
#include "platform/TStringList.h"

#include <QSqlDatabase>
#include <QString>

// A Qt SQL connection to the system's database through the kernel's own Qt
// SQL driver: Qt's SQL classes and models work on it (Database()), while the
// layer's services reach the same login through NativeHandle(), a client
// handle of the kernel. The connection's Params hold "Database" as
// server[:application], "User_Name" and optionally "Password"; the Password
// property is handed to the driver and never written into Params.
class TDBXQuovaConnection : public TComponent {
    Q_OBJECT
public:
    explicit TDBXQuovaConnection(TComponent* owner = nullptr);
    ~TDBXQuovaConnection() override;

    // Only where components are edited visually: a registered server that
    // stands in for the connection there.
    QString DesignServer() const { return FDesignServer; }
    void SetDesignServer(const QString& name);
    QString ServerName() const { return FServerName; }
    // Another server reconnects a connected connection to it.
    void SetServerName(const QString& name);
    QString LoginName() const { return FLoginName; }
    void SetLoginName(const QString& name) { FLoginName = name; }
    QString Password() const { return FPassword; }
    void SetPassword(const QString& password) { FPassword = password; }
    QString Application() const { return FApplication; }
    void SetApplication(const QString& name);
    TStringList& Params() { return FParams; }
    bool Connected() const;
    void SetConnected(bool value);

    // The kernel's handle of the login; null while not connected.
    cdp_t NativeHandle() const { return FNativeHandle; }
    // The Qt connection for QSqlQuery and the SQL models.
    QSqlDatabase Database() const;

protected:
    void Loaded() override;

private:
    bool IsDesigning() const { return ComponentState().testFlag(csDesigning); }
    bool IsLoading() const { return ComponentState().testFlag(csLoading); }
    void Connect(bool connect);
    void PrepareDatabaseParam();
    void Open();
    void Close();

    QString FDesignServer;
    QString FServerName;
    QString FLoginName;
    QString FPassword;
    QString FApplication;
    TStringList FParams;
    QString FConnectionName;
    cdp_t FNativeHandle = nullptr;
    bool FDesignConnected = false;
    bool FConnectPending = false;
};
