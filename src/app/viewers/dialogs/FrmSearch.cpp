/*
 * Runs the search window, which finds objects by class and conditions and, depending on the
 * request's mode, lets the user browse them, choose some, or link them with a given object. The
 * constructor builds widgets, actions and menus in a fixed order, and the first showing may start
 * a search by itself. A search copies the conditions into the list dataset, whose current row then
 * drives the detail dataset, the preview and the enabled actions. Choices and results go back
 * through the request object, which the window deletes at the end if the request says so.
 */
#include "app/viewers/dialogs/FrmSearch.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/KInterakce.h"
#include "app/shell/start/SluzbyZakl.h"
#include "app/viewers/summary/FramRP.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KHledaniSQL.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "platform/AppContext.h"
#include "platform/DateUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/DB.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKXItem.h"
#include "visual/controls/KComboTypyVazeb.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/controls/TKRichEdit.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/dialogs/TFormSearchStranaVazby.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/dialogs/TScitaciDialog.h"
#include "visual/filters/TKFiltrSection.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/grid/TKFolderNamePanel.h"
#include "visual/grid/TKcxGrid.h"
#include "visual/report/TiskStitku.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The limit itself passes silently: 50 marked rows are linked at once, 51 bring up the question.
constexpr int MaxPropojeniBezDotazu = 50;
// The link type for which ComboTypyVazebChange shows the start date; for other types the picker is
// hidden and Propoj passes no date.
constexpr int TypVazbySeStartem = 131;
constexpr int KapacitaSouhrnuNalezenych = 20;
// Used where no class is chosen. As the requested class it counts as no narrowing, so on its own
// it does not start a search at the first showing.
const QString TridaVse = QStringLiteral("OB");
const QString SekceNahledu = QStringLiteral("PanelNahled");

// The flag of the run: whether the finders show the filter panel.
struct TStavVyhledavacu {
    // False at first, so the first window that chooses or links opens with the word box in place
    // of the filter panel.
    bool FiltrPanel = false;
};

// Carries the routine name of the factory, and the constructor uses it too, so a missing request
// is reported the same way on both paths.
[[noreturn]] void Odmitni(const QString& text)
{
    ExceptLumravia chyba(text);
    chyba.SetRoutine(QStringLiteral("CreateByRequest"));
    throw chyba;
}

} // namespace

// ---- Construction -----------------------------------------------------------------------

TFormSearch* TFormSearch::CreateByRequest(QWidget* owner, TKZadostOVyhledavac* zadost)
{
    // Tested first because the next condition already reads the request.
    if (!zadost)
        Odmitni(QStringLiteral("TFormSearch.CreateByRequest - Zadost=nil"));
    // A link needs the ids of both its ends, and Propoj takes one of them from this object, so an
    // object without an id is refused before any window is built.
    if (zadost->Rezim() == kzv_VyberProVazbu && zadost->DejObjekt()->GetIdObjektu().isEmpty())
        Odmitni(QStringLiteral("TFormSearch.CreateByRequest - ProtiObjekt není určen"));
    return new TFormSearch(owner, zadost);
}

// The predicate accepts any request, so this finder does not turn down a mode or a class by
// itself; CreateByRequest makes the checks later.
void TFormSearch::Registruj()
{
    RegistrujVyhledavac({NazevVychozihoVyhledavace, [](const TKZadostOVyhledavac&) { return true; },
                         [](QWidget* owner, TKZadostOVyhledavac& zadost) -> TKFormBaseSearch* {
                             return CreateByRequest(owner, &zadost);
                         }},
                        true);
}

// Gives a reference into the application context, creating the state at first use, so windows
// opened one after another share a single flag and the caller can assign to the result.
bool& TFormSearch::FiltrPanelZobrazen()
{
    TAppContext& context = TAppContext::Current();
    if (auto* stav = context.Find<TStavVyhledavacu>())
        return stav->FiltrPanel;
    return context.Set(std::make_unique<TStavVyhledavacu>()).FiltrPanel;
}

TFormSearch::TFormSearch(QWidget* owner, TKZadostOVyhledavac* zadost)
    : TKFormBaseSearch(owner, zadost),
      FSeznam(std::make_unique<TKWQuerySezDO>()),
      FObjekt(std::make_unique<TKWQueryTrida>()),
      FDsSeznam(std::make_unique<TDataSource>()),
      FDsObjekt(std::make_unique<TDataSource>())
{
    if (!zadost)
        Odmitni(QStringLiteral("TFormSearch.CreateByRequest - Zadost=nil"));
    setObjectName(QStringLiteral("FormSearch"));
    setWindowTitle(QStringLiteral("Vyhledávač"));
    setWindowFlag(Qt::Window);
    resize(860, 600);
    // Cleared before the user can do anything, so a window closed without a choice leaves the
    // request with no result.
    zadost->SetVysledek(0);
    FPozadovanaTrida = zadost->DejKodTridy();
    FZvolenaTrida = FPozadovanaTrida;

    FSeznam->SetConnection(&Session());
    FSeznam->SetMasterNalehavost(u'3');
    FSeznam->SetStranaSeskup(QStringLiteral("B"));
    FSeznam->SetSeznamKomplet(false);
    FSeznam->SetFilterKontext(zadost->Filter());
    // A master object without an id is passed over, and the list then stays without a master.
    if (zadost->MaMasterObjekt() && !zadost->DejMasterObjekt()->GetIdObjektu().isEmpty())
        FSeznam->SetMasterIdObjct(zadost->DejMasterObjekt()->GetIdObjektu());
    // In the choosing mode each opening moves the current cell to the name column and keeps the
    // row. ColumnByFieldName gives a negative index when the column is missing, and the cell then
    // stays where it is.
    FSeznam->AfterOpen = [this](TDataSet*) {
        if (Vyhledavac()->Rezim() == kzv_VyberObjektu) {
            const int sloupec = FGrid->ColumnByFieldName(QStringLiteral("NAZEV_OBJCT"));
            if (sloupec >= 0)
                FGrid->setCurrentIndex(FGrid->model()->index(FGrid->currentIndex().row(), sloupec));
        }
        RefrEnab();
    };
    // The heading is composed when a report asks for it, so it names the class of the latest
    // search.
    FSeznam->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) { text = NadpisSestavy(); };
    FDsSeznam->SetDataSet(FSeznam.get());
    FObjekt->SetConnection(&Session());
    FDsObjekt->SetDataSet(FObjekt.get());

    // The order matters: the menus look up actions by name, the mode setup hides or deletes parts
    // built before it, and the class tree needs its section in the filter panel.
    Rozvrhni();
    VytvorAkce();
    VytvorMenu();
    NastavRezim();
    VytvorStromTrid();
    // Until now RefrEnab returned at once, since it dereferences actions that did not exist during
    // most of the construction. The call that follows sets their first real state.
    FNacita = false;
    RefrEnab();
}

TFormSearch::~TFormSearch()
{
    // The handlers are taken off before the datasets close, so closing cannot call back into a
    // window that is being taken apart.
    FSeznam->AfterScroll = nullptr;
    FSeznam->AfterOpen = nullptr;
    // The bridge actions are children of the form, as the grid is, so the grid lets go of them
    // before the children are destroyed.
    FGrid->SetActionDblClick(nullptr);
    FGrid->SetActionEnter(nullptr);
    FGrid->SetActionDel(nullptr);
    FGrid->SetActionDelCtrl(nullptr);
    FGrid->SetDataSource(nullptr);
    if (FPanelFiltry)
        FPanelFiltry->SetQueData(nullptr);
    // The summaries go while FPanelNahled, the parent they were given, still exists.
    FCache.reset();
    FSeznam->Close();
    FObjekt->Close();
    FDsSeznam->SetDataSet(nullptr);
    FDsObjekt->SetDataSet(nullptr);
    // The request is deleted after the datasets are closed and detached, since the list was given
    // its filter as context. Otherwise the caller keeps the request and can read the results from
    // it.
    TKZadostOVyhledavac* zadost = Vyhledavac();
    if (zadost && zadost->UvolnitPoZavreni())
        delete zadost;
}

// ---- Layout -----------------------------------------------------------------------------

