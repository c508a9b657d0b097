/*
 * Skips QMenuBar's own handling of a show event while the flag set at an earlier showing still
 * holds. Events that alter the items clear the flag, so the next showing goes through Qt in full.
 */
#include "visual/bars/TKMenuBar.h"

#include <QEvent>

TKMenuBar::TKMenuBar(QWidget* parent) : QMenuBar(parent) {}

bool TKMenuBar::PlatiRozvrh() const
{
    return FRozvrzeno && !activeAction() && !isNativeMenuBar() && !cornerWidget(Qt::TopLeftCorner)
           && !cornerWidget(Qt::TopRightCorner);
}

bool TKMenuBar::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // Going straight to QWidget::event bypasses QMenuBar::event, where the new layout would
        // start.
        if (PlatiRozvrh())
            return QWidget::event(event);
        FRozvrzeno = true;
        break;
    case QEvent::LayoutDirectionChange: FRozvrzeno = false; break;
    default: break;
    }
    return QMenuBar::event(event);
}

void TKMenuBar::actionEvent(QActionEvent* event)
{
    FRozvrzeno = false;
    QMenuBar::actionEvent(event);
}

void TKMenuBar::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::ParentChange: FRozvrzeno = false; break;
    default: break;
    }
    QMenuBar::changeEvent(event);
}
