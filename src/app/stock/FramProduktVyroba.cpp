/*
 * Shows and edits the bill of materials of one product, together with its costing, internal text,
 * the products it is used in and its linked tools, each on a page of a tab control. The owner
 * passes in the product with NastavObjekt, which reads the write right and refreshes the page on
 * view; the other pages catch up when they are selected. Rows are edited through one dataset
 * shared by the grid and the detail panel, while inserts, swaps and renumbering go to the database
 * as direct commands, after which the dataset is refreshed. Scrolling or a change of the editing
 * state leads to PoPosunu, which fills the quantity controls and calls RefrEnabKusovnik to enable
 * the actions. The component tree reads the database by itself, so a shared flag marks it stale
 * until RefrStrom finds it on view.
 */
#include "app/stock/FramProduktVyroba.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "app/stock/FramProduktKalkulace.h"
#include "app/stock/FrmUkazObrazek.h"
#include "app/stock/KCenyNakupuOvladace.h"
#include "app/stock/model/KKalkulace.h"
#include "app/stock/model/KKusovnik.h"
#include "app/viewers/lists/FmeManyViewObjct.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSystemUtils.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "visual/forms/KModalRunner.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKIniFile.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/controls/TKDBRichEdit.h"
#include "visual/dialogs/TKRadioButtonDialog.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/style/KBarvy.h"
#include "visual/trees/TKDBTreeView.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The queries, the tree and the direct commands of this frame share this connection, so a refresh
// of the dataset reads over the same connection that has just carried the command.
TKSQLConnection& SpojeniVyroby()
{
    return TDbZakl::Current().WDbLumravia();
}

// A missing column and a null both give nullopt, so a row without an order number stays distinct
// from one numbered 0. PosunRadek passes that difference on to PosouditPosun.
std::optional<int> Poradi(const TKWQuery& que)
{
    TField* pole = que.FindField(QStringLiteral("PORADI_PRKUS"));
    if (!pole || pole->IsNull())
        return std::nullopt;
    return pole->AsInteger();
}

// Gives an empty string for a closed dataset, an empty one, a missing column or a null, so callers
// such as Komponenta need no check of their own before they read the current row.
QString Text(const TKWQuery& que, const char* jmeno)
{
    TField* pole = que.Active() && !que.IsEmpty() ? que.FindField(QLatin1String(jmeno)) : nullptr;
    return pole && !pole->IsNull() ? pole->AsString() : QString();
}

} // namespace

// The order of the steps matters. VytvorKusovnik comes first because NovaAkce attaches its actions
// to the page made there, and RefrEnabKusovnik comes last because it looks up actions, the tree
// and labels that must exist by then.
TFrameProduktVyroba::TFrameProduktVyroba(QWidget* owner)
    : QWidget(owner), FProdukt(std::make_unique<TKDatObjekt>()), FQue(std::make_unique<TKWQuery>()),
      FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameProduktVyroba"));
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FStranky = new QTabWidget(this);
    FStranky->setObjectName(QStringLiteral("PgCtrVyroba"));
    rozvrh->addWidget(FStranky);
    VytvorKusovnik();
    FTabKalkulace = new QWidget(FStranky);
    FTabKalkulace->setObjectName(QStringLiteral("TabShKalkulace"));
    FStranky->addTab(FTabKalkulace, QStringLiteral("Kalkulace"));
    (new QVBoxLayout(FTabKalkulace))->setContentsMargins(0, 0, 0, 0);
    FKalkulace = new TFrameProduktKalkulace(FTabKalkulace);
    FTabKalkulace->layout()->addWidget(FKalkulace);
    FTabText = new QWidget(FStranky);
    FTabText->setObjectName(QStringLiteral("TabShText"));
    FStranky->addTab(FTabText, QStringLiteral("Text interní"));
    (new QVBoxLayout(FTabText))->setContentsMargins(0, 0, 0, 0);
    FText = new TKDBRichEdit(FTabText);
    FText->setObjectName(QStringLiteral("KDBRiEdTextInterni"));
    FTabText->layout()->addWidget(FText);
    VytvorNadrazene();
    FTabNastroje = new QWidget(FStranky);
    FTabNastroje->setObjectName(QStringLiteral("TabShNastroje"));
    FStranky->addTab(FTabNastroje, QStringLiteral("Nástroje"));
    (new QVBoxLayout(FTabNastroje))->setContentsMargins(0, 0, 0, 0);
    // Connected only after the pages are added: the first addTab already changes the current
    // index, and ObnovObsah would then run while the later pages and FKalkulace are still unset.
    connect(FStranky, &QTabWidget::currentChanged, this, [this] { ObnovObsah(); });
    RefrEnabKusovnik();
}

TFrameProduktVyroba::~TFrameProduktVyroba()
{
    FQue->Close();
    if (FQueNadrazene)
        FQueNadrazene->Close();
}

// Makes an action that Akce can find later by its object name. With a method given, the action
// runs it, reports its exceptions under the action's name and then updates the enabling; with null
// the caller connects the action and has to do all of that itself. The name is captured as a bare
// pointer, so it must be a string literal or live as long as the action.
QAction* TFrameProduktVyroba::NovaAkce(const char* jmeno, const QString& text, const QKeySequence& klavesa,
                                       void (TFrameProduktVyroba::*metoda)())
{
    auto* a = new QAction(text, this);
    a->setObjectName(QLatin1String(jmeno));
    a->setToolTip(text);
    a->setShortcut(klavesa);
    // The shortcut works only while the focus is on the bill of materials page or in one of its
    // children, so Insert or F2 pressed on another page does not reach the component rows.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    FTabKusovnik->addAction(a);
    if (!metoda)
        return a;
    connect(a, &QAction::triggered, this, [this, metoda, jmeno] {
        try {
            (this->*metoda)();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QLatin1String(jmeno) + QStringLiteral("Execute"));
        }
        // Set after a failure or a cancelled dialog too, as the method does not tell whether it
        // changed anything. The cost is at most one extra reading of the tree, done at the next
        // RefrStrom.
        FStromZastaraly = true;
        RefrEnabKusovnik();
    });
    return a;
}

// The lookup is by text and gives null for an unknown name, while the callers use the result
// unchecked. Renaming an action therefore means changing its name in RefrEnabKusovnik and at the
// other lookups as well.
QAction* TFrameProduktVyroba::Akce(const char* jmeno) const
{
    return findChild<QAction*>(QLatin1String(jmeno));
}

