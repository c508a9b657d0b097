#pragma once

#include "dbkit/ESQLQuovaException.h"
#include "dbkit/TSQLQuovaRoutineParams.h"
#include "kernel/KernelCursors.h"
#include "kernel/KernelSession.h"
#include "kernel/KernelTables.h"
#include "kernel/KernelTypes.h"
#include "platform/TComponent.h"
#include "platform/TObject.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class TSQLQuovaConnection;
struct TImportApplParam;
struct TExportApplParam;

// A dataset, command or record lock whose Connection is a connection: it
// attaches itself when its Connection is set and detaches when it changes.
class ISQLQuovaAttached {
public:
    virtual ~ISQLQuovaAttached();
    // At logout: a dataset closes, a command unprepares, a lock unlocks.
    virtual void ConnectionLogout() = 0;
    // The connection goes away: the item sets its Connection to nothing.
    virtual void ConnectionDestroying() = 0;
    // After a login: a dataset that waited for it opens.
    virtual void ConnectionLoggedIn() {}
    // Before another application is selected: a command unprepares.
    virtual void ApplicationChanging() {}
};

// A server-event action of a connection (attaches like the items above).
class ISQLQuovaEventAction {
public:
    virtual ~ISQLQuovaEventAction();
    // After a login: an action read as active from a stored form activates.
    virtual void ConnectionLoggedIn() = 0;
    virtual void Deactivate() = 0;
    // Another application was selected: the event thread selects it too.
    virtual void ApplicationChanged() {}
    // The connection goes away: the action forgets it.
    virtual void ConnectionDestroying() = 0;
};

using TPasswExpiredEvent = std::function<bool(TSQLQuovaConnection* sender, const QString& user, QString& password)>;
using TOnEventThreadStart = std::function<void(TSQLQuovaConnection* sender, QString& user, QString& password)>;
using TOnServerDownEvent = std::function<void(TSQLQuovaConnection* sender)>;
using TOnProgressEvent = std::function<void(TSQLQuovaConnection* sender, quint32 num0, quint32 num1)>;

// What DatabaseIntegrity counts: Count[i] selects Counters[i], which the
// kernel fills. The counters: lost blocks, lost pieces, blocks used twice,
// damaged definitions, links to no block.
struct TDatabaseIntegrityCounters {
    bool Count[5] = {};
    quint32 Counters[5] = {};
};

// Names of servers, applications and objects compare ignoring case.
inline bool SameObjectName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A PasswordExpired handler for interactive programs: asks the user for a
// new password through the user-interaction service; false when cancelled.
bool SQLQuovaAskNewPassword(TSQLQuovaConnection* sender, const QString& user, QString& password);

// Hooks of the visual design of components; both unset in the programs.
// Shows a failure of a design-time login (unset: the failure is raised).
extern std::function<void(const std::exception& e)> ShowDesignError;
// Offers objects to choose from when a name is not found (mode 0 servers,
// mode 1 applications); an empty name means none was chosen.
extern std::function<void(int mode, TSQLQuovaConnection* connection, const QString& arguments, QString& name)>
    ChooseDesignObject;

// One login on one database server: connects through the client kernel,
// selects the application and keeps the datasets, commands, locks and event
// actions attached to it, closing them at logout. Failed kernel calls raise
// the layer's exception; losing the server (156) is noticed once per login.
// The password is only passed to the kernel: never stored elsewhere, never
// written into a message.
class TSQLQuovaConnection : public TComponent, public ISQLQuovaClient {
    Q_OBJECT
public:
    explicit TSQLQuovaConnection(TComponent* owner = nullptr);
    ~TSQLQuovaConnection() override;

