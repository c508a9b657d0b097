#pragma once

#include "visual/dialogs/TCopyMoveOptions.h"

#include <Qt>
#include <memory>

class TKDBGrid;
class TKDatObjList;
class TKDragObject;

// The objects a grid's list gives and takes: the drag of its current
// object (with the list's master and relation), whether it takes a drag,
// the drop, which runs the copy, link and move dialog, and the user's
// object basket. The grid's properties PovolVysilat, PovolPresun and
// PovolPrijimat decide what is allowed.
class TKTazeniMrizky {
public:
    explicit TKTazeniMrizky(TKDBGrid& grid);
    ~TKTazeniMrizky();
    TKTazeniMrizky(const TKTazeniMrizky&) = delete;
    TKTazeniMrizky& operator=(const TKTazeniMrizky&) = delete;

    // Whether rows in the basket are painted (the user's option).
    bool OznacitVKosi() const { return FOznacitVKosi; }
    void SetOznacitVKosi(bool value) { FOznacitVKosi = value; }

    // The drag object of a drag the grid starts; null (and a warning) when
    // the list has no current object.
    TKDragObject* Zacni(Qt::MouseButton tlacitko, Qt::KeyboardModifiers shift);
    // The grid's own drag only when moving within it is allowed; another
    // grid's when this one receives and that one sends.
    bool Prijme(const TKDragObject& tazeni) const;
    // Runs the copy, link and move dialog on the current object as target.
    void Upust(TKDragObject& tazeni);
    // The dialog's options by the button that started the drag.
    static TCopyMoveOptions VolbyUpusteni(const TKDragObject& tazeni);
    // The grid's own drag ended: the list is refreshed when the drop asked so.
    void Konec();

    // Ctrl+K: the current object into the basket (or out of it, prepinat).
    void VlozDoSchranky(TKDatObjList* kos, bool ukazatPopis, bool prepinat);
    // Whether the row's object is in the user's basket (painted silver).
    bool JeVKosi(int row) const;

private:
    TKDBGrid& FGrid;
    std::unique_ptr<TKDragObject> FDrag;
    bool FOznacitVKosi = true;
};
