#pragma once

#include <QDialog>
#include <vector>

class QAction;
class QListWidget;
class TKButtonBarItem;

// "Konfigurace navigačního baru": the bar's buttons in their order, moved
// up and down; OK gives the order back to the bar.
class TButtonBarCfg : public QDialog {
    Q_OBJECT
public:
    // The buttons stay the bar's.
    explicit TButtonBarCfg(const std::vector<TKButtonBarItem*>& tlacitka, QWidget* parent = nullptr);

    QListWidget* lbItems() const { return FItems; }
    QListWidget* lbShortCuts() const { return FShortCuts; }
    QAction* actUp() const { return FUp; }
    QAction* actDown() const { return FDown; }
    // The buttons in the order the list shows them.
    std::vector<TKButtonBarItem*> Poradi() const;

    void btnUpClick() { Posun(-1); }
    void btnDownClick() { Posun(1); }

private:
    void Posun(int smer);

    QListWidget* FItems;
    QListWidget* FShortCuts;
    QAction* FUp;
    QAction* FDown;
};
