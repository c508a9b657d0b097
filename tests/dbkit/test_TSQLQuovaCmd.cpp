/*
 * Runs SQL texts through a statement object against a real test database and checks what its
 * parameters, results and errors look like afterwards. The usual path is SetStatement, values set
 * by ParamByName, Execute, then the output parameters read back. Execute prepares the text on
 * first use and keeps it prepared until the text changes or the login ends. With the
 * auto-parameter option on, the server supplies types and directions; tests that clear the options
 * create the parameters themselves, in the order the text names them. Rows are read back through a
 * separate superuser login, so they prove what was stored and not what the statement remembers.
 */
#include "dbkit/TSQLQuovaCmd.h"

#include "dbkit/TSQLQuovaKernelErrors.h"

#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "dbkit/support/Raised.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "platform/data/TParams.h"
#include "support/SuperuserConnection.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Gives a test a fresh database holding one table with one row, a superuser connection with the
// application selected, and a statement with auto parameters. Row 'A' with the number 1 is the
// starting state on which the expected counts and values rest.
class SQLQuovaCmd : public ::testing::Test {
protected:
    void SetUp() override
    {
        // CreateApplication uses fatal assertions of its own, which return only from that helper;
        // the wrapper ends SetUp too, so nothing connects to a half-made database.
        ASSERT_NO_FATAL_FAILURE(CreateApplication(
            db, QStringLiteral("Ucto"),
            {"CREATE TABLE ucto.tglinf (sekce_glinf varchar(40) PRIMARY KEY, hodnota_glinf varchar(200), "
             "cislo_glinf integer, castka_glinf numeric(12,2), pozn_glinf text)",
             "INSERT INTO ucto.tglinf VALUES ('A', 'jedna', 1, 10.5, 'dlouhá poznámka')"}));
        // The application is created as "Ucto" and selected as "UCTO", so the fixture itself
        // relies on application names matching regardless of case.
        connection = SuperuserConnection(db, QStringLiteral("UCTO"));
        cmd = std::make_unique<TSQLQuovaStatement>();
        cmd->SetConnection(connection.get());
        cmd->SetOptions(TSQLQuovaSSOption::ssoAutoParams);
    }

    void TearDown() override
    {
        // The statement holds a plain pointer to the connection, so it goes first, while the
        // connection it was given still exists.
        cmd.reset();
        connection.reset();
    }

    // Reads one value through the superuser login of the database, apart from the connection under
    // test.
    QString Value(const char* sql) { return test::SqlValue(db.LoginSuperuser(), sql); }

    // Declared first and so destroyed last: the server side outlives the connection and the
    // statement even if TearDown did not run.
    test::TTestDatabase db;
    std::unique_ptr<TSQLQuovaConnection> connection;
    std::unique_ptr<TSQLQuovaStatement> cmd;
};

