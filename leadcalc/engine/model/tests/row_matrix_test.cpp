#include "row_matrix.h"

#include "model_numbers.h"

#include <gtest/gtest.h>

#include <climits>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

// Lets the huge allocation below return null under AddressSanitizer instead of aborting, so the
// failure path runs as it does in a normal build.
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=1";
}
#endif

namespace {

TEST(RowMatrix, RowsAreContiguousAndZeroFilled) {
    constexpr int kSize = kTableSize;
    RowMatrix m = AllocMatrix(kSize, kSize);
    for (int i = 0; i < kSize; ++i) {
        EXPECT_EQ(m[i], m[0] + i * kSize) << "row " << i;
        for (int j = 0; j < kSize; ++j)
            ASSERT_EQ(m[i][j], 0.0) << "entry " << i << ", " << j;
    }
    FreeMatrix(m);
}

TEST(RowMatrix, NonSquareMatrixKeepsItsStride) {
    RowMatrix m = AllocMatrix(3, 7);
    m[2][6] = 5.0;
    EXPECT_EQ(m[1], m[0] + 7);
    EXPECT_EQ(m[0][20], 5.0);
    FreeMatrix(m);
}

// A data block far beyond any address space, with a row-pointer array small enough to succeed.
// stdout goes to stderr, which the death test matches.
void AllocateBeyondAddressSpace() {
    dup2(STDERR_FILENO, STDOUT_FILENO);
#if defined(__SANITIZE_ADDRESS__)
    // The row-pointer array is still allocated when the process exits.
    __lsan_disable();
#endif
    AllocMatrix(1 << 20, INT_MAX);
}

TEST(RowMatrixDeathTest, FailedAllocationPrintsAndExitsWithOne) {
    // The text ends the output without a line end; a sanitizer may warn on the lines before it.
    EXPECT_EXIT(AllocateBeyondAddressSpace(), ::testing::ExitedWithCode(1), "(^|\n) define fail$");
}

} // namespace
