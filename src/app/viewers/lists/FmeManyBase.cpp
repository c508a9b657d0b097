/*
 * Builds a list frame in two stages and keeps its content class, queries, grid and commands in
 * step. The constructor wires the grid to the queries and only remembers the class;
 * DokonciVytvoreni then sends that class to the queries and to the descendant's hooks, so it has
 * to run before the queries know their class. Later changes take the same path through
 * SetKodTridyAktual, which ends in the virtual hooks where the descendant adds its part. Scrolling
 * and refreshing the list come back through hooks as well, and the filter commands work on the
 * same list query.
 */
#include "app/viewers/lists/FmeManyBase.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/base/KOtviracProhlizecu.h"
#include "app/viewers/base/KSeznamyObjektu.h"
#include "app/viewers/base/TKActCinnostObjct.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSource.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/actions/TKSubMnCinnosti.h"
#include "visual/controls/KHlaseni.h"
#include "visual/dialogs/TDeleteDialog.h"
#include "visual/filters/TFormPanelFiltry.h"
#include "visual/forms/IViewObjct.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QMenu>
#include <QSplitter>
#include <QStyleOptionViewItem>
#include <algorithm>

// Takes over both queries. Either may be null, so the methods below test them before use.
TFmManyBase::TFmManyBase(QWidget* owner, const QString& jmeno, const QString& kodTridyZaklad,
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
    setObjectName(jmeno);
    // An empty base code leaves FTridaObsahu null; DokonciVytvoreni then applies no class and the
    // filter panel does not open.
    if (FKodTridyZaklad.isEmpty())
        Zprava(DejJmenoSekce() + QStringLiteral(" - není určen kód základního druhu objektu"));
    else
        SetKodTridyAktual(FKodTridyZaklad);
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("DBGrid"));
    FGrid->SetDataSource(FDsSeznamDO.get());
    FGrid->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    FGrid->SetPovolVysilat(true);
    FGrid->SetPovolPrijimat(false);
    FGrid->SetPovolPresun(false);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The master is looked at on each paint, so the link colours follow FMaster without setting
    // the handler again.
    FGrid->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        ObarviBunkuDleVazby(*FGrid, index, volby, !FMaster->Id().isEmpty());
    };
    if (FSeznam) {
        FDsSeznamDO->SetDataSet(FSeznam.get());
        // Code that walks the rows with controls disabled does not start the descendant's row
        // handling at every step.
        FSeznam->AfterScroll = [this](TDataSet* data) {
            if (!data->ControlsDisabled())
                QueSeznamDOAfterScroll();
        };
        FSeznam->AfterRefresh = [this](TDataSet*) { QueSeznamDOAfterRefresh(); };
    }
    if (FObjekt)
        FDsObjekt->SetDataSet(FObjekt.get());

    FActFiltrPanel = NovaAkce("ActZaznFiltrPanel", QStringLiteral("Filtrovací panel"),
                              QStringLiteral("Zobrazit plovoucí filtrovací panel, nastavit filtr"));
    FActFiltrPanel->setShortcuts({QKeySequence(QStringLiteral("Ctrl+Shift+F3")), QKeySequence(QStringLiteral("Ctrl+Q"))});
    FActFiltryVypnout = NovaAkce("ActZaznFiltryVypnout", QStringLiteral("Vypnutí aktuálního filtru"),
                                 QStringLiteral("Vypnout momentálně nastavený filtr ( uložený + obecný )"));
    FActFiltryVypnout->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+F3")));
    // NovaAkce makes commands disabled, so these two are enabled here. Their shortcuts work only
    // with the focus in this frame or its children, which keeps two such frames in one window from
    // competing for the same keys.
    for (QAction* akce : {FActFiltrPanel, FActFiltryVypnout}) {
        akce->setEnabled(true);
        akce->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(akce);
    }
    connect(FActFiltrPanel, &QAction::triggered, this, [this] { ActZaznFiltrPanelExecute(); });
    connect(FActFiltryVypnout, &QAction::triggered, this, [this] { ActZaznFiltryVypnoutExecute(); });
}

