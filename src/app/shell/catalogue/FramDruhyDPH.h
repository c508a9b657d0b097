#pragma once

#include "app/shell/catalogue/FramKfgTabulka.h"

class QComboBox;

// The kinds of taxable supply (TDPHDR) with the letters that describe the
// supply, the VAT accounts, the return's line and the VAT periods they are
// valid for. The VAT-period combo above narrows the list to the kinds valid
// in one period (its first item, all periods, shows every kind). Attached
// for a choice, the list only shows the kinds, and a double click picks
// one; otherwise administrators of accounting edit them.
class TFrameDruhyDPH : public TFrameKfgTabulka {
    Q_OBJECT
public:
    explicit TFrameDruhyDPH(QWidget* parent = nullptr);

    void Pripojit(TKSQLConnection& session, bool volba);
    QComboBox* CmbObdobiDph() const { return FObdobi; }

private:
    void NactiObdobi(TKSQLConnection& session);
    void ZuzNaObdobi();

    QComboBox* FObdobi;
};
