/*
 * Drives a tabbed page control as code does, through setters, and as a user does, through clicks
 * and keys sent to real widgets. The fixture logs each content run, so a test can tell which
 * page's content ran, in what order and whether the run was forced. The tests cover what hides a
 * tab, which page takes over when the active one goes, the chain of questions behind a user's
 * switch, and content that waits until its page is seen. The last fixture repeats the hiding rules
 * with a logged-in user, whose classes and rights must be given to the control before it is
 * loaded.
 */
#include "visual/controls/KPageControl.h"
#include "visual/controls/KPrepinaniStranek.h"

#include "common/QtPrint.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/data/TBasicAction.h"
#include "visual/support/VisualFixture.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <tuple>

namespace {

// Four pages that note each run of their content handler with the forced
// flag it saw.
class KPageControlTest : public VisualTest {
protected:
    // The pages are made in tab order, so an index into pages is also the tab index that Klikni
    // uses. The handler writes into the fixture's own list; a test that clears behy sees just what
    // its next step caused.
    void SetUp() override
    {
        VisualTest::SetUp();
        const char* nazvy[] = {"&Doklad", "&Obsah", "&Poznámky", "&Vazby"};
        for (const char* nazev : nazvy) {
            auto* page = new TKTabSheet(&pc, QString::fromUtf8(nazev));
            // The ampersand marks the accelerator letter in the caption. The object name goes
            // without it, so the log reads "Doklad" and not "&Doklad".
            page->setObjectName(QString::fromUtf8(nazev).remove(u'&'));
            page->OnRefreshObsahu = [this](QObject* sender, TKTabSheet* list) {
                EXPECT_EQ(sender, &pc);
                // A trailing "!" records that the forced flag was still set while the handler ran:
                // "Obsah!" is a forced run of Obsah, "Obsah" an ordinary one.
                behy << list->objectName() + (list->VynutitObnovu() ? QStringLiteral("!") : QString());
            };
            pages << page;
        }
        pc.resize(400, 200);
    }

    void Klikni(int index)
    {
        // The press goes to the tab bar itself, because tabRect is in the tab bar's coordinates.
        // This takes the user's path with its veto and content run, which SetActivePage does not.
        QTest::mouseClick(pc.tabBar(), Qt::LeftButton, {}, pc.tabBar()->tabRect(index).center());
    }

