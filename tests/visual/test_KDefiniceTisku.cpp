// The report manager's rules over the demo branch: the list statement per
// kind and class (golden and run), the names of made queries, views and
// sub-reports, filters that ask for values, the writes of those who
// configure reports and the refusals of everybody else, original
// definitions kept, a class's default report set and read back, and a
// stored query printed as a derived table.
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "report/KDefiniceTisku.h"
#include "report/KWQueryTisk.h"
#include "visual/support/DemoVisualFixture.h"

namespace {

// The definition ids of the statement's rows, in its order.
QStringList IdDefinic(TKSQLConnection& session, const QString& sql)
{
    TKCteni cteni(&session, sql);
    QStringList ids;
    for (cteni.Data().First(); !cteni.Data().Eof(); cteni.Data().Next())
        ids << cteni.Data().FieldByName(QStringLiteral("ID_DEFPR"))->AsString();
    return ids;
}

} // namespace

// Gives each test five definitions whose ids begin with T-, which keeps them apart from the demo
// branch's own. T-DOKLAD sits in OBDO, a code that OBDODD begins with, and T-CIZI in the unrelated
// OBSUOR, so the class rules have a row on either side. All but T-SLOZKA name the query T_DK.
class KDefiniceTiskuTest : public DemoVisualTest {
protected:
    void SetUp() override
    {
        DemoVisualTest::SetUp();
        // The delete runs first, so rows a previous test left under these ids cannot collide with
        // the insert.
        Pg(QStringLiteral(
            "DELETE FROM TDEFPR WHERE ID_DEFPR LIKE 'T-%';"
            "INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, ORIG_DEFPR, QVNM_DOTAZ_DEFPR) VALUES "
            "('T-SLOZKA', 'OBDODD', 'T složka', 1, false, NULL), ('T-DOTAZ', 'OBDODD', 'T dotaz', 2, false, 'T_DK'), "
            "('T-PREHLED', 'OBDODD', 'T přehled', 3, false, 'T_DK'), ('T-DOKLAD', 'OBDO', 'T doklad', 4, false, 'T_DK'), "
            "('T-CIZI', 'OBSUOR', 'T cizí', 4, false, 'T_DK')"));
    }
};

TEST_F(KDefiniceTiskuTest, TheListStatementPerKindAndClass)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    struct Case {
        int itemTyp;
        const char* kodTridy;
        const char* sql;
        QStringList testovaci; // the test rows it lists, by name
    };
    // Kind 0 asks for kinds 2, 3 and 4 at once and leaves out kind 1, so T-SLOZKA is missing from
    // the first list. The .= condition matches when the row's class code begins the code asked
    // for: OBDO begins OBDODD and T-DOKLAD is listed, OBSUOR does not and T-CIZI is left out. An
    // empty class drops the condition, which brings T-CIZI back. In the last case each quote
    // inside the code is doubled, so the text stays one literal and matches no row.
    const Case cases[] = {
        {0, "OBDODD",
         "SELECT * from TDEFPR where (TYP_DEFPR=3 or TYP_DEFPR=4 or TYP_DEFPR=2) and ( \"OBDODD\" .= KOD_TRIDY_DEFPR ) "
         "order by NAZEV_DEFPR",
         {"T-DOKLAD", "T-DOTAZ", "T-PREHLED"}},
        {3, "OBDODD", "SELECT * from TDEFPR where (TYP_DEFPR=3) and ( \"OBDODD\" .= KOD_TRIDY_DEFPR ) order by NAZEV_DEFPR",
         {"T-PREHLED"}},
        // A document report of the class above is the class's too.
        {4, "OBDODD", "SELECT * from TDEFPR where (TYP_DEFPR=4) and ( \"OBDODD\" .= KOD_TRIDY_DEFPR ) order by NAZEV_DEFPR",
         {"T-DOKLAD"}},
        {4, "", "SELECT * from TDEFPR where (TYP_DEFPR=4) order by NAZEV_DEFPR", {"T-CIZI", "T-DOKLAD"}},
        // A class code is a literal of the dialect, whatever it holds.
        {4, "X\" or \"\"=\"", "SELECT * from TDEFPR where (TYP_DEFPR=4) and ( \"X\"\" or \"\"\"\"=\"\"\" .= KOD_TRIDY_DEFPR ) "
         "order by NAZEV_DEFPR", {}},
    };
    for (const Case& c : cases) {
        const QString sql = SestavSelect(c.itemTyp, QString::fromUtf8(c.kodTridy));
        EXPECT_EQ(sql, QString::fromUtf8(c.sql)) << c.itemTyp << c.kodTridy;
        QStringList testovaci;
        // The demo branch has definitions of its own, DEMO-FAKTURA among them, so only the T- ids
        // are compared. The comparison minds the order and thereby checks the order by.
        for (const QString& id : IdDefinic(*Session(), sql))
            if (id.startsWith(QStringLiteral("T-")))
                testovaci << id;
        EXPECT_EQ(testovaci, c.testovaci) << c.itemTyp << c.kodTridy;
    }
}

