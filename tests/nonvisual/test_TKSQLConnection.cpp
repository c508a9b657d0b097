#include "nonvisual/framework/TKSQLConnection.h"

#include "common/WaitUntil.h"
#include "kernel/Kernel.h"
#include "kernel/KernelTestSql.h"
#include "kernel/TLocalServer.h"
#include "nonvisual/framework/TKSQLQuovaEventAction.h"
#include "nonvisual/framework/TKSessionContext.h"
#include "nonvisual/support/SessionFixture.h"
#include "platform/SystemInfo.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

using TKSQLConnectionTest = SessionFixture;

// The messages the session showed, in order.
QStringList Shown(const TScriptedUserInteraction& interaction)
{
    QStringList texts;
    for (const TUserRequest& request : interaction.Requests())
        texts << request.Text;
    return texts;
}

TEST_F(TKSQLConnectionTest, ExclusiveModeOfAnotherSessionRefusesTheLogin)
{
    // A workstation name alone, which any client could claim, refuses nobody.
    SetProperty(QStringLiteral("@LUMRAVIA"), QStringLiteral("OnlyOneStat"), QStringLiteral("JINY-POCITAC"));
    Connect();
    EXPECT_TRUE(session->Connected());
    session->SetConnected(false);

    cdp_t drzitel = db.LoginSuperuser();
    ASSERT_FALSE(test::Sql(drzitel, "SELECT _lumra_sys.set_exclusive_mode(true, 'JINY-POCITAC')"));
    const size_t asked = interaction->Requests().size();
    Connect();
    EXPECT_FALSE(session->Connected());
    ASSERT_EQ(interaction->Requests().size(), asked + 1);
    EXPECT_EQ(interaction->Requests().back().Text,
              QStringLiteral("Na server %1 se momentálně nelze přihlásit - je zamčeno z počítače \"JINY-POCITAC\"")
                  .arg(db.ServerName()));
    EXPECT_EQ(interaction->Requests().back().DlgType, TMsgDlgType::mtWarning);

    // The mode ends with the session that holds it.
    ASSERT_FALSE(cd_Logout(drzitel));
    Connect();
    EXPECT_TRUE(session->Connected());
}

// Installing a branch again drops the old one; a login still reading it
// (BEGIN; SELECT ...; SELECT pg_sleep(600)) is named once the lock wait
// gives up, and ended only when the administrator agrees.
TEST_F(TKSQLConnectionTest, DroppingABranchInUseNamesItsSessionsAndEndsThemWhenAsked)
{
    const QString vetev = QStringLiteral("VETEV_") + db.CreateUser(QStringLiteral("v"), QStringLiteral("x")).toUpper();
    const QString login = db.CreateUser(QStringLiteral("ctenar"), QStringLiteral("Heslo-1"));
    cdp_t admin = db.LoginSuperuser();
    // Branch names ignore case, as the server's unquoted names do.
    for (const char* sql : {"CREATE SCHEMA %1", "CREATE TABLE %1.t (a integer)", "GRANT USAGE ON SCHEMA %1 TO %2",
             "GRANT SELECT ON %1.t TO %2"})
        ASSERT_FALSE(test::Sql(admin, QString::fromLatin1(sql).arg(vetev, login).toUtf8().constData()));
    cdp_t reader = db.Login(login, QStringLiteral("Heslo-1"));
    const QString pid = test::SqlValue(reader, "SELECT pg_backend_pid()");
    ASSERT_FALSE(test::Sql(reader, "BEGIN"));
    ASSERT_FALSE(test::Sql(reader, QStringLiteral("SELECT * FROM %1.t").arg(vetev).toUtf8().constData()));
    ASSERT_EQ(PQsendQuery(reader->Conn, "SELECT pg_sleep(600)"), 1);
    // Whatever the test finds, the reader does not sleep on.
    const std::unique_ptr<void, std::function<void(void*)>> ended(reader, [&](void*) {
        test::Sql(admin, "SELECT pg_terminate_backend($1::integer, 10000)", {pid});
    });
    Connect(QString());
    ASSERT_FALSE(test::Sql(session->Handle(), "SET lock_timeout = 500"));
    const QString zacatek = QStringLiteral("Datovou větev %1 nelze odstranit, dokud její tabulky drží tato spojení:\r\n"
                                           "  proces %2: uživatel %3, program lumravia, active od ")
                                .arg(vetev, pid, login);
    const auto schemaZbyva = [&] {
        return test::SqlValue(admin, "SELECT count(*) FROM pg_namespace WHERE nspname = lower($1)", {vetev})
               == QLatin1String("1");
    };
    interaction->AnswerMessage(mrNo);
    try {
        session->SmazVetev(vetev);
        ADD_FAILURE() << "dropped while in use";
    } catch (const std::exception&) {
    }
    ASSERT_FALSE(Shown(*interaction).isEmpty());
    EXPECT_TRUE(Shown(*interaction).last().startsWith(zacatek)) << Shown(*interaction).last().toStdString();
    EXPECT_TRUE(Shown(*interaction).last().endsWith(QStringLiteral("Ukončit je a pokračovat?")));
    EXPECT_TRUE(schemaZbyva());
    interaction->AnswerMessage(mrYes);
    session->SmazVetev(vetev);
    EXPECT_FALSE(schemaZbyva());
    EXPECT_EQ(test::SqlValue(admin, "SELECT count(*) FROM pg_stat_activity WHERE pid = $1::integer", {pid}),
              QStringLiteral("0"));
}

