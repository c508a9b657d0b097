/*
 * Handles drag, drop and basket operations for one grid. Zacni fills a single reused drag object
 * from the query's current object, Prijme answers whether a drag may land here, and Upust runs the
 * dialog for the grid dropped on. Upust then sets Zpracovano in the drag object, which belongs to
 * the grid the drag came from; that grid's Konec reads the flag and refreshes its list. Errors are
 * reported inside these methods instead of being passed on to the caller.
 */
#include "visual/grid/TKTazeniMrizky.h"

#include "nonvisual/datasets/TKWQuerySezDO.h"
#include "nonvisual/framework/TKBaseUser.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "nonvisual/framework/ZpracujVyjimku.h"
#include "nonvisual/model/TKDatObjekt.h"
#include "nonvisual/model/TKGlobInfo.h"
#include "nonvisual/model/TKUserLumra.h"
#include "platform/data/DataSetModel.h"
#include "platform/data/TField.h"
#include "visual/trees/TKDragObject.h"
#include "visual/dialogs/TCopyMoveDialog.h"
#include "visual/grid/TKDBGrid.h"

TKTazeniMrizky::TKTazeniMrizky(TKDBGrid& grid) : FGrid(grid), FDrag(std::make_unique<TKDragObject>(&grid)) {}

TKTazeniMrizky::~TKTazeniMrizky() = default;

TKDragObject* TKTazeniMrizky::Zacni(Qt::MouseButton tlacitko, Qt::KeyboardModifiers shift)
{
    auto* query = qobject_cast<TKWQuerySezDO*>(FGrid.DataSet());
    if (!query || !query->Active() || !query->AktObjekt || query->AktObjekt->GetIdObjektu().isEmpty()) {
        if (TKSQLConnection* session = FGrid.Session(); session && session->UserLumra())
            session->UserLumra()->MsgWarning(
                QStringLiteral("TKDBGrid.DoStartDrag:\r\nNelze přetahovat objekt, protože QuePom.AktObj=nil"), QString(),
                0, kve_0, QString());
        return nullptr;
    }
    try {
        // The same object serves one drag after another, so it is reset before anything is added.
        FDrag->Vycisti();
        FDrag->Objekty().PridejObjekt(*query->AktObjekt, false);
        FDrag->Tlacitko = tlacitko;
        FDrag->Shift = shift;
        FDrag->PovolVysilat = FGrid.PovolVysilat();
        FDrag->PovolPresun = FGrid.PovolPresun();
        const QString master = query->MasterIdObjct();
        // A list without a master, or one showing a search folder, sets neither master nor
        // relation for the drag.
        if (!master.isEmpty() && !query->JeVyhlSlozka()) {
            TKDatObjekt objekt;
            objekt.Stabilizuj(master, QString(), false);
            FDrag->SetMaster(&objekt);
            if (const TField* vazba = query->FindField(QStringLiteral("ID_VAZBY")))
                FDrag->IdVazby = vazba->AsString();
        }
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DoStartDrag"));
        return nullptr;
    }
    // Ownership stays with FDrag, so the caller must not delete the result.
    return FDrag.get();
}

bool TKTazeniMrizky::Prijme(const TKDragObject& tazeni) const
{
    // An empty list is refused too, as it has no current object to act as the target.
    const auto* query = qobject_cast<const TKWQuerySezDO*>(FGrid.DataSet());
    if (!query || !query->Active() || query->IsEmpty())
        return false;
    if (tazeni.Control() == &FGrid)
        return FGrid.PovolPresun();
    return FGrid.PovolPrijimat() && tazeni.PovolVysilat;
}

// A drag started with the left button only moves; any other asks, offering
// copy, link and move.
TCopyMoveOptions TKTazeniMrizky::VolbyUpusteni(const TKDragObject& tazeni)
{
    if (tazeni.Tlacitko == Qt::LeftButton)
        return cmPovolPresunout;
    return TCopyMoveOptions(cmPovolKopii) | cmPovolPropojit | cmPovolPresunout | cmVzdyDotaz;
}

void TKTazeniMrizky::Upust(TKDragObject& tazeni)
{
    auto* query = qobject_cast<TKWQuerySezDO*>(FGrid.DataSet());
    try {
        TCopyMoveDialog dialog;
        dialog.SetUserLumra(dynamic_cast<TKUserLumra*>(FGrid.Session() ? FGrid.Session()->UserLumra() : nullptr));
        dialog.SetOptions(VolbyUpusteni(tazeni));
        dialog.SetObjekt(tazeni.Objekty().Count() > 0 ? tazeni.DejPrvniObjekt() : nullptr);
        dialog.SetPuvodniProtiObjekt(tazeni.Master());
        dialog.SetIdVazby(tazeni.IdVazby);
        dialog.SetProtiObjekt(query ? query->AktObjekt : nullptr);
        dialog.Execute();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DragDrop"));
    }
    // Set even after a cancelled dialog or an error, so the source list is refreshed in those
    // cases as well.
    tazeni.Zpracovano = true;
}

void TKTazeniMrizky::Konec()
{
    if (!FDrag->Zpracovano || !FGrid.DataSet() || !FGrid.DataSet()->Active())
        return;
    // Cleared before the refresh, so a refresh that fails is not tried again when a later drag
    // ends without a drop.
    FDrag->Zpracovano = false;
    try {
        FGrid.DataSet()->Refresh();
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DoEndDrag"));
    }
}

void TKTazeniMrizky::VlozDoSchranky(TKDatObjList* kos, bool ukazatPopis, bool prepinat)
{
    auto* query = qobject_cast<TKWQuerySezDO*>(FGrid.DataSet());
    if (!kos || !query || !query->Active() || !query->AktObjekt)
        return;
    const QString id = query->AktObjekt->GetIdObjektu();
    if (id.isEmpty())
        return;
    // With prepinat an object already in the basket is taken out, so a second call undoes the
    // first. Without it the object is handed to the basket whether it is there or not.
    if (prepinat && kos->DejObjekt(id))
        kos->OdeberPodleId(id);
    else
        kos->PridejObjekt(*query->AktObjekt, false);
    if (ukazatPopis)
        kos->DejPopisSchranky(FGrid.Session());
}

bool TKTazeniMrizky::JeVKosi(int row) const
{
    const auto* globInfo = dynamic_cast<TKGlobInfo*>(DejGlobInfo());
    const TKDatObjList* kos = globInfo ? globInfo->DejObjBasket() : nullptr;
    const int sloupec = FGrid.ColumnByFieldName(QStringLiteral("ID_OBJCT"));
    if (!FOznacitVKosi || !kos || kos->Count() == 0 || sloupec < 0)
        return false;
    // Read from the model by row, so any painted row can be tested and not just the query's
    // current record.
    const QString id = FGrid.Model()->data(FGrid.Model()->index(row, sloupec), Qt::EditRole).toString();
    return !id.isEmpty() && kos->DejObjekt(id);
}
