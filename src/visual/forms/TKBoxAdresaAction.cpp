/*
 * Broadcasts a reread request for one dataset to the address boxes, and counts the user refreshes
 * running. ObnovBoxyAdres lends the dataset to the shared action for a single offer on the action
 * bus, while TKUzivatelskyRefresh objects raise and lower the counter that Bezi reads.
 */
#include "visual/forms/TKBoxAdresaAction.h"

#include "platform/AppContext.h"
#include "platform/data/TDataSet.h"
#include "visual/forms/TKActionBus.h"

bool TKBoxAdresaAction::Execute()
{
    return TKActionBus::Current().Nabidni(this, TKActionBus::rVsechnyFormulare);
}

TKBoxAdresaAction& DejBoxAdresaAkci()
{
    TAppContext& context = TAppContext::Current();
    if (auto* akce = context.Find<TKBoxAdresaAction>())
        return *akce;
    return context.Set(std::make_unique<TKBoxAdresaAction>());
}

void ObnovBoxyAdres(TComponent* query)
{
    auto* dataSet = dynamic_cast<TDataSet*>(query);
    if (!dataSet)
        return;
    TKBoxAdresaAction& akce = DejBoxAdresaAkci();
    akce.DataSet = dataSet;
    akce.Execute();
    // The shared action outlives the call and must not keep a pointer to a dataset that may be
    // freed.
    akce.DataSet = nullptr;
}

namespace {

// How many user refreshes are running (they may nest).
struct TPocetRefreshu {
    int Pocet = 0;
};

TPocetRefreshu& PocetRefreshu()
{
    TAppContext& context = TAppContext::Current();
    if (auto* pocet = context.Find<TPocetRefreshu>())
        return *pocet;
    return context.Set(std::make_unique<TPocetRefreshu>());
}

} // namespace

TKUzivatelskyRefresh::TKUzivatelskyRefresh()
{
    ++PocetRefreshu().Pocet;
}

TKUzivatelskyRefresh::~TKUzivatelskyRefresh()
{
    --PocetRefreshu().Pocet;
}

bool TKUzivatelskyRefresh::Bezi()
{
    // Two nested refreshes count 2, so the end of the inner one still answers true.
    return PocetRefreshu().Pocet > 0;
}
