// Toolbars and their items: the per-user layout in TGLIFK, clones of menus
// and the data-aware toolbar.
#include "kernel/KernelTestSql.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/data/TDataSource.h"
#include "platform/support/TMemDataSet.h"
#include "visual/bars/TKXDBToolBar.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXToolBar.h"
#include "visual/forms/TKForm.h"
#include "visual/forms/TKStatusAction.h"
#include "visual/support/VisualFixture.h"

#include <QToolButton>
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <functional>
#include <QVBoxLayout>

namespace {

QStringList Jmena(const QWidget* kontejner)
{
    QStringList jmena;
    for (const QAction* polozka : kontejner->actions())
        jmena << (polozka->isSeparator() ? QStringLiteral("-") : polozka->objectName());
    return jmena;
}

QStringList Viditelne(const QWidget* kontejner)
{
    QStringList jmena;
    for (const QAction* polozka : kontejner->actions())
        if (polozka->isVisible() && !polozka->isSeparator())
            jmena << polozka->objectName();
    return jmena;
}

// Counts the object's events of one type.
class TSledovacUdalosti : public QObject {
public:
    TSledovacUdalosti(QObject* objekt, QEvent::Type typ, int& pocet) : FTyp(typ), FPocet(pocet)
    {
        objekt->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == FTyp)
            ++FPocet;
        return false;
    }

private:
    QEvent::Type FTyp;
    int& FPocet;
};

TKXItem* Polozka(QWidget* kontejner, const QString& jmeno, QObject* vlastnik)
{
    auto* polozka = new TKXItem(jmeno, vlastnik);
    polozka->setObjectName(jmeno);
    kontejner->addAction(polozka);
    return polozka;
}

} // namespace

// A window with a dock of two toolbars, storing them with its settings:
// the main one holds three items, a submenu and an activity item.
class TOknoSListami : public TKForm {
    Q_OBJECT
public:
    TOknoSListami() : TKForm(nullptr, k_mpsHightWidthOnly)
    {
        auto* sloupec = new QVBoxLayout(this);
        dock = new TKXDock(this);
        sloupec->addWidget(dock);
        sloupec->addStretch();
        hlavni = new TKXToolBar(QStringLiteral("&Hlavní"), this);
        hlavni->setObjectName(QStringLiteral("tbHlavni"));
        dalsi = new TKXToolBar(QStringLiteral("Další"), this);
        dalsi->setObjectName(QStringLiteral("tbDalsi"));
        for (const char* jmeno : {"btnNovy", "btnOprav", "btnSmaz"})
            Polozka(hlavni, QString::fromLatin1(jmeno), this);
        auto* tisk = new TKXSubmenuItem(QStringLiteral("Tisk"), this);
        tisk->setObjectName(QStringLiteral("smTisk"));
        hlavni->addAction(tisk);
        cinnost = Polozka(hlavni, QStringLiteral("btnCinnost"), this);
        cinnost->SetLumraDynamicItem(true);
        Polozka(dalsi, QStringLiteral("btnObnov"), this);
        // The second toolbar also shows the window's menu, cloned anew with
        // each window.
        auto* menu = new TKXSubmenuItem(QStringLiteral("&Soubor"), this);
        Polozka(menu->Menu(), QStringLiteral("miTisk"), this);
        Polozka(menu->Menu(), QStringLiteral("miExport"), this);
        PresunPolozkyToolBaru(dalsi, menu, nullptr, false, false, QStringLiteral("Btn"));
        dock->Pridej(hlavni);
        dock->Pridej(dalsi);
        resize(500, 200);
    }

    void NactiFormProperty() override
    {
        TKForm::NactiFormProperty();
        for (TKXToolBar* toolbar : dock->DockList())
            NactiToolBar(toolbar, GetFormProperty());
    }
    void UlozFormProperty() override
    {
        TKForm::UlozFormProperty();
        for (TKXToolBar* toolbar : dock->DockList())
            UlozToolBar(toolbar, GetFormProperty());
    }

