/*
 * Edits the TTPPSC code list through one query shared by the grid, the name field and three
 * actions. Pripojit opens the query and Odpojit drops an unsaved row and closes it. The query's
 * events give a new row its id, note the id once it is saved and refresh the actions, whose
 * enabled state follows the query's state in RefrAkce.
 */
#include "app/viewers/dialogs/FramVelCisTypPredpis.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QFormLayout>
#include <QToolBar>
#include <QVBoxLayout>

TFrameVelCisTypPredpis::TFrameVelCisTypPredpis(QWidget* parent)
    : QFrame(parent), FQue(std::make_unique<TKWQuery>()), FDs(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameVelCisTypPredpis"));
    TKSQLConnection& session = TDbZakl::Current().WDbLumravia();
    FQue->SetName(QStringLiteral("QueCiselnik"));
    FQue->SetConnection(&session);
    FQue->SetCommandText(QStringLiteral("SELECT ID_TPPSC, NAZEV_TPPSC FROM TTPPSC"));
    FQue->SetOrder(QStringLiteral("NAZEV_TPPSC"));
    FQue->OnNewRecord = [this, &session](TDataSet*) {
        // The id is drawn from the sequence as soon as a row is begun, so a row that is cancelled
        // leaves a gap in the numbers.
        FQue->FieldByName(QStringLiteral("ID_TPPSC"))
            ->SetAsInteger(session.DejSQLInt(QStringLiteral("SET :RESULT = nextval('seq_id_tppsc')")));
    };
    // Whether the row is new has to be noted before the post, since afterwards the query is no
    // longer in the insert state. Saving a change to an existing row therefore leaves
    // FIdPosledniho alone.
    FQue->BeforePost = [this](TDataSet*) { FNovy = FQue->State() == TDataSetState::dsInsert; };
    FQue->AfterPost = [this](TDataSet*) {
        if (FNovy)
            FIdPosledniho = FQue->FieldByName(QStringLiteral("ID_TPPSC"))->AsString();
    };
    FQue->AfterScroll = [this](TDataSet*) { RefrAkce(); };
    FDs->SetDataSet(FQue.get());

    const auto akce = [this](QAction*& cil, const char* jmeno, const QString& text) {
        cil = new QAction(text, this);
        cil->setObjectName(QLatin1String(jmeno));
        addAction(cil);
    };
    akce(FActNovy, "ActNovy", QStringLiteral("Nový"));
    akce(FActUlozit, "ActUlozit", QStringLiteral("Uložit"));
    akce(FActSmazat, "ActSmazat", QStringLiteral("Smazat"));
    // Runs an action's command, reports an exception instead of letting it leave the Qt slot, and
    // refreshes the actions either way. The connections copy it, because it is local to the
    // constructor and the slots run later.
    const auto proved = [this](const char* rutina, auto&& prikaz) {
        try {
            prikaz();
        } catch (std::exception& e) {
            ZpracujVyjimku(e, nullptr, QLatin1String(rutina));
        }
        RefrAkce();
    };
    connect(FActNovy, &QAction::triggered, this, [this, proved] { proved("ActNovyExecute", [this] { FQue->Insert(); }); });
    connect(FActUlozit, &QAction::triggered, this, [this, proved] {
        proved("ActUlozitExecute", [this] {
            // In the browse state there is no pending change to post.
            if (FQue->State() == TDataSetState::dsBrowse)
                return;
            FQue->PostWithoutAsking();
        });
    });
    connect(FActSmazat, &QAction::triggered, this, [this, proved] {
        proved("ActSmazatExecute", [this] {
            if (TDbZakl::Current().DotazAnoNe(QStringLiteral("Opravdu smazat aktuální záznam?")) == 6)
                FQue->Delete();
        });
    });

    auto* rozvrh = new QVBoxLayout(this);
    auto* lista = new QToolBar(this);
    for (QAction* a : {FActNovy, FActUlozit, FActSmazat})
        lista->addAction(a);
    rozvrh->addWidget(lista);
    FGrid = new TKDBGrid(this);
    FGrid->setObjectName(QStringLiteral("KDBGridCiselnik"));
    FGrid->SetDataSource(FDs.get());
    rozvrh->addWidget(FGrid, 1);
    auto* formular = new QFormLayout;
    auto* nazev = new TKDBEdit(this);
    nazev->setObjectName(QStringLiteral("KDBEditNazev"));
    nazev->SetDataSource(FDs.get());
    nazev->SetDataField(QStringLiteral("NAZEV_TPPSC"));
    formular->addRow(QStringLiteral("Název"), nazev);
    rozvrh->addLayout(formular);
    // The query is still closed here, so all three actions start disabled.
    RefrAkce();
}

TFrameVelCisTypPredpis::~TFrameVelCisTypPredpis()
{
    FDs->SetDataSet(nullptr);
}

void TFrameVelCisTypPredpis::Pripojit(int)
{
    FQue->Open();
    RefrAkce();
}

void TFrameVelCisTypPredpis::Odpojit()
{
    // A row being edited or inserted is cancelled first, so its changes are discarded and not
    // saved on leaving.
    if (FQue->State() == TDataSetState::dsEdit || FQue->State() == TDataSetState::dsInsert)
        FQue->Cancel();
    FQue->Close();
    RefrAkce();
}

// While a row is being inserted only saving is enabled. When browsing an empty list only a new row
// can be started; with rows present deleting is possible too.
void TFrameVelCisTypPredpis::RefrAkce()
{
    const bool prochazi = FQue->State() == TDataSetState::dsBrowse;
    FActNovy->setEnabled(prochazi);
    FActUlozit->setEnabled(FQue->Active() && !prochazi);
    FActSmazat->setEnabled(prochazi && !FQue->IsEmpty());
}
