// The upgrade of a data branch: the server's upgrade routines, the
// operations the windows call, the sequence frame and the wizard, over
// the master branch as the target and the master imported once more as
// the service branch _LUMRA_MASTER. The service branch gets steps of the
// test: 17231 and 17233 go through, 17232 fails until the master data
// bring the variable it needs.
#include "app/shell/start/KAktualizaceVetve.h"
#include "app/shell/support/SpravaVetveFixture.h"
#include "app/shell/upgrade/FramUpgraFinish.h"
#include "app/shell/upgrade/FramUpgraMatricniData.h"
#include "app/shell/upgrade/FramUpgraSeq.h"
#include "app/shell/upgrade/FramUpgraSourceTarget.h"
#include "app/shell/upgrade/FrmUpgraServis.h"
#include "app/shell/upgrade/FrmUpgraWizard.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "kernel/KernelApplTransfer.h"
#include "kernel/KernelObjects.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/KKrokyUpgrade.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/support/RecordingUser.h"
#include "platform/ScriptedUserInteraction.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Gives each test a target branch standing at version 17230 and a service branch _LUMRA_MASTER
// that is ahead of it. Tests read results through Admin, so they see the stored state and not what
// the session remembers.
class AktualizaceVetveTest : public SpravaVetveTest {
protected:
    // The import is done once for the suite; SetUp then only resets the rows the tests change.
    // Import_appl_ex returns true on success, the opposite of the cd_ calls.
    static void SetUpTestSuite()
    {
        SpravaVetveTest::SetUpTestSuite();
        // The administrator who upgrades is a user of the branch.
        test::PripravSuperuzivatele(Admin);
        ASSERT_TRUE(Import_appl_ex(Admin, test::MasterBranchFile(), 20, QStringLiteral("_LUMRA_MASTER")))
            << cd_Sz_error(Admin);
    }

    // Brings both branches to the same starting point whatever the previous test left: first the
    // session is replaced, then the step lists and variables are reset, and at last the test's own
    // steps are added to the service branch.
    void SetUp() override
    {
        SpravaVetveTest::SetUp();
        // As at the start's upgrade road: the object events wait for the
        // end of the start, so the session is the server's only client.
        session = test::NoveSpojeni(Db->ServerName());
        session->SetUserLumra(new TRecordingUser(session.get()));
        // These settings, like the user object and the application, are made before SetConnected,
        // so that they already hold while the connection is being opened.
        session->SetUdalostiPoStartu(true);
        session->SetApplication(Branch->Application());
        session->SetConnected(true);
        ASSERT_TRUE(session->Connected());
        // The name is put into statements without quotes and also passed as a value. PostgreSQL
        // folds unquoted names to lower case, so the lower-case form fits both uses.
        cil = Branch->Application().toLower();
        // The target is an older branch: at 17230, without the shipped steps.
        for (const QString& vetev : {QStringLiteral("_lumra_master"), cil}) {
            test::Pg(Admin, QStringLiteral("DELETE FROM %1.TUPGRA WHERE ID_UPGRA BETWEEN 17231 AND 17234").arg(vetev));
            test::Pg(Admin, QStringLiteral("DELETE FROM %1.TUPGRD WHERE ID_UPGRD BETWEEN 17231 AND 17234").arg(vetev));
            test::Pg(Admin, QStringLiteral("DELETE FROM %1.TGLINF WHERE PROMENNA_GLINF = 'ZK_OPAKOVANI'").arg(vetev));
        }
        // Only the target loses the shipped steps; the service branch keeps them, which is what
        // makes the two lists differ.
        test::Pg(Admin, QStringLiteral("DELETE FROM %1.TUPGRA WHERE ID_UPGRA >= 17235").arg(cil));
        // Of the shipped steps only the newest runs here: every shipped
        // step's run is the branch upgrade test's, and the others would
        // make the wizard's road a long wait.
        test::Pg(Admin, QStringLiteral("UPDATE _lumra_master.TUPGRA SET ENABLED_UPGRA = false "
                                       "WHERE ID_UPGRA BETWEEN 17235 AND %1").arg(PozadovanaVerzeDat - 1));
        test::Pg(Admin, QStringLiteral("UPDATE %1.TGLINF SET HODNOTA_GLINF = '17230' WHERE PROMENNA_GLINF = "
                                       "'LAST_UPGRA'").arg(cil));
        // Deleting before inserting leaves exactly one row. The value 9 is none of those the
        // upgrade writes in these tests, so finding it later proves that the state was not
        // touched.
        test::Pg(Admin, QStringLiteral("DELETE FROM %1.TGLINF WHERE PROMENNA_GLINF = 'UPGRADE_STATE'").arg(cil));
        test::Pg(Admin, QStringLiteral("INSERT INTO %1.TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES "
                                       "('LUMRAVIA', 'UPGRADE_STATE', '9')").arg(cil));
        test::Pg(Admin, QStringLiteral("DELETE FROM %1.TGLINF WHERE PROMENNA_GLINF = 'LUMRA_VER_REQUIRED'").arg(cil));
        test::Pg(Admin, QStringLiteral("INSERT INTO %1.TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES "
                                       "('LUMRAVIA', 'LUMRA_VER_REQUIRED', '2.0')").arg(cil));
        // Step 17232 divides by the number of ZK_OPAKOVANI rows in the target: 1 / 0 fails while
        // the variable is missing, 1 / 1 passes once the master data have brought it.
        Krok(17231, "CREATE OR REPLACE FUNCTION Zk_Krok_Jedna() RETURNS integer LANGUAGE sql AS 'SELECT 1'");
        Krok(17232, "SELECT 1 / (SELECT count(*) FROM TGLINF WHERE PROMENNA_GLINF = 'ZK_OPAKOVANI')::integer");
        Krok(17233, "CREATE OR REPLACE FUNCTION Zk_Krok_Tri() RETURNS integer LANGUAGE sql AS 'SELECT 3'");
        // What the master data bring: a variable the target lacks.
        test::Pg(Admin, QStringLiteral("INSERT INTO _lumra_master.TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) "
                                       "VALUES ('LUMRAVIA', 'ZK_OPAKOVANI', '1')"));
        // The suite's own handle is a client too: it gives back its share of
        // the server lock, so that the maintenance window can be had.
        test::Pg(Admin, QStringLiteral("SELECT pg_advisory_unlock_shared(1280066900, 0)"));
    }

