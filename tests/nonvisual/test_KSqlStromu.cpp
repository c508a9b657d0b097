// The statements of a class tree over the universal object table for a new
// object's node, on the master branch: the folder flag of the settings'
// column, quoted, and the type, the ID bound.
#include "nonvisual/queries/KSqlStromu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/support/MasterSessionFixture.h"
#include "nonvisual/support/PrihlaseniVetve.h"

#include <gtest/gtest.h>

namespace {

class KSqlStromuTest : public MasterSessionFixture {};

TEST_F(KSqlStromuTest, TheFolderFlagAndTypeOfANewObject)
{
    test::Pg(Admin, QStringLiteral("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT, TYP_OBJCT, SABLONA_OBJCT) "
                                   "VALUES (98101, 'OBSUOR', 'Uzel', 7, true)"));
    TKDefiniceStromu definice;
    definice.TableName = QStringLiteral("TOBJCT");
    definice.Nastaveni.NazevJeSlozka = QStringLiteral("SABLONA_OBJCT");
    const TKSqlStromu sql(definice, *session);
    const TKDotaz slozka = sql.SlozkaObjektu(QStringLiteral("98101"));
    const TKDotaz typ = sql.TypObjektu(QStringLiteral("98101"));
    EXPECT_EQ(slozka.Sql, QStringLiteral("SET :Result = (SELECT `SABLONA_OBJCT` FROM TOBJCT WHERE ID_OBJCT = :<Id)"));
    EXPECT_EQ(typ.Sql, QStringLiteral("SET :Result = (SELECT TYP_OBJCT FROM TOBJCT WHERE ID_OBJCT = :<Id)"));
    EXPECT_TRUE(session->DejSQLBool(slozka.Sql, false, slozka.Args));
    EXPECT_EQ(session->DejSQLInt(typ.Sql, 0, typ.Args), 7);
    EXPECT_THROW(sql.TypObjektu(QStringLiteral("98101 or 1=1")), ELumraValidValue);
}

} // namespace
