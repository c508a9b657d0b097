/*
 * Runs the drags of a tree: timed scrolling and opening of nodes under the cursor, and the sending
 * of a node. Pohyb picks an action from the cursor's place, Spust arms the one single-shot timer
 * with it, and Tik carries it out, rearming itself while scrolling. Vysli publishes the drag
 * object in TKDragObject::Aktivni for as long as the drag runs, and ZUdalosti reads it from there.
 */
#include "visual/trees/TKTazeniStromu.h"

#include "nonvisual/framework/ZpracujVyjimku.h"
#include "visual/trees/TKDragObject.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollBar>

TKTazeniStromu::TKTazeniStromu(TKWTreeView* strom) : QObject(strom), FStrom(strom), FCasovac(this)
{
    FCasovac.setSingleShot(true);
    connect(&FCasovac, &QTimer::timeout, this, &TKTazeniStromu::Tik);
}

void TKTazeniStromu::Spust(quint8 akce, int interval, TKTreeNode* uzel)
{
    FCasovac.Akce = akce;
    FCasovac.Uzel = uzel;
    FCasovac.setInterval(interval);
    FCasovac.start();
}

void TKTazeniStromu::Pohyb(const QPoint& bod)
{
    // A repeated move at the same point leaves a running timer alone, otherwise the rest time
    // would never run out. A new point cancels it and chooses again.
    const bool pohnul = bod != QPoint(FCasovac.X, FCasovac.Y);
    if (FCasovac.isActive()) {
        if (!pohnul)
            return;
        FCasovac.stop();
        FCasovac.Uzel = nullptr;
    }
    FCasovac.X = bod.x();
    FCasovac.Y = bod.y();
    const int vyska = FStrom->viewport()->height();
    if (bod.y() >= -5 && bod.y() <= 6) {
        Spust(3, 200, nullptr);
        return;
    }
    // In a viewport 300 high this band is 270 to 280.
    if (bod.y() >= vyska - 30 && bod.y() <= vyska - 20) {
        Spust(4, 200, nullptr);
        return;
    }
    auto* uzel = dynamic_cast<TKTreeNode*>(FStrom->itemAt(bod));
    if (uzel && uzel->HasChildren())
        Spust(1, 500, uzel);
}

void TKTazeniStromu::VysliUzel(TKDragObject& objekt, TKTreeNode* uzel,
                               const std::function<bool(TKDragObject&)>& priprav)
{
    try {
        // Clearing comes first, since it would also wipe the source node and the permissions that
        // priprav fills in.
        objekt.Vycisti();
        objekt.ZdrojovyUzel = uzel;
        objekt.Tlacitko = FStrom->TlacitkoStisku();
        objekt.Shift = QApplication::keyboardModifiers();
        if (!priprav(objekt))
            return;
    } catch (std::exception& e) {
        ZpracujVyjimku(e, nullptr, QStringLiteral("DoStartDrag"));
        return;
    }
    Vysli(objekt, uzel->IdObjektu());
}

void TKTazeniStromu::Konec()
{
    FCasovac.stop();
    FCasovac.Uzel = nullptr;
    FCasovac.Akce = 0;
}

void TKTazeniStromu::Tik()
{
    const QPoint bod(FCasovac.X, FCasovac.Y);
    switch (FCasovac.Akce) {
    case 1: {
        // The node is looked up again, because the tree may have changed under the resting cursor
        // since the timer was armed.
        auto* uzel = dynamic_cast<TKTreeNode*>(FStrom->itemAt(bod));
        if (uzel && uzel == FCasovac.Uzel)
            uzel->setExpanded(!uzel->isExpanded());
        break;
    }
    case 3:
    case 4: {
        const QPoint kurzor = FStrom->viewport()->mapFromGlobal(QCursor::pos());
        // Scrolling ends once the cursor is elsewhere inside the viewport; outside it, scrolling
        // goes on.
        if (kurzor != bod && FStrom->viewport()->rect().contains(kurzor))
            break;
        QScrollBar* posuvnik = FStrom->verticalScrollBar();
        posuvnik->triggerAction(FCasovac.Akce == 3 ? QAbstractSlider::SliderSingleStepSub
                                                   : QAbstractSlider::SliderSingleStepAdd);
        // Pending events may include the end of the drag. Konec then sets Akce to 0, and the timer
        // started below finds nothing to do.
        QCoreApplication::processEvents();
        FCasovac.start();
        break;
    }
    default:
        break;
    }
}

void TKTazeniStromu::Vysli(TKDragObject& objekt, const QString& idObjektu)
{
    auto* drag = new QDrag(FStrom);
    auto* data = new QMimeData;
    data->setData(TKDragObject::MimeTyp, idObjektu.toUtf8());
    drag->setMimeData(data);
    TKDragObject::Aktivni = &objekt;
    // exec returns when the drag is over, so the drag object must outlive this call.
    drag->exec(Qt::MoveAction | Qt::CopyAction | Qt::LinkAction);
    TKDragObject::Aktivni = nullptr;
    Konec();
}

TKDragObject* TKTazeniStromu::ZUdalosti(const QDropEvent* event)
{
    // The format alone is not enough: with no drag running in this program Aktivni is null, and so
    // is the result.
    return event->mimeData()->hasFormat(TKDragObject::MimeTyp) ? TKDragObject::Aktivni : nullptr;
}
