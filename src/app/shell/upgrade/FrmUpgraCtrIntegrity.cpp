/*
 * Lists the tables whose references are violated and lets the user inspect and delete the
 * offending rows. ActVcAllExecute runs the check and reloads the upper list, ActDetailExecute
 * queries the bad rows of its current table into the lower grid, and ActSmazatExecute deletes
 * after a confirmation. The delete action follows the detail query, enabled when it opens with
 * rows and disabled when it closes, while printing and detail depend on the upper list having
 * rows.
 */
#include "app/shell/upgrade/FrmUpgraCtrIntegrity.h"

#include "app/shell/upgrade/KKontrolaTabulek.h"
#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TField.h"
#include "visual/grid/TKDBGrid.h"
#include "visual/report/TiskMrizky.h"

#include <QAction>
#include <QLabel>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

int Zprava(const QString& text, TMsgDlgType typ, TMsgDlgButtons tlacitka)
{
    return TAppContext::Current().UserInteraction().MessageDlg(text, typ, tlacitka);
}

} // namespace

TFormUpgraCtrIntegrity::TFormUpgraCtrIntegrity(QWidget* owner)
    : TKOknoKontrolyTabulek(owner, SqlPorusenychIntegrit())
    , FLblDetail(new QLabel(QStringLiteral("Zvolte tabulku pro detailní informace")))
    , FQueDetail(std::make_unique<TSQLQuovaDataSet>())
    , FZdrojDetailu(std::make_unique<TDataSource>())
    , FGridDetail(new TKDBGrid)
{
    setObjectName(QStringLiteral("FormUpgraCtrIntegrity"));
    setWindowTitle(QStringLiteral("Tabulky, ve kterých je porušena referenční integrita"));
    FActTisk = Lista()->addAction(QStringLiteral("Tisk"), this, &TFormUpgraCtrIntegrity::ActTiskExecute);
    Lista()->addAction(ActViewSMEnt());
    FActDetail = Lista()->addAction(QStringLiteral("Detail"), this, &TFormUpgraCtrIntegrity::ActDetailExecute);
    FActVcAll = Lista()->addAction(QStringLiteral("Provést kontrolu"), this, &TFormUpgraCtrIntegrity::ActVcAllExecute);
    FActVcAll->setToolTip(QStringLiteral("Prostřednictvím SQL Procedure VC_ALL se provede kontrola a v seznamu "
                                         "zobrazí problematické tabulky"));
    FActSmazat =
        Lista()->addAction(QStringLiteral("Smazat vadné záznamy"), this, &TFormUpgraCtrIntegrity::ActSmazatExecute);
    FActSmazat->setEnabled(false);
    FQueDetail->SetName(QStringLiteral("QueDetail"));
    FQueDetail->AfterOpen = [this](TDataSet*) { QueDetailAfterOpen(); };
    FQueDetail->AfterClose = [this](TDataSet*) { FActSmazat->setEnabled(false); };
    FZdrojDetailu->SetDataSet(FQueDetail.get());
    FGridDetail->setObjectName(QStringLiteral("GridDetail"));
    FGridDetail->SetDataSource(FZdrojDetailu.get());
    connect(GridSeznam(), &QAbstractItemView::doubleClicked, this, &TFormUpgraCtrIntegrity::ActDetailExecute);
    QFont tucne = FLblDetail->font();
    tucne.setBold(true);
    FLblDetail->setFont(tucne);
    auto* dole = new QWidget;
    auto* doleLayout = new QVBoxLayout(dole);
    doleLayout->setContentsMargins(0, 0, 0, 0);
    doleLayout->addWidget(FLblDetail);
    doleLayout->addWidget(FGridDetail, 1);
    auto* delic = new QSplitter(Qt::Vertical);
    delic->addWidget(GridSeznam());
    delic->addWidget(dole);
    // Together with the minimum heights of 50 this keeps either half from being dragged out of
    // sight.
    delic->setChildrenCollapsible(false);
    GridSeznam()->setMinimumHeight(50);
    dole->setMinimumHeight(50);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Lista());
    layout->addWidget(delic, 1);
    resize(720, 520);
    Loaded();
}