TEST_F(TKSQLConnectionTest, RunningBackupRefusesTheLogin)
{
    Connect();
    EXPECT_TRUE(session->Connected());
    session->SetConnected(false);

    cdp_t dump = db.LoginSuperuser();
    ASSERT_FALSE(test::Sql(dump, "SET application_name = 'pg_dump'"));
    Connect();
    EXPECT_FALSE(session->Connected());
    EXPECT_EQ(Shown(*interaction),
              QStringList{QStringLiteral("Na server %1 se momentálně nelze přihlásit - probíhá záloha").arg(db.ServerName())});

    ASSERT_FALSE(test::Sql(dump, "SET application_name = 'lumravia'"));
    Connect();
    EXPECT_TRUE(session->Connected());
}

TEST_F(TKSQLConnectionTest, UninitialisedServerFiresTheHookAndStaysDisconnected)
{
    SetProperty(QStringLiteral("@LUMRAVIA"), QStringLiteral("ID_Offset"), QString());
    TKSQLConnection* notified = nullptr;
    bool connectedInHook = false;
    session->OnLumraInitNeeded = [&](TKSQLConnection* s) {
        notified = s;
        connectedInHook = s->Connected();
    };
    int afterConnect = 0;
    session->AfterConnect = [&](TObject*) { ++afterConnect; };
    Connect();
    EXPECT_EQ(notified, session.get());
    EXPECT_TRUE(connectedInHook) << "the hook may still ask the server";
    EXPECT_FALSE(session->Connected());
    EXPECT_EQ(afterConnect, 0);
    EXPECT_TRUE(interaction->Requests().empty());

    // Any one of the three properties marks the server initialised.
    for (const char* name : {"ID_Offset", "EnableChangePeriod", "ApplMasterCheck"}) {
        SCOPED_TRACE(name);
        for (const char* other : {"ID_Offset", "EnableChangePeriod", "ApplMasterCheck"})
            SetProperty(QStringLiteral("@LUMRAVIA"), QString::fromLatin1(other), QString());
        SetProperty(QStringLiteral("@LUMRAVIA"), QString::fromLatin1(name), QStringLiteral("x"));
        Connect();
        EXPECT_TRUE(session->Connected());
        EXPECT_TRUE(session->JeServerInicializovan());
        session->SetConnected(false);
        EXPECT_FALSE(session->JeServerInicializovan());
    }
}

