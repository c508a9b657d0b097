/*
 * Builds a frame that lists the child objects of one parent and opens, creates, copies and deletes
 * them. SetParentObjekt is the entry point: it stores the parent in Master(), narrows and orders
 * the list query by it and opens it. Each move in the list then runs QueSeznamDOAfterScroll, which
 * points the object query at the new row, sets the actions and lets a descendant fill the preview.
 * The commands for new, edit and view share one request object from Zadost(), fill it and hand
 * over to OtevriProhlizec; deleting goes through a dialog instead.
 */
#include "app/viewers/lists/FmeManyChild.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KSeznamyObjektu.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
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
#include "platform/data/TDataSource.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/actions/TKSubMnCinnosti.h"
#include "visual/bars/TKXItem.h"
#include "visual/bars/TKXSubMenuVsechnyTridy.h"
#include "visual/controls/KHlaseni.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QMenu>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Used for the first split of the splitter and again by NastavNahled, so both must keep taking it
// from here.
constexpr int SirkaNahledu = 320;

} // namespace

// The order of the steps matters: VytvorMenu puts the actions from VytvorAkce on the toolbar and
// ties the preview switch to the panel, both made by Rozvrhni. While this constructor runs,
// virtual calls stop at this class, so a descendant's overrides do not take part yet.
TFmManyChild::TFmManyChild(QWidget* owner, const QString& jmeno, const QString& kodTridyZaklad,
                           std::unique_ptr<TKWQuerySezDO> seznam, std::unique_ptr<TKWQuery> objekt)
    : TFmManyBase(owner, jmeno, kodTridyZaklad, std::move(seznam), std::move(objekt))
{
    Rozvrhni();
    VytvorAkce();
    VytvorMenu();
    // A missing query is only reported and construction goes on, which is why RefrEnabAkce,
    // NewObjExec and the scroll handler test the queries for null.
    if (!GetQueSeznamDO() || !GetQueObjekt())
        Zprava(DejJmenoSekce() + QStringLiteral(" - u potomka není definován QueSeznamDO nebo QueObjekt"));
    DokonciVytvoreni();
}

// Defined here and not in the header because FPodtridy holds unique_ptr to a class the header only
// declares; destroying it needs the full type.
TFmManyChild::~TFmManyChild() = default;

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
    // The grid goes in first and so takes the left side.
    FSplitter->addWidget(DBGrid());
    // A widget created with a QSplitter as its parent is inserted into it by Qt, so the panel
    // needs no addWidget call.
    FPanelQuickView = new QWidget(FSplitter);
    FPanelQuickView->setObjectName(QStringLiteral("PanelQuickView"));
    auto* nahled = new QVBoxLayout(FPanelQuickView);
    nahled->setContentsMargins(5, 5, 5, 5);
    FSplitter->setSizes({400, SirkaNahledu});
    // The stretch of 1 gives all spare height to the splitter; the toolbar keeps its own.
    rozvrh->addWidget(FSplitter, 1);
}

