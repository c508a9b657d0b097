/*
 * Builds the frame that lists the objects linked with one master and keeps its toolbars, menus,
 * grid and actions in step with that list. The constructor lays out the widgets, then makes the
 * actions, then the menus that hold them. SetMasterObjekt is the entry for data: it copies the
 * master, hands its id to the list query and opens it, and the query's scroll, refresh and open
 * events come back to the QueSeznamDO... handlers, which set the current object, texts and column
 * layout. The link type and the urgency narrow the same query, whether they come from the user's
 * choice or from a setter. RefrEnabAkce alone decides which link commands are enabled, so changes
 * to the state it reads end in a call to it.
 */
#include "app/viewers/lists/FmeManyView.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KSeznamyObjektu.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXSubMenuVsechnyTridy.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboTypyVazeb.h"
#include "visual/controls/KHlaseni.h"
#include "visual/dialogs/TFormSearchStranaVazby.h"
#include "visual/grid/KRozlozeniSloupcu.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

TFmManyView::TFmManyView(QWidget* owner, const QString& jmeno, const QString& kodTridyZaklad,
                         std::unique_ptr<TKWQuerySezDO> seznam, std::unique_ptr<TKWQuery> objekt)
    : TFmManyBase(owner, jmeno, kodTridyZaklad, std::move(seznam), std::move(objekt))
{
    // The order matters: VytvorAkce hands the laid-out grid its actions, VytvorMenu places those
    // actions into the toolbar from Rozvrhni, and RefrEnabAkce at the end touches members of all
    // three.
    Rozvrhni();
    VytvorAkce();
    VytvorMenu();
    // Without a list query the frame is still built. The other methods therefore test
    // GetQueSeznamDO() before they use it.
    if (!GetQueSeznamDO())
        Zprava(DejJmenoSekce() + QStringLiteral(" - neexistuje instance QueSeznamDO !!"));
    else
        GetQueSeznamDO()->AfterOpen = [this](TDataSet*) { QueSeznamDOAfterOpen(); };
    DokonciVytvoreni();
    RefrEnabAkce();
}

// Defaulted here and not in the header, because the header only forward-declares the types held by
// its unique_ptr members, and deleting them needs the full types included above.
TFmManyView::~TFmManyView() = default;

// ---- Building -------------------------------------------------------------------------

