/*
 * Checks a bar that turns marked nodes of a folder tree into buttons, stacks as many big ones as
 * its height allows, puts the rest as small ones in a bottom strip and moves those that do not fit
 * there into an overflow menu. The fixture builds the tree first and hands it to the bar last,
 * through Napln, because that step creates the buttons from the height the bar has then. The
 * expected heights follow one sum: 19 for each big button plus 31 for the line, the strip and one
 * pixel. Later tests change the split or the order by height, grip, dropping or the configuration
 * dialog and read the result from the lists of big and small buttons.
 */
#include "visual/bars/TKButtonBar.h"

#include "platform/widgets/TCustomImageList.h"
#include "visual/bars/TButtonBarCfg.h"
#include "visual/support/VisualFixture.h"
#include "visual/trees/TKTreeFolders.h"

#include <QAction>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A folder tree with the fixed nodes Start, InBox, Kontakty, Kalendář,
// Dokumenty and Koš marked for the bar, a mail node that is not, and the
// bar under it (big buttons 20 high, small ones 25 by 25).
class TKButtonBarTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        for (int i = 0; i < 210; ++i)
            obrazky.Put(i, QIcon());
        okno.resize(300, 600);
        strom = new TKTreeFolders(&okno);
        TKFolderTypes druhy;
        // These are the kinds the tree creates. Each gets one node below, but one of the seven is
        // not marked for the bar, so the tests expect six buttons.
        for (int druh : {4, 5, 7, 13, 17, 19, 29})
            druhy.set(druh);
        strom->SetDruhyUzlu(druhy);
        strom->SetImages(&obrazky);
        for (int druh : {4, 5, 7, 13, 17, 19, 29})
            uzly[druh] = Pridej(druh);
        // A node of a kind the tree does not create gets no button.
        Pridej(18);
        panel = new QWidget(&okno);
        bar = new TKButtonBar(&okno);
        // The width of 100 is behind many numbers below: the menu button, 20 wide, starts at 80,
        // which leaves room for three small buttons.
        bar->resize(100, bar->height());
        bar->SetPanel(panel);
        okno.show();
    }

    // Adds a node under rodic, or at the top level without one. The parent or the tree then owns
    // it.
    TKTreeFolderNode* Pridej(int druh, TKTreeFolderNode* rodic = nullptr)
    {
        auto* uzel = new TKTreeFolderNode;
        uzel->SetDruh(static_cast<TKFolderType>(druh));
        if (rodic)
            rodic->addChild(uzel);
        else
            strom->addTopLevelItem(uzel);
        return uzel;
    }

    QStringList Popisky(const std::vector<TKButtonBarItem*>& tlacitka) const
    {
        QStringList result;
        for (const TKButtonBarItem* t : tlacitka)
            result << t->text();
        return result;
    }

    // Fills the bar from a height at which the bar does not grow first.
    void Napln(int vyska)
    {
        // The height must come first, since SetTreeView fills the bar at once from the height it
        // finds.
        bar->SetHeight(vyska);
        bar->SetTreeView(strom);
    }

    // Declared before the window so that it is destroyed after it: the tree inside the window uses
    // these images.
    TCustomImageList obrazky;
    QWidget okno;
    TKTreeFolders* strom = nullptr;
    QWidget* panel = nullptr;
    TKButtonBar* bar = nullptr;
    std::map<int, TKTreeFolderNode*> uzly;
};

