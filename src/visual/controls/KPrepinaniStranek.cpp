/*
 * One mapping from key to direction serves both the query and the switch, so the two agree on
 * which keys count. The filter installed at the end applies that switch to key presses that reach
 * the tab widget itself.
 */
#include "visual/controls/KPrepinaniStranek.h"

#include <QEvent>
#include <QKeyEvent>
#include <QTabWidget>

QTabWidget* StrankyKolem(QWidget* widget)
{
    for (QWidget* w = widget ? widget->parentWidget() : nullptr; w && !w->isWindow(); w = w->parentWidget())
        if (auto* stranky = qobject_cast<QTabWidget*>(w); stranky && stranky->count() > 1)
            return stranky;
    return nullptr;
}

namespace {

// +1 the next page, -1 the previous one, 0 none.
int Smer(const QKeyEvent& klavesa)
{
    const Qt::KeyboardModifiers mod = klavesa.modifiers() & ~Qt::KeypadModifier;
    if (!mod.testFlag(Qt::ControlModifier) || mod.testFlag(Qt::AltModifier))
        return 0;
    const bool shift = mod.testFlag(Qt::ShiftModifier);
    switch (klavesa.key()) {
    case Qt::Key_Tab: return shift ? -1 : 1;
    // Qt reports Shift+Tab as Backtab, so this goes back whatever the shift flag says.
    case Qt::Key_Backtab: return -1;
    case Qt::Key_PageDown: return shift ? 0 : 1;
    case Qt::Key_PageUp: return shift ? 0 : -1;
    default: return 0;
    }
}

} // namespace

bool JeKlavesaStranky(const QKeyEvent& klavesa)
{
    return Smer(klavesa) != 0;
}

bool PrepniStranku(QTabWidget& stranky, const QKeyEvent& klavesa)
{
    const int smer = Smer(klavesa);
    if (smer == 0)
        return false;
    const int pocet = stranky.count();
    for (int krok = 1; krok < pocet; ++krok) {
        // The remainder of a negative number is negative, hence the added pocet: back from page 0
        // of 4, -1 % 4 is -1, and -1 + 4 gives page 3.
        const int index = ((stranky.currentIndex() + smer * krok) % pocet + pocet) % pocet;
        if (stranky.isTabEnabled(index) && stranky.isTabVisible(index)) {
            stranky.setCurrentIndex(index);
            break;
        }
    }
    // The key counts as handled even when no other page can be shown.
    return true;
}

namespace {

class TPrepinaniStranek final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* cil, QEvent* udalost) override
    {
        auto* stranky = qobject_cast<QTabWidget*>(cil);
        return udalost->type() == QEvent::KeyPress && stranky
               && PrepniStranku(*stranky, *static_cast<QKeyEvent*>(udalost));
    }
};

} // namespace

void PrepinejStrankyKlavesami(QTabWidget& stranky)
{
    // The filter is a child of the tab widget, which deletes it.
    stranky.installEventFilter(new TPrepinaniStranek(&stranky));
}
