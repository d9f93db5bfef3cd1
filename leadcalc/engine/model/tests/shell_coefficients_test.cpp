/*
 * Checks the table that MakeShellCoefficients fills, one value per degree: chosen degrees against
 * known values, a strict fall from degree 1 on, and a result that does not depend on what the
 * array held before.
 */
#include "shell_coefficients.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ShellCoefficients, ExactValuesAtChosenDegrees) {
    struct Case {
        int n;
        double value;
    };
    // The surface ratios of the three-shell boundary-value problem, worked apart from the engine
    // in exact rational arithmetic and rounded to 12 significant digits.
    const Case cases[] = {
        {1, 1.98275773128},   {2, 1.01594599485},    {3, 0.642301643990},   {10, 0.174342331148},
        {15, 0.130836516131}, {50, 0.0988847877213}, {64, 0.0983851217636}, {149, 0.0978744882482},
    };
    ShellCoefficients f{};
    MakeShellCoefficients(f);
    for (const Case& c : cases)
        EXPECT_NEAR(f[c.n], c.value, 1e-11 * c.value) << "f[" << c.n << "]";
}

TEST(ShellCoefficients, FallStrictlyOverAllDegrees) {
    ShellCoefficients f{};
    MakeShellCoefficients(f);
    for (int n = 2; n < kShellDegrees; ++n)
        EXPECT_LT(f[n], f[n - 1]) << "n " << n;
    // Together with the strict fall, a positive last value means that all values from degree 1 on
    // are positive.
    EXPECT_GT(f[kShellDegrees - 1], 0.0);
}

TEST(ShellCoefficients, RepeatedCallsGiveTheSameTable) {
    ShellCoefficients first;
    ShellCoefficients second;
    // The two arrays start out different, so an element that the call left alone would fail the
    // comparison, f[0] included.
    first.fill(std::nan(""));
    second.fill(-1.0);
    MakeShellCoefficients(first);
    MakeShellCoefficients(second);
    for (int n = 0; n < kShellDegrees; ++n)
        EXPECT_EQ(first[n], second[n]) << "n " << n;
}

} // namespace