// Builds the dataset with its events first, then the toolbar, the grid, the tree in the same place
// and the detail panel. The grid and the DB edits hang on the one data source, so they follow the
// same current row and the same edit.
void TFrameProduktVyroba::VytvorKusovnik()
{
    FTabKusovnik = new QWidget(FStranky);
    FTabKusovnik->setObjectName(QStringLiteral("TabShKusovnik"));
    FStranky->addTab(FTabKusovnik, QStringLiteral("Kusovník"));

    FQue->SetName(QStringLiteral("QueKusovnik"));
    FQue->SetConnection(&SpojeniVyroby());
    FQue->SetCommandText(KKusovnik::SqlKusovniku);
    // Runs at each opening, so the captions are also set after ZapniCalcSloupce reopens the query
    // with another command text. FindField lets a column that the current text does not return be
    // passed over.
    FQue->AfterOpen = [this](TDataSet*) {
        const std::pair<const char*, const char*> popisy[] = {
            {"KOD_PRODU", "Kód"}, {"ID_POLOZ_PRODU_PRKUS", "Komponenta"}, {"MNOZ_PRKUS", "Množství"},
            {"MER_JED_PRODU", "M.j."}, {"MNOZ_ALTER_PRKUS", "Množ. v m.j. zadání"}, {"MER_JED_PRKUS", "M.j. zadání"},
            {"DAVKA_PRKUS", "Dávka"}, {"CENA_ZAV_PRKUS", "Cena závazná"}, {"CENA_PRAC_PRKUS", "Cena pracovní"},
            {"CENA_ZAV_CALC_PRKUS", "Cena nyní"}, {"CENA_PRAC_CALC_PRKUS", "Cena nyní"},
            {"CENA_ZAV_CELK_PRKUS", "Cena celkem"}, {"HMOT_CELK_PRKUS", "Hmotnost celkem"}, {"PORADI_PRKUS", "Pořadí"}};
        for (const auto& [pole, popis] : popisy)
            if (TField* f = FQue->FindField(QLatin1String(pole)))
                f->SetDisplayLabel(QString::fromUtf8(popis));
        for (const char* skryte : {"ID_PRODU_PRKUS", "TS_ZAV_PRKUS", "TS_PRAC_PRKUS"})
            if (TField* f = FQue->FindField(QLatin1String(skryte)))
                f->SetVisible(false);
    };
    FQue->AfterScroll = [this](TDataSet*) { PoPosunu(); };
    FQue->BeforePost = [this](TDataSet*) { PredUlozenim(); };
    FQue->AfterPost = [this](TDataSet*) {
        // The flag is taken and cleared in one step, before the refresh, so one shift of the order
        // numbers causes one refresh. A post that shifted nothing skips the reload and leaves the
        // cursor and the focus alone.
        if (std::exchange(FPoradiPosunuto, false)) {
            // Read before the refresh, because the rows may come back in another order and the
            // cursor has to return to the component, not to the old position.
            const QString komponenta = Komponenta();
            FQue->Refresh();
            FQue->Locate(QStringLiteral("ID_POLOZ_PRODU_PRKUS"), komponenta.toLongLong(), {});
            FMrizka->setFocus();
        }
    };
    FDs->SetDataSet(FQue.get());

    auto* rozvrh = new QHBoxLayout(FTabKusovnik);
    auto* levy = new QVBoxLayout;
    auto* lista = new QToolBar(FTabKusovnik);
    lista->setObjectName(QStringLiteral("TBarKusovnik"));
    lista->addAction(NovaAkce("ActKusIns", QStringLiteral("Vložení nové položky"), QKeySequence(Qt::Key_Insert),
                              &TFrameProduktVyroba::VlozKomponenty));
    lista->addAction(NovaAkce("ActKusEdit", QStringLiteral("Editace"), QKeySequence(Qt::Key_F2), &TFrameProduktVyroba::Edituj));
    lista->addAction(NovaAkce("ActKusCancel", QStringLiteral("Konec editace bez uložení změn"),
                              QKeySequence(Qt::CTRL | Qt::Key_Backspace), &TFrameProduktVyroba::Zrus));
    lista->addAction(NovaAkce("ActKusPost", QStringLiteral("Uložení změn"), QKeySequence(Qt::CTRL | Qt::Key_S),
                              &TFrameProduktVyroba::Uloz));
    lista->addAction(NovaAkce("ActKusDel", QStringLiteral("Odstranění položky"), {}, &TFrameProduktVyroba::Smaz));
    // Made without a method because PosunRadek takes a direction; it is connected at the end of
    // this method and handles its own errors, the stale tree and the enabling.
    QAction* nahoru = NovaAkce("ActKusProdUp", QStringLiteral("Nahoru"), QKeySequence(Qt::CTRL | Qt::Key_Up), nullptr);
    nahoru->setToolTip(QStringLiteral("Posunout komponentu (subprodukt) nahoru"));
    QAction* dolu = NovaAkce("ActKusProdDown", QStringLiteral("Dolů"), QKeySequence(Qt::CTRL | Qt::Key_Down), nullptr);
    dolu->setToolTip(QStringLiteral("Posunout komponentu (subprodukt) dolů"));
    lista->addAction(nahoru);
    lista->addAction(dolu);
    lista->addAction(NovaAkce("ActKusResetPor", QStringLiteral("Reset pořadí"), {}, &TFrameProduktVyroba::ResetPoradi));
    QAction* cenyNyni = NovaAkce("KXItmZapniCalcSloupce", QStringLiteral("Zobrazit ceny \"nyní\""), {}, &TFrameProduktVyroba::ZapniCalcSloupce);
    lista->addAction(cenyNyni);
    QAction* komponenta = NovaAkce("ActViewKomponenta", QStringLiteral("Zobrazit komponentu (subprodukt)"), {}, nullptr);
    lista->addAction(komponenta);
    // Connected by hand, so opening the viewer does not mark the tree as stale. An empty dataset
    // gives an empty id and nothing is opened.
    connect(komponenta, &QAction::triggered, this, [this] {
        if (!Komponenta().isEmpty())
            TGlobAkce::Current().OtevriProhlizecId(Komponenta(), window(), false);
    });
    lista->addAction(NovaAkce("ActKusZobrObr", QStringLiteral("Zobrazit obrázek"), {}, &TFrameProduktVyroba::UkazObrazek));
    levy->addWidget(lista);
    FMrizka = new TKDBGrid(FTabKusovnik);
    FMrizka->setObjectName(QStringLiteral("KDBGridKusovnik"));
    FMrizka->SetDataSource(FDs.get());
    FMrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The double click goes through the edit action, so it obeys the same conditions as the
    // toolbar button: the write right, an existing row and no edit in progress.
    connect(FMrizka, &QAbstractItemView::doubleClicked, this, [this] {
        if (Akce("ActKusEdit")->isEnabled())
            Akce("ActKusEdit")->trigger();
    });
    levy->addWidget(FMrizka, 1);
    FStrom = new TKDBTreeView(FTabKusovnik);
    FStrom->setObjectName(QStringLiteral("KDBTrViKusovnik"));
    FStrom->SetReadOnly(true);
    FStrom->SetTypStromu(TKTreeNumStr::Ciselny);
    FStrom->SetDataBase(&SpojeniVyroby());
    FStrom->SetTableName(QStringLiteral("TPRKUS"));
    FStrom->SetTableName2(QStringLiteral("TOBJCT"));
    FStrom->SetNastaveni(KKusovnik::NastaveniStromu());
    FStrom->SetSqlStruktury(KKusovnik::SqlStromu);
    FStrom->hide();
    // The node carries its own object id, which need not be the component of the current grid row,
    // since the tree also shows deeper levels. Items of another class are ignored by the cast.
    connect(FStrom, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* polozka) {
        if (auto* uzel = dynamic_cast<TKTreeNode*>(polozka)) {
            TGlobAkce::Current().OtevriProhlizecId(uzel->IdObjektu(), window(), true);
            FStrom->RefreshStrom();
        }
    });
    levy->addWidget(FStrom, 1);
    rozvrh->addLayout(levy, 1);
    // An action group is exclusive by default, so exactly one of table and tree stays checked. The
    // table starts checked, which matches the tree being hidden above.
    auto* pohled = new QActionGroup(this);
    for (const auto& [jmeno, text, strom] : {std::tuple{"KXItemVisTable", "Tabulka", false}, std::tuple{"KXItemVisTree", "Strom", true}}) {
        auto* a = pohled->addAction(QString::fromUtf8(text));
        a->setObjectName(QLatin1String(jmeno));
        a->setCheckable(true);
        a->setChecked(!strom);
        connect(a, &QAction::triggered, this, [this, strom] { ZobrazStrom(strom); });
        lista->addAction(a);
    }

    auto* panel = new QWidget(FTabKusovnik);
    panel->setObjectName(QStringLiteral("PanelKus"));
    FPanelKus = panel;
    auto* detail = new QFormLayout(panel);
    FEdMnozstvi = new QLineEdit(panel);
    FEdMnozstvi->setObjectName(QStringLiteral("KEdMnozstvi"));
    // The signal also comes when the focus merely leaves the field, hence the test for an edit in
    // progress; without it, walking through the panel would try to write to a row that is only
    // being browsed.
    connect(FEdMnozstvi, &QLineEdit::editingFinished, this, [this] {
        if (Edituje())
            PrepoctiMnozstvi();
    });
    auto* mnozstvi = new QHBoxLayout;
    mnozstvi->addWidget(FEdMnozstvi, 1);
    FCoBoxAltMJ = new QComboBox(panel);
    FCoBoxAltMJ->setObjectName(QStringLiteral("KDBCoBoxAltMJ"));
    // Reacts only to a choice made during an edit. NaplnJednotky changes the text of the box as
    // well, and without the flag it would write a unit into the row while it is only filling the
    // list.
    connect(FCoBoxAltMJ, &QComboBox::currentTextChanged, this, [this] {
        if (!FPlniJednotky && Edituje()) {
            // The unit is stored first, then the typed number is read again in it: 5 stays 5 in
            // the field, but the base quantity is computed with the coefficient of the new unit.
            FQue->FieldByName(QStringLiteral("MER_JED_PRKUS"))->SetAsString(FCoBoxAltMJ->currentText());
            PrepoctiMnozstvi();
        }
    });
    mnozstvi->addWidget(FCoBoxAltMJ);
    FLblJednotka = new QLabel(panel);
    FLblJednotka->setObjectName(QStringLiteral("LblMerJedPrkus"));
    mnozstvi->addWidget(FLblJednotka);
    detail->addRow(QStringLiteral("Množství"), mnozstvi);
    FLblZakladni = new QLabel(panel);
    FLblZakladni->setObjectName(QStringLiteral("LblZakladniMnozstvi"));
    detail->addRow(QString(), FLblZakladni);
    const auto edit = [&](const char* jmeno, bool jenCteni) {
        auto* e = new TKDBEdit(panel);
        e->setObjectName(QLatin1String("DBEd") + QLatin1String(jmeno));
        e->SetDataSource(FDs.get());
        e->SetDataField(QLatin1String(jmeno));
        e->setReadOnly(jenCteni);
        return e;
    };
    detail->addRow(QStringLiteral("Dávka"), edit("DAVKA_PRKUS", false));
    FLblCenaZav = new QLabel(panel);
    FLblCenaZav->setObjectName(QStringLiteral("LblCenaZav"));
    // Builds a price row whose field is read-only, so the price changes only through the button
    // beside it. The target code is captured as a bare pointer and must be a literal, like the
    // action name.
    const auto cena = [&](const char* pole, const char* akce, const char* napoveda, const char* cil) {
        auto* radek = new QHBoxLayout;
        radek->addWidget(edit(pole, true), 1);
        QAction* a = NovaAkce(akce, QString::fromUtf8(napoveda), {}, nullptr);
        connect(a, &QAction::triggered, this, [this, cil] {
            // The action was made without a method, so the error handling and the enabling that
            // NovaAkce would have added are done here.
            try {
                if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Skutečně zapsat k položce novou cenu?")) == 6)
                    AktualizujCenuElementu(QLatin1String(cil));
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, QStringLiteral("AktualizujCenuElementu"));
            }
            RefrEnabKusovnik();
        });
        auto* tlacitko = new QToolButton(panel);
        tlacitko->setDefaultAction(a);
        tlacitko->setText(QStringLiteral("↻"));
        radek->addWidget(tlacitko);
        return radek;
    };
    detail->addRow(FLblCenaZav, cena("CENA_ZAV_PRKUS", "ActKalkRefrCenaElementZav",
                                     "Aktualizace ceny položky pro závaznou kalkulaci", "Z"));
    FLblCenaPrac = new QLabel(panel);
    FLblCenaPrac->setObjectName(QStringLiteral("LblCenaPrac"));
    detail->addRow(FLblCenaPrac, cena("CENA_PRAC_PRKUS", "ActKalkRefrCenaElementPrac",
                                      "Aktualizace ceny položky pro pracovní kalkulaci", "P"));
    detail->addRow(QStringLiteral("Pořadí"), edit("PORADI_PRKUS", false));
    rozvrh->addWidget(panel);
    connect(nahoru, &QAction::triggered, this, [this] { PosunRadek(true); });
    connect(dolu, &QAction::triggered, this, [this] { PosunRadek(false); });
}

