/*
 * Manages the rows of one document: a grid or a tree of rows, below it the document kinds a row
 * went on to and their rows, and beside it a quick view. SetMasterObj loads the document named by
 * the master query and opens FQueObsDokov; its cursor is the shared current row, which the tree,
 * the lists, the quick view and the actions read through Radek. Moves of that cursor lead to
 * RefreshHlavni, which delays the lower lists until they can be seen. Operations change rows on
 * the server and then reread the list through ObnovNaRadku, marking the tree stale where its shape
 * may have changed.
 */
#include "app/orders/FramObsahDokov.h"

#include "app/documents/FrmRadekDokladuDokov.h"
#include "app/documents/FrmVyrCisCreate.h"
#include "app/documents/KActCinnostZapisDavka.h"
#include "app/orders/FrmDialogPropojDokovProtiObjed.h"
#include "app/orders/NahledRadkuDokov.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/orders/model/KOperaceRadku.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/queries/KRadekHlavicky.h"
#include "platform/AppContext.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "visual/actions/TKActCinnost.h"
#include "visual/controls/KPageControl.h"
#include "visual/forms/IMainWindow.h"
#include "visual/dialogs/TKRadioButtonDialog.h"

#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/model/TKZadostOVyhledavac.h"
#include "visual/actions/TKFormBaseSearch.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQueryObsDokov.h"
#include "nonvisual/queries/TKWQueryTridaDodavka.h"
#include "report/KWQueryTisk.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/grid/KRozlozeniSloupcu.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/TKDBTreeView.h"

#include <QAction>
#include <QShowEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>
#include <utility>

namespace {

// Section for the frame's own settings; the column layout of the rows has a section of its own
// next to it.
const QString Sekce = QStringLiteral("TFrameObsahDokov");
const QString SekceSloupcu = QStringLiteral("FrameObsahDokovKDBGridRadky");
// Moving a row compares this text with the query's current order, so the two must match to the
// letter for a move to be allowed.
const QString PoradiRadku = QStringLiteral("DRUH_PRSKA, PORADI_DOKOV");
constexpr int VychoziVyskaDole = 180;
// Limits the width of the name column: at six pixels a character a field of 255 characters gets
// 300 pixels, not 1530, while one of 30 gets 180.
constexpr int MaxZnakuNazvu = 50;
constexpr int VychoziSirkaRozpisu = 500;
constexpr int SirkaNahledu = 280;
constexpr int VychoziVyskaRadku = 420;
constexpr int VychoziSirkaDruhu = 600;
// The position here is the filter's number in TFiltrObsahu and its slot in FItmFiltr. The three
// must keep one order, or a menu item would switch another column's filter.
const QString PoleFiltru[] = {QStringLiteral("DOPORUCENI_DOKOV"), QStringLiteral("UCEL_DODAVKY_DOKOV"),
                              QStringLiteral("STAV_OBJED_DOKOV"), QStringLiteral("ID_DOLIS_DOKOV")};

// Null when nobody is logged in as a TKUserLumra; the helpers below each have an answer for that.
TKUserLumra* UzivatelObsahu()
{
    return dynamic_cast<TKUserLumra*>(DejUzivatele());
}

// Callers take 6 as consent and anything else as refusal. Without a user the result is 7, so a
// question that cannot be asked leaves the data alone.
int Zeptej(const QString& text, const QString& idObjct, kve_Vaznost vaznost = kve_Stredni)
{
    TKUserLumra* user = UzivatelObsahu();
    return user ? user->MsgConfirm(text, idObjct, 3, 0, vaznost, QString()) : 7;
}

// Does nothing without a user, so callers must not rely on the message having been seen.
void Varuj(const QString& text, const QString& idObjct)
{
    if (TKUserLumra* user = UzivatelObsahu())
        user->MsgWarning(text, idObjct, 0, kve_Stredni, QString());
}

// Shows the hourglass for its lifetime, whatever ends the operation.
struct TPresypaciHodiny {
    TPresypaciHodiny() { TAppContext::Current().UserInteraction().BeginWaitCursor(); }
    ~TPresypaciHodiny() { TAppContext::Current().UserInteraction().EndWaitCursor(); }
    // A copy would end the wait cursor a second time for a single beginning.
    TPresypaciHodiny(const TPresypaciHodiny&) = delete;
    TPresypaciHodiny& operator=(const TPresypaciHodiny&) = delete;
};

// hodnota goes in as the suggested text and comes back as typed; false means the caller should
// stop.
bool Zadej(const QString& titulek, const QString& vyzva, QString& hodnota)
{
    return TAppContext::Current().UserInteraction().InputQuery(titulek, vyzva, hodnota);
}

// Asks for the keys held at this very moment, so it has to be called while the action is being
// triggered and not later.
bool Drzi(Qt::KeyboardModifier klavesa)
{
    return QGuiApplication::queryKeyboardModifiers() & klavesa;
}

void Hlas(const QString& text, const QString& idObjct)
{
    if (TKUserLumra* user = UzivatelObsahu())
        user->HlasHlaseni(false, text, idObjct, QString(), kve_Stredni, 0);
}

} // namespace

// Creates queries, widgets and actions, then hooks the queries' events to them. The order matters:
// the handlers and the closing RefreshActRadky use actions made earlier, among them those of
// VytvorAkceRadku. No rows are read here; that starts with SetMasterObj.
TFrameObsahDokov::TFrameObsahDokov(QWidget* owner)
    : QWidget(owner), FQueObsDokov(std::make_unique<TKWQueryObsDokov>()),
      FQueDruhy(std::make_unique<TKWQuery>()), FQueRozpis(std::make_unique<TKWQuery>()),
      FDsRadky(std::make_unique<TDataSource>()), FDsDruhy(std::make_unique<TDataSource>()),
      FDsRozpis(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameObsahDokov"));
    TKSQLConnection* session = DejKSQLConnection();
    FQueObsDokov->SetConnection(session);
    FQueDruhy->SetConnection(session);
    // The text of both lower queries stays fixed; moving between rows changes their parameters,
    // and for the kinds also the filter.
    FQueDruhy->SetCommandText(ObsahDokovSql::DruhyRadky);
    FQueRozpis->SetConnection(session);
    FQueRozpis->SetCommandText(ObsahDokovSql::Rozpis);
    FDsRadky->SetDataSet(FQueObsDokov.get());
    FDsDruhy->SetDataSet(FQueDruhy.get());
    FDsRozpis->SetDataSet(FQueRozpis.get());

    auto* hlavni = new QVBoxLayout(this);
    hlavni->setContentsMargins(0, 0, 0, 0);
    FPnlFiltr = new QWidget(this);
    FPnlFiltr->setObjectName(QStringLiteral("PnlFiltr"));
    auto* filtr = new QHBoxLayout(FPnlFiltr);
    filtr->setContentsMargins(4, 2, 4, 2);
    FLbFiltr = new QLabel(FPnlFiltr);
    FLbFiltr->setObjectName(QStringLiteral("LbFiltrObsah"));
    FLbFiltr->setWordWrap(true);
    FBtnZrusFiltr = new QPushButton(QStringLiteral("Vypnout filtr"), FPnlFiltr);
    FBtnZrusFiltr->setObjectName(QStringLiteral("BtnZrusFiltr"));
    filtr->addWidget(FLbFiltr, 1);
    filtr->addWidget(FBtnZrusFiltr);
    FPnlFiltr->setVisible(false);
    hlavni->addWidget(FPnlFiltr);

    auto* delic = new QSplitter(Qt::Vertical, this);
    FDelicNahledu = new QSplitter(Qt::Horizontal, delic);
    FStranky = new QStackedWidget(FDelicNahledu);
    FGridRadky = new TKDBGrid(FStranky);
    FGridRadky->setObjectName(QStringLiteral("KDBGridRadky"));
    FGridRadky->SetDataSource(FDsRadky.get());
    // ObarviRadek reads this extra field as number 0, for whichever row is being painted and not
    // just the current one.
    FGridRadky->Model()->SetDoplnkovaPole({QStringLiteral("STAV_OBJED_DOKOV")});
    FGridRadky->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        ObarviRadek(index, volby);
    };
    FStranky->addWidget(FGridRadky);
    auto* dole = new QWidget(delic);
    dole->setObjectName(QStringLiteral("KPanelBottom"));
    auto* doleRozvrh = new QVBoxLayout(dole);
    doleRozvrh->setContentsMargins(0, 0, 0, 0);
    FLbSouvRadky = new QLabel(dole);
    FLbSouvRadky->setObjectName(QStringLiteral("KLabelSouvRadky"));
    doleRozvrh->addWidget(FLbSouvRadky);
    FLbRozpis = new QLabel(dole);
    FLbRozpis->setObjectName(QStringLiteral("KLabelRozpis"));
    doleRozvrh->addWidget(FLbRozpis);
    auto* seznamy = new QSplitter(Qt::Horizontal, dole);
    FGridDruhy = new TKDBGrid(seznamy);
    FGridDruhy->setObjectName(QStringLiteral("KDBGridDruhy"));
    FGridDruhy->SetDataSource(FDsDruhy.get());
    // The order counts: ObarviDruh takes number 0 as the required and number 1 as the finished
    // quantity.
    FGridDruhy->Model()->SetDoplnkovaPole({QStringLiteral("MNOZ_POZAD_UDOTR"), QStringLiteral("MNOZ_SKUT_UDOTR")});
    FGridDruhy->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        ObarviDruh(index, volby);
    };
    FGridRozpis = new TKDBGrid(seznamy);
    FGridRozpis->setObjectName(QStringLiteral("KDBGridRozpis"));
    FGridRozpis->SetDataSource(FDsRozpis.get());
    doleRozvrh->addWidget(seznamy, 1);
    hlavni->addWidget(delic, 1);
    FDelic = delic;
    // The lists below the rows wait while their panel is pushed away.
    connect(delic, &QSplitter::splitterMoved, this, [this] {
        // Dragging the splitter open is one of the moments when lists that were put off become
        // visible and have to be read.
        if (DolniSeznamyVidet())
            NactiCekajiciDruhy();
    });
    FDelicNahledu->setStretchFactor(0, 1);
    FSeznamy = seznamy;
    delic->setSizes({VychoziVyskaRadku, VychoziVyskaDole});
    seznamy->setSizes({VychoziSirkaDruhu, VychoziSirkaRozpisu});

    // Makes an action, connects it and adds it to the frame. The last step lets a shortcut such as
    // Alt+Up work without a menu or toolbar holding the action.
    const auto akce = [this](const QString& jmeno, const QString& text, auto obsluha) {
        auto* a = new QAction(text, this);
        a->setObjectName(jmeno);
        a->setToolTip(text);
        connect(a, &QAction::triggered, this, obsluha);
        addAction(a);
        return a;
    };
    FActNahoru = akce(QStringLiteral("ActRadekNahoru"), QStringLiteral("Posunout řádek nahoru (Alt+šipka nahoru)"),
                      [this] { PosunRadek(-1); });
    FActNahoru->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    FActDolu = akce(QStringLiteral("ActRadekDolu"), QStringLiteral("Posunout řádek dolů (Alt+šipka dolů)"),
                    [this] { PosunRadek(1); });
    FActDolu->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    FActUlozPoradi = akce(QStringLiteral("ActUlozPoradiZaznamu"), QStringLiteral("Uložit aktuální pořadí záznamů"),
                          [this] { UlozPoradiZaznamu(); });
    FActStrom = akce(QStringLiteral("ActPrepniTabStrom"), QStringLiteral("Přepnout zobrazení obsahu jako strom"),
                     [this] { PrepniTabStrom(); });
    // Stays hidden until SetMasterObj knows whether the document allows a tree.
    FActStrom->setVisible(false);
    FActVypniFiltr = akce(QStringLiteral("KXItmVypniFiltr"), QStringLiteral("Vypnout filtr"), [this] { ZrusFiltry(); });
    const QString titulky[] = {QStringLiteral("Pouze s doporučením"), QStringLiteral("Pouze účel"),
                               QStringLiteral("Skrýt zrušené a vykryté položky obsahu"),
                               QStringLiteral("Pouze položky, které nefigurují v DL")};
    const QString jmena[] = {QStringLiteral("KXItmFiltrPouzeJednoDoporuceni"), QStringLiteral("KXItmFiltrPouzeJedenUcel"),
                             QStringLiteral("KXItmFiltrSkrytZrusene"), QStringLiteral("KXItmFiltrPouzeNonDL")};
    // The index is captured by value, so each item keeps its own column from PoleFiltru.
    for (int i = 0; i < 4; ++i) {
        FItmFiltr[i] = akce(jmena[i], titulky[i], [this, i] { PrepniFiltr(PoleFiltru[i]); });
        FItmFiltr[i]->setCheckable(true);
    }
    connect(FBtnZrusFiltr, &QPushButton::clicked, this, [this] { ZrusFiltry(); });
    // Has to come before the handlers below can run, since they use FActView and FActEdit, and
    // before RefreshActRadky, which touches nearly all the row actions.
    VytvorAkceRadku();
    FActNahled = akce(QStringLiteral("KXItemPanelDetailVisible"), QStringLiteral("Rychlý náhled"),
                      [this](bool viditelny) { KXItemPanelDetailVisibleClick(viditelny); });
    FActNahled->setCheckable(true);
    // setChecked emits toggled but not triggered, so the quick view's handler does not run during
    // construction.
    FActNahled->setChecked(true);
    FActViewProdukt = akce(QStringLiteral("ActViewProdukt"), QStringLiteral("Prohlížeč produktu"),
                           [this] { ActViewProduktExecute(); });
    FActUlozSloupce = akce(QStringLiteral("ActUlozPoradiSloupcu"), QStringLiteral("Uložit pořadí a šířky sloupců"),
                           [this] { ActUlozPoradiSloupcuExecute(); });
    // The handler receives the new checked state, so the same method switches the price mode on
    // and off.
    FActCenyGridu = akce(QStringLiteral("ActPrepniEditaciCenyGridu"), QStringLiteral("Přepnout editační tabulkový režim"),
                         [this](bool zapnout) { PrepniEditaciCenyGridu(zapnout); });
    FActCenyGridu->setCheckable(true);
    FActCenyGridu->setVisible(false);
    // In the price mode the grid neither inserts nor edits what the row
    // does not allow; the refusal is silent.
    FQueObsDokov->BeforeInsert = [this](TDataSet*) {
        if (FActCenyGridu->isChecked())
            Abort();
    };
    FQueObsDokov->BeforeEdit = [this](TDataSet*) {
        if (FActCenyGridu->isChecked() &&
            !LzeEditovatCenuVGridu(Radek("ID_DOLIS_DOKOV"), Radek("STAV_OBJED_DOKOV"), FActEdit->isEnabled()))
            Abort();
    };
    FActPlneni = akce(QStringLiteral("ActPlneniDokladu"), QStringLiteral("Plnění jiného dokladu z tohoto"),
                      [this] { ActPlneniDokladuExecute(); });
    // Enabled by RefreshDruhyRadku once there is a kind to fulfil. The double click below calls
    // the method directly, which is why that method tests this state itself.
    FActPlneni->setEnabled(false);
    connect(FGridDruhy, &QAbstractItemView::doubleClicked, this, [this] { ActPlneniDokladuExecute(); });
    // The two bottom lists print under the row's and the document's names.
    FQueDruhy->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        text = TitulekTiskuDruhu(Radek("NAZEV_DOKOV"), FDoklad.Cislo);
    };
    FQueRozpis->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        text = TitulekTiskuRozpisu(Radek("NAZEV_DOKOV"), FDoklad.Cislo);
    };

    // The toolbar above the rows: moving, the order, the tree and the filters.
    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("KToolBarObsah"));
    lista->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (QAction* a : {FActNahoru, FActDolu, FActUlozPoradi, FActStrom})
        lista->addAction(a);
    lista->addSeparator();
    for (QAction* a : {FActViewProdukt, FActUlozSloupce, FActNahled, FActCenyGridu})
        lista->addAction(a);
    auto* filtry = new QMenu(QStringLiteral("Filtry"), this);
    filtry->setObjectName(QStringLiteral("KXSubMnFiltry"));
    for (QAction* a : FItmFiltr)
        filtry->addAction(a);
    filtry->addSeparator();
    filtry->addAction(FActVypniFiltr);
    // The first two captions quote values of the current row, so they are renewed each time the
    // menu opens.
    connect(filtry, &QMenu::aboutToShow, this, [this] { NastavTitulkyFiltru(); });
    lista->addAction(filtry->menuAction());
    // Position 0 puts the toolbar above the filter panel, which was added to the layout earlier.
    hlavni->insertWidget(0, lista);

    // A list reading its rows a page at a time scrolls with its controls
    // disabled: only the user's moves refresh what hangs on the row.
    FQueObsDokov->AfterScroll = [this](TDataSet* data) {
        if (!data->ControlsDisabled())
            RefreshHlavni();
    };
    FQueDruhy->AfterScroll = [this](TDataSet* data) {
        // While NactiDruhy opens the kinds, FObnovujeDruhy holds this back; NactiDruhy then asks
        // for the rows itself, so they are read once.
        if (!data->ControlsDisabled() && !FObnovujeDruhy)
            RefreshDruhyRadku();
    };
    connect(FGridRadky, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        const TField* pole = FGridRadky->Model() ? FGridRadky->Model()->FieldOfColumn(index.column()) : nullptr;
        const QString jmeno = pole ? pole->FieldName() : QString();
        // A double click does one of three things by column: on the recommendation or the purpose
        // it switches a filter, on a filled delivery note it opens that note, and anywhere else it
        // shows the row.
        if (ActGridDblClick(jmeno))
            return;
        if (jmeno == QLatin1String("ID_DOLIS_DOKOV") && !Radek("ID_DOLIS_DOKOV").isEmpty())
            OtevriObjekt(Radek("ID_DOLIS_DOKOV"));
        else
            FActView->trigger();
    });
    FQueObsDokov->AfterRefresh = [this](TDataSet* data) {
        if (!data->ControlsDisabled())
            RefreshHlavni(true);
    };
    // Runs on each opening, since the fields are made anew and have lost their titles and the
    // locks of the price mode. The lower lists follow last, once the fields are ready.
    FQueObsDokov->AfterOpen = [this](TDataSet*) {
        NastavPole();
        if (FActCenyGridu->isChecked())
            PrepniEditaciCenyGridu(true);
        RefreshHlavni(true);
    };
    // A visible tree follows an inserted or deleted row at once; otherwise a mark is left and
    // ZobrazStrom rebuilds it when it is next shown.
    const auto zmenaStromu = [this](TDataSet*) {
        if (FStrom && FStrom->isVisible())
            FStrom->RefreshStrom();
        else
            FPrestavitStrom = true;
    };
    FQueObsDokov->AfterInsert = zmenaStromu;
    FQueObsDokov->AfterDelete = zmenaStromu;
    RefreshActRadky();
}

