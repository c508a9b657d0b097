/*
 * Builds a module window in code and runs its commands: a tree panel on the left, tabbed detail
 * pages above, the module's list and its contents grid below, with menus, toolbars and a status
 * bar around them. FQueTabulkaModulu feeds the main grid, and ObnovDetail moves the detail behind
 * FDsTabDet to the list's current row. Commands shared by name come from FPrikazy, which reads the
 * window's changing state through callbacks. The build order matters: list toolbars, then
 * FPrikazy, then the menu, then the toolbars' contents. UlozStavOkna and NactiStavOkna store and
 * restore the layout under the same keys.
 */
#include "app/shell/modules/FrmModul.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/frame/KNapovedaKOknu.h"
#include "app/shell/modules/KModulCW.h"
#include "app/shell/modules/KPrikazyModulu.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "report/KWQueryTisk.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKXToolBar.h"
#include "visual/controls/KMemo.h"
#include "visual/controls/KPageControl.h"
#include "visual/dialogs/FrmEditacni.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/grid/TKDBGrid.h"

#include <QActionGroup>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

// Section names shared by UlozStavOkna and NactiStavOkna. A changed name makes layouts already
// stored under the old one unreadable.
const QString SekcePanelLevy = QStringLiteral("PanelLevy");
const QString SekcePanelHorni = QStringLiteral("PanelPravyHorni");
const QString SekceRezimu = QStringLiteral("TAB_DET");

// Runs the handler when the widget gets the focus or is double-clicked.
class TKSledovacUdalosti : public QObject {
public:
    // The watched object becomes the parent, so the filter is deleted together with it. That is
    // why the callers create one with new and keep no pointer.
    TKSledovacUdalosti(QObject* cil, QEvent::Type typ, std::function<void()> prikaz)
        : QObject(cil), FTyp(typ), FPrikaz(std::move(prikaz))
    {
        cil->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* udalost) override
    {
        if (udalost->type() == FTyp)
            FPrikaz();
        // The event is only observed. False lets the widget handle it as usual, after the handler
        // has run.
        return false;
    }

private:
    QEvent::Type FTyp;
    std::function<void()> FPrikaz;
};

} // namespace

// ---- Construction -------------------------------------------------------------------

TFormModul::TFormModul(QWidget* owner, const QString& kodModulu, const QString& kodTridy)
    : TFormModulZaklad(owner, kodModulu)
    , FKodTridy(kodTridy)
    , FZadost(std::make_unique<TKZadostOprohlizec>())
    , FDelDialog(std::make_unique<TDeleteDialog>())
{
    setMinimumHeight(530);
    resize(793, 573);
    // The viewer request needs its module before Postav hands it on to the commands.
    FZadost->SetModul(this);

    // The list's query is only set up here; it is opened in OtevriData, once the window is loaded.
    FQueTabulkaModulu.SetOrder(QStringLiteral("NAZEV_OBJCT"));
    FQueTabulkaModulu.SetOrdered(true);
    FQueTabulkaModulu.SetMasterNalehavost(u'3');
    FQueTabulkaModulu.SetStranaSeskup(QStringLiteral("B"));
    FQueTabulkaModulu.SetSeznamKomplet(false);
    // Starting options; KActCinnDeleteExecute sets them anew before each delete.
    FDelDialog->SetOptions(dePovolDelObjekt | dePovolDelPropojeni | deVzdyDotaz);
    FDelDialog->SetUserLumra(Uzivatel());
    // The two edit actions are members, and Postav gives their addresses to the tab sheets as the
    // pages' edit commands.
    FKActCinnDetailEdit.SetCaption(QStringLiteral("Detail"));
    FKActCinnDetailEdit.OnExecute = [this](TObject*) { KActCinnDetailEditExecute(); };
    FKActCinnPoznEdit.SetCaption(QStringLiteral("Text"));
    FKActCinnPoznEdit.OnExecute = [this](TObject*) { KActCinnPoznEditExecute(); };

    Postav();
    NactiPreferenceModulu();
}

// Defined here, where the classes held by the unique_ptr members are complete types, as their
// deletion requires.
TFormModul::~TFormModul() = default;

