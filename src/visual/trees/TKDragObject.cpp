/*
 * Keeps one reusable drag payload: Vycisti empties it in place between drags, and the first object
 * is made on demand when a caller asks for it.
 */
#include "visual/trees/TKDragObject.h"

#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKDatovySlovnik.h"
#include "visual/trees/KPrevzeti.h"

TKDragObject::TKDragObject(QWidget* control)
    : FControl(control), FObjekty(std::make_unique<TKDatObjList>()), FMaster(std::make_unique<TKDatObjekt>())
{
}

TKDragObject::~TKDragObject() = default;

void TKDragObject::SetMaster(const TKDatObjekt* objekt)
{
    PrevezmiNeboVymaz(*FMaster, objekt);
}

void TKDragObject::Vycisti()
{
    // The emptied object stays in the list, so DejPrvniObjekt hands it out again instead of adding
    // another.
    if (FObjekty->Count() > 0)
        DejPrvniObjekt()->Vymaz();
    FMaster->Vymaz();
    IdVazby.clear();
    PovolVysilat = false;
    PovolPresun = false;
    ZdrojovyUzel = nullptr;
    Zpracovano = false;
}

TKDatObjekt* TKDragObject::DejPrvniObjekt()
{
    if (FObjekty->Count() == 0)
        FObjekty->PridejObjekt(TKDatObjekt(), false);
    return static_cast<TKDatObjekt*>(FObjekty->Objekt(0));
}

void TKDragObject::Finished(bool prijato)
{
    // Acceptance sticks until Vycisti resets it.
    Zpracovano = Zpracovano || prijato;
}
