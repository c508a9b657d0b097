#include "dbkit/ESQLQuovaException.h"
#include "dbkit/support/FakeKernelErrors.h"
#include "common/QtPrint.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// A failed object that is not a component.
class TPlainThing : public TPersistent {
public:
    QString ClassName() const override { return QStringLiteral("TPlainThing"); }
};

class TStoredProcStub : public TComponent, public ISQLQuovaFailedCommand {
public:
    QString FailedCommandText() const override { return QStringLiteral("CALL P(?)"); }
    bool IsStoredProc() const override { return true; }
};

class ELumraTestException : public ESQLQuovaException {
public:
    using ESQLQuovaException::ESQLQuovaException;
    void AfterCreate() override { afterCreateRan = true; }
    bool afterCreateRan = false;
};

class SQLQuovaExceptionTest : public ::testing::Test {
protected:
    SQLQuovaExceptionTest() : client(&kernel, 7), noHandle(&kernel, 0)
    {
        owner.SetName("DmData");
        query = new TComponent(&owner);
        query->SetName("QryObj");
    }
    ESQLQuovaException WithContext(const TSQLQuovaErrorContext& context)
    {
        kernel.contexts[0] = context;
        ESQLQuovaException e(TSQLQuovaError::CreateCall(nullptr, "cd_SQL_execute", &client));
        e.GetContextType();
        return e;
    }

    FakeKernelErrors kernel;
    FakeClient client;
    FakeClient noHandle;
    TComponent owner;
    TComponent* query;
};

} // namespace