    TKXDock* dock;
    TKXToolBar* hlavni;
    TKXToolBar* dalsi;
    TKXItem* cinnost;
};

namespace {

class TKXToolBarTest : public VisualTest {};

// The stored layout read into a toolbar: positions applied from the last
// item to the first, -1 leaving an item in place, a dynamic item keeping
// its run-time state, the toolbar's own keys applied.
TEST_F(TKXToolBarTest, StoredLayoutIsApplied)
{
    TOknoSListami okno;
    TKIniFile ini;
    ini.WriteInteger(QStringLiteral("tbHlavni"), QStringLiteral("DOCKROW"), 1);
    ini.WriteInteger(QStringLiteral("tbHlavni"), QStringLiteral("DOCKPOS"), 40);
    ini.WriteInteger(QStringLiteral("tbHlavni"), QStringLiteral("WIDTH"), 333);
    ini.WriteInteger(QStringLiteral("btnSmaz"), QStringLiteral("POSITION"), 0);
    ini.WriteInteger(QStringLiteral("btnNovy"), QStringLiteral("POSITION"), -1);
    ini.WriteBool(QStringLiteral("btnOprav"), QStringLiteral("VISIBLE"), false);
    ini.WriteBool(QStringLiteral("smTisk"), QStringLiteral("CHECKED"), true);
    ini.WriteBool(QStringLiteral("btnCinnost"), QStringLiteral("VISIBLE"), false);
    ini.WriteInteger(QStringLiteral("btnCinnost"), QStringLiteral("POSITION"), 0);
    ini.WriteBool(QStringLiteral("tbDalsi"), QStringLiteral("VISIBLE"), false);
    okno.hlavni->actions().at(3)->setCheckable(true);

    for (TKXToolBar* toolbar : okno.dock->DockList())
        NactiToolBar(toolbar, &ini);

    EXPECT_EQ(Jmena(okno.hlavni),
              (QStringList{"btnSmaz", "btnNovy", "btnOprav", "smTisk", "btnCinnost"}));
    EXPECT_EQ(Viditelne(okno.hlavni), (QStringList{"btnSmaz", "btnNovy", "smTisk", "btnCinnost"}));
    EXPECT_TRUE(okno.hlavni->actions().at(3)->isChecked());
    EXPECT_EQ(okno.cinnost->Pozice(), -1);
    EXPECT_EQ(okno.hlavni->DockRow(), 1);
    EXPECT_EQ(okno.hlavni->DockPos(), 40);
    EXPECT_TRUE(okno.dalsi->isHidden());
    // The hidden toolbar leaves the row; the other sits where it was put.
    EXPECT_EQ(okno.hlavni->geometry().topLeft(), QPoint(40, 0));
    EXPECT_EQ(okno.hlavni->Sirka(), 333);
    EXPECT_EQ(okno.hlavni->width(), okno.hlavni->sizeHint().width());
}

TEST_F(TKXToolBarTest, DockKeepsRowsAndPositions)
{
    TOknoSListami okno;
    okno.hlavni->SetDockPos(0);
    okno.dalsi->SetDockRow(0);
    okno.dalsi->SetDockPos(10);
    // Overlapping positions: the right one waits for its neighbour's end.
    EXPECT_EQ(okno.dalsi->x(), okno.hlavni->width());
    EXPECT_EQ(okno.dalsi->y(), 0);
    okno.dalsi->SetDockRow(3);
    EXPECT_EQ(okno.dalsi->geometry().topLeft(), QPoint(10, okno.hlavni->height()));
    EXPECT_EQ(okno.dock->sizeHint().height(), okno.hlavni->height() + okno.dalsi->height());
    okno.hlavni->hide();
    EXPECT_EQ(okno.dalsi->y(), 0);
}

// A window narrower than its toolbars: the last one ends at the window's
// edge with its overflow arrow, and the toolbars do not hold the window
// wider.
TEST_F(TKXToolBarTest, ANarrowWindowCutsTheRowWithTheOverflowArrow)
{
    TOknoSListami okno;
    okno.dalsi->SetDockRow(0);
    okno.show();
    const int sirka = okno.hlavni->sizeHint().width() + okno.dalsi->sizeHint().width();
    EXPECT_EQ(okno.dock->sizeHint().width(), sirka);
    EXPECT_LT(okno.dock->minimumSizeHint().width(), sirka);
    const int okraje = okno.width() - okno.dock->width();
    okno.resize(okno.hlavni->sizeHint().width() + okno.dalsi->minimumSizeHint().width() + 4 + okraje, okno.height());
    QApplication::processEvents();
    EXPECT_LE(okno.dalsi->geometry().right(), okno.dock->width());
    auto* sipka = okno.dalsi->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(sipka, nullptr);
    EXPECT_TRUE(sipka->isVisible());
    // Narrower still, the first one gives way too, and the second keeps
    // its arrow within the window.
    okno.resize(okno.hlavni->minimumSizeHint().width() + okno.dalsi->minimumSizeHint().width() + 4 + okraje,
                okno.height());
    QApplication::processEvents();
    EXPECT_LT(okno.hlavni->width(), okno.hlavni->sizeHint().width());
    EXPECT_LE(okno.dalsi->geometry().right(), okno.dock->width());
}

// A kept window hidden keeps its width: a row laid out again meanwhile
// (a toolbar hidden and shown by the window's settings) stays cut at its
// edge, and its next showing lays nothing out again.
TEST_F(TKXToolBarTest, AHiddenWindowShownBeforeKeepsItsRowCut)
{
    TOknoSListami okno;
    okno.dalsi->SetDockRow(0);
    okno.show();
    const int okraje = okno.width() - okno.dock->width();
    okno.resize(okno.hlavni->sizeHint().width() + okno.dalsi->minimumSizeHint().width() + 4 + okraje, okno.height());
    QApplication::processEvents();
    const QRect hlavni = okno.hlavni->geometry();
    const QRect dalsi = okno.dalsi->geometry();
    ASSERT_LT(dalsi.width(), okno.dalsi->sizeHint().width());
    okno.hide();
    okno.hlavni->hide();
    okno.hlavni->show();
    EXPECT_EQ(okno.hlavni->geometry(), hlavni);
    EXPECT_EQ(okno.dalsi->geometry(), dalsi);
    okno.show();
    QApplication::processEvents();
    EXPECT_EQ(okno.hlavni->geometry(), hlavni);
    EXPECT_EQ(okno.dalsi->geometry(), dalsi);
    EXPECT_LE(okno.dalsi->geometry().right(), okno.dock->width());
}

// ---- state and icon changes of a shown toolbar

// An item of the toolbar as it should look.
struct TStavPolozky {
    QString Text;
    int Ikona = 0;
    bool Povolena = true;
    bool Zaskrtnuta = false;
    bool Viditelna = true;
};

// Three pictures, each with a disabled picture of its own, as the icon
// list gives them.
QList<QIcon> Ikony()
{
    QList<QIcon> ikony;
    for (const QColor barva : {QColor(Qt::red), QColor(Qt::darkGreen), QColor(Qt::blue)}) {
        QPixmap normalni(16, 16);
        normalni.fill(barva);
        QPixmap sedy(16, 16);
        sedy.fill(QColor(qGray(barva.rgb()), qGray(barva.rgb()), qGray(barva.rgb())));
        QIcon ikona(normalni);
        ikona.addPixmap(sedy, QIcon::Disabled);
        ikony << ikona;
    }
    return ikony;
}

void Nastav(QAction* polozka, const TStavPolozky& stav, const QList<QIcon>& ikony)
{
    polozka->setText(stav.Text);
    polozka->setIcon(ikony.at(stav.Ikona));
    polozka->setEnabled(stav.Povolena);
    polozka->setChecked(stav.Zaskrtnuta);
    polozka->setVisible(stav.Viditelna);
}

// A shown window of the given width with one toolbar of the items.
class TOknoSListou : public QWidget {
public:
    TOknoSListou(const std::vector<TStavPolozky>& stavy, const QList<QIcon>& ikony, int sirka)
    {
        auto* sloupec = new QVBoxLayout(this);
        dock = new TKXDock(this);
        sloupec->addWidget(dock);
        sloupec->addStretch();
        lista = new TKXToolBar(QStringLiteral("Lišta"), this);
        for (const TStavPolozky& stav : stavy) {
            auto* polozka = new TKXItem(this);
            polozka->setCheckable(true);
            Nastav(polozka, stav, ikony);
            lista->addAction(polozka);
        }
        dock->Pridej(lista);
        resize(sirka, 120);
        show();
        QApplication::processEvents();
    }

