#pragma once

#include "dbkit/TSQLQuovaCmd.h"

// A call of a stored procedure or function of the connection's application.
// The parameters come from the server's catalogue; a function's result is
// the parameter ResultName. The call text is built at Execute unless
// Statement is set; the parameters of a routine are read from the catalogue
// once per login (TSQLQuovaRoutineParams), and again after a failed call.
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
    QString FCallText; // the call as Execute built it last
    bool FDetached = false;
    QString FResultName;
};
