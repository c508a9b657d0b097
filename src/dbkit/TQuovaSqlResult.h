#pragma once

#include "dbkit/TQuovaSqlHostVars.h"
#include "kernel/KernelCursors.h"
#include "kernel/KernelSql.h"

#include <QSqlResult>
#include <memory>

class TQuovaSqlDriver;

// One statement text of Qt's SQL classes run by the client kernel. A query
// leaves its rows in a kernel cursor, read record by record; any other
// statement tells the rows it touched. Bound values travel as host
// variables "?1", "?2"... of the kernel, one per "?" place (Qt turns named
// placeholders into places), never as text.
class TQuovaSqlResult : public QSqlResult {
public:
    explicit TQuovaSqlResult(const TQuovaSqlDriver* driver);
    ~TQuovaSqlResult() override;

    // The kernel's Qt type of a column of its type.
    static QMetaType FieldType(int kernelType, uint32_t specif);

protected:
    bool reset(const QString& query) override;
    bool prepare(const QString& query) override;
    bool exec() override;
    bool fetch(int index) override;
    bool fetchFirst() override;
    bool fetchLast() override;
    QVariant data(int column) override;
    bool isNull(int column) override;
    int size() override;
    int numRowsAffected() override;
    QSqlRecord record() const override;
    void detachFromResultSet() override;

private:
    struct TTableDescDeleter {
        void operator()(d_table* table) const { release_table_d(table); }
    };

    cdp_t Handle() const;
    bool Prepare(THostVariable* vars, int count);
    bool BindValues();
    bool Run();
    bool OpenRows(tcursnum cursor);
    void ReadOutputs();
    QVariant FixedValue(const d_attr& attr, int column);
    QVariant LargeValue(const d_attr& attr, int column);
    QVariant Numeric(const QVariant& value) const;
    bool Fail(const QString& text);
    void CloseCursor();
    void DropStatement();

    const TQuovaSqlDriver* FDriver;
    // The login a statement or cursor belongs to.
    cdp_t FStatementHandle = nullptr;
    cdp_t FCursorHandle = nullptr;
    tstmt FStatement = 0;
    QString FText;
    bool FVarsBound = false;
    TQuovaSqlHostVars FVars;
    tcursnum FCursor = 0;
    int FCount = 0;
    int FAffected = -1;
    std::unique_ptr<d_table, TTableDescDeleter> FTable;
};
