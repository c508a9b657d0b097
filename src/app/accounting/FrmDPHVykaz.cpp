/*
 * Shows the VAT report of one period and one VAT number as a chain of grids: kinds of VAT, the
 * pre-contations of the current kind, the rows of the current pre-contation. Choosing a period or
 * number leads to GenerujVykaz, which asks about the documents of an open period, runs the
 * database procedure and reopens the queries from the top of the chain down. Moving in an upper
 * grid closes and reopens what hangs below it, and that path ends in NastavOvladani, which enables
 * the actions by what is loaded. Prints and exports take the same period and number from the two
 * combos. The window registers itself in a static pointer, so that opening it again raises the
 * existing one.
 */
#include "app/accounting/FrmDPHVykaz.h"

#include "app/accounting/FrmRadekDokladu.h"
#include "app/accounting/model/KSouhrnneHlaseni.h"
#include "app/accounting/model/KVykazDph.h"
#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KCteni.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/queries/TKWQueryTridaDokla.h"
#include "platform/DateUtils.h"
#include "platform/UserInteraction.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "report/KWQueryTisk.h"
#include "visual/controls/KComboObdobi.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/dialogs/TScitaciDialog.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/KViditelneSloupce.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/report/TiskMrizky.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A QPointer turns null by itself when the widget is destroyed, so Okno() gives no dangling
// pointer. The constructor sets it; closeEvent and the destructor clear it only while it still
// points to their own window, so an old window on its way out does not erase a newer one.
QPointer<TFormDPHVykaz>& OknoVykazu()
{
    static QPointer<TFormDPHVykaz> okno;
    return okno;
}

TKGlobInfo& GlobInfoVykazu()
{
    return TDbZakl::Current().GlobInfo();
}

TKSQLConnection& SessionVykazu()
{
    return TDbZakl::Current().WDbLumravia();
}

QString NazevPosledniho()
{
    return TKDphObdobi::DejNazev(GlobInfoVykazu().PosledniUzavreneDphObdobi);
}

// The query comes back configured but closed, and the caller owns it. The parameters are filled
// before each Open, in the method that opens it.
std::unique_ptr<TKWQuery> Dotaz(const QString& text)
{
    auto q = std::make_unique<TKWQuery>();
    q->SetConnection(&SessionVykazu());
    q->SetReadOnly(true);
    q->SetCommandText(text);
    return q;
}

// A query that was not opened counts as having no rows, so callers may ask at any point of the
// chain, also between a Close and the next Open.
bool MaRadky(const TKWQuery& q)
{
    return q.Active() && !q.IsEmpty();
}

// Closed and empty queries both give an empty string. Labels then show only their fixed text, and
// the methods that need an id test it with isEmpty().
QString PoleVykazu(const TKWQuery& q, const char* sloupec)
{
    return MaRadky(q) ? q.FieldByName(QLatin1String(sloupec))->AsString() : QString();
}

// Editing in the cell is switched off, because amounts change only through the dialog of
// UpravCastky. The data source is borrowed, not owned, so the form has to detach it before its own
// sources are destroyed.
TKDBGrid* MrizkaVykazu(QWidget* rodic, const char* jmeno, TDataSource* zdroj)
{
    auto* g = new TKDBGrid(rodic);
    g->setObjectName(QLatin1String(jmeno));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->SetDataSource(zdroj);
    return g;
}

// The base and VAT of a kind the user fills in himself; true on OK.
bool ZadejCastkyDruhu(QWidget* vlastnik, const QString& druh, double& zaklad, double& dph)
{
    TKForm okno(vlastnik);
    okno.setObjectName(QStringLiteral("FormCastkyDruhuDph"));
    okno.setWindowTitle(QStringLiteral("Částky druhu DPH"));
    auto* rozvrh = new QFormLayout(&okno);
    rozvrh->addRow(new QLabel(druh, &okno));
    const auto pole = [&okno, rozvrh](const char* jmeno, const QString& popis, double hodnota) {
        auto* e = new QDoubleSpinBox(&okno);
        e->setObjectName(QLatin1String(jmeno));
        e->setRange(-1e12, 1e12);
        e->setDecimals(2);
        e->setValue(hodnota);
        rozvrh->addRow(popis, e);
        return e;
    };
    QDoubleSpinBox* eZaklad = pole("EdtZaklad", QStringLiteral("Základ"), zaklad);
    QDoubleSpinBox* eDph = pole("EdtDph", QStringLiteral("DPH"), dph);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &okno);
    QObject::connect(tlacitka, &QDialogButtonBox::accepted, &okno, [&okno] { okno.done(mrOk); });
    QObject::connect(tlacitka, &QDialogButtonBox::rejected, &okno, [&okno] { okno.done(mrCancel); });
    rozvrh->addRow(tlacitka);
    // The two references are written only after OK, so on Cancel the caller keeps the amounts it
    // passed in.
    if (TKModalRunner::Current().Spust(okno) != mrOk)
        return false;
    zaklad = eZaklad->value();
    dph = eDph->value();
    return true;
}

} // namespace

TFormDPHVykaz* TFormDPHVykaz::Okno()
{
    return OknoVykazu().data();
}

