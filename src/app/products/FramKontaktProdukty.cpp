/*
 * Shows one contact's products on four tabs: two order lists, a sales summary with an optional
 * detail grid, and sale prices. SetAktObj copies the contact and marks the tabs stale;
 * ObnovAktivni then reloads just the visible tab, and the others follow when the user switches to
 * them. Both order tabs run through the same methods, where the flag zakaznicke picks the query,
 * grid, combo and action. On the sales tab the controls decide the SQL text and parameters of
 * FQueProdane, and moving in it drives FQueRadky. Loading goes through Proved, which stops
 * exceptions before they reach Qt's event loop.
 */
#include "app/products/FramKontaktProdukty.h"

#include "app/products/FramKontaktProduktyCenyProdej.h"
#include "app/products/KEditorRadkuDokov.h"
#include "app/products/model/KKontaktProdukty.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKFilter.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/controls/KComboObjekt.h"
#include "visual/grid/KRozlozeniSloupcu.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Sections of the settings file: the first holds the page's own values, the other two the column
// layouts of the order grids. Renaming one orphans what users have already saved.
const QString SekceKontaktProdukty = QStringLiteral("TFrameKontaktProdukty");
const QString SekceGriduZakaz = QStringLiteral("TFrameKontaktProduktyKDBGridObjedZakaz");
const QString SekceGriduDodav = QStringLiteral("TFrameKontaktProduktyKDBGridObjedDodav");

QColor Barva(KKontaktProdukty::TBarvaRadku barva, const QPalette& paleta)
{
    switch (barva) {
    case KKontaktProdukty::brZelena: return QColor(0x00, 0x80, 0x00);
    case KKontaktProdukty::brModra: return QColor(0x00, 0x00, 0xFF);
    case KKontaktProdukty::brFuchsie: return QColor(0xFF, 0x00, 0xFF);
    // A row without a special colour takes the palette's text colour, so it follows the desktop
    // theme.
    default: return paleta.color(QPalette::WindowText);
    }
}

// An order grid's cells: coloured by the row's state and delivery date, a
// cancelled row struck out.
void ObarviRadek(TKDBGrid& grid, bool zakaznicke, const QModelIndex& index, QStyleOptionViewItem& volby)
{
    // The columns are found by field name for each painted cell, so no column position is assumed.
    const int sloupecStavu = grid.ColumnByFieldName(QStringLiteral("STAV_OBJED_DOKOV"));
    const int sloupecData = grid.ColumnByFieldName(QStringLiteral("TS_DODAT_DO_DOKOV"));
    // Without the state column neither colour nor strike-out can be decided, so the cell keeps its
    // default look. A missing date column is milder: the date stays null and the state alone goes
    // into the choice.
    if (sloupecStavu < 0)
        return;
    const QString stav = index.sibling(index.row(), sloupecStavu).data(Qt::EditRole).toString();
    const QDate datum =
        sloupecData < 0 ? QDate() : index.sibling(index.row(), sloupecData).data(Qt::EditRole).toDate();
    // A selected cell keeps its highlight text colour for legibility; the strike-out below applies
    // to it all the same.
    if (!(volby.state & QStyle::State_Selected))
        volby.palette.setColor(QPalette::Text, Barva(KKontaktProdukty::DejBarvuRadku(zakaznicke, stav, datum,
                                                                                     QDate::currentDate()),
                                                     volby.palette));
    volby.font.setStrikeOut(KKontaktProdukty::JeZruseny(stav));
}

} // namespace

