/*
 * Builds one module window: a folder tree on the left, a list view with its detail on the right,
 * and menus and toolbars that follow the view on show. A tree selection runs through
 * StromSlozekChange, usually after a short timer, to ZobrazUzel, which picks or creates the view
 * for the folder and hands the folder to it. The view reports back through callbacks, and these
 * refresh the title, print menus, search class and filter panel. FAktFrame, FAktTrida and
 * FAktObjekt hold the current state for them all. The dock must exist before the menus, and the
 * menus before the toolbars are filled.
 */
#include "app/shell/modules/FrmModulCW.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/KNapovedaKOknu.h"
#include "app/shell/frame/Main.h"
#include "app/shell/modules/KModulCW.h"
#include "app/shell/modules/KNabidkyTisku.h"
#include "app/shell/modules/KPresypaciHodiny.h"
#include "app/shell/modules/KPrikazyModulu.h"
#include "app/shell/modules/KPrikazySlozek.h"
#include "app/shell/upgrade/FrmUpgraCtrIntegrity.h"
#include "app/shell/upgrade/FrmUpgraCtrRec.h"
#include "app/shell/upgrade/KKontrolaKomponent.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "report/KWQueryTisk.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXToolBar.h"
#include "visual/controls/KComboPocetAviz.h"
#include "visual/controls/TKSpeedSearchEdit.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/forms/KStavOken.h"
#include "visual/trees/TKDBTreeFolders.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// The delay of the module list when the user set none.
constexpr int VychoziProdleva = 500;

// TREE is a section of the user's preferences and holds the delay of the list. The two keys below
// it are kept in the window layout instead, in a section named after the tree, see SekceStromu.
const QString SekceTree = QStringLiteral("TREE");
const QString KlicCesty = QStringLiteral("FOLDER_PATH");
const QString KlicRozbalenych = QStringLiteral("FOLDER_EXP_NODES");

// The toolbars of the dock: name, caption, dock row.
struct TListDoku {
    const char* Jmeno;
    const char* Titulek;
    int Radek;
};
// The names serve as lookup keys for List and become the object names of the toolbars. FListy is
// filled in this order, and the visibility toggles are matched to it by index.
constexpr TListDoku ListyDoku[] = {
    {"TBarZobraz", "Zobrazení", 0}, {"TBarSearch", "Rychlé vyhledání objektu", 0}, {"TBarNastroje", "Nástroje", 0},
    {"TBarTisk", "Tisk", 0},        {"TBarSeznam", "Seznam", 1},                   {"TBarSoubor", "Soubor", 1},
    {"TBarObjekt", "Objekt", 1},
};

// The object menu's items, bound to the activities of the current view;
// the first four are on the toolbar too.
constexpr std::pair<const char*, const char*> PolozkyObjektu[] = {
    {"ItMenuHistorieObjct", "Historie objektu"},   {"ItMenuSpravceProcesu", "Správce procesu"},
    {"ItMenuAvizovat", "Avizovat"},                {"ItMenuVlastnObjektu", "Vlastnosti objektu"},
    {"ItMenuCtrIntegrity", "Prověření integrity"}, {"ItMenuNastavJazyk", "Nastavit jazyk"},
    {"ItMenuPodepsatObjekt", "Podepsat objekt"},   {"ItMenuSouvisiObjekty", "Související objekty"},
};
// Taken as a range from the start of FPolozkyObjektu, so moving rows in PolozkyObjektu changes
// what the toolbar offers. It must not exceed the number of rows there.
constexpr int PolozekObjektuNaListu = 4;
// Hidden in the window as in the views.
const QStringList SkryteObjektu = {QStringLiteral("ItMenuNastavJazyk"), QStringLiteral("ItMenuPodepsatObjekt")};

// The hidden buttons that open other modules.
constexpr std::pair<const char*, const char*> TlacitkaModulu[] = {
    {"DKL", "Doklady"}, {"UKV", "Knihy a výkazy"}, {"MAJ", "Majetek"}};


// Node kinds the window selects by.
constexpr int DruhVse = 1;
// The same number as DruhZadny below, so a module whose default root kind is 4 selects no root
// when no folder path is stored.
constexpr int DruhStart = 4;
constexpr int DruhInBox = 5;
constexpr int DruhKalendar = 17;
constexpr int DruhSlozkyDokladu = 23;
constexpr int DruhVsechnyDoklady = 24;
constexpr int DruhDenik = 28;
// No root to select first.
constexpr int DruhZadny = 4;

// Null when the context holds no TDbZakl. Code here that runs SQL or prints tests the result
// first.
TKSQLConnection* Session()
{
    TDbZakl* zakl = TAppContext::Current().Find<TDbZakl>();
    return zakl ? &zakl->WDbLumravia() : nullptr;
}

// Looks the code up in the registry of the current user, so it gives null when there is no user
// yet.
TKDatovaTrida* TridaKodu(const QString& kod)
{
    TKUserLumra* user = UzivatelKontextu();
    return user ? TKDatoveTridy::DejTriduPodleKodu(user->DatoveTridy(), kod, false) : nullptr;
}

// Null for a null item as well as for an item of another type, so callers can pass Selected()
// straight in and make one test.
TKTreeFolderNode* UzelStromu(QTreeWidgetItem* item)
{
    return dynamic_cast<TKTreeFolderNode*>(item);
}

// The first root of the kind: a first-level node, or one right below the
// start page, which holds the roots when the tree has it.
TKTreeFolderNode* PrvniKorenDruhu(const TKDBTreeFolders& strom, int druh)
{
    // The first level is searched before the children of the start page, so a root found on top
    // wins over one of the same kind below the start page.
    for (int i = 0; i < strom.TopCount(); ++i)
        if (TKTreeFolderNode* uzel = UzelStromu(strom.TopItem(i)); uzel && uzel->Druh() == druh)
            return uzel;
    if (const TKTreeFolderNode* start = strom.StartUzel())
        for (int i = 0; i < start->Count(); ++i)
            if (TKTreeFolderNode* uzel = UzelStromu(start->Item(i)); uzel && uzel->Druh() == druh)
                return uzel;
    return nullptr;
}

// A menu item that stands for an action of the current folder view: it
// takes the action's caption, hint, state and image and runs it.
class TKAkceFrame : public QAction {
public:
    // The item outlives the views it stands for: it is created once with the menu and bound to
    // another action whenever the view changes. Its own caption is kept for the times when there
    // is no target.
    TKAkceFrame(const QString& titulek, QObject* vlastnik) : QAction(titulek, vlastnik), FTitulek(titulek)
    {
        // The target is held by a QPointer, so after a view and its actions are destroyed a click
        // does nothing instead of calling a dead object.
        connect(this, &QAction::triggered, this, [this] {
            if (FCil)
                FCil->trigger();
        });
        // Binding to nothing puts the new item in its idle state: disabled, with its own caption.
        Pripoj(nullptr);
    }

    void Pripoj(QAction* cil)
    {
        // Without this the former view's action would go on overwriting the caption and state of
        // the item after the switch.
        if (FCil)
            disconnect(FCil, nullptr, this, nullptr);
        FCil = cil;
        if (FCil)
            connect(FCil, &QAction::changed, this, [this] { Prevezmi(); });
        Prevezmi();
    }

private:
    // Visibility and shortcut are not taken over. An item hidden when the menu was built therefore
    // stays hidden whatever the view's action says, and Ctrl+W stays on the browser item.
    void Prevezmi()
    {
        setEnabled(FCil && FCil->isEnabled());
        // A target with an empty text falls back to the item's own caption, so the menu shows no
        // blank row.
        setText(FCil && !FCil->text().isEmpty() ? FCil->text() : FTitulek);
        setToolTip(FCil ? FCil->toolTip() : QString());
        setIcon(FCil ? FCil->icon() : QIcon());
    }

    QString FTitulek;
    QPointer<QAction> FCil;
};

} // namespace

// ---- Construction -------------------------------------------------------------------

TFormModulCW::TFormModulCW(QWidget* owner, const QString& kodModulu, const QString& kodTridyZaklad,
                           quint8 vychoziDruhKorene)
    : TKForm(owner, k_mpsHiWiPos)
    , FKodModulu(kodModulu)
    , FKodTridyZaklad(kodTridyZaklad)
    , FVychoziDruhKorene(vychoziDruhKorene)
    , FAktSlozka(std::make_unique<TKDatObjekt>())
    , FAktObjekt(std::make_unique<TKDatObjekt>())
    , FAktVazba(std::make_unique<TKVazba>(Session()))
    , FZadost(std::make_unique<TKZadostOprohlizec>())
    , FCasovac(VytvorCasovacSync())
{
    // A temporary title. SetPodtitulek leaves it alone until NactiPopisModulu has supplied the
    // base title.
    setWindowTitle(QStringLiteral("Vzor pro moduly"));
    // The default search handler. It is a replaceable callback called from the search box and from
    // CMDelejQuickSearch, and it does nothing when there are no global actions.
    OnRychleHledani = [](TKSpeedSearchEdit& edit, const QString& kodTridy, bool odlozene) {
        if (TGlobAkce* globAkce = TGlobAkce::Find())
            globAkce->RychleHledani(edit, kodTridy, odlozene);
    };
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    SetCelaPlocha(true);
    SetSamostatneOkno(true);
    setMinimumSize(600, 530);
    FZadost->SetModul(this);
    FCasovac->OnUplynul = [this] { TimerSyncTimer(); };
    // The order matters from here: the dock fills FListy, the parts below pass those toolbars to
    // the commands, and Postav takes ready actions from FPrikazy for the menus.
    VytvorDok();
    TKCastiModulu casti;
    casti.Okno = this;
    casti.KodModulu = FKodModulu;
    // The class, table, grid and filter panel are passed as functions, because none of them is
    // settled during construction and they change as the user moves between views.
    casti.KodTridy = [this] { return DejKodTridy(); };
    casti.TabulkaModulu = [this] { return FAktFrame ? FAktFrame->GetQueSeznam() : nullptr; };
    casti.AktivniGrid = [this] { return FAktFrame ? FAktFrame->GridSeznamu() : nullptr; };
    casti.PanelFiltru = [this] { return FPanelFiltry; };
    casti.RodicPanelFiltru = [this] { return FZalozkaFiltru.data(); };
    casti.Zadost = FZadost.get();
    casti.DokListu = FDock;
    casti.PrvniList = List("TBarSoubor");
    casti.Listy = FListy;
    // Remembered until closing, when UlozFormProperty skips the toolbars so that the reset layout
    // is not overwritten by the bars on screen.
    casti.OnListyVynulovany = [this] { FListyVynulovany = true; };
    // setChecked moves only the mark in the menu, because the menu items react to triggered and
    // not to toggled. The saving mode has to be set separately.
    casti.OnNeukladatStav = [this] {
        FActNeulozitStav->setChecked(true);
        SetRezimUkladani(k_ruPonechat);
    };
    FPrikazy = new TKPrikazyModulu(std::move(casti));
    FPrikazySlozek = new TKPrikazySlozek(*this);
    Postav();
    // The calendar module keeps its settings in the user's preferences and gets no store of its
    // own, see NastaveniModulu. Without a session or a user the store stays null.
    if (FKodModulu != QLatin1String("KAL"))
        if (TKSQLConnection* session = Session(); session && UzivatelKontextu())
            FNastaveniModulu =
                TKMemIniData::Create(session, PrikazyNastaveniModulu(UzivatelKontextu()->IdUzivatele(), FKodModulu));
    // The class OB stands in until the first view reports its own class in ZmenaTridy.
    FAktTrida = TridaKodu(QStringLiteral("OB"));
}

