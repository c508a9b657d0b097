// The report definitions as the print windows read and write them, on the
// master branch: names and parameters read whole, the row read and written
// back, the stored query's text saved, and the overviews of a class.
#include "nonvisual/queries/KDefiniceSestav.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/support/MasterSessionFixture.h"
#include "nonvisual/support/PrihlaseniVetve.h"

#include <gtest/gtest.h>

namespace {

// Longer than a single value of the session (255 characters).
QString DlouhyText(const QString& zacatek)
{
    // The text depends on the argument alone, so the tests call the function again to get the
    // value the set-up stored. Whole parameter blocks are added until at least 400 characters are
    // reached.
    QString text = zacatek;
    for (int i = 0; text.size() < 400; ++i)
        text += QStringLiteral("[PrnString%1]\nCaption=Parametr s dlouhým popisem číslo %1\n").arg(i);
    return text;
}

// Seeds five definitions and one stored query once for the whole suite, so the tests share the
// rows. The write-back test changes T-KS5, whose class OBPD lies outside the classes the overview
// test asks about; keep the two apart when adding cases.
class KDefiniceSestavTest : public MasterSessionFixture {
protected:
    static void SetUpTestSuite()
    {
        MasterSessionFixture::SetUpTestSuite();
        // T-KS1 has all its columns filled, T-KS2 belongs to the shorter class code OBSU, T-KS4
        // differs by its type 4, and T-KS5 is nearly empty. The long text is put between
        // apostrophes as it is, so it must not contain one.
        test::Pg(Admin, QStringLiteral(
            "INSERT INTO TDEFPR (ID_DEFPR, KOD_TRIDY_DEFPR, NAZEV_DEFPR, TYP_DEFPR, QVNM_DOTAZ_DEFPR, QVNM_POHLED_DEFPR, "
            "DIRECTION_DEFPR, ORIENTACE_DEFPR, KLASIFIKACE_DEFPR, FILT_PARS_DEF_DEFPR, PRAVO_EXPR_DEFPR, POPIS_DEFPR, "
            "ORIG_DEFPR, ENABLED_DEFPR) VALUES "
            "('T-KS1', 'OBSUOR', 'Přehled organizací', 3, 'T_DOTAZ_KS', 'Pkvs_ks', 1, 'V ', 'AE', $1, 'true', "
            "'Popis', true, true), "
            "('T-KS2', 'OBSU', 'Adresář', 3, NULL, NULL, NULL, DEFAULT, DEFAULT, NULL, NULL, NULL, false, false), "
            "('T-KS3', 'OBSUOS', 'Přehled osob', 3, NULL, NULL, NULL, DEFAULT, DEFAULT, NULL, NULL, NULL, false, false), "
            "('T-KS4', 'OBSUOR', 'Doklad organizace', 4, NULL, NULL, NULL, DEFAULT, DEFAULT, NULL, NULL, NULL, false, "
            "false), "
            "('T-KS5', 'OBPD', 'Zápis', 3, NULL, NULL, NULL, DEFAULT, DEFAULT, NULL, NULL, NULL, false, false)")
                            .replace(QStringLiteral("$1"), QStringLiteral("'%1'").arg(DlouhyText(QString()))));
        // The saving test rewrites this query's definition, so the object has to exist beforehand;
        // category 27 is also what that test looks it up by.
        test::Pg(Admin, QStringLiteral("SELECT _lumra_sys.create_front_object(current_schema()::text, 'T_DOTAZ_KS', 27, "
                                       "'SELECT 1', true)"));
    }
};

TEST_F(KDefiniceSestavTest, TheStatementsOfTheDefinitions)
{
    // The arguments are mere placeholders, because the Sql text alone is compared. An X or Y
    // turning up in a statement would mean that a value was written into the text instead of being
    // passed as a parameter.
    const struct {
        TKDotaz Dotaz;
        const char* Text;
    } pripady[] = {
        {DotazNazvuDefinice(QStringLiteral("X")),
         "SET :Result = (SELECT NAZEV_DEFPR from TDEFPR WHERE ID_DEFPR = :<IdDefPr)"},
        {DotazParametruDefinice(QStringLiteral("X")), "SELECT FILT_PARS_DEF_DEFPR from TDEFPR WHERE ID_DEFPR = :<IdDefPr"},
        {DotazMaParametry(QStringLiteral("X")),
         "SET :Result = (SELECT FILT_PARS_DEF_DEFPR IS NOT NULL FROM TDEFPR where ID_DEFPR = :<IdDefPr)"},
        {DotazRadkuDefinice(QStringLiteral("X")), "SELECT * from TDEFPR where ID_DEFPR = :<IdDefPr"},
        {DotazUlozeniRadkuDefinice(TKRadekDefinice()),
         "UPDATE TDEFPR SET NAZEV_DEFPR = coalesce(:<Nazev, \"\"), QVNM_DOTAZ_DEFPR = :<Dotaz, QVNM_POHLED_DEFPR = "
         ":<Pohled, TYP_DEFPR = :<Typ, ORIENTACE_DEFPR = :<Orientace, DIRECTION_DEFPR = :<Vystup, ORIG_DEFPR = :<Original, "
         "ENABLED_DEFPR = :<Dostupna, KLASIFIKACE_DEFPR = coalesce(:<Klasifikace, \"\"), FILT_PARS_DEF_DEFPR = "
         ":<Parametry, PRAVO_EXPR_DEFPR = :<Pravo, POPIS_DEFPR = :<Popis WHERE ID_DEFPR = :<IdDefPr"},
        {DotazUlozeniDotazuSestavy(QStringLiteral("X"), QStringLiteral("Y")),
         "CALL Uloz_Dotaz_Sestavy(:<Jmeno, :<Definice)"},
        {DotazPrehleduTridy(QStringLiteral("X")),
         "SELECT NAZEV_DEFPR, ID_DEFPR FROM TDEFPR WHERE :KodTridy .= KOD_TRIDY_DEFPR AND TYP_DEFPR = 3 ORDER BY "
         "NAZEV_DEFPR"},
        {DotazMaTridaPrehledy(QStringLiteral("X")),
         "SET :Result = EXISTS(SELECT * FROM TDEFPR WHERE :<KodTridy .= KOD_TRIDY_DEFPR AND TYP_DEFPR = 3)"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(p.Dotaz.Sql, QString::fromUtf8(p.Text));
}

TEST_F(KDefiniceSestavTest, NameAndParametersReadWhole)
{
    EXPECT_EQ(NazevDefinice(*session, QStringLiteral("T-KS1")), QStringLiteral("Přehled organizací"));
    // Compares the whole text of 400 or more characters, so a read cut at 255 would fail here.
    EXPECT_EQ(ParametryDefinice(*session, QStringLiteral("T-KS1")), DlouhyText(QString()));
    EXPECT_TRUE(MaDefiniceParametry(*session, QStringLiteral("T-KS1")));
    // A NULL column reads as an empty text, and the question whether there are parameters is
    // answered with no.
    EXPECT_EQ(ParametryDefinice(*session, QStringLiteral("T-KS2")), QString());
    EXPECT_FALSE(MaDefiniceParametry(*session, QStringLiteral("T-KS2")));
    // An ID that tries more is an ID no definition has.
    for (const QString& id : {QStringLiteral("X' or '1'='1"), QStringLiteral("T-KS9")}) {
        // The quotes are part of the value looked up, so no row matches. An unknown ID is no
        // error: the name is empty, the answer false and the row an empty optional.
        EXPECT_EQ(NazevDefinice(*session, id), QString());
        EXPECT_FALSE(MaDefiniceParametry(*session, id));
        EXPECT_FALSE(NactiRadekDefinice(*session, id).has_value());
    }
}

TEST_F(KDefiniceSestavTest, TheRowReadsAndWritesBack)
{
    const std::optional<TKRadekDefinice> r = NactiRadekDefinice(*session, QStringLiteral("T-KS1"));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Id, QStringLiteral("T-KS1"));
    EXPECT_EQ(r->Nazev, QStringLiteral("Přehled organizací"));
    EXPECT_EQ(r->Dotaz, QStringLiteral("T_DOTAZ_KS"));
    EXPECT_EQ(r->Pohled, QStringLiteral("Pkvs_ks"));
    EXPECT_EQ(r->Typ, 3);
    // The column was filled with 'V ' and a trailing blank, which the reading drops.
    EXPECT_EQ(r->Orientace, QStringLiteral("V"));
    EXPECT_EQ(r->Vystup, 1);
    EXPECT_TRUE(r->Original);
    EXPECT_TRUE(r->Dostupna);
    EXPECT_EQ(r->Klasifikace, QStringLiteral("AE"));
    EXPECT_EQ(r->Parametry, DlouhyText(QString()));
    EXPECT_EQ(r->Pravo, QStringLiteral("true"));
    EXPECT_EQ(r->Popis, QStringLiteral("Popis"));
    EXPECT_TRUE(r->MaParametry);
    const std::optional<TKRadekDefinice> prazdna = NactiRadekDefinice(*session, QStringLiteral("T-KS5"));
    ASSERT_TRUE(prazdna.has_value());
    // A NULL output stays distinguishable from a number, which matters because -1 is a value that
    // can be chosen and is saved below.
    EXPECT_FALSE(prazdna->Vystup.has_value());
    EXPECT_FALSE(prazdna->MaParametry);

    // Empty texts are written as no values, the output as it was chosen; a
    // definition without a classification is saved too.
    TKRadekDefinice novy = *prazdna;
    // The apostrophes must survive the saving unchanged, which shows that the name travels as a
    // value.
    novy.Nazev = QStringLiteral("Zápis 'nový'");
    // Blanks alone count as an empty text, so the column ends up NULL and shows as '-' in the
    // check below.
    novy.Dotaz = QStringLiteral("  ");
    novy.Parametry = QStringLiteral("[PrnString1]\nCaption=Jméno\n");
    novy.Vystup = -1;
    novy.Typ = 5;
    UlozRadekDefinice(*session, novy);
    // concat_ws leaves NULLs out, so the query column gets a '-' to keep its place. The angle
    // brackets tell an empty classification from a NULL: NULL would make the whole piece vanish,
    // while an empty text leaves <>.
    EXPECT_EQ(test::SqlValue(Admin, "SELECT concat_ws('|', NAZEV_DEFPR, coalesce(QVNM_DOTAZ_DEFPR, '-'), TYP_DEFPR, "
                                    "DIRECTION_DEFPR, FILT_PARS_DEF_DEFPR IS NOT NULL, '<' || KLASIFIKACE_DEFPR || '>') "
                                    "FROM TDEFPR WHERE ID_DEFPR = 'T-KS5'"),
              QStringLiteral("Zápis 'nový'|-|5|-1|t|<>"));
    // Read again through the same function, so that the line breaks in the parameters and the
    // output -1 are proved in both directions.
    const std::optional<TKRadekDefinice> zpet = NactiRadekDefinice(*session, QStringLiteral("T-KS5"));
    ASSERT_TRUE(zpet.has_value());
    EXPECT_EQ(zpet->Parametry, novy.Parametry);
    EXPECT_EQ(zpet->Vystup, -1);

    // A row the server does not change is told in Czech.
    TKRadekDefinice chybi = novy;
    // No definition has this ID, so the UPDATE touches no row, and that has to surface as an
    // exception instead of passing silently.
    chybi.Id = QStringLiteral("T-KS9");
    // Caught by hand because the message is compared as well; without an exception ADD_FAILURE
    // marks the test as failed.
    try {
        UlozRadekDefinice(*session, chybi);
        ADD_FAILURE() << "saved";
    } catch (const ExceptLumravia& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Definici sestavy T-KS9 nelze uložit: měnit ji smí jen správce tisku, "
                                              "hlavní správce nebo vývojář."));
    }
}