void TFormSearch::Rozvrhni()
{
    // Stacks the link panel, the link toolbar and the splitter with the filters on the left and
    // the results on the right. All of it is built for every mode; NastavRezim removes what the
    // mode has no use for.
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->setSpacing(0);
    RozvrhniVazbu(this);
    rozvrh->addWidget(FPanelVazba);
    FToolBarVazby = new QToolBar(QStringLiteral("Vazby"), this);
    FToolBarVazby->setObjectName(QStringLiteral("KXToolBarVazby"));
    FToolBarVazby->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    rozvrh->addWidget(FToolBarVazby);

    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->setObjectName(QStringLiteral("PanelSearch"));
    FPanelFiltry = new TKPanelFiltry(FSplitter);
    FPanelFiltry->setObjectName(QStringLiteral("KPanelFiltryTridy"));
    FPanelFiltry->setMinimumWidth(100);
    FPanelFiltry->setProperty("HelpKeyword", QStringLiteral("TKPanelFiltry_H"));
    FPanelFiltry->SetQueData(FSeznam.get());
    for (quint8 druh : {kfsObecny, kfsStandardni, kfsUlozeny}) {
        TKFiltrSection* sekce = FPanelFiltry->Sekce(druh);
        // The section may already have a handler of its own. It is captured by value and called
        // first, so its reaction is kept and the search command is enabled after it.
        auto puvodni = sekce->OnZmena;
        sekce->OnZmena = [this, puvodni] {
            if (puvodni)
                puvodni();
            ZmenaPodminek();
        };
    }
    FSekceTridy = new TKWTabSection(FPanelFiltry);
    FSekceTridy->setObjectName(QStringLiteral("KFiltrSectionTridy"));
    FSekceTridy->SetCaption(QStringLiteral("Druh hledaného objektu"));
    FSekceTridy->SetImageIndex(84);
    FSekceTridy->SetTabIndex(0);

    auto* pravy = new QWidget(FSplitter);
    pravy->setObjectName(QStringLiteral("PanelSearchPravy"));
    auto* rozvrhPraveho = new QVBoxLayout(pravy);
    rozvrhPraveho->setContentsMargins(0, 0, 0, 0);
    rozvrhPraveho->setSpacing(0);
    FToolBarObsahuje = new QToolBar(QStringLiteral("Obsahuje"), pravy);
    FToolBarObsahuje->setObjectName(QStringLiteral("KXToolBarObsahuje"));
    FToolBarObsahuje->addWidget(new QLabel(QStringLiteral("Obsahuje "), FToolBarObsahuje));
    FEditSlovo = new QLineEdit(FToolBarObsahuje);
    FEditSlovo->setObjectName(QStringLiteral("EditSearchSlovo"));
    // The filter lets eventFilter take Enter in the word box before the form's own key handling
    // sees it.
    FEditSlovo->installEventFilter(this);
    connect(FEditSlovo, &QLineEdit::textChanged, this, [this] { ZmenaPodminek(); });
    FToolBarObsahuje->addWidget(FEditSlovo);
    rozvrhPraveho->addWidget(FToolBarObsahuje);
    auto* zaklad = new QToolBar(QStringLiteral("Základní"), pravy);
    zaklad->setObjectName(QStringLiteral("KXDBToolBarZaklad"));
    zaklad->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    rozvrhPraveho->addWidget(zaklad);
    auto* nazevSlozky = new TKFolderNamePanel(pravy);
    nazevSlozky->setObjectName(QStringLiteral("KFoldNmPnlSearch"));
    nazevSlozky->SetDataSource(FDsSeznam.get());
    rozvrhPraveho->addWidget(nazevSlozky);

    FSplitterText = new QSplitter(Qt::Vertical, pravy);
    FSplitterText->setObjectName(QStringLiteral("SplitterText"));
    FGrid = new TKcxGrid(FSplitterText);
    FGrid->setObjectName(QStringLiteral("KDBGridSearch"));
    FGrid->SetDataSource(FDsSeznam.get());
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->SetPovolVysilat(true);
    FGrid->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    FGrid->SetImageFieldName(QStringLiteral("IMG_IND_OBJCT"));
    FGrid->Loaded();
    RozvrhniNahled(FSplitterText);
    FSplitterText->setStretchFactor(0, 3);
    FSplitterText->setStretchFactor(1, 1);
    rozvrhPraveho->addWidget(FSplitterText, 1);
    // The right side alone gets a stretch factor, so widening the window gives the room to the
    // results and the filter panel keeps its width.
    FSplitter->setStretchFactor(1, 1);
    rozvrh->addWidget(FSplitter, 1);
}

void TFormSearch::RozvrhniVazbu(QWidget* rodic)
{
    // Deleted again by NastavRezim unless the window links objects, and the combo, labels and date
    // picker created here go with it.
    FPanelVazba = new QWidget(rodic);
    FPanelVazba->setObjectName(QStringLiteral("PanelVazba"));
    auto* mrizka = new QGridLayout(FPanelVazba);
    QFont tucne = FPanelVazba->font();
    tucne.setBold(true);
    mrizka->addWidget(new QLabel(QStringLiteral("Objekt :"), FPanelVazba), 0, 0);
    FLblNazevObjektu = new QLabel(FPanelVazba);
    FLblNazevObjektu->setObjectName(QStringLiteral("LblNazevObjektu"));
    FLblNazevObjektu->setFont(tucne);
    mrizka->addWidget(FLblNazevObjektu, 0, 1, 1, 3);
    mrizka->addWidget(new QLabel(QStringLiteral("Propojit vztahem:"), FPanelVazba), 1, 0);
    FComboTypy = new TKComboTypyVazeb(FPanelVazba);
    FComboTypy->setObjectName(QStringLiteral("ComboTypyVazeb"));
    FComboTypy->SetVcetnePotomku(false);
    FComboTypy->Loaded();
    // Attached after Loaded(), because the handler works with the date picker, which is created
    // further down; a change reported during loading would reach it too early.
    FComboTypy->OnChange = [this](QObject*) { ComboTypyVazebChange(); };
    mrizka->addWidget(FComboTypy, 1, 1);
    FLblTypJediny = new QLabel(FPanelVazba);
    FLblTypJediny->setObjectName(QStringLiteral("LblNazevTypuVazbyJedine"));
    FLblTypJediny->setFont(tucne);
    FLblTypJediny->hide();
    // Shares the grid cell with the combo. PoHledani shows one or the other, depending on whether
    // the request fixes the link type.
    mrizka->addWidget(FLblTypJediny, 1, 1);
    FLblDatStart = new QLabel(QStringLiteral("Start:"), FPanelVazba);
    FLblDatStart->setObjectName(QStringLiteral("LblDatAktStart"));
    FLblDatStart->hide();
    mrizka->addWidget(FLblDatStart, 1, 2);
    FPickerStart = new TKSpecialDatePicker(FPanelVazba);
    FPickerStart->setObjectName(QStringLiteral("KSpDtPickerStart"));
    // Lets the user leave the start open; Propoj then creates the link without a start date.
    FPickerStart->SetPovolNeurceno(true);
    FPickerStart->hide();
    mrizka->addWidget(FPickerStart, 1, 3);
    mrizka->setColumnStretch(1, 1);
}

void TFormSearch::RozvrhniNahled(QWidget* rodic)
{
    FPanelNahled = new QWidget(rodic);
    FPanelNahled->setObjectName(QStringLiteral("PanelNahled"));
    auto* rozvrh = new QVBoxLayout(FPanelNahled);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    // Holds one viewer for each form of text, of which ZobrazText shows the fitting one. The
    // summary preview is placed in the same outer panel, so the stack is hidden except in the text
    // mode.
    FTexty = new QStackedWidget(FPanelNahled);
    FRichEdit = new TKRichEdit(FTexty);
    FRichEdit->SetReadOnly(true);
    FMemo = new QPlainTextEdit(FTexty);
    FMemo->setReadOnly(true);
    FHtml = new QTextBrowser(FTexty);
    for (QWidget* text : {static_cast<QWidget*>(FRichEdit), static_cast<QWidget*>(FMemo),
                          static_cast<QWidget*>(FHtml)})
        FTexty->addWidget(text);
    FTexty->hide();
    rozvrh->addWidget(FTexty);
}

// The object name is the key under which Akce finds the action later. The action is also added to
// the form, so its shortcut works even if it sits in no menu or toolbar.
QAction* TFormSearch::NovaAkce(const char* jmeno, const QString& titulek, const QString& napoveda, int obrazek)
{
    auto* akce = new QAction(titulek, this);
    akce->setObjectName(QLatin1String(jmeno));
    akce->setToolTip(napoveda.isEmpty() ? titulek : napoveda);
    akce->setStatusTip(akce->toolTip());
    akce->setProperty("ImageIndex", obrazek);
    akce->setShortcutContext(Qt::WindowShortcut);
    addAction(akce);
    return akce;
}