TFormModulCW::~TFormModulCW()
{
    // The flag makes StromSlozFaktChange and CMSqlEvent return at once, because the child widgets
    // are destroyed later than this body and may still send signals. The timer callback is dropped
    // for the same reason: it would call into a half-destroyed window.
    FRusiSe = true;
    FCasovac->OnUplynul = nullptr;
    FCasovac->Zastav();
}

bool TFormModulCW::LzeOtevrit()
{
    return ModulLzeOtevrit();
}

// Puts the window together from top to bottom: menu, toolbar dock, splitter with the two panels,
// and a footer 20 pixels high. The toolbars reuse actions of the menus, so VytvorMenu has to run
// before VytvorNastrojoveListy.
void TFormModulCW::Postav()
{
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);

    FPanelLevy = new QWidget(this);
    FPanelLevy->setObjectName(QStringLiteral("PanelLevy"));
    FPanelLevy->setMinimumWidth(100);
    new QVBoxLayout(FPanelLevy);
    FPanelLevy->layout()->setContentsMargins(0, 0, 0, 0);
    FPanelPravy = new QWidget(this);
    FPanelPravy->setObjectName(QStringLiteral("PanelPravy"));
    new QVBoxLayout(FPanelPravy);
    FPanelPravy->layout()->setContentsMargins(0, 0, 0, 0);
    FSplitterSvisly = new QSplitter(Qt::Horizontal, this);
    FSplitterSvisly->setObjectName(QStringLiteral("SplitterSvisly"));
    FSplitterSvisly->setHandleWidth(4);
    // Dragging the splitter cannot squeeze a panel to nothing. The left panel disappears only
    // through its toggle in the view menu.
    FSplitterSvisly->setChildrenCollapsible(false);
    FSplitterSvisly->addWidget(FPanelLevy);
    FSplitterSvisly->addWidget(FPanelPravy);
    // Index 1 is the right panel, so extra width gained by resizing goes to the list and the tree
    // keeps its width.
    FSplitterSvisly->setStretchFactor(1, 1);

    VytvorMenu();
    VytvorNastrojoveListy();
    sloupec->setMenuBar(FMenu);
    sloupec->addWidget(FDock);
    sloupec->addWidget(FSplitterSvisly, 1);

    auto* pata = new QWidget(this);
    pata->setObjectName(QStringLiteral("PanelPata"));
    pata->setFixedHeight(20);
    auto* radek = new QHBoxLayout(pata);
    radek->setContentsMargins(0, 0, 0, 0);
    auto* pataL = new QWidget(pata);
    pataL->setObjectName(QStringLiteral("PanelPataL"));
    auto* sipky = new QHBoxLayout(pataL);
    sipky->setContentsMargins(0, 0, 0, 0);
    // The step is +1 for down and -1 for up, and its sign also picks the arrow drawn on the
    // button.
    for (const auto& [jmeno, napoveda, krok] : {std::tuple{"ImgDown", "Posunout složku dolů", 1},
                                                std::tuple{"ImgTop", "Posunout složku nahoru", -1}}) {
        auto* sipka = new QToolButton(pataL);
        sipka->setObjectName(QLatin1String(jmeno));
        sipka->setArrowType(krok > 0 ? Qt::DownArrow : Qt::UpArrow);
        sipka->setToolTip(QString::fromUtf8(napoveda));
        // The step is copied into the handler, which runs long after the loop has ended. The tree
        // is looked up at the click, because it can be attached or replaced after the footer is
        // built.
        connect(sipka, &QToolButton::clicked, this, [this, krok = krok] {
            if (FStrom)
                if (TKTreeFolderNode* uzel = UzelStromu(FStrom->Selected()))
                    FStrom->PosunUzel(uzel, krok);
        });
        sipky->addWidget(sipka);
    }
    // Moving folders makes sense only in a tree sorted by its own order, so the arrows stay hidden
    // until ZobrazUzel finds such a tree.
    pataL->hide();
    FStBarModulu = new QStatusBar(pata);
    FStBarModulu->setObjectName(QStringLiteral("StBarModulu"));
    FStBarModulu->setSizeGripEnabled(false);
    radek->addWidget(pataL);
    radek->addWidget(FStBarModulu, 1);
    sloupec->addWidget(pata);
}

void TFormModulCW::VytvorMenu()
{
    FMenu = new QMenuBar(this);
    FMenu->setObjectName(QStringLiteral("TBXMenuModul"));

    // Kept as an item and not just as a menu, because the calls that insert and hide the actions
    // for new objects expect the item, see SouborPopup.
    FItSoubor = new TKXSubmenuItem(QStringLiteral("&Soubor"), this);
    FSubMnSoubor = FItSoubor->Menu();
    FMenu->addAction(FItSoubor);
    connect(FSubMnSoubor, &QMenu::aboutToShow, this, &TFormModulCW::SouborPopup);
    auto* prohlizec = new TKAkceFrame(QStringLiteral("Prohlížeč"), this);
    prohlizec->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    FItMenuProhlizec = prohlizec;
    FSubMnSoubor->addAction(FItMenuProhlizec);
    TGlobAkce::PridejOddelovaceInsAkci(FSubMnSoubor);
    FItMenuOdstranit = new TKAkceFrame(QStringLiteral("Odstranit"), this);
    FSubMnSoubor->addAction(FItMenuOdstranit);
    FItMenuExport = new TKAkceFrame(QStringLiteral("Export"), this);
    FItMenuExport->setObjectName(QStringLiteral("ItMenuExport"));
    FSubMnSoubor->addAction(FItMenuExport);
    FSubMnSoubor->addSeparator();
    FSubMnSoubor->addAction(FPrikazy->Akce(QStringLiteral("ItMenuZavriLumraviu")));
    FSubMnSoubor->addAction(FPrikazy->Akce(QStringLiteral("ItMenuZavriModul")));

    FSubMnSeznam = FMenu->addMenu(QStringLiteral("Sezn&am"));
    FSubMnSeznam->addAction(QStringLiteral("Načtení aktuálních dat"), this, [this] {
        if (FAktFrame)
            FAktFrame->RefreshData();
    });
    for (const char* jmeno : {"ActZaznFiltryObecne", "ActZaznFiltryStandard", "ActZaznFiltryUlozene",
                              "ActZaznFiltryVypnout"})
        FSubMnSeznam->addAction(FPrikazy->Akce(QLatin1String(jmeno)));

    FSubMnZobrazeni = FMenu->addMenu(QStringLiteral("&Zobrazení"));
    FVisTglLevyPanel = FSubMnZobrazeni->addAction(QStringLiteral("Zobrazit navigační panel"));
    FVisTglLevyPanel->setCheckable(true);
    // Checked before the handler is connected, so building the menu does not touch the panel or
    // the splitter.
    FVisTglLevyPanel->setChecked(true);
    connect(FVisTglLevyPanel, &QAction::toggled, this, [this](bool zobrazit) {
        FPanelLevy->setVisible(zobrazit);
        // The handle shrinks to 0 together with the panel, so the list can start at the window's
        // edge.
        FSplitterSvisly->setHandleWidth(zobrazit ? 3 : 0);
    });
    QMenu* nahled = FSubMnZobrazeni->addMenu(QStringLiteral("Režim náhledu"));
    nahled->setObjectName(QStringLiteral("SubMnNahled"));
    auto* skupinaNahledu = new QActionGroup(this);
    // The value is the mode number the views understand, 1 to 3. The group keeps one item checked,
    // and PrevezmiAkceFolderView reads those checks to pass the mode on to the next view.
    const auto rezim = [&](const QString& titulek, quint8 hodnota) {
        QAction* akce = nahled->addAction(titulek, this, [this, hodnota] {
            if (FAktFrame)
                FAktFrame->SetRezimNahledu(hodnota);
        });
        akce->setCheckable(true);
        skupinaNahledu->addAction(akce);
        return akce;
    };
    FItKlasickyNahled = rezim(QStringLiteral("Klasický náhled"), 1);
    FItPouzeText = rezim(QStringLiteral("Pouze text"), 2);
    FItNezobrazovat = rezim(QStringLiteral("Nezobrazovat"), 3);
    FItKlasickyNahled->setChecked(true);
    // One toggle per toolbar; the user's choice is kept with the layout.
    QMenu* panely = FSubMnZobrazeni->addMenu(QStringLiteral("Panely nástrojů"));
    panely->setObjectName(QStringLiteral("ItMenuPanely"));
    // One toggle is pushed per toolbar in the order of FListy, so FPrepinaceListu[i] belongs to
    // FListy[i]. NactiFormProperty relies on that pairing.
    for (TKXToolBar* toolbar : FListy) {
        QAction* prepinac = panely->addAction(toolbar->windowTitle());
        prepinac->setObjectName(QStringLiteral("Tgl") + toolbar->objectName());
        prepinac->setCheckable(true);
        // isHidden is asked and not isVisible, because before the window itself is shown isVisible
        // is false for every toolbar.
        prepinac->setChecked(!toolbar->isHidden());
        connect(prepinac, &QAction::toggled, toolbar, &QWidget::setVisible);
        FPrepinaceListu.push_back(prepinac);
    }
    panely->addSeparator();
    for (const char* jmeno : {"KXItemZamknout", "KXItemVychNastaveni", "KXItemNastaveni"})
        panely->addAction(FPrikazy->Akce(QLatin1String(jmeno)));
    FSubMnZobrazeni->addAction(FPrikazy->Akce(QStringLiteral("ItMnZobrVrozcestniku")));
    QMenu* stav = FSubMnZobrazeni->addMenu(QStringLiteral("Ukládání stavu okna"));
    auto* skupinaStavu = new QActionGroup(this);
    // The handler hangs on a click by the user. Code that checks an item, as DoLoaded does,
    // changes the mark without writing the mode again.
    const auto ukladani = [&](const QString& titulek, quint8 hodnota) {
        QAction* akce = stav->addAction(titulek, this, [this, hodnota] { SetRezimUkladani(hodnota); });
        akce->setCheckable(true);
        skupinaStavu->addAction(akce);
        return akce;
    };
    FActUlozitStav = ukladani(QStringLiteral("Uložit stav po zavření"), k_ruUlozit);
    FActNeulozitStav = ukladani(QStringLiteral("Neuložit stav po zavření"), k_ruPonechat);
    FActSmazatStav = ukladani(QStringLiteral("Smazat stav po zavření"), k_ruSmazat);
    FSubMnZobrazeni->addAction(FPrikazy->Akce(QStringLiteral("ItMenuResetPozicVsechModulu")));
    // The current view's own items ("Seznam ..." of the default view).
    FItZobrazeniFrame = FSubMnZobrazeni->addAction(QString());
    FItZobrazeniFrame->setObjectName(QStringLiteral("ItZobrazeniFrame"));
    FItZobrazeniFrame->setVisible(false);

    // Menus appear in the bar in the order of these calls. The two methods also create the object
    // and print actions that the toolbars pick up later.
    VytvorMenuObjektu();
    VytvorMenuTisku();
    FSubMnNastroje = FMenu->addMenu(QStringLiteral("&Nástroje"));
    QAction* integrita = FPrikazy->Akce(QStringLiteral("KActCtrIntegrTridy"));
    integrita->setText(QStringLiteral("Prověřit integritu všech objektů třídy"));
    FSubMnNastroje->addAction(integrita);
    QMenu* sql = FSubMnNastroje->addMenu(QStringLiteral("SQL"));
    sql->setObjectName(QStringLiteral("SubMnSql"));
    // The SQL submenu is shown only to a user in developer mode, and stays hidden when there is no
    // user.
    sql->menuAction()->setVisible(UzivatelKontextu() && UzivatelKontextu()->GetVyvojarskyRezim());
    sql->addAction(QStringLiteral("Kontrola syntaxe komponent"), this, &TFormModulCW::MnItSqlKontrolaSyntaxeClick)
        ->setObjectName(QStringLiteral("MnItSqlKontrolaSyntaxe"));
    sql->addAction(QStringLiteral("Počty záznamů v tabulkách"), this, [this] {
        TFormUpgraCtrRec okno(this);
        ZobrazFormular(&okno, true);
    });
    sql->addAction(QStringLiteral("Záznamy porušující integritu"), this, [this] {
        TFormUpgraCtrIntegrity okno(this);
        ZobrazFormular(&okno, true);
    });
    VytvorMenuKonfigurace();
    // The windows menu belongs to the program and is shared by the module windows, so it is added
    // as it is and not copied.
    if (TGlobAkce* globAkce = TGlobAkce::Find())
        FMenu->addMenu(globAkce->SubMnOkna());
    FMenu->addMenu(VytvorMenuNapovedy(this));
}

