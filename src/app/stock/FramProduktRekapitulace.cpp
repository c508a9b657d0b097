/*
 * Shows the expected stock movement of one product: totals up to a chosen date, the rows behind
 * them on two sheets, a timeline on a third, and a panel that puts a quantity on an order.
 * SetProdukt and the user's changes of date or range lead to Obnov, which recomputes the totals
 * and marks the sheets stale; ObnovAktivni then loads just the sheet in view. Opening or scrolling
 * a row query reloads its linked documents through ObnovDoklady. Receipts and issues share paired
 * arrays, index 0 for receipts and 1 for issues, so a bool serves as the index. Database work
 * started by the user runs inside Proved, which reports exceptions.
 */
#include "app/stock/FramProduktRekapitulace.h"

#include "app/documents/FrmRadekDokladuDokov.h"
#include "app/products/KEditorRadkuDokov.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/model/KRekapitulaceProduktu.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "nonvisual/queries/TKWQueryObsDokov.h"
#include "nonvisual/queries/TKWQueryTridaDodavka.h"
#include "platform/DateUtils.h"
#include "platform/Exception.h"
#include "platform/KKalendar.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/KEdit.h"
#include "visual/controls/KEditObjekt.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/grid/TKDBGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Section of the settings file. NactiNastaveni and UlozNastaveni must use the same one, or saved
// settings are not found again.
const QString SekceRekapitulace = QStringLiteral("TFrameProduktRekapitulace");
// These are both tab positions and indexes into FObnovit, so they must follow the order of the
// addTab calls in the constructor.
constexpr int SheetPrijmy = 0;
constexpr int SheetVydeje = 1;
constexpr int SheetCasovani = 2;

// The receipts' and issues' row grid: coloured by the row's state and
// delivery date, a cancelled row struck out.
void ObarviVyskyt(const TKDBGrid& grid, const QModelIndex& index, QStyleOptionViewItem& volby)
{
    // The columns are looked up by field name for each cell, so the user may reorder them. Without
    // the state column, or in a cell holding a boolean, the default drawing is left as it is.
    const int sloupecStavu = grid.ColumnByFieldName(QStringLiteral("STAV_OBJED_DOKOV"));
    if (sloupecStavu < 0 || index.data(Qt::EditRole).typeId() == QMetaType::Bool)
        return;
    // Just the first letter of the state decides, and an empty state counts as N.
    QString stav = index.sibling(index.row(), sloupecStavu).data(Qt::EditRole).toString().trimmed().left(1);
    if (stav.isEmpty())
        stav = QStringLiteral("N");
    // A missing date column gives an invalid date, which below means not overdue.
    const int sloupecData = grid.ColumnByFieldName(QStringLiteral("TS_DODAT_DO_DOKOV"));
    const QDate datum = sloupecData < 0 ? QDate() : index.sibling(index.row(), sloupecData).data(Qt::EditRole).toDate();
    // A selected cell in the focused grid keeps its own text colour. The strike-out below still
    // applies to it.
    if (!((volby.state & QStyle::State_Selected) && grid.hasFocus())) {
        QColor barva = volby.palette.color(QPalette::WindowText);
        // N is green whatever its date. O and P are blue while the delivery date is today, later
        // or unknown, and magenta once it has passed: a row in state O due yesterday is magenta,
        // one due today is blue. Other states keep the normal text colour.
        if (stav == QLatin1String("N"))
            barva = QColor(0x00, 0x80, 0x00);
        else if (stav == QLatin1String("O") || stav == QLatin1String("P"))
            barva = !datum.isValid() || datum >= QDate::currentDate() ? QColor(0x00, 0x00, 0xFF) : QColor(0xFF, 0x00, 0xFF);
        volby.palette.setColor(QPalette::Text, barva);
    }
    // Set in both directions, so the result does not depend on the font that came in.
    volby.font.setStrikeOut(stav == QLatin1String("X"));
}

// The captions of the computed columns.
void Popisky(TKWQuery& dotaz)
{
    // A field the query does not return is skipped, so one list of captions serves the row queries
    // and the timeline alike.
    for (const auto& [pole, popis] : KRekapitulaceProduktu::Popisky())
        if (TField* f = dotaz.FindField(pole))
            f->SetDisplayLabel(popis);
}

// Stores a new read-only query in the caller's pointer, which owns it, and returns the bare
// pointer only so that the caller can chain a further setting. A query held there before is
// destroyed.
TKWQuery* NovyDotaz(std::unique_ptr<TKWQuery>& dotaz, const char* jmeno)
{
    dotaz = std::make_unique<TKWQuery>();
    dotaz->SetName(QLatin1String(jmeno));
    dotaz->SetConnection(&TDbZakl::Current().WDbLumravia());
    dotaz->SetReadOnly(true);
    return dotaz.get();
}

} // namespace

