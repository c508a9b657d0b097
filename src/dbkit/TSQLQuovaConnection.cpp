#include "dbkit/TSQLQuovaConnection.h"

#include "kernel/KernelRecords.h"
#include "kernel/KernelSql.h"

#include "dbkit/SQLQuovaValues.h"
#include "dbkit/TSQLQuovaKernelErrors.h"
#include "kernel/Kernel.h"
#include "kernel/KernelSql.h"
#include "kernel/sql/DialectText.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <new>

std::function<void(const std::exception& e)> ShowDesignError;
std::function<void(int mode, TSQLQuovaConnection* connection, const QString& arguments, QString& name)>
    ChooseDesignObject;

namespace {

QString ChosenDesignObject(int mode, TSQLQuovaConnection* connection, const QString& name)
{
    QString chosen;
    if (ChooseDesignObject)
        ChooseDesignObject(mode, connection, name, chosen);
    return chosen;
}

bool PromptLogin(const QString& server, QString& user, QString& password)
{
    return TAppContext::Current().UserInteraction().LoginPrompt(server, user, password);
}

// The connections whose handles report progress to them (not owned).
std::vector<TSQLQuovaConnection*>& ProgressList()
{
    static std::vector<TSQLQuovaConnection*> list;
    return list;
}

} // namespace

ISQLQuovaAttached::~ISQLQuovaAttached() = default;
ISQLQuovaEventAction::~ISQLQuovaEventAction() = default;

TSQLQuovaConnection::TSQLQuovaConnection(TComponent* owner)
    : TComponent(owner)
{
}

TSQLQuovaConnection::~TSQLQuovaConnection()
{
    try {
        if (!FDesignServer.isEmpty())
            Logout();
        else
            SetConnected(false);
    } catch (...) {
        // A handler's failure cannot stop the component from going away.
    }
    while (!FAttached.empty()) {
        ISQLQuovaAttached* item = FAttached.front();
        item->ConnectionDestroying();
        Detach(item);
    }
    while (!FEventActions.empty()) {
        ISQLQuovaEventAction* action = FEventActions.front();
        action->ConnectionDestroying();
        RemoveEventAction(action);
    }
    FreeHandle();
}

template <class T, class Call>
void TSQLQuovaConnection::ForEach(const std::vector<T*>& list, Call call)
{
    // An item may detach itself or others while it runs.
    const std::vector<T*> snapshot = list;
    for (T* item : snapshot)
        if (std::find(list.begin(), list.end(), item) != list.end())
            call(item);
}

void TSQLQuovaConnection::SetStateBit(TStateBit bit, bool on)
{
    FState = on ? quint8(FState | bit) : quint8(FState & ~bit);
}

ISQLQuovaKernelErrors* TSQLQuovaConnection::KernelErrors() const
{
    return &TSQLQuovaKernelErrors::Instance();
}

bool TSQLQuovaConnection::IsLoggedIn(const TSQLQuovaConnection* connection)
{
    return connection && ((connection->FState & stLoggedIn) || !connection->FDesignServer.isEmpty());
}

quint32 TSQLQuovaConnection::ClientVersion()
{
    return Get_client_version();
}

int TSQLQuovaConnection::LastError() const
{
    return FHandle ? cd_Sz_error(FHandle) : 0;
}

bool TSQLQuovaConnection::Answered() const
{
    return !FHandle || cd_answered(FHandle);
}

void TSQLQuovaConnection::SetServerName(const QString& name)
{
    if (!SameObjectName(name, FServerName) && FDesignServer.isEmpty())
        SetConnected(false);
    FServerName = name;
}

void TSQLQuovaConnection::SetApplication(const QString& name)
{
    if (!SameObjectName(name, FApplication))
        ChangeApplication(name);
}

void TSQLQuovaConnection::SetProject(const QString& name)
{
    if (SameObjectName(name, FProject))
        return;
    FProject = name;
    if (IsLoggedIn(this) && !FApplication.isEmpty())
        OpenProject();
}

void TSQLQuovaConnection::OpenProject()
{
    if (!cd_Open_project(FHandle, FProject) && !IsDesigning())
        RaiseCallError(this, QStringLiteral("Open_project"));
}