TFmManyBase::~TFmManyBase()
{
    // The grid is a Qt child and dies only in the base destructor, after the members. It must let
    // go of the bridges in FMosty and of the data source first, or it would hold pointers to
    // deleted objects.
    FGrid->SetActionDblClick(nullptr);
    FGrid->SetActionEnter(nullptr);
    FGrid->SetActionIns(nullptr);
    FGrid->SetActionDel(nullptr);
    FGrid->OnCustomDrawCell = nullptr;
    FGrid->SetDataSource(nullptr);
    if (FSeznam) {
        // The handlers go before Close, so closing cannot call hooks of a descendant that is
        // already destroyed.
        FSeznam->AfterScroll = nullptr;
        FSeznam->AfterOpen = nullptr;
        FSeznam->AfterRefresh = nullptr;
        FSeznam->Close();
    }
    if (FObjekt)
        FObjekt->Close();
    FDsSeznamDO->SetDataSet(nullptr);
    FDsObjekt->SetDataSet(nullptr);
}

void TFmManyBase::DokonciVytvoreni()
{
    // From now on SetKodTridyAktual does its full work, and being virtual it reaches a
    // descendant's override. The code is copied before the class is cleared, because the class is
    // applied as if none had been set.
    FNacteno = true;
    if (FTridaObsahu) {
        const QString kod = FTridaObsahu->KodTridy();
        FTridaObsahu = nullptr;
        SetKodTridyAktual(kod);
    }
}

QString TFmManyBase::DejJmenoSekce() const
{
    // Without an object name the class name serves; once construction is over, that is the
    // descendant's name.
    return objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName();
}

TKDatObjekt* TFmManyBase::GetAktObj() const
{
    return FSeznam ? FSeznam->AktObjekt : nullptr;
}

// ---- Content class ----------------------------------------------------------------------

void TFmManyBase::SetKodTridyAktual(const QString& kod)
{
    try {
        // The code must begin with the base code in either letter case: with the base "AB", "AB"
        // and "abc" pass while "AC" raises. The throw comes before FTridaObsahu is assigned, so
        // the previous class stays.
        if (!kod.startsWith(FKodTridyZaklad, Qt::CaseInsensitive))
            throw ExceptLumravia(DejJmenoSekce() + QStringLiteral(" - nepovolený kód druhu objektu \"") + kod +
                                     QLatin1Char('"'),
                                 {}, kve_Mala, nullptr, QStringLiteral("SetKodTridyAktual"));
        FTridaObsahu = TKDatoveTridy::DejTriduPodleKodu(TDbZakl::Current().UserLumra().DatoveTridy(), kod, true);
        // During construction the class is only stored. Going on would call RefrEnabAkce, which is
        // pure virtual here, before the descendant exists.
        if (!FNacteno)
            return;
        if (FSeznam)
            FSeznam->SetKodTridy(kod);
        if (FObjekt)
            FObjekt->SetKodTridy(kod);
        // The queries already have the new class when the hooks run, and PoZmeneTridy comes last,
        // after the commands have been updated.
        PoNastaveniTridy();
        RefrEnabAkce();
        PoZmeneTridy();
    } catch (ExceptLumravia& e) {
        e.SetRoutine(QStringLiteral("Create"));
        OhlasVyjimku(e);
    }
}

void TFmManyBase::ZavriBezMastera()
{
    // The commands are updated last, when both queries are closed and the master is empty, so they
    // see the final state.
    if (FObjekt)
        FObjekt->Close();
    if (FSeznam) {
        FSeznam->Close();
        FSeznam->SetMasterIdObjct(QString());
    }
    NastavSedouMrizku(*FGrid, true);
    FMaster->Clear();
    RefrEnabAkce();
}

