/*
 * Checks how a search request holds its settings and results, from the class it is limited to
 * through its filter and relation type to the object found. The tests run on the shared database
 * fixture, since class codes and relation types are looked up through its session. Objects and
 * filters handed in are copied, so the tests change or drop the originals and then read the
 * request again. Parts of the request such as its filter parameters come into being when first
 * needed, and the Ma... methods tell whether they exist without creating them.
 */
#include "nonvisual/model/TKZadostOVyhledavac.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/support/DatObjektFixture.h"

#include <gtest/gtest.h>

namespace {

using SearchRequest = DatObjektFixture;

TKDatObjekt Objekt(const QString& id, const QString& kodTridy, const QString& nazev)
{
    TKDatObjekt objekt;
    objekt.SetIdObjektu(id);
    objekt.SetKodTridy(kodTridy);
    objekt.SetNazev(nazev);
    return objekt;
}

TEST_F(SearchRequest, ConstructionAndClass)
{
    TKZadostOVyhledavac zakladni;
    EXPECT_EQ(zakladni.DejKodTridy(), QStringLiteral("OB"));
    EXPECT_EQ(zakladni.DejTridu()->KodTridy(), QStringLiteral("OB"));
    EXPECT_EQ(zakladni.PriznakVytvoreni(), 1);
    EXPECT_EQ(zakladni.Rezim(), kzv_Prohlizeni);
    // With flags that are not negative, the sum is 0 just when each of the four is 0.
    EXPECT_EQ(zakladni.Modalni() + zakladni.UvolnitPoZavreni() + zakladni.RezimVyberu() + zakladni.Vysledek(), 0);
    EXPECT_TRUE(zakladni.Filter()->JePrazdny());
    EXPECT_EQ(zakladni.DejIdTypuVazby(), 0);

    // The arguments are, in order, modal, release after closing, class code, selection mode,
    // working mode and creation flag, as the checks below read them back.
    TKZadostOVyhledavac plna(1, 1, QStringLiteral("OBDODDPR"), 2, kzv_VyberProVazbu, 0);
    EXPECT_EQ(plna.DejKodTridy(), QStringLiteral("OBDODDPR"));
    EXPECT_EQ(plna.Modalni(), 1);
    EXPECT_EQ(plna.UvolnitPoZavreni(), 1);
    EXPECT_EQ(plna.RezimVyberu(), 2);
    EXPECT_EQ(plna.Rezim(), kzv_VyberProVazbu);
    EXPECT_EQ(plna.PriznakVytvoreni(), 0);

    // An empty code falls back to the base class OB. An unknown code throws and leaves the former
    // class in place, so OB is still there after the refused OBNENI.
    plna.SetKodTridy(QString());
    EXPECT_EQ(plna.DejKodTridy(), QStringLiteral("OB"));
    EXPECT_THROW(plna.SetKodTridy(QStringLiteral("OBNENI")), ExceptLumravia);
    EXPECT_EQ(plna.DejKodTridy(), QStringLiteral("OB"));
    // The constructor refuses an unknown code as the setter does, and lower-case obdo does not
    // count as OBDO.
    EXPECT_THROW(TKZadostOVyhledavac(0, 0, QStringLiteral("obdo"), 0, 0), ExceptLumravia);

    // Without a logged-in user no class is known.
    session->SetUserLumra(user);
    EXPECT_THROW(TKZadostOVyhledavac(), ExceptLumravia);
}

TEST_F(SearchRequest, PartsComeIntoBeingOnFirstUse)
{
    TKZadostOVyhledavac zadost;
    EXPECT_EQ(zadost.DejPrvniObjekt(), nullptr);
    EXPECT_EQ(zadost.DejPocet(), 0);
    EXPECT_FALSE(zadost.MaMasterObjekt());
    EXPECT_FALSE(zadost.MaFilterParams());
    EXPECT_EQ(zadost.DejSlova(), QString());

    // Empty words on a request without filter parameters must not bring the parameters into being;
    // SetKde is the first call here that does.
    zadost.SetSlova(QString());
    EXPECT_FALSE(zadost.MaFilterParams());
    zadost.SetKde(kdeNazevCelaSlova);
    ASSERT_TRUE(zadost.MaFilterParams());
    TKFilterParams* obecna = zadost.DejFilterParams()->Sekce(kfs_Obecna);
    ASSERT_NE(obecna->DejParam(QStringLiteral("WORDS_KDE")), nullptr);
    EXPECT_EQ(obecna->DejParam(QStringLiteral("WORDS_KDE"))->Value().toInt(), kdeNazevCelaSlova);
    // Empty words leave no WORDS_TEXT parameter at all. The section pointer taken above is read
    // again here, so the section must outlive these calls.
    zadost.SetSlova(QString());
    EXPECT_EQ(obecna->DejParam(QStringLiteral("WORDS_TEXT")), nullptr);
    zadost.SetSlova(QStringLiteral("Modrásek"));
    EXPECT_EQ(zadost.DejSlova(), QStringLiteral("Modrásek"));
    zadost.SetSlova(QString());
    EXPECT_EQ(zadost.DejSlova(), QString());
    EXPECT_FALSE(zadost.DejFilterParams()->JePrazdny()) << "WORDS_KDE is beside the empty words";

    EXPECT_EQ(zadost.DejMasterObjekt(), zadost.DejMasterObjekt());
    EXPECT_TRUE(zadost.MaMasterObjekt());
    EXPECT_EQ(zadost.DejVazbu()->Spojeni(), session.get());
    EXPECT_EQ(zadost.DejVazbu(), zadost.DejVazbu());
}

TEST_F(SearchRequest, FoundObjects)
{
    TKZadostOVyhledavac zadost;
    // The request keeps one found object, and the second call replaces the first: the count is 1
    // and the id 12. Both arguments are temporaries, so what is read below has to be the request's
    // own copy.
    zadost.PridejNalezeny(Objekt(QStringLiteral("11"), QStringLiteral("OBSU"), QStringLiteral("První")));
    zadost.PridejNalezeny(Objekt(QStringLiteral("12"), QStringLiteral("OBDO"), QStringLiteral("Druhý")));
    EXPECT_EQ(zadost.DejPocet(), 1);
    ASSERT_NE(zadost.DejPrvniObjekt(), nullptr);
    EXPECT_EQ(zadost.DejPrvniObjekt()->GetIdObjektu(), QStringLiteral("12"));
    EXPECT_EQ(zadost.DejPrvniObjekt()->Nazev(), QStringLiteral("Druhý"));
    EXPECT_EQ(zadost.DejPrvniObjekt()->KodTridy(), QStringLiteral("OBDO"));
}

TEST_F(SearchRequest, FilterAndCounterObjectAreCopies)
{
    TKZadostOVyhledavac zadost;
    int zmeny = 0;
    // Counts the notifications: one for taking over the filter, none for clearing the source
    // filter afterwards, one for the null that empties it, 2 in all.
    zadost.Filter()->OnChange = [&](TObject*) { ++zmeny; };
    TKFilter filter;
    filter.PridejVyraz(QStringLiteral("TRIDA_OBJCT .= \"OBDO\""), QStringLiteral("jen doklady"));
    zadost.SetFilter(&filter);
    filter.Vymaz(false);
    EXPECT_EQ(zadost.Filter()->Vyraz(), QStringLiteral("(TRIDA_OBJCT .= \"OBDO\")"));
    EXPECT_EQ(zadost.Filter()->Popis(), QStringLiteral("jen doklady"));
    EXPECT_EQ(zmeny, 1);
    zadost.SetFilter(nullptr);
    EXPECT_TRUE(zadost.Filter()->JePrazdny());
    EXPECT_EQ(zmeny, 2);

    TKDatObjekt protiobjekt = Objekt(QStringLiteral("21"), QStringLiteral("OBSU"), QStringLiteral("Partner"));
    zadost.SetObjekt(&protiobjekt);
    protiobjekt.Vymaz();
    EXPECT_EQ(zadost.DejObjekt()->GetIdObjektu(), QStringLiteral("21"));
    // Null empties the counter object, yet DejObjekt still returns an object, one with an empty
    // id.
    zadost.SetObjekt(nullptr);
    EXPECT_EQ(zadost.DejObjekt()->GetIdObjektu(), QString());

    // A request is handed on, never copied.
    TKZadostOVyhledavac jina;
    EXPECT_NO_THROW(jina.Assign(&zadost));
    EXPECT_TRUE(jina.Filter()->JePrazdny());
}

TEST_F(SearchRequest, RelationType)
{
    TKZadostOVyhledavac zadost;
    zadost.SetTypVazby(131);
    ASSERT_NE(zadost.TypVazby(), nullptr);
    EXPECT_EQ(zadost.DejIdTypuVazby(), 131);
    EXPECT_EQ(zadost.TypVazby()->Nazev, QStringLiteral("Termín"));
    zadost.SetTypVazby(0);
    EXPECT_EQ(zadost.DejIdTypuVazby(), 0);
    // An id without a relation type ends as 0 and does not throw.
    zadost.SetTypVazby(-77);
    EXPECT_EQ(zadost.DejIdTypuVazby(), 0);

    zadost.SetTypVazby(101);
    // While the flag is set and a type is chosen, neither another type (102) nor clearing (0) gets
    // through, so 101 stays until the flag is taken off.
    zadost.SetPevnyTypVazby(1);
    for (int jiny : {102, 0})
        zadost.SetTypVazby(jiny);
    EXPECT_EQ(zadost.DejIdTypuVazby(), 101);
    zadost.SetPevnyTypVazby(0);
    zadost.SetTypVazby(102);
    EXPECT_EQ(zadost.DejIdTypuVazby(), 102);

    // A fixed flag without a type lets a type be chosen.
    TKZadostOVyhledavac bezTypu;
    bezTypu.SetPevnyTypVazby(1);
    bezTypu.SetTypVazby(101);
    EXPECT_EQ(bezTypu.DejIdTypuVazby(), 101);
}

} // namespace