TEST_F(KDefiniceTiskuTest, NamesOfMadeQueriesViewsAndSubReports)
{
    EXPECT_EQ(NazevDotazuDefinice("17"), "DK17");
    EXPECT_EQ(NazevPohleduDefinice("17"), "PK17");
    struct Case {
        const char* dotaz;
        int cislo;
        const char* podDotaz;
        const char* podPohled;
    };
    // The view takes the query's name with its first letter replaced by P, whatever that letter
    // was: VTISK_FAKTURY with number 12 gives PTISK_FAKTURY_12. The length limit applies to the
    // view alone. The last query has 49 characters, so with _3 it reaches 51 and stays whole,
    // while the view ends at the underscore.
    const Case cases[] = {
        {"DK17", 1, "DK17_1", "PK17_1"},
        {"DK17", 2, "DK17_2", "PK17_2"},
        {"VTISK_FAKTURY", 12, "VTISK_FAKTURY_12", "PTISK_FAKTURY_12"},
        // The view keeps to 50 characters.
        {"D123456789012345678901234567890123456789012345678", 3,
         "D123456789012345678901234567890123456789012345678_3", "P123456789012345678901234567890123456789012345678_"},
    };
    for (const Case& c : cases) {
        const TNazvyPodsestavy nazvy = NazvyPodsestavy(QString::fromLatin1(c.dotaz), c.cislo);
        EXPECT_EQ(nazvy.Dotaz, c.podDotaz);
        EXPECT_EQ(nazvy.Pohled, c.podPohled);
    }
}

