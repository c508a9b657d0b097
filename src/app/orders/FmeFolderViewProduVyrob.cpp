/*
 * Extends the ordered-products view with planned quantity columns, an optional panel of product
 * groups, and the actions for delivery, job ticket, labels and column layout. Data runs from the
 * groups to the product list and on to the product's rows: the AfterScroll of one list opens the
 * next, and with the panel off the base opens the product list directly. The column combos pick
 * the set that shapes the SQL and then the titles put on after opening. The base drives the
 * reading and calls the overrides here, while ZobrazSlozku decides by the order class which
 * actions are offered.
 */
#include "app/orders/FmeFolderViewProduVyrob.h"

#include "app/orders/model/KProduktyObjednavek.h"
#include "app/orders/model/KOperaceRadku.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/queries/TKWQueryRadekObsahu.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/DataSetModel.h"
#include "report/KWQueryTisk.h"
#include "platform/data/TDataSource.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KPageControl.h"
#include "platform/DateUtils.h"
#include "platform/data/TField.h"
#include "visual/grid/TKDBGrid.h"

#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TParams.h"
#include "visual/grid/KRozlozeniSloupcu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>
#include <algorithm>

namespace {

// The texts must stand in the order of TSadaSloupcu, because SadaSloupcu and SadaSkupin cast the
// combo index straight to that type. Both combos take this one list, so ZmenaSloupcuSkupin can
// copy an index from one to the other.
QStringList NazvySad()
{
    return {QStringLiteral("Standard"), QStringLiteral("Rozpis dnů"), QStringLiteral("Rozpis týdnů"),
            QStringLiteral("Rozpis měsíců")};
}

} // namespace

// The base constructor has already built the page, the grids and the queries, so this one can add
// to them. Widgets land in the filter row in the order of the addWidget calls, the group controls
// of PostavSkupiny first.
TFmFolderViewProduVyrob::TFmFolderViewProduVyrob(QWidget* owner)
    : TFmFolderViewProdukty(owner, QStringLiteral("SYS_PRODU_VYROB")), FSloupce(new QComboBox(this)),
      FLbPrijemka(new QLabel(QStringLiteral("Příj.pro odvod"), this)), FPrijemka(new TKEditObjekt(this)),
      FOdvod(new QAction(QStringLiteral("Odvod výroby na sklad"), this)),
      FTiskPruvodky(new QAction(QStringLiteral("Tisk průvodky"), this)),
      FSkupiny(new QAction(QStringLiteral("Součty po skupinách produktů"), this)), FSloupceSkupin(new QComboBox(this)),
      FQueSkupiny(std::make_unique<TKWQuery>()), FDsSkupiny(std::make_unique<TDataSource>()),
      FGridSkupiny(new TKDBGrid(this)), FTiskStitku(new QAction(QStringLiteral("Tisk produktových štítků"), this)),
      FUlozPoradi(new QAction(QStringLiteral("Uložit uspořádání sloupců"), this))
{
    PostavSkupiny();
    FTiskPruvodky->setObjectName(QStringLiteral("ActTiskPruvodky"));
    // TiskPruvodky takes its query from the caller; the menu gives it a fresh one for this single
    // print and asks for the dialog.
    connect(FTiskPruvodky, &QAction::triggered, this, [this] {
        TKWQueryTisk dotaz;
        TiskPruvodky(dotaz, true);
    });
    KDBGridSouhrDetail()->addAction(FTiskPruvodky);
    // The production controls start hidden; ZobrazSlozku shows them once the order class is known.
    FTiskPruvodky->setVisible(false);
    FPrijemka->setObjectName(QStringLiteral("KEdCisPrijOdvod"));
    FPrijemka->SetKodTridy(QStringLiteral("OBDOSKPR"));
    FOdvod->setObjectName(QStringLiteral("ActOdvodVyroby"));
    connect(FOdvod, &QAction::triggered, this, [this] { ActOdvodVyrobyExecute(); });
    RadekFiltru()->addWidget(FLbPrijemka);
    RadekFiltru()->addWidget(FPrijemka, 1);
    KDBGridSouhrDetail()->addAction(FOdvod);
    KDBGridSouhrDetail()->setContextMenuPolicy(Qt::ActionsContextMenu);
    for (QWidget* w : {static_cast<QWidget*>(FLbPrijemka), static_cast<QWidget*>(FPrijemka)})
        w->setVisible(false);
    FOdvod->setVisible(false);
    connect(KDBGridSouhrDetail(), &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // A column without a field gives an empty name, which DetailDblClick does not match.
        const TField* pole = KDBGridSouhrDetail()->Model()->FieldOfColumn(index.column());
        DetailDblClick(pole ? pole->FieldName() : QString());
    });
    setObjectName(QStringLiteral("FmFolderViewProduVyrob"));
    FSloupce->setObjectName(QStringLiteral("TBXCoBoxItmExtSloupce"));
    // The items go in before the signal is connected, so filling the combo does not run
    // ZmenaSloupcu.
    FSloupce->addItems(NazvySad());
    RadekFiltru()->addWidget(new QLabel(QStringLiteral("Sloupce"), this));
    RadekFiltru()->addWidget(FSloupce);
    connect(FSloupce, &QComboBox::currentIndexChanged, this, [this] { ZmenaSloupcu(); });
    // Replaces the heading handler that the base constructor set on the same query.
    QueProdukty()->OnGetTiskSestNadpis = [](TKWQuery*, QString& text) {
        text = QStringLiteral("Souhrn objednaných výrobků");
    };
    // The base's filter text followed, on a line of its own, by the description of the column set,
    // when the set has one. The texts are built at print time, so they follow the filter and combo
    // as they stand then.
    QueProdukty()->OnGetTiskSestFiltPopis = [this](TKWQuery*, QString& text) {
        text = ProduktyObjednavek::PopisFiltru(Filtr(), false);
        const QString sada = ProduktyObjednavek::PopisSady(SadaSloupcu());
        if (!sada.isEmpty())
            text += QStringLiteral("\r\n") + sada;
    };
}

