/*
 * Keeps a table pairing each filter kind with a factory for its panel frame, and fills it with the
 * built-in pairs. RegistrujFramyFiltru calls RegistrujFiltry, registers the pairs and finally sets
 * three factories on the object VyrobaFramuFiltru returns. The standard one goes from the panel's
 * class code to a kind, from the kind to its factory, and from there to a new frame. Kinds are
 * compared by address, so a lookup must use the very object that was registered.
 */
#include "visual/filters/KFramyFiltru.h"

#include "nonvisual/filters/KDruhyFiltru.h"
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
#include "visual/filters/TFrameFiltPanelDokum.h"
#include "visual/filters/TFrameFiltPanelKomun.h"
#include "visual/filters/TFrameFiltPanelKontakt.h"
#include "visual/filters/TFrameFiltPanelMajetek.h"
#include "visual/filters/TFrameFiltPanelPredmet.h"
#include "visual/filters/TFrameFiltPanelProces.h"
#include "visual/filters/TFrameFiltPanelProdukty.h"
#include "visual/filters/TFrameFiltPanelObjVyrob.h"
#include "visual/filters/TFrameFiltPanelObjedDod.h"
#include "visual/filters/TFrameFiltPanelObjedZak.h"
#include "visual/filters/TFrameFiltPanelObjekt.h"
#include "visual/filters/TFrameFiltPanelSM.h"
#include "visual/filters/TFrameFiltPanelSMField.h"
#include "visual/filters/TFrameFiltPanelSMSoucastka.h"
#include "visual/filters/TFrameFiltPanelSMproces.h"
#include "visual/filters/TFrameFiltPanelSlozky.h"
#include "visual/filters/TFrameFiltPanelSmlouvy.h"
#include "visual/filters/TFrameFiltPanelUziva.h"
#include "visual/filters/TFrameFiltPanelZpravy.h"
#include "visual/filters/TFrameFiltryObec.h"
#include "visual/filters/TFrameFiltryUlozene.h"
#include "visual/filters/TKPanelFiltry.h"
#include "visual/forms/IMainWindow.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::pair<const TDruhFiltru*, TVyrobaFramu>>& Vyroby()
{
    // Built on the first call, so the table exists whenever a registration comes, even one made
    // during static initialisation.
    static std::vector<std::pair<const TDruhFiltru*, TVyrobaFramu>> vyroby;
    return vyroby;
}

template <class TFrame>
void Registruj(const TDruhFiltru& druh)
{
    // The lambda captures nothing; the frame's type is fixed by the template argument, so one
    // factory is made for each frame class.
    RegistrujFramFiltru(druh, [](QWidget* parent) { return new TFrame(parent); });
}

QWidget* StandardniFrame(TKPanelFiltry* panel)
{
    const TDruhFiltru* druh = GetDruhFiltPanelu(panel->KodTridy());
    const auto* stavajici = qobject_cast<const TFrameFiltPanel*>(panel->FrameFiltrStand());
    // No frame is made when the class has no kind or when the present frame already shows that
    // kind. Together with a kind without a factory, null thus has three causes, and none of them
    // is an error here.
    if (!druh || (stavajici && stavajici->Druh() == druh))
        return nullptr;
    const TVyrobaFramu vyroba = DejVyrobuFramu(druh);
    // An unregistered kind yields an empty factory, which has to be tested before the call.
    return vyroba ? vyroba(panel) : nullptr;
}

} // namespace

void RegistrujFramFiltru(const TDruhFiltru& druh, TVyrobaFramu vyroba)
{
    // The table and the kind registration receive the address of druh, so the object has to live
    // as long as they are used.
    RegistrujDruhFiltPanelu(&druh);
    // The first factory of a kind wins; a later one for the same kind is dropped without a
    // message, so repeating the whole registration adds no second entry.
    if (!DejVyrobuFramu(&druh))
        Vyroby().emplace_back(&druh, std::move(vyroba));
}

TVyrobaFramu DejVyrobuFramu(const TDruhFiltru* druh)
{
    for (const auto& [d, vyroba] : Vyroby())
        if (d == druh)
            return vyroba;
    // An empty factory stands for an unknown kind; callers test for it instead of catching an
    // error.
    return {};
}

void RegistrujFramyFiltru()
{
    RegistrujFiltry();
    Registruj<TFrameFiltPanelObjekt>(TDruhFiltruObjekt::Druh());
    Registruj<TFrameFiltPanelDokum>(TDruhFiltruDokum::Druh());
    Registruj<TFrameFiltPanelSmlouvy>(TDruhFiltruSmlouvy::Druh());
    Registruj<TFrameFiltPanelKomun>(TDruhFiltruKomun::Druh());
    Registruj<TFrameFiltPanelKontakt>(TDruhFiltruKontakt::Druh());
    // One class supplies several kinds here. Each accessor has to return an object of its own,
    // because with a shared address only the first frame would be registered.
    Registruj<TFrameFiltPanelObjedDod>(TDruhFiltruObjednavky::ObjedDod());
    Registruj<TFrameFiltPanelObjedZak>(TDruhFiltruObjednavky::ObjedZak());
    Registruj<TFrameFiltPanelObjVyrob>(TDruhFiltruObjednavky::ObjVyrob());
    Registruj<TFrameFiltPanelPredmet>(TDruhFiltruPredmety::Predmet());
    Registruj<TFrameFiltPanelMajetek>(TDruhFiltruPredmety::Majetek());
    Registruj<TFrameFiltPanelProdukty>(TDruhFiltruProdukty::Druh());
    Registruj<TFrameFiltPanelProces>(TDruhFiltruProcesy::Proces());
    Registruj<TFrameFiltPanelPozad>(TDruhFiltruProcesy::Pozadavek());
    Registruj<TFrameFiltPanelPrace>(TDruhFiltruProcesy::Prace());
    Registruj<TFrameFiltPanelUprava>(TDruhFiltruProcesy::Uprava());
    Registruj<TFrameFiltPanelSlozky>(TDruhFiltruSlozky::Druh());
    Registruj<TFrameFiltPanelUziva>(TDruhFiltruUzivatele::Druh());
    Registruj<TFrameFiltPanelZpravy>(TDruhFiltruZpravy::Druh());
    Registruj<TFrameFiltPanelSM>(TDruhFiltruSM::Druh());
    Registruj<TFrameFiltPanelSMField>(TDruhFiltruSM::Field());
    Registruj<TFrameFiltPanelSMproces>(TDruhFiltruSM::Proces());
    Registruj<TFrameFiltPanelSMSoucastka>(TDruhFiltruSM::Soucastka());
    // This factory may return null, whereas the two below make a new frame on each call.
    VyrobaFramuFiltru().Standardni = StandardniFrame;
    VyrobaFramuFiltru().Obecny = [](TKPanelFiltry* panel) -> QWidget* { return new TFrameFiltryObec(panel); };
    VyrobaFramuFiltru().Ulozeny = [](TKPanelFiltry* panel) -> QWidget* { return new TFrameFiltryUlozene(panel); };
}
