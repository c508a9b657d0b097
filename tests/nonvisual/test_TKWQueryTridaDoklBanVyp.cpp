#include "nonvisual/queries/TKWQueryTridaDoklBanVyp.h"
#include "common/Utf8.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/support/DruhyDokladuFixture.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"

namespace {

using test::S;

using TKWQueryTridaDoklBanVypTest = DruhyDokladuFixture;

TEST_F(TKWQueryTridaDoklBanVypTest, BankAccountGivesNameSeriesAccountsAndCurrency)
{
    auto doklad = NovyDoklad(S("OBDOPEBV"));
    auto* vypis = dynamic_cast<TKWQueryTridaDoklBanVyp*>(doklad.get());
    ASSERT_NE(vypis, nullptr);
    // A new statement: outside VAT, both sides, the anonymous payer.
    EXPECT_FALSE(vypis->GetDphAgenda());
    EXPECT_EQ(vypis->GetStranaZasob(), QLatin1Char('O'));
    EXPECT_EQ(vypis->GetTypPlneni(), QLatin1Char('X'));
    EXPECT_EQ(Text(*doklad, "ID_PLAT_PRIJ_PEDOK"), globInfo->IdNoNameOrgan);
    EXPECT_FALSE(globInfo->IdNoNameOrgan.isEmpty());

    doklad->FldOtecObjct->SetAsString(S("94520"));
    EXPECT_EQ(doklad->FldNazevObjct->AsString(), S("Bankovní výpis z účtu 123456789 0800"));
    EXPECT_EQ(doklad->FldCisRadaObjct->AsString(), S("BV"));
    EXPECT_EQ(Text(*doklad, "UCET_MD_DOKLA"), S("221100"));
    EXPECT_EQ(Text(*doklad, "UCET_DAL_DOKLA"), S("221100"));
    EXPECT_EQ(Text(*doklad, "STRANA_ZASOB_DOKLA"), S("O"));
    EXPECT_EQ(vypis->GetMenaPedok(), S("EUR"));
    EXPECT_EQ(vypis->GetMenaDokladu(), S("EUR"));

    // A name the user gave stays.
    doklad->FldNazevObjct->SetAsString(S("Výpis č. 7"));
    doklad->FldOtecObjct->SetAsString(S("94520"));
    EXPECT_EQ(doklad->FldNazevObjct->AsString(), S("Výpis č. 7"));
    // The account cannot be taken away: there is nothing to take from.
    try {
        doklad->FldOtecObjct->Clear();
        ADD_FAILURE() << "bez chyby";
    } catch (const ExceptLumravia& e) {
        EXPECT_TRUE(DejTextVyjimky(e).contains(S("OtecObjctChange"))) << DejTextVyjimky(e).toStdString();
    }
    doklad->Cancel();

    auto bezUctu = NovyDoklad(S("OBDOPEBV"));
    EXPECT_THROW(bezUctu->PostWithoutAsking(), EAbort);
    EXPECT_EQ(dialog->Chyby(), QStringList{S("Není zadán bankovní účet. Toto je povinný údaj.")});
    EXPECT_EQ(bezUctu->State(), TDataSetState::dsInsert);
}

TEST_F(TKWQueryTridaDoklBanVypTest, SavedStatementKeepsItsAccountsAndSides)
{
    auto doklad = NovyDoklad(S("OBDOPEBV"));
    auto* vypis = dynamic_cast<TKWQueryTridaDoklBanVyp*>(doklad.get());
    ASSERT_NE(vypis, nullptr);
    doklad->FldOtecObjct->SetAsString(S("94520"));
    for (const char* jmeno : {"UCET_MD_DOKLA", "UCET_DAL_DOKLA", "STRANA_PAROV_DOKLA", "STRANA_ZASOB_DOKLA"})
        EXPECT_FALSE(Pole(*doklad, jmeno)->ReadOnly()) << jmeno;
    doklad->PostWithoutAsking();
    doklad->Edit();
    for (const char* jmeno : {"UCET_MD_DOKLA", "UCET_DAL_DOKLA", "STRANA_PAROV_DOKLA", "STRANA_ZASOB_DOKLA"})
        EXPECT_TRUE(Pole(*doklad, jmeno)->ReadOnly()) << jmeno;
    doklad->Cancel();
    EXPECT_EQ(Hodnota(S("SELECT NAZEV_OBJCT || '/' || MENA_PEDOK || '/' || UCET_MD_DOKLA FROM TOBJCT, TPEDOK, "
                        "TDOKLA WHERE ID_OBJCT = ID_PEDOK AND ID_OBJCT = ID_DOKLA AND ID_OBJCT = ")
                      + doklad->GetIdObjektu()),
              S("Bankovní výpis z účtu 123456789 0800/EUR/221100"));
    // A closed query answers the home currency.
    doklad->Close();
    EXPECT_EQ(vypis->GetMenaPedok(), globInfo->OwnCurrency());
}

} // namespace
