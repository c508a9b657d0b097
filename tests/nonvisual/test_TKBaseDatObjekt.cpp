/*
 * Checks the framework's record object without a database: a helper fills a record, and the tests
 * ask it for a file name, an expanded name pattern, a copy or a cleared state. The number ties
 * these together, because it feeds both the file name and the pattern. It is either written
 * directly or left to a reader function that runs on first use.
 */
#include "common/QtPrint.h"
#include "nonvisual/framework/TKBaseDatObjekt.h"
#include "platform/DateUtils.h"

#include <gtest/gtest.h>

namespace {

// The record comes back marked as loaded, because one that is not yields an empty file name. The
// default id 77 is what a name falls back to when the number is empty.
TKBaseDatObjekt Nacteny(const QString& kodTridy, const QString& nazev, const QString& cislo,
                        const QString& id = QStringLiteral("77"))
{
    TKBaseDatObjekt o;
    o.SetId(id);
    o.SetKodTridy(kodTridy);
    o.SetNazev(nazev);
    o.SetCislo(cislo);
    o.SetNacten(true);
    return o;
}

TEST(TKBaseDatObjekt, JePrazdnyOnNullAndWithoutId)
{
    EXPECT_TRUE(TKBaseDatObjekt::JePrazdny(nullptr));
    TKBaseDatObjekt o;
    EXPECT_TRUE(TKBaseDatObjekt::JePrazdny(&o));
    EXPECT_EQ(o.DejIdNeboNulu(), "0");
    // The text "0" is a real id here: only an empty id makes a record empty, even though
    // DejIdNeboNulu() answers "0" for that one too.
    o.SetId(QStringLiteral("0"));
    EXPECT_FALSE(TKBaseDatObjekt::JePrazdny(&o));
}

TEST(TKBaseDatObjekt, DejNazevSouboruByClass)
{
    // The first three rows take the name: the path up to the last separator and the last extension
    // go, and each space or forbidden character becomes one underscore, so two in a row give two.
    // The others take the number with slashes turned into hyphens, or the id when it is empty.
    struct Case {
        const char* kod;
        const char* nazev;
        const char* cislo;
        const char* expected;
    } cases[] = {
        {"OBSLPS", "C:\\dokumenty\\Moje zprava.final.doc", "", "Moje_zprava.final"},
        {"OBDMBE01", "a/b/x*y?z|w<v>\"q.txt", "", "x_y_z_w_v__q"},
        {"OBSLPS", "Příloha č1.pdf", "", "Příloha_č1"},
        {"OBSLDK", "dopis.doc", "2026/15/3", "2026-15-3"},
        {"OBDODDPR", "Faktura", "FV/2026/001", "FV-2026-001"},
        {"OBDODDPR", "Faktura", "", "77"},
    };
    for (const Case& c : cases) {
        const TKBaseDatObjekt o = Nacteny(c.kod, c.nazev, c.cislo);
        EXPECT_EQ(o.DejNazevSouboru(), QString::fromUtf8(c.expected)) << c.kod << " " << c.nazev;
    }
    TKBaseDatObjekt nenacteny = Nacteny("OBDODDPR", "Faktura", "FV/1");
    nenacteny.SetNacten(false);
    EXPECT_EQ(nenacteny.DejNazevSouboru(), "");
}

TEST(TKBaseDatObjekt, RozvinVzorNazvuReplacesFirstOccurrenceOnly)
{
    const TKBaseDatObjekt o = Nacteny("OBDODDPR", "Faktura", "FV/2026/1", "123");
    // The pattern is expanded around the current moment; retry when a
    // second boundary falls between the two readings.
    QString vysledek;
    int rok, mesic, den, h, m, s, ms;
    for (int pokus = 0; pokus < 3; ++pokus) {
        DecodeDateTime(Now(), rok, mesic, den, h, m, s, ms);
        vysledek = o.RozvinVzorNazvu(QStringLiteral("%M-%M_%R_%C_%I_%x"));
        int rok2, mesic2, den2, h2, m2, s2, ms2;
        DecodeDateTime(Now(), rok2, mesic2, den2, h2, m2, s2, ms2);
        // Month and year are enough to compare, since the pattern uses no finer part of the time.
        if (mesic == mesic2 && rok == rok2)
            break;
    }
    // For month 3 of 2026 this is 03-%M_2026_FV_2026_1_123_%x: the second %M and the unknown %x
    // stay, and slashes in the number become underscores. An empty pattern gives the file name
    // instead, with hyphens.
    EXPECT_EQ(vysledek, QStringLiteral("%1-%M_%2_FV_2026_1_123_%x").arg(mesic, 2, 10, QLatin1Char('0')).arg(rok));
    EXPECT_EQ(o.RozvinVzorNazvu(QString()), "FV-2026-1");
    const TKBaseDatObjekt bezCisla = Nacteny("OBDODDPR", "Faktura", "", "55");
    EXPECT_EQ(bezCisla.RozvinVzorNazvu(QStringLiteral("x%C")), "x55");
}

TEST(TKBaseDatObjekt, AssignCopiesAllButTheSecondFlag)
{
    TKBaseDatObjekt a = Nacteny("OBSLVS", "Hledání", "S1", "9");
    a.SetId2(QStringLiteral("10"));
    a.SetIdOwnUsr(QStringLiteral("3"));
    a.SetIdOwnGrp(QStringLiteral("4"));
    a.SetTyp(5);
    a.SetRealne(2.5);
    a.SetPriznak(1);
    a.SetPriznakNekopirovany(1);
    a.SetCele1(6);
    a.SetCele2(7);
    a.SetVyhlSlozka(1);
    TKBaseDatObjekt b;
    b.Assign(&a);
    EXPECT_EQ(b.Id(), "9");
    EXPECT_EQ(b.Id2(), "10");
    EXPECT_EQ(b.KodTridy(), "OBSLVS");
    EXPECT_EQ(b.Nazev(), "Hledání");
    EXPECT_EQ(b.Cislo(), "S1");
    EXPECT_EQ(b.IdOwnUsr(), "3");
    EXPECT_EQ(b.IdOwnGrp(), "4");
    EXPECT_EQ(b.Typ(), 5);
    EXPECT_EQ(b.Realne(), 2.5);
    EXPECT_EQ(b.Priznak(), 1);
    EXPECT_EQ(b.PriznakNekopirovany(), 0);
    EXPECT_EQ(b.Cele1(), 6);
    EXPECT_EQ(b.Cele2(), 7);
    EXPECT_EQ(b.VyhlSlozka(), 1);
    EXPECT_TRUE(b.Nacten());
    EXPECT_TRUE(b.JeVyhledavaciSlozka());

    b.Clear();
    // Realne goes back to 1.0, not to zero.
    EXPECT_EQ(b.Realne(), 1.0);
    EXPECT_TRUE(b.Id().isEmpty());
    EXPECT_FALSE(b.Nacten());
    EXPECT_FALSE(b.JeVyhledavaciSlozka());
    // The class code alone is enough here, and it must match whole.
    b.SetKodTridy(QStringLiteral("OBSLVS"));
    EXPECT_TRUE(b.JeVyhledavaciSlozka());
    b.SetKodTridy(QStringLiteral("OBSLVSX"));
    EXPECT_FALSE(b.JeVyhledavaciSlozka());
}

// A number left to the server is read when first used, once; a copy made
// before reads it for itself; a number written, or an emptied record, drops
// the pending read.
TEST(TKBaseDatObjekt, NumberFromTheServerIsReadOnceWhenFirstUsed)
{
    int cteni = 0;
    const auto ctiCislo = [&] {
        ++cteni;
        return QStringLiteral("FA/7");
    };
    TKBaseDatObjekt objekt = Nacteny("OBDODDPR", "Faktura", "", "9");
    objekt.SetCisloZeServeru(ctiCislo);
    TKBaseDatObjekt kopie;
    kopie.Assign(&objekt);
    EXPECT_EQ(cteni, 0);
    // This call triggers the read and the next one uses the kept value, so the count is 1; the
    // copy then reads for itself and makes it 2.
    EXPECT_EQ(objekt.DejNazevSouboru(), "FA-7");
    EXPECT_EQ(objekt.Cislo(), "FA/7");
    EXPECT_EQ(cteni, 1);
    EXPECT_EQ(kopie.RozvinVzorNazvu(QStringLiteral("%C")), "FA_7");
    EXPECT_EQ(cteni, 2);

    objekt.SetCisloZeServeru(ctiCislo);
    objekt.SetCislo(QStringLiteral("ručně"));
    EXPECT_EQ(objekt.Cislo(), "ručně");
    objekt.SetCisloZeServeru(ctiCislo);
    objekt.Clear();
    EXPECT_EQ(objekt.Cislo(), "");
    EXPECT_EQ(cteni, 2);
}

} // namespace