// Lets go of what works over the rows first: the row editor was given FMaster and FQueObsDokov,
// and the tree follows the same rows. The lists are then closed from the most dependent to the
// rows themselves.
TFrameObsahDokov::~TFrameObsahDokov()
{
    FEditorRadku.Zahod();
    FVyrCis.reset();
    if (FStrom)
        FStrom->SetActive(false);
    FQueRozpis->Close();
    FQueDruhy->Close();
    FQueObsDokov->Close();
}

// ---- Document and settings -------------------------------------------------------------------

void TFrameObsahDokov::SetMasterQuery(TKWQueryTrida* query)
{
    // The kept row editor was opened over the previous master, so it is discarded when another one
    // comes.
    if (query != FMaster)
        FEditorRadku.Zahod();
    FMaster = query;
    // A null master leaves the last class set on the rows query.
    if (query)
        FQueObsDokov->SetKodTridy(query->GetKodTridy());
    FGridRadky->setFocus();
}

// Restores the layout and the filters. The master should be set before this, because its class is
// part of the filters' keys.
void TFrameObsahDokov::NactiFormProperty(TKIniFile* ini)
{
    FIni = ini;
    if (!ini)
        return;
    FNahledViditelny = ini->ReadBool(Sekce, QStringLiteral("PanelNahledVisible"), true);
    FActNahled->setChecked(FNahledViditelny);
    // The quick view may not exist yet; in that case ObnovNahled looks at FNahledViditelny when it
    // would create it.
    if (FNahled)
        FNahled->setVisible(FNahledViditelny);
    // A frame not laid out yet has no height: the rows keep their default
    // share rather than one pixel beside the kept bottom panel.
    const int dole = ini->ReadInteger(Sekce, QStringLiteral("KPanelBottom.Height"), VychoziVyskaDole);
    FDelic->setSizes({qMax(VychoziVyskaRadku, FDelic->height() - dole), dole});
    // The width of the right list is kept and the left one gets the rest, but no less than its
    // default while the splitter has no real width.
    const int rozpis = ini->ReadInteger(Sekce, QStringLiteral("KPanelRozpisRadku.Width"), VychoziSirkaRozpisu);
    FSeznamy->setSizes({qMax(VychoziSirkaDruhu, FSeznamy->width() - rozpis), rozpis});
    // Filters are remembered per document class, under a key such as
    // KXItmFiltrSkrytZrusene-Chk-OBDMSMBZ.
    const QString kod = FMaster ? FMaster->GetKodTridy() : QString();
    const bool smlouva = kod.startsWith(QLatin1String("OBDMSM"));
    // The filter on rows missing from delivery notes is offered for classes beginning with OBDMSM.
    FItmFiltr[int(TFiltrObsahu::PouzeNonDL)]->setVisible(smlouva);
    // PrepniFiltr toggles rather than sets, so restoring a filter this way counts on its being off
    // when the settings are read.
    if (ini->ReadBool(Sekce, QStringLiteral("KXItmFiltrSkrytZrusene-Chk-") + kod, false))
        PrepniFiltr(QStringLiteral("STAV_OBJED_DOKOV"));
    if (smlouva && ini->ReadBool(Sekce, QStringLiteral("KXItmFiltrPouzeNonDL-Chk-") + kod, false))
        PrepniFiltr(QStringLiteral("ID_DOLIS_DOKOV"));
}

void TFrameObsahDokov::UlozFormProperty(TKIniFile* ini)
{
    if (!ini)
        return;
    const QString kod = FMaster ? FMaster->GetKodTridy() : QString();
    ini->WriteBool(Sekce, QStringLiteral("PanelNahledVisible"), FNahledViditelny);
    // The second size is the lower panel's; the default steps in should the splitter not report
    // one.
    ini->WriteInteger(Sekce, QStringLiteral("KPanelBottom.Height"), FDelic->sizes().value(1, VychoziVyskaDole));
    ini->WriteInteger(Sekce, QStringLiteral("KPanelRozpisRadku.Width"), FSeznamy->sizes().value(1, VychoziSirkaRozpisu));
    // What is stored is the state in FFiltry and not the check mark, which follows it in
    // NastavFiltr.
    ini->WriteBool(Sekce, QStringLiteral("KXItmFiltrSkrytZrusene-Chk-") + kod,
                   FFiltry.JeNastaven(TFiltrObsahu::SkrytZrusene));
    // Written just for the classes that offer this filter, the same ones for which it is read.
    if (FItmFiltr[int(TFiltrObsahu::PouzeNonDL)]->isVisible() || kod.startsWith(QLatin1String("OBDMSM")))
        ini->WriteBool(Sekce, QStringLiteral("KXItmFiltrPouzeNonDL-Chk-") + kod,
                       FFiltry.JeNastaven(TFiltrObsahu::PouzeNonDL));
    UlozColumnsCfg(*FGridRadky, ini, SekceSloupcu, false);
}

// Tells documents of the OBDO classes from the others, such as the OBDMSM ones; the field for the
// issued state and the fulfilment action depend on it.
bool TFrameObsahDokov::JeDruhDokladu() const
{
    return FDoklad.KodTridy.startsWith(QLatin1String("OBDO"));
}

// The field tested depends on the kind of document. A Boolean field has to be true, while a field
// of another type counts as soon as it is filled. Without an open master the answer is false.
bool TFrameObsahDokov::JeVystaven() const
{
    if (!FMaster || !FMaster->Active())
        return false;
    const TField* pole = FMaster->FindField(JeDruhDokladu() ? QStringLiteral("VYSTAVEN_DOKLA") : QStringLiteral("START_SMLOU"));
    return pole && !pole->IsNull() && (pole->DataType() != TFieldType::ftBoolean || pole->AsBoolean());
}

// Brings the frame in line with the master's current document. The same document is merely
// refreshed unless force is set; a different one, or none, closes everything and loads afresh.
// Errors are reported here, and the actions are recomputed either way.
void TFrameObsahDokov::SetMasterObj(bool force)
{
    // The row editor moves the master itself while it shows.
    if (FEditorOtevren)
        return;
    try {
        QString id;
        if (FMaster && FMaster->Active()) {
            id = FMaster->GetIdObjektu();
            // An invalid id and the id 0 are both taken as no document.
            if (!JePlatneId(id) || id == QLatin1String("0"))
                id.clear();
        }
        // With no document the lists must really be closed, so the light refresh below is ruled
        // out even if there was none before.
        if (id != FDoklad.Id || id.isEmpty())
            force = true;
        if (!force) {
            if (FQueObsDokov->Active())
                FQueObsDokov->Refresh();
            return;
        }
        FQueObsDokov->Close();
        FQueDruhy->Close();
        FQueRozpis->Close();
        // The pending read belonged to a row of the list just closed.
        FDruhyCekaji = false;
        // The document, its state and the settings of its columns come in
        // one round trip.
        FDoklad = id.isEmpty() ? TDokladObsahu() : NactiDokladObsahu(*DejKSQLConnection(), id);
        if (!FDoklad.Id.isEmpty()) {
            FQueObsDokov->SetKodTridy(FDoklad.KodTridy);
            FQueObsDokov->SetIdObjektu(FDoklad.Id);
            {
                // Each field's title set after the open would have the grid
                // read its rows and size its columns anew: it hears of the
                // open list once.
                FQueObsDokov->DisableControls();
                // The guard switches the controls back on even when Open throws; otherwise the
                // grid would stay frozen.
                const auto povol = qScopeGuard([this] { FQueObsDokov->EnableControls(); });
                FQueObsDokov->Open();
            }
            // The layout is built in layers: the default columns, then the rules for this
            // document, then the width of the name, and last the layout the user has stored, which
            // is laid over the rest.
            NastavVychoziSloupce();
            NastavSloupce();
            // Six pixels a character of the name, but no wider than a
            // screen's part: the column holds up to 255 characters.
            if (const TField* nazev = FQueObsDokov->FindField(QStringLiteral("NAZEV_DOKOV")))
                FGridRadky->SetSirkaSloupce(QStringLiteral("NAZEV_DOKOV"), 6 * qMin(nazev->Size(), MaxZnakuNazvu));
            if (FIni)
                NactiColumnsCfg(*FGridRadky, FIni, SekceSloupcu);
        }
        // Any value other than N offers the tree; whether its rows may be dragged is decided
        // separately in ZobrazStrom.
        FActStrom->setVisible(FDoklad.PovoleniStromu != QLatin1Char('N'));
        if (FRezimStromu)
            ZobrazStrom();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetMasterObj"));
    }
    RefreshActRadky();
}

// The computed columns' titles, and the short texts (such as the
// recommendation) shown as texts rather than as memos.
void TFrameObsahDokov::NastavPole()
{
    for (TField* field : FQueObsDokov->Fields()) {
        const QString titulek = TitulekSloupce(field->FieldName());
        // Titles are given to fields whose label is still their own name, so a label set elsewhere
        // is not overwritten.
        if (!titulek.isEmpty() && field->DisplayLabel() == field->FieldName())
            field->SetDisplayLabel(titulek);
        // Shows the first line of a longer text: "urgent\ncall first" appears in the cell as
        // "urgent". The stored value is not touched.
        if (field->DataType() == TFieldType::ftMemo || field->DataType() == TFieldType::ftWideMemo)
            field->OnGetText = [](TField* pole, QString& text, bool) { text = pole->AsString().section(u'\n', 0, 0); };
    }
}

// Before the user's layout: the columns that matter first, the rest hidden.
void TFrameObsahDokov::NastavVychoziSloupce()
{
    QHeaderView* hlavicka = FGridRadky->horizontalHeader();
    for (int i = 0; i < FGridRadky->Model()->columnCount(); ++i) {
        const TField* pole = FGridRadky->Model()->FieldOfColumn(i);
        // A column is hidden when it has no field or is not among the defaults; NastavSloupce may
        // change that afterwards.
        FGridRadky->setColumnHidden(i, !pole || !VychoziSloupce().contains(pole->FieldName()));
    }
    // Advances just for columns that exist, so a default column missing from the query leaves no
    // gap.
    int kam = 0;
    for (const QString& sloupec : VychoziSloupce()) {
        const int logicky = FGridRadky->ColumnByFieldName(sloupec);
        if (logicky < 0)
            continue;
        // moveSection works with positions on the screen, and earlier moves have shifted them, so
        // the position is looked up anew for each column.
        hlavicka->moveSection(hlavicka->visualIndex(logicky), kam++);
    }
    // The cursor starts on the name, so the grid shows its first columns.
    const int nazev = FGridRadky->ColumnByFieldName(QStringLiteral("NAZEV_DOKOV"));
    // Without a current cell the row is -1, which is raised to the first row.
    const int radek = qMax(0, FGridRadky->currentIndex().row());
    if (nazev >= 0 && FGridRadky->Model()->rowCount() > 0)
        FGridRadky->setCurrentIndex(FGridRadky->Model()->index(radek, nazev));
}