    // Takes back the share that SetUp gave up, so the handle's count of locks stays balanced from
    // test to test. The call waits while another session holds the lock exclusively.
    void TearDown() override
    {
        test::Pg(Admin, QStringLiteral("SELECT pg_advisory_lock_shared(1280066900, 0)"));
        SpravaVetveTest::TearDown();
    }

    // Writes a step into the service branch, so it reaches the target only when the list is loaded
    // afterwards. The dollar quotes let the command hold single quotes; it must not contain $k$
    // itself. The command is filled in last, so a percent sign in it is not taken for a place to
    // fill.
    static void Krok(int id, const char* prikaz)
    {
        test::Pg(Admin, QStringLiteral("INSERT INTO _lumra_master.TUPGRA (ID_UPGRA, COMMAND_UPGRA, EXEC_TARGET_UPGRA) "
                                       "VALUES (%1, $k$%2$k$, 0)")
                            .arg(id)
                            .arg(QLatin1String(prikaz)));
    }

    QString Cil(const QString& dotaz) const { return test::SqlValue(Admin, dotaz.arg(cil).toUtf8().constData()); }
    // Tells three outcomes apart: "-" for a step that has not run (NULL), "0" for success and a
    // positive code for a failure.
    QString Provedeni(int id) const
    {
        return Cil(QStringLiteral("SELECT coalesce(EXEC_TARGET_UPGRA::text, '-') FROM %1.TUPGRA WHERE ID_UPGRA = ")
                   + QString::number(id));
    }
    // Reads the variable from the target branch whatever application the session is in at the
    // moment.
    QString Promenna(const char* nazev) const
    {
        return Cil(QStringLiteral("SELECT HODNOTA_GLINF FROM %1.TGLINF WHERE SEKCE_GLINF = 'LUMRAVIA' AND "
                                  "PROMENNA_GLINF = '")
                   + QLatin1String(nazev) + QLatin1Char('\''));
    }
    // Counts the maintenance locks held, as text. In pg_locks the first key of a two-key advisory
    // lock stands in classid and the second in objid, the same pair that SetUp and TearDown use in
    // its shared form.
    static QString UdrzbaDrzena()
    {
        // Of this database alone: the other suites upgrade theirs meanwhile.
        return test::SqlValue(Admin, "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND classid = "
                                     "1280066900 AND objid = 0 AND mode = 'ExclusiveLock' AND granted AND "
                                     "database = (SELECT oid FROM pg_database WHERE datname = current_database())");
    }
    QStringList Zpravy() const
    {
        QStringList texty;
        for (const TUserRequest& r : interaction->Requests())
            texty << r.Text;
        return texty;
    }

    QString cil;
};

// The tests that log in other users: their handles stay until the suite's
// database goes and hold their share of the server lock, so they have a
// database of their own.
class AktualizaceVetvePravaTest : public AktualizaceVetveTest {};

TEST(KAktualizaceVetve, StatementsAsTheServerGetsThem)
{
    EXPECT_EQ(SqlJinychPripojeni(), "SET :RESULT = EXISTS(SELECT * FROM _IV_LOGGED_USERS WHERE NOT WORKER_THREAD AND "
                                    "LOGIN_NAME <> :<Login)");
    EXPECT_EQ(SqlStavuAktualizace(), "UPDATE TGLINF SET HODNOTA_GLINF = :<Stav WHERE PROMENNA_GLINF = "
                                     "'UPGRADE_STATE' AND SEKCE_GLINF = 'LUMRAVIA'");
    EXPECT_EQ(SqlSeznamuKroku(), "select * from TUPGRA order by ID_UPGRA");
    EXPECT_EQ(FiltrOpakovani(), "EXEC_TARGET_UPGRA > 0 OR EXEC_TARGET_UPGRA = null");
    EXPECT_EQ(SqlNedavnehoLogu(), "SELECT LOG_MESSAGE FROM _IV_RECENT_LOG WHERE LOG_NAME IS NULL ORDER BY SEQ_NUM");
    EXPECT_EQ(SqlZpravyAktualizace(),
        "INSERT into _sysext.THLMSG (SUBJECT_HLMSG, OBSAH_HLMSG)\r\nvalues ( \"Proběhla SQL-instalace nové verze\", "
        "\"Datum a čas provedení aktualizace: \" + TimeStamp2Str(Current_TimeStamp,5) + \" Dat.větev: \" + :<Vetev + "
        "Chr(13)+Chr(10)+Chr(13)+Chr(10) + :<Posledni + Chr(13)+Chr(10) + \"Verze dat podle TGLINF: \" + (SELECT "
        "HODNOTA_GLINF FROM TGLINF WHERE SEKCE_GLINF = \"LUMRAVIA\" AND PROMENNA_GLINF = \"LAST_UPGRA\") );");
}

