#pragma once

#include "dbkit/SQLParamScan.h"
#include "kernel/KernelErrors.h"
#include "platform/Exception.h"
#include "platform/TComponent.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <exception>
#include <functional>
#include <vector>

// The server error context of one level, as the kernel reports it.
struct TSQLQuovaErrorContext {
    quint8 Type = 0;
    qint32 Par[4] = {0, 0, 0, 0};
};

// A host variable of a statement that the exception runs to name objects.
struct TSQLQuovaHostValue {
    QString Name;
    TSQLParamDir Direction = TSQLParamDir::Input;
    int KernelType = 0;
    int Capacity = 0;
    QVariant Value; // input value; the output value after the call
};

// The client kernel's calls that the database exception makes, each on the
// client handle given. Results follow the kernel: true on failure unless
// told otherwise.
class ISQLQuovaKernelErrors {
public:
    virtual ~ISQLQuovaKernelErrors();
    virtual int SzError(quint32 handle) = 0;
    // True when the kernel has a text for the number.
    virtual bool ErrorNumText(quint32 handle, int number, QString& text) = 0;
    virtual bool ServerErrorContext(quint32 handle, int level, TSQLQuovaErrorContext& context) = 0;
    // Also true when the kernel has no such routine.
    virtual bool ServerErrorContextText(quint32 handle, int level, QString& text) = 0;
    virtual bool ServerErrorSuppl(quint32 handle, QString& text) = 0;
    // True when the kernel's object cache of the category holds the object.
    virtual bool CachedObjectName(quint32 handle, int category, int number, QString& name) = 0;
    // One column of a record of a system table.
    virtual bool ReadInd(quint32 handle, int systemTable, int record, int column, QByteArray& value) = 0;
    // Calls each with the table's column names in order until it returns false.
    virtual bool EnumAttributes(quint32 handle, int table, const std::function<bool(const QString&)>& each) = 0;
    virtual bool SQLHostExecute(quint32 handle, const QString& sql, std::vector<TSQLQuovaHostValue>& vars) = 0;
    // The kernel's display form of an object name.
    virtual QString DisplayName(const QString& name) = 0;
};

// Implemented by the connections: the client handle an exception records
// and the kernel it asks about the failure.
class ISQLQuovaClient {
public:
    virtual ~ISQLQuovaClient();
    virtual quint32 ClientHandle() const = 0;
    virtual ISQLQuovaKernelErrors* KernelErrors() const = 0;
};

// Implemented by the statements, stored procedures and datasets: the text
// that was sent when the failure happened.
class ISQLQuovaFailedCommand {
public:
    virtual ~ISQLQuovaFailedCommand();
    virtual QString FailedCommandText() const = 0;
    virtual bool IsStoredProc() const { return false; }
};

// How a database exception comes about; the named constructors stand for
// the exception class's constructors.
struct TSQLQuovaError {
    enum class TKind { Message, Call, CallErr, Last };
    TKind Kind = TKind::Message;
    const TPersistent* Component = nullptr;
    TComponent* Connection = nullptr;
    int Number = 0;
    QVariantList Args;
    QString Routine;

    // A message of the layer.
    static TSQLQuovaError Create(const TPersistent* component, int number, TComponent* connection);
    static TSQLQuovaError CreateFmt(const TPersistent* component, const QVariantList& args, int number,
                                   TComponent* connection);
    // A failed kernel call whose number the kernel still holds.
    static TSQLQuovaError CreateCall(const TPersistent* component, const QString& routine,
                                     TComponent* connection);
    static TSQLQuovaError CreateCallErr(const TPersistent* component, const QString& routine, int number,
                                        TComponent* connection);
    // The kernel's text of its last error alone.
    static TSQLQuovaError CreateLast(const TPersistent* component, TComponent* connection);
};

// A failure of the database access components: one of the layer's numbered
// messages or a failed kernel call with the kernel's number and text. The
// server's error context is read later, on demand.
class ESQLQuovaException : public Exception {
public:
    explicit ESQLQuovaException(const TSQLQuovaError& error);
    ~ESQLQuovaException() override;

    int ErrorNum() const { return FErrorNum; }
    // Null once the failed component is gone.
    const TPersistent* FailedComponent() const;
    TComponent* Connection() const { return FConnection; }
    QString ComponentName() const { return FComponentName; }
    QString ComponentClass() const { return FComponentClass; }
    QString OwnerName() const { return FOwnerName; }
    QString OwnerClass() const { return FOwnerClass; }
    QString ErrorText() const { return FErrorText; }
    quint32 ClientHandle() const { return FClientHandle; }
    int ContextLevel() const { return FContextLevel; }

    // Called once the exception is complete; descendants fill more fields.
    virtual void AfterCreate();