void TFormModul::Postav()
{
    TKCastiModulu casti;
    casti.Okno = this;
    casti.KodModulu = KodModulu();
    // State that changes or does not exist yet is passed as functions and read at the time of use.
    // The grids are built further down, the class code can be replaced by NastavKodTridy and the
    // tree arrives later through SetStromSeskupeni; plain values copied here would stay null or
    // old.
    casti.KodTridy = [this] { return FKodTridy; };
    casti.TabulkaModulu = [this] { return &FQueTabulkaModulu; };
    casti.DsTabulkaModulu = &FDsTabulkaModulu;
    casti.AktivniGrid = [this] { return FAktivniGrid; };
    casti.PanelFiltru = [this] { return PanelFiltry(); };
    casti.RodicPanelFiltru = [this] { return RodicPanelFiltru(); };
    casti.StromSeskupeni = [this] { return FStromSeskupeni.data(); };
    casti.Zadost = FZadost.get();
    // Remembers that the toolbars were reset, so that UlozStavOkna does not write their positions.
    casti.OnListyVynulovany = [this] { FListyVynulovany = true; };
    // The list toolbars exist before the commands that name them.
    FDockSeznam = new TKXDock(this);
    FDockSeznam->setObjectName(QStringLiteral("TBXDockModulSeznam"));
    for (auto [list, jmeno, titulek] : {std::tuple{&FKXBarSoubor, "KXBarSoubor", "Soubor"},
                                        std::tuple{&FKXBarObjekt, "KXBarObjekt", "Objekt"},
                                        std::tuple{&FKXBarSeznam, "KXBarSeznam", "Seznam"}}) {
        *list = new TKXToolBar(QLatin1String(titulek), FDockSeznam);
        (*list)->setObjectName(QLatin1String(jmeno));
        FDockSeznam->Pridej(*list);
    }
    casti.DokListu = FDockSeznam;
    casti.PrvniList = FKXBarSoubor;
    casti.Listy = {FKXBarSoubor, FKXBarObjekt, FKXBarSeznam};
    // Takes over the parts by move, so casti must not be used after this line. It has to exist
    // before VytvorMenu and VytvorListy, which ask it for actions by name.
    FPrikazy = new TKPrikazyModulu(std::move(casti));

    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    VytvorMenu();
    sloupec->setMenuBar(FMenu);
    FDockModul = new TKXDock(this);
    FDockModul->setObjectName(QStringLiteral("TBXDockModul"));
    sloupec->addWidget(FDockModul);

    FPanelLevy = new QWidget(this);
    FPanelLevy->setObjectName(QStringLiteral("PanelLevy"));
    FPanelLevy->setMinimumWidth(100);
    (new QVBoxLayout(FPanelLevy))->setContentsMargins(0, 0, 0, 0);
    auto* pravy = new QWidget(this);
    pravy->setObjectName(QStringLiteral("PanelPravy"));
    auto* pravyLayout = new QVBoxLayout(pravy);
    pravyLayout->setContentsMargins(0, 0, 0, 0);
    FSplitterVodorovny = new QSplitter(Qt::Vertical, pravy);
    FSplitterVodorovny->setObjectName(QStringLiteral("SplitterVodorovny"));
    FSplitterVodorovny->setChildrenCollapsible(false);
    FSplitterVodorovny->setHandleWidth(3);
    FSplitterVodorovny->addWidget(PostavPravyHorni());
    FSplitterVodorovny->addWidget(PostavPravyDolni());
    // The lower part with the lists takes the height gained when the window grows; the detail
    // pages keep theirs.
    FSplitterVodorovny->setStretchFactor(1, 1);
    pravyLayout->addWidget(FSplitterVodorovny);
    FSplitterSvisly = new QSplitter(Qt::Horizontal, this);
    FSplitterSvisly->setObjectName(QStringLiteral("SplitterSvisly"));
    FSplitterSvisly->setChildrenCollapsible(false);
    FSplitterSvisly->addWidget(FPanelLevy);
    FSplitterSvisly->addWidget(pravy);
    // Likewise the right side takes the extra width and the tree panel keeps its own.
    FSplitterSvisly->setStretchFactor(1, 1);
    FSplitterSvisly->setSizes({140, 653});
    sloupec->addWidget(FSplitterSvisly, 1);

    FStBarModulu = new QStatusBar(this);
    FStBarModulu->setObjectName(QStringLiteral("StBarModulu"));
    FStBarModulu->addWidget(new QLabel(QStringLiteral("..."), FStBarModulu));
    new TKSledovacUdalosti(FStBarModulu, QEvent::MouseButtonDblClick, [this] { FPrikazy->InfoUzivatele(); });
    sloupec->addWidget(FStBarModulu);
    // Comes after the menu and FDockModul, because it puts the menu's own actions on the bars and
    // adds new bars to that dock.
    VytvorListy();
    // The main list counts as the active grid until one of the grids gets the focus.
    FAktivniGrid = FDBGridModulu;
}

QWidget* TFormModul::PostavPravyHorni()
{
    FPanelPravyHorni = new QWidget(this);
    FPanelPravyHorni->setObjectName(QStringLiteral("PanelPravyHorni"));
    FPanelPravyHorni->setMinimumHeight(150);
    auto* horni = new QVBoxLayout(FPanelPravyHorni);
    horni->setContentsMargins(0, 0, 0, 0);
    FPageCtr = new TKPageControl(FPanelPravyHorni);
    FPageCtr->setObjectName(QStringLiteral("PageCtr"));
    FPageCtr->SetUserLumra(Uzivatel());
    FTabShDetail = new TKTabSheet(FPageCtr, QStringLiteral("Detail"));
    FTabShDetail->setObjectName(QStringLiteral("TabShDetail"));
    // KActCinnEditAktualniExecute later runs the action stored on the active page, so the general
    // edit command needs no knowledge of the single pages.
    FTabShDetail->SetEditAction(&FKActCinnDetailEdit);
    new QVBoxLayout(FTabShDetail);
    FTabShSouvisi = new TKTabSheet(FPageCtr, QStringLiteral("Souvisí"));
    FTabShSouvisi->setObjectName(QStringLiteral("TabShSouvisi"));
    FTabShSouvisi->SetSkrytProSablonu(true);
    // The handler is looked up at each refresh of the page, so one registered after this window
    // was built is used too. Without one the page is left as it is.
    FTabShSouvisi->OnRefreshObsahu = [this](QObject*, TKTabSheet* list) {
        if (const auto& zobraz = TRegistryShellu::Current().ZobrazSouvisejici)
            zobraz(list, FDsTabDet.DataSet());
    };
    FTabShPoznamky = new TKTabSheet(FPageCtr, QStringLiteral("Text"));
    FTabShPoznamky->setObjectName(QStringLiteral("TabShPoznamky"));
    FTabShPoznamky->SetEditAction(&FKActCinnPoznEdit);
    auto* text = new TKDBMemo(FTabShPoznamky);
    text->setObjectName(QStringLiteral("KDBRichEditPozn"));
    // The memo reads the same data source as the other detail pages, so it follows the row that
    // ObnovDetail sets.
    text->SetDataSource(&FDsTabDet);
    text->SetDataField(QStringLiteral("TEXT_OBJCT"));
    (new QVBoxLayout(FTabShPoznamky))->addWidget(text);
    new TKSledovacUdalosti(text, QEvent::MouseButtonDblClick, [this] { KActCinnPoznEditExecute(); });
    horni->addWidget(FPageCtr);
    return FPanelPravyHorni;
}

