/*
 * Shows the child objects of one parent in a grid beside a quick-view panel, with commands to
 * create, copy, edit, view, delete and filter them. SetKodTridyAktual sets the class of the
 * children and SetParentObjekt the parent, whose id becomes the list's context filter. Moving in
 * the list FSeznam passes the row's id to the detail query FObjekt and re-evaluates the commands.
 * Creating, editing and viewing fill one shared request, FZadost, and hand it to OtevriProhlizec.
 * The list needs its class code before a parent arrives, otherwise it is not opened.
 */
#include "app/viewers/FmeManyChild.h"

#include "app/shell/DmDbZakl.h"
#include "app/shell/DmGlobAkce.h"
#include "app/viewers/KOtviracProhlizecu.h"
#include "app/viewers/KSeznamyObjektu.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSource.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/actions/TKSubMnCinnosti.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXSubMenuVsechnyTridy.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/filters/TFormPanelFiltry.h"
#include "visual/forms/IViewObjct.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QMenu>
#include <QSplitter>
#include <QStyleOptionViewItem>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Width of the quick-view panel in pixels, used for the first layout and as the default when the
// settings hold no width.
constexpr int SirkaNahledu = 320;

void Zprava(const QString& text)
{
    TAppContext::Current().UserInteraction().ShowMessage(text);
}

} // namespace

// The class is set twice. The first call only checks the code and finds the class, because
// FNacteno is still false; the second, at the end, passes the code to the menus and queries, which
// must exist by then.
TFmManyChild::TFmManyChild(QWidget* owner, const QString& jmeno, const QString& kodTridyZaklad,
                           std::unique_ptr<TKWQuerySezDO> seznam, std::unique_ptr<TKWQuery> objekt)
    : QFrame(owner),
      FKodTridyZaklad(kodTridyZaklad),
      FSeznam(std::move(seznam)),
      FObjekt(std::move(objekt)),
      FDsSeznamDO(std::make_unique<TDataSource>()),
      FDsObjekt(std::make_unique<TDataSource>()),
      FParent(std::make_unique<TKDatObjekt>()),
      FZadost(std::make_unique<TKZadostOprohlizec>()),
      FDelDialog(std::make_unique<TDeleteDialog>())
{
    // Set first, because DejJmenoSekce puts the object name into the messages below.
    setObjectName(jmeno);
    if (FKodTridyZaklad.isEmpty())
        Zprava(DejJmenoSekce() + QStringLiteral(" - není určen kód základního druhu objektu"));
    else
        SetKodTridyAktual(FKodTridyZaklad);
    // The order of these three matters: the actions are bound to the grid made by Rozvrhni, and
    // the menus take in both the actions and the quick-view panel.
    Rozvrhni();
    VytvorAkce();
    VytvorMenu();
    if (!FSeznam || !FObjekt)
        Zprava(DejJmenoSekce() + QStringLiteral(" - u potomka není definován QueSeznamDO nebo QueObjekt"));
    if (FSeznam) {
        FDsSeznamDO->SetDataSet(FSeznam.get());
        // While controls are disabled the scroll is ignored, so code walking through the rows does
        // not move the detail query at each step.
        FSeznam->AfterScroll = [this](TDataSet* data) {
            if (!data->ControlsDisabled())
                QueSeznamDOAfterScroll();
        };
        FSeznam->AfterRefresh = [this](TDataSet*) { QueSeznamDOAfterRefresh(); };
    }
    if (FObjekt)
        FDsObjekt->SetDataSet(FObjekt.get());
    FNacteno = true;
    if (FTridaObsahu) {
        // The code is copied out before the pointer is cleared. If the second call fails,
        // FTridaObsahu stays null and the commands for a new object do nothing.
        const QString kod = FTridaObsahu->KodTridy();
        FTridaObsahu = nullptr;
        SetKodTridyAktual(kod);
    }
}

