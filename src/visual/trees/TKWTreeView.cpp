#include "visual/trees/TKWTreeView.h"

#include "platform/widgets/TCustomImageList.h"

#include <QHeaderView>

TKWTreeNode::TKWTreeNode() = default;

void TKWTreeNode::SetImageIndex(int value)
{
    FImageIndex = value;
    emitDataChanged();
}

bool TKWTreeNode::HasChildren() const
{
    return childCount() > 0 || childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

void TKWTreeNode::SetHasChildren(bool value)
{
    setChildIndicatorPolicy(value ? QTreeWidgetItem::ShowIndicator
                                  : QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

TKWTreeNode* TKWTreeNode::Parent() const
{
    return static_cast<TKWTreeNode*>(parent());
}

TKWTreeNode* TKWTreeNode::Item(int index) const
{
    return static_cast<TKWTreeNode*>(child(index));
}

TKWTreeView* TKWTreeNode::TreeView() const
{
    return qobject_cast<TKWTreeView*>(treeWidget());
}

QVariant TKWTreeNode::data(int column, int role) const
{
    if (role == Qt::DecorationRole && column == 0) {
        const TKWTreeView* tree = TreeView();
        if (!tree || !tree->Images())
            return QVariant();
        const int index = isSelected() && FSelectedIndex >= 0 ? FSelectedIndex : FImageIndex;
        const QIcon icon = tree->Images()->Icon(index);
        return icon.isNull() ? QVariant() : QVariant(icon);
    }
    return QTreeWidgetItem::data(column, role);
}

TKWTreeView::TKWTreeView(QWidget* parent) : QTreeWidget(parent)
{
    setColumnCount(1);
    header()->hide();
}

void TKWTreeView::SetImages(TCustomImageList* value)
{
    FImages = value;
    if (FImages)
        setIconSize(FImages->Size());
    viewport()->update();
}

QList<TKWTreeNode*> TKWTreeView::Items() const
{
    QList<TKWTreeNode*> result;
    for (QTreeWidgetItemIterator it(const_cast<TKWTreeView*>(this)); *it; ++it)
        result.append(static_cast<TKWTreeNode*>(*it));
    return result;
}

TKWTreeNode* TKWTreeView::TopItem(int index) const
{
    return static_cast<TKWTreeNode*>(topLevelItem(index));
}

TKWTreeNode* TKWTreeView::Selected() const
{
    return static_cast<TKWTreeNode*>(currentItem());
}

void TKWTreeView::SetSelected(TKWTreeNode* node)
{
    setCurrentItem(node);
}