QWidget* TFormModul::PostavPravyDolni()
{
    FPanelPravyDolni = new QWidget(this);
    FPanelPravyDolni->setObjectName(QStringLiteral("PanelPravyDolni"));
    auto* dolni = new QVBoxLayout(FPanelPravyDolni);
    dolni->setContentsMargins(0, 0, 0, 0);
    // Postav made this dock before the panel existed; adding it to the layout also moves it from
    // the window under the panel.
    dolni->addWidget(FDockSeznam);
    auto* splitter = new QSplitter(Qt::Horizontal, FPanelPravyDolni);
    splitter->setObjectName(QStringLiteral("SplitterTabObs"));
    FDBGridModulu = new TKDBGrid(splitter);
    FDBGridModulu->setObjectName(QStringLiteral("DBGridModulu"));
    FDBGridModulu->SetDataSource(&FDsTabulkaModulu);
    FDBGridObsah = new TKDBGrid(splitter);
    FDBGridObsah->setObjectName(QStringLiteral("DBGridObsah"));
    FDBGridObsah->SetDataSource(&FDsObsah);
    // The focus decides which grid the commands work on; both handlers end in VstupDoGridu.
    new TKSledovacUdalosti(FDBGridModulu, QEvent::FocusIn, [this] { DBGridModuluEnter(); });
    new TKSledovacUdalosti(FDBGridObsah, QEvent::FocusIn, [this] { DBGridObsahEnter(); });
    // A double click on a row edits through the page that is active above, not always through the
    // detail page.
    connect(FDBGridModulu, &QAbstractItemView::doubleClicked, this, [this] { KActCinnEditAktualniExecute(); });
    splitter->addWidget(FDBGridModulu);
    splitter->addWidget(FDBGridObsah);
    // The module's list takes the extra width, the contents grid beside it does not grow.
    splitter->setStretchFactor(0, 1);
    dolni->addWidget(splitter, 1);
    return FPanelPravyDolni;
}