void TFmManyBase::RefreshSeznam()
{
    if (FSeznam && FSeznam->Active())
        FSeznam->Refresh();
    // Repaints even when the list is closed, since the cell colours also depend on the master.
    FGrid->viewport()->update();
    RefrEnabAkce();
}

// ---- Commands ---------------------------------------------------------------------------

QAction* TFmManyBase::NovaAkce(const char* jmeno, const QString& titulek, const QString& napoveda)
{
    auto* akce = new QAction(titulek, this);
    akce->setObjectName(QLatin1String(jmeno));
    akce->setToolTip(napoveda);
    akce->setStatusTip(napoveda);
    akce->setEnabled(false);
    return akce;
}

TBasicAction* TFmManyBase::Most(QAction* akce)
{
    // The state is tested when the key or click arrives, not when the bridge is made. The command
    // must outlive the bridge.
    return Most([akce] {
        if (akce->isEnabled() && akce->isVisible())
            akce->trigger();
    });
}

TBasicAction* TFmManyBase::Most(std::function<void()> obsluha)
{
    auto bazova = std::make_unique<TBasicAction>();
    bazova->OnExecute = [obsluha = std::move(obsluha)](TObject*) { obsluha(); };
    // FMosty owns the bridge and the caller gets a plain pointer. It stays valid as the vector
    // grows, because only the owning pointers move.
    FMosty.push_back(std::move(bazova));
    return FMosty.back().get();
}

void TFmManyBase::OtevriProhlizec(bool modalne)
{
    // A host handler replaces the default opening entirely, and its exceptions are not caught
    // here.
    if (OnOtevriProhlizec) {
        OnOtevriProhlizec(*FZadost, modalne);
        return;
    }
    try {
        // In the modal case a null viewer means that nothing is shown. Errors of either way are
        // reported below and do not reach the caller.
        if (!modalne)
            TGlobAkce::Current().OtevriProhlizec(*FZadost, nullptr);
        else if (IViewObjct* prohlizec = CreateProhlizec(window(), *FZadost))
            prohlizec->ShowProhlizec(true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("OtevriProhlizec"));
    }
}

void TFmManyBase::VytvorCinnosti(QMenu* menu, const QString& titulek)
{
    // Has to run before NastavCinnosti, which uses the submenu without testing it.
    FSubMnCinnosti = new TKSubMnCinnosti(this);
    FSubMnCinnosti->setObjectName(QStringLiteral("SubMnCinnosti"));
    FSubMnCinnosti->SetPopisekZObjektu(false);
    FSubMnCinnosti->setTitle(titulek);
    menu->addMenu(FSubMnCinnosti)->setObjectName(QStringLiteral("ItMnCinnosti"));
    FCinnosti = {new TKActCinnostHistorieObjct, new TKActCinnostSpravceProcesu, new TKActCinnostAvizovatObjct,
                 new TKActCinnostVlastnObjct};
    for (TKActCinnost* cinnost : FCinnosti) {
        auto* polozka = new TKPolozkaCinnosti(menu);
        polozka->SetAkce(cinnost, true);
        menu->addAction(polozka);
    }
}

void TFmManyBase::NastavCinnosti(const TKDatObjekt* protiObjekt, const TKVazba* vazba)
{
    // GetAktObj does not check whether the list is open or has rows, so that is done here;
    // otherwise the activities get a null object.
    const TKDatObjekt* objekt = FSeznam && FSeznam->Active() && !FSeznam->IsEmpty() ? GetAktObj() : nullptr;
    FSubMnCinnosti->SetKodTridy(objekt ? objekt->KodTridy() : QString());
    FSubMnCinnosti->SetAktObjekt(objekt);
    FSubMnCinnosti->SetAktProtiObj(protiObjekt);
    FSubMnCinnosti->SetAktVazba(vazba);
    for (TKActCinnost* cinnost : FCinnosti) {
        cinnost->SetAktObjekt(objekt);
        cinnost->SetAktProtiObj(protiObjekt);
        cinnost->SetAktVazba(vazba);
        // Called after the object, counter-object and link are set, so the activity judges its
        // state from the new values. The object query may be null.
        cinnost->ZmenaStavuObjektu(FObjekt.get());
    }
}

