#include "row_pipeline.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace {

enum RowState : int { kPending = 0, kComputed = 1, kFailed = 2 };

// About the time of a few rows: long enough that a busy pipeline never sleeps, short enough that
// waiting for a slow progress hook does not keep the cores busy.
constexpr int kSpins = 5000;

// Returns once `value` no longer holds `old`.
void AwaitChange(const std::atomic<int>& value, int old) {
    for (int spin = 0; spin < kSpins; ++spin) {
        if (value.load(std::memory_order_acquire) != old)
            return;
        std::this_thread::yield();
    }
    value.wait(old);
}

// Hand-overs go through atomics that are waited on, not through a lock: a row costs tens of
// microseconds, and a sleeping coordinator would leave the workers without rows.
struct PipelineState {
    explicit PipelineState(int rows) : rows(rows), state(new std::atomic<int>[rows]) {}

    const int rows;
    std::unique_ptr<std::atomic<int>[]> state;
    std::atomic<int> handedOut{0};
    std::atomic<int> claimed{0};
    std::atomic<bool> stop{false};
    std::mutex failureMutex;
    std::exception_ptr failure;

    // The next rows a worker may compute, as many as are handed out up to `batch`; a count of 0
    // when there are none left to it.
    struct Claimed {
        int first;
        int count;
    };
    Claimed Claim(int batch) {
        for (;;) {
            if (stop.load())
                return {0, 0};
            int first = claimed.load();
            if (first >= rows)
                return {0, 0};
            const int available = handedOut.load();
            if (first < available) {
                const int count = available - first < batch ? available - first : batch;
                if (claimed.compare_exchange_weak(first, first + count))
                    return {first, count};
                continue;
            }
            AwaitChange(handedOut, available);
        }
    }
};

// Stops the workers and waits for them on every way out of the pipeline.
class StopOnExit {
public:
    StopOnExit(WorkerPool& pool, PipelineState& state) : pool_(pool), state_(state) {}
    ~StopOnExit() {
        state_.stop.store(true);
        state_.handedOut.fetch_add(1);
        state_.handedOut.notify_all();
        pool_.Wait();
    }
    StopOnExit(const StopOnExit&) = delete;
    StopOnExit& operator=(const StopOnExit&) = delete;

private:
    WorkerPool& pool_;
    PipelineState& state_;
};

} // namespace

int RowsInFlight(unsigned workers, int batch) {
    return static_cast<int>(workers) * (batch + 1);
}

void RunRowPipeline(WorkerPool& pool, int rows, int inFlight, int batch,
                    const std::function<void()>& progress,
                    const std::function<void(int first, int count, unsigned worker)>& compute,
                    const std::function<void(int row)>& write) {
    PipelineState state(rows);
    for (int row = 0; row < rows; ++row)
        state.state[row].store(kPending);
    pool.Start([&](unsigned worker) {
        for (PipelineState::Claimed rowsOfWorker; (rowsOfWorker = state.Claim(batch)).count > 0;) {
            int outcome = kComputed;
            try {
                compute(rowsOfWorker.first, rowsOfWorker.count, worker);
            } catch (...) {
                std::lock_guard lock(state.failureMutex);
                if (!state.failure)
                    state.failure = std::current_exception();
                outcome = kFailed;
            }
            for (int row = rowsOfWorker.first; row < rowsOfWorker.first + rowsOfWorker.count;
                 ++row) {
                state.state[row].store(outcome);
                state.state[row].notify_one();
            }
        }
    });
    const StopOnExit stopOnExit(pool, state);

    int written = 0;
    const auto writeNext = [&] {
        std::atomic<int>& rowState = state.state[written];
        AwaitChange(rowState, kPending);
        if (rowState.load() == kFailed) {
            std::lock_guard lock(state.failureMutex);
            std::rethrow_exception(state.failure);
        }
        write(written);
        ++written;
    };
    // Rows are handed out a batch at a time, so that a worker finds a whole batch waiting.
    for (int row = 0; row < rows;) {
        while (row - written >= inFlight)
            writeNext();
        const int end = std::min({rows, row + batch, written + inFlight});
        for (; row < end; ++row)
            progress();
        state.handedOut.store(row);
        state.handedOut.notify_one();
    }
    while (written < rows)
        writeNext();
}