// Builds the queries and controls, fills the VAT numbers, settles the period and generates its
// report at once. When no period comes out of it, the constructor still finishes and leaves
// FMuzeZobrazit false; the caller has to read that through MuzeZobrazit() before showing the
// window.
TFormDPHVykaz::TFormDPHVykaz(QWidget* owner) : TKForm(owner)
{
    setObjectName(QStringLiteral("FormDPHVykaz"));
    setWindowTitle(QStringLiteral("Přiznání k DPH a další výstupy z agendy DPH"));
    OknoVykazu() = this;
    // The queries and their sources have to exist before VytvorOvladani runs, since it connects
    // the grids to the sources and hangs its handlers on the queries.
    FVykazy = Dotaz(KVykazDph::SqlVykazy());
    FDruhy = Dotaz(KVykazDph::SqlDruhyDph());
    FPredkon = Dotaz(KVykazDph::SqlPredkontace());
    FRadky = Dotaz(KVykazDph::SqlRadky());
    FDsDruhy = std::make_unique<TDataSource>();
    FDsDruhy->SetDataSet(FDruhy.get());
    FDsPredkon = std::make_unique<TDataSource>();
    FDsPredkon->SetDataSet(FPredkon.get());
    FDsRadky = std::make_unique<TDataSource>();
    FDsRadky->SetDataSet(FRadky.get());
    VytvorOvladani();

    TKGlobInfo& info = GlobInfoVykazu();
    // The first number is the organisation's own from its contact record,
    // also when the register does not hold it.
    for (std::size_t i = 0; i < info.VlastniDic.size(); ++i) {
        // Only the first entry falls back to the organisation's number; any other empty entry is
        // skipped. The state goes along as the item's data, with the own country in place of an
        // empty one, and StatDic() later passes it to the query of the kinds.
        const TVlastniDic& v = info.VlastniDic[i];
        const QString dic = i == 0 && v.Dic.isEmpty() ? info.DicOrganizace.trimmed() : v.Dic;
        if (!dic.isEmpty())
            FCoBoxDic->addItem(dic, v.Stat.isEmpty() ? info.OwnCountry() : v.Stat);
    }
    // A number registered in the own country is preferred, then the first one. With an empty list
    // the index is -1, Dic() is empty and GenerujVykaz returns without doing anything.
    const int vlastni = FCoBoxDic->findData(info.OwnCountry());
    FCoBoxDic->setCurrentIndex(vlastni >= 0 ? vlastni : (FCoBoxDic->count() ? 0 : -1));

    const TKSeznamObdobi* seznam = info.SeznamObdobi();
    const TDateTime dnes = TDbZakl::Current().UserLumra().CurrLumraDate();
    // The previous period is found by the day before the current one starts: for a period from 1
    // April that is 31 March. Each of these pointers may be null, when there is no list or no
    // period for the day, and the steps below allow for it.
    const TKDphObdobi* aktualni = seznam ? seznam->DejDphObdobiKDatu(dnes) : nullptr;
    const TKDphObdobi* predchozi = seznam && aktualni ? seznam->DejDphObdobiKDatu(aktualni->DtStart - 1) : nullptr;
    // Zero stands for no generated period, both as the default of the query and when the current
    // period is not known; the lookup below is then skipped.
    const int idiGenerovane = aktualni ? SessionVykazu().DejSQLInt(KVykazDph::SqlGenerovaneObdobi(), 0,
                                                                   {SQLArgInt(QStringLiteral("Obdobi"), aktualni->Idi)})
                                       : 0;
    const TKDphObdobi* generovane = seznam && idiGenerovane ? seznam->DejDphObdobiIdi(idiGenerovane) : nullptr;
    // The value 3 stays in force when the count cannot be asked for or its query fails. A failure
    // is reported, but the choice of the period goes on.
    int pocet = 3;
    if (generovane && aktualni) {
        try {
            pocet = SessionVykazu().DejSQLInt(KVykazDph::SqlPocetObdobi(), 3,
                                              {SQLArgDate(QStringLiteral("Od"), ToQDate(generovane->DtStart)),
                                               SQLArgDate(QStringLiteral("Do"), ToQDate(aktualni->DtEnd))});
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("Create"));
        }
    }
    const KVykazDph::TVolbaObdobi volba =
        KVykazDph::VolbaObdobi(generovane, aktualni, predchozi, pocet, NazevPosledniho());
    // The choice is either settled already or left to the dialog. The items carry the period's id
    // as text; a cancelled dialog gives 0, the same as no choice.
    int zvolene = volba.Vybrane;
    if (volba.Dialog) {
        TKRadioButtonDialog dialog;
        dialog.SetTitle(QStringLiteral("Volba DPH období"));
        dialog.SetRadioGroupTitle(volba.NadpisSkupiny);
        dialog.SetInfoText(volba.Info);
        dialog.SetItems(volba.Polozky);
        dialog.SetSelectedItem(volba.Predvybrana);
        zvolene = dialog.Execute() ? dialog.SelectedItem().toInt() : 0;
    }
    // The id has to be positive and present in the list of periods. Otherwise the constructor ends
    // here with nothing generated, and OtevriVykazDph deletes the window without showing it.
    FMuzeZobrazit = zvolene > 0 && seznam && seznam->DejDphObdobiIdi(zvolene);
    if (!FMuzeZobrazit)
        return;
    try {
        // An error while generating is reported here and does not leave the constructor.
        // FMuzeZobrazit is already true by then, so the window still opens and another period or
        // number can be chosen in it.
        ZvolObdobi(zvolene);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Create"));
    }
}

TFormDPHVykaz::~TFormDPHVykaz()
{
    // The grids are child widgets, which Qt deletes only in the base class's destructor, after the
    // members with the sources and queries are gone. They are detached first so that no grid
    // reaches for a destroyed source.
    for (TKDBGrid* g : findChildren<TKDBGrid*>())
        g->SetDataSource(nullptr);
    // The handlers capture this window, so they are removed before its members are taken down; a
    // scroll raised during the queries' destruction then calls nothing.
    FDruhy->AfterScroll = nullptr;
    FPredkon->AfterScroll = nullptr;
    if (OknoVykazu() == this)
        OknoVykazu() = nullptr;
}

// Finds an action by its object name and returns null for an unknown one. NastavOvladani uses the
// result without a test, so renaming an action in VytvorOvladani means changing the name there
// too.
QAction* TFormDPHVykaz::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno);
}

// Creates an action whose handler runs through Chranene under the action's own name. The name is
// captured as a bare pointer and read at each click, so it has to be a string literal or otherwise
// outlive the window. With no help given, the tooltip falls back to the action's text.
QAction* TFormDPHVykaz::NovaAkce(const char* jmeno, const QString& text, const QString& napoveda,
                                 void (TFormDPHVykaz::*obsluha)())
{
    auto* akce = new QAction(text, this);
    akce->setObjectName(QLatin1String(jmeno));
    akce->setStatusTip(napoveda);
    akce->setToolTip(napoveda.isEmpty() ? text : napoveda);
    connect(akce, &QAction::triggered, this, [this, jmeno, obsluha] { Chranene(jmeno, obsluha); });
    return akce;
}

