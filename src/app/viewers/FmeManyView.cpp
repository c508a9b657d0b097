/*
 * Shows the objects linked to one master object in a grid, with toolbars, menus and a side panel
 * that follow the current row. The constructor builds the widgets first, then the actions, then
 * the menus, and connects the two queries last. SetMasterObjekt and SetKodTridyAktual choose whose
 * links and which class are listed; both pass their choice to the list query FSeznam. Scrolling
 * the list passes the current object's id to FObjekt and recomputes the actions and captions.
 * RefrEnabAkce derives the action states from the list, the master and the permission flags, so
 * code that changes one of these calls it afterwards. NactiIni remembers the settings object that
 * later opens of the list and the save command use.
 */
#include "app/viewers/FmeManyView.h"

#include "app/shell/DmDbZakl.h"
#include "app/shell/DmGlobAkce.h"
#include "app/viewers/KSeznamyObjektu.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXSubMenuVsechnyTridy.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboTypyVazeb.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/dialogs/TFormSearchStranaVazby.h"
#include "visual/filters/TFormPanelFiltry.h"
#include "visual/grid/KRozlozeniSloupcu.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QStyleOptionViewItem>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

void Zprava(const QString& text)
{
    // A message only informs: nothing is thrown, so the callers carry on with whatever they have.
    TAppContext::Current().UserInteraction().ShowMessage(text);
}

} // namespace

TFmManyView::TFmManyView(QWidget* owner, const QString& jmeno, const QString& kodTridyZaklad,
                         std::unique_ptr<TKWQuerySezDO> seznam, std::unique_ptr<TKWQuery> objekt)
    : QFrame(owner),
      FKodTridyZaklad(kodTridyZaklad),
      FSeznam(std::move(seznam)),
      FObjekt(std::move(objekt)),
      FDsSeznamDO(std::make_unique<TDataSource>()),
      FDsObjekt(std::make_unique<TDataSource>()),
      FMaster(std::make_unique<TKDatObjekt>()),
      FZadost(std::make_unique<TKZadostOprohlizec>()),
      FDelDialog(std::make_unique<TDeleteDialog>())
{
    // The name must be set first, because DejJmenoSekce reads it for the messages below.
    setObjectName(jmeno);
    if (FKodTridyZaklad.isEmpty())
        Zprava(DejJmenoSekce() + QStringLiteral(" - není určen kód základního druhu objektu"));
    else
        SetKodTridyAktual(FKodTridyZaklad);
    // The order is fixed: VytvorAkce hands actions to the grid made by Rozvrhni, and VytvorMenu
    // puts the finished actions into the toolbar that Rozvrhni made.
    Rozvrhni();
    VytvorAkce();
    VytvorMenu();
    if (!FSeznam) {
        Zprava(DejJmenoSekce() + QStringLiteral(" - neexistuje instance QueSeznamDO !!"));
    } else {
        // The grid already holds this data source from Rozvrhni, so setting the dataset here
        // connects the grid to the list.
        FDsSeznamDO->SetDataSet(FSeznam.get());
        NapojSeznam();
    }
    if (FObjekt)
        FDsObjekt->SetDataSet(FObjekt.get());
    // From here on SetKodTridyAktual may touch widgets and queries. Its first call above ran
    // before they were built and only looked the class up.
    FNacteno = true;
    if (FTridaObsahu) {
        // The code is copied before the pointer is cleared. The second call then does the part
        // that the first one skipped: it gives the code to both queries and updates the combo, the
        // actions and the captions.
        const QString kod = FTridaObsahu->KodTridy();
        FTridaObsahu = nullptr;
        SetKodTridyAktual(kod);
    }
    RefrEnabAkce();
}

TFmManyView::~TFmManyView()
{
    // The grid is a Qt child, deleted by the base class destructor after this class's members are
    // gone. It must let go of the bridge actions in FMosty, of the drawing callback and of the
    // data source while they still exist.
    FGrid->SetActionDblClick(nullptr);
    FGrid->SetActionEnter(nullptr);
    FGrid->SetActionIns(nullptr);
    FGrid->SetActionDel(nullptr);
    FGrid->OnCustomDrawCell = nullptr;
    FGrid->SetDataSource(nullptr);
    if (FSeznam) {
        // The handlers go before Close, so that closing the list cannot call back into a frame
        // that is being taken down.
        FSeznam->AfterScroll = nullptr;
        FSeznam->AfterOpen = nullptr;
        FSeznam->AfterRefresh = nullptr;
        FSeznam->Close();
    }
    if (FObjekt)
        FObjekt->Close();
    // The sources release the queries here, so the order in which the members are destroyed does
    // not matter.
    FDsSeznamDO->SetDataSet(nullptr);
    FDsObjekt->SetDataSet(nullptr);
}

