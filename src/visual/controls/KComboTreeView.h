#pragma once

#include "visual/trees/TKWTreeView.h"

#include <QFrame>
#include <QPointer>
#include <functional>

class QLabel;
class QToolButton;
class TKTreeNodePopisTridy;

// Looks like a combo box: a 22-pixel strip with the chosen node's icon and
// caption and a drop-down button. Its drop-down is a tree placed elsewhere
// on the same form and kept hidden (the class tree, a class-object tree or
// a folder tree): the combo shows the tree under (or above) itself, and the
// tree closes the combo when the user picks a node.
class TKComboTreeView : public QFrame, public TKComboDropDown {
    Q_OBJECT
public:
    static constexpr int Vyska = 22;

    explicit TKComboTreeView(QWidget* parent = nullptr);
    ~TKComboTreeView() override;

    TKWTreeView* TreeView() const { return FTree; }
    // Detaches the old tree first, so clicks in it no longer close this
    // combo; then closes up over the new tree.
    void SetTreeView(TKWTreeView* value);
    // Drop the tree upwards.
    bool UpRoll = false;
    // Make the tree as wide as the combo.
    bool AlignTree = false;

    // Shows the hidden tree at the combo, focused.
    void DropDown();
    // Shows the selected node and reports it, hides the tree.
    void CloseUp() override;
    void PrepniRozbaleni();
    // Selects the node in the tree and closes up; without a tree only
    // forgets the node last reported.
    void SelectNode(TKWTreeNode* node);
    // The tree's selected node as a class node, or none.
    TKTreeNodePopisTridy* GetSelected() const;
    void SetTlacitkoViditelne(bool value);

    QToolButton* Tlacitko() const { return FTlacitko; }
    QLabel* Obrazek() const { return FObrazek; }
    QLabel* Popis() const { return FPopis; }

    // The chosen node changed; not again for the same node.
    std::function<void(TKComboTreeView* sender, TKWTreeNode* node)> OnChangeNode;

    // Wide enough for the chosen node's text, and never so narrow that a
    // layout squeezes it to its frame.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ZmenaUzlu();
    void Rozmisti();
    int SirkaProText(int znaku) const;

    QPointer<TKWTreeView> FTree;
    QToolButton* FTlacitko;
    QLabel* FObrazek;
    QLabel* FPopis;
    TKWTreeNode* FPosledni = nullptr;
    bool FZavira = false;
};
