/*
 * Shows the recorded history of one object on three pages: its events, the changes of its values
 * and the tree of its notices. NastavObjekt binds the object's id to the queries, presets the
 * filters by FTyp and opens them, so the kind and the notice must be set before it. From then on
 * each filter control rebuilds the filter text of its query, and the queries' AfterOpen and
 * AfterScroll handlers refill the details of the current row. Flags hold the filter handlers back
 * while the controls are being preset. The tree is loaded when its page is first needed. Comments
 * of viewer events and the start dates of value changes can be edited, and an unsaved comment
 * holds up the closing of the form.
 */
#include "app/viewers/dialogs/FrmHistObjektu.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/KHistorieHodnot.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/DateUtils.h"
#include "platform/KKalendar.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/bars/TKTBImageList.h"
#include "visual/controls/KComboUzivatel.h"
#include "visual/controls/KSpecialPickers.h"
#include "visual/dialogs/FrmDialogDatum.h"
#include "visual/forms/KModalRunner.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/trees/TKDBTreeView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyleHints>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The first item of the choice lists. NaplnComboExCode also compares with it, to recognise a first
// item that NastavTyp has replaced by a preset subtype.
const QString Neurceno = QStringLiteral("<neurčeno>");
const QString OtevritProhlizec = QStringLiteral("\"Otevřít prohlížeč\"");

// The notice tree tells its owner of every change of the selected node.
class TStromAviz : public TKDBTreeView {
public:
    using TKDBTreeView::TKDBTreeView;
    // May stay empty; a change of the selection then has no effect outside the tree.
    std::function<void()> OnZmenaVyberu;

protected:
    void ZmenaVyberu(TKTreeNode*) override
    {
        if (OnZmenaVyberu)
            OnZmenaVyberu();
    }
};

// An undetermined picker becomes a null QDate, which is how the filter structures carry an open
// end of the range.
QDate Den(const TKSpecialDatePicker* picker)
{
    return picker->JeNeurceno() ? QDate() : ToQDate(picker->Date());
}

// Index 0 is the placeholder and -1 means no item, so both give an empty string. The item's data
// is returned, not the caption the user sees.
QString Vybrany(const QComboBox* combo)
{
    return combo->currentIndex() > 0 ? combo->currentData().toString() : QString();
}

// Leaves a list with the placeholder alone, carrying empty data. The form listens to the activated
// signal, which Qt sends for the user's choice and not for changes made by code, so this does not
// start a filter.
void JenNeurceno(QComboBox* combo)
{
    combo->clear();
    combo->addItem(Neurceno, QString());
    combo->setCurrentIndex(0);
}

// The captions of the lists' own columns, which the dictionary does not know.
void Popisky(TKWQuery& q, std::initializer_list<std::pair<const char*, const char*>> popisky)
{
    // A column missing from the query is passed over, so one caption list may name more than a
    // query returns.
    for (const auto& [pole, popisek] : popisky)
        if (TField* f = q.FindField(QString::fromLatin1(pole)))
            f->SetDisplayLabel(QString::fromUtf8(popisek));
}

} // namespace

// The order matters: queries and data sources are set up first because the pages bind their grids
// to the sources, and the connection made last needs the finished tab widget.
TFormHistObjektu::TFormHistObjektu(QWidget* owner)
    : TKForm(owner, k_mpsHiWiPos), FObjekt(std::make_unique<TKDatObjekt>()),
      FQueUdalost(std::make_unique<TKWQuery>()), FQueHodnoty(std::make_unique<TKWQuery>()),
      FQueHodnotyNahled(std::make_unique<TKWQuery>()), FDsUdalost(std::make_unique<TDataSource>()),
      FDsHodnoty(std::make_unique<TDataSource>()), FDsNahled(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FormHistObjektu"));
    setWindowTitle(QStringLiteral("Historie objektu"));
    resize(860, 580);
    TKSQLConnection* session = DejKSQLConnection();
    // The three queries share the connection, automatic parameters and the order by DATE_OBJES;
    // NastavObjekt relies on that order when it jumps to the last event.
    const auto priprav = [session](TKWQuery& q, const QString& jmeno, const QString& text) {
        q.SetName(jmeno);
        q.SetConnection(session);
        q.SetCommandText(text);
        q.SetOptions(q.Options() | dsoAutoParams);
        q.SetOrder(QStringLiteral("DATE_OBJES"));
        q.SetOrdered(true);
    };
    priprav(*FQueUdalost, QStringLiteral("QueUdalost"), SelectUdalosti());
    FQueUdalost->SetPrimaryKey(QStringLiteral("ID_OBJES"));
    priprav(*FQueHodnoty, QStringLiteral("QueHodnoty"), SelectHodnot());
    priprav(*FQueHodnotyNahled, QStringLiteral("QueHodnotyNahled"), SelectHodnotUdalosti());
    FQueUdalost->OnInitFixFields = [](TKWQuery* q, bool) {
        Popisky(*q, {{"UDALOST", "Událost"}, {"DATE_OBJES", "Čas"}, {"NAZEV_OBJCT", "Uživatel"},
                     {"PREKLAD", "Překlad hodnoty"}});
    };
    FQueHodnoty->OnInitFixFields = [](TKWQuery* q, bool) {
        Popisky(*q, {{"DATE_OBJES", "Datum provedení změny"}, {"NAZEV_OBJCT", "Název pole"},
                     {"NEW_VALUE_OBJEM", "Nová hodnota"}, {"NAZEV_USER", "Uživatel"},
                     {"FIELD_NAME_OBJEM", "Technický název pole"}});
    };
    FQueHodnotyNahled->OnInitFixFields = [](TKWQuery* q, bool) {
        Popisky(*q, {{"NAZEV_OBJCT", "Název pole"}, {"NEW_VALUE_OBJEM", "Nová hodnota"},
                     {"FIELD_NAME_OBJEM", "Technický název pole"}});
    };
    FDsUdalost->SetDataSet(FQueUdalost.get());
    FDsHodnoty->SetDataSet(FQueHodnoty.get());
    FDsNahled->SetDataSet(FQueHodnotyNahled.get());
    FQueUdalost->AfterScroll = [this](TDataSet*) { QueUdalostAfterScroll(); };
    // Opening uses the same handler as scrolling, so the detail is filled for the row the query
    // opens on.
    FQueUdalost->AfterOpen = [this](TDataSet*) { QueUdalostAfterScroll(); };
    FQueHodnoty->AfterScroll = [this](TDataSet*) { QueHodnotyAfterScroll(); };
    // Makes the grids show the translated value while AsString still gives the stored one, which
    // QueHodnotyAfterScroll depends on. The hook is put on the field after each opening, when the
    // field can be found.
    const auto textHodnoty = [this](TDataSet* q) {
        if (TField* f = static_cast<TKWQuery*>(q)->FindField(QStringLiteral("NEW_VALUE_OBJEM")))
            f->OnGetText = [this, q](TField* pole, QString& text, bool) {
                // The same row's field name decides how the value is translated, so it is read
                // from the query the cell belongs to.
                text = Preklad(static_cast<TKWQuery*>(q)->FieldByName(QStringLiteral("FIELD_NAME_OBJEM"))->AsString(),
                               pole->AsString());
            };
    };
    // The translation is hooked up first, then the lists of fields are filled for the opened
    // object, and last the detail of the current row.
    FQueHodnoty->AfterOpen = [this, textHodnoty](TDataSet* q) {
        textHodnoty(q);
        NaplnComboUdaj();
        QueHodnotyAfterScroll();
    };
    FQueHodnotyNahled->AfterOpen = textHodnoty;

    auto* sloupec = new QVBoxLayout(this);
    FNadpis = new QLabel(this);
    FNadpis->setObjectName(QStringLiteral("LbNadpis"));
    QFont tucne = FNadpis->font();
    tucne.setBold(true);
    FNadpis->setFont(tucne);
    sloupec->addWidget(FNadpis);
    FStranky = new QTabWidget(this);
    FStranky->setObjectName(QStringLiteral("KPConHist"));
    FStranky->addTab(VytvorStrankuUdalosti(), QStringLiteral("Události"));
    FStranky->addTab(VytvorStrankuHodnot(), QStringLiteral("Všechny změny hodnot"));
    FStranky->addTab(VytvorStrankuAviz(), QStringLiteral("Přehled avizování"));
    // The tree is read when its page, index 2, comes to the front, so an opening that stays on the
    // other pages does not pay for it.
    connect(FStranky, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 2)
            TbShAviStromRefreshObsahu();
    });
    sloupec->addWidget(FStranky, 1);
    SetZavirejEsc(true);
}

