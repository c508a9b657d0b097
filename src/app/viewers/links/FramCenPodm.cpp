/*
 * Edits the price prescriptions of one link: a grid over its TPPSPC rows, a toolbar, and detail
 * fields on the same data source. NactiDetail binds the frame to a link, finds out whether the
 * user may write to the object on its side B, and opens the queries. The toolbar's actions run
 * through Proved, which reports a failure and then works out again which actions are enabled;
 * scrolling and refreshing do the same. That depends on the link's id, the write right and the
 * state of the query. The rows are kept in the order of PORADI_PPSPC, which Posun swaps between
 * neighbours.
 */
#include "app/viewers/links/FramCenPodm.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/shell/start/SluzbyZakl.h"
#include "app/viewers/dialogs/FramVelCisTypPredpis.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/KObjektovyModel.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "nonvisual/model/TKSeznamCiselniku.h"
#include "nonvisual/model/TKVazba.h"
#include "platform/Exception.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "platform/data/TParams.h"
#include "visual/controls/KDBDateTimePicker.h"
#include "visual/controls/KDBLookupComboBox.h"
#include "visual/controls/KDBTextOdkazem.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/forms/KModalRunner.h"
#include "visual/forms/TKForm.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The object whose write right is the right to edit the type prescriptions.
QString IdObjektuCiselniku()
{
    const QString id = Session().DejPromennouStr(QStringLiteral("LUMRAVIA"), QStringLiteral("ID_OBJ_PRAVA_TTPPSC"));
    // When the variable is not set, the right is checked on a fixed object, so the question is
    // never asked with an empty id.
    return id.isEmpty() ? QStringLiteral("20338") : id;
}

// The label that opens the code-list editor while it may be used.
class TLbOdkaz : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (OnClick && event->button() == Qt::LeftButton)
            OnClick();
    }
};

} // namespace

// Both end days count as valid and an invalid date leaves its side open. Only days are compared:
// with an end of 31 March 10:00 the whole of 31 March is still inside, and 1 April is outside.
bool JeMimoPlatnost(const QDate& dnes, const QDateTime& od, const QDateTime& doKdy)
{
    return (od.isValid() && dnes < od.date()) || (doKdy.isValid() && dnes > doKdy.date());
}

