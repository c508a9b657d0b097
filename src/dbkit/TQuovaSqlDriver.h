#pragma once

#include "kernel/KernelTypes.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QString>

struct d_table;

// Qt's SQL driver for the system's database: Qt's SQL classes and models
// read and write it through the client kernel. The database name is the
// registered server, optionally followed by ":" and the application.
// Statements are in the platform's dialect; bound values travel as the
// kernel's host variables. handle() gives the kernel's client handle (a
// cdp_t as void*), null while closed.
class TQuovaSqlDriver : public QSqlDriver {
    Q_OBJECT
public:
    static constexpr const char* DriverName = "QLUMRAQUOVA";

    explicit TQuovaSqlDriver(QObject* parent = nullptr);
    ~TQuovaSqlDriver() override;

    // Makes the driver known to QSqlDatabase under DriverName (once), so
    // that a program linking the layer shares the kernel with the driver.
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
    QStringList tables(QSql::TableType type) const override;
    QSqlRecord record(const QString& tableName) const override;
    QSqlIndex primaryIndex(const QString& tableName) const override;
    // Values in the dialect's literals, for the statements Qt builds as text
    // (QSqlTableModel::selectRow); everything else binds them.
    QString formatValue(const QSqlField& field, bool trimStrings = false) const override;
    QString escapeIdentifier(const QString& identifier, IdentifierType type) const override;
    bool isIdentifierEscaped(const QString& identifier, IdentifierType type) const override;

    cdp_t Handle() const { return FHandle; }
    // The kernel's failure on the handle as Qt reports errors: the
    // kernel's text of the error, then what the driver was doing.
    QSqlError KernelError(const QString& text, QSqlError::ErrorType type) const;

private:
    bool Transaction(bool failed, const QString& what);
    // The kernel's description of a table or view; null when there is none.
    d_table* Describe(const QString& tableName) const;
    QString ApplicationName() const;

    cdp_t FHandle = nullptr;
};
