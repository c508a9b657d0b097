// A new system user asked of the contact viewer: the user-administration
// activity makes the login and the user, the viewer then shows him.
#include "app/contacts/FmeViewKontakt.h"

#include "app/contacts/CinnostiKontaktu.h"
#include "nonvisual/model/TKBaseZadostOprohlizec.h"
#include "nonvisual/model/TKDatObjekt.h"

bool TFmViewKontakt::ZpracujZadostKontaktu(TKBaseZadostOprohlizec& zadost)
{
    if (!TFmView::ZpracujZadost(zadost))
        return false;
    const quint8 rezim = zadost.GetRezim();
    if (rezim < kzp_Novy || rezim > kzp_ZeSablony
        || zadost.DejKodTridy().compare(QLatin1String("OBSUOSUZ"), Qt::CaseInsensitive) != 0)
        return true;
    return VytvorUzivatele(zadost);
}

bool TFmViewKontakt::VytvorUzivatele(TKBaseZadostOprohlizec& zadost)
{
    TKActCinnostUzivaEdit cinnost;
    // The template user: the request's source, in a copy the object copied.
    if (const TKDatObjekt* vzor = zadost.GetRezim() == kzp_Kopie ? zadost.Objekt() : zadost.Sablona(); vzor && !vzor->Id().isEmpty())
        cinnost.SetIdVzoru(vzor->Id());
    cinnost.SetAktObjekt(nullptr);
    const TKDatObjekt* novy = cinnost.ExecuteCinnost() ? cinnost.AktObjekt() : nullptr;
    if (!novy || novy->Id().isEmpty())
        return false;
    zadost.SetObjekt(novy);
    zadost.SetRezim(kzp_Zobrazit);
    return true;
}