// Makes only the page and its explanatory label. The query and the grid are added by
// ObnovNadrazene at the first showing, so a user who never opens the page costs the database
// nothing.
void TFrameProduktVyroba::VytvorNadrazene()
{
    FTabNadrazene = new QWidget(FStranky);
    FTabNadrazene->setObjectName(QStringLiteral("TabShNadrazeneVyrobky"));
    FStranky->addTab(FTabNadrazene, QStringLiteral("Nadřazené výrobky (kde figuruje)"));
    auto* rozvrh = new QVBoxLayout(FTabNadrazene);
    auto* komentar = new QLabel(QStringLiteral("Zde je seznam výrobků, v jejichž kusovnících tento produkt figuruje."),
                                FTabNadrazene);
    rozvrh->addWidget(komentar);
}

// Takes a copy of the product's data into the frame's own object; null clears it. Call it before
// expecting any page to show the product, since the pages read FProdukt and not the argument.
void TFrameProduktVyroba::NastavObjekt(const TKDatObjekt* produkt)
{
    if (produkt)
        FProdukt->Assign(produkt);
    else
        FProdukt->Clear();
    // Both flags fall back to false before the questions are put to the database. If the question
    // about the right fails, the product is shown for reading only, and the right of the previous
    // product does not carry over.
    FSmiMenit = false;
    FSablona = false;
    if (!FProdukt->Id().isEmpty()) {
        try {
            FSmiMenit = SpojeniVyroby().PravoObjctUziv(FProdukt->Id(), TKSQLConnection::PristupZapis, QString());
            const TKDotaz sablona = KKusovnik::DotazJeSablona(FProdukt->Id());
            FSablona = SpojeniVyroby().DejSQLBool(sablona.Sql, false, sablona.Args);
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("NastavObjekt"));
        }
    }
    ObnovObsah();
}

