/*
 * Checks the window that tells who is logged in, first through the free functions it relies on and
 * then as a whole on a live session. The first three tests pin the limits of the uptime text, the
 * version test and the clock comparison. The last one activates a real window, swaps its clock and
 * shows it a hand-made old server, so those same limits appear as tooltips and red labels. Its
 * steps share one window and must stay in order.
 */
#include "app/shell/monitoring/FrmKdoPrihlasen.h"
#include "app/shell/monitoring/KKdoPrihlasen.h"
#include "app/shell/support/SpravaVetveFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

using KdoPrihlasenTest = SpravaVetveTest;

// Zero days, hours and minutes are left out while seconds stay, so 3600 gives "1 hodin 0 sekund".
// 90061 is 86400 + 3600 + 60 + 1 and shows all four parts. The trailing space belongs to the text.
TEST(KKdoPrihlasen, UptimeTexts)
{
    const struct {
        int Sekundy;
        const char* Text;
    } pripady[] = {
        {0, "Databáze beží 0 sekund "},
        {59, "Databáze beží 59 sekund "},
        {60, "Databáze beží 1 minut 0 sekund "},
        {3599, "Databáze beží 59 minut 59 sekund "},
        {3600, "Databáze beží 1 hodin 0 sekund "},
        {86399, "Databáze beží 23 hodin 59 minut 59 sekund "},
        {86400, "Databáze beží 1 dní 0 sekund "},
        {90061, "Databáze beží 1 dní 1 hodin 1 minut 1 sekund "},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(TextBehuDatabaze(p.Sekundy), QString::fromUtf8(p.Text)) << p.Sekundy;
}

TEST(KKdoPrihlasen, OnlyServersAfter8_1_3_45TellTheirUptime)
{
    // Two decimal digits per part after the first: 8·1000000 + 1·10000 + 3·100 + 45. The limit
    // itself still counts as not knowing the uptime.
    EXPECT_EQ(VerzeServeru(8, 1, 3, 45), 8010345);
    EXPECT_FALSE(ZnaBehDatabaze(VerzeServeru(8, 1, 3, 45)));
    EXPECT_TRUE(ZnaBehDatabaze(VerzeServeru(8, 1, 3, 46)));
    // PostgreSQL 15.18 reads as 15.0.18.0.
    EXPECT_TRUE(ZnaBehDatabaze(VerzeServeru(15, 0, 18, 0)));
}

TEST(KKdoPrihlasen, ClocksMoreThanAMinuteApart)
{
    const QDateTime ted(QDate(2026, 12, 19), QTime(10, 0, 0));
    // Exactly 60 seconds is tolerated in both directions; one millisecond more is not.
    EXPECT_FALSE(HodinyNesouhlasi(ted, ted.addSecs(60)));
    EXPECT_FALSE(HodinyNesouhlasi(ted, ted.addSecs(-60)));
    EXPECT_TRUE(HodinyNesouhlasi(ted, ted.addMSecs(60001)));
    EXPECT_TRUE(HodinyNesouhlasi(ted, ted.addSecs(-61)));
}

TEST_F(KdoPrihlasenTest, TheSessionWithTheServersClockAndUptime)
{
    TFormKdoPrihlasen okno(nullptr, *session);
    EXPECT_EQ(okno.windowTitle(), QStringLiteral("Lumravia - Kdo je přihlášen"));
    EXPECT_EQ(okno.HelpKeyword(), QStringLiteral("K_UsporadaniNapoved_H#INFO_KDO_PRIHLASEN"));
    okno.FormActivate();
    EXPECT_TRUE(okno.LblHodnota(QStringLiteral("LblVetev"))->text().startsWith(Branch->Application() + QStringLiteral(", ")));
    QLabel* login = okno.LblHodnota(QStringLiteral("LblLogin"));
    EXPECT_TRUE(login->text().startsWith(session->LoginName() + QStringLiteral(" ["))) << login->text().toStdString();
    EXPECT_TRUE(login->toolTip().contains(QStringLiteral(", IdUserLumra:"))) << login->toolTip().toStdString();
    EXPECT_EQ(okno.LblHodnota(QStringLiteral("LblServer"))->text(), session->ServerName());
    // The test server started moments ago, so seconds or minutes.
    EXPECT_TRUE(okno.GrpServer()->toolTip().startsWith(QStringLiteral("Databáze beží ")));
    EXPECT_TRUE(okno.GrpServer()->toolTip().endsWith(QStringLiteral(" sekund ")));
    // The same machine's clocks agree.
    EXPECT_TRUE(okno.LblHodnota(QStringLiteral("LblCasServeru"))->styleSheet().isEmpty());

    // A workstation clock two minutes ahead shows both in red.
    okno.Hodiny = [] { return QDateTime::currentDateTime().addSecs(120); };
    // Activated again so that the labels are worked out with the replaced clock; 120 seconds is
    // past the 60-second tolerance.
    okno.FormActivate();
    EXPECT_EQ(okno.LblHodnota(QStringLiteral("LblCasServeru"))->styleSheet(), QStringLiteral("color: red;"));
    EXPECT_EQ(okno.LblHodnota(QStringLiteral("LblCasPocitace"))->styleSheet(), QStringLiteral("color: red;"));

    // An old server tells no uptime.
    TKInfoPrihlaseni stary;
    // The highest version that ZnaBehDatabaze refuses, so the 100 seconds must be ignored and the
    // tooltip left by the earlier activation cleared.
    stary.VerzeServeru = 8010345;
    stary.SekundBehu = 100;
    okno.Zobraz(stary, QDateTime::currentDateTime());
    EXPECT_TRUE(okno.GrpServer()->toolTip().isEmpty());
}
