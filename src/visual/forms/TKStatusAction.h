#pragma once

#include "platform/data/TBasicAction.h"

#include <QString>

enum TEditState { esIns, esOvr, esNone };

// The one application-wide action that feeds the status bar: controls set
// the hint, the login text, the edit state or the cursor count on it, and
// every change executes it, which offers it through the action bus to
// whatever shows it (the status bar). Senders know no status bar.
class TKStatusAction : public TBasicAction {
    Q_OBJECT
public:
    explicit TKStatusAction(TComponent* owner = nullptr);

    // The current application context's action, made on first use.
    static TKStatusAction& Globalni();

    QString TextHint() const { return FTextHint; }
    void SetText(const QString& value);
    QString LogName() const { return FLogName; }
    void SetLogName(const QString& value);
    TEditState EditState() const { return FEditState; }
    void SetEditState(TEditState value);
    int PocetKurzoru() const { return FPocetKurzoru; }
    void SetPocetKurzoru(int value);
    bool SpoustetPriZmene() const { return FSpoustetPriZmene; }

    // Offers the action to the forms; true when a target took it.
    bool Execute() override;

private:
    void Zmeneno();

    QString FTextHint;
    QString FLogName;
    TEditState FEditState = esNone;
    bool FSpoustetPriZmene = true;
    int FPocetKurzoru = 0;
};

// Today as "d.m." (day and month).
QString DejDatumDenMesic();