// Makes a named action and, when klavesa is given, binds the key to this frame.
// WidgetWithChildrenShortcut works only for a widget the action was added to, hence addAction. The
// key then acts while the focus is inside this frame, so two such frames in one window can both
// use F2 without clashing.
QAction* TFmManyChild::Akce(const char* jmeno, const QString& titulek, const QString& napoveda, const QString& klavesa)
{
    QAction* akce = NovaAkce(jmeno, titulek, napoveda);
    if (!klavesa.isEmpty()) {
        akce->setShortcut(QKeySequence(klavesa));
        akce->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(akce);
    }
    return akce;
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
    // Hidden but still connected and present in the menu, so a descendant can offer it by making
    // ActNewObjektImport() visible.
    FActImport->setVisible(false);

    // The content class is read at the click, not when connecting, because it may be set or
    // changed after construction. Without a class the click does nothing.
    const auto nove = [this](quint8 rezim) {
        if (TridaObsahu())
            NewObjExec(rezim, TridaObsahu()->KodTridy());
    };
    connect(FActNew, &QAction::triggered, this, [nove] { nove(kzp_Novy); });
    connect(FActKopie, &QAction::triggered, this, [nove] { nove(kzp_Kopie); });
    connect(FActSablona, &QAction::triggered, this, [nove] { nove(kzp_ZeSablony); });
    connect(FActImport, &QAction::triggered, this, [nove] { nove(kzp_Import); });
    connect(FActEdt, &QAction::triggered, this, [this] { KActQueEdtObjektExecute(); });
    connect(FActDel, &QAction::triggered, this, [this] { KActQueDelObjektExecute(); });
    connect(FActView, &QAction::triggered, this, [this] { KActQueViewExecute(); });

    TKDBGrid* grid = DBGrid();
    grid->SetActionDblClick(Most(FActView));
    // Enter takes over whatever double click was given one line earlier, so the two calls must
    // stay in this order.
    grid->SetActionEnter(grid->ActionDblClick());
    grid->SetActionIns(Most(FActNew));
    grid->SetActionDel(Most(FActDel));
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
        // A structured binding cannot be captured by a lambda before C++20, so the mode is copied
        // to a plain variable. It is captured by value because the variable ends with each pass of
        // the loop.
        const quint8 r = rezim;
        // Here the class comes from the clicked item, while the plain actions use the content
        // class of the list.
        tridy->OnItemClick = [this, r](TKXMenuItemTrida*, TKDatovaTrida* trida) {
            if (trida)
                NewObjExec(r, trida->KodTridy());
        };
        QAction* polozka = FSubMnInsNovyTridy->addMenu(tridy->Items()->Menu());
        polozka->setText(titulek);
        // Copying takes its class from the current row, so it is one plain item and needs no
        // submenu of classes.
        if (rezim == kzp_Novy)
            FSubMnInsNovyTridy->addAction(FActKopie);
        // FPodtridy owns the submenus and is also the list PoNastaveniTridy goes through to
        // rebuild them.
        FPodtridy.push_back(std::move(tridy));
    }

    auto* novy = FBarFunkce->addAction(QStringLiteral("Nový"));
    novy->setObjectName(QStringLiteral("KXSubmnFunkceNovy"));
    novy->setToolTip(QStringLiteral("Vytvořit nový objekt podle podvolby"));
    novy->setMenu(FSubMnInsNovy);
    // The button itself acts as FActNew, so a click on it and the first item of its menu take the
    // same path to NewObjExec.
    connect(novy, &QAction::triggered, FActNew, &QAction::trigger);
    FBarFunkce->addActions({FActEdt, FActDel, FActView});
    FQuickView = FBarFunkce->addAction(QStringLiteral("Zobrazit náhled"));
    FQuickView->setObjectName(QStringLiteral("KXItemQuickViewVisible"));
    FQuickView->setCheckable(true);
    FQuickView->setChecked(true);
    // The check state of FQuickView decides whether the panel is seen. It is connected before
    // NastavNahled, so a change of state made there reaches the panel too.
    connect(FQuickView, &QAction::toggled, FPanelQuickView, &QWidget::setVisible);
    NastavNahled(FSplitter, FPanelQuickView, FQuickView, SirkaNahledu);

    FPopup = new QMenu(QStringLiteral("...pro popup menu..."), this);
    FPopup->setObjectName(QStringLiteral("KXPopMnSeznam"));
    FPopup->addMenu(FSubMnInsNovy);
    FPopup->addSeparator();
    FPopup->addAction(FActView);
    VytvorCinnosti(FPopup, QStringLiteral("Akce pro"));
    FPopup->addSeparator();
    QMenu* filtr = FPopup->addMenu(QStringLiteral("Filtr"));
    filtr->addActions({ActZaznFiltrPanel(), ActZaznFiltryVypnout()});
    filtr->addAction(QStringLiteral("Info o aktuálním filtru"), this, [this] { ItMenuFiltryInfoClick(); })
        ->setObjectName(QStringLiteral("ItMenuFiltryInfo"));
    QAction* nahled = FPopup->addAction(QStringLiteral("Náhled na řádek"));
    nahled->setObjectName(QStringLiteral("ItMnQuicViewVisible"));
    // The popup item flips FQuickView and not the panel, so the toolbar button and the panel
    // cannot drift apart.
    connect(nahled, &QAction::triggered, FQuickView, &QAction::toggle);
    connect(FPopup, &QMenu::aboutToShow, this, [this] { PopupPopup(); });
    DBGrid()->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the reported point is relative to the viewport, so the viewport maps it to
    // the screen; mapping by the grid would shift the menu by the header and frame.
    connect(DBGrid(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& misto) { FPopup->popup(DBGrid()->viewport()->mapToGlobal(misto)); });
}

void TFmManyChild::PopupPopup()
{
    // Runs each time before the popup is shown. Viewing is judged here by the object query,
    // whereas RefrEnabAkce judges it by the list: with rows in the list but a closed object query,
    // FActView is turned off. The action is shared, so the toolbar button changes with it.
    NastavCinnosti(nullptr, nullptr);
    FActView->setEnabled(GetQueObjekt() && GetQueObjekt()->Active() && !GetQueObjekt()->IsEmpty());
}

// ---- Content class and parent -----------------------------------------------------

void TFmManyChild::PoNastaveniTridy()
{
    // Puts every class submenu under the new content class and rebuilds it. TridaObsahu() is used
    // without a test, so the class must be set before this runs.
    for (const auto& tridy : FPodtridy) {
        tridy->SetTridaRoot(TridaObsahu()->KodTridy());
        tridy->Sestav();
    }
}

