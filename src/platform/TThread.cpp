/*
 * Runs Execute on a std::thread of its own and lets any thread hand methods to the main thread.
 * Post puts a request in syncQueue and wakes the Qt event loop, where CheckSynchronize runs the
 * requests in order; Synchronize waits for its request, Queue does not. syncMutex guards the queue
 * and the done flags, while FStateMutex guards the start and FExited, on which WaitFor waits.
 */
#include "platform/TThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QtGlobal>

#include <chrono>
#include <deque>
#include <memory>

namespace {

struct SyncRequest {
    // Serves only as the key by which RemoveQueuedEvents finds a thread's requests.
    TThread* thread = nullptr;
    TThreadMethod method;
    bool blocking = false;
    bool done = false;
    std::exception_ptr error;
};

// Methods handed over to the main thread, in order.
std::mutex syncMutex;
std::condition_variable syncDone;
std::deque<std::shared_ptr<SyncRequest>> syncQueue;

void RunRequest(SyncRequest& request)
{
    // An exception must not escape into the event loop. A waiting caller gets it rethrown in
    // Synchronize; for a queued method nobody waits, so it is only logged.
    try {
        request.method();
    } catch (const std::exception& e) {
        if (request.blocking)
            request.error = std::current_exception();
        else
            qWarning("Queued method raised: %s", e.what());
    } catch (...) {
        if (request.blocking)
            request.error = std::current_exception();
        else
            qWarning("Queued method raised an unknown exception");
    }
}

// Puts a method in the main thread's queue and wakes the main loop for it.
std::shared_ptr<SyncRequest> Post(TThread* thread, const TThreadMethod& method, bool blocking)
{
    auto request = std::make_shared<SyncRequest>();
    request->thread = thread;
    request->method = method;
    request->blocking = blocking;
    {
        std::lock_guard lock(syncMutex);
        syncQueue.push_back(request);
    }
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] { TThread::CheckSynchronize(); },
                              Qt::QueuedConnection);
    return request;
}

} // namespace

TThread::TThread() = default;

TThread::~TThread()
{
    if (FStarted && FThread.get_id() != std::this_thread::get_id()) {
        Terminate();
        WaitFor();
    }
    if (FThread.joinable()) {
        // A thread that frees itself cannot join itself, and destroying a joinable std::thread
        // would end the program, so it is detached.
        if (FThread.get_id() == std::this_thread::get_id())
            FThread.detach();
        else
            FThread.join();
    }
    RemoveQueuedEvents(this);
}

bool TThread::IsMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    // Without an application there is no main loop to hand work to.
    return !app || QThread::currentThread() == app->thread();
}

void TThread::Start()
{
    if (FStarted.exchange(true))
        throw EThread(QStringLiteral("Nelze volat Start na běžícím nebo pozastaveném vlákně"));
    // The new thread reads FThread only after this assignment is complete.
    std::lock_guard lock(FStateMutex);
    FThread = std::thread([this] { Run(); });
}

void TThread::Run()
{
    {
        // Waits until Start has released the mutex, and so until FThread is assigned.
        std::lock_guard lock(FStateMutex);
    }
    try {
        // A thread terminated before it got this far skips Execute but still goes through
        // DoTerminate.
        if (!FTerminated)
            Execute();
    } catch (...) {
        FFatalException = std::current_exception();
    }
    // Read before OnTerminate runs, so a change made in the handler comes too late to count.
    const bool freeThread = FFreeOnTerminate;
    FFinished = true;
    try {
        DoTerminate();
    } catch (...) {
        if (!FFatalException)
            FFatalException = std::current_exception();
    }
    if (freeThread) {
        delete this;
        return;
    }
    std::lock_guard lock(FStateMutex);
    FExited = true;
    FStateChanged.notify_all();
}

void TThread::DoTerminate()
{
    if (OnTerminate)
        Synchronize([this] { OnTerminate(this); });
}

int TThread::WaitFor()
{
    if (!FStarted)
        throw EThread(QStringLiteral("Vlákno nebylo spuštěno"));
    if (FThread.get_id() == std::this_thread::get_id())
        throw EThread(QStringLiteral("Vlákno nemůže čekat samo na sebe"));
    std::unique_lock lock(FStateMutex);
    if (IsMainThread()) {
        // Keep running what the thread hands over, or it could never end.
        while (!FStateChanged.wait_for(lock, std::chrono::milliseconds(5), [this] { return FExited; })) {
            // Released so that the methods do not run under the mutex and Run can take it to set
            // FExited. A thread with OnTerminate set blocks in Synchronize until this loop runs
            // the handler.
            lock.unlock();
            CheckSynchronize();
            lock.lock();
        }
    } else {
        FStateChanged.wait(lock, [this] { return FExited; });
    }
    lock.unlock();
    // FExited is set shortly before the thread function returns; joining makes sure the thread no
    // longer touches this object.
    Join();
    return FReturnValue;
}

void TThread::Join()
{
    if (FThread.joinable())
        FThread.join();
}

void TThread::Synchronize(TThread* thread, const TThreadMethod& method)
{
    if (IsMainThread()) {
        method();
        return;
    }
    const auto request = Post(thread, method, true);
    std::unique_lock lock(syncMutex);
    // The request may be finished before the wait begins; the condition is checked first, so no
    // wake-up is lost.
    syncDone.wait(lock, [&] { return request->done; });
    if (request->error)
        std::rethrow_exception(request->error);
}

void TThread::Queue(TThread* thread, const TThreadMethod& method)
{
    if (IsMainThread()) {
        method();
        return;
    }
    Post(thread, method, false);
}

void TThread::RemoveQueuedEvents(TThread* thread)
{
    std::lock_guard lock(syncMutex);
    std::erase_if(syncQueue, [&](const std::shared_ptr<SyncRequest>& r) {
        // Blocking requests stay, because dropping one would leave its caller waiting forever.
        return r->thread == thread && !r->blocking;
    });
}

bool TThread::CheckSynchronize()
{
    if (!IsMainThread())
        return false;
    bool ran = false;
    for (;;) {
        std::shared_ptr<SyncRequest> request;
        {
            std::lock_guard lock(syncMutex);
            if (syncQueue.empty())
                return ran;
            request = syncQueue.front();
            // Taken off before it runs, so a method that calls CheckSynchronize again, for
            // instance through WaitFor, does not run itself twice.
            syncQueue.pop_front();
        }
        // Runs without the mutex, so other threads can go on posting meanwhile.
        RunRequest(*request);
        ran = true;
        std::lock_guard lock(syncMutex);
        request->done = true;
        // All waiting callers share one condition variable, so all are woken and each checks its
        // own request.
        syncDone.notify_all();
    }
}