void TFmManyView::Rozvrhni()
{
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->setSpacing(0);
    FToolBarZaklad = new QToolBar(QStringLiteral("Základní funkce"), this);
    FToolBarZaklad->setObjectName(QStringLiteral("KXToolBarZaklad"));
    FToolBarZaklad->setFloatable(false);
    FToolBarZaklad->setMovable(false);
    rozvrh->addWidget(FToolBarZaklad);

    FToolBarComba = new QToolBar(QStringLiteral("Typy vazeb"), this);
    FToolBarComba->setObjectName(QStringLiteral("KXToolBarComba"));
    FToolBarComba->setFloatable(false);
    FToolBarComba->setMovable(false);
    FComboTypyVazeb = new TKComboTypyVazeb(FToolBarComba);
    FComboTypyVazeb->setObjectName(QStringLiteral("ComboTypyVazeb"));
    FComboTypyVazeb->SetVcetnePotomku(true);
    FComboTypyVazeb->SetVyberovyRezim(k_MuzeVsechny);
    // Loaded() follows the settings it depends on and precedes OnChange, so nothing the combo does
    // while loading can reach ComboTypyVazebChange and overwrite FTypVazby.
    FComboTypyVazeb->Loaded();
    FComboTypyVazeb->OnChange = [this](QObject*) { ComboTypyVazebChange(); };
    FToolBarComba->addWidget(FComboTypyVazeb);
    FToolBarComba->addSeparator();
    FCoCisNalehavost = new TKComboCiselnik(FToolBarComba);
    FCoCisNalehavost->setObjectName(QStringLiteral("CoCisNalehavost"));
    FCoCisNalehavost->setProperty("HelpKeyword", QStringLiteral("K_AktualPropojeni_H"));
    FCoCisNalehavost->SetJmenoCiselniku(QStringLiteral("NALEH_VAZBY"));
    FCoCisNalehavost->Loaded();
    // QComboBox emits activated only for a choice made by the user, not when the value is set in
    // code. NastavNalehavost therefore passes the urgency to the query itself.
    connect(FCoCisNalehavost, &QComboBox::activated, this, [this] { CoCisNalehavostClick(); });
    FToolBarComba->addWidget(FCoCisNalehavost);
    FLblVyhlSloz = new QLabel(QStringLiteral("  Vyhledávací složka  "), FToolBarComba);
    FLblVyhlSloz->setObjectName(QStringLiteral("LblVyhlSloz"));
    QFont tucne = FLblVyhlSloz->font();
    tucne.setBold(true);
    FLblVyhlSloz->setFont(tucne);
    // A widget in a QToolBar is shown and hidden through the action that addWidget returns, not
    // through the widget itself. SetMasterObjekt later finds this action again with
    // widgetForAction.
    FToolBarComba->addWidget(FLblVyhlSloz)->setVisible(false);
    // Installed only after both combos exist, since eventFilter sets their widths on every resize
    // of this toolbar.
    FToolBarComba->installEventFilter(this);
    rozvrh->addWidget(FToolBarComba);

    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->setObjectName(QStringLiteral("SplitterRight"));
    auto* panelGrid = new QWidget(FSplitter);
    panelGrid->setObjectName(QStringLiteral("PanelGrid"));
    auto* rozvrhGridu = new QVBoxLayout(panelGrid);
    rozvrhGridu->setContentsMargins(0, 0, 0, 0);
    // The grid's key presses pass through eventFilter first, which gives DBGridKeyDown of a
    // descendant the chance to take them.
    DBGrid()->installEventFilter(this);
    // The grid comes from the base class; adding it to this layout makes panelGrid its parent
    // widget.
    rozvrhGridu->addWidget(DBGrid());
    FPanelPlocha = new QWidget(FSplitter);
    FPanelPlocha->setObjectName(QStringLiteral("PanelPlocha"));
    auto* rozvrhPlochy = new QVBoxLayout(FPanelPlocha);
    rozvrhPlochy->setContentsMargins(5, 5, 5, 5);
    FPanelPropojeni = new QLabel(QStringLiteral("Typ propojení"), FPanelPlocha);
    FPanelPropojeni->setObjectName(QStringLiteral("PanelPropojeni"));
    rozvrhPlochy->addWidget(FPanelPropojeni);
    FSplitter->setStretchFactor(0, 3);
    FSplitter->setStretchFactor(1, 1);
    // The stretch of 1 gives the splitter all the height the two toolbars leave free.
    rozvrh->addWidget(FSplitter, 1);
}

// Joins an action with its handler through a member pointer. A call through such a pointer is
// still virtual, so where the handler is virtual, an override in a descendant runs without a new
// connection.
QAction* TFmManyView::Akce(const char* jmeno, const QString& titulek, const QString& napoveda,
                           void (TFmManyView::*obsluha)())
{
    QAction* akce = NovaAkce(jmeno, titulek, napoveda);
    connect(akce, &QAction::triggered, this, [this, obsluha] { (this->*obsluha)(); });
    return akce;
}