// Refreshes just the page on view, both for a new product and for a change of page. The text page
// has no branch here because its content comes through the data source set by NastavZdrojTextu.
void TFrameProduktVyroba::ObnovObsah()
{
    if (FStranky->currentWidget() == FTabKusovnik)
        ObnovKusovnik();
    else if (FStranky->currentWidget() == FTabKalkulace)
        FKalkulace->NastavObjekt(FProdukt->Id().isEmpty() ? nullptr : FProdukt.get(), FSablona, FSmiMenit);
    else if (FStranky->currentWidget() == FTabNadrazene)
        ObnovNadrazene();
    else if (FStranky->currentWidget() == FTabNastroje)
        ObnovNastroje();
}

// The binding is replaced only when the source differs, but the background colour is worked out at
// every call, so the caller has to call again when the source starts or ends editing. A null
// source gets the colour for reading.
void TFrameProduktVyroba::NastavZdrojTextu(TDataSource* zdroj)
{
    if (FText->DataSource() != zdroj) {
        FText->SetDataSource(zdroj);
        FText->SetDataField(QStringLiteral("TEXT_OBJCT"));
    }
    const TDataSet* data = zdroj ? zdroj->DataSet() : nullptr;
    const bool edituje =
        data && (data->State() == TDataSetState::dsEdit || data->State() == TDataSetState::dsInsert);
    const TKGlobInfo& glob = TDbZakl::Current().GlobInfo();
    QPalette paleta = FText->palette();
    paleta.setColor(QPalette::Base, BarvaZCisla(static_cast<quint32>(edituje ? glob.ColorEditabled : glob.ColorNonEdit)));
    FText->setPalette(paleta);
}

// The fixed assets linked with the product as its tools, made on the first showing.
void TFrameProduktVyroba::ObnovNastroje()
{
    try {
        if (!FNastroje) {
            FNastroje = new TFmManyViewObjct(FTabNastroje);
            FNastroje->setObjectName(QStringLiteral("FmManyViewNastroje"));
            FTabNastroje->layout()->addWidget(FNastroje);
            FNastroje->SetKodTridyAktual(QStringLiteral("OBPRMJ"));
            FNastroje->SetTypVazby(235);
            FNastroje->SetTypVazbyMenitelny(false);
            FNastroje->resize(FTabNastroje->contentsRect().size());
            FNastroje->show();
            // Lays the list out at once instead of at the next pass of the event loop, so its size
            // is settled before the stored settings are read into it.
            FNastroje->layout()->activate();
            // Uses the settings pointer kept by NactiFormProperty, possibly long after that call,
            // so the settings object must still exist when the page is first shown.
            if (FIni)
                FNastroje->NactiIni(FIni);
        }
        FNastroje->SetMasterPokudJiny(FProdukt->Id().isEmpty() ? nullptr : FProdukt.get());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TabShNastrojeRefreshObsahu"));
    }
}

// FIdKusovnik remembers the product the query was opened for. Going from product 10 to 12 closes
// the query, binds the new id and opens it; coming back to the page with 10 still set only
// refreshes. With 10 unchanged and a row being edited the dataset is left alone, so the unsaved
// values survive a change of page.
void TFrameProduktVyroba::ObnovKusovnik()
{
    if (FProdukt->Id() != FIdKusovnik) {
        FIdKusovnik = FProdukt->Id();
        FQue->Close();
        if (!FIdKusovnik.isEmpty()) {
            FQue->ParamByName(QStringLiteral("IdVyr"))->SetAsLargeInt(FIdKusovnik.toLongLong());
            FQue->Open();
        }
    } else if (FQue->Active() && !Edituje()) {
        FQue->Refresh();
        FStromZastaraly = true;
    }
    // The tree goes before PoPosunu and decides by itself whether to read: it compares its root
    // with the product, so the branch for a new product needs no stale flag.
    RefrStrom();
    PoPosunu();
}

