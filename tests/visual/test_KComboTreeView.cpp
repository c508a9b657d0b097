// The combo whose drop-down is a tree on the same form: where the tree
// opens, how picking a node closes it, and what the combo reports.
#include "visual/controls/KComboTreeView.h"
#include "visual/support/VisualFixture.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

// The fixture sets a combo and its tree side by side on one form, both children of that form, so
// their geometries share one coordinate system and can be compared directly. The tree holds three
// top-level nodes, numbered from 0: Doklady, Faktury, Sklad.
class KComboTreeViewTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        form.resize(400, 400);
        combo = new TKComboTreeView(&form);
        combo->setGeometry(50, 200, 200, 22);
        tree = new TKTreeVsechnyTridy(&form);
        tree->setGeometry(0, 0, 150, 120);
        tree->hide();
        for (const char* nadpis : {"Doklady", "Faktury", "Sklad"}) {
            auto* uzel = new TKTreeNodePopisTridy;
            uzel->SetText(QString::fromUtf8(nadpis));
            tree->addTopLevelItem(uzel);
        }
        // Reports are logged by node text, with a dash for a null node, so a report of "nothing
        // selected" would still show up in the list.
        combo->OnChangeNode = [this](TKComboTreeView*, TKWTreeNode* uzel) {
            zmeny << (uzel ? uzel->Text() : QStringLiteral("-"));
        };
        combo->SetTreeView(tree);
        form.show();
        // The clicks below need real item rectangles and visibility, so a test does not start
        // before the window is on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // The rectangle of an item is in viewport coordinates, so the click goes to the viewport and
    // not to the tree itself. The tree must be open for this.
    void Klikni(int radek)
    {
        const QRect r = tree->visualItemRect(tree->TopItem(radek));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
    }

    QWidget form;
    TKComboTreeView* combo = nullptr;
    TKTreeVsechnyTridy* tree = nullptr;
    QStringList zmeny;
};

TEST_F(KComboTreeViewTest, TreeOpensBelowOrAboveAndAsWideAsAsked)
{
    struct Pripad {
        bool upRoll;
        bool alignTree;
        QRect geometrie;
    };
    // The combo takes up y 200 to 221. Below it the tree starts at 200 + 22 + 1 = 223; above it,
    // at 200 - 120 = 80. With AlignTree the width is the combo's 200 instead of the tree's own
    // 150.
    for (const Pripad& p : {Pripad{false, false, {50, 223, 150, 120}}, Pripad{true, false, {50, 80, 150, 120}},
                            Pripad{false, true, {50, 223, 200, 120}}}) {
        SCOPED_TRACE(testing::Message() << p.upRoll << p.alignTree);
        // Opening may change the width, so every case starts again from 150 x 120.
        tree->resize(150, 120);
        combo->UpRoll = p.upRoll;
        combo->AlignTree = p.alignTree;
        QTest::mouseClick(combo->Tlacitko(), Qt::LeftButton);
        EXPECT_TRUE(tree->isVisible());
        EXPECT_EQ(tree->geometry(), p.geometrie);
        // The button closes it again.
        QTest::mouseClick(combo->Tlacitko(), Qt::LeftButton);
        EXPECT_FALSE(tree->isVisible());
    }
    EXPECT_EQ(combo->height(), TKComboTreeView::Vyska);
    EXPECT_EQ(combo->Tlacitko()->geometry(), QRect(181, 2, 17, 18));
    EXPECT_EQ(combo->Popis()->geometry(), QRect(25, 3, 152, 16));
}

TEST_F(KComboTreeViewTest, PickingANodeShowsItAndReportsItOnce)
{
    // Opening and leaving without a pick shows nothing, though the focused
    // tree has a current node.
    combo->DropDown();
    combo->CloseUp();
    EXPECT_EQ(combo->Popis()->text(), QString());
    EXPECT_TRUE(zmeny.isEmpty());

    combo->DropDown();
    Klikni(1);
    EXPECT_FALSE(tree->isVisible());
    EXPECT_EQ(combo->Popis()->text(), QStringLiteral(" Faktury"));
    EXPECT_EQ(combo->GetSelected(), tree->TopItem(1));
    // Picking the node that is already shown closes the tree but adds no report: Faktury stands
    // once in the list checked at the end.
    combo->DropDown();
    Klikni(1);
    combo->DropDown();
    // The arrow key moves from Faktury to Sklad while the tree stays open; Return is what makes
    // the pick.
    QTest::keyClick(tree, Qt::Key_Down);
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_FALSE(tree->isVisible());
    EXPECT_EQ(combo->Popis()->text(), QStringLiteral(" Sklad"));
    // A selection made from code is reported just like one made by the user.
    combo->SelectNode(tree->TopItem(0));
    EXPECT_EQ(zmeny, (QStringList{"Faktury", "Sklad", "Doklady"}));
}

TEST_F(KComboTreeViewTest, AnotherTreeIsAttachedAndTheOldOneNoLongerClosesTheCombo)
{
    EXPECT_EQ(tree->Combo(), combo);
    TKWTreeView jiny(&form);
    jiny.hide();
    combo->SetTreeView(&jiny);
    EXPECT_EQ(tree->Combo(), nullptr);
    EXPECT_EQ(jiny.Combo(), combo);
    // The old tree is shown directly, not through the combo, and a click on its node must neither
    // hide it nor reach the log.
    tree->show();
    Klikni(2);
    EXPECT_TRUE(tree->isVisible());
    EXPECT_TRUE(zmeny.isEmpty());
    // The new tree has no node selected: the combo is empty.
    EXPECT_EQ(combo->Popis()->text(), QString());
    // The second tree is a local object, so it is detached before it goes out of scope. With no
    // tree attached, SelectNode reports nothing.
    combo->SetTreeView(nullptr);
    EXPECT_EQ(jiny.Combo(), nullptr);
    combo->SelectNode(tree->TopItem(0));
    EXPECT_TRUE(zmeny.isEmpty());
}

} // namespace
