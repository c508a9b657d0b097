/*
 * Holds the state that the windows share through the application context. TKForm enters itself
 * when made, leaves in its destructor, reports activations and keys, and reads the idle and run
 * state back.
 */
#include "visual/forms/KStavOken.h"

#include "nonvisual/framework/TKBaseGlobInfo.h"
#include "nonvisual/framework/TKSQLConnection.h"
#include "platform/AppContext.h"
#include "visual/forms/TKForm.h"

#include <algorithm>

TKStavOken& TKStavOken::Current()
{
    TAppContext& context = TAppContext::Current();
    if (auto* stav = context.Find<TKStavOken>())
        return *stav;
    return context.Set(std::make_unique<TKStavOken>());
}

TKForm* TKStavOken::PosledniAktivni() const
{
    return FPosledniAktivni;
}

void TKStavOken::SetPosledniAktivni(TKForm* form)
{
    FPosledniAktivni = form;
}

void TKStavOken::PridejFormular(TKForm* form)
{
    FFormulare.push_back(form);
}

void TKStavOken::OdeberFormular(TKForm* form)
{
    FFormulare.erase(std::remove(FFormulare.begin(), FFormulare.end(), form), FFormulare.end());
    // The guarded pointer would still name the form while its destructor runs.
    if (FPosledniAktivni == form)
        FPosledniAktivni = nullptr;
}

bool TKStavOken::JeNecinny() const
{
    // With the limit of 3600, 3599 seconds is still active and 3600 is idle.
    return FPosledniAktivita.secsTo(QDateTime::currentDateTime()) >= FLimitNecinnosti;
}

void TKStavOken::ObnovAktivituKdyzNeniNecinny()
{
    if (!JeNecinny())
        ZaznamenejAktivitu();
}

int TKStavOken::StavBehu() const
{
    const TKBaseGlobInfo* glob = DejGlobInfo();
    return glob ? glob->StavBehu() : sbBezi;
}
