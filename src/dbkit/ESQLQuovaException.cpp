/*
 * Builds the exceptions of the database components and of system calls, with Czech messages. A
 * TSQLQuovaError says what failed; RaiseSQLQuova turns it into an ESQLQuovaException, whose
 * constructor copies the server's error contexts, composes the message and records the failed
 * component. The getters then describe one context level, chosen by SetContextLevel, and ask the
 * kernel for object names as needed. ESysException is separate: it joins a message from its own
 * table with a system error code.
 */
#include "dbkit/ESQLQuovaException.h"

#include "kernel/KernelRecords.h"

#include <cerrno>
#include <cstring>
#include <map>

namespace {

// The placeholders are filled by position, so the arguments given to CreateFmt must follow the
// order of the text: CDK_PARAM_TYPE takes the number, the parameter name and the type name. A
// number that is not in the table gives an empty text.
const std::map<int, const char16_t*> Messages{
    {CDK_NO_CONNECTION, u"Komponenta nemá nastavenou vlastnost Connection"},
    {CDK_NOT_CONNECTED, u"Aplikace není připojena k databázovému serveru"},
    {CDK_NO_SERVER_NAME, u"Komponenta nemá nastavenou vlastnost ServerName"},
    {CDK_NOT_LOGGED_IN, u"Uživatel se nepřihlásil"},
    {CDK_NO_APPLICATION, u"Není nastavena databázová aplikace"},
    {CDK_NO_COMMAND_TEXT, u"Komponenta nemá nastavenou vlastnost CommandText"},
    {CDK_NO_PROC_NAME, u"Není nastaveno jméno uložené procedury"},
    {CDK_COLUMN_TYPE, u"Sloupec %s má nepodporovaný typ %s"},
    {CDK_PARAM_TYPE, u"Parametr č. %d  %s má nepodporovaný typ %s"},
    {CDK_JOIN_TOO_COMPLEX, u"Dotaz je pro vkádání nových záznamů příliš složitý"},
    {CDK_MASTER_DETAIL_FIELDS, u"Počet sloupců v specifikovaných vlastností MasterFields se liší od počtu sloupců specifikovaných v DetailFields"},
    {CDK_LOCATE_VALUES, u"Počet jmen sloupců ve funkci Locate se liší od počtu hodnot sloupců"},
    {CDK_BLOB_TOO_LARGE, u"BLOB je příliš velký"},
    {CDK_NOT_EDITING, u"DataSet není v editačním módu"},
    {CDK_RECORD_NOT_FOUND, u"Záznam nenalezen"},
    {CDK_LOCK_FAILED, u"Nepodařilo se zamknout aktuální záznam"},
    {CDK_NO_EVENT_NAME, u"Komponenta nemá nastavenou vlastnost EventName"},
    {CDK_EVENT_THREAD_BUSY, u"Vlákno obsluhující události je zaneprázdněné"},
    {CDK_NAME_TOO_LONG, u"Jméno objektu je příliš dlouhé"},
    {CDK_PARAM_TOO_LONG, u"Parametr č. %d %s je příliš dlouhý"},
    {CDK_SERVER_NOT_REGISTERED, u"Server tohoto jména není zaregistrovaný"},
    {CDK_NO_RECORD_KEY, u"Není k dispozici unikatní identifikace záznamu"},
    {CDK_PARAM_NAME_TOO_LONG, u"Jméno parametru č. %d %s je delši než 18 znaků"},
    {CDK_NO_PROJECT_VARIABLE, u"Proměnná projektu %s neni definovaná"},
    {CDK_PROJECT_VALUE, u"Chybný typ nebo délka hodnoty proměnné projektu %s"},
    {CDK_TIMESTAMP_RANGE, u"Hodnota je mimo rozsah typu Timestamp"},
    {CDK_PARAM_VALUE, u"Parametr č. %d  %s má chybnou hodnotu"},
    {CDK_ODBC_CONNECT, u"Nezdařilo se připojení na ODBC zdroj dat"},
    {CDK_TRANSFER_SYNTAX, u"Syntaktická chyba v popisu přenosu dat"},
    {CDK_NO_DATASET, u"Komponenta není napojena na dataset"},
    {CDK_CONDITION_EXISTS, u"Podmínka %s už v seznamu existuje"},
    {CDK_COLUMN_NAME, u"Chybné jméno sloupce"},
};

const std::map<int, const char16_t*> SysMessages{
    {SYS_REGISTRY_READ, u"Chyba čtení z registrační databáze"},
    {SYS_REGISTRY_WRITE, u"Chyba zápisu do registrační databáze"},
    {SYS_SERVICE_MANAGER, u"Chyba při volání správce NT služeb"},
    {SYS_LOAD_LIBRARY, u"Nepodařilo se natáhnout dynamickou knihovnu %s"},
    {SYS_LIBRARY_FUNCTION, u"Nepodařilo se najít funkci %s v dynamické knihovně %s"},
    {SYS_DIAL_UP, u"Chyba služeb pro telefonické připojení sítě"},
    {SYS_ODMA, u"Chyba ODMA - při volání funkce %s došlo k chybě"},
    {SYS_COMMAND, u"Nepodařilo se provést příkaz %s"},
    {SYS_SHELL, u"Chyba při spouštění shellu"},
    {SYS_FILE, u"Chyba při práci se souborem"},
    {SYS_NETAPI, u"Chyba při volání služeb NetApi"},
    {SYS_CONFIG_WRITE, u"Chyba při zápisu do konfiguračního souboru QuovaSQL"},
    {SYS_CONFIG_RIGHT, u"Nemáte právo zápisu do konfiguračního souboru QuovaSQL"},
};

QString TableText(const std::map<int, const char16_t*>& table, int number)
{
    const auto it = table.find(number);
    return it == table.end() ? QString() : QString::fromUtf16(it->second);
}

// A system error code as the messages show it: negative ones in hexadecimal.
QString SysCodeText(qint32 code)
{
    // The cast to unsigned shows the two's complement in eight digits: -1 becomes "FFFFFFFF",
    // while 5 stays "5".
    return code < 0 ? QStringLiteral("%1").arg(static_cast<quint32>(code), 8, 16, QChar(u'0')).toUpper()
                    : QString::number(code);
}

QString SysErrorSuffix(qint32 code)
{
    if (code == 0)
        return {};
    QByteArray buffer(256, '\0');
    // Uses the strerror_r that returns a pointer to the text, which need not lie in the buffer; so
    // the returned pointer is read and not the buffer.
    const QString text = QString::fromLocal8Bit(strerror_r(code, buffer.data(), buffer.size()));
    return QStringLiteral("\r\n") + text.left(256) + QStringLiteral(" (") + SysCodeText(code) + u')';
}

// Object categories and system tables of the kernel.
constexpr int CategTable = 0;
constexpr int CategUser = 1;
constexpr int CategProcedure = 16;
constexpr int CategTrigger = 17;
constexpr int LastSystemTable = 6;
constexpr int NoColumn = 255;
constexpr int NoElement = 65535;
// The server's names run longer than the platform's 31 characters; a name
// cut short would find nothing, or another object.
constexpr int NameCapacity = OBJ_NAME_CAPACITY;

const QString Indent = QStringLiteral("    ");

// Fills "%s" and "%d" of a message in order; "%%" is a percent sign.
QString FormatMessage(const QString& pattern, const QVariantList& args)
{
    // Only "%s" and "%d" use up an argument. A missing argument gives an empty text or 0, surplus
    // ones are ignored, and a lone "%" at the end is kept. "Parametr č. %d %s" with 3 and "X"
    // gives "Parametr č. 3 X".
    QString result;
    int next = 0;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c != u'%' || i + 1 >= pattern.size()) {
            result += c;
            continue;
        }
        const QChar kind = pattern[++i];
        const QVariant arg = next < args.size() ? args[next] : QVariant();
        if (kind == u's') {
            result += arg.toString();
            ++next;
        } else if (kind == u'd') {
            result += QString::number(arg.toLongLong());
            ++next;
        } else {
            result += kind;
        }
    }
    return result;
}

