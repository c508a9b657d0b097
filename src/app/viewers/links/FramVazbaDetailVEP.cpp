/*
 * Shows the rows of TPEOBR in a read-only grid. The constructor ties query, data source and grid
 * together once; loading a detail runs the query and closing the detail closes it. The statement
 * has no link parameter, so the id given to NactiDetail goes to the base class alone.
 */
#include "app/viewers/links/FramVazbaDetailVEP.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSource.h"
#include "visual/grid/TKDBGrid.h"

#include <QLabel>
#include <QVBoxLayout>

TFrameVazbaDetailVEP::TFrameVazbaDetailVEP(QWidget* parent)
    : TFrameVazbaDetail(parent), FQueObraty(std::make_unique<TKWQuery>()), FDsObraty(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameVazbaDetailVEP"));
    FQueObraty->SetName(QStringLiteral("QueObraty"));
    FQueObraty->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQueObraty->SetCommandText(QStringLiteral("SELECT * FROM TPEOBR"));
    FQueObraty->SetReadOnly(true);
    FDsObraty->SetDataSet(FQueObraty.get());
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->addWidget(new QLabel(QStringLiteral("Tabulka s obraty v dílčích obdobích"), this));
    auto* mrizka = new TKDBGrid(this);
    mrizka->setObjectName(QStringLiteral("DbGrObraty"));
    mrizka->SetDataSource(FDsObraty.get());
    rozvrh->addWidget(mrizka, 1);
}

TFrameVazbaDetailVEP::~TFrameVazbaDetailVEP()
{
    FDsObraty->SetDataSet(nullptr);
}

void TFrameVazbaDetailVEP::NactiDetail(qint64 idVazby)
{
    TFrameVazbaDetail::NactiDetail(idVazby);
    // Closing first makes Open run the statement again, so a second load shows the table's present
    // rows.
    FQueObraty->Close();
    FQueObraty->Open();
}

void TFrameVazbaDetailVEP::ZavriDetail()
{
    FQueObraty->Close();
    TFrameVazbaDetail::ZavriDetail();
}
