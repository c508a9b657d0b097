/*
 * Shows ordered products in two sheets: a summary, where the current product opens its own rows
 * beside it, and a detailed list of all rows. Filters and the order class feed every query through
 * Filtr and NastavParametry, while the SQL texts come from ProduktyObjednavek. Each sheet
 * remembers the class it was last read for and is not read again until that mark is cleared or the
 * class changes. Descendants join in through virtual hooks for the purpose condition, extra
 * columns, a product group and the work after opening.
 */
#include "app/orders/FmeFolderViewProdukty.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/DateUtils.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KPageControl.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/grid/TKDBGrid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The queries and the link object all use this one connection, which must exist before the view is
// constructed.
TKSQLConnection& SessionProduktu()
{
    return TDbZakl::Current().WDbLumravia();
}

// The query comes back closed and without a command; the caller owns it. Read-only suits the
// lists, which are shown and never edited here.
std::unique_ptr<TKWQuery> NovyDotaz(const char* jmeno)
{
    auto dotaz = std::make_unique<TKWQuery>();
    dotaz->SetName(QString::fromLatin1(jmeno));
    dotaz->SetConnection(&SessionProduktu());
    dotaz->SetReadOnly(true);
    return dotaz;
}

// The parent widget owns the grid, while the source belongs to the view. The destructor therefore
// detaches the grids before the sources go.
TKDBGrid* NovyGrid(QWidget* rodic, const char* jmeno, TDataSource& zdroj)
{
    auto* grid = new TKDBGrid(rodic);
    grid->setObjectName(QString::fromLatin1(jmeno));
    grid->SetDataSource(&zdroj);
    return grid;
}

// A bound of the dates as the server takes it. The kernel binds the day 0
// as null, which would take no row: an undetermined start is the first day
// its timestamps hold.
QDateTime Mez(TDateTime hodnota)
{
    // A value of 0 or less gives 1900-01-01 00:00; a later one is converted unchanged.
    return hodnota <= 0 ? QDateTime(QDate(1900, 1, 1), QTime(0, 0)) : ToQDateTime(hodnota);
}

// A parameter the command does not contain is passed over without an error. This lets
// NastavParametry serve selects that use different parts of the filter.
void Parametr(TKWQuery& query, const char* jmeno, const std::function<void(TParam&)>& hodnota)
{
    if (TParam* p = query.Params()->FindParam(QString::fromLatin1(jmeno)))
        hodnota(*p);
}

// The titles the grids show for the rows' own and computed columns.
void NastavTitulky(TDataSet& data)
{
    // One table serves all three lists; a list takes the titles of the columns it has. The texts
    // are UTF-8 literals, hence fromUtf8 below.
    static const std::pair<const char*, const char*> titulky[] = {
        {"NAZEV_OBJCT", "Název produktu"},
        {"KOD_PRODU", "Kód"},
        {"CISLO_OBJCT", "Číslo"},
        {"DAT_CREATE_OBJCT", "Vytvořen"},
        {"NAZEV_PRODU_DOKOV", "Produkt"},
        {"TS_DODAT_OD_DOKOV", "Dodat od"},
        {"TS_DODAT_DO_DOKOV", "Dodat do"},
        {"NAZEV_AKTER_DOKOV", "Aktér"},
        {"MNOZ_DL_DOKOV", "Objedn.celk."},
        {"MER_JED_DOKOV", "MJ"},
        {"VYDEJE_BUDOU_DOKOV", "Zbývá vydat"},
        {"PRIJMY_BUDOU_DOKOV", "Zbývá přijmout"},
        {"MNOZ_BLOKOV_DOKOV", "Blokováno"},
        {"MNOZ_NEBLOK_DOKOV", "Neblokováno"},
        {"VYSTAVEN_DOKLA", "DL vystaven"},
        {"DOPORUCENI_DOKOV", "Doporučení"},
        {"CISLO_DOLIS_DOKOV", "Dodací list"},
        {"CISLO_OBJED_DOKOV", "Objednávka"},
        {"UCEL_DODAVKY_DOKOV", "Účel"},
        {"CENA_OBJED_DOKOV", "Cena"},
        {"MENA_OBJED_DOKOV", "Měna"},
        {"STAV_OBJED_DOKOV", "Stav"},
        {"DAT_POTVR_DOD_DOKOV", "Potvrzeno"},
        {"DODATECNE_DOKOV", "Dodatečně"},
        {"NAZEV_DOKOV", "Název řádku"},
    };
    // The keys are hidden from the grids but must stay in the selects: ObnovDetail reads ID_OBJCT
    // from the current row, for example.
    static const char* const skryte[] = {"ID_OBJCT",       "TYP_OBJCT",      "OTEC_OBJCT",     "TRIDA_OBJCT",
                                         "ID_PREDM_DOKOV", "ID_ZAKAZ_DOKOV", "ID_DOLIS_DOKOV", "ID_OBJED_DOKOV",
                                         "ID_PRODU_DOKOV", "ID_AKTER_DOKOV", "ID_DOKOV"};
    // The grids are held until all fields are changed, so they do not follow each label
    // separately.
    data.DisableControls();
    for (const auto& [pole, titulek] : titulky)
        if (TField* f = data.FindField(QLatin1String(pole)))
            f->SetDisplayLabel(QString::fromUtf8(titulek));
    for (const char* jmeno : skryte)
        if (TField* f = data.FindField(QLatin1String(jmeno)))
            f->SetVisible(false);
    data.EnableControls();
}

} // namespace

