/*
 * Calls stored functions and procedures of a test application and checks the call text, the
 * parameters and the values that come back. A test names a routine, lets Params read its
 * parameters from the server's catalogue, sets values by name and executes; Execute builds the
 * statement and fills the outputs. Routines that write to the table tlog show what really ran,
 * even where a call is detached or refused. The tests share one fixture, whose admin handle
 * changes and inspects the database apart from the procedure's own connection.
 */
#include "dbkit/TSQLQuovaStoredProc.h"

#include "common/QtPrint.h"
#include "common/TestServer.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "platform/data/TParams.h"
#include "support/SuperuserConnection.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

class SQLQuovaStoredProc : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The routines differ in what they exercise: a function with a result, a procedure with
        // input, in-out and output parameters, one with a text input and one without parameters. A
        // fatal failure inside the helper would not end SetUp by itself, hence the wrapping macro.
        ASSERT_NO_FATAL_FAILURE(CreateApplication(
            db, QStringLiteral("Ucto"),
            {"CREATE TABLE ucto.tlog (zprava text)",
             "CREATE FUNCTION ucto.spoj(a integer, b varchar) RETURNS varchar LANGUAGE sql AS $$ SELECT b || a $$",
             "CREATE PROCEDURE ucto.soucet(a integer, INOUT b integer, OUT c integer) LANGUAGE plpgsql AS "
             "$$ BEGIN c := a + b; b := b * 2; END $$",
             "CREATE PROCEDURE ucto.zaloguj(t text) LANGUAGE sql AS $$ INSERT INTO ucto.tlog VALUES (t) $$",
             "CREATE PROCEDURE ucto.nic() LANGUAGE sql AS $$ INSERT INTO ucto.tlog VALUES ('nic') $$"},
            &admin));
        connection = SuperuserConnection(db, QStringLiteral("UCTO"));
        proc = std::make_unique<TSQLQuovaStoredProc>();
        proc->SetConnection(connection.get());
        // With this option Params reads the parameters from the catalogue; without it the list
        // holds what the test creates by hand.
        proc->SetOptions(TSQLQuovaSSOption::ssoAutoParams);
    }

    void TearDown() override
    {
        // The procedure holds a plain pointer to the connection, so it must go first.
        proc.reset();
        connection.reset();
    }

    // The messages are sorted by text, so the result does not depend on which call finished first.
    QString Log() { return test::SqlValue(admin, "SELECT string_agg(zprava, ',' ORDER BY zprava) FROM ucto.tlog"); }

    test::TTestDatabase db;
    cdp_t admin = nullptr;
    std::unique_ptr<TSQLQuovaConnection> connection;
    std::unique_ptr<TSQLQuovaStoredProc> proc;
};

// Writes each parameter as name:direction:type, joined by spaces. The direction is 1 for input, 2
// for output, 3 for both and 4 for a function's result, so an in-out integer b gives b:3:Integer.
QString Describe(TParams* params)
{
    QStringList items;
    for (int i = 0; i < params->Count(); ++i)
        items << QStringLiteral("%1:%2:%3").arg((*params)[i]->Name()).arg(int((*params)[i]->ParamType()))
                     .arg(FieldTypeName((*params)[i]->DataType()));
    return items.join(u' ');
}