// The grid is a child widget and is deleted by the QWidget base, after the unique_ptr members here
// are gone, so it must let go of its source first. AfterScroll is cleared before Close so that
// closing the groups cannot open the product list of a view being destroyed.
TFmFolderViewProduVyrob::~TFmFolderViewProduVyrob()
{
    FGridSkupiny->SetDataSource(nullptr);
    FQueSkupiny->AfterScroll = nullptr;
    FQueSkupiny->Close();
}

// Builds the group panel and the actions of the detailed list. It is called first in the
// constructor and needs the base's filter row, splitter and grids. The query gets its handlers
// here but stays closed until ObnovSkupiny opens it.
void TFmFolderViewProduVyrob::PostavSkupiny()
{
    FSkupiny->setObjectName(QStringLiteral("ActSouctySkupin"));
    FSkupiny->setCheckable(true);
    FSkupiny->setToolTip(QStringLiteral("Zobrazení panelu se součty po skupinách produktů"));
    connect(FSkupiny, &QAction::toggled, this, [this](bool zobrazit) { ZobrazSkupiny(zobrazit); });
    auto* prepinac = new QToolButton(this);
    prepinac->setDefaultAction(FSkupiny);
    // The button does not hide along with its default action, so the visibility is set on both.
    const bool nabidnout = NabidnoutSkupiny();
    FSkupiny->setVisible(nabidnout);
    prepinac->setVisible(nabidnout);
    RadekFiltru()->addWidget(prepinac);
    FSloupceSkupin->setObjectName(QStringLiteral("TBXCoBoxItmSloupceGrp"));
    FSloupceSkupin->addItems(NazvySad());
    FSloupceSkupin->setVisible(false);
    RadekFiltru()->addWidget(FSloupceSkupin);
    connect(FSloupceSkupin, &QComboBox::currentIndexChanged, this, [this] { ZmenaSloupcuSkupin(); });

    FQueSkupiny->SetName(QStringLiteral("QueProduGroups"));
    FQueSkupiny->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQueSkupiny->SetReadOnly(true);
    FQueSkupiny->AfterOpen = [this](TDataSet* data) { PoOtevreniSkupin(*data); };
    // As the products' detail: the page the grid reads opens nothing.
    FQueSkupiny->AfterScroll = [this](TDataSet* data) {
        if (!data->ControlsDisabled())
            OtevriProdukty();
    };
    FDsSkupiny->SetDataSet(FQueSkupiny.get());
    FGridSkupiny->setObjectName(QStringLiteral("KDBGridSkupiny"));
    FGridSkupiny->SetDataSource(FDsSkupiny.get());
    FGridSkupiny->setVisible(false);
    // Placed at index 0, the panel moves the product grid to 1 and the detail grid to 2.
    // ZobrazSkupiny, NactiIni and UlozIni address the splitter sizes by these positions.
    SplitterSouhrnu()->insertWidget(0, FGridSkupiny);

    FTiskStitku->setObjectName(QStringLiteral("ActTiskStitku"));
    FTiskStitku->setVisible(false);
    connect(FTiskStitku, &QAction::triggered, this, [this] { ActTiskStitkuExecute(); });
    FUlozPoradi->setObjectName(QStringLiteral("ActUlozPoradiSloupcu"));
    FUlozPoradi->setToolTip(QStringLiteral("Uložit aktuální uspořádání sloupců tabulky s detailním rozpisem"));
    connect(FUlozPoradi, &QAction::triggered, this, [this] { ActUlozPoradiSloupcuExecute(); });
    KDBGridSouhrDetail()->addAction(FTiskStitku);
    // The delivery takes the summary's row; the detailed list prints and keeps its layout.
    KDBGridRozpis()->addActions({FTiskPruvodky, FTiskStitku, FUlozPoradi});
    KDBGridRozpis()->setContextMenuPolicy(Qt::ActionsContextMenu);
}