// The queries and sources are created before the widgets, because Postav hands the sources to the
// grids. The handlers come after it, since they use the grids.
TFmFolderViewProdukty::TFmFolderViewProdukty(QWidget* owner, const QString& folderCode)
    : TFmFolderView(owner, folderCode), FAktObjekt(std::make_unique<TKDatObjekt>()),
      FAktVazba(std::make_unique<TKVazba>(&SessionProduktu())), FQueProdukty(NovyDotaz("QueProdukty")),
      FQueDetail(NovyDotaz("QueProduDetail")), FQueRozpis(NovyDotaz("QueRozpis")),
      FDsProdukty(std::make_unique<TDataSource>()), FDsDetail(std::make_unique<TDataSource>()),
      FDsRozpis(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FmFolderViewProdukty"));
    FDsProdukty->SetDataSet(FQueProdukty.get());
    FDsDetail->SetDataSet(FQueDetail.get());
    FDsRozpis->SetDataSet(FQueRozpis.get());
    Postav();
    // The grid reads its page with the list's controls disabled: only the
    // user's moves (and the open) read the product's rows again, not each
    // row the page passes.
    FQueProdukty->AfterScroll = [this](TDataSet* data) {
        if (!data->ControlsDisabled())
            ObnovDetail();
    };
    // The common titles and width come first and the hook last, so that a descendant can override
    // them.
    FQueProdukty->AfterOpen = [this](TDataSet* data) {
        NastavTitulky(*data);
        FGridProdukty->SetSirkaSloupce(QStringLiteral("NAZEV_OBJCT"), 220);
        PoOtevreniProduktu(*data);
    };
    FQueDetail->AfterOpen = [this](TDataSet* data) {
        NastavTitulky(*data);
        PoOtevreniDetailu(*data);
    };
    // No hook is called here for the detailed list: ObnovRozpis calls PoOtevreniRozpisu itself,
    // after the controls are enabled.
    FQueRozpis->AfterOpen = [](TDataSet* data) { NastavTitulky(*data); };
    FQueProdukty->OnGetTiskSestNadpis = [](TKWQuery*, QString& text) {
        text = QStringLiteral("Souhrn objednaných produktů");
    };
    FQueProdukty->OnGetTiskSestFiltPopis = [this](TKWQuery*, QString& text) {
        text = ProduktyObjednavek::PopisFiltru(Filtr(), false);
    };
    FQueRozpis->OnGetTiskSestNadpis = [](TKWQuery*, QString& text) {
        text = QStringLiteral("Detailní rozpis objednaných produktů");
    };
    FQueRozpis->OnGetTiskSestFiltPopis = [this](TKWQuery*, QString& text) {
        text = ProduktyObjednavek::PopisFiltru(Filtr(), true);
    };
    // The heading names the product from the current row of the product list at print time. A
    // missing column or a closed list gives an empty text.
    FQueDetail->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) {
        const auto pole = [this](const char* jmeno) {
            const TField* f = FQueProdukty->FindField(QLatin1String(jmeno));
            return f && FQueProdukty->Active() ? f->AsString() : QString();
        };
        text = ProduktyObjednavek::NadpisDetailu(pole("KOD_PRODU"), pole("NAZEV_OBJCT"));
    };
    FQueDetail->OnGetTiskSestFiltPopis = [this](TKWQuery*, QString& text) {
        text = ProduktyObjednavek::PopisFiltru(Filtr(), false);
    };
}