// The grid is a child widget and is deleted by the QWidget base only after this frame's members
// are gone. It must therefore let go of the bridges in FMosty, the drawing callback and the data
// source here.
TFmManyChild::~TFmManyChild()
{
    FGrid->SetActionDblClick(nullptr);
    FGrid->SetActionEnter(nullptr);
    FGrid->SetActionIns(nullptr);
    FGrid->SetActionDel(nullptr);
    FGrid->OnCustomDrawCell = nullptr;
    FGrid->SetDataSource(nullptr);
    if (FSeznam) {
        // The handlers are removed before Close, so closing cannot call back into a frame that is
        // being torn down.
        FSeznam->AfterScroll = nullptr;
        FSeznam->AfterRefresh = nullptr;
        FSeznam->Close();
    }
    if (FObjekt)
        FObjekt->Close();
    FDsSeznamDO->SetDataSet(nullptr);
    FDsObjekt->SetDataSet(nullptr);
}

// The name doubles as the settings section, so two frames with the same object name share their
// stored panel width and visibility. Without an object name the class name is used.
QString TFmManyChild::DejJmenoSekce() const
{
    return objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName();
}

TKDatObjekt* TFmManyChild::GetAktObj() const
{
    return FSeznam ? FSeznam->AktObjekt : nullptr;
}

// ---- Building -------------------------------------------------------------------------

void TFmManyChild::Rozvrhni()
{
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->setSpacing(0);
    FBarFunkce = new QToolBar(this);
    FBarFunkce->setObjectName(QStringLiteral("KXBarFunkce"));
    FBarFunkce->setFloatable(false);
    FBarFunkce->setMovable(false);
    rozvrh->addWidget(FBarFunkce);
    FSplitter = new QSplitter(Qt::Horizontal, this);
    FSplitter->setObjectName(QStringLiteral("SplitterRight"));
    FGrid = new TKDBGrid(FSplitter);
    FGrid->setObjectName(QStringLiteral("DBGrid"));
    FGrid->SetDataSource(FDsSeznamDO.get());
    FGrid->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    FGrid->SetPovolVysilat(true);
    FGrid->SetPovolPrijimat(false);
    FGrid->SetPovolPresun(false);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The parent's id is read at each drawing, not when the callback is set, so the colouring
    // follows every later change of parent.
    FGrid->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        ObarviBunkuDleVazby(*FGrid, index, volby, !FParent->Id().isEmpty());
    };
    FPanelQuickView = new QWidget(FSplitter);
    FPanelQuickView->setObjectName(QStringLiteral("PanelQuickView"));
    auto* nahled = new QVBoxLayout(FPanelQuickView);
    nahled->setContentsMargins(5, 5, 5, 5);
    FSplitter->setSizes({400, SirkaNahledu});
    rozvrh->addWidget(FSplitter, 1);
}

// Each action starts disabled and waits for RefrEnabAkce. One with a shortcut is also added to the
// frame, since Qt needs a widget to tie the shortcut to; it then works only while the focus is in
// the frame or its children.
QAction* TFmManyChild::Akce(const char* jmeno, const QString& titulek, const QString& napoveda, const QString& klavesa)
{
    auto* akce = new QAction(titulek, this);
    akce->setObjectName(QLatin1String(jmeno));
    akce->setToolTip(napoveda);
    akce->setStatusTip(napoveda);
    akce->setEnabled(false);
    if (!klavesa.isEmpty()) {
        akce->setShortcut(QKeySequence(klavesa));
        akce->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(akce);
    }
    return akce;
}

// Wraps a QAction for the grid, which takes a TBasicAction. The state is tested when the bridge
// fires, so a key or double click obeys the same enabling as the menu. FMosty owns the bridge
// through a pointer, so the returned address stays valid when the vector grows.
TBasicAction* TFmManyChild::Most(QAction* akce)
{
    auto bazova = std::make_unique<TBasicAction>();
    bazova->OnExecute = [akce](TObject*) {
        if (akce->isEnabled() && akce->isVisible())
            akce->trigger();
    };
    FMosty.push_back(std::move(bazova));
    return FMosty.back().get();
}

