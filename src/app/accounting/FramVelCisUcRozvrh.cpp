/*
 * Browses and edits the chart of accounts of one accounting period in a chain of panes: the tree
 * node selects the synthetic accounts, the current synthetic row selects the analytic ones, and
 * the current analytic row feeds the detail editor and the statement assignment. Control runs the
 * same way, from NactiSynteticke through NactiAnalyticke to ObnovPrirazeni and ObnovTlacitka,
 * started by a node change, a filter change, a scroll or a save. Pripojit has to run first,
 * because it gives the editors their period, builds the tree and loads the lists. The reads take
 * the period from Parametr(), and an editor with an edit in progress keeps its account while the
 * lists move.
 */
#include "app/accounting/FramVelCisUcRozvrh.h"

#include "app/accounting/FmeFolderViewSaldo.h"
#include "app/accounting/FramUcetAnal.h"
#include "app/accounting/FramUcetSynt.h"
#include "app/accounting/FrmOsnovaRozvrh.h"
#include "app/accounting/FrmPodezreleUcty.h"
#include "app/accounting/model/KUcetniRozvrh.h"
#include "app/accounting/model/KUctyEditace.h"
#include "app/shell/frame/SluzbyObjektu.h"
#include "app/shell/help/KUcetniPoradce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/dialogs/FrmCiselnikVelky.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKUserLumra.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKSeznamObdobi.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "report/KWQueryTisk.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

TKSQLConnection& SessionRozvrhu()
{
    return *DejKSQLConnection();
}

// Runs a handler called from a Qt signal or a dataset event and reports its exception under the
// routine's name, since Qt does not support exceptions leaving a slot. The caller returns normally
// either way: the steps after the throw are skipped and nothing tells the caller so.
template <class F>
void ChraneneRozvrh(const char* rutina, F&& f)
{
    try {
        f();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
}

} // namespace

