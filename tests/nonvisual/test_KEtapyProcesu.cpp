/*
 * Checks which stages and scenarios are offered for a class or a process, and when a stage or a
 * whole process is due. The set-up writes stages, their classes, one scenario and the transitions
 * of process 91007 once, and the tests read them through the session. With a process given, the
 * offer and the durations come from its transitions; without one, from the stages of the class.
 * Deadlines are compared as seconds from a start moment, and malformed IDs must raise an
 * exception.
 */
#include "nonvisual/model/KEtapyProcesu.h"
#include "common/Utf8.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/support/DatObjektFixture.h"

#include <gtest/gtest.h>

namespace {

using test::S;

// Stages 1 "Návrh" (an hour), 2 "Schváleno" (no duration), 3 "Zamítnuto"
// of the classes; a process 91007 in stage 1 whose service passes to 2
// (ten minutes) or 3 (no duration); scenarios of the document class.
class KEtapyProcesuTest : public DatObjektFixture {
protected:
    static void SetUpTestSuite()
    {
        DatObjektFixture::SetUpTestSuite();
        // The third transition leads from stage 2, so it must not count while the process stands
        // in stage 1. A fatal failure inside the helper stops the set-up here.
        ASSERT_NO_FATAL_FAILURE(test::PgPrikazy(
            Admin, S("INSERT INTO TSTAGE (ID_STAGE, NAME_STAGE, DURAT_SEC_STAGE) VALUES (1, 'Návrh', 3600), "
                     "(2, 'Schváleno', NULL), (3, 'Zamítnuto', 7200); "
                     "INSERT INTO TSTGCL (ID_STAGE_STGCL, CLASS_STGCL) VALUES (1, 'OBDO'), (2, 'OBDO'), (3, 'OB\"K'); "
                     "INSERT INTO TSCENA (ID_SCENA, CLASS_SCENA, NAZEV_SCENA, DURAT_SEC_SCENA, "
                     "FIRST_STG_DURAT_SEC_SCENA) VALUES (10, 'OBDO', 'Schválení dokladu', 86400, 1800); "
                     "UPDATE TOBJCT SET ID_STAGE_OBJCT = 1 WHERE ID_OBJCT = 91007; "
                     "INSERT INTO TSERVO (ID_SERVO, OWNERID_SERVO, SCLASS_SERVO) VALUES (900001, 91007, 'PRO'); "
                     "INSERT INTO TRLTMP (ID_RLTMP, SERVOID_RLTMP, PREVSTAGEID_RLTMP, NEXTSTAGEID_RLTMP, "
                     "DEF_DURAT_SEC_RLTMP) VALUES (1, 900001, 1, 2, 600), (2, 900001, 1, 3, NULL), "
                     "(3, 900001, 2, 3, 5)")));
    }

    // Joins ID and name in the order returned, so a comparison checks the order too.
    static QString Etapy(const std::vector<TEtapa>& etapy)
    {
        QStringList texty;
        for (const TEtapa& e : etapy)
            texty << e.Id + u':' + e.Nazev;
        return texty.join(u',');
    }
    // Seconds from the moment to the deadline, whole.
    static int Sekund(TDateTime od, TDateTime termin) { return int(std::lround((termin - od) * 86400.0)); }
};

TEST_F(KEtapyProcesuTest, TheClassesStagesAProcessesNextStagesAndTheScenarios)
{
    EXPECT_EQ(Etapy(EtapyProcesu(*session, k_EtapyProcesu, S("OBDO"), QString())), S("1:Návrh,2:Schváleno"));
    // A quote in the code is a value.
    EXPECT_EQ(Etapy(EtapyProcesu(*session, k_EtapyProcesu, S("OB\"K"), QString())), S("3:Zamítnuto"));
    // Stage 1 itself is not offered, only where it leads. Stage 3 appears although it is not
    // assigned to class OBDO, because the transitions decide.
    EXPECT_EQ(Etapy(EtapyProcesu(*session, k_EtapyProcesu, S("OBDO"), S("91007"))), S("2:Schváleno,3:Zamítnuto"));
    EXPECT_EQ(Etapy(EtapyProcesu(*session, k_ScenareProcesu, S("OBDO"), S("91007"))), S("10:Schválení dokladu"));
    EXPECT_EQ(Etapy(EtapyProcesu(*session, k_ScenareProcesu, S("OBKO"), QString())), QString());
}

TEST_F(KEtapyProcesuTest, TheDeadlinesComeFromTheDurations)
{
    // For the process, stage 2 takes the 600 seconds of its transition, and stage 3 has none
    // there, so it gives 0 and not the stage's own 7200. The scenario gives its first stage's
    // 1800, not the 86400 of the whole process.
    const struct {
        TComboETdruh Druh;
        const char* Id;
        const char* Proces;
        int Etapa;
    } pripady[] = {
        {k_EtapyProcesu, "1", "", 3600}, {k_EtapyProcesu, "2", "", 0}, {k_EtapyProcesu, "", "", 0},
        {k_EtapyProcesu, "2", "91007", 600}, {k_EtapyProcesu, "3", "91007", 0}, {k_ScenareProcesu, "10", "91007", 1800},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.Id) + " " + p.Proces);
        // The same server moment serves as the start and as the base of the difference, so the
        // time the call takes does not enter the result; two seconds are allowed either way.
        const TDateTime ted = session->DejCasServeru();
        const int sekund = Sekund(ted, KonecEtapy(*session, p.Druh, QString::fromLatin1(p.Id),
                                                  QString::fromLatin1(p.Proces), ted));
        EXPECT_GE(sekund, p.Etapa - 2);
        EXPECT_LE(sekund, p.Etapa + 2);
    }
    const TDateTime ted = session->DejCasServeru();
    EXPECT_NEAR(Sekund(ted, KonecProcesu(*session, S("10"), ted)), 86400, 2);
    // Without a scenario there is no duration, and the start comes back unchanged.
    EXPECT_EQ(KonecProcesu(*session, QString(), ted), ted);
}

TEST_F(KEtapyProcesuTest, AnIdThatIsNoIdIsRefused)
{
    // A number followed by anything else is refused as a whole, for the process as well as for the
    // stage and the scenario, rather than being cut to its leading digits.
    EXPECT_THROW(EtapyProcesu(*session, k_EtapyProcesu, S("OBDO"), S("91007 OR true")), ELumraValidValue);
    EXPECT_THROW(KonecEtapy(*session, k_EtapyProcesu, S("x"), QString(), 0), ELumraValidValue);
    EXPECT_THROW(KonecEtapy(*session, k_EtapyProcesu, S("2"), S("9100x"), 0), ELumraValidValue);
    EXPECT_THROW(KonecProcesu(*session, S("1,0"), 0), ELumraValidValue);
}

} // namespace
