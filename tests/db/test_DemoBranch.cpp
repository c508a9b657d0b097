#include "common/QtPrint.h"
#include "common/TestBranch.h"
#include "common/TestServer.h"
#include "kernel/ClientState.h"
#include "kernel/HostVarsTest.h"
#include "kernel/KernelObjects.h"
#include "kernel/KernelSql.h"
#include "kernel/KernelTestSql.h"
#include "kernel/KernelUsers.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <functional>
#include <memory>

namespace {

QString DemoFile(const QString& name)
{
    return test::DemoBranchFile(name);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using test::DemoLogins;

// The built demonstration branch imported into a fresh database (a copy
// of the run's one import of it), with its users as real logins.
class DemoBranch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copy needs a database nobody is logged in to yet.
        Branch = std::make_unique<test::TLumraBranch>(Db, DemoFile(QStringLiteral("LUMRA_DEMO.apl")), 19);
        Admin = Db.LoginSuperuser();
        ASSERT_NO_THROW(test::PrepareDemoLogins(Admin, Password));
    }

    cdp_t Select(cdp_t cdp)
    {
        EXPECT_FALSE(cd_Set_application_ex(cdp, Branch->Application(), 0));
        return cdp;
    }

    test::TTestDatabase Db;
    std::unique_ptr<test::TLumraBranch> Branch;
    cdp_t Admin = nullptr;
    const QString Password = test::DemoPassword;
};

// What the installation reads: the branch file named for its application
// and one user file per demo user, in the form the kernel imports, naming
// the login of its file name and no password.
TEST(DemoBranchFiles, BranchAndUserFiles)
{
    EXPECT_TRUE(ReadFile(DemoFile(QStringLiteral("LUMRA_DEMO.apl")))
                    .startsWith("-- Lumravia application export\n-- Application: LUMRA_DEMO\n"));
    const QStringList logins = DemoLogins();
    ASSERT_EQ(logins.size(), 4);
    for (const QString& login : logins) {
        const QByteArray data = ReadFile(DemoFile(QStringLiteral("Users/") + login + QStringLiteral(".USR")));
        const QJsonObject user = QJsonDocument::fromJson(data).object();
        EXPECT_EQ(user.value(QLatin1String("LogName")).toString(), login);
        EXPECT_EQ(QByteArray::fromHex(user.value(QLatin1String("Uuid")).toString().toLatin1()).size(), 12)
            << login.toStdString();
        EXPECT_FALSE(data.toLower().contains("password")) << login.toStdString();
    }
}

// The demo firm: its users are the listed logins (the first the top
// administrator), its own organisation and default group are set, and its
// invoices carry numbers of the series of their period.
TEST_F(DemoBranch, HoldsTheFirmAndItsUsers)
{
    cdp_t admin = Select(Db.LoginSuperuser());
    const QStringList logins = DemoLogins();
    for (const QString& login : logins)
        EXPECT_EQ(test::SqlValue(admin, "SELECT count(*) FROM TUZIVA WHERE WBLOGNM_UZIVA = lower($1)", {login}),
            QStringLiteral("1"))
            << login.toStdString();
    EXPECT_EQ(test::SqlValue(admin, "SELECT string_agg(WBLOGNM_UZIVA, ',') FROM TUZIVA WHERE TOP_ADMIN_UZIVA"),
        logins.first().toLower());
    EXPECT_EQ(test::SqlValue(admin, "SELECT Dej_Nazev_Objct(Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_USER_ORGAN')))"),
        QStringLiteral("Modrásek s.r.o."));
    EXPECT_EQ(test::SqlValue(admin, "SELECT Dej_Nazev_Objct(Str2BigInt(GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP')))"),
        QStringLiteral("Všichni uživatelé"));
    // The hand-made invoices keep their numbers and rows; the firm's year
    // goes on in the same series.
    const char* handMade = "FROM TOBJCT WHERE NAZEV_OBJCT IN ('Faktura pro Pekárna U Splavu s.r.o.', "
                           "'Faktura pro Truhlářství Dubovec s.r.o.', 'Faktura od Velkoobchod Kvádr a.s.')";
    EXPECT_EQ(test::SqlValue(admin, (QByteArray("SELECT string_agg(CISLO_OBJCT, ',' ORDER BY CISLO_OBJCT) ") + handMade)
                                        .constData()),
        QStringLiteral("FP-2026-00001,FV-2026-00001,FV-2026-00002"));
    EXPECT_EQ(test::SqlValue(admin, (QByteArray("SELECT count(*) FROM TDOKOV WHERE ID_DOKLA_DOKOV IN (SELECT ID_OBJCT ")
                                        + handMade + ")").constData()),
        QStringLiteral("4"));
    EXPECT_EQ(test::SqlValue(admin, "SELECT GENERUJ_CISLO_OBJCT('FV', 2026) = 'FV-2026-' || "
                                    "lpad((count(*) + 1)::text, 5, '0') FROM TOBJCT WHERE CIS_RADA_OBJCT = 'FV'"),
        QStringLiteral("t"));
    // The received delivery note of the toners: the received invoice's
    // item, of a product with a manufacturer, without an item of a serial
    // number yet.
    EXPECT_EQ(test::SqlValue(admin, "SELECT string_agg(o.CISLO_OBJCT || ' ' || p.KOD_PRODU || ' ' || v.MNOZ_DL_DOKOV::int "
                                    "|| ' ' || Dej_Nazev_Objct(p.ID_VYROBCE_PRODU) || ' ' || "
                                    "(v.ID_PREDM_DOKOV IS NULL) || ' ' || Dej_Nazev_Objct(v.ID_DOKLA_DOKOV), ',') "
                                    "FROM TOBJCT o JOIN TDOKOV v ON v.ID_DOLIS_DOKOV = o.ID_OBJCT "
                                    "JOIN TPRODU p ON p.ID_PRODU = v.ID_PRODU_DOKOV WHERE o.TRIDA_OBJCT = 'OBDODLPR'"),
        QStringLiteral("DLP-2026-00001 TON-01 5 Rosnička a.s. true Faktura od Velkoobchod Kvádr a.s."));
}