// The order of the steps matters: queries get their SQL and handlers, the data sources are bound
// to them, and the tabs come after that because their grids attach to those sources.
TFrameKontaktProdukty::TFrameKontaktProdukty(QWidget* owner)
    : QWidget(owner), FKontakt(std::make_unique<TKDatObjekt>()), FQueZakaz(std::make_unique<TKWQuery>()),
      FQueDodav(std::make_unique<TKWQuery>()), FQueProdane(std::make_unique<TKWQuery>()),
      FQueRadky(std::make_unique<TKWQuery>()), FDsZakaz(std::make_unique<TDataSource>()),
      FDsDodav(std::make_unique<TDataSource>()), FDsProdane(std::make_unique<TDataSource>()),
      FDsRadky(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameKontaktProdukty"));
    TKSQLConnection* session = &TDbZakl::Current().WDbLumravia();
    const std::pair<TKWQuery*, const char*> dotazy[] = {{FQueZakaz.get(), "QueObjedZakaz"},
                                                        {FQueDodav.get(), "QueObjedDodav"},
                                                        {FQueProdane.get(), "QueProdaneProdukty"},
                                                        {FQueRadky.get(), "QueRadkyDokov"}};
    for (const auto& [dotaz, jmeno] : dotazy) {
        dotaz->SetName(QLatin1String(jmeno));
        dotaz->SetConnection(session);
        dotaz->SetReadOnly(true);
    }
    // The two order queries have fixed text set once here. FQueProdane and FQueRadky stay without
    // SQL until ObnovProdej picks it from the controls.
    FQueZakaz->SetCommandText(KKontaktProdukty::SqlObjednavek(true));
    FQueZakaz->SetOrder(QStringLiteral("NAZEV_OBJCT, TS_DODAT_DO_DOKOV"));
    FQueZakaz->SetOrdered(true);
    FQueDodav->SetCommandText(KKontaktProdukty::SqlObjednavek(false));
    FQueDodav->SetOrder(QStringLiteral("NAZEV_OBJCT, TS_DODAT_DO_DOKOV"));
    FQueDodav->SetOrdered(true);
    // A title handler replaces the text it gets by reference. The order lists build on the
    // incoming title, while the two sales queries ignore it and compose their own.
    FQueZakaz->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) { text = QueObjedZakazGetTiskSestNadpis(text); };
    FQueDodav->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) { text = QueObjedDodavGetTiskSestNadpis(text); };
    FQueProdane->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) { text = QueProdaneProduktyGetTiskSestNadpis(); };
    FQueRadky->OnGetTiskSestNadpis = [this](TKWQuery*, QString& text) { text = QueRadkyDokovGetTiskSestNadpis(); };
    // FGridZakaz is still null at this point; the handler reads it when the query opens, which
    // cannot happen before construction ends. The two quantity columns are shown or hidden
    // together, by the ZPUSOB_BLOKACI setting read at each opening.
    FQueZakaz->AfterOpen = [this](TDataSet*) {
        const bool blokace = KKontaktProdukty::ZobrazitBlokace(
            TDbZakl::Current().GlobInfo().DejPromennouStr(QStringLiteral("OBPD"), QStringLiteral("ZPUSOB_BLOKACI")));
        FGridZakaz->SetColumnVisible(QStringLiteral("MNOZ_BLOKOV_DOKOV"), blokace);
        FGridZakaz->SetColumnVisible(QStringLiteral("MNOZ_NEBLOK_DOKOV"), blokace);
        FGridZakaz->SetColumnVisible(QStringLiteral("ID_OBJCT"), false);
    };
    FQueDodav->AfterOpen = [this](TDataSet*) { FGridDodav->SetColumnVisible(QStringLiteral("ID_OBJCT"), false); };
    // Links the summary to its detail: each move to another row reloads FQueRadky for that row.
    FQueProdane->AfterScroll = [this](TDataSet*) { ObnovDetail(); };
    // ID_OBJCT is hidden here only when grouping by document, where ObnovDetail needs its value
    // but the user does not.
    FQueProdane->AfterOpen = [this](TDataSet*) {
        if (PoDokladech())
            FGridProdane->SetColumnVisible(QStringLiteral("ID_OBJCT"), false);
    };
    FDsZakaz->SetDataSet(FQueZakaz.get());
    FDsDodav->SetDataSet(FQueDodav.get());
    FDsProdane->SetDataSet(FQueProdane.get());
    FDsRadky->SetDataSet(FQueRadky.get());

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FStranky = new QTabWidget(this);
    FStranky->setObjectName(QStringLiteral("PgCtrProdukty"));
    rozvrh->addWidget(FStranky);
    // One action serves both order toolbars, so it must exist before VytvorObjednavky adds it. Its
    // handler works out from the current tab which grid is meant.
    FActViewRadek = new QAction(QStringLiteral("Prohlížeč řádku"), this);
    FActViewRadek->setObjectName(QStringLiteral("ActViewRadekDokov"));
    FActViewRadek->setToolTip(QStringLiteral("Prohlížeč řádku objednávky/dodacího listu"));
    connect(FActViewRadek, &QAction::triggered, this,
            [this] { ActViewRadekDokovExecute(QApplication::keyboardModifiers()); });
    VytvorObjednavky(true);
    VytvorObjednavky(false);
    VytvorProdej();
    // Just an empty container with a layout; ObnovCeny puts the price frame into it when the tab
    // is first shown.
    FTabProdukty = new QWidget(FStranky);
    FTabProdukty->setObjectName(QStringLiteral("KTabShProdukty"));
    new QVBoxLayout(FTabProdukty);
    FTabProdukty->layout()->setContentsMargins(0, 0, 0, 0);
    FStranky->addTab(FTabProdukty, QStringLiteral("Prodejní ceny, identifikace"));
    // Connected last, because QTabWidget already emits currentChanged when its first page is
    // added, and the remaining tabs do not exist then.
    connect(FStranky, &QTabWidget::currentChanged, this, [this] { ObnovAktivni(); });
}

TFrameKontaktProdukty::~TFrameKontaktProdukty()
{
    // Detached first, so that closing the queries cannot call back into ObnovDetail during
    // destruction.
    FQueProdane->AfterScroll = nullptr;
    // The detail query is closed before the summary that feeds it.
    for (TKWQuery* dotaz : {FQueRadky.get(), FQueProdane.get(), FQueDodav.get(), FQueZakaz.get()})
        dotaz->Close();
}