// A missing setting counts as false, so the panel is offered to nobody but a developer until the
// firm turns it on.
bool TFmFolderViewProduVyrob::NabidnoutSkupiny()
{
    TDbZakl& zakl = TDbZakl::Current();
    return zakl.GlobInfo().DejPromennouBool(QStringLiteral("OBPD"), QStringLiteral("SOUCTY_SKUPIN_PRODUKTU"), false)
           || zakl.UserLumra().GetVyvojar();
}

// The factory gives a new view whose owner is the widget passed in; Registruj stores it under the
// folder code that the constructor uses too.
TKTridaFolderView TFmFolderViewProduVyrob::Trida()
{
    return [](QWidget* vlastnik) -> IFolderView* { return new TFmFolderViewProduVyrob(vlastnik); };
}

void TFmFolderViewProduVyrob::Registruj()
{
    RegistrujFolderView(QStringLiteral("SYS_PRODU_VYROB"), QStringLiteral("TFmFolderViewProduVyrob"), Trida());
}

// A combo without a selection has the index -1, which max turns into 0, the first set.
ProduktyObjednavek::TSadaSloupcu TFmFolderViewProduVyrob::SadaSloupcu() const
{
    return static_cast<ProduktyObjednavek::TSadaSloupcu>(std::max(0, FSloupce->currentIndex()));
}

// With the groups open, the product list alone is opened again, which keeps the current group
// where it is. Without them the list goes through the base's reload. When neither is open nothing
// is read: PlanovaneSloupce takes the combo's value at the next opening.
void TFmFolderViewProduVyrob::ZmenaSloupcu()
{
    if (FQueSkupiny->Active())
        OtevriProdukty();
    else if (QueProdukty()->Active())
        ZnovuNactiProdukty();
}

ProduktyObjednavek::TSadaSloupcu TFmFolderViewProduVyrob::SadaSkupin() const
{
    return static_cast<ProduktyObjednavek::TSadaSloupcu>(std::max(0, FSloupceSkupin->currentIndex()));
}

// Runs from the action's toggled signal and can also be called directly. In both cases it ends
// with the action, the panel and the product list in agreement.
void TFmFolderViewProduVyrob::ZobrazSkupiny(bool zobrazit)
{
    // A direct call finds the action in the other state. Its signal is blocked while it is set,
    // otherwise toggled would enter this method a second time.
    if (FSkupiny->isChecked() != zobrazit) {
        const QSignalBlocker bez(FSkupiny);
        FSkupiny->setChecked(zobrazit);
    }
    // The width is taken while the panel is still on screen; it serves the next showing and
    // UlozIni.
    if (!zobrazit && FGridSkupiny->isVisible())
        FSirkaSkupin = FGridSkupiny->width();
    FGridSkupiny->setVisible(zobrazit);
    FSloupceSkupin->setVisible(zobrazit);
    if (zobrazit) {
        // Only the panel's entry is replaced. If the sizes then add up to more than the splitter
        // has, QSplitter shares out the difference by their relative weight, so the panel can come
        // out narrower than the remembered width.
        QList<int> sirky = SplitterSouhrnu()->sizes();
        sirky[0] = FSirkaSkupin;
        SplitterSouhrnu()->setSizes(sirky);
    } else {
        // With the query closed and the action off, PrefixProduktu is empty and the reload below
        // takes all products again.
        FQueSkupiny->Close();
    }
    ZnovuNactiProdukty();
}