QAction* TFormSearch::Akce(const QString& jmeno) const
{
    // Searches the form's direct children, which is where NovaAkce puts its actions; those created
    // by a menu are not found. An unknown name gives null, and most callers use the result without
    // a test, so renaming an action means changing its lookups as well.
    return findChild<QAction*>(jmeno, Qt::FindDirectChildrenOnly);
}

void TFormSearch::VytvorAkce()
{
    // The view has a key of its own: Ctrl+V stays the word box's paste.
    QAction* view = NovaAkce("KActQueSearchView", QStringLiteral("Zobrazení"),
                             QStringLiteral("Formulář se standardním zobrazením objektu"), 26);
    view->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(view, &QAction::triggered, this, [this] { KActQueSearchViewExecute(); });
    QAction* hledat = NovaAkce("ActSearchProved", QStringLiteral("Vyhledat"),
                               QStringLiteral("Vyhledatí objekty podle zvoleného druhu a podmínek ve filtrovacím panelu"),
                               52);
    hledat->setShortcut(QKeySequence(Qt::Key_F5));
    connect(hledat, &QAction::triggered, this, [this] { ActSearchProvedExecute(); });
    // The names have to agree with the list in ActZaznSectExecute, which turns the name of the
    // action into the range to sum.
    const struct {
        const char* Jmeno;
        const char* Titulek;
        int Obrazek;
    } soucty[] = {{"ActZaznSectiVsechno", "Součet všech záznamů", 9},
                  {"ActZaznSectiOznacene", "Pouze označené záznamy", 11},
                  {"ActZaznSectiOdKursoru", "Od aktuálního záznamu do konce", 12},
                  {"ActZaznSectiKeKursoru", "Od začátku k aktuálnímu záznamu", 13}};
    for (const auto& s : soucty) {
        QAction* akce = NovaAkce(s.Jmeno, QString::fromUtf8(s.Titulek), QString(), s.Obrazek);
        // A QString copy is captured because the handler runs long after this local table is gone.
        const QString jmeno = QLatin1String(s.Jmeno);
        connect(akce, &QAction::triggered, this, [this, jmeno] { ActZaznSectExecute(jmeno); });
    }
    Akce(QStringLiteral("ActZaznSectiOznacene"))->setVisible(false);
    const QString propojit = QStringLiteral("Propojit objekty určeným typem vazby");
    QAction* pokracuj = NovaAkce("ActVazbaPokracuj", QStringLiteral("Propojit a pokračovat"), propojit, 7);
    pokracuj->setVisible(false);
    QAction* odejdi = NovaAkce("ActVazbaOdejdi", QStringLiteral("Propojit"), propojit, 7);
    for (QAction* akce : {pokracuj, odejdi})
        connect(akce, &QAction::triggered, this, [this] { ActVazbaOdejdiExecute(); });
    connect(NovaAkce("ActZvolitObjekt", QStringLiteral("Zvolit"), QStringLiteral("Zvolit napozicovaný objekt"), 7),
            &QAction::triggered, this, [this] { ActZvolitObjektExecute(); });
    const QString setridit = QStringLiteral("Nastavit setřídění pro tabulku");
    connect(NovaAkce("ActZaznSort", QStringLiteral("Setřídit podle aktuálního sloupce"), setridit, 4),
            &QAction::triggered, this, [this] { FGrid->ZmenTrideni(); });
    connect(NovaAkce("ActZaznSortAdd", QStringLiteral("Setřídit podle aktuálního sloupce, dosavadní ponechat"),
                     setridit, 69),
            &QAction::triggered, this, [this] { FGrid->PridejTrideni(); });
    connect(NovaAkce("ActZaznSortInfo", QStringLiteral("Informace o aktuálním setřídění"),
                     QStringLiteral("Zobrazit informace o aktuálním setřídění tabulky"), 68),
            &QAction::triggered, this, [this] { Interakce().ShowMessage(DejPopisSetrideni(FSeznam.get())); });
    QAction* novy = NovaAkce("ActNewObjekt", QStringLiteral("Nový objekt"), QStringLiteral("Vytvořit nový objekt"), 14);
    novy->setShortcut(QKeySequence(Qt::Key_Insert));
    connect(novy, &QAction::triggered, this, [this] { ActNewObjektExecute(); });
    connect(NovaAkce("ActVytvorVyhlSlozku", QStringLiteral("Vytvoř vyhledávací složku"),
                     QStringLiteral("Podle aktuálního nastavení filtrů vytvořit vyhledávací složku"), 171),
            &QAction::triggered, this, [this] { ActVytvorVyhlSlozkuExecute(); });
    connect(NovaAkce("ActCopyToBasket", QStringLiteral("Vložit do L-Schránky"), QString(), -1), &QAction::triggered,
            this, [this] { ActCopyToBasketExecute(); });
    connect(NovaAkce("ActTiskniStitky", QStringLiteral("Tisk štítků"), QString(), 61), &QAction::triggered, this,
            [this] { ActTiskniStitkyExecute(); });
    connect(NovaAkce("ActDelObj", QStringLiteral("Odstranit..."),
                     QStringLiteral("Odstranit zvolený objekt/zvolené objekty"), 17),
            &QAction::triggered, this, [this] { ActDelObjExecute(); });
    connect(NovaAkce("ActQueSearchViewQuick", QStringLiteral("Zobrazení přímé (u dokumentu přímo do obsahu)"),
                     QString(), -1),
            &QAction::triggered, this, [this] {
                // The property is set just when the ordinary view can run, since
                // KActQueSearchViewExecute is what clears it. Set without that call, it would turn
                // the next ordinary view into a direct one.
                if (Akce(QStringLiteral("KActQueSearchView"))->isEnabled()) {
                    setProperty("PrimyNahled", true);
                    KActQueSearchViewExecute();
                }
            });
    FItemFiltrPanel = NovaAkce("KXItemFiltrPanel", QStringLiteral("Filtrovací panel"), QString(), 5);
    FItemFiltrPanel->setCheckable(true);
    FItemFiltrPanel->setChecked(true);
    connect(FItemFiltrPanel, &QAction::triggered, this, [this] { KXItemFiltrPanelClick(); });
    QAction* vice = NovaAkce("KXItemMultiSelect", QStringLiteral("Výber více záznamů"), QString(), 81);
    vice->setCheckable(true);
    connect(vice, &QAction::triggered, this, [this] { KXItemMultiSelectClick(); });

    // The grid runs the actions through bridges of the system's actions.
    auto most = [this](const QString& jmeno) {
        // Created without an owner and then made a QObject child of the form, so it is destroyed
        // together with the form.
        auto* bazova = new TBasicAction(nullptr);
        bazova->QObject::setParent(this);
        bazova->OnExecute = [this, jmeno](TObject*) {
            // The action is looked up at the moment of the key or click, so the grid respects its
            // current enabled state.
            QAction* akce = Akce(jmeno);
            if (akce && akce->isEnabled())
                akce->trigger();
        };
        return bazova;
    };
    FGrid->SetActionDel(most(QStringLiteral("ActDelObj")));
    FGrid->SetActionDelCtrl(most(QStringLiteral("ActDelObj")));
    const quint8 rezim = Vyhledavac()->Rezim();
    // When choosing or linking, double click and Enter both finish the job. When browsing they
    // differ: double click opens the direct view, Enter the ordinary one.
    const QString volba = rezim == kzv_VyberObjektu   ? QStringLiteral("ActZvolitObjekt")
                          : rezim == kzv_VyberProVazbu ? QStringLiteral("ActVazbaOdejdi")
                                                       : QString();
    FGrid->SetActionDblClick(most(volba.isEmpty() ? QStringLiteral("ActQueSearchViewQuick") : volba));
    FGrid->SetActionEnter(most(volba.isEmpty() ? QStringLiteral("KActQueSearchView") : volba));
}