// Builds one order tab from local variables and stores them in the matching set of members at the
// end. It runs once for each kind, and the tab order on screen is the order of these calls.
void TFrameKontaktProdukty::VytvorObjednavky(bool zakaznicke)
{
    auto* tab = new QWidget(FStranky);
    tab->setObjectName(zakaznicke ? QStringLiteral("KTabShObjedZakaz") : QStringLiteral("KTabShObjedDodav"));
    auto* rozvrh = new QVBoxLayout(tab);
    auto* lista = new QToolBar(tab);
    auto* vlozit = new QAction(zakaznicke ? QStringLiteral("Vytvořit Objednávku od zákazníka")
                                          : QStringLiteral("Vytvořit Objednávku k dodavateli"),
                               this);
    vlozit->setObjectName(zakaznicke ? QStringLiteral("KActQueInsObjZak") : QStringLiteral("KActQueInsObjDod"));
    vlozit->setToolTip(vlozit->text());
    lista->addAction(vlozit);
    auto* rozsah = new TKComboCiselnik(lista);
    rozsah->setObjectName(zakaznicke ? QStringLiteral("KCoCisRozsahPolObjZakaz") : QStringLiteral("KCoCisRozsahPolObjDodav"));
    rozsah->SetJmenoCiselniku(QStringLiteral("RSPOBJ_DOKOV"));
    // The starting range comes from a global OBPD variable, a different one for each kind. It is
    // not kept in the settings file, so each new frame begins with this default.
    rozsah->SetHodnota(TDbZakl::Current().GlobInfo().DejPromennouStr(
        QStringLiteral("OBPD"), zakaznicke ? QStringLiteral("DFLT_RSP_OBJ_ZAKAZ") : QStringLiteral("DFLT_RSP_OBJ_DODAV")));
    lista->addWidget(rozsah);
    auto* vcetne = lista->addAction(QStringLiteral("Včetně roz-expedovaných"));
    vcetne->setObjectName(zakaznicke ? QStringLiteral("KXItemVcetExpedObjZak") : QStringLiteral("KXItemVcetExpedObjDod"));
    vcetne->setCheckable(true);
    lista->addAction(FActViewRadek);
    rozvrh->addWidget(lista);
    auto* grid = new TKDBGrid(tab);
    grid->setObjectName(zakaznicke ? QStringLiteral("KDBGridObjedZakaz") : QStringLiteral("KDBGridObjedDodav"));
    grid->SetDataSource(zakaznicke ? FDsZakaz.get() : FDsDodav.get());
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The handler is stored in the very grid it captures, so the pointer is valid whenever the
    // grid paints.
    grid->OnCustomDrawCell = [grid, zakaznicke](const QModelIndex& index, QStyleOptionViewItem& volby) {
        ObarviRadek(*grid, zakaznicke, index, volby);
    };
    connect(grid, &QAbstractItemView::doubleClicked, this, [this, grid, zakaznicke] {
        // With no selected field the name passed on is empty, which KDBGridObjedDblClick ignores.
        const TField* pole = grid->SelectedField();
        KDBGridObjedDblClick(zakaznicke, pole ? pole->FieldName() : QString(), QApplication::keyboardModifiers());
    });
    rozvrh->addWidget(grid, 1);
    FStranky->addTab(tab, zakaznicke ? QStringLiteral("Objednávky zákaznické") : QStringLiteral("Objednávky dodavatelské"));
    // The activated signal comes from a user's choice only, so SetHodnota above starts no query.
    // The toggled signal below differs: it also fires when code changes the check mark, as
    // NactiFormProperty may do.
    connect(rozsah, qOverload<int>(&QComboBox::activated), this, [this, zakaznicke] {
        Proved(zakaznicke ? "NastavParamsZakaz" : "NastavParamsDodav", [this, zakaznicke] { NastavParams(zakaznicke); });
    });
    connect(vcetne, &QAction::toggled, this, [this, zakaznicke] {
        Proved(zakaznicke ? "NastavParamsZakaz" : "NastavParamsDodav", [this, zakaznicke] { NastavParams(zakaznicke); });
    });
    if (zakaznicke) {
        FTabZakaz = tab;
        FGridZakaz = grid;
        FRozsahZakaz = rozsah;
        FVcetExpedZakaz = vcetne;
        FActInsZakaz = vlozit;
        connect(vlozit, &QAction::triggered, this, [this] { KActQueInsObjZakExecute(); });
    } else {
        FTabDodav = tab;
        FGridDodav = grid;
        FRozsahDodav = rozsah;
        FVcetExpedDodav = vcetne;
        FActInsDodav = vlozit;
        connect(vlozit, &QAction::triggered, this, [this] { KActQueInsObjDodExecute(); });
    }
}