// Gathers what the visibility rules need to know and applies them to each column that has a rule.
// It is called again when the quick view is switched, since that is one of the inputs.
void TFrameObsahDokov::NastavSloupce()
{
    TNastaveniSloupcu n;
    n.DruhObsahu = FQueObsDokov->DruhHlavicky();
    n.Vystaven = JeVystaven();
    n.UcelHlavicky = FMaster ? FMaster->GetUcelDodavky() : QString();
    n.NahledViditelny = FNahledViditelny;
    n.ZpusobBlokaci = FDoklad.ZpusobBlokaci;
    n.PrimDodavatel = FDoklad.PrimDodavatel;
    n.MnozDoobjednat = FDoklad.MnozDoobjednat;
    n.KodCizi = FDoklad.KodCizi;
    for (const QString& sloupec : SloupceSPravidlem())
        FGridRadky->SetColumnVisible(sloupec, JeSloupecViditelny(sloupec, n));
}

// ---- Drawing -----------------------------------------------------------------------------------

namespace {

// Only the cells of non-Boolean columns that are not drawn as selected.
bool LzeObarvit(const TKDBGrid& grid, const QModelIndex& index, const QStyleOptionViewItem& volby)
{
    // Selected cells keep the colours of the selection, which the row colours could make
    // unreadable.
    if (volby.state.testFlag(QStyle::State_Selected) || !grid.Model())
        return false;
    const TField* pole = grid.Model()->FieldOfColumn(index.column());
    return pole && pole->DataType() != TFieldType::ftBoolean;
}

} // namespace

// Colours a row by its own state, read from the model for the painted row, as the query's cursor
// stands elsewhere. State colour N gives green and O blue, other rows keep the default; cancelled
// rows are struck through whatever their colour.
void TFrameObsahDokov::ObarviRadek(const QModelIndex& index, QStyleOptionViewItem& volby) const
{
    if (!LzeObarvit(*FGridRadky, index, volby))
        return;
    const QString stav = FGridRadky->Model()->DoplnkovaHodnota(index.row(), 0).toString();
    const QChar barva = BarvaStavu(stav);
    if (barva == QLatin1Char('N'))
        volby.palette.setColor(QPalette::Text, QColor(0, 128, 0));
    else if (barva == QLatin1Char('O'))
        volby.palette.setColor(QPalette::Text, QColor(0, 0, 255));
    if (JeZrusenyRadek(stav))
        volby.font.setStrikeOut(true);
}

// Blue while more is required than done, red when more was done.
void TFrameObsahDokov::ObarviDruh(const QModelIndex& index, QStyleOptionViewItem& volby) const
{
    if (!LzeObarvit(*FGridDruhy, index, volby))
        return;
    // Required minus done: 10 and 4 give 6 and blue text, 4 and 10 give -6 and red. The small
    // tolerance on both sides keeps equal quantities uncoloured when floating point leaves a tiny
    // difference.
    const double rozdil = FGridDruhy->Model()->DoplnkoveCislo(index.row(), 0) -
                          FGridDruhy->Model()->DoplnkoveCislo(index.row(), 1);
    if (rozdil > 0.00001)
        volby.palette.setColor(QPalette::Text, QColor(0, 0, 255));
    else if (rozdil < -0.00001)
        volby.palette.setColor(QPalette::Text, QColor(255, 0, 0));
}

// ---- Current row -----------------------------------------------------------------------------

QString TFrameObsahDokov::Radek(const char* pole) const
{
    // A closed list, an empty one and a missing column all give an empty text, so callers can test
    // isEmpty() without checking the query first.
    if (!FQueObsDokov->Active() || FQueObsDokov->IsEmpty())
        return {};
    const TField* field = FQueObsDokov->FindField(QLatin1String(pole));
    return field ? field->AsString().trimmed() : QString();
}

// Renews what depends on the current row: the actions, the lower lists, the filter captions and
// the quick view. vynutit skips the test for an unchanged row and is needed when the data may have
// changed under the same id.
void TFrameObsahDokov::RefreshHlavni(bool vynutit)
{
    // Saving the order walks through all the rows; reacting to each step would reread the lists
    // every time. UlozPoradiZaznamu calls this once when it has finished.
    if (FUkladaPoradi)
        return;
    RefreshActRadky();
    // Opening the rows and putting the grid's cursor on the row scroll to
    // the same row again: what hangs on it is read once.
    const QString idDokov = Radek("ID_DOKOV");
    // The lower lists count as settled when they are open or waiting, and that has to agree with
    // whether there is a row. For an empty list both sides are false, and if the remembered id is
    // empty too there is nothing left to do.
    if (!vynutit && (FQueDruhy->Active() || FDruhyCekaji) == !idDokov.isEmpty() && idDokov == FObnovenyRadek)
        return;
    FObnovenyRadek = idDokov;
    try {
        FQueDruhy->Close();
        FQueRozpis->Close();
        // The lists below the rows are read once they can be seen (or are
        // asked for): the rows' first screen waits for neither.
        FDruhyCekaji = !idDokov.isEmpty() && !DolniSeznamyVidet();
        // While the kinds wait their query is closed, so this call clears the caption of the lower
        // rows and disables the fulfilment action, leaving nothing from the previous row.
        if (FDruhyCekaji)
            RefreshDruhyRadku();
        else
            NactiDruhy();
        FLbSouvRadky->setText(QStringLiteral("Řádek \"%1\" souvisí s doklady/řádky").arg(Radek("NAZEV_DOKOV")));
        NastavTitulkyFiltru();
        ObnovNahled();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshHlavni"));
    }
}

bool TFrameObsahDokov::DolniSeznamyVidet() const
{
    // Three conditions: the first showing has been dealt with, the frame is visible, and the lower
    // panel has some height left in the splitter.
    return FNahledPovolen && isVisible() && FDelic->sizes().value(1) > 0;
}

// Reads the lists put off by RefreshHlavni, if any are waiting. It can be called freely from
// showing, from the splitter and from the accessors.
void TFrameObsahDokov::NactiCekajiciDruhy()
{
    if (!FDruhyCekaji)
        return;
    // Cleared before the read, so a failing query is reported once and not tried again at each
    // movement of the splitter.
    FDruhyCekaji = false;
    try {
        NactiDruhy();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NactiCekajiciDruhy"));
    }
}

// Gives the kinds for the current row: a caller must not get a query still closed because its
// panel has not been seen.
TKWQuery* TFrameObsahDokov::QueDruhyRadky()
{
    NactiCekajiciDruhy();
    return FQueDruhy.get();
}

// Loads through the same path, since reading the kinds also reads the rows of the first kind.
TKWQuery* TFrameObsahDokov::QueRozpis()
{
    NactiCekajiciDruhy();
    return FQueRozpis.get();
}

// The document kinds the current row goes on to, then the rows of the first.
void TFrameObsahDokov::NactiDruhy()
{
    const QString idDokov = Radek("ID_DOKOV");
    {
        FObnovujeDruhy = true;
        // Resets the flag at the end of the inner block, also when the query throws; left on, it
        // would silence the kinds' scrolling for good.
        const auto konec = qScopeGuard([this] { FObnovujeDruhy = false; });
        if (!idDokov.isEmpty()) {
            // A non-stock product never goes through stock documents, and a
            // cancelled row goes nowhere.
            const QString produkt = Radek("ID_PRODU_DOKOV");
            // A row without a product is treated like one with a non-stock product, so the filter
            // leaving out stock documents applies to it too.
            const bool skladovy = !produkt.isEmpty() && TridaProduktu(produkt).startsWith(QLatin1String("OBPDSK"));
            FQueDruhy->SetFilter(skladovy ? QString() : ObsahDokovSql::BezSkladovychDokladu);
            FQueDruhy->SetFilteredValue(!skladovy);
            FQueDruhy->ParamByName(QStringLiteral("IdDokov"))->SetValue(IdNaCislo(idDokov));
            // For a cancelled row a fixed mark stands in for its purpose, which is how the query
            // learns that the row goes nowhere.
            FQueDruhy->ParamByName(QStringLiteral("UcelDodav"))
                ->SetAsString(JeZrusenyRadek(Radek("STAV_OBJED_DOKOV")) ? QStringLiteral("==") : Radek("UCEL_DODAVKY_DOKOV"));
            FQueDruhy->Open();
            // Set after each opening, on the columns the open query has brought.
            FGridDruhy->SetColumnVisible(QStringLiteral("NUTNY_UDOTR"), false);
            FGridDruhy->SetPopisSloupce(QStringLiteral("TRIDA_UDOTR"), QStringLiteral("Druh dokladu"));
            FGridDruhy->SetPopisSloupce(QStringLiteral("MNOZ_POZAD_UDOTR"), QStringLiteral("Požadované množství"));
            FGridDruhy->SetPopisSloupce(QStringLiteral("MNOZ_SKUT_UDOTR"), QStringLiteral("Skutečné množství"));
            FGridDruhy->SetPopisSloupce(QStringLiteral("POCET_RADKU_UDOTR"), QStringLiteral("Počet řádků"));
        }
    }
    // Called outside the block above, when the flag is off again, and also for no row, so that the
    // rows of the previous kind are cleared.
    RefreshDruhyRadku();
}

// The rows of the chosen kind the current row went into.
void TFrameObsahDokov::RefreshDruhyRadku()
{
    try {
        FQueRozpis->Close();
        const QString idDokov = Radek("ID_DOKOV");
        // With the kinds closed or empty, trida stays empty, the lower query remains closed and
        // its caption is cleared.
        const bool druh = FQueDruhy->Active() && !FQueDruhy->IsEmpty();
        const QString trida = druh ? FQueDruhy->FieldByName(QStringLiteral("TRIDA_UDOTR"))->AsString().trimmed() : QString();
        if (!idDokov.isEmpty() && !trida.isEmpty()) {
            FQueRozpis->ParamByName(QStringLiteral("IdDokov"))->SetValue(IdNaCislo(idDokov));
            FQueRozpis->ParamByName(QStringLiteral("TridaObjct"))->SetAsString(trida);
            FQueRozpis->Open();
            FGridRozpis->SetColumnVisible(QStringLiteral("ID_DOKLA"), false);
            FGridRozpis->SetColumnVisible(QStringLiteral("ID_DOKOB"), false);
            FGridRozpis->SetPopisSloupce(QStringLiteral("DAT_VZNIK_OBJCT"), QStringLiteral("Dat.uskut."));
        }
        FLbRozpis->setText(trida.isEmpty() ? QString() : QStringLiteral("Podrobný rozpis řádků pro ") + NazevDruhu(trida));
        // Fulfilment needs an OBDO document and at least one kind to fulfil into.
        FActPlneni->setEnabled(JeDruhDokladu() && druh);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshDruhyRadku"));
    }
}

void TFrameObsahDokov::NastavTitulkyFiltru()
{
    // Puts the current row's recommendation and purpose into the two captions, as in: Pouze účel
    // "X". Without a row the quotation marks are left empty.
    const auto zobrazeni = [this](const char* pole) {
        const TField* field = FQueObsDokov->Active() && !FQueObsDokov->IsEmpty() ? FQueObsDokov->FindField(QLatin1String(pole))
                                                                                 : nullptr;
        return field ? field->DisplayText() : QString();
    };
    const QString doporuceni = QStringLiteral("Pouze s doporučením \"") + zobrazeni("DOPORUCENI_DOKOV") + u'"';
    const QString ucel = QStringLiteral("Pouze účel \"") + zobrazeni("UCEL_DODAVKY_DOKOV") + u'"';
    for (auto [akce, text] : {std::pair{FItmFiltr[int(TFiltrObsahu::Doporuceni)], doporuceni},
                              std::pair{FItmFiltr[int(TFiltrObsahu::Ucel)], ucel}}) {
        akce->setText(text);
        akce->setToolTip(text);
    }
}

// A class's name and a product's class do not change while the frame
// shows: each is asked once.
QString TFrameObsahDokov::NazevDruhu(const QString& trida)
{
    // Remembered in FNazvyDruhu, because moving through the rows asks for the same few classes
    // over and over.
    auto nazev = FNazvyDruhu.constFind(trida);
    if (nazev != FNazvyDruhu.constEnd())
        return *nazev;
    // A class without its accusative is named in the nominative.
    TKSQLConnection* session = DejKSQLConnection();
    QString text = session->DejNazevTridy(trida, 4);
    if (text.isEmpty())
        text = session->DejNazevTridy(trida, 1);
    // An empty name is remembered too, so a class without any name does not lead to a question
    // each time.
    FNazvyDruhu.insert(trida, text);
    return text;
}

QString TFrameObsahDokov::TridaProduktu(const QString& idProduktu)
{
    // Used both for the kinds and for the quick view of the same row, so remembering the answer
    // saves the second question.
    auto trida = FTridyProduktu.constFind(idProduktu);
    if (trida != FTridyProduktu.constEnd())
        return *trida;
    const QString kod = DejKSQLConnection()->DejTriduObjektu(idProduktu);
    FTridyProduktu.insert(idProduktu, kod);
    return kod;
}

// Returns true when the double click was used up by a filter; the caller then opens nothing.
bool TFrameObsahDokov::ActGridDblClick(const QString& pole)
{
    if (FQueObsDokov->Active() && !FQueObsDokov->IsEmpty() &&
        (pole == QLatin1String("DOPORUCENI_DOKOV") || pole == QLatin1String("UCEL_DODAVKY_DOKOV"))) {
        PrepniFiltr(pole);
        return true;
    }
    return false;
}