    TKPageControl pc;
    QList<TKTabSheet*> pages;
    QStringList behy;
};

TEST_F(KPageControlTest, ATabShowsOnlyWhenEveryReasonAllowsIt)
{
    struct Pripad {
        bool Trida, Prava, Kontext, Sablona, SkrytProSablonu, Viditelna;
    };
    // The first three reasons must all hold, and each of them alone hides the tab. The two
    // template values count just as a pair: a template shown, or a page marked to hide for one,
    // leaves the tab visible, and both together hide it.
    const Pripad pripady[] = {
        {true, true, true, false, false, true},   {false, true, true, false, false, false},
        {true, false, true, false, false, false}, {true, true, false, false, false, false},
        {true, true, true, true, false, true},    {true, true, true, true, true, false},
        {true, true, true, false, true, true},
    };
    TKTabSheet* page = pages[1];
    for (const Pripad& p : pripady) {
        // All five reasons are set for each row, so nothing is left over from the row before.
        page->SetTridaDostupna(p.Trida);
        page->SetPravaSplnena(p.Prava);
        page->SetSablonaZobrazena(p.Sablona);
        page->SetSkrytProSablonu(p.SkrytProSablonu);
        page->SetTabVisibKontext(p.Kontext);
        EXPECT_EQ(page->TabVisible(), p.Viditelna)
            << p.Trida << p.Prava << p.Kontext << p.Sablona << p.SkrytProSablonu;
    }
}

TEST_F(KPageControlTest, HidingTheActivePageActivatesTheLastVisibleOne)
{
    int videno = 0;
    pages[2]->OnRefreshVisibility = [&](TKTabSheet*) { ++videno; };
    pc.SetActivePage(pages[1]);
    // Hiding a page that is not active leaves the active one alone. Then page 1 goes while 0 and 2
    // are visible, so 2 takes over; then 2 goes and 0 is the one left.
    pages[3]->SetTabVisibKontext(false);
    EXPECT_EQ(pc.ActivePage(), pages[1]);
    pages[1]->SetTabVisibKontext(false);
    EXPECT_EQ(pc.ActivePage(), pages[2]); // the last visible, not the first
    pages[2]->SetTabVisibKontext(false);
    EXPECT_EQ(pc.ActivePage(), pages[0]);
    // Changes made in code run no content handler.
    EXPECT_TRUE(behy.isEmpty());
    // Page 2 is hidden by its context here, so the reset does not ask its visibility handler. Once
    // the context allows the page again, the same call asks it once.
    pc.ResetZalozek();
    EXPECT_EQ(videno, 0);
    pages[2]->SetTabVisibKontext(true);
    pc.ResetZalozek();
    EXPECT_EQ(videno, 1);
}

TEST_F(KPageControlTest, TheUserSwitchesPagesThroughTheVeto)
{
    pc.show();
    QStringList udalosti;
    pc.OnChanging = [&](QObject*, bool&) { udalosti << QStringLiteral("OnChanging"); };
    pc.OnChange = [&](TKPageControl*) { udalosti << QStringLiteral("OnChange"); };
    bool pustit = false;
    // The page being left is asked first. The answer goes back through the reference povoleno, and
    // pustit is captured by reference, so the same handler refuses the first click and allows the
    // second.
    pages[0]->OnBeforeChanging = [&](QObject* sender, bool& povoleno) {
        EXPECT_EQ(sender, &pc);
        udalosti << QStringLiteral("veto");
        povoleno = pustit;
    };
    Klikni(2);
    EXPECT_EQ(pc.ActivePage(), pages[0]);
    // A refusal ends the switch at once: neither of the control's own events runs, and no content
    // is loaded for the page that was clicked.
    EXPECT_EQ(udalosti, QStringList{QStringLiteral("veto")});
    EXPECT_TRUE(behy.isEmpty());

    pustit = true;
    udalosti.clear();
    Klikni(2);
    EXPECT_EQ(pc.ActivePage(), pages[2]);
    EXPECT_EQ(udalosti, (QStringList{QStringLiteral("veto"), QStringLiteral("OnChanging"), QStringLiteral("OnChange")}));
    EXPECT_EQ(behy, QStringList{QStringLiteral("Poznámky")});
}

TEST_F(KPageControlTest, RefreshRequestsForceReloadsLazily)
{
    pc.show();
    // Page 3 is refreshed with each request although it is not the active page. Therefore Vazby
    // appears beside the active Doklad in the lists below.
    pages[3]->SetRefreshObsahuVzdy(true);
    pc.ObnovObsah();
    EXPECT_EQ(behy, (QStringList{QStringLiteral("Doklad"), QStringLiteral("Vazby")}));

    behy.clear();
    // With false the active page is refreshed without force, while the others get the forced flag.
    // Vazby uses its flag up at once; Obsah keeps its own until the click shows it, and that run
    // clears it.
    pc.OznacKObnove(false);
    EXPECT_EQ(behy, (QStringList{QStringLiteral("Doklad"), QStringLiteral("Vazby!")}));
    EXPECT_TRUE(pages[1]->VynutitObnovu());
    behy.clear();
    Klikni(1);
    EXPECT_EQ(behy, QStringList{QStringLiteral("Obsah!")});
    EXPECT_FALSE(pages[1]->VynutitObnovu());

    behy.clear();
    // With true the active page, now Obsah, is forced as well. Doklad has become an inactive page,
    // so its flag waits.
    pc.OznacKObnove(true);
    EXPECT_EQ(behy, (QStringList{QStringLiteral("Obsah!"), QStringLiteral("Vazby!")}));
    EXPECT_TRUE(pages[0]->VynutitObnovu());
}

TEST_F(KPageControlTest, AHiddenControlKeepsTheForcedFlag)
{
    // Page 0 is active, but the control has not been shown yet, so the request leaves just the
    // flag behind.
    pages[0]->SetRefreshObsahu(true);
    EXPECT_TRUE(behy.isEmpty());
    EXPECT_TRUE(pages[0]->VynutitObnovu());
    pc.show();
    // The log is still empty after this, so showing the control did not run the waiting content of
    // page 0 by itself either. It takes a new request on the active page of a visible control.
    pages[1]->SetRefreshObsahu(true); // not the active page
    EXPECT_TRUE(behy.isEmpty());
    pages[0]->SetRefreshObsahu(true);
    EXPECT_EQ(behy, QStringList{QStringLiteral("Doklad!")});
    EXPECT_FALSE(pages[0]->VynutitObnovu());
}

TEST_F(KPageControlTest, AFailingContentHandlerIsReportedAndClearsTheFlag)
{
    // Replaces the fixture's handler. The exception must not leave DoRefreshObsahu: it becomes a
    // message to the user, and the flag is cleared although the content failed, so the forced run
    // is not repeated by itself.
    pages[0]->OnRefreshObsahu = [](QObject*, TKTabSheet*) { throw std::runtime_error("chyba obsahu"); };
    pages[0]->SetVynutitObnovu(true);
    pages[0]->DoRefreshObsahu(&pc);
    EXPECT_FALSE(pages[0]->VynutitObnovu());
    ASSERT_FALSE(interaction->Requests().empty());
    const QString zprava = interaction->Requests().back().Text;
    // The message opens with the name of the method and a carriage return; the exception's own
    // text follows somewhere after it.
    EXPECT_TRUE(zprava.startsWith(QStringLiteral("TKTabSheet.DoRefreshObsahu\r"))) << zprava.toStdString();
    EXPECT_TRUE(zprava.contains(QStringLiteral("chyba obsahu"))) << zprava.toStdString();
}

TEST_F(KPageControlTest, TheDefaultPage)
{
    TKPageControl jiny;
    auto* cizi = new TKTabSheet(&jiny, QStringLiteral("Cizí"));
    // A page of another control is not taken as the default, and the default stays null with no
    // exception.
    pc.SetVychoziTabSheet(cizi);
    EXPECT_EQ(pc.GetVychoziTabSheet(), nullptr);
    pc.SetVychoziTabSheet(pages[2]);
    EXPECT_EQ(pc.GetVychoziTabSheet(), pages[2]);
    EXPECT_THROW(pc.Loaded(), ExceptLumravia); // no UserLumra
    // takeAt removes the pointer from the list before the page is destroyed, so pages holds no
    // dangling entry. The control has to forget its default page by itself when that page goes.
    delete pages.takeAt(2);
    EXPECT_EQ(pc.GetVychoziTabSheet(), nullptr);
}

TEST_F(KPageControlTest, ADoubleClickRunsTheEditActionOutsideEditMode)
{
    TAction upravit;
    int upravy = 0, kliky = 0;
    upravit.OnExecute = [&](TObject*) { ++upravy; };
    pages[0]->SetEditAction(&upravit);
    pages[0]->OnDblClick = [&](QWidget*) { ++kliky; };
    pc.show();
    QTest::mouseDClick(pages[0], Qt::LeftButton);
    // Outside edit mode one double click runs both the action and the page's own handler. In edit
    // mode the action is left out and the handler still runs, hence 1 and 2 at the end.
    EXPECT_EQ(upravy, 1);
    EXPECT_EQ(kliky, 1);
    pages[0]->SetInEditMode(true);
    QTest::mouseDClick(pages[0], Qt::LeftButton);
    EXPECT_EQ(upravy, 1);
    EXPECT_EQ(kliky, 2);
}

TEST_F(KPageControlTest, AcceleratorsNeedAlt)
{
    pc.show();
    pc.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pc));
    pc.setFocus();
    // Without Alt the letter does nothing. With Alt it matches the caption "&Poznámky", and the
    // switch loads content as a click on the tab does.
    QTest::keyClick(&pc, Qt::Key_P);
    EXPECT_EQ(pc.ActivePage(), pages[0]);
    QTest::keyClick(&pc, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(pc.ActivePage(), pages[2]);
    EXPECT_EQ(behy, QStringList{QStringLiteral("Poznámky")});
}

