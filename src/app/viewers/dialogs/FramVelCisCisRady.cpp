/*
 * Binds one parameterised query to a grid that cannot be edited. The constructor only prepares the
 * statement; data appears when ZobrazRady sets the class and opens the query, and each further
 * call replaces the rows.
 */
#include "app/viewers/dialogs/FramVelCisCisRady.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TParams.h"
#include "visual/grid/TKDBGrid.h"

#include <QVBoxLayout>

TFrameVelCisCisRady::TFrameVelCisCisRady(QWidget* parent)
    : QFrame(parent), FQueCisRady(std::make_unique<TKWQuery>()), FDsCisRady(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameVelCisCisRady"));
    FQueCisRady->SetName(QStringLiteral("QueCisRady"));
    FQueCisRady->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQueCisRady->SetCommandText(QLatin1String(SqlCisRady()));
    FDsCisRady->SetDataSet(FQueCisRady.get());
    FDbGrCisRady = new TKDBGrid(this);
    FDbGrCisRady->setObjectName(QStringLiteral("DbGrCisRady"));
    FDbGrCisRady->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FDbGrCisRady->SetDataSource(FDsCisRady.get());
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(0, 0, 0, 0);
    rozvrh->addWidget(FDbGrCisRady);
    resize(520, 300);
}

TFrameVelCisCisRady::~TFrameVelCisCisRady()
{
    // The grid is a child widget and outlives the unique_ptr members, so it lets go of the data
    // source before that is destroyed.
    FDbGrCisRady->SetDataSource(nullptr);
    FQueCisRady->Close();
    FDsCisRady->SetDataSet(nullptr);
}

const char* TFrameVelCisCisRady::SqlCisRady()
{
    // Descending order on UCOBD_CRADY puts the highest period on top; within one period the series
    // follow by code.
    return "SELECT KOD_CRADY, UCOBD_CRADY, NAZEV_CRADY, POSLEDNI_CRADY FROM TCRADY WHERE TRIDA_CRADY = :Trida "
           "ORDER BY UCOBD_CRADY DESC, KOD_CRADY";
}

void TFrameVelCisCisRady::ZobrazRady(const QString& kodTridy, const QString& kodRady)
{
    // Closed first so that reopening runs the statement with the new class.
    FQueCisRady->Close();
    FQueCisRady->ParamByName(QStringLiteral("Trida"))->SetAsString(kodTridy);
    FQueCisRady->Open();
    if (!kodRady.isEmpty())
        FQueCisRady->Locate(QStringLiteral("KOD_CRADY"), kodRady, {});
}