QString TFmManyView::DejJmenoSekce() const
{
    // The result is both the prefix of messages and the section of the settings file, so renaming
    // the frame makes it read and write another section. While the constructor runs, the class
    // name is not yet that of a descendant.
    return objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName();
}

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
    FComboTypyVazeb->Loaded();
    // This also fires when code refills the combo, which is why ComboTypyVazebChange checks
    // FPlniKombo.
    FComboTypyVazeb->OnChange = [this](QObject*) { ComboTypyVazebChange(); };
    FToolBarComba->addWidget(FComboTypyVazeb);
    FToolBarComba->addSeparator();
    FCoCisNalehavost = new TKComboCiselnik(FToolBarComba);
    FCoCisNalehavost->setObjectName(QStringLiteral("CoCisNalehavost"));
    FCoCisNalehavost->setProperty("HelpKeyword", QStringLiteral("K_AktualPropojeni_H"));
    FCoCisNalehavost->SetJmenoCiselniku(QStringLiteral("NALEH_VAZBY"));
    FCoCisNalehavost->Loaded();
    // QComboBox emits activated only for a choice made by the user. A value set by code goes
    // through NastavNalehavost, which passes it to the list itself.
    connect(FCoCisNalehavost, &QComboBox::activated, this, [this] { CoCisNalehavostClick(); });
    FToolBarComba->addWidget(FCoCisNalehavost);
    FLblVyhlSloz = new QLabel(QStringLiteral("  Vyhledávací složka  "), FToolBarComba);
    FLblVyhlSloz->setObjectName(QStringLiteral("LblVyhlSloz"));
    QFont tucne = FLblVyhlSloz->font();
    tucne.setBold(true);
    FLblVyhlSloz->setFont(tucne);
    FToolBarComba->addWidget(FLblVyhlSloz)->setVisible(false);
    // The filter catches the bar's resize events, from which eventFilter computes the widths of
    // both combos.
    FToolBarComba->installEventFilter(this);
    rozvrh->addWidget(FToolBarComba);

    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->setObjectName(QStringLiteral("SplitterRight"));
    auto* panelGrid = new QWidget(FSplitter);
    panelGrid->setObjectName(QStringLiteral("PanelGrid"));
    auto* rozvrhGridu = new QVBoxLayout(panelGrid);
    rozvrhGridu->setContentsMargins(0, 0, 0, 0);
    FGrid = new TKDBGrid(panelGrid);
    FGrid->setObjectName(QStringLiteral("DBGrid"));
    FGrid->SetDataSource(FDsSeznamDO.get());
    FGrid->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    FGrid->SetPovolVysilat(true);
    FGrid->SetPovolPrijimat(false);
    FGrid->SetPovolPresun(false);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->installEventFilter(this);
    FGrid->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        BarvaBunky(index, volby);
    };
    rozvrhGridu->addWidget(FGrid);
    FPanelPlocha = new QWidget(FSplitter);
    FPanelPlocha->setObjectName(QStringLiteral("PanelPlocha"));
    auto* rozvrhPlochy = new QVBoxLayout(FPanelPlocha);
    rozvrhPlochy->setContentsMargins(5, 5, 5, 5);
    FPanelPropojeni = new QLabel(QStringLiteral("Typ propojení"), FPanelPlocha);
    FPanelPropojeni->setObjectName(QStringLiteral("PanelPropojeni"));
    rozvrhPlochy->addWidget(FPanelPropojeni);
    FSplitter->setStretchFactor(0, 3);
    FSplitter->setStretchFactor(1, 1);
    rozvrh->addWidget(FSplitter, 1);
}

QAction* TFmManyView::Akce(const char* jmeno, const QString& titulek, const QString& napoveda,
                           void (TFmManyView::*obsluha)())
{
    // An action starts disabled and stays so until RefrEnabAkce finds its conditions met. Being a
    // child of the frame, it is deleted with it. With a null handler nothing is connected and the
    // caller has to do that.
    auto* akce = new QAction(titulek, this);
    akce->setObjectName(QLatin1String(jmeno));
    akce->setToolTip(napoveda);
    akce->setStatusTip(napoveda);
    akce->setEnabled(false);
    if (obsluha)
        connect(akce, &QAction::triggered, this, [this, obsluha] { (this->*obsluha)(); });
    return akce;
}