TEST(SQLQuovaMessages, NumbersAndTexts)
{
    struct Case {
        int number;
        const char* text;
    };
    const Case cases[] = {
        {800, "Komponenta nemá nastavenou vlastnost Connection"},
        {808, "Parametr č. %d  %s má nepodporovaný typ %s"},
        {809, "Dotaz je pro vkádání nových záznamů příliš složitý"},
        {819, "Parametr č. %d %s je příliš dlouhý"},
        {822, "Jméno parametru č. %d %s je delši než 18 znaků"},
        {825, "Hodnota je mimo rozsah typu Timestamp"},
        {826, "Parametr č. %d  %s má chybnou hodnotu"},
        {831, "Chybné jméno sloupce"},
        {799, ""},
        {832, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SQLQuovaMessage(c.number), QString::fromUtf8(c.text)) << c.number;
    for (int n = 800; n <= 831; ++n)
        EXPECT_FALSE(SQLQuovaMessage(n).isEmpty()) << n;
}

TEST_F(SQLQuovaExceptionTest, LayerMessagesNameTheComponentAndItsOwner)
{
    ESQLQuovaException e(TSQLQuovaError::Create(query, 805, nullptr));
    EXPECT_EQ(e.ErrorNum(), 805);
    EXPECT_EQ(e.ErrorText(), "Komponenta nemá nastavenou vlastnost CommandText");
    EXPECT_EQ(e.Message(), "Komponenta nemá nastavenou vlastnost CommandText\r\n\r\n"
                           "Komponenta:  QryObj (TComponent)\r\n"
                           "Vlastník:          DmData (TComponent)");
    EXPECT_EQ(e.ComponentName(), "QryObj");
    EXPECT_EQ(e.OwnerClass(), "TComponent");
    EXPECT_EQ(e.ContextLevel(), -1);

    ESQLQuovaException fmt(TSQLQuovaError::CreateFmt(nullptr, {3, "Castka", "ftBlob"}, 808, nullptr));
    EXPECT_EQ(fmt.Message(), "Parametr č. 3  Castka má nepodporovaný typ ftBlob");

    // Unnamed component, no owner.
    TComponent lone;
    EXPECT_EQ(ESQLQuovaException(TSQLQuovaError::Create(&lone, 814, nullptr)).Message(),
              "Záznam nenalezen\r\n\r\nKomponenta:  TComponent");

    // An object that is not a component: its class right after the text.
    TPlainThing thing;
    EXPECT_EQ(ESQLQuovaException(TSQLQuovaError::Create(&thing, 814, nullptr)).Message(),
              "Záznam nenalezenTPlainThing");
}

TEST_F(SQLQuovaExceptionTest, FailedKernelCalls)
{
    kernel.lastError = 131;
    kernel.errorTexts[131] = "Záznam neexistuje";
    kernel.errorTexts[136] = "Záznam je zamčen";

    ESQLQuovaException call(TSQLQuovaError::CreateCall(query, "cd_Read_record", &client));
    EXPECT_EQ(call.ErrorNum(), 131);
    EXPECT_EQ(call.ClientHandle(), 7u);
    EXPECT_EQ(call.Message(), "Chyba QuovaSQL - při volání funkce cd_Read_record došlo k chybě 131\r\n"
                              "Záznam neexistuje\r\n\r\nKomponenta:  QryObj (TComponent)\r\n"
                              "Vlastník:          DmData (TComponent)");

    // Without a connection, or with one without a handle, there is no number.
    for (TComponent* connection : {static_cast<TComponent*>(nullptr), static_cast<TComponent*>(&noHandle)}) {
        ESQLQuovaException bare(TSQLQuovaError::CreateCall(query, "cd_Open_cursor", connection));
        EXPECT_EQ(bare.ErrorNum(), 0);
        EXPECT_TRUE(bare.Message().startsWith(
            "Chyba QuovaSQL - při volání funkce cd_Open_cursor došlo k chybě \r\n\r\nKomponenta:  QryObj"));
    }

    ESQLQuovaException known(TSQLQuovaError::CreateCallErr(nullptr, "cd_Lock", 136, nullptr));
    EXPECT_EQ(known.Message(), "Chyba QuovaSQL - při volání funkce cd_Lock došlo k chybě 136");
    ESQLQuovaException knownText(TSQLQuovaError::CreateCallErr(nullptr, "cd_Lock", 136, &client));
    EXPECT_EQ(knownText.Message(), "Chyba QuovaSQL - při volání funkce cd_Lock došlo k chybě 136\r\nZáznam je zamčen");

    ESQLQuovaException last(TSQLQuovaError::CreateLast(query, &client));
    EXPECT_EQ(last.Message(), "Záznam neexistuje");
    EXPECT_EQ(last.ComponentName(), "QryObj");
}

TEST_F(SQLQuovaExceptionTest, TheRegisteredClassIsRaised)
{
    EXPECT_THROW(RaiseSQLQuova(TSQLQuovaError::Create(nullptr, 801, nullptr)), ESQLQuovaException);
    SetSQLQuovaExceptionClass<ELumraTestException>();
    try {
        RaiseSQLQuova(TSQLQuovaError::Create(query, 801, nullptr));
        ADD_FAILURE();
    } catch (const ELumraTestException& e) {
        EXPECT_TRUE(e.afterCreateRan);
        EXPECT_EQ(e.ErrorNum(), 801);
    }
    SetSQLQuovaExceptionClass(nullptr);
    try {
        RaiseSQLQuova(TSQLQuovaError::Create(nullptr, 801, nullptr));
    } catch (const ELumraTestException&) {
        ADD_FAILURE() << "the default class is back";
    } catch (const ESQLQuovaException&) {
    }
}

TEST_F(SQLQuovaExceptionTest, FailedComponentThatIsGoneReadsAsNull)
{
    auto* gone = new TComponent(&owner);
    ESQLQuovaException e(TSQLQuovaError::Create(gone, 813, nullptr));
    EXPECT_EQ(e.FailedComponent(), gone);
    delete gone;
    EXPECT_EQ(e.FailedComponent(), nullptr);
    EXPECT_EQ(e.GetCommandText(), "");
}

TEST_F(SQLQuovaExceptionTest, ContextNumbersDependOnTheType)
{
    struct Case {
        quint8 type;
        int table, record, column, index, proc, trigger, lockType, lockUser;
        const char* typeName;
    };
    // Parameters are always 11, 22, 33, 44.
    const Case cases[] = {
        {EKT_TABLE, 11, 22, 33, -1, -1, -1, -1, -1, "Tabulka"},
        {EKT_INDEX, 11, -1, 255, 22, -1, -1, -1, -1, "Index"},
        {EKT_PROCEDURE, -1, -1, 255, -1, 11, -1, -1, -1, "Procedura"},
        {EKT_TRIGGER, -1, -1, 255, -1, -1, 11, -1, -1, "Trigger"},
        {EKT_SQLSTMT, -1, -1, 255, -1, -1, -1, -1, -1, "SQL Příkaz"},
        {EKT_LOCK, 11, 22, 255, -1, -1, -1, 33, 44, "Zámek"},
        {EKT_COMP, -1, -1, 255, -1, -1, -1, -1, -1, "Kompilace"},
        {EKT_RECORD, 11, 22, 255, -1, -1, -1, -1, -1, ""},
        {EKT_KEY, -1, -1, 255, -1, -1, -1, -1, -1, ""},
    };
    for (const Case& c : cases) {
        ESQLQuovaException e = WithContext({c.type, {11, 22, 33, 44}});
        EXPECT_EQ(e.ContextLevel(), 0);
        EXPECT_EQ(e.GetTableNum(), c.table) << int(c.type);
        EXPECT_EQ(e.GetRecordNum(), c.record) << int(c.type);
        EXPECT_EQ(e.GetColumnNum(), c.column) << int(c.type);
        EXPECT_EQ(e.GetIndexNum(), c.index) << int(c.type);
        EXPECT_EQ(e.GetProcNum(), c.proc) << int(c.type);
        EXPECT_EQ(e.GetTriggerNum(), c.trigger) << int(c.type);
        EXPECT_EQ(e.GetLockType(), c.lockType) << int(c.type);
        EXPECT_EQ(e.GetLockUserNum(), c.lockUser) << int(c.type);
        EXPECT_EQ(e.GetContextTypeName(), QString::fromUtf8(c.typeName)) << int(c.type);
    }
    // Before the context is read, and when the kernel fails to give it.
    ESQLQuovaException unread(TSQLQuovaError::CreateCall(nullptr, "x", &client));
    EXPECT_EQ(unread.GetTableNum(), -1);
    kernel.contexts.clear();
    EXPECT_EQ(ESQLQuovaException(TSQLQuovaError::CreateCall(nullptr, "x", &client)).GetContextType(), EKT_NO);
    // The context is the one of the failure: what the kernel reports later
    // belongs to another statement.
    EXPECT_EQ(unread.GetContextType(), EKT_KEY);
    EXPECT_EQ(ESQLQuovaException(TSQLQuovaError::CreateCall(nullptr, "x", nullptr)).GetContextDescription(), "");
}

TEST_F(SQLQuovaExceptionTest, DescriptionsComposedFromNames)
{
    kernel.cache[{0, 20}] = "TOBJCT";
    kernel.cache[{1, 5}] = "NOVAK";
    kernel.cache[{16, 40}] = "OBJCT_LOG_EVENT";
    kernel.columns = QStringList{"ID", "NAZEV", "POPIS"};
    struct Case {
        TSQLQuovaErrorContext context;
        const char* description;
    };
    const Case cases[] = {
        {{EKT_TABLE, {20, 9, 2, 65535}}, "Tabulka: Tobjct    Záznam: 9    Sloupec: Nazev"},
        {{EKT_TABLE, {20, 9, 255, 3}}, "Tabulka: Tobjct    Záznam: 9    Multiatribut: 3"},
        {{EKT_PROCEDURE, {40, 0, 0, 0}}, "Procedura: Objct_log_event"},
        {{EKT_SQLSTMT, {0, 0, 0, 0}}, "SQL příkaz"},
        {{EKT_LOCK, {20, 9, 64, 5}}, "Tabulka: Tobjct    Záznam: 9    Zámek: Přepis    Uživatel: Novak"},
        {{EKT_LOCK, {20, 9, 3, 5}}, "Tabulka: Tobjct    Záznam: 9    Zámek: Kombinace    Uživatel: Novak"},
        {{EKT_RECORD, {20, 9, 0, 0}}, "Tabulka: Tobjct    Záznam: 9"},
        {{EKT_KEY, {0, 0, 0, 0}}, ""},
    };
    for (const Case& c : cases) {
        ESQLQuovaException e = WithContext(c.context);
        EXPECT_EQ(e.GetContextDescription(), QString::fromUtf8(c.description));
    }
    // The kernel's own context text wins.
    kernel.contextTexts[0] = " [Key 'ABC']";
    EXPECT_EQ(WithContext({EKT_KEY, {}}).GetContextDescription(), " [Key 'ABC']");
}

TEST_F(SQLQuovaExceptionTest, ContextTextsAreTakenApart)
{
    struct Case {
        quint8 type;
        const char* text;
        const char* key;
        const char* statement;
        const char* record;
    };
    const Case cases[] = {
        {EKT_KEY, " [Key 'A]B']", "'A]B'", "", ""},
        {EKT_SQLSTMT, " [SQL: SELECT 1]", "", "SELECT 1", ""},
        {EKT_COMP, " [Comp: x := 1] ", "", "x := 1", ""},
        {EKT_RECORD, " [Table TOBJCT, Record 17]", "", "", "17"},
        {EKT_RECORD, " [Table TOBJCT; Record 17]", "", "", ""},
        {EKT_SQLSTMT, "[SQL: SELECT 1]", "", "", ""},
    };
    for (const Case& c : cases) {
        kernel.contextTexts[0] = QString::fromUtf8(c.text);
        ESQLQuovaException e = WithContext({c.type, {}});
        EXPECT_EQ(e.GetKeyValue(), QString::fromUtf8(c.key)) << c.text;
        EXPECT_EQ(e.GetContextStatement(), QString::fromUtf8(c.statement)) << c.text;
        EXPECT_EQ(e.GetContextRecord(), QString::fromUtf8(c.record)) << c.text;
    }
}

TEST_F(SQLQuovaExceptionTest, IndexNamesOfSystemAndApplicationTables)
{
    kernel.cache[{0, 3}] = "OBJTAB";
    kernel.records[{0, 20}] = QByteArray("TOBJCT\0\0\0", 9);
    kernel.uuids[{0, 20}] = QByteArray(12, '\x5a');
    const QString schemaSql =
        "SELECT Obj_name INTO :>Appl FROM OBJTAB WHERE APL_UUID=:<uuid AND Category=Chr(CATEG_APPL)";
    const QString systemSql =
        "SELECT Constraint_name INTO :>Name FROM _IV_INDICIES WHERE Table_name=:<TableName AND @=:<IndexNum";
    const QString applSql = systemSql + " AND Schema_name=:<SchemaName";
    kernel.statementResults[schemaSql] = "LUMRAVIA";
    kernel.statementResults[systemSql] = "IDX_OBJTAB";
    kernel.statementResults[applSql] = "IDX_ID_OBJCT";

    // A system table: no schema condition and no schema lookup.
    ESQLQuovaException system = WithContext({EKT_INDEX, {3, 1, 0, 0}});
    EXPECT_EQ(system.GetIndexName(), "Idx_objtab");
    EXPECT_EQ(kernel.statements, QStringList{systemSql});
    EXPECT_EQ(kernel.lastVars[1].Value, "Objtab");
    EXPECT_EQ(kernel.lastVars[2].Value, 1);

    kernel.statements.clear();
    ESQLQuovaException appl = WithContext({EKT_INDEX, {20, 2, 0, 0}});
    EXPECT_EQ(appl.GetTableName(), "Lumravia.Tobjct");
    EXPECT_EQ(appl.GetIndexName(), "Idx_id_objct");
    EXPECT_EQ(kernel.statements, (QStringList{schemaSql, applSql}));
    EXPECT_EQ(kernel.lastVars[1].Value, "Tobjct");
    EXPECT_EQ(kernel.lastVars[3].Value, "Lumravia");

    // Without the table's application there is no index name.
    kernel.uuids.clear();
    EXPECT_EQ(WithContext({EKT_INDEX, {20, 2, 0, 0}}).GetIndexName(), "");
    // Nor for a table the kernel does not know.
    EXPECT_EQ(WithContext({EKT_INDEX, {99, 2, 0, 0}}).GetIndexName(), "");
}

TEST_F(SQLQuovaExceptionTest, ErrorSupplementAndCommandText)
{
    kernel.suppl = "DOPLNEK";
    EXPECT_EQ(WithContext({}).GetErrorSuppl(), "Doplnek");

    TStoredProcStub proc;
    struct Case {
        int number;
        const char* kernelText;
        const char* command;
    };
    const Case cases[] = {
        {1001, "Chyba procedury\n\nRAISE v řádku 3", "RAISE v řádku 3"},
        {1299, "a\n\nb\n\nc", "b\n\nc"},
        {1300, "a\n\nb", "CALL P(?)"},
        {1001, "bez prázdného řádku", "CALL P(?)"},
    };
    for (const Case& c : cases) {
        kernel.errorTexts[c.number] = QString::fromUtf8(c.kernelText);
        ESQLQuovaException e(TSQLQuovaError::CreateCallErr(&proc, "cd_SQL_execute", c.number, &client));
        EXPECT_EQ(e.GetCommandText(), QString::fromUtf8(c.command)) << c.number;
    }
}

TEST(ESysException, MessagesWithTheSystemError)
{
    EXPECT_EQ(ESysException(8, {"ls"}, false, -2147024891).Message(), "Nepodařilo se provést příkaz ls 80070005");
    EXPECT_EQ(ESysException(10, {}, false, 2).Message(), "Chyba při práci se souborem 2");
    const ESysException withText(10, {}, true, ENOENT);
    EXPECT_TRUE(withText.Message().startsWith("Chyba při práci se souborem\r\n"));
    EXPECT_TRUE(withText.Message().endsWith(" (2)"));
    EXPECT_EQ(ESysException(9, {}, true, 0).Message(), "Chyba při spouštění shellu");

    errno = EACCES;
    const ESysException last(5, {"f", "libx.so"});
    EXPECT_EQ(last.SysError(), EACCES);
    EXPECT_TRUE(last.Message().startsWith("Nepodařilo se najít funkci f v dynamické knihovně libx.so\r\n"));
}
