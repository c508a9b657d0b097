/*
 * Asks the user what to do with objects dropped on a folder and turns the answer into an action.
 * The allowed choices become the dialog's options, the dialog runs over the first dragged object,
 * and its answers 1 to 3 come back as copy, link and move.
 */
#include "visual/dialogs/KVolbaUpusteni.h"

#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKUserLumra.h"
#include "visual/dialogs/TCopyMoveDialog.h"

namespace {

// Nothing to choose is the tree's to say, in its own words.
TCopyMoveOptions Moznosti(TKVolbyUpusteni volby)
{
    TCopyMoveOptions moznosti(cmPovolZadnouVolbu);
    if (volby.testFlag(vuKopie))
        moznosti |= cmPovolKopii;
    if (volby.testFlag(vuPropojit))
        moznosti |= cmPovolPropojit;
    if (volby.testFlag(vuPresunout))
        moznosti |= cmPovolPresunout;
    if (volby.testFlag(vuVzdyDotaz))
        moznosti |= cmVzdyDotaz;
    return moznosti;
}

} // namespace

TKAkceUpusteni VolbaAkceUpusteni(TKDragObject& tazeni, TKDatObjekt& cil, TKVolbyUpusteni volby, QString& idTypVazby)
{
    TCopyMoveDialog dialog;
    dialog.SetUserLumra(DejUzivateleLumry());
    dialog.SetOnlyDialog(true);
    dialog.SetOptions(Moznosti(volby));
    dialog.SetObjekt(tazeni.DejPrvniObjekt());
    dialog.SetProtiObjekt(&cil);
    dialog.SetPuvodniProtiObjekt(tazeni.Master());
    dialog.SetIdVazby(tazeni.IdVazby);
    // Cancelling leaves idTypVazby as the caller passed it; it is written only after the dialog
    // was confirmed, even when the choice then maps to Nic.
    if (!dialog.Execute())
        return TKAkceUpusteni::Nic;
    idTypVazby = dialog.IdTypVazby();
    switch (dialog.Volba()) {
    case 1: return TKAkceUpusteni::Kopie;
    case 2: return TKAkceUpusteni::Propojit;
    case 3: return TKAkceUpusteni::Presunout;
    default: return TKAkceUpusteni::Nic;
    }
}