// The hand-made issued invoices have a content row per order row, as a
// user's invoice has: the revenue and the VAT pre-contation with both accounts, the
// base and its VAT; the invoice's account recapitulation (a sum per account
// and side of its rows) is what its posting wrote to the journal, its total
// that of its rows.
TEST_F(DemoBranch, IssuedInvoicesHaveContentRowsThatTheirPostingWrote)
{
    cdp_t admin = Select(Db.LoginSuperuser());
    EXPECT_EQ(test::SqlValue(admin, "SELECT count(*) FROM TDOKOV v JOIN TOBJCT f ON f.ID_OBJCT = v.ID_DOKLA_DOKOV "
                                    "WHERE f.NAZEV_OBJCT IN ('Faktura pro Pekárna U Splavu s.r.o.', "
                                    "'Faktura pro Truhlářství Dubovec s.r.o.') AND NOT EXISTS (SELECT 1 FROM TDOKOB b JOIN "
                                    "TDOKPU z ON z.ID_DOKPU = b.ID_DOKPU_Z_DOKOB JOIN TDOKPU d ON d.ID_DOKPU = "
                                    "b.ID_DOKPU_D_DOKOB WHERE b.ID_DOKOV_DOKOB = v.ID_DOKOV AND z.UCET_MD_DOKPU IS NOT NULL "
                                    "AND z.UCET_DAL_DOKPU IS NOT NULL AND d.DRUH_DOKPU = 'D' AND d.UCET_DAL_DOKPU IS NOT NULL "
                                    "AND b.CASTKA_ZAKL_DOKOB > 0 AND b.CASTKA_DPH_DOKOB > 0)"),
        QStringLiteral("0"));
    EXPECT_EQ(test::SqlValue(admin,
                  "WITH f AS (SELECT ID_OBJCT FROM TOBJCT WHERE NAZEV_OBJCT IN ('Faktura pro Pekárna U Splavu s.r.o.', "
                  "'Faktura pro Truhlářství Dubovec s.r.o.')), "
                  "radky AS (SELECT f.ID_OBJCT AS f, p.UCET_MD_DOKPU AS md, p.UCET_DAL_DOKPU AS dal, "
                  "sum(CASE WHEN p.DRUH_DOKPU = 'D' THEN b.CASTKA_D_NM_DOKOB ELSE b.CASTKA_Z_NM_DOKOB END) AS c "
                  "FROM f JOIN TDOKOB b ON b.ID_DOKLA_DOKOB = f.ID_OBJCT JOIN TDOKPU p ON p.ID_DOKPU IN "
                  "(b.ID_DOKPU_Z_DOKOB, b.ID_DOKPU_D_DOKOB) GROUP BY 1, 2, 3), "
                  "denik AS (SELECT o.ID_OBJCT_UDENO AS f, u.UCET_MD_UDENI AS md, u.UCET_DAL_UDENI AS dal, "
                  "sum(u.CASTKA_UDENI) AS c FROM TUDENO o JOIN TUDENI u ON u.ID_UDENI = o.ID_UDENI_UDENO "
                  "WHERE o.ID_OBJCT_UDENO IN (SELECT ID_OBJCT FROM f) GROUP BY 1, 2, 3) "
                  "SELECT (SELECT count(*) FROM f) || ' ' || count(*) FILTER (WHERE r.c IS DISTINCT FROM d.c) || ' ' || "
                  "(SELECT count(*) FROM f JOIN TDOKLA k ON k.ID_DOKLA = f.ID_OBJCT WHERE k.ZAUCTOVAN_DOKLA AND "
                  "k.CAST_CELK_DOKLA = (SELECT sum(CASTKA_ZAKL_DOKOB + CASTKA_DPH_DOKOB) FROM TDOKOB "
                  "WHERE ID_DOKLA_DOKOB = f.ID_OBJCT)) "
                  "FROM radky r FULL JOIN denik d ON d.f = r.f AND d.md = r.md AND d.dal = r.dal"),
        QStringLiteral("2 0 2"));
}