// The order of the steps matters. The queries and data sources come first, because the sheet
// builders bind their grids to them. The tab and check box signals are connected last, so that
// adding pages and setting the initial state loads nothing while the widgets are still incomplete.
TFrameProduktRekapitulace::TFrameProduktRekapitulace(QWidget* owner)
    : QWidget(owner), FProdukt(std::make_unique<TKDatObjekt>())
{
    setObjectName(QStringLiteral("FrameProduktRekapitulace"));
    const char* const vyskyty[2] = {"QuePrijVyskyt", "QueVydVyskyt"};
    const char* const doklady[2] = {"QuePrijDoklady", "QueVydDoklady"};
    for (int i = 0; i < 2; ++i) {
        NovyDotaz(FQueVyskyt[i], vyskyty[i])->SetCommandText(KRekapitulaceProduktu::SqlVyskytu(i == 0));
        NovyDotaz(FQueDoklady[i], doklady[i])->SetCommandText(KRekapitulaceProduktu::SqlDokladu);
        FDsVyskyt[i] = std::make_unique<TDataSource>();
        FDsVyskyt[i]->SetDataSet(FQueVyskyt[i].get());
        FDsDoklady[i] = std::make_unique<TDataSource>();
        FDsDoklady[i]->SetDataSet(FQueDoklady[i].get());
        const bool vydeje = i == 1;
        // Runs after every open, so column visibility and captions are set again for each new
        // result.
        FQueVyskyt[i]->AfterOpen = [this, vydeje](TDataSet*) {
            if (vydeje) {
                const QString zpusob = TDbZakl::Current()
                                           .GlobInfo()
                                           .DejPromennouStr(QStringLiteral("OBPD"), QStringLiteral("ZPUSOB_BLOKACI"))
                                           .trimmed()
                                           .toUpper();
                // The two blocking columns appear only when the global setting starts with D or R.
                // The value is trimmed and upper-cased first, so " d" shows them too, while an
                // empty value hides them.
                const bool blokace = zpusob.startsWith(u'D') || zpusob.startsWith(u'R');
                FGridVyskyt[1]->SetColumnVisible(QStringLiteral("MNOZ_BLOKOV_DOKOV"), blokace);
                FGridVyskyt[1]->SetColumnVisible(QStringLiteral("MNOZ_NEBLOK_DOKOV"), blokace);
            }
            Popisky(*FQueVyskyt[vydeje]);
            FGridVyskyt[vydeje]->SetColumnVisible(QStringLiteral("ID_AKTER_DOKOV"), false);
            // Loads the documents of the row that is current right after opening, without waiting
            // for a scroll.
            ObnovDoklady(vydeje);
        };
        FQueVyskyt[i]->AfterScroll = [this, vydeje](TDataSet*) { ObnovDoklady(vydeje); };
        // The linked documents belong to a row of this query, so they must not stay on screen once
        // it is closed.
        FQueVyskyt[i]->AfterClose = [this, vydeje](TDataSet*) { FQueDoklady[vydeje]->Close(); };
        // The title is put together when it is asked for, so it carries the product and the date
        // text of that moment.
        FQueVyskyt[i]->OnGetTiskSestNadpis = [this, vydeje](TKWQuery*, QString& text) {
            text = KRekapitulaceProduktu::Nadpis(!vydeje, FProdukt->Nazev(), FDtPickDo->text());
        };
    }
    // No command text is set here: it contains the name of a temporary table, which ObnovCasovani
    // obtains on first use.
    NovyDotaz(FQueCasovani, "QueCasovaniPV")->AfterOpen = [this](TDataSet*) { Popisky(*FQueCasovani); };
    FDsCasovani = std::make_unique<TDataSource>();
    FDsCasovani->SetDataSet(FQueCasovani.get());

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->addWidget(VytvorHorniPanel());
    auto* spodek = new QWidget(this);
    auto* spodniRozvrh = new QGridLayout(spodek);
    spodniRozvrh->setContentsMargins(0, 0, 0, 0);
    FStranky = new QTabWidget(spodek);
    FStranky->setObjectName(QStringLiteral("PgCtrPV"));
    FStranky->setDocumentMode(true);
    // The builders create their pages as children of FStranky, so the tab widget has to exist
    // before them.
    FTabPrijmy = VytvorVyskyt(false);
    FTabVydeje = VytvorVyskyt(true);
    FTabCasovani = VytvorCasovani();
    FStranky->addTab(FTabPrijmy, QStringLiteral("Předpokládané příjmy"));
    FStranky->addTab(FTabVydeje, QStringLiteral("Předpokládané výdeje"));
    FStranky->addTab(FTabCasovani, QStringLiteral("Časování P/V"));
    // Issues are the starting page until NactiNastaveni picks another.
    FStranky->setCurrentWidget(FTabVydeje);
    FChBoxNavazDokl = new QCheckBox(QStringLiteral("Zobrazit navazující doklady"), spodek);
    FChBoxNavazDokl->setObjectName(QStringLiteral("ChBoxNavazDokl"));
    FChBoxNavazDokl->setChecked(true);
    spodniRozvrh->addWidget(FStranky, 0, 0);
    // Beside the sheet buttons, 4 pixels below the page control's top.
    spodniRozvrh->addWidget(FChBoxNavazDokl, 0, 0, Qt::AlignTop | Qt::AlignRight);
    FChBoxNavazDokl->setContentsMargins(0, 4, 0, 0);
    rozvrh->addWidget(spodek, 1);
    // A sheet marked stale is loaded at the moment the user switches to it.
    connect(FStranky, &QTabWidget::currentChanged, this, [this] { ObnovAktivni(); });
    connect(FChBoxNavazDokl, &QCheckBox::toggled, this, [this] { ZobrazNavazne(); });
}

TFrameProduktRekapitulace::~TFrameProduktRekapitulace()
{
    // The handlers are removed before anything is closed, so closing a row query here does not
    // call back into a frame that is being taken apart.
    for (auto& dotaz : FQueVyskyt) {
        dotaz->AfterScroll = nullptr;
        dotaz->AfterClose = nullptr;
    }
    FQueCasovani->Close();
    // The dependent document query is closed before the row query it follows.
    for (int i = 0; i < 2; ++i) {
        FQueDoklady[i]->Close();
        FQueVyskyt[i]->Close();
    }
}