// The child widgets are deleted after the members, so the grids let go of the sources first.
// Clearing AfterScroll keeps the closing of the product list from calling ObnovDetail on a view
// that is going away.
TFmFolderViewProdukty::~TFmFolderViewProdukty()
{
    for (TKDBGrid* grid : {FGridProdukty, FGridDetail, FGridRozpis})
        grid->SetDataSource(nullptr);
    FQueProdukty->AfterScroll = nullptr;
    FQueProdukty->AfterOpen = nullptr;
    FQueProdukty->Close();
    FQueDetail->Close();
    FQueRozpis->Close();
}

// Gives the registry a way to create the view; the new object belongs to the widget passed in.
TKTridaFolderView TFmFolderViewProdukty::Trida()
{
    return [](QWidget* vlastnik) -> IFolderView* { return new TFmFolderViewProdukty(vlastnik); };
}

void TFmFolderViewProdukty::Registruj()
{
    RegistrujFolderView(QStringLiteral("SYS_PRODU"), QStringLiteral("TFmFolderViewProdukty"), Trida());
}

// Builds the title, the filter row and the two sheets, then connects them. The page control's
// Loaded comes at the end, when the sheets, the grids and the handlers it may need are in place.
void TFmFolderViewProdukty::Postav()
{
    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(2, 2, 2, 2);
    FTitulek = new QLabel(ProduktyObjednavek::Titulek(QString()), this);
    FTitulek->setObjectName(QStringLiteral("StTxtTitulek"));
    QFont tucne = FTitulek->font();
    tucne.setBold(true);
    FTitulek->setFont(tucne);
    sloupec->addWidget(FTitulek);

    auto* filtry = new QGroupBox(QStringLiteral("Omezení (filtry)"), this);
    filtry->setObjectName(QStringLiteral("GrBoxFiltry"));
    auto* radek = new QHBoxLayout(filtry);
    // Kept so that descendants can add their own controls to the same row.
    FRadekFiltru = radek;
    FOd = new TKSpecialDatePicker(filtry);
    FOd->setObjectName(QStringLiteral("DtPickOd"));
    // The start may be left undetermined and the end unlimited, and both begin that way: a new
    // view is not restricted by date.
    FOd->SetPovolNeurceno(true);
    FOd->SetDate(0);
    FDo = new TKSpecialDatePicker(filtry);
    FDo->setObjectName(QStringLiteral("DtPickDo"));
    FDo->SetPovolNeomezeno(true);
    FDo->SetDate(ProduktyObjednavek::Neomezeno);
    FDnes = new QPushButton(QStringLiteral("Dnes"), filtry);
    FDnes->setObjectName(QStringLiteral("BtnDnes"));
    FPredbezne = new QCheckBox(QStringLiteral("Včetně předběžných"), filtry);
    FPredbezne->setObjectName(QStringLiteral("ChBoxPredbezne"));
    FAkter = new TKEditObjekt(filtry);
    FAkter->setObjectName(QStringLiteral("KEdObjAkter"));
    FAkter->SetKodTridy(QStringLiteral("OBSU"));
    radek->addWidget(new QLabel(QStringLiteral("Datum konce vykrytí od"), filtry));
    radek->addWidget(FOd);
    radek->addWidget(new QLabel(QStringLiteral("do"), filtry));
    radek->addWidget(FDo);
    radek->addWidget(FDnes);
    radek->addWidget(FPredbezne);
    radek->addWidget(new QLabel(QStringLiteral("Kontakt"), filtry));
    radek->addWidget(FAkter, 1);
    sloupec->addWidget(filtry);

    FPgCtr = new TKPageControl(this);
    FPgCtr->setObjectName(QStringLiteral("KPgCtrProduObjed"));
    FPgCtr->SetUserLumra(&TDbZakl::Current().UserLumra());
    FTabSouhrn = new TKTabSheet(FPgCtr, QStringLiteral("Souhrn objednaných produktů"));
    FTabSouhrn->setObjectName(QStringLiteral("TabShSouhrn"));
    FTabRozpis = new TKTabSheet(FPgCtr, QStringLiteral("Detailní rozpis objednaných produktů"));
    FTabRozpis->setObjectName(QStringLiteral("TabShRozpis"));
    FPgCtr->SetVychoziTabSheet(FTabSouhrn);
    sloupec->addWidget(FPgCtr, 1);

    auto* souhrn = new QHBoxLayout(FTabSouhrn);
    souhrn->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Horizontal, FTabSouhrn);
    // Kept for descendants, which may insert a pane before the two grids and so shift their
    // indexes.
    FSplitterSouhrnu = splitter;
    splitter->setObjectName(QStringLiteral("SplitterSouhrn"));
    FGridProdukty = NovyGrid(splitter, "KDBGridSouhrnProdukty", *FDsProdukty);
    FGridProdukty->SetFieldQuickSearch(QStringLiteral("NAZEV_OBJCT"));
    FGridProdukty->SetFieldQSMode(TQuickSearchMode::qsmObsahuje);
    FGridDetail = NovyGrid(splitter, "KDBGridSouhrDetail", *FDsDetail);
    // Index 1 is the detail grid; it takes the extra width when the window grows.
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({380, 820});
    souhrn->addWidget(splitter);
    auto* rozpis = new QVBoxLayout(FTabRozpis);
    rozpis->setContentsMargins(0, 0, 0, 0);
    FGridRozpis = NovyGrid(FTabRozpis, "KDBGridRozpis", *FDsRozpis);
    rozpis->addWidget(FGridRozpis);

    // The page control decides when a sheet needs its content and calls these; the methods
    // themselves decide whether a query is really run.
    FTabSouhrn->OnRefreshObsahu = [this](QObject*, TKTabSheet*) { ObnovSouhrn(); };
    FTabRozpis->OnRefreshObsahu = [this](QObject*, TKTabSheet*) { ObnovRozpis(); };
    connect(FDnes, &QPushButton::clicked, this, [this] { BtnDnesClick(); });
    connect(FPredbezne, &QCheckBox::toggled, this, [this] { ZmenaFiltru(); });
    // Reacts to the user's changes; BtnDnesClick, which sets the dates in code, calls ZmenaFiltru
    // itself.
    for (TKSpecialDatePicker* datum : {FOd, FDo})
        datum->OnDateChangedByUser = [this](QObject*, TDateTime) { ZmenaFiltru(); };
    FAkter->OnChangeOnExit = [this](QWidget*) { FTabSouhrn->SetRefreshObsahu(true); };
    FPgCtr->Loaded();
}

