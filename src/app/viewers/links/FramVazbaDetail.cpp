/*
 * Keeps one row of TVAZBY open for the frames derived from this one and lends them helpers for
 * opening bound queries and making actions. NactiDetail reopens the query for a link and remembers
 * its ID; the descendants call it first, then open their own queries through OtevriProVazbu with
 * the same ID.
 */
#include "app/viewers/links/FramVazbaDetail.h"

#include "app/shell/start/DmDbZakl.h"
#include "nonvisual/datasets/TKWQuery.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TParams.h"

#include <QAction>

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
    FDsVazba->SetDataSet(nullptr);
}

void TFrameVazbaDetail::NactiDetail(qint64 idVazby)
{
    OtevriProVazbu(*FQueVazba, idVazby);
    // Set only after the query has opened, so if opening throws, IdVazby() still gives the link
    // read before.
    FIdVazby = idVazby;
}

void TFrameVazbaDetail::ZavriDetail()
{
    FQueVazba->Close();
}

bool TFrameVazbaDetail::UlozDetail()
{
    return true;
}

void TFrameVazbaDetail::OtevriProVazbu(TKWQuery& dotaz, qint64 idVazby)
{
    dotaz.Close();
    dotaz.ParamByName(QStringLiteral("IdVazby"))->SetAsLargeInt(idVazby);
    dotaz.Open();
}

QAction* TFrameVazbaDetail::PridejAkci(const char* jmeno, const QString& text, const QString& klavesa)
{
    auto* akce = new QAction(text, this);
    akce->setObjectName(QLatin1String(jmeno));
    akce->setShortcut(QKeySequence(klavesa));
    akce->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The shortcut context works through the widget the action is added to, so without this call
    // the keys would do nothing. An empty klavesa gives an action without a shortcut.
    addAction(akce);
    return akce;
}
