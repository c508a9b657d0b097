#pragma once

#include "platform/TObject.h"

#include <condition_variable>
#include <mutex>

enum TWaitResult { wrSignaled, wrTimeout, wrAbandoned, wrError };

inline constexpr unsigned INFINITE = 0xFFFFFFFFu;

// A signal one thread gives and others wait for. A manual-reset event stays
// signalled until ResetEvent and releases every waiter; an auto-reset event
// releases one waiter and resets itself. WaitFor gives wrSignaled or, after
// timeout milliseconds, wrTimeout; an event destroyed while a thread waits
// for it gives that thread wrAbandoned.
class TEvent : public TObject {
public:
    explicit TEvent(bool manualReset = true, bool initialState = false);
    ~TEvent() override;
    TEvent(const TEvent&) = delete;
    TEvent& operator=(const TEvent&) = delete;

    void SetEvent();
    void ResetEvent();
    TWaitResult WaitFor(unsigned timeout = INFINITE);

private:
    std::mutex FMutex;
    std::condition_variable FCondition;
    const bool FManualReset;
    bool FSignaled;
    bool FDestroying = false;
    int FWaiters = 0;
};
