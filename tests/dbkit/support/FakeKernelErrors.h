#pragma once

#include "dbkit/ESQLQuovaException.h"

#include <QMap>

// Answers the kernel's error calls from preset data, so that the exception's
// reading of them can be checked without a server; records the statements run.
class FakeKernelErrors : public ISQLQuovaKernelErrors {
public:
    int lastError = 0;
    QMap<int, QString> errorTexts;
    QMap<int, TSQLQuovaErrorContext> contexts; // by level
    QMap<int, QString> contextTexts;           // by level
    QString suppl;
    QMap<QPair<int, int>, QString> cache;      // (category, number)
    QMap<QPair<int, int>, QByteArray> records; // (system table, number) -> column 3
    QMap<QPair<int, int>, QByteArray> uuids;   // (system table, number) -> column 5
    QStringList columns;                       // of every table
    QMap<QString, QString> statementResults;   // SQL -> output value
    QStringList statements;
    std::vector<TSQLQuovaHostValue> lastVars;

    int SzError(quint32) override { return lastError; }
    bool ErrorNumText(quint32, int number, QString& text) override;
    bool ServerErrorContext(quint32, int level, TSQLQuovaErrorContext& context) override;
    bool ServerErrorContextText(quint32, int level, QString& text) override;
    bool ServerErrorSuppl(quint32, QString& text) override;
    bool CachedObjectName(quint32, int category, int number, QString& name) override;
    bool ReadInd(quint32, int systemTable, int record, int column, QByteArray& value) override;
    bool EnumAttributes(quint32, int table, const std::function<bool(const QString&)>& each) override;
    bool SQLHostExecute(quint32, const QString& sql, std::vector<TSQLQuovaHostValue>& vars) override;
    QString DisplayName(const QString& name) override;
};

// A connection as the exception sees it: a component with a client handle.
class FakeClient : public TComponent, public ISQLQuovaClient {
public:
    FakeClient(FakeKernelErrors* kernel, quint32 handle) : FKernel(kernel), FHandle(handle) {}
    quint32 ClientHandle() const override { return FHandle; }
    ISQLQuovaKernelErrors* KernelErrors() const override { return FKernel; }

private:
    FakeKernelErrors* FKernel;
    quint32 FHandle;
};