    void SetContextLevel(int level);
    quint8 GetContextType();
    QString GetContextTypeName() const;
    int GetTableNum() const;
    QString GetTableName();
    int GetRecordNum() const;
    int GetColumnNum() const;
    QString GetColumnName();
    int GetIndexNum() const;
    QString GetIndexName();
    int GetProcNum() const;
    QString GetProcName();
    int GetTriggerNum() const;
    QString GetTriggerName();
    int GetLockType() const;
    QString GetLockTypeName() const;
    int GetLockUserNum() const;
    QString GetLockUserName();
    QString GetContextText();
    QString GetKeyValue();
    QString GetContextRecord();
    QString GetContextStatement();
    QString GetContextDescription();
    QString GetObjectName(int number, int category);
    QString GetSchemaName(int number, int category);
    QString GetErrorSuppl();
    QString GetCommandText() const;

private:
    QString ComponentPart(const TPersistent* component);
    QString KernelText(int number);
    bool HasHandle() const { return FClientHandle != 0 && FKernel; }
    int ParIf(bool matches, int index) const;
    bool CachedName(int number, int category, QString& name);
    QString ReadName(int number, int category);
    // The name without its schema, as the index catalogue holds it.
    QString BareObjectName(int number, int category);
    QString ContextTextAfter(const QString& prefix);
    // The server's context and supplementary text belong to the kernel's
    // last error, which the next statement on the handle replaces: they are
    // kept with the exception when it is made.
    void ZachytKontext();

    struct TUrovenKontextu {
        TSQLQuovaErrorContext Context;
        QString Text;
    };
    std::vector<TUrovenKontextu> FKontexty;
    QString FErrorSuppl;
    bool FMaErrorSuppl = false;
    int FErrorNum = 0;
    const TPersistent* FFailedObject = nullptr;
    QPointer<TComponent> FFailedComponent;
    bool FFailedIsComponent = false;
    QPointer<TComponent> FConnection;
    ISQLQuovaKernelErrors* FKernel = nullptr;
    QString FComponentName;
    QString FComponentClass;
    QString FOwnerName;
    QString FOwnerClass;
    QString FErrorText;
    quint32 FClientHandle = 0;
    int FContextLevel = -1;
    TSQLQuovaErrorContext FContext;
    QString FSchemaName;
    QString FColumnName;
};

// The layer's own error numbers (subsystem CDK); SQLQuovaMessage gives
// their texts.
enum : int {
    CDK_NO_CONNECTION = 800,
    CDK_NOT_CONNECTED = 801,
    CDK_NO_SERVER_NAME = 802,
    CDK_NOT_LOGGED_IN = 803,
    CDK_NO_APPLICATION = 804,
    CDK_NO_COMMAND_TEXT = 805,
    CDK_NO_PROC_NAME = 806,
    CDK_COLUMN_TYPE = 807,
    CDK_PARAM_TYPE = 808,
    CDK_JOIN_TOO_COMPLEX = 809,
    CDK_MASTER_DETAIL_FIELDS = 810,
    CDK_LOCATE_VALUES = 811,
    CDK_BLOB_TOO_LARGE = 812,
    CDK_NOT_EDITING = 813,
    CDK_RECORD_NOT_FOUND = 814,
    CDK_LOCK_FAILED = 815,
    CDK_NO_EVENT_NAME = 816,
    CDK_EVENT_THREAD_BUSY = 817,
    CDK_NAME_TOO_LONG = 818,
    CDK_PARAM_TOO_LONG = 819,
    CDK_SERVER_NOT_REGISTERED = 820,
    CDK_NO_RECORD_KEY = 821,
    CDK_PARAM_NAME_TOO_LONG = 822,
    CDK_NO_PROJECT_VARIABLE = 823,
    CDK_PROJECT_VALUE = 824,
    CDK_TIMESTAMP_RANGE = 825,
    CDK_PARAM_VALUE = 826,
    CDK_ODBC_CONNECT = 827,
    CDK_TRANSFER_SYNTAX = 828,
    CDK_NO_DATASET = 829,
    CDK_CONDITION_EXISTS = 830,
    CDK_COLUMN_NAME = 831,
};

// The text of a layer message (CDK_*), empty for other numbers.
QString SQLQuovaMessage(int number);

// Builds the exception the layer raises; the default builds ESQLQuovaException.
using TSQLQuovaExceptionClass = std::function<std::exception_ptr(const TSQLQuovaError&)>;

void SetSQLQuovaExceptionClass(TSQLQuovaExceptionClass exceptionClass);

// Makes the layer raise E (a descendant constructed from TSQLQuovaError).
template <class E>
void SetSQLQuovaExceptionClass()
{
    SetSQLQuovaExceptionClass([](const TSQLQuovaError& error) {
        E e(error);
        e.AfterCreate();
        return std::make_exception_ptr(e);
    });
}

// Raises the exception of the registered class.
[[noreturn]] void RaiseSQLQuova(const TSQLQuovaError& error);

// Codes of ESysException, each with its text.
enum : int {
    SYS_REGISTRY_READ = 1,
    SYS_REGISTRY_WRITE = 2,
    SYS_SERVICE_MANAGER = 3,
    SYS_LOAD_LIBRARY = 4,
    SYS_LIBRARY_FUNCTION = 5,
    SYS_DIAL_UP = 6,
    SYS_ODMA = 7,
    SYS_COMMAND = 8,
    SYS_SHELL = 9,
    SYS_FILE = 10,
    SYS_NETAPI = 11,
    SYS_CONFIG_WRITE = 12,
    SYS_CONFIG_RIGHT = 13,
};

// A failure of the operating system inside the database layer (files,
// settings store, libraries); Code (SYS_*) numbers its message.
class ESysException : public Exception {
public:
    // SysError is the calling thread's last system error.
    explicit ESysException(int code, const QVariantList& args = {});
    // SysError is the code given; its system text is appended only when
    // useSystemText is set, otherwise the code itself.
    ESysException(int code, const QVariantList& args, bool useSystemText, qint32 errorCode);

    int Code() const { return FCode; }
    qint32 SysError() const { return FSysError; }

private:
    int FCode;
    qint32 FSysError;
};
