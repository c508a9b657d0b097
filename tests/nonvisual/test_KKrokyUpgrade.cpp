// The run of a branch's upgrade steps in order on the test server: a step
// that fails in the middle of the list is rolled back whole, the steps
// before it stay done and recorded, the steps after it wait, and the branch
// stays usable at the data version of its last good step.
#include "common/TestBranch.h"
#include "common/TestServer.h"
#include "kernel/KernelTestSql.h"
#include "nonvisual/framework/KKrokyUpgrade.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/support/PrihlaseniVetve.h"
#include "nonvisual/support/RecordingUser.h"

#include <gtest/gtest.h>

namespace {

class KKrokyUpgrade : public ::testing::Test {
protected:
    void SetUp() override
    {
        interaction = test::SkriptovanaInterakce(context);
        admin = vetev.Admin();
        ASSERT_NO_FATAL_FAILURE(test::PripravSuperuzivatele(admin));
        session = test::NoveSpojeni(db.ServerName());
        session->SetUserLumra(new TRecordingUser(session.get()));
        session->SetApplication(vetev.Application());
        session->SetConnected(true);
        ASSERT_TRUE(session->Connected());
    }

    QString Sql(const char* dotaz) const { return test::SqlValue(admin, dotaz); }
    // Empty: not run; 0 done; above 0 the failure's code.
    QString Provedeni(int id) const
    {
        return test::SqlValue(admin, "SELECT coalesce(EXEC_TARGET_UPGRA::text, '') FROM TUPGRA WHERE ID_UPGRA = $1",
            {id});
    }
    QString VerzeDat() const { return Sql("SELECT GLINF_GetString('LUMRAVIA', 'LAST_UPGRA', '')"); }
    bool Funkce(const char* jmeno) const
    {
        return test::SqlValue(admin, "SELECT to_regproc($1) IS NOT NULL", {QString::fromLatin1(jmeno)}) == u"t";
    }