TEST_F(SQLQuovaCmd, ParametersTakeTypesAndDirectionsFromTheServer)
{
    // Names, Types and Directions run in parallel, one entry per parameter in the order the text
    // first mentions them.
    struct Case {
        const char* Text;
        std::vector<const char*> Names;
        std::vector<TFieldType> Types;
        std::vector<TParamType> Directions;
    };
    using enum TFieldType;
    using enum TParamType;
    // The texts mix marked and unmarked parameters: ":<" gives input, ":>" output, and a bare ":"
    // leaves the direction to the server, as for Vysl before "=" and Cislo in the comparison. The
    // colon inside 'A:B' and the ":x" in the trailing comment must not count, so the third text
    // has two parameters. COUNT(*) comes back as ftLargeint and numeric(12,2) as ftBCD. A text
    // without parameters yields an empty list.
    const Case cases[] = {
        {"SET :Vysl = (SELECT HODNOTA_GLINF FROM TGLINF WHERE SEKCE_GLINF = :<Sekce)",
         {"Vysl", "Sekce"}, {ftString, ftString}, {ptOutput, ptInput}},
        {"SET :>N = (SELECT COUNT(*) FROM TGLINF WHERE CISLO_GLINF > :<Od)", {"N", "Od"}, {ftLargeint, ftInteger},
         {ptOutput, ptInput}},
        {"SET :C = (SELECT CASTKA_GLINF FROM TGLINF WHERE SEKCE_GLINF = 'A:B' AND CISLO_GLINF = :Cislo) -- :x\n",
         {"C", "Cislo"}, {ftBCD, ftInteger}, {ptOutput, ptInput}},
        {"DELETE FROM TGLINF WHERE 1 = 0", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        cmd->SetStatement(QString::fromUtf8(c.Text));
        TParams* params = cmd->Params();
        // Fatal, because the loop below uses the parameter count to index the expected vectors.
        ASSERT_EQ(params->Count(), int(c.Names.size()));
        for (int i = 0; i < params->Count(); ++i) {
            EXPECT_EQ((*params)[i]->Name(), QString::fromLatin1(c.Names[size_t(i)]));
            EXPECT_EQ((*params)[i]->DataType(), c.Types[size_t(i)]) << i;
            EXPECT_EQ((*params)[i]->ParamType(), c.Directions[size_t(i)]) << i;
        }
    }
    // A long text column.
    cmd->SetStatement(QStringLiteral("SET :P = (SELECT POZN_GLINF FROM TGLINF WHERE SEKCE_GLINF = :<S)"));
    // The parameter can be set straight after SetStatement: asking for it by name is enough to
    // have the list built from the server.
    cmd->ParamByName(QStringLiteral("S"))->SetAsString(QStringLiteral("A"));
    cmd->Execute();
    EXPECT_EQ(cmd->ParamByName(QStringLiteral("P"))->AsString(), QStringLiteral("dlouhá poznámka"));
}

TEST_F(SQLQuovaCmd, ValuesTravelBoundAndComeBack)
{
    // S occurs twice, in the INSERT and in the SELECT, yet is set once below; the second statement
    // of the text reads back the row written by the first.
    cmd->SetStatement(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, HODNOTA_GLINF, CISLO_GLINF, CASTKA_GLINF) "
                                     "VALUES (:<S, :<H, :<C, :<K); SET :>Zpet = (SELECT HODNOTA_GLINF + '!' "
                                     "FROM TGLINF WHERE SEKCE_GLINF = :<S)"));
    // Quotes, a statement end and a comment mark: spliced into the text, this value would break
    // the INSERT, while a bound value comes back character for character.
    const QString hostile = QStringLiteral("x'); DROP TABLE tglinf; --\"");
    cmd->ParamByName(QStringLiteral("S"))->SetAsString(QStringLiteral("B"));
    cmd->ParamByName(QStringLiteral("H"))->SetAsString(hostile);
    cmd->ParamByName(QStringLiteral("C"))->SetAsInteger(7);
    cmd->ParamByName(QStringLiteral("K"))->SetAsCurrency(Currency::FromRaw(123456)); // 12.3456, cut to 12.34
    cmd->Execute();
    EXPECT_EQ(cmd->ParamByName(QStringLiteral("Zpet"))->AsString(), hostile + u'!');
    // The result numbered 0 is that of the first statement in the text, the INSERT, which stored
    // one row.
    EXPECT_EQ(cmd->Results(0), 1);
    EXPECT_EQ(Value("SELECT hodnota_glinf || '/' || cislo_glinf || '/' || castka_glinf FROM ucto.tglinf "
                    "WHERE sekce_glinf = 'B'"),
              hostile + QStringLiteral("/7/12.34"));
    // A null value is the kernel's null, and comes back as a cleared parameter.
    cmd->SetStatement(QStringLiteral("SET :>R = :<V"));
    cmd->ParamByName(QStringLiteral("V"))->Clear();
    // The 5 is there to be overwritten: R is not null before Execute, so a null afterwards must
    // have come from the server.
    cmd->ParamByName(QStringLiteral("R"))->SetAsInteger(5);
    cmd->Execute();
    EXPECT_TRUE(cmd->ParamByName(QStringLiteral("R"))->IsNull());
}

