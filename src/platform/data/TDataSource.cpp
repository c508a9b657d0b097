/*
 * Relays the events of one dataset to the bound data links and to the source's own handlers.
 * UpdateState derives the state from FEnabled and the dataset, and SetState announces it only when
 * it differs from the last one. Data events come in through DataEvent, which drops them while the
 * state is dsInactive, so a disabled source passes none on.
 */
#include "platform/data/TDataSource.h"

#include "platform/data/DBConsts.h"
#include "platform/data/TDataLink.h"
#include "platform/data/TDataSet.h"

#include <algorithm>

TDataSource::TDataSource(TComponent* owner) : TComponent(owner)
{
}

TDataSource::~TDataSource()
{
    // Set first, so that the state change caused by SetDataSet(nullptr) still reaches the links
    // but no longer the handlers.
    SetComponentStateFlag(csDestroying, true);
    SetDataSet(nullptr);
    while (!FDataLinks.empty())
        FDataLinks.back()->SetDataSource(nullptr);
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == FDataSet)
        return;
    // Checked before anything changes: a refused dataset leaves the old one connected. Null
    // passes, as it links to nothing.
    if (IsLinkedTo(dataSet))
        DatabaseError(DBMessage(DBConsts::SCircularDataLink));
    if (FDataSet) {
        FDataSet->RemoveDataSource(this);
        RemoveFreeNotification(FDataSet);
    }
    FDataSet = dataSet;
    if (FDataSet) {
        FreeNotification(FDataSet);
        FDataSet->AddDataSource(this);
    }
    UpdateState();
}

void TDataSource::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FDataSet) {
        FDataSet = nullptr;
        UpdateState();
    }
}

void TDataSource::SetEnabled(bool value)
{
    FEnabled = value;
    UpdateState();
}

void TDataSource::Edit()
{
    // UpdateState takes dsBrowse only from a dataset, which is why FDataSet is not tested here.
    if (FAutoEdit && FState == TDataSetState::dsBrowse)
        FDataSet->Edit();
}

// True when the dataset shows, through its chain of master sources, this
// source itself: linking them would make a loop.
bool TDataSource::IsLinkedTo(const TDataSet* dataSet) const
{
    // If dataSet is A, whose master source shows B, and B's master source is this one, the second
    // pass returns true. A dataset without a master, or a master without a dataset, ends the walk
    // with false.
    while (dataSet) {
        const TDataSource* master = dataSet->GetDataSource();
        if (!master)
            return false;
        if (master == this)
            return true;
        dataSet = master->DataSet();
    }
    return false;
}

void TDataSource::UpdateState()
{
    SetState(FEnabled && FDataSet ? FDataSet->State() : TDataSetState::dsInactive);
}

void TDataSource::SetState(TDataSetState value)
{
    if (FState == value)
        return;
    const TDataSetState prior = FState;
    // Stored before anyone is told, so that links and handlers asking State() get the new value.
    FState = value;
    NotifyLinks(TDataEvent::deUpdateState, 0);
    if (ComponentState().testFlag(csDestroying))
        return;
    if (OnStateChange)
        OnStateChange(this);
    if (prior == TDataSetState::dsInactive && OnDataChange)
        OnDataChange(this, nullptr);
}

void TDataSource::NotifyLinks(TDataEvent event, qintptr info)
{
    // A link may unbind itself or others while it handles the event, so the walk uses a copy and
    // skips links no longer bound. With A, B, C bound, C is told first; if it unbinds A, only B
    // follows.
    const std::vector<TDataLink*> links = FDataLinks;
    for (auto it = links.rbegin(); it != links.rend(); ++it)
        if (std::find(FDataLinks.begin(), FDataLinks.end(), *it) != FDataLinks.end())
            (*it)->DataEvent(event, info);
}

void TDataSource::DataEvent(TDataEvent event, qintptr info)
{
    if (event == TDataEvent::deUpdateState) {
        UpdateState();
        return;
    }
    if (FState == TDataSetState::dsInactive)
        return;
    NotifyLinks(event, info);
    switch (event) {
    case TDataEvent::deFieldChange:
        if (OnDataChange)
            OnDataChange(this, reinterpret_cast<TField*>(info));
        break;
    case TDataEvent::deRecordChange:
    case TDataEvent::deDataSetChange:
    case TDataEvent::deDataSetScroll:
    case TDataEvent::deLayoutChange:
        if (OnDataChange)
            OnDataChange(this, nullptr);
        break;
    case TDataEvent::deUpdateRecord:
        if (OnUpdateData)
            OnUpdateData(this);
        break;
    default:
        break;
    }
}

void TDataSource::AddDataLink(TDataLink* link)
{
    FDataLinks.push_back(link);
    if (FDataSet && FDataSet->Active())
        FDataSet->UpdateBufferCount();
}

void TDataSource::RemoveDataLink(TDataLink* link)
{
    // The list changes before the dataset recounts its buffers; a link that is not bound is
    // ignored.
    FDataLinks.erase(std::remove(FDataLinks.begin(), FDataLinks.end(), link), FDataLinks.end());
    if (FDataSet && FDataSet->Active())
        FDataSet->UpdateBufferCount();
}