TEST_F(TKButtonBarTest, ButtonsStandForTheMarkedNodesOfKindsTheTreeCreates)
{
    uzly[13]->SetFlags(uzly[13]->Flags() | tffShortCut);
    uzly[29]->SetFlags(uzly[29]->Flags() & ~tffEnabled);
    bar->SetShortCutPrefix(QStringLiteral("ActShort"));
    int aktualizace = 0;
    bar->OnItemsUpdated = [&](TKButtonBar*) { ++aktualizace; };
    Napln(1000);
    // Big buttons followed by small ones give the whole order, however the height has split them.
    std::vector<TKButtonBarItem*> vse = bar->BigButtons();
    vse.insert(vse.end(), bar->SmallButtons().begin(), bar->SmallButtons().end());
    EXPECT_EQ(Popisky(vse), (QStringList{QStringLiteral("Start"), QStringLiteral("InBox"), QStringLiteral("Kontakty"),
                                         QStringLiteral("Kalendář"), QStringLiteral("Dokumenty"), QStringLiteral("Koš")}));
    // Tags count on through both groups, from 0 to 5.
    for (size_t i = 0; i < vse.size(); ++i)
        EXPECT_EQ(vse[i]->Tag(), static_cast<int>(i));
    // Only a lower limit: the test does not fix how many updates one filling causes.
    EXPECT_GE(aktualizace, 1);
    // The object name is the prefix, an underscore and the button's position. Only the node marked
    // with tffShortCut gets a menu.
    EXPECT_EQ(vse[2]->objectName(), QStringLiteral("ActShort_2"));
    EXPECT_NE(vse[2]->PopupMenu(), nullptr);
    EXPECT_EQ(vse[1]->PopupMenu(), nullptr);
    // A node without tffEnabled keeps its button, which is merely disabled.
    EXPECT_FALSE(vse[5]->isEnabled());
    EXPECT_TRUE(vse[3]->ShowPanel());
    EXPECT_EQ(vse[3]->FolderType(), 17);
    EXPECT_FALSE(vse[0]->ShowPanel());
}

TEST_F(TKButtonBarTest, BigButtonsStackAndTheBottomStripFollows)
{
    Napln(1000);
    // Tall enough for every button: all six are big.
    ASSERT_EQ(bar->BigButtons().size(), 6u);
    const int cara = bar->Line()->height();
    EXPECT_EQ(cara, 3);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Neighbours overlap by one pixel.
        EXPECT_EQ(bar->BigButtons()[i]->geometry(), QRect(0, cara + i * 19, 100, 20));
    }
    // The last big button starts at 3 + 5·19 = 98 and is 20 high, so the strip begins right below
    // it, at 118. With its 27 pixels the bar is 145 high.
    EXPECT_EQ(bar->BottomPanel()->geometry(), QRect(0, cara + 6 * 19 + 1, 100, 27));
    EXPECT_EQ(bar->height(), 6 * 19 + cara + 27 + 1);
    EXPECT_EQ(bar->MenuButton()->geometry(), QRect(80, 0, 20, 25));
    EXPECT_EQ(bar->MenuButton()->parentWidget(), bar->BottomPanel());
}

TEST_F(TKButtonBarTest, FirstFillGrowsTheBarUnlessItIsOneButtonHigh)
{
    Napln(1000);
    const auto prestav = [this](int vyska) {
        // Switching the bar off discards its buttons, so switching it on again counts as a first
        // fill at the new height.
        bar->SetActive(false);
        bar->SetHeight(vyska);
        bar->SetActive(true);
    };
    // 21 = ButtonHeight + 1: no growth, so no big button fits; fitting stops
    // when no big button is left.
    prestav(21);
    EXPECT_TRUE(bar->BigButtons().empty());
    EXPECT_EQ(bar->SmallButtons().size(), 6u);
    EXPECT_EQ(bar->height(), 3 + 27 + 1);

    // 100 grows by 25 to 125: four big buttons need 4·19 + 31 = 107, five 126.
    prestav(100);
    EXPECT_EQ(bar->BigButtons().size(), 4u);
    EXPECT_EQ(bar->height(), 107);
    // Rebuilding at that height keeps them.
    bar->Prestav();
    // No growth this time: 107 + 25 = 132 would have been enough for five buttons, which need 126.
    EXPECT_EQ(bar->BigButtons().size(), 4u);
    EXPECT_EQ(bar->height(), 107);
    // A height restored from the settings decides how many are big.
    bar->SetHeight(70);
    bar->Prestav();
    // Two buttons need 2·19 + 31 = 69 and fit into 70. Had the bar grown to 95, three would fit,
    // as they need 88.
    EXPECT_EQ(bar->BigButtons().size(), 2u);
}

