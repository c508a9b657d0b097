/*
 * Runs real threads against TThread, TCriticalSection and TEvent to check their blocking, ordering
 * and ownership rules. The tests run in the main thread, which has to serve whatever a worker
 * hands over, either from its event loop or from inside WaitFor. Flags read while the other thread
 * may be writing are atomic; other shared values are read after a wait, a join or a hand-over. The
 * waits on an event loop and on the start event have time limits, so there a lost signal ends in a
 * failure and not in a hang.
 */
#include "platform/TCriticalSection.h"
#include "platform/TEvent.h"
#include "platform/TThread.h"
#include "common/QtPrint.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace {

// Runs a given body as its Execute.
class Worker : public TThread {
public:
    explicit Worker(std::function<void(Worker*)> body) : FBody(std::move(body)) {}
    // The thread has to end here and not in the base destructor: FBody is destroyed before the
    // base part, while Execute could still be running it. WaitFor throws on a thread that was
    // never started, hence the check.
    ~Worker() override
    {
        Terminate();
        if (Started())
            WaitFor();
    }
    using TThread::Queue;
    using TThread::SetReturnValue;
    using TThread::Synchronize;

protected:
    void Execute() override { FBody(this); }

private:
    std::function<void(Worker*)> FBody;
};

// Spins the main event loop until done() or a second has passed.
bool RunLoopUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

} // namespace

TEST(TThread, SynchronizeRunsInTheMainThreadFromTheEventLoop)
{
    QThread* mainThread = QThread::currentThread();
    QThread* ranIn = nullptr;
    std::atomic<bool> afterSync = false;
    Worker worker([&](Worker* self) {
        // Blocks the worker until the main thread has run the body, so the flag below cannot be
        // seen before ranIn is set.
        self->Synchronize([&] { ranIn = QThread::currentThread(); });
        afterSync = true;
    });
    worker.Start();
    // The main loop, not WaitFor, serves the hand-over here.
    QEventLoop loop;
    QTimer poll;
    // The worker does not touch the loop; the timer looks at the flag every 5 ms and quits from
    // the loop's own thread.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (afterSync)
            loop.quit();
    });
    poll.start(5);
    // Ends the loop after five seconds even if the worker never gets through, and the check below
    // then fails.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(afterSync);
    EXPECT_EQ(ranIn, mainThread);
    worker.WaitFor();
}

TEST(TThread, WaitForServesSynchronizeAndRunsOnTerminateInMainThread)
{
    QThread* mainThread = QThread::currentThread();
    QStringList order;
    QThread* terminateIn = nullptr;
    Worker worker([&](Worker* self) {
        for (int i = 0; i < 3; ++i)
            self->Synchronize([&, i] { order << QString::number(i); });
        self->SetReturnValue(7);
    });
    worker.OnTerminate = [&](TObject* sender) {
        EXPECT_EQ(sender, &worker);
        terminateIn = QThread::currentThread();
        order << "terminate";
    };
    worker.Start();
    // The main thread is blocked here, so WaitFor must run the synchronized calls itself;
    // otherwise each thread would wait for the other.
    EXPECT_EQ(worker.WaitFor(), 7);
    EXPECT_EQ(order, QStringList({"0", "1", "2", "terminate"}));
    EXPECT_EQ(terminateIn, mainThread);
    EXPECT_TRUE(worker.Finished());
}

TEST(TThread, ExceptionsReachTheRightThread)
{
    bool caughtInWorker = false;
    // An exception from a synchronized body crosses back into the worker that asked for it. One
    // that leaves Execute is kept in FatalException, and WaitFor returns normally.
    Worker worker([&](Worker* self) {
        try {
            self->Synchronize([] { throw std::runtime_error("in main"); });
        } catch (const std::runtime_error&) {
            caughtInWorker = true;
        }
        throw Exception("konec");
    });
    worker.Start();
    worker.WaitFor();
    EXPECT_TRUE(caughtInWorker);
    ASSERT_TRUE(worker.FatalException());
    EXPECT_THROW(std::rethrow_exception(worker.FatalException()), Exception);
}