// An empty reason means that steps may run. The source branch is refused away from the master
// server but allowed on it, and the last flag changes only the wording of the refusal, not the
// decision.
TEST(KAktualizaceVetve, NothingRunsInTheSourceBranchWhateverItsCase)
{
    struct TPripad {
        bool Master;
        const char* Aplikace;
        bool Servis;
        const char* Duvod;
    } const pripady[] = {
        {false, "_lumra_master", false, "Aktualizovat _Lumra_Master? Blbost, nejsme na MasterServeru ..."},
        {false, "_LUMRA_MASTER", true, "Aktualizovat _Lumra_Master? Blbost... nejsme na MasterServeru."},
        {true, "zornet_ps", false, "Na MasterServeru v aplikaci ZORNET_PS se NEBUDE NIC POUŠTĚT!!!"},
        {true, "ZORNET_PS", true, "Na MasterServeru v aplikaci ZORNET_PS se NEBUDE NIC SPOUŠTĚT!!!"},
        {true, "_LUMRA_MASTER", false, ""},
        {false, "FIRMA", false, ""},
    };
    for (const TPripad& p : pripady)
        EXPECT_EQ(DuvodZakazuKroku(p.Master, QLatin1String(p.Aplikace), p.Servis), QString::fromUtf8(p.Duvod))
            << p.Aplikace;
}

TEST(KAktualizaceVetve, EachCategoryHasItsIcon)
{
    // An empty category and an unknown one such as "1" or "7" fall back to icon 0, while "0" is a
    // category of its own with icon 1. The leading space in " 16" must not matter.
    const std::pair<const char*, int> pripady[] = {
        {"", 0}, {"0", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"16", 5}, {"17", 6}, {"20", 7}, {"1", 0}, {"7", 0}, {" 16", 5},
    };
    for (const auto& [kategorie, ikona] : pripady)
        EXPECT_EQ(DejIndexIkonyKategorie(QLatin1String(kategorie)), ikona) << kategorie;
}

// Takes the operations in the order the wizard uses them, without any window: load the list, run
// steps, meet a failure, bring the master data, retry. LAST_UPGRA has to rise with a successful
// step and stay put on a failed one.
TEST_F(AktualizaceVetveTest, TheListIsLoadedStepsRunAndAFailureLeavesTheVersion)
{
    EXPECT_FALSE(SeznamySeShoduji(*session, QStringLiteral("_LUMRA_MASTER"), cil));
    const TKVerzeVetvi pred = DejVerzeVetvi(*session, QStringLiteral("_LUMRA_MASTER"));
    EXPECT_EQ(pred.Zdroj, QString::number(PozadovanaVerzeDat));
    EXPECT_EQ(pred.Skutecna, "17230");
    EXPECT_EQ(DejVerzeVetvi(*session, QStringLiteral("_ZK_NENI")).Zdroj, "") << "no source branch on the server";
    ASSERT_TRUE(NahrajSeznamKroku(*session, QStringLiteral("_LUMRA_MASTER"), cil));
    // Loading has to visit the source branch. If the session stayed there, the steps that follow
    // would run in the wrong branch.
    EXPECT_EQ(session->Application().toLower(), cil) << "back in the target";
    EXPECT_TRUE(SeznamySeShoduji(*session, QStringLiteral("_LUMRA_MASTER"), cil));
    EXPECT_EQ(DejVerzeVetvi(*session, QStringLiteral("_LUMRA_MASTER")).Mozna, QString::number(PozadovanaVerzeDat));
    // The source row carries 0 as its result, but in the target the step counts as not run: the
    // result is not copied with the list.
    EXPECT_EQ(Provedeni(17231), "-");
    EXPECT_EQ(Provedeni(17235), "-");
    EXPECT_EQ(session->DejPrvniKrokSekvence(), 17231);

    QString chyba;
    EXPECT_TRUE(ProvedKrokUpgrade(*session, 17231, chyba));
    EXPECT_EQ(Provedeni(17231), "0");
    EXPECT_EQ(Promenna("LAST_UPGRA"), "17231");
    EXPECT_FALSE(ProvedKrokUpgrade(*session, 17232, chyba));
    EXPECT_GT(Provedeni(17232).toInt(), 0) << "the failure's code is kept";
    EXPECT_EQ(Promenna("LAST_UPGRA"), "17231") << "a failed step does not raise the version";
    // The next step to run is again the failed one, so a sequence cannot slip past it unnoticed.
    EXPECT_EQ(session->DejPrvniKrokSekvence(), 17232);
    EXPECT_TRUE(MaNeuspesneKroky(*session));
    // 22012 is the SQLSTATE of division by zero, which shows that the step failed for the intended
    // reason.
    EXPECT_EQ(session->DejSQLStr(QStringLiteral("SET :RESULT = Excpt_Value")), "22012");
    TKKrokUpgrade krok;
    krok.Id = 17232;
    krok.Objekt = QStringLiteral("TGLINF");
    const QString zprava = ZpravaChybyKroku(*session, krok, chyba);
    EXPECT_TRUE(zprava.startsWith("Při provádění kroku 17232 došlo k chybě.\r\n\r\nAutor: ")) << zprava.toStdString();
    EXPECT_TRUE(zprava.contains("\r\nObjekt: TGLINF\r\n")) << zprava.toStdString();
    EXPECT_TRUE(zprava.contains("Show_except - Excpt_Routine   : Upgra_exec_one\r\n")) << zprava.toStdString();
    EXPECT_TRUE(zprava.contains("Show_except - Excpt_Message   : division by zero")) << zprava.toStdString();

    // Rows the target lacks are added and those it has are left alone. Were LAST_UPGRA overwritten
    // with the source's value, the target would claim steps that never ran in it.
    PrenesMatricniData(*session, QStringLiteral("_LUMRA_MASTER"), session->Application());
    EXPECT_EQ(Promenna("ZK_OPAKOVANI"), "1") << "the master data bring what the target lacks";
    EXPECT_EQ(Promenna("LAST_UPGRA"), "17231") << "what the target has it keeps";
    EXPECT_TRUE(ProvedKrokUpgrade(*session, 17232, chyba)) << chyba.toStdString();
    EXPECT_FALSE(MaNeuspesneKroky(*session));
    // A list without failures is not yet a finished upgrade: 17233 and the newest shipped step
    // have not run.
    EXPECT_FALSE(JeAktualizaceHotova(*session));
    EXPECT_TRUE(DejNedavnyLog(*session).contains(QStringLiteral("Upgra_exec_one 17232: OK")));
}