void TFmManyChild::VytvorAkce()
{
    FActEdt = Akce("KActQueEdtObjekt", QStringLiteral("Editace"), QStringLiteral("Editace objektu"), QStringLiteral("F2"));
    FActDel = Akce("KActQueDelObjekt", QStringLiteral("Odstranění objektu"), QStringLiteral("Odstranit napozicovaný objekt"),
                   QString());
    FActView = Akce("KActQueView", QString(), QStringLiteral("Zobrazit prohlížeč objektu"), QString());
    FActNew = Akce("ActNewObjekt", QStringLiteral("Nový"), QStringLiteral("Vytvořit nový objekt"), QStringLiteral("Ctrl+N"));
    FActKopie = Akce("ActNewObjektKopie", QStringLiteral("Nový objekt kopií napozicovaného"),
                     QStringLiteral("Vytvořit nový objekt kopií napozicovaného"), QStringLiteral("Ctrl+Alt+N"));
    FActSablona = Akce("ActNewObjektSablona", QStringLiteral("Nový objekt volbou šablony"),
                       QStringLiteral("Vytvořit nový objekt volbou šablony a zapojit do tohoto místa"),
                       QStringLiteral("Ctrl+Shift+N"));
    FActImport = Akce("ActNewObjektImport", QStringLiteral("Nový objekt importem"),
                      QStringLiteral("Vytvořit nový objekt importem a zapojit do tohoto místa"), QString());
    // Hides only this command; RefrEnabAkce changes its enabled state, not its visibility. Import
    // into a chosen subclass has its own item in the subclass menu.
    FActImport->setVisible(false);
    FActFiltrPanel = Akce("ActZaznFiltrPanel", QStringLiteral("Filtrovací panel"),
                          QStringLiteral("Zobrazit plovoucí filtrovací panel, nastavit filtr"),
                          QStringLiteral("Ctrl+Shift+F3"));
    // Replaces the single shortcut given above with two; the shortcut context set in Akce still
    // applies to both.
    FActFiltrPanel->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+F3")), QKeySequence(QStringLiteral("Ctrl+Q"))});
    FActFiltryVypnout = Akce("ActZaznFiltryVypnout", QStringLiteral("Vypnutí aktuálního filtru"),
                             QStringLiteral("Vypnout momentálně nastavený filtr ( uložený + obecný )"),
                             QStringLiteral("Ctrl+Alt+F3"));
    // RefrEnabAkce does not touch the filter commands, so they are enabled once here and stay
    // usable over an empty or closed list.
    for (QAction* akce : {FActFiltrPanel, FActFiltryVypnout})
        akce->setEnabled(true);

    // The class is looked up at the moment of the click, so the commands follow a later
    // SetKodTridyAktual without being connected again.
    const auto nove = [this](quint8 rezim) {
        if (FTridaObsahu)
            NewObjExec(rezim, FTridaObsahu->KodTridy());
    };
    connect(FActNew, &QAction::triggered, this, [nove] { nove(kzp_Novy); });
    connect(FActKopie, &QAction::triggered, this, [nove] { nove(kzp_Kopie); });
    connect(FActSablona, &QAction::triggered, this, [nove] { nove(kzp_ZeSablony); });
    connect(FActImport, &QAction::triggered, this, [nove] { nove(kzp_Import); });
    connect(FActEdt, &QAction::triggered, this, [this] { KActQueEdtObjektExecute(); });
    connect(FActDel, &QAction::triggered, this, [this] { KActQueDelObjektExecute(); });
    connect(FActView, &QAction::triggered, this, [this] { KActQueViewExecute(); });
    connect(FActFiltrPanel, &QAction::triggered, this, [this] { ActZaznFiltrPanelExecute(); });
    connect(FActFiltryVypnout, &QAction::triggered, this, [this] { ActZaznFiltryVypnoutExecute(); });

    FGrid->SetActionDblClick(Most(FActView));
    // Enter reuses the double-click bridge, so that one has to be set first.
    FGrid->SetActionEnter(FGrid->ActionDblClick());
    FGrid->SetActionIns(Most(FActNew));
    FGrid->SetActionDel(Most(FActDel));
}