TEST_F(TKButtonBarTest, SmallButtonsPastTheMenuButtonGoToItsMenu)
{
    Napln(21);
    // Small buttons at 0, 24, 48, 72...; the menu button starts at 80.
    const auto& male = bar->SmallButtons();
    for (size_t j = 0; j < male.size(); ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(male[j]->geometry(), QRect(static_cast<int>(j) * 24, 0, 25, 25));
        // The third button spans 48 to 73 and ends before the menu button at 80; the fourth would
        // reach from 72 to 97 and is hidden.
        EXPECT_EQ(male[j]->isVisibleTo(bar), j < 3);
        EXPECT_EQ(male[j]->toolTip(), male[j]->text());
    }
    const QList<QAction*> polozky = bar->OverflowMenu()->actions();
    QStringList texty;
    for (QAction* a : polozky)
        texty << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texty, (QStringList{QStringLiteral("Kalendář"), QStringLiteral("Dokumenty"), QStringLiteral("Koš"),
                                  QStringLiteral("-"), QStringLiteral("Konfigurace")}));
    // A menu item clicks its button.
    int kliknuto = -1;
    bar->OnBarItemClick = [&](QObject*, TKFolderType druh, bool&) { kliknuto = druh; };
    // The second entry is Dokumenty, whose folder kind is 19, so the handler must see the kind of
    // the hidden button.
    polozky[1]->trigger();
    EXPECT_EQ(kliknuto, 19);

    // A wider bar shows more of them.
    bar->resize(200, bar->height());
    // At width 200 even the last small button, which ends at 120 + 25 = 145, has room, so only the
    // separator and the configuration entry remain in the menu.
    EXPECT_TRUE(male[5]->isVisibleTo(bar));
    texty.clear();
    for (QAction* a : bar->OverflowMenu()->actions())
        texty << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texty, (QStringList{QStringLiteral("-"), QStringLiteral("Konfigurace")}));
}

TEST_F(TKButtonBarTest, ShortcutButtonLendsItsOwnMenuToTheOverflowMenu)
{
    uzly[29]->SetFlags(uzly[29]->Flags() | tffShortCut);
    Napln(21);
    TKButtonBarItem* kos = bar->SmallButtons().back();
    ASSERT_NE(kos->PopupMenu(), nullptr);
    kos->PopupMenu()->addAction(QStringLiteral("Vysypat"));
    // The layout is run again so that the overflow menu is rebuilt with the entry just added to
    // the button's own menu.
    bar->Rozvrhni();
    // Koš is the third button that does not fit, after Kalendář and Dokumenty. Its entry opens the
    // very menu of the button, not a copy.
    QAction* vlastni = bar->OverflowMenu()->actions().at(2);
    EXPECT_EQ(vlastni->menu(), kos->PopupMenu());
    EXPECT_EQ(vlastni->text(), QStringLiteral("Koš"));
    // Rebuilding takes it back rather than freeing it.
    bar->Rozvrhni();
    bar->Rozvrhni();
    EXPECT_EQ(kos->PopupMenu()->actions().size(), 1);
}

TEST_F(TKButtonBarTest, GripMovesButtonsOnlyOnFastDrags)
{
    Napln(1000);
    // Two big buttons fewer leave room for the grip to move the split both ways.
    bar->JednoVelkeMene();
    bar->JednoVelkeMene();
    ASSERT_EQ(bar->BigButtons().size(), 4u);
    TKScrollLine* cara = bar->Line();
    EXPECT_EQ(cara->cursor().shape(), Qt::SplitVCursor);
    QTest::mousePress(cara, Qt::LeftButton, {}, QPoint(10, 1));
    EXPECT_TRUE(cara->Sleduje());
    // Tick takes a global position, so the start of the drag is converted from the line's own
    // coordinates.
    const int y0 = cara->mapToGlobal(QPoint(10, 1)).y();
    struct Krok {
        int Posun; // pointer movement up within one tick
        size_t Velkych;
    };
    // A tick has to move by more than 10 pixels to count: 10 changes nothing, 11 adds a big
    // button. The distance does not multiply the effect, as 30 or 40 pixels still move just one.
    const Krok kroky[] = {{10, 4}, {-10, 4}, {11, 5}, {-11, 4}, {-30, 3}, {40, 4}};
    int y = y0;
    for (const Krok& k : kroky) {
        // Screen coordinates grow downwards, so a movement up lowers y. The position carries over
        // between steps because Delta is measured from the previous tick.
        y -= k.Posun;
        cara->Tick(y);
        EXPECT_EQ(cara->Delta(), k.Posun);
        EXPECT_EQ(bar->BigButtons().size(), k.Velkych) << k.Posun;
        EXPECT_EQ(bar->height(), static_cast<int>(k.Velkych) * 19 + 31);
    }
    QTest::mouseRelease(cara, Qt::LeftButton, {}, QPoint(10, 1));
    EXPECT_FALSE(cara->Sleduje());
}

