// The code lists kept in tables of their own, on the master branch: each
// table's codes and names once each, and whether a code is one.
#include "nonvisual/model/KTabulkoveCiselniky.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/support/MasterSessionFixture.h"
#include "nonvisual/support/PrihlaseniVetve.h"

#include <gtest/gtest.h>

namespace {

class KTabulkoveCiselnikyTest : public MasterSessionFixture {
protected:
    static void SetUpTestSuite()
    {
        MasterSessionFixture::SetUpTestSuite();
        test::PgPrikazy(Admin, QStringLiteral("INSERT INTO TPROSK (KOD_PROSK, NAZEV_PROSK) VALUES ('VO', 'Velkoobchod'), "
                                              "('MO', 'Maloobchod'); "
                                              "INSERT INTO TSTRED (IDS_STRED, NAZEV_STRED) VALUES ('S2', 'Sklad'), "
                                              "('S1', 'Správa') ON CONFLICT DO NOTHING"));
    }
};

TEST_F(KTabulkoveCiselnikyTest, EachTableListsItsCodesOnce)
{
    const struct {
        const char* Tabulka;
        const char* Nazev;
        const char* Select;
        const char* Pocet;
        const char* Kod;
    } pripady[] = {
        {"TCRADY", "Číselné řady", "SELECT DISTINCT KOD_CRADY, NAZEV_CRADY FROM TCRADY ORDER BY KOD_CRADY",
         "SELECT count(*) FROM (SELECT DISTINCT KOD_CRADY, NAZEV_CRADY FROM TCRADY) r", "FV"},
        {"tlangs", "Jazyky", "SELECT LANG_LANGS, NAZEV_LANGS FROM TLANGS ORDER BY LANG_LANGS",
         "SELECT count(*) FROM TLANGS", "CSY"},
        {"TPROSK", "Cenové skupiny", "SELECT KOD_PROSK, NAZEV_PROSK FROM TPROSK ORDER BY KOD_PROSK",
         "SELECT count(*) FROM TPROSK", "VO"},
        {"TStred", "Střediska", "SELECT DISTINCT IDS_STRED, NAZEV_STRED FROM TSTRED ORDER BY IDS_STRED",
         "SELECT count(*) FROM TSTRED", "S1"},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.Tabulka);
        const TKTabulkovyCiselnik* c = DejTabulkovyCiselnik(QString::fromUtf8(p.Tabulka));
        ASSERT_NE(c, nullptr);
        EXPECT_STREQ(c->Nazev, p.Nazev);
        EXPECT_STREQ(c->Select, p.Select);
        const std::vector<TKKodNazev> radky = NactiTabulkovyCiselnik(*session, *c);
        EXPECT_EQ(QString::number(radky.size()), test::SqlValue(Admin, p.Pocet));
        EXPECT_TRUE(JeKodCiselniku(*session, *c, QString::fromUtf8(p.Kod)));
        EXPECT_FALSE(JeKodCiselniku(*session, *c, QStringLiteral("XX' or '1'='1")));
    }
    EXPECT_EQ(DotazKoduCiselniku(*DejTabulkovyCiselnik(QStringLiteral("TPROSK")), QStringLiteral("VO")).Sql,
              QStringLiteral("SET :Result = EXISTS(SELECT * FROM TPROSK WHERE KOD_PROSK = :<Kod)"));
    EXPECT_EQ(DejTabulkovyCiselnik(QStringLiteral("TOBJCT")), nullptr);
}

} // namespace