    TKXDock* dock;
    TKXToolBar* lista;
};

// What the user sees of the toolbar: the buttons shown with their places
// and pictures, the overflow arrow and its menu's entries with their state.
QStringList Obraz(TKXToolBar* lista)
{
    QStringList obraz;
    for (QAction* polozka : lista->actions()) {
        QWidget* tlacitko = lista->widgetForAction(polozka);
        if (!tlacitko || !tlacitko->isVisible())
            continue;
        const QImage obrazek = tlacitko->grab().toImage();
        obraz << QStringLiteral("%1 %2,%3 %4x%5 %6")
                     .arg(polozka->text())
                     .arg(tlacitko->x())
                     .arg(tlacitko->y())
                     .arg(tlacitko->width())
                     .arg(tlacitko->height())
                     .arg(qHashBits(obrazek.constBits(), obrazek.sizeInBytes()));
    }
    auto* sipka = lista->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    if (!sipka || !sipka->isVisible())
        return obraz;
    obraz << QStringLiteral("arrow %1").arg(sipka->x());
    if (const QMenu* menu = sipka->menu())
        for (const QAction* polozka : menu->actions())
            obraz << QStringLiteral("menu %1 %2 %3 %4")
                         .arg(polozka->text())
                         .arg(polozka->isEnabled())
                         .arg(polozka->isChecked())
                         .arg(polozka->icon().cacheKey());
    return obraz;
}

// Changes of items in turn on a shown toolbar narrower than its buttons:
// after each the toolbar looks as one made afresh in that state (the same
// buttons shown, their pictures, the overflow menu's entries and states),
// whether the change only enables, checks or sets the same icon again, or
// changes what a button's size and the overflow depend on.
TEST_F(TKXToolBarTest, ChangedItemsLookAsAToolbarMadeInTheirState)
{
    std::vector<TStavPolozky> stavy;
    for (int i = 0; i < 12; ++i)
        stavy.push_back({QStringLiteral("Položka %1").arg(i), i % 3});
    const QList<QIcon> ikony = Ikony();
    TOknoSListou okno(stavy, ikony, 260);
    struct TKrok {
        std::size_t Polozka;
        std::function<void(TStavPolozky&)> Zmena;
        int Sirka = 260;
    };
    const std::vector<TKrok> kroky = {
        {1, [](TStavPolozky& s) { s.Povolena = false; }},
        {11, [](TStavPolozky& s) { s.Povolena = false; }},
        {1, [](TStavPolozky& s) { s.Zaskrtnuta = true; }},
        {2, [](TStavPolozky& s) { s.Ikona = 2; }},
        {2, [](TStavPolozky& s) { s.Ikona = 2; }},
        {1, [](TStavPolozky& s) { s.Povolena = true; }},
        {0, [](TStavPolozky& s) { s.Viditelna = false; }},
        {11, [](TStavPolozky& s) { s.Zaskrtnuta = true; }},
        {3, [](TStavPolozky& s) { s.Text = QStringLiteral("Mnohem delší položka"); }},
        {4, [](TStavPolozky& s) { s.Povolena = false; }, 700},
        {10, [](TStavPolozky& s) { s.Ikona = 0; }, 700},
        {0, [](TStavPolozky& s) { s.Viditelna = true; }, 200},
        {11, [](TStavPolozky& s) { s.Povolena = true; }, 200},
        {5, [](TStavPolozky& s) { s.Povolena = false; }, 900},
    };
    for (std::size_t i = 0; i < kroky.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "step " << i);
        const TKrok& krok = kroky[i];
        krok.Zmena(stavy[krok.Polozka]);
        Nastav(okno.lista->actions().at(static_cast<int>(krok.Polozka)), stavy[krok.Polozka], ikony);
        okno.resize(krok.Sirka, okno.height());
        QApplication::processEvents();
        TOknoSListou nove(stavy, ikony, krok.Sirka);
        EXPECT_EQ(Obraz(okno.lista), Obraz(nove.lista));
    }
}

