/*
 * Binds a query for one TVAZBY row to a data source, so that controls attached to the source
 * follow the row NactiDetail loads until ZavriDetail closes it.
 */
#include "app/viewers/FramVazbaDetail.h"

#include "app/shell/DmDbZakl.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TParams.h"

TFrameVazbaDetail::TFrameVazbaDetail(QWidget* parent)
    : QFrame(parent), FQueVazba(std::make_unique<TKWQuery>()), FDsVazba(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameVazbaDetail"));
    FQueVazba->SetName(QStringLiteral("QueVazba"));
    FQueVazba->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQueVazba->SetCommandText(QStringLiteral("SELECT * FROM TVAZBY WHERE ID_VAZBY = :IdVazby"));
    FDsVazba->SetDataSet(FQueVazba.get());
}

TFrameVazbaDetail::~TFrameVazbaDetail()
{
    // The source lets go of the query while both still exist; child widgets are destroyed only
    // later, by the QWidget base.
    FDsVazba->SetDataSet(nullptr);
}

void TFrameVazbaDetail::NactiDetail(qint64 idVazby)
{
    // Closed before the parameter changes, so that a second call reads the new link's row.
    FQueVazba->Close();
    FQueVazba->ParamByName(QStringLiteral("IdVazby"))->SetAsLargeInt(idVazby);
    FQueVazba->Open();
}

void TFrameVazbaDetail::ZavriDetail()
{
    FQueVazba->Close();
}

bool TFrameVazbaDetail::UlozDetail()
{
    return true;
}