// Builds the panel above the sheets and wires its controls. The connections that trigger Obnov are
// made after the starting date and ranges have been set.
QWidget* TFrameProduktRekapitulace::VytvorHorniPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PnlTop"));
    auto* m = new QGridLayout(panel);
    // Makes a right-aligned read-only value; its counterpart below makes a flat button that looks
    // like a value but can be clicked.
    const auto hodnota = [panel](const char* jmeno) {
        auto* l = new QLabel(QStringLiteral("0"), panel);
        l->setObjectName(QLatin1String(jmeno));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    const auto tlacitko = [panel](const char* jmeno) {
        auto* b = new QPushButton(QStringLiteral("0"), panel);
        b->setObjectName(QLatin1String(jmeno));
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    // Indexes of FLbMnoz: 0 is the stock, 1 the balance after receipts and issues, 2 the blocked
    // quantity, 3 the available stock. Obnov fills them by the same numbers. The receipts and
    // issues totals stand apart because they are buttons leading to their sheets.
    FLbMnoz[0] = hodnota("LbMnozPoc");
    FLbMnozPrij = tlacitko("LbMnozPrij");
    FLbMnozVyd = tlacitko("LbMnozVyd");
    FLbMnoz[1] = hodnota("LbMnozKonc");
    FLbMnoz[2] = hodnota("LbBlokovano");
    FLbMnoz[3] = hodnota("LbDisponZasoba");
    FLbMnoz[3]->setToolTip(QStringLiteral("Aktuální disp.zásoba, tedy (celkem na skladech) - (celkem blokováno)"));
    auto* popisPrij = new QPushButton(QStringLiteral("+ Předpoklad příjmy"), panel);
    auto* popisVyd = new QPushButton(QStringLiteral("-  Předpoklad výdeje"), panel);
    for (QPushButton* b : {popisPrij, popisVyd}) {
        b->setFlat(true);
        b->setCursor(Qt::PointingHandCursor);
    }
    // The order here is the order on screen and reads as a sum: stock, plus receipts, minus
    // issues, equals the balance.
    const std::pair<QWidget*, QWidget*> radky[] = {
        {new QLabel(QStringLiteral("Na všech skl. množstvi"), panel), FLbMnoz[0]},
        {popisPrij, FLbMnozPrij},
        {popisVyd, FLbMnozVyd},
        {new QLabel(QStringLiteral("= Předpoklad po P/V"), panel), FLbMnoz[1]},
        {new QLabel(QStringLiteral("Blokované množství"), panel), FLbMnoz[2]},
        {new QLabel(QStringLiteral("Disponibilní zásoba"), panel), FLbMnoz[3]}};
    int r = 0;
    for (const auto& [popis, pole] : radky) {
        m->addWidget(popis, r, 0);
        m->addWidget(pole, r++, 1);
    }
    FDtPickDo = new TKSpecialDatePicker(panel);
    FDtPickDo->setObjectName(QStringLiteral("DtPickDo"));
    // The picker must always hold a date or the unlimited value. It starts as unlimited, so at
    // first no document is left out because of its date.
    FDtPickDo->SetPovolNeurceno(false);
    FDtPickDo->SetPovolNeomezeno(true);
    FDtPickDo->SetDate(DatumNeomezeno);
    m->addWidget(new QLabel(QStringLiteral("Započítat doklady do"), panel), 0, 2);
    m->addWidget(FDtPickDo, 0, 3, 1, 2);
    m->addWidget(new QLabel(QStringLiteral("Objednat do množství"), panel), 1, 2);
    const char* const limity[3][2] = {{"LbObjDo0", "Nulového"}, {"LbObjDoMin", "Minimálního"}, {"LbObjDoOpt", "Optimálního"}};
    for (int i = 0; i < 3; ++i) {
        m->addWidget(new QLabel(QString::fromUtf8(limity[i][1]), panel), 2 + i, 2);
        FLbObjDo[i] = tlacitko(limity[i][0]);
        m->addWidget(FLbObjDo[i], 2 + i, 3);
        // The index goes unchanged to LbObjDoClick, and Obnov passes the same index to DoLimitu: 0
        // for zero, 1 for the minimum, 2 for the optimum.
        connect(FLbObjDo[i], &QPushButton::clicked, this, [this, i] { LbObjDoClick(i); });
    }
    FEdObjednat = new TKEdit(panel);
    FEdObjednat->setObjectName(QStringLiteral("EdObjednat"));
    FEdObjednat->SetUserDataType(k_uReal);
    FLbMerJed = new QLabel(panel);
    FLbMerJed->setObjectName(QStringLiteral("LbMerJed"));
    FEdObjednavka = new TKEditObjekt(panel);
    FEdObjednavka->setObjectName(QStringLiteral("EdObjednavka"));
    FEdObjednavka->SetKodTridy(QStringLiteral("OBDMSMBD"));
    FEdObjednavka->SetButtonVisible(true);
    // The class of the order depends on the product, so it is set just before each search.
    FEdObjednavka->OnUpresniZadost = [this](TObject*, TKZadostOVyhledavac*) { NajdiObjednavku(); };
    // Upper-cases what the user types. Since textEdited is not emitted by setText, the handler
    // does not call itself. setText moves the cursor to the end, so the position is restored:
    // typing b into "A|12" gives "AB12" with the cursor still after the B.
    connect(FEdObjednavka, &QLineEdit::textEdited, FEdObjednavka, [this](const QString& text) {
        if (text != text.toUpper()) {
            const int kurzor = FEdObjednavka->cursorPosition();
            FEdObjednavka->setText(text.toUpper());
            FEdObjednavka->setCursorPosition(kurzor);
        }
    });
    auto* btnObjednat = new QPushButton(QStringLiteral("!"), panel);
    btnObjednat->setObjectName(QStringLiteral("BtnObjednat"));
    btnObjednat->setToolTip(QStringLiteral("Vložit řádek s příslušným množstvím do objednávky k dodavateli"));
    btnObjednat->setMaximumWidth(btnObjednat->fontMetrics().horizontalAdvance(QStringLiteral("!")) + 24);
    for (QWidget* pole : {static_cast<QWidget*>(FEdObjednat), static_cast<QWidget*>(FEdObjednavka)})
        pole->setMinimumWidth(80);
    m->addWidget(new QLabel(QStringLiteral("Množství pro objedn."), panel), 0, 5);
    m->addWidget(FEdObjednat, 0, 6);
    m->addWidget(FLbMerJed, 0, 7);
    m->addWidget(new QLabel(QStringLiteral("Objednávka"), panel), 1, 5);
    m->addWidget(FEdObjednavka, 1, 6);
    m->addWidget(btnObjednat, 1, 7);
    FRozsahDodav = new TKComboCiselnik(panel);
    FRozsahDodav->setObjectName(QStringLiteral("KCoCisRozsahObjDodav"));
    FRozsahZakaz = new TKComboCiselnik(panel);
    FRozsahZakaz->setObjectName(QStringLiteral("KCoCisRozsahObjZakaz"));
    TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
    // Each range starts from its own global default. Supplier orders drive the receipts and
    // customer orders the issues.
    const std::pair<TKComboCiselnik*, const char*> rozsahy[] = {{FRozsahDodav, "DFLT_RSP_OBJ_DODAV"},
                                                                {FRozsahZakaz, "DFLT_RSP_OBJ_ZAKAZ"}};
    for (const auto& [combo, promenna] : rozsahy) {
        // The ranges' long texts must not push the captions out at 800 px.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(10);
        combo->SetJmenoCiselniku(QStringLiteral("RSPOBJ_DOKOV"));
        combo->SetHodnota(glob.DejPromennouStr(QStringLiteral("OBPD"), QLatin1String(promenna)));
        // The activated signal comes only from the user's choice, so setting the default in code
        // causes no refresh.
        connect(combo, qOverload<int>(&QComboBox::activated), this, [this] { Obnov(); });
    }
    m->addWidget(new QLabel(QStringLiteral("Objednávky k dodavateli"), panel), 2, 5);
    m->addWidget(FRozsahDodav, 2, 6, 1, 2);
    m->addWidget(new QLabel(QStringLiteral("Objednávky zákaznické"), panel), 3, 5);
    m->addWidget(FRozsahZakaz, 3, 6, 1, 2);
    // The empty column after the last control takes the spare width, which keeps the controls
    // together on the left.
    m->setColumnStretch(8, 1);
    // Changing the date or a range refreshes the totals and marks the sheets stale in the same
    // step.
    FDtPickDo->OnDateChangedByUser = [this](QObject*, TDateTime) { Obnov(); };
    connect(btnObjednat, &QPushButton::clicked, this, [this] { BtnObjednatClick(); });
    connect(FLbMnozPrij, &QPushButton::clicked, this, [this] { AktivujStranku(false); });
    connect(popisPrij, &QPushButton::clicked, this, [this] { AktivujStranku(false); });
    connect(FLbMnozVyd, &QPushButton::clicked, this, [this] { AktivujStranku(true); });
    connect(popisVyd, &QPushButton::clicked, this, [this] { AktivujStranku(true); });
    return panel;
}

// Builds the receipts or the issues sheet: the rows above, their linked documents below. The
// widgets go into the arrays under the index vydeje, where the query handlers and ZobrazNavazne
// find them.
QWidget* TFrameProduktRekapitulace::VytvorVyskyt(bool vydeje)
{
    auto* tab = new QWidget(FStranky);
    tab->setObjectName(vydeje ? QStringLiteral("TabShVydeje") : QStringLiteral("TabShPrijmy"));
    auto* rozvrh = new QVBoxLayout(tab);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* splitter = new QSplitter(Qt::Vertical, tab);
    splitter->setObjectName(vydeje ? QStringLiteral("SplitterV") : QStringLiteral("SplitterP"));
    auto* grid = new TKDBGrid(splitter);
    grid->setObjectName(vydeje ? QStringLiteral("KDBGridVVyskyt") : QStringLiteral("KDBGridPVyskyt"));
    grid->SetDataSource(FDsVyskyt[vydeje].get());
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->OnCustomDrawCell = [grid](const QModelIndex& index, QStyleOptionViewItem& volby) {
        ObarviVyskyt(*grid, index, volby);
    };
    // The column and the modifier keys are read when the row is opened, because they decide what
    // is opened and how. Without a selected column the empty name makes OtevriRadek do nothing.
    const auto otevri = [this, grid, vydeje] {
        const TField* pole = grid->SelectedField();
        OtevriRadek(vydeje, pole ? pole->FieldName() : QString(), QApplication::keyboardModifiers());
    };
    connect(grid, &QAbstractItemView::doubleClicked, this, otevri);
    connect(grid, &QAbstractItemView::activated, this, otevri);
    auto* pnl = new QWidget(splitter);
    pnl->setObjectName(vydeje ? QStringLiteral("PnlVDoklady") : QStringLiteral("PnlPDoklady"));
    auto* pnlRozvrh = new QVBoxLayout(pnl);
    pnlRozvrh->setContentsMargins(0, 0, 0, 0);
    pnlRozvrh->addWidget(new QLabel(vydeje ? QStringLiteral("Navazující doklady (výdejky)")
                                           : QStringLiteral("Navazující doklady (příjemky)"),
                                    pnl));
    auto* doklady = new TKDBGrid(pnl);
    doklady->setObjectName(vydeje ? QStringLiteral("KDBGridVDoklady") : QStringLiteral("KDBGridPDoklady"));
    doklady->SetDataSource(FDsDoklady[vydeje].get());
    doklady->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(doklady, &QAbstractItemView::doubleClicked, this, [this, vydeje] {
        Proved("KDBGridDokladyDblClick", [this, vydeje] {
            TKWQuery& dotaz = *FQueDoklady[vydeje];
            // A double click can also land in an empty grid or one whose query is closed, where
            // there is no document id to read.
            if (dotaz.Active() && !dotaz.IsEmpty())
                TGlobAkce::Current().OtevriProhlizecId(dotaz.FieldByName(QStringLiteral("ID_DOKLA"))->AsString(),
                                                       window(), true);
        });
    });
    pnlRozvrh->addWidget(doklady);
    auto* vyskyt = new QLabel(QStringLiteral("Výskyt"), tab);
    vyskyt->setObjectName(vydeje ? QStringLiteral("LbVVyskyt") : QStringLiteral("LbPVyskyt"));
    rozvrh->addWidget(vyskyt);
    rozvrh->addWidget(splitter, 1);
    // The rows get three parts of the extra height and the linked documents one.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    FGridVyskyt[vydeje] = grid;
    FGridDoklady[vydeje] = doklady;
    FPnlDoklady[vydeje] = pnl;
    return tab;
}

QWidget* TFrameProduktRekapitulace::VytvorCasovani()
{
    auto* tab = new QWidget(FStranky);
    tab->setObjectName(QStringLiteral("TabShCasovani"));
    auto* rozvrh = new QVBoxLayout(tab);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FGridCasovani = new TKDBGrid(tab);
    FGridCasovani->setObjectName(QStringLiteral("KDBGridCasovaniPV"));
    FGridCasovani->SetDataSource(FDsCasovani.get());
    FGridCasovani->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Paints the whole row red when its balance is negative, because each cell looks at the
    // balance column of its own row. The test reads the displayed text, so it relies on negative
    // numbers being shown with a leading minus.
    FGridCasovani->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        const int sloupec = FGridCasovani->ColumnByFieldName(QStringLiteral("ZUSTATEK_CASOB"));
        if (sloupec >= 0 && index.sibling(index.row(), sloupec).data(Qt::DisplayRole).toString().trimmed().startsWith(u'-'))
            volby.palette.setColor(QPalette::Text, Qt::red);
    };
    rozvrh->addWidget(FGridCasovani);
    return tab;
}