// The queries are closed while the labels and grids their handlers write to still exist; the
// QWidget base deletes those child widgets later, after the members.
TFormHistObjektu::~TFormHistObjektu()
{
    FQueUdalost->Close();
    FQueHodnoty->Close();
    FQueHodnotyNahled->Close();
}

QCheckBox* TFormHistObjektu::Box(const QString& jmeno, const QString& text, QWidget* rodic)
{
    auto* box = new QCheckBox(text, rodic);
    box->setObjectName(jmeno);
    return box;
}

// Builds the filter column, the toolbar with the event grid, and the detail below it. The page has
// no parent here; adding it to the tab widget gives it one.
QWidget* TFormHistObjektu::VytvorStrankuUdalosti()
{
    auto* stranka = new QWidget;
    stranka->setObjectName(QStringLiteral("TbShUdalosti"));
    auto* radek = new QHBoxLayout(stranka);
    auto* volby = new QWidget(stranka);
    volby->setObjectName(QStringLiteral("PanelVolbyUd"));
    volby->setFixedWidth(230);
    auto* filtr = new QVBoxLayout(volby);
    auto* typy = new QGroupBox(QStringLiteral("Typ události"), volby);
    auto* t = new QVBoxLayout(typy);
    // Sets the subordinate boxes 18 pixels to the right, under the type they refine.
    const auto odsazeny = [t](QWidget* w) {
        auto* r = new QHBoxLayout;
        r->addSpacing(18);
        r->addWidget(w);
        t->addLayout(r);
    };
    FHodnota = Box(QStringLiteral("ChBoxHodnota"), QStringLiteral("Změna hodnoty"), typy);
    FBezna = Box(QStringLiteral("ChBoxBezna"), QStringLiteral("běžná"), typy);
    FProces = Box(QStringLiteral("ChBoxProces"), QStringLiteral("procesní vlastnost"), typy);
    FVyjimka = Box(QStringLiteral("ChBoxVyjimka"), QStringLiteral("Výjimka"), typy);
    FPuvodVyjimky = new QComboBox(typy);
    FPuvodVyjimky->setObjectName(QStringLiteral("CBoxVyjimka"));
    // The first item stands for no restriction: FiltrUdalosti goes by the index, so its text does
    // not get into the filter.
    for (const char* p : {"<všechny>", "WB8", "WBC", "MSI", "KSQ", "KDE"})
        FPuvodVyjimky->addItem(QString::fromUtf8(p), QString::fromUtf8(p));
    FAvizo = Box(QStringLiteral("ChBoxAvizo"), QStringLiteral("Avízování"), typy);
    FOdeslane = Box(QStringLiteral("ChBoxOdeslane"), QStringLiteral("odeslaná avíza"), typy);
    FOdezva = Box(QStringLiteral("ChBoxOdezva"), QStringLiteral("odezvy"), typy);
    FDialog = Box(QStringLiteral("ChBoxDialog"), QStringLiteral("Dialog"), typy);
    FDialogBezny = Box(QStringLiteral("ChBoxDialogBezny"), QStringLiteral("běžný"), typy);
    FProhl = Box(QStringLiteral("ChBoxProhl"), QStringLiteral("prohlížeč"), typy);
    FTisk = Box(QStringLiteral("ChBoxTisk"), QStringLiteral("tisk"), typy);
    t->addWidget(FHodnota);
    odsazeny(FBezna);
    odsazeny(FProces);
    t->addWidget(FVyjimka);
    odsazeny(FPuvodVyjimky);
    t->addWidget(FAvizo);
    odsazeny(FOdeslane);
    odsazeny(FOdezva);
    t->addWidget(FDialog);
    odsazeny(FDialogBezny);
    odsazeny(FProhl);
    odsazeny(FTisk);
    filtr->addWidget(typy);
    auto* dalsi = new QFormLayout;
    FAutor = new TKComboUzivatel(volby);
    FAutor->setObjectName(QStringLiteral("ComboAutor"));
    FAutor->SetPovinnyUdaj(false);
    FAutor->SetDatabase(DejKSQLConnection());
    FOd = new TKSpecialDatePicker(volby);
    FOd->setObjectName(QStringLiteral("DateOd"));
    FOd->SetPovolNeurceno(true);
    FDo = new TKSpecialDatePicker(volby);
    FDo->setObjectName(QStringLiteral("DateDo"));
    FDo->SetPovolNeurceno(true);
    dalsi->addRow(QStringLiteral("Uživatel"), FAutor);
    dalsi->addRow(QStringLiteral("Čas od"), FOd);
    dalsi->addRow(QStringLiteral("do"), FDo);
    filtr->addLayout(dalsi);
    auto* upresnit = new QGroupBox(QStringLiteral("Upřesnit"), volby);
    upresnit->setToolTip(QStringLiteral("Upřesnění lze použít pouze když je nastaven filtr pro jeden typ události"));
    auto* u = new QFormLayout(upresnit);
    FExCode = new QComboBox(upresnit);
    FExCode->setObjectName(QStringLiteral("ComboExCode"));
    JenNeurceno(FExCode);
    FEditHodnota = new QLineEdit(upresnit);
    FEditHodnota->setObjectName(QStringLiteral("EditHodnota"));
    FEditRutina = new QLineEdit(upresnit);
    FEditRutina->setObjectName(QStringLiteral("EditRutina"));
    u->addRow(QStringLiteral("Podtyp"), FExCode);
    u->addRow(QStringLiteral("Hodnota"), FEditHodnota);
    u->addRow(QStringLiteral("Rutina"), FEditRutina);
    filtr->addWidget(upresnit);
    filtr->addStretch(1);
    radek->addWidget(volby);

    // The four main types go through ChBoxSpecialClick, which looks for a double click. The
    // clicked signal is used because setChecked does not send it, so presets made by code do not
    // count as clicks.
    for (QCheckBox* box : {FHodnota, FVyjimka, FAvizo, FDialog})
        connect(box, &QCheckBox::clicked, this, [this, box] { ChBoxSpecialClick(box); });
    for (QCheckBox* box : {FBezna, FProces, FOdeslane, FOdezva, FDialogBezny, FProhl, FTisk})
        connect(box, &QCheckBox::clicked, this, [this, box] { OsetriFiltrUdalosti(box); });
    connect(FPuvodVyjimky, &QComboBox::activated, this, [this] { OsetriFiltrUdalosti(FPuvodVyjimky); });
    connect(FExCode, &QComboBox::activated, this, [this] { OsetriFiltrUdalosti(FExCode); });
    // These controls report through callbacks instead of Qt signals; FFiltrUdalostiZapnut keeps a
    // report that comes during a preset from building a half-set filter.
    FAutor->OnClick = [this](QObject* s) { OsetriFiltrUdalosti(s); };
    FOd->OnDateChanged = [this](QObject* s, TDateTime) { OsetriFiltrUdalosti(s); };
    FDo->OnDateChanged = [this](QObject* s, TDateTime) { OsetriFiltrUdalosti(s); };
    // The text is applied when the user presses Enter or leaves the field, so the events are not
    // filtered again at each key.
    connect(FEditHodnota, &QLineEdit::editingFinished, this, [this] { OsetriFiltrUdalosti(FEditHodnota); });
    connect(FEditRutina, &QLineEdit::editingFinished, this, [this] { OsetriFiltrUdalosti(FEditRutina); });

    auto* data = new QWidget(stranka);
    data->setObjectName(QStringLiteral("PanelData"));
    auto* d = new QVBoxLayout(data);
    auto* pruh = new QToolBar(data);
    const TKTBImageList* ikony = ImageListGlobal();
    // Creates an action owned by the form. An image number of -1, or no image list, leaves it
    // without an icon.
    const auto akce = [this, ikony](const QString& jmeno, const QString& text, const QString& hint, QKeySequence klavesa,
                                    int obrazek) {
        auto* a = new QAction(text, this);
        a->setObjectName(jmeno);
        a->setToolTip(hint);
        a->setShortcut(klavesa);
        if (ikony && obrazek >= 0)
            a->setIcon(ikony->Icon(obrazek));
        // Adding the action to the form itself makes its shortcut work wherever the focus is in
        // the window, not just through the toolbar.
        addAction(a);
        return a;
    };
    FActEditace = akce(QStringLiteral("ActEditaceTextu"), QStringLiteral("Editace textu"),
                       QStringLiteral("Editovat komentáře události ") + OtevritProhlizec, QKeySequence(Qt::Key_F2), 18);
    FActStorno = akce(QStringLiteral("ActStornoTextu"), QStringLiteral("Zrušit změny"),
                      QStringLiteral("Zrušit změnu textu události ") + OtevritProhlizec,
                      QKeySequence(Qt::CTRL | Qt::Key_Backspace), 19);
    FActUlozeni = akce(QStringLiteral("ActUlozeniTextu"), QStringLiteral("Uložit změny"),
                       QStringLiteral("Uložit text události ") + OtevritProhlizec, QKeySequence(Qt::CTRL | Qt::Key_S), 20);
    FActZmenitDatum = akce(QStringLiteral("ActZmenitDatum"), QStringLiteral("Změnit datum"),
                           QStringLiteral("Změnit datum začátku platnosti změny"), QKeySequence(), -1);
    connect(FActEditace, &QAction::triggered, this, [this] { ActEditaceTextuExecute(); });
    connect(FActStorno, &QAction::triggered, this, [this] { ActStornoTextuExecute(); });
    connect(FActUlozeni, &QAction::triggered, this, [this] { ActUlozeniTextuExecute(); });
    connect(FActZmenitDatum, &QAction::triggered, this, [this] { ActZmenitDatumExecute(); });
    pruh->addAction(FActEditace);
    pruh->addAction(FActStorno);
    pruh->addAction(FActUlozeni);
    d->addWidget(pruh);
    FGridUdalost = new TKDBGrid(data);
    FGridUdalost->setObjectName(QStringLiteral("KDBGridUdalost"));
    FGridUdalost->SetDataSource(FDsUdalost.get());
    FGridUdalost->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->addWidget(FGridUdalost, 1);
    auto* detail = new QGroupBox(data);
    detail->setObjectName(QStringLiteral("GrBoxUdalosti"));
    auto* g = new QGridLayout(detail);
    FObrazekTypu = new QLabel(detail);
    FObrazekTypu->setObjectName(QStringLiteral("ImageTyp"));
    FObrazekTypu->setFixedSize(32, 32);
    FUdTyp = new QLabel(detail);
    FUdTyp->setObjectName(QStringLiteral("LbUdtypValue"));
    FLbZacatek = new QLabel(QStringLiteral("Zaznamenáno:"), detail);
    FLbZacatek->setObjectName(QStringLiteral("LbUdDatum"));
    FTextDatum = new QLabel(detail);
    FTextDatum->setObjectName(QStringLiteral("LbTextDatum"));
    FLbKonec = new QLabel(QStringLiteral("Konec:"), detail);
    FLbKonec->setObjectName(QStringLiteral("LbKonecUdal"));
    FTextKonec = new QLabel(detail);
    FTextKonec->setObjectName(QStringLiteral("DBTextDatumKonec"));
    FLbHodnota = new QLabel(QStringLiteral("Hodnota:"), detail);
    FLbHodnota->setObjectName(QStringLiteral("LbUdValue"));
    FTextHodnota = new QLabel(detail);
    FTextHodnota->setObjectName(QStringLiteral("DBTextHodnota"));
    FKomentar = new QTextEdit(detail);
    FKomentar->setObjectName(QStringLiteral("KDBRichEditPoznamka"));
    FKomentar->setReadOnly(true);
    FGridNahled = new TKDBGrid(detail);
    FGridNahled->setObjectName(QStringLiteral("KDBGridHodnotyNahled"));
    FGridNahled->SetDataSource(FDsNahled.get());
    // The preview and the comment take turns in the detail; ZobrazDetailUdalosti shows one and
    // hides the other.
    FGridNahled->hide();
    g->addWidget(FObrazekTypu, 0, 0, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("Typ události:"), detail), 0, 1);
    g->addWidget(FUdTyp, 0, 2);
    g->addWidget(FLbZacatek, 1, 1);
    g->addWidget(FTextDatum, 1, 2);
    g->addWidget(FLbKonec, 2, 1);
    g->addWidget(FTextKonec, 2, 2);
    g->addWidget(FLbHodnota, 3, 1);
    g->addWidget(FTextHodnota, 3, 2);
    g->addWidget(new QLabel(QStringLiteral("Komentář"), detail), 4, 1);
    g->addWidget(FKomentar, 5, 0, 1, 3);
    g->addWidget(FGridNahled, 6, 0, 1, 3);
    d->addWidget(detail);
    radek->addWidget(data, 1);
    // Double click or Enter on a row does the same as the edit action, which itself decides
    // between the comment and the date.
    connect(FGridUdalost, &QAbstractItemView::activated, this, [this] { ActEditaceTextuExecute(); });
    // The signal comes only when the label holds a link, and QueUdalostAfterScroll writes one only
    // while a click makes sense.
    connect(FTextHodnota, &QLabel::linkActivated, this, [this] { LabelHodnotaClick(); });
    connect(FTextDatum, &QLabel::linkActivated, this, [this] { ActZmenitDatumExecute(); });
    return stranka;
}