// ---- Filters ----------------------------------------------------------------------------

void TFmManyBase::ActZaznFiltrPanelExecute()
{
    if (!FSeznam || !FTridaObsahu)
        return;
    // The panel is made on first use by either filter command, so PoVytvoreniFiltru runs once for
    // it, before the panel is used.
    if (!FFiltry) {
        FFiltry = std::make_unique<TFormPanelFiltry>(this);
        PoVytvoreniFiltru();
    }
    FFiltry->Execute(FTridaObsahu->KodTridy(), FSeznam.get());
    PoZmeneFiltru();
}

void TFmManyBase::ActZaznFiltryVypnoutExecute()
{
    if (!FFiltry) {
        FFiltry = std::make_unique<TFormPanelFiltry>(this);
        PoVytvoreniFiltru();
    }
    FFiltry->Vycisti();
    if (FSeznam) {
        // All three filters are off before the single PoZmeneFiltru, so the descendant reacts once
        // to the finished change.
        FSeznam->SetFilterFullText(nullptr);
        FSeznam->SetFilterPanel(nullptr);
        FSeznam->SetFilterUziv(nullptr);
        PoZmeneFiltru();
    }
}

void TFmManyBase::ItMenuFiltryInfoClick()
{
    if (FSeznam)
        Zprava(FSeznam->PopisFiltru());
}

// ---- Settings ---------------------------------------------------------------------------

void TFmManyBase::NastavNahled(QSplitter* splitter, QWidget* panel, QAction* prepinac, int sirka)
{
    FSplitterNahledu = splitter;
    FPanelNahledu = panel;
    FPrepinacNahledu = prepinac;
    FSirkaNahledu = sirka;
}

void TFmManyBase::NactiIni(TKIniFile* ini)
{
    // Without a panel from NastavNahled there is nothing to restore; with one, the splitter and
    // the toggle must have been given too.
    if (!ini || !FPanelNahledu)
        return;
    const QString sekce = DejJmenoSekce();
    const bool viditelny = ini->ReadBool(sekce, QStringLiteral("VISIBLE_PANEL"), true);
    FPrepinacNahledu->setChecked(viditelny);
    FPanelNahledu->setVisible(viditelny);
    // With no stored width the default from NastavNahled applies, or the panel's present width
    // when that default is not positive.
    const int sirka = ini->ReadInteger(sekce, QStringLiteral("WIDTH_PANEL"),
                                       FSirkaNahledu > 0 ? FSirkaNahledu : FPanelNahledu->width());
    const QList<int> sirky = FSplitterNahledu->sizes();
    // The total stays and the second pane gets the stored width: sizes 600 and 200 with a stored
    // 300 become 500 and 300. A width above the total leaves 0 for the first pane, not a negative
    // size.
    if (sirky.size() == 2 && sirka > 0)
        FSplitterNahledu->setSizes({std::max(0, sirky[0] + sirky[1] - sirka), sirka});
}

void TFmManyBase::UlozIni(TKIniFile* ini)
{
    if (!ini || !FPanelNahledu)
        return;
    const QString sekce = DejJmenoSekce();
    // The toggle is saved rather than the panel's isVisible, which is also false whenever the
    // window around it is hidden.
    ini->WriteBool(sekce, QStringLiteral("VISIBLE_PANEL"), FPrepinacNahledu->isChecked());
    ini->WriteInteger(sekce, QStringLiteral("WIDTH_PANEL"), FPanelNahledu->width());
}

void TFmManyBase::FormKeyDownEscape(QWidget* sender, QKeyEvent* event)
{
    ZavriOknoEsc(sender, event);
}