void TFormModulCW::VytvorMenuTisku()
{
    FSubMnTisk = FMenu->addMenu(QStringLiteral("&Tisk"));
    FSubMnTisk->setObjectName(QStringLiteral("SubMnTisk"));
    QMenu* doklady = FSubMnTisk->addMenu(QStringLiteral("Doklady dle volby"));
    doklady->setObjectName(QStringLiteral("KXSubMnDokladyVolba"));
    QMenu* prehledy = FSubMnTisk->addMenu(QStringLiteral("Přehledy dle volby"));
    prehledy->setObjectName(QStringLiteral("KXSubMnPrehledyVolba"));
    // Gets the two empty submenus to fill. ZmenaAktObjektu and ZmenaTridy invalidate it, as what
    // can be printed depends on the object and its class.
    FNabidkyTisku = new TKNabidkyTisku(*this, doklady, prehledy);
    for (const char* jmeno : {"ActTiskOpisem", "ActExportOpisem"})
        FSubMnTisk->addAction(FPrikazy->Akce(QLatin1String(jmeno)));
    // The list commands are brought up to date each time the menu is about to open, not on each
    // change in the list.
    connect(FSubMnTisk, &QMenu::aboutToShow, FPrikazy, &TKPrikazyModulu::NastavPrikazySeznamu);
    FActTiskDokladStd = FSubMnTisk->addAction(QStringLiteral("Doklad - standard"), this,
                                              &TFormModulCW::ActTiskDokladStdExecute);
    FActTiskDokladStd->setObjectName(QStringLiteral("ActTiskDokladStd"));
    FActTiskDokladStd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    // Shown by ZmenaAktObjektu once the selected object's class has a standard print form.
    FActTiskDokladStd->setVisible(false);
}

void TFormModulCW::VytvorMenuKonfigurace()
{
    QMenu* konfigurace = FMenu->addMenu(QStringLiteral("&Konfigurace"));
    konfigurace->setObjectName(QStringLiteral("SubMnKonfigurace"));
    FItMenuUserPref = konfigurace->addMenu(QStringLiteral("Uživatelská nastavení"));
    FItMenuUserPref->setObjectName(QStringLiteral("ItMenuUserPref"));
    for (const char* jmeno : {"ActUserPrefModul", "ActPodpisProZasilky", "ActEmailProSms", "ActSdileniKal",
                              "ItMenuUserPrefVychoziModul"})
        FItMenuUserPref->addAction(FPrikazy->Akce(QLatin1String(jmeno)));
    // The check is read again at each opening of the submenu and is not kept in step in between.
    connect(FItMenuUserPref, &QMenu::aboutToShow, this, [this] {
        FPrikazy->Akce(QStringLiteral("ItMenuUserPrefVychoziModul"))->setChecked(FPrikazy->JeVychozimModulem());
    });
    konfigurace->addAction(FPrikazy->Akce(QStringLiteral("ItMnZobrVrozcestniku")));
    konfigurace->addAction(FPrikazy->Akce(QStringLiteral("ItMenuResetPozicVsechModulu")));
    // The program's configuration follows the module's own.
    if (TGlobAkce* globAkce = TGlobAkce::Find()) {
        konfigurace->addSeparator();
        // The actions are taken over one by one as they stand now. They stay owned by the
        // program's menu, and an item added there later does not appear in this window.
        konfigurace->addActions(globAkce->SubMnKonfigurace()->actions());
    }
}

void TFormModulCW::MnItSqlKontrolaSyntaxeClick()
{
    TKSQLConnection* session = Session();
    if (!session)
        return;
    // A failed check is reported and goes no further, so the window stays usable.
    try {
        ZobrazKontroluKomponent(*session);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("MnItSqlKontrolaSyntaxeClick"));
    }
}

// Creates the toolbars empty. Their items come later from VytvorNastrojoveListy, when the menus
// exist.
void TFormModulCW::VytvorDok()
{
    FDock = new TKXDock(this);
    FDock->setObjectName(QStringLiteral("TBXDockModul"));
    for (const TListDoku& l : ListyDoku) {
        auto* list = new TKXToolBar(QString::fromUtf8(l.Titulek), FDock);
        list->setObjectName(QLatin1String(l.Jmeno));
        list->setIconSize(QSize(16, 16));
        FDock->Pridej(list, l.Radek);
        FListy.push_back(list);
    }
    // Hidden by default. A stored layout or the user's toggle can show it, and its toggle starts
    // unchecked because VytvorMenu reads this state.
    List("TBarNastroje")->hide();
}

// An unknown name gives null. The building code uses the result without a test, so a name used
// there has to be a row of ListyDoku.
TKXToolBar* TFormModulCW::List(const char* jmeno) const
{
    for (TKXToolBar* list : FListy)
        if (list->objectName() == QLatin1String(jmeno))
            return list;
    return nullptr;
}

QToolBar* TFormModulCW::TBarZobraz() const { return List("TBarZobraz"); }
QToolBar* TFormModulCW::TBarSoubor() const { return List("TBarSoubor"); }
QToolBar* TFormModulCW::TBarSeznam() const { return List("TBarSeznam"); }
QToolBar* TFormModulCW::TBarSearch() const { return List("TBarSearch"); }
QToolBar* TFormModulCW::TBarObjekt() const { return List("TBarObjekt"); }

void TFormModulCW::VytvorMenuObjektu()
{
    FSubMnObjekt = FMenu->addMenu(QStringLiteral("O&bjekt"));
    // The same action object sits in the File menu, here and on a toolbar, so one binding to the
    // view updates all three places.
    FSubMnObjekt->addAction(FItMenuProhlizec);
    FSubMnObjekt->addSeparator();
    for (const auto& [jmeno, titulek] : PolozkyObjektu) {
        auto* polozka = new TKAkceFrame(QString::fromUtf8(titulek), this);
        polozka->setObjectName(QLatin1String(jmeno));
        // Set once here. Binding the item to a view's action does not change it.
        polozka->setVisible(!SkryteObjektu.contains(polozka->objectName()));
        FSubMnObjekt->addAction(polozka);
        FPolozkyObjektu.push_back(polozka);
    }
}

// Finds an item by the object name from PolozkyObjektu and gives null for an unknown one. The
// views are asked for their actions by the same names.
QAction* TFormModulCW::ItMenuObjektu(const QString& jmeno) const
{
    for (QAction* polozka : FPolozkyObjektu)
        if (polozka->objectName() == jmeno)
            return polozka;
    return nullptr;
}

