#pragma once

#include "platform/TObject.h"

#include <mutex>

// A lock that the thread holding it may take again (it must leave as often
// as it entered), like the critical sections the system's threads share.
class TCriticalSection : public TObject {
public:
    TCriticalSection();
    ~TCriticalSection() override;
    TCriticalSection(const TCriticalSection&) = delete;
    TCriticalSection& operator=(const TCriticalSection&) = delete;

    void Enter() { FMutex.lock(); }
    void Leave() { FMutex.unlock(); }
    void Acquire() { Enter(); }
    void Release() { Leave(); }
    bool TryEnter() { return FMutex.try_lock(); }

private:
    std::recursive_mutex FMutex;
};