// Qt does not support exceptions leaving a slot, so the steps started by signals and dataset
// events end here, with the error handed over under the name of the routine. Calling a step
// directly, as ZvolObdobi does, leaves the exception to the caller.
void TFormDPHVykaz::Chranene(const char* rutina, void (TFormDPHVykaz::*krok)())
{
    try {
        (this->*krok)();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
}

// The column sums of a grid's current column: all rows, the marked ones
// (hidden: the grids mark none), from the current row on, up to it.
QMenu* TFormDPHVykaz::MenuSouctu(const char* pripona, const QString& titulek, TKDBGrid* TFormDPHVykaz::*mrizka)
{
    // The grid comes as a pointer to a member and is looked up only at the click. The menus are
    // built with the toolbar, before the grids exist, so a plain grid pointer taken here would
    // still be unset.
    auto* menu = new QMenu(titulek, this);
    const struct {
        const char* Jmeno;
        const char* Text;
        int Rozsah;
    } soucty[] = {{"ActZaznSectiVsechno", "Součet všech záznamů", 0},
                  {"ActZaznSectiOznacene", "Pouze označené záznamy", 1},
                  {"ActZaznSectiOdKursoru", "Od aktuálního záznamu do konce", 2},
                  {"ActZaznSectiKeKursoru", "Od začátku k aktuálnímu záznamu", 3}};
    for (const auto& s : soucty) {
        auto* akce = new QAction(QString::fromUtf8(s.Text), this);
        // The suffix keeps the names apart between the two menus: ActZaznSectiVsechnoPredkon sums
        // the pre-contations, ActZaznSectiVsechnoRadky the rows.
        akce->setObjectName(QLatin1String(s.Jmeno) + QLatin1String(pripona));
        akce->setToolTip(akce->text());
        akce->setVisible(s.Rozsah != 1);
        // The range is copied into the handler, because the table is local and gone by the time of
        // the click.
        connect(akce, &QAction::triggered, this, [this, mrizka, rozsah = s.Rozsah] {
            TField* pole = (this->*mrizka)->SelectedField();
            if (!pole) {
                TDbZakl::Current().ZpravaInfo(QStringLiteral("Není zvolen žádný sloupec - činnost nelze provést"));
                return;
            }
            ZobrazSoucetSloupce(pole, rozsah);
        });
        menu->addAction(akce);
    }
    return menu;
}

// Lays out the header, the toolbar and the three grids, then connects the handlers. Nothing is
// opened here; the constructor starts the first report after this returns, when the widgets that
// the chain writes to all exist.
void TFormDPHVykaz::VytvorOvladani()
{
    auto* rozvrh = new QVBoxLayout(this);
    FSkupinaObdobi = new QGroupBox(this);
    FSkupinaObdobi->setObjectName(QStringLiteral("GroupBoxObdobi"));
    auto* hlavicka = new QHBoxLayout(FSkupinaObdobi);
    FComboObdobi = new TKComboDphObdobi(FSkupinaObdobi);
    FComboObdobi->setObjectName(QStringLiteral("ComboDphObdobi"));
    // The periods have to be in the combo before the constructor selects one of them through
    // ZvolObdobi.
    FComboObdobi->NaplnData();
    FCoBoxDic = new QComboBox(FSkupinaObdobi);
    FCoBoxDic->setObjectName(QStringLiteral("CoBoxDic"));
    FLblVytvoreno = new QLabel(FSkupinaObdobi);
    FLblVytvoreno->setObjectName(QStringLiteral("LblVytvoreno"));
    hlavicka->addWidget(new QLabel(QStringLiteral("Období"), FSkupinaObdobi));
    hlavicka->addWidget(FComboObdobi);
    hlavicka->addWidget(new QLabel(QStringLiteral("DIČ"), FSkupinaObdobi));
    hlavicka->addWidget(FCoBoxDic);
    hlavicka->addWidget(FLblVytvoreno, 1);
    rozvrh->addWidget(FSkupinaObdobi);

    auto* lista = new QToolBar(this);
    lista->setObjectName(QStringLiteral("ToolBarTisk"));
    lista->addAction(NovaAkce("ActGenerVykaz", QStringLiteral("Vytvořit výkaz"),
                              QStringLiteral("Vytvořit výkaz DPH za zadané období"), &TFormDPHVykaz::GenerujVykaz));
    auto* tisk = new QMenu(QStringLiteral("Tisk ... "), this);
    tisk->setObjectName(QStringLiteral("SubMnTisk"));
    tisk->setToolTip(QStringLiteral("Tisk výkazu a možnost následně uzavřít období DPH"));
    tisk->addAction(NovaAkce("ActTiskniVykaz", QStringLiteral("Tisk přiznání k DPH"), QStringLiteral("Tisk výkazu DPH"),
                             &TFormDPHVykaz::TiskniVykaz));
    tisk->addAction(NovaAkce("ActTiskPrehledDokladu", QStringLiteral("Tisk přehledu dokladů"),
                             QStringLiteral("Tisk přehledu dokladů s členěním na jednotlivé druhy DPH (předkontace)"),
                             &TFormDPHVykaz::TiskPrehledDokladu));
    tisk->addAction(NovaAkce("ActTiskRozpisDleDruhu", QStringLiteral("Tisk rozpisu podle druhů"),
                             QStringLiteral("Tisk rozpisu podle druhů"), &TFormDPHVykaz::TiskRozpisDleDruhu));
    tisk->addAction(NovaAkce("ActTiskVypocetKoef", QStringLiteral("Tisk výpočtu koeficientu"), {},
                             &TFormDPHVykaz::TiskVypocetKoef));
    // Hidden: the summary window prints the same source data by its days.
    QAction* podklad = NovaAkce("KXItemTiskSouhrHlas", QStringLiteral("Podklad pro Souhrnné hlášení"), {},
                                &TFormDPHVykaz::TiskPodkladuSouhrHlas);
    podklad->setVisible(false);
    tisk->addAction(podklad);
    tisk->addSeparator();
    tisk->addAction(NovaAkce("ActExportPriznaniXML", QStringLiteral("Export přiznání do formátu XML"), {},
                             &TFormDPHVykaz::ExportPriznaniXml));
    tisk->addAction(NovaAkce("ActExportRevers", QStringLiteral("Export evidence podle &92a"), {},
                             &TFormDPHVykaz::ExportRevers));
    tisk->addSeparator();
    const QString opis = QStringLiteral("Tisk tabulky jako opis obrazovky, stejně uspořádané řádky a sloupce");
    const struct {
        const char* Jmeno;
        const char* Text;
        TKDBGrid* TFormDPHVykaz::*Mrizka;
    } opisy[] = {{"ActTiskOpisemDruhy", "Tisk tabulky druhů - opis obrazovky", &TFormDPHVykaz::FGridVykaz},
                 {"ActTiskOpisemPredkontace", "Tisk tabulky předkontací - opis obrazovky", &TFormDPHVykaz::FGridPredkon},
                 {"ActTiskOpisemRadky", "Tisk tabulky řádků - opis obrazovky", &TFormDPHVykaz::FGridRadky}};
    for (const auto& o : opisy) {
        auto* akce = new QAction(QString::fromUtf8(o.Text), this);
        akce->setObjectName(QLatin1String(o.Jmeno));
        akce->setStatusTip(opis);
        akce->setToolTip(opis);
        // As with the sums, the grid is looked up at the click, since it is created further below.
        // The handler has its own try block because Chranene takes only methods without arguments.
        // The captured name points to a literal, so it outlives the local table.
        connect(akce, &QAction::triggered, this, [this, mrizka = o.Mrizka, jmeno = o.Jmeno] {
            try {
                TiskMrizky(*(this->*mrizka));
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, QLatin1String(jmeno));
            }
        });
        tisk->addAction(akce);
    }
    const auto menuTlacitko = [lista](const char* jmeno, QMenu* menu) {
        auto* tlacitko = new QToolButton(lista);
        tlacitko->setObjectName(QLatin1String(jmeno));
        tlacitko->setText(menu->title());
        tlacitko->setMenu(menu);
        tlacitko->setPopupMode(QToolButton::InstantPopup);
        lista->addWidget(tlacitko);
    };
    menuTlacitko("BtnTisk", tisk);
    menuTlacitko("BtnSouctyPredkon", MenuSouctu("Predkon", QStringLiteral("Součty předkontací"), &TFormDPHVykaz::FGridPredkon));
    menuTlacitko("BtnSouctyRadky", MenuSouctu("Radky", QStringLiteral("Součty řádků"), &TFormDPHVykaz::FGridRadky));
    lista->addAction(NovaAkce("ActUpravCastky", QStringLiteral("Upravit částky"),
                              QStringLiteral("Zadat základ a DPH druhu, který se vyplňuje ručně"),
                              &TFormDPHVykaz::UpravCastky));
    // The action is looked up by name, so this has to follow the NovaAkce call that creates it.
    Akce(QStringLiteral("ActUpravCastky"))->setShortcut(QKeySequence(Qt::Key_F2));
    lista->addAction(NovaAkce("ActViewDoklad", QStringLiteral("Zobrazit doklad"),
                              QStringLiteral("Zobrazit doklad, který obsahuje aktuální předkontaci"),
                              &TFormDPHVykaz::ZobrazDoklad));
    lista->addAction(NovaAkce("ActViewRadek", QStringLiteral("Zobrazit řádek dokladu"),
                              QStringLiteral("Zobrazit aktuální řádek dokladu"), &TFormDPHVykaz::ZobrazRadek));
    rozvrh->addWidget(lista);

    auto* deleni = new QSplitter(Qt::Horizontal, this);
    auto* levy = new QWidget(deleni);
    levy->setObjectName(QStringLiteral("PanelVykaz"));
    levy->setMinimumWidth(340);
    auto* levyRozvrh = new QVBoxLayout(levy);
    FLblNadpis = new QLabel(QStringLiteral("Řádky přiznání k DPH"), levy);
    FLblNadpis->setObjectName(QStringLiteral("LblNadpisVykazu"));
    levyRozvrh->addWidget(FLblNadpis);
    FGridVykaz = MrizkaVykazu(levy, "DbGridVykaz", FDsDruhy.get());
    // The figures of a kind the user fills in himself on sky blue.
    FGridVykaz->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        const TDataSetModel* model = FGridVykaz->Model();
        const TField* pole = model ? model->FieldOfColumn(index.column()) : nullptr;
        const bool castka = pole && pole->FieldName().startsWith(QLatin1String("TMP_"));
        const bool editovatelny = index.row() >= 0 && index.row() < int(FEditovatelne.size()) && FEditovatelne[index.row()];
        volby.backgroundBrush = castka && editovatelny ? QColor(0xA6, 0xCA, 0xF0) : QColor(Qt::white);
    };
    // A double click runs the same step as F2 but bypasses the action's enabled state, so
    // UpravCastky tests its conditions itself.
    connect(FGridVykaz, &QAbstractItemView::doubleClicked, this,
            [this] { Chranene("ActUpravCastkyExecute", &TFormDPHVykaz::UpravCastky); });
    levyRozvrh->addWidget(FGridVykaz, 1);

    // The pre-contations over their rows beside the kinds.
    auto* detail = new QSplitter(Qt::Vertical, deleni);
    auto* stred = new QWidget(detail);
    auto* stredRozvrh = new QVBoxLayout(stred);
    auto* filtr = new QHBoxLayout;
    FLblPredkon = new QLabel(QStringLiteral("Předkontace pro druh"), stred);
    FLblPredkon->setObjectName(QStringLiteral("LblPredkon"));
    FUcetMd = new QComboBox(stred);
    FUcetMd->setObjectName(QStringLiteral("KLoCoUcetMD"));
    filtr->addWidget(FLblPredkon, 1);
    filtr->addWidget(new QLabel(QStringLiteral(" Účet Má dáti "), stred));
    filtr->addWidget(FUcetMd);
    stredRozvrh->addLayout(filtr);
    FGridPredkon = MrizkaVykazu(stred, "DbGridPredkon", FDsPredkon.get());
    stredRozvrh->addWidget(FGridPredkon, 1);

    auto* pravy = new QWidget(detail);
    pravy->setObjectName(QStringLiteral("PanelRadky"));
    auto* pravyRozvrh = new QVBoxLayout(pravy);
    FLblRadky = new QLabel(QStringLiteral("Řádky z předkontace"), pravy);
    FLblRadky->setObjectName(QStringLiteral("LblRadky"));
    pravyRozvrh->addWidget(FLblRadky);
    FGridRadky = MrizkaVykazu(pravy, "DbGridRadky", FDsRadky.get());
    pravyRozvrh->addWidget(FGridRadky, 1);
    deleni->setSizes({450, 550});
    rozvrh->addWidget(deleni, 1);

    // A grid reading its rows moves the dataset with its controls off.
    FDruhy->AfterScroll = [this](TDataSet*) {
        if (!FDruhy->ControlsDisabled())
            Chranene("QueDruhyDPHAfterScroll", &TFormDPHVykaz::PoPosunuDruhu);
    };
    FPredkon->AfterScroll = [this](TDataSet*) {
        if (!FPredkon->ControlsDisabled())
            Chranene("QuePredkonAfterScroll", &TFormDPHVykaz::PoPosunuPredkontace);
    };
    // The columns are arranged anew after each Open. Fields left out of these lists, such as
    // IDI_DPHDR and EDITABLE_DPHDR, are still read by the code through FieldByName, so they have
    // to stay in the queries.
    FDruhy->AfterOpen = [](TDataSet* d) {
        ZobrazJenSloupce(*d, {{"C_RADKU_DPHDR", "ř."}, {"NAZEV_DPHDR", "Název"}, {"TMP_ZAKL_DPHDR", "Základ"},
                              {"TMP_DPH_DPHDR", "DPH"}});
    };
    FPredkon->AfterOpen = [](TDataSet* d) {
        ZobrazJenSloupce(*d, {{"NAZEV_DOKPU", "Název"}, {"CASTKA_Z_NM_DOKOB", "Základ"}, {"CASTKA_D_NM_DOKOB", "DPH"},
                              {"CISLO_OBJCT", "Č. dokl."}, {"UCET_MD_DOKPU", "Má dáti"}, {"UCET_DAL_DOKPU", "Dal"},
                              {"NAZEV_OBJCT", "Doklad"}, {"FORMA_UHR_PARDO", "Úhrada"}});
    };
    FRadky->AfterOpen = [](TDataSet* d) {
        ZobrazJenSloupce(*d, {{"NAZEV_DOKOV", "Název"}, {"CASTKA_Z_NM_DOKOB", "Základ"}, {"CASTKA_D_NM_DOKOB", "DPH"}});
    };
    // The activated signal comes only from the user's choice, not from setCurrentIndex or
    // refilling. ZvolObdobi and ZvolDic therefore call the step themselves, and NaplnUctyMd can
    // rebuild its combo without setting off the filter.
    connect(FComboObdobi, qOverload<int>(&QComboBox::activated), this,
            [this] { Chranene("ComboDphObdobiClick", &TFormDPHVykaz::ComboObdobiClick); });
    connect(FCoBoxDic, qOverload<int>(&QComboBox::activated), this,
            [this] { Chranene("CoBoxDicClick", &TFormDPHVykaz::GenerujVykaz); });
    connect(FUcetMd, qOverload<int>(&QComboBox::activated), this,
            [this] { Chranene("KLoCoUcetMDChange", &TFormDPHVykaz::FiltrujUcet); });
    setMinimumSize(900, 480);
    resize(1200, 640);
}