void TFmManyView::VytvorAkce()
{
    const QString napovedaNove = QStringLiteral("Vytvořit nové propojení s existujícím objektem");
    FActInsSouvisi = Akce("KActQueInsSouvisi", QStringLiteral("Vyhledávač"), napovedaNove,
                          &TFmManyView::KActQueInsSouvisiExecute);
    FActInsLSchranka = Akce("KActQueInsLSchranka", QStringLiteral("L-schránka"), napovedaNove,
                            &TFmManyView::KActQueInsLSchrankaExecute);
    FActInsObjekt = Akce("KActQueInsObjekt", QStringLiteral("Přímé určení objektu"), napovedaNove,
                         &TFmManyView::KActQueInsObjektExecute);
    FActEdtSouvisi = Akce("KActQueEdtSouvisi", QStringLiteral("Detaily propojení"),
                          QStringLiteral("Detaily aktuálního propojení"), &TFmManyView::KActQueEdtSouvisiExecute);
    FActDeleteObject = Akce("KActQueDeleteObject", QStringLiteral("Odstranit objekt"), QStringLiteral("Odstranit objekt"),
                            &TFmManyView::KActQueDeleteObjectExecute);
    FActDelSouvisi = Akce("KActQueDelSouvisi", QStringLiteral("Odstranit propojení"),
                          QStringLiteral("Odstranit aktuální propojení"), &TFmManyView::KActQueDelSouvisiExecute);
    FActView = Akce("KActQueView", QStringLiteral("Prohlížeč"), QStringLiteral("Zobrazit prohlížeč objektu"),
                    &TFmManyView::KActQueViewExecute);
    FActNewObjekt = Akce("ActNewObjekt", QStringLiteral("Nový"),
                         QStringLiteral("Vytvořit nový objekt a zapojit do tohoto místa"),
                         &TFmManyView::ActNewObjektExecute);
    FActNewObjekt->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    // The shortcut works only while the focus is in this frame or its children, so several such
    // frames in one window do not compete for Ctrl+N. That context needs the action added to the
    // widget, which the addAction call does.
    FActNewObjekt->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(FActNewObjekt);

    // A viewer opened from the grid's double click or Enter runs in mode 2.
    DBGrid()->SetActionDblClick(Most([this] {
        // A disabled action would ignore trigger() anyway; leaving here also keeps FZGridu
        // untouched.
        if (!FActView->isEnabled())
            return;
        // trigger() runs the handler before it returns, so the flag is true exactly while
        // KActQueViewExecute works and tells it that the call came from the grid and not from the
        // toolbar or a menu.
        FZGridu = true;
        FActView->trigger();
        FZGridu = false;
    }));
    // Enter shares the action of the double click, so it has to be read after SetActionDblClick.
    DBGrid()->SetActionEnter(DBGrid()->ActionDblClick());
    DBGrid()->SetActionIns(Most(FActNewObjekt));
    DBGrid()->SetActionDel(Most(FActDelSouvisi));
}