void TFrameProduktVyroba::ObnovNadrazene()
{
    // The query, its source and the grid are made once. If that fails, both pointers are reset so
    // that the next showing tries again from the start instead of using a half-built query.
    if (!FQueNadrazene) {
        try {
            FQueNadrazene = std::make_unique<TKWQuery>();
            FQueNadrazene->SetName(QStringLiteral("QueNadrazeneVyrobky"));
            FQueNadrazene->SetConnection(&SpojeniVyroby());
            FQueNadrazene->SetCommandText(KKusovnik::SqlNadrazenychVyrobku);
            FQueNadrazene->AfterOpen = [this](TDataSet*) {
                if (TField* f = FQueNadrazene->FindField(QStringLiteral("ID_OBJCT")))
                    f->SetVisible(false);
                if (TField* f = FQueNadrazene->FindField(QStringLiteral("NAZEV_OBJCT")))
                    f->SetDisplayLabel(QStringLiteral("Výrobek"));
                if (TField* f = FQueNadrazene->FindField(QStringLiteral("KOD_PRODU")))
                    f->SetDisplayLabel(QStringLiteral("Kód"));
            };
            FDsNadrazene = std::make_unique<TDataSource>();
            FDsNadrazene->SetDataSet(FQueNadrazene.get());
            auto* mrizka = new TKDBGrid(FTabNadrazene);
            mrizka->setObjectName(QStringLiteral("KDBGridNadrazeneVyrobky"));
            mrizka->SetDataSource(FDsNadrazene.get());
            mrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
            connect(mrizka, &QAbstractItemView::doubleClicked, this, [this] {
                const QString id = Text(*FQueNadrazene, "ID_OBJCT");
                if (!id.isEmpty())
                    TGlobAkce::Current().OtevriProhlizecId(id, window(), false);
            });
            FTabNadrazene->layout()->addWidget(mrizka);
        } catch (std::exception& e) {
            FQueNadrazene.reset();
            FDsNadrazene.reset();
            ZpracujVyjimku(e, nullptr, QStringLiteral("TabShNadrazeneVyrobkyRefreshObsahu"));
            return;
        }
    }
    // Closed and opened again at each showing, so changes made elsewhere in the meantime appear.
    // Without a product it stays closed and the grid shows no rows.
    FQueNadrazene->Close();
    FIdNadrazene = FProdukt->Id();
    if (FIdNadrazene.isEmpty())
        return;
    FQueNadrazene->ParamByName(QStringLiteral("IdPol"))->SetAsLargeInt(FIdNadrazene.toLongLong());
    FQueNadrazene->Open();
}

void TFrameProduktVyroba::NactiFormProperty(TKIniFile* ini)
{
    // The pointer is kept, not just used here, because the tools page reads its settings only when
    // it is first shown. Null is accepted and leaves the present layout.
    FIni = ini;
    if (!ini)
        return;
    const QString sekce = QStringLiteral("TFrameProduktVyroba");
    // The stored index is clamped to the pages that exist: with five pages a stored 7 gives 4 and
    // a -1 gives 0. If the index really changes, the signal refreshes the newly selected page.
    FStranky->setCurrentIndex(qBound(0, ini->ReadInteger(sekce, QStringLiteral("SelectedTabSh"), 0), FStranky->count() - 1));
    // Zero means that no width was stored, and the panel then keeps the width given by its layout.
    const int sirka = ini->ReadInteger(sekce, QStringLiteral("PanelKusWidth"), 0);
    if (sirka > 0)
        FPanelKus->setFixedWidth(sirka);
}

void TFrameProduktVyroba::UlozFormProperty(TKIniFile* ini) const
{
    if (!ini)
        return;
    const QString sekce = QStringLiteral("TFrameProduktVyroba");
    ini->WriteInteger(sekce, QStringLiteral("SelectedTabSh"), FStranky->currentIndex());
    ini->WriteInteger(sekce, QStringLiteral("PanelKusWidth"), FPanelKus->width());
    // The tools list exists only once its page has been shown; otherwise nothing is written for it
    // and the settings stored earlier stay as they were.
    if (FNastroje)
        FNastroje->UlozIni(ini);
}

// Drops the unsaved row and the edit in the costing without asking, and returns true in every
// case. A caller that wants to offer saving must do so before this call.
bool TFrameProduktVyroba::ZrusEditaci()
{
    if (Edituje())
        FQue->Cancel();
    FKalkulace->ZrusEditaci();
    RefrEnabKusovnik();
    return true;
}

// An inserted row counts as an edit too. A closed dataset is in neither state, so the answer there
// is false and callers need not test Active first.
bool TFrameProduktVyroba::Edituje() const
{
    return FQue->State() == TDataSetState::dsEdit || FQue->State() == TDataSetState::dsInsert;
}

QString TFrameProduktVyroba::Komponenta() const
{
    return Text(*FQue, "ID_POLOZ_PRODU_PRKUS");
}

void TFrameProduktVyroba::VlozKomponenty()
{
    KCenyNakupuOvladace::VyberProduktyDoCeniku(
        this, QStringLiteral("Výběr produktů do kusovníku výrobku"), FProdukt.get(),
        [this](TKWQueryProdukt*, const TKDatObjekt& objekt, double mnozstvi) {
            // Caught inside the callback, so an error with one component is reported here and does
            // not pass out through the selection code that called it.
            try {
                InsertKomponent(objekt, mnozstvi);
            } catch (std::exception& e) {
                ZpracujVyjimku(e, nullptr, QStringLiteral("InsertKomponent"));
            }
        },
        true);
}

