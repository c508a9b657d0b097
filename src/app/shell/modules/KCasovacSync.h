#pragma once

#include <functional>
#include <memory>

// The delay after which a module window's content follows its list or
// tree. A test hands in one it fires itself; the window's own is a QTimer.
class IKCasovacSync {
public:
    virtual ~IKCasovacSync();
    virtual int Interval() const = 0;
    virtual void SetInterval(int ms) = 0;
    // Restarts the countdown.
    virtual void Spust() = 0;
    virtual void Zastav() = 0;
    virtual bool Bezi() const = 0;
    // Called when the delay runs out.
    std::function<void()> OnUplynul;
};

// A single-shot QTimer behind the interface, interval 0.
std::unique_ptr<IKCasovacSync> VytvorCasovacSync();
