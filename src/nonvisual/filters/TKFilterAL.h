#pragma once

#include "nonvisual/model/TKFilterParams.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TBasicAction;

// The parameters of one filter and the listeners that run after every real
// change of them: the frame's own action and the refresh action of every
// quick filter bar bound to it.
class TKFilterAL {
public:
    TKFilterAL();
    ~TKFilterAL();
    TKFilterAL(const TKFilterAL&) = delete;
    TKFilterAL& operator=(const TKFilterAL&) = delete;

    TKFilterParams* Params() const { return FParams.get(); }
    // Once the parameters are declared: every start value computed, the
    // values set to them and backed up, and only then the resets wired to
    // notify, so that declaring notifies nobody.
    void Loaded();

    // The listeners, run in the order they were added; not owned. A
    // listener leaves before it is destroyed.
    void PridejAkci(TBasicAction* akce);
    void OdeberAkci(TBasicAction* akce);
    int PocetAkci() const { return static_cast<int>(FAkce.size()); }

    // A real change: the backup takes the values (skipped while a reset
    // runs), the listeners run, then OnAfterChangePar. A call made while
    // it runs does nothing.
    void ZmenaParametru();
    bool Zaneprazdnen() const { return FZaneprazdnen; }
    // Switches the filter off (values to start, the user's kept as backup)
    // or back on (the backup returns); true when it was on.
    bool JeFiltrAktivni();

    std::function<void(TKFilterAL* sender)> OnAfterChangePar;
    std::function<QString(TKFilterParams* params)> OnGetFiltExpr;
    std::function<bool(TKFilterParams* params)> OnGetIsFilterEmpty;

private:
    std::unique_ptr<TKFilterParams> FParams;
    std::vector<TBasicAction*> FAkce;
    bool FZaneprazdnen = false;
};