QString ZeroTerminated(const QByteArray& bytes)
{
    // The value may fill its whole length without a terminator; then all bytes are taken.
    const int end = bytes.indexOf('\0');
    return QString::fromUtf8(end < 0 ? bytes : bytes.left(end));
}

TSQLQuovaExceptionClass& RegisteredClass()
{
    // A static inside the function exists from the first call on, so a class can be registered
    // even while other static objects are being initialised. Until then it is empty, which
    // RaiseSQLQuova tests.
    static TSQLQuovaExceptionClass exceptionClass;
    return exceptionClass;
}

} // namespace

ISQLQuovaKernelErrors::~ISQLQuovaKernelErrors() = default;
ISQLQuovaClient::~ISQLQuovaClient() = default;
ISQLQuovaFailedCommand::~ISQLQuovaFailedCommand() = default;

QString SQLQuovaMessage(int number)
{
    return TableText(Messages, number);
}

TSQLQuovaError TSQLQuovaError::Create(const TPersistent* component, int number, TComponent* connection)
{
    return {TKind::Message, component, connection, number, {}, {}};
}

TSQLQuovaError TSQLQuovaError::CreateFmt(const TPersistent* component, const QVariantList& args, int number,
                                         TComponent* connection)
{
    return {TKind::Message, component, connection, number, args, {}};
}

