#include "common/DphVCastce.h"
#include "common/QtPrint.h"
#include "common/TestBranch.h"
#include "kernel/ClientState.h"
#include "kernel/HostVarsTest.h"
#include "kernel/KernelErrors.h"
#include "kernel/KernelSql.h"
#include "kernel/KernelTestSql.h"

#include <QDate>
#include <QSet>
#include <QStringList>
#include <QUuid>
#include <thread>
#include <vector>

namespace {

// The server routines of a data branch that the session and the global
// settings call, on a fresh master branch.
class SessionRoutines : public ::testing::Test {
protected:
    test::TTestDatabase Db;
    test::TLumraBranch Branch{Db};
    cdp_t Admin = Branch.Admin();
    const QString Password = QUuid::createUuid().toString(QUuid::WithoutBraces);

    // A dialect text's output variable R as text ("NULL" for the null
    // value); "failed: ..." with the server's message when it fails.
    static QString Dialect(cdp_t cdp, const QString& text, int type = KT_STRING, uint32_t specif = 254)
    {
        test::THostVars vars;
        vars.Add("R", HV_OUTPUT, type, specif);
        if (cd_SQL_host_execute(cdp, text, nullptr, vars.Data(), vars.Count())) {
            QString message;
            Get_error_num_text(cdp, cd_Sz_error(cdp), message);
            return QStringLiteral("failed: ") + message;
        }
        return vars.Get("R");
    }

    static QString Value(cdp_t cdp, const QString& expression)
    {
        return Dialect(cdp, QStringLiteral("SET :R = ") + expression);
    }

