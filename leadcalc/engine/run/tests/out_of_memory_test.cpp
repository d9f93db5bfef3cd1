#include "allocation_limit.h"
#include "child_process.h"
#include "scratch_directory.h"
#include "source_grid_arrays.h"

#include "lead_field_file.h"
#include "lead_field_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <new>
#include <string>

namespace {

enum RunEnd { kCompleted = 0, kOutOfMemory = 3, kOtherError = 4 };

class OutOfMemory : public ScratchDirectory {};

// Memory runs out at each allocation of a run in turn, each time in a child of its own: the run
// ends with bad_alloc, the child goes on, and the old result is kept.
TEST_F(OutOfMemory, EveryAllocationThatFailsEndsTheRunWithBadAllocAndKeepsTheOldResult) {
    WriteSourceGrid();
    // A pole and an electrode off the axis; one row of the grid lies on the z axis.
    WriteFile("e.dat", "0 0 1\n0.3 -0.5 0.6\n");
    const std::string oldResult = "0.500000\t\nold result\n";
    LeadFieldRunOptions options;
    options.threads = 2;
    long allowed = 0;
    for (bool completed = false; !completed; ++allowed) {
        WriteFile(kLeadFieldFile, oldResult);
        const ChildEnd end = RunInChild(
            [&] {
                RunEnd runEnd = kCompleted;
                LimitAllocations(allowed);
                try {
                    CalculateLeadField(
                        "e.dat", [] {}, SourcePointFileAfterRun::Keep, options);
                } catch (const std::bad_alloc&) {
                    runEnd = kOutOfMemory;
                } catch (const std::exception& error) {
                    runEnd = kOtherError;
                    LiftAllocationLimit();
                    std::fprintf(stderr, "%s\n", error.what());
                }
                return static_cast<int>(runEnd);
            },
            std::chrono::seconds(60));
        completed = end.ExitedWith(kCompleted);
        ASSERT_TRUE(completed || end.ExitedWith(kOutOfMemory))
            << "after " << allowed << " allocations: "
            << (end.timedOut ? "no end" : "status " + std::to_string(end.status));
        ASSERT_TRUE(completed || ReadFile(kLeadFieldFile) == oldResult)
            << "after " << allowed << " allocations the old result is gone";
    }
}

} // namespace
