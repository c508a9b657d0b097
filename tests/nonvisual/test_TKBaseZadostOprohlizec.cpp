/*
 * Checks the request that is handed to a viewer: the objects, link, parameters, mode and flags it
 * carries, and how they behave when copied, cleared or replaced. The fixture fills one request
 * completely and compares two field by field, so the copying tests can start from a full or an
 * empty source. The request owns its objects and parameters, while the data source is only
 * referred to. The parent and the parameters come into being when first asked for, which makes the
 * order of the checks matter.
 */
#include "nonvisual/model/TKBaseZadostOprohlizec.h"

#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/support/DatObjektFixture.h"
#include "platform/Exception.h"
#include "platform/data/TParams.h"

#include <gtest/gtest.h>

namespace {

class ViewerRequest : public DatObjektFixture {
protected:
    static void Nastav(TKDatObjekt& objekt, const char* id, const char* kodTridy, const char* nazev)
    {
        objekt.SetIdObjektu(QString::fromLatin1(id));
        objekt.SetKodTridy(QString::fromLatin1(kodTridy));
        objekt.SetNazev(QString::fromUtf8(nazev));
    }

    // A request with every field set.
    void Vypln(TKBaseZadostOprohlizec& z)
    {
        // The ids differ between the four objects, so a copy that mixes them up fails the
        // comparison.
        Nastav(*z.Objekt(), "1001", "OBDODDPR", "Faktura 1");
        Nastav(*z.MasterObjekt(), "2001", "OBSLDK", "Složka");
        Nastav(*z.Sablona(), "3001", "OBDODDPR", "Šablona faktury");
        Nastav(*z.DejRodic(), "4001", "OBSL", "Otec");
        z.Vazba()->SetId(QStringLiteral("5001"));
        z.Vazba()->SetIdTypu(101);
        z.SetNazev(QStringLiteral("Stránka"));
        z.SetKodTridy(QStringLiteral("OBDODD"));
        z.SetPriznak(7);
        z.SetNazevPole(QStringLiteral("ID_PARTNER"));
        z.SetSpecZalozeni(QStringLiteral("ZE_SMLOUVY"));
        z.SetPrvniPriznak(1);
        z.SetPredatZadost(1);
        z.SetPresnyProhlizec(1);
        z.SetVolby({2, 9});
        z.SetRezim(kzp_ZeSablony);
        z.SetSablonaUrcena(1);
        z.SetDataSource(&zdrojDat);
        z.DejParams()->CreateParam(TFieldType::ftString, QStringLiteral("P1"), TParamType::ptInput)
            ->SetAsString(QStringLiteral("hodnota"));
        // The handler writes into the fixture's list, which outlives the requests declared in a
        // test body.
        z.PoUlozeni = [this](TObject* sender) { ulozeni.push_back(sender); };
    }

    static void OcekavejShodu(TKBaseZadostOprohlizec& a, TKBaseZadostOprohlizec& b)
    {
        for (auto [x, y] : {std::pair{a.Objekt(), b.Objekt()}, std::pair{a.MasterObjekt(), b.MasterObjekt()},
                 std::pair{a.Sablona(), b.Sablona()}, std::pair{a.DejRodic(), b.DejRodic()}}) {
            EXPECT_EQ(x->GetIdObjektu(), y->GetIdObjektu());
            EXPECT_EQ(x->KodTridy(), y->KodTridy());
            EXPECT_EQ(x->Nazev(), y->Nazev());
        }
        EXPECT_EQ(a.Vazba()->Id(), b.Vazba()->Id());
        EXPECT_EQ(a.Vazba()->IdTypu(), b.Vazba()->IdTypu());
        EXPECT_EQ(a.Nazev(), b.Nazev());
        EXPECT_EQ(a.KodTridy(), b.KodTridy());
        EXPECT_EQ(a.Priznak(), b.Priznak());
        EXPECT_EQ(a.NazevPole(), b.NazevPole());
        EXPECT_EQ(a.SpecZalozeni(), b.SpecZalozeni());
        EXPECT_EQ(a.PrvniPriznak(), b.PrvniPriznak());
        EXPECT_EQ(a.PredatZadost(), b.PredatZadost());
        EXPECT_EQ(a.PresnyProhlizec(), b.PresnyProhlizec());
        EXPECT_EQ(a.Volby(), b.Volby());
        EXPECT_EQ(a.GetRezim(), b.GetRezim());
        EXPECT_EQ(a.JeSablonaUrcena(), b.JeSablonaUrcena());
        EXPECT_EQ(a.DataSource(), b.DataSource());
        // Presence is compared before DejParams() is called, since that call creates the
        // parameters where there are none. The assertion leaves the helper on a mismatch.
        ASSERT_EQ(a.MaParams(), b.MaParams());
        if (a.MaParams()) {
            EXPECT_TRUE(a.DejParams()->IsEqual(*b.DejParams()));
        }
    }

