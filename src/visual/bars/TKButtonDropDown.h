#pragma once

#include <QPointer>
#include <QPolygon>
#include <QToolButton>
#include <functional>

class QMenu;

// A flat button that, given a drop-down menu, opens it under itself and
// marks itself with a small black triangle pointing down; without a menu
// it is a plain button firing OnClick.
class TKButtonDropDown : public QToolButton {
    Q_OBJECT
public:
    explicit TKButtonDropDown(QWidget* parent = nullptr);

    QMenu* DropdownMenu() const { return FMenu; }
    // The button forgets a menu that is destroyed.
    void SetDropdownMenu(QMenu* value);
    // Where the menu opens: one pixel left of the button and one above its
    // bottom edge, in screen coordinates.
    QPoint PoziceMenu() const;
    // The triangle in the button's coordinates; empty without a menu.
    QPolygon Trojuhelnik() const;

    void Click();
    std::function<void(TKButtonDropDown* sender)> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QMenu> FMenu;
};
