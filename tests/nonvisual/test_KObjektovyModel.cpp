#include "nonvisual/model/KObjektovyModel.h"
#include "common/Utf8.h"

#include "nonvisual/support/DatObjektFixture.h"

#include <gtest/gtest.h>

namespace {

using test::S;

class KObjektovyModelTest : public DatObjektFixture {};

// The complete field list of a class names the columns of every table it
// joins, the object table's always.
TEST_F(KObjektovyModelTest, TheCompleteFieldListOfAClass)
{
    const QStringList pole = SeznamFielduKomplet(*session, S("OBSUOR")).split(u',', Qt::SkipEmptyParts);
    EXPECT_TRUE(pole.contains(S("NAZEV_OBJCT"))) << pole.join(u',').toStdString();
    EXPECT_TRUE(pole.contains(S("ICO_ORGAN"))) << pole.join(u',').toStdString();
    // A code is a value: one of no class joins no table to the object table's.
    const QString jen = SeznamFielduKomplet(*session, S("XX' OR ''='"));
    EXPECT_TRUE(jen.contains(S("NAZEV_OBJCT")));
    EXPECT_FALSE(jen.contains(S("ICO_ORGAN")));
}

// A column the dictionary describes has its rules; another none.
TEST_F(KObjektovyModelTest, TheDictionarysRulesOfAColumn)
{
    const std::optional<TPravidlaPole> nazev = PravidlaPoleSlovniku(*session, S("NAZEV_OBJCT"), S("Test"));
    ASSERT_TRUE(nazev);
    EXPECT_EQ(nazev->IgnoreCase,
              Hodnota(S("SELECT coalesce(IGNORE_CASE_SMFLD, false) FROM TSMFLD JOIN TSMKOM ON ID_SMFLD = ID_SMKOM "
                        "WHERE NAZEV_TECH_SMKOM = 'NAZEV_OBJCT'"))
                  == S("t"));
    EXPECT_FALSE(PravidlaPoleSlovniku(*session, S("NENI_V_SLOVNIKU"), S("Test")));
}

} // namespace
