#pragma once

#include "nonvisual/queries/TKWQueryRadekObsahuPenDokl.h"

// A bank statement row: the money row with its bank part (TBANOB: receipt
// or expense and the counter-account), inserted with the row.
class TKWQueryRadekBanVyp : public TKWQueryRadekObsahuPenDokl {
    Q_OBJECT
public:
    explicit TKWQueryRadekBanVyp(TComponent* owner = nullptr);
    ~TKWQueryRadekBanVyp() override;

protected:
    QString SqlRadku() const override;
    void DoJoinedInsert(QString& condition) override;
};