void TFrameKontaktProdukty::VytvorProdej()
{
    FTabProdej = new QWidget(FStranky);
    FTabProdej->setObjectName(QStringLiteral("KTabShProdej"));
    auto* rozvrh = new QVBoxLayout(FTabProdej);
    auto* horni = new QGridLayout;
    FDucobOd = new TKComboDilciObdobi(FTabProdej);
    FDucobOd->setObjectName(QStringLiteral("ComboDucobOd"));
    FDucobDo = new TKComboDilciObdobi(FTabProdej);
    FDucobDo->setObjectName(QStringLiteral("ComboDucobDo"));
    for (TKComboDilciObdobi* c : {FDucobOd, FDucobDo}) {
        c->SetRozsahObdobi(r_VsechnaObdobi);
        c->Loaded();
    }
    // By default the range runs from the first to the last period; NactiFormProperty replaces
    // either end for which a period was saved.
    FDucobOd->SetDfltObdobi(cdo_Prvni);
    FDucobDo->SetDfltObdobi(cdo_Posledni);
    FDucobOd->SetDruheCombo(FDucobDo);
    FDucobDo->SetDruheCombo(FDucobOd);
    horni->addWidget(new QLabel(QStringLiteral("Od"), FTabProdej), 0, 0);
    horni->addWidget(FDucobOd, 0, 1);
    horni->addWidget(new QLabel(QStringLiteral("Do"), FTabProdej), 0, 2);
    horni->addWidget(FDucobDo, 0, 3);
    FChBoxVyst = new QCheckBox(QStringLiteral("Pouze vystavené"), FTabProdej);
    FChBoxVyst->setObjectName(QStringLiteral("ChBoxVyst"));
    FChBoxVyst->setChecked(true);
    FChBoxZauct = new QCheckBox(QStringLiteral("Pouze zaúčtované"), FTabProdej);
    FChBoxZauct->setObjectName(QStringLiteral("ChBoxZauct"));
    FChBoxPouzeProdukty = new QCheckBox(QStringLiteral("Pouze produkty"), FTabProdej);
    FChBoxPouzeProdukty->setObjectName(QStringLiteral("ChBoxPouzeProdukty"));
    FChBoxPouzeProdukty->setChecked(true);
    horni->addWidget(FChBoxVyst, 1, 0, 1, 2);
    horni->addWidget(FChBoxZauct, 1, 2);
    horni->addWidget(FChBoxPouzeProdukty, 1, 3);
    auto* druhy = new QButtonGroup(FTabProdej);
    // The row's position is the number Druh() returns and the SQL and titles are chosen by, so
    // reordering rows changes what the buttons load. Ticking the second one, for instance, makes
    // Druh() return 1.
    const char* const Druhy[4][2] = {{"RBtnProdeje", "Prodeje"}, {"RBtnNakupy", "Nakupy"},
                                     {"RBtnSklVydeje", "Skl.výdeje"}, {"RBtnSklPrijmy", "Skl.příjmy"}};
    auto* radaDruhu = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        FRBtnDruh[i] = new QRadioButton(QString::fromUtf8(Druhy[i][1]), FTabProdej);
        FRBtnDruh[i]->setObjectName(QLatin1String(Druhy[i][0]));
        druhy->addButton(FRBtnDruh[i], i);
        radaDruhu->addWidget(FRBtnDruh[i]);
    }
    FRBtnDruh[0]->setChecked(true);
    // A second group is required because all the radio buttons share one parent. Without groups Qt
    // would treat them as a single exclusive set, and choosing a grouping would untick the kind.
    auto* seskupeni = new QButtonGroup(FTabProdej);
    FRBtnDleProduktu = new QRadioButton(QStringLiteral("Podle produktů"), FTabProdej);
    FRBtnDleProduktu->setObjectName(QStringLiteral("RBtnDleProduktu"));
    FRBtnDleProduktu->setChecked(true);
    FRBtnDleDokladu = new QRadioButton(QStringLiteral("Podle dokladů"), FTabProdej);
    FRBtnDleDokladu->setObjectName(QStringLiteral("RBtnDleDokladu"));
    seskupeni->addButton(FRBtnDleProduktu);
    seskupeni->addButton(FRBtnDleDokladu);
    radaDruhu->addSpacing(20);
    radaDruhu->addWidget(FRBtnDleProduktu);
    radaDruhu->addWidget(FRBtnDleDokladu);
    radaDruhu->addStretch(1);
    horni->addLayout(radaDruhu, 2, 0, 1, 4);
    FChBoxDetRozpis = new QCheckBox(QStringLiteral("Zobrazovat detailní rozpis"), FTabProdej);
    FChBoxDetRozpis->setObjectName(QStringLiteral("ChBoxDetRozpis"));
    FChBoxPorovnat = new QCheckBox(QStringLiteral("Porovnat ceníky"), FTabProdej);
    FChBoxPorovnat->setObjectName(QStringLiteral("ChBoxPorovnatCeniky"));
    horni->addWidget(FChBoxDetRozpis, 3, 0, 1, 2);
    horni->addWidget(FChBoxPorovnat, 3, 2, 1, 2);
    rozvrh->addLayout(horni);
    FPnlCeniky = new QWidget(FTabProdej);
    FPnlCeniky->setObjectName(QStringLiteral("PnlVyberCeniku"));
    auto* ceniky = new QHBoxLayout(FPnlCeniky);
    FSledCenik = new TKComboObjekt(FPnlCeniky);
    FSledCenik->setObjectName(QStringLiteral("KCoObjSledCenik"));
    FZaklCenik = new TKComboObjekt(FPnlCeniky);
    FZaklCenik->setObjectName(QStringLiteral("KCoObjZaklCenik"));
    ceniky->addWidget(new QLabel(QStringLiteral("Sledovaný ceník"), FPnlCeniky));
    ceniky->addWidget(FSledCenik, 1);
    ceniky->addWidget(new QLabel(QStringLiteral("Základ pro srovnání"), FPnlCeniky));
    ceniky->addWidget(FZaklCenik, 1);
    // NastavSrovnani alone decides when this panel shows.
    FPnlCeniky->hide();
    rozvrh->addWidget(FPnlCeniky);
    FSplitterRealProd = new QSplitter(Qt::Vertical, FTabProdej);
    FSplitterRealProd->setObjectName(QStringLiteral("SplitterRealProd"));
    FGridProdane = new TKDBGrid(FSplitterRealProd);
    FGridProdane->setObjectName(QStringLiteral("KDBGridProdaneProdukty"));
    FGridProdane->SetDataSource(FDsProdane.get());
    FGridRadky = new TKDBGrid(FSplitterRealProd);
    FGridRadky->setObjectName(QStringLiteral("KDBGridRadkyDokov"));
    FGridRadky->SetDataSource(FDsRadky.get());
    // The hidden state doubles as the "no detail wanted" flag: ObnovDetail and UlozFormProperty
    // both test it.
    FGridRadky->hide();
    rozvrh->addWidget(FSplitterRealProd, 1);
    FStranky->addTab(FTabProdej, QStringLiteral("Realizované prodeje/nákupy"));

    // The signals are connected after the initial check marks are set, so building the tab
    // triggers no loading. A change of kind or grouping needs other SQL and goes through
    // ObnovProdej.
    connect(druhy, &QButtonGroup::idClicked, this, [this] { RBtnPNVP(); });
    connect(seskupeni, &QButtonGroup::buttonClicked, this, [this] { Proved("RBtnDleProduktuClick", [this] { ObnovProdej(); }); });
    // These filters and the periods below change only parameter values, so the SQL text is kept
    // and just rebound.
    for (QCheckBox* box : {FChBoxVyst, FChBoxZauct, FChBoxPouzeProdukty})
        connect(box, &QCheckBox::toggled, this, [this] { Proved("ChBoxFiltrChange", [this] { NastavParamsSouhrnu(); }); });
    for (TKComboDilciObdobi* c : {FDucobOd, FDucobDo})
        connect(c, qOverload<int>(&QComboBox::activated), this,
                [this] { Proved("ComboDucobChange", [this] { NastavParamsSouhrnu(); }); });
    connect(FChBoxDetRozpis, &QCheckBox::toggled, this, [this] { ChBoxDetRozpisChange(); });
    connect(FChBoxPorovnat, &QCheckBox::toggled, this, [this] { ChBoxPorovnatCenikyChange(); });
    for (TKComboObjekt* c : {FSledCenik, FZaklCenik})
        connect(c, qOverload<int>(&QComboBox::activated), this, [this] {
            // Choices reported while NastavSrovnani fills the lists are ignored; otherwise the
            // filling could start a refresh within a refresh.
            if (!FPlniCeniky)
                ChBoxPorovnatCenikyChange();
        });
}