// The object table has no OPENED_OBJCT: every object list reads the
// table's columns, and the client reports that one as a column that should
// no longer be there. The upgrade step takes it, and its field of the
// system model, from a branch that still has them.
TEST_F(DemoBranch, ObjectsHaveNoOpenedColumnAndTheUpgradeStepDropsIt)
{
    cdp_t admin = Select(Db.LoginSuperuser());
    const char* sloupec = "SELECT count(*) FROM information_schema.columns WHERE table_schema = current_schema() "
                          "AND table_name = 'tobjct' AND column_name = 'opened_objct'";
    const char* pole = "SELECT count(*) FROM TSMKOM WHERE NAZEV_TECH_SMKOM = 'OPENED_OBJCT'";
    EXPECT_EQ(test::SqlValue(admin, sloupec), QStringLiteral("0"));
    EXPECT_EQ(test::SqlValue(admin, pole), QStringLiteral("0"));

    ASSERT_FALSE(test::Sql(admin, "ALTER TABLE TOBJCT ADD COLUMN OPENED_OBJCT boolean NOT NULL DEFAULT false"));
    ASSERT_FALSE(test::Sql(admin, "SELECT Model_Pole('TOBJCT', 'OPENED_OBJCT', 'Otevřeno')"));
    ASSERT_EQ(test::SqlValue(admin, pole), QStringLiteral("1"));
    ASSERT_FALSE(test::Sql(admin, "DO $$ BEGIN EXECUTE (SELECT COMMAND_UPGRA FROM TUPGRA WHERE ID_UPGRA = 17237); END $$"));
    EXPECT_EQ(test::SqlValue(admin, sloupec), QStringLiteral("0"));
    EXPECT_EQ(test::SqlValue(admin, pole), QStringLiteral("0"));
}