void TFmManyChild::VytvorMenu()
{
    FSubMnInsNovy = new QMenu(QStringLiteral("Nový"), this);
    FSubMnInsNovy->setObjectName(QStringLiteral("KXSubMnInsNovy"));
    FSubMnInsNovy->addActions({FActNew, FActKopie, FActSablona, FActImport});
    FSubMnInsNovyTridy = new QMenu(QStringLiteral("Nový (podtřídy)"), this);
    FSubMnInsNovyTridy->setObjectName(QStringLiteral("KXSubMnInsNovyTridy"));
    const std::pair<QString, quint8> podtridy[] = {{QStringLiteral("Přímo"), kzp_Novy},
                                                    {QStringLiteral("Volbou šablony"), kzp_ZeSablony},
                                                    {QStringLiteral("Importem"), kzp_Import}};
    for (const auto& [titulek, rezim] : podtridy) {
        auto tridy = std::make_unique<TKXSubMenuVsechnyTridy>(this);
        tridy->SetActionCanCreate(true);
        tridy->SetDelatUzivatele(false);
        // A plain copy for the capture below: C++17 does not let a lambda capture a structured
        // binding.
        const quint8 r = rezim;
        tridy->OnItemClick = [this, r](TKXMenuItemTrida*, TKDatovaTrida* trida) {
            if (trida)
                NewObjExec(r, trida->KodTridy());
        };
        QAction* polozka = FSubMnInsNovyTridy->addMenu(tridy->Items()->Menu());
        polozka->setText(titulek);
        // The copy command goes right after the first submenu, giving the order direct, copy,
        // template, import. It is the one entry without a submenu, which RefrEnabAkce relies on.
        if (rezim == kzp_Novy)
            FSubMnInsNovyTridy->addAction(FActKopie);
        // FPodtridy keeps the class menus alive and lets SetKodTridyAktual rebuild them for a new
        // root class.
        FPodtridy.push_back(std::move(tridy));
    }

    auto* novy = FBarFunkce->addAction(QStringLiteral("Nový"));
    novy->setObjectName(QStringLiteral("KXSubmnFunkceNovy"));
    novy->setToolTip(QStringLiteral("Vytvořit nový objekt podle podvolby"));
    novy->setMenu(FSubMnInsNovy);
    connect(novy, &QAction::triggered, FActNew, &QAction::trigger);
    FBarFunkce->addActions({FActEdt, FActDel, FActView});
    FQuickView = FBarFunkce->addAction(QStringLiteral("Zobrazit náhled"));
    FQuickView->setObjectName(QStringLiteral("KXItemQuickViewVisible"));
    FQuickView->setCheckable(true);
    FQuickView->setChecked(true);
    // Connected after the initial check, so no signal is sent during building. The checked state
    // of FQuickView is the one record of visibility: the popup item toggles it and UlozIni saves
    // it.
    connect(FQuickView, &QAction::toggled, FPanelQuickView, &QWidget::setVisible);

    FPopup = new QMenu(QStringLiteral("...pro popup menu..."), this);
    FPopup->setObjectName(QStringLiteral("KXPopMnSeznam"));
    FPopup->addMenu(FSubMnInsNovy);
    FPopup->addSeparator();
    FSubMnCinnosti = new TKSubMnCinnosti(this);
    FSubMnCinnosti->setObjectName(QStringLiteral("SubMnCinnosti"));
    FSubMnCinnosti->setTitle(QStringLiteral("Akce pro"));
    FPopup->addMenu(FSubMnCinnosti);
    FPopup->addAction(FActView);
    FPopup->addSeparator();
    QMenu* filtr = FPopup->addMenu(QStringLiteral("Filtr"));
    filtr->addActions({FActFiltrPanel, FActFiltryVypnout});
    filtr->addAction(QStringLiteral("Info o aktuálním filtru"), this, [this] { ItMenuFiltryInfoClick(); })
        ->setObjectName(QStringLiteral("ItMenuFiltryInfo"));
    QAction* nahled = FPopup->addAction(QStringLiteral("Náhled na řádek"));
    nahled->setObjectName(QStringLiteral("ItMnQuicViewVisible"));
    connect(nahled, &QAction::triggered, FQuickView, &QAction::toggle);
    connect(FPopup, &QMenu::aboutToShow, this, [this] { PopupPopup(); });
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& misto) { FPopup->popup(FGrid->viewport()->mapToGlobal(misto)); });
}