// Zero means no chosen period. Methods that need the period itself, or its closed state, ask
// DphObdobi() and test for null.
int TFormDPHVykaz::Obdobi() const
{
    const TKDphObdobi* o = FComboObdobi->GetObdobi();
    return o ? o->Idi : 0;
}

const TKDphObdobi* TFormDPHVykaz::DphObdobi() const
{
    return FComboObdobi->GetObdobi();
}

QString TFormDPHVykaz::Dic() const
{
    return FCoBoxDic->currentText();
}

QString TFormDPHVykaz::StatDic() const
{
    return FCoBoxDic->currentIndex() >= 0 ? FCoBoxDic->currentData().toString() : QString();
}

void TFormDPHVykaz::ZvolObdobi(int idi)
{
    FComboObdobi->SetObdobi(idi);
    ComboObdobiClick();
}

// The details of the former period are closed first, since GenerujVykaz may return before it
// reopens anything: with no VAT number, or after a No in the checks of the documents.
void TFormDPHVykaz::ComboObdobiClick()
{
    FRadky->Close();
    FPredkon->Close();
    FVykazy->Close();
    GenerujVykaz();
}

// A number that is not in the combo leaves the choice as it was, and the report is then generated
// for the current number.
void TFormDPHVykaz::ZvolDic(const QString& dic)
{
    const int i = FCoBoxDic->findText(dic);
    if (i >= 0)
        FCoBoxDic->setCurrentIndex(i);
    GenerujVykaz();
}