TFrameVelCisUcRozvrh::TFrameVelCisUcRozvrh(QWidget* parent)
    : TFrameVelCis(parent), FQueSynt(std::make_unique<TKWQuery>()), FDsSynt(std::make_unique<TDataSource>()),
      FQueAnal(std::make_unique<TKWQuery>()), FDsAnal(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameVelCisUcRozvrh"));
    for (auto* q : {FQueSynt.get(), FQueAnal.get()}) {
        q->SetConnection(DejKSQLConnection());
        q->SetReadOnly(true);
    }
    FQueSynt->SetName(QStringLiteral("QueUctySynt"));
    FQueAnal->SetName(QStringLiteral("QueUctyAnal"));
    // The analytic query keeps one text and changes only its parameters; the synthetic one gets
    // its text in NactiSynteticke, because the node and the filter alter the condition itself.
    FQueAnal->SetCommandText(KUcetniRozvrh::SqlAnalytickych());
    FDsSynt->SetDataSet(FQueSynt.get());
    FDsAnal->SetDataSet(FQueAnal.get());
    // While controls are disabled the cursor may pass over many rows, and each would otherwise
    // reload the analytic list.
    FQueSynt->AfterScroll = [this](TDataSet*) {
        if (!FQueSynt->ControlsDisabled())
            ChraneneRozvrh("QueUctySyntAfterScroll", [this] { NactiAnalyticke(); });
    };
    FQueAnal->AfterScroll = [this](TDataSet*) {
        if (!FQueAnal->ControlsDisabled())
            ChraneneRozvrh("QueUctyAnalAfterScroll", [this] { ObnovPrirazeni(); });
    };

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    auto* lista = new QToolBar(this);
    rozvrh->addWidget(lista);
    // The object name is what Akce() searches by. jmeno is captured as a bare pointer and read at
    // each trigger, so only string literals may be passed.
    const auto akce = [this, lista](const char* jmeno, const QString& text, const std::function<void()>& obsluha) {
        auto* a = new QAction(text, this);
        a->setObjectName(QLatin1String(jmeno));
        addAction(a);
        lista->addAction(a);
        connect(a, &QAction::triggered, this, [jmeno, obsluha] { ChraneneRozvrh(jmeno, obsluha); });
        return a;
    };
    akce("ActViewUcet", QStringLiteral("Podrobnosti účtu"), [this] { OtevriDetail(); });
    akce("KXItemSyntParDokl", QStringLiteral("Pár.dokl."), [this] {
        const QString ucet = FSyntFrame->Ucet();
        if (!ucet.isEmpty())
            UkazParovatelneDoklady(window(), ucet);
    })->setToolTip(QStringLiteral("Zobrazit párovatelné doklady"));
    // The inner catch takes over every standard exception, a failed field read included, so the
    // user gets this one message and ChraneneRozvrh has nothing left to report.
    akce("KXItemPoradce", QStringLiteral("Poradce"), [this] {
        try {
            SpustUcetnihoPoradce(FQueSynt->FieldByName(QStringLiteral("UCET_UROZS"))->AsString());
        } catch (std::exception&) {
            TDbZakl::Current().UserLumra().MsgError(
                QStringLiteral("Účetního poradce se nepodařilo spustit - pravděpodobně není nainstalován."), {}, 0,
                kve_0, {});
        }
    });
    akce("ActTiskUctRozvrh", QStringLiteral("Tisk účtového rozvrhu"), [this] { TiskniRozvrh(); });
    akce("BtnPlneniRozvrhu", QStringLiteral("Plnění účtového rozvrhu"), [this] { NaplnRozvrh(); });
    akce("KXItemPodezrele", QStringLiteral("Kontrola podezřelých účtů"),
         [this] { KontrolaPodezrelychUctu(QString(), Parametr(), 0, window()); });
    // The trigger handler is empty because the work hangs on toggled, which also fires when
    // VychoziFiltr unchecks the action from code; triggered would not.
    QAction* filtry = akce("KXItemFiltry", QStringLiteral("Filtry"), [] {});
    filtry->setCheckable(true);
    connect(filtry, &QAction::toggled, this, [this](bool zapnuto) { ZobrazFiltry(zapnuto); });

    FLblObdobi = new QLabel(this);
    FLblObdobi->setObjectName(QStringLiteral("LblObdobi"));
    FLblObdobi->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    FLblObdobi->setToolTip(QStringLiteral("Práce s účty jiného období vyžaduje nové spuštění programu s tímto "
                                          "obdobím zvoleným při přihlášení."));
    rozvrh->addWidget(FLblObdobi);

    auto* delic = new QSplitter(this);
    rozvrh->addWidget(delic, 1);
    FStrom = new QTreeWidget(delic);
    FStrom->setObjectName(QStringLiteral("DbTreeViewUcto"));
    FStrom->setHeaderHidden(true);
    FStrom->setMinimumWidth(170);
    // The current item is null when the tree loses its last node; there is nothing to load then.
    connect(FStrom, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* uzel) {
        if (uzel)
            ChraneneRozvrh("DbTreeViewUctoChange", [this] { NactiSynteticke(); });
    });

    auto* synt = new QWidget(delic);
    synt->setObjectName(QStringLiteral("PanelSU"));
    FPanelSynt = synt;
    auto* syntRozvrh = new QVBoxLayout(synt);
    syntRozvrh->setContentsMargins(0, 0, 0, 0);
    FLblSynt = new QLabel(synt);
    syntRozvrh->addWidget(FLblSynt);
    FPanelFiltr = new QWidget(synt);
    FPanelFiltr->setObjectName(QStringLiteral("PanelFiltr"));
    auto* filtr = new QFormLayout(FPanelFiltr);
    FKorekce = new QCheckBox(QStringLiteral("Korekční"), FPanelFiltr);
    FKorekce->setTristate(true);
    FKorekce->setCheckState(Qt::PartiallyChecked);
    FComboTyp = new QComboBox(FPanelFiltr);
    FComboTyp->setObjectName(QStringLiteral("KLoCoTypRV"));
    // The "X" entry has to stay first: TypZmenen and VychoziFiltr go back to "undetermined" by
    // index 0, not by code. The codes are compared as text in TypZmenen.
    for (const auto& [kod, text] : {std::pair{"X", "<neurčeno>"}, std::pair{"R", "Rozvahový"},
                                    std::pair{"V", "Výsledkový"}, std::pair{"P", "Podrozvahový"}})
        FComboTyp->addItem(QString::fromUtf8(text), QLatin1String(kod));
    FComboVynosy = new QComboBox(FPanelFiltr);
    FComboVynosy->setObjectName(QStringLiteral("KLoCoTrzbovy"));
    for (const auto& [kod, text] : {std::pair{"X", "<neurčeno>"}, std::pair{"N", "Náklady"}, std::pair{"V", "Výnosy"}})
        FComboVynosy->addItem(QString::fromUtf8(text), QLatin1String(kod));
    FComboDruh = new TKComboCiselnik(FPanelFiltr);
    FComboDruh->setObjectName(QStringLiteral("KCoCisDruhUctu"));
    // Its first entry, undetermined ("XXX"), is any kind.
    FComboDruh->SetPovinny(false);
    FComboDruh->SetJmenoCiselniku(QStringLiteral("DRUH_UCTU"));
    auto* vychozi = new QPushButton(QStringLiteral("Výchozí"), FPanelFiltr);
    vychozi->setObjectName(QStringLiteral("BtnFiltrClear"));
    filtr->addRow(FKorekce);
    filtr->addRow(QStringLiteral("Typ"), FComboTyp);
    filtr->addRow(QStringLiteral("Tržbový"), FComboVynosy);
    filtr->addRow(QStringLiteral("Druh účtu"), FComboDruh);
    filtr->addRow(vychozi);
    FPanelFiltr->setVisible(false);
    syntRozvrh->addWidget(FPanelFiltr);
    connect(FKorekce, &QCheckBox::stateChanged, this, [this] { ChraneneRozvrh("FiltrChange", [this] { Filtruj(); }); });
    // activated comes only from the user's choice, so the setCurrentIndex calls in TypZmenen and
    // VychoziFiltr do not each start a reload. The check box above has no such signal in use,
    // which is why VychoziFiltr blocks it.
    connect(FComboTyp, qOverload<int>(&QComboBox::activated), this,
            [this] { ChraneneRozvrh("KLoCoTypRVChange", [this] { TypZmenen(); }); });
    for (QComboBox* c : {FComboVynosy, static_cast<QComboBox*>(FComboDruh)})
        connect(c, qOverload<int>(&QComboBox::activated), this,
                [this] { ChraneneRozvrh("FiltrChange", [this] { Filtruj(); }); });
    connect(vychozi, &QPushButton::clicked, this, [this] { ChraneneRozvrh("BtnFiltrClearClick", [this] { VychoziFiltr(); }); });
    FGridSynt = new TKDBGrid(synt);
    FGridSynt->setObjectName(QStringLiteral("DbGridSyntUcty"));
    FGridSynt->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGridSynt->SetDataSource(FDsSynt.get());
    syntRozvrh->addWidget(FGridSynt, 1);
    FSyntFrame = new TFrameUcetSynt(synt);
    syntRozvrh->addWidget(FSyntFrame);
    // After a save the lists are read again and the cursor returns to the saved account. The
    // reload starts from the current node and filter, which may leave that account out; Locate
    // then does not reach it.
    FSyntFrame->PoZmene = [this](const QString& ucet) {
        ChraneneRozvrh("ActSyntSaveExecute", [this, ucet] {
            NactiSynteticke();
            FQueSynt->Locate(QStringLiteral("UCET_UROZS"), ucet, {});
            // A new synthetic account asked for its first analytic one.
            if (FSyntFrame->ChceAnalyticky()) {
                // The request is dropped before the new analytic account is started, so a later
                // save does not repeat it. The account is passed explicitly, as the current row
                // need not be the one just saved.
                FSyntFrame->ZapomenAnalyticky();
                FAnalFrame->SetSyntetickyUcet(ucet);
                FAnalFrame->Novy();
            }
        });
    };

    auto* anal = new QWidget(delic);
    anal->setObjectName(QStringLiteral("PanelAU"));
    FPanelAnal = anal;
    auto* analRozvrh = new QVBoxLayout(anal);
    analRozvrh->setContentsMargins(0, 0, 0, 0);
    FLblAnal = new QLabel(anal);
    analRozvrh->addWidget(FLblAnal);
    FGridAnal = new TKDBGrid(anal);
    FGridAnal->setObjectName(QStringLiteral("DbGridAnalUcty"));
    FGridAnal->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGridAnal->SetDataSource(FDsAnal.get());
    analRozvrh->addWidget(FGridAnal, 1);
    FZalozkyAnal = new QTabWidget(anal);
    FAnalFrame = new TFrameUcetAnal(FZalozkyAnal);
    FZalozkyAnal->addTab(FAnalFrame, QStringLiteral("Detail"));
    // Only the analytic list is read again, because the synthetic row above it has not changed.
    FAnalFrame->PoZmene = [this](const QString& ucet) {
        ChraneneRozvrh("ActAnalSaveExecute", [this, ucet] {
            NactiAnalyticke();
            FQueAnal->Locate(QStringLiteral("UCET_UROZA"), ucet, {});
        });
    };
    auto* prirazeni = new QWidget(FZalozkyAnal);
    prirazeni->setObjectName(QStringLiteral("TabShUcAnalVykazy"));
    auto* prirazeniRozvrh = new QFormLayout(prirazeni);
    FComboVykaz = new QComboBox(prirazeni);
    FComboVykaz->setObjectName(QStringLiteral("KLoComVykaz"));
    FLblTitPlus = new QLabel(QStringLiteral("Plus"), prirazeni);
    FLblPlus = new QLabel(prirazeni);
    FLblPlus->setObjectName(QStringLiteral("LblPlus"));
    FLblTitMinus = new QLabel(QStringLiteral("Minus"), prirazeni);
    FLblMinus = new QLabel(prirazeni);
    FLblMinus->setObjectName(QStringLiteral("LblMinus"));
    prirazeniRozvrh->addRow(QStringLiteral("Výkaz"), FComboVykaz);
    prirazeniRozvrh->addRow(FLblTitPlus, FLblPlus);
    prirazeniRozvrh->addRow(FLblTitMinus, FLblMinus);
    FZalozkyAnal->addTab(prirazeni, QStringLiteral("Přiřazení do výkazu"));
    analRozvrh->addWidget(FZalozkyAnal);
    connect(FComboVykaz, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { ChraneneRozvrh("KLoComVykazClick", [this, i] { ZvolVykaz(i); }); });
    PripojKlavesy(FGridSynt, FSyntFrame, "ActSynt", "ActSyntInsert");
    PripojKlavesy(FGridAnal, FAnalFrame, "ActAnal", "ActAnalNovy");
    FSyntFrame->PoZmeneStavu = [this] { ObnovTlacitka(); };
    FAnalFrame->PoZmeneStavu = [this] { ObnovTlacitka(); };
    // F2 and Ctrl+S belong to whichever panel holds the focus, so they are dealt out again at
    // every focus change in the application.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nyni) { PrirazKlavesy(nyni); });
    delic->setStretchFactor(0, 1);
    delic->setStretchFactor(1, 2);
    delic->setStretchFactor(2, 2);
}