// The record of an upgrade goes into the server's table for the support,
// which the mail program of each branch empties as the branch's owner.
TEST_F(AktualizaceVetveTest, TheRecordOfAnUpgradeWaitsForTheMailProgramToTakeIt)
{
    // The schema belongs to the server, not to the branch, so it may already exist; it is created
    // only when the lookup finds none.
    if (session->FindObject(QStringLiteral("_SysExt"), CATEG_APPL, false) == NOOBJECT) {
        tobjnum cislo = NOOBJECT;
        ASSERT_FALSE(cd_Insert_object(Admin, QStringLiteral("_sysext"), CATEG_APPL, cislo));
        test::Pg(Admin, QStringLiteral("GRANT USAGE ON SCHEMA _sysext TO everybody"));
    }
    DokonciAktualizaci(*session, cil);
    // LIKE minds the case of letters, so the branch must appear in the record just as it was
    // passed, in lower case. The count of 1 also rules out a second record.
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) FROM _sysext.thlmsg WHERE subject_hlmsg LIKE 'Proběhla SQL-%' "
                                    "AND obsah_hlmsg LIKE '%Dat.větev: ' || $1 || '%'", {cil}),
        "1");
    EXPECT_EQ(test::SqlValue(Admin, "SELECT has_table_privilege(_lumra_sys.application_owner($1), '_sysext.thlmsg', "
                                    "'DELETE')", {cil}),
        "t")
        << "the mail program's routine deletes what it sends";
}

