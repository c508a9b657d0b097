#pragma once

#include "nonvisual/model/TKUserLumra.h"

// The user of the console demo command: messages go to the error output,
// questions are answered yes; error messages are kept for the command to
// report, since each one ends a step.
class TDemoUzivatel : public TKUserLumra {
    Q_OBJECT
public:
    explicit TDemoUzivatel(TComponent* owner = nullptr);

    // The errors shown since the last call, one a line; cleared.
    QString VezmiChyby();

    int MsgInfo(const QString& zprava, const QString& idObjct, int tlacitka, int helpContext, kve_Vaznost vaznost,
        const QString& titulek) override;
    int MsgConfirm(const QString& zprava, const QString& idObjct, int tlacitka, int helpContext, kve_Vaznost vaznost,
        const QString& titulek) override;
    int MsgWarning(const QString& zprava, const QString& idObjct, int helpContext, kve_Vaznost vaznost,
        const QString& titulek) override;
    int MsgError(const QString& zprava, const QString& idObjct, int helpContext, kve_Vaznost vaznost,
        const QString& titulek) override;
    int DlgListChoice(const QStringList&, const QString&, bool, const QString&) override { return -1; }

private:
    QStringList FChyby;
};
