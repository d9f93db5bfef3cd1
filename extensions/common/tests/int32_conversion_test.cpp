/*
 * Runs TruncateToInt32 over a table of values on both sides of its limits.
 */
#include "int32_conversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(TruncateToInt32, TruncatesTowardZeroAndMapsWhatDoesNotFitToTheLowestValue) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // -2147483647.9 is still below 2^31 in magnitude and truncates to -2147483647; -2147483648.0
    // fails the range test, yet the fallback INT32_MIN equals its exact value.
    const struct {
        double value;
        std::int32_t want;
    } cases[] = {
        {2.9, 2},
        {-0.9, 0},
        {-2.7, -2},
        {2147483647.0, INT32_MAX},
        {2147483647.9, INT32_MAX},
        {-2147483647.9, -2147483647},
        {2147483648.0, INT32_MIN},
        {-2147483648.0, INT32_MIN},
        {-2147483648.5, INT32_MIN},
        {1e300, INT32_MIN},
        {kInf, INT32_MIN},
        {-kInf, INT32_MIN},
        {std::numeric_limits<double>::quiet_NaN(), INT32_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TruncateToInt32(c.value), c.want) << c.value;
}

} // namespace