// Switches the frame to another product, or empties it when given null. The object is copied into
// FProdukt with Assign, and the frame keeps no pointer to the caller's one.
void TFrameProduktRekapitulace::SetProdukt(const TKDatObjekt* produkt)
{
    // Only the id is compared. The same product again, or null on an already empty frame, does
    // nothing, so a forced reload needs Obnov.
    if (produkt ? produkt->Id() == FProdukt->Id() : FProdukt->Id().isEmpty())
        return;
    Proved("SetProdukt", [this, produkt] {
        // The old product's rows are closed first, so they are not left beside the new product if
        // a later step fails.
        FQueCasovani->Close();
        for (int i = 0; i < 2; ++i)
            FQueVyskyt[i]->Close();
        if (!produkt) {
            FProdukt->Clear();
            FPrimDodavatel.clear();
            FEdObjednavka->SetIdObjektu(QString());
            Obnov();
            return;
        }
        FProdukt->Assign(produkt);
        TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
        TKWQuery udaje;
        udaje.SetConnection(&session);
        udaje.SetCommandText(KRekapitulaceProduktu::SqlProduktu);
        udaje.ParamByName(QStringLiteral("IdProdu"))->SetAsLargeInt(IdNaCislo(FProdukt->Id()));
        udaje.Open();
        // If the product's record is not found, the supplier and the unit stay empty and the
        // decimal places are worked out from 0.
        FPrimDodavatel = udaje.IsEmpty() ? QString() : udaje.FieldByName(QStringLiteral("ID_PRIM_DODAVATEL_PRODU"))->AsString();
        FLbMerJed->setText(udaje.IsEmpty() ? QString() : udaje.FieldByName(QStringLiteral("MER_JED_PRODU"))->AsString());
        TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
        // FMista must be known before Obnov runs, because every quantity there is formatted with
        // it.
        FMista = KRekapitulaceProduktu::DesetinnaMista(
            glob.PocetMistAlter, udaje.IsEmpty() ? 0 : udaje.FieldByName(QStringLiteral("DEC_MNOZ_PRODU"))->AsInteger(),
            glob.FormatMnoz);
        udaje.Close();
        // The order field is prefilled only when the model returns an order for the primary
        // supplier. An empty result leaves the field untouched.
        const QString objednavka = KRekapitulaceProduktu::JedinaOtevrenaObjednavka(
            session, FPrimDodavatel, FProdukt->KodTridy() == QLatin1String("OBPDSKHMVY"));
        if (!objednavka.isEmpty()) {
            FEdObjednavka->SetKodTridy(KRekapitulaceProduktu::TridaObjednavky(VlastniVyrobek()));
            FEdObjednavka->SetIdObjektu(objednavka);
        }
        Obnov();
    });
}

