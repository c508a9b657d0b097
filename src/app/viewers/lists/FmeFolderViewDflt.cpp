/*
 * Shows the objects of one folder in a grid, with a class choice and a link urgency choice under
 * it and two panels for the quick view. ZobrazSlozku turns a tree node into either a folder with a
 * link type or a context filter, puts it on the single query behind DsSeznam and opens or
 * refreshes the list. Row changes come back through the query's AfterScroll and the data source's
 * OnDataChange, which compare row keys before the base refreshes its commands. Commands on marked
 * rows first collect objects or links through ProjdiVybrane and only then open a dialog or change
 * the database. The column layout belongs to the folder, while the user's sort travels from folder
 * to folder.
 */
#include "app/viewers/lists/FmeFolderViewDflt.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KHromadnaAkce.h"
#include "nonvisual/model/KObjektoveOperace.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKMemIniData.h"
#include "nonvisual/model/TKTypyVazeb.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "nonvisual/model/TKVazbyList.h"
#include "platform/UserInteraction.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TBasicAction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboTreeView.h"
#include "visual/controls/KListaOrezana.h"
#include "visual/dialogs/FrmDialogAkceHromadna.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/forms/TKForm.h"
#include "visual/grid/KRozlozeniSloupcu.h"
#include "visual/grid/TKFolderNamePanel.h"
#include "visual/grid/TKcxGrid.h"
#include "visual/report/FrmDialogTiskDavkovy.h"
#include "visual/report/TiskMrizky.h"
#include "visual/report/TiskStitku.h"
#include "visual/trees/TKTreeNode.h"
#include "visual/trees/TKTreeVsechnyTridy.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QStyleOptionViewItem>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

// KActQueObnovitExecute restores an object only through a link of this type, and the popup offers
// the command only when the list is bound to it.
constexpr int TypVazbyKos = 177;
// ZobrazSlozku replaces this type by the next one when the folder's class is OBSUDL, so such a
// list is never bound to 140.
constexpr int TypVazbyDistribuce = 140;
constexpr int TypVazbyDistribuceZasilek = 181;
// A consignment's links to its addressee and to its distribution list.
constexpr int TypVazbyZasilkyUzivateli = 4;
constexpr int TypVazbyZasilkySeznamu = 5;
// A stage with this id gets no deadline colour in BarvaTerminu, however old its date is.
constexpr qint64 PosledniEtapa = 999999999;
// The system user whose mailboxes the "Uživatelé" node shows.
const QString IdSystemovehoUzivatele = QStringLiteral("111");

TDbZakl& DbZakl()
{
    return TDbZakl::Current();
}

// Links of these two types are ended differently: OdpojVybrane writes the end of their validity
// itself, and only when LzeUkoncitZasilky allows it. LzeVkladat refuses new objects for both.
bool JeZasilkova(int typVazby)
{
    return typVazby == TypVazbyZasilkyUzivateli || typVazby == TypVazbyZasilkySeznamu;
}

// For these node kinds ZobrazSlozku never skips a repeated selection, and only for them can the
// "Uživatelé" node stand for the system user.
bool JePostovniDruh(quint8 druh)
{
    return druh == 7 || druh == 8 || druh == 10 || druh == 11;
}

// Tests the beginning of the class code, so descendants of OBSL pass as well. OBSUDL and OBSUOSUZ
// do not, and lists under such folders therefore keep no column layout here.
bool JeSlozkaObjektu(const TKDatObjekt& slozka)
{
    return slozka.KodTridy().startsWith(QLatin1String("OBSL"));
}

// The folder's class name in a grammatical case; the general word when the
// class has none.
QString NazevTridyVPadu(const TKDatObjekt& slozka, int pad, const QString& obecny)
{
    // A folder with no class object ends with the general word too, so the caller always has
    // something to put into its sentence.
    const TKDatovaTrida* trida = slozka.DatovaTrida();
    const QString nazev = trida ? trida->DejNazevVPadu(pad) : QString();
    return nazev.isEmpty() ? obecny : nazev;
}

// The warning days of a class's deadlines, one day when the class has none set.
int DnyVarovani(const QString& kodTridy, const char* promenna)
{
    const QString text = DbZakl().GlobInfo().DejPromennouStr(kodTridy, QString::fromLatin1(promenna)).trimmed();
    bool ok = false;
    const int dny = text.toInt(&ok);
    // Text that is not a whole number counts as unset: "" gives 1, " 5 " gives 5 after trimming,
    // and "0" stays 0, which means no warning ahead.
    return ok ? dny : 1;
}

// The same key serves NactiIni and UlozIni; changing it would lose the sort orders users have
// stored.
const QString KlicRazeni = QStringLiteral("ORDER");

} // namespace

// The order matters: the query exists before it is attached to DsSeznam, Rozvrhni creates the grid
// that VytvorAkce gives its actions to, and VytvorAkce creates the menu items whose visibility is
// set at the end.
TFmFolderViewDflt::TFmFolderViewDflt(QWidget* owner) : TFmFolderView(owner, QStringLiteral("*"))
{
    setObjectName(QStringLiteral("FmFolderViewDflt"));
    setProperty("HelpKeyword", QStringLiteral("FmFolderViewDflt_H"));
    FQuerySezObjektu = std::make_unique<TKWQuerySezDO>();
    FQuerySezObjektu->setObjectName(QStringLiteral("QuerySezObjektu"));
    FQuerySezObjektu->SetConnection(&DbZakl().WDbLumravia());
    FQuerySezObjektu->SetMasterNalehavost(u'3');
    FQuerySezObjektu->SetStranaSeskup(QStringLiteral("B"));
    FQuerySezObjektu->SetSeznamKomplet(false);
    FQuerySezObjektu->AfterOpen = [this](TDataSet*) { PoOtevreni(); };
    FQuerySezObjektu->AfterScroll = [this](TDataSet* data) {
        // The key is taken out before any return, so it can silence at most the first scroll after
        // it was stored, even if that scroll is ignored for another reason.
        const std::optional<QString> ukazany = std::exchange(FUkazanyPriOtevreni, std::nullopt);
        if (FNastavuje || data->ControlsDisabled() || data->State() == TDataSetState::dsOpening)
            return;
        // A row is skipped only when OnDataChange showed the same one during the opening. With
        // "15/88" remembered, the scroll to "15/88" does nothing; with no key remembered the
        // comparison differs and the row is shown again, which keeps the quick view fresh after a
        // refresh on the same row.
        if (const QString klic = KlicRadku(); ukazany != klic || FUkazanyRadek != klic)
            UkazRadek();
    };
    // A sort or a filter reads the list with its controls disabled, so no
    // scroll is told: the change told when they are enabled again shows
    // the row the list now stands on (nothing for an emptied list).
    DsSeznam()->OnDataChange = [this](TDataSource*, TField* pole) {
        // A change told with a field concerns one value, not the row, and is left out. FNastavuje
        // keeps the handler quiet while ProjdiVybrane walks through the marked rows.
        if (!pole && !FNastavuje && FQuerySezObjektu->State() != TDataSetState::dsOpening &&
            KlicRadku() != FUkazanyRadek) {
            UkazRadek();
            // Must follow UkazRadek, which has just stored the new key in FUkazanyRadek. Outside
            // an opening nothing is remembered, so the next scroll is shown as usual.
            FUkazanyPriOtevreni = FQuerySezObjektu->Otevira ? std::optional(FUkazanyRadek) : std::nullopt;
        }
    };
    // Answers true only for a visible view whose window is the active one, or which is a window of
    // its own. A refresh the query keeps in OdlozenyRefresh is made by ObnovPoNavratu.
    FQuerySezObjektu->OnRefrOnEvent = [this](TKWQuerySezDO*, const QString&, const QString&) {
        const QWidget* form = window();
        return isVisible() && (form == this || form == QApplication::activeWindow());
    };
    DsSeznam()->SetDataSet(FQuerySezObjektu.get());
    Rozvrhni();
    VytvorAkce();
    // Remembers the order the user chose in the grid; ObnovRazeni puts it on the next folder's
    // list and UlozIni stores it.
    FGrid->OnSetrideno = [this] { FRazeni = FQuerySezObjektu->Order(); };
    // The user's rights are read once, when the view is made: loading a layout shows to
    // developers, the three commands that touch other users' layouts only to top administrators.
    const TKUserLumra& uzivatel = DbZakl().UserLumra();
    FSloupceLoad->setVisible(uzivatel.GetVyvojar());
    for (QAction* akce : {FSloupceSaveGlobal, FSloupceClearGlobal, FSloupceClearAll})
        akce->setVisible(uzivatel.GetTopAdmin());
}