// The groups and the products must show the same periods, so the choice here is carried over to
// the product combo. The opposite does not hold: ZmenaSloupcu leaves the groups' set alone.
void TFmFolderViewProduVyrob::ZmenaSloupcuSkupin()
{
    if (!FQueSkupiny->Active())
        return;
    {
        // Without the blocker the copied index would run ZmenaSloupcu, which opens the products
        // under the old groups, and the reload below would read them a second time.
        const QSignalBlocker bez(FSloupce);
        FSloupce->setCurrentIndex(FSloupceSkupin->currentIndex());
    }
    ZnovuNactiProdukty();
}

// Called by the base's ObnovSouhrn. True tells it that the groups were opened and that their
// AfterScroll takes care of the product list; false makes it open the products itself.
bool TFmFolderViewProduVyrob::ObnovSkupiny()
{
    if (!FSkupiny->isChecked())
        return false;
    FQueSkupiny->Close();
    FQueSkupiny->SetCommandText(ProduktyObjednavek::SqlSkupin(SadaSkupin(), KodTridyObjednavek(), PodminkaUcelu()));
    NastavParametry(*FQueSkupiny);
    // The state range is a parameter of this select alone, so NastavParametry does not know it. It
    // is set when the command has it.
    if (TParam* rozsah = FQueSkupiny->Params()->FindParam(QStringLiteral("RozsahStPol")))
        rozsah->SetAsString(ProduktyObjednavek::RozsahStavu(Filtr().VcetnePredbeznych));
    FQueSkupiny->Open();
    return true;
}

// An empty result means no restriction. It comes out when the panel is off, when the groups are
// closed and when they have no row, and OtevriProdukty then leaves the prefix condition out of the
// SQL.
QString TFmFolderViewProduVyrob::PrefixProduktu() const
{
    if (!FSkupiny->isChecked() || !FQueSkupiny->Active() || FQueSkupiny->IsEmpty())
        return QString();
    return FQueSkupiny->FieldByName(QStringLiteral("PREFIX_KODU"))->AsString();
}

// The titles depend on the set, the order class and today's date, so they are put on again after
// each opening. Columns the select did not return are passed over.
void TFmFolderViewProduVyrob::PoOtevreniSkupin(TDataSet& data)
{
    const auto sloupce = ProduktyObjednavek::SloupceSkupin(SadaSkupin(), KodTridyObjednavek(), Date());
    data.DisableControls();
    for (const ProduktyObjednavek::TPlanovanySloupec& s : sloupce)
        if (TField* f = data.FindField(s.Pole))
            f->SetDisplayLabel(s.Titulek);
    data.EnableControls();
    // The widths belong to the grid and not to the fields, and are set once the controls are on
    // again and the grid has taken the new columns.
    for (const ProduktyObjednavek::TPlanovanySloupec& s : sloupce)
        FGridSkupiny->SetSirkaSloupce(s.Pole, s.Sirka);
}

// The layout is kept per order class: production orders, for example, use the section
// OBDMSMBV-FolderViewProd-KDBGridRozpis.
QString TFmFolderViewProduVyrob::SekceRozpisu() const
{
    return KodTridyObjednavek() + QStringLiteral("-FolderViewProd-KDBGridRozpis");
}

void TFmFolderViewProduVyrob::PoOtevreniRozpisu(TDataSet&)
{
    // Only a module window gives the settings; a view without them keeps the default layout.
    if (FIni)
        NactiColumnsCfg(*KDBGridRozpis(), FIni, SekceRozpisu());
}

// Any answer other than yes leaves the stored layout as it was. The section is the one
// PoOtevreniRozpisu reads, so the saved order returns the next time the list is opened for this
// class.
void TFmFolderViewProduVyrob::ActUlozPoradiSloupcuExecute()
{
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu se má uložit aktuální uspořádíní sloupců v tabulce?"))
        != mrYes)
        return;
    UlozColumnsCfg(*KDBGridRozpis(), FIni, SekceRozpisu(), false);
}

