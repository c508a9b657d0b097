/*
 * Routes a click either to a popup menu or to a callback, and paints a small triangle while a menu
 * is set. The menu pointer alone decides both, so look and behaviour switch together.
 */
#include "visual/bars/TKButtonDropDown.h"

#include <QMenu>
#include <QPainter>

TKButtonDropDown::TKButtonDropDown(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    connect(this, &QToolButton::clicked, this, [this] { Click(); });
}

void TKButtonDropDown::SetDropdownMenu(QMenu* value)
{
    if (value == FMenu)
        return;
    FMenu = value;
    update();
}

QPoint TKButtonDropDown::PoziceMenu() const
{
    return mapToGlobal(QPoint(-1, height() - 1));
}

QPolygon TKButtonDropDown::Trojuhelnik() const
{
    if (!FMenu)
        return {};
    // In a button 22 pixels high y is (22 - 4) / 2 = 9, which puts the tip at 12.
    const int y = (height() - 4) / 2;
    return QPolygon({QPoint(width() - 12, y), QPoint(width() - 6, y), QPoint(width() - 9, y + 3)});
}

void TKButtonDropDown::Click()
{
    if (FMenu)
        FMenu->popup(PoziceMenu());
    else if (OnClick)
        OnClick(this);
}

void TKButtonDropDown::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    const QPolygon trojuhelnik = Trojuhelnik();
    if (trojuhelnik.isEmpty())
        return;
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(Qt::black);
    p.drawPolygon(trojuhelnik);
}
