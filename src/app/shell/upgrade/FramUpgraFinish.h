#pragma once

#include "app/shell/upgrade/FramUpgra.h"

class QLabel;
class QPushButton;

// Step 5 of the upgrade wizard: the checks after the upgrade (the tables
// that break referential integrity, the record counts) and "Dokončit",
// which marks the branch upgraded only when it reached the data version
// the program requires with no failed step left.
class TFrameUpgraFinish : public TFrameUpgra {
    Q_OBJECT
public:
    explicit TFrameUpgraFinish(QWidget* parent = nullptr);

    void NastavSpojeni(TKSQLConnection* spojeni) override;
    void BtnDokoncitClick();
    void BtnIntegritaClick();
    void BtnPoctyClick();
    // "Dokončit" marked the branch upgraded.
    bool Dokonceno() const { return FDokonceno; }

    QLabel* LbIntegrita() const { return FLbIntegrita; }
    QPushButton* BtnDokoncit() const { return FBtnDokoncit; }

private:
    bool FDokonceno = false;
    QLabel* FLbIntegrita;
    QPushButton* FBtnDokoncit;
};
