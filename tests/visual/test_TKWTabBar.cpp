#include "visual/filters/TKWTabBar.h"

#include "platform/widgets/TCustomImageList.h"
#include "visual/support/VisualFixture.h"

#include <QPixmap>
#include <QTest>

namespace {

// A bar 200 x 300 with three sections and an image list of 16 x 16.
class TKWTabBarTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        QPixmap obraz(16, 16);
        obraz.fill(Qt::red);
        obrazky.Add(QIcon(obraz));
        bar.resize(200, 300);
        bar.SetImages(&obrazky);
        for (int i = 0; i < 3; ++i) {
            sekce[i] = new TKWTabSection(&bar);
            sekce[i]->SetCaption(QStringLiteral("Sekce %1").arg(i));
            sekce[i]->SetImageIndex(0);
            sekce[i]->OnClickIcon = [this, i](TKWTabSection*) { ikony << i; };
        }
        bar.show();
    }
    QPoint StredTabu(int i) const { return bar.TabRect(i).center() + QPoint(40, 0); }
    QPoint Ikona(int i) const { return bar.IconRect(sekce[i]).center(); }

    TCustomImageList obrazky;
    TKWTabBar bar;
    TKWTabSection* sekce[3] = {};
    QList<int> ikony;
};

TEST_F(TKWTabBarTest, NoSectionIsShownUntilTheOwnerActivatesOne)
{
    EXPECT_EQ(bar.ActiveSection(), nullptr);
    bar.SetActiveSection(sekce[0]);
    EXPECT_EQ(bar.ActiveSection(), sekce[0]);
    EXPECT_TRUE(sekce[0]->isVisible());
    EXPECT_FALSE(sekce[1]->isVisible());
}

TEST_F(TKWTabBarTest, TabsBeforeTheActiveStackAtTheTopTheRestAtTheBottom)
{
    bar.SetActiveSection(sekce[1]);
    const int t = bar.TabHeight();
    EXPECT_EQ(bar.TabRect(0), QRect(QPoint(2, 1), QPoint(198, t)));
    EXPECT_EQ(bar.TabRect(1), QRect(QPoint(2, t + 1), QPoint(198, 2 * t)));
    EXPECT_EQ(bar.TabRect(2), QRect(QPoint(2, 300 - t - 1), QPoint(198, 300 - 2)));
    EXPECT_EQ(bar.ContentRect(), QRect(QPoint(1, 2 * t), QPoint(198, 300 - t - 1)));
    EXPECT_EQ(sekce[1]->geometry(), bar.ContentRect());
    EXPECT_TRUE(bar.TabRect(3).isNull());
    EXPECT_TRUE(bar.TabRect(-1).isNull());
}

TEST_F(TKWTabBarTest, OutOfRangeSizesAreIgnored)
{
    bar.SetTabHeight(51);
    bar.SetFrameWidth(11);
    EXPECT_EQ(bar.TabHeight(), 20);
    EXPECT_EQ(bar.FrameWidth(), 1);
    bar.SetTabHeight(50);
    bar.SetFrameWidth(10);
    EXPECT_EQ(bar.TabHeight(), 50);
    EXPECT_EQ(bar.FrameWidth(), 10);
}

TEST_F(TKWTabBarTest, IconClickFiresTheEventAndKeepsTheSection)
{
    bar.SetActiveSection(sekce[0]);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, Ikona(2));
    EXPECT_EQ(ikony, QList<int>{2});
    EXPECT_EQ(bar.ActiveSection(), sekce[0]);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, StredTabu(2));
    EXPECT_EQ(bar.ActiveSection(), sekce[2]);
    EXPECT_EQ(ikony, QList<int>{2});
}

TEST_F(TKWTabBarTest, ADisabledSectionNeitherOpensNorFiresItsIcon)
{
    bar.SetActiveSection(sekce[0]);
    sekce[1]->SetEnabledSection(false);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, Ikona(1));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, StredTabu(1));
    EXPECT_TRUE(ikony.isEmpty());
    EXPECT_EQ(bar.ActiveSection(), sekce[0]);
}

TEST_F(TKWTabBarTest, KeysWalkRoundSkippingDisabledSections)
{
    sekce[2]->SetEnabledSection(false);
    bar.SetActiveSection(sekce[0]);
    bar.setFocus();
    QTest::keyClick(&bar, Qt::Key_Up);
    EXPECT_EQ(bar.ActiveSection(), sekce[1]);
    QTest::keyClick(&bar, Qt::Key_Down);
    EXPECT_EQ(bar.ActiveSection(), sekce[0]);
    QTest::keyClick(&bar, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(bar.ActiveSection(), sekce[1]);
}

TEST_F(TKWTabBarTest, ChangingCanBeRefusedAndChangeIsTold)
{
    bar.SetActiveSection(sekce[0]);
    int zmeny = 0;
    bool povolit = false;
    bar.OnChanging = [&](TKWTabBar*, bool& allow) { allow = povolit; };
    bar.OnChange = [&](TKWTabBar*) { ++zmeny; };
    bar.SetActiveSection(sekce[2]);
    EXPECT_EQ(bar.ActiveSection(), sekce[0]);
    povolit = true;
    bar.SetActiveSection(sekce[2]);
    EXPECT_EQ(bar.ActiveSection(), sekce[2]);
    EXPECT_EQ(zmeny, 1);
}

TEST_F(TKWTabBarTest, TabIndexReordersTheTabs)
{
    sekce[2]->SetTabIndex(0);
    EXPECT_EQ(bar.Sekce(), (std::vector<TKWTabSection*>{sekce[2], sekce[0], sekce[1]}));
    sekce[0]->SetTabIndex(7);
    EXPECT_EQ(sekce[0]->TabIndex(), 1);
}

} // namespace