void TFormSearch::VytvorMenu()
{
    FSubMnNovy = new TKXSubmenuItem(QStringLiteral("Nový (přímo)"), this);
    FSubMnNovy->setObjectName(QStringLiteral("SubMnNovyPrimo"));
    TGlobAkce::PridejOddelovaceInsAkci(FSubMnNovy->Menu());
    // Found by the name given in Rozvrhni; the code relies on it being there, so both places have
    // to keep the same name.
    auto* zaklad = findChild<QToolBar*>(QStringLiteral("KXDBToolBarZaklad"));
    zaklad->addAction(Akce(QStringLiteral("ActSearchProved")));
    zaklad->addAction(Akce(QStringLiteral("KActQueSearchView")));
    zaklad->addAction(FSubMnNovy);
    zaklad->addAction(Akce(QStringLiteral("ActVytvorVyhlSlozku")));
    auto* razeni = new QMenu(QStringLiteral("Setřídit"), this);
    razeni->setObjectName(QStringLiteral("SunMnSort"));
    for (const char* jmeno : {"ActZaznSort", "ActZaznSortAdd", "ActZaznSortInfo"})
        razeni->addAction(Akce(QLatin1String(jmeno)));
    zaklad->addAction(razeni->menuAction());
    auto* soucet = new QMenu(QStringLiteral("Sečíst"), this);
    soucet->setObjectName(QStringLiteral("SubMnSoucet"));
    for (const char* jmeno : {"ActZaznSectiVsechno", "ActZaznSectiOznacene", "ActZaznSectiOdKursoru",
                              "ActZaznSectiKeKursoru"})
        soucet->addAction(Akce(QLatin1String(jmeno)));
    zaklad->addAction(soucet->menuAction());
    auto* nahled = new QMenu(QStringLiteral("Zvolit náhled"), this);
    nahled->setObjectName(QStringLiteral("KXSubMnNahled"));
    nahled->setToolTip(QStringLiteral("Zvolit režim náhledu objektu"));
    // The group is exclusive by default, so checking one preview item unchecks the others.
    auto* skupina = new QActionGroup(nahled);
    const char* nahledy[] = {"Klasický náhled", "Pouze text", "Nezobrazovat"};
    for (int i = 0; i < 3; ++i) {
        FItemNahled[i] = nahled->addAction(QString::fromUtf8(nahledy[i]));
        FItemNahled[i]->setCheckable(true);
        skupina->addAction(FItemNahled[i]);
        // Items 0 to 2 stand for modes 1 to 3; SetRezimNahledu subtracts the 1 again when it
        // checks the item.
        connect(FItemNahled[i], &QAction::triggered, this, [this, i] { SetRezimNahledu(i + 1); });
    }
    zaklad->addAction(nahled->menuAction());
    zaklad->addAction(Akce(QStringLiteral("KXItemMultiSelect")));

    FPopMnGrid = new QMenu(this);
    FPopMnGrid->setObjectName(QStringLiteral("KXPopMnGrid"));
    for (const char* jmeno : {"ActVazbaOdejdi", "ActVazbaPokracuj", "ActZvolitObjekt"})
        FPopMnGrid->addAction(Akce(QLatin1String(jmeno)));
    FPopMnGrid->addSeparator();
    FPopMnGrid->addAction(Akce(QStringLiteral("ActDelObj")));
    FPopMnGrid->addAction(Akce(QStringLiteral("KActQueSearchView")));
    FPopMnGrid->addSeparator();
    FPopMnGrid->addAction(Akce(QStringLiteral("ActCopyToBasket")));
    FPopMnGrid->addAction(Akce(QStringLiteral("ActTiskniStitky")));
    // Switches the grid to reporting the position of a menu request. The position is in viewport
    // coordinates, hence the mapping to the screen.
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& bod) { FPopMnGrid->popup(FGrid->viewport()->mapToGlobal(bod)); });
}

void TFormSearch::NastavRezim()
{
    // Cuts the complete window down to the mode of the request. A removed part gets a null
    // pointer, which other methods read as a sign of the mode.
    TKZadostOVyhledavac& zadost = *Vyhledavac();
    const quint8 rezim = zadost.Rezim();
    if (rezim == kzv_VyberObjektu) {
        FItemOdejdi = Akce(QStringLiteral("ActZvolitObjekt"));
        setWindowTitle(QStringLiteral("Vyhledávač - volba objektu"));
    } else if (rezim == kzv_VyberProVazbu) {
        FItemOdejdi = Akce(QStringLiteral("ActVazbaOdejdi"));
        setWindowTitle(QStringLiteral("Vyhledávač - volba objektu pro nové propojení"));
        FLblNazevObjektu->setText(zadost.DejObjekt()->Nazev());
    }
    if (rezim != kzv_VyberProVazbu) {
        // The combo, the labels and the date picker die with the panel while their own pointers
        // stay as they are. Code that touches them must therefore run in the linking mode or test
        // FPanelVazba first, as PoHledani does.
        delete FPanelVazba;
        FPanelVazba = nullptr;
    } else {
        FItemPokracuj = Akce(QStringLiteral("ActVazbaPokracuj"));
    }
    if (rezim == kzv_Prohlizeni) {
        // Browsing has nothing to choose or link. InitVyhledavac later uses the null pointer to
        // leave the remembered state of the filter panel aside in this mode.
        delete FToolBarVazby;
        FToolBarVazby = nullptr;
    } else {
        FToolBarVazby->addAction(FItemOdejdi);
        if (FItemPokracuj)
            FToolBarVazby->addAction(FItemPokracuj);
        FToolBarVazby->addAction(FItemFiltrPanel);
    }
    // The grid's own option and Qt's selection mode have to agree, so they are set from the same
    // value; KXItemMultiSelectClick changes them together too.
    const bool vice = zadost.RezimVyberu() != 0;
    TKcxDBGridOptions volby = FGrid->Options();
    volby.setFlag(TKcxDBGridOption::dgMultiSelect, vice);
    FGrid->SetOptions(volby);
    FGrid->setSelectionMode(vice ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    Akce(QStringLiteral("KXItemMultiSelect"))->setChecked(vice);
    Akce(QStringLiteral("ActVazbaOdejdi"))->setVisible(rezim == kzv_VyberProVazbu);
    Akce(QStringLiteral("ActZvolitObjekt"))->setVisible(rezim == kzv_VyberObjektu);
    Akce(QStringLiteral("ActVazbaPokracuj"))->setVisible(false);
    FPanelFiltry->SetKodTridy(FPozadovanaTrida);
    // A new window has something to search for at once if the request brings a filter; otherwise
    // the command waits until ZmenaPodminek enables it.
    Akce(QStringLiteral("ActSearchProved"))->setEnabled(!TKFilter::JePrazdny(zadost.Filter()));
}

void TFormSearch::VytvorStromTrid()
{
    FStromTrid = new TKTreeVsechnyTridy(FSekceTridy);
    FStromTrid->setObjectName(QStringLiteral("StromTrid"));
    FStromTrid->SetUserLumra(&TDbZakl::Current().UserLumra());
    FStromTrid->SetTridaRoot(FPozadovanaTrida);
    FStromTrid->setRootIsDecorated(false);
    FStromTrid->setStyleSheet(QStringLiteral("QTreeView { background: #F0FFFF; }"));
    FStromTrid->BeginSelected = Vyhledavac()->Rezim() != kzv_Prohlizeni;
    FStromTrid->Loaded();
    FSekceTridy->VlozPrvek(FStromTrid);
    if (Vyhledavac()->Rezim() == kzv_Prohlizeni) {
        // Browsing returns to the class stored by UlozFormProperty at the end of an earlier
        // browsing window, or to "OB" when there are no settings or no stored value.
        const TKIniFile* ini = GetFormProperty();
        const QString kod = ini ? ini->ReadString(QString::fromLatin1(metaObject()->className()),
                                                   QStringLiteral("TRIDA"), TridaVse)
                                : TridaVse;
        FStromTrid->SelectKodTridy(kod);
    }
    // What the tree really selected decides. If it selected nothing with a class, the requested
    // class stays chosen.
    if (TKTreeNodePopisTridy* uzel = FStromTrid->VybranyUzel(); uzel && !uzel->KodTridy().isEmpty())
        FZvolenaTrida = uzel->KodTridy();
    // Attached last, so the initial selection does not count as a change of conditions and does
    // not enable the search command.
    FStromTrid->OnChange = [this](TKTreeNodePopisTridy* uzel) { StromTridChange(uzel); };
}

// ---- First display ----------------------------------------------------------------------

void TFormSearch::showEvent(QShowEvent* event)
{
    TKFormBaseSearch::showEvent(event);
    // The first search waits for the first showing; the flag keeps later showings from repeating
    // it.
    if (!FInicializovan)
        InitVyhledavac();
}

// Sets the sections, applies the request's parameters, searches if there is reason to, and places
// the focus. An ExceptLumravia that gets this far leaves FInicializovan false, so the next showing
// tries again.
void TFormSearch::InitVyhledavac()
{
    if (FInicializovan)
        return;
    TKZadostOVyhledavac& zadost = *Vyhledavac();
    try {
        RefrEnab();
        FSekceTridy->SetCaption(FPozadovanaTrida == TridaVse ? QStringLiteral("Druh") : QStringLiteral("Poddruh"));
        // Decides whether to search without waiting for the user. Choosing within class "OBSU"
        // searches at once; choosing within "OB" does so if the request has a filter, or
        // parameters with words to look for.
        bool hned = (zadost.Rezim() != kzv_Prohlizeni && FPozadovanaTrida != TridaVse)
                    || !TKFilter::JePrazdny(zadost.Filter());
        const TKDatovaTrida* trida = Trida(FPozadovanaTrida);
        if (trida && trida->MaPodtridy()) {
            FPanelFiltry->SetActiveSection(FSekceTridy);
        } else {
            // A class without subclasses leaves nothing to pick in the tree, so its section is
            // disabled and the general filter is opened instead.
            FSekceTridy->SetEnabledSection(false);
            FPanelFiltry->SetActiveSection(FPanelFiltry->Sekce(kfsObecny));
        }
        // Modes with the link toolbar take over the panel state remembered from earlier windows;
        // browsing keeps the panel checked as VytvorAkce set it.
        if (FToolBarVazby)
            FItemFiltrPanel->setChecked(FiltrPanelZobrazen());
        // The filter panel and the word box are alternatives: exactly one of them is shown, and
        // the search takes its conditions from that one.
        FPanelFiltry->setVisible(FItemFiltrPanel->isChecked());
        FToolBarObsahuje->setVisible(!FItemFiltrPanel->isChecked());
        if (zadost.MaFilterParams()) {
            FPanelFiltry->SetKodTridy(KodZvoleneTridy());
            FPanelFiltry->NastavParametry(zadost.DejFilterParams());
            hned = hned || !zadost.DejSlova().isEmpty();
        }
        // Runs before FInicializovan is set, so the search does not move the focus to the grid;
        // the focus is decided below, once it is known whether the list opened.
        if (hned)
            ActSearchProvedExecute();
        // With a single choice, the cursor goes to the object the request already holds, so
        // confirming straight away keeps the earlier choice if the list contains it.
        if (zadost.Rezim() == kzv_VyberObjektu && zadost.RezimVyberu() == 0 && FSeznam->Active())
            if (const TKDatObjekt* prvni = zadost.DejPrvniObjekt(); prvni && !prvni->GetIdObjektu().isEmpty())
                PozicujNaObjekt(*prvni);
        RefrEnab();
        FInicializovan = true;
        if (FSeznam->Active())
            FGrid->setFocus();
        else if (FSekceTridy->Zobrazena() && FStromTrid->isVisible())
            FStromTrid->setFocus();
    } catch (ExceptLumravia& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("InitVyhledavac"));
    }
}