TBasicAction* TFmManyView::Most(QAction* akce)
{
    auto bazova = std::make_unique<TBasicAction>();
    // The state is tested at the moment of the key press, so a grid key cannot run a command that
    // is disabled or hidden in the menus.
    bazova->OnExecute = [akce](TObject*) {
        if (akce->isEnabled() && akce->isVisible())
            akce->trigger();
    };
    // FMosty owns the bridge and the grid gets a plain pointer. The pointer stays valid when the
    // vector grows, because only the unique_ptr moves, not the object.
    FMosty.push_back(std::move(bazova));
    return FMosty.back().get();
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
    FActFiltrPanel = Akce("ActZaznFiltrPanel", QStringLiteral("Filtrovací panel"),
                          QStringLiteral("Zobrazit plovoucí filtrovací panel, nastavit filtr"),
                          &TFmManyView::ActZaznFiltrPanelExecute);
    FActFiltrPanel->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+F3")), QKeySequence(QStringLiteral("Ctrl+Q"))});
    // RefrEnabAkce does not manage the two filter actions, so they are enabled here for good.
    FActFiltrPanel->setEnabled(true);
    FActFiltryVypnout = Akce("ActZaznFiltryVypnout", QStringLiteral("Vypnutí aktuálního filtru"),
                             QStringLiteral("Vypnout momentálně nastavený filtr ( uložený + obecný )"),
                             &TFmManyView::ActZaznFiltryVypnoutExecute);
    FActFiltryVypnout->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+F3")));
    FActFiltryVypnout->setEnabled(true);
    for (QAction* akce : {FActNewObjekt, FActFiltrPanel, FActFiltryVypnout}) {
        // These shortcuts work only while the focus is inside this frame, so two such frames in
        // one window do not compete for Ctrl+N. This context needs the action added to the frame
        // itself, which addAction does.
        akce->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(akce);
    }

    // A viewer opened from the grid's double click or Enter runs in mode 2.
    auto zGridu = std::make_unique<TBasicAction>();
    zGridu->OnExecute = [this](TObject*) {
        if (!FActView->isEnabled())
            return;
        // The flag holds just for the trigger call, which runs the handler before it returns. The
        // same action started from the toolbar or a menu therefore finds it false.
        FZGridu = true;
        FActView->trigger();
        FZGridu = false;
    };
    FMosty.push_back(std::move(zGridu));
    // back() means the viewer bridge only up to this point, since each call of Most below appends
    // another bridge. Enter then takes the same bridge from the grid.
    FGrid->SetActionDblClick(FMosty.back().get());
    FGrid->SetActionEnter(FGrid->ActionDblClick());
    FGrid->SetActionIns(Most(FActNewObjekt));
    // The Delete key ends the link; removing the object itself is a separate action,
    // FActDeleteObject.
    FGrid->SetActionDel(Most(FActDelSouvisi));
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
    // A click on an item without a class does nothing; otherwise the new object is created in the
    // clicked class, not in FTridaObsahu.
    FTridyProInsert->OnItemClick = [this](TKXMenuItemTrida*, TKDatovaTrida* trida) {
        if (trida)
            NewObjExec(kzp_Novy, trida->KodTridy());
    };
    QAction* dalsi = FSubMnNovy->Menu()->addMenu(FTridyProInsert->Items()->Menu());
    dalsi->setText(QStringLiteral("Nový - další druhy ..."));
    dalsi->setObjectName(QStringLiteral("ItMnNovyDalsi"));
    connect(FSubMnNovy->Menu(), &QMenu::aboutToShow, this, [this] { SubMnNovyPopup(); });

    auto* novy = new QToolButton(FToolBarZaklad);
    novy->setObjectName(QStringLiteral("KXSubmenuItemNovy"));
    novy->setDefaultAction(FSubMnNovy);
    novy->setPopupMode(QToolButton::MenuButtonPopup);
    // The toolbar wraps the button in an action of its own. It is kept because SetPovolitNovy must
    // hide it too: hiding FSubMnNovy alone would leave the button in the bar.
    FItemNovy = FToolBarZaklad->addWidget(novy);

    auto* propojit = new QMenu(QStringLiteral("Nové propojení"), this);
    propojit->setObjectName(QStringLiteral("SubMnPropojit"));
    propojit->addActions({FActInsSouvisi, FActInsLSchranka, FActInsObjekt});
    FSubMnObjekty = propojit->addMenu(QStringLiteral("Propojit s objektem"));
    FSubMnObjekty->setObjectName(QStringLiteral("SubMnObjekty"));
    connect(FSubMnObjekty, &QMenu::aboutToShow, this, [this] { SubMnObjektyPopup(); });
    auto* tlacitkoPropojit = new QToolButton(FToolBarZaklad);
    tlacitkoPropojit->setObjectName(QStringLiteral("SubMnPropojitButton"));
    // A click on the button starts the search directly, and the arrow beside it opens the other
    // ways to link.
    tlacitkoPropojit->setDefaultAction(FActInsSouvisi);
    tlacitkoPropojit->setMenu(propojit);
    tlacitkoPropojit->setPopupMode(QToolButton::MenuButtonPopup);
    FToolBarZaklad->addWidget(tlacitkoPropojit);
    FToolBarZaklad->addAction(FActEdtSouvisi);
    FToolBarZaklad->addAction(FActDelSouvisi);
    FSubMnDelete = new QMenu(QStringLiteral("Smazat"), this);
    FSubMnDelete->setObjectName(QStringLiteral("SubMnDelete"));
    FSubMnDelete->addActions({FActDeleteObject, FActDelSouvisi});
    // The menu's own action stands for it in the toolbar, so hiding this one action hides the
    // whole delete submenu there. It starts hidden.
    FItemSmazat = FSubMnDelete->menuAction();
    FItemSmazat->setObjectName(QStringLiteral("KXSubmenuItemSmazat"));
    FItemSmazat->setToolTip(QStringLiteral("Odstranit objekt nebo propojení podle podvolby"));
    FToolBarZaklad->addAction(FItemSmazat);
    FItemSmazat->setVisible(false);
    FToolBarZaklad->addSeparator();
    FToolBarZaklad->addAction(FActView);
    FVisToggleNahled = FToolBarZaklad->addAction(QStringLiteral("Zobrazit náhled"));
    FVisToggleNahled->setObjectName(QStringLiteral("VisToggleNahled"));
    FVisToggleNahled->setToolTip(QStringLiteral("Zobrazit náhled objektu"));
    FVisToggleNahled->setCheckable(true);
    FVisToggleNahled->setChecked(true);
    connect(FVisToggleNahled, &QAction::toggled, this, [this](bool zobrazit) { FPanelPlocha->setVisible(zobrazit); });

    FPopMnSeznam = new QMenu(QStringLiteral("... pro popup menu ..."), this);
    FPopMnSeznam->setObjectName(QStringLiteral("KXPopMnSeznam"));
    // The New menu is shared, not copied: the toolbar button and the context menu show the same
    // QMenu. The actions are shared likewise, so one change in RefrEnabAkce shows in each place.
    FPopMnSeznam->addMenu(FSubMnNovy->Menu())->setObjectName(QStringLiteral("ItSubMnNovyDalsi"));
    FPopMnSeznam->addAction(FActView);
    QMenu* propojeni = FPopMnSeznam->addMenu(QStringLiteral("Propojení"));
    propojeni->setObjectName(QStringLiteral("ItMnPropojeni"));
    propojeni->addActions({FActInsSouvisi, FActEdtSouvisi, FActDelSouvisi});
    QMenu* filtry = FPopMnSeznam->addMenu(QStringLiteral("Filtr"));
    filtry->setObjectName(QStringLiteral("ItMnFiltry"));
    filtry->addActions({FActFiltrPanel, FActFiltryVypnout});
    filtry->addAction(QStringLiteral("Info o aktuálním filtru"), this, [this] { ItMenuFiltryInfoClick(); })
        ->setObjectName(QStringLiteral("ItMenuFiltryInfo"));
    QMenu* listy = FPopMnSeznam->addMenu(QStringLiteral("Zobrazení lišt, funkcí ..."));
    listy->setObjectName(QStringLiteral("SubMnNastrListy"));
    for (QToolBar* lista : {FToolBarZaklad, FToolBarComba}) {
        QAction* prepinac = lista->toggleViewAction();
        prepinac->setText(QStringLiteral("Nástrojový pruh \"%1\"")
                              .arg(lista == FToolBarZaklad ? QStringLiteral("Funkce") : QStringLiteral("Omezení")));
        listy->addAction(prepinac);
    }
    FItMnPovolInsert = listy->addAction(QStringLiteral("Funkce pro Nový ..."));
    FItMnPovolInsert->setObjectName(QStringLiteral("ItMnPovolInsert"));
    FItMnPovolInsert->setCheckable(true);
    FItMnPovolInsert->setChecked(true);
    // It has to be triggered, not toggled: SetPovolitNovy calls setChecked on this very item,
    // which emits toggled but not triggered, so the handler is not entered again.
    connect(FItMnPovolInsert, &QAction::triggered, this, [this] { SetPovolitNovy(!GetPovolitNovy()); });
    // Despite its caption the command saves the frame's other settings as well. Before NactiIni
    // has supplied a settings object, FIni is null and UlozIni returns at once.
    FPopMnSeznam->addAction(QStringLiteral("Uložit pořadí sloupců"), this, [this] { UlozIni(FIni); })
        ->setObjectName(QStringLiteral("KXItmUlozPoradi"));
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, as usual for a scroll area, so it is the
    // viewport that maps it to the screen.
    connect(FGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& misto) { FPopMnSeznam->popup(FGrid->viewport()->mapToGlobal(misto)); });
    // SubMnNovyPopup runs when the context menu opens and again when its New submenu does, so it
    // has to stand repeated calls.
    connect(FPopMnSeznam, &QMenu::aboutToShow, this, [this] { SubMnNovyPopup(); });
}