// Adds the component, or, when the product already has it, asks how to combine the two quantities
// and changes the existing row, so a component is not entered twice from here. Closing the dialog,
// or a choice that gives no quantity, leaves the database untouched.
void TFrameProduktVyroba::InsertKomponent(const TKDatObjekt& komponenta, double mnozstvi)
{
    const QString vyrobek = FProdukt->Id();
    if (vyrobek.isEmpty() || komponenta.Id().isEmpty())
        return;
    TKSQLConnection& spojeni = SpojeniVyroby();
    const TKDotaz je = KKusovnik::DotazJeVKusovniku(vyrobek, komponenta.Id());
    if (spojeni.DejSQLBool(je.Sql, false, je.Args)) {
        const TKDotaz puvodniDotaz = KKusovnik::DotazMnozstvi(vyrobek, komponenta.Id());
        const double puvodni = spojeni.DejSQLFloat(puvodniDotaz.Sql, 0, puvodniDotaz.Args);
        TKRadioButtonDialog volba;
        volba.SetTitle(QStringLiteral("Volba postupu"));
        volba.SetRadioGroupTitle(QStringLiteral("Další činnost"));
        volba.SetPovinnyVyber(true);
        volba.SetInfoText(KKusovnik::InfoSlouceni(komponenta.Nazev(), puvodni));
        volba.SetItems(KKusovnik::PolozkySlouceni(puvodni, mnozstvi));
        volba.PozicujNadForm(window());
        if (!volba.Execute())
            return;
        const std::optional<double> nove = KKusovnik::MnozstviPoVolbe(volba.SelectedItem(), puvodni, mnozstvi);
        if (!nove)
            return;
        const TKDotaz zmena = KKusovnik::PrikazZmenMnozstvi(vyrobek, komponenta.Id(), *nove);
        spojeni.ProvedSQL(zmena.Sql, zmena.Args);
    } else {
        const TKDotaz vloz = KKusovnik::PrikazVloz(vyrobek, komponenta.Id(), mnozstvi);
        spojeni.ProvedSQL(vloz.Sql, vloz.Args);
    }
    // The command went past the dataset, so the row becomes visible only after a refresh. The
    // cursor then goes to the component just added or changed.
    FQue->Refresh();
    FQue->Locate(QStringLiteral("ID_POLOZ_PRODU_PRKUS"), komponenta.Id().toLongLong(), {});
    FStromZastaraly = true;
    RefrStrom();
    RefrEnabKusovnik();
}

void TFrameProduktVyroba::Edituj()
{
    FQue->Edit();
    // The quantity field and the unit box depend on Edituje, so they are set up again once the
    // dataset is in edit; without this the field would stay read-only and the box hidden.
    PoPosunu();
    FEdMnozstvi->setFocus();
}

void TFrameProduktVyroba::Zrus()
{
    FQue->Cancel();
    PoPosunu();
}

void TFrameProduktVyroba::Uloz()
{
    if (!Edituje())
        return;
    // Ctrl+S does not take the focus out of the quantity field, so editingFinished has not come
    // yet. Without this call the post would store the old quantity in place of the typed one.
    PrepoctiMnozstvi();
    try {
        FQue->Post();
    } catch (EAbort&) {
    }
    PoPosunu();
}

void TFrameProduktVyroba::Smaz()
{
    const QString nazev = Text(*FQue, "KOD_PRODU");
    TKDatObjekt komponenta;
    // The question names the component by its object name, and by the code from the row if the
    // object cannot be loaded.
    const QString popis = komponenta.Stabilizuj(Komponenta()) ? komponenta.Nazev() : nazev;
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu smazat z kusovníku produkt\r\n\"") + popis +
                                      QStringLiteral("\"?")) != 6)
        return;
    FQue->Delete();
}

// The component's picture in its own window, over the viewer.
void TFrameProduktVyroba::UkazObrazek()
{
    const QString komponenta = Komponenta();
    if (komponenta.isEmpty())
        return;
    try {
        // Asked before the window is built, so a component without a picture gets a short message
        // and not an empty window.
        if (!TFormUkazObrazek::MaObrazek(SpojeniVyroby(), komponenta)) {
            TDbZakl::Current().ZpravaInfo(QStringLiteral("U tohoto produktu není žádný obrázek"));
            return;
        }
        TFormUkazObrazek okno(window(), SpojeniVyroby());
        okno.NastavProdukt(komponenta);
        TKModalRunner::Current().Spust(okno);
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActKusZobrObrExecute"));
    }
}

void TFrameProduktVyroba::ResetPoradi()
{
    const TKDotaz reset = KKusovnik::PrikazResetPoradi(FProdukt->Id());
    SpojeniVyroby().ProvedSQL(reset.Sql, reset.Args);
    TDbZakl::Current().ZpravaInfo(QStringLiteral("OK - provedeno"));
    // The numbers were changed by a command outside the dataset, so the grid would go on showing
    // the old ones without this refresh.
    FQue->Refresh();
}

// The edited row takes the order number it was given: the others from that
// number on move down a place.
void TFrameProduktVyroba::PredUlozenim()
{
    TField* poradi = FQue->FieldByName(QStringLiteral("PORADI_PRKUS"));
    // A row saved for another reason, say a new quantity, leaves the order numbers alone, and so
    // does one whose number was cleared.
    if (poradi->IsNull() || poradi->AsVariant() == poradi->OldValue())
        return;
    TKSQLConnection& spojeni = SpojeniVyroby();
    const QString vyrobek = FProdukt->Id();
    // The others move only when the number is already taken. Among rows 1, 2 and 3, changing the
    // third to 2 finds it occupied and shifts; changing it to 9 finds it free and posts it as it
    // is.
    const TKDotaz obsazeno = KKusovnik::DotazPoradiObsazeno(vyrobek, Komponenta(), poradi->AsInteger());
    if (!spojeni.DejSQLBool(obsazeno.Sql, false, obsazeno.Args))
        return;
    const TKDotaz odsun = KKusovnik::PrikazOdsunPoradi(vyrobek, Komponenta(), poradi->AsInteger());
    spojeni.ProvedSQL(odsun.Sql, odsun.Args);
    // Tells AfterPost that rows other than the posted one have changed in the database, which the
    // dataset cannot know by itself.
    FPoradiPosunuto = true;
}