// Collects the state of the document and the current row, lets DejAkceObsahu decide and applies
// the result to the actions. FAkce is kept, because deleting takes its question from it and the
// popup menu its permissions.
void TFrameObsahDokov::RefreshActRadky()
{
    TStavObsahu s;
    s.Otevreno = FQueObsDokov->Active();
    s.DruhDokladu = JeDruhDokladu();
    s.Vystaven = JeVystaven();
    s.Ukoncena = FDoklad.Ukoncena;
    s.Prazdny = !s.Otevreno || FQueObsDokov->IsEmpty();
    s.RezimStromu = FRezimStromu;
    // Radek gives empty texts for a closed or empty list, so these need no test of their own.
    s.StavRadku = Radek("STAV_OBJED_DOKOV");
    s.UcelRadku = Radek("UCEL_DODAVKY_DOKOV");
    s.MaProdukt = !Radek("ID_PRODU_DOKOV").isEmpty();
    s.DruhObsahu = FQueObsDokov->DruhHlavicky();
    FAkce = DejAkceObsahu(s);
    for (QAction* a : {FActNahoru, FActDolu, FActUlozPoradi})
        a->setVisible(FAkce.PosunViditelne);
    FActView->setEnabled(FAkce.Zobrazit);
    // The read right on the product is asked when the viewer is asked for:
    // moving through the rows asks the server nothing for it.
    const QString produkt = Radek("ID_PRODU_DOKOV");
    // The product id 0 counts as no product, as it does in ActViewProduktExecute.
    FActViewProdukt->setEnabled(FAkce.Zobrazit && !produkt.isEmpty() && produkt != QLatin1String("0"));
    FActTiskPruvodky->setEnabled(!produkt.isEmpty());
    // Visibility and use are separate: a kind of document may show the command while the present
    // row does not allow it.
    FActGenSpotreba->setVisible(FAkce.GenVyrobSpotrebuViditelne);
    FActGenSpotreba->setEnabled(s.Otevreno && FAkce.GenVyrobSpotrebu);
    FActResetStrom->setVisible(FAkce.ResetPodStromViditelne);
    FActResetStrom->setEnabled(s.Otevreno && FAkce.ResetPodStrom);
    // Editing prices in the grid is offered for one class, and once the document is issued.
    const bool cenyGridu = s.Otevreno && FDoklad.KodTridy == QLatin1String("OBDMSMBD") && s.Vystaven;
    // The mode must be left before its switch is hidden, or the other fields would stay locked
    // with nothing visible to unlock them.
    if (!cenyGridu && FActCenyGridu->isChecked())
        PrepniEditaciCenyGridu(false);
    FActCenyGridu->setVisible(cenyGridu);
    FActInsert->setEnabled(FAkce.Vlozit);
    FActEdit->setEnabled(FAkce.Upravit);
    FActDelete->setEnabled(FAkce.Smazat);
    // The decision also supplies the wording, so the caption of the delete command can change with
    // the row.
    FActDelete->setText(FAkce.SmazatTitulek);
    FActDelete->setToolTip(FAkce.SmazatTitulek);
    FActDeleteVse->setEnabled(FAkce.SmazatVse);
    FActDeleteVse->setVisible(FAkce.SmazatVseViditelne);
    FActZeSchranky->setEnabled(FAkce.ZeSchranky);
    FActOddelit->setEnabled(FAkce.Zobrazit);
    // Cloning is offered in the table view and not in the tree; PopMnRadkyPopup narrows it further
    // by the user's rights.
    FActKlonovat->setEnabled(FAkce.Zobrazit && !FRezimStromu);
    FActStrom->setText(FRezimStromu ? QStringLiteral("Přepnout zobrazení obsahu jako tabulku")
                                    : QStringLiteral("Přepnout zobrazení obsahu jako strom"));
    FActStrom->setToolTip(FActStrom->text());
}

// ---- Filters -----------------------------------------------------------------------------------

void TFrameObsahDokov::PrepniFiltr(const QString& pole)
{
    // The filter takes its value from the current row, which is why it has to be read before the
    // filter moves the cursor.
    const TField* field = FQueObsDokov->Active() && !FQueObsDokov->IsEmpty() ? FQueObsDokov->FindField(pole) : nullptr;
    // The raw value goes into the condition and the displayed one into the description the user
    // reads.
    FFiltry.Prepni(pole, field ? field->AsString().trimmed() : QString(), field ? field->DisplayText() : QString());
    NastavFiltr();
}

void TFrameObsahDokov::ZrusFiltry()
{
    FFiltry.Zrus();
    NastavFiltr();
}

// Puts the combined filter on the rows and brings the panel, the check marks and the switch-off
// command in line with FFiltry.
void TFrameObsahDokov::NastavFiltr()
{
    try {
        const QString filtr = FFiltry.Filtr();
        FQueObsDokov->SetFilter(filtr);
        // An empty expression switches the filtering off altogether.
        FQueObsDokov->SetFilteredValue(!filtr.isEmpty());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PrepniFiltr"));
    }
    FLbFiltr->setText(FFiltry.Popis());
    FPnlFiltr->setVisible(FFiltry.JeNejaky());
    // Clicking a checkable action flips its mark by itself, so the marks are set again from the
    // filters really in force.
    for (int i = 0; i < 4; ++i)
        FItmFiltr[i]->setChecked(FFiltry.JeNastaven(TFiltrObsahu(i)));
    FActVypniFiltr->setEnabled(FQueObsDokov->Filtered());
}

// ---- Row order ---------------------------------------------------------------------------------

bool TFrameObsahDokov::PravoZapisu() const
{
    // Asks the server at each call, so a right changed in the meantime is noticed; without a valid
    // document the answer is false and no question is sent.
    const QString id = FDoklad.Id;
    return JePlatneId(id) &&
           DejKSQLConnection()->DejSQLBool(ObsahDokovSql::PravoZapisu, false, {SQLArgId(QStringLiteral("IdObjct"), id)});
}

// Moves the current row one place up (-1) or down (1) by exchanging its order with the neighbour
// it finds there. It needs the right to write and the rows sorted by PoradiRadku; otherwise it
// explains or offers the sorting.
void TFrameObsahDokov::PosunRadek(int smer)
{
    // Keeps a second press of the shortcut from coming in while the first is at work. The matching
    // line stands after the catch, so an error does not leave the frame disabled.
    setEnabled(false);
    try {
        if (!PravoZapisu()) {
            Hlas(TextBezPravaPosunu, FDoklad.Id);
        } else if (FQueObsDokov->Order() != PoradiRadku) {
            if (Zeptej(QStringLiteral("Řádky nelze posouvat, není nastaveno správné setřídění.\r\nNastavit setřídění nyní?"),
                       FDoklad.Id) == 6) {
                // Setting the order is all this branch does; the row itself is moved when the user
                // asks again.
                FQueObsDokov->Close();
                FQueObsDokov->SetOrder(PoradiRadku);
                FQueObsDokov->Open();
            }
        } else {
            // Read before MoveBy, because after it Radek describes the neighbour.
            const TRadekPoradi radek{Radek("ID_DOKOV"), Radek("PORADI_DOKOV").toInt()};
            const QString druh = Radek("DRUH_PRSKA");
            // MoveBy returns how many rows it really moved. 0 means the row is the first or the
            // last, and a sound says so.
            if (FQueObsDokov->MoveBy(smer) == 0) {
                PrehrajZvukUdalosti(6);
            } else if (Radek("DRUH_PRSKA") != druh) {
                // The sort order begins with the kind of product, so exchanging orders across two
                // kinds would not move the row. The cursor goes back to where it was.
                FQueObsDokov->MoveBy(-smer);
                Hlas(QStringLiteral("Řádek nelze dále posunout, řádky lze posouvat\r\npouze v rámci řádků se stejnými "
                                    "druhy produktů."),
                     FDoklad.Id);
            } else {
                // The cursor now stands on the neighbour. Both ids go into one statement with the
                // orders they had, and the list is then reread and the cursor returned to the row
                // being moved.
                const TRadekPoradi soused{Radek("ID_DOKOV"), Radek("PORADI_DOKOV").toInt()};
                DejKSQLConnection()->ProvedSQL(SqlProhozeniPoradi(radek, soused));
                FQueObsDokov->RefreshLocate(PodminkaRadku(radek.IdDokov));
            }
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PosunRadek"));
    }
    setEnabled(true);
}

// Makes the present order on the screen the stored one, whatever the rows are sorted by. It
// collects ids and orders in displayed sequence and leaves the new numbering to NovePoradi.
void TFrameObsahDokov::UlozPoradiZaznamu()
{
    if (!FQueObsDokov->Active())
        return;
    const QString aktualni = Radek("ID_DOKOV");
    // Silences RefreshHlavni during the walk below, which scrolls through each row.
    FUkladaPoradi = true;
    setEnabled(false);
    try {
        std::vector<TRadekPoradi> zobrazene;
        for (FQueObsDokov->First(); !FQueObsDokov->Eof(); FQueObsDokov->Next())
            zobrazene.push_back({Radek("ID_DOKOV"), Radek("PORADI_DOKOV").toInt()});
        UlozPoradi(*DejKSQLConnection(), FDoklad.Id, NovePoradi(zobrazene));
        if (!aktualni.isEmpty())
            FQueObsDokov->RefreshLocate(PodminkaRadku(aktualni));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActUlozPoradiZaznamuExecute"));
    }
    // Must be cleared before the forced refresh at the end, which would otherwise return at once.
    FUkladaPoradi = false;
    setEnabled(true);
    RefreshHlavni(true);
}

// ---- Tree --------------------------------------------------------------------------------------

void TFrameObsahDokov::PrepniTabStrom()
{
    // The mode is changed first, since RefreshActRadky reads it to choose the caption and the
    // permitted actions.
    FRezimStromu = !FRezimStromu;
    if (!FRezimStromu) {
        FStranky->setCurrentWidget(FGridRadky);
        FGridRadky->setFocus();
    } else {
        ZobrazStrom();
    }
    RefreshActRadky();
}

// Shows the current document as a tree, creating the tree on first use. After that it just changes
// its filter and rebuilds it when rows have changed since the last showing.
void TFrameObsahDokov::ZobrazStrom()
{
    const QString id = FDoklad.Id;
    if (!FStrom) {
        FStrom = new TKDBTreeView(FStranky);
        FStrom->setObjectName(QStringLiteral("KDBTreeObsah"));
        // Kept inactive while it is being set up; it is activated further down, once the filter
        // for the document is in place.
        FStrom->SetActive(false);
        FStrom->SetTypStromu(TKTreeNumStr::Ciselny);
        FStrom->SetDataBase(DejKSQLConnection());
        FStrom->SetTableName(QStringLiteral("Qdokov_obs_objvyr"));
        TNastaveni nastaveni;
        // Rows are nested by their own table: a row's ID_MASTER_DOKOV names the ID_DOKOV of the
        // row above it.
        nastaveni.NazevOtec = QStringLiteral("ID_MASTER_DOKOV");
        nastaveni.NazevSyn = QStringLiteral("ID_DOKOV");
        nastaveni.NazevID = QStringLiteral("ID_DOKOV");
        nastaveni.NazevNadpis = QStringLiteral("NAZEV_DOKOV");
        nastaveni.NazevTyp = QStringLiteral("TYP_PRODU_DOKOV");
        nastaveni.NazevJeSlozka = QStringLiteral("SLOZKA_DOKOV");
        nastaveni.NazevPoradi = QStringLiteral("PORADI_DOKOV");
        FStrom->SetNastaveni(nastaveni);
        // The top rows are those without a parent.
        FStrom->SetKorenID(QString());
        FStranky->addWidget(FStrom);
        // Choosing a node moves the rows query to the same row. That is what lets all the actions
        // built on Radek work in the tree as well as in the table.
        connect(FStrom, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* polozka) {
            auto* uzel = dynamic_cast<TKTreeNode*>(polozka);
            if (uzel && !uzel->IdObjektu().isEmpty() && FQueObsDokov->Active())
                FQueObsDokov->Locate(QStringLiteral("ID_DOKOV"), IdNaCislo(uzel->IdObjektu()), {});
        });
        // A tree just made has nothing stale in it, so it goes straight to activation.
        FPrestavitStrom = false;
    }
    // Dragging rows moves them under other rows: only for who may write an
    // unissued document.
    FStrom->SetReadOnly(!(FDoklad.PovoleniStromu == QLatin1Char('D') && !JeVystaven() && PravoZapisu()));
    if (JePlatneId(id))
        FStrom->SetFiltr(FiltrStromu(FDoklad.KodTridy, id));
    // An active tree with changed rows is rebuilt; in the other cases it is switched on, or off
    // when there is no valid document.
    if (FPrestavitStrom && FStrom->Active())
        FStrom->RefreshStrom();
    else
        FStrom->SetActive(JePlatneId(id));
    FPrestavitStrom = false;
    FStranky->setCurrentWidget(FStrom);
    const QString radek = Radek("ID_DOKOV");
    // Carries the table's current row over to the tree, so switching views does not lose the
    // user's place.
    if (!radek.isEmpty())
        FStrom->SelectNodeById(radek);
    FStrom->setFocus();
}

// ---- Row operations ----------------------------------------------------------------------------