// The queries are only set up here; NactiDetail opens them. Their scroll and refresh handlers call
// RefrEnabAkce, which uses the actions and FItemEdit, so no query may be opened before those are
// made.
TFrameCenPodm::TFrameCenPodm(QWidget* parent)
    : TFrameVazbaDetail(parent),
      FQueCenPodm(std::make_unique<TKWQuery>()),
      FDsCenPodm(std::make_unique<TDataSource>()),
      FQueLookTypPredp(std::make_unique<TKWQuery>()),
      FDsLookTypPredp(std::make_unique<TDataSource>()),
      FVazba(std::make_unique<TKVazba>(&Session()))
{
    setObjectName(QStringLiteral("FrameCenPodm"));
    setMinimumWidth(310);
    FQueCenPodm->SetName(QStringLiteral("QueCenPodm"));
    FQueCenPodm->SetConnection(&Session());
    FQueCenPodm->SetCommandText(
        QStringLiteral("SELECT (SELECT NAZEV_TPPSC FROM TTPPSC WHERE ID_TPPSC = ID_TPPSC_PPSPC) AS NAZEV_TPPSC, TPPSPC.* "
                       "FROM TPPSPC WHERE ID_VAZBY_PPSPC = :IdVazby"));
    FQueCenPodm->SetOrder(QStringLiteral("PORADI_PPSPC"));
    // The yes, no or cancel answer is translated into what the query does with the unsaved row;
    // UlozDetail relies on this when it posts.
    FQueCenPodm->OnUnsavedChange = [](TSQLQuovaDataSet*) {
        return UlozeniPodleOdpovedi(TDbZakl::Current().DotazAnoNeStorno(QStringLiteral("Předpis není uložen. Chcete změny uložit?")));
    };
    FQueCenPodm->OnNewRecord = [this](TDataSet*) {
        // The SELECT filters by this column, so a new row without the link's id would be missing
        // from the list after the next refresh.
        FQueCenPodm->FieldByName(QStringLiteral("ID_VAZBY_PPSPC"))->SetAsLargeInt(FVazba->Id().toLongLong());
    };
    // The prescription's name is a read-only sub-select the server fills:
    // a new row posts without one.
    FQueCenPodm->AfterScroll = [this](TDataSet*) { RefrEnabAkce(); };
    FQueCenPodm->AfterRefresh = [this](TDataSet*) { RefrEnabAkce(); };
    FDsCenPodm->SetDataSet(FQueCenPodm.get());
    FQueLookTypPredp->SetName(QStringLiteral("QueLookTypPredp"));
    FQueLookTypPredp->SetConnection(&Session());
    FQueLookTypPredp->SetCommandText(QStringLiteral("SELECT ID_TPPSC, NAZEV_TPPSC from TTPPSC"));
    FDsLookTypPredp->SetDataSet(FQueLookTypPredp.get());

    // The actions must exist before the toolbar takes them.
    VytvorAkce();
    auto* rozvrh = new QVBoxLayout(this);
    FHlavicka = new QWidget(this);
    FHlavicka->setObjectName(QStringLiteral("KPanelHlavicka"));
    auto* hlavicka = new QFormLayout(FHlavicka);
    hlavicka->addRow(QStringLiteral("Kontakt"), new QLabel(FHlavicka));
    hlavicka->addRow(QStringLiteral("Ceník"), new QLabel(FHlavicka));
    FHlavicka->hide();
    rozvrh->addWidget(FHlavicka);
    auto* lista = new QToolBar(this);
    lista->addAction(FActNovy);
    // One button serves both editing and cancelling; RefrEnabAkce swaps its default action.
    FItemEdit = new QToolButton(lista);
    FItemEdit->setObjectName(QStringLiteral("KXItemEdit"));
    lista->addWidget(FItemEdit);
    lista->addAction(FActUlozit);
    lista->addAction(FActDelete);
    lista->addSeparator();
    lista->addAction(FActDown);
    lista->addAction(FActUp);
    rozvrh->addWidget(lista);
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("KDBGridCenPodm"));
    FGrid->SetDataSource(FDsCenPodm.get());
    // The draw handler reads these by position, 0 for the start and 1 for the end, so their order
    // must not change alone.
    FGrid->Model()->SetDoplnkovaPole({QStringLiteral("DT_START_PPSPC"), QStringLiteral("DT_END_PPSPC")});
    FGrid->OnCustomDrawCell = [this](const QModelIndex& index, QStyleOptionViewItem& volby) {
        const TDataSetModel* model = FGrid->Model();
        // Compared with today at each drawing, so a row turns grey or black as its period ends or
        // begins, without a reload.
        const bool sedy = JeMimoPlatnost(QDate::currentDate(), model->DoplnkovaHodnota(index.row(), 0).toDateTime(),
                                         model->DoplnkovaHodnota(index.row(), 1).toDateTime());
        volby.palette.setColor(QPalette::Text, sedy ? Qt::gray : Qt::black);
    };
    rozvrh->addWidget(FGrid, 1);
    auto* detail = new QGroupBox(QStringLiteral("Detail předpisu"), this);
    auto* formular = new QFormLayout(detail);
    auto* odkaz = new TLbOdkaz(QStringLiteral("Typový předpis"), detail);
    odkaz->setToolTip(QStringLiteral("Editace číselníku Typové cenové podmínky"));
    odkaz->OnClick = [this] {
        // Checked at the click, because the right is known only after NactiDetail and may change
        // with the next one.
        if (FLzeEditovatCiselnik)
            OtevriCiselnik();
    };
    FLbTypovyPredpis = odkaz;
    FLbTypovyPredpis->setObjectName(QStringLiteral("LbTypovyPredpis"));
    FTypPredp = new TKDBLookupComboBox(detail);
    FTypPredp->setObjectName(QStringLiteral("KDBLoCoTypPredp"));
    // The combo works with two sources: the names come from the lookup query, and the chosen
    // ID_TPPSC is written to ID_TPPSC_PPSPC of the current price row.
    FTypPredp->SetListSource(FDsLookTypPredp.get());
    FTypPredp->SetKeyField(QStringLiteral("ID_TPPSC"));
    FTypPredp->SetListField(QStringLiteral("NAZEV_TPPSC"));
    FTypPredp->SetDataSource(FDsCenPodm.get());
    FTypPredp->SetDataField(QStringLiteral("ID_TPPSC_PPSPC"));
    formular->addRow(FLbTypovyPredpis, FTypPredp);
    auto* parametr = new TKDBEdit(detail);
    parametr->setObjectName(QStringLiteral("KDBEditParametr"));
    parametr->SetDataSource(FDsCenPodm.get());
    parametr->SetDataField(QStringLiteral("PARAM_PPSPC"));
    formular->addRow(QStringLiteral("Parametr metody předpisu"), parametr);
    auto* platnost = new QWidget(detail);
    auto* platnostRozvrh = new QHBoxLayout(platnost);
    platnostRozvrh->setContentsMargins(0, 0, 0, 0);
    for (const auto& [jmeno, pole] : {std::pair{"KDbPickOd", "DT_START_PPSPC"}, std::pair{"KDbPickDo", "DT_END_PPSPC"}}) {
        auto* datum = new TKDBDateTimePicker(platnost);
        datum->setObjectName(QLatin1String(jmeno));
        datum->SetDataSource(FDsCenPodm.get());
        datum->SetDataField(QLatin1String(pole));
        // The layout is empty on the first pass, so the word "do" goes only between the two
        // pickers.
        if (platnostRozvrh->count())
            platnostRozvrh->addWidget(new QLabel(QStringLiteral("do"), platnost));
        platnostRozvrh->addWidget(datum);
    }
    formular->addRow(QStringLiteral("Platnost od"), platnost);
    rozvrh->addWidget(detail);
    RefrEnabAkce();
}