// Builds the filter of the value changes and their grid. Its filter works apart from the events'
// one and has its own flag.
QWidget* TFormHistObjektu::VytvorStrankuHodnot()
{
    auto* stranka = new QWidget;
    stranka->setObjectName(QStringLiteral("TbShHodnoty"));
    auto* radek = new QHBoxLayout(stranka);
    auto* volby = new QWidget(stranka);
    volby->setFixedWidth(230);
    auto* f = new QFormLayout(volby);
    FAutorHodn = new TKComboUzivatel(volby);
    FAutorHodn->setObjectName(QStringLiteral("KComboUzivatelHodn"));
    FAutorHodn->SetPovinnyUdaj(false);
    FAutorHodn->SetDatabase(DejKSQLConnection());
    FOdHodn = new TKSpecialDatePicker(volby);
    FOdHodn->setObjectName(QStringLiteral("DateOdHodn"));
    FOdHodn->SetPovolNeurceno(true);
    FDoHodn = new TKSpecialDatePicker(volby);
    FDoHodn->setObjectName(QStringLiteral("DateDoHodn"));
    FDoHodn->SetPovolNeurceno(true);
    f->addRow(QStringLiteral("Uživatel"), FAutorHodn);
    f->addRow(QStringLiteral("Čas od"), FOdHodn);
    f->addRow(QStringLiteral("do"), FDoHodn);
    auto* udaje = new QGroupBox(QStringLiteral("Údaje"), volby);
    auto* u = new QVBoxLayout(udaje);
    // Three equal lists, joined by "nebo": the user may ask for changes of up to three fields at
    // once.
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            u->addWidget(new QLabel(QStringLiteral("nebo"), udaje));
        FUdaje[i] = new QComboBox(udaje);
        FUdaje[i]->setObjectName(QStringLiteral("KLoCoUdaj%1").arg(i + 1));
        JenNeurceno(FUdaje[i]);
        u->addWidget(FUdaje[i]);
        connect(FUdaje[i], &QComboBox::activated, this, [this] { OsetriFiltrHodnota(); });
    }
    f->addRow(udaje);
    FVycistit = new QPushButton(QStringLiteral("Vyčistit filtr"), volby);
    FVycistit->setObjectName(QStringLiteral("BtnFiltrHodnotyClear"));
    f->addRow(FVycistit);
    connect(FVycistit, &QPushButton::clicked, this, [this] { BtnFiltrHodnotyClearClick(); });
    FAutorHodn->OnClick = [this](QObject*) { OsetriFiltrHodnota(); };
    FOdHodn->OnDateChanged = [this](QObject*, TDateTime) { OsetriFiltrHodnota(); };
    FDoHodn->OnDateChanged = [this](QObject*, TDateTime) { OsetriFiltrHodnota(); };
    radek->addWidget(volby);
    auto* data = new QVBoxLayout;
    FGridHodnoty = new TKDBGrid(stranka);
    FGridHodnoty->setObjectName(QStringLiteral("KDBGridInfo"));
    FGridHodnoty->SetDataSource(FDsHodnoty.get());
    FGridHodnoty->setEditTriggers(QAbstractItemView::NoEditTriggers);
    data->addWidget(FGridHodnoty, 1);
    auto* popis = new QGroupBox(QStringLiteral("Popis změny"), stranka);
    auto* p = new QFormLayout(popis);
    FPrekladHodnoty = new QLabel(popis);
    FPrekladHodnoty->setObjectName(QStringLiteral("LbPrekladHodnoty"));
    p->addRow(QStringLiteral("Nová hodnota:"), FPrekladHodnoty);
    data->addWidget(popis);
    radek->addLayout(data, 1);
    return stranka;
}