void TFrameKontaktProdukty::NactiFormProperty(TKIniFile* ini)
{
    // The pointer is kept but not owned. ObnovObjednavky and ObnovCeny use it later, so the
    // settings object must outlive those calls. With null the controls keep their defaults and no
    // column layout is read.
    FIni = ini;
    if (!ini)
        return;
    // A changed check mark emits toggled and so runs NastavParams. That only stores the parameters
    // if the query is closed, and reloads the list if it is open.
    FVcetExpedDodav->setChecked(ini->ReadBool(SekceKontaktProdukty, QStringLiteral("ObjDodVcetRozExped"), false));
    FVcetExpedZakaz->setChecked(ini->ReadBool(SekceKontaktProdukty, QStringLiteral("ObjZakVcetRozExped"), false));
    // Zero stands for nothing saved, so the combo keeps its default period.
    if (const int od = ini->ReadInteger(SekceKontaktProdukty, QStringLiteral("IdiDucobOd"), 0); od > 0)
        FDucobOd->SetObdobi(od);
    if (const int doo = ini->ReadInteger(SekceKontaktProdukty, QStringLiteral("IdiDucobDo"), 0); doo > 0)
        FDucobDo->SetObdobi(doo);
    FGridRadky->resize(FGridRadky->width(), ini->ReadInteger(SekceKontaktProdukty, QStringLiteral("GridProduktyHeight"), 112));
}

void TFrameKontaktProdukty::UlozFormProperty(TKIniFile* ini)
{
    if (!ini)
        return;
    // With no period chosen nothing is written, and a value saved earlier stays in the file.
    if (const TKDilciUcObdobi* od = FDucobOd->GetObdobi())
        ini->WriteInteger(SekceKontaktProdukty, QStringLiteral("IdiDucobOd"), od->Idi);
    if (const TKDilciUcObdobi* doo = FDucobDo->GetObdobi())
        ini->WriteInteger(SekceKontaktProdukty, QStringLiteral("IdiDucobDo"), doo->Idi);
    ini->WriteBool(SekceKontaktProdukty, QStringLiteral("ObjDodVcetRozExped"), FVcetExpedDodav->isChecked());
    ini->WriteBool(SekceKontaktProdukty, QStringLiteral("ObjZakVcetRozExped"), FVcetExpedZakaz->isChecked());
    // The height is saved only while the detail is switched on. isHidden reports an explicit hide,
    // not whether the tab is on top, so the value is also written when another tab is showing.
    if (!FGridRadky->isHidden())
        ini->WriteInteger(SekceKontaktProdukty, QStringLiteral("GridProduktyHeight"), FGridRadky->height());
    // A grid's saved layout is loaded only after its query opens. Writing the layout of a list
    // that was never opened would replace the user's columns with defaults.
    if (FQueZakaz->Active())
        UlozColumnsCfg(*FGridZakaz, ini, SekceGriduZakaz, false);
    if (FQueDodav->Active())
        UlozColumnsCfg(*FGridDodav, ini, SekceGriduDodav, false);
    // The prices' settings go with the page's: the settings file may be
    // gone before this frame is.
    if (FCeny)
        FCeny->UlozFormProperty(ini);
}

// The contact is copied into the frame's own object, so the caller's pointer is not needed
// afterwards. Null clears that object, and the loading methods then treat its empty Id as "no
// contact".
void TFrameKontaktProdukty::SetAktObj(const TKDatObjekt* kontakt)
{
    if (kontakt)
        FKontakt->Assign(kontakt);
    else
        FKontakt->Clear();
    // Passing true drops the price lists of the previous contact, as their filter depends on the
    // customer's Id. This must come before Obnov, which would otherwise find the combos filled and
    // keep them.
    NastavSrovnani(true);
    Obnov();
}

void TFrameKontaktProdukty::Obnov()
{
    OznacVse();
    ObnovAktivni();
}

// Marking costs nothing; a query runs only once its tab is visible. The flags start as true, so
// the first showing of each tab loads it.
void TFrameKontaktProdukty::OznacVse()
{
    FObnovitZakaz = FObnovitDodav = FObnovitProdej = FObnovitCeny = true;
}

// Loads the visible tab if it is marked. With the customer orders on top after SetAktObj, only
// FObnovitZakaz drops to false and the other three wait for their tab. The loading methods clear
// their flag before doing any work, so a load that throws is not repeated until the next Obnov.
void TFrameKontaktProdukty::ObnovAktivni()
{
    QWidget* stranka = FStranky->currentWidget();
    if (stranka == FTabZakaz && FObnovitZakaz)
        Proved("KTabShObjedZakazRefreshObsahu", [this] { ObnovObjednavky(true); });
    else if (stranka == FTabDodav && FObnovitDodav)
        Proved("KTabShObjedDodavRefreshObsahu", [this] { ObnovObjednavky(false); });
    else if (stranka == FTabProdej && FObnovitProdej)
        Proved("KTabShProdejRefreshObsahu", [this] { ObnovProdej(); });
    else if (stranka == FTabProdukty && FObnovitCeny)
        Proved("KTabShProduktyRefreshObsahu", [this] { ObnovCeny(); });
}

void TFrameKontaktProdukty::ObnovObjednavky(bool zakaznicke)
{
    (zakaznicke ? FObnovitZakaz : FObnovitDodav) = false;
    TKWQuery* dotaz = zakaznicke ? FQueZakaz.get() : FQueDodav.get();
    // Closed before NastavParams, which reopens only what it found open. The query therefore opens
    // once, below, and stays closed when there is no contact.
    dotaz->Close();
    NastavParams(zakaznicke);
    if (FKontakt->Id().isEmpty())
        return;
    dotaz->Open();
    // The saved layout is applied after opening, thus also after the AfterOpen handler has set
    // which columns are visible.
    if (FIni)
        NactiColumnsCfg(*(zakaznicke ? FGridZakaz : FGridDodav), FIni, zakaznicke ? SekceGriduZakaz : SekceGriduDodav);
}

