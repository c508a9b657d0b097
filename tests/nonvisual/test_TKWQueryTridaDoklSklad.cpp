/*
 * Checks warehouse documents against the test database: what a chosen warehouse fills in, that a
 * save without one is refused, and who may edit the flag for negative stock. The tests take a new
 * document from the fixture, write the warehouse into FldOtecObjct and read back the fields which
 * that write has filled. A document stays in insert state until it is cancelled or posted, so the
 * cases that cancel leave no saved document behind.
 */
#include "nonvisual/queries/TKWQueryTridaDoklSklad.h"
#include "common/Utf8.h"

#include "nonvisual/support/DruhyDokladuFixture.h"
#include "platform/Exception.h"
#include "platform/data/TField.h"

namespace {

using test::S;

using TKWQueryTridaDoklSkladTest = DruhyDokladuFixture;

TEST_F(TKWQueryTridaDoklSkladTest, WarehouseGivesSeriesAndStockAccountBySide)
{
    struct Case {
        const char* Kod;
        const char* RadaPredem;
        const char* Rada;
        const char* Strana;
        const char* UcetMd;
        const char* UcetDal;
    };
    // A series already chosen stays.
    const Case cases[] = {
        {"OBDOSKPR", "", "SP", "M", "132000", ""},
        {"OBDOSKVY", "", "SV", "D", "", "132000"},
        {"OBDOSKVY", "SP", "SP", "D", "", "132000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Kod) + " " + c.RadaPredem);
        auto doklad = NovyDoklad(S(c.Kod));
        ASSERT_NE(dynamic_cast<TKWQueryTridaDoklSklad*>(doklad.get()), nullptr);
        if (*c.RadaPredem)
            doklad->FldCisRadaObjct->SetAsString(S(c.RadaPredem));
        else
            doklad->FldCisRadaObjct->Clear();
        // This write triggers the filling, so the series has to be set or cleared before it: a
        // cleared one becomes SV for OBDOSKVY, while SP chosen beforehand survives.
        doklad->FldOtecObjct->SetAsString(S("94510"));
        EXPECT_EQ(doklad->FldCisRadaObjct->AsString(), S(c.Rada));
        EXPECT_EQ(Text(*doklad, "STRANA_ZASOB_DOKLA"), S(c.Strana));
        EXPECT_EQ(Text(*doklad, "UCET_MD_DOKLA"), S(c.UcetMd));
        EXPECT_EQ(Text(*doklad, "UCET_DAL_DOKLA"), S(c.UcetDal));
        doklad->Cancel();
    }
}

TEST_F(TKWQueryTridaDoklSkladTest, MissingWarehouseStopsTheSave)
{
    auto doklad = NovyDoklad(S("OBDOSKVY"));
    auto* sklad = dynamic_cast<TKWQueryTridaDoklSklad*>(doklad.get());
    ASSERT_NE(sklad, nullptr);
    EXPECT_FALSE(sklad->GetDphAgenda());
    Pole(*doklad, "NAZEV_OBJCT")->SetAsString(S("Výdej bez skladu"));
    EXPECT_THROW(doklad->PostWithoutAsking(), EAbort);
    EXPECT_EQ(dialog->Chyby(), QStringList{S("Není zadán sklad. Toto je povinný údaj.")});
    EXPECT_EQ(doklad->State(), TDataSetState::dsInsert);

    // The refused save left the record in insert state, so the same document can be completed and
    // posted again.
    doklad->FldOtecObjct->SetAsString(S("94510"));
    doklad->PostWithoutAsking();
    EXPECT_EQ(sklad->GetTypPlneni(), QLatin1Char('X'));
    EXPECT_EQ(Hodnota(S("SELECT CIS_RADA_OBJCT || '/' || UCET_DAL_DOKLA FROM TOBJCT, TDOKLA WHERE ID_OBJCT = "
                        "ID_DOKLA AND ID_OBJCT = ") + doklad->GetIdObjektu()),
              S("SV/132000"));
}

TEST_F(TKWQueryTridaDoklSkladTest, NegativeStockOnlyForAccountAdministrators)
{
    // With the three flags off, the case with an empty column name shows a user without these
    // rights, and each later case differs from it by one flag.
    Pg(S("UPDATE TUZIVA SET TOP_ADMIN_UZIVA = false, ACCOUNT_ADMIN_UZIVA = false, ODVYSTAVOVATEL_UZIVA = false"));
    struct Case {
        const char* Sloupec;
        bool Smi;
    };
    for (const Case& c : {Case{"", false}, Case{"ACCOUNT_ADMIN_UZIVA", true}, Case{"ODVYSTAVOVATEL_UZIVA", true}}) {
        SCOPED_TRACE(c.Sloupec);
        if (*c.Sloupec)
            Pg(QStringLiteral("UPDATE TUZIVA SET %1 = true").arg(S(c.Sloupec)));
        // The update changed only the table. Without loading the rights again the document would
        // be judged by those of the previous case.
        uzivatel->NactiPravaAdmin(Branch->Application());
        auto doklad = NovyDoklad(S("OBDOSKPR"));
        doklad->FldOtecObjct->SetAsString(S("94510"));
        doklad->NastavReadOnlyFieldu(quint8(TDataSetState::dsInsert));
        EXPECT_EQ(Pole(*doklad, "POVOL_MINUS_SKDOK")->ReadOnly(), !c.Smi);
        doklad->Cancel();
        if (*c.Sloupec)
            Pg(QStringLiteral("UPDATE TUZIVA SET %1 = false").arg(S(c.Sloupec)));
    }
}

} // namespace