TEST_F(TKSQLConnectionTest, SlowStatementLimitIsTenthsRoundedHalfToEven)
{
    struct Case {
        const char* Value;
        int Limit;
    };
    const Case cases[] = {
        {"25", 2}, {"35", 4}, {"7", 1}, {"5", 0}, {"15", 2}, {"10", 1}, {"0", 0},
        {"12a", 0}, {"", 0}, {"-30", 0}, {" 30", 0}, {"99999999999999999999", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        SetProperty(QStringLiteral("@SQLSERVER"), QStringLiteral("ReportSlowStatement"), QString::fromLatin1(c.Value));
        Connect();
        EXPECT_EQ(session->LimitPomalehoPrikazu(), c.Limit);
        session->SetConnected(false);
    }
}

TEST_F(TKSQLConnectionTest, FixedPagesWarnAboveTheThreshold)
{
    struct Case {
        int Threshold;
        int Pages;
        bool Warned;
    };
    const Case cases[] = {
        {50, 50, false}, {50, 51, true}, {50, 0, false},
        // The global settings may lower it, but not below 10.
        {3, 10, false}, {3, 11, true}, {200, 199, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Threshold << "/" << c.Pages);
        TKSessionContext::Current().SetPrahFixedPages(c.Threshold);
        user->Zpravy.clear();
        session->KontrolaFixedPages(c.Pages);
        ASSERT_EQ(user->Zpravy.size(), c.Warned ? 1u : 0u);
        if (c.Warned) {
            EXPECT_EQ(user->Zpravy[0].Text, QStringLiteral("OP_GI_FIXED_PAGES příliš vysoko!!\r\nHodnota: %1").arg(c.Pages));
            EXPECT_EQ(user->Zpravy[0].Vaznost, kve_Kriticka);
        }
    }
    // The server pins no pages: the check after a statement stays silent.
    TKSessionContext::Current().SetPrahFixedPages(50);
    Connect();
    user->Zpravy.clear();
    session->KontrolaFixedPages();
    EXPECT_TRUE(user->Zpravy.empty());
}

TEST_F(TKSQLConnectionTest, ServerReportingAnotherNameOnlyWarns)
{
    SetProperty(QStringLiteral("@SQLSERVER"), QStringLiteral("servername"), db.ServerName().toUpper());
    Connect();
    EXPECT_TRUE(interaction->Requests().empty()) << "letter case does not count";
    session->SetConnected(false);

    SetProperty(QStringLiteral("@SQLSERVER"), QStringLiteral("servername"), QStringLiteral("skutecny"));
    Connect();
    EXPECT_TRUE(session->Connected());
    EXPECT_EQ(Shown(*interaction),
              QStringList{QStringLiteral("Pozor, skutečné jméno serveru \"%1\" je \"skutecny\" !").arg(db.ServerName())});
}

TEST_F(TKSQLConnectionTest, ObjectEventsFollowTheSwitch)
{
    Connect();
    ASSERT_TRUE(test::WaitUntil([&] { return session->EveActInsObjct()->Active(); }));
    for (TKEventObjct* action : std::initializer_list<TKEventObjct*>{
             session->EveActUpdObjct(), session->EveActDelObjct(), session->EveActInsObjct()}) {
        EXPECT_TRUE(action->Active());
        EXPECT_TRUE(action->DispatchToDataSets());
    }
    EXPECT_EQ(session->EveActUpdObjct()->Event()->EventName(), QStringLiteral("@UK_UPD_OBJCT"));
    EXPECT_EQ(session->EveActDelObjct()->Event()->EventName(), QStringLiteral("@UK_DEL_OBJCT"));
    EXPECT_EQ(session->EveActInsObjct()->Event()->EventName(), QStringLiteral("@UK_INS_OBJCT"));

    // Switching off deactivates every action, and none activates again.
    TKSQLQuovaEventAction own(nullptr);
    own.SetConnection(session.get());
    own.Event()->SetEventName(QStringLiteral("@UK_AVIZO"));
    own.SetActive(true);
    ASSERT_TRUE(test::WaitUntil([&] { return own.Active(); }));
    session->NastavUdalosti(false);
    EXPECT_TRUE(test::WaitUntil([&] { return !own.Active() && !session->EveActUpdObjct()->Active(); }));
    own.SetActive(true);
    EXPECT_FALSE(own.Active());
    // Switching on reactivates nothing; the next connect subscribes nothing.
    session->SetConnected(false);
    Connect();
    EXPECT_FALSE(session->EveActUpdObjct()->Active());
    session->NastavUdalosti(true);
    EXPECT_FALSE(session->EveActUpdObjct()->Active());
    own.SetActive(true);
    EXPECT_TRUE(test::WaitUntil([&] { return own.Active(); }));
    own.SetActive(false);
    // A disconnect detaches the session's actions.
    session->SetConnected(false);
    Connect();
    ASSERT_TRUE(test::WaitUntil([&] { return session->EveActUpdObjct()->Active(); }));
    session->SetConnected(false);
    EXPECT_EQ(session->EveActUpdObjct()->Connection(), nullptr);
    EXPECT_EQ(session->EveActInsObjct()->Connection(), nullptr);
}

// A second data branch whose users and client rule the tests choose.
class BranchChange : public SessionFixture {
protected:
    static const QString Other;

    void SetUp() override
    {
        SessionFixture::SetUp();
        tobjnum objnum = NOOBJECT;
        ASSERT_FALSE(cd_Insert_object(admin, Other, CATEG_APPL, objnum));
        ASSERT_FALSE(cd_Set_application_ex(admin, Other, 0));
        Sql(QStringLiteral("CREATE TABLE TUZIVA (ID_UZIVA BIGINT, WBLOGNM_UZIVA CHAR(31), VYVOJAR_UZIVA BOOLEAN)"));
        Sql(QStringLiteral("CREATE TABLE TGLINF (SEKCE_GLINF CHAR(20), PROMENNA_GLINF CHAR(40), HODNOTA_GLINF CHAR(254))"));
        ASSERT_FALSE(cd_Set_application_ex(admin, Branch, 0));
        session->OnTraceSQL = [this](const QString& text) { sent << text; };
    }

    void AllowUser() { ASSERT_FALSE(test::Sql(admin, "INSERT INTO vetev2.tuziva VALUES (1, $1, false)", {session->UserName()})); }

    // The branch's rule: the station may work when the flag allows it. The
    // session reads a routine's parameters when it logs in.
    void ClientRule(bool allowed)
    {
        ASSERT_FALSE(test::Sql(admin, QStringLiteral(
            "CREATE OR REPLACE FUNCTION vetev2.klient_smi_pracovat(gui boolean, txtduv text, rezerva text DEFAULT NULL, "
            "stanice text DEFAULT NULL) RETURNS boolean LANGUAGE sql AS $$ SELECT %1 AND stanice IS NOT NULL $$")
            .arg(allowed ? "true" : "false").toUtf8().constData()));
    }

    QStringList sent;
};

const QString BranchChange::Other = QStringLiteral("vetev2");

TEST_F(BranchChange, LetterCaseOnlyChangesNothing)
{
    Connect();
    sent.clear();
    session->SetApplication(Branch.toUpper());
    EXPECT_EQ(session->Application(), Branch);
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(BranchChange, UserAndClientAreCheckedInTheNewBranch)
{
    Connect();
    // Not a user of the branch: refused, nothing changes.
    try {
        session->SetApplication(Other);
        FAIL() << "the change went through";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Uživatel \"%1\" v datové větvi \"%2\" neexistuje, nelze pokračovat.")
                                   .arg(session->UserName(), Other));
    }
    EXPECT_EQ(session->Application(), Branch);
    EXPECT_TRUE(sent.contains(QStringLiteral("SET :Result = EXISTS(SELECT * FROM `vetev2`.TUZIVA WHERE lower(WBLOGNM_UZIVA) = lower(:<Login))")));

    // A user, but the branch has no rule for clients: a failed question refuses.
    AllowUser();
    try {
        session->SetApplication(Other);
        FAIL() << "the change went through";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(
            QStringLiteral("Nelze ověřit, zda smí tento počítač pracovat v datové větvi \"vetev2\":")));
    }
    EXPECT_EQ(session->Application(), Branch);
    EXPECT_EQ(user->PravaAdmin, QStringList{Other});

    ClientRule(false);
    session->SetConnected(false);
    Connect();
    try {
        session->SetApplication(Other);
        FAIL() << "the change went through";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("V datové větvi \"vetev2\" nelze z tohoto počítače pracovat."));
    }
    EXPECT_EQ(session->Application(), Branch);

    // A branch that keeps its reason for closing: the user reads it.
    ASSERT_FALSE(test::Sql(admin, "CREATE FUNCTION vetev2.duvod_blokace_klientu() RETURNS text LANGUAGE sql "
                                  "AS $$ SELECT 'Probíhá roční uzávěrka.' $$"));
    try {
        session->SetApplication(Other);
        FAIL() << "the change went through";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Probíhá roční uzávěrka."));
    }
    EXPECT_EQ(session->Application(), Branch);

    ClientRule(true);
    session->SetConnected(false);
    Connect();
    session->SetApplication(Other);
    EXPECT_EQ(session->Application(), Other);
}