// Members of this class are destroyed before the base and before the child widgets, so each
// pointer or handler that leads from the grid, the name panel or the data source to them is cut
// here first.
TFmFolderViewDflt::~TFmFolderViewDflt()
{
    // The grid is a child and goes after the members it refers to.
    FGrid->SetActionDblClick(nullptr);
    FGrid->SetActionEnter(nullptr);
    FGrid->SetActionDel(nullptr);
    FGrid->SetActionDelAlt(nullptr);
    FGrid->SetActionDelCtrl(nullptr);
    // The handler captures this and reads the warning days and cached palettes, which are gone
    // before the grid is.
    FGrid->OnCustomDrawCell = nullptr;
    FGrid->SetDataSource(nullptr);
    FNazevSlozky->SetDataSource(nullptr);
    // The data source belongs to the base and outlives the query, so it must let the query go
    // while both still exist.
    DsSeznam()->SetDataSet(nullptr);
}

// Gives the host a builder instead of a view; each call makes a new one for the given owner.
TKTridaFolderView TFmFolderViewDflt::Trida()
{
    return [](QWidget* vlastnik) -> IFolderView* { return new TFmFolderViewDflt(vlastnik); };
}

// From top to bottom: the name panel, a vertical splitter and the bar. The splitter's upper half
// is a horizontal splitter with the grid and the side panel, its lower half the bottom panel.
void TFmFolderViewDflt::Rozvrhni()
{
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->setSpacing(0);

    FNazevSlozky = new TKFolderNamePanel(this);
    FNazevSlozky->setObjectName(QStringLiteral("KFolderNmPnl"));
    FNazevSlozky->SetViewOptions(
        {TKFolderViewOption::foFolder, TKFolderViewOption::foFilter, TKFolderViewOption::foTrida});
    FNazevSlozky->InfoFromQuery = true;
    QFont tucne = FNazevSlozky->font();
    tucne.setBold(true);
    tucne.setPixelSize(13);
    FNazevSlozky->setFont(tucne);
    FNazevSlozky->SetDataSource(DsSeznam());
    rozvrh->addWidget(FNazevSlozky);

    FSplitterDolni = new QSplitter(Qt::Vertical, this);
    FSplitterDolni->setObjectName(QStringLiteral("SplitterFolderViewDflt"));
    FSplitterBocni = new QSplitter(Qt::Horizontal, FSplitterDolni);
    FSplitterBocni->setObjectName(QStringLiteral("SplitterGridRightPnl"));
    FGrid = new TKcxGrid(FSplitterBocni);
    FGrid->setObjectName(QStringLiteral("KDBGridFldView"));
    FGrid->SetDataSource(DsSeznam());
    FGrid->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    FGrid->SetCanDelete(true);
    FGrid->SetPovolVysilat(true);
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setShowGrid(false);
    // Lets eventFilter see F4 before the grid handles it.
    FGrid->installEventFilter(this);
    FGrid->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        BarvaBunky(index, volby);
    };
    FPanelBocni = new QWidget(FSplitterBocni);
    FPanelBocni->setObjectName(QStringLiteral("KPnlQuickViewBocni"));
    // Both quick-view panels get an empty layout and start hidden; DejPanelNahledu decides which
    // of them serves the current mode.
    FPanelBocni->setLayout(new QVBoxLayout);
    FPanelBocni->hide();
    // A wider window widens the list: the quick view keeps its width.
    FPanelBocni->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    FSplitterBocni->setStretchFactor(0, 1);
    FSplitterBocni->setStretchFactor(1, 0);
    FPanelDolni = new QWidget(FSplitterDolni);
    FPanelDolni->setObjectName(QStringLiteral("KPnlQuickView"));
    FPanelDolni->setLayout(new QVBoxLayout);
    FPanelDolni->hide();
    rozvrh->addWidget(FSplitterDolni, 1);

    // The bar under the list, where the module's quick filters dock too: in
    // a narrow window its end is cut rather than the folder tree squeezed.
    auto* orezana = new TKListaOrezana(this);
    FLista = orezana->Rada();
    FLista->setObjectName(QStringLiteral("TBXDockPodGridem"));
    FLista->setToolTip(QStringLiteral("Filtrovací lišta - možnost omezení seznamu objektů"));
    // The cast is not checked at run time: the row that TKListaOrezana supplies has to be laid out
    // by a QHBoxLayout.
    auto* lista = static_cast<QHBoxLayout*>(FLista->layout());
    auto* popisTridy = new QLabel(QStringLiteral("Pouze objekty druhu"), FLista);
    lista->addWidget(popisTridy);
    // The class choice drops down the class tree, kept hidden on the view.
    FTreeTridy = new TKTreeVsechnyTridy(this);
    FTreeTridy->setObjectName(QStringLiteral("KTreeTridy"));
    // Only a starting root; NastavKorenKomba replaces it with the folder's base class.
    FTreeTridy->SetTridaRoot(QStringLiteral("OB"));
    FTreeTridy->hide();
    FComboTridy = new TKComboTreeView(FLista);
    FComboTridy->setObjectName(QStringLiteral("KCmbTreeTridy"));
    FComboTridy->setToolTip(QStringLiteral("Volbou druhu lze omezit množinu objektů,\rzobrazených v seznamu"));
    FComboTridy->SetTreeView(FTreeTridy);
    // FNastavujeKombo tells a selection made by the code from the user's. Without it
    // VyberTriduVKombu would come back here and switch the class a second time.
    FComboTridy->OnChangeNode = [this](TKComboTreeView*, TKWTreeNode*) {
        const QString kod = KodTridyKomba();
        if (!FNastavujeKombo && !kod.isEmpty())
            SetKodTridyObsahAktual(kod);
    };
    lista->addWidget(FComboTridy);
    FLabelNalehavost = new QLabel(QStringLiteral("  Aktuálnost propojení "), FLista);
    FLabelNalehavost->setObjectName(QStringLiteral("TBXLblCmbNalehovost"));
    lista->addWidget(FLabelNalehavost);
    FComboNalehavost = new TKComboCiselnik(FLista);
    FComboNalehavost->setObjectName(QStringLiteral("KCoCisNalehavost"));
    FComboNalehavost->setProperty("HelpKeyword", QStringLiteral("K_AktualPropojeni_H"));
    FComboNalehavost->SetJmenoCiselniku(QStringLiteral("NALEH_VAZBY"));
    FComboNalehavost->Loaded();
    FComboNalehavost->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Qt emits activated only for a choice made by the user, so SetNalehavost can move the box
    // without coming back here. A closed list ignores the choice.
    connect(FComboNalehavost, &QComboBox::activated, this, [this] {
        const QString hodnota = FComboNalehavost->Hodnota();
        if (!hodnota.isEmpty() && FQuerySezObjektu->Active())
            FQuerySezObjektu->SetMasterNalehavost(hodnota.at(0));
    });
    lista->addWidget(FComboNalehavost);
    lista->addStretch(1);
    rozvrh->addWidget(orezana);
}