// Rebinds the parameters and restores the open state it found. When the user ticks the check box
// over an open list, otevreno is true and the list reloads; called from ObnovObjednavky it is
// false and opening is left to the caller.
void TFrameKontaktProdukty::NastavParams(bool zakaznicke)
{
    TKWQuery* dotaz = zakaznicke ? FQueZakaz.get() : FQueDodav.get();
    const bool otevreno = dotaz->Active();
    dotaz->Close();
    const KKontaktProdukty::TRozsahStavu rozsah =
        KKontaktProdukty::DejRozsah((zakaznicke ? FRozsahZakaz : FRozsahDodav)->Hodnota());
    // An empty Id converts to 0.
    dotaz->ParamByName(QStringLiteral("IdKontakt"))->SetAsLargeInt(FKontakt->Id().toLongLong());
    dotaz->ParamByName(QStringLiteral("ParStavDokovOd"))->SetAsString(rozsah.Od);
    dotaz->ParamByName(QStringLiteral("ParStavDokovDo"))->SetAsString(rozsah.Do);
    dotaz->ParamByName(QStringLiteral("VcetneExpedovanych"))
        ->SetAsBoolean((zakaznicke ? FVcetExpedZakaz : FVcetExpedDodav)->isChecked());
    if (otevreno)
        dotaz->Open();
}

// Unlike the signal handlers, this direct call is not wrapped in Proved, so a database error
// reaches the caller.
void TFrameKontaktProdukty::NastavParamsZakaz()
{
    NastavParams(true);
}

void TFrameKontaktProdukty::NastavParamsDodav()
{
    NastavParams(false);
}

void TFrameKontaktProdukty::KDBGridObjedDblClick(bool zakaznicke, const QString& sloupec, Qt::KeyboardModifiers klavesy)
{
    // Only these quantity and delivery date columns react to a double click. Among them
    // MNOZ_BLOKOV_DOKOV is special, as it opens the editor on the blocked quantity.
    static const QStringList Sloupce{QStringLiteral("MNOZ_DL_DOKOV"), QStringLiteral("MNOZ_BLOKOV_DOKOV"),
                                     QStringLiteral("MNOZ_NEBLOK_DOKOV"), QStringLiteral("TS_DODAT_OD_DOKOV"),
                                     QStringLiteral("TS_DODAT_DO_DOKOV")};
    if (!Sloupce.contains(sloupec))
        return;
    Proved("KDBGridObjedZakazDblClick",
           [&] { OtevriRadek(zakaznicke, sloupec == QLatin1String("MNOZ_BLOKOV_DOKOV"), klavesy); });
}

void TFrameKontaktProdukty::ActViewRadekDokovExecute(Qt::KeyboardModifiers klavesy)
{
    // Any tab other than the supplier orders counts as customer orders.
    const bool zakaznicke = FStranky->currentWidget() != FTabDodav;
    const TField* pole = (zakaznicke ? FGridZakaz : FGridDodav)->SelectedField();
    const bool naBlokovane = pole && pole->FieldName() == QLatin1String("MNOZ_BLOKOV_DOKOV");
    Proved("ActViewRadekDokovExecute", [&] { OtevriRadek(zakaznicke, naBlokovane, klavesy); });
}

void TFrameKontaktProdukty::OtevriRadek(bool zakaznicke, bool naBlokovane, Qt::KeyboardModifiers klavesy)
{
    TKWQuery* dotaz = zakaznicke ? FQueZakaz.get() : FQueDodav.get();
    // A closed query, an empty list and a null row Id all end in the same warning, so the code
    // below can rely on a current row.
    const TField* radek = dotaz->Active() && !dotaz->IsEmpty() ? dotaz->FindField(QStringLiteral("ID_DOKOV")) : nullptr;
    if (!radek || radek->IsNull()) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Není co zobrazit"));
        return;
    }
    const TField* dodaci = dotaz->FieldByName(QStringLiteral("ID_DOLIS_DOKOV"));
    TKOtevreniRadkuDokov otevreni;
    otevreni.IdRadku = radek->AsString();
    // The header is the delivery note if the row has one, otherwise the order. A row with a null
    // ID_DOLIS_DOKOV therefore opens under its ID_OBJED_DOKOV.
    otevreni.IdHlavicky =
        dodaci->IsNull() ? dotaz->FieldByName(QStringLiteral("ID_OBJED_DOKOV"))->AsString() : dodaci->AsString();
    otevreni.NaBlokovaneMnozstvi = naBlokovane;
    // The condition covers both tests before the choice is made: Ctrl on any column gives 3, the
    // blocked quantity gives 3 even without Ctrl, and anything else gives 1.
    otevreni.Rezim = (klavesy & Qt::ControlModifier) || naBlokovane ? 3 : 1;
    // The editor is a registered callable that may be unset, in which case nothing opens. A true
    // result refreshes through Obnov, which marks every tab, since an edited row may also alter
    // the sales figures. The Ids were copied as strings, so the reload cannot disturb them.
    const TKEditorRadkuDokov& editor = EditorRadkuDokov();
    if (editor && editor(window(), otevreni))
        Obnov();
}

void TFrameKontaktProdukty::NovaObjednavka(const QString& kodTridy)
{
    TKZadostOprohlizec zadost;
    zadost.SetKodTridy(kodTridy);
    // The new order is tied to the frame's own copy of the contact, which SetAktObj overwrites in
    // place.
    zadost.SetMasterObjekt(FKontakt.get());
    zadost.SetRezim(kzp_Novy);
    zadost.SetPredatZadost(2);
    TGlobAkce::Current().OtevriProhlizec(zadost, window());
}

