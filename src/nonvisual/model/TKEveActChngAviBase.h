#pragma once

#include "nonvisual/framework/TKSQLQuovaEventAction.h"

// The base of the action that hears about the user's changed advices: it
// tells that new advices have arrived, and the user acknowledges them
// through PotvrdAviza once they have been seen.
class TKEveActChngAviBase : public TKSQLQuovaEventAction {
    Q_OBJECT
public:
    using TKSQLQuovaEventAction::TKSQLQuovaEventAction;

    bool NovaAviza() const { return FNovaAviza; }
    void SetNovaAviza(bool value) { FNovaAviza = value; }

    // Clears the new-advice flag and tells the action's clients.
    virtual void PotvrdAviza() = 0;

private:
    bool FNovaAviza = false;
};
