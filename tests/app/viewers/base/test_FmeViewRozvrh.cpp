// Where a viewer lands: the placement by the stored size and position
// within the work area or the desktop (a fixed clock), the cascade of two
// viewers of one class, a maximised window whose size is not stored, and
// the toolbars: their lock, their customising dialog and their stored state.
#include "app/viewers/support/NovyObjektFixture.h"
#include "common/QtPrint.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/bars/TKXCfgDialog.h"
#include "visual/bars/TKXToolBar.h"
#include "visual/forms/KModalRunner.h"

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>

namespace {

TEST(TUmisteniProhlizece, PlacementByStoredSizeAndPositionAndTheClock)
{
    const QRect plocha(0, 0, 1920, 1040);
    const QRect druhyMonitor(1920, 0, 1920, 1040);
    const QRect desktop(0, 0, 3840, 1080);
    struct TPripad {
        const char* Popis;
        QSize Velikost;
        int Vlevo, Nahore;
        QRect Prace, Oblast;
        int Sekundy;
        QRect Vysledek;
    };
    const std::vector<TPripad> pripady{
        {"no stored place: a third of the free space and the clock", {600, 476}, -9999, -9999, plocha, plocha, 65,
         {445, 193, 600, 476}},
        {"the clock adds at most 19 pixels", {600, 476}, -9999, -9999, plocha, plocha, 39, {459, 207, 600, 476}},
        {"a stored size larger than the area is cut to it", {3000, 2000}, -9999, -9999, plocha, plocha, 0,
         {0, 0, 1920, 1040}},
        {"a place on a monitor no longer there comes back", {600, 476}, 5000, 100, plocha, plocha, 0,
         {1320, 100, 600, 476}},
        {"above and left of the area", {600, 476}, -300, -50, QRect(0, 30, 1920, 1010), QRect(0, 30, 1920, 1010), 0,
         {0, 30, 600, 476}},
        {"below the area", {600, 476}, 10, 900, plocha, plocha, 0, {10, 564, 600, 476}},
        // Without a stored place the third is taken of the monitor's own
        // area, not offset by where the monitor lies on the desktop.
        {"the whole desktop", {600, 476}, -9999, -9999, druhyMonitor, desktop, 0, {440, 188, 600, 476}},
        {"the whole desktop keeps a place on the second monitor", {600, 476}, 3000, 400, druhyMonitor, desktop, 0,
         {3000, 400, 600, 476}},
    };
    for (const TPripad& p : pripady) {
        TUmisteniProhlizece u;
        u.Velikost = p.Velikost;
        u.Vlevo = p.Vlevo;
        u.Nahore = p.Nahore;
        u.PracovniPlocha = p.Prace;
        u.Oblast = p.Oblast;
        u.SekundyDne = p.Sekundy;
        EXPECT_EQ(u.Spocitej(), p.Vysledek) << p.Popis;
    }
}

class FmeViewRozvrhTest : public NovyObjektTest {
protected:
    void SetUp() override
    {
        NovyObjektTest::SetUp();
        hodiny = TFmView::SekundyDne();
        TFmView::SekundyDne() = [] { return 0; };
        // Viewers keep their state at close: each case begins without the
        // state the cases before left.
        ZapomenStavProhlizecu();
        // The program shows its main window before any viewer, and so
        // knows the frame the viewers get.
        mainForm->show();
    }
    void ZapomenStavProhlizecu() { Pg(QStringLiteral("DELETE FROM TGLIFK WHERE FORM_NAME_GLIFK = 'TFmViewObjct'")); }
    void TearDown() override
    {
        TFmView::SekundyDne() = hodiny;
        NovyObjektTest::TearDown();
    }
    TFmView* Otevri(const QString& nazev)
    {
        const QString id = NovyObjekt(QStringLiteral("OBSUOR"), nazev);
        GlobAkce().OtevriProhlizecId(id, nullptr, false);
        return Prohlizec(id);
    }
    std::function<int()> hodiny;
};

TEST_F(FmeViewRozvrhTest, TheSecondViewerOfAClassMovesOffTheFirst)
{
    TFmView* prvni = Otevri(QStringLiteral("První v kaskádě"));
    TFmView* druhy = Otevri(QStringLiteral("Druhá v kaskádě"));
    ASSERT_TRUE(prvni && druhy);
    EXPECT_EQ(prvni->PosunOkna(), 0);
    EXPECT_EQ(druhy->PosunOkna(), 10);
    EXPECT_EQ(druhy->pos() - prvni->pos(), QPoint(10, 10));
}

TEST_F(FmeViewRozvrhTest, AMaximisedWindowKeepsThePlaceStoredBefore)
{
    TFmView* prohlizec = Otevri(QStringLiteral("Maximalizovaná firma"));
    ASSERT_TRUE(prohlizec);
    TKIniFile* ini = prohlizec->GetFormProperty();
    ASSERT_TRUE(ini);
    const QString sekce = QStringLiteral("TFmViewObjct");
    prohlizec->UlozFormProperty();
    const int vyska = ini->ReadInteger(sekce, QStringLiteral("FormClientHeight"), -1);
    const int nahore = ini->ReadInteger(sekce, QStringLiteral("ViewTopPos"), -1);
    EXPECT_EQ(vyska, prohlizec->height());
    EXPECT_EQ(nahore, prohlizec->frameGeometry().top() - prohlizec->PosunOkna());
    prohlizec->showMaximized();
    ini->WriteInteger(sekce, QStringLiteral("FormClientHeight"), 123);
    prohlizec->UlozFormProperty();
    EXPECT_EQ(ini->ReadInteger(sekce, QStringLiteral("FormClientHeight"), -1), 123);
    EXPECT_EQ(ini->ReadBool(sekce, QStringLiteral("Zamknout"), true), false);
}

} // namespace