// Builds the page without reading anything: the tree stays inactive until
// TbShAviStromRefreshObsahu gives it a connection and an object.
QWidget* TFormHistObjektu::VytvorStrankuAviz()
{
    auto* stranka = new QWidget;
    stranka->setObjectName(QStringLiteral("TbShAviStrom"));
    auto* s = new QVBoxLayout(stranka);
    auto* strom = new TStromAviz(stranka);
    strom->OnZmenaVyberu = [this] { KDBTrViAvizovaniChange(); };
    FStrom = strom;
    FStrom->setObjectName(QStringLiteral("KDBTrViAvizovani"));
    FStrom->SetReadOnly(true);
    FStrom->SetActive(false);
    s->addWidget(FStrom, 1);
    FVarovani = new QLabel(QStringLiteral("Pozor ! Některá avíza, vzniklá dříve, nejsou v této \"stromové kartě\" uvedena ! "
                                          "Jsou ale nadále k dispozici v kartě \"Události\"."),
                           stranka);
    FVarovani->setObjectName(QStringLiteral("StTextWarning"));
    FVarovani->setWordWrap(true);
    // Hidden until the refresh finds that the tree does not hold all notices of the object.
    FVarovani->hide();
    s->addWidget(FVarovani);
    auto* delic = new QSplitter(Qt::Vertical, stranka);
    delic->setObjectName(QStringLiteral("SplitterAviDolni"));
    FTextPrimarni = new QTextEdit(delic);
    FTextPrimarni->setObjectName(QStringLiteral("KRiEdTextPrimarni"));
    FTextPrimarni->setReadOnly(true);
    FTextOdezvy = new QTextEdit(delic);
    FTextOdezvy->setObjectName(QStringLiteral("KRiEdTextOdezvy"));
    FTextOdezvy->setReadOnly(true);
    // The lower text belongs to a reply and appears when a node with a parent is selected.
    FTextOdezvy->hide();
    s->addWidget(delic, 1);
    return stranka;
}

// Puts together the class, for some classes the number, and the name. A class "Smlouva" with
// number "12" and name "Nájem" gives "Smlouva: 12, Nájem"; without a known class the first part is
// left out.
QString TFormHistObjektu::DejNadpis() const
{
    QString nadpis;
    const QString kod = FObjekt->KodTridy();
    if (const TKDatovaTrida* trida = FObjekt->DatovaTrida())
        nadpis = trida->Nazev() + QStringLiteral(": ");
    // Classes starting with OBDO or OBPC are named with their number, those starting with OBDM
    // only when the code goes on: "OBDM" itself has four characters and fails, "OBDM1" has five
    // and passes.
    const bool cislem = kod.startsWith(QLatin1String("OBDO")) || kod.startsWith(QLatin1String("OBPC"))
                        || (kod.size() > 4 && kod.startsWith(QLatin1String("OBDM")));
    if (cislem && !FObjekt->Cislo().isEmpty())
        nadpis += FObjekt->Cislo() + QStringLiteral(", ");
    return nadpis + FObjekt->Nazev();
}

// Binds the form to a copy of the object, so the caller's one need not outlive the call. Null
// clears the copy and closes both main queries.
void TFormHistObjektu::NastavObjekt(const TKDatObjekt* objekt)
{
    if (!objekt) {
        FObjekt->Vymaz();
        FQueUdalost->Close();
        FQueHodnoty->Close();
        return;
    }
    FObjekt->Assign(objekt);
    FNadpis->setText(DejNadpis());
    const TDateTime dnes = FromQDate(QDate::currentDate());
    FOd->SetDate(FObjekt->DejDatVytvoreni());
    FDo->SetDate(dnes);
    FOdHodn->SetDate(FObjekt->DejDatVytvoreni());
    FDoHodn->SetDate(dnes);
    // The parameter and, through NastavTyp, the filter are in place before the query is opened or
    // refreshed.
    FQueUdalost->ParamByName(QStringLiteral("IDObj"))->SetAsLargeInt(IdNaCislo(FObjekt->Id()));
    NastavTyp();
    if (FQueUdalost->Active())
        FQueUdalost->Refresh();
    else
        FQueUdalost->Open();
    // Moves to the end of the DATE_OBJES order; the scroll then fills the detail for that event.
    FQueUdalost->Last();
    // The clearing resets the user and the fields but not the dates, so the range set above gets
    // into the filter built on the next line.
    VycistiFiltrHodnot();
    SestavFiltrHodnot();
    FQueHodnoty->ParamByName(QStringLiteral("IDObj"))->SetAsLargeInt(IdNaCislo(FObjekt->Id()));
    if (FQueHodnoty->Active())
        FQueHodnoty->Refresh();
    else
        FQueHodnoty->Open();
    // Kind 2 starts on the notices. Changing the page loads the tree by its signal, but no signal
    // comes when that page is already in front, hence the direct call; with the tree loaded it
    // returns at once.
    if (FTyp == 2) {
        FStranky->setCurrentIndex(2);
        TbShAviStromRefreshObsahu();
        NastavAviza();
    }
}

// Selects in the tree the notice the form was opened for. Without a notice, without its relation
// or with the tree not loaded, the selection stays as it is.
void TFormHistObjektu::NastavAviza()
{
    if (!FZaznamAviza || FZaznamAviza->IdVazby().isEmpty() || !FStrom->Active())
        return;
    // A reply and a primary notice are looked up by different identifiers, so the kind is passed
    // on to the search.
    const bool odezva = FZaznamAviza->TypAviza() == QLatin1String("ODE");
    const QString id = IdentifikatorAviza(*DejKSQLConnection(), FObjekt->Id(), FZaznamAviza->IdVazby(), odezva);
    if (id.isEmpty())
        return;
    FStrom->SelectNodeById(id);
    // The selected node is compared with the wanted id, because the search may find nothing and
    // leave another node, or none, selected. A primary notice is expanded to show its replies.
    auto* uzel = static_cast<TKTreeNode*>(FStrom->Selected());
    if (!odezva && uzel && uzel->IdObjektu() == id)
        uzel->setExpanded(true);
}

// ---- The event filter ---------------------------------------------------------

