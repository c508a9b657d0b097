// What the contact viewer sends and decides without a window: the exact
// statements of the address registers and of the duplicate checks, the
// longest word of a name, and the titles as the lists write them.
#include "app/contacts/KTitulyOsob.h"
#include "nonvisual/queries/KKontrolaKontaktu.h"
#include "nonvisual/queries/KRegistrAdres.h"

#include <gtest/gtest.h>

namespace {

// Writes the arguments as "Name=Value" in their order, so one comparison covers names, values and
// sequence. The values are turned into text, so a number and its text look the same here.
QStringList Nazvy(const TKSQLArgs& args)
{
    QStringList nazvy;
    for (const TKSQLArg& a : args)
        nazvy << a.Name + u'=' + a.Value.toString();
    return nazvy;
}

TEST(KontrolaKontaktu, TheRegisterStatementsBindTheirValues)
{
    // The apostrophe and the semicolon must appear in the argument unchanged and nowhere in the
    // statement, which carries only the name ":<Psc".
    const TKDotaz cele = DotazCelePsc(QStringLiteral("1'; drop"), QStringLiteral("CZ"));
    EXPECT_EQ(cele.Sql, QStringLiteral("SET :Result = (SELECT PSC_PSCIS from TPSCIS where PSC_PSCIS .= :<Psc and "
                                       "ZEME_PSCIS = :<Stat order by PSC_PSCIS LIMIT 1)"));
    EXPECT_EQ(Nazvy(cele.Args), (QStringList{QStringLiteral("Psc=1'; drop"), QStringLiteral("Stat=CZ")}));
    // Ordered by the name as well as the code: several towns may share a postcode, and LIMIT 1
    // would otherwise pick any of them.
    EXPECT_EQ(DotazMistoPsc(QStringLiteral("6"), QStringLiteral("CZ")).Sql,
              QStringLiteral("SET :Result = (SELECT NAZEV_PSCIS from TPSCIS where PSC_PSCIS .= :<Psc and "
                             "ZEME_PSCIS = :<Stat order by PSC_PSCIS, NAZEV_PSCIS LIMIT 1)"));
    // A whole postcode is compared by "=" here, where the query above takes a mere "6" and uses
    // ".=". Two columns come back at once, hence "into" instead of "SET :Result".
    EXPECT_EQ(DotazKrajOkresPsc(QStringLiteral("60200"), QStringLiteral("CZ")).Sql,
              QStringLiteral("SELECT KRAJ_PSCIS, OKRES_PSCIS into :Kraj, :Okres from TPSCIS where PSC_PSCIS = :<Psc "
                             "and ZEME_PSCIS = :<Stat"));
    EXPECT_EQ(DotazPocetOkresu(QStringLiteral("CZ"), QStringLiteral("JHM"), QStringLiteral("BM")).Sql,
              QStringLiteral("SET :Result = (SELECT count(*) from TOKRSY where ZEME_OKRSY = :<Stat and KRAJ_OKRSY = "
                             ":<Kraj and OKRES_OKRSY = :<Okres)"));
    // The function gives only the text, without arguments, so whoever runs the list has to supply
    // ":<Stat".
    EXPECT_EQ(PrikazSeznamuRegistru(TKUrovenRegistru::Mista),
              QStringLiteral("SELECT PSC_PSCIS as KOD, NAZEV_PSCIS as NAZEV from TPSCIS where ZEME_PSCIS = :<Stat "
                             "order by PSC_PSCIS, NAZEV_PSCIS"));
}

TEST(KontrolaKontaktu, TheDuplicateStatementsAndTheSwapBindNamesAndIds)
{
    // The quotes in the name would end a text in this SQL, where "OBSUOR" is written in the same
    // quotes; bound, they do no harm to the statement.
    EXPECT_EQ(DotazOrganizaceStejnehoNazvu(QStringLiteral("A \"B\"")).Sql,
              QStringLiteral("SET :Result = (SELECT count(*) from TOBJCT where TRIDA_OBJCT = \"OBSUOR\" and not "
                             "DELETED_OBJCT and NAZEV_OBJCT = :<Nazev)"));
    // Min gives NULL and not an error when no organisation has the word. The word is in lower
    // case, as NejdelsiSlovoNazvu returns it.
    EXPECT_EQ(DotazIdSlovaOrganizaci(QStringLiteral("zámečnictví")).Sql,
              QStringLiteral("SET :Result = (SELECT Min(ID_WORDS) from TWORDS index IDX_TEXT_TRIDA_WORDS where "
                             "TEXT_WORDS = :<Slovo and TRIDA_WORDS = \"OBSUOR\")"));
    // The name, the surname and the date are all passed in, but this kind of match binds just the
    // name and the date, hence two arguments below. The cast to a date drops the time of day,
    // which would spoil the equality.
    const TKDotaz datum = DotazPocetShodOsoby(TShodaOsoby::JmenoADatum, QStringLiteral("Novák Jan"),
                                              QStringLiteral("Novák"), QDate(1980, 5, 17));
    EXPECT_EQ(datum.Sql, QStringLiteral("SET :Result = (SELECT count(*) from TOBJCT where TRIDA_OBJCT .= \"OBSUOS\" "
                                        "and not DELETED_OBJCT and NAZEV_OBJCT = :<Nazev and CAST(DAT_VZNIK_OBJCT "
                                        "as date) = :<Narozeni)"));
    EXPECT_EQ(datum.Args.size(), 2u);
    // The bare condition without the count around it, here for the match by surname, which looks
    // into TOSOBY instead of comparing the name.
    EXPECT_EQ(PodminkaShodyOsoby(TShodaOsoby::Prijmeni),
              QStringLiteral("TRIDA_OBJCT .= \"OBSUOS\" and not DELETED_OBJCT and ID_OBJCT in (SELECT ID_OSOBY from "
                             "TOSOBY where PRIJMENI_OSOBY = :<Prijmeni)"));
    // The swap is done by arithmetic in one statement: 1 becomes -1+3 = 2 and 2 becomes -2+3 = 1.
    // The limit to 1 and 2 is needed, as a 0 would turn into 3. Two separate updates would merge
    // both kinds into one.
    const TKDotaz zamena = DotazZamenaAdresVazeb(QStringLiteral("1234"));
    EXPECT_EQ(zamena.Sql, QStringLiteral("UPDATE TVVADR SET IDI_POST_VVADR = (-IDI_POST_VVADR+3) WHERE IDI_POST_VVADR "
                                         "in (1, 2) AND EXISTS (SELECT * from TVAZBY index IDX_ID_VAZBY where ID_VAZBY "
                                         "= ID_VAZBY_VVADR AND (ID_A_VAZBY = :<IdA or ID_B_VAZBY = :<IdB))"));
    // The one id is bound twice under two names, because the contact may stand on either side of
    // the relation.
    EXPECT_EQ(Nazvy(zamena.Args), (QStringList{QStringLiteral("IdA=1234"), QStringLiteral("IdB=1234")}));
    EXPECT_EQ(DotazZapisVatno(QStringLiteral("CZ1"), QStringLiteral("77"), QStringLiteral("CZ")).Sql,
              QStringLiteral("CALL Zapis_Vatno_Organ(:<VatNo, :<IdOrgan, :<Zeme)"));
    // An id that is no number never reaches a statement.
    EXPECT_ANY_THROW(DotazZamenaAdresVazeb(QStringLiteral("1 or 1=1")));
}

TEST(KontrolaKontaktu, TheLongestWordOfANameIsTheFirstOfTheLongestAsTheServerSplitsIt)
{
    // Words end at blanks, commas, dots, quotes and hyphens, and the result is in lower case.
    // "Kovo" and "Hutě" both have four letters, so the first wins. "s.r.o." falls apart into
    // single letters, and "X Y" shows that a single letter gives no word at all.
    const std::pair<const char*, const char*> pripady[] = {
        {"Zámečnictví Vrbětice", "zámečnictví"},
        {"ABC, s.r.o.", "abc"},
        {"\"Kovo\"-Hutě a.s.", "kovo"},
        {"Alfa Beta", "alfa"},
        {"X Y", ""},
    };
    for (const auto& [nazev, slovo] : pripady)
        EXPECT_EQ(NejdelsiSlovoNazvu(QString::fromUtf8(nazev)), QString::fromUtf8(slovo)) << nazev;
}

TEST(KontrolaKontaktu, TitlesTakeTheListsFormAndNewOnesJoinTheList)
{
    // One list serves all the cases, so what an earlier case adds is there for the later ones.
    TKTitulyOsob tituly({QStringLiteral("Ing."), QStringLiteral("MBA"), QStringLiteral("Ph.D.")});
    const std::pair<const char*, const char*> pripady[] = {
        {"ing.", "Ing."},   // letter case of the list
        {" Ing ", "Ing."},  // the dot the list has
        {"MBA.", "MBA"},    // and the one it has not
        {"ph.d.", "Ph.D."},
        {"", ""},
        {"Dr.h.c.", "Dr.h.c."}, // unknown: kept and added
    };
    for (const auto& [napsano, ulozeno] : pripady)
        EXPECT_EQ(tituly.Normalizuj(QString::fromUtf8(napsano)), QString::fromUtf8(ulozeno)) << napsano;
    // Three titles at the start and one unknown make four: the other spellings found their title
    // and the empty text added nothing. The new one goes to the end.
    EXPECT_EQ(tituly.Seznam().size(), 4);
    EXPECT_EQ(tituly.Seznam().last(), QStringLiteral("Dr.h.c."));
}

} // namespace
