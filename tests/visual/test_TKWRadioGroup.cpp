/*
 * Checks a radio group whose buttons are built from its item list and whose chosen index, checked
 * button and click event must agree. Changes to the items, index or column count go through the
 * group, which clamps them and rebuilds or rearranges the buttons. Mouse and keyboard input takes
 * the other way, from a button to the index and OnClick, and a group can refuse it. Between
 * ReadState and Loaded the group only stores its values and creates the buttons at the end.
 */
#include "visual/controls/TKWRadioGroup.h"

#include "platform/TStringList.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

class TKWRadioGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fixed size, because the layout test computes its expected rectangles from 300 by 200.
        group.resize(300, 200);
        group.OnClick = [this](TKWCustomRadioGroup*) { ++kliknuti; };
    }

    TKWRadioGroup group;
    int kliknuti = 0;
};

TEST_F(TKWRadioGroupTest, ButtonsFollowTheItems)
{
    group.SetItems({QStringLiteral("Jedna"), QStringLiteral("Dvě"), QStringLiteral("Tři")});
    group.SetItemIndex(2);
    ASSERT_EQ(group.ButtonCount(), 3);
    EXPECT_EQ(group.Button(1)->text(), QStringLiteral("Dvě"));
    EXPECT_TRUE(group.Button(2)->isChecked());
    // Checking the chosen button while the group updates is no click.
    EXPECT_EQ(kliknuti, 0);

    // The list is changed directly, not through SetItems, and the group has to notice. The chosen
    // item 2 is gone, so the choice moves to the new last item, 1.
    group.Items()->Delete(2);
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_EQ(group.ButtonCount(), 2);
    EXPECT_TRUE(group.Button(1)->isChecked());

    group.SetItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    group.SetItemIndex(2);
    group.Items()->Clear();
    EXPECT_EQ(group.ItemIndex(), -1);
    EXPECT_EQ(group.ButtonCount(), 0);
}

TEST_F(TKWRadioGroupTest, ItemIndexAndColumnsAreClamped)
{
    group.SetItems({QStringLiteral("A"), QStringLiteral("B")});
    // Pairs of value set and value expected. With two items 5 becomes the last index, 1, and -7
    // becomes -1, meaning no choice.
    const std::pair<int, int> indexy[] = {{5, 1}, {-7, -1}, {0, 0}};
    for (const auto& [hodnota, ocekavany] : indexy) {
        group.SetItemIndex(hodnota);
        EXPECT_EQ(group.ItemIndex(), ocekavany) << hodnota;
        for (int i = 0; i < group.ButtonCount(); ++i)
            EXPECT_EQ(group.Button(i)->isChecked(), i == ocekavany);
    }
    // Column counts are kept within 1 to 16, both ends included.
    const std::pair<int, int> sloupce[] = {{0, 1}, {20, 16}, {-3, 1}, {16, 16}, {4, 4}};
    for (const auto& [hodnota, ocekavany] : sloupce) {
        group.SetColumns(hodnota);
        EXPECT_EQ(group.Columns(), ocekavany) << hodnota;
    }
}

TEST_F(TKWRadioGroupTest, ButtonsAreLaidOutInColumnsTopToBottom)
{
    QStringList items;
    for (int i = 0; i < 7; ++i)
        items << QStringLiteral("Položka %1").arg(i);
    group.SetItems(items);
    group.SetColumns(3);
    const int vyskaTextu = group.fontMetrics().height();
    // Seven items in three columns need 7 / 3 rounded up, that is 3 rows.
    const int naSloupec = 3;
    const int sirka = (300 - 10) / 3;
    const int volno = 200 - vyskaTextu - 5;
    const int vyska = volno / naSloupec;
    // The pixels left over by the division into rows are halved, so the block of buttons sits in
    // the middle of the free height.
    const int nahore = vyskaTextu + 1 + (volno % naSloupec) / 2;
    int vSloupci[3] = {};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const QRect g = group.Button(i)->geometry();
        EXPECT_EQ(g, QRect((i / naSloupec) * sirka + 8, (i % naSloupec) * vyska + nahore, sirka, vyska));
        // Turns the x position back into a column number. The columns fill from the left, so seven
        // items give 3, 3 and 1.
        ++vSloupci[(g.x() - 8) / sirka];
    }
    EXPECT_EQ(vSloupci[0], 3);
    EXPECT_EQ(vSloupci[1], 3);
    EXPECT_EQ(vSloupci[2], 1);

    // A resize of the shown group lays the buttons out again.
    group.show();
    group.resize(410, 200);
    // The width is now (410 - 10) / 3 = 133, so the last button, in the third column, starts at 2
    // * 133 + 8 = 274.
    EXPECT_EQ(group.Button(6)->geometry().x(), 2 * ((410 - 10) / 3) + 8);
    // Right to left mirrors the columns.
    group.setLayoutDirection(Qt::RightToLeft);
    // Going to one column and back makes the group lay out its buttons under the new direction.
    group.SetColumns(1);
    group.SetColumns(3);
    EXPECT_EQ(group.Button(0)->geometry().x(), group.contentsRect().width() - 8 - (410 - 10) / 3);
}