TSQLQuovaError TSQLQuovaError::CreateCall(const TPersistent* component, const QString& routine,
                                          TComponent* connection)
{
    return {TKind::Call, component, connection, 0, {}, routine};
}

TSQLQuovaError TSQLQuovaError::CreateCallErr(const TPersistent* component, const QString& routine, int number,
                                             TComponent* connection)
{
    return {TKind::CallErr, component, connection, number, {}, routine};
}

TSQLQuovaError TSQLQuovaError::CreateLast(const TPersistent* component, TComponent* connection)
{
    return {TKind::Last, component, connection, 0, {}, {}};
}

ESQLQuovaException::ESQLQuovaException(const TSQLQuovaError& error)
    : Exception(QString()), FConnection(error.Connection)
{
    // A null connection, or one that does not implement ISQLQuovaClient, gives neither handle nor
    // kernel. Every later use of FKernel therefore depends on a HasHandle() test.
    if (auto* client = dynamic_cast<ISQLQuovaClient*>(error.Connection)) {
        FClientHandle = client->ClientHandle();
        FKernel = client->KernelErrors();
    }
    // The contexts are copied before anything else is asked of the kernel, so the getters can read
    // them from the exception at any later time.
    ZachytKontext();
    const QString component = ComponentPart(error.Component);
    QString message;
    switch (error.Kind) {
    case TSQLQuovaError::TKind::Message:
        FErrorNum = error.Number;
        FErrorText = FormatMessage(SQLQuovaMessage(error.Number), error.Args);
        message = FErrorText + component;
        break;
    case TSQLQuovaError::TKind::Call:
    case TSQLQuovaError::TKind::CallErr:
        message = QStringLiteral("Chyba QuovaSQL - při volání funkce ") + error.Routine
                + QStringLiteral(" došlo k chybě ");
        // CallErr brings its own number, while Call asks the kernel for the last one. Without a
        // handle a Call message shows no number at all, and neither kind gets the kernel's text.
        if (error.Kind == TSQLQuovaError::TKind::CallErr)
            FErrorNum = error.Number;
        else if (HasHandle())
            FErrorNum = FKernel->SzError(FClientHandle);
        if (error.Kind == TSQLQuovaError::TKind::CallErr || HasHandle())
            message += QString::number(FErrorNum);
        if (HasHandle()) {
            FErrorText = KernelText(FErrorNum);
            if (!FErrorText.isEmpty())
                message += QStringLiteral("\r\n") + FErrorText;
        }
        message += component;
        break;
    case TSQLQuovaError::TKind::Last:
        // The message is the kernel's text alone: the component is recorded for the getters but
        // not shown. Without a handle the message stays empty.
        if (HasHandle()) {
            FErrorNum = FKernel->SzError(FClientHandle);
            FErrorText = KernelText(FErrorNum);
        }
        message = FErrorText;
        break;
    }
    SetMessage(message);
}

ESQLQuovaException::~ESQLQuovaException() = default;

void ESQLQuovaException::AfterCreate()
{
}

const TPersistent* ESQLQuovaException::FailedComponent() const
{
    return FFailedIsComponent ? FFailedComponent.data() : FFailedObject;
}