    QString DesignServer() const { return FDesignServer; }
    // Only where components are edited visually; elsewhere it does nothing.
    void SetDesignServer(const QString& name);
    QString ServerName() const { return FServerName; }
    void SetServerName(const QString& name);
    QString Application() const { return FApplication; }
    void SetApplication(const QString& name);
    QString Project() const { return FProject; }
    void SetProject(const QString& name);
    QString UserName() const { return FUserName; }
    void SetUserName(const QString& name) { FUserName = name; }
    QString Password() const { return FPassword; }
    void SetPassword(const QString& password) { FPassword = password; }
    bool LoginPrompt() const { return FState & stLoginPrompt; }
    void SetLoginPrompt(bool value) { SetStateBit(stLoginPrompt, value); }
    // The login starts the cursors' reader connection in the background
    // right after selecting the application (cd_Connect_ahead): for programs
    // that open cursors at once, not for those that only run statements.
    bool ReaderAhead() const { return FReaderAhead; }
    void SetReaderAhead(bool value) { FReaderAhead = value; }
    // Starts the login by the server, user and password set on a thread of
    // its own (cd_Login_ahead), for a program that logs in by them once it
    // has built its windows; nothing when the login prompts for them.
    void LoginAhead() const;
    bool Connected() const { return GetConnected(); }
    void SetConnected(bool value);
    int ProgressModulus() const { return FProgressModulus; }
    void SetProgressModulus(int value);

    bool GetConnected() const { return FState & stConnected; }
    // A connection that may be absent: true when it holds a login.
    static bool IsLoggedIn(const TSQLQuovaConnection* connection);
    bool InTransaction() const { return FState & stInTransaction; }
    bool InReadOnlyTransaction() const { return InTransaction() && FReadOnlyTransaction; }
    bool IsServerDown() const { return FState & stServerDown; }
    bool IsConnectPending() const { return FState & stConnectPending; }
    static quint32 ClientVersion();
    int LastError() const;
    bool Answered() const;

    // The kernel's handle of the login, for direct kernel calls; null when
    // there is none.
    cdp_t Handle() const { return FHandle; }
    quint32 ClientHandle() const override { return FHandleId; }
    ISQLQuovaKernelErrors* KernelErrors() const override;

    void Login(const QString& server, bool designLogin);
    void Logout();
    virtual void ChangeApplication(const QString& name);
    void SetServerDown();
    [[noreturn]] void RaiseCallError(const TPersistent* component, const QString& routine);
    [[noreturn]] void RaiseKernelError(int number, const QString& routine);
    [[noreturn]] void RaiseLastError(const TPersistent* component);
    // A value as a literal of the dialect written by the kernel from its
    // kernel bytes (type and modifier as a host variable has them), so that it
    // stays one value whatever it holds: the one way values go into
    // conditions the layer builds. A failure raises for the component.
    QString Literal(const TPersistent* component, int type, quint32 spec, const void* value);
    // A text as such a literal.
    QString TextLiteral(const TPersistent* component, const QString& text);
    // The routines' parameters the login has read from the catalogue.
    TSQLQuovaRoutineParams& RoutineParams() { return FRoutineParams; }

    void Attach(ISQLQuovaAttached* item);
    void Detach(ISQLQuovaAttached* item);
    const std::vector<ISQLQuovaAttached*>& AttachedItems() const { return FAttached; }
    void AddEventAction(ISQLQuovaEventAction* action);
    void RemoveEventAction(ISQLQuovaEventAction* action);
    const std::vector<ISQLQuovaEventAction*>& EventActions() const { return FEventActions; }