void TFrameObsahDokov::VytvorAkceRadku()
{
    // Unlike the helper in the constructor, this one limits shortcuts to the frame and its
    // children, so that F2 or Ctrl+K in another part of the window does not act on the rows.
    const auto akce = [this](const QString& jmeno, const QString& text, auto obsluha) {
        auto* a = new QAction(text, this);
        a->setObjectName(jmeno);
        a->setToolTip(text);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(a, &QAction::triggered, this, obsluha);
        addAction(a);
        return a;
    };
    // The number is the editor's mode handed to ZpracujRadek: 1 shows, 4 inserts and 3 edits a
    // row.
    FActView = akce(QStringLiteral("KActQueViewRadek"), QStringLiteral("Zobrazit řádek"), [this] { ZpracujRadek(1); });
    FActInsert = akce(QStringLiteral("KActQueInsertRadek"), QStringLiteral("Vložit řádek"), [this] { ZpracujRadek(4); });
    FActInsert->setToolTip(QStringLiteral("Vložit řádek ( přidržením Shift vytvoříte \"neproduktový\" řádek )"));
    FActEdit = akce(QStringLiteral("KActQueEditRadek"), QStringLiteral("Editovat řádek"), [this] { ZpracujRadek(3); });
    FActEdit->setShortcut(QKeySequence(Qt::Key_F2));
    FActDelete = akce(QStringLiteral("KActQueDeleteRadek"), QStringLiteral("Smazat položku"),
                      [this] { KActQueDeleteRadekExecute(); });
    FActDeleteVse = akce(QStringLiteral("KActQueDeleteVsechnyRadky"), QStringLiteral("Smazat všechny řádky"),
                         [this] { KActQueDeleteVsechnyRadkyExecute(); });
    // Ctrl is read when the command runs: with it the typed quantity is the part to keep, without
    // it the part to split off.
    FActOddelit = akce(QStringLiteral("ActOddelitMnozstvi"), QStringLiteral("Rozdělit řádek"),
                       [this] { ActOddelitMnozstviExecute(Drzi(Qt::ControlModifier)); });
    FActKlonovat = akce(QStringLiteral("ActKlonovatRadek"), QStringLiteral("Klonovat řádek"),
                        [this] { ActKlonovatRadekExecute(); });
    FActZeSchranky = akce(QStringLiteral("ActRadkyZeSchranky"), QStringLiteral("Vytvořit řádky podle L-Schránky"),
                          [this] { ActRadkyZeSchrankyExecute(); });
    // Ctrl+K over the rows puts the row's product in, not the row.
    FActDoSchranky = akce(QStringLiteral("ActProduktDoSchranky"), QStringLiteral("Produkt řádku do L-Schránky"),
                          [this] { ProduktDoSchranky(false); });
    FActDoSchranky->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    FActDoSchrankyMnoz = akce(QStringLiteral("ActProduktDoSchrankyMnoz"),
                              QStringLiteral("Produkt řádku do L-Schránky se zadaným množstvím"),
                              [this] { ProduktDoSchranky(true); });
    FActDoSchrankyMnoz->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    FActVytvoritPredmety = akce(QStringLiteral("ActVytvoritPredmety"),
                                QStringLiteral("Vytvořit předměty k \"volným\" řádkům"),
                                [this] { ActVytvoritPredmetyExecute(); });
    FActPripojitPredmety = akce(QStringLiteral("ActPripojitPredmety"),
                                QStringLiteral("Připojit předměty ze skladu k \"volným\" řádkům"),
                                [this] { ActPripojitPredmetyExecute(Drzi(Qt::ShiftModifier)); });
    // The search window is called through a replaceable function. It must return true only when
    // the user has confirmed a result, as the caller goes on to use the selection.
    VyberPredmety = [](TKZadostOVyhledavac& zadost) { return OtevriVyhledavac(zadost, true) && zadost.Vysledek(); };
    FActOdpojitPredmet = akce(QStringLiteral("ActOdpojitPredmet"), QStringLiteral("Odpojit předmět od tohoto řádku"),
                              [this] { ActOdpojitPredmetExecute(); });
    FActTiskStitku = akce(QStringLiteral("ActTiskStitku"), QStringLiteral("Tisk produktových štítků"),
                          [this] { ActTiskStitkuExecute(); });
    FActTiskPruvodky = akce(QStringLiteral("ActTiskExpedPruvodky"), QStringLiteral("Tisk expediční průvodky"), [this] {
        TKWQueryTisk dotaz;
        TiskExpedPruvodky(dotaz, true);
    });
    FActGenSpotreba = akce(QStringLiteral("KActQueGenVyrobSpotrebu"), QStringLiteral("Generovat položky výrobní spotřeby"),
                           [this] { KActQueGenVyrobSpotrebuExecute(); });
    FActResetStrom = akce(QStringLiteral("KActQueResetPodStrom"), QStringLiteral("Reset položek v podstromě"),
                          [this] { KActQueResetPodStromExecute(); });
    FActGenProti = akce(QStringLiteral("ActGenRadekProtiObj"), QStringLiteral("Promítnout řádek do obj.dod."),
                        [this] { ActGenRadekProtiObjExecute(); });
    FActUkazProti = akce(QStringLiteral("ActUkazRadekProtiObj"), QStringLiteral("Zobrazit související řádek protější objednávky"),
                         [this] { ActUkazRadekProtiObjExecute(Drzi(Qt::ControlModifier)); });

    FPopMnRadky = new QMenu(this);
    FPopMnRadky->setObjectName(QStringLiteral("PopMnRadky"));
    for (QAction* a : {FActView, FActInsert, FActEdit, FActDelete, FActDeleteVse})
        FPopMnRadky->addAction(a);
    FPopMnRadky->addSeparator();
    for (QAction* a : {FActOddelit, FActKlonovat, FActZeSchranky, FActDoSchranky})
        FPopMnRadky->addAction(a);
    FPopMnRadky->addSeparator();
    FPopMnRadky->addAction(FActGenProti);
    FPopMnRadky->addAction(FActUkazProti);
    FPopMnRadky->addAction(FActVytvoritPredmety);
    FPopMnRadky->addAction(FActPripojitPredmety);
    FPopMnRadky->addAction(FActOdpojitPredmet);
    FPopMnRadky->addSeparator();
    FPopMnRadky->addAction(FActGenSpotreba);
    FPopMnRadky->addAction(FActResetStrom);
    FPopMnRadky->addSeparator();
    FPopMnRadky->addAction(FActTiskStitku);
    FPopMnRadky->addAction(FActTiskPruvodky);
    // Some permissions cost questions to the server, so they are worked out when the menu opens
    // and not at every move between rows.
    connect(FPopMnRadky, &QMenu::aboutToShow, this, [this] { PopMnRadkyPopup(); });
    FGridRadky->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FGridRadky, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& bod) { FPopMnRadky->popup(FGridRadky->viewport()->mapToGlobal(bod)); });
    if (auto* lista = findChild<QToolBar*>(QStringLiteral("KToolBarObsah"))) {
        lista->addSeparator();
        for (QAction* a : {FActInsert, FActEdit, FActDelete})
            lista->addAction(a);
    }
}

// Rereads the rows and returns to the given one; without an id it is a plain refresh. It does
// nothing on a closed list, so it can follow any operation.
void TFrameObsahDokov::ObnovNaRadku(const QString& idDokov)
{
    if (!FQueObsDokov->Active())
        return;
    if (idDokov.isEmpty())
        FQueObsDokov->Refresh();
    else
        FQueObsDokov->RefreshLocate(PodminkaRadku(idDokov));
}

// Works out how rows may be added, for the row editor. For contracts of the classes OBDMSMBD and
// OBDMSMBV the limit comes from fields of the master, for other documents just the two state
// ranges come from the settings.
TKKontrolaLimitu TFrameObsahDokov::LimitDoplneni() const
{
    TKKontrolaLimitu limit;
    const QString kod = FDoklad.KodTridy;
    const QString uroven = kod.startsWith(QLatin1String("OBDMSMBD"))   ? QStringLiteral("SMLBD")
                           : kod.startsWith(QLatin1String("OBDMSMBV")) ? QStringLiteral("SMLBV")
                                                                       : QString();
    if (uroven.isEmpty()) {
        if (TKGlobInfo* gi = FQueObsDokov->GlobInfo) {
            limit.RozsahStavuPolDodav = gi->DejPromennouStr(QStringLiteral("OBPD"), QStringLiteral("DFLT_RSP_OBJ_DODAV"));
            limit.RozsahStavuPolZakaz = gi->DejPromennouStr(QStringLiteral("OBPD"), QStringLiteral("DFLT_RSP_OBJ_ZAKAZ"));
        }
        return limit;
    }
    // Joins the field's name with the suffix of the class: TYP_HR_DOPLN_ and SMLBD give
    // TYP_HR_DOPLN_SMLBD. A closed master or an unknown field gives null, which each use below
    // tests.
    const auto pole = [this, &uroven](const char* jmeno) -> const TField* {
        return FMaster && FMaster->Active() ? FMaster->FindField(QLatin1String(jmeno) + uroven) : nullptr;
    };
    const TField* typ = pole("TYP_HR_DOPLN_");
    // A missing field is taken like the value X, which means that no limit is set up.
    const QString hranice = typ ? typ->AsString().trimmed() : QStringLiteral("X");
    if (hranice == QLatin1String("X"))
        return limit;
    limit.Povolena = true;
    limit.TypHranice = hranice.toInt();
    // Without a date the end keeps the default of the limit structure.
    if (const TField* konec = pole("TS_END_DOPLN_"); konec && !konec->IsNull())
        limit.TsEnd = FromQDateTime(konec->AsDateTime());
    if (const TField* prijem = pole("ROZSAH_POL_PRIJ_"))
        limit.RozsahStavuPolDodav = prijem->AsString().trimmed();
    if (const TField* vydej = pole("ROZSAH_POL_VYD_"))
        limit.RozsahStavuPolZakaz = vydej->AsString().trimmed();
    return limit;
}

// Opens the row editor in the given mode and, if something was saved, renews all that depends on
// the rows. The editor is kept in FEditorRadku between calls.
void TFrameObsahDokov::ZpracujRadek(quint8 rezim)
{
    if (!FMaster || !FQueObsDokov->Active())
        return;
    bool ulozeno = false;
    try {
        TFormRadekDokladuDokov::TOtevreni otevreni;
        otevreni.Limit = LimitDoplneni();
        // A product prepared by the viewer goes into the next new row only.
        if (rezim == 4)
            otevreni.IdProduVstup = std::exchange(FPripravenyProdukt, QString());
        // The editor moves the master while it is open, and the flag makes SetMasterObj ignore
        // those moves.
        FEditorOtevren = true;
        ulozeno = TFormRadekDokladuDokov::Otevri(FEditorRadku, window(), FMaster, FQueObsDokov.get(), rezim, otevreni);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ZpracujRadek"));
    }
    // Stands after the catch so that it is reached on both paths; left on, the frame would stop
    // following the master.
    FEditorOtevren = false;
    if (!ulozeno)
        return;
    // The viewer's other pages show what the rows sum up.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* stranky = qobject_cast<TKPageControl*>(w)) {
            stranky->OznacKObnove(true);
            // Just the nearest page control above the frame is marked.
            break;
        }
    // A saved row may have changed its name or place, so the tree is marked along with the lists.
    FPrestavitStrom = true;
    RefreshHlavni(true);
    RefreshActRadky();
}

// Deletes the current row after a question. The list is reread whether or not it succeeds, since
// after an error the server's state is the one to show.
void TFrameObsahDokov::KActQueDeleteRadekExecute()
{
    // Taken at the start, because the question and the refresh may leave the cursor on another
    // row.
    const QString idRadku = Radek("ID_DOKOV");
    if (!FActDelete->isEnabled() || idRadku.isEmpty())
        return;
    const QString idDokladu = FDoklad.Id;
    // The question comes from FAkce, so its wording suits the row; its %s is replaced by the row's
    // name.
    if (Zeptej(QString(FAkce.SmazatDotaz).replace(QLatin1String("%s"), Radek("NAZEV_DOKOV")), idDokladu) != 6)
        return;
    try {
        {
            // The inner block ends the hourglass before the list is reread, and also when the
            // deletion throws.
            TPresypaciHodiny hodiny;
            SmazRadky(*DejKSQLConnection(), idDokladu, {idRadku});
        }
        FPrestavitStrom = true;
        ObnovNaRadku(idRadku);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueDeleteRadekExecute"));
        ObnovNaRadku(idRadku);
    }
    RefreshActRadky();
}

void TFrameObsahDokov::KActQueDeleteVsechnyRadkyExecute()
{
    // The method can be called without its action, so it checks the permission itself before
    // asking.
    if (!FActDeleteVse->isEnabled() || !FMaster || FQueObsDokov->IsEmpty())
        return;
    if (Zeptej(QStringLiteral("Opravdu smazat všechny řádky tohoto dokladu?"), FDoklad.Id, kve_Stredni) == 6)
        SmazVsechnyRadky();
}

// Deletes the rows the list now holds, under a lock on the document's header. The ids are
// collected first and handed over together; both ways out after locking release the lock and
// switch the controls on again.
void TFrameObsahDokov::SmazVsechnyRadky()
{
    const QString idDokladu = FDoklad.Id;
    // A second session holding the document's lock has been named by the
    // lock service; nothing is deleted then.
    TKZamekHlavicky zamek;
    try {
        // EAbort means that the user has already been told why, so it ends the operation quietly;
        // other errors are reported.
        zamek.Zamkni(FMaster);
    } catch (EAbort&) {
        return;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueDeleteVsechnyRadkyExecute"));
        return;
    }
    std::vector<QString> radky;
    // With the controls disabled AfterScroll does nothing, so the walk does not reread the lower
    // lists for each row.
    FQueObsDokov->DisableControls();
    try {
        TPresypaciHodiny hodiny;
        for (FQueObsDokov->First(); !FQueObsDokov->Eof(); FQueObsDokov->Next())
            radky.push_back(Radek("ID_DOKOV"));
        SmazRadky(*DejKSQLConnection(), idDokladu, radky);
    } catch (std::exception& e) {
        // Lock and controls are released before the error is shown, so neither is held while a
        // message waits for the user.
        zamek.Odemkni(FMaster);
        FQueObsDokov->EnableControls();
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueDeleteVsechnyRadkyExecute"));
        ObnovNaRadku(QString());
        return;
    }
    zamek.Odemkni(FMaster);
    FQueObsDokov->EnableControls();
    FPrestavitStrom = true;
    ObnovNaRadku(QString());
    RefreshActRadky();
}

bool TFrameObsahDokov::SmiRozdelit() const
{
    // Takes the first letter of the row's state. N, O and P allow splitting; an empty state
    // becomes X, which lies outside that range.
    const QString stav = Radek("STAV_OBJED_DOKOV").left(1).toUpper();
    const QChar s = stav.isEmpty() ? QLatin1Char('X') : stav.at(0);
    if (s < QLatin1Char('N') || s > QLatin1Char('P'))
        return false;
    // The right to write the document is enough by itself. The question below is for users without
    // it.
    if (PravoZapisu())
        return true;
    // In two classes the right to a certain activity stands in for the right to write; for the
    // others the activity stays empty and the answer is no.
    const QString kod = FDoklad.KodTridy;
    const QString cinnost = kod == QLatin1String("OBDMSMBZ")   ? QStringLiteral("ZPRACOVANI_EXPEDICE")
                            : kod == QLatin1String("OBDMSMBD") ? QStringLiteral("ZPRACOVANI_PRIJMU")
                                                               : QString();
    return !cinnost.isEmpty() &&
           DejKSQLConnection()->DejSQLBool(OperaceRadkuSql::PravoCinnosti,
                                           false,
                                           {SQLArgId(QStringLiteral("IdObjct"), FDoklad.Id),
                                            SQLArgText(QStringLiteral("Trida"), kod),
                                            SQLArgText(QStringLiteral("Kod"), cinnost)});
}

