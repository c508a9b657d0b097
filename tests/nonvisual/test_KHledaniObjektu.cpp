#include "nonvisual/datasets/KHledaniObjektu.h"

#include <gtest/gtest.h>

namespace {

TEST(KHledaniObjektu, BeginningSearchStatementAndItsUpperBound)
{
    EXPECT_EQ(PrikazHledaniPodleZacatku(QString()),
              QStringLiteral("SELECT ID_OBJCT, NAZEV_OBJCT, CISLO_OBJCT FROM TOBJCT WHERE NAZEV_OBJCT >= :<Od"
                             " AND NAZEV_OBJCT < :<Do AND TRIDA_OBJCT >= :<Trida AND TRIDA_OBJCT < :<TridaDo"
                             " AND NOT SABLONA_OBJCT AND NOT DELETED_OBJCT ORDER BY NAZEV_OBJCT, TRIDA_OBJCT DESC LIMIT 21"));
    EXPECT_TRUE(PrikazHledaniPodleZacatku(QStringLiteral("SABLONA_OBJCT"))
                    .contains(QStringLiteral(" AND (SABLONA_OBJCT) ORDER BY")));
    const struct {
        const char* Text;
        const char* Mez;
    } meze[] = {{"", ""}, {"Qxa", "Qxb"}, {"Nov", "Now"}, {"Ža", "Žb"}, {"ab ", "ab!"}, {"Hz", "H{"}, {"OBSUOR", "OBSUOS"}};
    for (const auto& m : meze)
        EXPECT_EQ(HorniMezZacatku(QString::fromUtf8(m.Text)), QString::fromUtf8(m.Mez)) << m.Text;
    // A character outside the basic plane is raised as a whole.
    EXPECT_EQ(HorniMezZacatku(QString::fromUcs4(U"a\U0001F600")), QString::fromUcs4(U"a\U0001F601"));
    EXPECT_EQ(PrikazObjektuPodle(QStringLiteral("CISLO_OBJCT")),
              QStringLiteral("SELECT ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, CISLO_OBJCT FROM TOBJCT WHERE CISLO_OBJCT = "
                             ":<Hodnota ORDER BY ID_OBJCT"));
}

} // namespace
