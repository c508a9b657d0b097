/*
 * Checks which query class serves a document class code, and how a new advance document starts.
 * The first test needs no database and compares pointers to the static class references that
 * GetClassPanelTridy returns. The second one opens real documents through the fixture and reads
 * their properties before anything is typed, so it sees the state that the insert alone leaves.
 */
#include "nonvisual/queries/TKWQueryTridaDoklZL.h"
#include "common/Utf8.h"

#include "nonvisual/queries/TKWQueryFaktPrij.h"
#include "nonvisual/queries/TKWQueryFaktVyd.h"
#include "nonvisual/queries/TKWQueryTridaDoklBanVyp.h"
#include "nonvisual/queries/TKWQueryTridaDoklPokl.h"
#include "nonvisual/queries/TKWQueryTridaDoklSklad.h"
#include "nonvisual/support/DruhyDokladuFixture.h"
#include "platform/data/TField.h"

namespace {

using test::S;

using TKWQueryTridaDoklZLTest = DruhyDokladuFixture;

TEST(TKWQueryTridaDoklZLRegistr, EachKindServesItsClassCodes)
{
    struct Case {
        const char* Kod;
        TKWQueTridaClassRef Trida;
    };
    // OBDOSK gives the same class as its two longer codes, whereas OBDODD and OBDOPE give the
    // general TKWQueryTridaDokla, although longer codes that begin with them have classes of their
    // own.
    const Case cases[] = {
        {"OBDOPEPO", &TKWQueryTridaDoklPokl::Trida_},  {"OBDOSKVY", &TKWQueryTridaDoklSklad::Trida_},
        {"OBDOSKPR", &TKWQueryTridaDoklSklad::Trida_}, {"OBDOSK", &TKWQueryTridaDoklSklad::Trida_},
        {"OBDOPEBV", &TKWQueryTridaDoklBanVyp::Trida_}, {"OBDOZLPR", &TKWQueryTridaDoklZL::Trida_},
        {"OBDOZLVY", &TKWQueryTridaDoklZL::Trida_},    {"OBDODDPR", &TKWQueryFaktVyd::Trida_},
        {"OBDODDNA", &TKWQueryFaktPrij::Trida_},       {"OBDODD", &TKWQueryTridaDokla::Trida_},
        {"OBDOPE", &TKWQueryTridaDokla::Trida_},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetClassPanelTridy(S(c.Kod)), c.Trida) << c.Kod;
}

TEST_F(TKWQueryTridaDoklZLTest, AdvanceStartsOutsideVatPairedOnItsSide)
{
    struct Case {
        const char* Kod;
        bool Prijata;
        char Strana;
    };
    for (const Case& c : {Case{"OBDOZLPR", true, 'M'}, Case{"OBDOZLVY", false, 'D'}}) {
        SCOPED_TRACE(c.Kod);
        auto doklad = NovyDoklad(S(c.Kod));
        auto* zaloha = dynamic_cast<TKWQueryTridaDoklZL*>(doklad.get());
        // The cast proves that the fixture made the special class for the code; the calls below
        // would otherwise go through a null pointer.
        ASSERT_NE(zaloha, nullptr);
        EXPECT_EQ(zaloha->JeZalohaPrijata(), c.Prijata);
        EXPECT_EQ(zaloha->GetStranaParov(), QLatin1Char(c.Strana));
        EXPECT_FALSE(zaloha->GetDphAgenda());
        EXPECT_EQ(zaloha->GetTypPlneni(), QLatin1Char('X'));
        // Payment permission and approval come only from the own template.
        for (const char* jmeno : {"POVOL_PLATBU_ZALPR", "SCHVALEN_ZALPR"}) {
            EXPECT_TRUE(zaloha->OpravduFieldKopirovat(Pole(*doklad, jmeno), true)) << jmeno;
            EXPECT_FALSE(zaloha->OpravduFieldKopirovat(Pole(*doklad, jmeno), false)) << jmeno;
        }
        doklad->Cancel();
    }
}

} // namespace