// Recomputes the totals and the three order proposals. The sheets are only marked stale, so the
// hidden ones cost no query until they are shown.
void TFrameProduktRekapitulace::Obnov()
{
    FObnovit[SheetPrijmy] = FObnovit[SheetVydeje] = FObnovit[SheetCasovani] = true;
    if (FProdukt->Id().isEmpty()) {
        for (QLabel* l : FLbMnoz)
            NastavMnozstvi(l, 0, false);
        return;
    }
    Proved("Obnov", [this] {
        TWaitCursor kurzor;
        TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
        // The chosen date is converted to the closing date of the forecast once, and the totals
        // and the limits below use the same value so that they agree.
        const QDate konec = KRekapitulaceProduktu::KonecPredpokladu(ToQDate(FDtPickDo->Date()));
        const KRekapitulaceProduktu::TPredpoklad p =
            KRekapitulaceProduktu::Predpoklad(session, FProdukt->Id(), konec, RozsahPrijmu(), RozsahVydeju());
        NastavMnozstvi(FLbMnoz[0], p.Skladem, false);
        FLbMnozPrij->setText(KRekapitulaceProduktu::TextMnozstvi(p.Prijmy, FMista));
        FLbMnozVyd->setText(KRekapitulaceProduktu::TextMnozstvi(p.Vydeje, FMista));
        // Only the two balances, this one and the available stock, are highlighted when negative.
        NastavMnozstvi(FLbMnoz[1], p.ZustFinal, true);
        NastavMnozstvi(FLbMnoz[2], p.Blokovano, false);
        NastavMnozstvi(FLbMnoz[3], p.Dispozicni(), true);
        for (int i = 0; i < 3; ++i)
            FLbObjDo[i]->setText(KRekapitulaceProduktu::TextMnozstvi(
                KRekapitulaceProduktu::DoLimitu(session, FProdukt->Id(), i, konec, RozsahPrijmu(), RozsahVydeju()),
                FMista));
    });
    // Stands outside Proved on purpose of order: when the totals fail with a reported exception,
    // the visible sheet is still refreshed.
    ObnovAktivni();
}

