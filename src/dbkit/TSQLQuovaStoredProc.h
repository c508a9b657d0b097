#pragma once

#include "dbkit/TSQLQuovaCmd.h"

// A call of a stored procedure or function of the connection's application.
// The parameters come from the server's catalogue; a function's result is
// the parameter ResultName. The call text is built at Execute unless
// Statement is set.
class TSQLQuovaStoredProc : public TSQLQuovaCmd {
    Q_OBJECT
public:
    using TSQLQuovaCmd::TSQLQuovaCmd;

    QString ProcName() const { return FProcName; }
    void SetProcName(const QString& value);
    bool Detached() const { return FDetached; }
    void SetDetached(bool value);
    // "__Result__" while empty and the parameters are not derived.
    QString ResultName() const;
    void SetResultName(const QString& value);
    // The function's result parameter, or null.
    TParam* ResultParam();

    void Execute() override;

protected:
    void RefreshParams() override;

private:
    void ReadParams();
    QString CallText();

    QString FProcName;
    bool FDetached = false;
    QString FResultName;
};