// Finds the neighbour by really moving the cursor, lets PosouditPosun judge the pair and exchanges
// the two order numbers only on Prohodit. With B at 2 below A at 1, moving B up gives idA = B, a =
// 2, idB = A, b = 1. Nothing is done during an edit, because moving the cursor would disturb the
// open row.
void TFrameProduktVyroba::PosunRadek(bool nahoru)
{
    if (!FQue->Active() || FQue->IsEmpty() || Edituje())
        return;
    try {
        const QString idA = Komponenta();
        const std::optional<int> a = Poradi(*FQue);
        // Keeps the grid from following the cursor to the neighbour and back. Each way out of this
        // method must enable the controls again.
        FQue->DisableControls();
        // MoveBy returns 0 at the edge of the list, and idB then equals idA, which is how
        // PosouditPosun learns that there is no neighbour.
        const QString idB = FQue->MoveBy(nahoru ? -1 : 1) != 0 ? Komponenta() : idA;
        const std::optional<int> b = Poradi(*FQue);
        const KKusovnik::TPosun posun = KKusovnik::PosouditPosun(idA, a, idB, b);
        if (posun != KKusovnik::TPosun::Prohodit) {
            // The cursor stands on the neighbour by now, so it is brought back before the controls
            // are enabled and the user is told why nothing moved.
            if (idB != idA)
                FQue->Locate(QStringLiteral("ID_POLOZ_PRODU_PRKUS"), idA.toLongLong(), {});
            FQue->EnableControls();
            if (posun == KKusovnik::TPosun::Pipnout)
                PrehrajZvukUdalosti(ZvukVychozi);
            else
                TDbZakl::Current().ZpravaInfo(KKusovnik::ZpravaPosunu(posun));
            return;
        }
        // The numbers are dereferenced without a test, so PosouditPosun must return Prohodit only
        // when both rows have one.
        const TKDotaz prohod = KKusovnik::PrikazProhodPoradi(FProdukt->Id(), idA, *a, idB, *b);
        SpojeniVyroby().ProvedSQL(prohod.Sql, prohod.Args);
        FStromZastaraly = true;
        FQue->Refresh();
        FQue->Locate(QStringLiteral("ID_POLOZ_PRODU_PRKUS"), idA.toLongLong(), {});
        FQue->EnableControls();
    } catch (std::exception& e) {
        // The exception may come before or after the controls were disabled, so the state is
        // tested first. Left disabled, the grid would stop following the dataset.
        if (FQue->ControlsDisabled())
            FQue->EnableControls();
        ZpracujVyjimku(e, nullptr, QStringLiteral("PosunRadek"));
    }
    PoPosunu();
}

// Fetches the component's present price and puts it into the current row: "Z" selects
// CENA_ZAV_PRKUS, any other value CENA_PRAC_PRKUS.
void TFrameProduktVyroba::AktualizujCenuElementu(const QString& cil)
{
    const QString komponenta = Komponenta();
    if (komponenta.isEmpty())
        return;
    const TKDotaz dotaz = KKalkulace::DotazCenaElementu(komponenta, cil);
    const Currency nova = SpojeniVyroby().DejSQLCurrency(dotaz.Sql, Currency(), dotaz.Args);
    TField* pole = FQue->FieldByName(cil == QLatin1String("Z") ? QStringLiteral("CENA_ZAV_PRKUS") : QStringLiteral("CENA_PRAC_PRKUS"));
    // A null price is not taken as equal to zero, so a row that never had a price gets one written
    // even when the new price is 0.
    if (!pole->IsNull() && pole->AsCurrency() == nova) {
        TDbZakl::Current().ZpravaInfo(QStringLiteral("Není co měnit, cena již byla OK."));
        return;
    }
    // If the user already had the row in edit, the price joins the other unsaved changes and waits
    // for their save or cancel. Otherwise the method opens the edit and posts it itself.
    const bool editoval = Edituje();
    if (!editoval)
        FQue->Edit();
    pole->SetAsCurrency(nova);
    if (!editoval)
        FQue->Post();
}

// Reopens the query with the text extended by SSloupciCenNyni. An unchanged text means there is
// nothing to add, and the method ends before the dataset is closed.
void TFrameProduktVyroba::ZapniCalcSloupce()
{
    const QString sql = KKusovnik::SSloupciCenNyni(FQue->CommandText());
    if (sql == FQue->CommandText())
        return;
    const QString komponenta = Komponenta();
    FQue->Close();
    FQue->SetCommandText(sql);
    if (!FIdKusovnik.isEmpty()) {
        // Bound again because the command text was replaced, and FIdKusovnik is used because it is
        // the product the rows belong to. The cursor then returns to the component it stood on.
        FQue->ParamByName(QStringLiteral("IdVyr"))->SetAsLargeInt(FIdKusovnik.toLongLong());
        FQue->Open();
        FQue->Locate(QStringLiteral("ID_POLOZ_PRODU_PRKUS"), komponenta.toLongLong(), {});
    }
    // Stays disabled as long as the frame lives: RefrEnabKusovnik does not touch this action, and
    // there is no way back to the shorter text.
    Akce("KXItmZapniCalcSloupce")->setEnabled(false);
}

void TFrameProduktVyroba::ZobrazStrom(bool strom)
{
    FMrizka->setVisible(!strom);
    // The visibility has to be set before RefrStrom, which only marks a hidden tree as stale and
    // would leave the newly shown one unread.
    FStrom->setVisible(strom);
    if (strom) {
        RefrStrom();
        if (!Komponenta().isEmpty())
            FStrom->ExpandPathToId(Komponenta());
    }
    // Needed here because inserting is not allowed while the tree is on view.
    RefrEnabKusovnik();
}

// Reads the tree only when it is the chosen view. A hidden tree is marked stale, a missing product
// switches it off, another root makes it start afresh and an active tree is read again only if the
// flag was set.
void TFrameProduktVyroba::RefrStrom()
{
    // isVisibleTo asks whether the tree would show if its page did, so the result depends on the
    // table or tree choice and not on which page is in front.
    if (!FStrom->isVisibleTo(FTabKusovnik)) {
        FStromZastaraly = true;
        return;
    }
    const QString id = FProdukt->Id();
    if (id.isEmpty()) {
        FStrom->SetActive(false);
        return;
    }
    if (FStrom->KorenID() != id) {
        FStrom->SetActive(false);
        FStrom->SetKorenID(id);
    }
    if (!FStrom->Active())
        FStrom->SetActive(true);
    else if (std::exchange(FStromZastaraly, false))
        FStrom->RefreshStrom();
}

void TFrameProduktVyroba::NaplnJednotky(const QString& komponenta, const QString& jednotka)
{
    // Clearing, filling and selecting all make the box emit currentTextChanged; the flag stops
    // that handler from taking them for the user's choice during an edit.
    FPlniJednotky = true;
    FCoBoxAltMJ->clear();
    if (!komponenta.isEmpty()) {
        const TKDotaz dotaz = KKusovnik::DotazJednotky(komponenta);
        FCoBoxAltMJ->addItems(SpojeniVyroby().DejSQLStr(dotaz.Sql, QString(), dotaz.Args).split(u'\n', Qt::SkipEmptyParts));
        // A row without a unit gets the first one in the list. A unit that the list does not
        // contain gives index -1, so nothing is selected and the current text is empty.
        FCoBoxAltMJ->setCurrentIndex(jednotka.isEmpty() ? 0 : FCoBoxAltMJ->findText(jednotka));
    }
    FPlniJednotky = false;
}