// An item enabled, disabled or checked lays the shown toolbar out no more
// and leaves its overflow menu as it is; a new text does lay it out.
TEST_F(TKXToolBarTest, AStateChangeLaysNothingOut)
{
    std::vector<TStavPolozky> stavy(10, {QStringLiteral("Položka")});
    TOknoSListou okno(stavy, Ikony(), 260);
    auto* sipka = okno.lista->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_TRUE(sipka && sipka->isVisible() && sipka->menu());
    // What the showing left to the loop first.
    QApplication::processEvents();
    int rozvrzeni = 0;
    int plneniMenu = 0;
    TSledovacUdalosti lista(okno.lista, QEvent::LayoutRequest, rozvrzeni);
    TSledovacUdalosti menu(sipka->menu(), QEvent::ActionAdded, plneniMenu);
    for (QAction* polozka : okno.lista->actions()) {
        polozka->setEnabled(false);
        polozka->setChecked(true);
        polozka->setIcon(polozka->icon());
    }
    QApplication::processEvents();
    EXPECT_EQ(rozvrzeni, 0);
    EXPECT_EQ(plneniMenu, 0);
    EXPECT_FALSE(okno.lista->widgetForAction(okno.lista->actions().at(0))->isEnabled());
    okno.lista->actions().at(0)->setText(QStringLiteral("Delší položka"));
    QApplication::processEvents();
    EXPECT_GT(rozvrzeni, 0);
}