void TFormHistObjektu::VycistiFiltrUdalosti()
{
    // Empties the controls without applying the result: the caller has to switch the handlers off
    // before and rebuild the filter after.
    for (QCheckBox* box : {FVyjimka, FDialog, FDialogBezny, FProhl, FTisk, FHodnota, FBezna, FProces, FAvizo, FOdeslane,
                           FOdezva})
        box->setChecked(false);
    FPuvodVyjimky->setCurrentIndex(0);
    FAutor->SetIdUzivatele(QStringLiteral("0"));
    FOd->SetDate(DatumNeurceno);
    FDo->SetDate(DatumNeurceno);
    JenNeurceno(FExCode);
    FEditHodnota->clear();
    FEditRutina->clear();
}

// Presets the filter for the kind of history the form was opened with. An unknown kind leaves
// everything unticked.
void TFormHistObjektu::NastavTyp()
{
    // The handlers are off during the preset, so the filter is built once, from the complete
    // setting, by the call at the end.
    FFiltrUdalostiZapnut = false;
    VycistiFiltrUdalosti();
    switch (FTyp) {
    case 0:
        // Both notice details are ticked while FAvizo itself is not, so they are disabled for now
        // and come ready when the user ticks the type.
        for (QCheckBox* box : {FVyjimka, FDialog, FDialogBezny, FHodnota, FBezna, FProces, FOdeslane, FOdezva})
            box->setChecked(true);
        break;
    case 1:
        // Print dialogs alone: the plain ones and the viewers stay out.
        FDialog->setChecked(true);
        FTisk->setChecked(true);
        break;
    case 2:
        for (QCheckBox* box : {FAvizo, FOdeslane, FOdezva})
            box->setChecked(true);
        break;
    case 3:
        for (QCheckBox* box : {FVyjimka, FDialog, FDialogBezny, FProhl, FTisk})
            box->setChecked(true);
        break;
    case 4:
    case 5:
        FDialog->setChecked(true);
        FDialogBezny->setChecked(true);
        // Kinds 4 and 5 narrow the dialogs to one routine: 4 sets "DUCOB_UPD" and 5 "DPHOB_UPD".
        FEditRutina->setText(FTyp == 4 ? QStringLiteral("DUCOB_UPD") : QStringLiteral("DPHOB_UPD"));
        // The wanted subtype is left as the text of the first item, since the list has not been
        // read yet. The item's data stays empty, so the first filter ignores it; NaplnComboExCode
        // then looks the text up among the real subtypes.
        FExCode->setItemText(0, FTyp == 4 ? QStringLiteral("DUCOB") : QStringLiteral("DPHOB"));
        break;
    default:
        break;
    }
    FFiltrUdalostiZapnut = true;
    OsetriFiltrUdalosti();
}

// Takes a snapshot of the controls. Ticks of disabled boxes are copied as they are, together with
// the state of their main type.
TFiltrUdalosti TFormHistObjektu::FiltrUdalosti() const
{
    TFiltrUdalosti f;
    f.Vyjimka = FVyjimka->isChecked();
    f.PuvodVyjimky = FPuvodVyjimky->currentIndex() > 0 ? FPuvodVyjimky->currentText() : QString();
    f.Dialog = FDialog->isChecked();
    f.DialogBezny = FDialogBezny->isChecked();
    f.DialogProhlizec = FProhl->isChecked();
    f.DialogTisk = FTisk->isChecked();
    f.Hodnota = FHodnota->isChecked();
    f.HodnotaBezna = FBezna->isChecked();
    f.HodnotaProces = FProces->isChecked();
    f.Avizo = FAvizo->isChecked();
    f.AvizoOdeslane = FOdeslane->isChecked();
    f.AvizoOdezva = FOdezva->isChecked();
    f.IdUzivatele = FAutor->IdUzivatele();
    f.Od = Den(FOd);
    f.Do = Den(FDo);
    f.Podtyp = Vybrany(FExCode);
    f.HodnotaUdalosti = FEditHodnota->text();
    f.Rutina = FEditRutina->text();
    return f;
}

// Common end of all changes in the event filter. The filter text is rebuilt before the subtypes
// are read, because NaplnComboExCode limits its own query by it. A null sender means a preset from
// code.
void TFormHistObjektu::OsetriFiltrUdalosti(QObject* sender)
{
    if (!FFiltrUdalostiZapnut)
        return;
    NastavPovoleni();
    SestavFiltrUdalosti();
    // The subtypes are offered for a single type. When the subtype itself was chosen, the list is
    // left alone: read again under the new filter it would shrink to that one subtype.
    if (FiltrUdalosti().PocetTypu() == 1 && sender != FExCode)
        NaplnComboExCode();
}