// A step changes the upgrade routine itself (a new required parameter) and
// a routine whose parameters the login keeps. The next step's call does not
// find the routine as the login knew it: it is reported as changed under
// the call, the login forgets what it kept of its routines, and both calls
// go through at their next try.
TEST_F(AktualizaceVetveTest, AnObjectChangedUnderTheCallIsReportedAndForgotten)
{
    // A routine of the test, separate from the upgrade routine, shows that the login forgets the
    // parameters of its other routines as well.
    test::Pg(Admin, QStringLiteral("CREATE FUNCTION %1.Zk_Dvojnasobek(X integer) RETURNS integer LANGUAGE sql AS "
                                   "'SELECT 2 * X'").arg(cil));
    // Values are assigned to X and Y by position, so at most two can be given. The session's
    // helper procedure is reused between calls, which is how parameters kept from an earlier call
    // come into play.
    const auto dvojnasobek = [&](std::initializer_list<int> hodnoty) {
        TKSQLQuovaStoredProc& proc = *session->StProcPomocny();
        proc.SetProcName(QStringLiteral("Zk_Dvojnasobek"));
        const char* jmena[] = {"X", "Y"};
        int i = 0;
        for (int h : hodnoty)
            proc.ParamByName(QLatin1String(jmena[i++]))->SetAsInteger(h);
        proc.Execute();
        return proc.ResultParam()->AsInteger();
    };
    // The destructor puts the routines back on every way out, including a return from a failed
    // ASSERT. The branch serves the following tests too, and they need Upgra_exec_one with its two
    // parameters.
    struct TObnova {
        QString Vetev;
        ~TObnova()
        {
            test::PgPrikazy(Admin, QStringLiteral("DROP FUNCTION IF EXISTS %1.Zk_Dvojnasobek(integer); "
                                           "DROP FUNCTION IF EXISTS %1.Zk_Dvojnasobek(integer, integer); "
                                           "DROP FUNCTION IF EXISTS %1.Upgra_exec_one(integer, varchar, boolean); "
                                           "ALTER FUNCTION %1.Zk_Upgra_exec_one(integer, varchar) RENAME TO "
                                           "Upgra_exec_one").arg(Vetev));
        }
    } obnova{cil};
    // This first call, 2 * 4 = 8, makes the login learn the one-parameter form that the step is
    // about to replace.
    EXPECT_EQ(dvojnasobek({4}), 8) << "the login keeps its parameters";
    ASSERT_TRUE(NahrajSeznamKroku(*session, QStringLiteral("_LUMRA_MASTER"), cil));
    // The command is changed in the target after loading, as loading would bring the service
    // branch's version. ZNOVU has no default, so a call with the two known arguments no longer
    // matches any routine of that name.
    test::Pg(Admin, QStringLiteral("UPDATE %1.TUPGRA SET COMMAND_UPGRA = $k$"
                                   "ALTER FUNCTION Upgra_exec_one(integer, varchar) RENAME TO Zk_Upgra_exec_one; "
                                   "CREATE FUNCTION Upgra_exec_one(IDUPGRA integer, APPLSOURCE varchar, ZNOVU boolean) "
                                   "RETURNS boolean LANGUAGE sql AS 'SELECT Zk_Upgra_exec_one(IDUPGRA, APPLSOURCE)'; "
                                   "DROP FUNCTION Zk_Dvojnasobek(integer); "
                                   "CREATE FUNCTION Zk_Dvojnasobek(X integer, Y integer) RETURNS integer LANGUAGE sql "
                                   "AS 'SELECT 2 * X + Y'$k$ WHERE ID_UPGRA = 17231").arg(cil));
    QString chyba;
    ASSERT_TRUE(ProvedKrokUpgrade(*session, 17231, chyba)) << chyba.toStdString();
    EXPECT_FALSE(ProvedKrokUpgrade(*session, 17233, chyba));
    EXPECT_TRUE(chyba.startsWith("V kroku 17233 byla kvůle změně objektu \"pod rukama\"\r\nspuštěna "
                                 "cd_Procedure_changed\r\n"))
        << chyba.toStdString();
    EXPECT_EQ(Provedeni(17233), "-") << "the step did not run";
    // 2 * 4 + 1 = 9 needs the parameter Y, which the kept description did not have; the call works
    // only because the routine is described anew.
    EXPECT_EQ(dvojnasobek({4, 1}), 9) << "the parameters kept before the step were forgotten";
    EXPECT_TRUE(ProvedKrokUpgrade(*session, 17233, chyba)) << chyba.toStdString();
    EXPECT_EQ(Provedeni(17233), "0");
}

TEST_F(AktualizaceVetvePravaTest, OnlyDevelopersAndAdministratorsRunOrWriteSteps)
{
    const QString login = Branch->CreateUser(QStringLiteral("zkupg"), QStringLiteral("Heslo-zkousky-1"));
    cdp_t uzivatel = Branch->Login(login, QStringLiteral("Heslo-zkousky-1"));
    // test::Sql returns true when the server reports an error, so both lines expect a refusal:
    // first of running a step, then of writing one directly into the list.
    EXPECT_TRUE(test::Sql(uzivatel, "SELECT Upgra_exec_one(17231)"));
    EXPECT_TRUE(test::Sql(uzivatel, "INSERT INTO TUPGRA (ID_UPGRA, COMMAND_UPGRA) VALUES (99999, 'SELECT 1')"));
    cd_Logout(uzivatel);
}

// A top administrator who is no developer runs the steps the master ships
// (a newer master shipped 17231: its fingerprint in the master's TUPGRD),
// not those written into the lists.
TEST_F(AktualizaceVetvePravaTest, ATopAdministratorRunsOnlyTheStepsTheMasterShips)
{
    qint64 id = 0;
    const QString login =
        Branch->CreateUser(QStringLiteral("zkvrch"), QStringLiteral("Heslo-zkousky-1"), QString(), &id);
    // The right is given before the login below, so the new session starts with it. CreateUser
    // hands back the id that the update needs.
    test::Pg(Admin, QStringLiteral("UPDATE %1.TUZIVA SET TOP_ADMIN_UZIVA = true WHERE ID_UZIVA = %2").arg(cil).arg(id));
    // The fingerprint is computed by the server from the very command in the service branch, so it
    // matches the step. SetUp has removed those of 17231 to 17234, which leaves 17233 without one.
    test::Pg(Admin, QStringLiteral("INSERT INTO _lumra_master.TUPGRD (ID_UPGRD, OTISK_UPGRD) SELECT ID_UPGRA, "
                                   "_lumra_master.Otisk_Kroku(COMMAND_UPGRA) FROM _lumra_master.TUPGRA "
                                   "WHERE ID_UPGRA = 17231"));
    ASSERT_TRUE(NahrajSeznamKroku(*session, QStringLiteral("_LUMRA_MASTER"), cil));
    cdp_t spravce = Branch->Login(login, QStringLiteral("Heslo-zkousky-1"));
    EXPECT_EQ(test::SqlValue(spravce, "SELECT Upgra_exec_one(17231)"), "t") << spravce->ServerMessage.toStdString();
    EXPECT_EQ(Provedeni(17231), "0");
    EXPECT_TRUE(test::Sql(spravce, "SELECT Upgra_exec_one(17233)"));
    EXPECT_TRUE(spravce->ServerMessage.contains("není krokem dodaným s matriční datovou větví"))
        << spravce->ServerMessage.toStdString();
    // The refusal comes before the step starts, so no result is written for it, not even a failure
    // code.
    EXPECT_EQ(Provedeni(17233), "-");
    cd_Logout(spravce);
}