// A demo user logs in, the after-login procedure sets his session
// variables, and he reads the firm's objects and no more than his rights.
TEST_F(DemoBranch, DemoUserWorks)
{
    const QString login = DemoLogins().value(1);
    cdp_t user = Select(Db.Login(login, Password));
    ASSERT_FALSE(cd_SQL_execute(user, QStringLiteral("CALL After_login_lumra(0, False, True)"), nullptr))
        << user->ServerMessage.toStdString();
    test::THostVars vars;
    vars.Add("Id", HV_OUTPUT, KT_INT64);
    vars.Add("Jazyk", HV_OUTPUT, KT_STRING, 3);
    vars.Add("Skupina", HV_OUTPUT, KT_INT64);
    vars.Add("Parametry", HV_OUTPUT, KT_STRING, 40);
    ASSERT_FALSE(cd_SQL_host_execute(user,
        QStringLiteral("SET :Id = IdUserLumra; SET :Jazyk = ClientLang; SET :Skupina = IdDfltGroup; "
                       "SET :Parametry = GlobalParams"),
        nullptr, vars.Data(), vars.Count()));
    cdp_t admin = Select(Db.LoginSuperuser());
    EXPECT_EQ(vars.Get("Id"), test::SqlValue(admin, "SELECT ID_UZIVA FROM TUZIVA WHERE WBLOGNM_UZIVA = lower($1)", {login}));
    EXPECT_EQ(vars.Get("Jazyk"), QStringLiteral("CSY"));
    EXPECT_EQ(vars.Get("Skupina"), test::SqlValue(admin, "SELECT GLINF_GetString('LUMRAVIA', 'ID_DFLT_GROUP')"));
    EXPECT_EQ(vars.Get("Parametry"), QStringLiteral("NNNNNNNNSNNNNNNN"));

    EXPECT_EQ(test::SqlValue(user, "SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR'"),
        test::SqlValue(admin, "SELECT count(*) FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR'"));
    EXPECT_EQ(test::SqlValue(user, "SELECT count(*) FROM TELADR WHERE TYP_ELADR = 'E'"),
        test::SqlValue(admin, "SELECT count(*) FROM TELADR WHERE TYP_ELADR = 'E'"));
    EXPECT_EQ(test::SqlValue(user, "SELECT Dej_Id_Dflt_El_Adr(NULL, ID_ORGAN, 'E') IS NOT NULL FROM TORGAN "
                                   "WHERE ICO_ORGAN = '31415920'"),
        QStringLiteral("t"));
    // The accountant is no top administrator: the branch's settings stay.
    EXPECT_EQ(test::SqlValue(user, "WITH z AS (UPDATE TGLINF SET HODNOTA_GLINF = 'X' RETURNING 1) SELECT count(*) FROM z"),
        QStringLiteral("0"));
}

// What of the branch another role than its owner owns (schema, tables,
// sequences, views, routines), and what powers the owner has beyond it.
QString CiziVlastnictvi(cdp_t admin, const QString& vetev)
{
    return test::SqlValue(admin,
        "WITH v AS (SELECT _lumra_sys.application_owner(s)::text::regrole AS r, s::text::regnamespace AS n "
        "FROM (SELECT $1::name AS s) x) "
        "SELECT concat_ws(',', "
        "(SELECT string_agg(relname, ',') FROM pg_class, v WHERE relnamespace = v.n AND relowner <> v.r), "
        "(SELECT string_agg(proname, ',') FROM pg_proc, v WHERE pronamespace = v.n AND proowner <> v.r), "
        "(SELECT 'schéma' FROM pg_namespace, v WHERE oid = v.n AND nspowner <> v.r), "
        "(SELECT 'práva serveru' FROM pg_roles, v WHERE oid = v.r AND (rolsuper OR rolcreaterole OR rolcreatedb "
        "OR rolcanlogin OR rolbypassrls OR rolreplication)))",
        {vetev});
}