void TFormSearch::PozicujNaObjekt(const TKDatObjekt& objekt)
{
    // The number is preferred, but needs both an object that has one and a list with that column;
    // otherwise the name is used. The result of Locate is not examined, so a missing object is no
    // error.
    const bool cislem = !objekt.Cislo().isEmpty() && FSeznam->FindField(QStringLiteral("CISLO_OBJCT"));
    FSeznam->Locate(cislem ? QStringLiteral("CISLO_OBJCT") : QStringLiteral("NAZEV_OBJCT"),
                    cislem ? objekt.Cislo() : objekt.Nazev(), TLocateOptions(loCaseInsensitive));
}

// ---- Searching --------------------------------------------------------------------------

QString TFormSearch::KodZvoleneTridy() const
{
    // An empty choice means the class of all objects, so callers get a code they can search with.
    return FZvolenaTrida.isEmpty() ? TridaVse : FZvolenaTrida;
}

// Reads the conditions, reopens the list and brings the rest of the window in line with it. Errors
// are reported here, so callers such as InitVyhledavac carry on after a failed search.
void TFormSearch::ActSearchProvedExecute()
{
    try {
        FPanelFiltry->SetKodTridy(KodZvoleneTridy());
        if (FInicializovan)
            FGrid->setFocus();
        // Fixed at the moment of the search. The user may pick another class in the tree
        // afterwards, while the heading, the new object and the stored setting must still match
        // the rows on show.
        FHledanaTrida = KodZvoleneTridy();
        FSeznam->Close();
        FSeznam->SetFilterVybPole(QString());
        FSeznam->SetKodTridy(FHledanaTrida);
        // Conditions come from whichever of the two parts is in use.
        if (FItemFiltrPanel->isChecked())
            FPanelFiltry->PredejFiltry(FSeznam.get());
        else
            NastavFiltrSlova();
        {
            TWaitCursor kurzor(Interakce(), crSQLWait);
            // The handler is off while the list opens, so moves of the cursor during opening do
            // not load details and previews. It is called once by hand after the block, when the
            // wait cursor has already ended.
            FSeznam->AfterScroll = nullptr;
            FSeznam->Open();
            FSeznam->AfterScroll = [this](TDataSet*) { QueSeznamSearchAfterScroll(); };
        }
        QueSeznamSearchAfterScroll();
        // The list now matches the conditions. ZmenaPodminek enables the command again when one of
        // them changes.
        Akce(QStringLiteral("ActSearchProved"))->setEnabled(false);
        PoHledani();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActSearchProvedExecute"));
    }
}

void TFormSearch::NastavFiltrSlova()
{
    const QString slovo = FEditSlovo->text().trimmed();
    // An empty or blank box has to remove the condition, or the word of the previous search would
    // go on narrowing the list.
    if (slovo.isEmpty()) {
        FSeznam->SetFilterFullText(nullptr);
        return;
    }
    TKFilterFullText filtr;
    filtr.SetPopis(QStringLiteral("Fulltextový výraz: ") + slovo);
    filtr.SetVyraz(PodminkaSlovaVyhledavace(slovo));
    FSeznam->SetFilterFullText(&filtr);
}

void TFormSearch::PoHledani()
{
    // Receives a value that the call requires and that is not used here.
    QString prvni;
    TGlobAkce::Current().VlozInsActDoMenu(FSubMnNovy, FHledanaTrida, FDsSeznam.get(), false, prvni);
    const QString trida = FSeznam->GetKodTridy();
    // Label printing is offered when the searched class lies below OBSU or above it, judged by the
    // beginning of the code: "OBSUX" and "OB" pass, "OBX" does not.
    Akce(QStringLiteral("ActTiskniStitky"))
        ->setVisible(trida.startsWith(QStringLiteral("OBSU")) || QStringLiteral("OBSU").startsWith(trida));
    const TKDatovaTrida* hledana = Trida(FHledanaTrida);
    Akce(QStringLiteral("ActNewObjekt"))->setVisible(hledana && hledana->GetCanCreate());
    RefrEnab();
    // The panel exists just in the linking mode; the rest of the method works with its widgets.
    if (!FPanelVazba)
        return;
    TKZadostOVyhledavac& zadost = *Vyhledavac();
    // The type counts as fixed if the request says so and really has one; without a type the user
    // still gets the combo to choose from.
    const bool pevny = zadost.PevnyTypVazby() && zadost.TypVazby();
    FComboTypy->setVisible(!pevny);
    FLblTypJediny->setVisible(pevny);
    if (pevny) {
        FLblTypJediny->setText(zadost.TypVazby()->Nazev);
    } else {
        // The type chosen in the combo wins over the one in the request. It is read before the
        // classes are changed and set back afterwards, so a repeated search keeps the user's
        // choice.
        const int typ = FComboTypy->IdTypuVazby() ? FComboTypy->IdTypuVazby() : zadost.DejIdTypuVazby();
        FComboTypy->SetTridaA(zadost.DejObjekt()->KodTridy());
        FComboTypy->SetTridaB(FHledanaTrida);
        FComboTypy->SetIdTypuVazby(typ);
    }
    // Called directly, so the start date appears for a fixed type as well, where the user has no
    // combo to change.
    ComboTypyVazebChange();
}

// The common end of changes in the word box, the filter sections and the class tree. It merely
// enables the command; the list keeps its old rows until the user searches.
void TFormSearch::ZmenaPodminek()
{
    Akce(QStringLiteral("ActSearchProved"))->setEnabled(true);
}