// From any control inside, Ctrl+Tab and Ctrl+PageDown go to the next page,
// Ctrl+Shift+Tab and Ctrl+PageUp back, round; a hidden tab is skipped.
TEST_F(KPageControlTest, CtrlTabAndCtrlPageDownSwitchFromInside)
{
    auto* edit = new QLineEdit(pages[0]);
    pc.show();
    pc.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pc));
    pc.NastavViditelnostZalozky(pages[2], false);
    struct TKrok {
        Qt::Key Klavesa;
        Qt::KeyboardModifiers Mod;
        int Stranka;
    };
    // With page 2 hidden the order is 0, 1, 3 and round again, so the steps go 0, 1, 3, 0, 3, 0,
    // 3. Qt reports Shift+Tab as Key_Backtab, so the last row sends that key.
    for (const TKrok& k : {TKrok{Qt::Key_PageDown, Qt::ControlModifier, 1}, TKrok{Qt::Key_PageDown, Qt::ControlModifier, 3},
                           TKrok{Qt::Key_PageDown, Qt::ControlModifier, 0}, TKrok{Qt::Key_PageUp, Qt::ControlModifier, 3},
                           TKrok{Qt::Key_Tab, Qt::ControlModifier, 0},
                           TKrok{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 3}}) {
        SCOPED_TRACE(testing::Message() << k.Klavesa << " to " << k.Stranka);
        // The key must start from a control on the page that is showing: the edit box on page 0,
        // the page itself elsewhere.
        QWidget* kde = pc.ActivePage() == pages[0] ? static_cast<QWidget*>(edit) : pc.ActivePage();
        kde->setFocus();
        QTest::keyClick(kde, k.Klavesa, k.Mod);
        EXPECT_EQ(pc.ActivePage(), pages[k.Stranka]);
    }
}