TEST_F(KDefiniceSestavTest, TheStoredQuerysTextIsSaved)
{
    // The doubled apostrophe belongs to the query's own text and has to be stored doubled; read as
    // part of an SQL literal it would shrink to one.
    UlozDotazSestavy(*session, QStringLiteral("T_DOTAZ_KS"), QStringLiteral("SELECT 'a''b' AS X"));
    EXPECT_EQ(test::SqlValue(Admin, "SELECT definition FROM _lumra_sys.objects WHERE category = 27 AND "
                                    "obj_name = 'T_DOTAZ_KS'"),
              QStringLiteral("SELECT 'a''b' AS X"));
    // A query the branch does not have is refused.
    EXPECT_THROW(UlozDotazSestavy(*session, QStringLiteral("T_DOTAZ_NENI"), QStringLiteral("SELECT 1")), std::exception);
}

// The overviews of the class and of the classes it begins with, by name.
TEST_F(KDefiniceSestavTest, TheOverviewsOfAClass)
{
    // The expected lists are in order of name. T-KS2 of class OBSU appears under both OBSUOR and
    // OBSUOS, since both codes begin with OBSU, while T-KS4 is missing under OBSUOR because of its
    // type 4.
    const struct {
        const char* Trida;
        std::vector<TKKodNazev> Sestavy;
    } pripady[] = {
        {"OBSUOR", {{"Adresář", "T-KS2"}, {"Přehled organizací", "T-KS1"}}},
        {"OBSUOS", {{"Adresář", "T-KS2"}, {"Přehled osob", "T-KS3"}}},
        {"X' or '1'='1", {}},
    };
    for (const auto& p : pripady) {
        const QString trida = QString::fromUtf8(p.Trida);
        const TKDotaz d = DotazPrehleduTridy(trida);
        std::vector<TKKodNazev> nalezene;
        // The statement selects the name first and the ID second, so the ID arrives in the field
        // Nazev. Filtering by it leaves out definitions that the set-up did not insert.
        for (const TKKodNazev& r : NactiKodyANazvy(*session, d))
            if (r.Nazev.startsWith(QLatin1String("T-KS")))
                nalezene.push_back(r);
        EXPECT_EQ(nalezene, p.Sestavy) << p.Trida;
        // Asked of all definitions, not just the filtered ones, so a class expected to have no
        // overview here must match no other row of the table either.
        EXPECT_EQ(MaTridaPrehledy(*session, trida), !p.Sestavy.empty()) << p.Trida;
    }
}

} // namespace
