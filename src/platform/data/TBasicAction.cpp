/*
 * Links clients to a shared action and passes its runs and changes between them. Setting a link's
 * action registers the link in the action's client list, and either side's destructor undoes that,
 * so neither keeps a pointer to the other. A changed property of TAction goes through Change to
 * each link, which copies the state to its client.
 */
#include "platform/data/TBasicAction.h"

#include <algorithm>

TBasicActionLink::~TBasicActionLink()
{
    SetAction(nullptr);
}

void TBasicActionLink::SetAction(TBasicAction* value)
{
    if (value == FAction)
        return;
    if (FAction) {
        auto& clients = FAction->FClients;
        clients.erase(std::remove(clients.begin(), clients.end(), this), clients.end());
    }
    FAction = value;
    if (FAction) {
        FAction->FClients.push_back(this);
        Change();
    }
}

bool TBasicActionLink::Execute()
{
    if (!FAction)
        return false;
    // OnExecute can read which client started the run; the mark is cleared on a throw too.
    FAction->SetActionComponent(FClient);
    try {
        const bool result = FAction->Execute();
        FAction->SetActionComponent(nullptr);
        return result;
    } catch (...) {
        FAction->SetActionComponent(nullptr);
        throw;
    }
}

bool TBasicActionLink::Update()
{
    return FAction && FAction->Update();
}

TBasicAction::TBasicAction(TComponent* owner) : TComponent(owner)
{
}

TBasicAction::~TBasicAction()
{
    // SetAction(nullptr) erases the link from FClients, which ends the loop.
    while (!FClients.empty())
        FClients.back()->SetAction(nullptr);
}

bool TBasicAction::Execute()
{
    if (!OnExecute)
        return false;
    OnExecute(this);
    return true;
}

bool TBasicAction::Update()
{
    if (!OnUpdate)
        return false;
    OnUpdate(this);
    return true;
}

void TBasicAction::Change()
{
    // Iterates a copy, since a link's Change may link or unlink clients and invalidate FClients'
    // iterators.
    const std::vector<TBasicActionLink*> clients = FClients;
    for (TBasicActionLink* link : clients)
        link->Change();
}

TAction* TActionLink::ActionObject() const
{
    return dynamic_cast<TAction*>(Action());
}

void TActionLink::Change()
{
    const TAction* action = ActionObject();
    if (!action)
        return;
    SetCaption(action->Caption());
    SetEnabled(action->Enabled());
    SetVisible(action->Visible());
    SetChecked(action->Checked());
    SetHint(action->Hint());
    SetImageIndex(action->ImageIndex());
    SetShortCut(action->ShortCut());
}

TAction::TAction(TComponent* owner) : TBasicAction(owner)
{
}

bool TAction::Execute()
{
    // OnUpdate may change FEnabled, so it runs before the test.
    Update();
    return FEnabled && TBasicAction::Execute();
}