void TSQLQuovaConnection::SetProgressModulus(int value)
{
    if (value == FProgressModulus)
        return;
    FProgressModulus = value;
    if (FState & stLoggedIn)
        Check(cd_Set_progress_report_modulus(FHandle, value), QStringLiteral("Set_progress_report_modulus"));
}

void TSQLQuovaConnection::SetConnected(bool value)
{
    if (value == GetConnected())
        return;
    if (ComponentState().testFlag(csLoading)) {
        SetStateBit(stConnectPending, value);
        return;
    }
    if (value)
        Connect();
    else
        Disconnect();
}

void TSQLQuovaConnection::Connect()
{
    if (FDesignServer.isEmpty()) {
        if (FServerName.isEmpty())
            RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NO_SERVER_NAME, this));
        DoBeforeConnect();
        Login(FServerName, false);
    }
    SetStateBit(stConnected, true);
    if (FDesignServer.isEmpty()) {
        const TKeptProperties kept(*this);
        DoAfterConnect();
    }
}

void TSQLQuovaConnection::Disconnect()
{
    if (!FDesignServer.isEmpty()) {
        SetStateBit(stConnected, false);
        return;
    }
    DoBeforeDisconnect();
    Logout();
    SetStateBit(stLoggedIn, false);
    SetStateBit(stConnected, false);
    DoAfterDisconnect();
}

void TSQLQuovaConnection::Loaded()
{
    TComponent::Loaded();
    if (!IsConnectPending())
        return;
    SetConnected(true);
    SetStateBit(stConnectPending, false);
}

void TSQLQuovaConnection::Login(const QString& server, bool designLogin)
{
    QString user = FUserName;
    QString password = FPassword;
    if (designLogin || LoginPrompt()) {
        if (!PromptLogin(server, user, password)) {
            if (designLogin)
                return;
            RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NOT_LOGGED_IN, this));
        }
        if (!designLogin)
            FUserName = user;
    }
    AllocHandle();
    SetStateBit(stServerDown, false);
    bool connected = false;
    try {
        const int connectError = cd_connect(FHandle, server, 0);
        if (connectError)
            RaiseSQLQuova(TSQLQuovaError::CreateCallErr(this, QStringLiteral("cd_connect"), connectError, this));
        connected = true;
        // The reader connects beside the login; its warm-up waits for the
        // application's search path.
        Check(cd_Set_connect_ahead(FHandle, FReaderAhead && !designLogin), QStringLiteral("Set_connect_ahead"));
        LoginAs(user, password);
        if (designLogin)
            FDesignServer = server;
        else
            SetStateBit(stLoggedIn, true);
        if (!FApplication.isEmpty())
            ChangeApplication(FApplication);
        ForEach(FAttached, [](ISQLQuovaAttached* item) { item->ConnectionLoggedIn(); });
        ForEach(FEventActions, [](ISQLQuovaEventAction* action) { action->ConnectionLoggedIn(); });
        if (OnProgress || OverridesDoProgress())
            UpdateProgressCallback(OnProgress);
    } catch (const std::exception& e) {
        if (connected && !IsLoggedIn(this))
            cd_disconnect(FHandle);
        if (!IsDesigning() || !ShowDesignError)
            throw;
        ShowDesignError(e);
    }
}

void TSQLQuovaConnection::LoginAhead() const
{
    if (!LoginPrompt())
        cd_Login_ahead(FServerName, FUserName, FPassword);
}

void TSQLQuovaConnection::LoginAs(const QString& user, QString password)
{
    while (cd_Login(FHandle, user, password)) {
        const int error = cd_Sz_error(FHandle);
        if (error != KSE_PASSWORD_EXPIRED || !DoPasswordExpired(user, password))
            RaiseKernelError(error, QStringLiteral("Login"));
    }
    Check(cd_Set_progress_report_modulus(FHandle, FProgressModulus), QStringLiteral("Set_progress_report_modulus"));
}

void TSQLQuovaConnection::AllocHandle()
{
    if (FHandle)
        return;
    FHandle = cdp_alloc();
    if (!FHandle)
        throw std::bad_alloc();
    FHandleId = TSQLQuovaKernelErrors::Instance().Register(FHandle);
}

void TSQLQuovaConnection::FreeHandle()
{
    if (!FHandle)
        return;
    // The progress list maps handles to connections: it goes with the handle.
    std::erase(ProgressList(), this);
    TSQLQuovaKernelErrors::Instance().Unregister(FHandleId);
    cdp_free(FHandle);
    FHandle = nullptr;
    FHandleId = 0;
}