// A step behind a reader of the branch (an open transaction of another
// login) gives up after the lock wait: the administrator learns who keeps
// it waiting and since when, and may end them; then the step runs.
TEST_F(AktualizaceVetvePravaTest, AStepBehindAReaderNamesItAndRunsOnceItIsEnded)
{
    const QString login = Branch->CreateUser(QStringLiteral("zkctu"), QStringLiteral("Heslo-zkousky-1"));
    cdp_t ctenar = Branch->Login(login, QStringLiteral("Heslo-zkousky-1"));
    const QString proces = test::SqlValue(ctenar, "SELECT pg_backend_pid()");
    // Inside the open transaction the SELECT keeps its shared table lock until the end, and that
    // lock conflicts with the ACCESS EXCLUSIVE one the step asks for. The session then stands idle
    // in transaction, the state the message has to report.
    ASSERT_FALSE(test::Sql(ctenar, "BEGIN"));
    ASSERT_FALSE(test::Sql(ctenar, "SELECT count(*) FROM TSTATY"));
    Krok(17234, "LOCK TABLE TSTATY IN ACCESS EXCLUSIVE MODE");
    ASSERT_TRUE(NahrajSeznamKroku(*session, QStringLiteral("_LUMRA_MASTER"), cil));
    // The limit is in milliseconds: the step gives up after one second, so the test need not wait
    // out a longer limit. It is reset at the end.
    ASSERT_FALSE(test::Sql(session->Handle(), "SET lock_timeout = 1000"));

    QString chyba;
    // The answer is queued before the call because the question is asked while ProvedKrokUpgrade
    // is still running.
    interaction->AnswerMessage(mrNo);
    EXPECT_FALSE(ProvedKrokUpgrade(*session, 17234, chyba));
    EXPECT_TRUE(chyba.startsWith(QStringLiteral("Krok 17234 čekal příliš dlouho na zámek, který drží tato spojení:\r\n"
                                                "  proces %1: uživatel %2, program lumravia, idle in transaction od ")
                                     .arg(proces, login)))
        << chyba.toStdString();
    EXPECT_EQ(Zpravy().last(), chyba + QStringLiteral("\r\n\r\nUkončit je a pokračovat?"));
    EXPECT_GT(Provedeni(17234).toInt(), 0);
    EXPECT_EQ(test::SqlValue(ctenar, "SELECT 1"), "1") << "declined: the reader goes on";

    interaction->AnswerMessage(mrYes);
    // With the answer Yes a single call both ends the reader and runs the step again. The missing
    // process id below confirms that the server really closed that session.
    EXPECT_TRUE(ProvedKrokUpgrade(*session, 17234, chyba)) << chyba.toStdString();
    EXPECT_EQ(Provedeni(17234), "0");
    EXPECT_EQ(test::SqlValue(Admin, "SELECT count(*) FROM pg_stat_activity WHERE pid = $1", {proces}), "0");
    ASSERT_FALSE(test::Sql(session->Handle(), "RESET lock_timeout"));
}

TEST_F(AktualizaceVetvePravaTest, RefusedWhileAnotherUserIsConnectedOrWithoutTheRights)
{
    const QString login = Branch->CreateUser(QStringLiteral("zkupg"), QStringLiteral("Heslo-zkousky-1"));
    cdp_t jiny = Branch->Login(login, QStringLiteral("Heslo-zkousky-1"));
    EXPECT_FALSE(SpustAktualizaciVetve(*session, nullptr));
    EXPECT_EQ(Zpravy(), QStringList{"Aktualizaci nelze provést, na serveru jsou připojeni uživatelé"});
    // A refused start must not leave the maintenance lock behind, otherwise other users could be
    // kept out of the server.
    EXPECT_EQ(UdrzbaDrzena(), "0");
    // The other user has to leave first; the second half concerns the rights alone, with a new
    // connection of the same login.
    cd_Logout(jiny);

    // The rights: the author of the branch and every administrator of the server.
    std::unique_ptr<TKSQLConnection> bezPrav = test::NoveSpojeni(Db->ServerName(), login, "Heslo-zkousky-1");
    bezPrav->SetApplication(Branch->Application());
    bezPrav->SetConnected(true);
    ASSERT_TRUE(bezPrav->Connected());
    EXPECT_FALSE(MaPravaAktualizace(*bezPrav));
    EXPECT_TRUE(MaPravaAktualizace(*session)) << "the server's superuser";
    EXPECT_EQ(Promenna("UPGRADE_STATE"), "9") << "nothing was written";
}