TEST_F(TKXToolBarTest, LayoutIsWrittenForToolbarAndEveryItem)
{
    TOknoSListami okno;
    okno.hlavni->SetDockRow(2);
    okno.hlavni->SetDockPos(15);
    okno.cinnost->SetPozice(4);
    TKIniFile ini;
    UlozToolBar(okno.hlavni, &ini);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("tbHlavni"), QStringLiteral("DOCKROW"), -9), 2);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("tbHlavni"), QStringLiteral("DOCKPOS"), -9), 15);
    EXPECT_TRUE(ini.ReadBool(QStringLiteral("tbHlavni"), QStringLiteral("VISIBLE"), false));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("tbHlavni"), QStringLiteral("WIDTH"), -9), okno.hlavni->width());
    // Dynamic items are written too, only never read back.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("btnCinnost"), QStringLiteral("POSITION"), -9), 4);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("smTisk"), QStringLiteral("POSITION"), -9), -1);
    EXPECT_FALSE(ini.ReadBool(QStringLiteral("btnNovy"), QStringLiteral("CHECKED"), true));
}

// ---- the layout in TGLIFK, per user

class TKXToolBarServerTest : public BranchVisualTest {
protected:
    QString Radek(qint64 idUziva)
    {
        return test::SqlValue(Admin, "SELECT coalesce(COMP_PROP_GLIFK, '<null>') FROM TGLIFK WHERE ID_UZIVA_GLIFK = $1 "
                                     "AND FORM_NAME_GLIFK = 'TOknoSListami'",
                              {idUziva});
    }
};

