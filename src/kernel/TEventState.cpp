/*
 * Registers interest in server events, queues a delivery for each registration a notification
 * matches, and lets another thread end a wait by handle. Add enters the new handle both in the
 * state's own map and in a process-wide registry, which FindWaker searches. The mutex guards the
 * registry alone: registrations and pending deliveries have no lock, so one TEventState must not
 * be used by two threads at once.
 */
#include "kernel/TEventState.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <sys/eventfd.h>
#include <system_error>
#include <unistd.h>
#include <unordered_map>

namespace kernel {

TEventWaker::TEventWaker()
    : FFd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    if (FFd < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
}

TEventWaker::~TEventWaker()
{
    close(FFd);
}

void TEventWaker::Wake()
{
    const uint64_t one = 1;
    // A full counter still wakes the wait, so a failed write loses nothing.
    [[maybe_unused]] const ssize_t written = write(FFd, &one, sizeof one);
}

bool TEventWaker::Take()
{
    uint64_t count = 0;
    // Reading resets the counter to zero, so several Wake calls before it count as one; with none
    // pending the non-blocking read fails and the result is false.
    return read(FFd, &count, sizeof count) == ssize_t(sizeof count);
}

namespace {

// Registration handles of the whole process, to their handle's waker.
struct TWakerRegistry {
    std::mutex Mutex;
    std::unordered_map<int, std::weak_ptr<TEventWaker>> Wakers;
    int Next = 0;
};

TWakerRegistry& Registry()
{
    static TWakerRegistry registry;
    return registry;
}

} // namespace

TEventState::TEventState(PGconn* conn)
    : FConn(conn)
    , FWaker(std::make_shared<TEventWaker>())
{
}

TEventState::~TEventState()
{
    TWakerRegistry& registry = Registry();
    std::lock_guard lock(registry.Mutex);
    for (const auto& entry : FRegistrations)
        registry.Wakers.erase(entry.first);
}

int TEventState::Add(const TRegistration& registration)
{
    TWakerRegistry& registry = Registry();
    std::lock_guard lock(registry.Mutex);
    // Handles are positive (0 means none) and skip any still in use.
    do
        registry.Next = registry.Next == INT32_MAX ? 1 : registry.Next + 1;
    while (registry.Wakers.count(registry.Next));
    registry.Wakers[registry.Next] = FWaker;
    FRegistrations[registry.Next] = registration;
    return registry.Next;
}

QString TEventState::Remove(int handle)
{
    const auto found = FRegistrations.find(handle);
    if (found == FRegistrations.end())
        return QString();
    const QString channel = found->second.Channel;
    FRegistrations.erase(found);
    // Deliveries already queued for the handle go too, so none is taken after its registration
    // ended.
    std::erase_if(FPending, [handle](const TDelivery& delivery) { return delivery.Handle == handle; });
    TWakerRegistry& registry = Registry();
    std::lock_guard lock(registry.Mutex);
    registry.Wakers.erase(handle);
    return channel;
}

bool TEventState::Listens(const QString& channel) const
{
    for (const auto& entry : FRegistrations)
        if (entry.second.Channel == channel)
            return true;
    return false;
}

void TEventState::Accept(const QString& channel, const QString& param, int sender)
{
    for (const auto& [handle, registration] : FRegistrations) {
        if (registration.Channel != channel)
            continue;
        // Without Exact the mask is a prefix: "ab" takes "abc", and an empty mask takes every
        // param.
        const bool matches = registration.Exact ? param == registration.Mask : param.startsWith(registration.Mask);
        if (matches)
            FPending.push_back({handle, param, sender});
    }
}

std::shared_ptr<TEventWaker> TEventState::FindWaker(int handle)
{
    TWakerRegistry& registry = Registry();
    std::lock_guard lock(registry.Mutex);
    const auto found = registry.Wakers.find(handle);
    // The shared pointer keeps the eventfd open for the caller even if the state is destroyed
    // meanwhile.
    return found == registry.Wakers.end() ? nullptr : found->second.lock();
}

} // namespace kernel
