#pragma once

#include "component.h"

#include <atomic>
#include <exception>
#include <functional>
#include <thread>

enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

// A worker thread object. It is made suspended: Execute begins on a thread of its own at Resume.
// The object outlives its thread; an exception that leaves Execute is kept in FatalException.
// A subclass whose Execute uses the subclass's own members must WaitFor in its destructor.
class TThread : public TObject {
public:
    TThread();
    ~TThread() override;
    TThread(const TThread&) = delete;
    TThread& operator=(const TThread&) = delete;

    void Resume();
    // Only raises the Terminated flag; Execute decides what to make of it.
    void Terminate() { terminated_ = true; }
    // Waits for Execute to end. On the main thread it meanwhile runs the thread's synchronised
    // calls, so a worker that waits for the main thread cannot deadlock it.
    void WaitFor();

    TThreadPriority Priority() const { return priority_; }
    // Above tpNormal the thread's scheduling priority rises where the system allows it; where it
    // does not, the thread runs at normal priority.
    void SetPriority(TThreadPriority priority);
    bool Suspended() const { return !started_; }
    bool Finished() const { return finished_; }
    std::exception_ptr FatalException() const;

protected:
    virtual void Execute() = 0;
    bool Terminated() const { return terminated_; }

    // Runs method on the main thread; the calling thread waits until it has run.
    template <class Thread> void Synchronize(void (Thread::*method)()) {
        SynchronizeCall([this, method] { (static_cast<Thread*>(this)->*method)(); });
    }

private:
    void SynchronizeCall(const std::function<void()>& method);
    void ThreadMain();

    std::thread thread_;
    std::atomic<bool> started_{false};
    std::atomic<bool> terminated_{false};
    std::atomic<bool> finished_{false};
    std::atomic<TThreadPriority> priority_{tpNormal};
    std::atomic<int> systemThreadId_{0};
    std::exception_ptr fatalException_;
};