// Generates the stored report and then loads and announces it. Without a period or a VAT number
// nothing happens. The checks of the documents concern only an open period; a closed one goes
// straight to the procedure.
void TFormDPHVykaz::GenerujVykaz()
{
    const TKDphObdobi* obdobi = DphObdobi();
    if (!obdobi || Dic().isEmpty())
        return;
    if (!obdobi->Uzavreno && !KontrolyDokladu())
        return;
    {
        // The inner block limits the wait cursor to the run of the procedure, so it is gone before
        // OznamVygenerovano shows its message.
        TWaitCursor kurzor;
        // The session's helper procedure serves the checks as well, under other names, so the name
        // and the parameters are set afresh before each run.
        TKSQLQuovaStoredProc& proc = *SessionVykazu().StProcPomocny();
        proc.SetProcName(QStringLiteral("UKV_DELEJ_VYKAZ_DPH"));
        proc.ParamByName(QStringLiteral("DPHOBD"))->SetAsInteger(obdobi->Idi);
        proc.ParamByName(QStringLiteral("VatNo"))->SetAsString(Dic());
        proc.Execute();
    }
    OtevriVykaz();
    OznamVygenerovano();
}

// The documents' checks of an open period: only OK or Yes go on.
bool TFormDPHVykaz::KontrolyDokladu()
{
    // The period is dereferenced without a test; the caller has to make sure one is chosen, as
    // GenerujVykaz does.
    const TKDphObdobi& obdobi = *DphObdobi();
    TKGlobInfo& info = GlobInfoVykazu();
    const QString vlastniDic = info.DicOrganizace;
    TKSQLQuovaStoredProc& proc = *SessionVykazu().StProcPomocny();
    proc.SetProcName(QStringLiteral("Check_Dphdr_v_Dokla"));
    proc.ParamByName(QStringLiteral("DphObd"))->SetAsInteger(obdobi.Idi);
    proc.ParamByName(QStringLiteral("VatNo"))->SetAsString(vlastniDic);
    proc.Execute();
    // The outcome and its text are read before the helper takes the name of the second check. A No
    // ends the method here, so the second check runs only when the first one passed or was
    // accepted.
    if (!proc.ParamByName(QStringLiteral("Vyhovuje"))->AsBoolean()) {
        const QString kec = proc.ParamByName(QStringLiteral("Kec"))->AsString();
        if (TDbZakl::Current().DotazAnoNe(KVykazDph::DotazNeplatneDruhy(obdobi.Nazev, kec)) != mrYes)
            return false;
    }
    proc.SetProcName(QStringLiteral("Check_Stav_Zauct_Dokla"));
    proc.ParamByName(QStringLiteral("DphObd"))->SetAsInteger(obdobi.Idi);
    proc.ParamByName(QStringLiteral("VatNo"))->SetAsString(vlastniDic);
    proc.Execute();
    // A true result lets the generating go on without a question. Otherwise the user decides, and
    // the setting DOKL_VYK_DPH goes into the wording of the question.
    if (proc.ResultParam()->AsBoolean())
        return true;
    const QString doklVykDph = SessionVykazu().DejPromennouStr(QStringLiteral("UCTO"), QStringLiteral("DOKL_VYK_DPH"));
    return TDbZakl::Current().DotazAnoNe(KVykazDph::DotazNezauctovane(obdobi.Nazev, doklVykDph)) == mrYes;
}

// Loads the report's header and then the kinds. When the period has no header row, both values
// come back empty and the label keeps just its fixed words.
void TFormDPHVykaz::OtevriVykaz()
{
    FVykazy->Close();
    FVykazy->ParamByName(QStringLiteral("IDI_DPHOB"))->SetAsInteger(Obdobi());
    FVykazy->Open();
    FLblVytvoreno->setText(QStringLiteral("Vytvořeno ") + PoleVykazu(*FVykazy, "DT_GENER_DPHHL")
                           + QStringLiteral("   Za období DPH ") + PoleVykazu(*FVykazy, "NAZEV_GENER_DPHOB"));
    OtevriDruhy();
}