// The details can be changed only under a ticked main type; disabling keeps their ticks, so they
// come back with the type.
void TFormHistObjektu::NastavPovoleni()
{
    FPuvodVyjimky->setEnabled(FVyjimka->isChecked());
    for (QCheckBox* box : {FBezna, FProces})
        box->setEnabled(FHodnota->isChecked());
    for (QCheckBox* box : {FOdeslane, FOdezva})
        box->setEnabled(FAvizo->isChecked());
    for (QCheckBox* box : {FDialogBezny, FProhl, FTisk})
        box->setEnabled(FDialog->isChecked());
    // The value page keeps the range it was bound with.
    const bool jeden = FiltrUdalosti().PocetTypu() == 1;
    // Subtype, value and routine refine a single type. With more types the two texts become
    // read-only but keep their content.
    FExCode->setEnabled(jeden);
    FEditHodnota->setReadOnly(!jeden);
    FEditRutina->setReadOnly(!jeden);
    // With one type the value is a link and needs rich text; otherwise plain text makes a stored
    // "<b>" show as written.
    FTextHodnota->setTextFormat(jeden ? Qt::RichText : Qt::PlainText);
    FTextHodnota->setCursor(jeden ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The link in the value label depends on the number of types, so the current row is written
    // again even though it has not moved.
    QueUdalostAfterScroll();
}

void TFormHistObjektu::SestavFiltrUdalosti()
{
    const QString filtr = ::SestavFiltrUdalosti(FiltrUdalosti());
    FQueUdalost->SetFilter(filtr);
    // Filtering is switched on here whatever the text is; the value page switches it by whether
    // its text is empty.
    FQueUdalost->SetFilteredValue(true);
}

// Fills the subtype list with the distinct EXCODE_OBJES values of the object's events that pass
// the current filter, and keeps the choice when it is still among them.
void TFormHistObjektu::NaplnComboExCode()
{
    // The choice and the first item must be read before the list is emptied, which also restores
    // the placeholder; a preset therefore works once.
    const QString vybrany = Vybrany(FExCode);
    const QString prvni = FExCode->itemText(0);
    JenNeurceno(FExCode);
    TKWQuery combo;
    try {
        combo.SetConnection(DejKSQLConnection());
        combo.SetOptions(combo.Options() | dsoAutoParams);
        combo.SetCommandText(SelectRuznych(QStringLiteral("EXCODE_OBJES"), SelectUdalosti(), FQueUdalost->Filter()));
        combo.ParamByName(QStringLiteral("IDObj"))->SetAsLargeInt(IdNaCislo(FObjekt->Id()));
        combo.Open();
        for (combo.First(); !combo.Eof(); combo.Next())
            FExCode->addItem(combo.Fields()[0]->AsString(), combo.Fields()[0]->AsString());
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnComboExCode"));
    }
    combo.Close();
    // A preset subtype the list does not hold falls back to "<neurčeno>".
    const int i = FExCode->findData(prvni != Neurceno ? prvni : vybrany);
    // A missing subtype is found at -1 and an empty choice at the placeholder, index 0; both end
    // on the placeholder.
    FExCode->setCurrentIndex(i > 0 ? i : 0);
    // An ordinary choice is in the filter already, a preset is not. For kind 4, "DUCOB" found at
    // index 1 gets its data read now, so the filter must be built once more.
    if (i > 0 && prvni != Neurceno)
        SestavFiltrUdalosti();
}

// Two clicks on the same box within the system's double click time leave that type alone. At 400
// ms, clicks 250 ms apart count as a double click, and clicks 600 ms apart as two separate ones.
void TFormHistObjektu::ChBoxSpecialClick(QCheckBox* box)
{
    const int dvojklik = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    if (FPosledniBox == box && FCasKliku.isValid() && FCasKliku.elapsed() <= dvojklik) {
        ZvolJenTyp(box);
    } else {
        // A slow click or another box starts the measuring afresh.
        FPosledniBox = box;
        FCasKliku.start();
    }
    OsetriFiltrUdalosti(box);
}

void TFormHistObjektu::ZvolJenTyp(QCheckBox* box)
{
    // Each box is set by comparison, so the chosen one ends ticked although the second click has
    // just turned it over.
    for (QCheckBox* typ : {FVyjimka, FDialog, FHodnota, FAvizo})
        typ->setChecked(typ == box);
    // Forgetting the box makes a quick third click the first of a new pair.
    FPosledniBox = nullptr;
}

// Takes the value of the current event into the filter. The check is needed because more types or
// no event leave nothing to refine.
void TFormHistObjektu::LabelHodnotaClick()
{
    if (FiltrUdalosti().PocetTypu() != 1 || FQueUdalost->IsEmpty())
        return;
    // The stored value is used, not the translation shown in the label, since the filter works
    // with the stored one. Setting the text by code does not finish an editing, so the filter has
    // to be called directly.
    FEditHodnota->setText(Pole(QStringLiteral("VALUE_OBJES")));
    OsetriFiltrUdalosti(FEditHodnota);
}

// ---- The current event --------------------------------------------------------

QString TFormHistObjektu::Pole(const QString& jmeno) const
{
    // A closed query, an empty result and an unknown column all give an empty string, so the
    // callers compare codes without checking first.
    if (!FQueUdalost->Active() || FQueUdalost->IsEmpty())
        return QString();
    const TField* f = FQueUdalost->FindField(jmeno);
    return f ? f->AsString() : QString();
}

// Type D from the subsystem VIW: the events whose comment may be edited.
bool TFormHistObjektu::JeUdalostProhlizece() const
{
    return Pole(QStringLiteral("TYPE_OBJES")) == QLatin1String("D") && Pole(QStringLiteral("SUBSYS_OBJES")) == QLatin1String("VIW");
}

// Writes the detail of the current event. NastavPovoleni calls it as well, possibly before the
// first opening, so a closed query is simply left.
void TFormHistObjektu::QueUdalostAfterScroll()
{
    if (!FQueUdalost->Active())
        return;
    const QString typ = Pole(QStringLiteral("TYPE_OBJES"));
    const QString subsys = Pole(QStringLiteral("SUBSYS_OBJES"));
    FUdTyp->setText(NazevTypuUdalosti(typ));
    FLbHodnota->setText(typ == QLatin1String("A") ? QStringLiteral("Adresát avíza") : QStringLiteral("Hodnota:"));
    const TField* datum = FQueUdalost->IsEmpty() ? nullptr : FQueUdalost->FindField(QStringLiteral("DATE_OBJES"));
    const QString textDatumu = datum ? datum->DisplayText() : QString();
    // The date becomes a link only when the start of this event may be changed; the link opens the
    // date dialog.
    FTextDatum->setText(PovolEditDatStart() ? QStringLiteral("<a href=\"#\" style=\"color:teal\">%1</a>").arg(textDatumu.toHtmlEscaped())
                                            : textDatumu);
    // For the subsystem DLG the value is the code of the pressed button and is turned into its
    // caption; other events show the translation the query brings.
    const QString hodnota = subsys == QLatin1String("DLG")
                                ? QStringLiteral("Uživatel stiskl tlačítko %1").arg(TextTlacitka(Pole(QStringLiteral("VALUE_OBJES"))))
                                : Pole(QStringLiteral("PREKLAD"));
    // The value is escaped inside the link, so characters such as "<" in it do not break the
    // markup.
    FTextHodnota->setText(FiltrUdalosti().PocetTypu() == 1
                              ? QStringLiteral("<a href=\"#\" style=\"color:purple\">%1</a>").arg(hodnota.toHtmlEscaped())
                              : hodnota);
    // During editing the text belongs to the user: a refresh that ends here must not overwrite it
    // with the stored comment.
    if (!FEdituje)
        FKomentar->setPlainText(Pole(QStringLiteral("MESSAGE_OBJES")));
    RefrEnabAkce();
    ZobrazDetailUdalosti();
    const int ikona = DejIndexIkony(typ, subsys, Pole(QStringLiteral("EXCODE_OBJES")));
    const TKTBImageList* ikony = ImageListGlobal();
    // A negative index means no picture for this event, and the one of the previous row has to go.
    if (ikony && ikona >= 0)
        FObrazekTypu->setPixmap(ikony->Icon(ikona).pixmap(32, 32));
    else
        FObrazekTypu->clear();
}

// Names the two times by the kind of event and decides between the comment and the preview of
// changed values.
void TFormHistObjektu::ZobrazDetailUdalosti()
{
    const QString typ = Pole(QStringLiteral("TYPE_OBJES"));
    const QString subsys = Pole(QStringLiteral("SUBSYS_OBJES"));
    const QString podtyp = Pole(QStringLiteral("EXCODE_OBJES"));
    QString zacatek = QStringLiteral("Začátek:");
    QString konec = QStringLiteral("Konec:");
    bool skonceno = true;
    // The order of the branches counts: value changes and viewer openings show the second time
    // even when it is missing or equal to the first, because the comparison below is not reached
    // for them.
    if (typ == QLatin1String("V")) {
        zacatek = QStringLiteral("Platí od:");
        konec = QStringLiteral("Editováno:");
    } else if (typ == QLatin1String("D") && subsys == QLatin1String("VIW") && podtyp == QLatin1String("OPEN")) {
        zacatek = QStringLiteral("Otevření:");
        konec = QStringLiteral("Zavření:");
    } else if (Pole(QStringLiteral("DATE_OBJES")) == Pole(QStringLiteral("DT_END_OBJES"))
               || Pole(QStringLiteral("DT_END_OBJES")).isEmpty()) {
        // One moment and no duration: a start of 10:00 with an end of 10:00 or none gives
        // "Zaznamenáno:" alone, while an end of 10:05 keeps "Začátek:" and "Konec:".
        zacatek = QStringLiteral("Zaznamenáno:");
        skonceno = false;
    }
    FLbZacatek->setText(zacatek);
    FLbKonec->setText(konec);
    FLbKonec->setVisible(skonceno);
    FTextKonec->setVisible(skonceno);
    const TField* kon = FQueUdalost->IsEmpty() ? nullptr : FQueUdalost->FindField(QStringLiteral("DT_END_OBJES"));
    FTextKonec->setText(kon ? kon->DisplayText() : QString());
    const bool hodnota = podtyp != QLatin1String("OPEN");
    FLbHodnota->setVisible(hodnota);
    FTextHodnota->setVisible(hodnota);
    // An event of the subsystem VAL may cover several fields, so its changes are listed in a grid,
    // narrowed by both the object and the event.
    if (subsys == QLatin1String("VAL")) {
        FQueHodnotyNahled->ParamByName(QStringLiteral("IDObj"))->SetAsLargeInt(IdNaCislo(FObjekt->Id()));
        FQueHodnotyNahled->ParamByName(QStringLiteral("IdObjes"))->SetAsLargeInt(Pole(QStringLiteral("ID_OBJES")).toLongLong());
        if (FQueHodnotyNahled->Active())
            FQueHodnotyNahled->Refresh();
        else
            FQueHodnotyNahled->Open();
        FGridNahled->show();
        FKomentar->hide();
    } else {
        // Closing the preview drops the rows of the previous event together with the hidden grid.
        FQueHodnotyNahled->Close();
        FGridNahled->hide();
        FKomentar->show();
    }
}

// The start may be moved for classes that allow it, on a value change of the subsystem VAL and not
// while a comment is edited. An error in finding out is reported and means no.
bool TFormHistObjektu::PovolEditDatStart() const
{
    try {
        return LzeMenitZacatek(FObjekt->KodTridy()) && !FEdituje && Pole(QStringLiteral("TYPE_OBJES")) == QLatin1String("V")
               && Pole(QStringLiteral("SUBSYS_OBJES")) == QLatin1String("VAL");
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("PovolEditDatStart"));
    }
    return false;
}

