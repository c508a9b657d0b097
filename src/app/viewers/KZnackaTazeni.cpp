/*
 * Turns a press followed by a long enough move into one Qt drag: the press stores its point, the
 * move measures the distance and asks OnZacniTazeni for the object, and Tahni runs the drag to its
 * end.
 */
#include "app/viewers/KZnackaTazeni.h"

#include "nonvisual/model/TKDatObjekt.h"
#include "visual/trees/TKDragObject.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>

TKZnackaTazeni::TKZnackaTazeni(QWidget* parent) : QLabel(parent)
{
    setCursor(Qt::OpenHandCursor);
}

void TKZnackaTazeni::mousePressEvent(QMouseEvent* event)
{
    FStisknuto = event->buttons() & (Qt::LeftButton | Qt::RightButton);
    FStisk = event->position().toPoint();
    QLabel::mousePressEvent(event);
}

void TKZnackaTazeni::mouseMoveEvent(QMouseEvent* event)
{
    if (!FStisknuto || (event->position().toPoint() - FStisk).manhattanLength() < QApplication::startDragDistance()) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    // Cleared before the drag starts, so that further moves of the same press cannot start a
    // second one.
    FStisknuto = false;
    if (TKDragObject* tazeni = OnZacniTazeni ? OnZacniTazeni() : nullptr)
        Tahni(*tazeni);
}

void TKZnackaTazeni::Tahni(TKDragObject& tazeni)
{
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(TKDragObject::MimeTyp, tazeni.DejPrvniObjekt()->GetIdObjektu().toUtf8());
    drag->setMimeData(data);
    // exec blocks until the drop, and meanwhile a target in this program can reach the whole drag
    // object here; the mime data carries just the first object's id.
    TKDragObject::Aktivni = &tazeni;
    const Qt::DropAction vysledek = drag->exec(Qt::CopyAction | Qt::LinkAction);
    TKDragObject::Aktivni = nullptr;
    tazeni.Finished(vysledek != Qt::IgnoreAction);
}