void TFormModul::VytvorMenu()
{
    TKPrikazyModulu& p = *FPrikazy;
    const auto akce = [&p](const char* jmeno) { return p.Akce(QLatin1String(jmeno)); };
    // Adds the named commands in the order given; a null in the list stands for a separator. The
    // print menu below uses two of them, which makes three groups after the plain print command.
    const auto pridej = [&akce](QMenu* menu, std::initializer_list<const char*> jmena) {
        for (const char* jmeno : jmena)
            if (jmeno)
                menu->addAction(akce(jmeno));
            else
                menu->addSeparator();
    };
    FMenu = new QMenuBar(this);
    FMenu->setObjectName(QStringLiteral("KXMenuModul"));

    QMenu* soubor = FMenu->addMenu(QStringLiteral("Soubor"));
    QAction* editace = soubor->addAction(QStringLiteral("Editace "), this, [this] { KActCinnEditAktualniExecute(); });
    // The object names are more than labels: VytvorListy and VstupDoGridu find these actions by
    // them, so a name must be changed in all places at once.
    editace->setObjectName(QStringLiteral("KActCinnEditAktualni"));
    QAction* odstranit = soubor->addAction(QStringLiteral("Odstranit"), this, [this] { KActCinnDeleteExecute(); });
    odstranit->setObjectName(QStringLiteral("KActCinnDelete"));
    QMenu* tisk = soubor->addMenu(QStringLiteral("Tisk"));
    QAction* tiskOne = tisk->addAction(QStringLiteral("Tisk"), this, [this] { ActTiskOnePrintExecute(); });
    tiskOne->setObjectName(QStringLiteral("ActTiskOnePrint"));
    pridej(tisk, {"ActTiskDokladStd", "ActTiskOnePreview", "ActTiskOneEdit", "ActTiskOneFax", "ActTiskOneMail",
                  nullptr, "ActTiskDoklady", "ActTiskPrehledy", "ActTiskVsechnySestavy", nullptr, "ActTiskOpisem",
                  "ActExportOpisem"});
    soubor->addSeparator();
    pridej(soubor, {"ItMenuZavriLumraviu", "ItMenuZavriModul"});

    QMenu* seznam = FMenu->addMenu(QStringLiteral("Sezn&am"));
    pridej(seznam, {"ActZaznSort", "ActZaznSortAdd", "ActZaznSortInfo", nullptr, "ActZaznFiltryObecne",
                    "ActZaznFiltryUlozene", "ActZaznFiltryStandard", "ActZaznFiltryVypnout", "ItMenuFiltryInfo"});
    QMenu* soucty = seznam->addMenu(QStringLiteral("Rychlý součet"));
    pridej(soucty, {"ActZaznSectiVsechno", "ActZaznSectiOznacene", "ActZaznSectiOdKursoru", "ActZaznSectiKeKursoru"});

    QMenu* zobrazit = FMenu->addMenu(QStringLiteral("&Zobrazit"));
    auto* rezimy = new QActionGroup(this);
    // Each entry holds the member to fill, the object name, the title and the mode. The lambda
    // copies the mode, since the loop variable is gone when the action is triggered.
    for (auto [cil, jmeno, titulek, rezim] :
         {std::tuple{&FActTabDet, "ActTabDet", "Tabulka i detaily", rzTabulkaIDetail},
          std::tuple{&FActTabulka, "ActTabulka", "Pouze tabulka", rzPouzeTabulka},
          std::tuple{&FActDetail, "ActDetail", "Pouze detail", rzPouzeDetail}}) {
        *cil = zobrazit->addAction(QLatin1String(titulek), this, [this, rezim = rezim] { SetRezimZobrazeni(rezim); });
        (*cil)->setObjectName(QLatin1String(jmeno));
        (*cil)->setCheckable(true);
        // An action group is exclusive by default, so ticking one mode unticks the other two.
        rezimy->addAction(*cil);
    }
    // Only sets the tick. The action is connected through triggered, which setChecked does not
    // emit, so SetRezimZobrazeni does not run while the panels are still missing.
    FActTabDet->setChecked(true);
    QAction* navigace = zobrazit->addAction(QStringLiteral("Zobrazit navigační panel"));
    navigace->setObjectName(QStringLiteral("ActZobrazitNavigaci"));
    navigace->setCheckable(true);
    navigace->setChecked(true);
    // Connected after the tick is set, because toggled also fires on setChecked and FPanelLevy
    // does not exist yet at this point of the build.
    connect(navigace, &QAction::toggled, this, [this](bool v) { FPanelLevy->setVisible(v); });
    QMenu* stav = zobrazit->addMenu(QStringLiteral("Ukládání stavu okna"));
    auto* ukladani = new QActionGroup(this);
    // Titles go through fromUtf8 here because letters such as the ž in "Uložit" are not in
    // Latin-1; the display modes above have plain ASCII titles.
    for (auto [cil, titulek, rezim] : {std::tuple{&FActUlozitStav, "Uložit stav po zavření", k_ruUlozit},
                                       std::tuple{&FActNeulozitStav, "Neuložit stav po zavření", k_ruPonechat},
                                       std::tuple{&FActSmazatStav, "Smazat stav po zavření", k_ruSmazat}}) {
        *cil = stav->addAction(QString::fromUtf8(titulek), this, [this, rezim = rezim] { SetRezimUkladani(rezim); });
        (*cil)->setCheckable(true);
        ukladani->addAction(*cil);
    }

    QMenu* objekt = FMenu->addMenu(QStringLiteral("O&bjekt"));
    pridej(objekt, {"ActProhlizec", nullptr, "KActQueInsZprava", "KActQueInsHovor", "KActQueInsDokum", nullptr,
                    "KActCinnSprProces"});
    FKActHistObjct = objekt->addAction(QStringLiteral("Historie objektu"), this, [this] { KActHistObjctExecute(); });
    FKActHistObjct->setObjectName(QStringLiteral("KActHistObjct"));
    // Without the viewers' history window there is nothing to show.
    FKActHistObjct->setEnabled(static_cast<bool>(TRegistryShellu::Current().ZobrazHistoriiObjektu));
    QMenu* nastroje = FMenu->addMenu(QStringLiteral("&Nástroje"));
    FKActProvIntegrity = nastroje->addAction(QStringLiteral("Prověření integrity"), this,
                                             [this] { KActProvIntegrityExecute(); });
    FKActProvIntegrity->setObjectName(QStringLiteral("KActProvIntegrity"));
    pridej(nastroje, {"KActCtrIntegrTridy", "ItMenuAscii"});
    QMenu* panely = nastroje->addMenu(QStringLiteral("Panely nástrojů"));
    pridej(panely, {"KXItemZamknout", "KXItemVychNastaveni", "KXItemNastaveni"});
    QMenu* konfigurace = FMenu->addMenu(QStringLiteral("&Konfigurace"));
    pridej(konfigurace, {"ActKonfigPristup", "ActKonfigSablony", "ActKonfigCiselniky", "ActKonfigCiselRady", nullptr,
                         "ActUserPrefModul", "ItMnZobrVrozcestniku"});
    // Without the global actions the menu bar simply has no menu of windows.
    if (TGlobAkce* globAkce = TGlobAkce::Find())
        FMenu->addMenu(globAkce->SubMnOkna());
    FMenu->addMenu(VytvorMenuNapovedy(this));
}