void TFormModulCW::VytvorNastrojoveListy()
{
    VytvorListZobrazeni();
    TKXToolBar* hledani = List("TBarSearch");
    FActHledat = hledani->addAction(QStringLiteral("Hledat"));
    FEdtSpeedSearch = new TKSpeedSearchEdit(hledani);
    FEdtSpeedSearch->setObjectName(QStringLiteral("EdtSpeedSearch"));
    FEdtSpeedSearch->setMinimumWidth(160);
    hledani->addWidget(FEdtSpeedSearch);
    FImageDatTridaSearch = new QLabel(hledani);
    FImageDatTridaSearch->setObjectName(QStringLiteral("ImageDatTridaSearch"));
    FImageDatTridaSearch->hide();
    hledani->addWidget(FImageDatTridaSearch);
    // Shared by the button and by Enter in the box. The class is read at the moment of the search,
    // so it follows the current view and falls back to OB when no class is known. The last
    // argument asks for a search that is not postponed.
    const auto hledej = [this] {
        if (OnRychleHledani)
            OnRychleHledani(*FEdtSpeedSearch, FAktTrida ? FAktTrida->KodTridy() : QStringLiteral("OB"), false);
    };
    connect(FActHledat, &QAction::triggered, this, hledej);
    connect(FEdtSpeedSearch, &QLineEdit::returnPressed, this, hledej);
    // The menus' items on their toolbars.
    List("TBarNastroje")->addActions(FSubMnNastroje->actions());
    List("TBarTisk")->addActions(FSubMnTisk->actions());
    List("TBarSeznam")->addActions(FSubMnSeznam->actions());
    List("TBarSoubor")->addActions({FItMenuProhlizec, FItMenuOdstranit, FItMenuExport});
    List("TBarObjekt")->addActions(
        QList<QAction*>(FPolozkyObjektu.begin(), FPolozkyObjektu.begin() + PolozekObjektuNaListu));
    auto* fokus = new QAction(QStringLiteral("Rychle hledej"), this);
    fokus->setShortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F));
    connect(fokus, &QAction::triggered, FEdtSpeedSearch, [this] { FEdtSpeedSearch->setFocus(); });
    // The action is in no menu or toolbar, and Qt honours a shortcut only for an action added to a
    // widget, so it is added to the window itself.
    addAction(fokus);
}

// The notice counter, the navigation and preview switches, the windows
// menu and the hidden buttons of other modules.
void TFormModulCW::VytvorListZobrazeni()
{
    TKXToolBar* zobraz = List("TBarZobraz");
    FKCmbPocAviz = TKComboPocetAviz::VytvorProModul(zobraz, UzivatelKontextu());
    // The signal activated comes only from a choice made by the user. Changing the box from code
    // does not switch the folder.
    connect(FKCmbPocAviz, &QComboBox::activated, this, [this] { KCmbPocAvizChange(); });
    zobraz->addWidget(FKCmbPocAviz);
    zobraz->addAction(FVisTglLevyPanel);
    // The submenu is found by the object name given in VytvorMenu, so the two names have to match.
    if (QMenu* nahled = FSubMnZobrazeni->findChild<QMenu*>(QStringLiteral("SubMnNahled")))
        zobraz->addAction(nahled->menuAction());
    // The program's windows menu itself: an action of this window given
    // the menu would take the menu over in every window.
    if (TGlobAkce* globAkce = TGlobAkce::Find())
        zobraz->addAction(globAkce->SubMnOkna()->menuAction());
    for (const auto& [kod, titulek] : TlacitkaModulu) {
        QAction* tlacitko = zobraz->addAction(QString::fromUtf8(titulek));
        tlacitko->setObjectName(QStringLiteral("TBXItemModul") + QLatin1String(kod));
        tlacitko->setVisible(false);
        // The module code is copied into the handler as a string. A code without a registered
        // module makes the click do nothing.
        connect(tlacitko, &QAction::triggered, this, [kod = QString::fromLatin1(kod)] {
            if (TKPopiskaModulu* popiska = DejPopiskuModulu(kod))
                popiska->OtevriOkno();
        });
    }
    VytvorTlacitkoLumraRS(zobraz);
}

void TFormModulCW::VytvorTlacitkoLumraRS(QToolBar* list)
{
    QAction* tlacitko = list->addAction(QStringLiteral("Webový portál"));
    tlacitko->setToolTip(QStringLiteral("Nastavení webového portálu"));
    tlacitko->setObjectName(QStringLiteral("TBXItemLumraRS"));
    bool viditelne = false;
    // The query runs only for a top administrator with a session. The button appears when the
    // table TWBSYS holds at least one row; a failed query is reported and leaves it hidden.
    if (TKSQLConnection* session = Session(); session && UzivatelKontextu() && UzivatelKontextu()->GetTopAdmin())
        try {
            viditelne = session->DejSQLBool(QStringLiteral("SET :Result = EXISTS (SELECT * FROM TWBSYS)"));
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("VytvorTlacitkoLumraRS"));
        }
    tlacitko->setVisible(viditelne);
    connect(tlacitko, &QAction::triggered, this, [] {
        if (TGlobAkce* globAkce = TGlobAkce::Find())
            globAkce->Akce(QStringLiteral("ActCfgLumraRS"))->trigger();
    });
}

// The notices of the chosen class: here when this window has an InBox,
// else in the workgroup agenda's window.
void TFormModulCW::KCmbPocAvizChange()
{
    // No chosen class means OB, the same fallback the search uses.
    const TKDatovaTrida* trida = FKCmbPocAviz->DejAktTridu();
    const QString kodTridy = trida ? trida->KodTridy() : QStringLiteral("OB");
    TGlobAkce* globAkce = TGlobAkce::Find();
    // PRJ shows the notices in its own window even when its tree has no InBox yet. Another module
    // without an InBox passes the class on and stops here, unless there are no global actions to
    // pass it to.
    if (globAkce && FKodModulu != QLatin1String("PRJ") && !(FStrom && FStrom->DruhyUzlu().test(DruhInBox))) {
        globAkce->UkazAvizaTridy(kodTridy);
        return;
    }
    // The rights held by the class registry are reset before the folder is opened, not after, so
    // the reset is in effect when the view fills.
    if (TKUserLumra* user = UzivatelKontextu(); user && user->DatoveTridy())
        user->DatoveTridy()->ResetPrav();
    ZobrazDruhUzlu(DruhInBox, kodTridy);
}

// The workgroup agenda, the calendar and the contacts have fixed items in
// the windows menu; another module window adds its own after them.
void TFormModulCW::VytvorPolozkuOkna()
{
    TGlobAkce* globAkce = TGlobAkce::Find();
    // A second call changes nothing: the window has one item in the menu at most.
    if (!globAkce || FPolozkaOkna)
        return;
    QMenu* okna = globAkce->SubMnOkna();
    if (FKodModulu == QLatin1String("PRJ") || FKodModulu == QLatin1String("KAL") || FKodModulu == QLatin1String("KON")) {
        // The fixed item is only borrowed from the menu. When it is not found the pointer stays
        // null, and Activate then skips the item.
        FPolozkaOkna = okna->findChild<QAction*>(QStringLiteral("ItMnModul") + FKodModulu);
        return;
    }
    // The first window that needs the group creates it under the shared menu, so it outlives that
    // window and later ones find it by name. An action group is exclusive by default, so one
    // module window is marked at a time.
    auto* skupina = okna->findChild<QActionGroup*>(QStringLiteral("SkupinaOkenModulu"));
    if (!skupina) {
        skupina = new QActionGroup(okna);
        skupina->setObjectName(QStringLiteral("SkupinaOkenModulu"));
    }
    // Owned by this window and not by the menu, so the item leaves the menu when the window is
    // destroyed.
    auto* polozka = new QAction(windowTitle(), this);
    polozka->setObjectName(QStringLiteral("ItMnOkno") + FKodModulu);
    polozka->setCheckable(true);
    skupina->addAction(polozka);
    connect(polozka, &QAction::triggered, this, [this] {
        // A minimized window is restored first; raising and activating alone would leave it
        // minimized.
        if (isMinimized())
            showNormal();
        show();
        raise();
        activateWindow();
    });
    connect(this, &QWidget::windowTitleChanged, polozka, &QAction::setText);
    const auto* moduly = okna->findChild<QMenu*>(QStringLiteral("SubMnModuly"));
    // The item goes before the submenu of modules. With no such submenu the null argument makes Qt
    // append it at the end.
    okna->insertAction(moduly ? moduly->menuAction() : nullptr, polozka);
    FPolozkaOkna = polozka;
}

// The order is needed: the module description sets the title and the delay, then the tree is set
// up, and PripojilSeServer selects the first folder in it last. By then the window item and the
// saving mode are ready.
void TFormModulCW::DoLoaded()
{
    TKForm::DoLoaded();
    NactiPopisModulu();
    NastavStromPodlePreferenci(true);
    VytvorPolozkuOkna();
    switch (RezimUkladani()) {
    case k_ruUlozit: FActUlozitStav->setChecked(true); break;
    case k_ruSmazat: FActSmazatStav->setChecked(true); break;
    default: FActNeulozitStav->setChecked(true); break;
    }
    PripojilSeServer();
}

TKPopiskaModulu* TFormModulCW::Popiska() const
{
    return DejPopiskuModulu(FKodModulu);
}

void TFormModulCW::NactiPopisModulu()
{
    // Without the module's record the temporary title and the default of the timer stay in force.
    if (!FPrikazy->NactiInfoModulu())
        return;
    FPrikazy->NactiRozcestnik();
    FZakladniTitulek = FPrikazy->ZakladTitulku();
    // The text is unchanged, but it could not be shown while the base title was empty, so it is
    // applied again.
    SetPodtitulek(FPodtitulek);
    const TKMemIniData* pref = UzivatelKontextu() ? UzivatelKontextu()->Preference() : nullptr;
    // A stored 0 is valid and means no delay: StromSlozekChange then opens the folder at once and
    // asks for confirmation beforehand.
    FCasovac->SetInterval(pref ? pref->ReadInteger(SekceTree, QStringLiteral("OPEN_INTERVAL"), VychoziProdleva)
                               : VychoziProdleva);
}

void TFormModulCW::SetCasovacSync(std::unique_ptr<IKCasovacSync> casovac)
{
    // The new timer must not be null. It takes over the interval and the callback, but not a
    // countdown already running in the old one.
    casovac->SetInterval(FCasovac->Interval());
    FCasovac->OnUplynul = nullptr;
    FCasovac = std::move(casovac);
    FCasovac->OnUplynul = [this] { TimerSyncTimer(); };
}

