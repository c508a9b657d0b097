/*
 * Catches key presses of an item view through an event filter, before the view's own handling sees
 * them. Zpracuj first offers the key to the page control around the list, then checks whether a
 * Tab key should leave the list. NaKraji decides whether the current cell is at the edge, and
 * Opust moves the focus. A result of true swallows the key, false lets the view move its cell as
 * usual.
 */
#include "visual/controls/TKKlavesySeznamu.h"
#include "visual/controls/KPrepinaniStranek.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>

namespace {

// The column shown first (or last), hidden ones left out.
int KrajniSloupec(const QAbstractItemView& seznam, bool posledni)
{
    const auto* tabulka = qobject_cast<const QTableView*>(&seznam);
    const int pocet = seznam.model()->columnCount();
    // Only a table has a header that reorders or hides columns, so other views go by the model's
    // order.
    if (!tabulka)
        return posledni ? pocet - 1 : 0;
    const QHeaderView* hlavicka = tabulka->horizontalHeader();
    for (int i = 0; i < pocet; ++i) {
        // Goes by the position on screen, so a moved column counts where the user sees it: of 4
        // columns the last is sought at 3, 2, 1, 0.
        const int sloupec = hlavicka->logicalIndex(posledni ? pocet - 1 - i : i);
        if (!hlavicka->isSectionHidden(sloupec))
            return sloupec;
    }
    // With all columns hidden, -1 matches no valid cell.
    return -1;
}

} // namespace

TKKlavesySeznamu::TKKlavesySeznamu(QAbstractItemView* seznam) : QObject(seznam), FSeznam(seznam)
{
    // The view is also the parent, so the filter is deleted with it.
    seznam->installEventFilter(this);
}

void TKKlavesySeznamu::Pripoj(QAbstractItemView* seznam)
{
    // The child itself marks the view as attached, so a repeated call adds no second filter.
    if (!seznam->findChild<TKKlavesySeznamu*>(QString(), Qt::FindDirectChildrenOnly))
        new TKKlavesySeznamu(seznam);
}

bool TKKlavesySeznamu::eventFilter(QObject* watched, QEvent* event)
{
    return watched == FSeznam && event->type() == QEvent::KeyPress && Zpracuj(static_cast<QKeyEvent&>(*event));
}

bool TKKlavesySeznamu::Zpracuj(QKeyEvent& klavesa)
{
    const Qt::KeyboardModifiers mod = klavesa.modifiers() & ~Qt::KeypadModifier;
    // Ctrl with Alt does not count as Ctrl, since AltGr can arrive as that pair.
    const bool ctrl = mod.testFlag(Qt::ControlModifier) && !mod.testFlag(Qt::AltModifier);
    const bool tab = klavesa.key() == Qt::Key_Tab || klavesa.key() == Qt::Key_Backtab;
    const bool vpred = klavesa.key() == Qt::Key_Tab && !mod.testFlag(Qt::ShiftModifier);
    // Must come before the Tab test: Ctrl+Tab switches the page where there is one, and otherwise
    // falls through to leave the list.
    if (JeKlavesaStranky(klavesa)) {
        if (QTabWidget* stranky = StrankyKolem(FSeznam))
            return PrepniStranku(*stranky, klavesa);
    }
    if (tab && !mod.testFlag(Qt::AltModifier) && (ctrl || NaKraji(vpred))) {
        Opust(vpred);
        return true;
    }
    return false;
}

// Whether the current cell is the last one (forward) or the first one.
bool TKKlavesySeznamu::NaKraji(bool vpred) const
{
    const QAbstractItemModel* model = FSeznam->model();
    const QModelIndex bunka = FSeznam->currentIndex();
    // Without a current cell, or when Tab does not move between cells, there is nothing to step
    // through and Tab leaves at once.
    if (!model || !bunka.isValid() || !FSeznam->tabKeyNavigation())
        return true;
    // While the model can still fetch rows, the last loaded row is not the end.
    if (vpred)
        return bunka.row() == model->rowCount() - 1 && !model->canFetchMore({})
               && bunka.column() == KrajniSloupec(*FSeznam, true);
    return bunka.row() == 0 && bunka.column() == KrajniSloupec(*FSeznam, false);
}

// Focus to the next (or previous) control of the window that takes it by
// the Tab key, outside the list.
void TKKlavesySeznamu::Opust(bool vpred)
{
    // The focus chain is a ring, so the walk ends back at the list when no control qualifies, and
    // the focus stays.
    for (QWidget* w = vpred ? FSeznam->nextInFocusChain() : FSeznam->previousInFocusChain(); w != FSeznam;
         w = vpred ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // Children of the list, such as its viewport or a cell editor, are passed over, or the
        // focus would stay inside.
        if (w->window() == FSeznam->window() && !FSeznam->isAncestorOf(w) && w->isVisible() && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy()) {
            w->setFocus(vpred ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}