TEST_F(KDefiniceTiskuTest, AFilterAsksForValuesWhenARowHoldsAQuestionMark)
{
    struct Case {
        const char* definice;
        bool parametr;
    };
    // The question mark has to be the whole value, bare or in quotes: "?" asks for a value and
    // "Kde?" does not. One such row is enough, as in the third case, where the first row holds 100
    // and the second makes the answer true.
    const Case cases[] = {
        {"( CASTKA > ? )", true},
        {"( NAZEV_OBJCT = \"?\" )", true},
        {"( CASTKA > 100 ) AND\n( NAZEV_OBJCT = ? )", true},
        {"( CASTKA > 100 )", false},
        {"( NAZEV_OBJCT = \"Kde?\" )", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FiltrMaParametr(QString::fromUtf8(c.definice)), c.parametr) << c.definice;
}

TEST_F(KDefiniceTiskuTest, WritesOfTheAdministratorReadBack)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TKSQLConnection& s = *Session();
    const QString id = NoveIdDefinice(s);
    EXPECT_NE(NoveIdDefinice(s), id);
    TDefiniceTisku nova;
    nova.Id = id;
    nova.KodTridy = QStringLiteral("OBDODD");
    nova.Nazev = QStringLiteral("Nový dotaz");
    nova.Typ = tdp_Dotaz;
    nova.Dotaz = NazevDotazuDefinice(id);
    nova.Otec = QStringLiteral("T-SLOZKA");
    VlozDefiniciTisku(s, nova);
    const TDefiniceTisku nactena = NactiDefiniciTisku(s, id);
    EXPECT_EQ(nactena.Nazev, "Nový dotaz");
    EXPECT_EQ(nactena.Dotaz, "DK" + id);
    EXPECT_EQ(nactena.Otec, "T-SLOZKA");
    EXPECT_FALSE(nactena.Orig);
    EXPECT_EQ(Hodnota("SELECT ID_VLASTNIK_DEFPR FROM TDEFPR WHERE ID_DEFPR = $1", {id}), "T-SLOZKA");

    // The third argument is the name the filter had before. A null name makes a new filter; a
    // given one renames that filter and replaces its text.
    UlozFiltrDotazu(s, nova.Dotaz, QString(), "Velké", "( CASTKA > ? )");
    UlozFiltrDotazu(s, nova.Dotaz, "Velké", "Velmi velké", "( CASTKA > 1000 )");
    UlozSortDotazu(s, nova.Dotaz, QString(), "Podle čísla", "CISLO_OBJCT");
    // All filters of the query are joined here, so a rename that added a row instead would show as
    // a second entry after a semicolon.
    EXPECT_EQ(Hodnota("SELECT string_agg(NAZEV_DEFPF || '=' || DEFINICE_DEFPF, ';') FROM TDEFPF WHERE WBNM_DOTAZ_DEFPF = $1",
                      {nova.Dotaz}),
              "Velmi velké=( CASTKA > 1000 )");
    EXPECT_EQ(Hodnota("SELECT DEFINICE_DEFPS FROM TDEFPS WHERE WBNM_DOTAZ_DEFPS = $1", {nova.Dotaz}), "CISLO_OBJCT");

    // Sub-reports count on from the definition's count.
    EXPECT_EQ(VlozPodsestavu(s, id, "První").Dotaz, nova.Dotaz + "_1");
    const TNazvyPodsestavy druha = VlozPodsestavu(s, id, "Druhá");
    EXPECT_EQ(druha.Dotaz, nova.Dotaz + "_2");
    EXPECT_EQ(druha.Pohled, "PK" + id + "_2");
    EXPECT_EQ(Hodnota("SELECT WBNM_POHLED_DEFPD FROM TDEFPD WHERE SID_DEFPD = $1 AND NAZEV_DEFPD = 'Druhá'", {id}),
              druha.Pohled);

    SmazFiltrDotazu(s, nova.Dotaz, "Velmi velké");
    SmazSortDotazu(s, nova.Dotaz, "Podle čísla");
    SmazPodsestavu(s, id, druha.Dotaz);
    // No filter and no sort is left, and the sub-report První remains: 0 + 0 + 1 = 1. A delete
    // that took every sub-report would give 0.
    EXPECT_EQ(Hodnota("SELECT (SELECT count(*) FROM TDEFPF WHERE WBNM_DOTAZ_DEFPF = $1) + (SELECT count(*) FROM TDEFPS "
                      "WHERE WBNM_DOTAZ_DEFPS = $1) + (SELECT count(*) FROM TDEFPD WHERE SID_DEFPD = $2)",
                      {nova.Dotaz, id}),
              "1");

    UlozObjektSestavy(s, nova.Dotaz, KategorieDotazu, "SELECT * FROM TOBJCT");
    EXPECT_EQ(TextObjektuSestavy(s, nova.Dotaz, KategorieDotazu), "SELECT * FROM TOBJCT");
    // A null text only makes a missing object: the text there stays.
    UlozObjektSestavy(s, nova.Dotaz, KategorieDotazu, QString());
    EXPECT_EQ(TextObjektuSestavy(s, nova.Dotaz, KategorieDotazu), "SELECT * FROM TOBJCT");
    EXPECT_EQ(TextObjektuSestavy(s, "NENI_TAKOVY", KategorieDotazu), "");
}