    TScopedAppContext context;
    TScriptedUserInteraction* interaction = nullptr;
    test::TTestDatabase db;
    test::TLumraBranch vetev{db};
    cdp_t admin = nullptr;
    std::unique_ptr<TKSQLConnection> session;
};

// Four steps above the branch's version; the third changes things, then
// raises its own Czech message.
TEST_F(KKrokyUpgrade, AFailingStepInTheMiddleLeavesNothingAndStopsTheRest)
{
    const QString pred = VerzeDat();
    const std::pair<int, const char*> kroky[] = {
        {90001, "CREATE FUNCTION Zk_Krok_Jedna() RETURNS integer LANGUAGE sql AS 'SELECT 1'"},
        {90002, "INSERT INTO TGLINF (SEKCE_GLINF, PROMENNA_GLINF, HODNOTA_GLINF) VALUES ('LUMRAVIA', 'ZK_KROK', 'dva')"},
        {90003, "CREATE FUNCTION Zk_Krok_Tri() RETURNS integer LANGUAGE sql AS 'SELECT 3'; "
                "UPDATE TGLINF SET HODNOTA_GLINF = 'tři' WHERE PROMENNA_GLINF = 'ZK_KROK'; "
                "DO $d$ BEGIN RAISE EXCEPTION 'Tabulka TZKOUS nemá sloupec NAZEV_ZKOUS.'; END $d$"},
        {90004, "CREATE FUNCTION Zk_Krok_Ctyri() RETURNS integer LANGUAGE sql AS 'SELECT 4'"},
    };
    for (const auto& [id, prikaz] : kroky)
        ASSERT_FALSE(test::Sql(admin, "INSERT INTO TUPGRA (ID_UPGRA, COMMAND_UPGRA) VALUES ($1, $2)",
            {id, QString::fromUtf8(prikaz)}))
            << admin->ServerMessage.toStdString();

    const TKBehKroku beh = ProvedKrokyUpgrade(*session);
    EXPECT_EQ(beh.VerzePred, pred.toInt());
    EXPECT_EQ(beh.Provedeno, 2);
    EXPECT_EQ(beh.NeuspesnyKrok, 90003);
    EXPECT_EQ(beh.Chyba, "Krok 90003 se nepodařil: Tabulka TZKOUS nemá sloupec NAZEV_ZKOUS.");
    EXPECT_EQ(beh.VerzePo, 90002);

    // The steps before it stay applied and recorded.
    EXPECT_EQ(Provedeni(90001), "0");
    EXPECT_EQ(Provedeni(90002), "0");
    EXPECT_TRUE(Funkce("zk_krok_jedna"));
    // The failing one leaves nothing but its error's code.
    EXPECT_GT(Provedeni(90003).toInt(), 0);
    EXPECT_FALSE(Funkce("zk_krok_tri"));
    EXPECT_EQ(Sql("SELECT HODNOTA_GLINF FROM TGLINF WHERE PROMENNA_GLINF = 'ZK_KROK'"), "dva");
    // The later ones did not run.
    EXPECT_EQ(Provedeni(90004), "");
    EXPECT_FALSE(Funkce("zk_krok_ctyri"));
    EXPECT_EQ(VerzeDat(), "90002");

    // The branch is usable: a user logs in and reads it.
    const QString login = vetev.CreateUser(QStringLiteral("zkkrok"), QStringLiteral("Heslo-zkousky-1"));
    std::unique_ptr<TKSQLConnection> uzivatel =
        test::NoveSpojeni(db.ServerName(), login, QStringLiteral("Heslo-zkousky-1"));
    uzivatel->SetUserLumra(new TRecordingUser(uzivatel.get()));
    uzivatel->SetApplication(vetev.Application());
    uzivatel->SetConnected(true);
    ASSERT_TRUE(uzivatel->Connected());
    EXPECT_EQ(uzivatel->DejPromennouStr(QStringLiteral("LUMRAVIA"), QStringLiteral("LAST_UPGRA")), "90002");
    uzivatel->SetConnected(false);

    // Mended, the run goes on from the failed step to the end.
    ASSERT_FALSE(test::Sql(admin, "UPDATE TUPGRA SET COMMAND_UPGRA = 'CREATE FUNCTION Zk_Krok_Tri() RETURNS integer "
                                  "LANGUAGE sql AS ''SELECT 3''' WHERE ID_UPGRA = 90003"));
    const TKBehKroku znovu = ProvedKrokyUpgrade(*session);
    EXPECT_EQ(znovu.Provedeno, 2);
    EXPECT_EQ(znovu.NeuspesnyKrok, 0);
    EXPECT_EQ(znovu.Chyba, "");
    EXPECT_EQ(znovu.VerzePred, 90002);
    EXPECT_EQ(znovu.VerzePo, 90004);
    EXPECT_TRUE(Funkce("zk_krok_ctyri"));
    EXPECT_EQ(Provedeni(90003), "0");
}

// A run with nothing to do changes nothing; a disabled step is passed by.
TEST_F(KKrokyUpgrade, NothingToDoOrADisabledStep)
{
    const int pred = VerzeDat().toInt();
    const TKBehKroku nic = ProvedKrokyUpgrade(*session);
    EXPECT_EQ(nic.Provedeno, 0);
    EXPECT_EQ(nic.NeuspesnyKrok, 0);
    EXPECT_EQ(nic.VerzePred, pred);
    EXPECT_EQ(nic.VerzePo, pred);

    ASSERT_FALSE(test::Sql(admin, "INSERT INTO TUPGRA (ID_UPGRA, ENABLED_UPGRA, COMMAND_UPGRA) VALUES (90001, false, "
                                  "'SELECT 1 / 0'), (90002, true, 'SELECT 1')"));
    const TKBehKroku beh = ProvedKrokyUpgrade(*session);
    EXPECT_EQ(beh.Provedeno, 1);
    EXPECT_EQ(beh.NeuspesnyKrok, 0);
    EXPECT_EQ(beh.VerzePo, 90002);
    EXPECT_EQ(Provedeni(90001), "");
}

} // namespace