void TFormSearch::StromTridChange(TKTreeNodePopisTridy* uzel)
{
    // Nodes without a class code are passed over, and the last chosen class stays in force.
    if (!uzel || uzel->KodTridy().isEmpty())
        return;
    FZvolenaTrida = uzel->KodTridy();
    const TKDatovaTrida* trida = uzel->DatovaTrida();
    FSekceTridy->SetCaption(QStringLiteral("Druhy (") + (trida ? trida->Nazev() : FZvolenaTrida) + u')');
    // The error is caught here so that the search command is enabled even if the panel fails to
    // take the new class.
    try {
        FPanelFiltry->SetKodTridy(FZvolenaTrida);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("StromTridChange"));
    }
    ZmenaPodminek();
}

void TFormSearch::KXItemFiltrPanelClick()
{
    const bool zobrazit = !FItemFiltrPanel->isChecked();
    FItemFiltrPanel->setChecked(zobrazit);
    FPanelFiltry->setVisible(zobrazit);
    // Stored for the whole application run, so a choosing or linking window opened later starts
    // with the same arrangement.
    FiltrPanelZobrazen() = zobrazit;
    FToolBarObsahuje->setVisible(!zobrazit);
    // The part that goes out of sight gives up its conditions: either the word is cleared, or the
    // sections return to their initial state and the tree to its first node.
    if (zobrazit) {
        FEditSlovo->clear();
    } else {
        FPanelFiltry->VychoziStavSekci(1 | 2 | 4);
        if (const QList<TKTreeNodePopisTridy*> uzly = FStromTrid->Uzly(); !uzly.isEmpty())
            FStromTrid->SelectKodTridy(uzly.first()->KodTridy());
    }
    ZmenaPodminek();
}