// Runs just before the popup opens, so the activities submenu gets the current row. With a closed
// list it gets an empty class code and no object, even if the list still holds one.
void TFmManyChild::PopupPopup()
{
    TKDatObjekt* objekt = GetAktObj();
    const bool otevren = FSeznam && FSeznam->Active();
    FSubMnCinnosti->SetKodTridy(otevren && objekt ? objekt->KodTridy() : QString());
    FSubMnCinnosti->SetAktObjekt(otevren ? objekt : nullptr);
    // Viewing depends here on the detail query having a row, whereas RefrEnabAkce decides by the
    // list.
    FActView->setEnabled(FObjekt && FObjekt->Active() && !FObjekt->IsEmpty());
}

// ---- Content class and parent -----------------------------------------------------

void TFmManyChild::SetKodTridyAktual(const QString& kod)
{
    // Errors of type ExceptLumravia are reported here and do not reach the caller, who has to look
    // at the resulting class to learn whether the change took place.
    try {
        // The new class must be the base class or lie below it, judged by the code's prefix. With
        // the base "AB", "AB" and "abc" pass and "AC" is refused. A refusal leaves the previous
        // class in place.
        if (!kod.startsWith(FKodTridyZaklad, Qt::CaseInsensitive))
            throw ExceptLumravia(DejJmenoSekce() + QStringLiteral(" - nepovolený kód druhu objektu \"") + kod +
                                     QLatin1Char('"'),
                                 {}, kve_Mala, nullptr, QStringLiteral("SetKodTridyAktual"));
        FTridaObsahu = TKDatoveTridy::DejTriduPodleKodu(TDbZakl::Current().UserLumra().DatoveTridy(), kod, true);
        // During construction the menus and actions do not exist yet, so the first call ends with
        // the class found.
        if (!FNacteno)
            return;
        for (const auto& tridy : FPodtridy) {
            tridy->SetTridaRoot(kod);
            tridy->Sestav();
        }
        if (FSeznam)
            FSeznam->SetKodTridy(kod);
        if (FObjekt)
            FObjekt->SetKodTridy(kod);
        // After the queries have the new code, because whether a new object can be created depends
        // on the class just set.
        RefrEnabAkce();
        PoZmeneTridy();
    } catch (ExceptLumravia& e) {
        e.SetRoutine(QStringLiteral("Create"));
        OhlasVyjimku(e);
    }
}

