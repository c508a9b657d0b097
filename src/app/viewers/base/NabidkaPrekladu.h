#pragma once

#include <QObject>

class QMenu;

// "Přeložit" in the context menu of the data edits, long-text edits and
// grids of every viewer, docked or not: one filter of the application
// adds the tools' translation item (TNastrojePrvku) to the menu the
// control shows, enabled by its field and object. An edit keeps its
// standard menu above the item; a grid of a list frame keeps the frame's
// own menu, which gets the item at its end while shown.
class TNabidkaPrekladu : public QObject {
    Q_OBJECT
public:
    // Installs the application's one filter; later calls do nothing.
    static void Nainstaluj();

    // The control a context menu over the widget translates for: a data
    // edit, a long-text edit or a grid (from its viewport) inside a
    // viewer; null for anything else.
    static QWidget* PrvekPrekladu(QObject* cil);

protected:
    bool eventFilter(QObject* cil, QEvent* udalost) override;

private:
    explicit TNabidkaPrekladu(QObject* parent) : QObject(parent) {}
    // A grid or edit whose frame pops its own menu: the item joins that
    // menu once it is shown.
    void PripojKVlastniNabidce(QWidget* prvek);
    static void PridejPolozku(QMenu* menu);
};