// Writes a quantity and sets its look both ways, so a label that was red for the previous product
// returns to normal. With the flag set, -5 is bold and red; without it, -5 looks like any other
// value.
void TFrameProduktRekapitulace::NastavMnozstvi(QLabel* label, double mnozstvi, bool zvyraznitZaporne) const
{
    label->setText(KRekapitulaceProduktu::TextMnozstvi(mnozstvi, FMista));
    const bool zaporne = zvyraznitZaporne && mnozstvi < 0;
    QFont pismo = label->font();
    pismo.setBold(zaporne);
    label->setFont(pismo);
    label->setStyleSheet(zaporne ? QStringLiteral("color: red") : QString());
}

// The first two characters of the chosen value are the lower and upper state of the range. A value
// starting with "NO" would give N as the lower and O as the upper one.
QString TFrameProduktRekapitulace::RozsahPrijmu() const
{
    return FRozsahDodav->Hodnota().left(2);
}

QString TFrameProduktRekapitulace::RozsahVydeju() const
{
    return FRozsahZakaz->Hodnota().left(2);
}

// Tells whether the product is the user organisation's own make. The answer selects the class of
// order through TridaObjednavky.
bool TFrameProduktRekapitulace::VlastniVyrobek() const
{
    return KRekapitulaceProduktu::VlastniVyrobek(TDbZakl::Current().WDbLumravia(), FProdukt->Id(), FProdukt->KodTridy(),
                                                TDbZakl::Current().GlobInfo().IdUserOrgan);
}

// Loads the visible sheet if it is stale and does nothing otherwise, so switching between loaded
// sheets repeats no query.
void TFrameProduktRekapitulace::ObnovAktivni()
{
    const int stranka = FStranky->currentIndex();
    // The timeline has no linked documents, so the check box is hidden there. This comes before
    // the early return because it must follow every change of page.
    FChBoxNavazDokl->setVisible(stranka != SheetCasovani);
    // The index is -1 when there is no current page, and it must not reach the array.
    if (stranka < 0 || !FObnovit[stranka])
        return;
    // Cleared before loading: a sheet that fails to load is not tried again on each switch, only
    // after the next Obnov.
    FObnovit[stranka] = false;
    if (stranka == SheetCasovani)
        Proved("TabShCasovaniRefreshObsahu", [this] { ObnovCasovani(); });
    else
        Proved(stranka == SheetVydeje ? "TabShVydejeRefreshObsahu" : "TabShPrijmyRefreshObsahu",
               [this, stranka] { ObnovVyskyt(stranka == SheetVydeje); });
}

// Reloads one row list. Opening the query runs its AfterOpen handler, which sets the columns and
// loads the linked documents. Without a product the list stays closed.
void TFrameProduktRekapitulace::ObnovVyskyt(bool vydeje)
{
    TKWQuery& dotaz = *FQueVyskyt[vydeje];
    dotaz.Close();
    if (FProdukt->Id().isEmpty())
        return;
    const QString rozsah = vydeje ? RozsahVydeju() : RozsahPrijmu();
    // The lists have no open end: the unlimited date stands for it.
    const QDate datum = ToQDate(FDtPickDo->Date());
    dotaz.ParamByName(QStringLiteral("IdProdu"))->SetAsLargeInt(IdNaCislo(FProdukt->Id()));
    // The two-letter range is split into its limits, the first letter as the lower and the second
    // as the upper.
    dotaz.ParamByName(QStringLiteral("StDokovOd"))->SetAsString(rozsah.left(1));
    dotaz.ParamByName(QStringLiteral("StDokovDo"))->SetAsString(rozsah.mid(1, 1));
    dotaz.ParamByName(QStringLiteral("TsEnd"))->SetAsDateTime(QDateTime(datum.isValid() ? datum : ToQDate(DatumNeomezeno),
                                                                         QTime(0, 0)));
    dotaz.Open();
}

void TFrameProduktRekapitulace::ObnovDoklady(bool vydeje)
{
    TKWQuery& doklady = *FQueDoklady[vydeje];
    doklady.Close();
    TKWQuery& vyskyt = *FQueVyskyt[vydeje];
    // isHidden tells whether the panel itself was hidden, by the check box. isVisible would also
    // be false on a page that is not in front, and the documents would then not load there.
    if (!vyskyt.Active() || vyskyt.IsEmpty() || FPnlDoklady[vydeje]->isHidden())
        return;
    const TField* radek = vyskyt.FieldByName(QStringLiteral("ID_DOKOV"));
    // A row without an id has no documents to look up, so the lower grid stays empty.
    if (radek->IsNull())
        return;
    doklady.ParamByName(QStringLiteral("IdDokov"))->SetAsLargeInt(radek->AsLargeInt());
    doklady.Open();
}

