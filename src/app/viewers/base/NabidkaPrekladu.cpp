/*
 * Offers the translation item in the context menus of edits and grids inside viewers, through one
 * event filter on the application. The filter goes by the widget's menu policy: under the default
 * one it shows a menu itself and consumes the event, under the custom one it lets the frame open
 * its menu and adds the item to that. Properties on the widgets and menus keep count of what was
 * connected and shown.
 */
#include "app/viewers/base/NabidkaPrekladu.h"

#include "app/shell/tools/NastrojePrvku.h"
#include "app/viewers/base/FmeView.h"
#include "visual/controls/KEditLong.h"
#include "visual/controls/TKDBEdit.h"
#include "visual/grid/TKDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <memory>

namespace {

// The first property marks a widget already connected; the second counts the showings of a menu.
const char* const PripojenoKNabidce = "LumraNabidkaPrekladu";
const char* const ZobrazeniNabidky = "LumraZobrazeniPrekladu";
const char* const OddelovacPrekladu = "OddelovacPrekladu";

bool JeVProhlizeci(const QWidget* prvek)
{
    for (const QWidget* w = prvek; w; w = w->parentWidget())
        if (qobject_cast<const TFmView*>(w))
            return true;
    return false;
}

} // namespace

void TNabidkaPrekladu::Nainstaluj()
{
    // The filter is a direct child of the application, so a repeated call finds it and installs no
    // second one.
    if (qApp && !qApp->findChild<TNabidkaPrekladu*>(QString(), Qt::FindDirectChildrenOnly))
        qApp->installEventFilter(new TNabidkaPrekladu(qApp));
}

QWidget* TNabidkaPrekladu::PrvekPrekladu(QObject* cil)
{
    auto* widget = qobject_cast<QWidget*>(cil);
    if (!widget)
        return nullptr;
    QWidget* prvek = nullptr;
    if (qobject_cast<TKDBEdit*>(widget) || qobject_cast<TKDbEditLong*>(widget))
        prvek = widget;
    else if (auto* mrizka = qobject_cast<TKDBGrid*>(widget->parentWidget()); mrizka && mrizka->viewport() == widget)
        prvek = mrizka;
    return prvek && JeVProhlizeci(prvek) ? prvek : nullptr;
}

bool TNabidkaPrekladu::eventFilter(QObject* cil, QEvent* udalost)
{
    if (udalost->type() != QEvent::ContextMenu)
        return false;
    QWidget* prvek = PrvekPrekladu(cil);
    TNastrojePrvku* nastroje = prvek ? TNastrojePrvku::Find() : nullptr;
    if (!nastroje)
        return false;
    switch (prvek->contextMenuPolicy()) {
    case Qt::DefaultContextMenu:
        break;
    case Qt::CustomContextMenu:
        // Connected before the event goes on, so the signal that Qt emits for this same click
        // already reaches the new slot.
        PripojKVlastniNabidce(prvek);
        return false;
    default:
        return false;
    }
    nastroje->PripravPreklad(prvek);
    // The edit's standard menu, or one of the item alone for a grid.
    auto* edit = qobject_cast<QLineEdit*>(prvek);
    // The standard menu belongs to the caller, hence the unique_ptr. It is freed after exec()
    // returns, and a removal still queued for it is dropped with it.
    std::unique_ptr<QMenu> menu(edit ? edit->createStandardContextMenu() : new QMenu);
    PridejPolozku(menu.get());
    menu->exec(static_cast<QContextMenuEvent*>(udalost)->globalPos());
    return true;
}

// The frame's slot pops its menu first (it was connected before); the item
// is then added to the shown menu and taken out when it hides.
void TNabidkaPrekladu::PripojKVlastniNabidce(QWidget* prvek)
{
    // Without the mark each right click would add another connection.
    if (prvek->property(PripojenoKNabidce).toBool())
        return;
    prvek->setProperty(PripojenoKNabidce, true);
    QObject::connect(prvek, &QWidget::customContextMenuRequested, this, [prvek] {
        TNastrojePrvku* nastroje = TNastrojePrvku::Find();
        // Works with a frame that opens its menu by popup(). After an exec() the menu is already
        // closed, no popup is active and nothing is added.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!nastroje || !menu)
            return;
        nastroje->PripravPreklad(prvek);
        PridejPolozku(menu);
    });
}

// The item leaves the menu after it hid and the chosen item ran (hiding
// comes first); a menu shown again before that keeps it.
void TNabidkaPrekladu::PridejPolozku(QMenu* menu)
{
    TNastrojePrvku* nastroje = TNastrojePrvku::Find();
    if (!nastroje)
        return;
    QAction* polozka = nastroje->KXItemPrelozField();
    // Numbers this showing. If a menu hides after showing 1 and is shown again as 2 before the
    // queued removal runs, the removal for 1 reads 2 and leaves the item to the removal for 2.
    const int zobrazeni = menu->property(ZobrazeniNabidky).toInt() + 1;
    menu->setProperty(ZobrazeniNabidky, zobrazeni);
    // An item kept from the showing before is not added again, nor is its separator.
    if (!menu->actions().contains(polozka)) {
        if (!menu->isEmpty())
            menu->addSeparator()->setObjectName(QLatin1String(OddelovacPrekladu));
        menu->addAction(polozka);
    }
    QObject::connect(menu, &QMenu::aboutToHide, menu, [menu, polozka, zobrazeni] {
        QMetaObject::invokeMethod(menu, [menu, polozka, zobrazeni] {
            if (menu->property(ZobrazeniNabidky).toInt() != zobrazeni)
                return;
            menu->removeAction(polozka);
            // actions() returns a copy of the list, so removing from the menu inside the loop is
            // allowed.
            for (QAction* a : menu->actions())
                if (a->objectName() == QLatin1String(OddelovacPrekladu)) {
                    menu->removeAction(a);
                    delete a;
                }
        }, Qt::QueuedConnection);
    }, Qt::SingleShotConnection);
}