// The whole road: the list loaded, the sequence stops at the failing step,
// the user leaves it, the master data let the retry through, the finish
// marks the branch upgraded.
TEST_F(AktualizaceVetveTest, TheWizardLeadsThroughEveryStepAndTheRetry)
{
    // Pages and states are collected while the wizard is open and compared after it has closed, so
    // a page skipped or visited twice shows in the lists.
    QStringList kroky;
    QStringList stavy;
    // Answers are used up in the order they are queued: the first belongs to the index revision,
    // which opens before the wizard, the second keeps the wizard open until it closes itself.
    runner->Odpovez(mrCancel); // the index revision
    runner->PridejOdpoved({.Vysledek = mrOk, .CekatNaZavreni = true});
    interaction->AnswerMessage(mrYes); // the backups are made
    // Called for a window once it is shown. Windows other than the wizard are passed over, and the
    // clicks below then drive the wizard from inside its modal loop.
    runner->OnZobrazeno = [&](QDialog& okno) {
        auto* pruvodce = qobject_cast<TFormUpgraWizard*>(&okno);
        if (!pruvodce)
            return;
        auto* zdroj = qobject_cast<TFrameUpgraSourceTarget*>(pruvodce->Frame());
        ASSERT_TRUE(zdroj);
        EXPECT_TRUE(zdroj->ChBUpgraPrepare()->isChecked()) << "the lists differ";
        EXPECT_FALSE(zdroj->ChBUpgraPrepare()->isEnabled());
        EXPECT_EQ(zdroj->BtnDalsi()->text(), "Nahrát");
        zdroj->BtnDalsi()->click();
        kroky << QString::number(pruvodce->Krok());
        stavy << Promenna("UPGRADE_STATE");
        // The page is asked for again after each move, because the wizard has put another frame in
        // place of the former one.
        auto* sekvence = qobject_cast<TFrameUpgraSeq*>(pruvodce->Frame());
        ASSERT_TRUE(sekvence);
        EXPECT_EQ(sekvence->QueUpgra()->FieldByName(QStringLiteral("ID_UPGRA"))->AsInteger(), 17231);
        sekvence->BtnProvest()->click();
        EXPECT_EQ(Promenna("LAST_UPGRA"), "17231") << "the run stops at the failing step";
        EXPECT_EQ(sekvence->QueUpgra()->FieldByName(QStringLiteral("ID_UPGRA"))->AsInteger(), 17232);
        // The answer decides where Storno leads: No leaves the failing step and goes on to the
        // master data, Yes would break off the whole upgrade.
        interaction->AnswerMessage(mrNo); // do not break off: leave the step
        sekvence->BtnStorno()->click();
        kroky << QString::number(pruvodce->Krok());
        stavy << Promenna("UPGRADE_STATE");
        auto* data = qobject_cast<TFrameUpgraMatricniData*>(pruvodce->Frame());
        ASSERT_TRUE(data);
        data->BtnDalsi()->click();
        kroky << QString::number(pruvodce->Krok());
        stavy << Promenna("UPGRADE_STATE");
        auto* opakovani = qobject_cast<TFrameUpgraSeq*>(pruvodce->Frame());
        ASSERT_TRUE(opakovani && opakovani->Opakovani());
        EXPECT_TRUE(opakovani->RbPotvrzovat()->isChecked());
        // One click a step, confirmed: the test's and the newest shipped
        // one (the bound only guards against a wizard that never ends).
        for (int i = 0; i < 1000 && pruvodce->Krok() == 4; ++i)
            opakovani->BtnProvest()->click();
        kroky << QString::number(pruvodce->Krok());
        auto* konec = qobject_cast<TFrameUpgraFinish*>(pruvodce->Frame());
        ASSERT_TRUE(konec);
        EXPECT_EQ(Promenna("UPGRADE_STATE"), "3") << "the finish page alone writes nothing";
        konec->BtnDokoncit()->click();
    };
    EXPECT_TRUE(SpustAktualizaciVetve(*session, nullptr));
    // The state trails the page by one: 1 on page 2, 2 on page 3 and 3 on page 4. It becomes 0
    // only with the button on the last page, which also empties the required version and lets the
    // version of the data reach the newest step.
    EXPECT_EQ(kroky, (QStringList{"2", "3", "4", "5"}));
    EXPECT_EQ(stavy, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Promenna("LAST_UPGRA"), QString::number(PozadovanaVerzeDat));
    EXPECT_EQ(Promenna("UPGRADE_STATE"), "0");
    EXPECT_EQ(Promenna("LUMRA_VER_REQUIRED"), "");
    EXPECT_EQ(UdrzbaDrzena(), "0");
}

