#pragma once

#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <functional>
#include <initializer_list>

class TCustomImageList;
class TKDragObject;
class TKTazeniStromu;
class TKWTreeView;

// A combo box that shows a tree as its drop-down. The tree closes it when the
// user clicks a node, presses Enter or leaves the tree.
class TKComboDropDown {
public:
    virtual void CloseUp() = 0;

protected:
    ~TKComboDropDown() = default;
};

// A node of the system's tree control: a caption, the numbers of its image
// and of its selected image in the tree's image list, and an expander shown
// before its children are read. The caption is the node's own string rather
// than a value of the item's column lists: thousands of nodes are made at
// once, and those lists cost two allocations a node.
class TKWTreeNode : public QTreeWidgetItem {
public:
    TKWTreeNode();

    QString Text() const { return FText; }
    void SetText(QString value);
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    int SelectedIndex() const { return FSelectedIndex; }
    void SetSelectedIndex(int value) { FSelectedIndex = value; }
    bool HasChildren() const;
    // With children the node may be expanded again (a leaf's mark goes).
    void SetHasChildren(bool value);
    // A node known to have no children: the view neither expands it nor
    // keeps it expanded, until it is told it has children.
    void SetList();
    // The node's check box, shown while the tree is in check-box mode.
    bool Checked() const { return checkState(0) == Qt::Checked; }
    void SetChecked(bool value) { setCheckState(0, value ? Qt::Checked : Qt::Unchecked); }

    TKWTreeNode* Parent() const;
    int Count() const { return childCount(); }
    TKWTreeNode* Item(int index) const;
    TKWTreeView* TreeView() const;

    // The icon comes from the tree's image list by number, whenever asked;
    // the caption is the column's display and edit value.
    QVariant data(int column, int role) const override;
    // A change of the check box (not its first showing) tells the tree.
    void setData(int column, int role, const QVariant& value) override;

private:
    // What the node shows changed: the tree redraws it and tells its
    // listeners (the item's own notice needs a column list, which a node
    // with only a caption has none of).
    void Zmeneno(std::initializer_list<int> role);

    QString FText;
    int FImageIndex = -1;
    int FSelectedIndex = -1;
};

// The system's tree control: one column of TKWTreeNode items whose icons
// come from an image list by number. It serves a combo box as its drop-down
// and scrolls and opens nodes while something is dragged over it.
class TKWTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TKWTreeView(QWidget* parent = nullptr);
    ~TKWTreeView() override;

    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* value);

    // Every node in tree order (depth first, parents before children).
    QList<TKWTreeNode*> Items() const;
    int TopCount() const { return topLevelItemCount(); }
    TKWTreeNode* TopItem(int index) const;
    TKWTreeNode* Selected() const;
    // The current node only when it is selected: a view that takes the
    // focus makes its first node current without selecting it.
    TKWTreeNode* VybranyUzel() const;
    void SetSelected(TKWTreeNode* node);
    // Check-box mode: every node, present or added later, shows a check box.
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);

    // The combo box's attach (pripojit) or detach; a detach forgets the
    // combo whichever asks.
    void PripojCombo(TKComboDropDown* combo, bool pripojit);
    TKComboDropDown* Combo() const { return FCombo; }
    // What the tree does while something is dragged over it; the trees that
    // take drops feed it from their drag events.
    TKTazeniStromu& Tazeni() const { return *FTazeni; }
    // The mouse button of the last press on the tree, which a drag started
    // from there carries.
    Qt::MouseButton TlacitkoStisku() const { return FTlacitko; }

    // A node's check box changed, by the user or by code.
    std::function<void(TKWTreeView* sender, TKWTreeNode* node)> OnNodeChecked;

    // What the node shows changed in the roles (none: any).
    void UzelZmenen(TKWTreeNode* node, const QList<int>& role);

protected:
    // What the trees that rename and move their nodes set up: labels edited
    // in place (the edit key or a click on the selected node), nodes dragged
    // and dropped, the right button selecting the node too.
    void PovolPrejmenovaniATazeni();
    // The edit of a node's label in place: in check-box mode a click or key
    // on the node's check box toggles it, whatever the tree's own editing
    // allows; otherwise the label opens when lzePrejmenovat allows the node
    // (it may tell the user why not). An edit without a trigger is Qt's own.
    bool EditujPopisek(const QModelIndex& index, EditTrigger trigger, QEvent* event,
                       const std::function<bool(QTreeWidgetItem* item)>& lzePrejmenovat);
    // The right button selects the node too, so that a context menu acts on it.
    void SetPravymVybira(bool value) { FPravymVybira = value; }
    // Builds the tree by postav; meanwhile Stavi() holds, so that what
    // follows the current node waits for the finished tree. The starting
    // node is selected afterwards, also when postav throws.
    void Prestav(const std::function<void()>& postav);
    bool Stavi() const { return FStavi; }
    // Here the first top node.
    virtual void VyberPocatecni();
    // The program's own drags (TKDragObject) over the tree: whether one may
    // drop at the point, and its drop; here none. Other drags are refused.
    virtual bool PrijmeNaBod(const TKDragObject& tazeni, const QPoint& bod) const;
    virtual void UpustNaBod(TKDragObject& tazeni, const QPoint& bod);
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool PrepniZaskrtnuti(const QModelIndex& index, QEvent* event);
    void ZavriCombo();
    void UkazZaskrtnuti(QTreeWidgetItem* item);

    TCustomImageList* FImages = nullptr;
    TKComboDropDown* FCombo = nullptr;
    bool FZaviraCombo = false;
    bool FChecked = false;
    bool FPravymVybira = false;
    bool FStavi = false;
    Qt::MouseButton FTlacitko = Qt::LeftButton;
    TKTazeniStromu* FTazeni = nullptr;
};