void TFormSearch::KXItemMultiSelectClick()
{
    // The action is checkable, so Qt has already switched its state when this runs, and the state
    // is taken as the new value.
    const bool vice = Akce(QStringLiteral("KXItemMultiSelect"))->isChecked();
    TKcxDBGridOptions volby = FGrid->Options();
    volby.setFlag(TKcxDBGridOption::dgMultiSelect, vice);
    FGrid->SetOptions(volby);
    FGrid->setSelectionMode(vice ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

// ---- The current row --------------------------------------------------------------------

void TFormSearch::QueSeznamSearchAfterScroll()
{
    // Also called by hand after a search, so it checks for itself that the list is open.
    if (!FSeznam->Active())
        return;
    try {
        // The detail dataset follows the cursor: it is closed before its class and id are changed
        // and opened again for the new row. A row without an object id leaves it closed.
        FObjekt->Close();
        const TKDatObjekt* akt = FSeznam->AktObjekt;
        if (akt && !akt->GetIdObjektu().isEmpty()) {
            FObjekt->SetKodTridy(akt->KodTridy());
            FObjekt->SetIdObjektu(akt->GetIdObjektu());
            FObjekt->Open();
            // Setting the mode again is what redraws the preview for the new row. Zero means no
            // mode has been set yet and is taken as no preview.
            SetRezimNahledu(FRezimNahledu ? FRezimNahledu : rnNic);
            Akce(QStringLiteral("ActZvolitObjekt"))
                ->setToolTip(QStringLiteral("Zvolit \"") + FSeznam->FieldByName(QStringLiteral("NAZEV_OBJCT"))->AsString()
                             + u'"');
        }
        RefrEnab();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("QueSeznamSearchAfterScroll"));
    }
}

void TFormSearch::RefrEnab()
{
    if (FNacita)
        return;
    const bool otevreny = FSeznam->Active();
    // An open list may still be empty. Commands working with rows need data, while a search folder
    // is made from the conditions and needs just an open list.
    const bool data = otevreny && !FSeznam->IsEmpty();
    for (const char* jmeno : {"KActQueSearchView", "ActZaznSectiVsechno", "ActZaznSectiOznacene",
                              "ActZaznSectiOdKursoru", "ActZaznSectiKeKursoru", "ActZaznSort", "ActZaznSortAdd",
                              "ActZaznSortInfo", "ActDelObj", "ActCopyToBasket", "ActTiskniStitky"})
        Akce(QLatin1String(jmeno))->setEnabled(data);
    Akce(QStringLiteral("ActVytvorVyhlSlozku"))->setEnabled(otevreny);
    const quint8 rezim = Vyhledavac()->Rezim();
    // Needs both the right mode and a row, so outside its mode the action stays disabled and the
    // grid's bridge will not run it.
    Akce(QStringLiteral("ActZvolitObjekt"))->setEnabled(rezim == kzv_VyberObjektu && data);
    Akce(QStringLiteral("ActVazbaOdejdi"))->setEnabled(rezim == kzv_VyberProVazbu && data);
    Akce(QStringLiteral("ActVazbaPokracuj"))->setEnabled(rezim == kzv_VyberProVazbu && data);
}

// ---- Preview ----------------------------------------------------------------------------

void TFormSearch::SetRezimNahledu(int rezim)
{
    // The value may come from stored settings, so anything outside the known modes turns into no
    // preview. That also keeps the index into FItemNahled in range.
    FRezimNahledu = rezim < rnSouhrn || rezim > rnNic ? rnNic : rezim;
    // setChecked does not emit triggered, so the menu item does not call this method again.
    FItemNahled[FRezimNahledu - 1]->setChecked(true);
    FPanelNahled->setVisible(FRezimNahledu != rnNic);
    // Leaving the summary mode releases its cached summaries; ZobrazNahled creates the cache anew
    // when the mode returns.
    if (FRezimNahledu != rnSouhrn)
        FCache.reset();
    FTexty->setVisible(FRezimNahledu == rnText);
    if (FRezimNahledu == rnSouhrn)
        ZobrazNahled();
    else if (FRezimNahledu == rnText)
        ZobrazText();
}

void TFormSearch::ZobrazNahled()
{
    if (!FCache) {
        FCache = std::make_unique<TFrameRPcache>(true, KapacitaSouhrnuNalezenych);
        FCache->SetRodic(FPanelNahled);
    }
    // Null is passed while the list is closed, since there is no current object to show.
    FCache->ZobrazObjekt(FSeznam->Active() ? FSeznam->AktObjekt : nullptr);
}

void TFormSearch::ZobrazText()
{
    // All three viewers are emptied before the tests, so a return without data leaves no text of
    // the previous object behind.
    FRichEdit->Clear();
    FMemo->clear();
    FHtml->clear();
    if (!FObjekt->Active() || FSeznam->State() != TDataSetState::dsBrowse)
        return;
    const TField* text = FObjekt->FindField(QStringLiteral("TEXT_OBJCT"));
    const TField* forma = FObjekt->FindField(QStringLiteral("TEXT_FORM_OBJCT"));
    // The first letter decides, in either case: "h" gives the HTML viewer, "T" plain text. A
    // missing or empty form counts as rich text, and so does any other letter.
    const QChar druh = forma && !forma->AsString().isEmpty() ? forma->AsString().at(0).toUpper() : QLatin1Char('R');
    const QString obsah = text ? text->AsString() : QString();
    if (druh == u'H') {
        FHtml->setHtml(obsah);
        FTexty->setCurrentWidget(FHtml);
    } else if (druh == u'T') {
        FMemo->setPlainText(obsah);
        FTexty->setCurrentWidget(FMemo);
    } else {
        FRichEdit->LoadFromStream(obsah.toUtf8());
        FTexty->setCurrentWidget(FRichEdit);
    }
}

// ---- Choosing and linking ---------------------------------------------------------------

void TFormSearch::ActZvolitObjektExecute()
{
    TKZadostOVyhledavac& zadost = *Vyhledavac();
    // The selection is copied into the request before the list closes, because closing takes away
    // the rows the grid reads it from.
    TKDatObjList* nalezene = zadost.DejNalezene();
    nalezene->Vymaz();
    FGrid->VlozVybraneObjekty(*nalezene);
    zadost.SetVysledek(1);
    FSeznam->Close();
    SetModalResult(mrOk);
}

void TFormSearch::ActVazbaOdejdiExecute()
{
    TKZadostOVyhledavac& zadost = *Vyhledavac();
    // Cleared at every attempt, so the result tells of this run; Propoj sets it to 1 with the
    // first link it creates.
    zadost.SetVysledek(0);
    try {
        if (!zadost.TypVazby()) {
            ZobrazVarovani(QStringLiteral("Nelze vytvořit propojení, není zvolen druh propojení") + QStringLiteral("\r\n")
                           + (FSeznam->AktObjekt ? FSeznam->AktObjekt->Nazev() : QString()));
            return;
        }
        const int vybrano = int(FGrid->selectionModel()->selectedRows().size());
        // An answer other than Yes returns before the request's list is touched, and the window
        // stays open with its selection.
        if (vybrano > MaxPropojeniBezDotazu
            && Interakce().MessageDlg(
                   QStringLiteral("K propojení je označen velký počet (%1) položek.\r\nOpravdu provést jejich propojení "
                                  "s objektem\r\n\"%2\" ?")
                       .arg(vybrano)
                       .arg(zadost.DejObjekt()->Nazev()),
                   TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel)
                   != mrYes)
            return;
        TKDatObjList* nalezene = zadost.DejNalezene();
        nalezene->Vymaz();
        FGrid->VlozVybraneObjekty(*nalezene);
        bool zruseno = false;
        // The side is settled once for the whole run, before the first link is created, so the
        // user can still back out with nothing written.
        const bool naStraneA = NalezeneNaStraneA(zruseno);
        if (zruseno)
            return;
        const bool dokonceno = Propoj(naStraneA);
        // If no link was created, the request must not offer objects as found. When some were, the
        // list stays for the caller.
        if (!zadost.Vysledek())
            nalezene->Vymaz();
        // A run that the user cancelled in the error dialog leaves the window open, so the
        // selection can be changed and tried again.
        if (dokonceno)
            SetModalResult(mrOk);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActVazbaOdejdiExecute"), QStringLiteral("Záznam vazby se neuložil"));
    }
}

bool TFormSearch::NalezeneNaStraneA(bool& zruseno)
{
    TKZadostOVyhledavac& zadost = *Vyhledavac();
    const TKTypVazby& typ = *zadost.TypVazby();
    const QString& a = typ.TridaA;
    const QString& b = typ.TridaB;
    // The longer, more specific class code decides. With A "OBSU" and B "OB", a counterpart of
    // class "OBSUX" fits A, so the found objects take B. With A "OB" and B "OBSU", searching
    // "OBSU" puts them on B, while searching "OBX" puts them on A.
    bool naA = a.size() > b.size() ? !zadost.DejObjekt()->KodTridy().startsWith(a) : !FHledanaTrida.startsWith(b);
    // With the same class on both sides the codes cannot tell the direction, so the user is shown
    // the first found object beside the counterpart and decides for the whole run. Type 1 is not
    // asked about.
    if (typ.IdRoles != 1 && a == b && zadost.DejPocet() > 0) {
        if (!FStranaVazby)
            FStranaVazby = std::make_unique<TFormSearchStranaVazby>(this);
        FStranaVazby->SetIdTypVazby(typ.IdRoles);
        FStranaVazby->SetPrvniObjekt(zadost.DejObjekt());
        FStranaVazby->SetDruhyObjekt(zadost.DejPrvniObjekt());
        bool druha = false;
        // A refused dialog is reported through zruseno, and the returned side then has no meaning;
        // the caller has to test the flag first.
        zruseno = !FStranaVazby->Vyber(druha);
        naA = druha;
    }
    return naA;
}

bool TFormSearch::Propoj(bool naStraneA)
{
    TKZadostOVyhledavac& zadost = *Vyhledavac();
    TKDatObjList* nalezene = zadost.DejNalezene();
    const QString idProti = zadost.DejObjekt()->GetIdObjektu();
    // The date counts if the picker is shown, which depends on the link type, and if the user has
    // not left it open.
    const bool sDatem = FPickerStart->isVisible() && !FPickerStart->JeNeurceno();
    // An answer remembered in an earlier run does not carry over to this one.
    FZapamatovanaOdpoved = -1;
    TWaitCursor kurzor(Interakce());
    // Goes from the end because failed objects are removed from the list on the way; the indexes
    // still to be visited do not shift.
    for (int i = nalezene->Count() - 1; i >= 0; --i) {
        const TKBaseDatObjekt* objekt = nalezene->Objekt(i);
        const QString id = objekt->Id();
        TKVazba vazba(&Session());
        vazba.SetIdTypu(zadost.DejIdTypuVazby());
        vazba.SetIdA(naStraneA ? id : idProti);
        vazba.SetIdB(naStraneA ? idProti : id);
        if (sDatem)
            vazba.SetDtActualStart(FPickerStart->Date());
        // Each link is tried on its own, so one failure need not end the run. The loop itself does
        // not undo the links created before it.
        try {
            vazba.Vytvorit();
        } catch (std::exception& e) {
            const int odpoved = OdpovedNaChybu(*objekt, QString::fromUtf8(e.what()));
            // Closing the dialog gives false and keeps the window open, while choosing to
            // interrupt ends the loop and still gives true, so the window closes.
            if (odpoved < 0)
                return false;
            if (odpoved == 1)
                break;
            // The object was not linked, so it leaves the list handed back to the caller. The
            // copied id is used because the removal takes the object out of the list.
            nalezene->OdeberPodleId(id);
            continue;
        }
        zadost.SetVysledek(1);
        // The request can hold a single link, so it gets one when the list holds a single object
        // at that moment, earlier removals included.
        if (nalezene->Count() == 1)
            zadost.DejVazbu()->Stabilizuj(vazba.Id(), true);
    }
    return true;
}

// Gives 1 to interrupt, 0 to go on without the failed link and -1 when the dialog is closed
// without an answer. If the first of five failing links is answered by going on with the box
// unchecked, the other four are skipped without a question.
int TFormSearch::OdpovedNaChybu(const TKBaseDatObjekt& objekt, const QString& chyba)
{
    // Minus one means nothing is remembered, since both real answers are zero or more.
    if (FZapamatovanaOdpoved >= 0)
        return FZapamatovanaOdpoved;
    if (!FChybaVazby) {
        FChybaVazby = std::make_unique<TKRadioButtonDialog>();
        FChybaVazby->SetTitle(QStringLiteral("Chyba při vytváření propojení"));
        FChybaVazby->SetCheckCaption(QStringLiteral("Při příští chybě se opět dotázat"));
        FChybaVazby->SetItems({QStringLiteral("Přerušit akci|1"), QStringLiteral("Pokračovat dál bez tohoto propojení|0")});
    }
    // The dialog is kept between failures, so it is put back each time to asking again and to
    // interrupting, whatever was chosen last.
    FChybaVazby->SetCheckValue(Qt::Checked);
    FChybaVazby->SetSelectedItem(QStringLiteral("1"));
    FChybaVazby->SetInfoText(QStringLiteral("Při vytváření propojení s objektem ") + objekt.Nazev()
                             + QStringLiteral(" nastala chyba:\r\n") + chyba);
    if (!FChybaVazby->Execute())
        return -1;
    // Anything but "0" counts as interrupting, so an unexpected value stops the run instead of
    // continuing it.
    const int odpoved = FChybaVazby->SelectedItem() == QLatin1String("0") ? 0 : 1;
    // The box asks whether to be asked again, so the answer is remembered when it is not checked.
    // A cancelled dialog has returned before this point and is not remembered.
    if (FChybaVazby->CheckValue() != Qt::Checked)
        FZapamatovanaOdpoved = odpoved;
    return odpoved;
}

void TFormSearch::ComboTypyVazebChange()
{
    TKZadostOVyhledavac& zadost = *Vyhledavac();
    // A type fixed by the request must not be overwritten by the combo, which is hidden in that
    // case.
    if (!zadost.PevnyTypVazby())
        zadost.SetTypVazby(FComboTypy->IdTypuVazby());
    const bool start = zadost.DejIdTypuVazby() == TypVazbySeStartem;
    FPickerStart->setVisible(start);
    FLblDatStart->setVisible(start);
    // Offers today as the start and leaves a date already entered alone. PoHledani calls this
    // method too, so an undetermined date becomes today again after another search.
    if (start && FPickerStart->JeNeurceno())
        FPickerStart->SetDate(Date());
    RefrEnab();
}

// ---- Viewing, creating, deleting --------------------------------------------------------

void TFormSearch::KActQueSearchViewExecute()
{
    // The request for a direct view is read and cleared at once, so it holds for one opening and
    // does not reach the next ordinary view.
    const bool primo = property("PrimyNahled").toBool();
    setProperty("PrimyNahled", false);
    TKZadostOprohlizec zadost;
    FSeznam->NaplnZadostOprohlizec(&zadost, primo ? 2 : 1);
    zadost.SetDataSource(FDsSeznam.get());
    TGlobAkce::Current().OtevriProhlizec(zadost, this);
}

void TFormSearch::ActNewObjektExecute()
{
    TKZadostOprohlizec zadost;
    FSeznam->NaplnZadostOprohlizec(&zadost, kzp_Novy);
    // Set after the request has been filled from the list, so the new object takes the searched
    // class.
    zadost.SetKodTridy(FHledanaTrida);
    zadost.SetDataSource(FDsSeznam.get());
    TGlobAkce::Current().OtevriProhlizec(zadost, this);
}

void TFormSearch::ActDelObjExecute()
{
    try {
        // Two or more marked rows go through one common question; with one or none, the current
        // row is deleted through the delete dialog.
        if (FGrid->selectionModel()->selectedRows().size() >= 2) {
            OdstranVybrane();
            return;
        }
        const TKDatObjekt* akt = FSeznam->Active() ? FSeznam->AktObjekt : nullptr;
        // Covers a closed list as well as a row without an object, so the dialog does not open
        // without something to delete.
        if (!akt || akt->GetIdObjektu().isEmpty()) {
            Interakce().ShowMessage(QStringLiteral("Není co mazat, není zvolen žádný objekt."));
            return;
        }
        TDeleteDialog dialog;
        dialog.SetUserLumra(&TDbZakl::Current().UserLumra());
        dialog.SetOptions(dePovolDelObjekt | deVzdyDotaz);
        dialog.SetObjekt(akt);
        if (dialog.Execute())
            FSeznam->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActDelObjExecute"));
    }
}

void TFormSearch::OdstranVybrane()
{
    TKDatObjList vybrane;
    {
        // The block ends the wait cursor before the question appears.
        TWaitCursor kurzor(Interakce());
        FGrid->VlozVybraneObjekty(vybrane);
    }
    // The rows were copied to a list of their own first, so the number in the question is the
    // number of objects the loop goes through.
    if (Interakce().MessageDlg(QStringLiteral("Počet vybraných objektů: %1\r\n\r\nChcete opravdu odstranit všechny "
                                              "tyto objekty ?")
                                   .arg(vybrane.Count()),
                               TMsgDlgType::mtConfirmation, mbYes | mbNo)
        == mrYes) {
        try {
            // The try block surrounds the whole loop, so the first failure ends it and the
            // remaining objects are not tried.
            for (int i = 0; i < vybrane.Count(); ++i)
                Session().ProvedSQL(QStringLiteral("CALL Delete_objct(:<IdObjct)"),
                                    TKSQLArgs{SQLArgId(QStringLiteral("IdObjct"), vybrane.Objekt(i)->Id())});
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("DelPropojeni"));
        }
    }
    // Runs after any answer and after a failure as well, so the grid shows what is really left.
    FSeznam->Refresh();
}