TEST_F(KDefiniceTiskuTest, EverybodyElseIsRefusedByTheServer)
{
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TKSQLConnection& s = *Session();
    TDefiniceTisku definice = NactiDefiniciTisku(s, "T-DOTAZ");
    // Without the row the writes below could fail for another reason than the user's rights, so
    // the test stops here.
    ASSERT_TRUE(definice.Existuje());
    definice.Nazev = QStringLiteral("Přejmenováno");
    // The writes are wrapped so that one loop can require each of them to throw. The insert
    // changes the id on a copy, because the shared definition has to go on naming T-DOTAZ.
    const std::function<void()> zapisy[] = {
        [&] { UlozDefiniciTisku(s, definice); },
        [&] {
            TDefiniceTisku nova = definice;
            nova.Id = QStringLiteral("T-NOVA");
            VlozDefiniciTisku(s, nova);
        },
        [&] { UlozFiltrDotazu(s, "T_DK", QString(), "Můj", "( CASTKA > 1 )"); },
        [&] { UlozSortDotazu(s, "T_DK", QString(), "Můj", "CASTKA"); },
        [&] { VlozPodsestavu(s, "T-DOTAZ", "Moje"); },
        [&] { UlozObjektSestavy(s, "T_DK", KategorieDotazu, "SELECT 1"); },
        [&] { NastavVychoziSestavu(s, "OBDODD", "T-DOKLAD"); },
    };
    for (const auto& zapis : zapisy)
        EXPECT_ANY_THROW(zapis());
    // An exception alone does not prove that nothing was stored, so the tables are read
    // afterwards.
    EXPECT_EQ(Hodnota("SELECT NAZEV_DEFPR FROM TDEFPR WHERE ID_DEFPR = 'T-DOTAZ'"), "T dotaz");
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDEFPR WHERE ID_DEFPR = 'T-NOVA'"), "0");
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDEFPF WHERE WBNM_DOTAZ_DEFPF = 'T_DK'"), "0");
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDEFPD WHERE SID_DEFPD = 'T-DOTAZ'"), "0");
    // Adding a sub-report also raises this count, so a refusal has to leave both the rows and the
    // count as they were.
    EXPECT_EQ(Hodnota("SELECT DET_COUNT_DEFPR FROM TDEFPR WHERE ID_DEFPR = 'T-DOTAZ'"), "0");
    EXPECT_EQ(Hodnota("SELECT count(*) FROM _lumra_sys.objects WHERE obj_name = 'T_DK'"), "0");
}

TEST_F(KDefiniceTiskuTest, OriginalDefinitionsAndTheirPrePrintCommandsStay)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TKSQLConnection& s = *Session();
    // The demo invoice is one of the system's own definitions.
    EXPECT_TRUE(NactiDefiniciTisku(s, "DEMO-FAKTURA").Orig);
    EXPECT_ANY_THROW(s.ProvedSQL("DELETE FROM TDEFPR WHERE ID_DEFPR = :<Id", {SQLArgText("Id", "DEMO-FAKTURA")}));
    EXPECT_EQ(Hodnota("SELECT count(*) FROM TDEFPR WHERE ID_DEFPR = 'DEMO-FAKTURA'"), "1");
    // The same statement by the same user deletes T-CIZI, whose ORIG_DEFPR is false, and returns
    // the number of rows deleted. So the refusal above comes from the definition, not from the
    // user's rights.
    EXPECT_EQ(s.ProvedSQL("DELETE FROM TDEFPR WHERE ID_DEFPR = :<Id", {SQLArgText("Id", "T-CIZI")}), 1);

    // A print administrator who is no top administrator configures the
    // reports but not the statements that run on another user's login.
    Pg(QStringLiteral("UPDATE TUZIVA SET PRINT_ADMIN_UZIVA = true WHERE upper(WBLOGNM_UZIVA) = 'DEMOOBCHODNIK'"));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TKSQLConnection& tiskar = *Session();
    TDefiniceTisku definice = NactiDefiniciTisku(tiskar, "T-DOTAZ");
    definice.Nazev = QStringLiteral("Přejmenováno správcem tisku");
    UlozDefiniciTisku(tiskar, definice);
    EXPECT_EQ(Hodnota("SELECT NAZEV_DEFPR FROM TDEFPR WHERE ID_DEFPR = 'T-DOTAZ'"), "Přejmenováno správcem tisku");
    // The rule goes by column: this user has just renamed the same row, yet may not set its
    // command.
    EXPECT_ANY_THROW(tiskar.ProvedSQL("UPDATE TDEFPR SET EXEC_BEFORE_PRINT_DEFPR = 'CALL X()' WHERE ID_DEFPR = 'T-DOTAZ'"));
    // EverybodyElseIsRefusedByTheServer needs this user without the right. The checks above are
    // EXPECT ones, which carry on after a failure; an ASSERT among them would return before the
    // right is taken back.
    Pg(QStringLiteral("UPDATE TUZIVA SET PRINT_ADMIN_UZIVA = false WHERE upper(WBLOGNM_UZIVA) = 'DEMOOBCHODNIK'"));
}

