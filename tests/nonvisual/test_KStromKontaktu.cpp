// The statements of the contacts tree on the master branch: the listing's
// conditions, a relation's role, a contact's default address and the move
// of an address with the renumbering of both owners.
#include "nonvisual/queries/KStromKontaktu.h"

#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/support/MasterSessionFixture.h"
#include "nonvisual/support/PrihlaseniVetve.h"

#include <gtest/gtest.h>

namespace {

class KStromKontaktuTest : public MasterSessionFixture {
protected:
    static void SetUpTestSuite()
    {
        MasterSessionFixture::SetUpTestSuite();
        test::PgPrikazy(Admin, QStringLiteral(
            "INSERT INTO TOBJCT (ID_OBJCT, TRIDA_OBJCT, NAZEV_OBJCT) VALUES (93001, 'OBSUOR', 'Strom s.r.o.'), "
            "(93002, 'OBSUOS', 'Eva Stromová'); "
            "INSERT INTO TSUBJC (ID_SUBJC) VALUES (93001), (93002); "
            "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
            "VALUES (93101, 141, 93002, 93001, 'OBSUOS', 'OBSUOR')"));
    }
    void SetUp() override
    {
        MasterSessionFixture::SetUp();
        test::PgPrikazy(Admin, QStringLiteral(
            "DELETE FROM TELADR WHERE ID_ELADR BETWEEN 93200 AND 93299; "
            "INSERT INTO TELADR (ID_ELADR, ID_SUBJC_ELADR, TYP_ELADR, ADR_ELADR, PORADI_ELADR) VALUES "
            "(93201, 93001, 'E', 'a@strom.example', 1), (93202, 93001, 'E', 'b@strom.example', 2), "
            "(93203, 93002, 'E', 'eva@strom.example', 1)"));
    }
    // "contact:relation:order" of the address.
    static QString Vlastnik(int id)
    {
        return test::SqlValue(Admin, "SELECT concat_ws(':', coalesce(ID_SUBJC_ELADR::text, '-'), "
                                     "coalesce(ID_VAZBY_ELADR::text, '-'), PORADI_ELADR) FROM TELADR WHERE ID_ELADR = $1",
                              {id});
    }
};

TEST_F(KStromKontaktuTest, TheStatementsAndConditionsOfTheTree)
{
    const struct {
        QString Text;
        const char* Ocekavany;
    } pripady[] = {
        {PodminkaKontaktuStromu(false), R"((TRIDA_OBJCT<>"OBSUDL" AND TRIDA_OBJCT<>"OBSUGR"))"},
        {PodminkaKontaktuStromu(true), R"((TRIDA_OBJCT<>"OBSUGR"))"},
        {PodminkaPribuznychKontaktu(QStringLiteral("OBSUOSXY")),
         R"(((TRIDA_OBJCT<>"OBSUDL" and TRIDA_OBJCT<>"OBSUGR") and (not TRIDA_OBJCT .= "OBSUOS") ))"},
        // A quote in a class code stays inside the literal.
        {PodminkaPribuznychKontaktu(QStringLiteral("OB\" or")),
         R"(((TRIDA_OBJCT<>"OBSUDL" and TRIDA_OBJCT<>"OBSUGR") and (not TRIDA_OBJCT .= "OB"" or") ))"},
        {PodminkaRoliObsahu(), "ID_ROLES_VAZBY in (102,237)"},
        {DotazRoleVazby(QStringLiteral("1")).Sql,
         "SET :Result = (SELECT ID_ROLES_VAZBY from TVAZBY where ID_VAZBY = :<IdVazby)"},
        {DotazVychoziElAdr(QString(), QStringLiteral("1"), QStringLiteral("2")).Sql,
         "CALL Nastav_Id_Dflt_El_Adr(:<IdVazby, :<IdElAdr, :<IdKontakt)"},
        {PrikazVlastnikaElAdr(), "SELECT ID_SUBJC_ELADR, ID_VAZBY_ELADR, TYP_ELADR into :IdSubj, :IdVaz, :TypEA "
                                 "from TELADR where ID_ELADR = :<IdElAdr"},
        {PrikazPresunuElAdr(true),
         "UPDATE TELADR SET ID_SUBJC_ELADR = null, ID_VAZBY_ELADR = :<IdCile where ID_ELADR = :<IdElAdr"},
        {PrikazPresunuElAdr(false),
         "UPDATE TELADR SET ID_SUBJC_ELADR = :<IdCile, ID_VAZBY_ELADR = null where ID_ELADR = :<IdElAdr"},
        {PrikazPoradiElAdr(), "CALL Uprav_Poradi_Eladr(:<IdSubj, :<IdVaz, :<TypEA)"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(p.Text, QString::fromUtf8(p.Ocekavany));
    // The conditions are read by the server as the listing puts them.
    for (int i = 0; i < 5; ++i)
        EXPECT_NO_THROW(session->ProvedSQL(QStringLiteral("SELECT ID_OBJCT FROM TOBJCT, TVAZBY WHERE ID_A_VAZBY = "
                                                          "ID_OBJCT AND ")
                                           + pripady[i].Text))
            << pripady[i].Ocekavany;
}

TEST_F(KStromKontaktuTest, TheRoleOfARelation)
{
    EXPECT_EQ(DejRoliVazby(*session, QStringLiteral("93101")), 141);
    EXPECT_EQ(DejRoliVazby(*session, QString()), 0);
    EXPECT_EQ(DejRoliVazby(*session, QStringLiteral("93999")), 0);
    EXPECT_THROW(DejRoliVazby(*session, QStringLiteral("93101 or true")), ELumraValidValue);
}

// The address chosen goes first and the others follow in their order.
TEST_F(KStromKontaktuTest, TheDefaultAddressOfAContact)
{
    NastavVychoziElAdr(*session, QString(), QStringLiteral("93202"), QStringLiteral("93001"));
    EXPECT_EQ(Vlastnik(93202), QStringLiteral("93001:-:1"));
    EXPECT_EQ(Vlastnik(93201), QStringLiteral("93001:-:2"));
    // Another contact's address is refused by the server.
    EXPECT_THROW(NastavVychoziElAdr(*session, QString(), QStringLiteral("93203"), QStringLiteral("93001")),
                 std::exception);
}

TEST_F(KStromKontaktuTest, AnAddressMovesToAContactAndToARelation)
{
    const std::optional<TKVlastnikElAdr> organizace = NactiVlastnikaElAdr(*session, 93202);
    ASSERT_TRUE(organizace.has_value());
    EXPECT_EQ(organizace->IdSubj, QStringLiteral("93001"));
    EXPECT_EQ(organizace->IdVaz, QString());
    EXPECT_EQ(organizace->Typ, QStringLiteral("E"));
    PresunElAdr(*session, 93202, *organizace, false, QStringLiteral("93002"));
    // Both owners are numbered again by the order the addresses had.
    EXPECT_EQ(Vlastnik(93202), QStringLiteral("93002:-:2"));
    EXPECT_EQ(Vlastnik(93203), QStringLiteral("93002:-:1"));
    EXPECT_EQ(Vlastnik(93201), QStringLiteral("93001:-:1"));
    PresunElAdr(*session, 93203, *NactiVlastnikaElAdr(*session, 93203), false, QStringLiteral("93001"));
    EXPECT_EQ(Vlastnik(93202), QStringLiteral("93002:-:1"));
    EXPECT_EQ(Vlastnik(93203), QStringLiteral("93001:-:2"));

    const std::optional<TKVlastnikElAdr> osoba = NactiVlastnikaElAdr(*session, 93202);
    ASSERT_TRUE(osoba.has_value());
    EXPECT_EQ(osoba->IdSubj, QStringLiteral("93002"));
    PresunElAdr(*session, 93202, *osoba, true, QStringLiteral("93101"));
    EXPECT_EQ(Vlastnik(93202), QStringLiteral("-:93101:1"));
    EXPECT_EQ(NactiVlastnikaElAdr(*session, 93202)->IdVaz, QStringLiteral("93101"));

    // A target that is no ID moves nothing.
    EXPECT_THROW(PresunElAdr(*session, 93201, *organizace, false, QStringLiteral("1 or 1=1")), ELumraValidValue);
    EXPECT_EQ(Vlastnik(93201), QStringLiteral("93001:-:1"));
    EXPECT_FALSE(session->InTransaction());
}

TEST_F(KStromKontaktuTest, AGoneAddressHasNoOwner)
{
    EXPECT_FALSE(NactiVlastnikaElAdr(*session, 93299).has_value());
}

} // namespace