// Rebuilds the timeline in two steps: a command prepares the data under the temporary table's
// name, then a plain query reads that table into the grid.
void TFrameProduktRekapitulace::ObnovCasovani()
{
    FQueCasovani->Close();
    if (FProdukt->Id().isEmpty())
        return;
    TWaitCursor kurzor;
    // The table name is obtained once and kept, so later refreshes use the same one.
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    // The table is the session's own temporary one: nobody else sees it.
    if (FTmpTabulka.isEmpty())
        FTmpTabulka = session.DejJmenoTmpTabulky(QStringLiteral("CASOB"));
    const TKDotaz prikaz = KRekapitulaceProduktu::PrikazCasovani(FProdukt->Id(), RozsahPrijmu(), RozsahVydeju(), FTmpTabulka);
    // Has to finish before the query opens, because the query reads what this command leaves in
    // the table.
    session.ProvedSQL(prikaz.Sql, prikaz.Args);
    FQueCasovani->SetCommandText(KRekapitulaceProduktu::SqlCasovani(FTmpTabulka));
    FQueCasovani->Open();
    // The ids remain in the data and are only kept out of the user's sight.
    FGridCasovani->SetColumnVisible(QStringLiteral("ID_PRODU_DOKOV"), false);
    FGridCasovani->SetColumnVisible(QStringLiteral("ID_DOKOV"), false);
}

// Shows or hides the linked documents on both sheets at once, whichever is in front.
void TFrameProduktRekapitulace::ZobrazNavazne()
{
    const bool zobrazit = FChBoxNavazDokl->isChecked();
    for (int i = 0; i < 2; ++i) {
        // The panel's visibility is set before the load, because ObnovDoklady refuses to open its
        // query while the panel is hidden.
        FPnlDoklady[i]->setVisible(zobrazit);
        if (zobrazit)
            Proved("ChBoxNavazDoklChange", [this, i] { ObnovDoklady(i == 1); });
        else
            FQueDoklady[i]->Close();
    }
    // The captions are found by the object names given in VytvorVyskyt. A name changed in one
    // place only would leave its caption visible without any error.
    for (const char* jmeno : {"LbPVyskyt", "LbVVyskyt"})
        if (auto* l = findChild<QLabel*>(QLatin1String(jmeno)))
            l->setVisible(zobrazit);
}

// Setting the page loads it through currentChanged if it is stale; the focus then moves to its
// grid, so the keyboard works there at once.
void TFrameProduktRekapitulace::AktivujStranku(bool vydeje)
{
    QWidget* stranka = vydeje ? FTabVydeje : FTabPrijmy;
    if (FStranky->currentWidget() != stranka)
        FStranky->setCurrentWidget(stranka);
    FGridVyskyt[vydeje]->setFocus();
}

void TFrameProduktRekapitulace::LbObjDoClick(int typHranice)
{
    // Takes the proposed quantity over from the button. The digit grouping, normal or no-break
    // spaces, is removed so that the field gets a plain number: "1 250" becomes "1250".
    FEdObjednat->setText(FLbObjDo[typHranice]->text().remove(QChar(0xA0)).remove(u' '));
    FEdObjednat->setFocus();
    FEdObjednat->selectAll();
}

void TFrameProduktRekapitulace::NajdiObjednavku()
{
    // Only the class is set here; the search itself is the edit control's work.
    FEdObjednavka->SetKodTridy(KRekapitulaceProduktu::TridaObjednavky(VlastniVyrobek()));
}

// Opens the document row behind a line of the list. The column chosen decides whether anything
// opens and in which mode.
void TFrameProduktRekapitulace::OtevriRadek(bool vydeje, const QString& sloupec, Qt::KeyboardModifiers klavesy)
{
    // Only the quantity and delivery date columns lead to the row. A double click elsewhere is
    // ignored without a message.
    static const QStringList Sloupce{QStringLiteral("VYDEJE_BUDOU_DOKOV"), QStringLiteral("PRIJMY_BUDOU_DOKOV"),
                                     QStringLiteral("MNOZ_BLOKOV_DOKOV"), QStringLiteral("MNOZ_NEBLOK_DOKOV"),
                                     QStringLiteral("TS_DODAT_OD_DOKOV"), QStringLiteral("TS_DODAT_DO_DOKOV")};
    if (!Sloupce.contains(sloupec))
        return;
    Proved("KDBGridVyskytDblClick", [&] {
        TKWQuery& dotaz = *FQueVyskyt[vydeje];
        // A closed query, an empty one and a missing column all end as a null pointer, so the one
        // test below covers them together with a null id.
        const TField* radek = dotaz.Active() && !dotaz.IsEmpty() ? dotaz.FindField(QStringLiteral("ID_DOKOV")) : nullptr;
        if (!radek || radek->IsNull()) {
            TDbZakl::Current().ZpravaInfo(QStringLiteral("Není co zobrazit"));
            return;
        }
        const TField* dodaci = dotaz.FieldByName(QStringLiteral("ID_DOLIS_DOKOV"));
        TKOtevreniRadkuDokov otevreni;
        otevreni.IdRadku = radek->AsString();
        // The header is the document in ID_DOLIS_DOKOV when the row has one, otherwise the one in
        // ID_OBJED_DOKOV.
        otevreni.IdHlavicky =
            dodaci->IsNull() ? dotaz.FieldByName(QStringLiteral("ID_OBJED_DOKOV"))->AsString() : dodaci->AsString();
        otevreni.NaBlokovaneMnozstvi = sloupec == QLatin1String("MNOZ_BLOKOV_DOKOV");
        // The condition joins both tests before choosing: Ctrl on any of the columns, or the
        // blocked quantity column without Ctrl, gives 3, everything else gives 1.
        otevreni.Rezim = (klavesy & Qt::ControlModifier) || otevreni.NaBlokovaneMnozstvi ? 3 : 1;
        const TKEditorRadkuDokov& editor = EditorRadkuDokov();
        // The editor is a registered function and may be empty, in which case nothing opens. The
        // totals are recomputed only when it returns true.
        if (editor && editor(window(), otevreni))
            Obnov();
    });
}