void TFmManyView::VytvorMenu()
{
    FSubMnNovy = new TKXSubmenuItem(QStringLiteral("Nový"), this);
    FSubMnNovy->setObjectName(QStringLiteral("SubMnNovy"));
    FSubMnNovy->setToolTip(QStringLiteral("Vytvořit nový objekt podle podvolby"));
    FSubMnNovy->Menu()->addAction(FActNewObjekt);
    TGlobAkce::PridejOddelovaceInsAkci(FSubMnNovy->Menu());
    FTridyProInsert = std::make_unique<TKXSubMenuVsechnyTridy>(this);
    FTridyProInsert->SetDelatUzivatele(false);
    // A click on an item that carries no class does nothing; otherwise the class of the item, not
    // the content class of the list, is what the new object is made of.
    FTridyProInsert->OnItemClick = [this](TKXMenuItemTrida*, TKDatovaTrida* trida) {
        if (trida)
            NewObjExec(kzp_Novy, trida->KodTridy());
    };
    QAction* dalsi = FSubMnNovy->Menu()->addMenu(FTridyProInsert->Items()->Menu());
    dalsi->setText(QStringLiteral("Nový - další druhy ..."));
    dalsi->setObjectName(QStringLiteral("ItMnNovyDalsi"));
    // The menu is prepared each time it is about to open, so it can follow a content class set
    // after the frame was built.
    connect(FSubMnNovy->Menu(), &QMenu::aboutToShow, this, [this] { SubMnNovyPopup(); });

    auto* novy = new QToolButton(FToolBarZaklad);
    novy->setObjectName(QStringLiteral("KXSubmenuItemNovy"));
    novy->setDefaultAction(FSubMnNovy);
    novy->setPopupMode(QToolButton::MenuButtonPopup);
    FItemNovy = FToolBarZaklad->addWidget(novy);

    auto* propojit = new QMenu(QStringLiteral("Nové propojení"), this);
    propojit->setObjectName(QStringLiteral("SubMnPropojit"));
    // The same QAction objects sit in this menu, on the button and in the context menu. Enabling,
    // hiding or renaming one in RefrEnabAkce or RefrPopiskyVazby therefore shows in all places at
    // once.
    propojit->addActions({FActInsSouvisi, FActInsLSchranka, FActInsObjekt});
    FSubMnObjekty = propojit->addMenu(QStringLiteral("Propojit s objektem"));
    FSubMnObjekty->setObjectName(QStringLiteral("SubMnObjekty"));
    connect(FSubMnObjekty, &QMenu::aboutToShow, this, [this] { SubMnObjektyPopup(); });
    auto* tlacitkoPropojit = new QToolButton(FToolBarZaklad);
    tlacitkoPropojit->setObjectName(QStringLiteral("SubMnPropojitButton"));
    tlacitkoPropojit->setDefaultAction(FActInsSouvisi);
    tlacitkoPropojit->setMenu(propojit);
    tlacitkoPropojit->setPopupMode(QToolButton::MenuButtonPopup);
    FToolBarZaklad->addWidget(tlacitkoPropojit);
    FToolBarZaklad->addAction(FActEdtSouvisi);
    FToolBarZaklad->addAction(FActDelSouvisi);
    FSubMnDelete = new QMenu(QStringLiteral("Smazat"), this);
    FSubMnDelete->setObjectName(QStringLiteral("SubMnDelete"));
    FSubMnDelete->addActions({FActDeleteObject, FActDelSouvisi});
    FItemSmazat = FSubMnDelete->menuAction();
    FItemSmazat->setObjectName(QStringLiteral("KXSubmenuItemSmazat"));
    FItemSmazat->setToolTip(QStringLiteral("Odstranit objekt nebo propojení podle podvolby"));
    FToolBarZaklad->addAction(FItemSmazat);
    // Hidden from the start; code that wants the combined delete menu shows it through
    // KXSubmenuItemSmazat().
    FItemSmazat->setVisible(false);
    FToolBarZaklad->addSeparator();
    FToolBarZaklad->addAction(FActView);
    FVisToggleNahled = FToolBarZaklad->addAction(QStringLiteral("Zobrazit náhled"));
    FVisToggleNahled->setObjectName(QStringLiteral("VisToggleNahled"));
    FVisToggleNahled->setToolTip(QStringLiteral("Zobrazit náhled objektu"));
    FVisToggleNahled->setCheckable(true);
    FVisToggleNahled->setChecked(true);
    // Bound to toggled, not triggered, so a change of the check made in code hides or shows the
    // preview area as well.
    connect(FVisToggleNahled, &QAction::toggled, this, [this](bool zobrazit) { FPanelPlocha->setVisible(zobrazit); });

    FPopMnSeznam = new QMenu(QStringLiteral("... pro popup menu ..."), this);
    FPopMnSeznam->setObjectName(QStringLiteral("KXPopMnSeznam"));
    // This is the very menu of the toolbar button, not a copy, so its contents stay the same in
    // both places.
    FPopMnSeznam->addMenu(FSubMnNovy->Menu())->setObjectName(QStringLiteral("ItSubMnNovyDalsi"));
    FPopMnSeznam->addAction(FActView);
    VytvorCinnosti(FPopMnSeznam, QStringLiteral("Činnosti"));
    QMenu* propojeni = FPopMnSeznam->addMenu(QStringLiteral("Propojení"));
    propojeni->setObjectName(QStringLiteral("ItMnPropojeni"));
    propojeni->addActions({FActInsSouvisi, FActEdtSouvisi, FActDelSouvisi});
    QMenu* filtry = FPopMnSeznam->addMenu(QStringLiteral("Filtr"));
    filtry->setObjectName(QStringLiteral("ItMnFiltry"));
    filtry->addActions({ActZaznFiltrPanel(), ActZaznFiltryVypnout()});
    filtry->addAction(QStringLiteral("Info o aktuálním filtru"), this, [this] { ItMenuFiltryInfoClick(); })
        ->setObjectName(QStringLiteral("ItMenuFiltryInfo"));
    QMenu* listy = FPopMnSeznam->addMenu(QStringLiteral("Zobrazení lišt, funkcí ..."));
    listy->setObjectName(QStringLiteral("SubMnNastrListy"));
    for (QToolBar* lista : {FToolBarZaklad, FToolBarComba}) {
        // Qt's own toggle action keeps its check in step with the toolbar's visibility, also when
        // NactiIni changes it.
        QAction* prepinac = lista->toggleViewAction();
        prepinac->setText(QStringLiteral("Nástrojový pruh \"%1\"")
                              .arg(lista == FToolBarZaklad ? QStringLiteral("Funkce") : QStringLiteral("Omezení")));
        listy->addAction(prepinac);
    }
    FItMnPovolInsert = listy->addAction(QStringLiteral("Funkce pro Nový ..."));
    FItMnPovolInsert->setObjectName(QStringLiteral("ItMnPovolInsert"));
    FItMnPovolInsert->setCheckable(true);
    FItMnPovolInsert->setChecked(true);
    // Bound to triggered, which setChecked does not emit, so the setChecked call inside
    // SetPovolitNovy cannot start this handler again. The new state is taken from
    // GetPovolitNovy(), not from the check that Qt has already flipped.
    connect(FItMnPovolInsert, &QAction::triggered, this, [this] { SetPovolitNovy(!GetPovolitNovy()); });
    // FIni is read at the time of the click. Before NactiIni has given one it is null, and UlozIni
    // then stops after the base class's part.
    FPopMnSeznam->addAction(QStringLiteral("Uložit pořadí sloupců"), this, [this] { UlozIni(FIni); })
        ->setObjectName(QStringLiteral("KXItmUlozPoradi"));
    DBGrid()->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in coordinates of the grid's viewport, hence the mapping through
    // viewport() and not through the grid.
    connect(DBGrid(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& misto) { FPopMnSeznam->popup(DBGrid()->viewport()->mapToGlobal(misto)); });
    connect(FPopMnSeznam, &QMenu::aboutToShow, this, [this] { PopMnSeznamPopup(); });
    NastavNahled(FSplitter, FPanelPlocha, FVisToggleNahled, 0);
}