TFrameVelCisUcRozvrh::~TFrameVelCisUcRozvrh()
{
    // The handlers capture this and reach for widgets, so they go before anything is closed or
    // destroyed. The grids are child widgets and outlive the queries and data sources held by the
    // members, so those links are cut here too.
    FQueSynt->AfterScroll = nullptr;
    FQueAnal->AfterScroll = nullptr;
    FGridSynt->SetDataSource(nullptr);
    FGridAnal->SetDataSource(nullptr);
    FDsSynt->SetDataSet(nullptr);
    FDsAnal->SetDataSet(nullptr);
}

QAction* TFrameVelCisUcRozvrh::Akce(const QString& jmeno) const
{
    return findChild<QAction*>(jmeno);
}

// The synthetic editor is asked first; if it refuses, the analytic one is not asked at all.
bool TFrameVelCisUcRozvrh::CanChangeAktObj()
{
    return FSyntFrame->DataUlozena() && FAnalFrame->DataUlozena();
}

void TFrameVelCisUcRozvrh::Pripojit(bool)
{
    const int obdobi = Parametr();
    FSyntFrame->SetObdobi(obdobi);
    FAnalFrame->SetObdobi(obdobi);
    FLblPlus->setText(QStringLiteral("<není zvolen výkaz>"));
    FLblMinus->setText(QStringLiteral("<není zvolen výkaz>"));
    const TKSeznamObdobi* seznam = dynamic_cast<TKGlobInfo*>(DejGlobInfo())->SeznamObdobi();
    FLblObdobi->setText(TKUcetniObdobi::DejNazev(seznam ? seznam->DejUcetniObdobiIdi(obdobi) : nullptr));
    // The statements belong to a period, so the next ObnovPrirazeni has to read them again for
    // this one.
    FVykazyNacteny = false;
    FComboVykaz->clear();
    // VytvorStrom selects the first node silently and loads nothing; the first load comes from
    // VychoziFiltr. The filter is reset before the position is sought, so that it cannot hide the
    // account looked for.
    VytvorStrom();
    VychoziFiltr();
    const QString pozice = KodPozice.trimmed();
    if (!pozice.isEmpty()) {
        // For "311001" this chooses node "3", then the synthetic account "311", whose scroll loads
        // its analytic accounts, and last "311001" among them. The order matters, since each list
        // holds only what the previous step selected.
        ZvolUzel(pozice.left(1));
        FQueSynt->Locate(QStringLiteral("UCET_UROZS"), pozice.left(3), {});
        FQueAnal->Locate(QStringLiteral("UCET_UROZA"), pozice, {});
    }
}

