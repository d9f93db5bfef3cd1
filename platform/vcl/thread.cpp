/*
 * Runs Execute on a std::thread and reports its progress through atomics. Resume starts
 * ThreadMain, which records the system thread id, applies the priority, runs Execute and sets
 * finished_ last; WaitFor then joins.
 */
#include "thread.h"

#include "synchronize.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Nice values for the seven priorities: tpHighest is two steps above normal.
constexpr int kNiceOfPriority[] = {19, 2, 1, 0, -1, -2, -20};

void ApplyPriority(int systemThreadId, TThreadPriority priority) {
    // Unprivileged users may not raise priority; the thread then keeps normal priority.
    setpriority(PRIO_PROCESS, static_cast<id_t>(systemThreadId), kNiceOfPriority[priority]);
}

} // namespace

TThread::TThread() = default;

TThread::~TThread() {
    if (started_ && !finished_)
        Terminate();
    WaitFor();
}

void TThread::Resume() {
    // The exchange lets only the first call start a thread; assigning over a joinable std::thread
    // would end the process.
    if (started_.exchange(true))
        return;
    PrepareMainThreadHandOver();
    thread_ = std::thread(&TThread::ThreadMain, this);
}

void TThread::WaitFor() {
    if (!thread_.joinable())
        return;
    if (IsMainThread())
        while (!finished_)
            CheckSynchronize(10);
    thread_.join();
}

// Stores the priority before reading the id, while ThreadMain does the reverse, so a change during
// start-up is seen by at least one side.
void TThread::SetPriority(TThreadPriority priority) {
    priority_ = priority;
    if (const int id = systemThreadId_; id != 0 && !finished_)
        ApplyPriority(id, priority);
}

std::exception_ptr TThread::FatalException() const {
    // The pointer is not atomic; it is written before finished_, so it may be read only once that
    // is set.
    return finished_ ? fatalException_ : nullptr;
}

void TThread::SynchronizeCall(const std::function<void()>& method) {
    RunOnMainThread(method);
}

void TThread::ThreadMain() {
    systemThreadId_ = static_cast<int>(syscall(SYS_gettid));
    ApplyPriority(systemThreadId_, priority_);
    try {
        Execute();
    } catch (...) {
        fatalException_ = std::current_exception();
    }
    finished_ = true;
}