    // Kernel operations on the login. A read-only transaction refuses every
    // write, also in the routines its statements call, and its cursors keep
    // the rows it computed (cd_Start_transaction).
    void StartTransaction(bool readOnly = false);
    void Commit();
    // Commits and releases a write lock of a cursor's record in the same
    // round trip; a commit that fails keeps the lock.
    void CommitUnlocking(tobjnum cursor, trecnum record);
    void Rollback();
    // Runs a text of statements without host variables; results (may be
    // null) gets the first statement's result.
    void SQLExecute(const QString& text, quint32* result = nullptr);
    // Drops a prepared statement and sets the handle to 0.
    void SQLDrop(quint32& statement);
    // Cursors and records (columns from 1) of a cursor or table.
    int OpenCursorDirect(const QString& select);
    // The kernel's result (true = failure).
    bool CloseCursor(int cursor);
    int RecCount(int number);
    void DeleteRecord(int number, int record);
    // False at the end (no such record).
    bool ReadInd(int number, int record, int column, int element, void* buffer, int size);
    void WriteInd(int number, int record, int column, int element, const void* value, int size);
    quint32 ReadLen(int number, int record, int column, int element);
    quint32 ReadVar(int number, int record, int column, int element, quint32 offset, quint32 length, void* buffer);
    void WriteLen(int number, int record, int column, int element, quint32 length);
    void WriteVar(int number, int record, int column, int element, quint32 offset, quint32 length, const void* buffer);
    // NOOBJECT for a missing object unless raiseAlways.
    tobjnum FindObject(const QString& name, tcateg category, bool raiseAlways);
    tobjnum FindObjectById(const WBUUID& uuid, tcateg category);
    QString WhoAmI();
    bool AmIDbAdmin();
    bool AmIConfigAdmin();
    bool AmISecurityAdmin();
    int ClientNumber();
    tobjnum CreateUser(const QString& logName, const QString& firstName, const QString& initials,
                       const QString& surname, const QString& identification, const WBUUID* uuid,
                       const QString& password);
    void SetPassword(const QString& userName, const QString& newPassword);
    bool GetGroupRole(tobjnum subject, tobjnum groupOrRole, tcateg category);
    void SetGroupRole(tobjnum subject, tobjnum groupOrRole, tcateg category, bool member);
    // get 1 reads the privileges into the buffer, 0 writes them.
    void GetSetPrivils(tobjnum subject, tcateg subjectCategory, int objectFlag, tobjnum object, int get,
                       QByteArray& privils);
    // Rights bits: 0x10 insert, 0x100 grant, 0x01 and 0x02 reading and
    // writing the definition; the other privileges are kept.
    void SetPrivils(const QString& subjectName, tcateg subjectCategory, int rights, tcateg objectCategory,
                    const QString& objectName);
    QString GetPropertyValue(const QString& owner, const QString& name);
    // Empty for a property that was never set.
    QString GetPropertyValueEx(const QString& owner, const QString& name, int index);
    void SetPropertyValue(const QString& owner, const QString& name, const QString& value);
    void SetPropertyValueEx(const QString& owner, const QString& name, const QString& value, int index);
    int GetServerInfo(int item);
    // Item of the server information: backups running.
    static constexpr int InfoZalohy = 49;
    void GetInfo(TCdInfo& info);
    // The kernel's result (true = failure).
    bool GetApplInfo(const WBUUID& uuid, QString& name, QString& owner);
    void ImportApplEx(const QString& fileName, const QString& newName, int flags);
    // The library's result (true = success).
    bool ImportApplParam(const TImportApplParam& param);
    bool ExportApplParam(const TExportApplParam& param);
    // value 1 reads the database's storage blocks, 0 sets their limit.
    void GetSetFilBlocks(int value, TFilBlocks& block);
    void CompactDatabase(int value);
    // Makes the selected application read-only.
    void CDROM();
    void DatabaseIntegrity(bool repair, TDatabaseIntegrityCounters& counters);
    // The descriptor of a table (or view) by name, or of a SELECT; the caller
    // releases it with release_table_d.
    d_table* GetTableDescriptor(const QString& text, tcateg category);
    // Stores a value in a variable of the open project: 823 when there is no
    // such variable, 824 when its type cannot take the value.
    void SetProjectVariable(const QString& name, const QVariant& value);
    // A variable-length value as a whole (a null one is empty); length gets
    // the bytes read.
    QByteArray ReadVarAlloc(int number, int record, quint32& length, int column, int element);
    // A variable-length value into a file and back (replacing the value);
    // file failures raise ESysException 10.
    void ReadVarToFile(const QString& fileName, int number, int record, int column, int element);
    void WriteVarFromFile(const QString& fileName, int number, int record, int column, int element);