void TFrameKontaktProdukty::KActQueInsObjZakExecute()
{
    Proved("KActQueInsObjZakExecute", [this] { NovaObjednavka(QStringLiteral("OBDMSMBZ")); });
}

void TFrameKontaktProdukty::KActQueInsObjDodExecute()
{
    Proved("KActQueInsObjDodExecute", [this] { NovaObjednavka(QStringLiteral("OBDMSMBD")); });
}

QString TFrameKontaktProdukty::QueObjedZakazGetTiskSestNadpis(const QString& nadpis) const
{
    return KKontaktProdukty::NadpisObjednavek(true, nadpis, QDate::currentDate(),
                                              FKontakt->Nazev());
}

QString TFrameKontaktProdukty::QueObjedDodavGetTiskSestNadpis(const QString& nadpis) const
{
    return KKontaktProdukty::NadpisObjednavek(false, nadpis, QDate::currentDate(),
                                              FKontakt->Nazev());
}

// Turns the ticked button into the index used by KKontaktProdukty, falling back to drProdeje if
// none is ticked.
int TFrameKontaktProdukty::Druh() const
{
    for (int i = 0; i < 4; ++i)
        if (FRBtnDruh[i]->isChecked())
            return i;
    return KKontaktProdukty::drProdeje;
}

bool TFrameKontaktProdukty::PoDokladech() const
{
    return FRBtnDleDokladu->isChecked();
}

// Display text for the titles only; the queries take the periods' Idi values instead.
QString TFrameKontaktProdukty::Obdobi() const
{
    return FDucobOd->currentText() + QStringLiteral(" - ") + FDucobDo->currentText();
}

QString TFrameKontaktProdukty::QueProdaneProduktyGetTiskSestNadpis() const
{
    return KKontaktProdukty::NadpisSouhrnu(
        Druh(), PoDokladech(), Obdobi(), FKontakt->Nazev(),
        {FChBoxVyst->isChecked(), FChBoxZauct->isChecked(), FChBoxPouzeProdukty->isChecked()});
}

QString TFrameKontaktProdukty::QueRadkyDokovGetTiskSestNadpis() const
{
    // Names the summary row the detail belongs to and stays empty when there is none. The field
    // follows the grouping: a document number or a product code.
    QString polozka;
    if (FQueProdane->Active() && !FQueProdane->IsEmpty())
        polozka = FQueProdane->FieldByName(PoDokladech() ? QStringLiteral("CISLO_OBJCT") : QStringLiteral("KOD_PRODU"))
                      ->AsString();
    return KKontaktProdukty::NadpisDetailu(PoDokladech(), Obdobi(), FKontakt->Nazev(), polozka);
}

void TFrameKontaktProdukty::RBtnPNVP()
{
    Proved("RBtnPNVP", [this] { ObnovProdej(); });
}

// Shows or hides the comparison controls and fills the two price list combos when needed. With
// vymazat they are emptied first; without it a filled combo is left alone, so the user's choice
// survives an ordinary refresh.
void TFrameKontaktProdukty::NastavSrovnani(bool vymazat)
{
    const bool lze = KKontaktProdukty::LzeSrovnatCeniky(Druh(), PoDokladech());
    FChBoxPorovnat->setVisible(lze);
    // The panel needs a kind and grouping that allow comparison, the ticked box and a contact,
    // since the lists are filtered by the contact's Id.
    const bool panel = lze && FChBoxPorovnat->isChecked() && !FKontakt->Id().isEmpty();
    FPnlCeniky->setVisible(panel);
    FPlniCeniky = true;
    if (vymazat) {
        FSledCenik->clear();
        FZaklCenik->clear();
    }
    // Filling depends on the first combo being empty. A customer without any price list leaves it
    // at zero, so the lists are queried again at the next refresh.
    if (panel && FSledCenik->count() == 0) {
        TKFilter filtr;
        filtr.SetVyraz(KKontaktProdukty::FiltrCenikuOdberatele(FKontakt->Id()));
        filtr.SetPopis(QStringLiteral("Prodejní ceníky odběratele ") + FKontakt->Nazev());
        for (TKComboObjekt* c : {FSledCenik, FZaklCenik}) {
            c->SetFilterKontext(&filtr);
            c->SetKodTridy(QStringLiteral("OBDMSMCP"));
            c->NaplnItems();
        }
        // The first list found becomes the watched one, and the global base price list is
        // preselected for comparison.
        if (FSledCenik->count() > 0)
            FSledCenik->setCurrentIndex(0);
        FZaklCenik->SetIDObjektu(TDbZakl::Current().GlobInfo().IdZaklProdCenik);
    }
    FPlniCeniky = false;
}

// Rebuilds both sales queries from the controls. The detail closes before its master, the price
// list combos are settled before their values are read, and the SQL text is set before its
// parameters.
void TFrameKontaktProdukty::ObnovProdej()
{
    FObnovitProdej = false;
    FQueRadky->Close();
    FQueProdane->Close();
    NastavSrovnani(false);
    const bool poDokladech = PoDokladech();
    QString sledovany;
    QString zakladni;
    QString mena;
    // A comparison takes grouping by product, the ticked box and a choice in both combos.
    // Otherwise the three strings stay empty and SqlSouhrnu receives empty list Ids.
    if (!poDokladech && FChBoxPorovnat->isChecked() && !FSledCenik->IDObjektu().isEmpty() &&
        !FZaklCenik->IDObjektu().isEmpty()) {
        sledovany = FSledCenik->IDObjektu();
        zakladni = FZaklCenik->IDObjektu();
        // The currency is that of the watched list, not of the base one. It serves as a query
        // parameter and in the check box label, so CZK would show as "Porovnat ceníky [CZK]".
        mena = DejKSQLConnection()->DejSQLStr(KKontaktProdukty::SqlMenyCeniku, QString(),
                                              {SQLArgId(QStringLiteral("IdCenik"), sledovany)});
        FChBoxPorovnat->setText(QStringLiteral("Porovnat ceníky [") + mena + u']');
    }
    if (FKontakt->Id().isEmpty())
        return;
    FQueProdane->SetCommandText(KKontaktProdukty::SqlSouhrnu(Druh(), poDokladech, FKontakt->Id(), sledovany, zakladni));
    FQueProdane->SetOrder(QStringLiteral("CASTKA_Z_NM_DOKOB desc"));
    FQueProdane->SetOrdered(true);
    FQueRadky->SetCommandText(KKontaktProdukty::SqlDetailu(Druh(), poDokladech));
    FQueRadky->SetOrder(poDokladech ? QStringLiteral("NAZEV_DOKOV") : QStringLiteral("DUCOB_OBJCT"));
    FQueRadky->SetOrdered(true);
    // KodMeny is bound under the same condition that passed the price lists to SqlSouhrnu; the two
    // must stay in step.
    if (!sledovany.isEmpty())
        FQueProdane->ParamByName(QStringLiteral("KodMeny"))->SetAsString(mena);
    // Keeps NastavParamsSouhrnu from opening the query itself, so it runs just once, with all
    // parameters bound.
    FQueProdane->Close();
    NastavParamsSouhrnu();
    FQueProdane->Open();
}