// Runs before the context menu opens: prepares the shared "Nový" submenu and gives the activities
// submenu the current master and link, which may have changed since the last time.
void TFmManyView::PopMnSeznamPopup()
{
    SubMnNovyPopup();
    NastavCinnosti(&Master(), GetVazba());
}

// ---- Properties -----------------------------------------------------------------------

void TFmManyView::SetTypVazby(int typ)
{
    if (typ == FTypVazby)
        return;
    FTypVazby = typ;
    // The stored type holds even before the combo offers it (no master yet).
    FPlniKombo = true;
    // Setting the combo may call OnChange, and ComboTypyVazebChange would then store whatever the
    // combo shows. With a type the combo does not offer yet, FTypVazby would be lost; the flag
    // makes that handler return at once, and the query gets the type directly below.
    FComboTypyVazeb->SetIdTypuVazby(typ);
    FPlniKombo = false;
    if (GetQueSeznamDO())
        GetQueSeznamDO()->SetMasterTypVazby(typ);
    RefrEnabAkce();
}

void TFmManyView::SetTypVazbyMenitelny(bool menitelny)
{
    if (menitelny == FTypVazbyMenitelny)
        return;
    FTypVazbyMenitelny = menitelny;
    FComboTypyVazeb->setEnabled(menitelny);
}

void TFmManyView::SetPovolitOdstraneniPropojeni(bool povolit)
{
    if (povolit == FPovolitOdstraneni)
        return;
    FPovolitOdstraneni = povolit;
    RefrEnabAkce();
}

void TFmManyView::SetPovolitNovePropojeni(bool povolit)
{
    if (povolit == FPovolitNove)
        return;
    FPovolitNove = povolit;
    RefrEnabAkce();
}

// The visibility of the submenu action is the only store of this setting; there is no separate
// field for it.
bool TFmManyView::GetPovolitNovy() const
{
    return FSubMnNovy->isVisible();
}

// Has no early return for an unchanged value, unlike the setters above, so each call brings the
// submenu, its toolbar item and the check into agreement and empties FTridaMenu.
void TFmManyView::SetPovolitNovy(bool povolit)
{
    FSubMnNovy->setVisible(povolit);
    FItemNovy->setVisible(povolit);
    FItMnPovolInsert->setChecked(povolit);
    FTridaMenu.clear();
}

TKVazba* TFmManyView::GetVazba() const
{
    return GetQueSeznamDO() ? GetQueSeznamDO()->DejVazbu() : nullptr;
}

bool TFmManyView::JeVyhlSlozka() const
{
    return GetQueSeznamDO() && GetQueSeznamDO()->JeVyhlSlozka();
}

// ---- Content class and master -----------------------------------------------------

void TFmManyView::PoNastaveniTridy()
{
    AktualizujKomboTypu();
    const QString podvolbou = TridaObsahu()->CaptionPodvolbou();
    FSubMnNovy->setText(podvolbou.isEmpty() ? QStringLiteral("Nový") : podvolbou);
    FSubMnNovy->setToolTip(FSubMnNovy->text());
}

