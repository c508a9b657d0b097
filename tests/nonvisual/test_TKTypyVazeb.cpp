/*
 * Checks the relation types in two ways: loaded from the TROLES table of a master session, and as
 * a bare TKTypVazby filled in memory. The suite adds three rows once, then each test gets a new
 * typy that is bound to the fixture's session and loaded in SetUp, so the rows have to be there
 * before the first load.
 */
#include "nonvisual/model/TKTypyVazeb.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/support/MasterSessionFixture.h"

#include <gtest/gtest.h>

namespace {

// The relation types of the master branch and a few written for the test.
class RelationTypes : public MasterSessionFixture {
protected:
    static void SetUpTestSuite()
    {
        MasterSessionFixture::SetUpTestSuite();
        ASSERT_FALSE(test::Sql(Admin,
            "INSERT INTO TROLES (ID_ROLES, KOD_ROLES, NAZEV_ROLES, SYSTEM_ROLES, DT_CONTROL_SIDE_ROLES) VALUES "
            "(90001, 'AVI', 'Avízo testu', false, 'A'), (90002, 'AVIX', 'Jiné', true, NULL), "
            "(90003, 'OZA', 'Ozn.', false, 'B')"));
    }

    void SetUp() override
    {
        MasterSessionFixture::SetUp();
        typy.SetConnection(session.get());
        typy.Nacti();
    }

    TKTypyVazeb typy;
};

TEST_F(RelationTypes, LoadAndAnswer)
{
    EXPECT_EQ(typy.Name(), QStringLiteral("TypyVazeb"));
    // The count is compared with the server's own, because the branch already holds types besides
    // the three added here.
    EXPECT_EQ(QString::number(typy.PocetTypu()), test::SqlValue(Admin, "SELECT count(*) FROM TROLES"));
    const TKTypVazby* avi = typy.DejTypVazby(90001);
    ASSERT_NE(avi, nullptr);
    EXPECT_TRUE(avi->SRozsirenim);
    EXPECT_EQ(avi->StranaKontrolyData, QLatin1Char('A'));
    EXPECT_EQ(avi->TridaA, QStringLiteral("OB"));
    EXPECT_TRUE(avi->JeViditelna());
    const TKTypVazby* jine = typy.DejTypVazby(90002);
    ASSERT_NE(jine, nullptr);
    EXPECT_FALSE(jine->SRozsirenim);
    EXPECT_TRUE(jine->StranaKontrolyData.isNull());
    EXPECT_FALSE(jine->JeViditelna());
    EXPECT_TRUE(typy.DejTypVazby(90003)->SRozsirenim);
    EXPECT_EQ(typy.DejNazev(90003), QStringLiteral("Ozn."));
    EXPECT_EQ(typy.DejNazev(-5), QString());
    EXPECT_EQ(typy.DejTypVazby(-5), nullptr);
}

TEST(TypVazby, VisibilityAndStartDate)
{
    TKTypVazby typ;
    // For a system type the number decides: 213 is visible, 212 is not, and 131 has a start date
    // where 212 has none.
    typ.Systemova = true;
    typ.IdRoles = 213;
    EXPECT_TRUE(typ.JeViditelna());
    typ.IdRoles = 212;
    EXPECT_FALSE(typ.JeViditelna());
    EXPECT_FALSE(typ.MaDatumStartu());
    typ.IdRoles = 131;
    EXPECT_TRUE(typ.MaDatumStartu());
}

} // namespace
