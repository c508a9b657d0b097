#pragma once

#include "nonvisual/framework/ExceptLumravia.h"
#include "nonvisual/framework/TKSQLQuovaCmd.h"

#include <QString>

// The session's stored-procedure call as forms use it: its parameters
// follow the procedure's definition, and when the procedure is a function
// that answers True the user is told TextOK (when set).
class TKWStoredProc : public TKSQLQuovaStoredProc {
    Q_OBJECT
public:
    explicit TKWStoredProc(TComponent* owner = nullptr);

    QString TextOK() const { return FTextOK; }
    void SetTextOK(const QString& value) { FTextOK = value; }
    kve_Vaznost Vaznost() const { return FVaznost; }
    void SetVaznost(kve_Vaznost value) { FVaznost = value; }

    void Execute() override;

private:
    bool VysledekPravda();

    QString FTextOK;
    kve_Vaznost FVaznost = kve_Mala;
};
