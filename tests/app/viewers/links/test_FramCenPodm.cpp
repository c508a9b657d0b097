// The price conditions of a link over the demonstration branch: moving a
// condition, the colours by validity, the edit right of the price list
// and of the type-prescription code list, and the type-prescription frame.
#include "app/viewers/dialogs/FramVelCisTypPredpis.h"
#include "app/viewers/links/FramCenPodm.h"
#include "app/viewers/support/ProhlizeceFixture.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TField.h"

#include <QAction>
#include <QLabel>

namespace {

// Drives the price-condition frame against real rows: a test inserts a link with its conditions by
// SQL, signs a user in, loads the link with NactiDetail and triggers the frame's actions.
// VazbaSPodminkami gives a condition the same parameter and order value, so the parameter still
// identifies it once the order has moved. Poradi reads the table back as "parameter:order" pairs,
// which checks what was stored, not what the frame holds. The validity test needs no rows, and the
// last test starts from the code-list frame.
class FramCenPodmTest : public ProhlizeceTest {
protected:
    // A customer's link to a price list with conditions in the orders given.
    static QString VazbaSPodminkami(const QList<int>& poradi)
    {
        // Two one-row subqueries are cross-joined, so one link is inserted; without an OBSUOR or
        // an OBDM object there would be no row and no id. The lowest ids make repeated calls pick
        // the same pair.
        const QString id = Hodnota(
            "INSERT INTO TVAZBY (ID_VAZBY, ID_ROLES_VAZBY, ID_A_VAZBY, ID_B_VAZBY, TRIDA_A_VAZBY, TRIDA_B_VAZBY) "
            "SELECT DEJ_CIS_ID(), 179, a.ID_OBJCT, b.ID_OBJCT, a.TRIDA_OBJCT, b.TRIDA_OBJCT FROM "
            "(SELECT * FROM TOBJCT WHERE TRIDA_OBJCT = 'OBSUOR' ORDER BY ID_OBJCT LIMIT 1) a, "
            "(SELECT * FROM TOBJCT WHERE TRIDA_OBJCT LIKE 'OBDM%' ORDER BY ID_OBJCT LIMIT 1) b RETURNING ID_VAZBY");
        // The second arg() fills both places of %2, so {1, 2, 5} is stored as 1:1, 2:2 and 5:5.
        for (int p : poradi)
            Pg(QStringLiteral("INSERT INTO TPPSPC (ID_VAZBY_PPSPC, PORADI_PPSPC, ID_TPPSC_PPSPC, PARAM_PPSPC) "
                              "VALUES (%1, %2, 1, %2)")
                   .arg(id)
                   .arg(p));
        return id;
    }
    static QString Poradi(const QString& id)
    {
        return Hodnota("SELECT string_agg(PARAM_PPSPC::integer || ':' || PORADI_PPSPC, ' ' ORDER BY PORADI_PPSPC) "
                       "FROM TPPSPC WHERE ID_VAZBY_PPSPC = $1",
                       {id.toLongLong()});
    }
};

TEST_F(FramCenPodmTest, AConditionOutOfItsValidityIsGrey)
{
    const QDate dnes(2026, 6, 15);
    const QDateTime vcera(dnes.addDays(-1), QTime(0, 0));
    const QDateTime zitra(dnes.addDays(1), QTime(0, 0));
    struct TPripad {
        const char* Nazev;
        QDateTime Od, Do;
        bool Sedy;
    };
    // A null date leaves that end open. The last case ends at midnight on 15 June, the start of
    // the tested day, and is still not grey: the end counts as a whole day.
    const TPripad pripady[] = {
        {"valid from tomorrow", zitra, {}, true},
        {"valid until yesterday", {}, vcera, true},
        {"started, no end", vcera, {}, false},
        {"no dates", {}, {}, false},
        {"ends today", vcera, QDateTime(dnes, QTime(0, 0)), false},
    };
    for (const TPripad& p : pripady)
        EXPECT_EQ(JeMimoPlatnost(dnes, p.Od, p.Do), p.Sedy) << p.Nazev;
}

TEST_F(FramCenPodmTest, MovingSwapsTheOrderValuesAndDoesNothingAtTheEnds)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // The gap between 2 and 5 tells a swap from a renumbering: moving 5 up must give 5:2 and 2:5,
    // with no order 3 appearing.
    const QString id = VazbaSPodminkami({1, 2, 5});
    TFrameCenPodm ramec;
    ramec.NactiDetail(id.toLongLong());
    ASSERT_TRUE(ramec.QueCenPodm()->Active());
    EXPECT_FALSE(ramec.ActUp()->isEnabled());
    ramec.ActUp()->trigger();
    EXPECT_EQ(Poradi(id), QStringLiteral("1:1 2:2 5:5"));
    ramec.QueCenPodm()->Last();
    ramec.RefrEnabAkce();
    EXPECT_FALSE(ramec.ActDown()->isEnabled());
    ramec.ActUp()->trigger();
    EXPECT_EQ(Poradi(id), QStringLiteral("1:1 5:2 2:5"));
    // The cursor goes along with the moved condition, so the user can keep moving the same one.
    EXPECT_EQ(ramec.QueCenPodm()->FieldByName(QStringLiteral("PARAM_PPSPC"))->AsInteger(), 5);
    ramec.QueCenPodm()->First();
    ramec.ActDown()->trigger();
    // The order before was 1:1 5:2 2:5, so moving the first row down exchanges orders 1 and 2
    // only.
    EXPECT_EQ(Poradi(id), QStringLiteral("5:1 1:2 2:5"));
    EXPECT_EQ(dialog->Chyby(), QStringList());
}