void TFormModul::VytvorListy()
{
    const auto akce = [this](const char* jmeno) { return FPrikazy->Akce(QLatin1String(jmeno)); };
    // Finds an action that VytvorMenu created, at any depth below the window. The bar then shows
    // the very same action as the menu, so its enabled state and its tick are shared.
    const auto menuAkce = [this](const char* jmeno) { return findChild<QAction*>(QLatin1String(jmeno)); };
    FKXBarSoubor->addAction(menuAkce("KActCinnEditAktualni"));
    FKXBarSoubor->addAction(menuAkce("KActCinnDelete"));
    FKXBarObjekt->addAction(akce("ActProhlizec"));
    FKXBarSeznam->addAction(akce("ActZaznFiltryObecne"));
    FKXBarSeznam->addAction(akce("ActZaznSort"));
    auto* scitat = new QAction(QStringLiteral("Rychlý součet"), this);
    scitat->setObjectName(QStringLiteral("ItBarSeznamScitat"));
    // This action exists only on the toolbar and passes its own name, by which the command can
    // tell it from the menu's sums.
    connect(scitat, &QAction::triggered, this, [this] { FPrikazy->Secti(QStringLiteral("ItBarSeznamScitat")); });
    FKXBarSeznam->addAction(scitat);
    for (auto [jmeno, titulek] : {std::pair{"KXBarZobrazeni", "Zobrazení"}, std::pair{"KXBarNastroje", "Nástroje"},
                                  std::pair{"KXBarKonfig", "Konfigurace"}, std::pair{"KXBarTisk", "Tisk"}}) {
        auto* list = new TKXToolBar(QString::fromUtf8(titulek), FDockModul);
        list->setObjectName(QLatin1String(jmeno));
        FDockModul->Pridej(list);
    }
    // The bars are found by the names given in the loop above and used without a null check, so
    // the names in both places must stay equal.
    auto* zobrazeni = FDockModul->findChild<TKXToolBar*>(QStringLiteral("KXBarZobrazeni"));
    zobrazeni->addActions({FActTabDet, FActTabulka, FActDetail});
    FDockModul->findChild<TKXToolBar*>(QStringLiteral("KXBarNastroje"))->addAction(FKActProvIntegrity);
    FDockModul->findChild<TKXToolBar*>(QStringLiteral("KXBarKonfig"))->addAction(akce("ActUserPrefModul"));
    FDockModul->findChild<TKXToolBar*>(QStringLiteral("KXBarTisk"))->addAction(menuAkce("ActTiskOnePrint"));
}

void TFormModul::DoLoaded()
{
    TKForm::DoLoaded();
    NactiInfoModulu();
    // The class is set before the data is opened, so a filter panel that already exists is
    // prepared for it first.
    NastavKodTridy(FKodTridy);
    OtevriData();
    FPrikazy->NactiRozcestnik();
    // Shows the stored saving mode in the menu. Ticking does not trigger the action, so nothing is
    // set back; a value other than the two named is shown as not saving.
    switch (RezimUkladani()) {
    case k_ruUlozit: FActUlozitStav->setChecked(true); break;
    case k_ruSmazat: FActSmazatStav->setChecked(true); break;
    default: FActNeulozitStav->setChecked(true); break;
    }
}

void TFormModul::SetStromSeskupeni(QTreeWidget* strom)
{
    // Null is accepted and takes the tree away from the commands, which ask for it through the
    // callback given in Postav.
    FStromSeskupeni = strom;
    if (!strom)
        return;
    // A tree already placed somewhere inside the panel keeps its place; only a foreign one is
    // added to the panel's layout.
    if (!FPanelLevy->isAncestorOf(strom))
        FPanelLevy->layout()->addWidget(strom);
    // The tree's popup: collapse, expand and the order rewrites.
    strom->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (const char* jmeno : {"ItMenuTreeRefrPoradi0", "ItMenuTreeRefrPoradi1", "ItMenuTreeRefrPoradi2",
                              "ItMenuTreeExpand", "ItMenuTreeCollapse"})
        strom->addAction(FPrikazy->Akce(QLatin1String(jmeno)));
}

// ---- Data ---------------------------------------------------------------------------

void TFormModul::NastavKodTridy(const QString& kodTridy)
{
    // Kept even without a filter panel, because printing and the shared commands read the class
    // from here.
    FKodTridy = kodTridy;
    if (!FPanelFiltru)
        return;
    // An error of the filters is reported and goes no further, so DoLoaded can continue with
    // opening the data. The new class code stays set.
    try {
        NastavPanelFiltru(kodTridy);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActZaznHledatVzorekExecute"));
    }
}

void TFormModul::OtevriData()
{
    // Makes repeated calls harmless: an open list is neither reopened nor moved from its row.
    if (FQueTabulkaModulu.Active())
        return;
    try {
        // A query left without a class gets the code "OB" before it opens; a class set earlier is
        // kept.
        if (FQueTabulkaModulu.GetKodTridy().isEmpty())
            FQueTabulkaModulu.SetKodTridy(QStringLiteral("OB"));
        FQueTabulkaModulu.Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("OtevriData"));
    }
}

void TFormModul::ZavriData()
{
    FQueTabulkaModulu.Close();
}

void TFormModul::QueTabulkaModuluAfterScroll()
{
    // A closed table has no current object to ask, so the name is cleared instead.
    NastavNazevObjektu(FQueTabulkaModulu.Active() ? FQueTabulkaModulu.AktObjekt->Nazev() : QString());
    SledujTabulku();
}

