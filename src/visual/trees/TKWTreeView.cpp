#include "visual/trees/TKWTreeView.h"

#include "platform/widgets/TCustomImageList.h"
#include "visual/trees/TKKresbaUzlu.h"
#include "visual/trees/TKTazeniStromu.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

TKWTreeNode::TKWTreeNode() = default;

void TKWTreeNode::SetText(QString value)
{
    if (value == FText)
        return;
    FText = std::move(value);
    Zmeneno({Qt::DisplayRole, Qt::EditRole});
}

void TKWTreeNode::SetImageIndex(int value)
{
    FImageIndex = value;
    Zmeneno({Qt::DecorationRole});
}

void TKWTreeNode::Zmeneno(std::initializer_list<int> role)
{
    // A node not yet in a tree (thousands being made) tells no one.
    if (TKWTreeView* tree = TreeView())
        tree->UzelZmenen(this, QList<int>(role));
}

bool TKWTreeNode::HasChildren() const
{
    return childCount() > 0 || childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

void TKWTreeNode::SetHasChildren(bool value)
{
    setChildIndicatorPolicy(value ? QTreeWidgetItem::ShowIndicator
                                  : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    if (value && (flags() & Qt::ItemNeverHasChildren))
        setFlags(flags() & ~Qt::ItemNeverHasChildren);
}

void TKWTreeNode::SetList()
{
    SetHasChildren(false);
    setFlags(flags() | Qt::ItemNeverHasChildren);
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
    if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole))
        return FText;
    return QTreeWidgetItem::data(column, role);
}

void TKWTreeNode::setData(int column, int role, const QVariant& value)
{
    if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        SetText(value.toString());
        return;
    }
    const QVariant dosud = role == Qt::CheckStateRole && column == 0 ? data(0, role) : QVariant();
    const bool zmena = dosud.isValid() && value.isValid() && dosud.toInt() != value.toInt();
    QTreeWidgetItem::setData(column, role, value);
    TKWTreeView* tree = TreeView();
    if (zmena && tree && tree->Checked() && tree->OnNodeChecked)
        tree->OnNodeChecked(tree, this);
}

TKWTreeView::TKWTreeView(QWidget* parent) : QTreeWidget(parent), FTazeni(new TKTazeniStromu(this))
{
    setColumnCount(1);
    setItemDelegate(new TKKresbaUzlu(this));
    header()->hide();
    // The one column's least width, which the hidden header would otherwise
    // measure from its font at every layout of the rows.
    header()->setMinimumSectionSize(header()->minimumSectionSize());
    // Nodes placed while the tree shows check boxes get theirs.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
        if (!FChecked)
            return;
        for (int row = first; row <= last; ++row)
            UkazZaskrtnuti(itemFromIndex(model()->index(row, 0, parent)));
    });
}

void TKWTreeView::UzelZmenen(TKWTreeNode* node, const QList<int>& role)
{
    // As the item's own notice: one cell, the view redraws it and a
    // QTreeWidget tells its itemChanged.
    const QModelIndex index = indexFromItem(node);
    if (index.isValid())
        Q_EMIT model()->dataChanged(index, index, role);
}

void TKWTreeView::SetChecked(bool value)
{
    if (value == FChecked)
        return;
    FChecked = value;
    for (int i = 0; i < topLevelItemCount(); ++i)
        UkazZaskrtnuti(topLevelItem(i));
}

void TKWTreeView::PovolPrejmenovaniATazeni()
{
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setDragEnabled(true);
    SetPravymVybira(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
}

bool TKWTreeView::EditujPopisek(const QModelIndex& index, EditTrigger trigger, QEvent* event,
                                const std::function<bool(QTreeWidgetItem* item)>& lzePrejmenovat)
{
    if (trigger == QAbstractItemView::NoEditTriggers)
        return QTreeWidget::edit(index, trigger, event);
    if (PrepniZaskrtnuti(index, event))
        return true;
    QTreeWidgetItem* item = itemFromIndex(index);
    if (!item || !lzePrejmenovat(item))
        return false;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    return QTreeWidget::edit(index, trigger, event);
}

// In check-box mode a click or key on a node's check box toggles it; true
// when it did.
bool TKWTreeView::PrepniZaskrtnuti(const QModelIndex& index, QEvent* event)
{
    // Without an edit trigger the view only hands the event to the delegate,
    // which toggles a check box it hits.
    return FChecked && event && QTreeWidget::edit(index, QAbstractItemView::NoEditTriggers, event);
}

// Shows (in check-box mode) or hides the check boxes of the item and its
// descendants; a shown one starts unchecked.
void TKWTreeView::UkazZaskrtnuti(QTreeWidgetItem* item)
{
    if (!item)
        return;
    if (!FChecked)
        item->setData(0, Qt::CheckStateRole, QVariant());
    else if (!item->data(0, Qt::CheckStateRole).isValid())
        item->setData(0, Qt::CheckStateRole, Qt::Unchecked);
    for (int i = 0; i < item->childCount(); ++i)
        UkazZaskrtnuti(item->child(i));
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

void TKWTreeView::Prestav(const std::function<void()>& postav)
{
    FStavi = true;
    try {
        postav();
    } catch (...) {
        FStavi = false;
        VyberPocatecni();
        throw;
    }
    FStavi = false;
    VyberPocatecni();
}

void TKWTreeView::VyberPocatecni()
{
    if (TopCount() > 0)
        SetSelected(TopItem(0));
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
    FTlacitko = event->button();
    if (FPravymVybira && event->button() == Qt::RightButton)
        if (QTreeWidgetItem* item = itemAt(event->position().toPoint()))
            setCurrentItem(item);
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

bool TKWTreeView::PrijmeNaBod(const TKDragObject&, const QPoint&) const
{
    return false;
}

void TKWTreeView::UpustNaBod(TKDragObject&, const QPoint&) {}

void TKWTreeView::dragEnterEvent(QDragEnterEvent* event)
{
    if (TKTazeniStromu::ZUdalosti(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TKWTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    const QPoint bod = event->position().toPoint();
    Tazeni().Pohyb(bod);
    const TKDragObject* tazeni = TKTazeniStromu::ZUdalosti(event);
    if (tazeni && PrijmeNaBod(*tazeni, bod))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TKWTreeView::dragLeaveEvent(QDragLeaveEvent* event)
{
    Tazeni().Konec();
    QTreeWidget::dragLeaveEvent(event);
}

void TKWTreeView::dropEvent(QDropEvent* event)
{
    Tazeni().Konec();
    const QPoint bod = event->position().toPoint();
    TKDragObject* tazeni = TKTazeniStromu::ZUdalosti(event);
    if (!tazeni || !PrijmeNaBod(*tazeni, bod)) {
        event->ignore();
        return;
    }
    UpustNaBod(*tazeni, bod);
    event->acceptProposedAction();
}