QString ESQLQuovaException::ComponentPart(const TPersistent* object)
{
    if (!object)
        return {};
    FFailedObject = object;
    // Names and classes are copied as text, so they can still be shown when the component itself
    // is gone.
    FComponentClass = object->ClassName();
    QString part;
    if (auto* component = dynamic_cast<const TComponent*>(object)) {
        FFailedIsComponent = true;
        FFailedComponent = const_cast<TComponent*>(component);
        FComponentName = component->Name();
        if (TComponent* owner = component->Owner()) {
            FOwnerName = owner->Name();
            FOwnerClass = owner->ClassName();
        }
        part = QStringLiteral("\r\n\r\nKomponenta:  ");
    }
    part += FComponentName.isEmpty() ? FComponentClass : FComponentName + QStringLiteral(" (") + FComponentClass + u')';
    // The owner's line appears only when both its name and its class are known; a component
    // without an owner gets none.
    if (!FOwnerName.isEmpty() && !FOwnerClass.isEmpty())
        part += QStringLiteral("\r\nVlastník:          ") + FOwnerName + QStringLiteral(" (") + FOwnerClass + u')';
    return part;
}

QString ESQLQuovaException::KernelText(int number)
{
    QString text;
    // ErrorNumText answers true on success. ReadInd, SQLHostExecute and the ServerErrorContext
    // calls do the opposite: there true means failure.
    return FKernel->ErrorNumText(FClientHandle, number, text) ? text : QString();
}

void ESQLQuovaException::ZachytKontext()
{
    if (!HasHandle())
        return;
    // The kernel keeps a few levels; the bound only guards against a kernel
    // that answers every level.
    for (int level = 0; level < 64; ++level) {
        TUrovenKontextu uroven;
        // Level 0 comes first, and the first level that fails or has type EKT_NO ends the list, so
        // FKontexty has no gaps and its index is the level.
        if (FKernel->ServerErrorContext(FClientHandle, level, uroven.Context) || uroven.Context.Type == EKT_NO)
            break;
        // A level whose text cannot be read is kept with an empty text; GetContextDescription then
        // composes a description from the numbers.
        if (FKernel->ServerErrorContextText(FClientHandle, level, uroven.Text))
            uroven.Text.clear();
        FKontexty.push_back(uroven);
    }
    FMaErrorSuppl = !FKernel->ServerErrorSuppl(FClientHandle, FErrorSuppl);
}

void ESQLQuovaException::SetContextLevel(int level)
{
    FContextLevel = level;
    // The old context is wiped first, so a level out of range leaves type EKT_NO, for which the
    // number getters answer -1 or NoColumn and the name getters that test the type answer an empty
    // text.
    FContext = {};
    if (level >= 0 && level < int(FKontexty.size()))
        FContext = FKontexty[size_t(level)].Context;
    else
        FContext.Type = EKT_NO;
}

quint8 ESQLQuovaException::GetContextType()
{
    // A negative level means that none has been chosen yet; level 0 is then selected. The other
    // getters read FContext as it stands, so call this or SetContextLevel before them.
    if (FContextLevel < 0)
        SetContextLevel(0);
    return FContext.Type;
}

QString ESQLQuovaException::GetContextTypeName() const
{
    switch (FContext.Type) {
    case EKT_TABLE: return QStringLiteral("Tabulka");
    case EKT_INDEX: return QStringLiteral("Index");
    case EKT_PROCEDURE: return QStringLiteral("Procedura");
    case EKT_TRIGGER: return QStringLiteral("Trigger");
    case EKT_SQLSTMT: return QStringLiteral("SQL Příkaz");
    case EKT_LOCK: return QStringLiteral("Zámek");
    case EKT_COMP: return QStringLiteral("Kompilace");
    default: return {};
    }
}

// The meaning of Par depends on the context type. Par[0] is the table for table, index, lock and
// record contexts, and the object itself for procedures and triggers. Par[1] is the record, or the
// index number for an index. Par[2] is the column or the lock type, Par[3] the element or the
// locking user. The type test keeps one meaning from being read as another; -1 says that the value
// does not apply.
int ESQLQuovaException::ParIf(bool matches, int index) const
{
    return matches ? FContext.Par[index] : -1;
}

int ESQLQuovaException::GetTableNum() const
{
    const quint8 t = FContext.Type;
    return ParIf(t == EKT_TABLE || t == EKT_INDEX || t == EKT_LOCK || t == EKT_RECORD, 0);
}

int ESQLQuovaException::GetRecordNum() const
{
    const quint8 t = FContext.Type;
    return ParIf(t == EKT_TABLE || t == EKT_LOCK || t == EKT_RECORD, 1);
}

int ESQLQuovaException::GetColumnNum() const
{
    // Absence is 255 here and not -1, the same value that GetContextDescription tests to leave the
    // column out.
    return FContext.Type == EKT_TABLE ? FContext.Par[2] : NoColumn;
}

