#pragma once

class QKeyEvent;
class QModelIndex;
class QStyleOptionViewItem;
class QWidget;
class TKDBGrid;
class TKVazba;

// What the linked-object and the child-object lists share.

// The grid turns light grey while its list has no master (or parent).
void NastavSedouMrizku(TKDBGrid& grid, bool seda);
// The font colour of a cell by its row's link state (STAT_AKT_VAZBY; 2
// without a master): 0 overdue red, 1 running blue, 2 black, 3 expired
// grey. Boolean cells, the image and the current cell keep their colours.
void ObarviBunkuDleVazby(const TKDBGrid& grid, const QModelIndex& index, QStyleOptionViewItem& volby, bool maMastera);
// Marks the tab around the frame for a reload of its content.
void OznacRefreshZalozky(QWidget* ramec);
// Esc closes the window of the widget that got it; nothing here may fail
// the key of a host.
void ZavriOknoEsc(QWidget* odesilatel, QKeyEvent* event);
// The link is a notice to the logged-in user (type 171, the addressee on side B).
bool JeMujInBox(const TKVazba* vazba);