void TSQLQuovaConnection::Logout()
{
    ForEach(FAttached, [](ISQLQuovaAttached* item) { item->ConnectionLogout(); });
    ForEach(FEventActions, [](ISQLQuovaEventAction* action) { action->Deactivate(); });
    if (FHandle) {
        cd_Logout(FHandle);
        cd_disconnect(FHandle);
    }
    FreeHandle();
    FRoutineParams.Clear();
    SetStateBit(stInTransaction, false);
}

void TSQLQuovaConnection::ChangeApplication(const QString& name)
{
    if (BeforeSetApplication)
        BeforeSetApplication(this);
    FApplication = name;
    if (IsLoggedIn(this)) {
        QString selected = name;
        tobjnum appl = NOOBJECT;
        if (IsDesigning() && !selected.isEmpty()
            && cd_Find_object(FHandle, selected, CATEG_APPL, appl))
            selected = ChosenDesignObject(1, this, selected);
        ForEach(FAttached, [](ISQLQuovaAttached* item) { item->ApplicationChanging(); });
        if (!selected.isEmpty()) {
            const bool failed = cd_Set_application_ex(FHandle, selected, 0);
            if (failed && !IsDesigning())
                RaiseCallError(this, QStringLiteral("Set_application"));
            if (!failed && !FProject.isEmpty())
                OpenProject();
            // One action reaches the connection's event thread for all of them.
            if (!FEventActions.empty())
                FEventActions.front()->ApplicationChanged();
        }
    }
    if (AfterSetApplication)
        AfterSetApplication(this);
}

void TSQLQuovaConnection::SetDesignServer(const QString& name)
{
    if (!IsDesigning() || SameObjectName(name, FDesignServer))
        return;
    try {
        if (IsLoggedIn(this)) {
            Logout();
            FDesignServer.clear();
            SetStateBit(stLoggedIn, false);
            if (name.isEmpty() && !FServerName.isEmpty() && GetConnected())
                Login(FServerName, false);
        }
        if (name.isEmpty())
            return;
        TServerProfile profile;
        const QString server = TServerRegistry::Find(name, profile) ? name : ChosenDesignObject(0, this, name);
        if (!server.isEmpty())
            Login(server, true);
    } catch (const std::exception& e) {
        FDesignServer.clear();
        if (!ShowDesignError)
            throw;
        ShowDesignError(e);
    }
}

void TSQLQuovaConnection::SetServerDown()
{
    if (IsServerDown())
        return;
    SetStateBit(stServerDown, true);
    DoServerDown();
}

void TSQLQuovaConnection::RaiseCallError(const TPersistent* component, const QString& routine)
{
    const int error = LastError();
    if (error == KSE_CONNECTION_LOST)
        SetServerDown();
    RaiseSQLQuova(TSQLQuovaError::CreateCallErr(component, routine, error, this));
}

void TSQLQuovaConnection::RaiseKernelError(int number, const QString& routine)
{
    if (number == KSE_CONNECTION_LOST)
        SetServerDown();
    RaiseSQLQuova(TSQLQuovaError::CreateCallErr(this, routine, number, this));
}

void TSQLQuovaConnection::RaiseLastError(const TPersistent* component)
{
    if (LastError() == KSE_CONNECTION_LOST)
        SetServerDown();
    RaiseSQLQuova(TSQLQuovaError::CreateLast(component, this));
}

QString TSQLQuovaConnection::Literal(const TPersistent* component, int type, quint32 spec, const void* value)
{
    QString literal;
    if (cd_convert_to_SQL_literal(LiveHandle(), literal, value, type, spec))
        RaiseCallError(component, QStringLiteral("convert_to_SQL_literal"));
    return literal;
}

QString TSQLQuovaConnection::TextLiteral(const TPersistent* component, const QString& text)
{
    // The kernel writes an empty text as NULL, the platform's only empty
    // text; a condition on an empty text still compares with one.
    if (text.isEmpty())
        return DialectText::StringLiteral(text);
    const QByteArray value = text.toUtf8() + '\0';
    return Literal(component, KT_STRING, static_cast<quint32>(value.size()), value.constData());
}