// The current product: of the summary's list, else of the detailed list's row.
void TFmFolderViewProduVyrob::ActTiskStitkuExecute()
{
    const bool souhrn = KPgCtrProduObjed()->ActivePage() == TabShSouhrn();
    TKWQuery* zdroj = souhrn ? QueProdukty() : QueRozpis();
    if (!zdroj->Active() || zdroj->IsEmpty())
        return;
    try {
        // The summary carries the product's id as ID_OBJCT, the detailed list as ID_PRODU_DOKOV.
        // Nothing is printed unless Stabilizuj succeeds with that id.
        TKDatObjekt produkt;
        if (produkt.Stabilizuj(zdroj->FieldByName(souhrn ? QStringLiteral("ID_OBJCT") : QStringLiteral("ID_PRODU_DOKOV"))
                                   ->AsString()))
            TGlobAkce::Current().TiskStitkuProduktu(produkt, QString(), 1, QString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActTiskStitkuExecute"));
    }
}

// Keeps a pointer to the settings for the layout of the detailed list. The view does not own them,
// so they must live as long as it may still use them.
void TFmFolderViewProduVyrob::NactiIni(TKIniFile& nastaveni, const QString& prefixSekce)
{
    TFmFolderViewProdukty::NactiIni(nastaveni, prefixSekce);
    FIni = &nastaveni;
    const QString sekce = QStringLiteral("TFmFolderViewProduVyrob");
    FSirkaSkupin = nastaveni.ReadInteger(sekce, QStringLiteral("KPnlSouhrnProduktyGrpW"), FSirkaSkupin);
    QList<int> sirky = SplitterSouhrnu()->sizes();
    // The two grids share the width they have now, and the stored one is clamped to it. With 380
    // and 820 the total is 1200: a stored 500 gives 500 and 700, a stored 1500 gives 1200 and 0.
    // The panel's own entry is left alone.
    const int celkem = sirky[1] + sirky[2];
    sirky[1] = std::clamp(nastaveni.ReadInteger(sekce, QStringLiteral("KPnlSouhrnProduktyW"), sirky[1]), 0, celkem);
    sirky[2] = celkem - sirky[1];
    SplitterSouhrnu()->setSizes(sirky);
}

// A hidden panel has no useful width of its own, so the one remembered by ZobrazSkupiny is written
// instead.
void TFmFolderViewProduVyrob::UlozIni(TKIniFile& nastaveni)
{
    TFmFolderViewProdukty::UlozIni(nastaveni);
    const QString sekce = QStringLiteral("TFmFolderViewProduVyrob");
    nastaveni.WriteInteger(sekce, QStringLiteral("KPnlSouhrnProduktyGrpW"),
                           FGridSkupiny->isVisible() ? FGridSkupiny->width() : FSirkaSkupin);
    nastaveni.WriteInteger(sekce, QStringLiteral("KPnlSouhrnProduktyW"), SplitterSouhrnu()->sizes().value(1));
}

// Passes the class on, where the base passes an empty one, so the purpose restriction of
// production orders takes effect in each select of the view.
QString TFmFolderViewProduVyrob::PodminkaUcelu() const
{
    return ProduktyObjednavek::PodminkaUcelu(KodTridyObjednavek());
}

// The fragment goes into the product select in OtevriProdukty. PoOtevreniProduktu must use the
// same set and class, or its titles would not fit the columns.
QString TFmFolderViewProduVyrob::PlanovaneSloupce() const
{
    return ProduktyObjednavek::SqlPlanovanych(SadaSloupcu(), KodTridyObjednavek(), Filtr().VcetnePredbeznych);
}

// Runs at the end of the base's AfterOpen, after the common titles and the name's width of 220 are
// set, and so can override both.
void TFmFolderViewProduVyrob::PoOtevreniProduktu(TDataSet& data)
{
    const ProduktyObjednavek::TSadaSloupcu sada = SadaSloupcu();
    const auto sloupce = ProduktyObjednavek::PlanovaneSloupce(sada, KodTridyObjednavek(), Date());
    data.DisableControls();
    // The sets by period rename the product name and narrow it from 220 to 140; the standard set
    // keeps what the base gave it.
    if (sada != ProduktyObjednavek::TSadaSloupcu::Standard)
        if (TField* nazev = data.FindField(QStringLiteral("NAZEV_OBJCT")))
            nazev->SetDisplayLabel(QStringLiteral("Název výrobku"));
    for (const ProduktyObjednavek::TPlanovanySloupec& s : sloupce)
        if (TField* f = data.FindField(s.Pole))
            f->SetDisplayLabel(s.Titulek);
    data.EnableControls();
    if (sada != ProduktyObjednavek::TSadaSloupcu::Standard)
        KDBGridSouhrnProdukty()->SetSirkaSloupce(QStringLiteral("NAZEV_OBJCT"), 140);
    for (const ProduktyObjednavek::TPlanovanySloupec& s : sloupce)
        KDBGridSouhrnProdukty()->SetSirkaSloupce(s.Pole, s.Sirka);
}

// Runs after the common titles are set. When the class changes nothing (Meni is false), those stay
// as they are.
void TFmFolderViewProduVyrob::PoOtevreniDetailu(TDataSet& data)
{
    const ProduktyObjednavek::TSloupceDetailu s = ProduktyObjednavek::SloupceDetailu(KodTridyObjednavek());
    if (!s.Meni)
        return;
    // An empty title keeps the label the column already has. So the contact column below is shown
    // or hidden but is still called Aktér.
    const auto nastav = [&data](const char* pole, bool viditelny, const QString& titulek) {
        if (TField* f = data.FindField(QLatin1String(pole))) {
            f->SetVisible(viditelny);
            if (!titulek.isEmpty())
                f->SetDisplayLabel(titulek);
        }
    };
    data.DisableControls();
    nastav("VYDEJE_BUDOU_DOKOV", s.Vydeje, s.TitulekVydeju);
    nastav("PRIJMY_BUDOU_DOKOV", s.Prijmy, s.TitulekPrijmu);
    nastav("NAZEV_AKTER_DOKOV", s.Akter, QString());
    data.EnableControls();
}

// The base reads the sheets when the class changes. The controls are set on every call, also when
// the base returns early for an unchanged class.
void TFmFolderViewProduVyrob::ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel,
                                           const QString& kodTridy, quint8 rezimVyberu)
{
    TFmFolderViewProdukty::ZobrazSlozku(slozka, typVazby, uzel, kodTridy, rezimVyberu);
    // Production delivers to stock on a receipt; the others filter by contact.
    const bool vyroba = KodTridyObjednavek() == QLatin1String("OBDMSMBV");
    FLbPrijemka->setVisible(vyroba);
    FPrijemka->setVisible(vyroba);
    KEdObjAkter()->setVisible(!vyroba);
    FOdvod->setVisible(vyroba);
    FOdvod->setEnabled(vyroba);
    FTiskPruvodky->setVisible(vyroba);
    // Labels need both a production class and a configured path for the label export.
    FTiskStitku->setVisible(vyroba && !TDbZakl::Current().GlobInfo().BarCodePrintExpPath.isEmpty());
}