TEST_F(TKButtonBarTest, ButtonSelectsItsFolderAndShowsThePanel)
{
    // The subfolder gets a child of its own so that it could be expanded; the click must open only
    // the button's node and leave this one closed.
    auto* podslozka = Pridej(3, uzly[19]);
    Pridej(3, podslozka);
    // An open branch elsewhere in the tree, there to show that the click collapses it.
    uzly[13]->addChild(new TKTreeFolderNode);
    uzly[13]->setExpanded(true);
    Napln(1000);
    panel->show();
    std::vector<std::pair<QObject*, int>> volani;
    bar->OnBarItemClick = [&](QObject* sender, TKFolderType druh, bool& handled) {
        volani.push_back({sender, druh});
        // A folder button hands the flag over as false, so the bar goes on unless the handler sets
        // it.
        EXPECT_FALSE(handled);
    };
    TKButtonBarItem* dokumenty = bar->BigButtons()[4];
    QTest::mouseClick(dokumenty, Qt::LeftButton);
    ASSERT_EQ(volani.size(), 1u);
    EXPECT_EQ(volani[0].first, dokumenty);
    EXPECT_EQ(volani[0].second, 19);
    EXPECT_EQ(strom->Selected(), uzly[19]);
    EXPECT_TRUE(uzly[19]->isExpanded());
    EXPECT_FALSE(podslozka->isExpanded());
    EXPECT_FALSE(uzly[13]->isExpanded());
    // Dokumenty hides the panel that was shown above, while Kalendář, the button with ShowPanel,
    // brings it back.
    EXPECT_TRUE(panel->isHidden());

    QTest::mouseClick(bar->BigButtons()[3], Qt::LeftButton);
    EXPECT_EQ(strom->Selected(), uzly[17]);
    EXPECT_FALSE(panel->isHidden());

    // Without collapsing, the other branches stay open.
    uzly[13]->setExpanded(true);
    bar->SetSbalitOstatni(false);
    QTest::mouseClick(dokumenty, Qt::LeftButton);
    EXPECT_TRUE(uzly[13]->isExpanded());

    // A handler that handles the click stops the rest.
    bar->OnBarItemClick = [](QObject*, TKFolderType, bool& handled) { handled = true; };
    QTest::mouseClick(bar->BigButtons()[0], Qt::LeftButton);
    // The selection stays on Dokumenty although Start was clicked.
    EXPECT_EQ(strom->Selected(), uzly[19]);
}

TEST_F(TKButtonBarTest, MenuButtonClickIsHandledUnlessTheHandlerClearsIt)
{
    Napln(1000);
    // A selection made in advance shows that the menu button's click leaves the tree alone as long
    // as the handler keeps the flag set.
    strom->SetSelected(uzly[5]);
    bool predano = false;
    bar->OnBarItemClick = [&](QObject*, TKFolderType, bool& handled) { predano = handled; };
    QTest::mouseClick(bar->MenuButton(), Qt::LeftButton);
    EXPECT_TRUE(predano);
    EXPECT_EQ(strom->Selected(), uzly[5]);
    EXPECT_FALSE(panel->isHidden());
}

TEST_F(TKButtonBarTest, DroppingOwnButtonExchangesPlaces)
{
    Napln(1000);
    // Moves Koš into the strip, so that the exchange below crosses between the two groups.
    bar->JednoVelkeMene();
    TKButtonBarItem* start = bar->BigButtons()[0];
    TKButtonBarItem* kos = bar->SmallButtons()[0];
    const QRect mistoStartu = start->geometry();
    int upusteno = 0;
    bar->OnKDragDrop = [&](TKButtonBarItem*, QObject*, int, int) { ++upusteno; };
    // Starts as true on purpose: the handler must still receive false, so a target is refused
    // unless the handler accepts it.
    bool prijme = true;
    bar->OnKDragOver = [&](TKButtonBarItem* cil, QObject*, int, int, TDragState, bool& accept) {
        EXPECT_FALSE(accept);
        accept = cil == start;
    };
    bar->DragOverButton(start, kos, 1, 1, TDragState::dsDragMove, prijme);
    EXPECT_TRUE(prijme);

    // Something else dropped only reaches the handler.
    QObject cizi;
    bar->DropOnButton(start, &cizi, 2, 2);
    EXPECT_EQ(upusteno, 1);
    EXPECT_EQ(bar->BigButtons()[0], start);

    // For the bar's own button the handler is called as well, and then the two change tag, place
    // and parent: Koš takes position 0 among the big ones, Start position 5 in the strip.
    bar->DropOnButton(start, kos, 2, 2);
    EXPECT_EQ(upusteno, 2);
    EXPECT_EQ(kos->Tag(), 0);
    EXPECT_EQ(start->Tag(), 5);
    EXPECT_EQ(kos->geometry(), mistoStartu);
    EXPECT_EQ(kos->parentWidget(), bar);
    EXPECT_EQ(start->parentWidget(), bar->BottomPanel());
}