void TFmManyView::NapojSeznam()
{
    FSeznam->AfterScroll = [this](TDataSet* data) {
        // Moves made while the controls are disabled are passed over, so a loop over the rows does
        // not reload the preview and captions at each step.
        if (!data->ControlsDisabled())
            QueSeznamDOAfterScroll();
    };
    FSeznam->AfterOpen = [this](TDataSet*) { QueSeznamDOAfterOpen(); };
    FSeznam->AfterRefresh = [this](TDataSet*) { QueSeznamDOAfterRefresh(); };
}

// ---- Properties -----------------------------------------------------------------------

void TFmManyView::SetTypVazby(int typ)
{
    if (typ == FTypVazby)
        return;
    FTypVazby = typ;
    // The stored type holds even before the combo offers it (no master yet).
    FPlniKombo = true;
    // While FPlniKombo is set, ComboTypyVazebChange returns at once, so the combo cannot write its
    // own selection over FTypVazby. The query gets the type from the call below instead.
    FComboTypyVazeb->SetIdTypuVazby(typ);
    FPlniKombo = false;
    if (FSeznam)
        FSeznam->SetMasterTypVazby(typ);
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

bool TFmManyView::GetPovolitNovy() const
{
    // For an action this is its own flag, independent of whether the frame is on screen, so the
    // value can be read and saved while the window is hidden.
    return FSubMnNovy->isVisible();
}

void TFmManyView::SetPovolitNovy(bool povolit)
{
    // Three things show this one setting and must agree: the menu action, its toolbar button and
    // the check mark in the context menu.
    FSubMnNovy->setVisible(povolit);
    FItemNovy->setVisible(povolit);
    FItMnPovolInsert->setChecked(povolit);
    FTridaMenu.clear();
}

TKWQuerySezDO* TFmManyView::GetQueSeznamDO() const
{
    return FSeznam.get();
}

TKWQuery* TFmManyView::GetQueObjekt() const
{
    return FObjekt.get();
}

TKDatObjekt* TFmManyView::GetAktObj() const
{
    // The object belongs to the list query and changes with the current row. The result can be
    // null, so callers test it before use.
    return FSeznam ? FSeznam->AktObjekt : nullptr;
}

TKVazba* TFmManyView::GetVazba() const
{
    return FSeznam ? FSeznam->DejVazbu() : nullptr;
}

bool TFmManyView::JeVyhlSlozka() const
{
    return FSeznam && FSeznam->JeVyhlSlozka();
}

// ---- Content class and master -----------------------------------------------------

void TFmManyView::SetKodTridyAktual(const QString& kod)
{
    // The code must begin with the base code, whatever the case of its letters: with base AB, abc
    // passes and XAB raises. The exception is caught below and reported, so the caller is not told
    // by a throw. The check comes before the assignment, so a refused code leaves the class as it
    // was.
    try {
        if (!kod.startsWith(FKodTridyZaklad, Qt::CaseInsensitive))
            throw ExceptLumravia(DejJmenoSekce() + QStringLiteral(" - nepovolený kód druhu objektu \"") + kod +
                                     QLatin1Char('"'),
                                 {}, kve_Mala, nullptr, QStringLiteral("SetKodTridyAktual"));
        FTridaObsahu = TKDatoveTridy::DejTriduPodleKodu(TDbZakl::Current().UserLumra().DatoveTridy(), kod, true);
        // The constructor's first call ends here, because the combo and the actions used below do
        // not exist yet.
        if (!FNacteno)
            return;
        if (FSeznam)
            FSeznam->SetKodTridy(kod);
        if (FObjekt)
            FObjekt->SetKodTridy(kod);
        // The combo offers link types for a pair of classes, so it follows a change of the content
        // class here and a change of master in SetMasterObjekt.
        AktualizujKomboTypu();
        RefrEnabAkce();
        PoZmeneTridy();
        FSubMnNovy->setText(FTridaObsahu->CaptionPodvolbou().isEmpty() ? QStringLiteral("Nový")
                                                                         : FTridaObsahu->CaptionPodvolbou());
        FSubMnNovy->setToolTip(FSubMnNovy->text());
    } catch (ExceptLumravia& e) {
        e.SetRoutine(QStringLiteral("Create"));
        OhlasVyjimku(e);
    }
}

void TFmManyView::AktualizujKomboTypu()
{
    const QString kodMastera = FMaster->KodTridy();
    const QString kodObsahu = FTridaObsahu ? FTridaObsahu->KodTridy() : QString();
    // The pair of class codes decides what the combo offers. While neither has changed, the refill
    // is skipped and the selection is left alone.
    if (FComboTypyVazeb->TridaA() == kodMastera && FComboTypyVazeb->TridaB() == kodObsahu)
        return;
    // Refilling the combo selects its first item: the stored type stays.
    FPlniKombo = true;
    FComboTypyVazeb->SetTridaA(kodMastera);
    FComboTypyVazeb->SetTridaB(kodObsahu);
    FComboTypyVazeb->SetIdTypuVazby(FTypVazby);
    FPlniKombo = false;
}

void TFmManyView::SetMasterObjekt(const TKDatObjekt* objekt)
{
    // No master: both queries are closed, the list forgets its master id and the grid turns grey.
    // The list is closed before its id is cleared, so the id changes on a closed query.
    if (!objekt || objekt->Id().isEmpty()) {
        if (FObjekt)
            FObjekt->Close();
        if (FSeznam) {
            FSeznam->Close();
            FSeznam->SetMasterIdObjct(QString());
        }
        NastavSedouMrizku(*FGrid, true);
        // Clearing the master matters for the next call too: choosing the same object again then
        // differs from the empty id and loads it anew.
        FMaster->Clear();
        RefrEnabAkce();
        return;
    }
    // The same master again costs nothing, but reloads nothing either; RefreshSeznam is the way to
    // read the rows again.
    if (objekt->Id() == FMaster->Id())
        return;
    TWaitCursor kurzor(TAppContext::Current().UserInteraction(), crHourGlass);
    // The frame fills its own object and does not keep the caller's pointer.
    FMaster->Assign(objekt);
    NastavSedouMrizku(*FGrid, false);
    // If the query already holds this id, it is neither set nor opened again.
    if (FSeznam && FSeznam->MasterIdObjct() != objekt->Id()) {
        FSeznam->SetMasterIdObjct(objekt->Id());
        if (!FSeznam->GetKodTridy().isEmpty()) {
            try {
                // The object query opens first, because a scroll event of the opening list sets
                // its id in QueSeznamDOAfterScroll.
                if (FObjekt && !FObjekt->Active())
                    FObjekt->Open();
                if (!FSeznam->Active())
                    FSeznam->Open();
                RefrEnabAkce();
            } catch (std::exception&) {
                // The list stays closed; the frame shows an empty list.
            }
        } else {
            Zprava(DejJmenoSekce() + QStringLiteral(" - QueSeznamDO nemá určen KodTridy"));
        }
        // An empty list stands at its end straight away. The scroll handler is called by hand, so
        // FObjekt gets an empty id and the label and actions of the previous master do not remain.
        if (FSeznam->Active() && FSeznam->Eof())
            QueSeznamDOAfterScroll();
    }
    // A search folder has no link type or urgency to narrow by, so the bar shows the bold label in
    // place of the two combos.
    const bool vyhledavaci = JeVyhlSlozka();
    FComboTypyVazeb->setVisible(!vyhledavaci);
    FCoCisNalehavost->setVisible(!vyhledavaci);
    // The label is shown through the action that wraps it in the toolbar. That action was not
    // kept, so it is found here by its widget.
    for (QAction* akce : FToolBarComba->actions())
        if (FToolBarComba->widgetForAction(akce) == FLblVyhlSloz)
            akce->setVisible(vyhledavaci);
    AktualizujKomboTypu();
}

// ---- The list's events --------------------------------------------------------------

void TFmManyView::QueSeznamDOAfterScroll()
{
    if (FObjekt) {
        const TKDatObjekt* objekt = GetAktObj();
        // Without a current row the object query gets an empty id, so it does not stay on the
        // previous object.
        FObjekt->SetIdObjektu(objekt ? objekt->Id() : QString());
    }
    FPanelPropojeni->setText(QStringLiteral("Typ propojení: ") + (FSeznam ? FSeznam->NazevPropojeni() : QString()));
    RefrEnabAkce();
    RefrPopiskyVazby();
}

void TFmManyView::QueSeznamDOAfterRefresh()
{
    RefrEnabAkce();
    RefrPopiskyVazby();
}

void TFmManyView::QueSeznamDOAfterOpen()
{
    // Masters whose class code begins with OBSL have their column order kept per object id. For
    // others it is stored in the settings file under the parent widget's name plus a fixed suffix:
    // a parent named Panel1 gives Panel1-DBGridFmManyView. UlozIni builds the same key, so the two
    // must change together.
    if (FMaster->KodTridy().startsWith(QLatin1String("OBSL")))
        NactiPoradiSloupcu(*FGrid, FMaster->Id());
    else if (FIni)
        NactiColumnsCfg(*FGrid, FIni, (parentWidget() ? parentWidget()->objectName() : QString()) +
                                          QStringLiteral("-DBGridFmManyView"));
}

void TFmManyView::RefrEnabAkce()
{
    // A missing or closed list gives false for both flags, and IsEmpty is asked only of an open
    // list.
    const bool otevren = FSeznam && FSeznam->Active();
    const bool neprazdny = otevren && !FSeznam->IsEmpty();
    const bool vyhledavaci = JeVyhlSlozka();
    for (QAction* akce : {FActView, FActEdtSouvisi, FActDeleteObject})
        akce->setEnabled(neprazdny);
    for (QAction* akce : {FActInsSouvisi, FActInsLSchranka, FActInsObjekt}) {
        // Linking needs an open list, a loaded master and the permission. Visibility depends on
        // the permission and the folder kind only, so without a master the commands are greyed,
        // not hidden.
        akce->setEnabled(otevren && FMaster->Nacten() && FPovolitNove);
        akce->setVisible(FPovolitNove && !vyhledavaci);
    }
    FActDelSouvisi->setVisible(FPovolitOdstraneni && !vyhledavaci);
    FActEdtSouvisi->setVisible(!vyhledavaci);
    FSubMnNovy->setEnabled(!vyhledavaci);
    FActNewObjekt->setEnabled(otevren && FMaster->Nacten() && !vyhledavaci && FTridaObsahu);
    bool ukoncit = neprazdny && FPovolitOdstraneni;
    // When the link type can be changed, the current link itself must be stable and of a stable
    // type. With three rows, the permission on and a link that is not stable, the result is false
    // and removal is off. With a fixed type, a non-empty list and the permission are enough.
    if (ukoncit && FTypVazbyMenitelny) {
        const TKVazba* vazba = GetVazba();
        ukoncit = vazba && vazba->Stabilni() && vazba->JeStabilniTypVazby();
    }
    FActDelSouvisi->setEnabled(ukoncit);
    const QString napoveda = FMaster->Nacten() && FTridaObsahu
                                 ? FMaster->DejHintPropojeni(FTridaObsahu, FTypVazby)
                                 : QString();
    // When no hint is available the general text is put back, so the hint of an earlier master
    // does not stay.
    for (QAction* akce : {FActInsSouvisi, FActInsLSchranka, FActInsObjekt})
        akce->setToolTip(napoveda.isEmpty() ? QStringLiteral("Vytvořit nové propojení s existujícím objektem")
                                            : napoveda);
}

void TFmManyView::RefrPopiskyVazby()
{
    TKVazba* vazba = GetVazba();
    TKDatObjekt* objekt = GetAktObj();
    FActEdtSouvisi->setText(TKVazba::DejCaptionInformace());
    FActDelSouvisi->setText(JeMujInBox(vazba) ? QStringLiteral("Odstranit z mého InBoxu")
                                              : TKVazba::DejCaptionOdstraneni());
    // The hints are built from both ends of the link, so they are asked for only when the link is
    // stable and the row's object is loaded. An empty hint is not written, as it would blank the
    // tooltip.
    if (vazba && vazba->Stabilni() && objekt && objekt->Nacten()) {
        const QString informace = vazba->DejHintInformace(objekt->Id(), objekt, FMaster.get());
        const QString odstraneni = vazba->DejHintOdstraneni(objekt->Id(), objekt, FMaster.get());
        if (!informace.isEmpty())
            FActEdtSouvisi->setToolTip(informace);
        if (!odstraneni.isEmpty())
            FActDelSouvisi->setToolTip(odstraneni);
    }
    if (FTridaObsahu)
        FItemSmazat->setToolTip(QStringLiteral("Odstranit %1 \"%2\" nebo propojení podle podvolby")
                                    .arg(FTridaObsahu->DejNazevVPadu(4).toLower(),
                                         objekt ? objekt->Nazev() : QString()));
}

bool TFmManyView::ObnovAktZaznam()
{
    // False means no list, a closed list or a record that could not be refreshed; the tests run in
    // this order, so a closed list is not asked to refresh.
    return FSeznam && FSeznam->Active() && FSeznam->RefreshRecord();
}

void TFmManyView::RefreshSeznam()
{
    // A closed list is not opened here. The grid is still repainted and the actions recomputed, so
    // a change of flags or colours shows in any case.
    if (FSeznam && FSeznam->Active())
        FSeznam->Refresh();
    FGrid->viewport()->update();
    RefrEnabAkce();
}

void TFmManyView::BarvaBunky(const QModelIndex& index, QStyleOptionViewItem& volby) const
{
    // The last argument tells the colouring whether the frame has a master at all.
    ObarviBunkuDleVazby(*FGrid, index, volby, !FMaster->Id().isEmpty());
}

// ---- Narrowing and settings -------------------------------------------------------------

void TFmManyView::ComboTypyVazebChange()
{
    if (FPlniKombo)
        return;
    // The way back from SetTypVazby: here the combo holds the new value, and the field and the
    // query take it over.
    FTypVazby = FComboTypyVazeb->IdTypuVazby();
    if (FSeznam)
        FSeznam->SetMasterTypVazby(FTypVazby);
    RefrEnabAkce();
}

void TFmManyView::CoCisNalehavostClick()
{
    const QString kod = FCoCisNalehavost->Hodnota();
    // The query takes a single character, so only the first one of the value is used. The test for
    // empty must come first, as there would be no character to take; the list then keeps its
    // earlier setting.
    if (!kod.isEmpty() && FSeznam)
        FSeznam->SetMasterNalehavost(kod.at(0));
}

void TFmManyView::NastavNalehavost(const QString& kod)
{
    // Setting the value by code does not emit activated, so the list has to be told below.
    FCoCisNalehavost->SetHodnota(kod);
    if (!kod.isEmpty() && FSeznam)
        FSeznam->SetMasterNalehavost(kod.at(0));
}

void TFmManyView::NactiIni(TKIniFile* ini)
{
    // Only the pointer is kept: the settings object must live as long as the list may open or the
    // save command may run. Null is stored as well and turns both uses off.
    FIni = ini;
    if (!ini)
        return;
    const QString sekce = DejJmenoSekce();
    const bool panel = ini->ReadBool(sekce, QStringLiteral("VISIBLE_PANEL"), true);
    FVisToggleNahled->setChecked(panel);
    // Set directly as well, because toggled is not emitted when the check mark already has the
    // wanted value.
    FPanelPlocha->setVisible(panel);
    const int sirka = ini->ReadInteger(sekce, QStringLiteral("WIDTH_PANEL"), FPanelPlocha->width());
    QList<int> sirky = FSplitter->sizes();
    // The panel gets its stored width and the grid the rest: sizes 600 and 200 with a stored 300
    // become 500 and 300. A stored width above the total leaves the grid 0, never a negative size.
    if (sirky.size() == 2 && sirka > 0) {
        const int celkem = sirky[0] + sirky[1];
        FSplitter->setSizes({std::max(0, celkem - sirka), sirka});
    }
    FToolBarZaklad->setVisible(ini->ReadBool(sekce, QStringLiteral("VISIBLE_ZAKL_TB"), true));
    FToolBarComba->setVisible(ini->ReadBool(sekce, QStringLiteral("VISIBLE_COMBA_TB"), true));
    NastavNalehavost(ini->ReadString(sekce, QStringLiteral("NALEHAVOST"), QStringLiteral("2")));
    // The default is the present state, so a file without this key changes nothing.
    SetPovolitNovy(ini->ReadBool(sekce, QStringLiteral("LZE_OBJCT_TVORIT"), GetPovolitNovy()));
}

void TFmManyView::UlozIni(TKIniFile* ini)
{
    if (!ini)
        return;
    const QString sekce = DejJmenoSekce();
    ini->WriteBool(sekce, QStringLiteral("VISIBLE_PANEL"), FVisToggleNahled->isChecked());
    ini->WriteInteger(sekce, QStringLiteral("WIDTH_PANEL"), FPanelPlocha->width());
    // isHidden tells whether the bar itself was switched off. isVisible would be false whenever
    // the window is not on screen, and saving at that moment would store both bars as hidden.
    ini->WriteBool(sekce, QStringLiteral("VISIBLE_ZAKL_TB"), !FToolBarZaklad->isHidden());
    ini->WriteBool(sekce, QStringLiteral("VISIBLE_COMBA_TB"), !FToolBarComba->isHidden());
    // Without a list the same default is written that NactiIni assumes for a missing key.
    const QString nalehavost = FSeznam ? QString(FSeznam->MasterNalehavost()) : QStringLiteral("2");
    ini->WriteString(sekce, QStringLiteral("NALEHAVOST"), nalehavost);
    ini->WriteBool(sekce, QStringLiteral("LZE_OBJCT_TVORIT"), GetPovolitNovy());
    // The same choice as in QueSeznamDOAfterOpen: what is saved here is read back there the next
    // time the list opens.
    if (FMaster->KodTridy().startsWith(QLatin1String("OBSL")))
        UlozPoradiSloupcu(*FGrid, FMaster->Id());
    else
        UlozColumnsCfg(*FGrid, ini, (parentWidget() ? parentWidget()->objectName() : QString()) +
                                        QStringLiteral("-DBGridFmManyView"),
                       false);
}

bool TFmManyView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FToolBarComba && event->type() == QEvent::Resize) {
        const int sirka = FToolBarComba->width();
        // The combos take fixed shares of the bar: at a width of 1000 they get 580 and 340, and 80
        // stays for the separator and margins. The event is not consumed, so the bar still lays
        // itself out.
        FComboTypyVazeb->setFixedWidth(int(std::lround(sirka * 0.58)));
        FCoCisNalehavost->setFixedWidth(int(std::lround(sirka * 0.34)));
    } else if (watched == FGrid && event->type() == QEvent::KeyPress) {
        // Key presses reach this filter before the grid does; when DBGridKeyDown returns true, the
        // grid does not get the key.
        return DBGridKeyDown(static_cast<QKeyEvent*>(event));
    }
    return QFrame::eventFilter(watched, event);
}

void TFmManyView::FormKeyDownEscape(QWidget* sender, QKeyEvent* event)
{
    ZavriOknoEsc(sender, event);
}

// The leading colons in the body reach the free function of the same name; without them the lookup
// would stop at this method, which takes no argument.
void TFmManyView::OznacRefreshZalozky()
{
    ::OznacRefreshZalozky(this);
}