// Sets the actions by the current event and the editing state; it has to run after every change of
// either.
void TFormHistObjektu::RefrEnabAkce()
{
    const bool prohlizec = JeUdalostProhlizece();
    const bool datum = PovolEditDatStart();
    // One action serves both purposes. They cannot meet on one event, since a viewer event is of
    // type D and a movable start needs type V.
    FActEditace->setEnabled(!FEdituje && (prohlizec || datum));
    FActStorno->setEnabled(prohlizec && FEdituje);
    FActUlozeni->setEnabled(prohlizec && FEdituje);
    FActZmenitDatum->setEnabled(datum);
    // The tooltips follow the purpose the edit action has for this event.
    if (datum) {
        FTextDatum->setToolTip(FActZmenitDatum->toolTip());
        FActEditace->setToolTip(FActZmenitDatum->toolTip());
    } else {
        FTextDatum->setToolTip(QString());
        FActEditace->setToolTip(prohlizec ? QStringLiteral("Editovat komentáře události ") + OtevritProhlizec
                                          : QStringLiteral("Editovat záznam"));
    }
}

// ---- Comments and dates -------------------------------------------------------

void TFormHistObjektu::ActEditaceTextuExecute()
{
    // A viewer event opens its comment for writing; an event with a movable start gets the date
    // dialog instead.
    if (!FEdituje && JeUdalostProhlizece()) {
        FEdituje = true;
        FKomentar->setReadOnly(false);
        // The grid is locked so that the current event cannot change under the text: the saving
        // takes the id from the current row.
        FGridUdalost->setEnabled(false);
        FKomentar->setFocus();
    } else if (PovolEditDatStart()) {
        ActZmenitDatumExecute();
    }
    RefrEnabAkce();
}

// Ends the editing and shows the stored comment. It serves as the end of a successful save too,
// when the refreshed query already holds the new text.
void TFormHistObjektu::ActStornoTextuExecute()
{
    FEdituje = false;
    FKomentar->setReadOnly(true);
    FGridUdalost->setEnabled(true);
    FKomentar->setPlainText(Pole(QStringLiteral("MESSAGE_OBJES")));
    RefrEnabAkce();
}

void TFormHistObjektu::ActUlozeniTextuExecute()
{
    if (!FEdituje)
        return;
    try {
        UlozKomentarUdalosti(*DejKSQLConnection(), Pole(QStringLiteral("ID_OBJES")).toLongLong(), FKomentar->toPlainText());
        // The refresh runs with FEdituje still set, so the scroll handler leaves the written text
        // in place.
        FQueUdalost->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActUlozeniTextuExecute"));
        // After a failure the editing goes on with the user's text intact; LzeZavrit recognises
        // the failed save by FEdituje.
        return;
    }
    ActStornoTextuExecute();
}

void TFormHistObjektu::ActZmenitDatumExecute()
{
    // The action is reached from the link and from the edit action as well, so the permission is
    // checked again here.
    if (!PovolEditDatStart())
        return;
    TFormDialogDatum dialog(this);
    dialog.SetHelpKeyword(QStringLiteral("FUN_HistorieObjektu_H"));
    dialog.SetSCasem(true);
    const TField* zacatek = FQueUdalost->FieldByName(QStringLiteral("DATE_OBJES"));
    const TField* konec = FQueUdalost->FieldByName(QStringLiteral("DT_END_OBJES"));
    // The start may not pass the end, or the present start when there is no end: from 3 March
    // without an end it can only go back, with an end on 5 March it can move up to that day.
    dialog.SetMaxDatum(FromQDateTime((konec->IsNull() ? zacatek : konec)->AsDateTime()));
    dialog.SetDatum(FromQDateTime(zacatek->AsDateTime()));
    if (!dialog.Execute())
        return;
    try {
        ZmenZacatekPlatnosti(*DejKSQLConnection(), Pole(QStringLiteral("ID_OBJES")).toLongLong(),
                             ToQDateTime(dialog.GetDatum()));
        // The events are read again, so the moved one takes its new place in the order by date.
        FQueUdalost->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("ActZmenitDatumExecute"));
    }
}

// Asks about an unfinished comment; without one the form may close at once.
bool TFormHistObjektu::LzeZavrit()
{
    if (!FEdituje)
        return true;
    const QString otazka = QStringLiteral("Editujete komentář k události \"") + Pole(QStringLiteral("UDALOST"))
                           + QStringLiteral("\".\r\nChcete změny uložit?");
    switch (TDbZakl::Current().DotazAnoNeStorno(otazka)) {
    // Yes closes the form only when the save succeeded: a failed one leaves FEdituje set and the
    // form open.
    case 6: ActUlozeniTextuExecute(); return !FEdituje;
    case 7: ActStornoTextuExecute(); return true;
    // Cancel, or any other answer, keeps the form open and the editing untouched.
    default: return false;
    }
}

// When LzeZavrit refuses, the result is dropped and the form stays as it was.
void TFormHistObjektu::done(int result)
{
    if (LzeZavrit())
        TKForm::done(result);
}

// ---- The value page -----------------------------------------------------------

TFiltrHodnot TFormHistObjektu::FiltrHodnot() const
{
    TFiltrHodnot f;
    f.IdUzivatele = FAutorHodn->IdUzivatele();
    f.Od = Den(FOdHodn);
    f.Do = Den(FDoHodn);
    // The list gets three entries each time, with empty strings for the unused fields.
    for (QComboBox* udaj : FUdaje)
        f.Udaje << Vybrany(udaj);
    return f;
}

// Resets the user and the fields but leaves the dates: NastavObjekt sets them itself before this
// call, and the clear button empties them after it.
void TFormHistObjektu::VycistiFiltrHodnot()
{
    FFiltrHodnotZapnut = false;
    FAutorHodn->SetIdUzivatele(QStringLiteral("0"));
    for (QComboBox* udaj : FUdaje)
        JenNeurceno(udaj);
    FFiltrHodnotZapnut = true;
}

// An empty text turns the filtering off and disables the clear button, as there is nothing to
// clear.
void TFormHistObjektu::SestavFiltrHodnot()
{
    const QString filtr = ::SestavFiltrHodnot(FiltrHodnot());
    FQueHodnoty->SetFilter(filtr);
    FQueHodnoty->SetFilteredValue(!filtr.isEmpty());
    FVycistit->setEnabled(!filtr.isEmpty());
}

void TFormHistObjektu::OsetriFiltrHodnota()
{
    if (!FFiltrHodnotZapnut)
        return;
    SestavFiltrHodnot();
    // The lists are read again only when no field is chosen. With field A chosen the filter would
    // let through A alone, and the other two lists would have nothing to add after "nebo".
    if (std::all_of(std::begin(FUdaje), std::end(FUdaje), [](const QComboBox* c) { return c->currentIndex() <= 0; }))
        NaplnComboUdaj();
}

void TFormHistObjektu::BtnFiltrHodnotyClearClick()
{
    VycistiFiltrHodnot();
    // The range has to be emptied here, as the common clearing does not touch it; the last call
    // then applies the whole state.
    FOdHodn->SetDate(DatumNeurceno);
    FDoHodn->SetDate(DatumNeurceno);
    OsetriFiltrHodnota();
}