cdp_t TSQLQuovaConnection::LiveHandle()
{
    if (!FHandle)
        RaiseSQLQuova(TSQLQuovaError::Create(this, CDK_NOT_CONNECTED, this));
    return FHandle;
}

void TSQLQuovaConnection::Check(bool failed, const QString& routine)
{
    if (failed)
        RaiseCallError(this, routine);
}

void TSQLQuovaConnection::SQLExecute(const QString& text, quint32* result)
{
    uint32_t results[SQL_RESULT_COUNT] = {};
    if (result)
        *result = 0;
    if (cd_SQL_execute(LiveHandle(), text, results)) {
        // A text run unprepared reports the kernel's own text.
        if (text.startsWith(QChar(0xDC)))
            RaiseLastError(this);
        RaiseCallError(this, QStringLiteral("SQL_execute"));
    }
    if (result)
        *result = results[0];
}

void TSQLQuovaConnection::SQLDrop(quint32& statement)
{
    Check(cd_SQL_drop(LiveHandle(), statement), QStringLiteral("SQL_drop"));
    statement = 0;
}

int TSQLQuovaConnection::OpenCursorDirect(const QString& select)
{
    tcursnum cursor = 0;
    Check(cd_Open_cursor_direct(LiveHandle(), select, cursor), QStringLiteral("Open_cursor_direct"));
    return cursor;
}

bool TSQLQuovaConnection::CloseCursor(int cursor)
{
    return !FHandle || cd_Close_cursor(FHandle, cursor);
}

int TSQLQuovaConnection::RecCount(int number)
{
    trecnum count = 0;
    Check(cd_Rec_cnt(LiveHandle(), number, count), QStringLiteral("Rec_cnt"));
    return count;
}

void TSQLQuovaConnection::DeleteRecord(int number, int record)
{
    Check(cd_Delete(LiveHandle(), number, record), QStringLiteral("Delete"));
}

bool TSQLQuovaConnection::ReadInd(int number, int record, int column, int element, void* buffer, int size)
{
    if (!cd_Read_ind(LiveHandle(), number, record, column, element, buffer, size))
        return true;
    const int error = LastError();
    if (error != KSE_NO_RECORD)
        RaiseKernelError(error, QStringLiteral("Read_ind"));
    return false;
}

void TSQLQuovaConnection::WriteInd(int number, int record, int column, int element, const void* value, int size)
{
    Check(cd_Write_ind(LiveHandle(), number, record, column, element, value, size), QStringLiteral("Write_ind"));
}

quint32 TSQLQuovaConnection::ReadLen(int number, int record, int column, int element)
{
    uint32_t length = 0;
    Check(cd_Read_len(LiveHandle(), number, record, column, element, length), QStringLiteral("Read_len"));
    return length;
}

quint32 TSQLQuovaConnection::ReadVar(int number, int record, int column, int element, quint32 offset,
                                     quint32 length, void* buffer)
{
    uint32_t count = 0;
    Check(cd_Read_var(LiveHandle(), number, record, column, element, offset, length, buffer, count),
          QStringLiteral("Read_var"));
    return count;
}

void TSQLQuovaConnection::WriteLen(int number, int record, int column, int element, quint32 length)
{
    Check(cd_Write_len(LiveHandle(), number, record, column, element, length), QStringLiteral("Write_len"));
}

void TSQLQuovaConnection::WriteVar(int number, int record, int column, int element, quint32 offset, quint32 length,
                                   const void* buffer)
{
    Check(cd_Write_var(LiveHandle(), number, record, column, element, offset, length, buffer),
          QStringLiteral("Write_var"));
}

void TSQLQuovaConnection::Attach(ISQLQuovaAttached* item)
{
    if (std::find(FAttached.begin(), FAttached.end(), item) == FAttached.end())
        FAttached.push_back(item);
}

void TSQLQuovaConnection::Detach(ISQLQuovaAttached* item)
{
    std::erase(FAttached, item);
}

void TSQLQuovaConnection::AddEventAction(ISQLQuovaEventAction* action)
{
    if (std::find(FEventActions.begin(), FEventActions.end(), action) == FEventActions.end())
        FEventActions.push_back(action);
}

void TSQLQuovaConnection::RemoveEventAction(ISQLQuovaEventAction* action)
{
    std::erase(FEventActions, action);
}

void TSQLQuovaConnection::DoProgress(quint32 num0, quint32 num1)
{
    if (OnProgress)
        OnProgress(this, num0, num1);
}

