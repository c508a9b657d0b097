#pragma once

#include "app/shell/modules/KCasovacSync.h"

// The fake synchronisation pause of module windows: it runs out when the test
// says so, and counts its starts.
class TFakeCasovac : public IKCasovacSync {
public:
    int Interval() const override { return FInterval; }
    void SetInterval(int ms) override { FInterval = ms; }
    void Spust() override
    {
        FBezi = true;
        ++Spusteni;
    }
    void Zastav() override { FBezi = false; }
    bool Bezi() const override { return FBezi; }
    void Uplyne()
    {
        if (FBezi && OnUplynul)
            OnUplynul();
    }
    int Spusteni = 0;

private:
    int FInterval = 0;
    bool FBezi = false;
};