TEST_F(SQLQuovaStoredProc, CallTextsAndParametersFromTheCatalogue)
{
    struct Case {
        const char* Proc;
        bool Detached;
        const char* Params;
        const char* Text;
    };
    // In the call text :< marks an input, :> an output and a bare colon a parameter going both
    // ways. A function's result is assigned to a parameter put before the others. The routine is
    // found whatever the case of its name, but the text keeps the name as it was set.
    const Case cases[] = {
        {"Spoj", false, "__Result__:4:String a:1:Integer b:1:String", "SET :>__Result__=`Spoj`(:<a,:<b)"},
        {"SOUCET", false, "a:1:Integer b:3:Integer c:2:Integer", "CALL `SOUCET`(:<a,:b,:>c)"},
        {"nic", false, "", "CALL `nic`()"},
        {"zaloguj", true, "t:1:Memo", "CALL DETACHED `zaloguj`(:<t)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Proc);
        // One object goes through all the cases, so parameters of the previous routine must be
        // gone once the name changes.
        proc->SetProcName(QString::fromLatin1(c.Proc));
        proc->SetDetached(c.Detached);
        EXPECT_EQ(Describe(proc->Params()), QString::fromLatin1(c.Params));
        // Only zaloguj has a parameter t; the other routines are executed without values being
        // set.
        if (proc->Params()->FindParam(QStringLiteral("t")))
            proc->ParamByName(QStringLiteral("t"))->SetAsMemo(QStringLiteral("odpojeně"));
        proc->Execute();
        EXPECT_EQ(proc->Statement(), QString::fromLatin1(c.Text));
    }
    // A detached call may return before its routine has run, so the log is polled every 20 ms for
    // up to 10 seconds. The check after the loop reports what was there at the end.
    QElapsedTimer timer;
    timer.start();
    while (Log() != QLatin1String("nic,odpojeně") && timer.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_EQ(Log(), QStringLiteral("nic,odpojeně"));
}

TEST_F(SQLQuovaStoredProc, OutputsAndTheFunctionResultComeBack)
{
    // With a = 2 and b = 5 the procedure sets c to 2 + 5 = 7 before it doubles b to 10; both
    // outputs are read from the same parameter list that carried the inputs.
    proc->SetProcName(QStringLiteral("soucet"));
    proc->ParamByName(QStringLiteral("a"))->SetAsInteger(2);
    proc->ParamByName(QStringLiteral("b"))->SetAsInteger(5);
    proc->Execute();
    EXPECT_EQ(proc->ParamByName(QStringLiteral("b"))->AsInteger(), 10);
    EXPECT_EQ(proc->ParamByName(QStringLiteral("c"))->AsInteger(), 7);

    proc->SetProcName(QStringLiteral("spoj"));
    proc->ParamByName(QStringLiteral("a"))->SetAsInteger(1);
    proc->ParamByName(QStringLiteral("b"))->SetAsString(QStringLiteral("it's "));
    proc->Execute();
    // The function puts b before a, so "it's " and 1 give "it's 1". The single quote in the value
    // must arrive as text and not end a literal.
    EXPECT_EQ(proc->ResultParam()->AsString(), QStringLiteral("it's 1"));
    // Another result name rebuilds the call at the next Execute.
    proc->SetResultName(QStringLiteral("Vysledek"));
    // The old text is dropped at once, while the values of a and b stay and serve the next call.
    EXPECT_TRUE(proc->Statement().isEmpty());
    proc->Execute();
    EXPECT_EQ(proc->Statement(), QStringLiteral("SET :>Vysledek=`spoj`(:<a,:<b)"));
    EXPECT_EQ(proc->ParamByName(QStringLiteral("Vysledek"))->AsString(), QStringLiteral("it's 1"));
}

TEST_F(SQLQuovaStoredProc, NamesStayDataAndMissingSettingsAreRefused)
{
    // Gives the number of the exception f raises, or 0 when it raises none. Exceptions of other
    // types pass through and fail the test.
    auto raised = [](auto f) {
        try {
            f();
        } catch (const ESQLQuovaException& e) {
            return e.ErrorNum();
        }
        return 0;
    };
    // A quote in the name cannot widen the catalogue query to other routines.
    proc->SetProcName(QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(proc->Params()->Count(), 0);
    EXPECT_NE(raised([&] { proc->Execute(); }), 0);

    proc->SetProcName(QString());
    // An empty procedure name is refused with 806 at Execute.
    EXPECT_EQ(raised([&] { proc->Execute(); }), 806);
    // With the application emptied there is no application in which to look the routine up. Params
    // already raises 804, before any Execute.
    connection->SetConnected(false);
    connection->SetApplication(QString());
    TSQLQuovaStoredProc noAppl;
    noAppl.SetConnection(connection.get());
    noAppl.SetOptions(TSQLQuovaSSOption::ssoAutoParams);
    noAppl.SetProcName(QStringLiteral("soucet"));
    EXPECT_EQ(raised([&] { noAppl.Params(); }), 804);
}

// Values set by hand before the parameters are read from the catalogue keep
// in the server's types; text that is no such value is refused and kept.
TEST_F(SQLQuovaStoredProc, ValuesSetByHandSurviveTheServersTypes)
{
    // The automatic reading is off while the parameters are made by hand, so Params returns the
    // bare list to add to.
    proc->SetOptions({});
    proc->SetProcName(QStringLiteral("soucet"));
    // Both types differ from the server's integer on purpose: a is the text "2" and b the floating
    // number 5.
    proc->Params()->CreateParam(TFieldType::ftString, QStringLiteral("a"), TParamType::ptInput)->SetAsString(QStringLiteral("2"));
    proc->Params()->CreateParam(TFieldType::ftFloat, QStringLiteral("b"), TParamType::ptInputOutput)->SetAsFloat(5);
    proc->SetOptions(TSQLQuovaSSOption::ssoAutoParams);
    // The next Params takes types and directions from the catalogue, adds the missing c and
    // converts the values: the text "2" becomes the integer 2.
    EXPECT_EQ(Describe(proc->Params()), QStringLiteral("a:1:Integer b:3:Integer c:2:Integer"));
    EXPECT_EQ(proc->ParamByName(QStringLiteral("a"))->Value(), QVariant(2));
    proc->Execute();
    EXPECT_EQ(proc->ParamByName(QStringLiteral("c"))->AsInteger(), 7);
    EXPECT_EQ(proc->ParamByName(QStringLiteral("b"))->AsInteger(), 10);

    TSQLQuovaStoredProc wrong;
    wrong.SetConnection(connection.get());
    wrong.SetProcName(QStringLiteral("soucet"));
    TParam* a = wrong.Params()->CreateParam(TFieldType::ftString, QStringLiteral("a"), TParamType::ptInput);
    a->SetAsString(QStringLiteral("dvě"));
    wrong.SetOptions(TSQLQuovaSSOption::ssoAutoParams);
    // "dvě" is no integer, so the conversion throws out of Params. The pointer a is still used
    // afterwards: the failed read must leave the caller's parameter and its text in place.
    EXPECT_THROW(wrong.Params(), EConvertError);
    EXPECT_EQ(a->AsString(), QStringLiteral("dvě"));
}

// A routine's parameters are read from the catalogue once per login: a
// procedure switched from routine to routine reads none again. The login's
// own change of the schema has them read afresh, and a call that fails on a
// routine another login changed has them read again for the next call.
TEST_F(SQLQuovaStoredProc, ParametersAreReadOncePerLoginAndAgainAfterAChange)
{
    // Switches the routine and asks for its parameters, since setting the name alone would not
    // show whether they have to be read.
    const auto use = [&](const char* name) {
        proc->SetProcName(QString::fromLatin1(name));
        return Describe(proc->Params());
    };
    use("soucet");
    use("spoj");
    // Both routines were read just before, so three switches between them must send nothing. The
    // count covers this connection's own traffic, which is why its handle is passed.
    EXPECT_EQ(test::RoundTrips(connection->Handle(), [&] {
        for (const char* name : {"soucet", "spoj", "soucet"})
            use(name);
    }), 0);

    // These statements run on the procedure's own login, so its remembered parameters are given up
    // and the next use sees the third argument.
    ASSERT_FALSE(test::Sql(connection->Handle(), "DROP FUNCTION ucto.spoj(integer, varchar)"));
    ASSERT_FALSE(test::Sql(connection->Handle(), "CREATE FUNCTION ucto.spoj(a integer, b varchar, c varchar) "
                                                  "RETURNS varchar LANGUAGE sql AS $$ SELECT b || a || c $$"));
    EXPECT_EQ(use("spoj"), QStringLiteral("__Result__:4:String a:1:Integer b:1:String c:1:String"));

    use("zaloguj");
    proc->ParamByName(QStringLiteral("t"))->SetAsMemo(QStringLiteral("první"));
    proc->Execute();
    // The admin is another login, and nothing tells the procedure of this change. The next Execute
    // still calls with one argument and fails; that failure has the parameters read again, so u
    // can be found afterwards.
    ASSERT_FALSE(test::Sql(admin, "DROP PROCEDURE ucto.zaloguj(text)"));
    ASSERT_FALSE(test::Sql(admin, "CREATE PROCEDURE ucto.zaloguj(t text, u text) LANGUAGE sql AS "
                                  "$$ INSERT INTO ucto.tlog VALUES (t || u) $$"));
    EXPECT_THROW(proc->Execute(), ESQLQuovaException);
    proc->ParamByName(QStringLiteral("t"))->SetAsMemo(QStringLiteral("druhá"));
    proc->ParamByName(QStringLiteral("u"))->SetAsMemo(QStringLiteral("!"));
    proc->Execute();
    EXPECT_EQ(proc->Statement(), QStringLiteral("CALL `zaloguj`(:<t,:<u)"));
    // The refused call left nothing behind: the log holds the first message and the joined "druhá"
    // and "!".
    EXPECT_EQ(Log(), QStringLiteral("druhá!,první"));
}

// A back quote in the procedure's name is doubled: the name stays one name,
// so the attack finds no such routine and runs nothing, while a routine
// whose name holds a back quote is called.
TEST_F(SQLQuovaStoredProc, BackQuotesInTheNameAreDoubled)
{
    // This row is the witness: it would vanish if the DELETE hidden in the name below were run.
    ASSERT_FALSE(test::Sql(admin, "INSERT INTO ucto.tlog VALUES ('stará')"));
    ASSERT_FALSE(test::Sql(admin, "CREATE PROCEDURE ucto.\"x`y\"() LANGUAGE sql AS $$ INSERT INTO ucto.tlog VALUES ('x`y') $$"));
    // Without automatic parameters no catalogue lookup comes first, so the name goes straight into
    // the call text.
    proc->SetOptions({});
    proc->SetProcName(QStringLiteral("nic`(); DELETE FROM ucto.tlog; CALL `nic"));
    EXPECT_THROW(proc->Execute(), ESQLQuovaException);
    // Each back quote inside the name appears twice and the outer pair encloses the whole, so the
    // server reads a single name. The text can be checked although the call failed.
    EXPECT_EQ(proc->Statement(), QStringLiteral("CALL `nic``(); DELETE FROM ucto.tlog; CALL ``nic`()"));
    EXPECT_EQ(Log(), QStringLiteral("stará"));
    proc->SetProcName(QStringLiteral("x`y"));
    proc->Execute();
    EXPECT_EQ(proc->Statement(), QStringLiteral("CALL `x``y`()"));
    EXPECT_EQ(Log(), QStringLiteral("stará,x`y"));
}

} // namespace
