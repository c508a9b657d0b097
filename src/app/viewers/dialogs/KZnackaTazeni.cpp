/*
 * Turns a mouse press and a long enough move into a Qt drag. The mark passes its press and move
 * events to the start tracker; when that reports a start, the mark asks its owner for a drag
 * object and runs the drag, which does not return until the user drops or cancels.
 */
#include "app/viewers/dialogs/KZnackaTazeni.h"

#include "nonvisual/model/TKDatObjekt.h"
#include "visual/trees/TKDragObject.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

void TKPocatekTazeni::Stisk(const QMouseEvent* event)
{
    // A press of another button alone leaves the flag false, so the moves after it start nothing.
    FStisknuto = event->buttons() & (Qt::LeftButton | Qt::RightButton);
    FStisk = event->position().toPoint();
}

bool TKPocatekTazeni::Zacina(const QMouseEvent* event)
{
    // The distance is the sum of both axes: with a system distance of 10, a move of 6 right and 4
    // down starts the drag, 6 and 3 does not.
    if (!FStisknuto || (event->position().toPoint() - FStisk).manhattanLength() < QApplication::startDragDistance())
        return false;
    // Cleared so that further moves of the same press do not start a second drag.
    FStisknuto = false;
    return true;
}

void TahniObjekt(QWidget* zdroj, TKDragObject& tazeni)
{
    auto* drag = new QDrag(zdroj);
    auto* data = new QMimeData;
    data->setData(TKDragObject::MimeTyp, tazeni.DejPrvniObjekt()->GetIdObjektu().toUtf8());
    drag->setMimeData(data);
    // The mime data carries just the object's id; the drag object itself is reachable through this
    // pointer, and only while exec runs.
    TKDragObject::Aktivni = &tazeni;
    const Qt::DropAction vysledek = drag->exec(Qt::CopyAction | Qt::LinkAction);
    TKDragObject::Aktivni = nullptr;
    // IgnoreAction means that no target took the drop.
    tazeni.Finished(vysledek != Qt::IgnoreAction);
}

TKZnackaTazeni::TKZnackaTazeni(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::OpenHandCursor);
}

void TKZnackaTazeni::mousePressEvent(QMouseEvent* event)
{
    FPocatek.Stisk(event);
    QLabel::mousePressEvent(event);
}

void TKZnackaTazeni::mouseMoveEvent(QMouseEvent* event)
{
    if (!FPocatek.Zacina(event)) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    if (TKDragObject* tazeni = OnZacniTazeni ? OnZacniTazeni() : nullptr)
        TahniObjekt(this, *tazeni);
}