// Follows one statement through its states: prepared by Execute, kept over a second run, dropped
// by a new text or a lost login, and prepared again on the next Execute.
TEST_F(SQLQuovaCmd, PreparedStatementIsReusedUntilUnprepared)
{
    cmd->SetStatement(QStringLiteral("SET :>R = :<A * 2"));
    // Two runs with different values show that a prepared statement takes the current value of A
    // at Execute, giving 6 and then 20.
    for (int a : {3, 10}) {
        cmd->ParamByName(QStringLiteral("A"))->SetAsInteger(a);
        cmd->Execute();
        EXPECT_EQ(cmd->ParamByName(QStringLiteral("R"))->AsInteger(), 2 * a);
        EXPECT_TRUE(cmd->Prepared());
    }
    // Another text unprepares; so does a change of case only, which may lie in a value.
    cmd->SetStatement(QStringLiteral("SET :>R = :<A * 2 + length('x')"));
    EXPECT_FALSE(cmd->Prepared());
    // A is not set again: it keeps the 10 of the last loop round through the change of text, so
    // the result is 10 * 2 + 1 = 21.
    cmd->Execute();
    EXPECT_EQ(cmd->ParamByName(QStringLiteral("R"))->AsInteger(), 21);
    cmd->SetStatement(QStringLiteral("SET :>R = :<A * 2 + length('X')"));
    EXPECT_FALSE(cmd->Prepared());
    // Ending the login also unprepares. The statement then fails with 801 before it reaches the
    // server, and after a new login it prepares itself and gives 21 once more.
    connection->SetConnected(false);
    EXPECT_FALSE(cmd->Prepared());
    EXPECT_EQ(test::RaisedNumber([&] { cmd->Execute(); }), 801);
    connection->SetConnected(true);
    cmd->Execute();
    EXPECT_EQ(cmd->ParamByName(QStringLiteral("R"))->AsInteger(), 21);
}

TEST_F(SQLQuovaCmd, UnpreparedTextRunsAndFailsWithTheKernelsText)
{
    // A leading character 0xDC makes the statement run its text directly, without preparing.
    // Parameters still work, 41 + 1 giving 42, and Prepared stays false after Execute.
    cmd->SetStatement(QString(QChar(0xDC)) + QStringLiteral("SET :>R = :<A + 1"));
    cmd->ParamByName(QStringLiteral("A"))->SetAsInteger(41);
    cmd->Execute();
    EXPECT_EQ(cmd->ParamByName(QStringLiteral("R"))->AsInteger(), 42);
    EXPECT_FALSE(cmd->Prepared());

    QString message;
    cmd->SetStatement(QString(QChar(0xDC)) + QStringLiteral("SET :>R = (SELECT x FROM NEEXISTUJE)"));
    // Both ways must fail on the unknown table but differ in wording: the direct run leaves out
    // the name of the kernel call, the prepared one names an SQL_ function.
    EXPECT_NE(test::RaisedNumber([&] { cmd->Execute(); }, &message), 0);
    EXPECT_FALSE(message.contains(QStringLiteral("SQL_host_execute"))) << message.toStdString();
    cmd->SetStatement(QStringLiteral("SET :>R = (SELECT x FROM NEEXISTUJE)"));
    EXPECT_NE(test::RaisedNumber([&] { cmd->Execute(); }, &message), 0);
    EXPECT_TRUE(message.contains(QStringLiteral("při volání funkce SQL_"))) << message.toStdString();
}