TEST_F(FramCenPodmTest, ANewConditionGoesToTheEndOfTheList)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    const QString id = VazbaSPodminkami({1});
    TFrameCenPodm ramec;
    ramec.NactiDetail(id.toLongLong());
    ramec.ActNovy()->trigger();
    ASSERT_EQ(ramec.QueCenPodm()->State(), TDataSetState::dsInsert);
    ramec.QueCenPodm()->FieldByName(QStringLiteral("PARAM_PPSPC"))->SetAsInteger(7);
    ramec.ActUlozit()->trigger();
    EXPECT_EQ(ramec.QueCenPodm()->State(), TDataSetState::dsBrowse) << Zpravy().join(u'\n').toStdString();
    // The test fills in the parameter alone; order 2, after the existing 1, is supplied by the
    // save path.
    EXPECT_EQ(Poradi(id), QStringLiteral("1:1 7:2"));
}

TEST_F(FramCenPodmTest, WithoutTheRightToThePriceListNothingChanges)
{
    const QString id = VazbaSPodminkami({1, 2});
    // Side B of the link is the price list, the object whose rights decide about editing here.
    const QString cenik = Hodnota("SELECT ID_B_VAZBY FROM TVAZBY WHERE ID_VAZBY = $1", {id.toLongLong()});
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'R', PRAVA_GRP_OBJCT = 'R' WHERE ID_OBJCT = %1").arg(cenik));
    Prihlas(QStringLiteral("DEMOOBCHODNIK"));
    TFrameCenPodm ramec;
    ramec.NactiDetail(id.toLongLong());
    EXPECT_FALSE(ramec.PravoEditace());
    for (QAction* akce : {ramec.ActNovy(), ramec.ActEdit(), ramec.ActUlozit(), ramec.ActDelete(), ramec.ActUp(),
                          ramec.ActDown()})
        EXPECT_FALSE(akce->isEnabled()) << akce->objectName().toStdString();
    // Without the right to the code list's object the label is plain.
    EXPECT_FALSE(ramec.LzeEditovatCiselnik());
    EXPECT_FALSE(ramec.LbTypovyPredpis()->font().underline());
    // The price list was picked from existing data and VazbaSPodminkami would pick it again, so
    // its rights are opened for later use.
    Pg(QStringLiteral("UPDATE TOBJCT SET PRAVA_OTH_OBJCT = 'RW', PRAVA_GRP_OBJCT = 'RW' WHERE ID_OBJCT = %1").arg(cenik));
}

TEST_F(FramCenPodmTest, NoLinkClosesTheListAndDisablesItsCommands)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    TFrameCenPodm ramec;
    ramec.NactiDetail(VazbaSPodminkami({1}).toLongLong());
    // The list is opened first, so that passing 0 has something to close; a fresh frame would not
    // prove it.
    ramec.NactiDetail(0);
    EXPECT_FALSE(ramec.QueCenPodm()->Active());
    EXPECT_TRUE(ramec.DejIdVazby().isEmpty());
    for (QAction* akce : {ramec.ActNovy(), ramec.ActEdit(), ramec.ActDelete()})
        EXPECT_FALSE(akce->isEnabled());
}

TEST_F(FramCenPodmTest, TheCodeListFrameRemembersTheLastNewPrescription)
{
    Prihlas(QStringLiteral("DEMOSPRAVCE"));
    // The object whose right is the right to the code list.
    const QString objekt = NovyObjekt(QStringLiteral("OBSUOR"), QStringLiteral("Typové cenové podmínky"));
    Pg(QStringLiteral("CALL GLINF_SetString('LUMRAVIA', 'ID_OBJ_PRAVA_TTPPSC', '%1')").arg(objekt));
    TFrameVelCisTypPredpis ramec;
    ramec.Pripojit(0);
    EXPECT_TRUE(ramec.IdPosledniho().isEmpty());
    ramec.ActNovy()->trigger();
    ramec.QueCiselnik()->FieldByName(QStringLiteral("NAZEV_TPPSC"))->SetAsString(QStringLiteral("Množstevní sleva"));
    ramec.ActUlozit()->trigger();
    // The id is converted to a number in the next query, so an empty one must stop the test here.
    ASSERT_FALSE(ramec.IdPosledniho().isEmpty()) << dialog->Chyby().join(u'\n').toStdString();
    EXPECT_EQ(Hodnota("SELECT NAZEV_TPPSC FROM TTPPSC WHERE ID_TPPSC = $1", {ramec.IdPosledniho().toInt()}),
              QStringLiteral("Množstevní sleva"));
    ramec.Odpojit();
    TFrameCenPodm podminky;
    podminky.NactiDetail(VazbaSPodminkami({1}).toLongLong());
    EXPECT_TRUE(podminky.LzeEditovatCiselnik());
    EXPECT_TRUE(podminky.LbTypovyPredpis()->font().underline());
    Pg(QStringLiteral("CALL GLINF_SetString('LUMRAVIA', 'ID_OBJ_PRAVA_TTPPSC', '')"));
}

} // namespace