// Both ways of not finishing must return false, keep the required version and release the
// maintenance lock. The cases run one after the other over the same branch, without a new SetUp
// between them.
TEST_F(AktualizaceVetveTest, BreakingOffOrNoBackupLeavesTheBranchAsItWas)
{
    struct TPripad {
        const char* Nazev;
        std::function<void(TFormUpgraWizard&)> Postup;
    };
    const TPripad pripady[] = {
        {"no backup: the finish page alone, which refuses",
            [&](TFormUpgraWizard& p) {
                // Without a backup the wizard opens straight on its last page, and the button that
                // normally completes the upgrade must not mark the branch as done.
                EXPECT_EQ(p.Krok(), 5);
                qobject_cast<TFrameUpgraFinish*>(p.Frame())->BtnDokoncit()->click();
            }},
        {"broken off in the sequence",
            [&](TFormUpgraWizard& p) {
                qobject_cast<TFrameUpgraSourceTarget*>(p.Frame())->BtnDalsi()->click();
                EXPECT_EQ(p.Krok(), 2);
                // Queued before reject, which asks whether to break off while the sequence is
                // open.
                interaction->AnswerMessage(mrYes);
                p.reject();
            }},
    };
    for (const TPripad& pripad : pripady) {
        SCOPED_TRACE(pripad.Nazev);
        runner->Odpovez(mrCancel);
        runner->PridejOdpoved({.Vysledek = mrOk, .CekatNaZavreni = true});
        // Answers the question about backups: No for the first case, Yes for the second, which
        // needs to get as far as the sequence.
        interaction->AnswerMessage(&pripad == &pripady[0] ? mrNo : mrYes);
        runner->OnZobrazeno = [&](QDialog& okno) {
            if (auto* p = qobject_cast<TFormUpgraWizard*>(&okno))
                pripad.Postup(*p);
        };
        EXPECT_FALSE(SpustAktualizaciVetve(*session, nullptr));
        EXPECT_EQ(Promenna("LUMRA_VER_REQUIRED"), "2.0");
        // Compared with "0" and not with the initial 9, because by the time the second case is
        // broken off the loaded list has already moved the state on.
        EXPECT_NE(Promenna("UPGRADE_STATE"), "0");
        EXPECT_EQ(UdrzbaDrzena(), "0");
    }
}

TEST_F(AktualizaceVetveTest, TheServiceWindowsModesAndTheRefusedClose)
{
    // The list is loaded first so that the window has steps to show.
    ASSERT_TRUE(NahrajSeznamKroku(*session, QStringLiteral("_LUMRA_MASTER"), cil));
    TFormUpgraServis okno(nullptr);
    okno.SetConnection(session.get());
    TFrameUpgraSeq& seznam = *okno.FrameUpgraSeq();
    EXPECT_EQ(seznam.Rezim(), "X") << "the server's superuser is a top administrator";
    EXPECT_TRUE(okno.ActUpgraPrepare()->isEnabled());
    EXPECT_TRUE(seznam.ActExecOne()->isEnabled());
    // The modes differ in what they allow: "W" lets steps be written but neither run nor deleted,
    // "R" allows no change, and "X" opens running as well.
    seznam.NastavRezim(QStringLiteral("W"));
    EXPECT_TRUE(seznam.ActInsert()->isEnabled());
    EXPECT_FALSE(seznam.ActExecOne()->isEnabled());
    EXPECT_FALSE(seznam.ActDelete()->isEnabled());
    seznam.NastavRezim(QStringLiteral("R"));
    EXPECT_FALSE(seznam.ActInsert()->isEnabled());
    EXPECT_FALSE(seznam.ActEdit()->isEnabled());
    // Back to the full mode, since inserting is switched off in "R".
    seznam.NastavRezim(QStringLiteral("X"));
    seznam.ActInsertExecute();
    EXPECT_TRUE(seznam.Edituje());
    // The window must not close over an unsaved step. Instead of closing it reports the reason,
    // and the step stays in editing.
    okno.reject();
    EXPECT_EQ(Zpravy().last(), "nelze - edituje se sekvenční krok");
    // A command that does not parse is not saved.
    seznam.QueUpgra()->FieldByName(QStringLiteral("COMMAND_UPGRA"))->SetAsString(QStringLiteral("SELEC 1 FROM"));
    // The misspelt command is caught when saving. The row remains in editing, so the text can
    // still be corrected, and only the cancel below ends it.
    seznam.ActPostExecute();
    EXPECT_TRUE(seznam.Edituje());
    seznam.ActCancelExecute();
    EXPECT_FALSE(seznam.Edituje());

    // The developers' component check of the branch.
    session->ProvedSQL(QStringLiteral("UPDATE TUZIVA SET VYVOJAR_UZIVA = true WHERE ID_UZIVA = Dej_Id_Uziv()"));
    okno.ActKontrolaKomponent()->trigger();
    // The developer flag is needed just for the check and is taken back at once, because the
    // branch is shared with the other tests of the suite.
    session->ProvedSQL(QStringLiteral("UPDATE TUZIVA SET VYVOJAR_UZIVA = false WHERE ID_UZIVA = Dej_Id_Uziv()"));
    EXPECT_EQ(Zpravy().last(), "Kontrola syntaxe komponent nenašla žádnou chybu.");
}

} // namespace