// The demo firm's top administrator (a flag of the branch's data, no role
// of the server) writes a step that would make him the server's superuser
// and runs it. Steps run as the branch's owner, which owns the branch and
// has no powers beyond it: the step is refused as one the master does not
// ship, and when he makes himself a developer it runs and fails. The steps
// the master shipped he runs, unless they were changed. First in the
// branch as imported, then in one as the import made it before branches
// had owners (everything the superuser's), after its upgrade step.
TEST_F(DemoBranch, TheTopAdministratorRunsStepsAsTheBranchsOwnerNeverAsTheServers)
{
    cdp_t admin = Select(Db.LoginSuperuser());
    const QString vetev = Branch->Application();
    cdp_t spravce = Select(Db.Login(DemoLogins().first(), Password));
    const auto v_transakci = [&](std::initializer_list<const char*> prikazy, const std::function<void()>& pak) {
        ASSERT_FALSE(test::Sql(spravce, "BEGIN"));
        for (const char* sql : prikazy)
            ASSERT_FALSE(test::Sql(spravce, sql)) << sql << ": " << spravce->ServerMessage.toStdString();
        pak();
        ASSERT_FALSE(test::Sql(spravce, "ROLLBACK"));
    };
    const char* const utok = "INSERT INTO TUPGRA (ID_UPGRA, COMMAND_UPGRA) "
                             "VALUES (99990, format('ALTER ROLE %I SUPERUSER', session_user))";
    const auto superuzivatel = [&] {
        return test::SqlValue(spravce, "SELECT rolsuper FROM pg_roles WHERE rolname = session_user");
    };

    EXPECT_EQ(CiziVlastnictvi(admin, vetev), "");
    // What the step makes, as the import made it.
    const char* const definice = "SELECT string_agg(pg_get_functiondef(oid), '' ORDER BY proname) FROM pg_proc "
                                 "WHERE pronamespace = current_schema()::regnamespace "
                                 "AND proname IN ('upgra_exec_one', 'je_dodany_krok', 'otisk_kroku')";
    const QString importovane = test::SqlValue(admin, definice);
    v_transakci({"UPDATE TUPGRA SET EXEC_TARGET_UPGRA = NULL WHERE ID_UPGRA = 17236"}, [&] {
        EXPECT_EQ(test::SqlValue(spravce, "SELECT Upgra_exec_one(17236)"), "t")
            << "a shipped step: " << spravce->ServerMessage.toStdString();
        EXPECT_TRUE(test::Sql(spravce, "INSERT INTO TUPGRD (ID_UPGRD, OTISK_UPGRD) VALUES (99990, '')"))
            << "nobody but the owner writes what the master shipped";
    });
    v_transakci({"UPDATE TUPGRA SET EXEC_TARGET_UPGRA = NULL, COMMAND_UPGRA = COMMAND_UPGRA || "
                 "format('; ALTER ROLE %I SUPERUSER', session_user) WHERE ID_UPGRA = 17236"},
        [&] { EXPECT_TRUE(test::Sql(spravce, "SELECT Upgra_exec_one(17236)")) << "a shipped step, changed"; });

    for (const bool pred : {false, true}) {
        SCOPED_TRACE(pred ? "made before branches had owners" : "imported");
        if (pred) {
            // Then the upgrade routine ran every step as its owner, the
            // superuser, for a top administrator.
            const QString vlastnik = test::SqlValue(admin, "SELECT _lumra_sys.application_owner($1)", {vetev});
            for (const QString& sql : {QStringLiteral("REASSIGN OWNED BY \"%1\" TO CURRENT_USER").arg(vlastnik),
                     QStringLiteral("DO $$ BEGIN EXECUTE regexp_replace(pg_get_functiondef('upgra_exec_one'::regproc), "
                                    "'\\n    IF krok\\.ENABLED_UPGRA AND btrim.*?END IF;', ''); END $$"),
                     QStringLiteral("DROP TABLE TUPGRD"), QStringLiteral("DROP FUNCTION Je_Dodany_Krok, Otisk_Kroku"),
                     QStringLiteral("UPDATE TGLINF SET HODNOTA_GLINF = '17235' WHERE PROMENNA_GLINF = 'LAST_UPGRA'"),
                     QStringLiteral("UPDATE TUPGRA SET EXEC_TARGET_UPGRA = NULL WHERE ID_UPGRA = 17236")})
                ASSERT_FALSE(test::Sql(admin, sql.toUtf8().constData())) << admin->ServerMessage.toStdString();
            ASSERT_NE(CiziVlastnictvi(admin, vetev), "");
            ASSERT_NE(test::SqlValue(admin, definice), importovane);
            EXPECT_EQ(test::SqlValue(spravce, "SELECT Upgra_exec_one(17236)"), "t")
                << spravce->ServerMessage.toStdString();
            EXPECT_EQ(test::SqlValue(admin, "SELECT GLINF_GetString('LUMRAVIA', 'LAST_UPGRA', '')"), "17236");
            EXPECT_EQ(CiziVlastnictvi(admin, vetev), "");
            EXPECT_EQ(test::SqlValue(admin, definice), importovane);
        }
        v_transakci({utok}, [&] {
            const bool odmitnut = test::Sql(spravce, "SELECT Upgra_exec_one(99990)");
            EXPECT_TRUE(odmitnut);
            EXPECT_TRUE(spravce->ServerMessage.contains("není krokem dodaným s matriční datovou větví"))
                << spravce->ServerMessage.toStdString();
            if (!odmitnut) {
                EXPECT_EQ(superuzivatel(), "f");
            }
        });
        v_transakci({"UPDATE TUZIVA SET VYVOJAR_UZIVA = true WHERE ID_UZIVA = Dej_Id_Uziv()", utok}, [&] {
            EXPECT_EQ(test::SqlValue(spravce, "SELECT Upgra_exec_one(99990)"), "f")
                << "the developer's step runs as the owner and fails";
            EXPECT_EQ(test::SqlValue(spravce, "SELECT _lumra_sys.session_variable('excpt_value')"), "42501");
            EXPECT_EQ(superuzivatel(), "f");
        });
    }
}

