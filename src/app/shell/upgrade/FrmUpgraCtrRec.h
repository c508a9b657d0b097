#pragma once

#include "app/shell/upgrade/KOknoKontrolyTabulek.h"

// "Počty záznamů v tabulkách": the row count of every table before and
// after an operation, optionally only the tables whose count changed.
class TFormUpgraCtrRec : public TKOknoKontrolyTabulek {
    Q_OBJECT
public:
    explicit TFormUpgraCtrRec(QWidget* owner);

    QAction* ActRecCountStart() const { return FActRecCountStart; }
    QAction* ActRecCountEnd() const { return FActRecCountEnd; }
    QAction* BtnFiltr() const { return FBtnFiltr; }

    // Stores the counts: after the operation (true) or before it.
    void ZachytStav(bool druhy);
    void BtnFiltrClick();

private:
    QAction* FActRecCountStart;
    QAction* FActRecCountEnd;
    QAction* FBtnFiltr;
};
