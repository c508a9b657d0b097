#pragma once

class QKeyEvent;
class QTabWidget;
class QWidget;

// The keys that switch the pages of a page control from anywhere inside
// it: Ctrl+Tab and Ctrl+PageDown the next page, Ctrl+Shift+Tab and
// Ctrl+PageUp the previous one (round, skipping hidden and disabled tabs).

// The nearest page control of more than one page around the widget, within its window.
QTabWidget* StrankyKolem(QWidget* widget);
// Whether the key is one of them.
bool JeKlavesaStranky(const QKeyEvent& klavesa);
// Switches the page by the key; false when it is not one of them.
bool PrepniStranku(QTabWidget& stranky, const QKeyEvent& klavesa);
// Makes a plain page control switch its pages by these keys when a control
// inside leaves them (Qt's own Ctrl+Tab goes to hidden tabs too).
void PrepinejStrankyKlavesami(QTabWidget& stranky);