void TFmFolderViewProduVyrob::DetailDblClick(const QString& pole)
{
    // The action hidden for other classes is not run by the click either.
    if (pole == QLatin1String("PRIJMY_BUDOU_DOKOV") && FOdvod->isVisible() && FOdvod->isEnabled())
        ActOdvodVyrobyExecute();
}

// Works in steps, and each can end it without a change: find a receipt that is not issued, ask for
// the quantity, insert the row, read the lists again. An exception from any of them is reported
// here and the reload is skipped.
void TFmFolderViewProduVyrob::ActOdvodVyrobyExecute()
{
    TKWQuery* detail = QueProduDetail();
    if (!detail->Active() || detail->IsEmpty())
        return;
    try {
        TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
        QString prijemka = FPrijemka->IdObjektu();
        // The receipt stays in the edit between deliveries and may have been issued since, so it
        // is checked every time. An issued one is announced and dropped, and the user then chooses
        // another below.
        if (!prijemka.isEmpty() && ProduktyObjednavek::OdvodVyroby::JeVystavena(session, prijemka)) {
            TDbZakl::Current().ZpravaInfo(ProduktyObjednavek::OdvodVyroby::UzVystavena, prijemka);
            prijemka.clear();
            FPrijemka->SetIdObjektu(QString());
        }
        if (prijemka.isEmpty()) {
            TKDatObjekt zvolena;
            TKFilter filtr;
            filtr.SetVyraz(ProduktyObjednavek::OdvodVyroby::FiltrNevystavenych);
            filtr.SetPopis(QStringLiteral("Nevystavené"));
            if (!TGlobAkce::Current().VyberObjekt(QStringLiteral("OBDOSKPR"), QApplication::activeWindow(), zvolena,
                                                  QStringLiteral("Příjemka"), 0, &filtr))
                return;
            prijemka = zvolena.Id();
            // The choice is kept in the edit, so the next delivery goes onto the same receipt
            // without asking.
            FPrijemka->SetIdObjektu(prijemka);
        }
        if (prijemka.isEmpty())
            return;
        // The dialog opens with a proposal made from the quantity still to be received; the user
        // may change it.
        QString text = ProduktyObjednavek::OdvodVyroby::Navrh(detail->FieldByName(QStringLiteral("PRIJMY_BUDOU_DOKOV"))->AsFloat());
        if (!TAppContext::Current().UserInteraction().InputQuery(QStringLiteral("Odvod na sklad"), QStringLiteral("Množství"),
                                                                 text)
            || text.trimmed().isEmpty())
            return;
        const std::optional<double> mnozstvi = CtiMnozstvi(text);
        if (!mnozstvi) {
            TDbZakl::Current().ZpravaVarovani(OperaceRadkuText::NeplatneCislo(text), prijemka);
            return;
        }
        // Zero is tested on the converted value, the one the row gets, so an entry that becomes
        // zero in the conversion adds no row either.
        const Currency mnoz = Currency::FromDouble(*mnozstvi);
        if (mnoz == Currency())
            return;
        // The row query reaches its document through the data source, so the document is opened
        // first. The locals are destroyed in reverse order: the row query goes before the source
        // and the document it points to.
        TKWQueryTridaDokla doklad;
        doklad.SetConnection(&session);
        doklad.SetKodTridy(QStringLiteral("OBDOSKPR"));
        doklad.SetIdObjektu(prijemka);
        doklad.Open();
        TDataSource dsDoklad;
        dsDoklad.SetDataSet(&doklad);
        TKWQueryRadekObsahu radek;
        radek.SetConnection(&session);
        radek.SetDsDoklad(&dsDoklad);
        radek.SetKodTridy(QStringLiteral("OBDOSKPR"));
        radek.Open();
        // The new row is joined to the current detail row by its ID_DOKOV. This must be read
        // before the reload below, which closes the detail query.
        radek.InsertByJoin(detail->FieldByName(QStringLiteral("ID_DOKOV"))->AsString(), QString(), mnoz.ToDouble(),
                           Currency(), Currency(), 1);
        radek.Close();
        doklad.Close();
        ZnovuNactiProdukty();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActOdvodVyrobyExecute"));
    }
}