    // Installs the kernel's progress reports while a handler is given (or
    // DoProgress reports by itself), removes them otherwise.
    void UpdateProgressCallback(const TOnProgressEvent& handler);
    // The writer of OnProgress: while logged in, the kernel's reports follow.
    void SetOnProgress(TOnProgressEvent handler);

    TNotifyEvent BeforeConnect;
    TNotifyEvent AfterConnect;
    TNotifyEvent BeforeDisconnect;
    TNotifyEvent AfterDisconnect;
    TNotifyEvent BeforeSetApplication;
    TNotifyEvent AfterSetApplication;
    TPasswExpiredEvent PasswordExpired;
    TOnEventThreadStart OnEventThreadStart;
    TOnServerDownEvent OnServerDown;
    // Assigned before the login, or through SetOnProgress.
    TOnProgressEvent OnProgress;

protected:
    virtual void DoProgress(quint32 num0, quint32 num1);
    // A descendant whose DoProgress reports without OnProgress answers true.
    virtual bool OverridesDoProgress() const { return false; }
    virtual void DoServerDown();
    virtual void DoBeforeConnect();
    virtual void DoAfterConnect();
    virtual void DoBeforeDisconnect();
    virtual void DoAfterDisconnect();
    virtual bool DoPasswordExpired(const QString& user, QString& password);
    void Loaded() override;

private:
    enum TStateBit : quint8 {
        stLoginPrompt = 0x01,
        stLoggedIn = 0x02,
        stConnected = 0x04,
        stConnectPending = 0x08,
        stInTransaction = 0x10,
        stEventThreadFinished = 0x20,
        stWaitingForEventThread = 0x40,
        stServerDown = 0x80,
    };

    void SetStateBit(TStateBit bit, bool on);
    void Connect();
    void Disconnect();
    void LoginAs(const QString& user, QString password);
    void AllocHandle();
    void FreeHandle();
    // The handle for a kernel operation; CDK_NOT_CONNECTED without a login.
    cdp_t LiveHandle();
    // Raises the call error of the routine when the kernel call failed.
    void Check(bool failed, const QString& routine);
    void OpenProject();
    // The length of a variable-length value, 0 for a null one.
    quint32 LargeValueLength(int number, int record, int column, int element);
    static void ProgressCallback(cdp_t cdp, uint32_t num0, uint32_t num1);
    bool IsDesigning() const { return ComponentState().testFlag(csDesigning); }
    // Runs call on each attached item still attached when its turn comes.
    template <class T, class Call>
    static void ForEach(const std::vector<T*>& list, Call call);

    QString FDesignServer;
    QString FServerName;
    QString FApplication;
    QString FProject;
    QString FUserName;
    QString FPassword;
    int FProgressModulus = 0;
    quint8 FState = 0;
    bool FReaderAhead = false;
    bool FReadOnlyTransaction = false;
    cdp_t FHandle = nullptr;
    quint32 FHandleId = 0;
    std::vector<ISQLQuovaAttached*> FAttached;
    std::vector<ISQLQuovaEventAction*> FEventActions;
    TSQLQuovaRoutineParams FRoutineParams;
};

// Keeps the server's properties of a logged-in connection for its own
// length (cd_Keep_properties): the checks after a login and the start read
// several, which then come in one statement.
class TKeptProperties {
public:
    explicit TKeptProperties(const TSQLQuovaConnection& connection);
    ~TKeptProperties();
    TKeptProperties(const TKeptProperties&) = delete;
    TKeptProperties& operator=(const TKeptProperties&) = delete;

private:
    const TSQLQuovaConnection& FConnection;
};
