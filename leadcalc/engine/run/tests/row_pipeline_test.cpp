/*
 * Runs the row pipeline on real worker pools and checks its contract from inside the three
 * callbacks: progress and write must stay on the calling thread, compute runs on the workers. One
 * test counts calls and rows over several pool and batch sizes; the other throws from each
 * callback in turn and then reuses the pool. Counters that the workers touch are atomic, while
 * those kept by the calling thread are plain ints.
 */
#include "row_pipeline.h"
#include "worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

TEST(RowPipeline, ProgressPrecedesEachRowAndRunsAtMostTheBoundAheadOfTheWrites) {
    constexpr int kRows = 600;
    for (const unsigned threads : {1u, 2u, 8u}) {
        for (const int batch : {1, 4}) {
            SCOPED_TRACE(std::to_string(threads) + " threads, batches of " + std::to_string(batch));
            WorkerPool pool(threads);
            const int inFlight = RowsInFlight(pool.size(), batch);
            const std::thread::id caller = std::this_thread::get_id();
            std::atomic<int> calls{0};
            int written = 0;
            std::vector<int> slotOwner(static_cast<std::size_t>(inFlight), -1);
            std::atomic<int> computedBeforeItsCall{0};
            std::atomic<int> oversizedBatches{0};
            RunRowPipeline(
                pool, kRows, inFlight, batch,
                [&] {
                    EXPECT_EQ(std::this_thread::get_id(), caller);
                    // calls still holds the earlier calls, so the + 1 stands for the row being
                    // announced now. With inFlight = 8 and 3 rows written, the call for row 10
                    // gives 10 + 1 - 3 = 8 and passes; the one for row 11 must wait for another
                    // write.
                    EXPECT_LE(calls.load() + 1 - written, inFlight);
                    ++calls;
                },
                [&](int first, int count, unsigned) {
                    if (count < 1 || count > batch)
                        ++oversizedBatches;
                    for (int row = first; row < first + count; ++row) {
                        // Row r is announced by call number r + 1, so calls must already be
                        // greater than row here.
                        if (row >= calls.load())
                            ++computedBeforeItsCall;
                        // Row + inFlight falls on the same slot. The write callback finds its own
                        // row there only if that later row was not computed before the write.
                        slotOwner[static_cast<std::size_t>(row % inFlight)] = row;
                    }
                    // Uneven rows, so that later rows often finish first.
                    for (int i = 0; i < (first % 7) * 50; ++i)
                        std::this_thread::yield();
                },
                [&](int row) {
                    EXPECT_EQ(std::this_thread::get_id(), caller);
                    EXPECT_EQ(row, written);
                    EXPECT_EQ(slotOwner[static_cast<std::size_t>(row % inFlight)], row);
                    ++written;
                });
            EXPECT_EQ(calls.load(), kRows);
            EXPECT_EQ(written, kRows);
            EXPECT_EQ(computedBeforeItsCall.load(), 0);
            EXPECT_EQ(oversizedBatches.load(), 0);
        }
    }
}

TEST(RowPipeline, AnExceptionStopsTheRowsAndReachesTheCaller) {
    enum class Thrower { Progress, Compute, Write };
    for (const Thrower thrower : {Thrower::Progress, Thrower::Compute, Thrower::Write}) {
        WorkerPool pool(4);
        int writes = 0;
        const auto failAt = [&](Thrower who, int row) {
            if (who == thrower && row == 123)
                throw std::runtime_error("row 123");
        };
        int calls = 0;
        try {
            // Batches of one row make first run through single rows, so the compute case is sure
            // to meet row 123.
            RunRowPipeline(
                pool, 3000, RowsInFlight(pool.size(), 1), 1,
                [&] { failAt(Thrower::Progress, calls++); },
                [&](int first, int, unsigned) { failAt(Thrower::Compute, first); },
                [&](int row) {
                    failAt(Thrower::Write, row);
                    ++writes;
                });
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "row 123");
        }
        // Rows are written in order from 0, so at most rows 0 to 122 come before the failing one.
        EXPECT_LE(writes, 123);
        // The pool is idle again and takes the next job.
        std::atomic<int> sum{0};
        ParallelFor(pool, 10, [&](int i) { sum += i; });
        EXPECT_EQ(sum.load(), 45);
    }
}

} // namespace
