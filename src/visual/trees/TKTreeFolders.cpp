#include "visual/trees/TKTreeFolders.h"

TKTreeFolders::TKTreeFolders(QWidget* parent) : TKWTreeView(parent)
{
}

QList<TKTreeFolderNode*> TKTreeFolders::FolderItems() const
{
    QList<TKTreeFolderNode*> result;
    for (TKWTreeNode* node : Items())
        if (auto* folder = dynamic_cast<TKTreeFolderNode*>(node))
            result.append(folder);
    return result;
}

QList<TKWTreeNode*> TKTreeFolders::HorniUzly() const
{
    QList<TKWTreeNode*> result;
    const bool koren = (FOptions & tsoDelatRoot) && TopCount() > 0;
    if (koren) {
        for (int i = 0; i < TopItem(0)->Count(); ++i)
            result.append(TopItem(0)->Item(i));
    } else {
        for (int i = 0; i < TopCount(); ++i)
            result.append(TopItem(i));
    }
    return result;
}

void TKTreeFolders::SelectDruhUzlu(TKFolderType druh)
{
    const auto jeDruhu = [druh](TKWTreeNode* node) {
        const auto* folder = dynamic_cast<TKTreeNode*>(node);
        return folder && folder->Druh() == druh;
    };
    for (TKWTreeNode* node : HorniUzly())
        if (jeDruhu(node)) {
            SetSelected(node);
            return;
        }
    for (TKWTreeNode* node : Items())
        if (jeDruhu(node)) {
            SetSelected(node);
            return;
        }
}

void TKTreeFolders::SbalOstatniVetve(TKWTreeNode* uzel)
{
    for (TKWTreeNode* node : HorniUzly())
        if (node != uzel)
            node->setExpanded(false);
}
