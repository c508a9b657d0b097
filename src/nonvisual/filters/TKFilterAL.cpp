/*
 * Keeps one filter's parameters and passes their changes on to registered actions. Loaded connects
 * the parameters' resets to ZmenaParametru, which direct changes use too, so both end in the same
 * notification. JeFiltrAktivni swaps the current values with the backup.
 */
#include "nonvisual/filters/TKFilterAL.h"

#include "platform/data/TBasicAction.h"

#include <algorithm>

TKFilterAL::TKFilterAL() : FParams(std::make_unique<TKFilterParams>()) {}

TKFilterAL::~TKFilterAL() = default;

void TKFilterAL::Loaded()
{
    for (int i = 0; i < FParams->Count(); ++i)
        FParams->Param(i)->PripravStart();
    FParams->ObnovStart();
    FParams->ZalohujHodnoty();
    const auto notifikuj = [this](TKFilterParams*) { ZmenaParametru(); };
    FParams->OnObnovenaZaloha = notifikuj;
    FParams->OnObnovenoStart = notifikuj;
}

void TKFilterAL::PridejAkci(TBasicAction* akce)
{
    if (akce && std::find(FAkce.begin(), FAkce.end(), akce) == FAkce.end())
        FAkce.push_back(akce);
}

void TKFilterAL::OdeberAkci(TBasicAction* akce)
{
    std::erase(FAkce, akce);
}

void TKFilterAL::ZmenaParametru()
{
    if (FZaneprazdnen)
        return;
    FZaneprazdnen = true;
    try {
        FParams->ZalohujHodnoty();
        // A listener may leave the list while it runs.
        const std::vector<TBasicAction*> akce = FAkce;
        for (TBasicAction* a : akce)
            a->Execute();
        if (OnAfterChangePar)
            OnAfterChangePar(this);
    } catch (...) {
        // A flag left set after a listener throws would silence every later change.
        FZaneprazdnen = false;
        throw;
    }
    FZaneprazdnen = false;
}

bool TKFilterAL::JeFiltrAktivni()
{
    if (!OnGetFiltExpr && !OnGetIsFilterEmpty)
        return false;
    // OnGetIsFilterEmpty takes precedence; without it an empty expression counts as an empty
    // filter.
    const bool prazdny = OnGetIsFilterEmpty ? OnGetIsFilterEmpty(FParams.get()) : OnGetFiltExpr(FParams.get()).isEmpty();
    if (prazdny) {
        FParams->ObnovZalohu();
    } else {
        // The backup has to come first, as the reset overwrites the values it saves.
        FParams->ZalohujHodnoty();
        FParams->ObnovStart();
    }
    return !prazdny;
}
