#pragma once

#include "visual/trees/TKTreeNode.h"

#include <QPoint>
#include <functional>

class QDropEvent;
class TKDragObject;

// What every tree does while something is dragged over it: near the top or
// the bottom edge it scrolls a line at a time, over a node with children it
// opens or closes the node when the cursor rests there. The tree calls
// Pohyb on every drag move and Konec when the drag leaves or drops.
class TKTazeniStromu : public QObject {
    Q_OBJECT
public:
    explicit TKTazeniStromu(TKWTreeView* strom);

    void Pohyb(const QPoint& bod);
    void Konec();
    // Drags the object of the id out of the tree with the drag object the
    // tree filled; a drop of ours reads it back from the event (ZUdalosti).
    void Vysli(TKDragObject& objekt, const QString& idObjektu);
    // Drags the node out: the drag object is cleared and given the node, the
    // button of the press and the keys held, then the tree fills in what it
    // carries and allows (priprav; false: no drag). A failure there is
    // reported and no drag starts.
    void VysliUzel(TKDragObject& objekt, TKTreeNode* uzel, const std::function<bool(TKDragObject&)>& priprav);
    // The drag object of an event of our drags; null for any other drag.
    static TKDragObject* ZUdalosti(const QDropEvent* event);
    const TTimerDaD& Casovac() const { return FCasovac; }
    // What a tick does now (the timer calls it).
    void Tik();

private:
    void Spust(quint8 akce, int interval, TKTreeNode* uzel);

    TKWTreeView* FStrom;
    TTimerDaD FCasovac;
};