// Side A of the combo is the master's class and side B the content class. Nothing is refilled
// while both codes are unchanged, so moving between masters of one class costs no reload. Both
// SetMasterObjekt and PoNastaveniTridy call it, because either side may come first.
void TFmManyView::AktualizujKomboTypu()
{
    const QString kodMastera = Master().KodTridy();
    const QString kodObsahu = TridaObsahu() ? TridaObsahu()->KodTridy() : QString();
    if (FComboTypyVazeb->TridaA() == kodMastera && FComboTypyVazeb->TridaB() == kodObsahu)
        return;
    // Refilling the combo selects its first item: the stored type stays.
    FPlniKombo = true;
    FComboTypyVazeb->SetTridaA(kodMastera);
    FComboTypyVazeb->SetTridaB(kodObsahu);
    FComboTypyVazeb->SetIdTypuVazby(FTypVazby);
    FPlniKombo = false;
}

// Switches the list to another master. The same id returns early, so this call cannot be used to
// reload the list after a change in the same object.
void TFmManyView::SetMasterObjekt(const TKDatObjekt* objekt)
{
    if (!objekt || objekt->Id().isEmpty()) {
        ZavriBezMastera();
        return;
    }
    if (objekt->Id() == Master().Id())
        return;
    TWaitCursor kurzor(TAppContext::Current().UserInteraction(), crHourGlass);
    // The master is copied before the query is touched, because the handlers run by Open() read
    // Master(), for instance to choose where the column layout comes from.
    Master().Assign(objekt);
    NastavSedouMrizku(*DBGrid(), false);
    // A query that already holds this master's id is left as it is and is not reopened.
    if (GetQueSeznamDO() && GetQueSeznamDO()->MasterIdObjct() != objekt->Id()) {
        GetQueSeznamDO()->SetMasterIdObjct(objekt->Id());
        if (!GetQueSeznamDO()->GetKodTridy().isEmpty()) {
            try {
                // The object query opens before the list, so it is already active when
                // QueSeznamDOAfterScroll gives it the id of a row.
                if (GetQueObjekt() && !GetQueObjekt()->Active())
                    GetQueObjekt()->Open();
                if (!GetQueSeznamDO()->Active())
                    GetQueSeznamDO()->Open();
                RefrEnabAkce();
            } catch (std::exception&) {
                // The list stays closed; the frame shows an empty list.
            }
        } else {
            Zprava(DejJmenoSekce() + QStringLiteral(" - QueSeznamDO nemá určen KodTridy"));
        }
        // An open list standing at its end has no current row. The handler is called by hand so
        // that the object query, the link type text and the actions let go of the previous
        // master's row.
        if (GetQueSeznamDO()->Active() && GetQueSeznamDO()->Eof())
            QueSeznamDOAfterScroll();
    }
    const bool vyhledavaci = JeVyhlSlozka();
    FComboTypyVazeb->setVisible(!vyhledavaci);
    FCoCisNalehavost->setVisible(!vyhledavaci);
    // Goes through the toolbar's actions to reach the one that wraps the label, since only that
    // action controls its visibility.
    for (QAction* akce : FToolBarComba->actions())
        if (FToolBarComba->widgetForAction(akce) == FLblVyhlSloz)
            akce->setVisible(vyhledavaci);
    AktualizujKomboTypu();
}

// ---- The list's events --------------------------------------------------------------

void TFmManyView::QueSeznamDOAfterScroll()
{
    if (GetQueObjekt()) {
        const TKDatObjekt* objekt = GetAktObj();
        GetQueObjekt()->SetIdObjektu(objekt ? objekt->Id() : QString());
    }
    FPanelPropojeni->setText(QStringLiteral("Typ propojení: ") + (GetQueSeznamDO() ? GetQueSeznamDO()->NazevPropojeni() : QString()));
    RefrEnabAkce();
    RefrPopiskyVazby();
}

// The row is the same after a refresh, so only the actions and texts are renewed and the object
// query keeps its id.
void TFmManyView::QueSeznamDOAfterRefresh()
{
    RefrEnabAkce();
    RefrPopiskyVazby();
}

void TFmManyView::QueSeznamDOAfterOpen()
{
    // Masters whose class code starts with OBSL keep the column order under their own id; the
    // others share one layout per parent widget in the ini. With a parent named "TabA" the key is
    // "TabA-DBGridFmManyView". UlozIni builds the same key and must change together with this one.
    if (Master().KodTridy().startsWith(QLatin1String("OBSL")))
        NactiPoradiSloupcu(*DBGrid(), Master().Id());
    else if (FIni)
        NactiColumnsCfg(*DBGrid(), FIni, (parentWidget() ? parentWidget()->objectName() : QString()) +
                                          QStringLiteral("-DBGridFmManyView"));
}