// The rows come from the product's detail on the summary page and from the detailed list on the
// other. An empty list, a missing id and an exception all give 0.
quint8 TFmFolderViewProduVyrob::TiskPruvodky(TKWQueryTisk& dotaz, bool zobrazitDialog)
{
    const bool souhrn = KPgCtrProduObjed()->ActivePage() == TabShSouhrn();
    TKWQuery* radky = souhrn ? QueProduDetail() : QueRozpis();
    TKWQuery* produkty = QueProdukty();
    if (!radky->Active() || radky->IsEmpty())
        return 0;
    // On the summary the product is the current row of the product list and the order comes from
    // its detail; on the detailed list one row carries both.
    const QString produkt = souhrn ? (produkty->Active() && !produkty->IsEmpty()
                                          ? produkty->FieldByName(QStringLiteral("ID_OBJCT"))->AsString()
                                          : QString())
                                   : radky->FieldByName(QStringLiteral("ID_PRODU_DOKOV"))->AsString();
    const QString objednavka = radky->FieldByName(QStringLiteral("ID_OBJED_DOKOV"))->AsString();
    if (produkt.isEmpty() || objednavka.isEmpty())
        return 0;
    try {
        dotaz.SetConnection(&TDbZakl::Current().WDbLumravia());
        dotaz.SetIdDefPrint(QStringLiteral("504538"));
        dotaz.SetPrnID(produkt);
        // The product is the report's main id, and the order goes beside it as a number, which
        // narrows the ticket to that order.
        dotaz.SetPrn(QStringLiteral("PrnBigInt1"), objednavka.toLongLong());
        return dotaz.Tiskni(nullptr, true, QString(), nullptr, zobrazitDialog);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActTiskPruvodkyExecute"));
        return 0;
    }
}