void TSQLQuovaConnection::DoServerDown()
{
    if (OnServerDown)
        OnServerDown(this);
}

void TSQLQuovaConnection::DoBeforeConnect()
{
    if (BeforeConnect)
        BeforeConnect(this);
}

void TSQLQuovaConnection::DoAfterConnect()
{
    if (AfterConnect)
        AfterConnect(this);
}

void TSQLQuovaConnection::DoBeforeDisconnect()
{
    if (BeforeDisconnect)
        BeforeDisconnect(this);
}

void TSQLQuovaConnection::DoAfterDisconnect()
{
    if (AfterDisconnect)
        AfterDisconnect(this);
}

bool TSQLQuovaConnection::DoPasswordExpired(const QString& user, QString& password)
{
    return PasswordExpired && PasswordExpired(this, user, password);
}

void TSQLQuovaConnection::StartTransaction(bool readOnly)
{
    Check(cd_Start_transaction(LiveHandle(), readOnly), QStringLiteral("Start_transaction"));
    SetStateBit(stInTransaction, true);
    FReadOnlyTransaction = readOnly;
}

void TSQLQuovaConnection::Commit()
{
    Check(cd_Commit(LiveHandle()), QStringLiteral("Commit"));
    SetStateBit(stInTransaction, false);
}

void TSQLQuovaConnection::CommitUnlocking(tobjnum cursor, trecnum record)
{
    Check(cd_Commit_write_unlock_record(LiveHandle(), cursor, record), QStringLiteral("Commit"));
    SetStateBit(stInTransaction, false);
}

void TSQLQuovaConnection::Rollback()
{
    Check(cd_Roll_back(LiveHandle()), QStringLiteral("Roll_back"));
    SetStateBit(stInTransaction, false);
}

tobjnum TSQLQuovaConnection::FindObject(const QString& name, tcateg category, bool raiseAlways)
{
    tobjnum objnum = NOOBJECT;
    if (!cd_Find_object(LiveHandle(), name, category, objnum))
        return objnum;
    const int error = LastError();
    if (error != KSE_OBJECT_NOT_FOUND || raiseAlways)
        RaiseKernelError(error, QStringLiteral("Find_object"));
    return NOOBJECT;
}

tobjnum TSQLQuovaConnection::FindObjectById(const WBUUID& uuid, tcateg category)
{
    tobjnum objnum = NOOBJECT;
    Check(cd_Find_object_by_id(LiveHandle(), uuid, category, objnum), QStringLiteral("Find_object_by_id"));
    return objnum;
}

QString TSQLQuovaConnection::WhoAmI()
{
    QString name;
    if (cd_Who_am_I(LiveHandle(), name) || name.isEmpty())
        RaiseCallError(this, QStringLiteral("Who_am_I"));
    return name;
}

bool TSQLQuovaConnection::AmIDbAdmin()
{
    return GetConnected() && cd_Am_I_db_admin(LiveHandle());
}

bool TSQLQuovaConnection::AmIConfigAdmin()
{
    return GetConnected() && cd_Am_I_config_admin(LiveHandle());
}

bool TSQLQuovaConnection::AmISecurityAdmin()
{
    return GetConnected() && cd_Am_I_security_admin(LiveHandle());
}

int TSQLQuovaConnection::ClientNumber()
{
    return cd_Client_number(FHandle);
}

tobjnum TSQLQuovaConnection::CreateUser(const QString& logName, const QString& firstName, const QString& initials,
                                        const QString& surname, const QString& identification, const WBUUID* uuid,
                                        const QString& password)
{
    tobjnum objnum = NOOBJECT;
    Check(cd_Create_user(LiveHandle(), logName, firstName, initials, surname, identification, uuid, password, objnum),
          QStringLiteral("Create_user"));
    return objnum;
}

void TSQLQuovaConnection::SetPassword(const QString& userName, const QString& newPassword)
{
    Check(cd_Set_password(LiveHandle(), userName, newPassword), QStringLiteral("Set_password"));
}

bool TSQLQuovaConnection::GetGroupRole(tobjnum subject, tobjnum groupOrRole, tcateg category)
{
    uint32_t member = 0;
    Check(cd_GetSet_group_role(LiveHandle(), subject, groupOrRole, category, 1, member),
          QStringLiteral("cd_GetSet_group_role"));
    return member != 0;
}

