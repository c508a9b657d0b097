// The contacts of a label print on the master branch: a table of the
// session's own, read with the postal addresses and gone after the print.
#include "nonvisual/queries/KStitkyKontaktu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/support/MasterSessionFixture.h"
#include "nonvisual/support/PrihlaseniVetve.h"

#include <gtest/gtest.h>

namespace {

class KStitkyKontaktuTest : public MasterSessionFixture {
protected:
    static void SetUpTestSuite()
    {
        MasterSessionFixture::SetUpTestSuite();
        test::PgPrikazy(Admin, QStringLiteral(
            "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (95001, 'OBSUOR', 'Štítek a.s.'), "
            "(95002, 'OBSUOS', 'Petr Štítek'); "
            "INSERT INTO TSUBJC (ID_SUBJC, DFLT_ULICE_SUBJC, DFLT_MISTO_SUBJC) VALUES (95001, 'Dlouhá 1', 'Brno'), "
            "(95002, NULL, 'Praha')"));
    }
    std::unique_ptr<TKSQLConnection> DalsiSpojeni()
    {
        auto druhe = test::NoveSpojeni(Db->ServerName());
        druhe->SetApplication(Branch->Application());
        druhe->SetConnected(true);
        return druhe;
    }
};

TEST_F(KStitkyKontaktuTest, EachPrintHasItsOwnTableGoneAfterIt)
{
    EXPECT_EQ(SelectStitku(), QStringLiteral("SELECT ID, Dej_adresu(ID) AS Adresa FROM TSTITKY ORDER BY ID"));
    auto druhe = DalsiSpojeni();
    ASSERT_TRUE(druhe->Connected());
    {
        TKTabulkaStitku tabulka(*session);
        TKTabulkaStitku jina(*druhe);
        tabulka.Pridej(QStringLiteral("95002"));
        tabulka.Pridej(QStringLiteral("95001"));
        jina.Pridej(QStringLiteral("95001"));
        EXPECT_THROW(tabulka.Pridej(QStringLiteral("1); DROP TABLE TSTITKY; --")), ELumraValidValue);
        std::vector<TKKodNazev> stitky = NactiKodyANazvy(*session, {SelectStitku()});
        EXPECT_EQ(stitky, (std::vector<TKKodNazev>{{QStringLiteral("95001"), QStringLiteral("Štítek a.s.\r\nDlouhá 1\r\nBrno")},
                                                   {QStringLiteral("95002"), QStringLiteral("Petr Štítek\r\nPraha")}}));
        EXPECT_EQ(NactiKodyANazvy(*druhe, {SelectStitku()}).size(), 1u);
    }
    // Gone with the print: the next one makes it again.
    EXPECT_THROW(session->ProvedSQL(SelectStitku()), std::exception);
    TKTabulkaStitku dalsi(*session);
    EXPECT_TRUE(NactiKodyANazvy(*session, {SelectStitku()}).empty());
}

} // namespace
