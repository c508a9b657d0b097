/*
 * Shows the rows of one job in a grid with a detail panel beside it, and runs the commands that
 * add, edit and delete them. SetAktObj gives the frame its job: it sets the job's id on the rows
 * query and opens it, after which the grid and the detail controls read through the one source
 * FDsObsah. Commands start in toolbar or popup actions, check MaZakazku and then act on the query.
 * State changes of the query come back through OnStateChange to RefrEnabAkce, which decides what
 * is enabled.
 */
#include "app/orders/FramObsahZakazky.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/framework/KSQLArgs.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/queries/TKWQueryObsahZakazka.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/KComboCiselnik.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

// Works as a filter at each opening of the query: a column that the grid knows but this list lacks
// is hidden.
const QStringList TFrameObsahZakazky::Sloupce = {
    QStringLiteral("NAZEV_DOKOV"),     QStringLiteral("UCEL_DODAVKY_DOKOV"), QStringLiteral("MNOZ_DL_DOKOV"),
    QStringLiteral("ID_PRODU_DOKOV"),  QStringLiteral("ID_DOLIS_DOKOV"),     QStringLiteral("ID_CENIK_SMLOU_DOKOV"),
    QStringLiteral("MER_JED_DOKOV")};

TFrameObsahZakazky::TFrameObsahZakazky(QWidget* owner)
    : QWidget(owner), FObjekt(std::make_unique<TKDatObjekt>()), FQuery(std::make_unique<TKWQueryObsahZakazka>()),
      FDsObsah(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameObsahZakazky"));
    FQuery->setObjectName(QStringLiteral("QueObsahZak"));
    FQuery->SetConnection(DejKSQLConnection());
    FDsObsah->SetDataSet(FQuery.get());
    // The handler uses FGrid, which is created further down, so the query must not be opened
    // before the grid exists.
    FQuery->AfterOpen = [this](TDataSet*) {
        // Only the row's own columns, in their order.
        for (const QString& sloupec : FGrid->VsechnySloupce())
            FGrid->SetColumnVisible(sloupec, Sloupce.contains(sloupec));
        RefrEnabAkce();
    };
    FDsObsah->OnStateChange = [this](TDataSource*) { RefrEnabAkce(); };

    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    FToolBar = new QToolBar(this);
    FToolBar->setObjectName(QStringLiteral("ToolBarObsah"));
    rozvrh->addWidget(FToolBar);
    auto* telo = new QHBoxLayout;
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("DBGridObsahDokl"));
    FGrid->SetDataSource(FDsObsah.get());
    telo->addWidget(FGrid, 1);
    FPanelDetail = new QWidget(this);
    FPanelDetail->setObjectName(QStringLiteral("PanelDetail"));
    auto* detail = new QFormLayout(FPanelDetail);
    auto* ucel = new TKDBComboCiselnik(FPanelDetail);
    ucel->setObjectName(QStringLiteral("DBComboUcel"));
    ucel->SetJmenoCiselniku(QStringLiteral("TUDORE"));
    ucel->SetDataSource(FDsObsah.get());
    ucel->SetDataField(QStringLiteral("UCEL_DODAVKY_DOKOV"));
    ucel->Loaded();
    detail->addRow(QStringLiteral("Účel dodávky"), ucel);
    // The field name serves twice, as the data field and as the tail of the object name, for
    // example DBEditNAZEV_DOKOV. The captions hold accented letters and therefore go through
    // fromUtf8.
    for (const auto& [popis, pole] : {std::pair{"Název", "NAZEV_DOKOV"}, std::pair{"Množství", "MNOZ_DL_DOKOV"}}) {
        auto* edit = new TKDBEdit(FPanelDetail);
        edit->setObjectName(QStringLiteral("DBEdit") + QLatin1String(pole));
        edit->SetDataSource(FDsObsah.get());
        edit->SetDataField(QLatin1String(pole));
        detail->addRow(QString::fromUtf8(popis), edit);
    }
    FPanelDetail->setMinimumWidth(240);
    telo->addWidget(FPanelDetail);
    rozvrh->addLayout(telo, 1);
    VytvorAkce();
    RefrEnabAkce();
}

