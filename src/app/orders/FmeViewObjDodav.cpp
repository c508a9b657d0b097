/*
 * Runs the customer order's viewer as a supplier order by handing its constructor another class
 * code and kind, and registers a factory that creates it for class OBDMSMBD.
 */
#include "app/orders/FmeViewObjDodav.h"

#include "app/shell/start/DmDbZakl.h"
#include "visual/actions/TKPopiskaOkna.h"

TFmViewObjDodav::TFmViewObjDodav(QWidget* owner)
    : TFmViewObjZakaz(owner, QStringLiteral("OBDMSMBD"), TDruhObjednavky::Dodavatel)
{
}

void TFmViewObjDodav::Registruj()
{
    TKTridaOkna trida;
    trida.Vytvor = [](QWidget* vlastnik) -> TKForm* { return new TFmViewObjDodav(vlastnik); };
    RegistrujProhlizec(QStringLiteral("OBDMSMBD"), QStringLiteral("TFmViewObjDodav"),
                       QStringLiteral("Prohlížeč objednávky k dodavateli"), trida, false, 0);
}