TFormUpgraCtrIntegrity::~TFormUpgraCtrIntegrity()
{
    // Closing must not call back into the action while the window is being destroyed. The grid
    // lets go of its source because, as a child widget, it is deleted by the base destructor,
    // after the unique_ptr members are gone.
    FQueDetail->AfterClose = nullptr;
    FGridDetail->SetDataSource(nullptr);
    FQueDetail->Close();
}

void TFormUpgraCtrIntegrity::AktualizujAkce()
{
    TKOknoKontrolyTabulek::AktualizujAkce();
    FActTisk->setEnabled(!SeznamPrazdny());
    FActDetail->setEnabled(!SeznamPrazdny());
}

int TFormUpgraCtrIntegrity::PocetVadnych() const
{
    // The count belongs to the current row; an empty list has none, so it yields 0 without reading
    // a field.
    return SeznamPrazdny() ? 0 : QueSeznam()->FieldByName(QStringLiteral("VC_COUNT_SMENT"))->AsInteger();
}

void TFormUpgraCtrIntegrity::ActVcAllExecute()
{
    if (!Spojeni())
        return;
    TWaitCursor kurzor(crSQLWait);
    ZkontrolujIntegritu(*Spojeni());
    // Reloading comes before the message, whose text is chosen by whether the fresh list is empty.
    ObnovSeznam();
    AktualizujAkce();
    Zprava(SeznamPrazdny() ? QStringLiteral("Konec kontroly - vše OK")
                           : QStringLiteral("Konec kontroly - zjištěny problémy."),
           TMsgDlgType::mtInformation, mbOK);
}

void TFormUpgraCtrIntegrity::ActDetailExecute()
{
    if (!Spojeni() || SeznamPrazdny())
        return;
    const QString tabulka = Tabulka();
    FLblDetail->setText(QStringLiteral("Tabulka ") + tabulka + QStringLiteral(", záznamů v nepořádku: ")
                        + QString::number(PocetVadnych()));
    const TKVadneZaznamy vadne = DejVadneZaznamy(*Spojeni(), tabulka);
    // The previous detail is closed before its connection and command change; this disables
    // deletion until Open finds rows through QueDetailAfterOpen.
    FQueDetail->Close();
    FQueDetail->SetConnection(Spojeni());
    FQueDetail->SetCommandText(vadne.Dotaz);
    FQueDetail->Open();
}

void TFormUpgraCtrIntegrity::QueDetailAfterOpen()
{
    // A result without columns has no first field to rename.
    if (FQueDetail->FieldCount() > 0)
        FQueDetail->Fields()[0]->SetDisplayLabel(QStringLiteral("Technický název porušené integrity"));
    FActSmazat->setEnabled(!FQueDetail->IsEmpty());
}

void TFormUpgraCtrIntegrity::ActSmazatExecute()
{
    if (!Spojeni() || SeznamPrazdny())
        return;
    // Read once before the question, so the table and number the user confirms are the ones passed
    // to the deletion: a question about 12 rows calls it with pocet 12.
    const QString tabulka = Tabulka();
    const int pocet = PocetVadnych();
    // Any answer but mrYes leaves the data as it is.
    if (Zprava(QStringLiteral("Opravdu zrušit v tabulce ") + tabulka + QStringLiteral(" defektní záznamy v počtu ")
                   + QString::number(pocet),
               TMsgDlgType::mtConfirmation, mbYes | mbNo | mbCancel)
        != mrYes)
        return;
    TWaitCursor kurzor(crSQLWait);
    SmazVadneZaznamy(*Spojeni(), tabulka, pocet);
    ObnovSeznam();
    AktualizujAkce();
    // Drops the rows shown before the deletion, and through AfterClose disables the delete action
    // until another detail is opened.
    FQueDetail->Close();
    Zprava(QStringLiteral("Hotovo - OK"), TMsgDlgType::mtInformation, mbOK);
}

void TFormUpgraCtrIntegrity::ActTiskExecute()
{
    if (!SeznamPrazdny())
        TiskMrizky(*GridSeznam());
}

void TFormUpgraCtrIntegrity::DoClose(TCloseAction& action)
{
    FQueDetail->Close();
    TKOknoKontrolyTabulek::DoClose(action);
}
