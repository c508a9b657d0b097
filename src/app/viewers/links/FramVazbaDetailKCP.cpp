/*
 * Lists the price rules of one link from TPPSPC in a grid, edits the current one in the fields
 * beside it and prints the link. Grid and fields share one data source, so moving in the grid
 * changes what the fields show. The commands run through Proved, which handles errors and then has
 * RefreshActionPredpis set the actions by the state of FQuePredpis; dataset events call the same
 * refresh. The base must load the link first, because new rows and printing take their ID from
 * IdVazby().
 */
#include "app/viewers/links/FramVazbaDetailKCP.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/Exception.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "report/KWQueryTisk.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFrameVazbaDetailKCP::TFrameVazbaDetailKCP(QWidget* parent)
    : TFrameVazbaDetail(parent), FQuePredpis(std::make_unique<TKWQuery>()), FDsPredpis(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameVazbaDetailKCP"));
    FQuePredpis->SetName(QStringLiteral("QuePredpis"));
    FQuePredpis->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQuePredpis->SetCommandText(QStringLiteral(
        "SELECT ID_VAZBY_PPSPC, PORADI_PPSPC, (SELECT NAZEV_TPPSC FROM TTPPSC WHERE ID_TPPSC = ID_TPPSC_PPSPC) "
        "AS \"Typ předpisu\", PARAM_PPSPC, PARAM_MIN_PPSPC, PARAM_MAX_PPSPC, ID_TPPSC_PPSPC FROM TPPSPC "
        "WHERE ID_VAZBY_PPSPC = :IdVazby"));
    // The order is given apart from the command text, so the SELECT must not end with its own
    // ORDER BY.
    FQuePredpis->SetOrder(QStringLiteral("PORADI_PPSPC"));
    FQuePredpis->OnUnsavedChange = [](TSQLQuovaDataSet*) {
        return UlozeniPodleOdpovedi(TDbZakl::Current().DotazAnoNeStorno(QStringLiteral("Nejsou uložená data. Uložit?")));
    };
    // Ties a new rule to the shown link; without it the row would not match the query's WHERE and
    // would be gone after the next load. The ID is read at each insert, so it follows the link
    // loaded last.
    FQuePredpis->OnNewRecord = [this](TDataSet*) {
        FQuePredpis->FieldByName(QStringLiteral("ID_VAZBY_PPSPC"))->SetAsLargeInt(IdVazby());
    };
    // One handler for five events keeps the actions right when the grid or fields change the
    // dataset without a command. It uses the actions and FItemEdit made further down, so the query
    // must not be opened before they exist.
    for (TDataSetNotifyEvent* udalost : {&FQuePredpis->AfterInsert, &FQuePredpis->AfterEdit, &FQuePredpis->AfterPost,
                                          &FQuePredpis->AfterCancel, &FQuePredpis->AfterScroll})
        *udalost = [this](TDataSet*) { RefreshActionPredpis(); };
    FDsPredpis->SetDataSet(FQuePredpis.get());

    FActInsert = PridejAkci("ActPredpisInsert", QStringLiteral("Nový předpis"));
    FActEdit = PridejAkci("ActPredpisEdit", QStringLiteral("Editovat předpis"), QStringLiteral("F2"));
    FActCancel = PridejAkci("ActPredpisCancel", QStringLiteral("Zrušit změny"), QStringLiteral("Ctrl+Backspace"));
    FActSave = PridejAkci("ActPredpisSave", QStringLiteral("Uložit předpis"), QStringLiteral("Ctrl+S"));
    FActDelete = PridejAkci("ActPredpisDelete", QStringLiteral("Smazat předpis"));
    FActTisk = PridejAkci("ActTisk", QStringLiteral("Tisk"));
    connect(FActInsert, &QAction::triggered, this,
            [this] { Proved("ActPredpisInsertExecute", [this] { FQuePredpis->Insert(); }); });
    connect(FActEdit, &QAction::triggered, this,
            [this] { Proved("ActPredpisEditExecute", [this] { FQuePredpis->Edit(); }); });
    connect(FActCancel, &QAction::triggered, this,
            [this] { Proved("ActPredpisCancelExecute", [this] { FQuePredpis->Cancel(); }); });
    // The user has just asked for the save, so this posts without the question; UlozDetail uses
    // the plain Post instead.
    connect(FActSave, &QAction::triggered, this,
            [this] { Proved("ActPredpisSaveExecute", [this] { FQuePredpis->PostWithoutAsking(); }); });
    connect(FActDelete, &QAction::triggered, this, [this] {
        Proved("ActPredpisDeleteExecute", [this] {
            // Only the answer 6 deletes; with any other the row stays.
            if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu smazat aktuální záznam?")) == 6)
                FQuePredpis->Delete();
        });
    });
    connect(FActTisk, &QAction::triggered, this, [this] { Proved("ActTiskExecute", [this] { Tiskni(); }); });

    auto* rozvrh = new QHBoxLayout(this);
    auto* levy = new QWidget(this);
    levy->setObjectName(QStringLiteral("PanelLeft"));
    auto* levyRozvrh = new QVBoxLayout(levy);
    auto* lista = new QToolBar(levy);
    lista->addAction(FActInsert);
    // One button serves both editing and cancelling: RefreshActionPredpis swaps its default
    // action, which is why neither of the two is added to the toolbar directly.
    FItemEdit = new QToolButton(lista);
    FItemEdit->setObjectName(QStringLiteral("KXItemEdit"));
    lista->addWidget(FItemEdit);
    for (QAction* a : {FActSave, FActDelete, FActTisk})
        lista->addAction(a);
    levyRozvrh->addWidget(lista);
    auto* mrizka = new TKDBGrid(levy);
    mrizka->setObjectName(QStringLiteral("DbGrVazby"));
    mrizka->SetDataSource(FDsPredpis.get());
    levyRozvrh->addWidget(mrizka, 1);
    rozvrh->addWidget(levy, 1);
    auto* pravy = new QGroupBox(QStringLiteral("Předpis pro stanovení výchozí prodejní ceny"), this);
    pravy->setObjectName(QStringLiteral("PanelRight"));
    auto* formular = new QFormLayout(pravy);
    // The object name is DbEd plus the column, for example DbEdPARAM_PPSPC, so renaming a column
    // here renames its control too.
    for (const auto& [pole, titulek] : {std::pair{"PARAM_PPSPC", "Parametr"}, std::pair{"PARAM_MIN_PPSPC", "Minimum"},
                                        std::pair{"PARAM_MAX_PPSPC", "Maximum"},
                                        std::pair{"ID_TPPSC_PPSPC", "ID typ.přepd."}}) {
        auto* edit = new TKDBEdit(pravy);
        edit->setObjectName(QStringLiteral("DbEd") + QLatin1String(pole));
        edit->SetDataSource(FDsPredpis.get());
        edit->SetDataField(QLatin1String(pole));
        formular->addRow(QString::fromUtf8(titulek), edit);
    }
    rozvrh->addWidget(pravy, 1);
    // Sets the starting state: with the query still closed, everything but printing is disabled.
    RefreshActionPredpis();
}

