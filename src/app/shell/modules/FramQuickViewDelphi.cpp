/*
 * Shows one object's text through a chain of query, data source and read-only memo that the
 * constructor wires once. Each load only changes the query's parameter and opens it again.
 */
#include "app/shell/modules/FramQuickViewDelphi.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TParams.h"
#include "visual/controls/KMemo.h"

#include <QVBoxLayout>

TFrameQuickViewDelphi::TFrameQuickViewDelphi(QWidget* parent)
    : QFrame(parent), FQueText(std::make_unique<TKWQuery>()), FDsText(std::make_unique<TDataSource>())
{
    setObjectName(QStringLiteral("FrameQuickViewDelphi"));
    resize(597, 146);
    FQueText->SetName(QStringLiteral("QueText"));
    FQueText->SetConnection(&TDbZakl::Current().WDbLumravia());
    FQueText->SetCommandText(QStringLiteral("SELECT TEXT_OBJCT from TOBJCT where ID_OBJCT = :PAR_ID"));
    FDsText->SetDataSet(FQueText.get());
    FText = new TKDBMemo(this);
    FText->setObjectName(QStringLiteral("KDBRiEdQuickViewDelphi"));
    FText->SetReadOnly(true);
    FText->SetDataSource(FDsText.get());
    FText->SetDataField(QStringLiteral("TEXT_OBJCT"));
    FText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* rozvrh = new QVBoxLayout(this);
    rozvrh->setContentsMargins(4, 4, 4, 4);
    rozvrh->addWidget(FText);
}

// The memo is a child widget and outlives the members FDsText and FQueText, which go before the
// QFrame base deletes its children. Both links are therefore cut first.
TFrameQuickViewDelphi::~TFrameQuickViewDelphi()
{
    FText->SetDataSource(nullptr);
    FDsText->SetDataSet(nullptr);
}

void TFrameQuickViewDelphi::NactiText(const QString& idObjektu)
{
    // Closed even for an empty id, so the previous object's text does not stay. An id that is not
    // a number becomes 0 in toLongLong.
    FQueText->Close();
    if (idObjektu.isEmpty())
        return;
    FQueText->ParamByName(QStringLiteral("PAR_ID"))->SetAsLargeInt(idObjektu.toLongLong());
    FQueText->Open();
}