void TFmFolderViewDflt::VytvorAkce()
{
    // The grid takes TBasicAction objects while the commands are QActions, so each command gets a
    // bridge. The enabled state is read at the moment of the key or the double click, not when the
    // bridge is made.
    auto most = [this](QAction* akce) {
        auto bazova = std::make_unique<TBasicAction>();
        bazova->OnExecute = [akce](TObject*) {
            if (akce->isEnabled())
                akce->trigger();
        };
        // FMosty owns the bridges and the grid holds bare pointers to them. Adding another bridge
        // moves only the owning pointer, so addresses given out earlier stay valid.
        FMosty.push_back(std::move(bazova));
        return FMosty.back().get();
    };
    FGrid->SetActionDblClick(most(ActProhlizec()));
    FGrid->SetActionEnter(FGrid->ActionDblClick());
    // Plain Del opens the choice of what to remove, Del with Alt removes the link and Del with
    // Ctrl the object. Each goes through the virtual command, which handles several marked rows
    // itself.
    FGrid->SetActionDel(most(ActDelDialog()));
    FGrid->SetActionDelAlt(most(ActDelPropojeni()));
    FGrid->SetActionDelCtrl(most(ActDelObjekt()));
    ActDelViceObjektu()->setText(QStringLiteral("Odstranit ZCELA všechny označené objekty ..."));

    QMenu* popup = FolderViewPopupMenu();
    FActObnovit = new QAction(QStringLiteral("Obnovit objekt"), this);
    FActObnovit->setObjectName(QStringLiteral("KActQueObnovit"));
    FActObnovit->setToolTip(FActObnovit->text());
    // Stays hidden and disabled until KXSubMnPopUpPopup finds the list bound to the bin's link
    // type.
    FActObnovit->setEnabled(false);
    FActObnovit->setVisible(false);
    connect(FActObnovit, &QAction::triggered, this, [this] { KActQueObnovitExecute(); });
    popup->addAction(FActObnovit);
    popup->addSeparator();
    FActCopyToBasket = popup->addAction(QStringLiteral("Vložit do L-Schránky"), this, [this] {
        // Without a basket nothing happens. Otherwise the marked objects are added, or the current
        // one when none is marked.
        if (TKDatObjList* kos = DbZakl().GlobInfo().DejObjBasket()) {
            VyberObjekty(*kos);
            kos->DejPopisSchranky(&DbZakl().WDbLumravia());
        }
    });
    FActCopyToBasket->setObjectName(QStringLiteral("ItMenuToBasket"));
    // PrepniMultiselect shows the item together with the marking of rows.
    FActCopyToBasket->setVisible(false);

    FSubMnColumns = popup->addMenu(QStringLiteral("Nastavení sloupců"));
    FSubMnColumns->setObjectName(QStringLiteral("SubMnColumns"));
    FSubMnColumns->setToolTip(QStringLiteral("Pořadí a šířka sloupců"));
    FSubMnColumns->addAction(QStringLiteral("Uložit nastavení sloupců"), this, [this] { MnItSloupceSaveClick(); });
    FSubMnColumns->addAction(QStringLiteral("Smazat uložené nastavení sloupců"), this,
                             [this] { MnItSloupceClearClick(); });
    FSubMnColumns->addSeparator();
    FSloupceSaveGlobal = FSubMnColumns->addAction(
        QStringLiteral("Uložit nastavení sloupců jako výchozí pro všechny uživatele"), this,
        [this] { MnItSloupceSaveGlobalClick(); });
    FSloupceClearGlobal = FSubMnColumns->addAction(QStringLiteral("Smazat uložené výchozí nastavení sloupců"), this,
                                                   [this] { MnItSloupceClearGlobalClick(); });
    FSubMnColumns->addSeparator();
    FSloupceClearAll = FSubMnColumns->addAction(
        QStringLiteral("Smazat veškerá uložená nastavení (všem uživatelům)"), this,
        [this] { MnItSloupceClearAllClick(); });
    FSloupceLoad = FSubMnColumns->addAction(QStringLiteral("Načíst nastavení sloupců z DB (vývojářská volba)"), this,
                                            [this] { MnItSloupceLoadClick(); });

    SubMnZobrazeni()->setTitle(QStringLiteral("Seznam ..."));
    FMultiselect = SubMnZobrazeni()->addAction(QStringLiteral("Multiselect"));
    FMultiselect->setObjectName(QStringLiteral("ItMnZobrMultiselect"));
    FMultiselect->setCheckable(true);
    // The toggled signal comes for a change made by code as well, so the grid's selection mode
    // follows the check mark whoever sets it.
    connect(FMultiselect, &QAction::toggled, this, [this](bool zapnout) { PrepniMultiselect(zapnout); });
}

