#pragma once

#include "visual/trees/TKTreeNode.h"

// The folder tree of the module windows, so far with what the navigation
// bar uses of it: the node kinds it creates, selecting a node by kind and
// collapsing the other branches. Every node is a TKTreeFolderNode.
class TKTreeFolders : public TKWTreeView {
    Q_OBJECT
public:
    explicit TKTreeFolders(QWidget* parent = nullptr);

    // The node kinds that the tree creates, set by its owner before the
    // tree is activated.
    TKFolderTypes DruhyUzlu() const { return FDruhyUzlu; }
    void SetDruhyUzlu(const TKFolderTypes& value) { FDruhyUzlu = value; }
    TKTreeSlozkyOptions Options() const { return FOptions; }
    void SetOptions(TKTreeSlozkyOptions value) { FOptions = value; }

    // Every node in tree order.
    QList<TKTreeFolderNode*> FolderItems() const;
    // Selects the first top-level node of the kind (below the root node
    // when the tree shows one), else the first node of the kind anywhere.
    void SelectDruhUzlu(TKFolderType druh);
    // Collapses every top-level branch but the node's.
    void SbalOstatniVetve(TKWTreeNode* uzel);

private:
    // The top-level nodes, or the root node's children when there is one.
    QList<TKWTreeNode*> HorniUzly() const;

    TKFolderTypes FDruhyUzlu;
    TKTreeSlozkyOptions FOptions;
};
