#pragma once

#include "app/shell/upgrade/FramUpgra.h"

#include <array>

class QLabel;
class QPushButton;

// Step 3 of the upgrade wizard: the master data from the service branch,
// the record counts after the upgrade and the integrity check, one after
// another, the running one's label in bold and the finished ones' in
// italics. An error of a procedure keeps the step open.
class TFrameUpgraMatricniData : public TFrameUpgra {
    Q_OBJECT
public:
    explicit TFrameUpgraMatricniData(QWidget* parent = nullptr);

    void BtnDalsiClick();

    QPushButton* BtnDalsi() const { return FBtnDalsi; }
    QLabel* Faze(int i) const { return FFaze.at(i); }

private:
    void NastavFazi(int bezi);

    std::array<QLabel*, 3> FFaze{};
    QPushButton* FBtnDalsi;
};