// Three cases: no parent or one without an id empties the frame, a different parent reloads the
// list, and the same parent changes nothing, which keeps the current row. In each case the grid
// takes the focus.
void TFmManyChild::SetParentObjekt(const TKDatObjekt* objekt)
{
    if (!objekt || objekt->Id().isEmpty()) {
        if (FObjekt)
            FObjekt->Close();
        if (FSeznam) {
            FSeznam->Close();
            FSeznam->SetMasterIdObjct(QString());
        }
        NastavSedouMrizku(*FGrid, true);
        FParent->Clear();
        RefrEnabAkce();
    } else if (objekt->Id() != FParent->Id() && FSeznam) {
        FParent->Assign(objekt);
        NastavSedouMrizku(*FGrid, false);
        // Closed before the filter and order change, then opened once with both in place.
        FSeznam->Close();
        TKFilter kontext;
        // The id goes through a number, so only digits, possibly with a minus sign, enter the
        // condition: "42" gives "OTEC_OBJCT = 42", and an id that is not a number gives 0.
        kontext.SetVyraz(QStringLiteral("OTEC_OBJCT = ") + QString::number(objekt->Id().toLongLong()));
        kontext.SetPopis(QStringLiteral("Nadřazeným objektem je ") + objekt->Nazev());
        FSeznam->SetFilterKontext(&kontext);
        FSeznam->SetOrder(DejPoradi());
        if (!FSeznam->GetKodTridy().isEmpty()) {
            try {
                FSeznam->Open();
                // The detail query is opened with the first parent and stays open when the parent
                // changes; from then on only its object id is moved.
                if (FObjekt && !FObjekt->Active())
                    FObjekt->Open();
                // Needs the open list, because the edit and delete captions come from its current
                // object.
                NastavPopisky();
                RefrEnabAkce();
            } catch (std::exception&) {
                // The list stays closed; the frame shows an empty list.
            }
        } else {
            Zprava(DejJmenoSekce() + QStringLiteral(" - QueSeznamDO nemá určen KodTridy"));
        }
        // A parent without children leaves the list at its end right after opening. The handler is
        // called directly, so the detail query and the commands are updated without depending on a
        // scroll event.
        if (FSeznam->Active() && FSeznam->Eof())
            QueSeznamDOAfterScroll();
    }
    FGrid->setFocus();
}

QString TFmManyChild::DejPoradi() const
{
    return FSeznam ? FSeznam->Order() : QString();
}

void TFmManyChild::QueSeznamDOAfterScroll()
{
    // Without a current object the detail query gets an empty id, so it does not keep the id of
    // the row left.
    if (FObjekt) {
        const TKDatObjekt* objekt = GetAktObj();
        FObjekt->SetIdObjektu(objekt ? objekt->Id() : QString());
    }
    RefrEnabAkce();
    PriPrazdnemRadku();
}

void TFmManyChild::QueSeznamDOAfterRefresh()
{
    RefrEnabAkce();
    PriPrazdnemRadku();
}

// Editing, deleting, viewing and copying need a row; creating needs an open list and a loaded
// parent. With a parent that has no children yet, the first four are off while creation from a
// template is on.
void TFmManyChild::RefrEnabAkce()
{
    const bool otevren = FSeznam && FSeznam->Active();
    const bool neprazdny = otevren && !FSeznam->IsEmpty();
    const bool rodic = otevren && FParent->Nacten();
    for (QAction* akce : {FActEdt, FActDel, FActView, FActKopie})
        akce->setEnabled(neprazdny);
    // A direct new object or an import also needs a class that allows creation. The template
    // command does not, nor do the subclass menus, where the user picks a more specific class.
    const bool vytvaret = rodic && FTridaObsahu && FTridaObsahu->GetCanCreate();
    FActNew->setEnabled(vytvaret);
    FActImport->setEnabled(vytvaret);
    FActSablona->setEnabled(rodic);
    for (QAction* polozka : FSubMnInsNovyTridy->actions())
        if (polozka->menu())
            polozka->setEnabled(rodic);
}

void TFmManyChild::NastavPopisky()
{
    // The captions belong to a class, so they are applied once per class code and not again for
    // each parent.
    if (!FSeznam || !FTridaObsahu || FSeznam->GetKodTridy() == FAplikovanyKod)
        return;
    FAplikovanyKod = FSeznam->GetKodTridy();
    const auto popis = [](QAction* akce, const QString& titulek) {
        // A class without its own caption leaves the current text of the action.
        if (!titulek.isEmpty()) {
            akce->setText(titulek);
            akce->setToolTip(titulek);
        }
    };
    popis(FActNew, FTridaObsahu->CaptionNovy());
    popis(FActKopie, FTridaObsahu->CaptionKopii());
    popis(FActSablona, FTridaObsahu->CaptionSablonou());
    popis(FActImport, FTridaObsahu->CaptionImportem());
    FSubMnInsNovy->setTitle(FTridaObsahu->CaptionPodvolbou().isEmpty() ? QStringLiteral("Nový")
                                                                          : FTridaObsahu->CaptionPodvolbou());
    if (TKDatObjekt* objekt = GetAktObj(); objekt && objekt->Nacten()) {
        popis(FActEdt, objekt->DejCaptionEditace());
        // Must follow popis, which writes the caption into the tooltip as well; the object's
        // longer hint then replaces it.
        FActEdt->setToolTip(objekt->DejHintEditace());
        popis(FActDel, objekt->DejCaptionOdstraneni());
        FActDel->setToolTip(objekt->DejHintOdstraneni());
    }
}

