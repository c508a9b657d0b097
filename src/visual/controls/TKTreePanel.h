#pragma once

#include "visual/controls/KPanely.h"
#include "visual/trees/TKDBTreeKontakty.h"

#include <QPointer>

// The panel that hosts a contacts tree and keeps a double click on a
// contact from opening it: a double click picks the contact (the panel's
// double click, its edit action or OnDblClick), one click on the expander
// opens it.
class TKTreePanel : public TKPanel, public IKPanelStromu {
    Q_OBJECT
public:
    explicit TKTreePanel(QWidget* parent = nullptr);

    // Takes the tree in, filling the panel.
    void Registruj(TKDBTreeKontakty* strom) override;
    TKDBTreeKontakty* Strom() const { return FStrom; }
    // Whether the last click on the tree was a double click.
    bool DvojKlik() const { return FDvojKlik; }

    // The tree's mouse-down: a new click forgets the double click.
    void StiskMysi() override { FDvojKlik = false; }
    // A double click on a node of the tree, which the tree leaves closed.
    void DvojklikStromu() override;

private:

    QPointer<TKDBTreeKontakty> FStrom;
    bool FDvojKlik = false;
};