TEST_F(BranchChange, MasterEmptyAndMailProgramsSkipTheChecks)
{
    ClientRule(false);
    tobjnum objnum = NOOBJECT;
    ASSERT_FALSE(cd_Insert_object(admin, QStringLiteral("_lumra_master"), CATEG_APPL, objnum));
    Connect();
    for (const QString& name : {QStringLiteral("_LUMRA_master"), QString()}) {
        SCOPED_TRACE(name.toStdString());
        sent.clear();
        session->SetApplication(name);
        EXPECT_EQ(session->Application(), name);
        EXPECT_FALSE(sent.join(u'\n').contains(QStringLiteral("TUZIVA")));
    }
    EXPECT_TRUE(user->PravaAdmin.isEmpty()) << "only LUMRAADMIN loads master rights";

    EXPECT_THROW(session->SetApplication(Other), Exception) << "the checks refuse";
    session->SetKlientskyProgram(QStringLiteral("LumraMailReceive"));
    sent.clear();
    session->SetApplication(Other);
    EXPECT_EQ(session->Application(), Other);
    EXPECT_FALSE(sent.join(u'\n').contains(QStringLiteral("TUZIVA")));
}

TEST_F(BranchChange, ValuesReachTheBranchBoundNotSpliced)
{
    // A login name that would break a spliced literal is only a value.
    const QString hostile = QStringLiteral("x\" OR \"1\"=\"1");
    Connect();
    session->SetUserName(hostile);
    EXPECT_THROW(session->SetApplication(Other), Exception);
    EXPECT_EQ(session->Application(), Branch);
    // A branch name cannot close its quoting either.
    EXPECT_THROW(session->SetApplication(QStringLiteral("a`.TUZIVA; --")), Exception);
    EXPECT_EQ(session->Application(), Branch);
}

