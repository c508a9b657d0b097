/*
 * Execute hands the action itself to the action bus and returns the bus's answer.
 */
#include "visual/actions/TKUserAssistAct.h"

#include "visual/forms/TKActionBus.h"

TKUserAssistAct::TKUserAssistAct(TComponent* owner) : TBasicAction(owner) {}

bool TKUserAssistAct::Execute()
{
    return TKActionBus::Current().Nabidni(this, TKActionBus::rVsechnyFormulare);
}
