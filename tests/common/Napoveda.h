#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace test {

// The hint of a widget as the user gets it: asked for by the pointer
// resting on it (a hint made when asked is made then).
inline QString Napoveda(QWidget& widget)
{
    QHelpEvent dotaz(QEvent::ToolTip, QPoint(1, 1), widget.mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&widget, &dotaz);
    QToolTip::hideText();
    return widget.toolTip();
}

} // namespace test
