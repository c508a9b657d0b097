#pragma once

#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

class TCustomImageList;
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
// before its children are read.
class TKWTreeNode : public QTreeWidgetItem {
public:
    TKWTreeNode();

    QString Text() const { return text(0); }
    void SetText(const QString& value) { setText(0, value); }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    int SelectedIndex() const { return FSelectedIndex; }
    void SetSelectedIndex(int value) { FSelectedIndex = value; }
    bool HasChildren() const;
    void SetHasChildren(bool value);

    TKWTreeNode* Parent() const;
    int Count() const { return childCount(); }
    TKWTreeNode* Item(int index) const;
    TKWTreeView* TreeView() const;

    // The icon comes from the tree's image list by number, whenever asked.
    QVariant data(int column, int role) const override;

private:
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

    // The combo box's attach (pripojit) or detach; a detach forgets the
    // combo whichever asks.
    void PripojCombo(TKComboDropDown* combo, bool pripojit);
    TKComboDropDown* Combo() const { return FCombo; }
    // What the tree does while something is dragged over it; the trees that
    // take drops feed it from their drag events.
    TKTazeniStromu& Tazeni() const { return *FTazeni; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ZavriCombo();

    TCustomImageList* FImages = nullptr;
    TKComboDropDown* FCombo = nullptr;
    bool FZaviraCombo = false;
    TKTazeniStromu* FTazeni = nullptr;
};