// Adds the product to an order with the entered quantity. Each return leaves only the function
// given to Proved, and whatever was not finished by then is simply not done.
void TFrameProduktRekapitulace::BtnObjednatClick()
{
    Proved("BtnObjednatClick", [this] {
        TDbZakl& zakl = TDbZakl::Current();
        if (FEdObjednat->text().trimmed().isEmpty()) {
            zakl.ZpravaInfo(QStringLiteral("Nelze objednat, není stanoveno množství"));
            return;
        }
        const double mnozstvi = FEdObjednat->UserValue().toDouble();
        const QString trida = KRekapitulaceProduktu::TridaObjednavky(VlastniVyrobek());
        // With no order chosen, a new one is offered. Any answer other than 6 ends the action with
        // nothing created.
        if (FEdObjednavka->IdObjektu().isEmpty()) {
            if (zakl.DotazAnoNe(QStringLiteral("Nelze objednat, není určena objednávka. Založit novou?")) != 6)
                return;
            TKDatObjekt nova;
            nova.SetKodTridy(trida);
            TKZadostOprohlizec zadost;
            zadost.SetObjekt(&nova);
            zadost.SetRezim(kzp_Novy);
            // The product is handed over as the master object, so the new order is opened in
            // relation to it.
            zadost.SetMasterObjekt(FProdukt.get());
            TGlobAkce::Current().OtevriProhlizec(zadost, window());
            // The id of the passed object is the only sign of success: if it is still empty after
            // the browser returns, no order was made.
            if (nova.Id().isEmpty())
                return;
            FEdObjednavka->SetKodTridy(trida);
            FEdObjednavka->SetIdObjektu(nova.Id());
        }
        TKSQLConnection* session = &zakl.WDbLumravia();
        TKWQueryTridaDodavka hlavicka;
        hlavicka.SetConnection(session);
        hlavicka.SetKodTridy(trida);
        hlavicka.SetIdObjektu(FEdObjednavka->IdObjektu());
        hlavicka.Open();
        // The header is checked after opening, since an id in the field does not prove that the
        // order can be read. The rows below are then opened by the id the header reports.
        if (hlavicka.GetIdObjektu().isEmpty()) {
            zakl.ZpravaInfo(QStringLiteral("Nekorektní inicializace v TFrameProduktRekapitulace.BtnObjednatClick"));
            return;
        }
        TKWQueryObsDokov radky;
        radky.SetConnection(session);
        radky.SetKodTridy(trida);
        radky.SetIdObjektu(hlavicka.GetIdObjektu());
        radky.Open();
        // The dialog gets the addresses of the local header and rows, so both must stay open until
        // it returns. The product and the quantity are prefilled in the new row.
        TFormRadekDokladuDokov::TOtevreni otevreni;
        otevreni.IdProduVstup = FProdukt->Id();
        otevreni.Mnozstvi = mnozstvi;
        const bool ulozeno =
            TFormRadekDokladuDokov::Otevri(window(), &hlavicka, &radky, TFormRadekDokladuDokov::RezimNovy, QString(), otevreni);
        // The rows are closed before the header they belong to.
        radky.Close();
        hlavicka.Close();
        // A new order row may change the expected receipts, so the totals are recomputed, but only
        // after a save.
        if (ulozeno)
            Obnov();
    });
}

void TFrameProduktRekapitulace::NactiNastaveni(TKIniFile* ini)
{
    if (!ini)
        return;
    // Without a saved value the linked documents are off, although the constructor ticks the box.
    FChBoxNavazDokl->setChecked(ini->ReadBool(SekceRekapitulace, QStringLiteral("ZOBR_NAVAZ_DOKL"), false));
    // Called directly because the toggled signal comes only when the state changes; if the saved
    // state equals the present one, the panels would otherwise not be brought in line with it.
    ZobrazNavazne();
    const int stranka = ini->ReadInteger(SekceRekapitulace, QStringLiteral("ACTIVE_TABSH_IDX"), 0);
    // A saved index outside the present pages is ignored and the current page stays.
    if (stranka >= 0 && stranka < FStranky->count())
        FStranky->setCurrentIndex(stranka);
}

// Writes the same two keys that NactiNastaveni reads. A null file is accepted by both and means
// that nothing is stored or restored.
void TFrameProduktRekapitulace::UlozNastaveni(TKIniFile* ini) const
{
    if (!ini)
        return;
    ini->WriteBool(SekceRekapitulace, QStringLiteral("ZOBR_NAVAZ_DOKL"), FChBoxNavazDokl->isChecked());
    ini->WriteInteger(SekceRekapitulace, QStringLiteral("ACTIVE_TABSH_IDX"), FStranky->currentIndex());
}

// Runs a step and stops its exceptions here, so they do not pass through Qt's signal handling. The
// caller continues after a failure and gets no result, so work that depends on success belongs
// inside the passed function. EAbort ends the step silently; other standard exceptions are
// reported under the name in rutina.
void TFrameProduktRekapitulace::Proved(const char* rutina, const std::function<void()>& akce)
{
    try {
        akce();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
}