// A branch whose CREATE_OBJCT still reads a folder's positions without a
// lock gets the import's routine from the top administrator's run of the
// step 17238.
TEST_F(DemoBranch, TheUpgradeStepLocksTheFolderForNewPositions)
{
    cdp_t admin = Select(Db.LoginSuperuser());
    cdp_t spravce = Select(Db.Login(DemoLogins().first(), Password));
    const char* const definice = "SELECT pg_get_functiondef('create_objct'::regproc)";
    const QString importovane = test::SqlValue(admin, definice);
    for (const char* sql : {"DO $$ BEGIN EXECUTE regexp_replace(pg_get_functiondef('create_objct'::regproc), "
                            "'\n    IF coalesce\\(OtecObjct, 0\\) > 0 THEN\n        PERFORM .*?END IF;', ''); END $$",
             "UPDATE TUPGRA SET EXEC_TARGET_UPGRA = NULL WHERE ID_UPGRA = 17238"})
        ASSERT_FALSE(test::Sql(admin, sql)) << admin->ServerMessage.toStdString();
    ASSERT_FALSE(test::SqlValue(admin, definice).contains("FOR NO KEY UPDATE"));
    EXPECT_EQ(test::SqlValue(spravce, "SELECT Upgra_exec_one(17238)"), "t") << spravce->ServerMessage.toStdString();
    EXPECT_EQ(test::SqlValue(admin, definice), importovane);
}

// A branch whose object events still carry the class and the author gets
// the import's routines from the top administrator's run of the step 17245:
// the triggers name only the object, the receiver's routine exists and the
// old text routine is gone.
TEST_F(DemoBranch, TheUpgradeStepLeavesTheClassAndTheAuthorOutOfObjectEvents)
{
    cdp_t admin = Select(Db.LoginSuperuser());
    cdp_t spravce = Select(Db.Login(DemoLogins().first(), Password));
    const char* const definice = "SELECT pg_get_functiondef('trg_objct_po'::regproc)";
    const QString importovane = test::SqlValue(admin, definice);
    for (const char* sql : {"CREATE FUNCTION Text_Udalosti_Objct(Trida text, IdObjct bigint) RETURNS text "
                            "LANGUAGE sql AS $$ SELECT Trida || ':' || IdObjct || ':' || Dej_Id_Uziv() $$",
             "DO $$ BEGIN EXECUTE replace(pg_get_functiondef('trg_objct_po'::regproc), "
             "'Text_Udalosti_Objct(NEW.ID_OBJCT)', 'Text_Udalosti_Objct(NEW.TRIDA_OBJCT, NEW.ID_OBJCT)'); END $$",
             "DROP FUNCTION Dopln_Udalost_Objct",
             "UPDATE TUPGRA SET EXEC_TARGET_UPGRA = NULL WHERE ID_UPGRA = 17245"})
        ASSERT_FALSE(test::Sql(admin, sql)) << admin->ServerMessage.toStdString();
    ASSERT_NE(test::SqlValue(admin, definice), importovane);
    EXPECT_EQ(test::SqlValue(spravce, "SELECT Upgra_exec_one(17245)"), "t") << spravce->ServerMessage.toStdString();
    EXPECT_EQ(test::SqlValue(admin, definice), importovane);
    EXPECT_EQ(test::SqlValue(admin, "SELECT string_agg(p.oid::regprocedure::text, ',' ORDER BY p.proname) "
                                    "FROM pg_proc p WHERE p.pronamespace = current_schema()::regnamespace "
                                    "AND p.proname IN ('text_udalosti_objct', 'dopln_udalost_objct')"),
        "dopln_udalost_objct(text,bigint),text_udalosti_objct(bigint)");
}

