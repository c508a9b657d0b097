#pragma once

#include "kernel/KernelTypes.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QString>

// Qt's SQL driver for the system's database: Qt's SQL classes and models
// read it through the client kernel. The database name is the registered
// server, optionally followed by ":" and the application. Queries are
// SELECTs read through kernel cursors. handle() gives the kernel's client
// handle (a cdp_t as void*), null while closed.
class TQuovaSqlDriver : public QSqlDriver {
    Q_OBJECT
public:
    static constexpr const char* DriverName = "QLUMRAQUOVA";

    explicit TQuovaSqlDriver(QObject* parent = nullptr);
    ~TQuovaSqlDriver() override;

    // Makes the driver known to QSqlDatabase under DriverName (once).
    static void Register();

    bool hasFeature(DriverFeature feature) const override;
    bool open(const QString& db, const QString& user, const QString& password, const QString& host, int port,
              const QString& options) override;
    void close() override;
    QSqlResult* createResult() const override;
    QVariant handle() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;

    cdp_t Handle() const { return FHandle; }
    // The kernel's failure on the handle as Qt reports errors.
    QSqlError KernelError(const QString& text, QSqlError::ErrorType type) const;

private:
    bool Transaction(bool failed, const QString& what);

    cdp_t FHandle = nullptr;
};