// Reads the controls anew at each call, so the SQL, the parameters and the printed description
// agree as long as the controls do not change in between. An undetermined start becomes 0. A
// hidden contact edit gives no id, so a contact left in it does not restrict the products.
TFiltrProduktuObjednavek TFmFolderViewProdukty::Filtr() const
{
    TFiltrProduktuObjednavek f;
    f.KodTridy = FKodTridy;
    f.Od = FOd->JeNeurceno() ? 0 : FOd->Date();
    f.Do = FDo->Date();
    f.VcetnePredbeznych = FPredbezne->isChecked();
    f.IdAktera = FAkter->isHidden() ? QString() : FAkter->IdObjektu();
    return f;
}

// The empty class asks for the condition without regard to the kind of orders; descendants may
// pass the real one.
QString TFmFolderViewProdukty::PodminkaUcelu() const
{
    return ProduktyObjednavek::PodminkaUcelu(QString());
}

// The same class again changes nothing and returns early. The test of the name lets the very first
// call through even when the code equals the still empty FKodTridy. A class that is not found is
// titled by its code.
void TFmFolderViewProdukty::ZobrazSlozku(const TKDatObjekt* slozka, int typVazby, QTreeWidgetItem* uzel,
                                         const QString& kodTridy, quint8 rezimVyberu)
{
    TKDatovaTrida* trida =
        TKDatoveTridy::DejTriduPodleKodu(TDbZakl::Current().UserLumra().DatoveTridy(), kodTridy, true);
    if (kodTridy == FKodTridy && !FNazevTridy.isEmpty())
        return;
    // The class first: the base reads the sheets when its class changes,
    // and so reads them once and for this class (a sheet read for the
    // class is not read again).
    FKodTridy = kodTridy;
    FNazevTridy = trida ? trida->Nazev() : kodTridy;
    FTitulek->setText(ProduktyObjednavek::Titulek(FNazevTridy));
    TFmFolderView::ZobrazSlozku(slozka, typVazby, uzel, kodTridy, rezimVyberu);
    RefreshData();
}