void TFrameVelCisUcRozvrh::Odpojit()
{
    FQueAnal->Close();
    FQueSynt->Close();
}

// Fills the tree from rows of code, parent code and caption, in that column order. It depends on
// nothing in the frame but its arguments, and clears whatever the tree held.
void NaplnStromUctu(QTreeWidget& strom, int idiUcObd)
{
    strom.clear();
    TKWQuery q;
    q.SetConnection(DejKSQLConnection());
    q.SetCommandText(KUcetniRozvrh::SqlStromu());
    q.ParamByName(QStringLiteral("Obd"))->SetAsInteger(idiUcObd);
    q.Open();
    QHash<QString, QTreeWidgetItem*> uzly;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString kod = q.Fields()[0]->AsString().trimmed();
        // A parent is found only if its row came earlier: a row "31" with parent "3" goes under
        // "3" once that node is in the hash. The row "X", and any row whose parent is not known
        // yet, becomes a top-level node.
        QTreeWidgetItem* otec = kod == QLatin1String("X") ? nullptr : uzly.value(q.Fields()[1]->AsString().trimmed());
        auto* uzel = otec ? new QTreeWidgetItem(otec) : new QTreeWidgetItem(&strom);
        uzel->setText(0, q.Fields()[2]->AsString());
        uzel->setData(0, Qt::UserRole, kod);
        uzly.insert(kod, uzel);
    }
    strom.expandToDepth(0);
}

