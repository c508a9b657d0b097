#include "dbkit/TSQLQuovaRecordLock.h"

#include "kernel/KernelLocks.h"
#include "kernel/KernelObjects.h"
#include "kernel/sql/DialectText.h"

TSQLQuovaRecordLock::TSQLQuovaRecordLock(TComponent* owner) : TComponent(owner) {}

TSQLQuovaRecordLock::~TSQLQuovaRecordLock()
{
    try {
        Unlock();
    } catch (const std::exception&) {
        // The lock goes with the login.
    }
    if (FConnection)
        FConnection->Detach(this);
}

void TSQLQuovaRecordLock::SetConnection(TSQLQuovaConnection* value)
{
    if (value == FConnection)
        return;
    Unlock();
    if (FConnection)
        FConnection->Detach(this);
    FConnection = value;
    FTableNumber = NOOBJECT;
    FRecordNumber = NORECNUM;
    if (FConnection)
        FConnection->Attach(this);
}

void TSQLQuovaRecordLock::SetTableName(const QString& value)
{
    if (value.compare(FTableName, Qt::CaseInsensitive) != 0) {
        Unlock();
        FTableNumber = NOOBJECT;
        FRecordNumber = NORECNUM;
    }
    FTableName = value;
}

void TSQLQuovaRecordLock::SetWhereCond(const QString& value)
{
    if (value.compare(FWhereCond, Qt::CaseInsensitive) != 0) {
        Unlock();
        FRecordNumber = NORECNUM;
    }
    FWhereCond = value;
}

cdp_t TSQLQuovaRecordLock::Handle() const
{
    if (!FConnection)
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NO_CONNECTION, nullptr));
    if (!FConnection->Connected())
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NOT_CONNECTED, FConnection));
    return FConnection->Handle();
}

void TSQLQuovaRecordLock::CallError(const QString& routine)
{
    FConnection->RaiseCallError(this, routine);
}

QString TSQLQuovaRecordLock::SchemaName() const
{
    const int dot = FTableName.indexOf(u'.');
    return dot < 0 ? FConnection->Application() : FTableName.left(dot);
}

QString TSQLQuovaRecordLock::BareTableName() const
{
    const int dot = FTableName.indexOf(u'.');
    return dot < 0 ? FTableName : FTableName.mid(dot + 1);
}

void TSQLQuovaRecordLock::FindRecord()
{
    const QString table = DialectText::TableName(FTableName);
    tcursnum cursor = NOOBJECT;
    if (cd_Open_cursor_direct(Handle(), QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + FWhereCond,
                              cursor))
        CallError(QStringLiteral("SQL_execute"));
    trecnum record = NORECNUM;
    const bool failed = cd_Super_recnum(Handle(), cursor, FTableNumber, 0, record);
    cd_Close_cursor(Handle(), cursor);
    if (failed)
        CallError(QStringLiteral("Super_recnum"));
    FRecordNumber = record;
}

bool TSQLQuovaRecordLock::Lock()
{
    if (FLocked)
        return true;
    if (FTableNumber == NOOBJECT) {
        tobjnum number = NOOBJECT;
        if (cd_Find_object(Handle(), BareTableName(), CATEG_TABLE, number))
            CallError(QStringLiteral("Find_object"));
        FTableNumber = number;
    }
    if (FRecordNumber == NORECNUM)
        FindRecord();
    if (cd_Write_lock_record(Handle(), FTableNumber, FRecordNumber))
        return false;
    FLocked = true;
    return true;
}

void TSQLQuovaRecordLock::Unlock()
{
    if (!FLocked)
        return;
    FLocked = false;
    if (!FConnection || FConnection->IsServerDown() || !FConnection->Connected())
        return;
    if (cd_Write_unlock_record(FConnection->Handle(), FTableNumber, FRecordNumber))
        CallError(QStringLiteral("Write_unlock_record"));
}

int TSQLQuovaRecordLock::OwnLockCount()
{
    if (FRecordNumber == NORECNUM)
        return 0;
    int count = 0;
    if (cd_Own_write_locks(Handle(), FTableNumber, FRecordNumber, count))
        CallError(QStringLiteral("Own_write_locks"));
    return count;
}

void TSQLQuovaRecordLock::ConnectionLogout()
{
    Unlock();
}

void TSQLQuovaRecordLock::ConnectionDestroying()
{
    // Detached without unlocking: the login that held the lock is ending.
    FLocked = false;
    FConnection->Detach(this);
    FConnection = nullptr;
}