void TFormModul::ObnovDetail()
{
    TDataSet* detail = FDsTabDet.DataSet();
    if (!detail)
        return;
    // A detail that cannot follow is told, not hidden: the user would
    // otherwise look at another object's detail.
    try {
        // The detail is moved to the current row only when it is a TKWQuery and both sides are
        // open. Another kind of dataset, or a closed one, is still handed to the pages below as it
        // stands.
        if (auto* dotaz = dynamic_cast<TKWQuery*>(detail); dotaz && detail->Active() && FQueTabulkaModulu.Active())
            dotaz->SetIdObjektu(FQueTabulkaModulu.AktObjekt->GetId());
        // The pages must have the dataset before they are refreshed, otherwise they would draw
        // from the one they had.
        FPageCtr->SetAktDataSet(detail);
        FPageCtr->ObnovObsah();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ObnovDetail"));
    }
}

void TFormModul::SyncDet()
{
    // The same following as in ObnovDetail, for the contents grid and its own detail. A missing
    // dataset or one of another class gives null in the cast and ends the method below.
    auto* obsah = dynamic_cast<TKWQuery*>(FDsObsah.DataSet());
    auto* detail = dynamic_cast<TKWQuery*>(FDsObsDet.DataSet());
    if (!obsah || !detail || !detail->Active() || !obsah->Active())
        return;
    try {
        const QString id = obsah->GetIdObjektu();
        // On empty contents there is no object to follow, and the detail keeps its last one.
        if (!id.isEmpty())
            detail->SetIdObjektu(id);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SyncDet"));
    }
}

void TFormModul::StromSeskupeniChange(int typVazby, const QString& idObjektu)
{
    // Refreshing is off while the link type and the master object change, as the two belong
    // together. With it on, the first call could ask for the new link type with the old object.
    SetRefrPovolen(&FQueTabulkaModulu, false);
    FQueTabulkaModulu.SetMasterTypVazby(typVazby);
    FQueTabulkaModulu.SetMasterIdObjct(idObjektu);
    SetRefrPovolen(&FQueTabulkaModulu, true);
}

// ---- Display modes and layout -------------------------------------------------------

void TFormModul::SetRezimZobrazeni(TRezimZobrazeni rezim)
{
    // The order follows the mode values, which start at 1: mode 2 ticks akce[1], which is
    // FActTabulka. A new mode must be added in the matching place.
    QAction* const akce[] = {FActTabDet, FActTabulka, FActDetail};
    akce[rezim - 1]->setChecked(true);
    // The tick above is set even when the mode stays, so a call from code leaves the menu correct
    // in both cases.
    if (rezim == FRezim)
        return;
    // The height is worth keeping only while both parts are visible; between the two single modes
    // the remembered value must survive.
    if (FRezim == rzTabulkaIDetail)
        FUlozenaVyska = FPanelPravyHorni->height();
    FRezim = rezim;
    FPanelPravyHorni->setVisible(rezim != rzPouzeTabulka);
    FPanelPravyDolni->setVisible(rezim != rzPouzeDetail);
    // With one part hidden there is nothing to drag, so the handle disappears. It is set before
    // the sizes, which count with it.
    FSplitterVodorovny->setHandleWidth(rezim == rzTabulkaIDetail ? 3 : 0);
    // Gives the detail its former height back and the rest to the lists. With 200 remembered in a
    // splitter 600 high and a handle of 3, the parts get 200 and 397. The lower bound of 1 holds
    // when the splitter is smaller than the remembered height.
    if (rezim == rzTabulkaIDetail && FUlozenaVyska > 0)
        FSplitterVodorovny->setSizes(
            {FUlozenaVyska, std::max(1, FSplitterVodorovny->height() - FUlozenaVyska - FSplitterVodorovny->handleWidth())});
}

void TFormModul::UlozStavOkna()
{
    TKIniFile* ini = GetFormProperty();
    if (!ini)
        return;
    const QString sekce = DejJmenoFormProperty();
    const QRect ram = frameGeometry();
    ini->WriteInteger(sekce, QStringLiteral("TOP"), ram.top());
    ini->WriteInteger(sekce, QStringLiteral("LEFT"), ram.left());
    ini->WriteInteger(sekce, QStringLiteral("HEIGHT"), ram.height());
    ini->WriteInteger(sekce, QStringLiteral("WIDTH"), ram.width());
    // isHidden tells whether the panel itself was switched off. isVisible would also be false
    // whenever the whole window is not shown, and the panel would be stored as hidden.
    ini->WriteBool(SekcePanelLevy, QStringLiteral("VISIBLE"), !FPanelLevy->isHidden());
    ini->WriteInteger(SekcePanelLevy, QStringLiteral("WIDTH"), FSplitterSvisly->sizes().value(0));
    // In a single mode the panel's own height says nothing about the divided layout, so the height
    // remembered on leaving that layout is stored.
    const int vyska = FRezim == rzTabulkaIDetail ? FPanelPravyHorni->height() : FUlozenaVyska;
    ini->WriteInteger(SekcePanelHorni, QStringLiteral("HEIGHT"), vyska);
    // After a reset the current bars are not written, so closing the window does not store a
    // layout over it.
    if (!FListyVynulovany)
        for (const TKXToolBar* list : {FKXBarSoubor, FKXBarObjekt, FKXBarSeznam})
            UlozToolBar(list, ini);
    ini->WriteInteger(SekceRezimu, QStringLiteral("REZIM"), FRezim);
}