TEST_F(TKXToolBarServerTest, LayoutRoundTripsThroughTheUsersRow)
{
    const qint64 cizi = idUzivatele.toLongLong() + 100000;
    const QString ciziText = QStringLiteral("[tbHlavni]\r\nVISIBLE=0\r\n");
    ASSERT_FALSE(test::Sql(Admin, "INSERT INTO TGLIFK (ID_UZIVA_GLIFK, FORM_NAME_GLIFK, COMP_PROP_GLIFK) "
                                  "VALUES ($1, 'TOknoSListami', $2)",
                           {cizi, ciziText}));
    {
        TOknoSListami okno;
        okno.Loaded();
        okno.SetRezimUkladani(k_ruUlozit);
        // The user's changes: the last plain button to the front, one hidden,
        // the second toolbar on a row of its own, and the activity hidden.
        okno.hlavni->actions().at(2)->setVisible(false);
        VlastnostiPolozky(okno.hlavni->actions().at(3))->SetPozice(0);
        PresunPolozku(okno.hlavni, okno.hlavni->actions().at(3), 0);
        okno.dalsi->SetDockRow(1);
        okno.dalsi->SetDockPos(25);
        okno.cinnost->setVisible(false);
        okno.dalsi->actions().at(1)->setVisible(false);
        okno.done(mrOk);
    }
    const QString ulozeno = Radek(idUzivatele.toLongLong());
    EXPECT_TRUE(ulozeno.contains(QStringLiteral("[tbDalsi]\r\nDOCKPOS=25\r\nDOCKROW=1\r\nVISIBLE=1\r\n")))
        << ulozeno.toStdString();
    EXPECT_TRUE(ulozeno.contains(QStringLiteral("[btnCinnost]\r\nCHECKED=0\r\nVISIBLE=0\r\nPOSITION=-1\r\n")))
        << ulozeno.toStdString();
    EXPECT_EQ(Radek(cizi), ciziText);

    TOknoSListami znovu;
    znovu.Loaded();
    EXPECT_EQ(Jmena(znovu.hlavni), (QStringList{"smTisk", "btnNovy", "btnOprav", "btnSmaz", "btnCinnost"}));
    EXPECT_EQ(Viditelne(znovu.hlavni), (QStringList{"smTisk", "btnNovy", "btnOprav", "btnCinnost"}));
    EXPECT_EQ(znovu.dalsi->DockRow(), 1);
    EXPECT_EQ(znovu.dalsi->DockPos(), 25);
    EXPECT_EQ(Viditelne(znovu.dalsi), (QStringList{"btnObnov", "BtnmiExport"}));
    EXPECT_FALSE(znovu.hlavni->isHidden());
}

// ---- clones of a menu

class TKXCloneTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        menu = new TKXSubmenuItem(QStringLiteral("&Soubor"), &okno);
        novy = Polozka(menu->Menu(), QStringLiteral("miNovy"), &okno);
        NastavNapovedu(novy, QStringLiteral("Nový záznam"));
        menu->Menu()->addSeparator();
        auto* beznazvu = new TKXItem(QStringLiteral("Bez názvu"), &okno);
        menu->Menu()->addAction(beznazvu);
        skryty = Polozka(menu->Menu(), QStringLiteral("miSkryty"), &okno);
        skryty->SetCloneMode(acAllowClone);
        Polozka(menu->Menu(), QStringLiteral("miNikdy"), &okno)->SetCloneMode(acNotAllowClone);
        podmenu = new TKXSubmenuItem(QStringLiteral("Export"), &okno);
        menu->Menu()->addAction(podmenu);
        Polozka(podmenu->Menu(), QStringLiteral("miXml"), &okno);
        menu->Menu()->addAction(new TKXItem(QStringLiteral("Také bez názvu"), &okno));
        auto* obycejna = new QAction(QStringLiteral("Obyčejná"), &okno);
        menu->Menu()->addAction(obycejna);
        toolbar = new TKXToolBar(&okno);
    }

    QWidget okno;
    TKXSubmenuItem* menu;
    TKXItem* novy;
    TKXItem* skryty;
    TKXSubmenuItem* podmenu;
    TKXToolBar* toolbar;
};