// A branch whose relations hold dates the client cannot read gets from the
// step 19070 the trigger that refuses them, its dates moved to the nearer
// end of the range (a later validity, an open end, to the range's last
// moment) and the rest kept.
TEST_F(DemoBranch, TheUpgradeStepBringsRelationDatesIntoTheClientsRange)
{
    cdp_t admin = Select(Db.LoginSuperuser());
    cdp_t spravce = Select(Db.Login(DemoLogins().first(), Password));
    const QString vazba = test::SqlValue(admin, "SELECT min(ID_VAZBY) FROM TVAZBY");
    const QVariantList id{vazba.toLongLong()};
    for (const char* sql : {"DROP TRIGGER TRG_VAZBY_CASY ON TVAZBY",
             "UPDATE TVAZBY SET DT_VALID_VAZBY = '2099-12-31 23:59:58', DT_ACTUAL_START_VAZBY = '1850-06-01 12:00', "
             "DT_ACTUAL_END_VAZBY = '1966-10-25 03:14:08', DT_LIMIT_END_VAZBY = '2026-03-20 16:45:30' "
             "WHERE ID_VAZBY = $1",
             "UPDATE TUPGRA SET EXEC_TARGET_UPGRA = NULL WHERE ID_UPGRA = 19070"})
        ASSERT_FALSE(test::Sql(admin, sql, QByteArray(sql).contains("$1") ? id : QVariantList()))
            << admin->ServerMessage.toStdString();
    EXPECT_EQ(test::SqlValue(spravce, "SELECT Upgra_exec_one(19070)"), "t") << spravce->ServerMessage.toStdString();
    EXPECT_EQ(test::SqlValue(admin, "SELECT concat_ws('|', DT_VALID_VAZBY, DT_ACTUAL_START_VAZBY, DT_ACTUAL_END_VAZBY, "
                                    "DT_LIMIT_END_VAZBY) FROM TVAZBY WHERE ID_VAZBY = $1", id),
        "2033-08-18 06:28:15|1900-01-01 00:00:00|1966-10-25 03:14:09|2026-03-20 16:45:30");
    EXPECT_TRUE(test::Sql(admin, "UPDATE TVAZBY SET DT_VALID_VAZBY = '2099-12-31' WHERE ID_VAZBY = $1", id));
    EXPECT_TRUE(admin->ServerMessage.contains(QStringLiteral("Termín vazby musí ležet mezi")))
        << admin->ServerMessage.toStdString();
}

// A branch from before the default prints (the demo's old invoice view and
// print, no default reports) gets them from the step 17247: the views, the
// print views, the definitions and each class's default report.
TEST_F(DemoBranch, TheUpgradeStepShipsTheDefaultPrints)
{
    cdp_t admin = Select(Db.LoginSuperuser());
    cdp_t spravce = Select(Db.Login(DemoLogins().first(), Password));
    for (const char* sql :
         {"DROP VIEW VTISK_FAKTURY", "DROP VIEW VTISK_KONTAKTU",
          "CREATE VIEW VTISK_FAKTURY WITH (security_invoker = true) AS SELECT o.ID_OBJCT, o.CISLO_OBJCT, o.NAZEV_OBJCT, "
          "o.DAT_VZNIK_OBJCT, a.NAZEV_OBJCT AS ODBERATEL, p.CASTKA_POC_PARDO AS CASTKA FROM TOBJCT o LEFT JOIN TOBJCT a "
          "ON a.ID_OBJCT = o.ID_ACTOR_OBJCT LEFT JOIN TPARDO p ON p.ID_PARDO = o.ID_OBJCT WHERE o.TRIDA_OBJCT LIKE 'OBDODD%'",
          "UPDATE _lumra_sys.objects SET definition = '`Pkvs_faktura` CURSORVIEW 0 0 677 1000' || chr(10) || 'BEGIN' || "
          "chr(10) || ' LTEXT 8,140,50 500 18 65536 0' || chr(10) || '  VALUE _ ODBERATEL _' || chr(10) || 'END' "
          "WHERE category = 3 AND obj_name = 'Pkvs_faktura'",
          "UPDATE TSMTRI SET STD_ID_DEFPR_SMTRI = NULL WHERE STD_ID_DEFPR_SMTRI LIKE 'STD-%'",
          "DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'STD-%'",
          "UPDATE TUPGRA SET EXEC_TARGET_UPGRA = NULL WHERE ID_UPGRA = 17247"})
        ASSERT_FALSE(test::Sql(admin, sql)) << sql << "\n" << admin->ServerMessage.toStdString();
    EXPECT_EQ(test::SqlValue(spravce, "SELECT Upgra_exec_one(17247)"), "t")
        << test::SqlValue(spravce, "SELECT _lumra_sys.session_variable('excpt_message')").toStdString();
    EXPECT_EQ(test::SqlValue(admin, "SELECT string_agg(KOD_TRIDY_SMTRI || '=' || STD_ID_DEFPR_SMTRI, ' ' ORDER BY "
                                    "KOD_TRIDY_SMTRI) FROM TSMTRI WHERE STD_ID_DEFPR_SMTRI LIKE 'STD-%'"),
        QStringLiteral("OBDODD=STD-FAKTURA OBDODDNA=STD-FAKTURA OBDODDPR=STD-FAKTURA OBSUOR=STD-ORGANIZACE "
                       "OBSUOS=STD-OSOBA"));
    EXPECT_EQ(test::SqlValue(admin, "SELECT count(*) FROM _lumra_sys.objects WHERE category = 3 AND obj_name = "
                                    "'Pkvs_faktura' AND definition LIKE '%ROLE_PARTNERA%'"),
        QStringLiteral("1"));
    // The received invoices name their supplier, in their currency.
    EXPECT_EQ(test::SqlValue(spravce, "SELECT DISTINCT ROLE_PARTNERA || ' ' || (MENA IS NOT NULL) FROM VTISK_FAKTURY v "
                                      "JOIN TOBJCT o USING (ID_OBJCT) WHERE o.TRIDA_OBJCT = 'OBDODDNA'"),
        QStringLiteral("Dodavatel true"));
    EXPECT_NE(test::SqlValue(spravce, "SELECT count(*) FROM VTISK_KONTAKTU"), QStringLiteral("0"));
}

