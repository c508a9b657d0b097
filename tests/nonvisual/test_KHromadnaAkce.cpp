#include "nonvisual/model/KHromadnaAkce.h"
#include "common/Utf8.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/support/DatObjektFixture.h"

#include <gtest/gtest.h>

namespace {

using test::S;

class KHromadnaAkceTest : public DatObjektFixture {
protected:
    // The switch as the given session sees it.
    static QString Parametr(TKSQLConnection& spojeni)
    {
        return spojeni.DejSQLStr(S("SET :Result = SubString(GlobalParams from 1 for 1)"));
    }
    static QString ParametryVetve() { return Hodnota(S("SELECT GLINF_GetString('LUMRAVIA', 'GLOBAL_PARAMS', '')")); }
};

// The switch is the session's own: the branch's parameters and another
// session stay as they were.
TEST_F(KHromadnaAkceTest, TheParameterIsNWhileTheGuardLivesAndABackAfter)
{
    const QString vetev = ParametryVetve();
    const std::unique_ptr<TKSQLConnection> jine = DalsiSpojeni();
    const QString jinde = Parametr(*jine);
    {
        TKParametrHromadneAkce parametr(session.get());
        EXPECT_EQ(Parametr(*session), S("N"));
    }
    EXPECT_EQ(Parametr(*session), S("A"));
    EXPECT_EQ(Parametr(*jine), jinde);
    EXPECT_EQ(ParametryVetve(), vetev);
    // Without a session nothing is sent.
    TKParametrHromadneAkce bez(nullptr);
    EXPECT_EQ(Parametr(*session), S("A"));
}

// The object's ID takes the place of "%s" as a bound value.
TEST_F(KHromadnaAkceTest, TheCommandRunsOverTheObjectsId)
{
    const QString id = Hodnota(S("INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (DEJ_CIS_ID(), "
                                 "'OBSUOR', 'Dávka') RETURNING ID_OBJCT"));
    EXPECT_EQ(PrikazSmazaniObjektu, S("Call Delete_objct (%s)"));
    ProvedAkciNadObjektem(*session, PrikazSmazaniObjektu, id);
    EXPECT_EQ(odeslano.value(0), S("Call Delete_objct (:Id)"));
    EXPECT_EQ(Hodnota(S("SELECT count(*) FROM TOBJCT WHERE ID_OBJCT = ") + id), S("0"));
    EXPECT_THROW(ProvedAkciNadObjektem(*session, S("Call Delete_objct (%s)"), S("1) OR (1")), ELumraValidValue);
}

} // namespace