void TFmManyChild::RefreshSeznam()
{
    if (FSeznam && FSeznam->Active())
        FSeznam->Refresh();
    // Repaints even when the list is closed and nothing was refreshed.
    FGrid->viewport()->update();
}

// ---- Commands ---------------------------------------------------------------------------

void TFmManyChild::OtevriProhlizec(bool modalne)
{
    // A handler set from outside takes over completely: neither viewer is opened here, and its
    // exceptions go to the caller, since the try block starts below.
    if (OnOtevriProhlizec) {
        OnOtevriProhlizec(*FZadost, modalne);
        return;
    }
    try {
        if (!modalne) {
            // CreateProhlizec may return null, in which case nothing is shown.
            TGlobAkce::Current().OtevriProhlizec(*FZadost, nullptr);
        } else if (IViewObjct* prohlizec = CreateProhlizec(window(), *FZadost)) {
            prohlizec->ShowProhlizec(true);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("OtevriProhlizec"));
    }
}

void TFmManyChild::NewObjExec(quint8 rezim, const QString& kodTridy)
{
    if (!FSeznam)
        return;
    FSeznam->NaplnZadostOprohlizec(FZadost.get(), rezim);
    const TKDatObjekt* aktualni = GetAktObj();
    // A copy keeps the class of the child it copies: a list of several
    // subclasses copies each into its own.
    const QString kod = rezim == kzp_Kopie && aktualni && !aktualni->KodTridy().isEmpty() ? aktualni->KodTridy() : kodTridy;
    // Set after the request was filled from the list, so the code chosen here is the one that
    // counts. With the list on "AB" and the cursor on a child of "ABC", a copy asks for "ABC" and
    // a new object for "AB".
    FZadost->SetKodTridy(kod);
    const TKDatovaTrida* trida =
        TKDatoveTridy::DejTriduPodleKodu(TDbZakl::Current().UserLumra().DatoveTridy(), kod, false);
    // Only a known class that forbids creation is stopped here; a code not found gives null and
    // goes on to the viewer.
    if (trida && !trida->GetCanCreate()) {
        ZobrazZpravu(QStringLiteral("Druh \"%1\" neumožňuje vytváření objektů.\r\nPoužijte režim, ve kterém zvolíte "
                                    "konkrétnější poddruh.")
                         .arg(trida->Nazev()));
        return;
    }
    FZadost->SetDataSource(FDsSeznamDO.get());
    FZadost->SetRodic(FParent.get());
    OtevriProhlizec(true);
    // Follows the modal viewer and runs whether or not an object was created, because
    // OtevriProhlizec returns no result.
    OznacRefreshZalozky(this);
}

void TFmManyChild::KActQueEdtObjektExecute()
{
    // The request is shared by the commands, so it is cleared first; otherwise the class or mode
    // of an earlier command could remain in it.
    FZadost->Vycistit();
    FZadost->SetObjekt(GetAktObj());
    FZadost->SetDataSource(FDsSeznamDO.get());
    FZadost->SetRezim(kzp_Editovat);
    FZadost->SetRodic(FParent.get());
    OtevriProhlizec(false);
}

void TFmManyChild::KActQueViewExecute()
{
    // Filled as for editing but without a mode, so the viewer gets the one a cleared request has.
    FZadost->Vycistit();
    FZadost->SetObjekt(GetAktObj());
    FZadost->SetDataSource(FDsSeznamDO.get());
    FZadost->SetRodic(FParent.get());
    OtevriProhlizec(false);
}