// For the calendar this is the user's whole preference store, for other modules their own. Either
// can be null, so callers need a test and a default.
TKMemIniData* TFormModulCW::NastaveniModulu() const
{
    if (FKodModulu == QLatin1String("KAL"))
        return UzivatelKontextu() ? UzivatelKontextu()->Preference() : nullptr;
    return FNastaveniModulu.get();
}

// Includes the views kept hidden in the cache, in the order they were created.
std::vector<IFolderView*> TFormModulCW::FolderViews() const
{
    std::vector<IFolderView*> vysledek;
    for (const TKFrame& f : FFrames)
        vysledek.push_back(f.Frame);
    return vysledek;
}

// ---- The tree and the start folder -----------------------------------------------

void TFormModulCW::PripojStrom(TKDBTreeFolders* strom)
{
    // All connections from the old tree to this window are cut first, so a replaced tree cannot
    // change the folder any more. Passing null just detaches the tree.
    if (FStrom)
        disconnect(FStrom, nullptr, this, nullptr);
    FStrom = strom;
    if (!FStrom)
        return;
    FStrom->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FStrom, &QWidget::customContextMenuRequested, this, [this](const QPoint& bod) {
        // A right click selects the node under the mouse before the menu opens, so the folder
        // commands act on the node clicked. A click on empty space keeps the selection.
        if (QTreeWidgetItem* item = FStrom->itemAt(bod))
            FStrom->setCurrentItem(item);
        FPrikazySlozek->PopMnTree()->popup(FStrom->viewport()->mapToGlobal(bod));
    });
    connect(FStrom, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Changes are passed on only while the window follows the tree and the tree is active,
        // which keeps the steps of filling it from opening folders.
        if (FSledujStrom && FStrom->Active())
            StromSlozekChange(FStrom, UzelStromu(item));
    });
}

// The object name of the tree is the section name, so windows with differently named trees keep
// separate paths. Renaming a tree loses its stored path.
QString TFormModulCW::SekceStromu() const
{
    return FStrom ? FStrom->objectName() : QString();
}

QChar TFormModulCW::StartAgendy() const
{
    if (StartKalendare())
        return u'K';
    const TKMemIniData* nastaveni = NastaveniModulu();
    const QString text =
        nastaveni ? nastaveni->ReadString(QStringLiteral("GLOA"), QStringLiteral("START_AGENDY"), QStringLiteral("P"))
                  : QStringLiteral("P");
    // The default of ReadString covers a missing key, this test an empty value. Otherwise the
    // first letter counts in upper case, so a stored "i" gives I.
    return text.isEmpty() ? QChar(u'P') : text.at(0).toUpper();
}

// Empty when there is no tree or the tree has no such root, so callers have to keep an empty path
// from matching another empty one.
QString TFormModulCW::CestaVsechDokladu() const
{
    const TKTreeFolderNode* uzel = FStrom ? PrvniKorenDruhu(*FStrom, DruhVsechnyDoklady) : nullptr;
    return uzel ? FStrom->GetNodePath(uzel) : QString();
}

QString TFormModulCW::CestaSlozekDokladu() const
{
    const TKTreeFolderNode* uzel = FStrom ? PrvniKorenDruhu(*FStrom, DruhSlozkyDokladu) : nullptr;
    return uzel ? FStrom->GetNodePath(uzel) : QString();
}

QString TFormModulCW::CestaPosledniSlozky() const
{
    // GetFormProperty is not const, hence the cast. The layout is only read here.
    TKIniFile* ini = const_cast<TFormModulCW*>(this)->GetFormProperty();
    const QString ulozena = ini && FStrom ? ini->ReadString(SekceStromu(), KlicCesty, QString()) : QString();
    const QString vsechny = CestaVsechDokladu();
    // For DKL, no stored path leads to the document folders. In any module a stored path equal to
    // the root of all documents is replaced in the same way. The test for a non-empty path
    // matters: in a tree without that root both strings would be empty and seem equal.
    if ((ulozena.isEmpty() && FKodModulu == QLatin1String("DKL")) || (!ulozena.isEmpty() && ulozena == vsechny))
        return CestaSlozekDokladu();
    return ulozena;
}

void TFormModulCW::VyberCestu(const QString& cesta)
{
    if (!cesta.isEmpty())
        FStrom->SelectNodePath(cesta);
}

// Needs an attached tree; PripojilSeServer checks that before it calls. A letter not listed here
// leaves the selection as it is.
void TFormModulCW::VyberStartovniSlozku()
{
    switch (StartAgendy().unicode()) {
    case u'I': FStrom->SelectDruhUzlu(DruhInBox); break;
    case u'K': FStrom->SelectDruhUzlu(DruhKalendar); break;
    case u'R': FStrom->SelectDruhUzlu(DruhStart); break;
    case u'P': {
        const QString cesta = CestaPosledniSlozky();
        if (!cesta.isEmpty()) {
            // A stored path wins over the default root. Without one the root of the module's kind
            // is selected and expanded, then its first child of kind 1 takes the selection. If
            // there is no such child, the root stays selected.
            VyberCestu(cesta);
        } else if (FVychoziDruhKorene != DruhZadny) {
            FStrom->SelectDruhUzlu(FVychoziDruhKorene);
            if (TKTreeFolderNode* koren = UzelStromu(FStrom->Selected())) {
                koren->setExpanded(true);
                for (int i = 0; i < koren->Count(); ++i)
                    if (TKTreeFolderNode* dite = UzelStromu(koren->Item(i)); dite && dite->Druh() == DruhVse) {
                        FStrom->SetSelected(dite);
                        break;
                    }
            }
        }
        break;
    }
    default: break;
    }
}

void TFormModulCW::PripojilSeServer()
{
    if (!FStrom)
        return;
    try {
        TKIniFile* ini = GetFormProperty();
        const QString rozbalene = ini ? ini->ReadString(SekceStromu(), KlicRozbalenych, QString()) : QString();
        // Expanded first: a stored path then finds the folders below.
        FStrom->SetExpandedNodes(rozbalene);
        VyberStartovniSlozku();
        // The start folder may have been chosen by kind and not by path, so DKL is checked once
        // more. The test for an empty path keeps two empty paths from being taken for a match.
        if (FKodModulu == QLatin1String("DKL") && !CestaVsechDokladu().isEmpty()
            && FStrom->GetNodePath() == CestaVsechDokladu())
            VyberCestu(CestaSlozekDokladu());
        // Selecting the node that was already selected raises no change.
        if (FStrom->Selected() && FStrom->Selected() == FStrom->TopItem(0) && !FPosledniUzel)
            StromSlozekChange(FStrom, UzelStromu(FStrom->Selected()));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PripojilSeServer"),
                       QStringLiteral("Neprovedla se řádná inicializace modulu"));
    }
}

// ---- Folder change -----------------------------------------------------------------

void TFormModulCW::StromSlozekChange(TKDBTreeFolders* strom, TKTreeFolderNode* uzel)
{
    // With a delay each new selection restarts the countdown. At 500 ms, running through three
    // folders within 300 ms opens just the last one, half a second after the final step. The very
    // first folder opens at once, as there is no view to keep on screen.
    if (FCasovac->Interval() != 0 && FAktFrame) {
        FCasovac->Zastav();
        FCasovac->Spust();
        return;
    }
    if (FCasovac->Interval() == 0) {
        bool povolit = true;
        StromSlozekChanging(strom, uzel, povolit);
        // With no delay the question comes before the switch. A refusal sends the tree back to the
        // folder shown last, if there was one.
        if (!povolit) {
            if (FStrom && !FPosledniIdSlozky.isEmpty())
                FStrom->JdiNaUzel(FPosledniIdSlozky);
            return;
        }
    }
    StromSlozFaktChange(uzel);
}

void TFormModulCW::StromSlozekChanging(TKDBTreeFolders*, TKTreeFolderNode* uzel, bool& povolitZmenu)
{
    // In delayed mode the question is left to StromSlozFaktChange, otherwise the user would be
    // asked while only passing through the folder.
    if (FCasovac->Interval() == 0)
        povolitZmenu = PotvrzeniKontaktu(uzel);
}

void TFormModulCW::TimerSyncTimer()
{
    // Stopped first, so one selection leads to one change. The folder is read from the tree now,
    // not remembered from when the countdown began.
    FCasovac->Zastav();
    if (FStrom)
        StromSlozFaktChange(UzelStromu(FStrom->Selected()));
}

void TFormModulCW::StromSlozFaktChange(TKTreeFolderNode* uzel)
{
    if (FCasovac->Interval() != 0) {
        // The user may leave a folder and return within the delay. It is still on screen, so
        // nothing is loaded again.
        if (uzel && uzel == FPosledniUzel)
            return;
        if (!PotvrzeniKontaktu(uzel)) {
            const QString idUzivatele = UzivatelKontextu() ? UzivatelKontextu()->IdUzivatele() : QString();
            // After a refusal the tree goes back to the last folder, except when that folder's id
            // is the user's own id; then the selection stays where it is.
            if (FStrom && FPosledniUzel && FPosledniIdSlozky != idUzivatele)
                FStrom->JdiNaUzel(FPosledniIdSlozky);
            return;
        }
    }
    if (!uzel || FRusiSe)
        return;
    // Recorded before the display, so a folder that fails to open still counts as the last one and
    // is not tried again by the same selection.
    FPosledniUzel = uzel;
    FPosledniIdSlozky = uzel->IdObjektu();
    // Called from the tree's signal: nothing may leave it.
    try {
        ZobrazUzel(uzel);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("StromSlozFaktChange"));
    }
}