TEST_F(TKWRadioGroupTest, ClickChoosesTheButtonAndFiresOnClick)
{
    group.SetItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    group.show();
    // The click goes near the left edge, since a QRadioButton reacts only over its indicator and
    // text, not over its whole width.
    QTest::mouseClick(group.Button(1), Qt::LeftButton, {}, QPoint(5, group.Button(1)->height() / 2));
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_EQ(kliknuti, 1);
    // A second click on the chosen button keeps it chosen.
    QTest::mouseClick(group.Button(1), Qt::LeftButton, {}, QPoint(5, group.Button(1)->height() / 2));
    EXPECT_EQ(group.ItemIndex(), 1);
    EXPECT_TRUE(group.Button(1)->isChecked());
}

// A group that refuses changes made by the user.
class TZamcenaSkupina : public TKWRadioGroup {
public:
    using TKWRadioGroup::TKWRadioGroup;
    bool CanModify() const override { return false; }
};

TEST(TKWRadioGroupRefusingTest, ARefusingGroupKeepsItsChoice)
{
    TZamcenaSkupina group;
    group.resize(200, 120);
    group.SetItems({QStringLiteral("A"), QStringLiteral("B")});
    group.SetItemIndex(0);
    int kliknuti = 0;
    group.OnClick = [&](TKWCustomRadioGroup*) { ++kliknuti; };
    group.show();
    QTest::mouseClick(group.Button(1), Qt::LeftButton, {}, QPoint(5, group.Button(1)->height() / 2));
    // The keyboard reaches the button by another path than the mouse, so the refusal is checked
    // for both.
    group.Button(1)->setFocus();
    QTest::keyClick(group.Button(1), Qt::Key_Space);
    EXPECT_EQ(group.ItemIndex(), 0);
    EXPECT_FALSE(group.Button(1)->isChecked());
    EXPECT_EQ(kliknuti, 0);
    // The program may still choose.
    group.SetItemIndex(1);
    EXPECT_TRUE(group.Button(1)->isChecked());
}

TEST(TKWRadioGroupReadingTest, WhileReadingTheIndexIsOnlyStored)
{
    TKWRadioGroup group;
    group.resize(200, 120);
    group.ReadState();
    group.SetItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    group.SetItemIndex(2);
    // No buttons exist yet, so index 2 can be kept but not shown; Loaded creates the buttons and
    // checks the third.
    EXPECT_EQ(group.ButtonCount(), 0);
    group.Loaded();
    ASSERT_EQ(group.ButtonCount(), 3);
    EXPECT_TRUE(group.Button(2)->isChecked());
    // The group is never shown, so isVisible() would be false; isVisibleTo asks whether the button
    // would appear along with the group.
    EXPECT_TRUE(group.Button(2)->isVisibleTo(&group));
}

TEST(TKWRadioGroupEnabledTest, ButtonsFollowTheGroupsEnabledState)
{
    TKWRadioGroup group;
    group.SetItems({QStringLiteral("A"), QStringLiteral("B")});
    group.setEnabled(false);
    EXPECT_FALSE(group.Button(0)->isEnabled());
    group.setEnabled(true);
    EXPECT_TRUE(group.Button(1)->isEnabled());
}

} // namespace