int ESQLQuovaException::GetIndexNum() const { return ParIf(FContext.Type == EKT_INDEX, 1); }
int ESQLQuovaException::GetProcNum() const { return ParIf(FContext.Type == EKT_PROCEDURE, 0); }
int ESQLQuovaException::GetTriggerNum() const { return ParIf(FContext.Type == EKT_TRIGGER, 0); }
int ESQLQuovaException::GetLockType() const { return ParIf(FContext.Type == EKT_LOCK, 2); }
int ESQLQuovaException::GetLockUserNum() const { return ParIf(FContext.Type == EKT_LOCK, 3); }

QString ESQLQuovaException::GetTableName()
{
    const quint8 t = FContext.Type;
    const bool hasTable = t == EKT_TABLE || t == EKT_INDEX || t == EKT_LOCK || t == EKT_RECORD;
    return hasTable ? GetObjectName(FContext.Par[0], CategTable) : QString();
}

QString ESQLQuovaException::GetProcName()
{
    return FContext.Type == EKT_PROCEDURE ? GetObjectName(FContext.Par[0], CategProcedure) : QString();
}

QString ESQLQuovaException::GetTriggerName()
{
    return FContext.Type == EKT_TRIGGER ? GetObjectName(FContext.Par[0], CategTrigger) : QString();
}

QString ESQLQuovaException::GetLockUserName()
{
    return FContext.Type == EKT_LOCK ? GetObjectName(FContext.Par[3], CategUser) : QString();
}

QString ESQLQuovaException::GetLockTypeName() const
{
    if (FContext.Type != EKT_LOCK)
        return {};
    // Only a single known value has a name; two of them together, such as 16 + 32 = 48, fall to
    // "Kombinace".
    switch (FContext.Par[2]) {
    case 16: return QStringLiteral("Čtení temp");
    case 32: return QStringLiteral("Přepis temp");
    case 64: return QStringLiteral("Přepis");
    case 128: return QStringLiteral("Čtení");
    default: return QStringLiteral("Kombinace");
    }
}

QString ESQLQuovaException::GetColumnName()
{
    if (!FColumnName.isEmpty() || !HasHandle() || FContext.Par[0] == -1)
        return FColumnName;
    int count = 0;
    QString found;
    // Columns are counted from 1 in the order of enumeration: with Par[2] equal to 3 the third
    // name is taken. The callback answers true to go on and false once the name is found.
    FKernel->EnumAttributes(FClientHandle, FContext.Par[0], [&](const QString& name) {
        if (++count != FContext.Par[2])
            return true;
        found = name;
        return false;
    });
    FColumnName = found.isEmpty() ? QString() : FKernel->DisplayName(found);
    return FColumnName;
}

QString ESQLQuovaException::GetIndexName()
{
    // The empty table name also covers a missing handle, because GetObjectName then returns
    // nothing; the kernel calls below rely on that.
    if (FContext.Type != EKT_INDEX || GetTableName().isEmpty())
        return {};
    const int table = FContext.Par[0];
    // Values are bound, not written into the text.
    std::vector<TSQLQuovaHostValue> vars{
        {QStringLiteral("Name"), TSQLParamDir::Output, 7, NameCapacity, QVariant()},
        {QStringLiteral("TableName"), TSQLParamDir::Input, 7, NameCapacity, BareObjectName(table, CategTable)},
        {QStringLiteral("IndexNum"), TSQLParamDir::Input, 4, 4, FContext.Par[1]},
    };
    QString sql = QStringLiteral(
        "SELECT Constraint_name INTO :>Name FROM _IV_INDICIES WHERE Table_name=:<TableName AND @=:<IndexNum");
    // Tables numbered up to 6 are system tables and have no schema, so the query runs without that
    // condition. For the others an unknown schema ends the search, because a table of the same
    // name in another schema could match.
    if (table > LastSystemTable) {
        const QString schema = GetSchemaName(table, CategTable);
        if (schema.isEmpty())
            return {};
        sql += QStringLiteral(" AND Schema_name=:<SchemaName");
        vars.push_back({QStringLiteral("SchemaName"), TSQLParamDir::Input, 7, NameCapacity, schema});
    }
    if (FKernel->SQLHostExecute(FClientHandle, sql, vars))
        return {};
    // The output variable must stay first in vars, as its value is read back by position.
    return FKernel->DisplayName(vars[0].Value.toString());
}