void TFormModulCW::ZobrazUzel(TKTreeFolderNode* uzel)
{
    TKPresypaciHodiny hodiny;
    QString kod = uzel->DejKodFolderView();
    // In the payroll module MZD contacts of class OBSLSS get a view of their own in place of the
    // one the node names.
    if (FKodModulu == QLatin1String("MZD") && uzel->KodTridy() == QLatin1String("OBSLSS"))
        kod = QStringLiteral("SYS_MZDY_OSO");
    // The view must be in place first, because the folder is then handed to whatever FAktFrame
    // points to.
    ZobrazFolderView(kod);
    // The root of all documents stands for no single folder, so the current folder is cleared for
    // it and a new object gets no parent from there.
    TKDatObjekt* objekt = uzel->Druh() != DruhVsechnyDoklady && FStrom ? FStrom->DejAktObjekt() : nullptr;
    if (objekt)
        FAktSlozka->Assign(objekt);
    else
        FAktSlozka->Clear();
    // A node of kind 28 takes the class the window was created with; the others take theirs from
    // the node.
    const QString kodTridy = uzel->Druh() == DruhDenik ? FKodTridyZaklad : DejKodTridyUzlu(uzel);
    if (FAktFrame)
        FAktFrame->ZobrazSlozku(FAktSlozka.get(), uzel->RoleVazby(), uzel, kodTridy, quint8(uzel->Druh()));
    RefrMenuNovy(true);
    if (QWidget* sipky = findChild<QWidget*>(QStringLiteral("PanelPataL")))
        sipky->setVisible(FStrom && FStrom->JeRazeniPodlePoradi());
}

bool TFormModulCW::PotvrzeniKontaktu(TKTreeFolderNode* uzel)
{
    // True means the folder may open. The question is asked only for a node of class OBSLSS and
    // kind 1, and only when a view is already on screen and a handler is set.
    if (!uzel || !FAktFrame || !OnPotvrzeniKontaktu || uzel->KodTridy() != QLatin1String("OBSLSS")
        || uzel->Druh() != DruhVse)
        return true;
    QString text;
    QStringList historie;
    switch (OnPotvrzeniKontaktu(text, historie)) {
    case TKPotvrzeniKontaktu::Zobrazit: return true;
    case TKPotvrzeniKontaktu::Hledat:
        if (!FEdtKontakty) {
            FEdtKontakty = std::make_unique<TKSpeedSearchEdit>();
            FEdtKontakty->hide();
        }
        FEdtKontakty->setText(text);
        FEdtKontakty->Historie() = historie;
        // Queued, because this runs inside the tree's change of selection and the search may move
        // the selection itself. The result false ends the current change before the search starts.
        QMetaObject::invokeMethod(this, &TFormModulCW::CMDelejQuickSearch, Qt::QueuedConnection);
        return false;
    case TKPotvrzeniKontaktu::Zrusit: break;
    }
    return false;
}

void TFormModulCW::CMDelejQuickSearch()
{
    if (!FEdtKontakty)
        return;
    // The edit goes afterwards whatever the search does.
    const std::unique_ptr<TKSpeedSearchEdit> edit = std::move(FEdtKontakty);
    try {
        if (OnRychleHledani)
            OnRychleHledani(*edit, QStringLiteral("OBSU"), true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("CMDelejQuickSearch"));
    }
}

void TFormModulCW::ZobrazDruhUzlu(int druhUzlu, const QString& kodTridy)
{
    if (!FStrom)
        return;
    const int interval = FCasovac->Interval();
    // With a zero delay the selection below opens the folder at once, so the class set afterwards
    // goes to the new view and not to the one being left.
    FCasovac->SetInterval(0);
    // Puts the old interval back when the method ends, also after an exception: 500 becomes 0 for
    // the selection and 500 again. It holds a reference, so the timer must not be replaced
    // meanwhile.
    struct TObnova {
        IKCasovacSync& Casovac;
        int Interval;
        ~TObnova() { Casovac.SetInterval(Interval); }
    } obnova{*FCasovac, interval};
    FStrom->SelectDruhUzlu(quint16(druhUzlu));
    if (FAktFrame)
        FAktFrame->SetKodTridyObsahAktual(kodTridy);
}

// ---- Frames ------------------------------------------------------------------------

void TFormModulCW::ZobrazFolderView(const QString& kod)
{
    // Two codes are compared because one view can serve several: FAktKod is the code the view
    // gives itself, FPosledniKod the one last asked for.
    if (FAktFrame && (kod == FAktKod || kod == FPosledniKod))
        return;
    TKPopiskaFolderView* popiska = DejPopiskuFolderView(kod);
    if (!popiska || !popiska->VytvorFrame()) {
        // Told once per run: each folder of the kind would say it again.
        static QStringList ohlasene;
        if (!ohlasene.contains(kod)) {
            ohlasene << kod;
            ZobrazVarovani(QStringLiteral("Pro složky druhu \"%1\" není registrován žádný pohled").arg(kod));
        }
        return;
    }
    // Views are cached by class name and not by code, so folders of different kinds shown by the
    // same class share one view.
    const QString trida = popiska->NazevTridyOkna();
    const auto stejnaTrida = [&](const TKFrame& f) { return f.NazevTridy == trida; };
    const auto aktualni = std::find_if(FFrames.begin(), FFrames.end(),
                                       [&](const TKFrame& f) { return f.Frame == FAktFrame; });
    if (aktualni != FFrames.end() && stejnaTrida(*aktualni)) {
        // Another code of the same class: the view stays on screen and just the two codes move on.
        FAktKod = FAktFrame->FolderCode();
        FPosledniKod = kod;
        return;
    }
    if (FAktFrame) {
        // The old view is hidden, not deleted, and waits in FFrames with its state. Its filter
        // docks are taken out of the shared panel, which is about to show those of the next view.
        FAktFrame->Ramec()->hide();
        if (FPanelFiltry) {
            FPanelFiltry->SetDockObecny(nullptr);
            FPanelFiltry->SetDockStandard(nullptr);
        }
    }
    const auto cache = std::find_if(FFrames.begin(), FFrames.end(), stejnaTrida);
    const bool znovu = cache != FFrames.end();
    if (znovu) {
        FAktFrame = cache->Frame;
        FAktFrame->Ramec()->show();
        FAktFrame->OhlasZmeny();
    } else {
        FAktFrame = VytvorFrame(popiska->VytvorFrame(), trida);
    }
    // Runs after FAktFrame has changed; earlier it would bind the menu items to the view being
    // left.
    PrevezmiAkceFolderView();
    UmistiDetail();
    if (znovu) {
        // A returning view first gets the messages waiting for it and only then refreshes after
        // its time in hiding.
        ZpracujZpravy();
        FAktFrame->ObnovPoNavratu();
    }
    FAktKod = FAktFrame->FolderCode();
    FPosledniKod = kod;
}

IFolderView* TFormModulCW::VytvorFrame(const TKTridaFolderView& trida, const QString& nazevTridy)
{
    IFolderView* frame = trida(FPanelPravy);
    // The stored layout is read before the view is shown, so it does not appear with the default
    // layout first.
    if (TKIniFile* ini = GetFormProperty())
        frame->NactiIni(*ini, FKodTridyZaklad);
    FPanelPravy->layout()->addWidget(frame->Ramec());
    frame->Ramec()->show();
    PripojFrame(frame);
    // Known before the pending messages run: a folder change among them
    // finds this frame instead of making another.
    FFrames.push_back({nazevTridy, frame});
    // Set before the pending messages run, because the callbacks from PripojFrame ignore a view
    // that is not the current one.
    FAktFrame = frame;
    ZpracujZpravy();
    return frame;
}

void TFormModulCW::PripojFrame(IFolderView* frame)
{
    TKHostitelFolderView hostitel;
    // The view is captured and compared, since hidden cached views keep their callbacks. A change
    // in one of them must not alter the title, menus or class of the view on screen.
    hostitel.OnZmenaAktObjektu = [this, frame] {
        if (frame == FAktFrame)
            ZmenaAktObjektu();
    };
    hostitel.OnZmenaTridy = [this, frame] {
        if (frame == FAktFrame)
            ZmenaTridy();
    };
    hostitel.OnVyberDruhUzlu = [this](int druh) {
        if (FStrom)
            FStrom->SelectDruhUzlu(quint16(druh));
    };
    hostitel.OnDotazHostitele = [](int, int, const QString&) { return true; };
    hostitel.OnZobrazitTridu = [this](const QString& kodTridy) { return ZobrazitTridu(kodTridy); };
    // Navigation callbacks are given only when a tree exists as the view is created. The tree is
    // tested again inside them because it can be detached later.
    if (FStrom) {
        hostitel.OnNadrazenaSlozka = [this](const QString&, const QString&) {
            if (FStrom)
                FStrom->JdiNaRodice();
        };
        hostitel.OnPodslozka = [this](const QString& id) {
            if (FStrom)
                FStrom->JdiNaPodUzel(id);
        };
        hostitel.OnFokusNaStrom = [this, frame] { FokusNaStrom(frame); };
    }
    frame->PripojHostitele(hostitel);
}