void TSQLQuovaConnection::SetGroupRole(tobjnum subject, tobjnum groupOrRole, tcateg category, bool member)
{
    uint32_t flag = member ? 1 : 0;
    Check(cd_GetSet_group_role(LiveHandle(), subject, groupOrRole, category, 0, flag),
          QStringLiteral("cd_GetSet_group_role"));
}

void TSQLQuovaConnection::GetSetPrivils(tobjnum subject, tcateg subjectCategory, int objectFlag, tobjnum object,
                                        int get, QByteArray& privils)
{
    Check(cd_GetSet_privils(LiveHandle(), subject, subjectCategory, objectFlag, object, get, privils),
          QStringLiteral("GetSet_privils"));
}

namespace {

void SetPrivilegeBit(QByteArray& privils, int byte, char bit, bool on)
{
    if (privils.size() <= byte)
        privils.resize(byte + 1, '\0');
    privils[byte] = on ? char(privils[byte] | bit) : char(privils[byte] & ~bit);
}

} // namespace

void TSQLQuovaConnection::SetPrivils(const QString& subjectName, tcateg subjectCategory, int rights,
                                     tcateg objectCategory, const QString& objectName)
{
    const tobjnum subject = FindObject(subjectName, subjectCategory, true);
    const tobjnum object = FindObject(objectName, objectCategory, true);
    const int objectFlag = objectCategory != CATEG_TABLE ? 1 : 0;
    QByteArray privils;
    GetSetPrivils(subject, subjectCategory, objectFlag, object, 1, privils);
    SetPrivilegeBit(privils, 0, 0x08, rights & 0x10);
    SetPrivilegeBit(privils, 0, char(0x80), rights & 0x100);
    SetPrivilegeBit(privils, 2, 0x04, rights & 0x01);
    SetPrivilegeBit(privils, 2, 0x08, rights & 0x02);
    GetSetPrivils(subject, subjectCategory, objectFlag, object, 0, privils);
}

QString TSQLQuovaConnection::GetPropertyValue(const QString& owner, const QString& name)
{
    QString value;
    Check(cd_Get_property_value(LiveHandle(), owner, name, 0, value), QStringLiteral("Get_property_value"));
    return value;
}

QString TSQLQuovaConnection::GetPropertyValueEx(const QString& owner, const QString& name, int index)
{
    QString value;
    if (!cd_Get_property_value(LiveHandle(), owner, name, index, value))
        return value;
    const int error = LastError();
    if (error != KSE_NO_PROPERTY)
        RaiseKernelError(error, QStringLiteral("Get_property_value"));
    return {};
}

void TSQLQuovaConnection::SetPropertyValue(const QString& owner, const QString& name, const QString& value)
{
    SetPropertyValueEx(owner, name, value, 0);
}

void TSQLQuovaConnection::SetPropertyValueEx(const QString& owner, const QString& name, const QString& value,
                                             int index)
{
    Check(cd_Set_property_value(LiveHandle(), owner, name, index, value), QStringLiteral("Set_property_value"));
}

int TSQLQuovaConnection::GetServerInfo(int item)
{
    int value = 0;
    Check(cd_Get_server_info(LiveHandle(), item, value), QStringLiteral("Get_server_info"));
    return value;
}

void TSQLQuovaConnection::GetInfo(TCdInfo& info)
{
    Check(cd_Get_info(LiveHandle(), info), QStringLiteral("Get_info"));
}

bool TSQLQuovaConnection::GetApplInfo(const WBUUID& uuid, QString& name, QString& owner)
{
    return cd_Get_appl_info(LiveHandle(), uuid, name, owner);
}

void TSQLQuovaConnection::ImportApplEx(const QString& fileName, const QString& newName, int flags)
{
    if (!Import_appl_ex(LiveHandle(), fileName, flags, newName))
        RaiseCallError(this, QStringLiteral("Import_appl_ex"));
}

bool TSQLQuovaConnection::ImportApplParam(const TImportApplParam& param)
{
    return Import_appl_param(LiveHandle(), param);
}

bool TSQLQuovaConnection::ExportApplParam(const TExportApplParam& param)
{
    return Export_appl_param(LiveHandle(), param);
}