TEST_F(TKButtonBarTest, ActiveFalseDiscardsTheButtonsAndTrueRebuildsThem)
{
    Napln(1000);
    bar->SetActive(false);
    EXPECT_TRUE(bar->BigButtons().empty());
    EXPECT_TRUE(bar->SmallButtons().empty());
    bar->SetActive(true);
    // The tree was not set again, so the bar must have kept it while it was inactive.
    EXPECT_EQ(bar->BigButtons().size() + bar->SmallButtons().size(), 6u);
}

TEST_F(TKButtonBarTest, ConfigurationDialogMovesEntries)
{
    Napln(1000);
    // A copy of the original order, against which the order in the dialog is compared at the end.
    std::vector<TKButtonBarItem*> tlacitka = bar->BigButtons();
    TButtonBarCfg dialog(tlacitka);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Konfigurace navigačního baru"));
    QListWidget* seznam = dialog.lbItems();
    ASSERT_EQ(seznam->count(), 6);
    EXPECT_EQ(seznam->currentRow(), 0);
    dialog.actUp()->trigger(); // the first stays
    EXPECT_EQ(seznam->item(0)->text(), QStringLiteral("Start"));
    dialog.actDown()->trigger();
    EXPECT_EQ(seznam->currentRow(), 1);
    EXPECT_EQ(seznam->item(1)->text(), QStringLiteral("Start"));
    seznam->setCurrentRow(5);
    dialog.btnDownClick(); // the last stays
    EXPECT_EQ(seznam->currentRow(), 5);
    dialog.btnUpClick();
    EXPECT_EQ(seznam->item(4)->text(), QStringLiteral("Koš"));
    // Start and InBox have changed places. Moving entries in the list reorders what Poradi
    // returns, while tlacitka stays as it was.
    EXPECT_EQ(dialog.Poradi()[0], tlacitka[1]);
    EXPECT_EQ(dialog.Poradi()[1], tlacitka[0]);
    EXPECT_EQ(dialog.lbShortCuts()->count(), 0);
}

TEST_F(TKButtonBarTest, ConfigurationRunsModallyAndOkAppliesTheOrder)
{
    Napln(1000);
    bar->JednoVelkeMene();
    // Makes the same move each time the dialog is shown, so the two runs differ only in the
    // answer.
    runner->OnZobrazeno = [](QDialog& okno) {
        auto& dialog = dynamic_cast<TButtonBarCfg&>(okno);
        dialog.lbItems()->setCurrentRow(0);
        dialog.actDown()->trigger();
    };
    // The answer has to be prepared beforehand, because the dialog runs modally inside the trigger
    // below.
    runner->Odpovez(mrCancel);
    // Konfigurace is the last entry of the overflow menu, so this goes the way a user would; the
    // second run calls the method directly.
    bar->OverflowMenu()->actions().back()->trigger();
    EXPECT_EQ(runner->Spustena(), QStringList{QStringLiteral("Konfigurace navigačního baru")});
    EXPECT_EQ(bar->BigButtons()[0]->text(), QStringLiteral("Start"));

    runner->Odpovez(mrOk);
    bar->Konfigurace();
    // The new order is laid over the existing split: still five big buttons, with Koš alone in the
    // strip.
    EXPECT_EQ(Popisky(bar->BigButtons()), (QStringList{QStringLiteral("InBox"), QStringLiteral("Start"),
                                                       QStringLiteral("Kontakty"), QStringLiteral("Kalendář"),
                                                       QStringLiteral("Dokumenty")}));
    EXPECT_EQ(bar->BigButtons()[0]->geometry().y(), 3);
    EXPECT_EQ(Popisky(bar->SmallButtons()), QStringList{QStringLiteral("Koš")});
}

} // namespace
