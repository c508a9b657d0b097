/*
 * Builds the production order's viewer on top of the customer order's: the base constructor lays
 * out the pages, then this one adds a property box to the finished detail grid. Before the base
 * prefills a new order, the link to its master is given a default role.
 */
#include "app/orders/FmeViewObjVyrob.h"

#include "app/shell/start/DmDbZakl.h"
#include "app/viewers/boxes/KBoxProcProperty.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKVazba.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QGridLayout>

namespace {

const QString KodVyroby = QStringLiteral("OBDMSMBV");
// The production order made from a customer order: A the customer order.
constexpr int RoleZObjZakaznika = 239;

} // namespace

TFmViewObjVyrob::TFmViewObjVyrob(QWidget* owner) : TFmViewObjZakaz(owner, KodVyroby, TDruhObjednavky::Vyroba)
{
    FVlastnosti = new TKBoxProcProperty(TabShDetail());
    FVlastnosti->setObjectName(QStringLiteral("KBoxProcPropObjVyr"));
    FVlastnosti->setTitle(QStringLiteral("Vlastnosti"));
    FVlastnosti->setToolTip(QStringLiteral("Lze nastavovat hodnoty vlastností"));
    FVlastnosti->SetKodTridy(KodVyroby);
    FVlastnosti->SetVerticalStep(20);
    FVlastnosti->SetDataSource(DsObjekt());
    // The base constructor gave this page a QGridLayout and filled its row 0, so the cast holds
    // and cell 1,1 is free.
    auto* rozvrh = static_cast<QGridLayout*>(TabShDetail()->layout());
    rozvrh->addWidget(FVlastnosti, 1, 1);
}

void TFmViewObjVyrob::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewObjVyrob(vlastnik); };
    RegistrujProhlizec(KodVyroby, QStringLiteral("TFmViewObjVyrob"), QStringLiteral("Prohlížeč objednávky výroby"), trida,
                       false, 0);
}

void TFmViewObjVyrob::PredvyplnNovyObjekt()
{
    TKDatObjekt* master = GetMasterObj();
    TKVazba* vazba = GetVazba();
    // A role already chosen (above 0) is kept; an unset one becomes 239, before the base prefill
    // runs.
    if (master && vazba && master->KodTridy().startsWith(QLatin1String("OBDMSMBZ")) && vazba->IdTypu() <= 0)
        vazba->SetIdTypu(RoleZObjZakaznika);
    TFmViewObjZakaz::PredvyplnNovyObjekt();
}