// Sets up the row menu just before it shows. Beyond RefreshActRadky it asks the server about the
// right to split, the kind of warranty and the counterpart row, which would be too costly at each
// move.
void TFrameObsahDokov::PopMnRadkyPopup()
{
    RefreshActRadky();
    const bool smi = FAkce.Zobrazit && SmiRozdelit();
    // Splitting and cloning share one right; RefreshActRadky has enabled both more loosely and
    // this tightens it.
    FActOddelit->setEnabled(smi);
    FActKlonovat->setEnabled(smi && !FRezimStromu);

    const QString produkt = Radek("ID_PRODU_DOKOV");
    // Stays false when the query fails, so the commands for individual items are then disabled.
    bool individualni = false;
    try {
        individualni = !produkt.isEmpty() &&
                       DejKSQLConnection()
                           ->DejSQLStr(OperaceRadkuSql::TypZaruky, QString(), {SQLArgId(QStringLiteral("IdProdu"), produkt)})
                           .trimmed()
                           .startsWith(QLatin1Char('I'));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PopMnRadkyPopup"));
    }
    // Detaching needs an item on the row and attaching or creating needs none, so for a given row
    // at most one side is enabled.
    FActOdpojitPredmet->setEnabled(individualni && !Radek("ID_PREDM_DOKOV").isEmpty());
    const QString kod = FDoklad.KodTridy;
    FActVytvoritPredmety->setVisible(kod == QLatin1String("OBDODLPR") || kod == QLatin1String("OBDMSMBD"));
    FActVytvoritPredmety->setEnabled(individualni && Radek("ID_PREDM_DOKOV").isEmpty());
    FActPripojitPredmety->setVisible((kod == QLatin1String("OBDODLVY") && !JeVystaven()) || kod == QLatin1String("OBDMSMBZ"));
    FActPripojitPredmety->setEnabled(individualni && Radek("ID_PREDM_DOKOV").isEmpty());

    const TKGlobInfo* gi = FQueObsDokov->GlobInfo;
    FActTiskStitku->setVisible(gi && !gi->BarCodePrintExpPath.isEmpty());
    FActTiskStitku->setEnabled(!Radek("ID_PRODU_DOKOV").isEmpty());

    const int druh = FQueObsDokov->DruhHlavicky();
    const QString ucel = Radek("UCEL_DODAVKY_DOKOV");
    // Both stay false for documents that are neither supplier nor customer orders, and the two
    // counterpart commands are hidden.
    bool viditelny = false;
    bool povoleny = false;
    try {
        if (druh == kdhObjDodavatel && FAkce.Zobrazit) {
            viditelny = ucel == QLatin1String("NS");
            // A row of a supplier order holds the link itself, in ID_MASTER_DOKOV. For a customer
            // order the link lies on the other side, which is why the branch below asks the
            // server.
            povoleny = Radek("ID_MASTER_DOKOV").isEmpty();
            FActGenProti->setText(QStringLiteral("Promítnout řádek do zák.obj."));
            FActGenProti->setToolTip(
                QStringLiteral("Vytvořit odpovídající propojený řádek\r\nv zákaznické objednávce\r\nnebo připojit k existujícímu"));
            FActUkazProti->setText(QStringLiteral("Zobrazit souv.řádek protější zák.obj."));
        } else if (druh == kdhObjOdberatel && FAkce.Zobrazit) {
            viditelny = ucel == QLatin1String("ER") || ucel == QLatin1String("EF");
            povoleny = !DejKSQLConnection()->DejSQLBool(SqlMaProtiRadek, false,
                                                        {SQLArgId(QStringLiteral("IdDokov"), Radek("ID_DOKOV"))});
            FActGenProti->setText(QStringLiteral("Promítnout řádek do obj.dod."));
            FActGenProti->setToolTip(
                QStringLiteral("Vytvořit odpovídající propojený řádek\r\nv objednávce k dodavateli\r\nnebo připojit k existujícímu"));
            FActUkazProti->setText(QStringLiteral("Zobrazit souv.řádek protější dod.obj."));
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PopMnRadkyPopup"));
    }
    // The two commands complement each other: one creates the link while it is missing, the other
    // shows it once it exists.
    FActGenProti->setEnabled(povoleny);
    FActUkazProti->setEnabled(!povoleny);
    FActUkazProti->setVisible(viditelny);
    FActGenProti->setVisible(viditelny && !JeZrusenyRadek(Radek("STAV_OBJED_DOKOV")));
}

// Checks the document and its free rows for the product, then asks how many serial numbers are
// wanted. A result lies between 1 and the number of free rows; a refusal has been explained, and a
// cancelled input is silent, both giving nullopt.
std::optional<int> TFrameObsahDokov::PocetPredmetuKZadani(const QString& idProduktu, bool zeSkladu)
{
    const QString idDokladu = FDoklad.Id;
    const QString veta = SqlPocetVolnychRadku(FDoklad.KodTridy);
    if (veta.isEmpty() || !JeTridaPredmetu(FDoklad.KodTridy, zeSkladu)) {
        Hlas(OperaceRadkuText::NeznamyDoklad, idDokladu);
        return std::nullopt;
    }
    const int volnych = DejKSQLConnection()->DejSQLInt(
        veta, 0, {SQLArgId(QStringLiteral("IdDokladu"), idDokladu), SQLArgId(QStringLiteral("IdProdu"), idProduktu)});
    if (volnych <= 0) {
        Hlas(OperaceRadkuText::ZadneVolneRadky, idDokladu);
        return std::nullopt;
    }
    // Suggests as many as there are free rows. With 5 free, 5 passes, while 0, 6 or a word is
    // refused with a message.
    QString text = QString::number(volnych);
    if (!Zadej(QStringLiteral("Určení počtu"), QStringLiteral("Počet výrobních čísel"), text))
        return std::nullopt;
    const std::optional<int> pocet = CtiPocetKopii(text);
    if (!pocet || *pocet <= 0) {
        Varuj(OperaceRadkuText::NeniCislo, idDokladu);
        return std::nullopt;
    }
    if (*pocet > volnych) {
        Varuj(OperaceRadkuText::ViceNezVolnych, idDokladu);
        return std::nullopt;
    }
    return pocet;
}

// Attaches items picked in the search window to the free rows of the same product, one item to a
// row. vsechny leaves out the filter that narrows the offer to free items.
void TFrameObsahDokov::ActPripojitPredmetyExecute(bool vsechny)
{
    const QString idProduktu = Radek("ID_PRODU_DOKOV");
    const QString idDokladu = FDoklad.Id;
    if (idProduktu.isEmpty() || !FMaster)
        return;
    try {
        // Just the outcome matters here: nullopt means there is nothing to attach to or that the
        // user has stopped.
        if (!PocetPredmetuKZadani(idProduktu, true))
            return;
        TKZadostOVyhledavac zadost(1, 0, QStringLiteral("OBPR"), 1, kzv_VyberObjektu);
        TKSetFilterParams* parametry = zadost.DejFilterParams();
        const qint64 produkt = IdNaCislo(idProduktu);
        // The same value as lower and upper bound asks for exactly this product.
        parametry->NastavParam(kfs_Trida, QStringLiteral("ID_VZOR_PRODUKT"), true, produkt, produkt);
        parametry->NastavParam(kfs_Trida, QStringLiteral("TYP_UMISTENI"), true, QStringLiteral("XX"), QStringLiteral("SK"));
        const QString sklad = FMaster->DejIdSkladu();
        // The search is narrowed to the document's store if it has one; 0 counts as none.
        if (JePlatneId(sklad) && sklad != QLatin1String("0"))
            parametry->NastavParam(kfs_Trida, QStringLiteral("ID_UMISTENI"), true, IdNaCislo(sklad), IdNaCislo(sklad));
        if (!vsechny) {
            TKFilter volne;
            volne.SetVyraz(PodminkaVolnychPredmetu(idProduktu, FMaster->GetUcelDodavky()));
            volne.SetPopis(OperaceRadkuText::PopisVolnychPredmetu);
            zadost.SetFilter(&volne);
        }
        if (!VyberPredmety || !VyberPredmety(zadost))
            return;
        TKDatObjList* vybrane = zadost.DejNalezene();
        // A confirmed window may still come back with nothing chosen.
        if (!vybrane || vybrane->Count() == 0) {
            Hlas(OperaceRadkuText::NicNevybrano, idDokladu);
            return;
        }
        std::vector<QString> volneRadky;
        {
            // The free rows are read into a vector inside their own block, so the reader is gone
            // before the first of them is written to.
            TKCteni radky(DejKSQLConnection(), SqlVolneRadky(FDoklad.KodTridy),
                          {SQLArgId(QStringLiteral("IdDokladu"), idDokladu), SQLArgId(QStringLiteral("IdProdu"), idProduktu)});
            for (TDataSet& d = radky.Data(); !d.Eof(); d.Next())
                volneRadky.push_back(d.FieldByName(QStringLiteral("ID_DOKOV"))->AsString());
        }
        for (int i = 0; i < vybrane->Count(); ++i) {
            // Items and rows are paired by position. With three items and two free rows, the first
            // two are attached and the third ends the loop with VycerpaneRadky(3).
            if (size_t(i) >= volneRadky.size()) {
                Hlas(OperaceRadkuText::VycerpaneRadky(i + 1), idDokladu);
                break;
            }
            const QString predmet = vybrane->Objekt(i)->Id();
            const bool zapsano = ZapisRadky(volneRadky[size_t(i)], QStringLiteral("ActPripojitPredmetyExecute"),
                                            [&predmet](TKWQueryRadekDokov& radek) {
                                                radek.Edit();
                                                radek.FieldByName(QStringLiteral("ID_PREDM_DOKOV"))->SetAsString(predmet);
                                                radek.PostWithoutAsking();
                                            });
            // ZapisRadky has already reported the error, and the remaining items are left alone.
            if (!zapsano)
                break;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPripojitPredmetyExecute"));
    }
    // Reached after errors too, as some rows may have been written before one occurred.
    ObnovNaRadku(Radek("ID_DOKOV"));
}

void TFrameObsahDokov::ActVytvoritPredmetyExecute()
{
    const QString idProduktu = Radek("ID_PRODU_DOKOV");
    const QString idDokladu = FDoklad.Id;
    if (idProduktu.isEmpty() || !FMaster)
        return;
    try {
        const std::optional<int> pocet = PocetPredmetuKZadani(idProduktu, false);
        if (!pocet)
            return;
        // Kept for the frame: the numbers typed for a product stay for it.
        if (!FVyrCis) {
            FVyrCis = std::make_unique<TFormVyrCisCreate>(window());
            FVyrCis->Loaded();
            FDsMaster = std::make_unique<TDataSource>();
        }
        // The form is filled in again when the product differs from the one it holds, so coming
        // back to the same product finds the typed numbers in place.
        if (FVyrCis->DejIdProduktu() != idProduktu) {
            FDsMaster->SetDataSet(FMaster);
            FVyrCis->SetProdukt(idProduktu);
            FVyrCis->SetDoklad(FDsMaster.get());
            FVyrCis->SetPocetCilovy(*pocet);
            FVyrCis->SetCena(Currency::FromDouble(FQueObsDokov->FieldByName(QStringLiteral("CENA_OBJED_DOKOV"))->AsFloat()));
            FVyrCis->SetMena(FMaster->GetMena());
            FVyrCis->SetRezim(1);
        }
        // Rows are reread when the form was confirmed; cancelling leaves the list as it is.
        if (ZobrazFormular(FVyrCis.get(), true) == mrOk)
            ObnovNaRadku(Radek("ID_DOKOV"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActVytvoritPredmetyExecute"));
    }
}

// Removes the item from the row by setting its reference to null, after a question.
void TFrameObsahDokov::ActOdpojitPredmetExecute()
{
    const QString idRadku = Radek("ID_DOKOV");
    // The question is the last condition, so it is not asked when there is nothing to detach.
    if (idRadku.isEmpty() || Radek("ID_PREDM_DOKOV").isEmpty() || !FMaster ||
        Zeptej(OperaceRadkuText::DotazOdpojeniPredmetu, FDoklad.Id) != 6)
        return;
    ZapisRadky(idRadku, QStringLiteral("ActOdpojitPredmetExecute"), [](TKWQueryRadekDokov& radek) {
        radek.Edit();
        radek.FieldByName(QStringLiteral("ID_PREDM_DOKOV"))->Clear();
        radek.PostWithoutAsking();
    });
    ObnovNaRadku(idRadku);
}

// Prints labels for the row's product. The kind of label is looked for first with the document's
// partner and then with the product alone.
void TFrameObsahDokov::ActTiskStitkuExecute()
{
    const QString idProduktu = Radek("ID_PRODU_DOKOV");
    if (idProduktu.isEmpty())
        return;
    try {
        TKDatObjekt produkt;
        produkt.Stabilizuj(idProduktu, QString(), false);
        const TField* akter = FMaster && FMaster->Active() ? FMaster->FindField(QStringLiteral("ID_ACTOR_OBJCT")) : nullptr;
        const QString partner = akter && !akter->IsNull() ? akter->AsString().trimmed() : QString();
        TKSQLConnection* session = DejKSQLConnection();
        QString druh;
        if (JePlatneId(partner))
            druh = session
                       ->DejSQLStr(OperaceRadkuSql::DruhStitkuKontaktu,
                                   QString(),
                                   {SQLArgId(QStringLiteral("IdProdu"), idProduktu), SQLArgId(QStringLiteral("IdPartner"), partner)})
                       .trimmed();
        // Also reached when there is no valid partner, as druh is then still empty. XXXX is
        // treated like no answer.
        if (druh.isEmpty() || druh == QLatin1String("XXXX"))
            druh = session
                       ->DejSQLStr(OperaceRadkuSql::DruhStitkuProduktu,
                                   QString(), {SQLArgId(QStringLiteral("IdProdu"), idProduktu)})
                       .trimmed();
        const double mnozstvi = FQueObsDokov->FieldByName(QStringLiteral("MNOZ_DL_DOKOV"))->AsFloat();
        // The number of labels is the row's quantity rounded to a whole number, so 2.4 gives 2 and
        // 2.5 gives 3.
        TGlobAkce::Current().TiskStitkuProduktu(produkt, JePlatneId(partner) ? partner : QString(), qRound(mnozstvi), druh);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActTiskStitkuExecute"));
    }
}

void TFrameObsahDokov::ActGenRadekProtiObjExecute()
{
    const QString radek = Radek("ID_DOKOV");
    if (radek.isEmpty())
        return;
    try {
        TFormDialogPropojDokovProtiObjed dialog(window());
        dialog.Loaded();
        // Held in a local variable because the dialog gets a bare pointer; the object has to live
        // until the dialog closes.
        const std::unique_ptr<TKDatObjekt> doklad = DokladJakoObjekt();
        dialog.NastavObjednavku(doklad.get());
        dialog.NastavRadek(radek);
        ZobrazFormular(&dialog, true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActGenRadekProtiObjExecute"));
    }
    // Repeated whatever the dialog's result, so a link made in it shows on the row.
    ObnovNaRadku(radek);
}

// Finds the row linked to this one in the opposite order and shows it for reading. With odpojit an
// administrator is offered to cut the link instead.
void TFrameObsahDokov::ActUkazRadekProtiObjExecute(bool odpojit)
{
    const int druh = FQueObsDokov->DruhHlavicky();
    const QString idDokladu = FDoklad.Id;
    if (druh != kdhObjDodavatel && druh != kdhObjOdberatel) {
        Hlas(OperaceRadkuText::MimoObjednavky, idDokladu);
        return;
    }
    const QString radek = Radek("ID_DOKOV");
    try {
        TKSQLConnection* session = DejKSQLConnection();
        // The link is stored on the supplier's side: from there it is read off the row, from the
        // customer's side it has to be searched for.
        const QString protiRadek =
            druh == kdhObjDodavatel
                ? Radek("ID_MASTER_DOKOV")
                : session->DejSQLStr(SqlProtiRadekZakaznika, QString(), {SQLArgId(QStringLiteral("IdDokov"), radek)}).trimmed();
        if (protiRadek.isEmpty()) {
            Hlas(OperaceRadkuText::BezProtiRadku, idDokladu);
            return;
        }
        const QString protiObj =
            session->DejSQLStr(ObsahDokovSql::ProtiObjZakaznik, QString(), {SQLArgId(QStringLiteral("IdDokov"), protiRadek)})
                .trimmed();
        // An agreed detachment ends the method. After a refusal for lack of rights, or a No to the
        // question, it goes on and shows the counterpart as usual.
        if (odpojit) {
            const TKUserLumra* user = UzivatelObsahu();
            if (!user || !user->GetTopAdmin()) {
                Hlas(OperaceRadkuText::OdpojujeAdministrator, idDokladu);
            } else if (druh != kdhObjDodavatel) {
                Hlas(OperaceRadkuText::OdpojeniMimoDodavatele, idDokladu);
            } else if (Zeptej(OperaceRadkuText::DotazOdpojeni, idDokladu) == 6) {
                session->ProvedSQL(OperaceRadkuSql::Odpoj,
                                   {SQLArgId(QStringLiteral("IdDokov"), radek)});
                // Refreshes just while the list is browsing, so that an edit in progress is not
                // disturbed.
                if (FQueObsDokov->State() == TDataSetState::dsBrowse)
                    ObnovNaRadku(radek);
                return;
            }
        }
        if (!FQueProtiObj) {
            FQueProtiObj = std::make_unique<TKWQueryTridaDodavka>();
            FQueProtiObj->SetConnection(session);
        }
        FQueProtiObj->Close();
        // The class is the opposite of this document's: from a supplier order it opens a customer
        // one, and the other way round.
        FQueProtiObj->SetKodTridy(druh == kdhObjDodavatel ? QStringLiteral("OBDMSMBZ") : QStringLiteral("OBDMSMBD"));
        FQueProtiObj->SetIdObjektu(protiObj);
        FQueProtiObj->Open();
        TFormRadekDokladuDokov::TOtevreni otevreni;
        // The row opens in mode 1, as FActView does, and with the editor's actions not allowed.
        otevreni.PovolitAkce = false;
        TFormRadekDokladuDokov::Otevri(window(), FQueProtiObj.get(), nullptr, 1, protiRadek, otevreni);
        FQueProtiObj->Close();
    } catch (std::exception& e) {
        // The query is a member and would stay open after an error; it may also not exist yet if
        // the error came earlier.
        if (FQueProtiObj)
            FQueProtiObj->Close();
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActUkazRadekProtiObjExecute"));
    }
}

// Splits the row in two by a typed quantity through a stored procedure. ponechat changes the
// meaning of the number from the part to split off to the part that stays.
void TFrameObsahDokov::ActOddelitMnozstviExecute(bool ponechat)
{
    const QString idRadku = Radek("ID_DOKOV");
    if (idRadku.isEmpty())
        return;
    QString text = QStringLiteral("0");
    if (!Zadej(QStringLiteral("Rozdělení řádku"), ponechat ? QStringLiteral("Ponechat zbytek") : QStringLiteral("Oddělit množství"),
               text))
        return;
    try {
        const std::optional<double> zadane = CtiMnozstvi(text);
        // Thrown so that a bad number is reported by the same catch as a failure on the server.
        if (!zadane)
            throw ExceptLumravia(OperaceRadkuText::NeplatneCislo(text));
        // Turns the typed number into the quantity to split off, whichever way it was meant, so
        // the procedure needs a single parameter for it.
        const double oddelit =
            OddelovaneMnozstvi(*zadane, FQueObsDokov->FieldByName(QStringLiteral("MNOZ_DL_DOKOV"))->AsFloat(), ponechat);
        TKSQLQuovaStoredProc* proc = DejKSQLConnection()->StProcPomocny();
        proc->SetProcName(QStringLiteral("Rozdel_Radek_DOKOV"));
        proc->ParamByName(QStringLiteral("IdRadkuPuv"))->SetValue(IdNaCislo(idRadku));
        proc->ParamByName(QStringLiteral("MnozOddel"))->SetValue(oddelit);
        proc->Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActOddelitMnozstviExecute"));
    }
    // Shown as the server left it, so that a second split works on the new
    // quantity.
    FPrestavitStrom = true;
    ObnovNaRadku(idRadku);
}

// Has the server copy the row a given number of times; larger numbers need a confirmation.
void TFrameObsahDokov::ActKlonovatRadekExecute()
{
    const QString idRadku = Radek("ID_DOKOV");
    if (idRadku.isEmpty())
        return;
    QString text = QStringLiteral("1");
    if (!Zadej(QStringLiteral("Zadání počtu kopií (klonovaných řádků)"), QStringLiteral("Počet kopií (klonů):"), text))
        return;
    const std::optional<int> pocet = CtiPocetKopii(text);
    // A text that is no number ends the command with a warning, without asking again.
    if (!pocet) {
        Varuj(OperaceRadkuText::NeniCislo, FDoklad.Id);
        return;
    }
    // Up to MaxKopiiBezDotazu copies are made straight away. Above it the user must agree, as a
    // slip of the keyboard could create a great many rows.
    if (*pocet > MaxKopiiBezDotazu && Zeptej(DotazKlonovani(*pocet, Radek("NAZEV_DOKOV")), FDoklad.Id) != 6)
        return;
    try {
        DejKSQLConnection()->ProvedSQL(OperaceRadkuSql::Klonuj,
                                       {SQLArgId(QStringLiteral("IdDokov"), idRadku), SQLArgInt(QStringLiteral("Pocet"), *pocet)});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActKlonovatRadekExecute"));
    }
    FPrestavitStrom = true;
    ObnovNaRadku(idRadku);
}

namespace {

// Null when the global information is not a TKGlobInfo; both users of the basket test for it.
TKDatObjList* Schranka()
{
    auto* globInfo = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    return globInfo ? globInfo->DejObjBasket() : nullptr;
}

// The quantity typed for the basket; nothing when the user cancels. A text
// that is no number is said so and asked again.
std::optional<double> ZadejMnozstviProSchranku(double vychozi)
{
    // Declared outside the loop, so the same text variable serves each attempt and is not reset to
    // the suggestion after a mistake.
    QString text = TextMnozstvi(vychozi);
    for (;;) {
        if (!Zadej(QStringLiteral("Množství pro zápis do cíle"), QStringLiteral("Zadejte množství"), text))
            return std::nullopt;
        if (const std::optional<double> mnozstvi = CtiMnozstvi(text))
            return mnozstvi;
        Varuj(OperaceRadkuText::NeplatneCislo(text), QString());
    }
}

} // namespace

// Runs one write over a rows query of its own, so the displayed list is neither moved nor put into
// edit mode. zapis does the changes; any error is reported under the name in rutina and gives
// false.
bool TFrameObsahDokov::ZapisRadky(const QString& idRadku, const QString& rutina,
                                  const std::function<void(TKWQueryRadekDokov&)>& zapis)
{
    TDataSource zdroj;
    zdroj.SetDataSet(FMaster);
    TKWQueryRadekDokov radek;
    bool zapsano = true;
    try {
        radek.SetConnection(DejKSQLConnection());
        radek.SetDsMasterObj(&zdroj);
        // An id narrows the query to the one row to be changed. Callers that insert new rows pass
        // an empty one.
        if (!idRadku.isEmpty())
            radek.SetIdRadku(idRadku);
        radek.Open();
        zapis(radek);
    } catch (std::exception& e) {
        // Drops a half-written row before the error is shown, so that closing the query does not
        // meet an unfinished edit.
        if (radek.Active() && radek.State() != TDataSetState::dsBrowse)
            radek.Cancel();
        ZpracujVyjimku(e, nullptr, rutina);
        zapsano = false;
    }
    radek.Close();
    return zapsano;
}

// Creates one row for each product in the basket; objects of other classes are passed over.
void TFrameObsahDokov::ActRadkyZeSchrankyExecute()
{
    TKDatObjList* kos = Schranka();
    std::vector<const TKBaseDatObjekt*> produkty;
    // A missing basket ends the loop at once and leads to the same message as a basket without
    // products.
    for (int i = 0; kos && i < kos->Count(); ++i)
        if (const TKBaseDatObjekt* o = kos->Objekt(i); o && o->KodTridy().startsWith(QLatin1String("OBPD")))
            produkty.push_back(o);
    const QString idDokladu = FDoklad.Id;
    if (produkty.empty()) {
        Hlas(OperaceRadkuText::ZadneProdukty, idDokladu);
        return;
    }
    if (!FMaster || Zeptej(OperaceRadkuText::DotazZeSchranky(int(produkty.size())), idDokladu) != 6)
        return;
    // All the rows are inserted over one opened query. An error leaves the loop at the product
    // that caused it, and the list is reread afterwards either way.
    ZapisRadky(QString(), QStringLiteral("ActRadkyZeSchrankyExecute"), [&produkty](TKWQueryRadekDokov& radek) {
        for (const TKBaseDatObjekt* produkt : produkty) {
            radek.Insert();
            radek.FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(produkt->Nazev());
            radek.FieldByName(QStringLiteral("ID_PRODU_DOKOV"))->SetAsString(produkt->Id());
            radek.FieldByName(QStringLiteral("MNOZ_DL_DOKOV"))->SetAsFloat(produkt->Realne());
            // Written by the program: nothing to ask the user about.
            radek.PostWithoutAsking();
        }
    });
    FPrestavitStrom = true;
    ObnovNaRadku(Radek("ID_DOKOV"));
}

// Puts the row's product into the basket or changes what is there. zadat asks the user for a
// quantity. When the product is already in the basket, a dialog decides between the possible
// steps.
void TFrameObsahDokov::ProduktDoSchranky(bool zadat)
{
    const QString idProduktu = Radek("ID_PRODU_DOKOV");
    if (!FQueObsDokov->Active() || FQueObsDokov->IsEmpty())
        return;
    if (idProduktu.isEmpty()) {
        Varuj(OperaceRadkuText::BezProduktu, FDoklad.Id);
        return;
    }
    TKDatObjList* kos = Schranka();
    if (!kos)
        return;
    try {
        const double mnozRadku = FQueObsDokov->FieldByName(QStringLiteral("MNOZ_DL_DOKOV"))->AsFloat();
        TKBaseDatObjekt* vKosi = kos->DejObjekt(idProduktu);
        // The choice for a product not in the basket; it is replaced below when the product is
        // found there.
        QChar volba = VolbaBezProduktu(zadat);
        if (vKosi) {
            TKRadioButtonDialog dialog;
            dialog.SetTitle(QStringLiteral("Volba postupu"));
            dialog.SetRadioGroupTitle(QStringLiteral("Napozicovaný produkt v L-Schránce"));
            dialog.SetItems(VolbySchranky(zadat, mnozRadku, vKosi->Realne()));
            dialog.SetSelectedItem(QStringLiteral("P"));
            // The dialog may be closed without a choice, which is then read as P.
            dialog.SetPovinnyVyber(false);
            dialog.PozicujNadForm(window());
            const QString vybrano = dialog.Execute() ? dialog.SelectedItem() : QString();
            volba = vybrano.isEmpty() ? QLatin1Char('P') : vybrano.at(0);
        }
        double zadane = 0;
        if (VolbaChceMnozstvi(volba)) {
            const std::optional<double> mnozstvi = ZadejMnozstviProSchranku(mnozRadku);
            if (mnozstvi)
                zadane = *mnozstvi;
            else
                volba = QLatin1Char('P');
        }
        const int pred = kos->Count();
        // Turns the letter and the quantities into one of four changes. Zmenit below uses vKosi
        // without a test, so it must not be returned for a product missing from the basket, which
        // is passed in here with quantity 0.
        const TZmenaSchranky zmena = ZmenaSchranky(volba, mnozRadku, vKosi ? vKosi->Realne() : 0, zadane);
        switch (zmena.Druh) {
        case TZmenaSchranky::Pridat: {
            TKDatObjekt produkt;
            produkt.Stabilizuj(idProduktu, QString(), false);
            produkt.SetRealne(zmena.Mnozstvi);
            kos->PridejObjekt(produkt, false);
            break;
        }
        case TZmenaSchranky::Zmenit:
            vKosi->SetRealne(zmena.Mnozstvi);
            break;
        case TZmenaSchranky::Odebrat:
            kos->OdeberPodleId(idProduktu);
            break;
        case TZmenaSchranky::Nic:
            break;
        }
        // The sound marks a product added or removed; a changed quantity leaves the count, and so
        // the silence, as it was.
        if (kos->Count() != pred)
            PrehrajZvukUdalosti(ZvukVychozi);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ProduktDoSchranky"));
    }
}

// ---- Quick view and product ------------------------------------------------------------------

void TFrameObsahDokov::showEvent(QShowEvent* udalost)
{
    // The first showing prepares the quick view; later ones just catch up on lists that were put
    // off while the frame was hidden.
    QWidget::showEvent(udalost);
    if (FZobrazen) {
        // Queued, and the visibility is tested once more when it runs, because the frame may be
        // hidden again by then.
        if (FDruhyCekaji)
            QMetaObject::invokeMethod(
                this, [this] { if (DolniSeznamyVidet()) NactiCekajiciDruhy(); }, Qt::QueuedConnection);
        return;
    }
    // The quick view is made and filled from the event loop, beside the
    // paint the showing asked for: opening the rows (the grid or the tree)
    // waits for neither its widgets nor its reads.
    FZobrazen = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // From here on DolniSeznamyVidet can be true, so until this point no list below the
            // rows is read on its own account.
            FNahledPovolen = true;
            ObnovNahled();
            if (DolniSeznamyVidet())
                NactiCekajiciDruhy();
        },
        Qt::QueuedConnection);
}

// Wraps the loaded document for calls that need an object. Without a document the object is empty,
// not null.
std::unique_ptr<TKDatObjekt> TFrameObsahDokov::DokladJakoObjekt() const
{
    auto doklad = std::make_unique<TKDatObjekt>();
    if (!FDoklad.Id.isEmpty())
        doklad->Stabilizuj(FDoklad.Id, FDoklad.KodTridy, false);
    return doklad;
}

// Creates the quick view once. Its page changes lead back to ObnovNahled, so a page is filled when
// the user turns to it.
void TFrameObsahDokov::VytvorNahled()
{
    if (FNahled)
        return;
    // Shares the data source of the rows, and so follows the same current row as the grid.
    FNahled = new TNahledRadkuDokov(FDsRadky.get(), FActView, FActUkazProti, FDelicNahledu);
    connect(FNahled, &QTabWidget::currentChanged, this, [this] { ObnovNahled(); });
    // A child made after its splitter showed stays hidden unless told, and
    // the splitter, laid out for the grid alone, would leave it no width.
    FNahled->show();
    FDelicNahledu->setCollapsible(FDelicNahledu->indexOf(FNahled), false);
    // The grid gives up the width of the quick view but keeps at least one pixel, should the
    // splitter have no width yet.
    FDelicNahledu->setSizes({qMax(1, FDelicNahledu->width() - SirkaNahledu), SirkaNahledu});
}

// Fills the quick view for the current row. It does nothing while the view is switched off or
// before the first showing, which also puts off its creation.
void TFrameObsahDokov::ObnovNahled()
{
    if (!FNahledViditelny || !FNahledPovolen)
        return;
    VytvorNahled();
    TNahledDokladu doklad;
    doklad.KodTridy = FDoklad.KodTridy;
    doklad.IdSkladu = FMaster && FMaster->Active() ? FMaster->DejIdSkladu() : QString();
    // The quick view expects an empty id where there is no store, not 0.
    if (doklad.IdSkladu == QLatin1String("0"))
        doklad.IdSkladu.clear();
    if (TKGlobInfo* gi = FQueObsDokov->GlobInfo)
        doklad.EvidencePredmetu = gi->DejPromennouBool(QStringLiteral("OBSU"), QStringLiteral("PODPORA_EVID_PREDM"), false);
    const QString produkt = Radek("ID_PRODU_DOKOV");
    try {
        // Usually answered from memory, as NactiDruhy has asked for the same product. A failure is
        // reported and the view is filled without the class.
        doklad.TridaProduktu = produkt.isEmpty() ? QString() : TridaProduktu(produkt);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshHlavni"));
    }
    FNahled->Obnov(doklad);
}

// Serves the action and calls from code alike; the mark is therefore set here, which does not
// trigger the action again.
void TFrameObsahDokov::KXItemPanelDetailVisibleClick(bool viditelny)
{
    FNahledViditelny = viditelny;
    FActNahled->setChecked(viditelny);
    if (FNahled)
        FNahled->setVisible(viditelny);
    if (FQueObsDokov->Active())
        NastavSloupce();
    ObnovNahled();
}

// Looks the object up by its id and opens the main window's viewer. An id that cannot be resolved
// ends quietly, while an error is reported.
void TFrameObsahDokov::OtevriObjekt(const QString& id)
{
    TKDatObjekt objekt;
    try {
        if (!objekt.Stabilizuj(id, QString(), true))
            return;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActGridDblClick"));
        return;
    }
    DejHlavniOkno().ProhlObjct(objekt, window());
}

// The right to read is checked here, at the moment of asking, because the action is enabled by the
// mere presence of a product.
void TFrameObsahDokov::ActViewProduktExecute()
{
    const QString produkt = Radek("ID_PRODU_DOKOV");
    if (!JePlatneId(produkt) || produkt == QLatin1String("0"))
        return;
    try {
        if (!DejKSQLConnection()->DejSQLBool(ObsahDokovSql::PravoCteni, false, {SQLArgId(QStringLiteral("IdObjct"), produkt)})) {
            Hlas(QStringLiteral("Nemáte právo číst produkt tohoto řádku."), FDoklad.Id);
            return;
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("RefreshActRadky"));
        return;
    }
    OtevriObjekt(produkt);
}

void TFrameObsahDokov::ActUlozPoradiSloupcuExecute()
{
    // Stores the layout at once, without waiting for UlozFormProperty; without settings there is
    // nowhere to store it.
    if (FIni)
        UlozColumnsCfg(*FGridRadky, FIni, SekceSloupcu, false);
}

// ---- Fulfilment ------------------------------------------------------------------------------

void TFrameObsahDokov::ActPlneniDokladuExecute()
{
    // A double click in the kinds comes here without passing the action, so its state is tested.
    // Enabled also means that the kinds are open and not empty, which the next line relies on.
    if (!FActPlneni->isEnabled())
        return;
    const QString trida = FQueDruhy->FieldByName(QStringLiteral("TRIDA_UDOTR"))->AsString().trimmed();
    try {
        // The login's own activity brings its caption and rights.
        std::unique_ptr<TKActCinnost> cinnost;
        for (TKActCinnost* registrovana : DejSeznamCinnosti().Cinnosti())
            if (registrovana->KodCinnosti() == QLatin1String("PLNENI_DO_DOKLADU")) {
                // Works on an instance of its own, so the registered activity does not keep this
                // document.
                cinnost.reset(registrovana->NovaInstance(nullptr));
                break;
            }
        // Without a registered activity the built-in one for fulfilling into a document is used.
        if (!cinnost)
            cinnost = std::make_unique<TKActCinnostZapisDavka>(TKActCinnostZapisDavka::TDruh::PlneniDo);
        const std::unique_ptr<TKDatObjekt> doklad = DokladJakoObjekt();
        cinnost->SetAktObjekt(doklad.get());
        // The rights are judged for the source document alone; the target comes in after they have
        // been confirmed.
        cinnost->SetAktProtiObj(nullptr);
        if (!cinnost->GetEnabledPrava()) {
            Varuj(QStringLiteral("Nemáte právo na činnost ") + cinnost->Caption(), FDoklad.Id);
            return;
        }
        // The target has a class but no id: it says which kind of document to fulfil, and not
        // which one.
        TKDatObjekt cil;
        cil.SetKodTridy(trida);
        cinnost->SetAktProtiObj(&cil);
        if (cinnost->ExecuteCinnost())
            ObnovNaRadku(Radek("ID_DOKOV"));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActPlneniDokladuExecute"));
    }
}

// ---- Expedition note -------------------------------------------------------------------------

quint8 TFrameObsahDokov::TiskExpedPruvodky(TKWQueryTisk& dotaz, bool zobrazitDialog)
{
    // Prints the expedition note for the row's product and returns the result of the print, or 0
    // when there was no product or the print failed.
    const QString produkt = Radek("ID_PRODU_DOKOV");
    if (produkt.isEmpty()) {
        Hlas(QStringLiteral("Řádek nepředstavuje produkt, nelze tisknout průvodku"), FDoklad.Id);
        return 0;
    }
    try {
        dotaz.SetConnection(DejKSQLConnection());
        dotaz.SetIdDefPrint(QStringLiteral("504538"));
        // The product is the printed object, and the document goes along as a numeric parameter.
        dotaz.SetPrnID(produkt);
        dotaz.SetPrn(QStringLiteral("PrnBigInt1"), FDoklad.Id.toLongLong());
        return dotaz.Tiskni(nullptr, true, QString(), nullptr, zobrazitDialog);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActTiskExpedPruvodkyExecute"));
        return 0;
    }
}

// ---- Price mode ------------------------------------------------------------------------------

void TFrameObsahDokov::PrepniEditaciCenyGridu(bool zapnout)
{
    // Switches editing in the grid on or off. It may be called again while on: the old locks are
    // undone first and then set on the present fields, which is what AfterOpen needs.
    FActCenyGridu->setChecked(zapnout);
    // By name: reading the rows again makes their fields anew.
    for (const QString& jmeno : std::as_const(FZamcenaPole))
        if (TField* pole = FQueObsDokov->Active() ? FQueObsDokov->FindField(jmeno) : nullptr)
            pole->SetReadOnly(false);
    FZamcenaPole.clear();
    if (zapnout && FQueObsDokov->Active())
        for (TField* pole : FQueObsDokov->Fields())
            if (!pole->ReadOnly() && pole->FieldName() != QLatin1String("CENA_OBJED_DOKOV")) {
                pole->SetReadOnly(true);
                FZamcenaPole << pole->FieldName();
            }
    // With the mode on, typing in a cell starts an edit straight away; BeforeEdit then decides
    // whether the row allows it.
    FDsRadky->SetAutoEdit(zapnout);
    FGridRadky->Model()->SetEditInPlace(zapnout);
    FGridRadky->setEditTriggers(zapnout ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                              QAbstractItemView::AnyKeyPressed
                                        : QAbstractItemView::NoEditTriggers);
}

// ---- Production consumption ------------------------------------------------------------------

void TFrameObsahDokov::KActQueGenVyrobSpotrebuExecute()
{
    // Has the server generate the consumption rows for the current production row. The purpose
    // must be VS, and the user has to agree.
    const QString radek = Radek("ID_DOKOV");
    const QString idDokladu = FDoklad.Id;
    if (radek.isEmpty())
        return;
    if (Radek("UCEL_DODAVKY_DOKOV") != QLatin1String("VS")) {
        Hlas(OperaceRadkuText::NeniVyrobaNaSklad(Radek("NAZEV_DOKOV")), idDokladu);
        return;
    }
    if (Zeptej(OperaceRadkuText::DotazSpotreby(Radek("NAZEV_DOKOV")), idDokladu) != 6)
        return;
    try {
        TKSQLQuovaStoredProc* proc = DejKSQLConnection()->StProcPomocny();
        {
            TPresypaciHodiny hodiny;
            // The parameters are looked up by name after the procedure has been chosen, as they
            // belong to it.
            proc->SetProcName(QStringLiteral("Delej_Dokov_Spotrebu_Obj_vyr"));
            proc->ParamByName(QStringLiteral("IdObjVyr"))->SetValue(IdNaCislo(idDokladu));
            proc->ParamByName(QStringLiteral("IdDokov"))->SetValue(IdNaCislo(radek));
            // The three counters are results; clearing them removes values left by an earlier use
            // of the shared helper procedure.
            for (const char* jmeno : {"NumOfIns", "NumOfDel", "NumOfUpd"})
                proc->ParamByName(QLatin1String(jmeno))->Clear();
            proc->Execute();
        }
        const auto pocet = [proc](const char* jmeno) { return proc->ParamByName(QLatin1String(jmeno))->AsInteger(); };
        FPrestavitStrom = true;
        ObnovNaRadku(radek);
        Hlas(OperaceRadkuText::VysledekSpotreby(pocet("NumOfIns"), pocet("NumOfDel"), pocet("NumOfUpd")), idDokladu);
    } catch (std::exception& e) {
        // The list is reread here as well, so the user sees what the server holds after the
        // failure.
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueGenVyrobSpotrebuExecute"));
        ObnovNaRadku(radek);
    }
}

// Resets the rows directly below the current one. It needs a product, the tree view and at least
// one row below, and each missing condition has its own message; these ways out leave the list
// untouched.
void TFrameObsahDokov::KActQueResetPodStromExecute()
{
    const QString radek = Radek("ID_DOKOV");
    const QString idDokladu = FDoklad.Id;
    if (radek.isEmpty())
        return;
    try {
        TKSQLConnection* session = DejKSQLConnection();
        if (Radek("ID_PRODU_DOKOV").isEmpty()) {
            Hlas(OperaceRadkuText::ResetBezProduktu, idDokladu);
            return;
        }
        if (!FRezimStromu) {
            Hlas(OperaceRadkuText::ResetMimoStrom, idDokladu);
            return;
        }
        if (session->DejSQLInt64(OperaceRadkuSql::PocetPodradku, 0,
                                 {SQLArgId(QStringLiteral("IdObj"), idDokladu), SQLArgId(QStringLiteral("IdDokov"), radek)}) <= 0) {
            Hlas(OperaceRadkuText::ResetBezVetveni, idDokladu);
            return;
        }
        TKRadioButtonDialog volba;
        volba.SetTitle(QStringLiteral("Volba rozsahu akce"));
        volba.SetRadioGroupTitle(OperaceRadkuText::TextVolbyResetu(Radek("NAZEV_DOKOV")));
        volba.SetItems(OperaceRadkuText::VolbyResetu());
        // U is preselected. The answer P asks for the wider reset, and anything else limits it to
        // the purpose of delivery.
        volba.SetSelectedItem(QStringLiteral("U"));
        volba.PozicujNadForm(window());
        if (!volba.Execute())
            return;
        const bool pouzeUcel = volba.SelectedItem() != QLatin1String("P");
        TKSQLQuovaStoredProc* proc = session->StProcPomocny();
        {
            TPresypaciHodiny hodiny;
            proc->SetProcName(QStringLiteral("Delej_Dokov_Spotrebu_One_Level"));
            // The row's product, purpose and quantity are read from the current row at this point,
            // so the cursor must not have moved since the checks.
            proc->ParamByName(QStringLiteral("IdObjedVyrob"))->SetValue(IdNaCislo(idDokladu));
            proc->ParamByName(QStringLiteral("IdDokov"))->SetValue(IdNaCislo(radek));
            proc->ParamByName(QStringLiteral("IdVyrobku"))->SetValue(IdNaCislo(Radek("ID_PRODU_DOKOV")));
            proc->ParamByName(QStringLiteral("UcelDodavMaster"))->SetAsString(Radek("UCEL_DODAVKY_DOKOV"));
            proc->ParamByName(QStringLiteral("PouzeResetUcelDod"))->SetAsBoolean(pouzeUcel);
            proc->ParamByName(QStringLiteral("MnozObjed"))->SetAsFloat(FQueObsDokov->FieldByName(QStringLiteral("MNOZ_DL_DOKOV"))->AsFloat());
            // The counters start from 0 here and are read back after the run for the closing
            // message.
            for (const char* jmeno : {"NumOfUpd", "NumOfDel", "NumOfIns"})
                proc->ParamByName(QLatin1String(jmeno))->SetAsInteger(0);
            proc->Execute();
        }
        const auto pocet = [proc](const char* jmeno) { return proc->ParamByName(QLatin1String(jmeno))->AsInteger(); };
        Hlas(OperaceRadkuText::VysledekResetu(pouzeUcel, pocet("NumOfUpd"), pocet("NumOfIns"), pocet("NumOfDel")),
             idDokladu);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueResetPodStrom"));
    }
    // Reached after a finished run and after an error alike, so the tree and the list show the
    // state on the server.
    FPrestavitStrom = true;
    ObnovNaRadku(radek);
}