    TDataSource zdrojDat;
    std::vector<TObject*> ulozeni;
};

TEST_F(ViewerRequest, CreatedEmptyInModeOne)
{
    TKBaseZadostOprohlizec z;
    EXPECT_EQ(z.GetRezim(), kzp_Zobrazit);
    EXPECT_EQ(z.Nazev(), QString());
    EXPECT_EQ(z.Objekt()->GetIdObjektu(), QString());
    // The link has the session although the constructor was given none.
    EXPECT_EQ(z.Vazba()->Spojeni(), session.get());
    EXPECT_FALSE(z.MaParams());
    EXPECT_EQ(z.DataSource(), nullptr);
    EXPECT_NE(z.NovaTehozTypu(), nullptr);
}

TEST_F(ViewerRequest, CopiesRoundTrip)
{
    TKBaseZadostOprohlizec a, b, c;
    Vypln(a);
    // The second copy is made from the first, so a field lost on the way would be missing in c.
    b.Assign(&a);
    c.Assign(&b);
    OcekavejShodu(a, b);
    OcekavejShodu(a, c);

    // Copies are the requests' own: changing one leaves the others.
    a.Objekt()->SetNazev(QStringLiteral("Změněno"));
    a.DejParams()->Items(0)->SetAsString(QStringLiteral("jiná"));
    EXPECT_EQ(c.Objekt()->Nazev(), QStringLiteral("Faktura 1"));
    EXPECT_EQ(c.DejParams()->Items(0)->AsString(), QStringLiteral("hodnota"));

    // The after-save handler travels and is called with the copy.
    c.DoPoUlozeni();
    ASSERT_EQ(ulozeni.size(), 1u);
    // The sender is the request that was saved, not the one the handler was set on.
    EXPECT_EQ(ulozeni[0], &c);
    TKBaseZadostOprohlizec bezObsluhy;
    bezObsluhy.DoPoUlozeni();
    EXPECT_EQ(ulozeni.size(), 1u);
}

TEST_F(ViewerRequest, CopyWithoutParamsAndParentFreesAndCreates)
{
    TKBaseZadostOprohlizec zdroj, cil;
    Vypln(cil);
    ASSERT_TRUE(cil.MaParams());
    // This must come before Assign(), which creates the parent in the source as it reads it.
    EXPECT_FALSE(zdroj.MaRodice());
    cil.Assign(&zdroj);
    EXPECT_TRUE(zdroj.MaRodice()) << "copying gives the source a parent";
    // Parameters are freed when the source has none, but the target still has a parent afterwards,
    // an empty one.
    EXPECT_FALSE(cil.MaParams());
    EXPECT_EQ(cil.DejRodic()->GetIdObjektu(), QString()) << "the parent is cleared";
    EXPECT_EQ(cil.Objekt()->GetIdObjektu(), QString());
    EXPECT_EQ(cil.Vazba()->Id(), QString());
    EXPECT_EQ(cil.DataSource(), nullptr);
    EXPECT_EQ(cil.GetRezim(), kzp_Zobrazit);
    // Nothing set this flag on the source: the copy's 1 follows from the mode, for which
    // JeSablonaUrcena() answers true even with the flag at 0.
    EXPECT_EQ(cil.SablonaUrcena(), 1) << "mode 1 needs no template choice";

    // Mode 6 without a template given stays undetermined in the copy.
    zdroj.SetRezim(kzp_ZeSablony);
    cil.Assign(&zdroj);
    EXPECT_EQ(cil.SablonaUrcena(), 0);
    EXPECT_FALSE(cil.JeSablonaUrcena());

    struct TJiny : TPersistent {};
    TJiny jiny;
    // A bare TPersistent does not know how to take a request, so the copy is refused with an
    // exception.
    EXPECT_THROW(jiny.Assign(&zdroj), EConvertError);
}

TEST_F(ViewerRequest, ClearingKeepsNameNewObjectKindParentAndParams)
{
    TKBaseZadostOprohlizec z;
    Vypln(z);
    z.Vycistit();
    EXPECT_EQ(z.GetRezim(), kzp_Zobrazit);
    // Clearing sets 1 here, in place of the 7 from Vypln(), and not 0.
    EXPECT_EQ(z.Priznak(), 1);
    EXPECT_TRUE(z.MaParams());
    EXPECT_EQ(z.DejParams()->Count(), 1);
    EXPECT_EQ(z.Nazev(), QStringLiteral("Stránka"));
    EXPECT_EQ(z.SpecZalozeni(), QStringLiteral("ZE_SMLOUVY"));
    EXPECT_EQ(z.DejRodic()->GetIdObjektu(), QStringLiteral("4001"));
    EXPECT_TRUE(static_cast<bool>(z.PoUlozeni));
    for (TKDatObjekt* o : {z.Objekt(), z.MasterObjekt(), z.Sablona()})
        EXPECT_EQ(o->GetIdObjektu(), QString());
    EXPECT_EQ(z.Vazba()->Id(), QString());
    // Only the link's content is cleared; it keeps its session.
    EXPECT_EQ(z.Vazba()->Spojeni(), session.get());
    // Vypln() set each of these to 1, so a leftover makes the sum nonzero.
    EXPECT_EQ(z.PrvniPriznak() + z.PredatZadost() + z.PresnyProhlizec() + z.SablonaUrcena(), 0);
    EXPECT_TRUE(z.Volby().isEmpty());
    EXPECT_EQ(z.DataSource(), nullptr);
    EXPECT_EQ(z.KodTridy(), QString());
    EXPECT_EQ(z.NazevPole(), QString());
}

TEST_F(ViewerRequest, ClassCodeAndModes)
{
    TKBaseZadostOprohlizec z;
    // The object's class code answers as long as the request has none of its own; a code set on
    // the request wins.
    z.Objekt()->SetKodTridy(QStringLiteral("OBDODDPR"));
    EXPECT_EQ(z.DejKodTridy(), QStringLiteral("OBDODDPR"));
    z.SetKodTridy(QStringLiteral("OBSU"));
    EXPECT_EQ(z.DejKodTridy(), QStringLiteral("OBSU"));

    // Four modes create an object, but kzp_Novy needs no template, so for the other three the
    // answer depends on the flag. The values 0 and 8 are given as plain numbers and act like the
    // modes that create nothing.
    const struct {
        quint8 rezim;
        bool zalozeni;
        bool sablonaUrcena;
    } pripady[] = {
        {0, false, true}, {kzp_Zobrazit, false, true}, {kzp_Primo, false, true}, {kzp_Editovat, false, true},
        {kzp_Novy, true, true}, {kzp_Kopie, true, false}, {kzp_ZeSablony, true, false}, {kzp_Import, true, false},
        {8, false, true},
    };
    for (const auto& p : pripady) {
        z.SetRezim(p.rezim);
        z.SetSablonaUrcena(0);
        EXPECT_EQ(z.JeRezimZalozeni(), p.zalozeni) << int(p.rezim);
        EXPECT_EQ(z.JeSablonaUrcena(), p.sablonaUrcena) << int(p.rezim);
        z.SetSablonaUrcena(1);
        EXPECT_TRUE(z.JeSablonaUrcena()) << int(p.rezim);
    }
}

TEST_F(ViewerRequest, SettersCopyOrClear)
{
    TKBaseZadostOprohlizec z;
    TKDatObjekt objekt;
    Nastav(objekt, "1001", "OBDODDPR", "Faktura 1");
    z.SetObjekt(&objekt);
    z.SetMasterObjekt(&objekt);
    z.SetSablona(&objekt);
    z.SetRodic(&objekt);
    // Changing the source after the setters shows that they took copies.
    objekt.SetNazev(QStringLiteral("Jinak"));
    for (TKDatObjekt* o : {z.Objekt(), z.MasterObjekt(), z.Sablona(), z.DejRodic()})
        EXPECT_EQ(o->Nazev(), QStringLiteral("Faktura 1"));
    z.SetObjekt(nullptr);
    z.SetMasterObjekt(nullptr);
    z.SetSablona(nullptr);
    z.SetRodic(nullptr);
    // Null empties the held object instead of storing a null pointer.
    for (TKDatObjekt* o : {z.Objekt(), z.MasterObjekt(), z.Sablona(), z.DejRodic()})
        EXPECT_EQ(o->GetIdObjektu(), QString());

    TKVazba vazba(session.get());
    vazba.SetId(QStringLiteral("77"));
    z.SetVazba(&vazba);
    EXPECT_EQ(z.Vazba()->Id(), QStringLiteral("77"));
    z.SetVazba(nullptr);
    EXPECT_EQ(z.Vazba()->Id(), QString());

    z.DejParams();
    z.ZrusParams();
    EXPECT_FALSE(z.MaParams());
}

TEST_F(ViewerRequest, FreedDataSourceReadsAsNone)
{
    TKBaseZadostOprohlizec z;
    auto zdroj = std::make_unique<TDataSource>();
    z.SetDataSource(zdroj.get());
    EXPECT_EQ(z.DataSource(), zdroj.get());
    // The request notices that the source was destroyed and reads null instead of a dangling
    // pointer.
    zdroj.reset();
    EXPECT_EQ(z.DataSource(), nullptr);
}

} // namespace