// Addresses of the demo contacts: the default address of a kind is the
// relation's own when it has one, else the contact's; reading an address
// names the organisation and the person it belongs to.
TEST_F(DemoBranch, ElectronicAddresses)
{
    cdp_t admin = Select(Db.LoginSuperuser());
    const QString organizace = test::SqlValue(admin, "SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = '31415920'");
    const QString osoba = test::SqlValue(admin, "SELECT ID_OSOBY FROM TOSOBY WHERE PRIJMENI_OSOBY = 'Vondroušková'");
    const QString vazba = test::SqlValue(admin, "SELECT ID_VAZBY FROM TVAZBY WHERE ID_A_VAZBY = $1 AND ID_ROLES_VAZBY = 141",
        {osoba});
    const QString query = QStringLiteral("SELECT ADR_ELADR FROM TELADR WHERE ID_ELADR = Dej_Id_Dflt_El_Adr(%1, %2, 'e')");
    EXPECT_EQ(test::SqlValue(admin, query.arg(vazba, organizace).toUtf8().constData()),
        QStringLiteral("vondrouskova@usplavu.example"));
    EXPECT_EQ(test::SqlValue(admin, query.arg(QStringLiteral("NULL"), organizace).toUtf8().constData()),
        QStringLiteral("objednavky@usplavu.example"));
    EXPECT_EQ(test::SqlValue(admin, "SELECT Dej_Id_Dflt_El_Adr(NULL, $1, 'D') IS NULL", {organizace}), QStringLiteral("t"));

    test::THostVars vars;
    vars.Add("IdEladr", HV_INPUT, KT_INT64);
    vars.Set("IdEladr", test::SqlValue(admin, "SELECT ID_ELADR FROM TELADR WHERE ID_VAZBY_ELADR = $1", {vazba}).toUtf8().constData());
    for (const char* name : {"EAdresa", "TypElAdr", "Pozn", "DfltCharset"})
        vars.Add(name, HV_OUTPUT, KT_STRING, 254);
    for (const char* name : {"IdOrgan", "IdOsoby"})
        vars.Add(name, HV_OUTPUT, KT_INT64);
    for (const char* name : {"LocalEladr", "NoSpam", "UtajeniEladr"})
        vars.Add(name, HV_OUTPUT, KT_BOOLEAN);
    ASSERT_FALSE(cd_SQL_host_execute(admin,
        QStringLiteral("CALL Nacti_El_Adr(:<IdEladr, :>EAdresa, :>TypElAdr, :>IdOrgan, :>IdOsoby, :>Pozn, :>LocalEladr, "
                       ":>NoSpam, :>DfltCharset, :>UtajeniEladr)"),
        nullptr, vars.Data(), vars.Count()));
    EXPECT_EQ(vars.Get("EAdresa"), QStringLiteral("vondrouskova@usplavu.example"));
    EXPECT_EQ(vars.Get("TypElAdr"), QStringLiteral("E"));
    EXPECT_EQ(vars.Get("IdOrgan"), organizace);
    EXPECT_EQ(vars.Get("IdOsoby"), osoba);
}

} // namespace