// A plain page control given the same keys skips a hidden tab too, where
// Qt's own Ctrl+Tab showed the hidden page with no tab selected.
TEST(PrepinaniStranekTest, APlainPageControlSkipsItsHiddenTabs)
{
    QTabWidget stranky;
    // The keys are set up while the control has no pages, so they must also work for pages added
    // later.
    PrepinejStrankyKlavesami(stranky);
    QList<QLineEdit*> pole;
    for (const char* nazev : {"E-mail", "Možnosti", "Přehled adresátů", "Souvisí"}) {
        pole << new QLineEdit;
        stranky.addTab(pole.back(), QString::fromUtf8(nazev));
    }
    stranky.setTabVisible(2, false);
    stranky.show();
    stranky.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stranky));
    // The modifiers are written out as Qt::KeyboardModifiers where a single one is given, because
    // all the tuples in the list must have the same type. Tab 2 is hidden, so the steps go 0, 1,
    // 3, 0, 3, 1, 3.
    for (const auto& [klavesa, mod, stranka] :
         {std::tuple{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::ControlModifier), 1},
          std::tuple{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::ControlModifier), 3},
          std::tuple{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::ControlModifier), 0},
          std::tuple{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 3},
          std::tuple{Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 1},
          std::tuple{Qt::Key_PageDown, Qt::KeyboardModifiers(Qt::ControlModifier), 3}}) {
        SCOPED_TRACE(testing::Message() << klavesa << " to " << stranka);
        QLineEdit* kde = pole[stranky.currentIndex()];
        kde->setFocus();
        QTest::keyClick(kde, klavesa, mod);
        EXPECT_EQ(stranky.currentIndex(), stranka);
    }
}

// ---- classes and rights of the logged-in user

class KPageControlServerTest : public BranchVisualTest {};

TEST_F(KPageControlServerTest, ClassesAndInformationRightsHidePages)
{
    TKPageControl pc;
    // Must come before Loaded, which throws when the control has no user.
    pc.SetUserLumra(prihlaseni->Uzivatel.get());
    auto* zakladni = new TKTabSheet(&pc, QStringLiteral("Základní"));
    auto* osoby = new TKTabSheet(&pc, QStringLiteral("Osoby"));
    osoby->SetKodTridy(QStringLiteral("OBSUOS"));
    auto* nic = new TKTabSheet(&pc, QStringLiteral("Nic"));
    nic->SetKodTridy(QStringLiteral("OBXXNENI"));
    auto* zisky = new TKTabSheet(&pc, QStringLiteral("Zisky"));
    zisky->SetSadaPravInfo(k_puiZisky);
    auto* vzdy = new TKTabSheet(&pc, QStringLiteral("Vždy"));
    // Together with k_puiNone the profit right is no longer required: this page stays visible for
    // the object below, while the page with k_puiZisky alone is hidden.
    vzdy->SetSadaPravInfo(k_puiNone | k_puiZisky);
    auto* sablona = new TKTabSheet(&pc, QStringLiteral("Šablona"));
    sablona->SetSkrytProSablonu(true);
    pc.SetVychoziTabSheet(zisky);

    // Settles the classes and activates the default page. No object is set yet, so the profit page
    // can still be the active one.
    pc.Loaded();
    EXPECT_EQ(pc.ActivePage(), zisky);
    EXPECT_FALSE(nic->TridaDostupna());
    EXPECT_TRUE(osoby->TridaDostupna());

    // The user's own object: no profit information, no template.
    TKDatObjekt objekt;
    ASSERT_TRUE(objekt.Stabilizuj(idUzivatele));
    // The expectations below hold just for an object without profit information, so the test stops
    // here if the data differ.
    ASSERT_EQ(objekt.DejInfoPriznaky() & k_puiZisky, 0);
    pc.SetAktObjekt(&objekt);
    // The object is set first, since this reset judges the pages' rights by it. Hiding the active
    // profit page is what makes another page take over.
    pc.ResetZalozek();
    const std::pair<TKTabSheet*, bool> ocekavane[] = {{zakladni, true}, {osoby, true}, {nic, false},
                                                      {zisky, false},   {vzdy, true},  {sablona, true}};
    for (const auto& [page, viditelna] : ocekavane)
        EXPECT_EQ(page->TabVisible(), viditelna) << page->objectName().toStdString() << pc.tabText(pc.indexOf(page)).toStdString();
    // The hidden active page gave way to the last visible one.
    EXPECT_EQ(pc.ActivePage(), sablona);
}

} // namespace