// The sheets' handlers compare the class they were read for, so a sheet that is open and up to
// date is not queried again.
void TFmFolderViewProdukty::RefreshData()
{
    FPgCtr->ObnovObsah();
}

// Both ends are set to the current day before a single refresh, so no query runs with one new and
// one old date.
void TFmFolderViewProdukty::BtnDnesClick()
{
    FOd->SetDate(Date());
    FDo->SetDate(Date());
    ZmenaFiltru();
}

// The class marks are cleared before the sheets are marked. If they still matched, ObnovSouhrn and
// ObnovRozpis would take their open data as current and return without reading.
void TFmFolderViewProdukty::ZmenaFiltru()
{
    FTridaSouhrnu.clear();
    FTridaRozpisu.clear();
    FPgCtr->OznacKObnove(true);
}

// The view keeps ownership of the object it returns here, and likewise in GetAktObj.
TKVazba* TFmFolderViewProdukty::GetVazba()
{
    return FAktVazba.get();
}

TKDatObjekt* TFmFolderViewProdukty::GetAktObj()
{
    return FAktObjekt.get();
}

// Fills in what the selects have in common: states, order class and date range. Call it after
// SetCommandText and before Open. The contact, the product and the code prefix are set by the
// methods whose selects use them.
void TFmFolderViewProdukty::NastavParametry(TKWQuery& query) const
{
    const TFiltrProduktuObjednavek f = Filtr();
    Parametr(query, "StDokovOd", [&](TParam& p) { p.SetAsString(ProduktyObjednavek::StavOd(f.VcetnePredbeznych)); });
    Parametr(query, "StDokovDo", [](TParam& p) { p.SetAsString(ProduktyObjednavek::StavDo()); });
    Parametr(query, "KodTridyObjed", [&](TParam& p) { p.SetAsString(f.KodTridy); });
    // Zacatek and Konec turn the chosen days into the limits of the range, and Mez then makes each
    // one a value the server can compare with.
    Parametr(query, "TsStart", [&](TParam& p) { p.SetAsDateTime(Mez(ProduktyObjednavek::Zacatek(f.Od))); });
    Parametr(query, "TsEnd", [&](TParam& p) { p.SetAsDateTime(Mez(ProduktyObjednavek::Konec(f.Do))); });
}

