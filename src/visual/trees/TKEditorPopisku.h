#pragma once

#include "visual/trees/TKKresbaUzlu.h"

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

// The label editor of a tree: what the user typed goes to the tree's
// rename, never straight into the node, so that the node shows only a name
// the server took. It paints the nodes as every tree does.
class TKEditorPopisku : public TKKresbaUzlu {
public:
    TKEditorPopisku(QTreeWidget* strom, std::function<void(QTreeWidgetItem* item, const QString& text)> prejmenuj);

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QTreeWidget* FStrom;
    std::function<void(QTreeWidgetItem*, const QString&)> FPrejmenuj;
};