namespace {

// The preferences "A" (always), "V" (the user's choice per viewer class,
// shown until chosen otherwise) and anything else (never) for the Souvisí
// tab and the status bar; only "V" stores the choice.
TEST_F(FmeViewRozvrhTest, TheRelatedTabAndTheStatusBarFollowThePreferences)
{
    struct TPripad {
        const char* Hodnota;
        bool Zobrazit;
        bool Volba; // the menu items may be clicked and the choice is stored
    };
    const std::vector<TPripad> pripady{{"A", true, false}, {"V", true, true}, {"N", false, false}};
    TKMemIniData* pref = TDbZakl::Current().UserLumra().Preference();
    ASSERT_TRUE(pref);
    for (const TPripad& p : pripady) {
        for (const char* klic : {"ZOBRAZIT_KARTU_SOUVISI", "ZOBRAZIT_STATUSBAR"})
            pref->WriteString(QStringLiteral("PROB"), QLatin1String(klic), QLatin1String(p.Hodnota));
        TFmView* prohlizec = Otevri(QStringLiteral("Firma s předvolbou ") + QLatin1String(p.Hodnota));
        ASSERT_TRUE(prohlizec) << p.Hodnota;
        const QTabWidget* karty = prohlizec->PgCtrViewObjct();
        EXPECT_EQ(karty->isTabVisible(karty->indexOf(prohlizec->TabShSouvisi())), p.Zobrazit) << p.Hodnota;
        EXPECT_EQ(prohlizec->StatusBar()->isVisible(), p.Zobrazit) << p.Hodnota;
        EXPECT_EQ(prohlizec->Akce().ZobrazitSouvisi->isEnabled(), p.Volba) << p.Hodnota;
        EXPECT_EQ(prohlizec->Akce().ZobrazitStatusBar->isEnabled(), p.Volba) << p.Hodnota;
        prohlizec->Akce().ZobrazitSouvisi->setChecked(false);
        prohlizec->UlozFormProperty();
        const TKIniFile* ini = prohlizec->GetFormProperty();
        ASSERT_TRUE(ini);
        EXPECT_EQ(ini->ReadString(QStringLiteral("TFmViewObjct"), QStringLiteral("ShowSouvisi"), QStringLiteral("-")),
                  p.Volba ? QStringLiteral("0") : QStringLiteral("-"))
            << p.Hodnota;
        delete prohlizec;
        ZapomenStavProhlizecu();
    }
    pref->WriteString(QStringLiteral("PROB"), QStringLiteral("ZOBRAZIT_KARTU_SOUVISI"), QStringLiteral("A"));
    pref->WriteString(QStringLiteral("PROB"), QStringLiteral("ZOBRAZIT_STATUSBAR"), QStringLiteral("A"));
}

} // namespace