// The shared client table of the server's system application.
class ClientTable : public SessionFixture {
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        tobjnum objnum = NOOBJECT;
        ASSERT_FALSE(cd_Insert_object(admin, QStringLiteral("_sysext"), CATEG_APPL, objnum));
        ASSERT_FALSE(cd_Set_application_ex(admin, QStringLiteral("_sysext"), 0));
        Sql(QStringLiteral("CREATE TABLE TMAXCL (DATUM_MAXCL DATE, HODINA_MAXCL INTEGER, MAX_CLIENTS_MAXCL INTEGER)"));
        ASSERT_FALSE(cd_Set_application_ex(admin, Branch, 0));
    }

    QString Program(int clientNumber)
    {
        return test::SqlValue(admin, "SELECT trim(client_program_clnts) FROM _sysext.tclnts WHERE client_number_clnts = $1",
                              {clientNumber});
    }
};

TEST_F(ClientTable, ClientsAreRegisteredAndCounted)
{
    session->SetApplication(QString());
    session->SetConnected(true);
    // The first connect creates the table.
    EXPECT_EQ(test::SqlValue(admin, "SELECT count(*) FROM _sysext.tclnts"), QStringLiteral("0"));
    session->SetKlientskyProgram(QStringLiteral("LUMRAVIA"));
    session->SetApplication(Branch);
    const int number = session->ClientNumber();
    EXPECT_EQ(Program(number), QStringLiteral("LUMRAVIA"));
    EXPECT_EQ(session->GetPocClntsPrg(), 1);
    EXPECT_EQ(test::SqlValue(admin, "SELECT max_clients_maxcl FROM _sysext.tmaxcl"), QStringLiteral("1"));

    // A program name with quotes is a value like any other.
    const QString odd = QStringLiteral("PRG\"'X");
    session->SetKlientskyProgram(odd);
    EXPECT_EQ(Program(number), odd);
    EXPECT_EQ(session->GetPocClntsPrg(), 1);

    // The logout clears the program of the client.
    session->SetConnected(false);
    EXPECT_EQ(Program(number), QString());
    // The next connect finds the table and keeps it.
    test::SqlValue(admin, "INSERT INTO _sysext.tclnts (client_number_clnts) VALUES (-1)");
    session->SetConnected(true);
    EXPECT_TRUE(session->Connected());
    EXPECT_EQ(test::SqlValue(admin, "SELECT count(*) FROM _sysext.tclnts WHERE client_number_clnts = -1"),
              QStringLiteral("1"));
}