bool ESQLQuovaException::CachedName(int number, int category, QString& name)
{
    if (!FKernel->CachedObjectName(FClientHandle, category, number, name))
        return false;
    name = FKernel->DisplayName(name);
    return true;
}

QString ESQLQuovaException::ReadName(int number, int category)
{
    // Tables are described in system table 0, users in 2, and procedures and triggers in 1.
    // GetSchemaName makes the same choice, without the users.
    const int systemTable = category == CategTable ? 0 : category == CategUser ? 2 : 1;
    QByteArray value;
    if (FKernel->ReadInd(FClientHandle, systemTable, number, 3, value))
        return {};
    return FKernel->DisplayName(ZeroTerminated(value));
}

QString ESQLQuovaException::BareObjectName(int number, int category)
{
    QString name;
    // Without a handle the name is still empty here, so callers see a missing connection and an
    // unreadable object alike.
    if (!HasHandle() || CachedName(number, category, name))
        return name;
    return ReadName(number, category);
}

QString ESQLQuovaException::GetObjectName(int number, int category)
{
    QString name;
    // A cached name is returned as it is. Only a name read from the system tables gets its schema,
    // as "schema.name", and it stays bare when the schema cannot be found.
    if (!HasHandle() || CachedName(number, category, name))
        return name;
    name = ReadName(number, category);
    if (name.isEmpty())
        return {};
    const QString schema = GetSchemaName(number, category);
    return schema.isEmpty() ? name : schema + u'.' + name;
}

QString ESQLQuovaException::GetSchemaName(int number, int category)
{
    // Users and system tables have no schema: table 6 ends here, table 7 goes on.
    if (!HasHandle() || category == CategUser || (category == CategTable && number <= LastSystemTable))
        return {};
    if (!FSchemaName.isEmpty())
        return FSchemaName;
    QByteArray uuid;
    if (FKernel->ReadInd(FClientHandle, category == CategTable ? 0 : 1, number, 5, uuid))
        return {};
    std::vector<TSQLQuovaHostValue> vars{
        {QStringLiteral("Appl"), TSQLParamDir::Output, 7, NameCapacity, QVariant()},
        {QStringLiteral("uuid"), TSQLParamDir::Input, 10, 12, uuid.left(12)},
    };
    if (FKernel->SQLHostExecute(
            FClientHandle,
            QStringLiteral("SELECT Obj_name INTO :>Appl FROM OBJTAB WHERE APL_UUID=:<uuid AND Category=Chr(CATEG_APPL)"),
            vars))
        return {};
    FSchemaName = FKernel->DisplayName(vars[0].Value.toString());
    return FSchemaName;
}

QString ESQLQuovaException::GetContextText()
{
    return FContextLevel >= 0 && FContextLevel < int(FKontexty.size()) ? FKontexty[size_t(FContextLevel)].Text
                                                                       : QString();
}

QString ESQLQuovaException::ContextTextAfter(const QString& prefix)
{
    const QString text = GetContextText();
    if (!text.startsWith(prefix))
        return {};
    const QString rest = text.mid(prefix.size());
    // The last bracket closes the context text, so brackets inside the value survive: for " [SQL:
    // SELECT a[1]]" the result is "SELECT a[1]". Without a closing bracket the whole rest is
    // returned.
    const int close = rest.lastIndexOf(u']');
    return close < 0 ? rest : rest.left(close);
}

QString ESQLQuovaException::GetKeyValue()
{
    return FContext.Type == EKT_KEY ? ContextTextAfter(QStringLiteral(" [Key ")) : QString();
}

QString ESQLQuovaException::GetContextStatement()
{
    if (FContext.Type == EKT_COMP)
        return ContextTextAfter(QStringLiteral(" [Comp: "));
    if (FContext.Type == EKT_SQLSTMT)
        return ContextTextAfter(QStringLiteral(" [SQL: "));
    return {};
}

QString ESQLQuovaException::GetContextRecord()
{
    if (FContext.Type != EKT_RECORD)
        return {};
    const QString text = ContextTextAfter(QStringLiteral(" [Table "));
    // From " [Table 12, Record 7]" the helper leaves "12, Record 7". The comma is at 2 and the
    // label is 9 characters long, so the result starts at 11 and is "7". Anything else after the
    // first comma gives an empty text.
    const int comma = text.indexOf(u',');
    const QString label = QStringLiteral(", Record ");
    if (comma < 0 || !QStringView(text).mid(comma).startsWith(label))
        return {};
    return text.mid(comma + label.size());
}

