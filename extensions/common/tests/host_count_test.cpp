/*
 * Checks ToCount at both edges of its range, for unsigned and signed host types.
 */
#include "host_count.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

namespace {

TEST(ToCount, AcceptsOnlyCountsThatFitInThirtyTwoSignedBits) {
    EXPECT_EQ(ToCount(std::size_t{0}), 0);
    EXPECT_EQ(ToCount(std::uint64_t{2147483647}), INT32_MAX);
    EXPECT_EQ(ToCount(std::uint64_t{2147483648}), std::nullopt);
    // A bare cast to 32 bits would turn 2^32 into 0, which looks valid.
    EXPECT_EQ(ToCount(std::uint64_t{1} << 32), std::nullopt);
    EXPECT_EQ(ToCount(std::int32_t{5}), 5);
    EXPECT_EQ(ToCount(std::int32_t{-1}), std::nullopt);
    EXPECT_EQ(ToCount(std::int64_t{-4294967296}), std::nullopt);
}

} // namespace