// A server without the system application keeps no clients: the login and
// a change of its program send nothing to a table that is not there (each
// failed there before, and a change of program threw).
TEST_F(TKSQLConnectionTest, WithoutTheSystemApplicationTheProgramIsNotedNowhere)
{
    session->SetApplication(QString());
    session->SetConnected(true);
    ASSERT_TRUE(session->Connected());
    const QByteArray sent = test::Traced(session->Handle(), [&] {
        EXPECT_NO_THROW(session->SetKlientskyProgram(QStringLiteral("LUMRAVIA")));
        session->SetApplication(Branch);
        EXPECT_NO_THROW(session->SetKlientskyProgram(QStringLiteral("LUMRAKASA")));
    });
    EXPECT_EQ(session->Application(), Branch);
    EXPECT_FALSE(sent.toLower().contains("tclnts")) << sent.constData();
}

TEST_F(TKSQLConnectionTest, ExpiredServicePasswordStopsTheLogin)
{
    // The service login's name is fixed; the role is shared by the test databases.
    tobjnum objnum = NOOBJECT;
    cd_Create_user(admin, QStringLiteral("lumramailer"), QString(), QString(), QString(), QString(), nullptr,
                   QStringLiteral("Servis-0"), objnum);
    const QString password = QStringLiteral("Servis-1");
    ASSERT_FALSE(cd_Set_password(admin, QStringLiteral("lumramailer"), password,
                                 QDateTime::currentDateTimeUtc().addDays(-1)));
    session->SetUserName(QStringLiteral("LumraMailer"));
    session->SetPassword(password);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            session->SetConnected(true);
            FAIL() << "the expired login went through";
        } catch (const ExceptLumravia& e) {
            EXPECT_EQ(e.MsgStd(), QStringLiteral("Heslo servisního uživatele \"LumraMailer\" vypršelo. Přihlášení nelze "
                                                 "dokončit; správce serveru musí uživateli nastavit nové heslo."));
        }
        EXPECT_FALSE(session->Connected());
    }
    EXPECT_TRUE(TKSQLConnection::JeSystemovyUzivatel(QStringLiteral("lumrasystem")));
    EXPECT_FALSE(TKSQLConnection::JeSystemovyUzivatel(QStringLiteral("lumramailer2")));
}