// The queries and sources are members and are freed before the child widgets, which Qt deletes
// later in the base destructor. Detaching the datasets first keeps the sources from pointing at a
// query that is being freed.
TFrameCenPodm::~TFrameCenPodm()
{
    FDsCenPodm->SetDataSet(nullptr);
    FDsLookTypPredp->SetDataSet(nullptr);
}

// Creates the actions and connects them; whether they are enabled is left to RefrEnabAkce. An
// empty key text gives an action without a shortcut.
void TFrameCenPodm::VytvorAkce()
{
    const auto akce = [this](QAction*& cil, const char* jmeno, const QString& text, const QString& napoveda,
                             const QString& klavesa) {
        cil = new QAction(text, this);
        cil->setObjectName(QLatin1String(jmeno));
        cil->setToolTip(napoveda);
        cil->setShortcut(QKeySequence(klavesa));
        // The shortcut works only while the focus is in this frame, so its Ctrl+S does not act for
        // the rest of the window.
        cil->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // A shortcut of this kind works through the widgets that hold the action. Edit and cancel
        // are not added to the toolbar directly, so adding them to the frame keeps F2 and
        // Ctrl+Backspace working whichever of them the button shows.
        addAction(cil);
    };
    akce(FActNovy, "ActNovy", QStringLiteral("Nový předpis"), QStringLiteral("Vytvořit nový předpis"), QString());
    akce(FActEdit, "ActEdit", QStringLiteral("Editace předpisu"), QStringLiteral("Editovat předpis"),
         QStringLiteral("F2"));
    akce(FActCancel, "ActCancel", QStringLiteral("Zrušit změny"), QStringLiteral("Zrušit změny v předpisu"),
         QStringLiteral("Ctrl+Backspace"));
    akce(FActUlozit, "ActUlozit", QStringLiteral("Uložit předpis"), QStringLiteral("Uložit předpis"),
         QStringLiteral("Ctrl+S"));
    akce(FActDelete, "ActDelete", QStringLiteral("Smazat předpis"), QStringLiteral("Smazat předpis"), QString());
    akce(FActUp, "ActUp", QStringLiteral("Posunout nahoru"), QStringLiteral("Posunout předpis nahoru"), QString());
    akce(FActDown, "ActDown", QStringLiteral("Posunout dolů"), QStringLiteral("Posunout předpis dolů"), QString());
    connect(FActNovy, &QAction::triggered, this, [this] {
        Proved("ActNovyExecute", [this] {
            FQueCenPodm->Insert();
            if (FTypPredp->isVisible() && FTypPredp->isEnabled())
                FTypPredp->setFocus();
        });
    });
    connect(FActEdit, &QAction::triggered, this, [this] { Proved("ActEditExecute", [this] { FQueCenPodm->Edit(); }); });
    connect(FActCancel, &QAction::triggered, this,
            [this] { Proved("ActCancelExecute", [this] { FQueCenPodm->Cancel(); }); });
    // The user has just asked for the save, so the question about unsaved changes is bypassed
    // here; UlozDetail uses the plain Post.
    connect(FActUlozit, &QAction::triggered, this, [this] { Proved("ActUlozitExecute", [this] { FQueCenPodm->PostWithoutAsking(); }); });
    connect(FActDelete, &QAction::triggered, this, [this] {
        Proved("ActDeleteExecute", [this] {
            if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu chcete tento předpis smazat?")) == 6)
                FQueCenPodm->Delete();
        });
    });
    connect(FActUp, &QAction::triggered, this, [this] { Proved("ActPosunPrevExecute", [this] { Posun(true); }); });
    connect(FActDown, &QAction::triggered, this, [this] { Proved("ActPosunNextExecute", [this] { Posun(false); }); });
}