TEST_F(TKXCloneTest, MenuIsClonedByNameModeAndClass)
{
    toolbar->addAction(new QAction(QStringLiteral("Stará"), toolbar));
    PresunPolozkyToolBaru(toolbar, menu, nullptr, true, true, QStringLiteral("Btn"));
    EXPECT_EQ(Jmena(toolbar), (QStringList{"BtnmiNovy", "-", "Btn0", "BtnmiSkryty", "Btn1", "Btn2"}))
        << Jmena(toolbar).join(',').toStdString();
    EXPECT_EQ(Viditelne(toolbar), (QStringList{"BtnmiNovy", "Btn0", "Btn1", "Btn2"}));
    auto* klon = qobject_cast<TKXItem*>(toolbar->actions().at(0));
    ASSERT_TRUE(klon);
    EXPECT_EQ(klon->Zdroj(), novy);
    EXPECT_EQ(klon->statusTip(), QStringLiteral("Nový záznam"));
    auto* klonPodmenu = qobject_cast<TKXSubmenuItem*>(toolbar->actions().at(4));
    ASSERT_TRUE(klonPodmenu);
    EXPECT_EQ(Jmena(klonPodmenu->Menu()), QStringList{"BtnmiXml"});
}

TEST_F(TKXCloneTest, ClonesFollowTheirSourcesAndKeepTheirOwnVisibility)
{
    PresunPolozkyToolBaru(toolbar, menu, nullptr, true, true, QStringLiteral("Btn"));
    int spusteno = 0;
    QObject::connect(novy, &QAction::triggered, &okno, [&spusteno] { ++spusteno; });
    toolbar->actions().at(0)->trigger();
    EXPECT_EQ(spusteno, 1);

    // The source changes; the user hid the first clone and showed the hidden one.
    novy->setText(QStringLiteral("Nový doklad"));
    novy->setEnabled(false);
    skryty->setVisible(false);
    toolbar->actions().at(0)->setVisible(false);
    toolbar->actions().at(3)->setVisible(true);
    // An item of the toolbar's own after a hidden clone takes its visibility.
    auto* vlastni = Polozka(toolbar, QStringLiteral("btnVlastni"), &okno);
    PresunPolozku(toolbar, vlastni, 1);
    ObnovKlony(toolbar, true);

    const QAction* klon = toolbar->actions().at(0);
    EXPECT_EQ(klon->text(), QStringLiteral("Nový doklad"));
    EXPECT_FALSE(klon->isEnabled());
    EXPECT_FALSE(klon->isVisible());
    EXPECT_FALSE(vlastni->isVisible());
    EXPECT_TRUE(toolbar->actions().at(4)->isVisible());
}

TEST_F(TKXCloneTest, CloningIntoASubmenuEmptiesItFirst)
{
    auto* cil = new TKXSubmenuItem(QStringLiteral("Cíl"), toolbar);
    Polozka(cil->Menu(), QStringLiteral("stara"), toolbar);
    toolbar->addAction(cil);
    PresunPolozkyToolBaru(toolbar, podmenu, cil, false, false, QStringLiteral("K"));
    EXPECT_EQ(Jmena(cil->Menu()), QStringList{"KmiXml"});
    EXPECT_EQ(toolbar->actions().size(), 1);
}

TEST_F(TKXCloneTest, HoveredMenuItemShowsItsHintInTheStatusBar)
{
    TKStatusAction& akce = TKStatusAction::Globalni();
    Q_EMIT menu->Menu()->hovered(novy);
    EXPECT_EQ(akce.TextHint(), QStringLiteral("Nový záznam"));
    Q_EMIT menu->Menu()->hovered(menu->Menu()->actions().last());
    EXPECT_EQ(akce.TextHint(), QString());
    Q_EMIT menu->Menu()->hovered(novy);
    Q_EMIT menu->Menu()->aboutToHide();
    EXPECT_EQ(akce.TextHint(), QString());
}

