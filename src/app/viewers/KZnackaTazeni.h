#pragma once

#include <QLabel>
#include <QPoint>
#include <functional>

class TKDragObject;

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
    void Tahni(TKDragObject& tazeni);

    QPoint FStisk;
    bool FStisknuto = false;
};