// Three cases: no usable parent closes the list, a different parent reloads it, and the same
// parent leaves it alone. Called with id 15 while 15 is shown, it keeps the rows and the current
// position and only moves the focus.
void TFmManyChild::SetParentObjekt(const TKDatObjekt* objekt)
{
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    TKWQuery* queObjekt = GetQueObjekt();
    if (!objekt || objekt->Id().isEmpty()) {
        ZavriBezMastera();
    } else if (objekt->Id() != Master().Id() && seznam) {
        Master().Assign(objekt);
        NastavSedouMrizku(*DBGrid(), false);
        // The list is closed before its filter and order change, so it is read once, with both
        // already in place.
        seznam->Close();
        TKFilter kontext;
        // The id goes through a number: "42" gives OTEC_OBJCT = 42 unless a descendant builds its
        // own condition. Text that is no number would become 0.
        kontext.SetVyraz(DejPodminkuRodice(objekt->Id().toLongLong()));
        kontext.SetPopis(QStringLiteral("Nadřazeným objektem je ") + objekt->Nazev());
        seznam->SetFilterKontext(&kontext);
        seznam->SetOrder(DejPoradi());
        if (!seznam->GetKodTridy().isEmpty()) {
            try {
                seznam->Open();
                // The object query is opened only once; after that the scroll handler moves it
                // from row to row by id.
                if (queObjekt && !queObjekt->Active())
                    queObjekt->Open();
                // Comes after opening because the captions for edit and delete are taken from the
                // current object, and before RefrEnabAkce so that a descendant can still replace a
                // caption there.
                NastavPopisky();
                RefrEnabAkce();
            } catch (std::exception&) {
                // The list stays closed; the frame shows an empty list.
            }
        } else {
            Zprava(DejJmenoSekce() + QStringLiteral(" - QueSeznamDO nemá určen KodTridy"));
        }
        // Standing at the end right after opening means there are no rows. The scroll handler is
        // run by hand so that the object query, the actions and the preview are also set for an
        // empty list.
        if (seznam->Active() && seznam->Eof())
            QueSeznamDOAfterScroll();
    }
    DBGrid()->setFocus();
}

QString TFmManyChild::DejPodminkuRodice(qint64 idRodice) const
{
    return QStringLiteral("OTEC_OBJCT = ") + QString::number(idRodice);
}

QString TFmManyChild::DejPoradi() const
{
    // Returns the order the query already has, so SetOrder with this value keeps it; a descendant
    // with a fixed order overrides this.
    return GetQueSeznamDO() ? GetQueSeznamDO()->Order() : QString();
}

void TFmManyChild::QueSeznamDOAfterScroll()
{
    // The object query moves first, so that the preview code run by PriPrazdnemRadku finds it on
    // the new row. Without a current object it gets an empty id.
    if (TKWQuery* queObjekt = GetQueObjekt()) {
        const TKDatObjekt* objekt = GetAktObj();
        queObjekt->SetIdObjektu(objekt ? objekt->Id() : QString());
    }
    RefrEnabAkce();
    PriPrazdnemRadku();
}

void TFmManyChild::QueSeznamDOAfterRefresh()
{
    // A reread can change the number of rows and their values, so actions and preview are renewed;
    // the id in the object query is left as it is.
    RefrEnabAkce();
    PriPrazdnemRadku();
}

// Derives every state anew from the list, the parent and the content class. With a loaded parent
// and an open list without rows, edit, delete, view and copy are off, the template is on, and new
// is on only if the class can create objects.
void TFmManyChild::RefrEnabAkce()
{
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    const bool otevren = seznam && seznam->Active();
    const bool neprazdny = otevren && !seznam->IsEmpty();
    const bool rodic = otevren && Master().Nacten();
    for (QAction* akce : {FActEdt, FActDel, FActView, FActKopie})
        akce->setEnabled(neprazdny);
    // New and import create straight in the content class, so it must allow that. A template needs
    // only the parent.
    const bool vytvaret = rodic && TridaObsahu() && TridaObsahu()->GetCanCreate();
    FActNew->setEnabled(vytvaret);
    FActImport->setEnabled(vytvaret);
    FActSablona->setEnabled(rodic);
    // Only items with a submenu are set here; the copy action shares this menu and must keep the
    // state given by the rows above.
    for (QAction* polozka : FSubMnInsNovyTridy->actions())
        if (polozka->menu())
            polozka->setEnabled(rodic);
}

