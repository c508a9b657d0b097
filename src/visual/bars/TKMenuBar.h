#pragma once

#include <QMenuBar>

// The menu bar of the system's windows. Qt lays a menu bar's items out
// again at every showing of its window (each title measured, its mnemonic
// grabbed again); a kept window shown again keeps the layout its items had
// when nothing they depend on changed meanwhile: no item added, removed or
// changed, no new font, style or direction, no corner widget, no item
// active. Its size may have changed: a resize lays the items out at once.
class TKMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit TKMenuBar(QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void actionEvent(QActionEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool PlatiRozvrh() const;

    // The items were laid out at a showing and nothing changed since.
    bool FRozvrzeno = false;
};