TEST_F(SQLQuovaCmd, LayerErrorsNumberTheirParameters)
{
    // Has no connection at all, which is error 800, unlike the 801 of a connection that is not
    // logged in.
    TSQLQuovaStatement bare;
    bare.SetStatement(QStringLiteral("SET :>R = 1"));
    EXPECT_EQ(test::RaisedNumber([&] { bare.Execute(); }), 800);

    // Without auto parameters nothing is filled in by the server, so the list holds just what
    // CreateParam adds, and gaps in a description surface as errors of the layer.
    cmd->SetOptions({});
    cmd->SetStatement(QStringLiteral("SET :>R = :<A + :<B"));
    cmd->CreateParam(QStringLiteral("R"), TParamType::ptOutput, TFieldType::ftInteger);
    cmd->CreateParam(QStringLiteral("A"), TParamType::ptInput, TFieldType::ftInteger)->SetAsInteger(1);
    // ftVariant is no type that can be bound. B is the third parameter created, and the message of
    // error 808 calls it number 3, counting from 1.
    TParam* b = cmd->CreateParam(QStringLiteral("B"), TParamType::ptInput, TFieldType::ftVariant);
    QString message;
    EXPECT_EQ(test::RaisedNumber([&] { cmd->Execute(); }, &message), 808);
    EXPECT_TRUE(message.contains(QStringLiteral("č. 3"))) << message.toStdString();
    b->SetDataType(TFieldType::ftBCD);
    b->SetPrecision(10);
    // A BCD value has four decimal places at most, as Currency keeps ten-thousandths, so a scale
    // of 5 gets the same error 808 with its own explanation.
    b->SetNumericScale(5);
    EXPECT_EQ(test::RaisedNumber([&] { cmd->Execute(); }, &message), 808);
    EXPECT_TRUE(message.contains(QStringLiteral("NumericScale > 4"))) << message.toStdString();

    cmd->SetStatement(QStringLiteral("SET :>R = length(:<T)"));
    // The new text does not empty a list made by hand; R, A and B must be cleared before the
    // parameters of this text are created.
    cmd->Params()->Clear();
    cmd->CreateParam(QStringLiteral("R"), TParamType::ptOutput, TFieldType::ftInteger);
    // SetParamString also sizes the parameter by its value, so the variable prepared at the first
    // Execute has room for the three bytes of "abc".
    TParam* t = cmd->SetParamString(QStringLiteral("T"), QStringLiteral("abc"), TParamType::ptInput);
    cmd->Execute();
    EXPECT_EQ(cmd->ParamByName(QStringLiteral("R"))->AsInteger(), 3);
    t->SetAsString(QStringLiteral("abcd")); // longer than the room of the prepared variable
    EXPECT_EQ(test::RaisedNumber([&] { cmd->Execute(); }, &message), 819);
    // T is second in the list and this message gives it the number 1, so error 819 counts from 0
    // where 808 counts from 1.
    EXPECT_TRUE(message.contains(QStringLiteral("č. 1 T"))) << message.toStdString();
}