void TFormModul::NactiStavOkna()
{
    TKIniFile* ini = GetFormProperty();
    if (!ini)
        return;
    try {
        const QString sekce = DejJmenoFormProperty();
        // The present frame supplies the default of each value, so a key that is missing leaves
        // that side as it is.
        const QRect ram = RamOkna();
        const QRect ulozene(ini->ReadInteger(sekce, QStringLiteral("LEFT"), ram.left()),
                            ini->ReadInteger(sekce, QStringLiteral("TOP"), ram.top()),
                            ini->ReadInteger(sekce, QStringLiteral("WIDTH"), ram.width()),
                            ini->ReadInteger(sekce, QStringLiteral("HEIGHT"), ram.height()));
        // Falls back to the primary screen; when there is none at all, the stored rectangle is
        // used without being fitted.
        const QScreen* obrazovka = screen() ? screen() : QGuiApplication::primaryScreen();
        const QRect umisteni = obrazovka ? UmistiUlozeneOkno(ulozene, obrazovka->availableGeometry()) : ulozene;
        SetBounds(umisteni.x(), umisteni.y(), umisteni.width(), umisteni.height());
        FPanelLevy->setVisible(ini->ReadBool(SekcePanelLevy, QStringLiteral("VISIBLE"), true));
        const int sirka = ini->ReadInteger(SekcePanelLevy, QStringLiteral("WIDTH"), FSplitterSvisly->sizes().value(0));
        // The right part gets what the tree panel leaves: a window 793 wide with a stored 140
        // gives 140 and 653. The lower bound of 1 covers a stored width larger than the window.
        FSplitterSvisly->setSizes({sirka, std::max(1, umisteni.width() - sirka)});
        // Zero stands for a height never stored, and the built sizes then stay.
        const int vyska = ini->ReadInteger(SekcePanelHorni, QStringLiteral("HEIGHT"), 0);
        if (vyska > 0) {
            FUlozenaVyska = vyska;
            FSplitterVodorovny->setSizes({vyska, std::max(1, FSplitterVodorovny->height() - vyska)});
        }
        for (TKXToolBar* list : {FKXBarSoubor, FKXBarObjekt, FKXBarSeznam})
            NactiToolBar(list, ini);
        // Only the two single modes are applied. The mode with both parts is the one the window is
        // built in, and an unknown number from the settings must not reach SetRezimZobrazeni,
        // where it serves as an array index.
        const int rezim = ini->ReadInteger(SekceRezimu, QStringLiteral("REZIM"), rzTabulkaIDetail);
        if (rezim == rzPouzeTabulka || rezim == rzPouzeDetail)
            SetRezimZobrazeni(TRezimZobrazeni(rezim));
        // The window is not laid out yet: the stored height is the one to come back to.
        if (vyska > 0)
            FUlozenaVyska = vyska;
    } catch (std::exception&) {
        // A damaged layout leaves the stored form's.
    }
}

// ---- Grids --------------------------------------------------------------------------

void TFormModul::DBGridModuluEnter()
{
    VstupDoGridu(FDBGridModulu);
}

void TFormModul::DBGridObsahEnter()
{
    // Without open contents the focus does not make this grid active, and the commands keep
    // working on the module's list.
    if (FDsObsah.DataSet() && FDsObsah.DataSet()->Active())
        VstupDoGridu(FDBGridObsah);
}

void TFormModul::VstupDoGridu(TKDBGrid* grid)
{
    // Set before the calls below; the shared commands read it through their callback, so from now
    // on they act on this grid.
    FAktivniGrid = grid;
    // The highlight is optional. Both headers are always set, and the empty style sheet returns
    // the grid being left to its normal look.
    if (ZvyraznitAktivniSeznam())
        for (TKDBGrid* g : {FDBGridModulu, FDBGridObsah}) {
            const bool aktivni = g == grid;
            g->horizontalHeader()->setStyleSheet(aktivni ? QStringLiteral("QHeaderView::section { background: palette(dark); color: white; }")
                                                         : QString());
        }
    PriVstupuDoSeznamu(QString());
    // The action is found by the name given in VytvorMenu and is the same one the toolbar shows,
    // so one update serves both.
    NastavAkciOdstranit(findChild<QAction*>(QStringLiteral("KActCinnDelete")));
}

// ---- Editing ------------------------------------------------------------------------

void TFormModul::KActCinnEditAktualniExecute()
{
    // Delegates to the active page: on the text page its action leads to KActCinnPoznEditExecute
    // and from there to Edituj. The page of related objects gets no edit action in
    // PostavPravyHorni, so it ends in the first message.
    TKTabSheet* list = FPageCtr->ActivePage();
    TAction* akce = list ? list->EditAction() : nullptr;
    if (!akce) {
        // The active page may also be missing, in which case the message carries an empty title.
        ZobrazZpravu(QStringLiteral("K listu %1 není přiřazena EditAction").arg(list ? FPageCtr->tabText(FPageCtr->indexOf(list)) : QString()));
        return;
    }
    if (akce->Enabled())
        akce->Execute();
    else
        ZobrazZpravu(QStringLiteral("Editace této karty není povolena"));
}

