/*
 * Writes values into fields on behalf of the program rather than the typing user, and reports a
 * missing parent or another error through the user object of the query, when it has one.
 */
#include "nonvisual/queries/KDruhyDokladu.h"

#include "nonvisual/datasets/TKWQueryTrida.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/TField.h"

void ZapisPole(TField* pole, const QVariant& hodnota)
{
    if (!pole)
        return;
    // Only null and an empty text count as empty; a number 0 or a false is written as a value.
    const bool prazdna = hodnota.isNull() || (hodnota.typeId() == QMetaType::QString && hodnota.toString().isEmpty());
    if (prazdna ? pole->IsNull() : !pole->IsNull() && pole->Value() == hodnota)
        return;
    // The read-only state guards the user's typing, not the values the
    // document takes from its parent.
    const bool readOnly = pole->ReadOnly();
    pole->SetReadOnly(false);
    try {
        if (prazdna)
            pole->Clear();
        else
            pole->SetValue(hodnota);
    } catch (...) {
        // The state goes back before the exception leaves, or a failed write would leave the field
        // open to typing.
        pole->SetReadOnly(readOnly);
        throw;
    }
    pole->SetReadOnly(readOnly);
}

bool ChybiOtec(TKWQueryTrida& query, const QString& zprava)
{
    if (query.FldOtecObjct && !query.FldOtecObjct->IsNull())
        return false;
    if (query.FldOtecObjct)
        query.FldOtecObjct->FocusControl();
    if (query.Uzivatel)
        query.Uzivatel->MsgError(zprava, QString(), 0, kve_0, QString());
    // True even when there is no user object to show the message, so the save stops in that case
    // too.
    return true;
}

void ChybaOObjektu(TKWQueryTrida& query, const QString& zprava)
{
    if (query.Uzivatel)
        query.Uzivatel->MsgError(zprava, query.GetIdObjektu(), 0, kve_0, query.GetNazevObjektu());
}