    // A user of the branch logged in with the branch selected; its user ID.
    cdp_t LoginUser(const char* prefix, qint64* id = nullptr)
    {
        const QString user = Branch.CreateUser(QString::fromLatin1(prefix), Password, QString(), id);
        return Branch.Login(user, Password);
    }
};

// The variables the callers read and write: sections and names stored in
// upper case, values as given; Booleans read "TRUE" and "ANO" as true.
TEST_F(SessionRoutines, GlobalVariables)
{
    ASSERT_FALSE(test::Sql(Admin, "CALL GLINF_SetString('abc', 'x', 'it''s \"quoted\"')"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT HODNOTA_GLINF FROM TGLINF WHERE SEKCE_GLINF = 'ABC' AND PROMENNA_GLINF = 'X'"),
        QStringLiteral("it's \"quoted\""));
    EXPECT_EQ(Value(Admin, QStringLiteral("GLINF_GetString(\"Abc\", \"X\")")), QStringLiteral("it's \"quoted\""));

    struct TCase {
        const char* Stored; // null: the variable is missing
        const char* Default;
        const char* Boolean;
        const char* Integer;
    } cases[] = {
        {"TRUE", "false", "t", "5"}, {" ano ", "false", "t", "5"}, {"Ano", "false", "t", "5"},
        {"1", "false", "f", "1"},    {"Yes", "true", "f", "5"},    {"", "true", "t", "5"},
        {nullptr, "true", "t", "5"}, {nullptr, "false", "f", "5"}, {"-12", "true", "f", "-12"},
        {"12abc", "false", "f", "5"},
    };
    for (const TCase& c : cases) {
        ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TGLINF WHERE SEKCE_GLINF = 'TEST'"));
        if (c.Stored) {
            ASSERT_FALSE(test::Sql(Admin, "CALL GLINF_SetString('test', 'flag', $1)", {QString::fromUtf8(c.Stored)}));
        }
        EXPECT_EQ(test::SqlValue(Admin, "SELECT GLINF_GetBoolean('TEST', 'FLAG', $1::boolean)", {c.Default}),
            QLatin1String(c.Boolean))
            << (c.Stored ? c.Stored : "(missing)");
        EXPECT_EQ(test::SqlValue(Admin, "SELECT GLINF_GetInteger('TEST', 'FLAG', 5)"), QLatin1String(c.Integer))
            << (c.Stored ? c.Stored : "(missing)");
    }
    ASSERT_FALSE(test::Sql(Admin, "CALL GLINF_SetBoolean('test', 'flag', false)"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT HODNOTA_GLINF FROM TGLINF WHERE PROMENNA_GLINF = 'FLAG'"), QStringLiteral("FALSE"));
}

// The firm's own currency is its setting, CZK while there is none.
TEST_F(SessionRoutines, TheOwnCurrencyIsTheSettingOrCzk)
{
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Vlastni_Mena()"), QStringLiteral("CZK"));
    ASSERT_FALSE(test::Sql(Admin, "CALL GLINF_SetString('LUMRAVIA', 'OWN_CURRENCY', 'EUR')"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Vlastni_Mena()"), QStringLiteral("EUR"));
    ASSERT_FALSE(test::Sql(Admin, "DELETE FROM TGLINF WHERE SEKCE_GLINF = 'LUMRAVIA' AND PROMENNA_GLINF = 'OWN_CURRENCY'"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Vlastni_Mena()"), QStringLiteral("CZK"));
    ASSERT_FALSE(test::Sql(Admin, "CALL GLINF_SetString('LUMRAVIA', 'OWN_CURRENCY', 'CZK')"));
}

// A variable read again and again in a session planning for the values,
// as the viewers' reader does, answers each change another login makes
// between the reads: only the plan outlives a call, never the value.
TEST_F(SessionRoutines, AVariableReadAgainAnswersEveryChange)
{
    cdp_t user = LoginUser("ctenar");
    ASSERT_FALSE(test::Sql(user, "SET plan_cache_mode = force_custom_plan"));
    const char* hodnoty[] = {"první", "", "druhá", nullptr, "první", nullptr};
    for (int kolo = 0; kolo < 3; ++kolo) {
        for (const char* h : hodnoty) {
            ASSERT_FALSE(h ? test::Sql(Admin, "CALL GLINF_SetString('test', 'cteni', $1)", {QString::fromUtf8(h)})
                           : test::Sql(Admin, "DELETE FROM TGLINF WHERE SEKCE_GLINF = 'TEST'"))
                << (h ? h : "(missing)");
            const QString cekana = h ? QString::fromUtf8(h) + u'|' + QString::fromUtf8(h) : QStringLiteral("NULL|výchozí");
            EXPECT_EQ(test::SqlValue(user, "SELECT coalesce(GLINF_GetString('Test', 'Cteni'), 'NULL') || '|' || "
                                           "GLINF_GetString('TEST', 'CTENI', 'výchozí')"),
                cekana)
                << (h ? h : "(missing)");
        }
    }
}

// The replies of two mails counted in turn in one session, as the mail
// viewer's labels count them at every opening, while mails made from them
// are added: only a sent or queued mail written here counts (not a draft,
// a received mail, a template, nor the mail itself), each for its own mail.
TEST_F(SessionRoutines, TheRepliesOfEachMailAreCountedAsTheyAreNow)
{
    const QString prvni = test::SqlValue(Admin, "SELECT CREATE_OBJCT('OBKOEM', 'Poptávka')");
    const QString druha = test::SqlValue(Admin, "SELECT CREATE_OBJCT('OBKOEM', 'Objednávka')");
    ASSERT_FALSE(prvni.isEmpty() || druha.isEmpty());
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET ID_SABLO_OBJCT = ID_OBJCT WHERE ID_OBJCT = $1", {prvni}));
    const auto pocty = [&] {
        return test::SqlValue(Admin, "SELECT Dej_pocet_odpovedi_email($1) || '/' || Dej_pocet_odpovedi_email($2)",
            {prvni, druha});
    };
    struct TCase {
        const char* Name;
        bool Prvni;     // made from the first mail, else from the second
        const char* Source;
        bool Draft;
        bool Template;
        const char* Counts;
    } cases[] = {
        {"nothing yet, the first its own template", true, "K", false, false, nullptr},
        {"a sent reply", true, "K", false, false, "1/0"},
        {"a draft", true, "K", true, false, "1/0"},
        {"a received mail", false, "I", false, false, "1/0"},
        {"a template", false, "K", false, true, "1/0"},
        {"a sent reply to the second", false, "K", false, false, "1/1"},
        {"another sent reply", true, "K", false, false, "2/1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (!c.Counts) {
            EXPECT_EQ(pocty(), QStringLiteral("0/0"));
            continue;
        }
        const QString id = test::SqlValue(Admin, "SELECT CREATE_OBJCT('OBKOEM', 'Odpověď')");
        ASSERT_FALSE(test::Sql(Admin, "UPDATE TEMAIL SET SOURCE_EMAIL = $1, DRAFT_EMAIL = $2 WHERE ID_EMAIL = $3",
            {QString::fromLatin1(c.Source), c.Draft, id}));
        ASSERT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET ID_SABLO_OBJCT = $1, SABLONA_OBJCT = $2 WHERE ID_OBJCT = $3",
            {c.Prvni ? prvni : druha, c.Template, id}));
        EXPECT_EQ(pocty(), QString::fromLatin1(c.Counts));
    }
}

// An ordinary user reads the variables but changes none of them, whatever
// SQL he sends; the same holds for periods and series.
TEST_F(SessionRoutines, OnlyAdministratorsChangeSettings)
{
    cdp_t user = LoginUser("glinf");
    EXPECT_EQ(test::SqlValue(user, "SELECT HODNOTA_GLINF FROM TGLINF WHERE PROMENNA_GLINF = 'OWN_CURRENCY'"),
        QStringLiteral("CZK"));
    EXPECT_EQ(test::SqlValue(user, "WITH z AS (UPDATE TGLINF SET HODNOTA_GLINF = 'EUR' RETURNING 1) SELECT count(*) FROM z"),
        QStringLiteral("0"));
    for (const char* write : {"INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('X', 'Y', 'Z')",
                              "INSERT INTO TUCOBD (IDI_UCOBD, KOD_UCOBD, NAZEV_UCOBD, DT_START_UCOBD, DT_END_UCOBD) "
                              "VALUES (2030, '2030', 'x', '2030-01-01', '2030-12-31')",
                              "INSERT INTO TEXCPT (SUBSYS_EXCPT, EXCODE_EXCPT) VALUES ('X', '1')"})
        EXPECT_TRUE(test::Sql(user, write)) << write;
    EXPECT_EQ(test::SqlValue(user, "WITH z AS (UPDATE TCRADY SET POSLEDNI_CRADY = 0 RETURNING 1) SELECT count(*) FROM z"),
        QStringLiteral("0"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT HODNOTA_GLINF FROM TGLINF WHERE PROMENNA_GLINF = 'OWN_CURRENCY'"),
        QStringLiteral("CZK"));
}

// The value of a preference: the user's own unless the definition is
// locked, else the definition's default, else the caller's default; group
// and property in any letter case. A user sees and writes only his own.
TEST_F(SessionRoutines, UserPreferences)
{
    qint64 id = 0;
    cdp_t user = LoginUser("pref", &id);
    qint64 otherId = 0;
    LoginUser("pref2", &otherId);
    ASSERT_FALSE(test::Sql(Admin,
        "INSERT INTO TPREDE (KOD_MOD_PREDE, KOD_SKUP_PREDE, KOD_VLAST_PREDE, DFLT_HODNOTA_PREDE, LOCK_PREDE) VALUES "
        "('TST', 'UNIV', 'VLASTNI', 'def', false), ('TST', 'UNIV', 'ZAMCENA', 'def', true), "
        "('TST', 'UNIV', 'BEZ', NULL, false)"));
    ASSERT_FALSE(test::Sql(user,
        "INSERT INTO TPREUS (ID_UZIVA_PREUS, KOD_MOD_PREUS, KOD_SKUP_PREUS, KOD_VLAST_PREUS, HODNOTA_PREUS) VALUES "
        "($1, 'TST', 'UNIV', 'VLASTNI', 'moje'), ($1, 'TST', 'UNIV', 'ZAMCENA', 'moje')",
        {id}));
    // Another user's row cannot be written by this user.
    EXPECT_TRUE(test::Sql(user,
        "INSERT INTO TPREUS (ID_UZIVA_PREUS, KOD_MOD_PREUS, KOD_SKUP_PREUS, KOD_VLAST_PREUS, HODNOTA_PREUS) "
        "VALUES ($1, 'TST', 'UNIV', 'VLASTNI', 'cizi')",
        {otherId}));
    ASSERT_FALSE(test::Sql(Admin,
        "INSERT INTO TPREUS (ID_UZIVA_PREUS, KOD_MOD_PREUS, KOD_SKUP_PREUS, KOD_VLAST_PREUS, HODNOTA_PREUS) "
        "VALUES ($1, 'TST', 'UNIV', 'VLASTNI', 'cizi')",
        {otherId}));
    EXPECT_EQ(test::SqlValue(user, "SELECT count(*) FROM TPREUS"), QStringLiteral("2"));

    const std::pair<const char*, const char*> cases[] = {
        {"USER_PREF_READ_STRING(\"TST\", \"UNIV\", \"VLASTNI\", \"\")", "moje"},
        {"USER_PREF_READ_STRING(\"tst\", \"univ\", \"vlastni\", \"\")", "moje"},
        {"USER_PREF_READ_STRING(\"TST\", \"UNIV\", \"ZAMCENA\", \"\")", "def"},
        {"USER_PREF_READ_STRING(\"TST\", \"UNIV\", \"BEZ\", \"dflt\")", "dflt"},
        {"USER_PREF_READ_STRING(\"TST\", \"UNIV\", \"NENI\", \"dflt\")", "dflt"},
        {"USER_PREF_READ_STRING(\"IFC\", \"UNIV\", \"EDIT_VYB_POLE_DELAY\", \"\")", "500"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(Value(user, QString::fromUtf8(expression)), QString::fromUtf8(expected)) << expression;
}

// The standard texts keep their placeholders for the client; the client's
// language wins over Czech; an entry for one value wins over its code.
TEST_F(SessionRoutines, StandardMessages)
{
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TMSGTX (SUBSYS_EXCPT_MSGTX, EXCODE_EXCPT_MSGTX, LANG_LANGS_MSGTX, TEXT_MSGTX) "
                                  "VALUES ('KDE', '2', 'ENU', 'Cannot save %NazevObj.')"));
    struct TCase {
        const char* Call;
        const char* Resp;
        const char* Text;
    } cases[] = {
        {"CALL Dej_Excpt_MsgStd(\"KDE\", \"2\", :>Resp, :>ErrText)", "2", "Objekt %NazevObj (%CisloObj) nelze uložit."},
        {"CALL Dej_Excpt_MsgStd(\"kde\", \"8\", :>Resp, :>ErrText)", "2",
         "Přihlášený uživatel %Value není uživatelem Lumravie."},
        {"CALL Dej_Excpt_MsgStd(\"QV8\", \"156\", :>Resp, :>ErrText)", "4", "Spojení s SQL serverem bylo ztraceno."},
        {"CALL Dej_Excpt_MsgStd(\"XYZ\", \"1\", :>Resp, :>ErrText)", "2", "NULL"},
        {"CALL Dej_Excpt_MsgIO(\"idx_kod_ucobd_crady\", \"QV8\", \"172\", :>Resp, :>ErrText)", "2",
         "Číselná řada s tímto kódem v daném období již existuje."},
        {"CALL Dej_Excpt_MsgIO(\"IDX_JINY\", \"QV8\", \"172\", :>Resp, :>ErrText)", "2",
         "Záznam se stejným klíčem (%Value) již existuje."},
        {"CALL Dej_Excpt_MsgIO(\"\", \"QV8\", \"172\", :>Resp, :>ErrText)", "2",
         "Záznam se stejným klíčem (%Value) již existuje."},
        {"SET ClientLang = \"ENU\"; CALL Dej_Excpt_MsgStd(\"KDE\", \"2\", :>Resp, :>ErrText)", "2",
         "Cannot save %NazevObj."},
        {"SET ClientLang = \"ENU\"; CALL Dej_Excpt_MsgStd(\"KDE\", \"8\", :>Resp, :>ErrText)", "2",
         "Přihlášený uživatel %Value není uživatelem Lumravie."},
    };
    cdp_t user = LoginUser("msg");
    for (const TCase& c : cases) {
        ASSERT_FALSE(test::Sql(user, "SELECT _lumra_sys.set_session_variable('clientlang', NULL)"));
        test::THostVars vars;
        vars.Add("Resp", HV_OUTPUT, KT_INT32);
        vars.Add("ErrText", HV_OUTPUT, KT_STRING, 254);
        ASSERT_FALSE(cd_SQL_host_execute(user, QString::fromUtf8(c.Call), nullptr, vars.Data(), vars.Count())) << c.Call;
        EXPECT_EQ(vars.Get("Resp"), QLatin1String(c.Resp)) << c.Call;
        EXPECT_EQ(vars.Get("ErrText"), QString::fromUtf8(c.Text)) << c.Call;
    }
}

// Numbers of a series follow each other by the period's mask; the
// proposal is the next one and draws nothing; sessions that ask at once
// never get the same number.
TEST_F(SessionRoutines, NumberSeries)
{
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Value(Admin, QStringLiteral("NAVRH_CISLA_OBJCT(\"FV\", 2026)")), QStringLiteral("FV-2026-00001"));
    EXPECT_EQ(Value(Admin, QStringLiteral("GENERUJ_CISLO_OBJCT(\"FV\", 2026)")), QStringLiteral("FV-2026-00001"));
    EXPECT_EQ(Value(Admin, QStringLiteral("GENERUJ_CISLO_OBJCT(\"FV\", 2026)")), QStringLiteral("FV-2026-00002"));
    EXPECT_EQ(Value(Admin, QStringLiteral("NAVRH_CISLA_OBJCT(\"FV\", 2026)")), QStringLiteral("FV-2026-00003"));
    EXPECT_EQ(Value(Admin, QStringLiteral("GENERUJ_CISLO_OBJCT(\"FV\", 2027)")), QStringLiteral("FV-2027-00001"));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TUCOBD SET UMASK_CISLO_UCOBD = '%r/%c', LN_NUM_CRADY_UCOBD = 3 WHERE IDI_UCOBD = 2027"));
    EXPECT_EQ(Value(Admin, QStringLiteral("NAVRH_CISLA_OBJCT(\"FP\", 2027)")), QStringLiteral("2027/001"));
    EXPECT_EQ(Value(Admin, QStringLiteral("GENERUJ_CISLO_OBJCT(\"FP\", 2027)")), QStringLiteral("2027/001"));
    EXPECT_EQ(Value(Admin, QStringLiteral("NAVRH_CISLA_OBJCT(\"XX\", 2026)")), QStringLiteral("NULL"));
    EXPECT_TRUE(Value(Admin, QStringLiteral("GENERUJ_CISLO_OBJCT(\"XX\", 2026)")).startsWith(u"failed:"));
    EXPECT_EQ(Value(Admin, QStringLiteral("Excpt_Message")),
        QStringLiteral("Taková číselná řada v období \"Účetní období 2026\" neexistuje"));

    constexpr int sessions = 4;
    constexpr int perSession = 25;
    std::vector<cdp_t> handles;
    for (int i = 0; i < sessions; ++i)
        handles.push_back(Branch.Admin());
    std::vector<QStringList> numbers(sessions);
    std::vector<std::thread> threads;
    for (int i = 0; i < sessions; ++i)
        threads.emplace_back([&, i] {
            for (int n = 0; n < perSession; ++n)
                numbers[i] << test::SqlValue(handles[i], "SELECT GENERUJ_CISLO_OBJCT('PPD', 2026)");
        });
    for (std::thread& t : threads)
        t.join();
    QSet<QString> distinct;
    for (const QStringList& list : numbers)
        for (const QString& number : list)
            distinct.insert(number);
    EXPECT_EQ(distinct.size(), sessions * perSession);
    EXPECT_TRUE(distinct.contains(QStringLiteral("PPD-2026-00001")));
    EXPECT_TRUE(distinct.contains(QStringLiteral("PPD-2026-00100")));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT POSLEDNI_CRADY FROM TCRADY WHERE KOD_CRADY = 'PPD' AND UCOBD_CRADY = 2026"),
        QStringLiteral("100"));
}

// Periods and VAT of a day: the accounting, part and VAT period numbers,
// the rates and the VAT of amounts, across year ends and outside the
// periods that exist.
TEST_F(SessionRoutines, PeriodsAndVatOfDates)
{
    struct TCase {
        const char* Date;
        const char* Values; // UcObd|Ducob|Dphob|rate Z|rate S|VAT of 1000 (Z)|base of 1210 (Z)|base of 1120 (S)
    } cases[] = {
        {"2026-01-01", "2026|202601|202601|21.00|12.00|210.00|1000.00|1000.00"},
        {"2026-02-28", "2026|202602|202602|21.00|12.00|210.00|1000.00|1000.00"},
        {"2026-03-01", "2026|202603|202603|21.00|12.00|210.00|1000.00|1000.00"},
        {"2026-12-31", "2026|202612|202612|21.00|12.00|210.00|1000.00|1000.00"},
        {"2027-01-01", "2027|202701|202701|21.00|12.00|210.00|1000.00|1000.00"},
        {"2027-12-31", "2027|202712|202712|21.00|12.00|210.00|1000.00|1000.00"},
        {"2025-12-31", "0|0|0|||||"},
        {"2100-01-01", "0|0|0|||||"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(test::SqlValue(Admin,
                      "SELECT concat_ws('|', Dej_IDI_UcObd(d), Dej_IDI_Ducob(d), Dej_IDI_Dphob(d), "
                      "coalesce(Dej_Sazbu_DPH(d, 'Z')::text, ''), coalesce(Dej_Sazbu_DPH(d, 's')::text, ''), "
                      "coalesce(Dej_DPH_Shora(d, 'Z', 1000)::text, ''), coalesce(Dej_Castku_Bez_DPH(d, 'Z', 1210)::text, ''), "
                      "coalesce(Dej_Castku_Bez_DPH(d, 'S', 1120)::text, '')) FROM (SELECT $1::date AS d) x",
                      {QString::fromLatin1(c.Date)}),
            QLatin1String(c.Values))
            << c.Date;

    // As the session asks: a date host variable, and the rounding of halves.
    test::THostVars vars;
    vars.Add("IdObdobi", HV_OUTPUT, KT_INT32);
    vars.Add("xDatum", HV_INPUT, KT_DATE);
    vars.Set("xDatum", "2026-07-15");
    ASSERT_FALSE(cd_SQL_host_execute(Admin, QStringLiteral("SET :IdObdobi = Dej_IDI_Dphob ( :xDatum );"), nullptr,
        vars.Data(), vars.Count()));
    EXPECT_EQ(vars.Get("IdObdobi"), QStringLiteral("202607"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Dej_DPH_Shora('2026-05-05', 'Z', 0.50)"), QStringLiteral("0.11"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Dej_DPH_Shora('2026-05-05', 'N', 100)"), QStringLiteral("0.00"));

    // The current accounting period skips closed ones: the latest open one
    // when the day's is closed.
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Dej_IDI_Akt_UcObd('2026-06-01')"), QStringLiteral("2026"));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TUCOBD SET UZAVRENO_UCOBD = true WHERE IDI_UCOBD = 2026"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT Dej_IDI_Akt_UcObd('2026-06-01')"),
        test::SqlValue(Admin, "SELECT max(IDI_UCOBD) FROM TUCOBD"));
}

// The server works out VAT contained in a gross amount as the clients' VAT
// unit does: the same table, by rate, and by the letter of the day's period.
TEST_F(SessionRoutines, VatInAGrossAmountFollowsTheLawOfTheDay)
{
    for (const test::TDphVCastce& p : test::DphVCastce)
        for (const test::TDenZakona& d : test::DnyZakona)
            EXPECT_EQ(test::SqlValue(Admin, "SELECT Dph_V_Castce($1::date, $2::numeric, $3::numeric)",
                          {d.Datum.toString(Qt::ISODate), QString::number(p.Sazba), QString::fromLatin1(p.Celkem)}),
                QString::fromLatin1(d.Presne ? p.Presne : p.Koeficientem))
                << p.Celkem << " at " << p.Sazba << " % on " << d.Datum.toString(Qt::ISODate).toStdString();
    // 2026 has 21 % and 12 %; 2019 has no VAT period here.
    EXPECT_EQ(test::SqlValue(Admin,
                  "SELECT concat_ws('|', Dej_DPH_V_Castce('2026-05-05', 'Z', 121), Dej_DPH_V_Castce('2026-05-05', 's', 9.66), "
                  "Dej_Castku_Bez_DPH('2026-05-05', 'S', 9.38), Dej_DPH_V_Castce('2026-05-05', 'N', 121), "
                  "coalesce(Dej_DPH_V_Castce('2019-03-31', 'Z', 121)::text, 'null'))"),
        QStringLiteral("21.00|1.04|8.38|0.00|null"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT concat_ws('|', Zaokrouhli_Sude(1.005, 2), Zaokrouhli_Sude(1.015, 2), "
                                    "Zaokrouhli_Sude(-1.005, 2), Zaokrouhli_Sude(2.5, 0), Zaokrouhli_Sude(1.0049, 2))"),
        QStringLiteral("1.00|1.02|-1.00|2|1.00"));
}

// VAT kinds: names, and a kind taken over into a VAT period where it is no
// longer valid becomes the kind of the same description valid there.
TEST_F(SessionRoutines, VatKinds)
{
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TDPHDR SET IDI_DPHOB_DO_DPHDR = 202612 WHERE IDI_DPHDR = 1"));
    ASSERT_FALSE(test::Sql(Admin,
        "INSERT INTO TDPHDR (IDI_DPHDR, IDI_DPHOB_OD_DPHDR, TYP_PLNENI_DPHDR, OBLAST_SIDLA_DPHDR, ZPUS_ZDAN_DPHDR, "
        "NAZEV_DPHDR) VALUES (50, 202701, 'U', 'T', 'Z', 'Uskutečněné plnění v tuzemsku - základní sazba od 2027')"));
    const std::pair<const char*, const char*> cases[] = {
        {"Dej_Nazev_Dphdr(0)", "Nezdaněno - mimo agendu DPH"},
        {"Dej_Nazev_Dphdr(2)", "Uskutečněné plnění v tuzemsku - snížená sazba 12 %"},
        {"coalesce(Dej_Nazev_Dphdr(999), '-')", "-"},
        {"Konvertuj_Druh_DPH(202606, 1)", "1"},
        {"Konvertuj_Druh_DPH(202701, 1)", "50"},
        {"Konvertuj_Druh_DPH(202701, 2)", "2"},
        {"Konvertuj_Druh_DPH(202701, 999)", "0"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(test::SqlValue(Admin, (QStringLiteral("SELECT ") + QString::fromLatin1(expression)).toUtf8().constData()),
            QString::fromUtf8(expected))
            << expression;
}

// The text forms that lists and web cells use, as the client's texts call
// them.
TEST_F(SessionRoutines, TextHelpers)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Int2Str(-7)", "-7"},
        {"BigInt2Str(9007199254740993)", "9007199254740993"},
        {"Money2Str(1234.5, 2)", "1234.50"},
        {"Money2Str(-0.005, 2)", "-0.01"},
        {"Money2Str(2.5, 0)", "3"},
        {"Real2Str(2.50, -2)", "2.5"},
        {"Real2Str(3, -2)", "3"},
        {"Real2Str(2.345, 1)", "2.3"},
        {"Date2Str(DATE'2024-03-05', 0)", "5.3.2024"},
        {"Date2Str(DATE'2024-03-05', 5)", "05.03.2024"},
        {"Time2Str(TIME'07:05:09', 0)", "07:05:09"},
        {"TimeStamp2Str(TIMESTAMP'2024-03-05 23:59:59', 5)", "05.03.2024 23:59:59"},
        {"TimeStamp2Str(TIMESTAMP'2024-03-05 23:59:59')", "5.3.2024 23:59:59"},
        {"Date2Str(TimeStamp2Date(TIMESTAMP'2024-03-05 23:59:59'), 5)", "05.03.2024"},
        {"Date2Str(TimeStamp2Date(DATE'2024-03-05'), 5)", "05.03.2024"},
        {"Date2Str(Str2Date(\"31.12.2026\"), 5)", "31.12.2026"},
        {"Str2Date(\"31.2.2026\")", "NULL"},
        {"Str2Date(\"\")", "NULL"},
        {"Time2Str(Str2Time(\"8:30\"), 0)", "08:30:00"},
        {"Str2Time(\"25:00\")", "NULL"},
        {"BigInt2Str(Str2BigInt(\" 123456789012 \"))", "123456789012"},
        {"Str2BigInt(\"12a\")", "NULL"},
        {"Money2Str(Dej_Numeric_Bez_Null(null), 0)", "0"},
        {"Dej_Nazev_Tridy(\"OBDODDPR\")", "Faktura vydaná"},
        // The forms that sort lists give an empty text, which the client reads as null.
        {"CASE WHEN DejNazevTridy_I(\"XX\") = \"\" THEN \"prázdný\" END", "prázdný"},
        {"Dej_Text_Ciselnik(\"TYP_ELADR\", \"D\")", "Datová schránka"},
        {"CASE WHEN Dej_Text_Ciselnik_I(\"TYP_ELADR\", \"Q\") = \"\" THEN \"prázdný\" END", "prázdný"},
        {"Dej_Nazev_Objct(Str2BigInt(GLINF_GetString(\"LUMRAVIA\", \"ID_NONAME_ORGAN\")))", "Neznámá organizace"},
        {"Dej_Nazev_UcObd(2026)", "Účetní období 2026"},
        {"Dej_Nazev_Ducob_I(202602)", "Únor 2026"},
        {"CASE WHEN Dej_Nazev_Ucobd_I(1999) = \"\" THEN \"prázdný\" END", "prázdný"},
        {"Dej_Eladr_Cistou(\"E\", \" Jana.Nova @Example.CZ \", \"\")", "jana.nova@example.cz"},
        {"Dej_Eladr_Cistou(\"T\", \"+420 (541) 123-456\", \"\")", "+420541123456"},
        {"Dej_Eladr_Cistou(\"D\", \" abc 1234 \", \"\")", "abc1234"},
        {"Dej_Eladr_Cistou(\"W\", \" www.example.cz \", \"\")", "www.example.cz"},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(Value(Admin, QString::fromUtf8(expression)), QString::fromUtf8(expected)) << expression;
}

// After login the session variables hold the user and the firm's settings;
// a login that is no user of the branch gets no user ID.
TEST_F(SessionRoutines, AfterLoginSetsSessionVariables)
{
    qint64 id = 0;
    cdp_t user = LoginUser("login", &id);
    ASSERT_FALSE(test::Sql(Admin, "CALL GLINF_SetString('LUMRAVIA', 'ID_DFLT_GROUP', '4711')"));
    ASSERT_FALSE(test::Sql(Admin, "UPDATE TUZIVA SET CLIENT_LANG_UZIVA = 'ENU' WHERE ID_UZIVA = $1", {id}));
    ASSERT_FALSE(cd_SQL_execute(user, QStringLiteral("CALL After_login_lumra(0, False, True)"), nullptr));
    const std::pair<const char*, QString> cases[] = {
        {"BigInt2Str(IdUserLumra)", QString::number(id)},
        {"ClientLang", QStringLiteral("ENU")},
        {"SystemLang", QStringLiteral("CSY")},
        {"GlobalParams", QStringLiteral("NNNNNNNNSNNNNNNN")},
        {"SubString(GlobalParams from 9 for 1)", QStringLiteral("S")},
        {"BigInt2Str(IdDfltGroup)", QStringLiteral("4711")},
        {"BigInt2Str(IdNoNameOrgan)", test::SqlValue(Admin, "SELECT GLINF_GetString('LUMRAVIA', 'ID_NONAME_ORGAN')")},
        {"OwnCurrency", QStringLiteral("CZK")},
        {"OwnCountry", QStringLiteral("CZ")},
        // Outside the master's periods the latest open one is the current one.
        {"Int2Str(IdAkUcObd)", QString::number(QDate::currentDate().year() == 2026 ? 2026 : 2027)},
        {"CASE WHEN Jsem_Platce_DPH THEN \"A\" ELSE \"N\" END", QStringLiteral("A")},
        {"Date2Str(Curr_Lumra_Date, 5)", QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))},
    };
    for (const auto& [expression, expected] : cases)
        EXPECT_EQ(Value(user, QString::fromUtf8(expression)), expected) << expression;

    // A given period stays; a user who logs out is nobody again.
    ASSERT_FALSE(cd_SQL_execute(user, QStringLiteral("CALL After_login_lumra(2027, False, True)"), nullptr));
    EXPECT_EQ(Value(user, QStringLiteral("Int2Str(IdAkUcObd)")), QStringLiteral("2027"));
    ASSERT_FALSE(cd_SQL_execute(user, QStringLiteral("Call Before_LogOut_Lumra"), nullptr));
    EXPECT_EQ(Value(user, QStringLiteral("BigInt2Str(IdUserLumra)")), QStringLiteral("NULL"));

    const QString stranger = Db.CreateUser(QStringLiteral("cizi"), Password);
    cdp_t strangerCdp = Branch.Login(stranger, Password);
    ASSERT_FALSE(cd_SQL_execute(strangerCdp, QStringLiteral("CALL After_login_lumra ( null, null, True)"), nullptr));
    EXPECT_EQ(Value(strangerCdp, QStringLiteral("BigInt2Str(IdUserLumra)")), QStringLiteral("NULL"));
}

// Global parameters are a top administrator's; clients may not work while
// the branch is closed, except its top administrators.
TEST_F(SessionRoutines, GlobalParamsAndClosedBranch)
{
    cdp_t user = LoginUser("param");
    ASSERT_FALSE(cd_SQL_execute(user, QStringLiteral("CALL After_login_lumra(0, False, True)"), nullptr));
    EXPECT_TRUE(cd_SQL_execute(user, QStringLiteral("CALL Set_Global_Params(9, \"H\")"), nullptr));
    EXPECT_EQ(Value(user, QStringLiteral("SubString(GlobalParams from 9 for 1)")), QStringLiteral("S"));

    ASSERT_FALSE(cd_SQL_execute(Admin, QStringLiteral("CALL Set_Global_Params(9, \"H\")"), nullptr));
    EXPECT_EQ(Value(Admin, QStringLiteral("SubString(GlobalParams from 9 for 1)")), QStringLiteral("H"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT GLINF_GetString('LUMRAVIA', 'GLOBAL_PARAMS')"), QStringLiteral("NNNNNNNNHNNNNNNN"));
    ASSERT_FALSE(cd_SQL_execute(Admin, QStringLiteral("CALL Set_Global_Params(20, \"X\")"), nullptr));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT GLINF_GetString('LUMRAVIA', 'GLOBAL_PARAMS')"),
        QStringLiteral("NNNNNNNNHNNNNNNN   X"));
    for (const char* bad : {"CALL Set_Global_Params(0, \"X\")", "CALL Set_Global_Params(3, \"XY\")"})
        EXPECT_TRUE(cd_SQL_execute(Admin, QString::fromLatin1(bad), nullptr)) << bad;

    // The batch switch (position 1) is the session's own, for every user:
    // the branch's parameters and the other sessions keep theirs.
    const QString branchParams = test::SqlValue(Admin, "SELECT GLINF_GetString('LUMRAVIA', 'GLOBAL_PARAMS')");
    for (cdp_t session : {user, Admin}) {
        const QString before = Value(session, QStringLiteral("GlobalParams"));
        ASSERT_FALSE(cd_SQL_execute(session, QStringLiteral("CALL Set_Global_Params(1, \"A\")"), nullptr));
        EXPECT_EQ(Value(session, QStringLiteral("GlobalParams")), QStringLiteral("A") + before.mid(1));
        EXPECT_EQ(Value(session == user ? Admin : user, QStringLiteral("SubString(GlobalParams from 1 for 1)")),
            QStringLiteral("N"));
        ASSERT_FALSE(cd_SQL_execute(session, QStringLiteral("CALL Set_Global_Params(1, \"N\")"), nullptr));
        EXPECT_EQ(test::SqlValue(Admin, "SELECT GLINF_GetString('LUMRAVIA', 'GLOBAL_PARAMS')"), branchParams);
    }
    EXPECT_TRUE(cd_SQL_execute(user, QStringLiteral("CALL Set_Global_Params(1, \"AB\")"), nullptr));

    const QString mayWork = QStringLiteral("CASE WHEN Klient_smi_pracovat(False, \"\") THEN \"A\" ELSE \"N\" END");
    EXPECT_EQ(Value(user, mayWork), QStringLiteral("A"));
    ASSERT_FALSE(test::Sql(Admin, "CALL GLINF_SetBoolean('LUMRAVIA', 'BLOKACE_KLIENTU', true)"));
    EXPECT_EQ(Value(user, mayWork), QStringLiteral("N"));
    EXPECT_EQ(Value(Admin, mayWork), QStringLiteral("A"));
    EXPECT_EQ(Value(user, QStringLiteral("Duvod_Blokace_Klientu()")),
        QStringLiteral("Datová větev je dočasně uzavřena pro údržbu, zkuste to prosím později."));
}

// Templates of a class a user may read: their count by the name filter,
// and the default one: the only template, else the one marked default.
TEST_F(SessionRoutines, Templates)
{
    qint64 id = 0;
    cdp_t user = LoginUser("sablony", &id);
    auto sablona = [&](const char* nazev, bool dflt, const char* others) {
        const QString sid = test::SqlValue(Admin, "SELECT CREATE_OBJCT('OBDODDPR', $1)", {nazev});
        EXPECT_FALSE(test::Sql(Admin, "UPDATE TOBJCT SET SABLONA_OBJCT = true, PRAVA_OTH_OBJCT = $2 WHERE ID_OBJCT = $1",
            {sid, others}));
        EXPECT_FALSE(test::Sql(Admin, "INSERT INTO TSABLO (ID_SABLO, NAZEV_SABLO, DFLT_SABLO) VALUES ($1, $2, $3)",
            {sid, nazev, dflt}));
        return sid;
    };
    const QString count = QStringLiteral("Int2Str(Dej_Pocet_Sablon(IdUserLumra, \"OBDODD\", %1))");
    const QString dflt = QStringLiteral("BigInt2Str(Dej_Id_Dflt_Sablo(IdUserLumra, \"OBDODDPR\", %1))");
    ASSERT_FALSE(cd_SQL_execute(user, QStringLiteral("CALL After_login_lumra(0, False, True)"), nullptr));
    EXPECT_EQ(Value(user, count.arg(QStringLiteral("Null"))), QStringLiteral("0"));
    EXPECT_EQ(Value(user, dflt.arg(QStringLiteral("Null"))), QStringLiteral("NULL"));

    const QString prvni = sablona("Faktura tuzemsko", false, "R");
    EXPECT_EQ(Value(user, dflt.arg(QStringLiteral("Null"))), prvni);
    const QString druha = sablona("Faktura EU", true, "R");
    sablona("Faktura skrytá", true, "");
    EXPECT_EQ(Value(user, count.arg(QStringLiteral("Null"))), QStringLiteral("2"));
    EXPECT_EQ(Value(user, count.arg(QStringLiteral("\"faktura t\""))), QStringLiteral("1"));
    EXPECT_EQ(Value(user, dflt.arg(QStringLiteral("Null"))), druha);
    EXPECT_EQ(Value(user, dflt.arg(QStringLiteral("\"Faktura t\""))), prvni);
    EXPECT_EQ(Value(Admin, QStringLiteral("Int2Str(Dej_Pocet_Sablon(Null, \"OBDODD\", Null))")), QStringLiteral("3"));
}

} // namespace
