/*
 * Holds the controls in an inner frame that may be wider than the strip itself, so the strip's
 * edge clips the overflow; a resize of the strip or a layout request from the frame places the
 * frame again.
 */
#include "visual/controls/KListaOrezana.h"

#include <QEvent>
#include <QHBoxLayout>

TKListaOrezana::TKListaOrezana(QWidget* parent) : QWidget(parent), FRada(new QFrame(this))
{
    auto* rada = new QHBoxLayout(FRada);
    rada->setContentsMargins(2, 2, 2, 2);
    FRada->installEventFilter(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TKListaOrezana::sizeHint() const
{
    return FRada->sizeHint();
}

QSize TKListaOrezana::minimumSizeHint() const
{
    // Width 0 lets a surrounding layout shrink the strip freely, while the height still protects
    // the row.
    return {0, FRada->sizeHint().height()};
}

void TKListaOrezana::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Rozmisti();
}

// A control added, shown or hidden in the row changes what the strip needs.
bool TKListaOrezana::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FRada && event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        Rozmisti();
    }
    return QWidget::eventFilter(watched, event);
}

void TKListaOrezana::Rozmisti()
{
    // With a strip 200 wide and a row minimum of 320 the frame gets 320, and its last 120 pixels
    // are cut.
    FRada->setGeometry(0, 0, qMax(width(), FRada->minimumSizeHint().width()), height());
}
