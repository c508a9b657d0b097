// The statements of the folder trees on the master branch that have no
// tree around them: a folder's node path for the folder choice.
#include "nonvisual/queries/KSlozkyStromu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/support/MasterSessionFixture.h"
#include "nonvisual/support/PrihlaseniVetve.h"

#include <gtest/gtest.h>

namespace {

class KSlozkyStromuTest : public MasterSessionFixture {
protected:
    static void SetUpTestSuite()
    {
        MasterSessionFixture::SetUpTestSuite();
        test::Pg(Admin, QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, OTEC_OBJCT) VALUES "
                                       "(98001, 'OBSLPS', 'Účetní', NULL), (98002, 'OBSLDS', 'Dokumenty', 98001), "
                                       "(98003, 'OBSLPSXX', 'Faktury', 98002)"));
    }
};

TEST_F(KSlozkyStromuTest, AFoldersPathFromTheRootDown)
{
    EXPECT_EQ(DotazCestyVeStromu(QStringLiteral("1")).Sql,
              QStringLiteral("SET :Result = Dej_Celou_Cestu_Pro_TreeFolders(:<IdSlozky)"));
    const struct {
        const char* Id;
        const char* Cesta;
    } pripady[] = {
        {"98001", "20:98001"},
        {"98003", "20:98001/19:98002/20:98003"},
        {"98999", ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(DejCestuVeStromu(*session, QString::fromLatin1(p.Id)), QString::fromLatin1(p.Cesta)) << p.Id;
    EXPECT_THROW(DejCestuVeStromu(*session, QStringLiteral("98001 or 1=1")), ELumraValidValue);
}

} // namespace