TEST(TKXSubmenuItemTest, SeparatorsAreFoundByTag)
{
    TKXSubmenuItem menu;
    const int tagy[] = {0, 7, 1, 7, 7};
    for (int tag : tagy) {
        QAction* polozka = menu.Menu()->addSeparator();
        polozka->setProperty("Tag", tag);
    }
    int prvni = 0;
    int druhy = 0;
    EXPECT_TRUE(menu.NajdiOddelovace(7, prvni, druhy));
    EXPECT_EQ(prvni, 1);
    EXPECT_EQ(druhy, 3);
    EXPECT_FALSE(menu.NajdiOddelovace(1, prvni, druhy));
    EXPECT_EQ(prvni, 2);
    EXPECT_EQ(druhy, -1);
    EXPECT_FALSE(menu.NajdiOddelovace(5, prvni, druhy));
    EXPECT_EQ(prvni, -1);
}

// ---- the data-aware toolbar

class TKXDBToolBarTest : public VisualTest {
protected:
    void SetUp() override
    {
        VisualTest::SetUp();
        data.AddFieldDef(QStringLiteral("ID"), TFieldType::ftInteger);
        data.Open();
        for (int id = 1; id <= 3; ++id)
            data.AppendRecord({id});
        data.First();
        zdroj.SetDataSet(&data);
    }

    // Enabled state of first, prior, next, last as "1" and "0".
    QString Stav() const
    {
        QString stav;
        for (int i = 0; i < 4; ++i)
            stav += toolbar.Tlacitko(static_cast<TKXDBToolBar::TTlacitko>(i))->isEnabled() ? u'1' : u'0';
        return stav;
    }

    TMemDataSet data;
    TDataSource zdroj;
    TKXDBToolBar toolbar;
};

TEST_F(TKXDBToolBarTest, ButtonsMoveAndFollowTheDatasetsPlace)
{
    EXPECT_EQ(Stav(), QStringLiteral("0000"));
    toolbar.setObjectName(QStringLiteral("tbNavigace"));
    EXPECT_EQ(toolbar.actions().at(0)->objectName(), QStringLiteral("KXDesignItemtbNavigace0"));
    toolbar.SetDataSource(&zdroj);
    EXPECT_EQ(Stav(), QStringLiteral("0011"));
    struct Krok {
        TKXDBToolBar::TTlacitko Tlacitko;
        int RecNo;
        const char* Stav;
    };
    const Krok kroky[] = {
        {TKXDBToolBar::tbDalsi, 2, "1111"},
        {TKXDBToolBar::tbPosledni, 3, "1100"},
        {TKXDBToolBar::tbPredchozi, 2, "1111"},
        {TKXDBToolBar::tbPrvni, 1, "0011"},
    };
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.Tlacitko);
        toolbar.Tlacitko(k.Tlacitko)->trigger();
        EXPECT_EQ(data.RecNo(), k.RecNo);
        EXPECT_EQ(Stav(), QString::fromLatin1(k.Stav));
    }
    // Moving the dataset by other means updates the buttons too.
    data.Last();
    EXPECT_EQ(Stav(), QStringLiteral("1100"));
    toolbar.setEnabled(false);
    EXPECT_EQ(Stav(), QStringLiteral("0000"));
    toolbar.setEnabled(true);
    data.Close();
    EXPECT_EQ(Stav(), QStringLiteral("0000"));
}

TEST_F(TKXDBToolBarTest, WithoutStdButtonsTheButtonsExistHidden)
{
    toolbar.addAction(new TKXItem(QStringLiteral("Vlastní"), &toolbar));
    toolbar.SetStdButtons(false);
    ASSERT_TRUE(toolbar.TlacitkaVytvorena());
    EXPECT_EQ(toolbar.actions().size(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(toolbar.actions().at(i)->isVisible());
    toolbar.SetStdButtons(true);
    EXPECT_TRUE(toolbar.actions().at(0)->isVisible());
    TKXDBToolBar bez;
    EXPECT_EQ(bez.StartImageIndex(), 0);
    EXPECT_EQ(VlastnostiPolozky(bez.actions().at(3))->ImageIndex(), 3);
}

} // namespace

#include "test_TKXToolBar.moc"
