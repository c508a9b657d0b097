#pragma once

#include "dbkit/TSQLQuovaConnection.h"
#include "kernel/KernelCursors.h"
#include "platform/TComponent.h"

#include <QPointer>

// A write lock on one record of a table found by a condition, independent
// of any dataset. A record locked by another client is a refusal, not an
// error. No unlock reaches a server known to be down.
class TSQLQuovaRecordLock : public TComponent, public ISQLQuovaAttached {
    Q_OBJECT
public:
    explicit TSQLQuovaRecordLock(TComponent* owner = nullptr);
    ~TSQLQuovaRecordLock() override;

    TSQLQuovaConnection* Connection() const { return FConnection; }
    void SetConnection(TSQLQuovaConnection* value);
    // A schema may precede the name with a dot.
    QString TableName() const { return FTableName; }
    void SetTableName(const QString& value);
    QString WhereCond() const { return FWhereCond; }
    void SetWhereCond(const QString& value);
    bool Locked() const { return FLocked; }

    // True when the record is locked now (also when it already was).
    bool Lock();
    void Unlock();
    // The write locks this client holds on the record.
    int OwnLockCount();

    void ConnectionLogout() override;
    void ConnectionDestroying() override;

private:
    cdp_t Handle() const;
    [[noreturn]] void CallError(const QString& routine);
    void FindRecord();
    QString SchemaName() const;
    QString BareTableName() const;

    QPointer<TSQLQuovaConnection> FConnection;
    QString FTableName;
    tobjnum FTableNumber = NOOBJECT;
    QString FWhereCond;
    trecnum FRecordNumber = NORECNUM;
    bool FLocked = false;
};
