// The countries, regions and districts the filters offer, on the master
// branch: each level by the codes above it, bound.
#include "nonvisual/queries/KRegiony.h"

#include "nonvisual/framework/KCteni.h"
#include "nonvisual/support/MasterSessionFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class KRegionyTest : public MasterSessionFixture {};

QStringList Kody(const std::vector<TKKodNazev>& radky)
{
    QStringList kody;
    for (const TKKodNazev& r : radky)
        kody << r.Kod;
    return kody;
}

TEST_F(KRegionyTest, EachLevelByTheCodesAbove)
{
    EXPECT_EQ(SqlStatu().Sql,
              QStringLiteral("select ZEME_STATY as FLD_KOD, NAZEV_STATY as FLD_NAZEV from TSTATY order by FLD_NAZEV"));
    EXPECT_EQ(SqlKraju(QStringLiteral("CZ")).Sql,
              QStringLiteral("select KRAJ_KRAJE as FLD_KOD, NAZEV_KRAJE as FLD_NAZEV from TKRAJE where ZEME_KRAJE = :<Zeme "
                             "order by FLD_NAZEV"));
    EXPECT_EQ(SqlOkresu(QStringLiteral("CZ"), QStringLiteral("STC")).Sql,
              QStringLiteral("select OKRES_OKRSY as FLD_KOD, NAZEV_OKRSY as FLD_NAZEV from TOKRSY where ZEME_OKRSY = "
                             ":<Zeme and KRAJ_OKRSY = :<Kraj order by FLD_NAZEV"));
    const struct {
        const char* Nazev;
        TKDotaz Dotaz;
        QStringList Kody;
    } pripady[] = {
        {"Slovak regions", SqlKraju(QStringLiteral("SK")), {QStringLiteral("BA"), QStringLiteral("KE")}},
        {"Central Bohemian districts", SqlOkresu(QStringLiteral("CZ"), QStringLiteral("STC")),
         {QStringLiteral("BN"), QStringLiteral("KL"), QStringLiteral("KO"), QStringLiteral("MB")}},
        {"a country without regions", SqlKraju(QStringLiteral("PL")), {}},
        {"a code that tries more", SqlKraju(QStringLiteral("SK' or '1'='1")), {}},
        {"a region of another country", SqlOkresu(QStringLiteral("SK"), QStringLiteral("STC")), {}},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(Kody(NactiKodyANazvy(*session, p.Dotaz)), p.Kody) << p.Nazev;
    const std::vector<TKKodNazev> staty = NactiKodyANazvy(*session, SqlStatu());
    EXPECT_EQ(staty.size(), 5u);
    EXPECT_TRUE(std::find(staty.begin(), staty.end(), TKKodNazev{QStringLiteral("CZ"), QStringLiteral("Česká republika")})
                != staty.end());
}

} // namespace
