/*
 * Turns the opening of a viewer, which finishes through events, into a plain call that returns the
 * viewer or raises ExceptLumravia.
 */
#include "app/lumravia/OtevrenyProhlizec.h"

#include "app/shell/frame/DmGlobAkce.h"
#include "app/viewers/base/FmeView.h"
#include "nonvisual/framework/ExceptLumravia.h"
#include "visual/actions/TKPopiskaOkna.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

TFmView* OtevrenyProhlizec(TGlobAkce& globAkce, const QString& id, const QString& chyba)
{
    if (!id.isEmpty())
        globAkce.OtevriProhlizecId(id, nullptr, false);
    TFmView* prohlizec = nullptr;
    QDeadlineTimer limit(10000);
    while (!limit.hasExpired() && !(prohlizec && prohlizec->Inicializovan())) {
        // Opening and loading go on through the event loop, so it is pumped here in slices of up
        // to 20 ms; sleeping instead would keep the viewer from getting ready.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (const TTBXItemProhlizec* polozka : globAkce.PolozkyObjektu())
            if (polozka->IdObjektu() == id)
                prohlizec = dynamic_cast<TFmView*>(polozka->Okno());
    }
    if (!prohlizec)
        throw ExceptLumravia(chyba);
    return prohlizec;
}