void TFormModulCW::UmistiDetail()
{
    QWidget* panel = DejPanelDetailu();
    QWidget* splitter = DejSplitterDetailu();
    if (!panel || !splitter)
        return;
    // Details of earlier views are only taken out of the layout. They remain children of the panel
    // and are not deleted, as their views may return.
    for (QWidget* w : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (panel->layout())
            panel->layout()->removeWidget(w);
    QWidget* detail = FAktFrame ? FAktFrame->DejDetail() : nullptr;
    panel->setVisible(detail);
    splitter->setVisible(detail);
    if (!detail)
        return;
    // The panel's minimum only grows: a detail needing 180 raises it from 100 to 180, and a
    // following one needing 120 leaves it at 180. The splitter then does not jump between views.
    panel->setMinimumHeight(std::max(panel->minimumHeight(), detail->minimumHeight()));
    if (!panel->layout())
        (new QVBoxLayout(panel))->setContentsMargins(0, 0, 0, 0);
    panel->layout()->addWidget(detail);
    ZpracujZpravy();
}

void TFormModulCW::PrevezmiAkceFolderView()
{
    // The casts hold because VytvorMenu and VytvorMenuObjektu create these items as TKAkceFrame.
    // An item replaced by a plain QAction would break them.
    static_cast<TKAkceFrame*>(FItMenuProhlizec)->Pripoj(FAktFrame ? FAktFrame->ActProhlizec() : nullptr);
    static_cast<TKAkceFrame*>(FItMenuOdstranit)->Pripoj(FAktFrame ? FAktFrame->ActDelDialog() : nullptr);
    static_cast<TKAkceFrame*>(FItMenuExport)->Pripoj(FAktFrame ? FAktFrame->ActObjExport() : nullptr);
    // Each item asks the view for an action under its object name. When the view returns null, the
    // item is disabled and shows its own caption.
    for (QAction* polozka : FPolozkyObjektu)
        static_cast<TKAkceFrame*>(polozka)->Pripoj(FAktFrame ? FAktFrame->AkceObjektu(polozka->objectName()) : nullptr);
    QMenu* zobrazeni = FAktFrame ? FAktFrame->SubMnZobrazeni() : nullptr;
    FItZobrazeniFrame->setMenu(zobrazeni);
    FItZobrazeniFrame->setText(zobrazeni ? zobrazeni->title() : QString());
    FItZobrazeniFrame->setVisible(zobrazeni && !zobrazeni->isEmpty());
    // The preview mode belongs to the window and not to a view, so the mode checked in the menu is
    // pushed into each view that comes on screen.
    if (FAktFrame) {
        if (FItKlasickyNahled->isChecked())
            FAktFrame->SetRezimNahledu(1);
        else if (FItPouzeText->isChecked())
            FAktFrame->SetRezimNahledu(2);
        else
            FAktFrame->SetRezimNahledu(3);
    }
    // A view without a list query loses the list menu, while its toolbar is only disabled and
    // keeps its place in the dock.
    const bool seznam = FAktFrame && FAktFrame->GetQueSeznam();
    FSubMnSeznam->menuAction()->setVisible(seznam);
    TBarSeznam()->setEnabled(seznam);
}

void TFormModulCW::RefrMenuNovy(bool)
{
    // Works in one direction: it hides the actions for new objects when the view accepts none.
    // SouborPopup puts them in when the menu opens.
    if (TGlobAkce* globAkce = TGlobAkce::Find(); globAkce && !(FAktFrame && FAktFrame->LzeVkladat()))
        globAkce->SkryjInsAkce(FItSoubor);
}

void TFormModulCW::SouborPopup()
{
    TGlobAkce* globAkce = TGlobAkce::Find();
    if (!globAkce)
        return;
    // The insert actions depend on the class and on the view's list, so they are worked out at
    // each opening of the menu.
    if (FAktFrame && FAktFrame->LzeVkladat() && FAktFrame->GetQueSeznam() && FAktTrida) {
        QString prvni;
        globAkce->VlozInsActDoMenu(FItSoubor, FAktTrida->KodTridy(), FAktFrame->DsSeznam(), false, prvni);
    } else {
        globAkce->SkryjInsAkce(FItSoubor);
    }
}

void TFormModulCW::ZmenaAktObjektu()
{
    // The window's own objects are filled and not replaced, so pointers to them given to a request
    // in NewObjExec stay valid across changes. With no current object they are emptied.
    if (TKDatObjekt* objekt = FAktFrame->GetAktObj())
        FAktObjekt->Assign(objekt);
    else
        FAktObjekt->Clear();
    if (TKVazba* vazba = FAktFrame->GetVazba())
        FAktVazba->Assign(vazba);
    else
        FAktVazba->Vymaz();
    SetPodtitulek(FAktObjekt->Nazev());
    FNabidkyTisku->Zneplatni();
    // An object without an id counts as none, so the standard print is hidden for it.
    const TKDatovaTrida* trida = FAktObjekt->Id().isEmpty() ? nullptr : TridaKodu(FAktObjekt->KodTridy());
    FActTiskDokladStd->setVisible(trida && !trida->StdIdDefpr().isEmpty());
}

void TFormModulCW::ActTiskDokladStdExecute()
{
    // The class is worked out again at the moment of printing, because the visibility of the
    // action says nothing certain about the object current now.
    const TKDatovaTrida* trida = FAktObjekt->Id().isEmpty() ? nullptr : TridaKodu(FAktObjekt->KodTridy());
    TKSQLConnection* session = Session();
    if (!trida || trida->StdIdDefpr().isEmpty() || !session)
        return;
    try {
        // Created at the first print and reused, so the connection is set once. The print form and
        // the object id are set for each print.
        if (!FQueTisk) {
            FQueTisk = std::make_unique<TKWQueryTisk>();
            FQueTisk->SetConnection(session);
        }
        FQueTisk->SetIdDefPrint(trida->StdIdDefpr());
        FQueTisk->SetPrnID(FAktObjekt->Id());
        FQueTisk->Tiskni(nullptr, false, QString(), nullptr, false);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActTiskDokladStdExecute"));
    }
}

void TFormModulCW::ZmenaTridy()
{
    FNabidkyTisku->Zneplatni();
    // A view without a class of its own gets OB. The result can still be null when there is no
    // user, so the code for the search is guarded separately.
    FAktTrida = FAktFrame->TridaObsahu() ? FAktFrame->TridaObsahu() : TridaKodu(QStringLiteral("OB"));
    const QString kod = FAktTrida ? FAktTrida->KodTridy() : QStringLiteral("OB");
    try {
        FEdtSpeedSearch->NastavVychoziTridu(kod);
    } catch (std::exception&) {
        // A class the user's registry does not hold: the edit keeps its own.
    }
    FActHledat->setToolTip(FEdtSpeedSearch->toolTip());
    // After FAktTrida is set, since the filter panel takes its class from there.
    NastavPanelFiltru();
    RefrMenuNovy(false);
}

void TFormModulCW::NastavPanelFiltru()
{
    if (!FZalozkaFiltru || !FAktFrame)
        return;
    // One panel serves all views of the window. It is created when first needed, and DoClose
    // deletes it.
    if (!FPanelFiltry) {
        FPanelFiltry = new TKPanelFiltry(FZalozkaFiltru);
        FPanelFiltry->setObjectName(QStringLiteral("KPanelFiltry"));
        if (!FZalozkaFiltru->layout())
            new QVBoxLayout(FZalozkaFiltru);
        FZalozkaFiltru->layout()->addWidget(FPanelFiltry);
    }
    // Set on each call, also for a view that cannot be filtered, so the panel does not keep the
    // docks of the view before it.
    FPanelFiltry->SetDockObecny(FAktFrame->DejDokFiltruObecneho());
    FPanelFiltry->SetDockStandard(FAktFrame->DejDokFiltruStandardniho());
    const bool filtrovat = FAktTrida && FAktFrame->LzeFiltrovat() && FAktFrame->GetQueSeznam();
    if (filtrovat) {
        FPanelFiltry->SetKodTridy(FAktTrida->KodTridy());
        FPanelFiltry->SetQueData(FAktFrame->GetQueSeznam());
    }
    // A page of a tab widget has to be hidden through its tab. Without tabs the page itself is
    // hidden.
    if (QTabWidget* zalozky = ZalozkyStranky(FZalozkaFiltru))
        zalozky->setTabVisible(zalozky->indexOf(FZalozkaFiltru), filtrovat);
    else
        FZalozkaFiltru->setVisible(filtrovat);
}

// ---- New objects -------------------------------------------------------------------

void TFormModulCW::NewObjExec(quint8 rezim, const QString& kodTridy)
{
    // A copy needs the source object, so the view fills the request. Without a view a copy request
    // takes the same path as the other modes.
    if (rezim == kzp_Kopie && FAktFrame) {
        FAktFrame->NaplnZadost(*FZadost, rezim, kodTridy);
    } else {
        // The request is reused between calls, so it is emptied before the new values; clearing it
        // later would erase them.
        FZadost->Vycistit();
        FZadost->SetRezim(rezim);
        FZadost->Objekt()->SetKodTridy(kodTridy);
        FZadost->SetMasterObjekt(FAktSlozka.get());
        FZadost->SetVazba(FAktVazba.get());
        FZadost->SetDataSource(FAktFrame ? FAktFrame->DsSeznam() : nullptr);
    }
    if (TGlobAkce* globAkce = TGlobAkce::Find())
        globAkce->OtevriProhlizec(*FZadost, this);
}

bool TFormModulCW::IsShortCut(QKeyEvent* event)
{
    const int klic = event->key();
    // Only Shift, Ctrl and Alt are compared, so a keypad flag does not spoil a match.
    const Qt::KeyboardModifiers mod = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (FPrikazy->KlavesaOkna(event))
        return true;
    if (klic == Qt::Key_N && FAktFrame) {
        // Each combination is compared exactly: Ctrl+N gives 1, Ctrl+Alt+N gives 2 and
        // Ctrl+Shift+N gives 3. All three modifiers together match none and go on to the base
        // form.
        if (mod == Qt::ControlModifier) {
            FAktFrame->NovyObjekt(1);
            return true;
        }
        if (mod == (Qt::ControlModifier | Qt::AltModifier)) {
            FAktFrame->NovyObjekt(2);
            return true;
        }
        if (mod == (Qt::ControlModifier | Qt::ShiftModifier)) {
            FAktFrame->NovyObjekt(3);
            return true;
        }
    }
    return TKForm::IsShortCut(event);
}

// ---- Layout ------------------------------------------------------------------------

void TFormModulCW::NactiFormProperty()
{
    TKIniFile* ini = GetFormProperty();
    const QString sekce = DejJmenoFormProperty();
    // A missing client height marks a window with no stored layout. The first-time size must be
    // set before the base form reads its values.
    if (ini && !ini->ValueExists(sekce, QStringLiteral("FormClientHeight")))
        PrvniOtevreni();
    TKForm::NactiFormProperty();
    if (!ini)
        return;
    FSirkaLevehoPanelu = ini->ReadInteger(QStringLiteral("PanelLevy"), QStringLiteral("WIDTH"), FSirkaLevehoPanelu);
    // The left panel gets its stored width and the right one the rest, such as 230 and 770 in a
    // window 1000 wide. The lower bound of 1 keeps the second size positive when the stored width
    // exceeds the window.
    FSplitterSvisly->setSizes({FSirkaLevehoPanelu, std::max(1, frameGeometry().width() - FSirkaLevehoPanelu)});
    // 2 is the value UlozFormProperty writes for a maximized window. A window closed minimized
    // stored 1 and opens in its normal state.
    if (ini->ReadInteger(sekce, QStringLiteral("WindowState"), 0) == 2)
        setWindowState(windowState() | Qt::WindowMaximized);
    // A change of the check also runs the handler from VytvorMenu, which shows or hides the panel.
    FVisTglLevyPanel->setChecked(ini->ReadBool(QStringLiteral("VisTglLevyPanel"), QStringLiteral("CHECKED"), true));
    // A toolbar's section keeps whether it is shown, so "Výchozí
    // nastavení" erasing it brings back the designed bars; the toggles
    // follow their toolbars.
    for (std::size_t i = 0; i < FListy.size(); ++i) {
        NactiToolBar(FListy[i], ini);
        FPrepinaceListu[i]->setChecked(!FListy[i]->isHidden());
    }
    QAction* zamknout = FPrikazy->Akce(QStringLiteral("KXItemZamknout"));
    zamknout->setChecked(ini->ReadBool(QStringLiteral("KXItemZamknout"), KlicZaskrtnuti, zamknout->isChecked()));
    // A missing value gives the classic preview, and a number other than 1 or 2 turns it off. Only
    // the check is set; a view receives the mode when it comes on screen.
    switch (ini->ReadInteger(QStringLiteral("SubMnNahled"), QStringLiteral("RezimNahledu"), 1)) {
    case 1: FItKlasickyNahled->setChecked(true); break;
    case 2: FItPouzeText->setChecked(true); break;
    default: FItNezobrazovat->setChecked(true); break;
    }
}

void TFormModulCW::PrvniOtevreni()
{
    const QScreen* obrazovka = QGuiApplication::primaryScreen();
    if (!obrazovka)
        return;
    const QRect plocha = obrazovka->geometry();
    QRect ram = RamOkna();
    // Width and height are raised separately to nine tenths of the screen and centred; a side
    // already larger is left alone. On 1920 by 1080 a small window becomes 1728 by 972 at 96, 54,
    // measured from the corner of the screen.
    if (ram.width() < plocha.width() * 9 / 10) {
        ram.setWidth(plocha.width() * 9 / 10);
        ram.moveLeft(plocha.left() + plocha.width() / 20);
    }
    if (ram.height() < plocha.height() * 9 / 10) {
        ram.setHeight(plocha.height() * 9 / 10);
        ram.moveTop(plocha.top() + plocha.height() / 20);
    }
    SetBounds(ram.x(), ram.y(), ram.width(), ram.height());
    // The tree gets 23 percent of the width, rounded down: 397 of 1728. NactiFormProperty uses it
    // as the default when no width is stored.
    FSirkaLevehoPanelu = ram.width() * 23 / 100;
}

void TFormModulCW::UlozFormProperty()
{
    TKForm::UlozFormProperty();
    TKIniFile* ini = GetFormProperty();
    if (!ini)
        return;
    const QString sekce = DejJmenoFormProperty();
    ini->WriteInteger(sekce, QStringLiteral("WindowState"), isMaximized() ? 2 : (isMinimized() ? 1 : 0));
    ini->WriteInteger(QStringLiteral("PanelLevy"), QStringLiteral("WIDTH"), FSplitterSvisly->sizes().value(0));
    ini->WriteBool(QStringLiteral("VisTglLevyPanel"), QStringLiteral("CHECKED"), FVisTglLevyPanel->isChecked());
    // After "Výchozí nastavení" the next opening shows the designed bars.
    if (!FListyVynulovany)
        for (const TKXToolBar* list : FListy)
            UlozToolBar(list, ini);
    ini->WriteBool(QStringLiteral("KXItemZamknout"), KlicZaskrtnuti,
                   FPrikazy->Akce(QStringLiteral("KXItemZamknout"))->isChecked());
    // A view without a preview panel does not write the mode, so the value stored earlier
    // survives.
    if (FAktFrame && FAktFrame->DejPanelNahledu())
        ini->WriteInteger(QStringLiteral("SubMnNahled"), QStringLiteral("RezimNahledu"), FAktFrame->GetRezimNahledu());
    if (FStrom) {
        ini->WriteString(SekceStromu(), KlicCesty, FStrom->GetNodePath());
        ini->WriteString(SekceStromu(), KlicRozbalenych, FStrom->GetExpandedNodes());
    }
    // Hidden cached views save their layout too, not just the one on screen.
    for (const TKFrame& f : FFrames)
        f.Frame->UlozIni(*ini);
}

QString TFormModulCW::DejKodTridy() const
{
    // Empty when no class is known, unlike the search, which falls back to OB.
    return FAktTrida ? FAktTrida->KodTridy() : QString();
}

bool TFormModulCW::ZobrazujeAviza(const QString&) const
{
    const TKWQuerySezDO* seznam = FAktFrame ? FAktFrame->GetQueSeznam() : nullptr;
    // The focus has to be inside the current view, not merely in this window. With no focused
    // widget the answer is false.
    return seznam && FAktFrame->Ramec()->isAncestorOf(QApplication::focusWidget()) && seznam->MasterTypVazby() == 171;
}

void TFormModulCW::ZmenaPreferenci(TKMemIniData* preference, const QString& kodModulu)
{
    if (kodModulu == FKodModulu && preference && FNastaveniModulu) {
        // The window's own copy is updated before the tree reads the preferences. The calendar has
        // no such copy, so this step is skipped for it.
        FNastaveniModulu->Assign(*preference);
        NastavStromPodlePreferenci(false);
    }
    // Preferences stored under IFC reach the views whatever the module is, and the hidden ones get
    // them too.
    if (kodModulu == FKodModulu || kodModulu == QLatin1String("IFC"))
        for (const TKFrame& f : FFrames)
            f.Frame->NactiPreference(preference, kodModulu);
}

// ---- The module-window interface ---------------------------------------------------

void TFormModulCW::SetPodtitulek(const QString& text)
{
    // The text is kept even when it cannot be shown yet; NactiPopisModulu applies it once the base
    // title is known. A base "Doklady" with the text "A1" gives "Doklady - A1".
    FPodtitulek = text;
    if (FZakladniTitulek.isEmpty())
        return;
    setWindowTitle(text.isEmpty() ? FZakladniTitulek : FZakladniTitulek + QStringLiteral(" - ") + text);
}

void TFormModulCW::Zobraz()
{
    show();
}

// ---- Server events -----------------------------------------------------------------

void TFormModulCW::CMSqlEvent(TSQLQuovaEvent* udalost)
{
    // Events are ignored once the window or the whole program is ending, as the views may no
    // longer be able to reload.
    if (FRusiSe || TKStavOken::Current().Konci())
        return;
    const bool aktivni = QApplication::activeWindow() == this;
    // One view's failure keeps the others informed.
    for (const TKFrame& f : FFrames) {
        try {
            f.Frame->ZpracujUdalost(udalost, aktivni, f.Frame == FAktFrame);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("CMSqlEvent"));
        }
    }
}