// Reads the summary unless it is already open for the current class. An error is reported here and
// not passed on to the page control.
void TFmFolderViewProdukty::ObnovSouhrn()
{
    if (FTridaSouhrnu == FKodTridy && FQueProdukty->Active())
        return;
    try {
        FQueProdukty->Close();
        FQueDetail->Close();
        // A descendant that opened its groups returns true, and moving onto a group then opens the
        // products; opening them here as well would read them twice.
        if (!ObnovSkupiny())
            OtevriProdukty();
        // Set after the reading went through, so a failed one is tried again at the next refresh.
        FTridaSouhrnu = FKodTridy;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ObnovSouhrn"));
    }
}

// Opens the product list for the current filter and group without touching the class mark. Opening
// it moves to a row, and AfterScroll then reads that product's detail. Exceptions go to the
// caller.
void TFmFolderViewProdukty::OtevriProdukty()
{
    FQueProdukty->Close();
    FQueDetail->Close();
    const QString akter = Filtr().IdAktera;
    const QString prefix = PrefixProduktu();
    // The flags decide which conditions the SQL contains, and the same two texts decide below
    // which parameters are set. With no contact and the prefix 12345, the command has the prefix
    // condition and PrefixKodu is the only one of the two that is filled.
    FQueProdukty->SetCommandText(
        ProduktyObjednavek::SqlProdukty(PodminkaUcelu(), !akter.isEmpty(), PlanovaneSloupce(), !prefix.isEmpty()));
    NastavParametry(*FQueProdukty);
    if (!akter.isEmpty())
        Parametr(*FQueProdukty, "IdAkter", [&](TParam& p) { p.SetAsLargeInt(akter.toLongLong()); });
    if (!prefix.isEmpty())
        Parametr(*FQueProdukty, "PrefixKodu", [&](TParam& p) { p.SetAsString(prefix); });
    FQueProdukty->Open();
}

// Makes the summary out of date. If it is the active page it is read at once; otherwise the sheet
// is marked and the query waits until the user turns to it.
void TFmFolderViewProdukty::ZnovuNactiProdukty()
{
    FTridaSouhrnu.clear();
    if (FPgCtr->ActivePage() == FTabSouhrn)
        ObnovSouhrn();
    else
        FTabSouhrn->SetVynutitObnovu(true);
}

// Runs for each move in the product list. The old rows are closed first, so an empty or closed
// product list leaves the detail empty and not with the rows of the previous product.
void TFmFolderViewProdukty::ObnovDetail()
{
    try {
        FQueDetail->Close();
        const TField* id = FQueProdukty->Active() ? FQueProdukty->FindField(QStringLiteral("ID_OBJCT")) : nullptr;
        if (!id || FQueProdukty->IsEmpty())
            return;
        FQueDetail->SetCommandText(ProduktyObjednavek::SqlDetail(PodminkaUcelu()));
        NastavParametry(*FQueDetail);
        // The field belongs to the product list, which stays open here, so it still gives the
        // current row's id after the detail has been closed.
        Parametr(*FQueDetail, "IdProdu", [&](TParam& p) { p.SetAsLargeInt(id->AsLargeInt()); });
        FQueDetail->Open();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ObnovDetail"));
    }
}

// The same rule as in ObnovSouhrn, with the list's own mark: it is read once for a class and again
// after a change of filter. The contact is not part of this select.
void TFmFolderViewProdukty::ObnovRozpis()
{
    if (FTridaRozpisu == FKodTridy && FQueRozpis->Active())
        return;
    try {
        // The grid is held while the old rows are closed and the new command is opened, so it does
        // not show the state in between.
        FQueRozpis->DisableControls();
        FQueRozpis->Close();
        FQueRozpis->SetCommandText(ProduktyObjednavek::SqlRozpis(PodminkaUcelu()));
        NastavParametry(*FQueRozpis);
        FQueRozpis->Open();
        FQueRozpis->EnableControls();
        // Once the grid has its columns.
        PoOtevreniRozpisu(*FQueRozpis);
        // Reached when both the query and the descendant's hook succeeded; after an exception the
        // mark keeps its earlier value.
        FTridaRozpisu = FKodTridy;
    } catch (std::exception& e) {
        FQueRozpis->EnableControls();
        ZpracujVyjimku(e, nullptr, QStringLiteral("ObnovRozpis"));
    }
}