// Reloads the kinds for the chosen period, state and VAT number, and with them the rest of the
// chain. The details are closed first, as they belong to the row of the kinds that is about to go.
// The cursor ends on the first row, so a caller that wants another one has to find it afterwards.
void TFormDPHVykaz::OtevriDruhy()
{
    FRadky->Close();
    FPredkon->Close();
    FDruhy->Close();
    FDruhy->ParamByName(QStringLiteral("IdiDphObdobi"))->SetAsInteger(Obdobi());
    FDruhy->ParamByName(QStringLiteral("StatDphDR"))->SetAsString(StatDic());
    FDruhy->ParamByName(QStringLiteral("VatNo"))->SetAsString(Dic());
    FDruhy->Open();
    // The line and the name narrow enough to leave the base and VAT in sight.
    if (const TDataSetModel* model = FGridVykaz->Model())
        for (int c = 0; c < model->columnCount(); ++c)
            if (const TField* f = model->FieldOfColumn(c))
                if (f->FieldName() == QLatin1String("C_RADKU_DPHDR") || f->FieldName() == QLatin1String("NAZEV_DPHDR"))
                    FGridVykaz->setColumnWidth(c, f->FieldName().startsWith(u'C') ? 36 : 120);
    // Position i of the vector belongs to row i of the grid: flags false, true, false colour the
    // amounts of the second row only. The vector has to be rebuilt whenever the kinds are
    // reopened, otherwise the colours would stay with the old rows.
    FEditovatelne.clear();
    FDruhy->DisableControls();
    for (FDruhy->First(); !FDruhy->Eof(); FDruhy->Next())
        FEditovatelne.push_back(FDruhy->FieldByName(QStringLiteral("EDITABLE_DPHDR"))->AsBoolean());
    FDruhy->First();
    FDruhy->EnableControls();
    // The scroll handler was silent while the controls were off, so the details of the first kind
    // are opened by this call.
    PoPosunuDruhu();
}

// Reopens the pre-contations for the current kind. The account filter is dropped first, because it
// was chosen among the accounts of the former kind and could hide the rows of the new one. With no
// kinds the query stays closed, but the combo and the actions below are still brought up to date.
void TFormDPHVykaz::PoPosunuDruhu()
{
    FRadky->Close();
    FPredkon->Close();
    FPredkon->SetFilteredValue(false);
    if (MaRadky(*FDruhy)) {
        FPredkon->ParamByName(QStringLiteral("IDI_DPHDR"))->SetAsInteger(
            FDruhy->FieldByName(QStringLiteral("IDI_DPHDR"))->AsInteger());
        FPredkon->ParamByName(QStringLiteral("IDI_DPHOB"))->SetAsInteger(Obdobi());
        FPredkon->Open();
    }
    NaplnUctyMd();
    PoPosunuPredkontace();
}

// Offers the debit accounts of the current kind and period. They come from a query of their own,
// not from a walk over the pre-contations, whose position decides which rows are shown. The first
// item carries empty data, which FiltrujUcet takes as no filter.
void TFormDPHVykaz::NaplnUctyMd()
{
    FUcetMd->clear();
    FUcetMd->addItem(QStringLiteral("všechny účty"), QString());
    if (MaRadky(*FDruhy)) {
        const TKSQLArgs args{SQLArgInt(QStringLiteral("IdiDphdr"), FDruhy->FieldByName(QStringLiteral("IDI_DPHDR"))->AsInteger()),
                             SQLArgInt(QStringLiteral("Obdobi"), Obdobi())};
        TKCteni cteni(&SessionVykazu(), KVykazDph::SqlUctyMd(), args);
        for (TSQLQuovaDataSet& data = cteni.Data(); !data.Eof(); data.Next()) {
            const QString ucet = data.Fields()[0]->AsString();
            FUcetMd->addItem(ucet, ucet);
        }
    }
    FUcetMd->setCurrentIndex(0);
}

// The old filter is switched off before the new one is set. Filtering can change the current
// pre-contation, so the rows are closed at the start and reopened for whichever one is current at
// the end. For the item of all accounts the filter just stays off.
void TFormDPHVykaz::FiltrujUcet()
{
    const QString ucet = FUcetMd->currentData().toString();
    FRadky->Close();
    FPredkon->SetFilteredValue(false);
    if (!ucet.isEmpty()) {
        FPredkon->SetFilter(KVykazDph::FiltrUctuMd(ucet));
        FPredkon->SetFilteredValue(true);
    }
    PoPosunuPredkontace();
}

// Loads the rows of the current pre-contation, the last link of the chain. Its key is read and
// passed as a large integer, unlike the ids of periods and kinds. With nothing left after
// filtering the rows stay closed, and the actions are still refreshed.
void TFormDPHVykaz::PoPosunuPredkontace()
{
    FRadky->Close();
    if (MaRadky(*FPredkon)) {
        FRadky->ParamByName(QStringLiteral("ID_DOKPU"))->SetAsLargeInt(
            FPredkon->FieldByName(QStringLiteral("ID_DOKPU"))->AsLargeInt());
        FRadky->Open();
    }
    NastavOvladani();
}

// Brings the actions, captions and colour of the heading in line with the loaded data and the
// state of the period. It has to run after the queries have settled, which is why the chain calls
// it last.
void TFormDPHVykaz::NastavOvladani()
{
    const TKDphObdobi* obdobi = DphObdobi();
    const bool uzavreno = obdobi && obdobi->Uzavreno;
    Akce(QStringLiteral("ActViewDoklad"))->setEnabled(MaRadky(*FPredkon));
    Akce(QStringLiteral("ActViewRadek"))->setEnabled(MaRadky(*FRadky));
    Akce(QStringLiteral("ActUpravCastky"))->setEnabled(!uzavreno && JeEditovatelnyDruh());
    for (const char* a : {"ActTiskniVykaz", "ActTiskPrehledDokladu", "ActTiskRozpisDleDruhu", "ActTiskVypocetKoef",
                          "KXItemTiskSouhrHlas"})
        Akce(QLatin1String(a))->setEnabled(MaRadky(*FDruhy));
    FLblNadpis->setStyleSheet(uzavreno ? QString() : QStringLiteral("color: blue"));
    FLblNadpis->setToolTip(uzavreno ? QStringLiteral("Období je již uzavřeno") : QStringLiteral("Období je ještě otevřeno"));
    FLblPredkon->setText(QStringLiteral("Předkontace pro druh ") + PoleVykazu(*FDruhy, "NAZEV_DPHDR"));
    FLblRadky->setText(QStringLiteral("Řádky z předkontace ") + PoleVykazu(*FPredkon, "NAZEV_DOKPU"));
}

