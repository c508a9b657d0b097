#pragma once

#include "platform/Exception.h"
#include "platform/TObject.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

// A thread that cannot be started or waited for as asked.
class EThread : public Exception {
public:
    using Exception::Exception;
};

using TThreadMethod = std::function<void()>;

// A worker thread as the class library has it: a descendant puts its work in
// Execute, which should return soon after Terminate sets Terminated. A thread
// is created suspended and runs after Start. When Execute ends, OnTerminate
// runs in the main thread; a thread with FreeOnTerminate then deletes itself.
// An exception escaping Execute ends the thread and is kept in
// FatalException.
//
// The main thread is the thread of the QCoreApplication (GUI or not).
// Synchronize hands a method to it and blocks until it has run there; the
// main thread runs handed-over methods from its event loop and while it
// waits in WaitFor, so a thread that synchronizes while the main thread waits
// for it cannot deadlock. Queue hands a method over without waiting.
//
// A descendant whose Execute uses members of its own must stop the thread
// (Terminate, WaitFor) in its destructor, since those members are gone by
// the time this destructor stops it.
class TThread : public TObject {
public:
    TThread();
    ~TThread() override;
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    bool Terminated() const { return FTerminated; }
    bool Finished() const { return FFinished; }
    bool Started() const { return FStarted; }
    bool FreeOnTerminate() const { return FFreeOnTerminate; }
    void SetFreeOnTerminate(bool value) { FFreeOnTerminate = value; }
    int ReturnValue() const { return FReturnValue; }
    std::exception_ptr FatalException() const { return FFatalException; }

    // Raises EThread when the thread has already been started.
    void Start();
    void Terminate() { FTerminated = true; }
    // Waits until the thread has ended (OnTerminate included) and returns its
    // ReturnValue. Raises EThread for a thread never started, or when the
    // thread would wait for itself.
    int WaitFor();

    // Runs method in the main thread and waits for it; an exception it
    // raises is raised again here. In the main thread the method runs at
    // once. thread may be null for threads that are no TThread.
    static void Synchronize(TThread* thread, const TThreadMethod& method);
    // Runs method in the main thread later, without waiting. In the main
    // thread it runs at once. An exception it raises is logged.
    static void Queue(TThread* thread, const TThreadMethod& method);
    // Drops queued methods of thread that have not run yet.
    static void RemoveQueuedEvents(TThread* thread);
    // Runs the methods handed over to the main thread; true when any ran.
    // Only the main thread runs them; elsewhere it does nothing.
    static bool CheckSynchronize();
    static bool IsMainThread();

    std::function<void(TObject* sender)> OnTerminate;

protected:
    virtual void Execute() = 0;
    virtual void DoTerminate();
    void Synchronize(const TThreadMethod& method) { Synchronize(this, method); }
    void Queue(const TThreadMethod& method) { Queue(this, method); }
    void SetReturnValue(int value) { FReturnValue = value; }

private:
    void Run();
    void Join();

    std::thread FThread;
    std::mutex FStateMutex;
    std::condition_variable FStateChanged;
    std::atomic<bool> FTerminated = false;
    std::atomic<bool> FFinished = false;
    std::atomic<bool> FStarted = false;
    bool FExited = false;
    std::atomic<bool> FFreeOnTerminate = false;
    std::atomic<int> FReturnValue = 0;
    std::exception_ptr FFatalException;
};