// Works out every state anew from the query, the master, the content class and the permissions, so
// it may be called at any time and in any order. Showing or editing needs a row; making a link
// needs only an open list and a loaded master, so it also works on an empty list.
void TFmManyView::RefrEnabAkce()
{
    const bool otevren = GetQueSeznamDO() && GetQueSeznamDO()->Active();
    const bool neprazdny = otevren && !GetQueSeznamDO()->IsEmpty();
    const bool vyhledavaci = JeVyhlSlozka();
    for (QAction* akce : {FActView, FActEdtSouvisi, FActDeleteObject})
        akce->setEnabled(neprazdny);
    for (QAction* akce : {FActInsSouvisi, FActInsLSchranka, FActInsObjekt}) {
        akce->setEnabled(otevren && Master().Nacten() && FPovolitNove);
        akce->setVisible(FPovolitNove && !vyhledavaci);
    }
    FActDelSouvisi->setVisible(FPovolitOdstraneni && !vyhledavaci);
    FActEdtSouvisi->setVisible(!vyhledavaci);
    FSubMnNovy->setEnabled(!vyhledavaci);
    FActNewObjekt->setEnabled(otevren && Master().Nacten() && !vyhledavaci && TridaObsahu());
    bool ukoncit = neprazdny && FPovolitOdstraneni;
    // While the user may change the type, only a stable link with a stable type can be ended. With
    // a fixed type this test is skipped: for a row whose JeStabilniTypVazby() is false the command
    // is disabled when FTypVazbyMenitelny is true and enabled when it is false.
    if (ukoncit && FTypVazbyMenitelny) {
        const TKVazba* vazba = GetVazba();
        ukoncit = vazba && vazba->Stabilni() && vazba->JeStabilniTypVazby();
    }
    FActDelSouvisi->setEnabled(ukoncit);
    const QString napoveda = Master().Nacten() && TridaObsahu()
                                 ? Master().DejHintPropojeni(TridaObsahu(), FTypVazby)
                                 : QString();
    for (QAction* akce : {FActInsSouvisi, FActInsLSchranka, FActInsObjekt})
        akce->setToolTip(napoveda.isEmpty() ? QStringLiteral("Vytvořit nové propojení s existujícím objektem")
                                            : napoveda);
}

// Texts are set on every call, but the tooltips only for a stable link with a loaded object; an
// empty hint leaves the tooltip that the action already has.
void TFmManyView::RefrPopiskyVazby()
{
    TKVazba* vazba = GetVazba();
    TKDatObjekt* objekt = GetAktObj();
    FActEdtSouvisi->setText(TKVazba::DejCaptionInformace());
    FActDelSouvisi->setText(JeMujInBox(vazba) ? QStringLiteral("Odstranit z mého InBoxu")
                                              : TKVazba::DejCaptionOdstraneni());
    if (vazba && vazba->Stabilni() && objekt && objekt->Nacten()) {
        const QString informace = vazba->DejHintInformace(objekt->Id(), objekt, &Master());
        const QString odstraneni = vazba->DejHintOdstraneni(objekt->Id(), objekt, &Master());
        if (!informace.isEmpty())
            FActEdtSouvisi->setToolTip(informace);
        if (!odstraneni.isEmpty())
            FActDelSouvisi->setToolTip(odstraneni);
    }
    if (TridaObsahu())
        FItemSmazat->setToolTip(QStringLiteral("Odstranit %1 \"%2\" nebo propojení podle podvolby")
                                    .arg(TridaObsahu()->DejNazevVPadu(4).toLower(),
                                         objekt ? objekt->Nazev() : QString()));
}

// Also answers false when there is no list query or it is closed; the record is read only from an
// open list.
bool TFmManyView::ObnovAktZaznam()
{
    return GetQueSeznamDO() && GetQueSeznamDO()->Active() && GetQueSeznamDO()->RefreshRecord();
}

// ---- Narrowing// ---- Narrowing and settings -------------------------------------------------------------

void TFmManyView::ComboTypyVazebChange()
{
    // Changes made by SetTypVazby and AktualizujKomboTypu end here; only the user's choice goes on
    // to the stored type and the query.
    if (FPlniKombo)
        return;
    FTypVazby = FComboTypyVazeb->IdTypuVazby();
    if (GetQueSeznamDO())
        GetQueSeznamDO()->SetMasterTypVazby(FTypVazby);
    RefrEnabAkce();
}

