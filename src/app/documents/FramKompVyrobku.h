#pragma once

#include "app/documents/TRowSideFrame.h"

class TKDBTreeView;
class TKTreeNode;

// "Komponenty": the tree of the component rows under a row (the view
// Q_DOKOV_TREE); a double click on a component with a product opens the
// product's viewer.
class TFrameKompVyrobku : public TRowSideFrame {
    Q_OBJECT
public:
    explicit TFrameKompVyrobku(QWidget* parent = nullptr);
    ~TFrameKompVyrobku() override;

    TKDBTreeView* KDBTreeKomponenty() const { return FStrom; }
    // The product of the node's row opened in its viewer; nothing for a row
    // without one.
    void OtevriProdukt(const TKTreeNode* uzel);

protected:
    void NactiRadek() override;

private:
    TKDBTreeView* FStrom;
};
