/*
 * Runs the session's stored procedure commands against small procedures created in the test
 * database, most of which write what they received to lumra.tlog. SetUp creates them and one
 * object, 1001, before the session connects; the tests then fill parameters by name, execute and
 * compare the log or the output parameter. Beyond the result they check what a call leaves behind
 * after success and failure: parameters, record locks and the wait cursor.
 */
#include "nonvisual/framework/TKSQLQuovaCmd.h"

#include "dbkit/TSQLQuovaRecordLock.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/support/SessionFixture.h"
#include "platform/data/TParams.h"

#include <gtest/gtest.h>

namespace {

// The branch's procedures that the session's commands call; each call of a
// setting procedure leaves a line in lumra.tlog.
class SessionCommands : public SessionFixture {
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        // test::Sql returns true on failure, so ASSERT_FALSE ends the setup at the first statement
        // the server rejects and prints it.
        for (const char* sql : {
                 "CREATE TABLE lumra.tlog (zprava text)",
                 "CREATE PROCEDURE lumra.zdvoj(a integer, INOUT b integer) LANGUAGE plpgsql AS $$ BEGIN b := 2 * a; END $$",
                 "CREATE PROCEDURE lumra.pan_vystaven_dokla(idobjct bigint, hodnota boolean, naostro boolean) "
                 "LANGUAGE sql AS $$ INSERT INTO lumra.tlog VALUES (idobjct || ':' || hodnota || ':' || naostro) $$",
                 "CREATE PROCEDURE lumra.create_vazba(ida bigint, idb bigint, countstage integer, idstage bigint, "
                 "dtactualstart timestamp, dtlimitend timestamp) LANGUAGE sql AS "
                 "$$ INSERT INTO lumra.tlog VALUES (ida || '>' || idb || ':' || coalesce(idstage::text, '-')) $$",
                 "CREATE FUNCTION lumra.dej_id_dflt_el_adr(idvazby bigint, idkontakt bigint, typ text) RETURNS bigint "
                 "LANGUAGE sql AS $$ SELECT CASE WHEN idkontakt = 4001 AND typ = 'E' THEN 5001 END $$",
             })
            ASSERT_FALSE(test::Sql(admin, sql)) << sql;
        // The locking test locks this row, and its name, Faktura 1, is expected as the title of
        // the messages about it.
        Sql(QStringLiteral("INSERT INTO TOBJCT VALUES (1001, \"OBDOFAVY\", \"Faktura 1\", \"FV-1\", NULL, NULL, NULL)"));
        Connect();
    }

    // The lines are sorted by their text, not by time, so the log tells which calls ran but not in
    // what order. An empty table gives NULL, which the tests compare with an empty string.
    QString Log() { return test::SqlValue(admin, "SELECT string_agg(zprava, ',' ORDER BY zprava) FROM lumra.tlog"); }
};

TEST_F(SessionCommands, StoredProcedureRaisesWhileTheServerIsDown)
{
    TKSQLQuovaStoredProc proc(session.get());
    proc.SetConnection(session.get());
    // No parameter is created by hand here: a and b are found by name after SetProcName. The
    // procedure sets b to 2 * a, so 4 comes back as 8.
    proc.SetOptions(TSQLQuovaSSOption::ssoAutoParams);
    proc.SetChangeExecCursor(true);
    proc.SetProcName(QStringLiteral("zdvoj"));
    proc.ParamByName(QStringLiteral("a"))->SetAsInteger(4);
    proc.Execute();
    EXPECT_EQ(proc.ParamByName(QStringLiteral("b"))->AsInteger(), 8);
    EXPECT_EQ(interaction->WaitCursorDepth(), 0);

    // The backend goes: the call that meets it and every later one raise.
    const QString pid = test::SqlValue(session->Handle(), "SELECT pg_backend_pid()");
    // The second argument lets the server wait up to ten seconds for the backend to end, so the
    // next Execute surely meets a dead connection.
    ASSERT_FALSE(test::Sql(admin, "SELECT pg_terminate_backend($1::integer, 10000)", {pid}));
    // The first round discovers the loss, the second starts with the server already marked as
    // down. Both must raise the same error number and put the wait cursor back.
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        proc.ParamByName(QStringLiteral("a"))->SetAsInteger(100);
        try {
            proc.Execute();
            FAIL() << "a call on a lost server went through";
        } catch (const ESQLQuovaException& e) {
            EXPECT_EQ(e.ErrorNum(), 156);
        }
        EXPECT_TRUE(session->IsServerDown());
        EXPECT_EQ(interaction->WaitCursorDepth(), 0) << "the cursor is back on every path";
    }
}

