#pragma once

#include <QMenu>
#include <functional>

class TKDBTreeFolders;

// The popup of a product-category tree placed in a frame: information on
// the folder (its viewer), renumbering the order of the whole tree, of a
// branch with its sub-branches or of the branch alone, a new folder, and
// expanding or collapsing every branch. The folder's own items are offered
// only on real folders (node kinds 3 to 5). The tree shows the popup on its
// context-menu request and owns it.
class TKNabidkaKategorii : public QMenu {
    Q_OBJECT
public:
    // otevriSlozku opens the viewer of the folder's object (its ID).
    TKNabidkaKategorii(TKDBTreeFolders* strom, std::function<void(const QString& idSlozky)> otevriSlozku);

    // Whether the selected node is a folder with its own items.
    bool JeSlozka() const;

private:
    QAction* Polozka(QMenu* menu, const char* jmeno, const QString& text, std::function<void()> akce);
    void Povol();

    TKDBTreeFolders* FStrom;
    std::function<void(const QString& idSlozky)> FOtevriSlozku;
    QList<QAction*> FSlozkove;
};
