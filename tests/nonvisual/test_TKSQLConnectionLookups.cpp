/*
 * Runs the session's lookups against a branch filled with known rows and checks both what they
 * answer and the exact texts they send. The fixture fills the tables, connects, and then hooks the
 * session's trace, so that the sent texts collect in one list shared by a test and its fixture. A
 * test that looks at this list clears it first, makes the call, and then compares. Other tests
 * cover defaults for NULL, row counts, values that are not IDs, failures and a server that is
 * down. Two free functions, for quoting a text and for splitting a bank account, are checked
 * beside the session's methods.
 */
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/KSQLArgs.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/support/SessionFixture.h"

#include <gtest/gtest.h>

namespace {

// The branch holds a few objects of each kind the lookups find.
class Lookups : public SessionFixture {
protected:
    // Runs before each test. The trace is hooked last, after the rows are in and the session is
    // connected, so nothing sent up to then counts as a lookup's text.
    void SetUp() override
    {
        SessionFixture::SetUp();
        for (const char* row : {
                 "INSERT INTO TOBJCT VALUES (1001, \"OBDOFAVY\", \"Faktura \"\"A\"\"\", \"FV-1\", NULL, NULL, NULL)",
                 "INSERT INTO TOBJCT VALUES (1002, \"OBSUOR\", \"Firma s.r.o.\", \"ORG1\", 1001, 7, 8)",
                 "INSERT INTO TOBJCT VALUES (2001, \"OBDOFAVY\", \"a\", \"D1\", NULL, NULL, NULL)",
                 "INSERT INTO TOBJCT VALUES (2002, \"OBDOFAVY\", \"b\", \"D2\", NULL, NULL, NULL)",
                 "INSERT INTO TOBJCT VALUES (2003, \"OBDOFAVY\", \"c\", \"D3\", NULL, NULL, NULL)",
                 "INSERT INTO TOBJCT VALUES (2004, \"OBDOFAVY\", \"d\", \"D4\", NULL, NULL, NULL)",
                 "INSERT INTO TPARDO VALUES (2001, 555)",
                 "INSERT INTO TPARDO VALUES (2002, 777)",
                 "INSERT INTO TPARDO VALUES (2003, 777)",
                 "INSERT INTO TPARDO VALUES (2004, 777)",
                 "INSERT INTO TPREDM VALUES (3001, \"SN-1\")",
                 "INSERT INTO TSUBJC VALUES (4001, 123)",
                 "INSERT INTO TELADR VALUES (5001, \"E\", \"a@b.cz\", 4001, NULL)",
                 "INSERT INTO TELADR VALUES (5002, \"E\", \"spol@x.cz\", 4002, NULL)",
                 "INSERT INTO TELADR VALUES (5003, \"E\", \"spol@x.cz\", 4003, NULL)",
                 "INSERT INTO TELADR VALUES (5004, \"E\", \"org@x.cz\", NULL, 6001)",
                 "INSERT INTO TVAZBY VALUES (6001, 11, 1002, 1001, \"OBSUOR\", \"OBDOFAVY\")",
                 "INSERT INTO TORGAN VALUES (7001, \"12345678\")",
                 "INSERT INTO TOSOBY VALUES (8001, \"801231/1234\")",
                 "INSERT INTO TPRODU VALUES (9001, \"KOD-A\", 3, 2)",
                 "INSERT INTO TPROCI VALUES (9002, \"EAN1\")",
                 "INSERT INTO TDOKLA VALUES (1001, \"D\", \"311\", \"602\")",
                 "INSERT INTO TDOKLA VALUES (1002, \"M\", \"321\", \"501\")",
                 "INSERT INTO TSMTRI VALUES (1100, \"OBDOFAVY\", \"faktury\", \"faktuře\", \"fakturu\", \"faktuře\", \"fakturou\")",
                 "INSERT INTO TOBJCT VALUES (1100, \"OBSMTR\", \"Faktura vydaná\", \"T1\", NULL, NULL, NULL)",
                 "INSERT INTO TGLINF VALUES (\"LUMRAVIA\", \"ANO\", \" ano \")",
                 "INSERT INTO TGLINF VALUES (\"LUMRAVIA\", \"JEDNA\", \"1\")",
             })
            Sql(QString::fromUtf8(row));
        Connect();
        session->OnTraceSQL = [this](const QString& text) { sent << text; };
    }