// Fills all three lists with the distinct fields changed under the current filter and puts the
// previous choices back.
void TFormHistObjektu::NaplnComboUdaj()
{
    QStringList vybrane;
    for (QComboBox* udaj : FUdaje) {
        // The choices are collected before the query runs, so all three are at hand even when it
        // fails.
        vybrane << Vybrany(udaj);
        JenNeurceno(udaj);
    }
    TKWQuery combo;
    try {
        combo.SetConnection(DejKSQLConnection());
        combo.SetOptions(combo.Options() | dsoAutoParams);
        combo.SetCommandText(SelectRuznych(QStringLiteral("FIELD_NAME_OBJEM"), SelectHodnot(), FQueHodnoty->Filtered() ? FQueHodnoty->Filter() : QString()));
        combo.ParamByName(QStringLiteral("IDObj"))->SetAsLargeInt(IdNaCislo(FObjekt->Id()));
        combo.Open();
        TKDatovySlovnik* slovnik = DejDatovySlovnik(DejKSQLConnection());
        for (combo.First(); !combo.Eof(); combo.Next()) {
            const QString jmeno = combo.Fields()[0]->AsString();
            // Without the dictionary, without the field in it or with an empty label, the
            // technical name is shown. It is the item's data in every case, because the filter
            // needs the name and not the label.
            const TWbField* wb = slovnik ? slovnik->DejField(jmeno) : nullptr;
            for (QComboBox* udaj : FUdaje)
                udaj->addItem(wb && !wb->Label.isEmpty() ? wb->Label : jmeno, jmeno);
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("NaplnComboUdaj"));
    }
    combo.Close();
    // A field no longer offered is found at -1 and falls to the placeholder at 0; an empty choice
    // matches the placeholder's empty data.
    for (int i = 0; i < 3; ++i)
        FUdaje[i]->setCurrentIndex(std::max(0, FUdaje[i]->findData(vybrane[i])));
}

// Runs for the cells of two grids as they are drawn, where a message for each failing one could
// not be borne.
QString TFormHistObjektu::Preklad(const QString& pole, const QString& hodnota) const
{
    TKSQLConnection* session = DejKSQLConnection();
    // A failing translation shows the stored text, never a dialog.
    try {
        return TextZmenyHodnoty(*session, pole, hodnota);
    } catch (std::exception&) {
        return hodnota;
    }
}

void TFormHistObjektu::QueHodnotyAfterScroll()
{
    // With no row the text of the previous change must not stay.
    if (!FQueHodnoty->Active() || FQueHodnoty->IsEmpty()) {
        FPrekladHodnoty->clear();
        return;
    }
    const QString pole = FQueHodnoty->FieldByName(QStringLiteral("FIELD_NAME_OBJEM"))->AsString();
    const QString hodnota = FQueHodnoty->FieldByName(QStringLiteral("NEW_VALUE_OBJEM"))->AsString();
    QString text = Preklad(pole, hodnota);
    TKDatovySlovnik* slovnik = DejDatovySlovnik(DejKSQLConnection());
    const TWbField* wb = slovnik ? slovnik->DejField(pole) : nullptr;
    // The second attempt is made only when the first returned the stored value unchanged and the
    // dictionary knows the field; its column type then selects the command. An empty command means
    // there is nothing to ask.
    const QString prikaz = wb && text == hodnota ? SqlPrekladuHodnoty(wb->TypSloupce, pole, hodnota) : QString();
    if (!prikaz.isEmpty()) {
        TKWQuery pom;
        try {
            pom.SetConnection(DejKSQLConnection());
            pom.SetCommandText(prikaz);
            pom.Open();
            // When the query finds no row or fails, text still holds the stored value and that is
            // shown.
            if (!pom.IsEmpty()) {
                // A text comes back as a memo, whose display is only its kind.
                const TField* f = pom.Fields()[0];
                const bool memo = f->DataType() == TFieldType::ftMemo || f->DataType() == TFieldType::ftWideMemo;
                text = memo ? f->AsString() : f->DisplayText();
            }
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QStringLiteral("QueHodnotyAfterScroll"));
        }
        pom.Close();
    }
    FPrekladHodnoty->setText(text);
}

// ---- The notice tree ------------------------------------------------------------

void TFormHistObjektu::TbShAviStromRefreshObsahu()
{
    // An active tree is not read twice, so this may be called from the page change as well as from
    // NastavObjekt.
    if (FStrom->Active() || FObjekt->Id().isEmpty())
        return;
    TKSQLConnection* session = DejKSQLConnection();
    try {
        FStrom->SetDataBase(session);
        FStrom->SetImages(ImageListGlobal());
        FStrom->SetTypStromu(TKTreeNumStr::Retezcovy);
        // Tells the tree which columns of Q_tree_aviza carry the parent, the node, the caption and
        // the rest; all of it has to be set before the tree is activated.
        TNastaveni n;
        n.NazevOtec = QStringLiteral("OTEC_AVIZA");
        n.NazevSyn = QStringLiteral("SYN_AVIZA");
        n.NazevNadpis = QStringLiteral("NAZEV_AVIZA");
        n.NazevTyp = QStringLiteral("TYP_AVIZA");
        n.NazevID = QStringLiteral("ID_OBJES_AVIZA");
        n.NazevJeSlozka = QStringLiteral("SLOZKA_AVIZA");
        n.NazevPoradi = QStringLiteral("PORADI_AVIZA");
        FStrom->SetNastaveni(n);
        // The object's own id is the root, so its primary notices form the top level of the tree.
        FStrom->SetKorenID(FObjekt->Id());
        // The tree's rows are read apart from the session, so the object
        // narrows them by a condition, not a session variable.
        FStrom->SetFiltr(QStringLiteral("ID_OBJCT_AVIZA = ") + QString::number(IdNaCislo(FObjekt->Id())));
        FStrom->SetTableName(QStringLiteral("Q_tree_aviza"));
        FStrom->SetActive(true);
        // A true answer hides the warning: the question is whether the tree holds the object's
        // notices.
        FVarovani->setVisible(!session->DejSQLBool(SqlAvizaVeStromu(), true,
                                                   {SQLArgId(QStringLiteral("IdObjct"), FObjekt->Id())}));
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("TbShAviStromRefreshObsahu"));
    }
}

// Shows the text of the selected notice, and for a reply also the notice it answers.
void TFormHistObjektu::KDBTrViAvizovaniChange()
{
    auto* uzel = static_cast<TKTreeNode*>(FStrom->Selected());
    if (!FStrom->Active() || !uzel || uzel->IdObjektu().isEmpty())
        return;
    TKSQLConnection* session = DejKSQLConnection();
    // Reads one text by the identifier of a node within the current object.
    const auto text = [&](const QString& id) {
        return session->DejSQLStr(SqlTextAvizaStromu(), QString(),
                                  {SQLArgId(QStringLiteral("IdObjct"), FObjekt->Id()),
                                   SQLArgText(QStringLiteral("sIdentifikator"), id)});
    };
    auto* rodic = static_cast<TKTreeNode*>(uzel->Parent());
    // A node with a parent is a reply. With reply B under notice A, the lower text shows B and the
    // upper one A; with A selected the lower one is hidden.
    TKTreeNode* primarni = rodic ? rodic : uzel;
    try {
        if (rodic) {
            FTextOdezvy->show();
            FTextOdezvy->setPlainText(text(uzel->IdObjektu()));
        } else {
            FTextOdezvy->clear();
            FTextOdezvy->hide();
        }
        // The upper text is read only when the primary notice changes, so moving among replies of
        // one notice costs a single query each.
        if (primarni->IdObjektu() != FPosledniPrimarni) {
            FPosledniPrimarni = primarni->IdObjektu();
            FTextPrimarni->setPlainText(text(FPosledniPrimarni));
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KDBTrViAvizovaniChange"));
    }
}

// The kind and the notice go in before the object, because NastavObjekt reads both at once. The
// notice may be null, and the form lives just for the modal run.
void ZobrazHistoriiObjektu(QWidget* rodic, const TKDatObjekt& objekt, int typ, const TKAppVazbaAVI* avizo)
{
    TFormHistObjektu okno(rodic);
    okno.SetTyp(typ);
    okno.SetAvizo(avizo);
    okno.NastavObjekt(&objekt);
    TKModalRunner::Current().Spust(okno);
}

void ZobrazHistoriiObjektu(const QString& idObjektu, QWidget* rodic, int typ)
{
    TKDatObjekt objekt;
    // Nothing is opened when the object cannot be established from its id.
    if (objekt.Stabilizuj(idObjektu))
        ZobrazHistoriiObjektu(rodic, objekt, typ, nullptr);
}