void TFrameVelCisUcRozvrh::VytvorStrom()
{
    // Clearing the tree and choosing the first node would otherwise start a load through
    // currentItemChanged. The caller therefore has to load the accounts itself, as Pripojit and
    // NaplnRozvrh do.
    const QSignalBlocker ticho(FStrom);
    NaplnStromUctu(*FStrom, Parametr());
    if (FStrom->topLevelItemCount() > 0)
        FStrom->setCurrentItem(FStrom->topLevelItem(0));
}

// The nodes "X" and "-" carry no account digits, so they give an empty prefix, the same as no
// chosen node; any other code, such as "3", is the prefix itself.
QString TFrameVelCisUcRozvrh::PrefixUzlu() const
{
    const QTreeWidgetItem* uzel = FStrom->currentItem();
    const QString kod = uzel ? uzel->data(0, Qt::UserRole).toString().trimmed() : QString();
    return kod == QLatin1String("X") || kod == QLatin1String("-") ? QString() : kod;
}

void TFrameVelCisUcRozvrh::ZvolUzel(const QString& kod)
{
    // "-" is another way to ask for the node "X". A code that no node carries leaves the selection
    // and the lists as they are.
    const QString hledany = kod.trimmed() == QLatin1String("-") ? QStringLiteral("X") : kod.trimmed();
    for (QTreeWidgetItemIterator it(FStrom); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toString() == hledany) {
            // The node chosen again reads its accounts again.
            if (FStrom->currentItem() == *it)
                NactiSynteticke();
            // A different node loads its accounts through currentItemChanged. Setting the node
            // that is already current emits nothing, hence the direct call above.
            FStrom->setCurrentItem(*it);
            (*it)->setExpanded(true);
            return;
        }
}

