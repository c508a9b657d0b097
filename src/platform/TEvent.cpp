#include "platform/TEvent.h"

#include <chrono>

TEvent::TEvent(bool manualReset, bool initialState)
    : FManualReset(manualReset), FSignaled(initialState)
{
}

TEvent::~TEvent()
{
    std::unique_lock lock(FMutex);
    FDestroying = true;
    FCondition.notify_all();
    FCondition.wait(lock, [this] { return FWaiters == 0; });
}

void TEvent::SetEvent()
{
    std::lock_guard lock(FMutex);
    FSignaled = true;
    if (FManualReset)
        FCondition.notify_all();
    else
        FCondition.notify_one();
}

void TEvent::ResetEvent()
{
    std::lock_guard lock(FMutex);
    FSignaled = false;
}

TWaitResult TEvent::WaitFor(unsigned timeout)
{
    std::unique_lock lock(FMutex);
    ++FWaiters;
    const auto ready = [this] { return FSignaled || FDestroying; };
    bool woke = true;
    if (timeout == INFINITE)
        FCondition.wait(lock, ready);
    else
        woke = FCondition.wait_for(lock, std::chrono::milliseconds(timeout), ready);
    --FWaiters;
    TWaitResult result = wrTimeout;
    if (FDestroying) {
        result = wrAbandoned;
        FCondition.notify_all();
    } else if (woke) {
        result = wrSignaled;
        if (!FManualReset)
            FSignaled = false;
    }
    return result;
}
