/*
 * Shows the rows of one dataset in a grid under a heading. The grid reads through a model and a
 * data source, which starts out with the form's own query but may be given another dataset.
 * SetSQL() just stores the text; DoShow() opens the data and DoClose() closes it, so the SQL has
 * to be set before the window is shown.
 */
#include "visual/dialogs/TFormDialogSqlUniv.h"

#include "dbkit/TSQLQuovaDataSet.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/DataSetModel.h"
#include "visual/controls/KVzhledSeznamu.h"
#include "visual/bars/TKXStatusBar.h"
#include "visual/controls/TKDataSource.h"

#include "platform/UserInteraction.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

TFormDialogSqlUniv::TFormDialogSqlUniv(QWidget* owner)
    : TKForm(owner, k_mpsNone, true, QString()),
      FQueData(std::make_unique<TKWQuery>()),
      FDsData(std::make_unique<TKDataSource>())
{
    setObjectName(QStringLiteral("FormDialogSqlUniv"));
    setMinimumSize(300, 200);
    resize(687, 485);
    FQueData->SetName(QStringLiteral("QueData"));
    FQueData->SetPripojitFieldy(true);
    // The option is added to those already present, so the query's other defaults survive.
    FQueData->SetOptions(FQueData->Options() | dsoAutoParams);
    if (TKSQLConnection* session = DejKSQLConnection())
        FQueData->SetConnection(session);
    FDsData->SetName(QStringLiteral("DsData"));
    FDsData->SetDataSet(FQueData.get());

    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(0, 0, 0, 0);
    sloupec->setSpacing(0);
    FNadpis = new QLabel(this);
    FNadpis->setObjectName(QStringLiteral("PnlTopSqlUniv"));
    FNadpis->setFixedHeight(33);
    FNadpis->setAlignment(Qt::AlignCenter);
    FNadpis->setFrameStyle(QFrame::Panel | QFrame::Raised);
    sloupec->addWidget(FNadpis);
    FModel = new TDataSetModel(this);
    FModel->SetDataSource(FDsData.get());
    FGrid = new QTableView(this);
    FGrid->setObjectName(QStringLiteral("KDBGridSqlUniv"));
    FGrid->setFrameStyle(QFrame::NoFrame);
    FGrid->setModel(FModel);
    NastavVzhledSeznamu(*FGrid);
    FGrid->horizontalHeader()->setSectionsMovable(false);
    sloupec->addWidget(FGrid, 1);
    FStatus = new TKXStatusBar(this);
    FStatus->setObjectName(QStringLiteral("KXStBarSqlUniv"));
    sloupec->addWidget(FStatus);
}

TFormDialogSqlUniv::~TFormDialogSqlUniv()
{
    // The model is a child widget object and is deleted by the base destructor, after the data
    // source member has gone. Detaching both links here, while all parts still exist, keeps the
    // model from reaching a destroyed source.
    FModel->SetDataSource(nullptr);
    FDsData->SetDataSet(nullptr);
}

void TFormDialogSqlUniv::SetNadpis(const QString& text)
{
    FNadpis->setText(text);
}

void TFormDialogSqlUniv::SetSQL(const QString& text)
{
    auto* data = qobject_cast<TSQLQuovaDataSet*>(FDsData->DataSet());
    // A dataset of another type has no command text to set, so the call does nothing.
    if (!data)
        return;
    if (data->Active())
        data->Close();
    data->SetCommandText(text);
}

void TFormDialogSqlUniv::DoShow()
{
    TKForm::DoShow();
    auto* data = qobject_cast<TSQLQuovaDataSet*>(FDsData->DataSet());
    // Blank text, including mere spaces, leaves the window empty instead of sending an empty
    // command.
    if (data && !data->CommandText().trimmed().isEmpty())
        data->Open();
}

void TFormDialogSqlUniv::DoClose(TCloseAction& action)
{
    // Any kind of dataset is closed here, even one that DoShow() did not open because of its type.
    if (TDataSet* data = FDsData->DataSet(); data && data->Active())
        data->Close();
    TKForm::DoClose(action);
}