QString ESQLQuovaException::GetContextDescription()
{
    // Must come before GetContextText: it selects level 0 when no level has been chosen, and
    // without it the text would be empty.
    const quint8 type = GetContextType();
    const QString text = GetContextText();
    if (!text.isEmpty())
        return text;
    const QString tableAndRecord = QStringLiteral("Tabulka: ") + GetTableName() + Indent
                                 + QStringLiteral("Záznam: ") + QString::number(FContext.Par[1]);
    switch (type) {
    case EKT_TABLE: {
        // The parts after the record are optional. Par values 12, 7, 255 and 65535 give only the
        // table and "Záznam: 7"; a column other than 255 or an element other than 65535 adds its
        // own part.
        QString d = tableAndRecord;
        if (FContext.Par[2] != NoColumn)
            d += Indent + QStringLiteral("Sloupec: ") + GetColumnName();
        if (FContext.Par[3] != NoElement)
            d += Indent + QStringLiteral("Multiatribut: ") + QString::number(FContext.Par[3]);
        return d;
    }
    case EKT_INDEX:
        return QStringLiteral("Tabulka: ") + GetTableName() + Indent + QStringLiteral("Index: ") + GetIndexName();
    case EKT_PROCEDURE: return QStringLiteral("Procedura: ") + GetProcName();
    case EKT_TRIGGER: return QStringLiteral("Trigger: ") + GetTriggerName();
    case EKT_SQLSTMT: return QStringLiteral("SQL příkaz");
    case EKT_LOCK:
        return tableAndRecord + Indent + QStringLiteral("Zámek: ") + GetLockTypeName() + Indent
             + QStringLiteral("Uživatel: ") + GetLockUserName();
    case EKT_RECORD: return tableAndRecord;
    default: return {};
    }
}

QString ESQLQuovaException::GetErrorSuppl()
{
    // The supplement was copied when the exception was made; only its conversion for display still
    // needs the kernel.
    return HasHandle() && FMaErrorSuppl ? FKernel->DisplayName(FErrorSuppl) : QString();
}

QString ESQLQuovaException::GetCommandText() const
{
    // A failed object that is null or does not implement ISQLQuovaFailedCommand has no command
    // text to offer.
    auto* command = dynamic_cast<const ISQLQuovaFailedCommand*>(FailedComponent());
    if (!command)
        return {};
    if (command->IsStoredProc() && FErrorNum >= 1000 && FErrorNum <= 1299) {
        // For a stored procedure with an error from 1000 to 1299, the text after the first empty
        // line of the error message is preferred, at most 1024 characters of it. Without an empty
        // line the component's own text is used.
        const int blank = FErrorText.indexOf(QStringLiteral("\n\n"));
        if (blank >= 0)
            return FErrorText.mid(blank + 2, 1024);
    }
    return command->FailedCommandText();
}

void SetSQLQuovaExceptionClass(TSQLQuovaExceptionClass exceptionClass)
{
    RegisteredClass() = std::move(exceptionClass);
}

void RaiseSQLQuova(const TSQLQuovaError& error)
{
    // A registered class makes the exception itself and returns it as an exception pointer, which
    // must not be null. AfterCreate is not called from here in that case, so the class has to do
    // any such finishing work.
    if (RegisteredClass())
        std::rethrow_exception(RegisteredClass()(error));
    ESQLQuovaException e(error);
    // Runs on the complete object before the throw, so whatever it changes goes out with the
    // exception.
    e.AfterCreate();
    throw e;
}

ESysException::ESysException(int code, const QVariantList& args)
    : Exception(QString()), FCode(code), FSysError(errno)
{
    SetMessage(FormatMessage(TableText(SysMessages, code), args) + SysErrorSuffix(FSysError));
}

ESysException::ESysException(int code, const QVariantList& args, bool useSystemText, qint32 errorCode)
    : Exception(QString()), FCode(code), FSysError(errorCode)
{
    const QString text = FormatMessage(TableText(SysMessages, code), args);
    // With useSystemText the system's own text and the code follow on a new line, and a code of 0
    // adds nothing. Otherwise only the code is appended, even when it is 0.
    SetMessage(useSystemText ? text + SysErrorSuffix(errorCode) : text + u' ' + SysCodeText(errorCode));
}