TEST_F(SessionCommands, SettingProcedureRunsOnlyUnderItsOwnSingleLock)
{
    TKStorProcPaNastav* proc = session->StProcPaNastav();
    struct Case {
        const char* Name;
        QString Id;
        std::function<void()> Before;
        QString Message;
        QString Log;
    };
    // The two locks aim at the same row from different sides: otherClient works through a second
    // session, otherWindow through the very session under test. The refusal message must tell
    // these cases apart.
    auto second = SecondSession();
    TSQLQuovaRecordLock otherClient(nullptr);
    otherClient.SetConnection(second.get());
    otherClient.SetTableName(QStringLiteral("TOBJCT"));
    otherClient.SetWhereCond(QStringLiteral("ID_OBJCT = 1001"));
    TSQLQuovaRecordLock otherWindow(nullptr);
    otherWindow.SetConnection(session.get());
    otherWindow.SetTableName(QStringLiteral("TOBJCT"));
    otherWindow.SetWhereCond(QStringLiteral("ID_OBJCT = 1001"));
    // The order of the cases matters, because each Before starts from the locks its predecessor
    // left: the third releases the other client's lock and takes the window's, and the fourth
    // releases that one, so the procedure can run.
    const Case cases[] = {
        {"no object", QString(), [] {}, QStringLiteral("Pokus o spuštění činnosti - ale není určeno ID objektu"), QString()},
        {"locked by another client", QStringLiteral("1001"), [&] { ASSERT_TRUE(otherClient.Lock()); },
         QStringLiteral("Tento datový objekt nelze zamknout pro provedení požadované činnosti.\r\nZřejmě je někým "
                        "editován nebo nad ním probíhá jiná činnost, která jej uzamkla."),
         QString()},
        {"open in another window", QStringLiteral("1001"),
         [&] {
             otherClient.Unlock();
             ASSERT_TRUE(otherWindow.Lock());
         },
         QStringLiteral("Pokus o činnost s objektem, který je zamčen v jiném okně vlastní aplikace"), QString()},
        {"held alone", QStringLiteral("1001"), [&] { otherWindow.Unlock(); }, QString(),
         QStringLiteral("1001:true:false")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Before();
        user->Zpravy.clear();
        // A refusal is not thrown but shown as a message, and then nothing may reach the log. In
        // the last case true and false arrive as hodnota and naostro, which gives 1001:true:false.
        proc->SpustPaNastav(QStringLiteral("VYSTAVEN_DOKLA"), c.Id, true, false);
        EXPECT_EQ(Log(), c.Log);
        if (c.Message.isEmpty()) {
            EXPECT_TRUE(user->Zpravy.empty());
        } else {
            ASSERT_EQ(user->Zpravy.size(), 1u);
            EXPECT_EQ(user->Zpravy[0].Text, c.Message);
            EXPECT_EQ(user->Zpravy[0].IdObjct, c.Id);
            EXPECT_EQ(user->Zpravy[0].Vaznost, kve_Stredni);
            // The title is the object's name, so it can only be filled when an ID was given.
            EXPECT_EQ(user->Zpravy[0].Titulek, c.Id.isEmpty() ? QString() : QStringLiteral("Faktura 1"));
        }
        EXPECT_FALSE(session->ZamekZaznamu()->Locked()) << "the session's lock is released on every path";
    }
    EXPECT_EQ(proc->ProcName(), QStringLiteral("PAN_VYSTAVEN_DOKLA"));
    // An ID that is not a plain number raises instead of showing a message, and the log below
    // still holds only the one earlier line.
    EXPECT_THROW(proc->SpustPaNastav(QStringLiteral("VYSTAVEN_DOKLA"), QStringLiteral("1001 OR 1=1"), true, true),
                 ELumraValidValue);
    EXPECT_EQ(Log(), QStringLiteral("1001:true:false"));
}

TEST_F(SessionCommands, RelationStageValuesDoNotReachTheNextCall)
{
    TKStorProcCreateVazba* proc = session->StProcCreateVazba();
    proc->ParamByName(QStringLiteral("IdA"))->SetAsLargeInt(1);
    proc->ParamByName(QStringLiteral("IdB"))->SetAsLargeInt(2);
    proc->ParamByName(QStringLiteral("IdStage"))->SetAsLargeInt(77);
    proc->ParamByName(QStringLiteral("CountStage"))->SetAsInteger(3);
    proc->Execute();
    // Execute empties these four parameters once it has run, so a caller who sets no stage next
    // time does not pass on the old one. IdA is kept: the second call sets only IdB and still logs
    // 1>3.
    for (const char* name : {"CountStage", "IdStage", "DtActualStart", "DtLimitEnd"})
        EXPECT_TRUE(proc->ParamByName(QString::fromLatin1(name))->IsNull()) << name;
    proc->ParamByName(QStringLiteral("IdB"))->SetAsLargeInt(3);
    proc->Execute();
    // The dash stands for a NULL idstage, which shows that 77 went to the first call only.
    EXPECT_EQ(Log(), QStringLiteral("1>2:77,1>3:-"));
}

TEST_F(SessionCommands, AddressProceduresNeedTheirIds)
{
    TKStorProcDejIdDfltElAdr* dflt = session->StProcDejIdDfltElAdr();
    try {
        dflt->ExecuteExt(QString(), QString(), QStringLiteral("E"));
        FAIL() << "no refusal";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.Routine(), QStringLiteral("ExecuteExt"));
        EXPECT_EQ(e.Vaznost(), kve_Stredni);
    }
    // The procedure answers 5001 only for idkontakt 4001 with type E, so this also shows that the
    // first argument is passed as the contact.
    dflt->ExecuteExt(QStringLiteral("4001"), QString(), QStringLiteral("E"));
    EXPECT_EQ(dflt->DejIdDfltElAdr(), QStringLiteral("5001"));
    // Type D makes the procedure return NULL. The result must turn empty and not keep 5001 from
    // the call before.
    dflt->ExecuteExt(QStringLiteral("4001"), QStringLiteral("9"), QStringLiteral("D"));
    EXPECT_EQ(dflt->DejIdDfltElAdr(), QString());
    EXPECT_THROW(dflt->ExecuteExt(QStringLiteral("4001;"), QString(), QStringLiteral("E")), ELumraValidValue);

    EXPECT_THROW(session->StProcNactiElAdr()->ExecuteExt(QString()), ExceptLumravia);
}

} // namespace