bool TFormDPHVykaz::JeEditovatelnyDruh() const
{
    return MaRadky(*FDruhy) && FDruhy->FieldByName(QStringLiteral("EDITABLE_DPHDR"))->AsBoolean();
}

// Lets the user fill in the base and VAT of a kind that allows it, only while the period is open.
// The conditions are repeated here because a double click arrives without passing through the
// action.
void TFormDPHVykaz::UpravCastky()
{
    const TKDphObdobi* obdobi = DphObdobi();
    if (!obdobi || obdobi->Uzavreno || !JeEditovatelnyDruh())
        return;
    // The id is kept aside, since OtevriDruhy closes the query it comes from; it is needed both
    // for the writing and for finding the row again.
    const int druh = FDruhy->FieldByName(QStringLiteral("IDI_DPHDR"))->AsInteger();
    double zaklad = FDruhy->FieldByName(QStringLiteral("TMP_ZAKL_DPHDR"))->AsFloat();
    double dph = FDruhy->FieldByName(QStringLiteral("TMP_DPH_DPHDR"))->AsFloat();
    if (!ZadejCastkyDruhu(this, PoleVykazu(*FDruhy, "NAZEV_DPHDR"), zaklad, dph))
        return;
    // The amounts travel as text with two decimals and a point whatever the locale: 1234.5 is sent
    // as 1234.50.
    SessionVykazu().ProvedSQL(KVykazDph::SqlZapisRucne(),
                              {SQLArgInt(QStringLiteral("Obdobi"), obdobi->Idi), SQLArgText(QStringLiteral("Dic"), Dic()),
                               SQLArgInt(QStringLiteral("Druh"), druh),
                               SQLArgText(QStringLiteral("Zaklad"), QString::number(zaklad, 'f', 2)),
                               SQLArgText(QStringLiteral("Dph"), QString::number(dph, 'f', 2))});
    OtevriDruhy();
    // The reload left the cursor on the first kind; this returns it to the edited one, and the
    // scroll handler then opens its details.
    FDruhy->Locate(QStringLiteral("IDI_DPHDR"), druh, {});
}

// Announces the generated report and marks the header of the window: pale green for a closed
// period, red for an open one.
void TFormDPHVykaz::OznamVygenerovano()
{
    const TKDphObdobi* obdobi = DphObdobi();
    if (!obdobi)
        return;
    const QString zprava = KVykazDph::ZpravaVygenerovano(obdobi->Nazev, Dic(), obdobi->Uzavreno, NazevPosledniho());
    TDbZakl::Current().ZpravaInfo(zprava);
    const QString barva = obdobi->Uzavreno ? QStringLiteral("#c0dcc0") : QStringLiteral("#ff0000");
    // The selector names the group box itself, so the colour does not spread to the combos and
    // labels inside it.
    FSkupinaObdobi->setStyleSheet(QStringLiteral("QGroupBox#GroupBoxObdobi { background: %1 }").arg(barva));
    // The tooltip is the message from the words "Toto období" on. If they were not in it, indexOf
    // would give -1 and mid would return the whole message.
    const QString napoveda = zprava.mid(zprava.indexOf(QStringLiteral("Toto období")));
    FSkupinaObdobi->setToolTip(napoveda);
    FComboObdobi->setToolTip(napoveda);
}

void TFormDPHVykaz::TiskniVykaz()
{
    // The preview may leave this window usable while the print is still in progress, so the flag
    // turns a second print away. closeEvent tests the same flag and keeps the window open until
    // the print ends.
    if (FTiskBezi) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Není ukončeno minulé zobrazení výkazu, zřejmě je otevřeno "
                                                         "okno náhledu.\r\nNelze realizovat další tisk."));
        return;
    }
    const TKDphObdobi* obdobi = DphObdobi();
    if (!obdobi)
        return;
    FTiskBezi = true;
    // The destructor drops the flag on each way out, also when the printing throws. A flag left
    // set would block further prints and the closing of the window.
    const struct TKonec {
        bool& Priznak;
        ~TKonec() { Priznak = false; }
    } konec{FTiskBezi};
    // A closing there re-reads the periods: the combo's period shows its new state.
    TGlobAkce::Current().GenPrintVykazDph(this, obdobi->Idi, !obdobi->Uzavreno, true, false, Dic());
    // The pointer obtained before the print may no longer be valid once the periods were re-read,
    // so it is not used from here on. Both calls ask the combo again and so show a period closed
    // during the print as closed.
    NastavOvladani();
    OznamVygenerovano();
}

// Tests the conditions common to both exports and prepares the data they read. It returns the id
// of the export definition, or an empty string when the export is not to go on. The parameters are
// written only after the period proved to be closed and the definition was found, so a refused
// export changes nothing.
QString TFormDPHVykaz::PripravExport(const QString& sqlDefinice)
{
    const TKDphObdobi* obdobi = DphObdobi();
    if (!obdobi)
        return QString();
    if (!obdobi->Uzavreno) {
        TDbZakl::Current().ZpravaVarovani(KVykazDph::ChybaOtevreneObdobi());
        return QString();
    }
    TKSQLConnection& session = SessionVykazu();
    // Trimming makes an id of blanks count as a missing definition.
    const QString definice =
        session.DejSQLStr(sqlDefinice, {}, {SQLArgInt(QStringLiteral("Obdobi"), obdobi->Idi)}).trimmed();
    if (definice.isEmpty()) {
        TDbZakl::Current().ZpravaVarovani(KVykazDph::ChybaBezDefinice());
        return QString();
    }
    // The taxpayer's sentence comes from the parameters of the VAT headers.
    KSouhrnneHlaseni::PripravParametry(session, Dic());
    session.ProvedSQL(TGlobAkce::SqlPromenneTiskuDph(),
                      {SQLArgInt(QStringLiteral("Obdobi"), obdobi->Idi), SQLArgText(QStringLiteral("Dic"), Dic())});
    return definice;
}

void TFormDPHVykaz::ExportPriznaniXml()
{
    // A definition that is not empty also proves that a period is chosen, so DphObdobi() can be
    // dereferenced for the file name.
    const QString definice = PripravExport(KVykazDph::SqlIdDefiniceXml());
    if (!definice.isEmpty())
        TGlobAkce::Current().ExportujDleDaD(definice, nullptr, QString(), false, QString(),
                                            KVykazDph::SouborPriznani(*DphObdobi()));
}