// Brings the panel into line with the current row after a scroll and after an edit starts or ends.
// MNOZ_PRKUS holds the quantity in the base unit, and the field shows it converted to the unit of
// the row.
void TFrameProduktVyroba::PoPosunu()
{
    RefrEnabKusovnik();
    const QString komponenta = Komponenta();
    const QString jednotka = Text(*FQue, "MER_JED_PRKUS").trimmed();
    const QString zakladni = Text(*FQue, "MER_JED_PRODU");
    // Without a row the controls are emptied and the method ends here, before FieldByName would be
    // asked for a quantity.
    if (komponenta.isEmpty()) {
        FEdMnozstvi->clear();
        FLblZakladni->clear();
        NaplnJednotky(QString(), QString());
        return;
    }
    // Zero stands for no conversion coefficient, either because the row has no unit of its own or
    // because the query found none; MnozstviVJednotce has to cope with it.
    double koeficient = 0;
    if (!jednotka.isEmpty()) {
        const TKDotaz dotaz = KKusovnik::DotazKoeficient(komponenta, jednotka);
        koeficient = SpojeniVyroby().DejSQLFloat(dotaz.Sql, 0, dotaz.Args);
    }
    const double mnozstvi = FQue->FieldByName(QStringLiteral("MNOZ_PRKUS"))->AsFloat();
    FEdMnozstvi->setText(QString::number(KKusovnik::MnozstviVJednotce(mnozstvi, koeficient)));
    FEdMnozstvi->setReadOnly(!Edituje());
    NaplnJednotky(komponenta, jednotka);
    // The box appears only in an edit and only if there is something to choose from. In other
    // cases the label takes its place, so the unit is shown exactly once.
    FCoBoxAltMJ->setVisible(Edituje() && FCoBoxAltMJ->count() > 1);
    FLblJednotka->setVisible(!FCoBoxAltMJ->isVisibleTo(FTabKusovnik));
    FLblJednotka->setText(jednotka.isEmpty() ? zakladni : jednotka);
    // The base quantity is spelled out only when the units differ: a row kept in g but entered in
    // kg adds a line such as "2500 g", while one entered in g leaves it blank.
    FLblZakladni->setText(!jednotka.isEmpty() && jednotka != zakladni
                              ? QString::number(mnozstvi) + u' ' + zakladni
                              : QString());
}

// Does the reverse of PoPosunu: it reads the typed number in the selected unit and stores the base
// quantity in the row. Outside an edit it does nothing, as the field could not be written.
void TFrameProduktVyroba::PrepoctiMnozstvi()
{
    if (!Edituje())
        return;
    const QString komponenta = Komponenta();
    // Taken from the box and not from the row. A box that is hidden because it has a single unit
    // still supplies that unit.
    const QString jednotka = FCoBoxAltMJ->currentText().trimmed();
    double koeficient = 0;
    if (!komponenta.isEmpty() && !jednotka.isEmpty()) {
        const TKDotaz dotaz = KKusovnik::DotazKoeficient(komponenta, jednotka);
        koeficient = SpojeniVyroby().DejSQLFloat(dotaz.Sql, 0, dotaz.Args);
    }
    bool cislo = false;
    // A decimal comma is accepted, so "2,5" is read as 2.5. An empty or unreadable text such as "1
    // 250" fails the conversion, and the row keeps the quantity it had.
    const double zadane = FEdMnozstvi->text().trimmed().replace(u',', u'.').toDouble(&cislo);
    if (!cislo)
        return;
    const double zakladni = KKusovnik::ZakladniMnozstvi(zadane, koeficient);
    FQue->FieldByName(QStringLiteral("MNOZ_PRKUS"))->SetAsFloat(zakladni);
    const QString zakladniJednotka = Text(*FQue, "MER_JED_PRODU");
    FLblZakladni->setText(!jednotka.isEmpty() && jednotka != zakladniJednotka
                              ? QString::number(zakladni) + u' ' + zakladniJednotka
                              : QString());
}

// Decides the enabling in one place, from the right, the state of the dataset and the view, so it
// has to be called after a change in any of them. Changing actions need the right and no edit in
// progress; saving and cancelling need just the edit.
void TFrameProduktVyroba::RefrEnabKusovnik()
{
    const bool edituje = Edituje();
    const bool otevreno = FQue->Active() && !FProdukt->Id().isEmpty();
    const bool radky = otevreno && !FQue->IsEmpty();
    const bool meni = FSmiMenit && !edituje;
    // An open but empty list is enough here, since the first component has to be insertable,
    // whereas the deleting and editing actions also need a row.
    Akce("ActKusIns")->setEnabled(meni && otevreno && !FStrom->isVisibleTo(FTabKusovnik));
    Akce("ActKusDel")->setEnabled(meni && radky);
    Akce("ActKusEdit")->setEnabled(meni && radky);
    Akce("ActKusCancel")->setEnabled(edituje);
    Akce("ActKusPost")->setEnabled(edituje);
    Akce("ActKusResetPor")->setEnabled(meni && radky);
    // Only a first filter by the cursor's position; PosunRadek checks again through the result of
    // MoveBy.
    Akce("ActKusProdUp")->setEnabled(meni && radky && !FQue->Bof());
    Akce("ActKusProdDown")->setEnabled(meni && radky && !FQue->Eof());
    Akce("ActViewKomponenta")->setEnabled(radky);
    Akce("ActKusZobrObr")->setEnabled(radky);
    Akce("ActKalkRefrCenaElementZav")->setEnabled(meni && radky);
    Akce("ActKalkRefrCenaElementPrac")->setEnabled(meni && radky);
    const auto datum = [this](const char* jmeno) {
        TField* pole = FQue->Active() && !FQue->IsEmpty() ? FQue->FindField(QLatin1String(jmeno)) : nullptr;
        // A missing row or a null passes an invalid QDateTime, so TextZaznamu is the one to decide
        // what stands under the caption when no price was recorded.
        return KKusovnik::TextZaznamu(pole && !pole->IsNull() ? pole->AsDateTime() : QDateTime());
    };
    FLblCenaZav->setText(QStringLiteral("Cena pro závaznou kalkulaci\n") + datum("TS_ZAV_PRKUS"));
    FLblCenaPrac->setText(QStringLiteral("Cena pro pracovní kalkulaci\n") + datum("TS_PRAC_PRKUS"));
}
