/*
 * Checks what the choice of a branch needs from the server: turning a typed name into a branch
 * name, listing and dropping branches, and the session settings that follow the choice. The first
 * tests only compare texts. The next two create databases of their own, one to have a master
 * without functions, the other to have no foreign clients. The rest run on VyberVetve, where one
 * database with an imported master serves the suite, so they must tolerate branches left by each
 * other and give back server-wide states such as exclusive mode.
 */
#include "app/shell/start/KVyberVetve.h"
#include "app/shell/support/VetveServeru.h"
#include "kernel/Kernel.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "platform/DateUtils.h"

#include <gtest/gtest.h>

namespace {

// Letters lose their diacritics and become upper case, while digits, hyphens and underscores stay.
// Other characters turn into one underscore each: in the DROP SCHEMA row the quote, semicolon and
// space after 1A give three. A leading digit gets an underscore in front, and an empty name
// becomes the demo's. The sharp s grows to SS, so the result can be longer than the input.
TEST(NormalizujNazevVetve, GivesANameOfTheSafeCharactersOnly)
{
    const struct {
        const char* Zadano;
        const char* Nazev;
    } pripady[] = {
        {"žluťoučký kůň", "ZLUTOUCKY_KUN"},
        {"2020", "_2020"},
        {"", "LUMRA_DEMO"},
        {"demo-1_b", "DEMO-1_B"},
        {"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ", "ACDEEINORSTUUYZ"},
        // A leading digit no longer lets anything through unfiltered.
        {"1a\"; DROP SCHEMA x", "_1A___DROP_SCHEMA_X"},
        {"a.b/c\\d`e'f", "A_B_C_D_E_F"},
        {"ßø", "SS_"},
    };
    // The input is streamed into the message so that a failure names its row of the table.
    for (const auto& p : pripady)
        EXPECT_EQ(NormalizujNazevVetve(QString::fromUtf8(p.Zadano)), QString::fromUtf8(p.Nazev)) << p.Zadano;
    // Numbers are padded to two digits, so names sort in numeric order up to 99.
    EXPECT_EQ(NazevCislovaneDemoVetve(3), QStringLiteral("LUMRA_DEMO_03"));
    EXPECT_EQ(NazevCislovaneDemoVetve(20), QStringLiteral("LUMRA_DEMO_20"));
}

TEST(SqlSeznamuVetvi, CallsTheMasterFunctionsThatExist)
{
    TKFunkceMastera vsechny{true, true, true, true};
    // PORADI sorts in descending order, so ordinary branches (2) precede demos (1) and the
    // production branch (0). Within a group the type decides, then the comment.
    EXPECT_EQ(SqlSeznamuVetvi(vsechny, true, false),
        QStringLiteral("SELECT OBJ_NAME, ( _LUMRA_MASTER.Dej_Start_Koment(OBJ_NAME) ) as KOMENT, "
                       "( _LUMRA_MASTER.Get_Upgra_Needed( :<ParLumraUpgraRec , OBJ_NAME ) ) as UPGRA_NEEDED, "
                       "( _LUMRA_MASTER.Get_Appl_Accessible(OBJ_NAME) ) as DOSTUPNA, "
                       "( _LUMRA_MASTER.Get_Appl_Type(OBJ_NAME) ) as APPL_TYPE, "
                       "( case when OBJ_NAME = \"OSTRA_VETEV\" then 0 when OBJ_NAME .= \"LUMRA_DEMO\" then 1 else 2 "
                       "end ) as PORADI from OBJTAB where CATEGORY = Chr(CATEG_APPL) and Exists(SELECT * from TABTAB "
                       "where TAB_NAME = \"TGLINF\" and TABTAB.APL_UUID = OBJTAB.APL_UUID) and OBJ_NAME <> "
                       "\"_LUMRA_MASTER\" order by PORADI desc, APPL_TYPE, KOMENT"));
    // Constants stand in for the missing functions under the same column names, so the sort clause
    // needs no second variant. The last flag has no effect here: the demo is left out only when
    // the master is filtered too, as the next check shows.
    EXPECT_EQ(SqlSeznamuVetvi({}, false, true),
        QStringLiteral("SELECT OBJ_NAME, '-' as KOMENT, false as UPGRA_NEEDED, true as DOSTUPNA, '?' as APPL_TYPE, "
                       "( case when OBJ_NAME = \"OSTRA_VETEV\" then 0 when OBJ_NAME .= \"LUMRA_DEMO\" then 1 else 2 "
                       "end ) as PORADI from OBJTAB where CATEGORY = Chr(CATEG_APPL) and Exists(SELECT * from TABTAB "
                       "where TAB_NAME = \"TGLINF\" and TABTAB.APL_UUID = OBJTAB.APL_UUID) "
                       "order by PORADI desc, APPL_TYPE, KOMENT"));
    EXPECT_TRUE(SqlSeznamuVetvi({}, true, true)
                    .contains(QStringLiteral("and OBJ_NAME <> \"_LUMRA_MASTER\" and OBJ_NAME <> \"LUMRA_DEMO\" ")));
}

// A server whose master lacks the list's functions: every branch is listed
// as an accessible one of unknown kind, needing no upgrade.
TEST(SeznamVetvi, WithoutTheMasterFunctionsListsConstants)
{
    TScopedAppContext context;
    test::SkriptovanaInterakce(context);
    // This database gets no imported master, which is why DejFunkceMastera finds none of the four
    // functions.
    test::TTestDatabase db;
    cdp_t admin = db.LoginSuperuser();
    test::OznacInicializovany(admin);
    QStringList vlastni;
    for (const char* jmeno : {"bez_funkci_a", "bez_funkci_b"}) {
        vlastni << QString::fromLatin1(jmeno);
        test::Pg(admin, QStringLiteral("SELECT _lumra_sys.create_application('%1', NULL)").arg(QLatin1String(jmeno)));
        // The list's query takes a schema for a branch when it has a TGLINF table. Its content
        // does not matter here, as the columns are constants.
        test::Pg(admin, QStringLiteral("CREATE TABLE %1.tglinf (sekce_glinf text)").arg(QLatin1String(jmeno)));
    }
    test::Pg(admin, QStringLiteral("SELECT _lumra_sys.create_application('bez_tglinf', NULL)"));
    auto session = test::NoveSpojeni(db.ServerName());
    session->NastavUdalosti(false);
    session->SetConnected(true);
    ASSERT_TRUE(session->Connected());
    const TKFunkceMastera funkce = DejFunkceMastera(*session);
    EXPECT_FALSE(funkce.UpgraNeeded || funkce.StartKoment || funkce.ApplAccessible || funkce.ApplType);
    const QVector<TKVetev> vetve = NactiSeznamVetvi(*session, true);
    ASSERT_EQ(vetve.size(), 2) << "a schema without TGLINF is no branch";
    // With constants in the columns, both branches have equal sort keys and their order is open,
    // so only membership is checked.
    for (const TKVetev& v : vetve) {
        EXPECT_TRUE(vlastni.contains(v.Nazev)) << v.Nazev.toStdString();
        EXPECT_EQ(v.Koment, QStringLiteral("-"));
        EXPECT_EQ(v.ApplType, QStringLiteral("?"));
        EXPECT_TRUE(v.Dostupna);
        EXPECT_FALSE(v.UpgraNeeded);
    }
}

// Dropping a branch takes the server's maintenance window, which waits for
// the other clients of the database; it is given back also when the drop
// fails, or no login would get in again.
TEST(UdrzbaServeru, DroppingABranchGivesTheMaintenanceWindowBack)
{
    TScopedAppContext context;
    test::SkriptovanaInterakce(context);
    test::TTestDatabase db;
    cdp_t admin = db.LoginSuperuser();
    test::OznacInicializovany(admin);
    test::Pg(admin, QStringLiteral("SELECT _lumra_sys.create_application('k_odstraneni', NULL)"));
    // The administrator's connection has to go, or the maintenance window would wait for it as for
    // another client.
    ASSERT_FALSE(cd_Logout(admin));
    auto session = test::NoveSpojeni(db.ServerName());
    session->NastavUdalosti(false);
    session->SetConnected(true);
    ASSERT_TRUE(session->Connected());

    // The failing drop comes first, so that the login after it proves the window was given back on
    // the error path.
    EXPECT_ANY_THROW(OdstranVetev(*session, QStringLiteral("neni_takova")));
    cdp_t dalsi = db.LoginSuperuser();
    // This login must end at once, because the real drop below would wait for it.
    ASSERT_FALSE(cd_Logout(dalsi));
    // The branch was created in lower case and is asked for in upper case here and in lower case
    // after the drop, so both spellings have to find the same one.
    ASSERT_TRUE(ExistujeVetev(*session, QStringLiteral("K_ODSTRANENI")));
    OdstranVetev(*session, QStringLiteral("K_ODSTRANENI"));
    EXPECT_FALSE(ExistujeVetev(*session, QStringLiteral("k_odstraneni")));
    EXPECT_NE(db.LoginSuperuser(), nullptr);
}

// Adds only a suite name of its own; the imported master and the connected session come from the
// base.
class VyberVetve : public VetveServeruTest {};

TEST_F(VyberVetve, ListsOrdinaryBranchesFirstThenDemosThenProduction)
{
    const TKFunkceMastera funkce = DejFunkceMastera(*session);
    // With the master imported all four functions exist, so the list below shows computed values,
    // not the constants.
    EXPECT_TRUE(funkce.UpgraNeeded && funkce.StartKoment && funkce.ApplAccessible && funkce.ApplType);
    // Created in the reverse of the expected order, B before A, so the sort by comment has to put
    // them right.
    const QString druha =
        VytvorVetev(QStringLiteral("poradi"), QString(), QStringLiteral("B firma"), PozadovanaVerzeDat);
    // Version 17000 is behind PozadovanaVerzeDat, so this branch is expected to need an upgrade
    // and the one above is not.
    const QString prvni = VytvorVetev(QStringLiteral("poradi"), QString(), QStringLiteral("A firma"), 17000);
    const QString demo = VytvorVetev(QStringLiteral("lumra_demo_poradi"), QStringLiteral("X"),
        QStringLiteral("Demo"), PozadovanaVerzeDat);
    const QString ostra = QStringLiteral("ostra_vetev");
    // The query recognises the production branch by its exact name, so a unique generated name
    // would not do. Its TGLINF stays without rows, which gives an empty type and a needed upgrade.
    test::Pg(Admin, QStringLiteral("SELECT _lumra_sys.create_application('ostra_vetev', NULL)"));
    test::Pg(Admin, QStringLiteral("CREATE TABLE ostra_vetev.tglinf (sekce_glinf varchar(31), promenna_glinf "
                                   "varchar(63), hodnota_glinf varchar(254))"));

    const QVector<TKVetev> vetve = NactiSeznamVetvi(*session, true);
    // Jmena picks the named branches in the list's order, so leftovers of other tests do no harm.
    // The master is asked for as well and must be missing, because the filter is on.
    EXPECT_EQ(Jmena(vetve, {prvni, druha, demo, ostra, QStringLiteral("_lumra_master")}),
        (QStringList{prvni, druha, demo, ostra}));
    for (const TKVetev& v : vetve) {
        if (v.Nazev == prvni) {
            EXPECT_TRUE(v.UpgraNeeded);
            EXPECT_EQ(v.Koment, QStringLiteral("A firma"));
        }
        if (v.Nazev == druha) {
            EXPECT_FALSE(v.UpgraNeeded);
        }
        if (v.Nazev == demo) {
            EXPECT_TRUE(v.JeDemo());
        }
        if (v.Nazev == ostra) {
            EXPECT_TRUE(v.UpgraNeeded) << "a branch that never recorded a step is behind them all";
            EXPECT_EQ(v.ApplType, QString());
        }
        EXPECT_TRUE(v.Dostupna) << "the superuser enters every branch";
    }
    // Ctrl held: the master is an ordinary row.
    EXPECT_EQ(Jmena(NactiSeznamVetvi(*session, false), {QStringLiteral("_lumra_master")}),
        QStringList{QStringLiteral("_lumra_master")});
    // The fixed name would otherwise stay in the suite's database and appear in the lists of later
    // tests.
    test::Pg(Admin, QStringLiteral("DROP SCHEMA ostra_vetev CASCADE"));
}

TEST_F(VyberVetve, ABranchIsAccessibleToItsOwnUsersOnly)
{
    const QString heslo = QStringLiteral("Vetve-zkouska-2026");
    // One user belongs to the branch, the other only to the server.
    const QString uzivatel = Branch->CreateUser(QStringLiteral("vetve"), heslo);
    const QString cizi = Db->CreateUser(QStringLiteral("cizi"), heslo);
    for (const QString& login : {uzivatel, cizi}) {
        auto relace = NovaRelace(login, heslo);
        ASSERT_TRUE(relace->Connected());
        const QVector<TKVetev> vetve = NactiSeznamVetvi(*relace, true);
        const auto radek = std::find_if(vetve.begin(), vetve.end(),
            [](const TKVetev& v) { return v.Nazev.compare(Branch->Application(), Qt::CaseInsensitive) == 0; });
        // The stranger gets the row too; only its Dostupna differs. The assertion also guards the
        // dereference below.
        ASSERT_NE(radek, vetve.end());
        EXPECT_EQ(radek->Dostupna, login == uzivatel) << login.toStdString();
    }
}

TEST_F(VyberVetve, OperatingDateIsTheSystemsDateOfTheSession)
{
    session->SetApplication(Branch->Application());
    const QDate datum(2026, 3, 1);
    NastavProvozniDatum(*session, FromQDate(datum));
    EXPECT_EQ(ToQDate(session->DejSQLDateTime(QStringLiteral("set :Result = Curr_Lumra_Date"))), datum);
    // Only the day is compared, as the time part of the timestamp cannot be foreseen.
    EXPECT_EQ(ToQDate(DateOf(session->DejSQLDateTime(QStringLiteral("set :Result = Curr_Lumra_TimeStamp")))), datum);
    // Zero removes the set date and the server's current date applies again. Both sides are asked
    // of the server, so the clock of the test's machine plays no part.
    NastavProvozniDatum(*session, 0);
    EXPECT_EQ(ToQDate(session->DejSQLDateTime(QStringLiteral("set :Result = Curr_Lumra_Date"))),
        ToQDate(session->DejSQLDateTime(QStringLiteral("set :Result = current_date"))));
}

TEST_F(VyberVetve, PeriodsOfABranchAndTheirDays)
{
    // The periods are inserted newest first, so the expected order of 2024 before 2025 cannot come
    // from the insertion. The closed year 2024 is listed as well.
    const QString vetev = VytvorVetev(QStringLiteral("obdobi"), QString(), QString(), PozadovanaVerzeDat,
        {{2025, QStringLiteral("Rok 2025"), QDate(2025, 1, 1), QDate(2025, 12, 31)},
            {2024, QStringLiteral("Rok 2024"), QDate(2024, 1, 1), QDate(2024, 12, 31), true}});
    const QVector<TKObdobi> obdobi = NactiObdobi(*session, vetev);
    ASSERT_EQ(obdobi.size(), 2);
    EXPECT_EQ(obdobi.at(0).Idi, QStringLiteral("2024"));
    EXPECT_EQ(obdobi.at(1).Nazev, QStringLiteral("Rok 2025"));
    TDateTime od = 0;
    TDateTime doDne = 0;
    DejRozsahObdobi(*session, vetev, QStringLiteral("2025"), od, doDne);
    EXPECT_EQ(ToQDate(od), QDate(2025, 1, 1));
    EXPECT_EQ(ToQDate(doDne), QDate(2025, 12, 31));
    // An unknown period gives today for both ends and does not keep the days of 2025 from the
    // previous call.
    DejRozsahObdobi(*session, vetev, QStringLiteral("1999"), od, doDne);
    EXPECT_EQ(od, Date());
    EXPECT_EQ(doDne, Date());
}

TEST_F(VyberVetve, LayoutResetRemovesOnlyThatLoginsRows)
{
    const QString heslo = QStringLiteral("Okna-reset-2026");
    qint64 id = 0;
    const QString jiny = Branch->CreateUser(QStringLiteral("okna"), heslo, QString(), &id);
    const QString vetev = Branch->Application();
    // Two forms for each of two logins make four rows. After the reset of the session's own login
    // two must remain, and the count by id shows that both are the other user's.
    test::Pg(Admin, QStringLiteral("INSERT INTO %1.tglifk (id_uziva_glifk, form_name_glifk, comp_prop_glifk) "
                                   "SELECT id_uziva, f, 'x' FROM %1.tuziva, (VALUES ('TFormA'), ('TFormB')) AS v(f) "
                                   "WHERE lower(wblognm_uziva) IN (lower(current_user), lower('%2'))")
                        .arg(vetev, jiny));
    const QString pocet = QStringLiteral("SET :Result = (SELECT count(*) FROM %1.TGLIFK WHERE ID_UZIVA_GLIFK = %2)");
    ASSERT_EQ(session->DejSQLInt(pocet.arg(vetev).arg(id)), 2);
    SmazStavOken(*session, vetev, session->UserName());
    EXPECT_EQ(session->DejSQLInt(QStringLiteral("SET :Result = (SELECT count(*) FROM %1.TGLIFK)").arg(vetev)), 2);
    EXPECT_EQ(session->DejSQLInt(pocet.arg(vetev).arg(id)), 2);
    // A login name is a value, never text of the statement.
    EXPECT_NO_THROW(SmazStavOken(*session, vetev, QStringLiteral("x' OR '1'='1")));
    // Had the quote been read as SQL, the OR could have matched rows of other logins too. The
    // unchanged count of 2 shows that it was not.
    EXPECT_EQ(session->DejSQLInt(pocet.arg(vetev).arg(id)), 2);
}

TEST_F(VyberVetve, ExclusiveModeBelongsToTheSessionThatHoldsIt)
{
    const QString stanice = QStringLiteral("STANICE-SPRAVCE");
    // An empty station means that nobody holds the server, and an empty answer of
    // NastavVyhradniRezim means that the change was accepted.
    EXPECT_EQ(DejVyhradniStanici(*session), QString());
    EXPECT_EQ(NastavVyhradniRezim(*session, true, stanice), QString());
    EXPECT_EQ(DejVyhradniStanici(*session), stanice);

    // Another session is refused whatever workstation it names.
    auto druha = NovaRelace();
    // The refusal is not an exception: the session just stays unconnected and the reason goes to
    // the user interaction, where Zpravy finds it.
    EXPECT_FALSE(druha->Connected());
    EXPECT_TRUE(Zpravy().contains(
        QStringLiteral("Na server %1 se momentálně nelze přihlásit - je zamčeno z počítače \"%2\"")
            .arg(Db->ServerName(), stanice)));
    // Nor can another session switch it off, even from the same station.
    cdp_t jiny = Db->LoginSuperuser();
    test::Pg(jiny, QStringLiteral("SELECT _lumra_sys.set_exclusive_mode(false, 'STANICE-SPRAVCE')"));
    // Only reading the station back shows that the foreign call changed nothing.
    EXPECT_EQ(DejVyhradniStanici(*session), stanice);
    ASSERT_FALSE(cd_Logout(jiny));

    EXPECT_EQ(NastavVyhradniRezim(*session, false, stanice), QString());
    EXPECT_TRUE(NovaRelace()->Connected());

    // The mode ends with the session that held it.
    EXPECT_EQ(NastavVyhradniRezim(*session, true, stanice), QString());
    session->SetConnected(false);
    EXPECT_TRUE(NovaRelace()->Connected());
    // The first session is closed by now, so a new one has to ask. The temporary lives to the end
    // of the whole statement, long enough for the query.
    EXPECT_EQ(DejVyhradniStanici(*NovaRelace()), QString());
}

TEST_F(VyberVetve, OnlyDatabaseAdministratorsHoldTheServer)
{
    const QString heslo = QStringLiteral("Vyhradni-2026");
    auto uzivatel = NovaRelace(Db->CreateUser(QStringLiteral("vyhradni"), heslo), heslo);
    ASSERT_TRUE(uzivatel->Connected());
    EXPECT_ANY_THROW(NastavVyhradniRezim(*uzivatel, true, QStringLiteral("PC")));
    // Asked from the administrator's session, to prove that the refused request left nothing
    // behind.
    EXPECT_EQ(DejVyhradniStanici(*session), QString());
}

TEST_F(VyberVetve, RevisionIsAskedForByTheBranchAndPreventedByOtherUsers)
{
    // The property's name is IT_ followed by the application's, so the session has to be in the
    // branch before the question is asked.
    session->SetApplication(Branch->Application());
    EXPECT_FALSE(JeTrebaRevizeIndexu(*session));
    for (const char* hodnota : {"TRUE", "true", "ne"}) {
        NastavVlastnost(QStringLiteral("@LUMRAVIA"), QStringLiteral("IT_") + Branch->Application(),
            QLatin1String(hodnota));
        // The value is compared without regard to case, and other text such as "ne" counts as no,
        // just like the missing property above.
        EXPECT_EQ(JeTrebaRevizeIndexu(*session), QByteArray(hodnota) != "ne") << hodnota;
    }
    const QString heslo = QStringLiteral("Revize-2026");
    const QString jiny = Db->CreateUser(QStringLiteral("revize"), heslo);
    // The login is kept open during the question, because it is a live connection that stands in
    // the way of a revision.
    cdp_t prihlaseny = Db->Login(jiny, heslo);
    EXPECT_TRUE(PripojenJinyUzivatel(*session, session->UserName()));
    ASSERT_FALSE(cd_Logout(prihlaseny));
}

} // namespace