TFrameObsahZakazky::~TFrameObsahZakazky()
{
    // Both handlers are removed first, because closing the query changes its state and would
    // otherwise run RefrEnabAkce on a frame that is being destroyed.
    FQuery->AfterOpen = nullptr;
    FDsObsah->OnStateChange = nullptr;
    FQuery->Close();
}

// Builds one action owned by the frame. The handler is a member function without arguments, so the
// checked flag that triggered carries is dropped and a checkable action's handler has to ask the
// action itself.
QAction* TFrameObsahZakazky::Akce(const char* jmeno, const QString& titulek, const QString& napoveda,
                                  void (TFrameObsahZakazky::*obsluha)())
{
    auto* akce = new QAction(titulek, this);
    akce->setObjectName(QLatin1String(jmeno));
    akce->setToolTip(napoveda);
    connect(akce, &QAction::triggered, this, [this, obsluha] { (this->*obsluha)(); });
    return akce;
}

void TFrameObsahZakazky::VytvorAkce()
{
    FActInsert = Akce("KActQueInsert", QStringLiteral("Nový řádek"), QStringLiteral("Vložit nový řádek zakázky"),
                      &TFrameObsahZakazky::KActQueInsertExecute);
    FActInsProd = Akce("KActQueInsProd", QStringLiteral("Nový řádek volbou produktu"),
                       QStringLiteral("Vložit nový řádek zakázky volbou ze seznamu"),
                       &TFrameObsahZakazky::KActQueInsProdExecute);
    FActEdit = Akce("KActQueEdit", QStringLiteral("Editace řádku"), QStringLiteral("Editovat řádek zakázky"),
                    &TFrameObsahZakazky::KActQueEditExecute);
    FActEdit->setShortcut(QKeySequence(Qt::Key_F2));
    FActEdit->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    FActDelete = Akce("KActQueDelete", QStringLiteral("Smazání řádku"), QStringLiteral("Smazat řádek zakázky"),
                      &TFrameObsahZakazky::KActQueDeleteExecute);
    FItemDetail = Akce("KXItemPanelDetailVisible", QStringLiteral("Rychlý náhled"), QString(),
                       &TFrameObsahZakazky::KXItemPanelDetailVisibleClick);
    FItemDetail->setCheckable(true);
    FItemDetail->setChecked(true);
    FItemNahled = new QAction(QStringLiteral("Náhled na řádek"), this);
    FItemNahled->setObjectName(QStringLiteral("ItMnQuicViewVisible"));
    FItemNahled->setCheckable(true);
    FItemNahled->setChecked(true);
    // setChecked does not emit triggered, so the two check marks can copy each other without
    // looping. The menu item passes its state to FItemDetail first, since
    // KXItemPanelDetailVisibleClick reads the state from there.
    connect(FItemNahled, &QAction::triggered, this, [this](bool zaskrtnuto) {
        FItemDetail->setChecked(zaskrtnuto);
        KXItemPanelDetailVisibleClick();
    });
    for (QAction* akce : {FActInsert, FActInsProd, FActEdit, FActDelete})
        FToolBar->addAction(akce);
    FToolBar->addSeparator();
    FToolBar->addAction(FItemDetail);
    // The F2 shortcut reaches the widgets the action is added to, with their children. Adding it
    // to the frame itself makes the key work from the grid and the detail panel, not just from the
    // toolbar.
    addAction(FActEdit);
    FPopup = new QMenu(this);
    FPopup->setObjectName(QStringLiteral("PopupMenuObsah"));
    for (QAction* akce : {FActInsert, FActInsProd, FActEdit, FActDelete})
        FPopup->addAction(akce);
    FPopup->addSeparator();
    FPopup->addAction(FItemNahled);
    FGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(FGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& bod) { FPopup->popup(FGrid->viewport()->mapToGlobal(bod)); });
    VyberProdukt = [](TKDatObjekt& produkt) {
        return TGlobAkce::Current().VyberObjekt(QStringLiteral("OBPD"), QApplication::activeWindow(), produkt,
                                                QStringLiteral("Produkt řádku zakázky"), 0, nullptr);
    };
}

