#include "synchronize.h"

#include <FL/Fl.H>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

namespace {

struct PendingCall {
    const std::function<void()>* method;
    std::exception_ptr error;
    bool done = false;
};

struct HandOver {
    std::once_flag prepared;
    std::thread::id mainThread;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<PendingCall*> pending;
    // One wake-up at a time in FLTK's pipe: a main thread that runs the calls without the
    // message loop (WaitFor) must not let the pipe fill up and block the worker.
    bool wakePending = false;
};

// Never destroyed: forms released at exit still hand over through it.
HandOver& State() {
    static HandOver* const state = new HandOver;
    return *state;
}

void RunPendingCalls(void*) {
    {
        HandOver& state = State();
        std::lock_guard<std::mutex> lock(state.mutex);
        state.wakePending = false;
    }
    CheckSynchronize();
}

} // namespace

void PrepareMainThreadHandOver() {
    HandOver& state = State();
    std::call_once(state.prepared, [&state] {
        state.mainThread = std::this_thread::get_id();
        Fl::lock();
    });
}

bool IsMainThread() {
    return std::this_thread::get_id() == State().mainThread;
}

void RunOnMainThread(const std::function<void()>& method) {
    if (IsMainThread()) {
        method();
        return;
    }
    HandOver& state = State();
    PendingCall call{&method, nullptr};
    std::unique_lock<std::mutex> lock(state.mutex);
    state.pending.push_back(&call);
    state.changed.notify_all();
    if (!state.wakePending) {
        state.wakePending = true;
        lock.unlock();
        Fl::awake(RunPendingCalls, nullptr);
        lock.lock();
    }
    state.changed.wait(lock, [&call] { return call.done; });
    if (call.error)
        std::rethrow_exception(call.error);
}

bool CheckSynchronize(int timeoutMilliseconds) {
    HandOver& state = State();
    std::unique_lock<std::mutex> lock(state.mutex);
    state.changed.wait_for(lock, std::chrono::milliseconds(timeoutMilliseconds),
                           [&state] { return !state.pending.empty(); });
    if (state.pending.empty())
        return false;
    while (!state.pending.empty()) {
        PendingCall* call = state.pending.front();
        state.pending.pop_front();
        lock.unlock();
        try {
            (*call->method)();
        } catch (...) {
            call->error = std::current_exception();
        }
        lock.lock();
        call->done = true;
        state.changed.notify_all();
    }
    return true;
}