void TFmFolderViewDflt::PrepniMultiselect(bool zapnout)
{
    // PocetVybranych and ProjdiVybrane use selectedRows, which reports only rows selected across
    // all columns. Marking therefore needs whole-row selection; with single cells selected the
    // marked rows would not be counted.
    FGrid->setSelectionMode(zapnout ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    FGrid->setSelectionBehavior(zapnout ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    FActCopyToBasket->setVisible(zapnout);
}

// ---- The folder ---------------------------------------------------------------------

bool TFmFolderViewDflt::JeVyhledavaci() const
{
    return SlozkaObjekt()->JeVyhledavaciSlozka();
}

// Works in a fixed order: settle the link type, leave if nothing differs, build the context
// filter, store the folder, set the content class, bind the query, then open it. Each step reads
// what the earlier ones stored, and the refresh lock spans everything from the link type to the
// opening.
void TFmFolderViewDflt::ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel,
                                     const QString& kodTridy, quint8 druh)
{
    // A null folder is treated as an empty object, so the comparisons below need no test for null.
    const TKDatObjekt prazdna;
    const TKDatObjekt& f = slozka ? *slozka : prazdna;
    const bool posta = JePostovniDruh(druh);
    // Has to be read before the new folder is stored, since it compares with the folder shown
    // until now.
    const bool zmena = f.Id() != SlozkaObjekt()->Id();
    const bool intrastat = druh >= 40 && druh <= 43;
    TKWQuerySezDO& seznam = *FQuerySezObjektu;
    // Done before the comparison with the list's type: a repeated call with 140 becomes 181 and
    // matches the 181 the list already has.
    if (f.KodTridy() == QLatin1String("OBSUDL") && typVazby == TypVazbyDistribuce)
        typVazby = TypVazbyDistribuceZasilek;
    // Selecting the same folder again costs nothing, with exceptions. Mail kinds always reload,
    // and kinds 40 to 43 differ by their filter, which this test does not see. For a search folder
    // the link type is ignored.
    if (!posta && !PrvniZobrazeni && !zmena && !intrastat && kodTridy == KodTridyObsahZaklad() &&
        (typVazby == seznam.MasterTypVazby() || f.JeVyhledavaciSlozka()))
        return;
    // Checked before anything changes: a refused node leaves the view as it was.
    const std::optional<TKFilter> kontext = KontextBezMastera(druh, f, uzel);
    PrvniZobrazeni = 0;
    // The "Uživatelé" node of a mailbox tree lists the system user's mail.
    if (posta && uzel && f.Id() == DbZakl().UserLumra().IdUzivatele() && uzel->text(0) == QLatin1String("Uživatelé"))
        SlozkaObjekt()->Stabilizuj(IdSystemovehoUzivatele);
    else if (slozka)
        SlozkaObjekt()->Assign(slozka);
    else
        SlozkaObjekt()->Clear();
    // Asks the stored folder, so it can be read only after the assignment above.
    const bool vyhledavaci = JeVyhledavaci();

    // Holds back refreshing while class, link type and filter are changed one by one; otherwise
    // the list could be read for a mixture of the old and the new folder.
    ZakazRefresh();
    // The class is changed with the new link type already on the list. The former type is put back
    // before NastavVyber, so that call makes the change from the old type to the new one itself.
    const int predchoziTyp = seznam.MasterTypVazby();
    seznam.SetMasterTypVazby(typVazby);
    SetRezimVyberu(druh);
    FNazevSlozky->DruhUzlu = druh;
    FNazevSlozky->NazevUzlu = uzel ? uzel->text(0).trimmed() : QString();
    setProperty("HelpKeyword", druh == 5 ? QStringLiteral("K_InBox_H") : QStringLiteral("FmFolderViewDflt_H"));

    if (vyhledavaci) {
        // Remembers the class shown before the first search folder. Going from one search folder
        // to another keeps that first value, so the user later returns to the class chosen by
        // hand.
        if (FPamatovanyKodTridy.isEmpty())
            FPamatovanyKodTridy = TridaObsahu() ? TridaObsahu()->KodTridy() : kodTridy;
        const QString obsah = SlozkaObjekt()->GetVyhlSlozKodTridy();
        // The folder's class must lie under the base class. With base "OB" a content of "OBSUDL"
        // fits; with base "OBSL" it does not, and the base is replaced by the node's class first.
        if (KodTridyObsahZaklad().isEmpty() || !obsah.startsWith(KodTridyObsahZaklad(), Qt::CaseInsensitive))
            SetKodTridyObsahZaklad(kodTridy);
        ZvolTriduVeStromu(obsah);
    } else if (!kodTridy.isEmpty() && kodTridy != KodTridyObsahZaklad()) {
        // With a new base class the class remembered before a search folder may lie outside it, so
        // it is forgotten.
        SetKodTridyObsahZaklad(kodTridy);
        FPamatovanyKodTridy.clear();
    } else if (!FPamatovanyKodTridy.isEmpty() && (!TridaObsahu() || FPamatovanyKodTridy != TridaObsahu()->KodTridy())) {
        // Back from a search folder to the same base class: the remembered class is copied,
        // cleared and chosen again, so it is used just once.
        const QString pamatovany = FPamatovanyKodTridy;
        FPamatovanyKodTridy.clear();
        ZvolTriduVeStromu(pamatovany);
    }
    FLabelNalehavost->setVisible(!vyhledavaci);
    FComboNalehavost->setVisible(!vyhledavaci);

    if (kontext) {
        // A context filter stands in for the folder's link: the list gets no master object and
        // link type 0, and the filter's condition alone picks the rows.
        seznam.SetMasterIdObjct(QString());
        seznam.SetMasterTypVazby(0);
        seznam.SetFilterKontext(&*kontext);
    } else {
        seznam.SetMaster(*SlozkaObjekt());
        seznam.SetMasterTypVazby(predchoziTyp);
        NastavVyber(typVazby);
    }
    // A class node can be set to wait. Its list is then closed here, so rows of the former
    // selection do not stay under the new caption, and Aktivuj opens it later.
    const bool nacist = NacistHned(druh, uzel);
    // Another folder's list opens anew: refreshing an open list has the grid
    // count every row of it before the first screen.
    if ((!nacist || zmena) && seznam.Active())
        seznam.Close();
    // Read after the possible close, because only a list that is still open gets a refresh instead
    // of an opening.
    const bool otevrenPred = seznam.Active();
    // PovolRefresh stands first on purpose: it must release the lock even when the list is not to
    // be loaded. In the other order a waiting node would leave the lock held.
    if (PovolRefresh() && nacist) {
        seznam.RefrNeboOtevri();
        // A refresh does not tell that the list opened.
        if (otevrenPred)
            PoOtevreni();
        // Comes after the opening, since it needs an active list and an order can be checked only
        // against its fields.
        ObnovRazeni();
    }
    // The search folder itself gives the class, so the user cannot change it here.
    FComboTridy->setEnabled(!vyhledavaci);
}

void TFmFolderViewDflt::ZvolTriduVeStromu(const QString& kod)
{
    // The selection runs under FNastavujeKombo and does not switch the class, which is why the
    // class is set explicitly afterwards. An empty code changes only the selection.
    VyberTriduVKombu(kod);
    if (!kod.isEmpty())
        SetKodTridyObsahAktual(kod);
}

std::optional<TKFilter> TFmFolderViewDflt::KontextBezMastera(quint8 druh, const TKDatObjekt& slozka,
                                                             const QTreeWidgetItem* uzel)
{
    // The answer is empty for a node whose list follows from the folder and its link. The kinds
    // handled here describe their rows by a condition on the object's fields.
    QString vyraz;
    QString popis;
    // Kind 32 without an object id matches none of the later branches either and ends without a
    // context.
    if (druh == 32 && !slozka.Id().isEmpty()) {
        // The id goes through a number on its way into the condition, so its text never gets there
        // directly.
        vyraz = QStringLiteral("ID_SABLO_OBJCT = ") + QString::number(IdNaCislo(slozka.Id()));
        popis = slozka.Nazev();
    } else if (druh == 41) {
        vyraz = QStringLiteral("IST_SLDOK and IST_UZAVREN_SLDOK");
        popis = QStringLiteral("Intrastat - uzavřené měsíce");
    } else if (druh == 42) {
        vyraz = QStringLiteral("IST_SLDOK and not IST_UZAVREN_SLDOK");
        popis = QStringLiteral("Intrastat - otevřené měsíce");
    } else if (druh == 43) {
        // The year is the node's caption: only a number goes into the condition.
        const QString rok = uzel ? uzel->text(0).trimmed() : QString();
        bool ok = false;
        const int cislo = rok.toInt(&ok);
        // A missing node gives an empty caption, which is no number and raises as well. A caption
        // of " 2023 " is trimmed and ends the condition with IST_ROK_SLDOK = 2023.
        if (!ok)
            throw ExceptLumravia(QStringLiteral("Rok Intrastatu \"%s\" není číslo"), {rok}, kve_Stredni, nullptr,
                                 QStringLiteral("ZobrazSlozku"));
        vyraz = QStringLiteral("IST_SLDOK and IST_UZAVREN_SLDOK and IST_ROK_SLDOK = ") + QString::number(cislo);
        popis = QStringLiteral("Intrastat - uzavřené měsíce ") + rok;
    } else if (druh == 40) {
        vyraz = QStringLiteral("IST_SLDOK");
        popis = QStringLiteral("Intrastat");
    } else {
        return std::nullopt;
    }
    TKFilter kontext;
    kontext.SetVyraz(vyraz);
    kontext.SetPopis(popis);
    return kontext;
}

bool TFmFolderViewDflt::NacistHned(quint8 druh, const QTreeWidgetItem* uzel) const
{
    const auto* uzelTridy = dynamic_cast<const TKTreeNode*>(uzel);
    // Waiting is possible only for kind 1 on a node of type TKTreeNode. A null node fails the cast
    // and loads at once.
    if (druh != 1 || !uzelTridy)
        return true;
    const TKMemIniData* preference = DbZakl().UserLumra().Preference();
    // The preference is kept per class: for "OBSL" the key is NODE_ALL_OBSL. A missing key reads
    // as "I" and loads; any other value waits.
    return !preference || preference->ReadString(QStringLiteral("TREE"),
                                                 QStringLiteral("NODE_ALL_") + DejKodTridyUzlu(uzelTridy),
                                                 QStringLiteral("I")) == QLatin1String("I");
}

QString TFmFolderViewDflt::KlicRadku()
{
    const TKDatObjekt* objekt = GetAktObj();
    const TKVazba* vazba = GetVazba();
    // Both ids are needed, because one object can be in the list through two links: "15/88" and
    // "15/90" are different rows. An empty list gives "/".
    return (objekt ? objekt->Id() : QString()) + u'/' + (vazba ? vazba->Id() : QString());
}

void TFmFolderViewDflt::UkazRadek()
{
    // The key is stored before the commands are refreshed, so a data change told meanwhile finds
    // the row already shown and does not start again.
    FUkazanyRadek = KlicRadku();
    RefrEnabAkce();
}

void TFmFolderViewDflt::PoOtevreni()
{
    if (!JeSlozkaObjektu(*SlozkaObjekt()))
        return;
    // Painting is held back while the columns move, so the user sees only the final layout.
    FGrid->setUpdatesEnabled(false);
    // The list read the folder's layout with its order when it took the
    // folder: its first opening uses that text, later ones read it anew
    // (a layout saved meanwhile).
    std::optional<QString>& poradi = FQuerySezObjektu->PoradiSloupcu;
    // The text read with the list counts only if the list's master is the folder now shown. A list
    // under a context filter has no master id and reads the layout separately.
    if (poradi && FQuerySezObjektu->MasterIdObjct() == SlozkaObjekt()->Id())
        PouzijPoradiSloupcu(*FGrid, *poradi);
    else
        NactiPoradiSloupcu(*FGrid, SlozkaObjekt()->Id());
    poradi.reset();
    FGrid->setUpdatesEnabled(true);
}

// The user's sort goes on to the next folder's list, unless the folder
// keeps an order of its own or the list lacks a field it sorts by.
void TFmFolderViewDflt::ObnovRazeni()
{
    TKWQuerySezDO& seznam = *FQuerySezObjektu;
    // Also leaves when the order is already in force, as setting it would sort the list again for
    // nothing.
    if (FRazeni.isEmpty() || !seznam.Active() || !seznam.RazeniSlozky.isEmpty() ||
        seznam.Order().compare(FRazeni, Qt::CaseInsensitive) == 0 || !RazeniPlatiPro(&seznam, FRazeni))
        return;
    try {
        seznam.SetOrder(FRazeni);
    } catch (std::exception& e) {
        // An order that failed is forgotten, otherwise each following folder would try it and
        // report the same error.
        FRazeni.clear();
        ZpracujVyjimku(e, nullptr, QStringLiteral("ObnovRazeni"));
    }
}

// ---- The content class -------------------------------------------------------------

void TFmFolderViewDflt::SetKodTridyObsahZaklad(const QString& kod)
{
    // Without this test each repeated call would rebuild the whole class tree.
    if (kod == KodTridyObsahZaklad())
        return;
    // The tree needs its new root before the code is selected in it, since the former subtree need
    // not contain that class.
    NastavKorenKomba(kod);
    VyberTriduVKombu(kod);
    TFmFolderView::SetKodTridyObsahZaklad(kod);
}

// The class tree of the choice: the subtree of the code, as the user sees it.
void TFmFolderViewDflt::NastavKorenKomba(const QString& kod)
{
    // The guard puts back the former value on every way out, including an exception, and so works
    // when one guarded call runs inside another.
    const QScopedValueRollback<bool> sam(FNastavujeKombo, true);
    FTreeTridy->SetTridaRoot(kod);
    TKUserLumra* uzivatel = &DbZakl().UserLumra();
    // A tree that already has this user is refilled explicitly for the new root; otherwise the
    // user is handed to it.
    if (FTreeTridy->UserLumra() == uzivatel)
        FTreeTridy->NaplnStrom();
    else
        FTreeTridy->SetUserLumra(uzivatel);
}

void TFmFolderViewDflt::VyberTriduVKombu(const QString& kod)
{
    const QScopedValueRollback<bool> sam(FNastavujeKombo, true);
    // The tree finds the node first and the combo then takes whatever the tree has selected, so
    // the two always agree.
    FTreeTridy->SelectKodTridy(kod);
    FComboTridy->SelectNode(FTreeTridy->Selected());
}

QString TFmFolderViewDflt::KodTridyKomba() const
{
    const TKTreeNodePopisTridy* uzel = FComboTridy->GetSelected();
    return uzel ? uzel->KodTridy() : QString();
}

void TFmFolderViewDflt::SetKodTridyObsahAktual(const QString& kod)
{
    TFmFolderView::SetKodTridyObsahAktual(kod);
    // The base may refuse the code and keep the former class, so the class is read back instead of
    // trusting the argument.
    if (const TKDatovaTrida* trida = TridaObsahu()) {
        // The warning days are kept in members because BarvaBunky needs them for every deadline
        // cell it paints.
        FDnyEtapy = DnyVarovani(trida->KodTridy(), "DNY_VAROVANI_ETAPY");
        FDnyProcesu = DnyVarovani(trida->KodTridy(), "DNY_VAROVANI_PROCESU");
        // Moves the choice to the class really listed, for example after a refused code. A combo
        // with nothing selected is left as it is.
        if (!KodTridyKomba().isEmpty() && KodTridyKomba() != trida->KodTridy())
            VyberTriduVKombu(trida->KodTridy());
    }
}

void TFmFolderViewDflt::SetNalehavost(QChar kod)
{
    TFmFolderView::SetNalehavost(kod);
    FComboNalehavost->SetHodnota(QString(kod));
}

bool TFmFolderViewDflt::LzeVkladat()
{
    static const QStringList bezNovych{QStringLiteral("14497"), QStringLiteral("14559"), QStringLiteral("469259")};
    // The link type is the one the list is bound to, not that of the current row. Either a listed
    // folder or one of the three link types is enough to refuse.
    const int typ = FQuerySezObjektu->MasterTypVazby();
    return !bezNovych.contains(SlozkaObjekt()->Id()) && typ != TypVazbyZasilkyUzivateli &&
           typ != TypVazbyZasilkySeznamu && typ != TKTypVazby::RoleAviza;
}

// ---- Quick view and what the host asks ---------------------------------------------------

QWidget* TFmFolderViewDflt::DejPanelNahledu()
{
    // Only the summary uses the panel beside the grid; the other modes share the one below.
    return FRezimPanelu == krnSouhrn ? FPanelBocni : FPanelDolni;
}

void TFmFolderViewDflt::SetRezimNahledu(quint8 rezim)
{
    if (rezim != FRezimPanelu) {
        // The former panel must be asked for before the mode changes. Going from summary to text
        // hides the side panel; going from text to no view keeps the same panel and hides nothing
        // here.
        QWidget* stary = DejPanelNahledu();
        FRezimPanelu = rezim;
        if (stary != DejPanelNahledu())
            stary->hide();
    }
    // The base is called last, so that DejPanelNahledu already answers with the panel of the new
    // mode.
    TFmFolderView::SetRezimNahledu(rezim);
}

QWidget* TFmFolderViewDflt::DejDokFiltruObecneho()
{
    // The general and the standard filters share this one bar with the class and urgency choices.
    return FLista;
}

QWidget* TFmFolderViewDflt::DejDokFiltruStandardniho()
{
    return FLista;
}

TField* TFmFolderViewDflt::DejAktualniSloupec()
{
    return FGrid->SelectedField();
}

void TFmFolderViewDflt::Aktivuj()
{
    FGrid->setFocus();
    // Opens the list that ZobrazSlozku left closed because its node was set to wait.
    if (!FQuerySezObjektu->Active())
        FQuerySezObjektu->Open();
}

void TFmFolderViewDflt::ObnovPoNavratu()
{
    // A closed list needs no postponed refresh, since opening it reads current data anyway.
    if (FQuerySezObjektu->OdlozenyRefresh && FQuerySezObjektu->Active())
        FQuerySezObjektu->Refresh();
}

void TFmFolderViewDflt::NactiPreference(TKMemIniData* preference, const QString& sekce)
{
    if (sekce != QLatin1String("IFC") || !preference)
        return;
    const bool radky = preference->ReadBool(QStringLiteral("TBLK"), QStringLiteral("ROW_SELECT_GRID_FCV"), true);
    // While rows are being marked the preference is not applied, because marking depends on
    // whole-row selection.
    if (!FMultiselect->isChecked())
        FGrid->setSelectionBehavior(radky ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void TFmFolderViewDflt::NactiIni(TKIniFile& nastaveni, const QString& prefixSekce)
{
    // The section name also shows that the settings were read: while it is empty, UlozIni writes
    // nothing and cannot replace a stored order with an empty one.
    FSekce = prefixSekce + QStringLiteral("_FolderViewDflt");
    FRazeni = nastaveni.ReadString(FSekce, KlicRazeni, QString());
}

void TFmFolderViewDflt::UlozIni(TKIniFile& nastaveni)
{
    if (FSekce.isEmpty())
        return;
    // An empty order removes the key, so an earlier order does not return next time.
    if (FRazeni.isEmpty())
        nastaveni.DeleteKey(FSekce, KlicRazeni);
    else
        nastaveni.WriteString(FSekce, KlicRazeni, FRazeni);
}

void TFmFolderViewDflt::Setrid()
{
    FGrid->Setrid(FGrid->currentIndex().column(), false);
}

void TFmFolderViewDflt::SetridDalsi()
{
    FGrid->Setrid(FGrid->currentIndex().column(), true);
}

void TFmFolderViewDflt::TiskniSeznam()
{
    TiskMrizky(*FGrid);
}

void TFmFolderViewDflt::ExportujSeznam()
{
    FGrid->ExportOpisem();
}

void TFmFolderViewDflt::TiskniStitky()
{
    TiskStitku(*FGrid);
}

bool TFmFolderViewDflt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FGrid && event->type() == QEvent::KeyPress) {
        const auto* klavesa = static_cast<QKeyEvent*>(event);
        // F4 is taken only without modifiers and with a handler set. Alt+F4 therefore goes on as
        // usual, and true keeps the grid from handling the key as well.
        if (klavesa->key() == Qt::Key_F4 && klavesa->modifiers() == Qt::NoModifier && OnF4) {
            OnF4();
            return true;
        }
    }
    return TFmFolderView::eventFilter(watched, event);
}

// ---- Colours ------------------------------------------------------------------------

QColor TFmFolderViewDflt::BarvaTerminu(const QDate& dnes, const QVariant& etapa, const QVariant& termin,
                                       int dnyVarovani)
{
    // An invalid colour means the cell keeps its normal text. A missing stage, the last stage and
    // a missing deadline all end here.
    if (etapa.isNull() || !etapa.isValid() || etapa.toLongLong() == PosledniEtapa || termin.isNull() ||
        !termin.isValid())
        return {};
    const QDateTime dnesRano(dnes, QTime(0, 0));
    const QDateTime konec = termin.toDateTime();
    // Deadlines are compared with the start of today, so one due earlier today is not yet red. On
    // 10 May a deadline of 9 May 15:00 is red, while 10 May 8:00 is not.
    if (konec < dnesRano)
        return QColor(255, 0, 0);
    // With three warning days on 10 May, a deadline of 12 May 12:00 moves back to 9 May 12:00 and
    // is magenta. One of 13 May 0:00 moves to 10 May 0:00, which is not earlier, and stays
    // uncoloured.
    if (konec.addDays(-dnyVarovani) < dnesRano)
        return QColor(255, 0, 255);
    return {};
}

QColor TFmFolderViewDflt::BarvaNalehavosti(const QVariant& stav)
{
    bool ok = false;
    // For a null value toInt is not called and ok stays false, so a null, a missing column and
    // text that is no number all give no colour.
    const int hodnota = stav.isNull() ? -1 : stav.toInt(&ok);
    if (!ok)
        return {};
    switch (hodnota) {
    case 0:
        return QColor(255, 0, 0);
    case 1:
        return QColor(0, 0, 255);
    case 2:
        // Black is a colour of its own here and replaces the palette's text colour, unlike the
        // invalid colour returned for unknown values.
        return QColor(0, 0, 0);
    case 3:
        return QColor(128, 128, 128);
    default:
        return {};
    }
}

void TFmFolderViewDflt::BarvaBunky(const QModelIndex& index, QStyleOptionViewItem& volby) const
{
    // The current cell keeps the colours of the selection.
    if (index == FGrid->currentIndex())
        return;
    const TField* pole = FGrid->Model()->FieldOfColumn(index.column());
    if (!pole)
        return;
    // Reads another column of the same row from the model without moving the list's current row. A
    // column the grid lacks gives an invalid value, which leads to no colour.
    auto hodnota = [&index, this](const QString& jmeno) {
        const int sloupec = FGrid->ColumnByFieldName(jmeno);
        return sloupec < 0 ? QVariant() : index.sibling(index.row(), sloupec).data(Qt::EditRole);
    };
    QColor barva;
    const QString jmeno = pole->FieldName();
    if (jmeno == QLatin1String("DTL_END_STG_OBJCT") || jmeno == QLatin1String("DTL_END_PROC_OBJCT")) {
        const bool etapy = jmeno == QLatin1String("DTL_END_STG_OBJCT");
        // Deadline cells do not fall back to the urgency colour: where this condition fails they
        // stay plain. The stage id serves both deadlines, only the number of warning days differs.
        if (index.column() > 0 && FGrid->ColumnByFieldName(QStringLiteral("ID_STAGE_OBJCT")) > 0)
            barva = BarvaTerminu(QDate::currentDate(), hodnota(QStringLiteral("ID_STAGE_OBJCT")),
                                 index.data(Qt::EditRole), etapy ? FDnyEtapy : FDnyProcesu);
    } else {
        // All other cells take the urgency of the row's link, so the row reads as one colour.
        barva = BarvaNalehavosti(hodnota(QStringLiteral("STAT_AKT_VAZBY")));
    }
    if (barva.isValid())
        ObarviText(volby, barva);
}

// A palette changed for each cell is copied for each cell: the palette of a
// colour is made once from the cells' own and shared.
void TFmFolderViewDflt::ObarviText(QStyleOptionViewItem& volby, const QColor& barva) const
{
    // The cached palettes are copies of one source palette. When the cells arrive with another
    // one, for example after a change of style, the copies are dropped and made again from it.
    if (volby.palette.cacheKey() != FPaletaBunek.cacheKey()) {
        FPaletaBunek = volby.palette;
        FPaletyBarev.clear();
    }
    auto paleta = FPaletyBarev.find(barva.rgba());
    if (paleta == FPaletyBarev.end()) {
        QPalette obarvena = volby.palette;
        obarvena.setColor(QPalette::Text, barva);
        paleta = FPaletyBarev.insert(barva.rgba(), obarvena);
    }
    volby.palette = *paleta;
}

// ---- The bin and the popup --------------------------------------------------------------

void TFmFolderViewDflt::KActQueObnovitExecute()
{
    TKVazba* vazba = GetVazba();
    const TKDatObjekt* objekt = GetAktObj();
    if (!vazba || !objekt)
        return;
    // The popup looks at the link type of the list, but the command acts on the current row, so
    // the row's own link is checked here.
    if (vazba->IdTypu() != TypVazbyKos) {
        DbZakl().ZpravaVarovani(QStringLiteral("Objekt nelze obnovit, druh propojení není \"Objekt je v koši\""));
        return;
    }
    try {
        // Any answer other than 6 leaves without a change.
        if (DbZakl().DotazAnoNe(QStringLiteral("Chcete objekt opravdu obnovit?"), objekt->Id(), objekt->Nazev()) != 6)
            return;
        // Restoring means ending the link to the bin; the object itself is not written here. The
        // list is refreshed only if that succeeded.
        UkonciVazbu(DbZakl().WDbLumravia(), vazba->Id(), true);
        RefreshData();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueObnovitExecute"));
    }
}

void TFmFolderViewDflt::KXSubMnPopUpPopup()
{
    TFmFolderView::KXSubMnPopUpPopup();
    const int typ = FQuerySezObjektu->MasterTypVazby();
    FActObnovit->setVisible(typ == TypVazbyKos);
    FActObnovit->setEnabled(typ == TypVazbyKos && GetAktObj() && !GetAktObj()->Id().isEmpty());
    // Links can be removed in bulk only from a folder with an id. Without one the menu stays with
    // the commands for a single object, even if several rows are marked.
    const bool vice = PocetVybranych() >= 2 && !SlozkaObjekt()->Id().isEmpty();
    // Set again each time the popup opens, because the number of marked rows may have changed
    // since.
    ItMenuOdstranit()->setMenu(vice ? SubMnOdstranVice() : SubMnOdstranit());
    if (vice)
        ActDelVicePropojeni()->setText(typ == TKTypVazby::RoleAviza
                                           ? QStringLiteral("Odstranit propojení s InBoxem u všech označ.objektů ...")
                                           : QStringLiteral("Odstranit propojení všech označ.objektů s ..."));
}

// ---- Marked rows ----------------------------------------------------------------------

int TFmFolderViewDflt::PocetVybranych() const
{
    if (!FQuerySezObjektu->Active())
        return 0;
    const int oznacene = FGrid->selectionModel() ? int(FGrid->selectionModel()->selectedRows().size()) : 0;
    // Marked rows count only in the marking mode; otherwise the current row stands for one. Three
    // marked rows give 3, none marked in a filled list gives 1, and an empty list gives 0. Callers
    // take a result under 2 as the case of a single object.
    if (FGrid->selectionMode() == QAbstractItemView::ExtendedSelection && oznacene > 0)
        return oznacene;
    return FQuerySezObjektu->IsEmpty() ? 0 : 1;
}

void TFmFolderViewDflt::ProjdiVybrane(const std::function<void()>& krok) const
{
    // Runs the step once for each marked row with the list standing on it, so the step reads the
    // row through the query. The row numbers are copied out first, because the walk itself moves
    // the current row.
    TDataSetModel* model = FGrid->Model();
    std::vector<int> radky;
    if (FGrid->selectionMode() == QAbstractItemView::ExtendedSelection && FGrid->selectionModel())
        for (const QModelIndex& index : FGrid->selectionModel()->selectedRows())
            radky.push_back(index.row());
    // With nothing marked the step runs on the current row and the list does not move.
    if (radky.empty()) {
        if (!FQuerySezObjektu->IsEmpty())
            krok();
        return;
    }
    // The selection lists rows in the order of marking; sorting passes them on in the order the
    // user sees.
    std::sort(radky.begin(), radky.end());
    const int puvodni = model->CurrentRow();
    // Stepping through the rows must not refill the quick view for each.
    const bool nastavuje = std::exchange(const_cast<TFmFolderViewDflt*>(this)->FNastavuje, true);
    for (int radek : radky)
        if (model->GotoRow(radek))
            krok();
    // The return to the former row happens while FNastavuje is still set, so it is not announced
    // as a change of row either.
    if (puvodni >= 0)
        model->GotoRow(puvodni);
    const_cast<TFmFolderViewDflt*>(this)->FNastavuje = nastavuje;
}

void TFmFolderViewDflt::VyberObjekty(TKDatObjList& seznam) const
{
    ProjdiVybrane([this, &seznam] {
        // AktObjekt follows the list's current row and has to be read inside the step. Objects
        // without an id are left out, so the result may be shorter than the number of marked rows.
        if (const TKDatObjekt* objekt = FQuerySezObjektu->AktObjekt; objekt && !objekt->Id().isEmpty())
            seznam.PridejObjekt(*objekt, false);
    });
}

void TFmFolderViewDflt::VyberVazby(TKVazbyList& seznam) const
{
    ProjdiVybrane([this, &seznam] {
        if (const TKVazba* vazba = FQuerySezObjektu->DejVazbu(); vazba && !vazba->Id().isEmpty())
            seznam.Pridej(*vazba);
    });
}

// ---- Removing -----------------------------------------------------------------------

void TFmFolderViewDflt::ActDelDialogExecute()
{
    const int n = PocetVybranych();
    if (n < 2) {
        TFmFolderView::ActDelDialogExecute();
        return;
    }
    // Without a folder there is no link to offer, so the question is skipped. ActDelObjektExecute
    // makes the same test and goes on to the base command for the current object.
    if (SlozkaObjekt()->Id().isEmpty()) {
        ActDelObjektExecute();
        return;
    }
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Odstranit objekty/propojení"));
    dialog.SetInfoText(QStringLiteral("Počet zvolených objektů: %1").arg(n));
    dialog.SetRadioGroupTitle(QStringLiteral("Odstranit"));
    // The letter after the bar is the item's code, which SetSelectedItem and SelectedItem use.
    dialog.SetItems({QStringLiteral("Zvolené objekty|O"),
                     QStringLiteral("Propojení zvolených objektů s %1 %2|V")
                         .arg(NazevTridyVPadu(*SlozkaObjekt(), 7, QStringLiteral("objektem")), SlozkaObjekt()->Nazev())});
    // The link is preselected, so confirming without a choice leaves the objects themselves in
    // place.
    dialog.SetSelectedItem(QStringLiteral("V"));
    if (!dialog.Execute())
        return;
    if (dialog.SelectedItem() == QLatin1String("O"))
        ActDelViceObjektuExecute();
    else
        ActDelVicePropojeniExecute();
}

void TFmFolderViewDflt::ActDelObjektExecute()
{
    // Falls back to the single-object command of the base, while ActDelViceObjektuExecute warns in
    // the same situation.
    if (PocetVybranych() < 2 || SlozkaObjekt()->Id().isEmpty()) {
        TFmFolderView::ActDelObjektExecute();
        return;
    }
    SmazVybrane();
}

void TFmFolderViewDflt::ActDelViceObjektuExecute()
{
    if (PocetVybranych() < 2 || SlozkaObjekt()->Id().isEmpty()) {
        DbZakl().ZpravaVarovani(QStringLiteral("Nelze mazat více objektů.\r\nV seznamu nejsou žádné objekty nebo nejsou "
                                               "žádné označené"));
        return;
    }
    SmazVybrane();
}

void TFmFolderViewDflt::SmazVybrane()
{
    try {
        // The objects are copied, since AktObjekt changes with each row, and the copies are then
        // handed over to the dialog.
        std::vector<std::unique_ptr<TKDatObjekt>> objekty;
        {
            // The wait cursor covers only the collecting and is gone before the dialog opens.
            TWaitCursor kurzor;
            ProjdiVybrane([this, &objekty] {
                if (const TKDatObjekt* objekt = FQuerySezObjektu->AktObjekt; objekt && !objekt->Id().isEmpty()) {
                    objekty.push_back(std::make_unique<TKDatObjekt>());
                    objekty.back()->Assign(objekt);
                }
            });
        }
        TFormDialogAkceHromadna dialog(&DbZakl().WDbLumravia(), window());
        dialog.setWindowTitle(QStringLiteral("Dávkové mazání"));
        dialog.PrikazAkce = QStringLiteral("Call Delete_objct (%s)");
        dialog.NastavSeznam(std::move(objekty));
        ZobrazFormular(&dialog, true);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActDelObjektExecute"));
    }
    // Stands after the handler, so the list is read again after a failure too, when some objects
    // may already be deleted.
    RefreshData();
}

void TFmFolderViewDflt::ActDelPropojeniExecute()
{
    if (PocetVybranych() < 2 || SlozkaObjekt()->Id().isEmpty()) {
        TFmFolderView::ActDelPropojeniExecute();
        return;
    }
    // This path passes false and leaves the server parameter alone; only the command for several
    // marked rows has it switched.
    OdpojVybrane(false);
}

void TFmFolderViewDflt::ActDelVicePropojeniExecute()
{
    if (PocetVybranych() < 2 || SlozkaObjekt()->Id().isEmpty())
        return;
    OdpojVybrane(true);
}

bool TFmFolderViewDflt::LzeUkoncitZasilky() const
{
    const TKDatObjekt& slozka = *SlozkaObjekt();
    // In a distribution list only the right "D" allows ending consignments, and in a user's folder
    // only that user may. Any other folder has no restriction here.
    if (slozka.KodTridy() == QLatin1String("OBSUDL"))
        return DbZakl().WDbLumravia().DejTypPravaVadlu(slozka.Id()) == QLatin1String("D");
    if (slozka.KodTridy() == QLatin1String("OBSUOSUZ"))
        return slozka.Id() == DbZakl().UserLumra().IdUzivatele();
    return true;
}

void TFmFolderViewDflt::OdpojVybrane(bool vice)
{
    static const QString nelze = QStringLiteral(
        "Počet propojení, která nelze z důvodu odstranit : %1\r\n\r\nJde buďto o propojení na distribuční seznam, "
        "z něhož nemáte právo\r\nodstraňovat zásilky, nebo o propojení na jiného uživatele než jste vy");
    TKSQLConnection& session = DbZakl().WDbLumravia();
    try {
        // The links are collected before the question, so it can state their real number and later
        // changes do not depend on the grid's selection.
        TKVazbyList vazby;
        {
            TWaitCursor kurzor;
            VyberVazby(vazby);
        }
        const TKDatObjekt& slozka = *SlozkaObjekt();
        const QString dotaz =
            QStringLiteral("Počet vybraných objektů: %1\r\n\r\nChcete opravdu zrušit propojení těchto objektů\r\nk %2 \"%3\"?")
                .arg(vazby.Count())
                .arg(NazevTridyVPadu(slozka, 3, QStringLiteral("objektu")), slozka.Nazev());
        if (DbZakl().DotazAnoNe(dotaz) == 6) {
            const bool lzeZasilky = LzeUkoncitZasilky();
            int zasilkovych = 0;
            for (int i = 0; i < vazby.Count(); ++i)
                zasilkovych += JeZasilkova(vazby.Vazba(i)->IdTypu()) ? 1 : 0;
            // If every link is refused, one warning is enough and nothing is written. With 3 of 3
            // refused the user reads 3 at once; with 2 of 5 refused three links are ended first
            // and the warning then says 2.
            if (!lzeZasilky && zasilkovych == vazby.Count()) {
                DbZakl().ZpravaVarovani(nelze.arg(vazby.Count()));
            } else {
                // The server's parameter 1 is "N" while the links go, "A" again afterwards.
                std::unique_ptr<TKParametrHromadneAkce> parametr;
                if (vice)
                    parametr = std::make_unique<TKParametrHromadneAkce>(&session);
                int vynechano = 0;
                for (int i = 0; i < vazby.Count(); ++i) {
                    const TKVazba& vazba = *vazby.Vazba(i);
                    // Ordinary links are ended by UkonciVazbu. Consignment links get the current
                    // time as the end of their validity, or are only counted when the user may not
                    // end them.
                    if (!JeZasilkova(vazba.IdTypu()))
                        UkonciVazbu(session, vazba.Id(), false);
                    else if (lzeZasilky)
                        session.ProvedSQL(QStringLiteral("UPDATE TVAZBY SET DT_VALID_VAZBY = Current_timestamp "
                                                         "where ID_VAZBY = :<IdVazby"),
                                          {SQLArgId(QStringLiteral("IdVazby"), vazba.Id())});
                    else
                        ++vynechano;
                }
                // The parameter returns to "A" before the warning waits for the user. If a link
                // fails with an exception, the owning pointer does the same on the way out.
                parametr.reset();
                if (vynechano > 0)
                    DbZakl().ZpravaVarovani(nelze.arg(vynechano));
            }
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActDelPropojeniExecute"));
    }
    RefreshData();
}

// ---- Batch print -------------------------------------------------------------------------

void TFmFolderViewDflt::ActTiskStdSestavExecute()
{
    TKDatObjList seznam;
    VyberObjekty(seznam);
    // VyberObjekty adds only objects with an id, so an empty list and a current row without an
    // object both end with this message.
    if (seznam.Count() == 0 || !seznam.Objekt(0) || seznam.Objekt(0)->Id().isEmpty()) {
        DbZakl().ZpravaInfo(QStringLiteral("Není co tisknout"));
        return;
    }
    TFormDialogTiskDavkovy dialog(window());
    dialog.setWindowTitle(QStringLiteral("Dávkový tisk standardní sestavy"));
    // The dialog gets a pointer to the local list, which is declared before it and so outlives it.
    dialog.SetSeznam(&seznam);
    ZobrazFormular(&dialog, true);
}

bool TFmFolderViewDflt::TiskniVybrane(const QString& idDefpr)
{
    // The answer false leaves a single object to the host's own printing.
    if (PocetVybranych() < 2)
        return false;
    TKDatObjList seznam;
    VyberObjekty(seznam);
    TFormDialogTiskDavkovy dialog(window());
    dialog.setWindowTitle(QStringLiteral("Dávkový tisk standardní sestavy"));
    dialog.SetSeznam(&seznam);
    dialog.SetIdDefpr(idDefpr);
    ZobrazFormular(&dialog, true);
    // True means the request was taken over, even if the user closed the dialog without printing,
    // so the host does not print the current object in addition.
    return true;
}

// ---- Column layouts ------------------------------------------------------------------------

bool TFmFolderViewDflt::JeSlozkaObjekt(const QString& hlaseni) const
{
    // Wraps the silent test JeSlozkaObjektu, whose name differs by one letter, and tells the user
    // why the command stops.
    const TKDatObjekt& slozka = *SlozkaObjekt();
    if (JeSlozkaObjektu(slozka))
        return true;
    DbZakl().ZpravaInfo(hlaseni, slozka.Id(), slozka.Nazev());
    return false;
}

void TFmFolderViewDflt::MnItSloupceLoadClick()
{
    if (JeSlozkaObjekt(QStringLiteral("Nelze načíst, toto není složka")))
        NactiPoradiSloupcu(*FGrid, SlozkaObjekt()->Id());
}

void TFmFolderViewDflt::MnItSloupceSaveClick()
{
    if (JeSlozkaObjekt(QStringLiteral("Nelze uložit, toto není složka")))
        UlozPoradiSloupcu(*FGrid, SlozkaObjekt()->Id());
}

void TFmFolderViewDflt::MnItSloupceSaveGlobalClick()
{
    if (JeSlozkaObjekt(QStringLiteral("Nelze uložit, toto není složka")))
        UlozPoradiSloupcu(*FGrid, SlozkaObjekt()->Id(), QStringLiteral("GLOBAL"));
}

void TFmFolderViewDflt::UlozSloupce(const QString& sekce, bool jenSmazat, const QString& dotaz)
{
    // The folder is tested first, so nobody is asked to confirm something that cannot be done.
    if (!JeSlozkaObjekt(QStringLiteral("Nelze smazat, toto není složka")) || DbZakl().DotazAnoNe(dotaz) != 6)
        return;
    UlozPoradiSloupcu(*FGrid, SlozkaObjekt()->Id(), sekce, jenSmazat);
    // Reads the layout back, so the grid shows what remains stored after the deletion.
    NactiPoradiSloupcu(*FGrid, SlozkaObjekt()->Id());
}

void TFmFolderViewDflt::MnItSloupceClearClick()
{
    UlozSloupce(QString(), true,
                QStringLiteral("Opravdu smazat u této složky uložené nastavení a obnovit výchozí nastavení sloupců "
                               "(pořadí, šířky a třídění sloupců)?"));
}

void TFmFolderViewDflt::MnItSloupceClearGlobalClick()
{
    UlozSloupce(QStringLiteral("GLOBAL"), true,
                QStringLiteral("Opravdu smazat u této složky uložené výchozí nastavení sloupců (pořadí, šířky a třídění "
                               "sloupců)?"));
}

void TFmFolderViewDflt::MnItSloupceClearAllClick()
{
    if (!JeSlozkaObjekt(QStringLiteral("Nelze smazat, toto není složka")) ||
        DbZakl().DotazAnoNe(QStringLiteral("Opravdu smazat u této složky všem uživatelům veškerá uložená nastavení "
                                           "sloupců (pořadí, šířky a třídění sloupců)?")) != 6)
        return;
    try {
        // Works without sections: the whole layout column of the folder's row is emptied, which
        // removes the users' own layouts and the common default together.
        DbZakl().WDbLumravia().ProvedSQL(
            QStringLiteral("UPDATE TSLOZK SET PORADI_SLOUPCU_SLOZK = null WHERE ID_SLOZK = :<IdSlozky"),
            {SQLArgId(QStringLiteral("IdSlozky"), SlozkaObjekt()->Id())});
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("MnItSloupceClearAllClick"));
    }
}