namespace {

TEST_F(FmeViewRozvrhTest, TheAlignmentChoiceStoresThePreferenceOnlyWhenItChanges)
{
    TFmView* prohlizec = Otevri(QStringLiteral("Zarovnávaná firma"));
    ASSERT_TRUE(prohlizec);
    TKMemIniData* pref = TDbZakl::Current().UserLumra().Preference();
    const auto ulozeno = [&] {
        return pref->ReadString(QStringLiteral("PROB"), QStringLiteral("ALIGN_VIEW_ON_NEARMON"), QStringLiteral("-"));
    };
    // The ticked item (the default) writes nothing.
    prohlizec->Akce().AlignViewNearMon->trigger();
    EXPECT_EQ(ulozeno(), QStringLiteral("-"));
    EXPECT_TRUE(prohlizec->Akce().AlignViewNearMon->isChecked());
    prohlizec->Akce().AlignViewDeskTop->trigger();
    EXPECT_EQ(ulozeno(), QStringLiteral("0"));
    EXPECT_TRUE(prohlizec->Akce().AlignViewDeskTop->isChecked());
    EXPECT_FALSE(prohlizec->Akce().AlignViewNearMon->isChecked());
    prohlizec->Akce().AlignViewNearMon->trigger();
    EXPECT_EQ(ulozeno(), QStringLiteral("1"));
}

} // namespace

namespace {

// The dock holds the seven toolbars; the lock holds them in place,
// "Vlastní ..." customises the dock starting with "Soubor", and a hidden
// toolbar stays hidden when the window's state is read again.
TEST_F(FmeViewRozvrhTest, TheToolbarsLockCustomiseAndKeepTheirState)
{
    TFmView* prohlizec = Otevri(QStringLiteral("Firma s panely"));
    ASSERT_TRUE(prohlizec);
    TKXDock* dock = prohlizec->DockProhlizec();
    ASSERT_TRUE(dock);
    QStringList titulky;
    for (const TKXToolBar* lista : dock->DockList())
        titulky << lista->windowTitle();
    EXPECT_EQ(titulky, (QStringList{QStringLiteral("Soubor"), QStringLiteral("Úpravy"), QStringLiteral("Objekt"),
                                    QStringLiteral("Nástroje"), QStringLiteral("Okna"), QStringLiteral("Nápověda"),
                                    QStringLiteral("Špendlík")}));
    EXPECT_EQ(prohlizec->ToolbarSoubor(), dock->DockList().front());
    EXPECT_TRUE(dock->DockList()[2]->actions().contains(prohlizec->Akce().KActQueViewSouvisi));

    prohlizec->Akce().Zamknout->setChecked(true);
    for (const TKXToolBar* lista : dock->DockList())
        EXPECT_FALSE(lista->isMovable()) << lista->windowTitle().toStdString();
    prohlizec->Akce().Zamknout->setChecked(false);

    const TKXToolBar* zvoleny = nullptr;
    int seznamu = 0;
    runner->OnZobrazeno = [&](QDialog& okno) {
        if (auto* dialog = qobject_cast<TKXFormCfgDialog*>(&okno)) {
            zvoleny = dialog->AktualniToolbar();
            seznamu = dialog->ToolBarsList()->count();
        }
    };
    runner->Odpovez(mrCancel);
    prohlizec->Akce().VlastniListy->trigger();
    runner->OnZobrazeno = nullptr;
    EXPECT_EQ(zvoleny, prohlizec->ToolbarSoubor());
    EXPECT_EQ(seznamu, 7);

    TKXToolBar* objekt = dock->DockList()[2];
    objekt->toggleViewAction()->trigger();
    ASSERT_TRUE(objekt->isHidden());
    prohlizec->UlozFormProperty();
    objekt->setVisible(true);
    prohlizec->NactiFormProperty();
    EXPECT_TRUE(objekt->isHidden());
    EXPECT_FALSE(prohlizec->ToolbarSoubor()->isHidden());
}

} // namespace