TFrameVazbaDetailKCP::~TFrameVazbaDetailKCP()
{
    FDsPredpis->SetDataSet(nullptr);
}

// Runs the body of a command. EAbort is a silent stop, so it is swallowed without a message; other
// standard exceptions are reported under the routine's name. The actions are refreshed in each of
// these cases, because a failed step may have left the dataset in another state than before.
void TFrameVazbaDetailKCP::Proved(const char* rutina, const std::function<void()>& akce)
{
    try {
        akce();
    } catch (EAbort&) {
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
    }
    RefreshActionPredpis();
}

// A row being inserted counts as an edit too, so it is offered for saving just like a changed one.
bool TFrameVazbaDetailKCP::Edituje() const
{
    const TDataSetState stav = FQuePredpis->State();
    return stav == TDataSetState::dsEdit || stav == TDataSetState::dsInsert;
}

void TFrameVazbaDetailKCP::NactiDetail(qint64 idVazby)
{
    // The base goes first, since it sets the ID that OnNewRecord and Tiskni read.
    TFrameVazbaDetail::NactiDetail(idVazby);
    OtevriProVazbu(*FQuePredpis, idVazby);
    // Opening is not among the events hooked in the constructor, so the actions are brought up to
    // date here.
    RefreshActionPredpis();
}

// Gives true at once when nothing is being edited. Otherwise it posts and gives false if the post
// was aborted or has left the dataset in edit, which tells the link frame to keep the detail open.
// Exceptions other than EAbort pass on to the caller.
bool TFrameVazbaDetailKCP::UlozDetail()
{
    if (!Edituje())
        return true;
    try {
        FQuePredpis->Post();
    } catch (EAbort&) {
        return false;
    }
    return !Edituje();
}

void TFrameVazbaDetailKCP::ZavriDetail()
{
    // A pending edit must be dealt with while the query is still open, so this comes before both
    // closings.
    UlozDetail();
    FQuePredpis->Close();
    TFrameVazbaDetail::ZavriDetail();
}

void TFrameVazbaDetailKCP::RefreshActionPredpis()
{
    const bool edituje = Edituje();
    // An open query without rows allows only inserting: data is false, so editing and deleting are
    // off. During an edit, inserting and deleting are off, and cancelling and saving are on.
    const bool data = FQuePredpis->Active() && !FQuePredpis->IsEmpty();
    FActInsert->setEnabled(FQuePredpis->Active() && !edituje);
    FActEdit->setEnabled(data);
    FActCancel->setEnabled(edituje);
    FActSave->setEnabled(edituje);
    FActDelete->setEnabled(data && !edituje);
    FItemEdit->setDefaultAction(edituje ? FActCancel : FActEdit);
}

void TFrameVazbaDetailKCP::Tiskni()
{
    // The print query is made at the first print and kept for later ones.
    if (!FQueTisk) {
        FQueTisk = std::make_unique<TKWQueryTisk>();
        FQueTisk->SetConnection(&TDbZakl::Current().WDbLumravia());
    }
    FQueTisk->NactiPopisTiskSest(QStringLiteral("X_VAZBY"), QStringLiteral("PK_VAZBY"), QStringLiteral("DK_VAZBY"));
    // Before any link is loaded IdVazby() is 0, which is passed as an empty ID and not as the text
    // 0.
    FQueTisk->SetPrnID(IdVazby() ? QString::number(IdVazby()) : QString());
    FQueTisk->Tiskni(nullptr, false, QString(), nullptr, false);
}