    // Texts in the order they were sent. The list just grows, so a test has to clear it before it
    // compares.
    QStringList sent;
};

TEST_F(Lookups, SingleValuesGiveTheDefaultForNull)
{
    // No row has ID 0, so the subselect gives NULL and the default 42 comes back; on the next line
    // the 7 wins over the same default. The host variable is accepted both as :RESULT and as
    // :Result.
    EXPECT_EQ(session->DejSQLInt(QStringLiteral("SET :RESULT = (SELECT 1 FROM TOBJCT WHERE ID_OBJCT = 0)"), 42), 42);
    EXPECT_EQ(session->DejSQLInt(QStringLiteral("SET :RESULT = 7"), 42), 7);
    // An empty text counts as no value here, just like NULL, so the default is returned.
    EXPECT_EQ(session->DejSQLStr(QStringLiteral("SET :Result = \"\""), QStringLiteral("def")), QStringLiteral("def"));
    EXPECT_EQ(session->DejSQLStr(QStringLiteral("SET :Result = \"žluťoučký kůň\"")), QStringLiteral("žluťoučký kůň"));
    // A whole text is not cut where a single text value is.
    const TKSQLArgs dlouhy{SQLArgText(QStringLiteral("Kus"), QStringLiteral("kůň "))};
    // The four characters of the argument repeated 400 times make 1600, and all of them come back,
    // the blanks at the end of each piece included.
    EXPECT_EQ(session->DejSQLText(QStringLiteral("SET :Result = repeat(:<Kus, 400)"), dlouhy),
              QStringLiteral("kůň ").repeated(400));
    // The same 1600 characters read as a single text value end after 255.
    EXPECT_EQ(session->DejSQLStr(QStringLiteral("SET :Result = repeat(:<Kus, 400)"), QString(), dlouhy).size(), 255);
    EXPECT_TRUE(session->DejSQLText(QStringLiteral("SET :Result = NULL")).isNull());
    // 9000000000 does not fit in 32 bits, so a narrower type on the way would show up here.
    EXPECT_EQ(session->DejSQLInt64(QStringLiteral("SET :Result = 9000000000"), 1), 9000000000LL);
    EXPECT_EQ(session->DejSQLInt64(QStringLiteral("SET :Result = NULL"), -5), -5);
    // The default is true in both boolean checks. NULL therefore gives true, while the comparison
    // 1 = 2 has a real value, false, which the default must not replace.
    EXPECT_TRUE(session->DejSQLBool(QStringLiteral("SET :Result = NULL"), true));
    EXPECT_FALSE(session->DejSQLBool(QStringLiteral("SET :Result = 1 = 2"), true));
    EXPECT_TRUE(session->DejSQLVariant(QStringLiteral("SET :Result = NULL")).isNull());
    EXPECT_EQ(session->DejSQLVariant(QStringLiteral("SET :Result = 12")).toLongLong(), 12);
    EXPECT_DOUBLE_EQ(session->DejSQLFloat(QStringLiteral("SET :Result = 2.5"), 1), 2.5);
    // Currency keeps four decimal places: 1.23456 is rounded to 1.2346. The expected text is
    // written with a decimal comma.
    EXPECT_EQ(session->DejSQLCurrency(QStringLiteral("SET :Result = 1.23456")), Currency::FromString(QStringLiteral("1,2346")));
    const TDateTime now = session->DejCasServeru();
    // A TDateTime counts days, so 1.0 / 24 lets the two clocks differ by up to an hour.
    EXPECT_NEAR(now, Now(), 1.0 / 24);
    // The empty first argument counts in the session's own branch; the next check names that
    // branch and goes by the same rows. Here 1001 and 2001 to 2004 are of the class, which makes
    // five.
    EXPECT_EQ(session->DejPocetZaznamu(QString(), QStringLiteral("TOBJCT"), QStringLiteral("TRIDA_OBJCT = \"OBDOFAVY\"")), 5);
    EXPECT_EQ(session->DejPocetZaznamu(SessionFixture::Branch, QStringLiteral("TPARDO"), QStringLiteral("VARS_PARDO = \"777\"")), 3);
}

// A statement answers the rows it changed, with host variables or without:
// a caller tells a write that reached no row from one that did.
TEST_F(Lookups, AStatementAnswersTheRowsItChanged)
{
    struct Case {
        const char* Sql;
        TKSQLArgs Args;
        int Rows;
    };
    // The cases build on each other and must keep their order: the first turns three rows from 777
    // to 778, the second finds those three as 778, and the third looks for a symbol that no row
    // has.
    const Case cases[] = {
        {"UPDATE TPARDO SET VARS_PARDO = \"778\" WHERE VARS_PARDO = \"777\"", {}, 3},
        {"UPDATE TPARDO SET VARS_PARDO = :<Nove WHERE VARS_PARDO = :<Stare",
         {SQLArgText(QStringLiteral("Nove"), QStringLiteral("779")), SQLArgText(QStringLiteral("Stare"), QStringLiteral("778"))},
         3},
        {"UPDATE TPARDO SET VARS_PARDO = :<Nove WHERE VARS_PARDO = :<Stare",
         {SQLArgText(QStringLiteral("Nove"), QStringLiteral("1")), SQLArgText(QStringLiteral("Stare"), QStringLiteral("nic"))},
         0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(session->ProvedSQL(QString::fromUtf8(c.Sql), c.Args), c.Rows) << c.Sql;
    // With the server marked as down the statement answers 0 and does not throw.
    session->SetServerDown();
    EXPECT_EQ(session->ProvedSQL(QString::fromUtf8(cases[0].Sql)), 0);
}

// Each case names a lookup, the texts it must send in their order, and its answer. The comparison
// is exact, so even a blank or the letter case of a keyword in a lookup's text matters: changing
// the text means changing the case here.
TEST_F(Lookups, GoldenTextsAndTheirAnswers)
{
    struct Case {
        const char* Name;
        // Kept as a function so that the lookup runs inside the loop, after the list of sent texts
        // is cleared, and not while the table is being built.
        std::function<QString()> Call;
        // An empty list states that the lookup answers by itself, without a query, as it does for
        // an empty ID.
        QStringList Sent;
        // Answers of all types are compared as texts; booleans become "ano" or "ne". For
        // DejPromennouBool the stored " ano " with blanks around it is true, but a stored "1" is
        // not.
        QString Result;
    };
    // The literals are UTF-8 and hold Czech letters, so they have to be converted as such.
    auto S = [](const char* text) { return QString::fromUtf8(text); };
    // Several lookups count before they read. Symbol 555 counts one document, so a second query
    // fetches 2001; 777 counts three, so the answer is "*" with no second query; 12A is not a
    // number and sends nothing. A padded serial number is counted twice before its ID is read.
    // Keys match whatever their letter case: "fv-1" finds FV-1. ExistujeVazba picks its index by
    // the sides given: A first when A is there, B first when there is just B, and no query without
    // either.
    const Case cases[] = {
        {"ExistsLumraObj", [&] { return session->ExistsLumraObj(S("1001")) ? S("ano") : S("ne"); },
         {S("SET :RESULT = Exists(SELECT ID_OBJCT from TOBJCT where ID_OBJCT = :<Id)")}, S("ano")},
        {"ExistsLumraObj empty", [&] { return session->ExistsLumraObj(QString()) ? S("ano") : S("ne"); }, {}, S("ne")},
        {"DejNazevObjektu", [&] { return session->DejNazevObjektu(S("1001")); },
         {S("SET :RESULT = (SELECT NAZEV_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)")}, S("Faktura \"A\"")},
        {"DejTriduObjektu", [&] { return session->DejTriduObjektu(S("1002")); },
         {S("SET :RESULT = (SELECT TRIDA_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)")}, S("OBSUOR")},
        {"DejCisloObjektu", [&] { return session->DejCisloObjektu(S("1002")); },
         {S("SET :RESULT = ( SELECT CISLO_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)")}, S("ORG1")},
        {"DejIdOtce", [&] { return session->DejIdOtce(S("1002")); },
         {S("SET :RESULT = (SELECT OTEC_OBJCT from TOBJCT WHERE ID_OBJCT = :<Id)")}, S("1001")},
        {"DejIdOtce none", [&] { return session->DejIdOtce(S("1001")); },
         {S("SET :RESULT = (SELECT OTEC_OBJCT from TOBJCT WHERE ID_OBJCT = :<Id)")}, QString()},
        {"DejIdReferEtapy", [&] { return session->DejIdReferEtapy(S("1002")); },
         {S("SET :RESULT = (SELECT ID_REFET_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)")}, S("7")},
        {"DejIdVazbyEtapy none", [&] { return session->DejIdVazbyEtapy(S("1001")); },
         {S("SET :RESULT = (SELECT ID_VAZBY_STG_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)")}, S("0")},
        {"DejIdObjPodleCis", [&] { return session->DejIdObjPodleCis(S("fv-1"), S("OBDO")); },
         {S("SET :RESULT = (SELECT ID_OBJCT from TOBJCT where CISLO_OBJCT = :<Cislo and TRIDA_OBJCT .= :<Trida )")},
         S("1001")},
        {"DejIdDoklaPodleVarS one", [&] { return session->DejIdDoklaPodleVarS(S("555"), S("OBDO")); },
         {S("SET :RESULT = (SELECT USER Count(*) from TPARDO, TOBJCT where VARS_PARDO = :<VarS and ID_OBJCT = "
            "ID_PARDO and TRIDA_OBJCT .= :<Trida )"),
          S("SET :RESULT = (SELECT USER ID_PARDO from TPARDO, TOBJCT where VARS_PARDO = :<VarS and ID_OBJCT = "
            "ID_PARDO and TRIDA_OBJCT .= :<Trida )")},
         S("2001")},
        {"DejIdDoklaPodleVarS three", [&] { return session->DejIdDoklaPodleVarS(S("777"), S("OBDO")); },
         {S("SET :RESULT = (SELECT USER Count(*) from TPARDO, TOBJCT where VARS_PARDO = :<VarS and ID_OBJCT = "
            "ID_PARDO and TRIDA_OBJCT .= :<Trida )")},
         S("*")},
        {"DejIdDoklaPodleVarS 12A", [&] { return session->DejIdDoklaPodleVarS(S("12A"), S("OBDO")); }, {}, QString()},
        {"DejIdDoklaPodleVarS empty", [&] { return session->DejIdDoklaPodleVarS(QString(), S("OBDO")); }, {}, QString()},
        {"DejIdPredmPodleSerNo padded", [&] { return session->DejIdPredmPodleSerNo(S("  SN-1 ")); },
         {S("SET :RESULT = (SELECT Count(*) from TPREDM where SERIAL_NO_PREDM = :<Cislo)"),
          S("SET :RESULT = (SELECT Count(*) from TPREDM where SERIAL_NO_PREDM = :<Cislo)"),
          S("SET :RESULT = (SELECT ID_PREDM from TPREDM where SERIAL_NO_PREDM = :<Cislo)")},
         S("3001")},
        {"DejIdSubjPodleVarS", [&] { return session->DejIdSubjPodleVarS(S("123")); },
         {S("SET :RESULT = (SELECT Count(*) FROM TSUBJC WHERE VAR_SYMBOL_SUBJC = :<VarS )"),
          S("SET :RESULT = (SELECT ID_SUBJC FROM TSUBJC WHERE VAR_SYMBOL_SUBJC = :<VarS )")},
         S("4001")},
        {"DejIdObjPodleICO", [&] { return session->DejIdObjPodleICO(S("12345678")); },
         {S("SET :RESULT = (SELECT ID_ORGAN FROM TORGAN WHERE ICO_ORGAN = :<Ico )")}, S("7001")},
        {"DejIdObjPodleRC", [&] { return session->DejIdObjPodleRC(S("801231/1234")); },
         {S("SET :RESULT = (SELECT ID_OSOBY FROM TOSOBY WHERE RODNE_CISLO_OSOBY = :<RodneCislo )")}, S("8001")},
        {"DejIdObjPodleKodPrd code", [&] { return session->DejIdObjPodleKodPrd(S("kod-a"), true); },
         {S("SET :RESULT = (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = :<Kod )")}, S("9001")},
        {"DejIdObjPodleKodPrd identifier", [&] { return session->DejIdObjPodleKodPrd(S("ean1"), true); },
         {S("SET :RESULT = (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = :<Kod )"),
          S("SET :RESULT = (SELECT Count(*) from TPROCI WHERE IDENT_PROCI = :<Kod )"),
          S("SET :RESULT = (SELECT ID_PRODU_PROCI FROM TPROCI WHERE IDENT_PROCI = :<Kod )")},
         S("9002")},
        {"DejIdObjPodleKodPrd no identifiers", [&] { return session->DejIdObjPodleKodPrd(S("ean1"), false); },
         {S("SET :RESULT = (SELECT ID_PRODU FROM TPRODU WHERE KOD_PRODU = :<Kod )")}, QString()},
        {"DejNazevTridy case 2", [&] { return session->DejNazevTridy(S("OBDOFAVY"), 2); },
         {S("SET :RESULT = (SELECT NAZEV_2P_SMTRI from TSMTRI where KOD_TRIDY_SMTRI = :<Trida)")}, S("faktury")},
        {"DejNazevTridy case 5", [&] { return session->DejNazevTridy(S("OBDOFAVY"), 5); },
         {S("SET :RESULT = (SELECT USER NAZEV_OBJCT from TSMTRI, TOBJCT where KOD_TRIDY_SMTRI = :<Trida and "
            "ID_OBJCT = ID_SMTRI)")},
         S("Faktura vydaná")},
        {"DejNazevTridy case 1", [&] { return session->DejNazevTridy(S("OBDOFAVY"), 1); },
         {S("SET :RESULT = (SELECT USER NAZEV_OBJCT from TSMTRI, TOBJCT where KOD_TRIDY_SMTRI = :<Trida and "
            "ID_OBJCT = ID_SMTRI)")},
         S("Faktura vydaná")},
        {"ExistujeVazba A and B", [&] { return session->ExistujeVazba(S("1002"), S("1001"), 11) ? S("ano") : S("ne"); },
         {S("SET :Result = Exists(SELECT ID_VAZBY from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY where ID_ROLES_VAZBY = "
            ":<Role and ID_A_VAZBY = :<IdA and ID_B_VAZBY = :<IdB);")},
         S("ano")},
        {"ExistujeVazba B only", [&] { return session->ExistujeVazba(QString(), S("1001"), 11) ? S("ano") : S("ne"); },
         {S("SET :Result = Exists(SELECT ID_VAZBY from TVAZBY index IDX_ROLE_IDB_IDA_VAZBY where ID_ROLES_VAZBY = "
            ":<Role and ID_B_VAZBY = :<IdB);")},
         S("ano")},
        {"ExistujeVazba other role", [&] { return session->ExistujeVazba(S("1002"), QString(), 12) ? S("ano") : S("ne"); },
         {S("SET :Result = Exists(SELECT ID_VAZBY from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY where ID_ROLES_VAZBY = "
            ":<Role and ID_A_VAZBY = :<IdA);")},
         S("ne")},
        {"ExistujeVazba neither", [&] { return session->ExistujeVazba(QString(), QString(), 11) ? S("ano") : S("ne"); },
         {}, S("ne")},
        {"DejIdVazby", [&] { return session->DejIdVazby(S("1002"), S("1001"), 11, S("-")).toString(); },
         {S("SET :Result = (SELECT ID_VAZBY from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY where ID_ROLES_VAZBY = :<Role "
            "and ID_A_VAZBY = :<IdA and ID_B_VAZBY = :<IdB )")},
         S("6001")},
        {"DejIdVazby default", [&] { return session->DejIdVazby(S("1001"), S("1002"), 11, S("-")).toString(); },
         {S("SET :Result = (SELECT ID_VAZBY from TVAZBY index IDX_ROLE_IDA_IDB_VAZBY where ID_ROLES_VAZBY = :<Role "
            "and ID_A_VAZBY = :<IdA and ID_B_VAZBY = :<IdB )")},
         S("-")},
        {"DejUcetDokladu D", [&] {
             // The call returns the side and fills the account through its second argument;
             // joining them checks both at once. Document 1001 has side D, so the account comes
             // from UCET_DAL_DOKLA, which holds 602.
             QString ucet;
             return QString(session->DejUcetDokladu(S("1001"), ucet)) + u':' + ucet;
         },
         {S("SET :Result = (SELECT STRANA_PAROV_DOKLA from TDOKLA where ID_DOKLA = :<Id )"),
          S("SET :Result = (SELECT UCET_DAL_DOKLA from TDOKLA where ID_DOKLA = :<Id )")},
         S("D:602")},
        {"DejUcetDokladu none", [&] {
             // The account starts out filled to show that a document not found clears it. The side
             // is then X and the second query is not sent.
             QString ucet = S("stary");
             return QString(session->DejUcetDokladu(S("999"), ucet)) + u':' + ucet;
         },
         {S("SET :Result = (SELECT STRANA_PAROV_DOKLA from TDOKLA where ID_DOKLA = :<Id )")}, S("X:")},
        {"DejDesMistaCeny", [&] { return QString::number(session->DejDesMistaCeny(S("9001"))); },
         {S("SET :Result = ( SELECT DEC_CENA_PRODU from TPRODU where ID_PRODU = :<Id)")}, S("3")},
        {"DejDesMistaMnoz without product", [&] { return QString::number(session->DejDesMistaMnoz(QString())); }, {},
         S("2")},
        {"DejPromennouBool ano", [&] { return session->DejPromennouBool(S("LUMRAVIA"), S("ANO")) ? S("ano") : S("ne"); },
         {S("SET :Result = (SELECT HODNOTA_GLINF from TGLINF where SEKCE_GLINF = :<Sekce and PROMENNA_GLINF = "
            ":<Nazev)")},
         S("ano")},
        {"DejPromennouBool 1", [&] { return session->DejPromennouBool(S("LUMRAVIA"), S("JEDNA")) ? S("ano") : S("ne"); },
         {S("SET :Result = (SELECT HODNOTA_GLINF from TGLINF where SEKCE_GLINF = :<Sekce and PROMENNA_GLINF = "
            ":<Nazev)")},
         S("ne")},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, as all cases fail at the same two lines.
        SCOPED_TRACE(c.Name);
        // Without this the texts of the earlier cases would still be in the list.
        sent.clear();
        // The call has to come before the comparison of the texts, because it is what fills the
        // list.
        EXPECT_EQ(c.Call(), c.Result);
        EXPECT_EQ(sent, c.Sent);
    }
}

TEST_F(Lookups, AddressLookupFindsOnlyAnUnsharedAddress)
{
    EXPECT_EQ(session->DejIdSubjPodleMailu(QStringLiteral(" a@b.cz ")), QStringLiteral("4001"));
    // Subjects 4002 and 4003 share this address. With two candidates the answer is empty, the same
    // as for an unknown address.
    EXPECT_EQ(session->DejIdSubjPodleMailu(QStringLiteral("spol@x.cz")), QString());
    EXPECT_EQ(session->DejIdSubjPodleMailu(QStringLiteral("nikdo@x.cz")), QString());
    // An address of a relation gives its organisation side.
    EXPECT_EQ(session->DejIdSubjPodleMailu(QStringLiteral("org@x.cz")), QStringLiteral("1002"));
}

// Lookups treat such texts in three ways: an ID is refused with an exception, a symbol gives an
// empty answer without a query, and a code or a name goes to the server as a plain value and
// matches no row. An empty ID is a different matter: it is not refused but simply finds nothing.
TEST_F(Lookups, HostileValuesStayValues)
{
    // Some of these come close to a valid ID. Object 1001 exists, yet " 1001" and "1001\n" are
    // refused, so an ID is not trimmed first. The text of twenty nines consists of digits alone
    // but is too large for 64 bits; it is refused as an ID and sends no query as a symbol either.
    const QString hostile[] = {
        QStringLiteral("0 OR 1=1"), QStringLiteral("1; DROP TABLE TOBJCT"), QStringLiteral("x\" OR \"\"=\""),
        QStringLiteral("x' OR ''='"), QStringLiteral("12A"), QStringLiteral("-1"), QStringLiteral(" 1001"),
        QStringLiteral("99999999999999999999"), QStringLiteral("1001\n"),
    };
    // IDs: refused before anything is sent.
    for (const QString& value : hostile) {
        SCOPED_TRACE(value.toStdString());
        // The code and name lookups at the end of the previous round did send texts, so the list
        // has to be emptied for the checks that nothing was sent.
        sent.clear();
        EXPECT_THROW(session->ExistsLumraObj(value), ELumraValidValue);
        EXPECT_THROW(session->DejNazevObjektu(value), ELumraValidValue);
        EXPECT_THROW(session->DejTriduObjektu(value), ELumraValidValue);
        EXPECT_THROW(session->DejIdOtce(value), ELumraValidValue);
        EXPECT_THROW(session->ExistujeVazba(value, QString(), 11), ELumraValidValue);
        // The first ID is valid here. Both IDs are therefore checked before the query goes out,
        // not just the first.
        EXPECT_THROW(session->DejIdVazby(QStringLiteral("1"), value, 11, {}), ELumraValidValue);
        EXPECT_TRUE(sent.isEmpty());
        // Symbols that are not digits find nothing without a query.
        EXPECT_EQ(session->DejIdDoklaPodleVarS(value, QStringLiteral("OB")), QString());
        // The symbol lookups return an empty answer where the ID lookups throw. The list must
        // still be empty after both of them.
        EXPECT_EQ(session->DejIdSubjPodleVarS(value), QString());
        EXPECT_TRUE(sent.isEmpty());
        // Numbers, codes and names are looked up as they are, and not found.
        EXPECT_EQ(session->DejIdObjPodleCis(value, QStringLiteral("OB")), QString());
        EXPECT_EQ(session->DejIdObjPodleICO(value), QString());
        EXPECT_EQ(session->DejIdObjPodleRC(value), QString());
        // With true as the second argument the identifiers are searched too when the code finds
        // nothing, so the value passes through both searches.
        EXPECT_EQ(session->DejIdObjPodleKodPrd(value, true), QString());
        EXPECT_EQ(session->DejIdPredmPodleSerNo(value), QString());
        EXPECT_EQ(session->DejIdSubjPodleMailu(value), QString());
        EXPECT_EQ(session->DejNazevTridy(value, 2), QString());
        EXPECT_EQ(session->DejPromennouStr(value, value), QString());
    }
    // All seven rows of the fixture are still there after every value has gone through every
    // lookup. The condition 1=1 counts the whole table.
    EXPECT_EQ(session->DejPocetZaznamu(QString(), QStringLiteral("TOBJCT"), QStringLiteral("1=1")), 7);
    // A hostile table name cannot leave its quoting.
    EXPECT_THROW(session->DejPocetZaznamu(QString(), QStringLiteral("TOBJCT` ; DROP TABLE `TOBJCT"), QStringLiteral("1=1")),
                 std::exception);
    // The refused table name has left the table in place with its seven rows.
    EXPECT_EQ(session->DejPocetZaznamu(QString(), QStringLiteral("TOBJCT"), QStringLiteral("1=1")), 7);
}

TEST_F(Lookups, FailuresCarryTheLookupsContext)
{
    // Without its table the lookup's query fails on the server, which makes the lookup throw.
    Sql(QStringLiteral("DROP TABLE TORGAN"));
    try {
        session->DejIdObjPodleICO(QStringLiteral("123"));
        // Reached if the lookup returned normally; the test must not pass just because nothing was
        // thrown.
        FAIL() << "no failure";
    } catch (const std::exception& e) {
        // The message has to carry the method's name and the value it was called with, so that a
        // failure can be traced to one lookup.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("DejIdObjPodleICO(123)")))
            << e.what();
    }
    // The server time turns a failure into 0 instead.
    session->SetServerDown();
    // The failed lookup may have left its text in the list, and the last check of this test needs
    // it empty.
    sent.clear();
    EXPECT_EQ(session->DejCasServeru(), Date());
    // With the server marked as down a single value gives the caller's default, although the
    // statement would have given 1. The text lookup does likewise, and the variant is null.
    EXPECT_EQ(session->DejSQLInt(QStringLiteral("SET :Result = 1"), 42), 42);
    EXPECT_EQ(session->DejSQLStr(QStringLiteral("SET :Result = \"x\""), QStringLiteral("d")), QStringLiteral("d"));
    EXPECT_TRUE(session->DejSQLVariant(QStringLiteral("SET :Result = 1")).isNull());
    // A statement is skipped as well; the check that follows covers it together with the single
    // values above.
    session->ProvedSQL(QStringLiteral("DELETE FROM TOBJCT"));
    EXPECT_TRUE(sent.isEmpty()) << "nothing reaches a server known to be down";
}

// The literal is enclosed in double quotes, and the quotes inside it are doubled.
TEST_F(Lookups, QuotedSQLStrDoublesQuotesAndFlattensLines)
{
    struct Case {
        QString Text;
        QString Literal;
    };
    // Single quotes stay as they are, and an empty text becomes a pair of quotes. Carriage return
    // and line feed are replaced one by one, so "a\r\nb" has two blanks between its letters.
    const Case cases[] = {
        {QString(), QStringLiteral("\"\"")},
        {QStringLiteral("it's \"x\""), QStringLiteral("\"it's \"\"x\"\"\"")},
        {QStringLiteral("a\r\nb"), QStringLiteral("\"a  b\"")},
    };
    // The literals are first compared as texts; the second loop then sends them to the server.
    // There a bar is appended, which makes the result non-empty even for the empty text, since an
    // empty value would be answered by the default.
    for (const Case& c : cases)
        EXPECT_EQ(QuotedSQLStr(c.Text), c.Literal);
    // The server reads the literal back as the text, line breaks as blanks.
    for (const Case& c : cases)
        EXPECT_EQ(session->DejSQLStr(QStringLiteral("SET :Result = ") + QuotedSQLStr(c.Text) + QStringLiteral(" + \"|\"")),
                  QString(c.Text).replace(u'\r', u' ').replace(u'\n', u' ') + u'|');
}

// RozdelBankovniUcet moves the part after the slash into the bank code, but just when the code is
// still empty and there is enough text on both sides of the slash.
TEST_F(Lookups, BankAccountSplitsAtASlashInTheMiddle)
{
    // The first two fields are the values before the call, the last two the values after it.
    struct Case {
        QString Cislo;
        QString Kod;
        QString CisloPo;
        QString KodPo;
    };
    // Four characters before the slash and three after it are split: "1234/567" gives 1234 and
    // 567. Two characters on either side are too few, so "12/345" and "1234/56" stay whole. When a
    // code such as 0300 is given already, both values stay as they are, slash included.
    const Case cases[] = {
        {QStringLiteral("123-4567890/0100"), QString(), QStringLiteral("123-4567890"), QStringLiteral("0100")},
        {QStringLiteral("123456789/0800"), QString(), QStringLiteral("123456789"), QStringLiteral("0800")},
        {QStringLiteral("12/345"), QString(), QStringLiteral("12/345"), QString()},
        {QStringLiteral("1234/56"), QString(), QStringLiteral("1234/56"), QString()},
        {QStringLiteral("1234/567"), QString(), QStringLiteral("1234"), QStringLiteral("567")},
        {QStringLiteral("123456789/0800"), QStringLiteral("0300"), QStringLiteral("123456789/0800"), QStringLiteral("0300")},
        {QStringLiteral("123456789"), QString(), QStringLiteral("123456789"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Cislo.toStdString());
        // The function changes both its arguments in place, so it gets copies and the table stays
        // constant.
        QString cislo = c.Cislo;
        QString kod = c.Kod;
        RozdelBankovniUcet(cislo, kod);
        EXPECT_EQ(cislo, c.CisloPo);
        EXPECT_EQ(kod, c.KodPo);
    }
    // Without a bank code nothing is looked up.
    QString cislo = QStringLiteral("12/345");
    QString kod;
    // "12/345" is not split, as shown above, so the code stays empty and the lookup has nothing to
    // search by.
    EXPECT_EQ(session->DejIdSubjPodleBanUc(cislo, kod), QString());
}

} // namespace