namespace {

TKXToolBar* Lista(const TFmView& prohlizec, const char* jmeno)
{
    return prohlizec.DockProhlizec()->findChild<TKXToolBar*>(QLatin1String(jmeno));
}

// "Úpravy", "Nástroje", "Okna" and "Nápověda" start hidden, each with what
// its menu holds and its toggle in "Panely nástrojů" unchecked; the
// "Úpravy" menu itself is hidden. What the user shows or hides is stored
// with the window's state and comes back when the state is read.
TEST_F(FmeViewRozvrhTest, TheHiddenToolbarsHoldTheirMenusAndKeepTheStateTheUserLeft)
{
    Pg(QStringLiteral("DELETE FROM TGLIFK WHERE FORM_NAME_GLIFK = 'TFmViewObjct'"));
    QPointer<TFmView> prohlizec = Otevri(QStringLiteral("Firma se skrytými panely"));
    ASSERT_TRUE(prohlizec);
    const TAkceProhlizece& a = prohlizec->Akce();
    const auto* panely = prohlizec->MainMenu()->findChild<QMenu*>(QStringLiteral("ItSubMnZobrTBar"));
    ASSERT_TRUE(panely);
    const auto* upravy = prohlizec->MainMenu()->findChild<QMenu*>(QStringLiteral("MenuUpravy"));
    const auto* nastroje = prohlizec->MainMenu()->findChild<QMenu*>(QStringLiteral("MenuNastroje"));
    const auto* napoveda = prohlizec->findChild<QMenu*>(QStringLiteral("SubMnNapoveda"));
    ASSERT_TRUE(upravy && nastroje && napoveda);
    EXPECT_FALSE(upravy->menuAction()->isVisible());
    EXPECT_EQ(upravy->title(), QStringLiteral("Ú&pravy"));
    struct TPripad {
        const char* Jmeno;
        bool Zobrazena;
        QList<QAction*> Polozky; // what it holds (at least)
    };
    const std::vector<TPripad> pripady{
        {"TBXToolbarSoubor", true, {a.KActQueInsert, a.ActSaveObjekt}},
        {"TBXToolbarUpravy", false, {a.KActQueEditObjekt, a.ActSaveObjekt, a.ActSaveObjektAndNext, a.ActCancelObjekt}},
        {"TBXToolbarObjekt", true, {a.KActQueViewSouvisi}},
        {"TBXToolbarNastroje", false,
         {GlobAkce().SubMnNastroje()->actions().front(), a.ActConfigTrida, a.ActCiselnaRada, a.ActMediaPlayer}},
        {"TBXToolbarOkna", false, {GlobAkce().SubMnOkna()->menuAction()}},
        {"TBXToolbarNapoveda", false, {napoveda->menuAction()}},
        {"TBXToolbarSpendlik", true, {a.SpendlikDrziSe}},
    };
    for (const TPripad& p : pripady) {
        const TKXToolBar* lista = Lista(*prohlizec, p.Jmeno);
        ASSERT_TRUE(lista) << p.Jmeno;
        EXPECT_EQ(!lista->isHidden(), p.Zobrazena) << p.Jmeno;
        EXPECT_TRUE(panely->actions().contains(lista->toggleViewAction())) << p.Jmeno;
        EXPECT_EQ(lista->toggleViewAction()->isChecked(), p.Zobrazena) << p.Jmeno;
        // A hidden toolbar makes its buttons only when first shown.
        EXPECT_EQ(lista->actions().isEmpty(), !p.Zobrazena) << p.Jmeno;
        for (QAction* polozka : p.Polozky)
            EXPECT_TRUE((lista->actions() + lista->Odlozene()).contains(polozka))
                << p.Jmeno << " " << polozka->text().toStdString();
    }
    EXPECT_EQ(Lista(*prohlizec, "TBXToolbarUpravy")->Odlozene(), upravy->actions());
    EXPECT_EQ(Lista(*prohlizec, "TBXToolbarNastroje")->Odlozene(), nastroje->actions());
    // The tools are the tools menu's, no longer the object menu's.
    EXPECT_FALSE(Lista(*prohlizec, "TBXToolbarObjekt")->actions().contains(a.ActConfigTrida));

    for (const char* jmeno : {"TBXToolbarNastroje", "TBXToolbarNapoveda", "TBXToolbarObjekt"})
        Lista(*prohlizec, jmeno)->toggleViewAction()->trigger();
    EXPECT_EQ(Lista(*prohlizec, "TBXToolbarNastroje")->actions(), nastroje->actions());
    EXPECT_TRUE(Lista(*prohlizec, "TBXToolbarNastroje")->Odlozene().isEmpty());
    prohlizec->UlozFormProperty();
    for (const TKXToolBar* lista : prohlizec->DockProhlizec()->DockList())
        lista->toggleViewAction()->trigger();
    prohlizec->NactiFormProperty();
    for (const auto& [jmeno, zobrazena] : std::vector<std::pair<const char*, bool>>{{"TBXToolbarSoubor", true},
                                                                                     {"TBXToolbarUpravy", false},
                                                                                     {"TBXToolbarObjekt", false},
                                                                                     {"TBXToolbarNastroje", true},
                                                                                     {"TBXToolbarOkna", false},
                                                                                     {"TBXToolbarNapoveda", true}}) {
        EXPECT_EQ(!Lista(*prohlizec, jmeno)->isHidden(), zobrazena) << jmeno;
        EXPECT_EQ(Lista(*prohlizec, jmeno)->toggleViewAction()->isChecked(), zobrazena) << jmeno;
    }
    delete prohlizec;
    Pg(QStringLiteral("DELETE FROM TGLIFK WHERE FORM_NAME_GLIFK = 'TFmViewObjct'"));
}

// A viewer closed with "Uložit stav po zavření" leaves its size, its place
// and its toolbars to the next viewer of its class in the same session.
TEST_F(FmeViewRozvrhTest, TheNextViewerOfTheClassOpensWithTheStateTheLastOneSaved)
{
    Pg(QStringLiteral("DELETE FROM TGLIFK WHERE FORM_NAME_GLIFK = 'TFmViewObjct'"));
    QPointer<TFmView> prvni = Otevri(QStringLiteral("Firma, jež stav ukládá"));
    ASSERT_TRUE(prvni);
    prvni->Akce().UlozStav->trigger();
    prvni->resize(640, 450);
    prvni->move(23, 31);
    const QPoint misto = prvni->frameGeometry().topLeft();
    Lista(*prvni, "TBXToolbarObjekt")->toggleViewAction()->trigger();
    Lista(*prvni, "TBXToolbarNastroje")->toggleViewAction()->trigger();
    prvni->Akce().ZavritProhlizec->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(prvni);
    ASSERT_EQ(Hodnota("SELECT count(*) FROM TGLIFK WHERE FORM_NAME_GLIFK = 'TFmViewObjct'"), QStringLiteral("1"));

    TFmView* druhy = Otevri(QStringLiteral("Firma, jež stav přebírá"));
    ASSERT_TRUE(druhy);
    EXPECT_EQ(druhy->size(), QSize(640, 450));
    // Where the window manager puts the frame is its own affair; the place
    // asked for is the stored one.
    const TKIniFile* ini = druhy->GetFormProperty();
    ASSERT_TRUE(ini);
    const QString sekce = QStringLiteral("TFmViewObjct");
    EXPECT_EQ(QPoint(ini->ReadInteger(sekce, QStringLiteral("ViewLeftPos"), -1),
                     ini->ReadInteger(sekce, QStringLiteral("ViewTopPos"), -1)),
              misto);
    EXPECT_TRUE(Lista(*druhy, "TBXToolbarObjekt")->isHidden());
    EXPECT_FALSE(Lista(*druhy, "TBXToolbarNastroje")->isHidden());
    delete druhy;
    Pg(QStringLiteral("DELETE FROM TGLIFK WHERE FORM_NAME_GLIFK = 'TFmViewObjct'"));
}

} // namespace