// The evidence of one side, chosen first; the side is kept with the VAT
// number's summary header, which the evidence's views read.
void TFormDPHVykaz::ExportRevers()
{
    const QString definice = PripravExport(KVykazDph::SqlIdDefiniceEvidence());
    if (definice.isEmpty())
        return;
    // Cancelling here ends the export before the side is stored. The preselected "O" has to match
    // a key among the offered items.
    TKRadioButtonDialog dialog;
    dialog.SetTitle(QStringLiteral("Volba typu výkazu"));
    dialog.SetItems(KVykazDph::PolozkyTypuVypisu());
    dialog.SetSelectedItem(QStringLiteral("O"));
    if (!dialog.Execute())
        return;
    SessionVykazu().ProvedSQL(KVykazDph::SqlTypVypisu(), {SQLArgText(QStringLiteral("Typ"), dialog.SelectedItem()),
                                                          SQLArgText(QStringLiteral("Dic"), Dic())});
    TGlobAkce::Current().ExportujDleDaD(definice, nullptr, QString(), false, QString(),
                                        KVykazDph::SouborEvidence(*DphObdobi()));
}

// Prints one report by its id. The period is handed to each report, while the VAT number and the
// first and last day of the period are added only when the caller asks for them. The values have
// to be set before Tiskni, which runs the report with them.
void TFormDPHVykaz::TiskSestavy(const QString& idSestavy, bool sDic, bool dnyObdobi)
{
    TKWQueryTisk tisk;
    tisk.SetConnection(&SessionVykazu());
    tisk.NactiPopisTiskSest(idSestavy, QString(), QString());
    tisk.SetPrn(QStringLiteral("PrnDphObdobi"), Obdobi());
    if (sDic)
        tisk.SetPrn(QStringLiteral("PrnString1"), Dic());
    if (dnyObdobi && DphObdobi()) {
        tisk.SetPrn(QStringLiteral("PrnDatumOd"), ToQDate(DphObdobi()->DtStart));
        tisk.SetPrn(QStringLiteral("PrnDatumDo"), ToQDate(DphObdobi()->DtEnd));
    }
    tisk.Tiskni(nullptr, true, QString(), nullptr, true);
}

void TFormDPHVykaz::TiskPrehledDokladu()
{
    TiskSestavy(QStringLiteral("X_DPH_DOKLADY"), true);
}

void TFormDPHVykaz::TiskRozpisDleDruhu()
{
    TiskSestavy(QStringLiteral("X_DPH_PREDKONTACE"), true);
}

// The coefficient is printed only for the last period of a year; for any other the user gets a
// message instead. The report is chosen by the period, so its id is not fixed here as it is for
// the other two prints.
void TFormDPHVykaz::TiskVypocetKoef()
{
    const TKDphObdobi* obdobi = DphObdobi();
    if (!obdobi)
        return;
    if (!KVykazDph::JePosledniVRoce(*obdobi)) {
        TDbZakl::Current().ZpravaInfo(KVykazDph::ChybaKoeficientu());
        return;
    }
    TiskSestavy(KVykazDph::SestavaKoeficientu(*obdobi), true);
}

// The summary's source data of the period's days and the chosen VAT
// number, by the report of the period's start year.
void TFormDPHVykaz::TiskPodkladuSouhrHlas()
{
    if (const TKDphObdobi* obdobi = DphObdobi())
        TiskSestavy(KSouhrnneHlaseni::SestavaZdrojovychDat(ToQDate(obdobi->DtStart)), true, true);
}

// Opens the document of the current pre-contation in its viewer. With no pre-contation loaded the
// id is empty and nothing opens.
void TFormDPHVykaz::ZobrazDoklad()
{
    const QString id = PoleVykazu(*FPredkon, "ID_DOKLA_DOKPU");
    if (!id.isEmpty())
        TGlobAkce::Current().OtevriProhlizecId(id, nullptr, false);
}

// The current row in the document row editor, browsing: the row's
// document is read for it, of the class the pre-contation's document has.
void TFormDPHVykaz::ZobrazRadek()
{
    // The ids come from the row, but the class of the document from the pre-contation above it.
    // The two belong together because the rows are reloaded whenever the pre-contation changes. If
    // any of the three is missing, nothing opens.
    const QString idRadku = PoleVykazu(*FRadky, "ID_DOKOB");
    const QString idDokladu = PoleVykazu(*FRadky, "ID_DOKLA_DOKOB");
    const QString trida = PoleVykazu(*FPredkon, "CALC_TRIDA");
    if (idRadku.isEmpty() || idDokladu.isEmpty() || trida.isEmpty())
        return;
    // The document query has to outlive the editor, which gets a pointer to it. Local objects are
    // destroyed in reverse order, so declaring the query first keeps it alive until the editor is
    // gone.
    TKWQueryTridaDokla doklad;
    doklad.SetConnection(&SessionVykazu());
    doklad.SetKodTridy(trida);
    doklad.SetCommandText(KVykazDph::SqlDokladRadku());
    doklad.SetIdObjektu(idDokladu);
    doklad.Open();
    TFormRadekDokladu okno(this, idRadku, TFormRadekDokladu::RezimProhlizeni, nullptr, &doklad);
    okno.Loaded();
    TKModalRunner::Current().Spust(okno);
}

// Refuses to close during a print, because TiskniVykaz still works with this window after the
// preview returns. Otherwise the queries are closed from the details up to the header, so none
// stays open over a master already closed.
void TFormDPHVykaz::closeEvent(QCloseEvent* event)
{
    if (FTiskBezi) {
        TDbZakl::Current().ZpravaVarovani(QStringLiteral("Okno nelze zavřít. Nejprve ukončete tisk výkazu,\r\nresp. "
                                                         "zobrazení jeho náhledu."));
        event->ignore();
        return;
    }
    FRadky->Close();
    FPredkon->Close();
    FDruhy->Close();
    FVykazy->Close();
    // The registration is dropped at once, since a window with WA_DeleteOnClose is deleted only
    // later. OtevriVykazDph called in between then creates a new window and does not raise the
    // closing one.
    if (OknoVykazu() == this)
        OknoVykazu() = nullptr;
    TKForm::closeEvent(event);
}

// Keeps to a single window: an existing one is shown, raised and activated, with its period and
// number left as they are. Only when there is none does the constructor run, with its choice of
// the period.
void OtevriVykazDph(QWidget* vlastnik)
{
    if (TFormDPHVykaz* okno = TFormDPHVykaz::Okno()) {
        okno->show();
        okno->raise();
        okno->activateWindow();
        return;
    }
    auto* okno = new TFormDPHVykaz(vlastnik);
    // The constructor has already registered the window, even when no period was chosen. Deleting
    // it clears the registration, so the next call starts anew.
    if (!okno->MuzeZobrazit()) {
        delete okno;
        return;
    }
    // From here the window owns itself: closing it frees it, and no one else has to keep the
    // pointer.
    okno->setAttribute(Qt::WA_DeleteOnClose);
    okno->show();
}
