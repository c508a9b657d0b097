/*
 * Keeps one action per application context, puts the new record's query into it and offers it
 * through the action bus to the active form.
 */
#include "visual/forms/TKOnNewRecQueTridaAction.h"

#include "platform/AppContext.h"
#include "visual/forms/TKActionBus.h"

bool TKOnNewRecQueTridaAction::Execute()
{
    return TKActionBus::Current().Nabidni(this, TKActionBus::rAktivniFormular);
}

TKOnNewRecQueTridaAction& DejOnNewRecAkci()
{
    TAppContext& context = TAppContext::Current();
    if (auto* akce = context.Find<TKOnNewRecQueTridaAction>())
        return *akce;
    return context.Set(std::make_unique<TKOnNewRecQueTridaAction>());
}

void OznamNovyZaznam(TComponent* query)
{
    TKOnNewRecQueTridaAction& akce = DejOnNewRecAkci();
    // Set first, since Execute passes nothing but the action itself.
    akce.Query = query;
    akce.Execute();
}