void TFormModulCW::CMSpravceProc()
{
    // Goes through the menu item, so the request is dropped when the current view offers no such
    // action or has it disabled.
    if (QAction* spravce = ItMenuObjektu(QStringLiteral("ItMenuSpravceProcesu")); spravce && spravce->isEnabled())
        spravce->trigger();
}

void TFormModulCW::CMRefreshObsah()
{
    if (FAktFrame)
        FAktFrame->RefreshData();
}

// ---- Lifecycle ---------------------------------------------------------------------

void TFormModulCW::DoShow()
{
    TKForm::DoShow();
    if (TDbZakl* zakl = TAppContext::Current().Find<TDbZakl>())
        if (auto* hlavni = qobject_cast<TMainForm*>(zakl->HlavniOkno()))
            hlavni->CMOtevrelSeModul(Popiska());
    // A window can be shown repeatedly; LogujOtevreni makes sure that one opening is logged.
    LogujOtevreni();
    if (TGlobAkce* globAkce = TGlobAkce::Find())
        globAkce->ZaznamenejZobrazeniOkna();
}

void TFormModulCW::Activate()
{
    TKForm::Activate();
    if (FPolozkaOkna) {
        FPolozkaOkna->setVisible(true);
        FPolozkaOkna->setCheckable(true);
        FPolozkaOkna->setChecked(true);
    }
    SetPodtitulek(FAktObjekt->Nazev());
    if (TDbZakl* zakl = TAppContext::Current().Find<TDbZakl>())
        zakl->SetAktivniModul(this);
    if (TGlobAkce* globAkce = TGlobAkce::Find())
        globAkce->OznacModulyOken(FKodModulu);
    // The first activation clears the flag and skips the refresh, as the view has only just been
    // loaded. Later ones refresh it, because data may have changed while another window was in
    // front.
    if (!std::exchange(FPrvniAktivace, false) && FAktFrame)
        FAktFrame->ObnovPoNavratu();
}

bool TFormModulCW::CloseQuery()
{
    // All views are asked before anything is changed. Filters are dropped in a second pass, after
    // the base form has agreed too, so a refused closing leaves them as they were.
    for (const TKFrame& f : FFrames)
        if (!f.Frame->LzeZavrit())
            return false;
    if (!TKForm::CloseQuery())
        return false;
    for (const TKFrame& f : FFrames)
        f.Frame->ZrusFiltry();
    return true;
}

void TFormModulCW::DoClose(TCloseAction& action)
{
    PredZavrenim();
    FCasovac->Zastav();
    TKPopiskaModulu* popiska = Popiska();
    if (TDbZakl* zakl = TAppContext::Current().Find<TDbZakl>()) {
        if (auto* hlavni = qobject_cast<TMainForm*>(zakl->HlavniOkno()))
            hlavni->CMZavrelSeModul(popiska);
        // Another module may already have become active, and its entry must not be cleared.
        if (zakl->AktivniModul() == this)
            zakl->SetAktivniModul(nullptr);
    }
    // The panel is cut off from the query and the docks of the view before it is deleted, so it
    // lets go of what belongs to the view.
    if (FPanelFiltry) {
        FPanelFiltry->SetQueData(nullptr);
        FPanelFiltry->SetDockObecny(nullptr);
        FPanelFiltry->SetDockStandard(nullptr);
        delete FPanelFiltry;
        FPanelFiltry = nullptr;
    }
    LogujZavreni();
    TKForm::DoClose(action);
    // Set after the base form so that its choice does not prevail: a closed module window is
    // freed, not kept hidden.
    action = TCloseAction::caFree;
}

void TFormModulCW::LogujOtevreni()
{
    // An id above 0 means the opening is already logged. Otherwise the next showing tries again.
    if (FIdLoguOtevreni <= 0)
        FIdLoguOtevreni = FPrikazy->LogujOtevreni();
}

void TFormModulCW::LogujZavreni()
{
    // Uses the id from LogujOtevreni, so the closing is tied to the same opening.
    FPrikazy->LogujZavreni(FIdLoguOtevreni);
}
