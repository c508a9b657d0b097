/*
 * Keeps one process-wide list of filter kinds and finds the kind for a class code by cutting the
 * code from its end, two characters at a time. Registration fills the list; the panel lookup and
 * the binding to data classes both read it, so it must be filled before either runs. The panel
 * lookup tells the user when nothing fits, while the binding passes over such a class in silence.
 */
#include "nonvisual/filters/KDruhyFiltru.h"

#include "nonvisual/filters/TDruhFiltru.h"
#include "nonvisual/filters/TDruhFiltruDokum.h"
#include "nonvisual/filters/TDruhFiltruKomun.h"
#include "nonvisual/filters/TDruhFiltruKontakt.h"
#include "nonvisual/filters/TDruhFiltruObjednavky.h"
#include "nonvisual/filters/TDruhFiltruObjekt.h"
#include "nonvisual/filters/TDruhFiltruPredmety.h"
#include "nonvisual/filters/TDruhFiltruProcesy.h"
#include "nonvisual/filters/TDruhFiltruProdukty.h"
#include "nonvisual/filters/TDruhFiltruSM.h"
#include "nonvisual/filters/TDruhFiltruSlozky.h"
#include "nonvisual/filters/TDruhFiltruSmlouvy.h"
#include "nonvisual/filters/TDruhFiltruUzivatele.h"
#include "nonvisual/filters/TDruhFiltruZpravy.h"
#include "nonvisual/model/TKDatovaTrida.h"
#include "nonvisual/model/TKDatoveTridy.h"
#include "nonvisual/model/TKFilterParams.h"
#include "nonvisual/model/TKSetFilterParams.h"
#include "nonvisual/framework/ZpracujVyjimku.h"

#include <algorithm>

namespace {

// The list is created on first use, so registration does not depend on the order in which static
// objects are set up.
std::vector<const TDruhFiltru*>& Registr()
{
    static std::vector<const TDruhFiltru*> registr;
    return registr;
}

// An exact comparison, with no prefix logic; of two kinds with the same class code the one
// registered first wins.
const TDruhFiltru* PresnyDruh(const QString& kod)
{
    for (const TDruhFiltru* druh : Registr())
        if (druh->GetFiltTrida() == kod)
            return druh;
    return nullptr;
}

// A stored value of a wrong type is told to the user; the rest still filters.
void NahlasChyby(const QStringList& chyby)
{
    for (const QString& chyba : chyby)
        ZobrazZpravu(chyba);
}

} // namespace

// Duplicates are judged by the address of the kind, not by its class code, so a kind must be one
// lasting object.
void RegistrujDruhFiltPanelu(const TDruhFiltru* druh)
{
    auto& registr = Registr();
    if (std::find(registr.begin(), registr.end(), druh) == registr.end())
        registr.push_back(druh);
}

void RegistrujFiltry()
{
    RegistrujDruhFiltPanelu(&TDruhFiltruObjekt::Druh());
    RegistrujDruhFiltPanelu(&TDruhFiltruDokum::Druh());
    RegistrujDruhFiltPanelu(&TDruhFiltruSmlouvy::Druh());
    RegistrujDruhFiltPanelu(&TDruhFiltruKomun::Druh());
    RegistrujDruhFiltPanelu(&TDruhFiltruKontakt::Druh());
    RegistrujDruhFiltPanelu(&TDruhFiltruObjednavky::ObjedDod());
    RegistrujDruhFiltPanelu(&TDruhFiltruObjednavky::ObjedZak());
    RegistrujDruhFiltPanelu(&TDruhFiltruObjednavky::ObjVyrob());
    RegistrujDruhFiltPanelu(&TDruhFiltruPredmety::Predmet());
    RegistrujDruhFiltPanelu(&TDruhFiltruPredmety::Majetek());
    RegistrujDruhFiltPanelu(&TDruhFiltruProdukty::Druh());
    RegistrujDruhFiltPanelu(&TDruhFiltruProcesy::Proces());
    RegistrujDruhFiltPanelu(&TDruhFiltruProcesy::Pozadavek());
    RegistrujDruhFiltPanelu(&TDruhFiltruProcesy::Prace());
    RegistrujDruhFiltPanelu(&TDruhFiltruProcesy::Uprava());
    RegistrujDruhFiltPanelu(&TDruhFiltruSlozky::Druh());
    RegistrujDruhFiltPanelu(&TDruhFiltruZpravy::Druh());
    RegistrujDruhFiltPanelu(&TDruhFiltruUzivatele::Druh());
    RegistrujDruhFiltPanelu(&TDruhFiltruSM::Druh());
    RegistrujDruhFiltPanelu(&TDruhFiltruSM::Field());
    RegistrujDruhFiltPanelu(&TDruhFiltruSM::Proces());
    RegistrujDruhFiltPanelu(&TDruhFiltruSM::Soucastka());
}

// Only the pointers go. Handlers already given to data classes hold their own pointer to the kind
// and go on working.
void ZrusDruhyFiltru()
{
    Registr().clear();
}

const std::vector<const TDruhFiltru*>& DruhyFiltru()
{
    return Registr();
}

// For "OBDMXX" the codes tried are "OBDMXX", "OBDM", "OB" and at last the empty one. The test for
// an empty code comes after the lookup and ends the loop; an odd last character is simply chopped
// off.
const TDruhFiltru* GetDruhFiltPanelu(const QString& kodTridy)
{
    QString hledany = kodTridy;
    for (;;) {
        if (const TDruhFiltru* druh = PresnyDruh(hledany))
            return druh;
        if (hledany.isEmpty())
            break;
        hledany.chop(2);
    }
    ZobrazZpravu(
        QStringLiteral("FramFiltPanel.GetClassPanelTridy: pro třídu \"%1\" nenalezen žádný TDruhFiltPanelu")
            .arg(kodTridy));
    return nullptr;
}

// Looks up each kind's own class first, so an unknown code raises before any class has received
// its handlers.
void PriradDruhyFiltPaneluTridam(TKDatoveTridy& tridy)
{
    for (const TDruhFiltru* druh : Registr())
        tridy.DejTriduPodleKodu(druh->GetFiltTrida(), true);
    for (int i = 0; i < tridy.PocetTrid(); ++i) {
        TKDatovaTrida* trida = tridy.Trida(i);
        const TDruhFiltru* druh = nullptr;
        // The kind of the longest registered prefix, found quietly: a class
        // without one simply has no standard filter.
        for (QString kod = trida->KodTridy(); !kod.isEmpty() && !druh; kod.chop(2))
            druh = PresnyDruh(kod);
        if (!druh)
            continue;
        // The description handler keeps this raw pointer, so the session has to outlive the
        // class's handlers.
        TKSQLConnection* session = trida->Session();
        // Both handlers return an empty text, meaning no filter, when there are no parameters.
        // Only the condition handler reports bad values, so one bad value is not told again by the
        // description.
        trida->NastavObsluhuFiltru(
            [druh](TKSetFilterParams* params, const QString& kod) {
                if (!params)
                    return QString();
                QStringList chyby;
                const QString vyraz = druh->GetFiltVyraz(*params->Sekce(kfs_Trida), kod, &chyby);
                NahlasChyby(chyby);
                return vyraz;
            },
            [druh, session](TKSetFilterParams* params, const QString& kod) {
                return params ? druh->GetFiltPopis(*params->Sekce(kfs_Trida), kod, session) : QString();
            });
    }
}