// Reads the synthetic accounts for the current node and filter and passes the change on to the
// analytic side. The whole query is put together again on every call, so it can be called after
// any change of node, filter or data.
void TFrameVelCisUcRozvrh::NactiSynteticke()
{
    KUcetniRozvrh::TFiltrSynt f;
    f.Korekce = FKorekce->checkState();
    f.Typ = FComboTyp->currentData().toString();
    f.TypText = FComboTyp->currentText();
    f.Vynosy = FComboVynosy->currentData().toString();
    f.VynosyText = FComboVynosy->currentText();
    const QString druh = FComboDruh->Hodnota();
    // An empty value from the combo counts as "XXX", the code for any kind, so the filter gets one
    // form of "undetermined".
    f.Druh = druh.isEmpty() ? QStringLiteral("XXX") : druh;
    f.DruhText = FComboDruh->currentText();
    const KUcetniRozvrh::TPodminkaSynt filtr = KUcetniRozvrh::SestavFiltr(f);
    const QString prefix = PrefixUzlu();
    const KUcetniDenik::TDotaz dotaz = KUcetniRozvrh::DotazSyntetickych(Parametr(), prefix, filtr.Podminka);
    FQueSynt->Close();
    KUcetniDenik::Pripoj(*FQueSynt, dotaz, {});
    FQueSynt->Open();
    const QTreeWidgetItem* uzel = FStrom->currentItem();
    FLblSynt->setText(QStringLiteral("Syntetické účty - ") + (uzel ? uzel->text(0) : QString()));
    FSyntFrame->SetPrefixTridy(prefix);
    QAction* polozka = Akce(QStringLiteral("KXItemFiltry"));
    QFont pismo = polozka->font();
    // Bold type and the tooltip show that a filter is in force even while its panel is hidden.
    pismo.setBold(!filtr.Podminka.Text.isEmpty());
    polozka->setFont(pismo);
    polozka->setToolTip(filtr.Popis);
    // Called directly and not left to AfterScroll, which does nothing while controls are disabled;
    // an empty synthetic list must also empty the analytic side.
    NactiAnalyticke();
}

// Follows the current synthetic row. With the query closed or empty the account is an empty text,
// which clears the analytic list and is passed on to the editors as "no account".
void TFrameVelCisUcRozvrh::NactiAnalyticke()
{
    const QString synt =
        FQueSynt->Active() && !FQueSynt->IsEmpty() ? FQueSynt->FieldByName(QStringLiteral("UCET_UROZS"))->AsString() : QString();
    FQueAnal->Close();
    FQueAnal->ParamByName(QStringLiteral("PAR_IDIUCOBD_UROZA"))->SetAsInteger(Parametr());
    // No synthetic account: no analytic ones (an empty text would match none anyway).
    FQueAnal->ParamByName(QStringLiteral("UCET_UROZS"))->SetAsString(synt.isEmpty() ? QStringLiteral("?") : synt);
    FQueAnal->Open();
    FLblAnal->setText(QStringLiteral("Analytické účty synt. účtu ") + synt);
    // An edit in progress keeps its account; loading the new row into the editor would overwrite
    // unsaved values.
    if (!FSyntFrame->Edituje())
        FSyntFrame->SetUcet(synt);
    FAnalFrame->SetSyntetickyUcet(synt);
    ObnovPrirazeni();
    ObnovTlacitka();
}

// Keeps the dependent combos in step with the type, then loads once. Going from "V" to "R" puts
// the revenue combo back to undetermined and hides it, and resets and disables the kind of
// account.
void TFrameVelCisUcRozvrh::TypZmenen()
{
    const QString typ = FComboTyp->currentData().toString();
    // The value is reset before the combo disappears, otherwise a choice the user no longer sees
    // would go on filtering. The revenue and cost choice applies to type "V" only.
    if (typ != QLatin1String("V"))
        FComboVynosy->setCurrentIndex(0);
    FComboVynosy->setVisible(typ == QLatin1String("V"));
    // The kind of account can be chosen only while the type is undetermined, so the two never
    // narrow the list together.
    if (typ != QLatin1String("X"))
        FComboDruh->setCurrentIndex(0);
    FComboDruh->setEnabled(typ == QLatin1String("X"));
    Filtruj();
}

void TFrameVelCisUcRozvrh::Filtruj()
{
    NactiSynteticke();
}

void TFrameVelCisUcRozvrh::VychoziFiltr()
{
    {
        // stateChanged also fires for changes made in code; without the blocker the list would be
        // read here once with the other filters still at their old values.
        const QSignalBlocker ticho(FKorekce);
        FKorekce->setCheckState(Qt::PartiallyChecked);
    }
    FComboTyp->setCurrentIndex(0);
    FComboVynosy->setCurrentIndex(0);
    FComboDruh->setCurrentIndex(0);
    // Unchecking emits toggled, which hides the panel through ZobrazFiltry.
    Akce(QStringLiteral("KXItemFiltry"))->setChecked(false);
    // Brings the visibility and enabling of the combos in line with the reset type and does the
    // single reload, even if nothing in the filter has changed.
    TypZmenen();
}

void TFrameVelCisUcRozvrh::ZobrazFiltry(bool zobrazit)
{
    // Hiding the panel leaves its values in force; only VychoziFiltr resets them.
    FPanelFiltr->setVisible(zobrazit);
}