void TFmManyChild::NastavPopisky()
{
    TKWQuerySezDO* seznam = GetQueSeznamDO();
    const TKDatovaTrida* trida = TridaObsahu();
    // Captions depend on the class of the list, so they are applied once per class code: going to
    // another parent with the same code returns here.
    if (!seznam || !trida || seznam->GetKodTridy() == FAplikovanyKod)
        return;
    FAplikovanyKod = seznam->GetKodTridy();
    // An empty caption leaves the action's present text and hint standing.
    const auto popis = [](QAction* akce, const QString& titulek) {
        if (!titulek.isEmpty()) {
            akce->setText(titulek);
            akce->setToolTip(titulek);
        }
    };
    popis(FActNew, trida->CaptionNovy());
    popis(FActKopie, trida->CaptionKopii());
    popis(FActSablona, trida->CaptionSablonou());
    popis(FActImport, trida->CaptionImportem());
    FSubMnInsNovy->setTitle(trida->CaptionPodvolbou().isEmpty() ? QStringLiteral("Nový") : trida->CaptionPodvolbou());
    if (TKDatObjekt* objekt = GetAktObj(); objekt && objekt->Nacten()) {
        popis(FActEdt, objekt->DejCaptionEditace());
        // Must follow popis, which writes the caption into the tooltip as well.
        FActEdt->setToolTip(objekt->DejHintEditace());
        popis(FActDel, objekt->DejCaptionOdstraneni());
        FActDel->setToolTip(objekt->DejHintOdstraneni());
    }
}

// ---- Commands ---------------------------------------------------------------------------

void TFmManyChild::NewObjExec(quint8 rezim, const QString& kodTridy)
{
    if (!GetQueSeznamDO())
        return;
    TKZadostOprohlizec& zadost = Zadost();
    // The list fills the request first; the class, source and parent set below then replace its
    // values, so these calls cannot be swapped.
    GetQueSeznamDO()->NaplnZadostOprohlizec(&zadost, rezim);
    const TKDatObjekt* aktualni = GetAktObj();
    // A copy keeps the class of the child it copies: a list of several
    // subclasses copies each into its own.
    const QString kod = rezim == kzp_Kopie && aktualni && !aktualni->KodTridy().isEmpty() ? aktualni->KodTridy() : kodTridy;
    zadost.SetKodTridy(kod);
    // A class that is not found passes; only a known class that cannot create objects stops the
    // command. For a copy the test concerns the class of the copied child, not the one passed in.
    const TKDatovaTrida* trida =
        TKDatoveTridy::DejTriduPodleKodu(TDbZakl::Current().UserLumra().DatoveTridy(), kod, false);
    if (trida && !trida->GetCanCreate()) {
        ZobrazZpravu(QStringLiteral("Druh \"%1\" neumožňuje vytváření objektů.\r\nPoužijte režim, ve kterém zvolíte "
                                    "konkrétnější poddruh.")
                         .arg(trida->Nazev()));
        return;
    }
    zadost.SetDataSource(DsSeznamDO());
    zadost.SetRodic(&Master());
    // Creating passes true, editing and viewing pass false.
    OtevriProhlizec(true);
    OznacRefreshZalozky(this);
}

void TFmManyChild::KActQueEdtObjektExecute()
{
    TKZadostOprohlizec& zadost = Zadost();
    // The request is shared by the commands, so it is cleared before use; otherwise the class and
    // mode of the last new object would stay in it.
    zadost.Vycistit();
    zadost.SetObjekt(GetAktObj());
    zadost.SetDataSource(DsSeznamDO());
    zadost.SetRezim(kzp_Editovat);
    zadost.SetRodic(&Master());
    OtevriProhlizec(false);
}

void TFmManyChild::KActQueViewExecute()
{
    TKZadostOprohlizec& zadost = Zadost();
    // No mode is set here, so viewing relies on this clearing: after an edit, the editing mode
    // would otherwise remain.
    zadost.Vycistit();
    zadost.SetObjekt(GetAktObj());
    zadost.SetDataSource(DsSeznamDO());
    zadost.SetRodic(&Master());
    OtevriProhlizec(false);
}

void TFmManyChild::KActQueDelObjektExecute()
{
    try {
        TDeleteDialog& dialog = *DelDialog();
        dialog.SetUserLumra(&TDbZakl::Current().UserLumra());
        dialog.SetOptions(TDeleteOptions(dePovolDelObjekt) | deVzdyDotaz);
        dialog.SetObjekt(GetAktObj());
        // The counterpart and the link are set to null explicitly because a child is deleted as an
        // object here and no link is involved.
        dialog.SetProtiObjekt(nullptr);
        dialog.SetVazba(nullptr);
        // The list is reread only after the dialog reports success; a refusal leaves rows and
        // position alone.
        if (dialog.Execute())
            RefreshSeznam();
    } catch (std::exception& e) {
        // The child is still listed: the user must learn why it stayed.
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueDelObjektExecute"));
    }
}

void TFmManyChild::PoZmeneFiltru()
{
    // Puts the order back after a filter change, which matters where a descendant's order is
    // fixed. The list query must exist.
    GetQueSeznamDO()->SetOrder(DejPoradi());
}