TEST(TThread, TerminateStartAndWaitRules)
{
    TEvent started;
    Worker worker([&](Worker* self) {
        started.SetEvent();
        while (!self->Terminated())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    // A thread that was never started would never finish, so waiting for it is an error instead of
    // a hang.
    EXPECT_THROW(worker.WaitFor(), EThread);
    worker.Start();
    EXPECT_THROW(worker.Start(), EThread);
    // Makes sure that Execute is running before Finished is checked; its loop cannot end until
    // Terminate is called.
    ASSERT_EQ(started.WaitFor(5000), wrSignaled);
    EXPECT_FALSE(worker.Finished());
    worker.Terminate();
    worker.WaitFor();
    EXPECT_TRUE(worker.Finished());
}

TEST(TThread, FreeOnTerminateAndQueue)
{
    std::atomic<bool> freed = false;
    bool queuedRan = false;
    class SelfFreeing : public TThread {
    public:
        explicit SelfFreeing(std::atomic<bool>* freed, bool* queued) : FFreed(freed), FQueued(queued) {}
        ~SelfFreeing() override { *FFreed = true; }

    protected:
        void Execute() override
        {
            // Methods queued for this thread die with it; this one is not.
            bool* queued = FQueued;
            // The copied pointer is captured in place of this, so the call stays valid when the
            // object is already gone by the time it runs.
            TThread::Queue(nullptr, [queued] { *queued = true; });
        }

    private:
        std::atomic<bool>* FFreed;
        bool* FQueued;
    };
    auto* thread = new SelfFreeing(&freed, &queuedRan);
    // Set before Start, because a quick thread could be over before a later call. From Start on
    // the object may vanish at any moment, so the pointer is not used again.
    thread->SetFreeOnTerminate(true);
    thread->Start();
    // The queued call runs only while the main thread processes events, so sleeping here would not
    // do.
    EXPECT_TRUE(RunLoopUntil([&] { return freed && queuedRan; }));
}

TEST(TCriticalSection, IsRecursiveAndExcludesOtherThreads)
{
    TCriticalSection section;
    section.Enter();
    // The second entry by the same thread must not block, and each entry needs its own exit: Enter
    // and Acquire are matched by Release and Leave.
    section.Acquire();
    bool otherGotIt = true;
    // Tried from another thread, since the owner would simply be let in again.
    std::thread other([&] { otherGotIt = section.TryEnter(); });
    other.join();
    EXPECT_FALSE(otherGotIt);
    section.Release();
    section.Leave();

    int counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 10000; ++i) {
                section.Enter();
                // A plain int on purpose of the check: without exclusion, increments would be lost
                // and the total fall short of 4 * 10000.
                ++counter;
                section.Leave();
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(counter, 40000);
}

TEST(TEvent, TimeoutsAndResetModes)
{
    TEvent manual(true, false);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(manual.WaitFor(30), wrTimeout);
    // Slightly less than the 30 ms asked for, leaving room for clock rounding.
    EXPECT_GE(timer.elapsed(), 25);
    manual.SetEvent();
    EXPECT_EQ(manual.WaitFor(0), wrSignaled);
    // A manual event stays signaled after a wait, until ResetEvent.
    EXPECT_EQ(manual.WaitFor(0), wrSignaled);
    manual.ResetEvent();
    EXPECT_EQ(manual.WaitFor(0), wrTimeout);

    // Starts signaled and resets itself: the first wait uses the signal up and the second times
    // out.
    TEvent automatic(false, true);
    EXPECT_EQ(automatic.WaitFor(0), wrSignaled);
    EXPECT_EQ(automatic.WaitFor(0), wrTimeout);

    std::thread setter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        automatic.SetEvent();
    });
    EXPECT_EQ(automatic.WaitFor(INFINITE), wrSignaled);
    setter.join();
}

// Destroying an event must wake a thread blocked on it and give it a result of its own, or the
// join below would never return.
TEST(TEvent, DestroyedWhileWaitedForGivesAbandoned)
{
    auto* event = new TEvent;
    std::atomic<TWaitResult> result = wrError;
    std::atomic<bool> started = false;
    std::thread waiter([&] {
        started = true;
        result = event->WaitFor(INFINITE);
    });
    // On a loaded machine the thread may start late: delete only once it
    // runs, and give it time to reach the wait.
    while (!started)
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    delete event;
    waiter.join();
    EXPECT_EQ(result, wrAbandoned);
}