void TFormModul::Edituj(TKTabSheet* list, const QString& titulek)
{
    // The page is brought to the front first, because the caller may be a command of a page that
    // is not the active one.
    FPageCtr->SetActivePage(list);
    // The editor is a local object and is destroyed on return, so nothing may keep a pointer to
    // it.
    TFormEditacni okno(this);
    okno.DataSource = &FDsTabDet;
    okno.Edituj(list, 3, titulek);
}

void TFormModul::KActCinnDetailEditExecute()
{
    Edituj(FTabShDetail, NazevObjektu());
}

void TFormModul::KActCinnPoznEditExecute()
{
    Edituj(FTabShPoznamky, NazevObjektu() + QStringLiteral("(poznámky)"));
}

void TFormModul::KActCinnDeleteExecute()
{
    // Checked before the dialog is involved, since a closed or empty list has no row to delete.
    if (!FQueTabulkaModulu.Active() || FQueTabulkaModulu.IsEmpty())
        return;
    // Deleting the object is always offered, with a question. Removing just the link is added only
    // when the list reports one, that is when its rows are shown through a relation.
    TDeleteOptions volby = dePovolDelObjekt | deVzdyDotaz;
    if (FQueTabulkaModulu.DejVazbu())
        volby |= dePovolDelPropojeni;
    FDelDialog->SetOptions(volby);
    // A refused delete reaches the user: the row stays, and so must the reason.
    try {
        // The list is read again only after the dialog reports success; otherwise the rows and the
        // current position stay untouched.
        if (FDelDialog->ExecQueSezDO(&FQueTabulkaModulu))
            FQueTabulkaModulu.Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActCinnDeleteExecute"));
    }
}

void TFormModul::KActCinnObsahDeleteExecute()
{
    // Works on the contents grid's current record and goes straight to the query, without the
    // delete dialog. Contents that are not a TKWQuery are left alone.
    if (auto* obsah = dynamic_cast<TKWQuery*>(FDsObsah.DataSet()))
        try {
            obsah->SmazatZaznam();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("KActCinnObsahDeleteExecute"));
        }
}

void TFormModul::KActHistObjctExecute()
{
    const auto& zobraz = TRegistryShellu::Current().ZobrazHistoriiObjektu;
    TKWQuerySezDO& tabulka = QueTabulkaModulu();
    // The order of the conditions matters: the current object is asked for only once the table is
    // known to be open. An object without an id has no history to show.
    if (zobraz && tabulka.Active() && !tabulka.AktObjekt->GetId().isEmpty())
        zobraz(tabulka.AktObjekt->GetId(), this, 0);
}

void TFormModul::KActProvIntegrityExecute()
{
    TKSQLConnection* session = Session();
    // Without a connection there is nothing to check, and the command ends without a message.
    if (!session)
        return;
    try {
        // The check is found by name, "IC_" and the module's code: a module with the code ABC runs
        // IC_ABC. A false result is told as a module without a check, while a failure of the check
        // itself comes as an exception.
        if (ProvedProceduruKontroly(*session, QStringLiteral("IC_") + KodModulu()))
            ZobrazZpravu(QStringLiteral("Provereni integrity"));
        else
            ZobrazZpravu(QStringLiteral("Pro tento modul není integritní kontrola"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActProvIntegrityExecute"),
                       QStringLiteral("Při integritní kontrole došlo k chybě"));
    }
}

void TFormModul::ActTiskOnePrintExecute()
{
    TKUserLumra* user = Uzivatel();
    // Without a logged-in user the class stays null and ends in the same message as a class with
    // no default report.
    const TKDatovaTrida* trida = user ? TKDatoveTridy::DejTriduPodleKodu(user->DatoveTridy(), FKodTridy, false) : nullptr;
    if (!trida || trida->StdIdDefpr().isEmpty()) {
        ZobrazZpravu(QStringLiteral("Není definovaná výchozí tisková sestava"));
        return;
    }
    // The handler below takes ExceptLumravia only; exceptions of other kinds pass on to the
    // caller.
    try {
        // Created at the first print and reused afterwards, so the report and the object must be
        // set again each time.
        if (!FQueTisk) {
            FQueTisk = std::make_unique<TKWQueryTisk>();
            FQueTisk->SetConnection(Session());
        }
        FQueTisk->SetIdDefPrint(trida->StdIdDefpr());
        // Prints the list's current object; with the list closed the id is empty.
        FQueTisk->SetPrnID(FQueTabulkaModulu.Active() ? FQueTabulkaModulu.AktObjekt->GetId() : QString());
        FQueTisk->Tiskni(nullptr, true, QString(), nullptr, true);
    } catch (ExceptLumravia& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActTiskOnePrintExecute"));
    }
}

// ---- Lifecycle ----------------------------------------------------------------------

bool TFormModul::IsShortCut(QKeyEvent* event)
{
    // The module's own keys come first; the form is asked only about a key that the commands did
    // not take.
    return FPrikazy->KlavesaOkna(event) || TKForm::IsShortCut(event);
}

void TFormModul::DoShow()
{
    TFormModulZaklad::DoShow();
    // Set directly and not left to the focus handler, because a disabled grid is not given the
    // focus and the commands would then have no reset grid to work on.
    FAktivniGrid = FDBGridModulu;
    if (FDBGridModulu->isEnabled())
        FDBGridModulu->setFocus();
    // The pages get the current row's data before their tabs are reset.
    ObnovDetail();
    FPageCtr->ResetZalozek();
    LogujZobrazeni();
}
