/*
 * Implements the sync delay with a single-shot QTimer, so one Spust leads to at most one OnUplynul
 * call.
 */
#include "app/shell/modules/KCasovacSync.h"

#include <QTimer>

namespace {

class TKCasovacSyncQt : public IKCasovacSync {
public:
    TKCasovacSyncQt()
    {
        FTimer.setSingleShot(true);
        FTimer.setInterval(0);
        // OnUplynul is looked up when the timer fires, so it may be set or replaced after
        // construction; while empty, the timeout does nothing.
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (OnUplynul)
                OnUplynul();
        });
    }
    int Interval() const override { return FTimer.interval(); }
    void SetInterval(int ms) override { FTimer.setInterval(ms); }
    void Spust() override { FTimer.start(); }
    void Zastav() override { FTimer.stop(); }
    bool Bezi() const override { return FTimer.isActive(); }

private:
    QTimer FTimer;
};

} // namespace

IKCasovacSync::~IKCasovacSync() = default;

std::unique_ptr<IKCasovacSync> VytvorCasovacSync()
{
    return std::make_unique<TKCasovacSyncQt>();
}
