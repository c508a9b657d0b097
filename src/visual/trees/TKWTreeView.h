#pragma once

#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

class TCustomImageList;
class TKWTreeView;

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
// come from an image list by number.
class TKWTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TKWTreeView(QWidget* parent = nullptr);

    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* value);

    // Every node in tree order (depth first, parents before children).
    QList<TKWTreeNode*> Items() const;
    int TopCount() const { return topLevelItemCount(); }
    TKWTreeNode* TopItem(int index) const;
    TKWTreeNode* Selected() const;
    void SetSelected(TKWTreeNode* node);

private:
    TCustomImageList* FImages = nullptr;
};