void TFrameKontaktProdukty::NastavParamsSouhrnu()
{
    // Until ObnovProdej has run there is no SQL and hence no parameters to set. Nothing is lost,
    // because ObnovProdej reads the controls again.
    if (FQueProdane->CommandText().isEmpty())
        return;
    const bool otevreno = FQueProdane->Active();
    FQueProdane->Close();
    const TKDilciUcObdobi* od = FDucobOd->GetObdobi();
    const TKDilciUcObdobi* doo = FDucobDo->GetObdobi();
    FQueProdane->ParamByName(QStringLiteral("IdKontakt"))->SetAsLargeInt(FKontakt->Id().toLongLong());
    // A combo without a period sends 0.
    FQueProdane->ParamByName(QStringLiteral("DucobOd"))->SetAsInteger(od ? od->Idi : 0);
    FQueProdane->ParamByName(QStringLiteral("DucobDo"))->SetAsInteger(doo ? doo->Idi : 0);
    FQueProdane->ParamByName(QStringLiteral("ParVystav"))->SetAsBoolean(FChBoxVyst->isChecked());
    FQueProdane->ParamByName(QStringLiteral("ParZauct"))->SetAsBoolean(FChBoxZauct->isChecked());
    FQueProdane->ParamByName(QStringLiteral("PouzeProd"))->SetAsBoolean(FChBoxPouzeProdukty->isChecked());
    if (otevreno)
        FQueProdane->Open();
}

void TFrameKontaktProdukty::ObnovDetail()
{
    // Closing comes before the early return, so the detail never keeps rows of a summary row that
    // is no longer current.
    FQueRadky->Close();
    if (FGridRadky->isHidden() || !FQueProdane->Active() || FQueProdane->IsEmpty())
        return;
    // The parameters must match the text that SqlDetailu returned for the same grouping: a
    // document needs only its Id, a product also the summary's filters.
    if (PoDokladech()) {
        FQueRadky->ParamByName(QStringLiteral("IdDokla"))->SetAsLargeInt(
            FQueProdane->FieldByName(QStringLiteral("ID_OBJCT"))->AsLargeInt());
    } else {
        const TField* produkt = FQueProdane->FieldByName(QStringLiteral("ID_PRODU_DOKOV"));
        TParam* parametr = FQueRadky->ParamByName(QStringLiteral("IdProdukt"));
        // A summary row may have no product. Its parameter is then null rather than 0, which would
        // be an ordinary Id value.
        if (produkt->IsNull())
            parametr->Clear();
        else
            parametr->SetAsLargeInt(produkt->AsLargeInt());
        // Copied from the summary's parameters instead of the controls, so the detail covers the
        // same contact, periods and states as the row it explains.
        for (const char* jmeno : {"IdKontakt", "DucobOd", "DucobDo", "ParVystav", "ParZauct"})
            FQueRadky->ParamByName(QLatin1String(jmeno))->Assign(FQueProdane->ParamByName(QLatin1String(jmeno)));
    }
    FQueRadky->Open();
}

void TFrameKontaktProdukty::ChBoxDetRozpisChange()
{
    const bool detail = FChBoxDetRozpis->isChecked();
    // The grid must be shown before ObnovDetail runs, as that method returns early while the grid
    // is hidden.
    FGridRadky->setVisible(detail);
    Proved("ChBoxDetRozpisChange", [this, detail] {
        if (detail)
            ObnovDetail();
        else
            FQueRadky->Close();
    });
}

void TFrameKontaktProdukty::ChBoxPorovnatCenikyChange()
{
    // Marks all the tabs, then reloads the visible one; on the sales tab that leads through
    // ObnovProdej to NastavSrovnani, which updates the panel.
    Obnov();
}

void TFrameKontaktProdukty::ObnovCeny()
{
    FObnovitCeny = false;
    // The price frame is created on first use, and its tab widget owns it. It reads its settings
    // only then; later refreshes just hand it the contact again.
    if (!FCeny) {
        FCeny = new TFrameKontaktProduktyCenyProdej(FTabProdukty);
        FTabProdukty->layout()->addWidget(FCeny);
        FCeny->SetAktObj(FKontakt.get());
        FCeny->NactiFormProperty(FIni);
        return;
    }
    FCeny->SetAktObj(FKontakt.get());
}

// Runs an action on behalf of a Qt slot. EAbort ends it silently and must be caught ahead of the
// general handler, while any other standard exception is reported together with the routine's
// name. The caller gets no sign of failure.
void TFrameKontaktProdukty::Proved(const char* rutina, const std::function<void()>& akce)
{
    try {
        akce();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
}
