#pragma once

#include <QLabel>
#include <QPoint>
#include <functional>

class QMouseEvent;
class TKDragObject;

// The start of a drag from a widget: a press of the left or right button
// and a move past the system's drag distance, once per press.
class TKPocatekTazeni {
public:
    void Stisk(const QMouseEvent* event);
    // True on the move that starts the drag.
    bool Zacina(const QMouseEvent* event);

private:
    QPoint FStisk;
    bool FStisknuto = false;
};

// Drags the first object of the drag object out of the widget onto the
// trees and grids of the program; the drag object learns at the end
// whether a drop took it.
void TahniObjekt(QWidget* zdroj, TKDragObject& tazeni);

// A small mark from which the user drags what it stands for (a viewer's
// object) onto the trees and grids of the program: a press and a move past
// the system's drag distance start the drag with the drag object the
// owner gives.
class TKZnackaTazeni : public QLabel {
    Q_OBJECT
public:
    explicit TKZnackaTazeni(QWidget* parent = nullptr);

    // The drag object of a new drag; null starts none.
    std::function<TKDragObject*()> OnZacniTazeni;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    TKPocatekTazeni FPocatek;
};