void TFmManyView::CoCisNalehavostClick()
{
    const QString kod = FCoCisNalehavost->Hodnota();
    // The query takes the urgency as a single character, so only the first one of the code is
    // used: "2" becomes '2'. An empty code leaves the query's urgency as it was.
    if (!kod.isEmpty() && GetQueSeznamDO())
        GetQueSeznamDO()->SetMasterNalehavost(kod.at(0));
}

void TFmManyView::NastavNalehavost(const QString& kod)
{
    FCoCisNalehavost->SetHodnota(kod);
    if (!kod.isEmpty() && GetQueSeznamDO())
        GetQueSeznamDO()->SetMasterNalehavost(kod.at(0));
}

void TFmManyView::NactiIni(TKIniFile* ini)
{
    // The pointer is kept without ownership and used later by QueSeznamDOAfterOpen and the save
    // command, so the ini must stay alive as long as the frame may use it.
    FIni = ini;
    TFmManyBase::NactiIni(ini);
    if (!ini)
        return;
    const QString sekce = DejJmenoSekce();
    FToolBarZaklad->setVisible(ini->ReadBool(sekce, QStringLiteral("VISIBLE_ZAKL_TB"), true));
    FToolBarComba->setVisible(ini->ReadBool(sekce, QStringLiteral("VISIBLE_COMBA_TB"), true));
    NastavNalehavost(ini->ReadString(sekce, QStringLiteral("NALEHAVOST"), QStringLiteral("2")));
    // The present setting serves as the default, so an ini without this key changes nothing.
    SetPovolitNovy(ini->ReadBool(sekce, QStringLiteral("LZE_OBJCT_TVORIT"), GetPovolitNovy()));
}

void TFmManyView::UlozIni(TKIniFile* ini)
{
    TFmManyBase::UlozIni(ini);
    if (!ini)
        return;
    const QString sekce = DejJmenoSekce();
    // isHidden() tells whether the toolbar itself was hidden. isVisible() would also be false when
    // the whole frame sits on a tab that is not shown, and saving then would store both toolbars
    // as switched off.
    ini->WriteBool(sekce, QStringLiteral("VISIBLE_ZAKL_TB"), !FToolBarZaklad->isHidden());
    ini->WriteBool(sekce, QStringLiteral("VISIBLE_COMBA_TB"), !FToolBarComba->isHidden());
    const QString nalehavost = GetQueSeznamDO() ? QString(GetQueSeznamDO()->MasterNalehavost()) : QStringLiteral("2");
    ini->WriteString(sekce, QStringLiteral("NALEHAVOST"), nalehavost);
    ini->WriteBool(sekce, QStringLiteral("LZE_OBJCT_TVORIT"), GetPovolitNovy());
    // Makes the same choice of place as QueSeznamDOAfterOpen, so the order is read back from where
    // it was written.
    if (Master().KodTridy().startsWith(QLatin1String("OBSL")))
        UlozPoradiSloupcu(*DBGrid(), Master().Id());
    else
        UlozColumnsCfg(*DBGrid(), ini, (parentWidget() ? parentWidget()->objectName() : QString()) +
                                        QStringLiteral("-DBGridFmManyView"),
                       false);
}

bool TFmManyView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FToolBarComba && event->type() == QEvent::Resize) {
        const int sirka = FToolBarComba->width();
        // The combos share the toolbar in fixed proportions: at a width of 500 they get 290 and
        // 170, which leaves 40 for the separator and margins. The event itself is not consumed and
        // goes on to the toolbar.
        FComboTypyVazeb->setFixedWidth(int(std::lround(sirka * 0.58)));
        FCoCisNalehavost->setFixedWidth(int(std::lround(sirka * 0.34)));
    } else if (watched == DBGrid() && event->type() == QEvent::KeyPress) {
        // The answer of DBGridKeyDown is the answer of the filter: true keeps the key from the
        // grid, false lets the grid handle it as usual.
        return DBGridKeyDown(static_cast<QKeyEvent*>(event));
    }
    return QFrame::eventFilter(watched, event);
}

void TFmManyView::OznacRefreshZalozky()
{
    ::OznacRefreshZalozky(this);
}
