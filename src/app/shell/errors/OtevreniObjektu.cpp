/*
 * Turns an object's id into a viewer request for the main window, or finds a viewer that already
 * edits the object. PripravZadostObjektu reads the object and fills the request;
 * OtevriProhlizecObjektu sends it on only when that succeeded.
 */
#include "app/shell/errors/OtevreniObjektu.h"

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "platform/AppContext.h"
#include "platform/UserInteraction.h"
#include "visual/actions/TKPopiskaOkna.h"
#include "visual/forms/IMainWindow.h"
#include "visual/forms/IViewObjct.h"
#include "visual/forms/KStavOken.h"
#include "visual/forms/TKForm.h"

bool PripravZadostObjektu(const QString& id, bool modalne, TKDatObjekt& objekt, TKZadostOprohlizec& zadost)
{
    // A failed read is reported here, so a caller that gets false just stops and shows nothing
    // more.
    try {
        objekt.StabilizujKOtevreni(id);
    } catch (const std::exception& e) {
        TAppContext::Current().UserInteraction().ShowMessage(DejTextVyjimky(e));
        return false;
    }
    zadost.SetObjekt(&objekt);
    // The header read brought a mail's flags, by which its viewer is chosen.
    if (const std::optional<qint32> priznaky = objekt.PriznakyMailu())
        zadost.SetFlagyMailu(*priznaky);
    // And the viewer's check its answers.
    if (const std::optional<TKOdpovediOtevreni>& odpovedi = objekt.OdpovediOtevreni())
        zadost.SetOdpovediOtevreni(*odpovedi);
    // TGlobAkce::OtevriProhlizec reads this value back to decide whether the viewer is shown
    // modally.
    zadost.SetPredatZadost(modalne ? 1 : 0);
    return true;
}

void OtevriProhlizecObjektu(const QString& id, QWidget* vlastnik, bool modalne)
{
    TKZadostOprohlizec zadost;
    TKDatObjekt objekt;
    if (PripravZadostObjektu(id, modalne, objekt, zadost))
        DejHlavniOkno().ProhlZadost(zadost, vlastnik);
}

bool NajdiOtevrenyProhlizec(const QString& id, QWidget*& okno)
{
    for (TKForm* form : TKStavOken::Current().Formulare()) {
        auto* prohlizec = dynamic_cast<IViewObjct*>(form);
        // Forms that are no object viewers give a null cast and are passed over; okno is written
        // only on a hit.
        if (prohlizec && prohlizec->JeObjektEditovan(id)) {
            okno = form;
            return true;
        }
    }
    return false;
}