// A valid id alone is not enough, because Open can fail after SetAktObj has already set the id.
bool TFrameObsahZakazky::MaZakazku() const
{
    return JePlatneId(FQuery->GetIdObjektu()) && FQuery->Active();
}

// Rows change while the job is browsed, one row at a time.
void TFrameObsahZakazky::RefrEnabAkce()
{
    // The dataset hooks are set before VytvorAkce runs, so a call may come while there are no
    // actions yet.
    if (!FActInsert)
        return;
    const TDataSet* zakazka = FDsZakazka ? FDsZakazka->DataSet() : nullptr;
    // Without a source for the job, the job counts as browsed. For example, an open query in
    // browse state with no rows gives radky true and radek false: both inserts are enabled, edit
    // and delete are not.
    const bool prohlizi = !zakazka || zakazka->State() == TDataSetState::dsBrowse;
    const bool radky = MaZakazku() && FQuery->State() == TDataSetState::dsBrowse && prohlizi;
    const bool radek = radky && !FQuery->IsEmpty();
    FActInsert->setEnabled(radky);
    FActInsProd->setEnabled(radky);
    FActEdit->setEnabled(radek);
    FActDelete->setEnabled(radek);
}

void TFrameObsahZakazky::SetAktObj(const TKDatObjekt* objekt)
{
    try {
        if (!objekt || objekt->Id().isEmpty()) {
            FObjekt->Vymaz();
            FQuery->Close();
            FQuery->SetIdObjektu(QString());
        } else {
            FObjekt->Assign(objekt);
            FQuery->SetIdObjektu(objekt->Id());
            if (!FQuery->Active())
                FQuery->Open();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("SetAktObj"));
    }
    // Runs after a failure too, so the commands match whatever state the query was left in.
    RefrEnabAkce();
}

void TFrameObsahZakazky::Obnov()
{
    try {
        if (FQuery->Active() && FQuery->State() == TDataSetState::dsBrowse)
            FQuery->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("Obnov"));
    }
    RefrEnabAkce();
}

// Begins a new row and leaves it unposted, so that the user can finish it. A chosen product has
// its id and name written in first; a null product leaves the fields as Append made them.
void TFrameObsahZakazky::NovyRadek(const TKDatObjekt* produkt)
{
    if (!MaZakazku())
        return;
    try {
        FQuery->Append();
        if (produkt) {
            FQuery->FieldByName(QStringLiteral("ID_PRODU_DOKOV"))->SetAsString(produkt->Id());
            FQuery->FieldByName(QStringLiteral("NAZEV_DOKOV"))->SetAsString(produkt->Nazev());
        }
        FGrid->setFocus();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueInsertExecute"));
    }
}

void TFrameObsahZakazky::KActQueInsertExecute()
{
    NovyRadek(nullptr);
}

void TFrameObsahZakazky::KActQueInsProdExecute()
{
    TKDatObjekt produkt;
    // The tests run left to right: the choice does not start without a job, an unset VyberProdukt
    // counts as no choice, and a product without an id adds nothing. NovyRadek checks the job once
    // more after the choice.
    if (MaZakazku() && VyberProdukt && VyberProdukt(produkt) && !produkt.Id().isEmpty())
        NovyRadek(&produkt);
}

void TFrameObsahZakazky::KActQueEditExecute()
{
    try {
        if (MaZakazku() && !FQuery->IsEmpty())
            FQuery->Edit();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueEditExecute"));
    }
}

void TFrameObsahZakazky::KActQueDeleteExecute()
{
    if (!MaZakazku() || FQuery->IsEmpty())
        return;
    // The question carries the id and name of the job, not of the row. An answer other than mrYes
    // leaves the row in place.
    if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu smazat řádek zakázky?"), FObjekt->Id(), FObjekt->Nazev())
        != mrYes)
        return;
    try {
        FQuery->Delete();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("KActQueDeleteExecute"));
    }
    RefrEnabAkce();
}

void TFrameObsahZakazky::KXItemPanelDetailVisibleClick()
{
    const bool viditelny = FItemDetail->isChecked();
    FPanelDetail->setVisible(viditelny);
    FItemNahled->setChecked(viditelny);
}