// Text travels as UTF-8, so the room of a string parameter is counted in
// its bytes (a wide one's in UTF-16 units): Czech text is stored whole, and
// a value that does not fit is refused before anything is stored.
TEST_F(SQLQuovaCmd, TextIsStoredWholeOrRefused)
{
    // Nine of the letters take two bytes in UTF-8, so 20 + 9 = 29 bytes; in UTF-16 the same text
    // is 20 units, or 40 bytes.
    const QString czech = QStringLiteral("Příliš žluťoučký kůň"); // 20 characters, 29 bytes
    struct Case {
        const char* Key;
        TFieldType Type;
        int Size; // 0: as SetParamString sizes it
        bool Stored;
    };
    using enum TFieldType;
    // Each size sits at or just below the need: 29 bytes fit and 28 do not, and 20, the number of
    // characters, is refused too. The wide sizes are in bytes as well: 40 holds 20 units, 38 only
    // 19. The case's key is also the key of its row, so the cases do not collide.
    const Case cases[] = {
        {"S0", ftString, 0, true},
        {"S29", ftString, 29, true},
        {"S28", ftString, 28, false},
        {"S20", ftString, 20, false},
        {"W40", ftWideString, 40, true},
        {"W38", ftWideString, 38, false},
    };
    cmd->SetOptions({});
    cmd->SetStatement(QStringLiteral("INSERT INTO TGLINF (SEKCE_GLINF, HODNOTA_GLINF) VALUES (:<S, :<H)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        cmd->Params()->Clear();
        // The fixed size covers the longest key and matches the column, so the key never decides
        // whether the row is refused; only H does.
        cmd->SetParamString(QStringLiteral("S"), QString::fromLatin1(c.Key), TParamType::ptInput)->SetSize(40);
        TParam* h = c.Size ? cmd->CreateParam(QStringLiteral("H"), TParamType::ptInput, c.Type)
                           : cmd->SetParamString(QStringLiteral("H"), czech, TParamType::ptInput);
        if (c.Size) {
            // CreateParam leaves the size open, so it is set here by hand, before the value, to
            // the room under test.
            h->SetSize(c.Size);
            h->SetValue(czech);
        }
        const int error = test::RaisedNumber([&] { cmd->Execute(); });
        EXPECT_EQ(error, c.Stored ? 0 : 819);
        // A refused row must be missing altogether: with no row the query yields an empty string,
        // and a cut text would show up as a difference.
        EXPECT_EQ(test::SqlValue(db.LoginSuperuser(), "SELECT hodnota_glinf FROM ucto.tglinf WHERE sekce_glinf = $1",
                                 {QString::fromLatin1(c.Key)}),
                  c.Stored ? czech : QString());
    }
}

TEST_F(SQLQuovaCmd, BcdTravelsAsAScaledIntegerOfItsPrecision)
{
    cmd->SetOptions({});
    cmd->SetStatement(QStringLiteral("SET :>R = :<V"));
    struct Case {
        int Precision;
        qint64 Raw; // ten-thousandths
    };
    // Raw counts ten-thousandths, so 99900 is 9.99, sent with scale 2 as 999. Precisions 2, 4, 9
    // and 12 grow past the range of small integers: the last value is 9999999999.00, scaled to
    // 999999999900, which needs more than 32 bits. A value squeezed into too narrow an integer
    // would not come back equal.
    for (const Case& c : {Case{2, 90000}, Case{4, 99900}, Case{9, 12345670000}, Case{12, 99999999990000}}) {
        SCOPED_TRACE(c.Precision);
        cmd->Params()->Clear();
        // R is created before V because the text names them in that order.
        for (const char* name : {"R", "V"}) {
            TParam* p = cmd->CreateParam(QString::fromLatin1(name), name[0] == 'R' ? TParamType::ptOutput
                                                                                   : TParamType::ptInput,
                                         TFieldType::ftBCD);
            p->SetPrecision(c.Precision);
            // Precision 2 is tested with whole numbers; the others keep two places, which the raw
            // values fit without rounding.
            p->SetNumericScale(c.Precision > 2 ? 2 : 0);
        }
        cmd->ParamByName(QStringLiteral("V"))->SetValue(QVariant::fromValue(Currency::FromRaw(c.Raw)));
        cmd->Execute();
        EXPECT_EQ(cmd->ParamByName(QStringLiteral("R"))->AsCurrency().Raw(), c.Raw);
    }
}

TEST_F(SQLQuovaCmd, LongNamesAreShortenedInTheText)
{
    struct Case {
        const char* Text;
        const char* Expected;
    };
    // The new name is the first 15 characters, an underscore and the given number. The search
    // ignores case and allows a space after the colon, as the second text shows. A longer name
    // that merely begins with the same letters, such as the one ending in 2, stays as it is.
    const Case cases[] = {
        {"SET :>ParametrSDlouhymJmenem = 1", "SET :>ParametrSDlouhy_3 = 1"},
        {"f(: parametrsdlouhymjmenem,:<ParametrSDlouhymJmenem)", "f(: ParametrSDlouhy_3,:<ParametrSDlouhy_3)"},
        {"X = :ParametrSDlouhymJmenem2 + :ParametrSDlouhymJmenem", "X = :ParametrSDlouhymJmenem2 + :ParametrSDlouhy_3"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RenameSQLParam(QString::fromLatin1(c.Text), QStringLiteral("ParametrSDlouhymJmenem"),
                                 ShortHostName(QStringLiteral("ParametrSDlouhymJmenem"), 3)),
                  QString::fromLatin1(c.Expected));

    cmd->SetStatement(QStringLiteral("SET :>VysledekSDlouhymJmenem = :<VstupSVelmiDlouhymJmenem * 3"));
    cmd->ParamByName(QStringLiteral("VstupSVelmiDlouhymJmenem"))->SetAsInteger(5);
    cmd->Execute();
    EXPECT_EQ(cmd->ParamByName(QStringLiteral("VysledekSDlouhymJmenem"))->AsInteger(), 15);
    // Only the text sent to the server is shortened, numbered by the parameter's place from 0;
    // ParamByName still goes by the long names. The number keeps names apart that share their
    // first 15 characters.
    EXPECT_EQ(cmd->PreparedText(), QStringLiteral("SET :>VysledekSDlouhy_0 = :<VstupSVelmiDlou_1 * 3"));
}

// The connection's own statement calls, and the host-variable statements
// that exceptions run to name objects.
TEST_F(SQLQuovaCmd, ConnectionRunsTextsAndDropsStatements)
{
    // Starts at a value no call here returns, so the 1 and the 0 checked below must have been
    // written by SQLExecute, the 0 even though that call raises.
    quint32 result = 99;
    connection->SQLExecute(QStringLiteral("UPDATE TGLINF SET CISLO_GLINF = 2 WHERE CISLO_GLINF = 1"), &result);
    EXPECT_EQ(result, 1u);
    QString message;
    EXPECT_NE(test::RaisedNumber([&] { connection->SQLExecute(QStringLiteral("DELETE FROM NEEXISTUJE"), &result); }, &message), 0);
    EXPECT_TRUE(message.contains(QStringLiteral("SQL_execute"))) << message.toStdString();
    EXPECT_EQ(result, 0u);
    // The 0xDC prefix works on the connection as on a statement: the error then comes without the
    // name of the kernel call.
    EXPECT_NE(test::RaisedNumber([&] { connection->SQLExecute(QString(QChar(0xDC)) + QStringLiteral("DELETE FROM NEEXISTUJE")); },
                        &message),
              0);
    EXPECT_FALSE(message.contains(QStringLiteral("SQL_execute"))) << message.toStdString();

    tstmt statement = 0;
    ASSERT_FALSE(cd_SQL_prepare(connection->Handle(), QStringLiteral("DELETE FROM TGLINF WHERE 1 = 0"), statement));
    // SQLDrop takes the handle by reference and zeroes it, so the caller is not left with the
    // number of a dropped statement.
    connection->SQLDrop(statement);
    EXPECT_EQ(statement, 0u);

    // As part of the SQL text this would make the condition true for the row that is there and
    // count 1; bound as a value it matches no key and counts 0.
    const QString hostile = QStringLiteral("A' OR 'x'='x");
    std::vector<TSQLQuovaHostValue> vars{
        {QStringLiteral("N"), TSQLParamDir::Output, 4, 4, QVariant()},
        {QStringLiteral("S"), TSQLParamDir::Input, 7, 40, hostile},
    };
    auto& kernel = TSQLQuovaKernelErrors::Instance();
    const QString count = QStringLiteral("SET :>N = (SELECT COUNT(*) FROM TGLINF WHERE SEKCE_GLINF = :<S)");
    // Kernel calls return true on failure, hence ASSERT_FALSE for success. The result is written
    // back into the vector entry of N.
    ASSERT_FALSE(kernel.SQLHostExecute(connection->ClientHandle(), count, vars));
    EXPECT_EQ(vars[0].Value.toInt(), 0);
    vars[1].Value = QStringLiteral("A");
    ASSERT_FALSE(kernel.SQLHostExecute(connection->ClientHandle(), count, vars));
    EXPECT_EQ(vars[0].Value.toInt(), 1);
    // A handle number of a login that ended reads nothing.
    const quint32 ended = connection->ClientHandle();
    connection->SetConnected(false);
    EXPECT_TRUE(kernel.SQLHostExecute(ended, count, vars));
}

} // namespace