void TSQLQuovaConnection::GetSetFilBlocks(int value, TFilBlocks& block)
{
    Check(cd_GetSet_fil_blocks(LiveHandle(), value, block), QStringLiteral("GetSet_fil_blocks"));
}

void TSQLQuovaConnection::CompactDatabase(int value)
{
    Check(cd_Compact_database(LiveHandle(), value), QStringLiteral("Compact_database"));
}

void TSQLQuovaConnection::CDROM()
{
    Check(cd_CD_ROM(LiveHandle()), QStringLiteral("cd_CD_ROM"));
}

void TSQLQuovaConnection::DatabaseIntegrity(bool repair, TDatabaseIntegrityCounters& counters)
{
    const auto counter = [&counters](int i) { return counters.Count[i] ? &counters.Counters[i] : nullptr; };
    // The kernel takes the fifth counter third.
    Check(cd_Database_integrity(LiveHandle(), repair, counter(0), counter(1), counter(4), counter(2), counter(3)),
          QStringLiteral("Database_integrity"));
}

namespace {

bool IsSelectText(const QString& text)
{
    static const QRegularExpression select(QStringLiteral("^SELECT[ \\t\\r\\n]"),
                                           QRegularExpression::CaseInsensitiveOption);
    return select.match(text).hasMatch();
}

// A SELECT of every column of a named object, the name (optionally
// "application.name") quoted part by part so that it stays a name; empty for
// a text that is no such name.
QString SelectAllFrom(const QString& name)
{
    const QStringList parts = name.split(u'.');
    if (parts.size() > 2)
        return {};
    QStringList quoted;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.contains(u'`'))
            return {};
        quoted << DialectText::QuotedName(part);
    }
    return QStringLiteral("SELECT * FROM ") + quoted.join(u'.');
}

} // namespace

d_table* TSQLQuovaConnection::GetTableDescriptor(const QString& text, tcateg category)
{
    const QString routine = QStringLiteral("get_table_d");
    tobjnum number = NOOBJECT;
    bool opened = false;
    if (category == CATEG_CURSOR || IsSelectText(text)) {
        number = OpenCursorDirect(text);
        opened = true;
    } else {
        number = FindObject(text, category, false);
        if (number == NOOBJECT)
            number = FindObject(text, CATEG_VIEW, false);
        if (number == NOOBJECT) {
            const QString select = SelectAllFrom(text);
            if (select.isEmpty())
                RaiseKernelError(KSE_OBJECT_NOT_FOUND, routine);
            number = OpenCursorDirect(select);
            opened = true;
            category = CATEG_CURSOR;
        }
    }
    d_table* descriptor = cd_get_table_d(FHandle, number, category);
    // Closing the cursor would clear the failure's number.
    const int error = descriptor ? 0 : LastError();
    if (opened)
        CloseCursor(number);
    if (!descriptor)
        RaiseKernelError(error, routine);
    return descriptor;
}

void TSQLQuovaConnection::SetProjectVariable(const QString& name, const QVariant& value)
{
    auto* address = static_cast<uchar*>(cd_Get_var_address(LiveHandle(), name));
    if (!address)
        RaiseSQLQuova(TSQLQuovaError::CreateFmt(this, {name}, CDK_NO_PROJECT_VARIABLE, this));
    int size = 0;
    const int type = Var_type_info(FHandle, name, size);
    if (!VariantToQuova(type, address, size, value))
        RaiseSQLQuova(TSQLQuovaError::CreateFmt(this, {name}, CDK_PROJECT_VALUE, this));
}

quint32 TSQLQuovaConnection::LargeValueLength(int number, int record, int column, int element)
{
    uint32_t length = 0;
    if (cd_Read_len(LiveHandle(), number, record, column, element, length) && LastError() != KSE_NO_DATA)
        RaiseCallError(this, QStringLiteral("Read_len"));
    return length;
}

QByteArray TSQLQuovaConnection::ReadVarAlloc(int number, int record, quint32& length, int column, int element)
{
    const quint32 total = LargeValueLength(number, record, column, element);
    QByteArray value(qsizetype(total), Qt::Uninitialized);
    length = total ? ReadVar(number, record, column, element, 0, total, value.data()) : 0;
    value.truncate(qsizetype(length)); // a zero byte follows, as in every QByteArray
    return value;
}