TEST_F(KDefiniceTiskuTest, TheClassesDefaultReportIsSetAndReadBack)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TKSQLConnection& s = *Session();
    // Kept so that the last line can put it back. A null default is read as empty text here, and
    // NULLIF turns the empty text into null again there.
    const QString puvodni = Hodnota("SELECT coalesce(STD_ID_DEFPR_SMTRI, '') FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBDODD'");
    NastavVychoziSestavu(s, "OBDODD", "T-DOKLAD");
    EXPECT_EQ(Hodnota("SELECT STD_ID_DEFPR_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBDODD'"), "T-DOKLAD");
    EXPECT_EQ(s.DejSQLStr("SET :Result = (SELECT STD_ID_DEFPR_TRIDY FROM TTRIDY WHERE KOD_TRIDY = :<Kod)", {},
                          {SQLArgText("Kod", "OBDODD")}),
              "T-DOKLAD");
    // Only a document report of the class or a class above it; a class that is not there is told.
    for (const auto& [trida, id] : {std::pair{"OBDODD", "T-PREHLED"}, std::pair{"OBDODD", "T-CIZI"},
                                     std::pair{"OBNENI", "T-DOKLAD"}})
        EXPECT_ANY_THROW(NastavVychoziSestavu(s, trida, id)) << trida << id;
    // The refusals left the earlier value alone: T-PREHLED is of kind 3, T-CIZI belongs to OBSUOR
    // and OBNENI is no class. T-DOKLAD was accepted because its class OBDO stands above OBDODD.
    EXPECT_EQ(Hodnota("SELECT STD_ID_DEFPR_SMTRI FROM TSMTRI WHERE KOD_TRIDY_SMTRI = 'OBDODD'"), "T-DOKLAD");
    Pg(QStringLiteral("UPDATE TSMTRI SET STD_ID_DEFPR_SMTRI = NULLIF('%1', '') WHERE KOD_TRIDY_SMTRI = 'OBDODD'").arg(puvodni));
}

TEST_F(KDefiniceTiskuTest, AStoredQueryPrintsAsADerivedTable)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TKSQLConnection& s = *Session();
    // The text ends in a line comment, a line break and a semicolon. The semicolon has to go,
    // since it would end the statement inside the parentheses. The line break has to stay, or the
    // comment would swallow the closing parenthesis and the alias.
    UlozObjektSestavy(s, "T_DK", KategorieDotazu, "SELECT ID_OBJCT, NAZEV_OBJCT FROM TOBJCT -- faktury\r\n;");
    struct Case {
        const char* nazev;
        const char* zdroj;
    };
    const Case cases[] = {
        {"T_DK", "(SELECT ID_OBJCT, NAZEV_OBJCT FROM TOBJCT -- faktury\r\n) `T_DK`"},
        {"VTISK_FAKTURY", "`VTISK_FAKTURY`"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZdrojDotazuSestavy(s, c.nazev), c.zdroj);
    TKWQueryTisk tisk;
    tisk.SetIdDefPrint("T-DOKLAD");
    tisk.SetPrnID(Hodnota("SELECT min(ID_OBJCT) FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBDODD%' AND NOT SABLONA_OBJCT"));
    const QString sql = tisk.DejCommandText();
    EXPECT_TRUE(sql.startsWith("SELECT * from (SELECT ID_OBJCT")) << sql.toStdString();
    // Running the statement shows that the server accepts the derived table and that the document
    // chosen above yields a row.
    TKCteni cteni(&s, sql);
    EXPECT_FALSE(cteni.Data().Eof());
}

TEST_F(KDefiniceTiskuTest, TheDatasetsOfAQueryFindTheirRowsByNamePart)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TKSQLConnection& s = *Session();
    for (const char* nazev : {"Velké faktury", "Malé faktury", "Dobropisy"})
        UlozFiltrDotazu(s, "T_DK", QString(), QString::fromUtf8(nazev), "( CASTKA > 0 )");
    struct Case {
        const char* cast;
        int radku;
    };
    // The part may stand anywhere in the name and case is ignored: FAKT finds both names with
    // faktury, pis finds Dobropisy. The counts hold while T_DK has no filters besides the three
    // above.
    const Case cases[] = {{"", 3}, {"faktury", 2}, {"FAKT", 2}, {"pis", 1}, {"nic", 0}};
    TKWQuery filtry;
    filtry.SetConnection(&s);
    filtry.SetCommandText(SqlFiltryDotazu);
    for (const Case& c : cases) {
        // The dataset is closed before its parameters change, so that Open runs the statement with
        // the new ones.
        filtry.Close();
        filtry.ParamByName("NM")->SetAsString("T_DK");
        filtry.ParamByName("ParNazev")->SetAsString(QString::fromUtf8(c.cast));
        filtry.Open();
        EXPECT_EQ(filtry.RecordCount(), c.radku) << c.cast;
    }
}
