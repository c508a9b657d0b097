#pragma once

#include "dbkit/ESQLQuovaException.h"
#include "kernel/KernelTypes.h"

#include <QHash>
#include <QMutex>

// The database exception's view of the client kernel. Exceptions record a
// handle number, not the kernel's handle: a connection registers its handle
// here and unregisters it before freeing it, so an exception that outlives
// the login reads nothing instead of a freed handle.
// Its calls leave the handle's last error and context as they were: the
// exception reads them on after naming the objects.
class TSQLQuovaKernelErrors : public ISQLQuovaKernelErrors {
public:
    static TSQLQuovaKernelErrors& Instance();

    // A new number for the handle, never 0 and never given out before.
    quint32 Register(cdp_t cdp);
    void Unregister(quint32 handle);
    // Null for a number that is not (or no longer) registered.
    cdp_t Find(quint32 handle) const;

    int SzError(quint32 handle) override;
    bool ErrorNumText(quint32 handle, int number, QString& text) override;
    bool ServerErrorContext(quint32 handle, int level, TSQLQuovaErrorContext& context) override;
    bool ServerErrorContextText(quint32 handle, int level, QString& text) override;
    bool ServerErrorSuppl(quint32 handle, QString& text) override;
    bool CachedObjectName(quint32 handle, int category, int number, QString& name) override;
    bool ReadInd(quint32 handle, int systemTable, int record, int column, QByteArray& value) override;
    bool EnumAttributes(quint32 handle, int table, const std::function<bool(const QString&)>& each) override;
    bool SQLHostExecute(quint32 handle, const QString& sql, std::vector<TSQLQuovaHostValue>& vars) override;
    QString DisplayName(const QString& name) override;

private:
    TSQLQuovaKernelErrors() = default;

    mutable QMutex FLock;
    QHash<quint32, cdp_t> FHandles;
    quint32 FLastHandle = 0;
};
