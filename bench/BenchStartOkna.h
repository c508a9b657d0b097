#pragma once

// What the benchmarks of the main client's start share: start windows of a
// login by the switches, none of which is shown.
#include "app/shell/start/IStartOkna.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/UserInteraction.h"

#include <QString>

namespace bench {

class TBezOken : public IStartOkna {
public:
    bool PripravVetve(TKSQLConnection&, bool) override { return false; }
    int ZobrazVetve(TKSQLConnection&, QString&) override { return mrCancel; }
    bool Upgrade(TKSQLConnection&) override { return false; }
    void ZobrazSplash() override {}
    void SplashPokrok(int) override {}
    void ZavriSplash() override {}
    bool NoveHeslo(TKSQLConnection&, QString&) override { return false; }
    int RegistraceServeru(const QString&, QString&) override { return mrCancel; }
    void DokonciStart(TKSQLConnection&) override {}
};

} // namespace bench