TEST_F(TKSQLConnectionTest, MakersServersAreSettings)
{
    Connect();
    EXPECT_FALSE(session->JeMasterServer()) << "no prefix set: no master server";
    EXPECT_EQ(session->DejJmenoMasterAplikace(), QStringLiteral("_LUMRA_MASTER"));
    SetProperty(QStringLiteral("@SQLSERVER"), QStringLiteral("serialnumber"), QStringLiteral("abc123-def456-ghi"));
    SetProperty(QStringLiteral("@LUMRAVIA"), QStringLiteral("MasterServer"), QStringLiteral("1"));
    TKSessionContext::Current().SetMasterPrefix(QStringLiteral("ABC123-DEF456-GHI"));
    EXPECT_TRUE(session->JeMasterServer());
    EXPECT_EQ(session->DejJmenoMasterAplikace(), QStringLiteral("_LUMRA_MASTER"));
    SetProperty(QStringLiteral("@LUMRAVIA"), QStringLiteral("MasterServer"), QStringLiteral("0"));
    EXPECT_FALSE(session->JeMasterServer());

    EXPECT_FALSE(session->JeVyvojovyServer());
    TKSessionContext::Current().SetVyvojoveServery({db.ServerName().toUpper(), QStringLiteral("jiny")});
    EXPECT_EQ(session->JeVyvojovyServer(), db.ServerName().toUpper() == db.ServerName()) << "names compare exactly";
    TKSessionContext::Current().SetVyvojoveServery({db.ServerName()});
    EXPECT_TRUE(session->JeVyvojovyServer());
    EXPECT_FALSE(session->ServisniVlaknaBezi());
}

TEST_F(TKSQLConnectionTest, SyntaxCheckPreparesWithoutRunning)
{
    Sql(QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT) VALUES (1)"));
    Connect();
    EXPECT_TRUE(session->OverSyntaxiSQL(QStringLiteral("DELETE FROM TOBJCT"), true));
    EXPECT_TRUE(interaction->Requests().empty());
    EXPECT_EQ(session->DejPocetZaznamu(QString(), QStringLiteral("TOBJCT"), QStringLiteral("1=1")), 1);
    EXPECT_FALSE(session->OverSyntaxiSQL(QStringLiteral("SELEKT * FROM TOBJCT"), false));
    EXPECT_TRUE(interaction->Requests().empty());
    EXPECT_FALSE(session->OverSyntaxiSQL(QStringLiteral("SELECT * FROM WHERE"), true));
    ASSERT_EQ(interaction->Requests().size(), 1u);
    EXPECT_EQ(interaction->Requests()[0].DlgType, TMsgDlgType::mtError);
}

TEST_F(TKSQLConnectionTest, GlobalAccessIsNullBeforeTheGlobalSession)
{
    EXPECT_EQ(DejKSQLConnection(), nullptr);
    EXPECT_EQ(DejGlobInfo(), nullptr);
    EXPECT_EQ(DejUzivatele(), nullptr);
    TKSessionContext::Current().SetSession(session.get());
    EXPECT_EQ(DejKSQLConnection(), session.get());
    EXPECT_EQ(DejUzivatele(), user);
    session.reset();
    EXPECT_EQ(DejKSQLConnection(), nullptr);
}

// The export tells the user it has no handler; a client log line without a
// log window is dropped without a word.
TEST_F(TKSQLConnectionTest, DispatchersWithoutHandlers)
{
    EXPECT_FALSE(session->ExportDoPdf(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("x.pdf")));
    session->LogWriteLumraKlient(QStringLiteral("radek"), 0);
    ASSERT_EQ(user->Zpravy.size(), 1u);
    EXPECT_EQ(user->Zpravy[0].Text, QStringLiteral("Pro export do PDF není definována událostní obsluha v Session"));
    EXPECT_EQ(user->Zpravy[0].Vaznost, kve_Mala);

    QStringList lines;
    session->OnLogWriteLumraKlient = [&](const QString& text, TDateTime) { lines << text; };
    session->OnExportToPdf = [](const QString& id, const QString&, const QString&) { return id == u"1"; };
    session->LogWriteLumraKlient(QStringLiteral("radek"), 0);
    EXPECT_TRUE(session->ExportDoPdf(QStringLiteral("1"), QString(), QString()));
    EXPECT_EQ(lines, QStringList{QStringLiteral("radek")});

    // The transaction check speaks only while a transaction is open.
    QStringList told;
    session->OnZkontrolujTransakci = [&](const QString& text) { told << text; };
    Connect();
    session->ZkontrolujTransakci(QStringLiteral("mimo"));
    session->StartTransaction();
    session->ZkontrolujTransakci(QStringLiteral("uvnitr"));
    session->Rollback();
    EXPECT_EQ(told, QStringList{QStringLiteral("uvnitr")});
}

} // namespace