namespace {

constexpr qint64 MaxTransfer = 2 * 1024 * 1024;
constexpr qint64 MinTransfer = 4 * 1024;

// A transfer buffer for a value of the length: at most 2 MiB, halved while
// memory is short, never below 4 KiB.
std::unique_ptr<char[]> TransferBuffer(qint64 length, qint64& size)
{
    for (size = std::clamp(length, MinTransfer, MaxTransfer);; size /= 2) {
        if (std::unique_ptr<char[]> buffer{new (std::nothrow) char[size_t(size)]})
            return buffer;
        if (size / 2 < MinTransfer)
            throw std::bad_alloc();
    }
}

[[noreturn]] void RaiseFileError(const QString& fileName)
{
    throw ESysException(SYS_FILE, {fileName});
}

} // namespace

void TSQLQuovaConnection::ReadVarToFile(const QString& fileName, int number, int record, int column, int element)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        RaiseFileError(fileName);
    const quint32 length = LargeValueLength(number, record, column, element);
    qint64 size = 0;
    const std::unique_ptr<char[]> buffer = TransferBuffer(length, size);
    for (quint32 offset = 0; offset < length;) {
        const quint32 count = ReadVar(number, record, column, element, offset,
                                      quint32(std::min<qint64>(size, length - offset)), buffer.get());
        // The value shrank meanwhile: the file holds all there is.
        if (count == 0)
            break;
        if (file.write(buffer.get(), count) != qint64(count))
            RaiseFileError(fileName);
        offset += count;
    }
    if (!file.flush())
        RaiseFileError(fileName);
}

void TSQLQuovaConnection::WriteVarFromFile(const QString& fileName, int number, int record, int column, int element)
{
    // Linux has no mode that denies others writing: a file that shrinks while
    // it is read fails instead of leaving part of the value.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        RaiseFileError(fileName);
    const qint64 fileSize = file.size();
    if (fileSize > qint64(UINT32_MAX))
        RaiseFileError(fileName);
    qint64 size = 0;
    const std::unique_ptr<char[]> buffer = TransferBuffer(fileSize, size);
    quint32 offset = 0;
    while (offset < fileSize) {
        const qint64 read = file.read(buffer.get(), std::min<qint64>(size, fileSize - offset));
        if (read <= 0)
            RaiseFileError(fileName);
        WriteVar(number, record, column, element, offset, quint32(read), buffer.get());
        offset += quint32(read);
    }
    WriteLen(number, record, column, element, offset);
}

void TSQLQuovaConnection::SetOnProgress(TOnProgressEvent handler)
{
    OnProgress = std::move(handler);
    if (FState & stLoggedIn)
        UpdateProgressCallback(OnProgress);
}

void TSQLQuovaConnection::UpdateProgressCallback(const TOnProgressEvent& handler)
{
    std::vector<TSQLQuovaConnection*>& list = ProgressList();
    if (handler || OverridesDoProgress()) {
        if (std::find(list.begin(), list.end(), this) == list.end())
            list.push_back(this);
        Set_progress_callback(LiveHandle(), &TSQLQuovaConnection::ProgressCallback);
        return;
    }
    std::erase(list, this);
    if (FHandle)
        Set_progress_callback(FHandle, nullptr);
}

void TSQLQuovaConnection::ProgressCallback(cdp_t cdp, uint32_t num0, uint32_t num1)
{
    const std::vector<TSQLQuovaConnection*>& list = ProgressList();
    const auto it = std::find_if(list.begin(), list.end(), [cdp](const TSQLQuovaConnection* c) { return c->FHandle == cdp; });
    if (it == list.end())
        return;
    try {
        (*it)->DoProgress(num0, num1);
    } catch (...) {
        // A report cannot stop the kernel call it comes from halfway.
    }
}

bool SQLQuovaAskNewPassword(TSQLQuovaConnection*, const QString& user, QString& password)
{
    QString entered;
    if (!TAppContext::Current().UserInteraction().PasswordExpiredPrompt(user, entered))
        return false;
    password = entered;
    return true;
}

TKeptProperties::TKeptProperties(const TSQLQuovaConnection& connection) : FConnection(connection)
{
    if (FConnection.Handle())
        cd_Keep_properties(FConnection.Handle(), true);
}

// The handle of the end: a connection that logged out meanwhile has none.
TKeptProperties::~TKeptProperties()
{
    if (FConnection.Handle())
        cd_Keep_properties(FConnection.Handle(), false);
}