// EAbort means that the user or the code gave the operation up and is dropped silently; other
// standard exceptions are reported under the routine's name. The actions are then set again after
// a failure too, since the query may have stayed in edit mode.
void TFrameCenPodm::Proved(const char* rutina, const std::function<void()>& akce)
{
    try {
        akce();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    RefrEnabAkce();
}

bool TFrameCenPodm::Edituje() const
{
    const TDataSetState stav = FQueCenPodm->State();
    return stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert;
}

void TFrameCenPodm::SetZobrazHlavicku(bool zobrazit)
{
    FHlavicka->setVisible(zobrazit);
}

// A closed query stays closed, so this does nothing before NactiDetail or after ZavriDetail.
void TFrameCenPodm::RefreshData()
{
    for (TKWQuery* query : {FQueLookTypPredp.get(), FQueCenPodm.get()})
        if (query->Active())
            query->Refresh();
}

QString TFrameCenPodm::DejIdVazby() const
{
    return FVazba->Id();
}

// Id 0 clears the link and closes its rows, a new id loads the link and its rows, and the id
// already shown skips both. The code-list right and the actions are worked out again in all three
// cases.
void TFrameCenPodm::NactiDetail(qint64 idVazby)
{
    if (idVazby == 0) {
        FVazba->Vymaz();
        FQueCenPodm->Close();
    } else if (QString::number(idVazby) != FVazba->Id()) {
        if (!FVazba->Stabilizuj(QString::number(idVazby))) {
            // The link could not be loaded: the right is withdrawn and the remembered side B
            // forgotten, so the next link is checked afresh.
            FPravoEditace = false;
            FIdStranyB.clear();
        } else if (FVazba->IdB() != FIdStranyB) {
            // The right depends only on the side B object, so it is asked again only when that
            // changes: two links in turn with the same side B cost one check.
            FPravoEditace = Session().PravoObjctUziv(FVazba->IdB(), TKSQLConnection::PristupZapis, QString());
            FIdStranyB = FVazba->IdB();
        }
        FQueCenPodm->ParamByName(QStringLiteral("IdVazby"))->SetAsLargeInt(idVazby);
        FQueCenPodm->RefrNeboOtevri();
    }
    // The type list is needed whatever the link, the price rows only when there is one. This also
    // reopens the rows after ZavriDetail: FVazba keeps its id there, so loading the same link
    // again skips the branch above.
    for (TKWQuery* query : {FQueLookTypPredp.get(), FQueCenPodm.get()})
        if (!query->Active() && (query == FQueLookTypPredp.get() || !FVazba->Id().isEmpty()))
            query->Open();
    FLzeEditovatCiselnik = Session().PravoObjctUziv(IdObjektuCiselniku(), TKSQLConnection::PristupZapis, QString());
    QFont pismo = FLbTypovyPredpis->font();
    // The underline and the hand cursor show that the label can be clicked, following the same
    // flag its click handler tests.
    pismo.setUnderline(FLzeEditovatCiselnik);
    FLbTypovyPredpis->setFont(pismo);
    FLbTypovyPredpis->setCursor(FLzeEditovatCiselnik ? Qt::PointingHandCursor : Qt::ArrowCursor);
    RefrEnabAkce();
}

void TFrameCenPodm::ZavriDetail()
{
    FQueCenPodm->Close();
    FQueLookTypPredp->Close();
}

// True means that nothing is left unsaved. With no edit open it is true at once; an EAbort from
// Post gives false, and any other exception goes on to the caller.
bool TFrameCenPodm::UlozDetail()
{
    if (!Edituje())
        return true;
    try {
        FQueCenPodm->Post();
    } catch (EAbort&) {
        return false;
    }
    // Post may return without an error and still leave the row in edit mode, so the state decides
    // and not the mere return.
    return !Edituje();
}

// Must run after each change of the query's state, row or rights, as the actions do not follow
// these by themselves.
void TFrameCenPodm::RefrEnabAkce()
{
    const bool otevreno = FQueCenPodm->Active();
    const bool edituje = Edituje();
    const bool prochazi = otevreno && !edituje;
    const bool vazba = !FVazba->Id().isEmpty();
    // A new row needs an open query and a link but no existing row, unlike edit and delete.
    FActNovy->setEnabled(FPravoEditace && prochazi && vazba);
    FActEdit->setEnabled(FPravoEditace && prochazi && !FQueCenPodm->IsEmpty() && vazba);
    FActDelete->setEnabled(FActEdit->isEnabled());
    // Cancelling does not depend on the write right, so an open edit can be left in any case.
    FActCancel->setEnabled(edituje);
    FActUlozit->setEnabled(FPravoEditace && edituje);
    // With three rows, row 1 can only go down, row 3 only up and row 2 both ways; RecNo counts
    // from 1.
    FActUp->setEnabled(FPravoEditace && prochazi && !FQueCenPodm->IsEmpty() && FQueCenPodm->RecNo() > 1);
    FActDown->setEnabled(FPravoEditace && prochazi && !FQueCenPodm->IsEmpty() &&
                         FQueCenPodm->RecNo() < FQueCenPodm->RecordCount());
    FItemEdit->setDefaultAction(edituje ? FActCancel : FActEdit);
}

// The row takes its neighbour's order value and the neighbour its own; the
// row first goes to its negative value, so no two rows share one.
void TFrameCenPodm::Posun(bool nahoru)
{
    // The edges are tested here as well as in the actions, so a call on the first or the last row
    // changes nothing.
    if (FQueCenPodm->IsEmpty() || (nahoru ? FQueCenPodm->RecNo() <= 1
                                          : FQueCenPodm->RecNo() >= FQueCenPodm->RecordCount()))
        return;
    // The controls would otherwise follow the cursor to the neighbour and back. Each way out below
    // has to enable them again, hence the catch that rethrows to Proved.
    FQueCenPodm->DisableControls();
    try {
        TField* poradi = FQueCenPodm->FieldByName(QStringLiteral("PORADI_PPSPC"));
        const auto nastav = [&](int hodnota) {
            FQueCenPodm->Edit();
            poradi->SetAsInteger(hodnota);
            FQueCenPodm->PostWithoutAsking();
        };
        // Moving the row with 20 above the one with 10: the row becomes -20, the neighbour's 10 is
        // read into b and the neighbour gets 20, then the row gets 10.
        int a = poradi->AsInteger();
        nastav(-a);
        const int posunuty = FQueCenPodm->RecNo();
        nahoru ? FQueCenPodm->Prior() : FQueCenPodm->Next();
        // If the cursor did not move there is no neighbour to swap with; a is unchanged and the
        // row gets its own value back in place of the negative one.
        if (FQueCenPodm->RecNo() != posunuty) {
            const int b = poradi->AsInteger();
            nastav(a);
            FQueCenPodm->SetRecNo(posunuty);
            a = b;
        }
        nastav(a);
        // Reading the rows again puts them in their new order; the cursor is then returned to the
        // moved row by its new value, so the user can move it on.
        FQueCenPodm->Refresh();
        FQueCenPodm->Locate(QStringLiteral("PORADI_PPSPC"), a, {});
    } catch (...) {
        FQueCenPodm->EnableControls();
        throw;
    }
    FQueCenPodm->EnableControls();
}

// Opens the editor of the type prescriptions as a modal window, then brings its changes into the
// combo. The click does not go through Proved, so errors are reported here.
void TFrameCenPodm::OtevriCiselnik()
{
    try {
        // The type prescriptions are a table of their own: the dictionary's
        // entry, when there is one, only names them.
        const TKDatovySlovnik* slovnik = DejDatovySlovnik(&Session());
        const TKStdCiselnik* ciselnik =
            slovnik && slovnik->SeznamCiselniku() ? slovnik->SeznamCiselniku()->DejCiselnik(QStringLiteral("TTPPSC"))
                                                  : nullptr;
        // The window lives on the stack and owns the frame and its layout, so all of them are
        // freed when this block ends.
        TKForm okno(window());
        okno.setWindowTitle(QStringLiteral("Editace číselníku ") +
                            (ciselnik ? ciselnik->Nazev : QStringLiteral("Typové cenové podmínky")));
        okno.SetPosition(TPosition::poOwnerFormCenter);
        auto* ramec = new TFrameVelCisTypPredpis(&okno);
        (new QVBoxLayout(&okno))->addWidget(ramec);
        okno.resize(width(), ramec->sizeHint().height() + 40);
        ramec->Pripojit(0);
        // The frame must be disconnected whether the window ends normally or by an exception; the
        // inner catch covers the second case.
        try {
            TKModalRunner::Current().Spust(okno);
        } catch (...) {
            ramec->Odpojit();
            throw;
        }
        // The query is read again before the combo rebuilds its list from it, so types just added
        // can be chosen.
        FQueLookTypPredp->Refresh();
        FTypPredp->NactiSeznam();
        // The type last used in the editor goes into the price row only if that row is already
        // being edited; otherwise the row stays as it is. The id is read before the frame is
        // disconnected.
        if (Edituje() && !ramec->IdPosledniho().isEmpty())
            FQueCenPodm->FieldByName(QStringLiteral("ID_TPPSC_PPSPC"))->SetAsInteger(ramec->IdPosledniho().toInt());
        ramec->Odpojit();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("LbTypovyPredpisClick"));
    }
}
