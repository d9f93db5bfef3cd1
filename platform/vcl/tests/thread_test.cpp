/*
 * Checks TThread with real threads: starting and ending, calls handed to the main thread, kept
 * exceptions, termination and priority. A ScriptedThread takes its Execute body as a function, and
 * the test's own thread plays the main thread. That thread must serve synchronised calls while the
 * worker runs, or the worker stays blocked. Plain locals written by the worker are read only after
 * WaitFor, whose join makes the writes visible.
 */
#include "synchronize.h"
#include "thread.h"
#include "vcl_exception.h"

#include <FL/Fl.H>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

namespace {

class ScriptedThread : public TThread {
public:
    explicit ScriptedThread(std::function<void(ScriptedThread&)> script)
        : script_(std::move(script)) {}
    // When the base destructor runs, script_ is already destroyed, so the wait has to happen here.
    // It does not raise the flag: a script that loops on Terminated must be terminated by its test
    // first.
    ~ScriptedThread() override { WaitFor(); }

    // The step runs on the main thread; the worker checks that it has run once Synchronize returns.
    void SynchronizedStep() { Synchronize(&ScriptedThread::Step); }
    bool TerminatedFlag() const { return Terminated(); }

    std::function<void()> onMainThread;
    std::atomic<int> steps{0};
    std::atomic<int> stepsOffMainThread{0};

protected:
    void Execute() override { script_(*this); }

private:
    // The count is raised last, so a step whose onMainThread throws is not counted.
    void Step() {
        if (!IsMainThread())
            ++stepsOffMainThread;
        if (onMainThread)
            onMainThread();
        ++steps;
    }

    std::function<void(ScriptedThread&)> script_;
};

// On Linux each thread has its own nice value, and a thread id in place of a process id addresses
// just that thread.
int NiceOfThisThread() {
    return getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
}

// Whether this user may raise a thread two steps above normal.
bool MayRaisePriority() {
    bool allowed = false;
    // Tries it on a short-lived thread, so the raised priority ends with it and the main thread
    // keeps its own. The join comes before the result is read.
    std::thread([&allowed] {
        allowed = setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), -2) == 0;
    }).join();
    return allowed;
}

// A worker blocked in Synchronize has not finished, so the loop cannot end while a call of this
// thread is still waiting.
void RunCallsUntilFinished(const TThread& thread) {
    while (!thread.Finished())
        CheckSynchronize(10);
}

} // namespace

TEST(ThreadTest, ExecuteBeginsOnlyAtResume) {
    std::atomic<bool> ran{false};
    ScriptedThread thread([&ran](ScriptedThread&) { ran = true; });
    EXPECT_FALSE(CheckSynchronize(20));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(thread.Suspended());

    thread.Resume();
    thread.WaitFor();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(thread.Finished());
}

TEST(ThreadTest, ReleasingANeverResumedThreadRunsNothing) {
    std::atomic<bool> ran{false};
    {
        ScriptedThread thread([&ran](ScriptedThread&) { ran = true; });
    }
    EXPECT_FALSE(ran);
}

TEST(ThreadTest, SynchronizeWaitsUntilTheMainThreadHasRunTheMethod) {
    int stepsSeenByWorker = 0;
    ScriptedThread thread([&stepsSeenByWorker](ScriptedThread& self) {
        for (int i = 0; i < 200; ++i) {
            self.SynchronizedStep();
            // Call i must have raised the count to exactly i + 1 by the time it returns. If
            // Synchronize returned early, some comparisons could miss and the total would fall
            // below 200.
            if (self.steps == i + 1)
                ++stepsSeenByWorker;
        }
    });
    thread.Resume();
    RunCallsUntilFinished(thread);
    thread.WaitFor();
    EXPECT_EQ(thread.steps, 200);
    EXPECT_EQ(stepsSeenByWorker, 200);
    EXPECT_EQ(thread.stepsOffMainThread, 0);
}

TEST(ThreadTest, TheMessageLoopRunsSynchronisedCalls) {
    ScriptedThread thread([](ScriptedThread& self) {
        for (int i = 0; i < 100; ++i)
            self.SynchronizedStep();
    });
    thread.Resume();
    // Nothing here calls CheckSynchronize, so the FLTK loop has to pick up the calls by itself.
    while (!thread.Finished())
        Fl::wait(0.1);
    thread.WaitFor();
    EXPECT_EQ(thread.steps, 100);
}

TEST(ThreadTest, WaitForOnTheMainThreadRunsTheCallsTheWorkerWaitsFor) {
    ScriptedThread thread([](ScriptedThread& self) {
        self.SynchronizedStep();
        self.SynchronizedStep();
    });
    thread.Resume();
    // The main thread goes straight into the wait; a plain join would block both threads at the
    // first step.
    thread.WaitFor();
    EXPECT_EQ(thread.steps, 2);
}

TEST(ThreadTest, ExceptionOfASynchronisedMethodReachesTheWorker) {
    std::string caught;
    ScriptedThread thread([&caught](ScriptedThread& self) {
        try {
            self.SynchronizedStep();
        } catch (const Exception& error) {
            caught = error.what();
        }
    });
    // Set before Resume, because the function object is not guarded against a change while the
    // worker's step uses it.
    thread.onMainThread = [] { throw Exception("bar is gone"); };
    thread.Resume();
    thread.WaitFor();
    EXPECT_EQ(caught, "bar is gone");
}

TEST(ThreadTest, ExceptionLeavingExecuteIsKeptAndTheObjectRemains) {
    ScriptedThread thread([](ScriptedThread&) { throw std::runtime_error("run failed"); });
    EXPECT_EQ(thread.FatalException(), nullptr);
    thread.Resume();
    thread.WaitFor();
    ASSERT_NE(thread.FatalException(), nullptr);
    EXPECT_THROW(std::rethrow_exception(thread.FatalException()), std::runtime_error);
    // A failed run is not a requested end, so the flag stays down.
    EXPECT_FALSE(thread.TerminatedFlag());
}

TEST(ThreadTest, TerminateOnlyRaisesTheFlagThatExecuteReads) {
    std::atomic<bool> started{false};
    ScriptedThread thread([&started](ScriptedThread& self) {
        started = true;
        while (!self.TerminatedFlag())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    thread.Resume();
    // Makes sure that Execute is already running when Finished is checked and the flag is raised.
    while (!started)
        std::this_thread::yield();
    EXPECT_FALSE(thread.Finished());
    thread.Terminate();
    thread.WaitFor();
    EXPECT_TRUE(thread.TerminatedFlag());
}

TEST(ThreadTest, HighestPriorityRaisesTheThreadWhereAllowedAndRunsItAnyway) {
    const int mainNice = NiceOfThisThread();
    // A new thread inherits its creator's nice value, and a refused raise leaves it there.
    const int expectedNice = MayRaisePriority() ? -2 : mainNice;
    // Outside the range of nice values, so a script that never ran cannot match.
    int nice = 99;
    ScriptedThread thread([&nice](ScriptedThread&) { nice = NiceOfThisThread(); });
    // The thread does not exist yet; the priority is stored and applied when it starts.
    thread.SetPriority(tpHighest);
    EXPECT_EQ(thread.Priority(), tpHighest);
    thread.Resume();
    thread.WaitFor();
    EXPECT_EQ(nice, expectedNice);
    EXPECT_EQ(NiceOfThisThread(), mainNice) << "the main thread keeps its priority";
}
