#include "visual/trees/TKWTreeView.h"

#include "platform/widgets/TCustomImageList.h"
#include "visual/trees/TKTazeniStromu.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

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

TKWTreeView::TKWTreeView(QWidget* parent) : QTreeWidget(parent), FTazeni(new TKTazeniStromu(this))
{
    setColumnCount(1);
    header()->hide();
}

TKWTreeView::~TKWTreeView() = default;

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

TKWTreeNode* TKWTreeView::VybranyUzel() const
{
    TKWTreeNode* uzel = Selected();
    return uzel && uzel->isSelected() ? uzel : nullptr;
}

void TKWTreeView::SetSelected(TKWTreeNode* node)
{
    setCurrentItem(node);
}

void TKWTreeView::PripojCombo(TKComboDropDown* combo, bool pripojit)
{
    FCombo = pripojit ? combo : nullptr;
}

void TKWTreeView::ZavriCombo()
{
    if (!FCombo || FZaviraCombo)
        return;
    // Closing hides the tree, which takes its focus and would close again.
    FZaviraCombo = true;
    FCombo->CloseUp();
    FZaviraCombo = false;
}

void TKWTreeView::keyPressEvent(QKeyEvent* event)
{
    if (FCombo && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        ZavriCombo();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void TKWTreeView::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    // A click on a node picks it for the combo; on the expander it only opens.
    const QModelIndex index = indexAt(event->position().toPoint());
    if (FCombo && index.isValid() && visualRect(index).contains(event->position().toPoint()))
        ZavriCombo();
}

void TKWTreeView::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    ZavriCombo();
}