void TFrameVelCisUcRozvrh::ZvolVykaz(int index)
{
    // After a click the index is already set and this changes nothing; it matters for a call from
    // code, since activated would not follow from setting the index.
    FComboVykaz->setCurrentIndex(index);
    ObnovPrirazeni();
}

// Brings the analytic detail and the statement labels in line with the current analytic row. The
// statements are read on the first call after Pripojit and then kept for the whole period.
void TFrameVelCisUcRozvrh::ObnovPrirazeni()
{
    if (!FVykazyNacteny) {
        // Set before the query runs, so a failing read is reported once and not again at every
        // scroll; the next Pripojit allows another attempt.
        FVykazyNacteny = true;
        TKWQuery q;
        q.SetConnection(DejKSQLConnection());
        q.SetCommandText(KUcetniRozvrh::SqlVykazu());
        q.ParamByName(QStringLiteral("PAR_OBD"))->SetAsInteger(Parametr());
        q.Open();
        for (q.First(); !q.Eof(); q.Next())
            FComboVykaz->addItem(q.Fields()[1]->AsString(), q.Fields()[0]->AsLargeInt());
        // Adding to an empty combo selects its first entry; this takes the selection back, so no
        // statement is chosen until the user picks one.
        FComboVykaz->setCurrentIndex(-1);
    }
    const QString ucet =
        FQueAnal->Active() && !FQueAnal->IsEmpty() ? FQueAnal->FieldByName(QStringLiteral("UCET_UROZA"))->AsString() : QString();
    // This has to come before the early return below, because the detail editor follows the row
    // whether or not a statement is chosen.
    if (!FAnalFrame->Edituje())
        FAnalFrame->SetUcet(ucet);
    // Without a statement both labels say so; with a statement but no account both are empty.
    if (FComboVykaz->currentIndex() < 0 || ucet.isEmpty()) {
        FLblPlus->setText(FComboVykaz->currentIndex() < 0 ? QStringLiteral("<není zvolen výkaz>") : QString());
        FLblMinus->setText(FLblPlus->text());
        return;
    }
    // The titles come with the values because they depend on the statement; one that has no second
    // value hides the whole Minus row.
    const KUcetniRozvrh::TPopiskyPrirazeni p = KUcetniRozvrh::PopiskyPrirazeni(KUcetniRozvrh::NactiPrirazeni(
        SessionRozvrhu(), ucet, Parametr(), FComboVykaz->currentData().toLongLong()));
    FLblTitPlus->setText(p.TitulekPlus);
    FLblPlus->setText(p.Plus);
    FLblTitMinus->setText(p.TitulekMinus);
    FLblMinus->setText(p.Minus);
    FLblTitMinus->setVisible(p.MinusViditelny);
    FLblMinus->setVisible(p.MinusViditelny);
}

// Ties the grid's keys and double click to the editor's own actions by name, so the editor alone
// decides what is allowed: a disabled or unknown action is passed over.
void TFrameVelCisUcRozvrh::PripojKlavesy(TKDBGrid* mrizka, TEditorUctu* editor, const char* akce, const char* nova)
{
    const auto spust = [editor](const QString& jmeno) {
        if (QAction* a = editor->Akce(jmeno); a && a->isEnabled())
            a->trigger();
    };
    const QString predpona = QLatin1String(akce);
    connect(mrizka, &QAbstractItemView::doubleClicked, this, [spust, predpona] { spust(predpona + QStringLiteral("Edit")); });
    for (const auto& [klavesa, jmeno] : {std::pair{Qt::Key_Insert, QLatin1String(nova)},
                                         std::pair{Qt::Key_Delete, QLatin1String("Delete")},
                                         std::pair{Qt::Key_Escape, QLatin1String("Cancel")}}) {
        auto* zkratka = new QShortcut(QKeySequence(klavesa), mrizka);
        // The key works only while the grid itself has the focus, so Delete and Escape keep their
        // usual meaning in the fields of the editor.
        zkratka->setContext(Qt::WidgetShortcut);
        // "Delete" with the prefix "ActSynt" becomes "ActSyntDelete", while "ActSyntInsert"
        // already begins with the prefix and is used as it is. The insert action needs its full
        // name because the two editors end it differently.
        const QString cele = jmeno.startsWith(predpona) ? QString(jmeno) : predpona + jmeno;
        connect(zkratka, &QShortcut::activated, this, [spust, cele] { spust(cele); });
    }
}