// ---- Other commands ---------------------------------------------------------------------

void TFormSearch::ActZaznSectExecute(const QString& jmenoAkce)
{
    // The position in this list is the range handed to the summing dialog: "ActZaznSectiOdKursoru"
    // gives 2. Changing the order changes what gets summed.
    static const QStringList jmena = {QStringLiteral("ActZaznSectiVsechno"), QStringLiteral("ActZaznSectiOznacene"),
                                      QStringLiteral("ActZaznSectiOdKursoru"), QStringLiteral("ActZaznSectiKeKursoru")};
    int rozsah = int(jmena.indexOf(jmenoAkce));
    // An unknown name is reported and then treated as the sum of all records.
    if (rozsah < 0) {
        Interakce().ShowMessage(QStringLiteral("Chybné jméno akce pro ActZaznSectiExecute :") + jmenoAkce);
        rozsah = 0;
    }
    TField* pole = FGrid->SelectedField();
    // The sum needs a column, so without a selected one nothing is computed.
    if (!pole) {
        Interakce().ShowMessage(QStringLiteral("Není zvolen žádný sloupec - činnost nelze provést"));
        return;
    }
    TScitaciDialog dialog;
    dialog.SetPole(pole);
    dialog.Execute(rozsah);
}

void TFormSearch::ActVytvorVyhlSlozkuExecute()
{
    TGlobAkce::Current().VytvorVyhledavaciSlozku(FSeznam.get(), this);
}

void TFormSearch::ActCopyToBasketExecute()
{
    // The rows go to the basket kept with the application's global information, so they outlast
    // this window.
    FGrid->VlozDoSchranky(TDbZakl::Current().GlobInfo().DejObjBasket(), true, false);
}

void TFormSearch::ActTiskniStitkyExecute()
{
    TiskStitku(*FGrid);
}

QString TFormSearch::NadpisSestavy() const
{
    const TKDatovaTrida* trida = Trida(FHledanaTrida);
    // The name of the class is preferred; its code stands in when the class is not found.
    return QStringLiteral("Seznam vyhledaných objektů druhu ") + (trida ? trida->Nazev() : FHledanaTrida);
}

// ---- Keys and settings ------------------------------------------------------------------

void TFormSearch::keyPressEvent(QKeyEvent* event)
{
    const quint8 rezim = Vyhledavac()->Rezim();
    // Escape rejects the dialog when something is being chosen or linked. When browsing, the key
    // is left to the base class.
    if (event->key() == Qt::Key_Escape && rezim != kzv_Prohlizeni) {
        reject();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The modifiers are compared exactly, so Ctrl together with another modifier does not count
    // here.
    if (enter && event->modifiers() == Qt::ControlModifier) {
        TKWTabBar::AktivujTabBar(this);
        return;
    }
    // Plain Enter outside the grid starts the search. With the focus in the grid it has to stay
    // with the grid, whose Enter views, chooses or links the row.
    if (enter && event->modifiers() == Qt::NoModifier && !FGrid->isAncestorOf(focusWidget())
        && focusWidget() != FGrid) {
        // The key is consumed even when the conditions have not changed and the command is
        // disabled, so Enter does not fall through to the base class.
        if (QAction* hledat = Akce(QStringLiteral("ActSearchProved")); hledat->isEnabled())
            hledat->trigger();
        return;
    }
    TKFormBaseSearch::keyPressEvent(event);
}

bool TFormSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FEditSlovo && event->type() == QEvent::KeyPress) {
        const auto* klavesa = static_cast<QKeyEvent*>(event);
        if (klavesa->key() == Qt::Key_Return || klavesa->key() == Qt::Key_Enter) {
            // Searches directly, whether or not the search command is enabled, so Enter in the
            // word box can also repeat an unchanged search.
            ActSearchProvedExecute();
            FGrid->setFocus();
            // Reports the key as handled, which keeps it from the line edit and from
            // keyPressEvent, where it could start another search.
            return true;
        }
    }
    return TKFormBaseSearch::eventFilter(watched, event);
}

void TFormSearch::NactiFormProperty()
{
    TKFormBaseSearch::NactiFormProperty();
    try {
        const TKIniFile* ini = GetFormProperty();
        // Without stored settings the layout stays as Rozvrhni made it.
        if (!ini)
            return;
        // The present width is the default, so a missing value changes nothing. With a window 860
        // wide and a stored 200 the splitter gets 200 and 660; the lower bound of 1 covers a
        // stored width larger than the window.
        const int sirka = ini->ReadInteger(FPanelFiltry->objectName(), QStringLiteral("WIDTH"), FPanelFiltry->width());
        FSplitter->setSizes({sirka, qMax(width() - sirka, 1)});
        // Set before the heights, since it decides whether the preview panel is visible at all.
        SetRezimNahledu(ini->ReadInteger(SekceNahledu, QStringLiteral("REZIM_NAHL"), rnNic));
        const int vyska = ini->ReadInteger(SekceNahledu, QStringLiteral("HEIGHT"), FPanelNahled->height());
        FSplitterText->setSizes({qMax(FSplitterText->height() - vyska, 1), vyska});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiFormProperty"));
    }
}

void TFormSearch::UlozFormProperty()
{
    if (TKIniFile* ini = GetFormProperty()) {
        ini->WriteInteger(FPanelFiltry->objectName(), QStringLiteral("WIDTH"), FPanelFiltry->width());
        ini->WriteInteger(SekceNahledu, QStringLiteral("REZIM_NAHL"), FRezimNahledu);
        ini->WriteInteger(SekceNahledu, QStringLiteral("HEIGHT"), FPanelNahled->height());
        // Browsing alone stores the class, and just with an open list; otherwise the earlier value
        // stays. VytvorStromTrid reads it when the next browsing window is built.
        if (Vyhledavac()->Rezim() == kzv_Prohlizeni && FSeznam->Active())
            ini->WriteString(QString::fromLatin1(metaObject()->className()), QStringLiteral("TRIDA"), FHledanaTrida);
    }
    // The base class comes last, after this window's own values have been written into the
    // settings.
    TKFormBaseSearch::UlozFormProperty();
}