void TFmManyChild::KActQueDelObjektExecute()
{
    try {
        TDeleteDialog& dialog = *FDelDialog;
        dialog.SetUserLumra(&TDbZakl::Current().UserLumra());
        dialog.SetOptions(TDeleteOptions(dePovolDelObjekt) | deVzdyDotaz);
        dialog.SetObjekt(GetAktObj());
        // The dialog is kept between deletions, so the other object and the link are reset each
        // time and only the current child is offered.
        dialog.SetProtiObjekt(nullptr);
        dialog.SetVazba(nullptr);
        // The list is read again only when the dialog reports success; a cancelled deletion keeps
        // the rows as they are.
        if (dialog.Execute())
            RefreshSeznam();
    } catch (std::exception& e) {
        // The child is still listed: the user must learn why it stayed.
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueDelObjektExecute"));
    }
}

void TFmManyChild::ActZaznFiltrPanelExecute()
{
    if (!FSeznam || !FTridaObsahu)
        return;
    // The panel is created on first use, here or when filters are switched off, and
    // PoVytvoreniFiltru runs once for it. Later calls reuse it.
    if (!FFiltry) {
        FFiltry = std::make_unique<TFormPanelFiltry>(this);
        PoVytvoreniFiltru();
    }
    FVysledekFiltru = FFiltry->Execute(FTridaObsahu->KodTridy(), FSeznam.get());
    // The order is set again after the panel has worked with the list, so the frame's own sorting
    // applies.
    FSeznam->SetOrder(DejPoradi());
}

void TFmManyChild::ActZaznFiltryVypnoutExecute()
{
    if (!FFiltry) {
        FFiltry = std::make_unique<TFormPanelFiltry>(this);
        PoVytvoreniFiltru();
    }
    FFiltry->Vycisti();
    if (FSeznam) {
        // Full-text, panel and user filters are dropped. The context filter is left alone because
        // it holds the parent: without it the list would not be limited to that parent's children.
        FSeznam->SetFilterFullText(nullptr);
        FSeznam->SetFilterPanel(nullptr);
        FSeznam->SetFilterUziv(nullptr);
        FSeznam->SetOrder(DejPoradi());
    }
    FVysledekFiltru = true;
}

void TFmManyChild::ItMenuFiltryInfoClick()
{
    if (FSeznam)
        Zprava(FSeznam->PopisFiltru());
}

// ---- Settings ---------------------------------------------------------------------------

void TFmManyChild::NactiIni(TKIniFile* ini)
{
    if (!ini)
        return;
    const QString sekce = DejJmenoSekce();
    const bool viditelny = ini->ReadBool(sekce, QStringLiteral("VISIBLE_PANEL"), true);
    FQuickView->setChecked(viditelny);
    // Set directly as well, because toggled is not emitted when the stored value equals the
    // current one.
    FPanelQuickView->setVisible(viditelny);
    const int sirka = ini->ReadInteger(sekce, QStringLiteral("WIDTH_PANEL"), SirkaNahledu);
    const QList<int> sirky = FSplitter->sizes();
    const int celkem = sirky.size() == 2 ? sirky[0] + sirky[1] : 0;
    // The panel gets its stored width and the grid the rest: of 1000 pixels, a width of 320 leaves
    // 680. When the total is smaller, the grid's share is held at 0 instead of going negative, and
    // the splitter fits the sizes to the room it has.
    FSplitter->setSizes({std::max(0, celkem - sirka), sirka});
}

void TFmManyChild::UlozIni(TKIniFile* ini)
{
    if (!ini)
        return;
    const QString sekce = DejJmenoSekce();
    ini->WriteBool(sekce, QStringLiteral("VISIBLE_PANEL"), FQuickView->isChecked());
    ini->WriteInteger(sekce, QStringLiteral("WIDTH_PANEL"), FPanelQuickView->width());
}

// The frame does not handle Escape itself; sender and event go on unchanged to ZavriOknoEsc.
void TFmManyChild::FormKeyDownEscape(QWidget* sender, QKeyEvent* event)
{
    ZavriOknoEsc(sender, event);
}