// Both editors want the same keys, and Qt runs neither of two enabled actions whose shortcuts
// collide. So only the panel with the focus holds them, and with the focus elsewhere or nowhere
// all four actions lose theirs.
void TFrameVelCisUcRozvrh::PrirazKlavesy(QWidget* fokus)
{
    const bool vSynt = fokus && FPanelSynt->isAncestorOf(fokus);
    const bool vAnal = fokus && FPanelAnal->isAncestorOf(fokus);
    const auto prirad = [](QAction* a, const QKeySequence& k, bool zapnout) { a->setShortcut(zapnout ? k : QKeySequence()); };
    prirad(FSyntFrame->Akce(QStringLiteral("ActSyntEdit")), QKeySequence(Qt::Key_F2), vSynt);
    prirad(FSyntFrame->Akce(QStringLiteral("ActSyntSave")), QKeySequence(Qt::CTRL | Qt::Key_S), vSynt);
    prirad(FAnalFrame->Akce(QStringLiteral("ActAnalEdit")), QKeySequence(Qt::Key_F2), vAnal);
    prirad(FAnalFrame->Akce(QStringLiteral("ActAnalSave")), QKeySequence(Qt::CTRL | Qt::Key_S), vAnal);
}

// Called after each load of the analytic list and whenever an editor changes its state. Commands
// on a single account need a current row and no edit in the editor of that level.
void TFrameVelCisUcRozvrh::ObnovTlacitka()
{
    const bool synt = FQueSynt->Active() && !FQueSynt->IsEmpty();
    const bool anal = FQueAnal->Active() && !FQueAnal->IsEmpty();
    Akce(QStringLiteral("KXItemSyntParDokl"))->setEnabled(!FSyntFrame->Edituje() && synt);
    Akce(QStringLiteral("KXItemPoradce"))->setEnabled(!FSyntFrame->Edituje() && synt);
    Akce(QStringLiteral("ActViewUcet"))->setEnabled(!FAnalFrame->Edituje() && anal);
    // Filling the chart rebuilds the tree and both lists, so it waits until neither editor is
    // editing; a closed period forbids it altogether. The period is checked last, only when no
    // edit has already ruled the command out.
    Akce(QStringLiteral("BtnPlneniRozvrhu"))
        ->setEnabled(!FSyntFrame->Edituje() && !FAnalFrame->Edituje() && !KUctyEditace::ObdobiUzavreno(Parametr()));
}

void TFrameVelCisUcRozvrh::NaplnRozvrh()
{
    TFormOsnovaRozvrh okno(SessionRozvrhu(), window());
    okno.SetObdobi(Parametr(), FLblObdobi->text());
    if (TKModalRunner::Current().Spust(okno) != mrOk)
        return;
    // The rebuilt tree stands on its first node without having announced it, so the accounts are
    // read here. Any other result of the dialog leaves the frame untouched.
    VytvorStrom();
    NactiSynteticke();
}

void TFrameVelCisUcRozvrh::TiskniRozvrh()
{
    TKWQueryTisk tisk;
    tisk.SetConnection(DejKSQLConnection());
    tisk.NactiPopisTiskSest(QStringLiteral("317553"), QStringLiteral("Pk_uct_rozvrh"), QStringLiteral("Dk_uct_rozvrh"));
    // Only the period goes to the report; the chosen node and the filter have no effect on what is
    // printed.
    tisk.SetPrn(QStringLiteral("PrnUcobd"), Parametr());
    tisk.Tiskni(nullptr, true, QString(), nullptr, true);
}

void TFrameVelCisUcRozvrh::OtevriDetail()
{
    if (!FQueAnal->Active() || FQueAnal->IsEmpty())
        return;
    const QString ucet = FQueAnal->FieldByName(QStringLiteral("UCET_UROZA"))->AsString();
    if (!ucet.isEmpty())
        TSluzbyObjektu::Current().OtevriProhlizecUctu(ucet, window(), Parametr(), 0, 0);
}

void EditujUcetniRozvrh(QWidget* vlastnik, const QString& ucet)
{
    // Without a current accounting period the list is opened with 0 in its place.
    const TKUcetniObdobi* obdobi = dynamic_cast<TKGlobInfo*>(DejGlobInfo())->UcetniObdobi;
    TFormCiselnikVelky okno(new TFrameVelCisUcRozvrh, vlastnik);
    okno.Loaded();
    okno.Edituj(QStringLiteral("TUROZA"), obdobi ? obdobi->Idi : 0, ucet);
}
