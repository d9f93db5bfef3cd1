#include "lms_filter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

namespace {

using Signal = std::vector<double>;

std::vector<std::uint64_t> Bits(const Signal& signal) {
    std::vector<std::uint64_t> bits;
    for (double value : signal)
        bits.push_back(std::bit_cast<std::uint64_t>(value));
    return bits;
}

struct FilterRun {
    Signal e;
    Signal y;
    Signal weights;
};

// Outputs start as 7 so that an element the filter skips shows.
FilterRun Filter(const Signal& reference, const Signal& input, std::int32_t N, double mu,
                 std::size_t taps) {
    FilterRun run{Signal(reference.size(), 7.0), Signal(reference.size(), 7.0), Signal(taps, 7.0)};
    lmsclean(reference, input, N, mu, run.weights, run.e, run.y);
    return run;
}

TEST(LmsFilter, TwoTapsGiveTheWorkedExampleAndItsFinalWeights) {
    const FilterRun run = Filter({1, 2, 3}, {2, 4, 6}, 1, 0.125, 2);
    EXPECT_EQ(run.e, (Signal{0, 4, -2}));
    EXPECT_EQ(run.y, (Signal{0, 0, 8}));
    EXPECT_EQ(run.weights, (Signal{0, 0.5}));
}

// Values from the sample-by-sample filter in double arithmetic: a changed order of the sums or
// extended precision in the intermediate results shows in the last bits.
TEST(LmsFilter, SumsAndUpdatesKeepTheirOrderBitForBit) {
    const Signal reference{0.3, -0.7, 1.1, 0.2, -0.4, 0.9, -1.3};
    const Signal input{0.5, 0.1, -0.6, 0.8, 0.3, -0.2, 0.7};
    const FilterRun run = Filter(reference, input, 2, 0.15, 3);
    EXPECT_EQ(Bits(run.e), (std::vector<std::uint64_t>{0, 0, 0xbfe3333333333333, 0x3fe538ef34d6a162,
                                                       0x3fd85791b74d08c6, 0x3fc2716f521f10fa,
                                                       0x3fc2c30c6d4846c0}));
    EXPECT_EQ(Bits(run.y),
              (std::vector<std::uint64_t>{0, 0, 0, 0x3fc182a9930be0df, 0xbfb4917a1067564e,
                                          0xbfd6058475dc554a, 0x3fe1b5a34b1454b6}));
    EXPECT_EQ(Bits(run.weights), (std::vector<std::uint64_t>{0xbfb3a2c30cb04194, 0x3fd8f523ebebd5e0,
                                                             0xbfcc6e234bd28554}));
}

TEST(LmsFilter, OrderOfAtLeastTheLengthZeroesBothOutputsWithoutWeights) {
    for (std::int32_t N : {3, 4, INT32_MAX}) {
        const FilterRun run = Filter({1, 2, 3}, {2, 4, 6}, N, 0.125, 0);
        EXPECT_EQ(run.e, Signal(3, 0.0)) << N;
        EXPECT_EQ(run.y, Signal(3, 0.0)) << N;
    }
}

TEST(LmsFilter, NoTapsPassInputThroughWithoutWeights) {
    const FilterRun run = Filter({1, 2, 3}, {2, -0.0, 6}, -1, 0.125, 0);
    EXPECT_EQ(Bits(run.e), Bits({2, -0.0, 6}));
    EXPECT_EQ(run.y, Signal(3, 0.0));
}

TEST(LmsFilter, WeightsAreZeroedFirstSoEqualCallsAgree) {
    const FilterRun first = Filter({0.3, -0.7, 1.1, 0.2}, {0.5, 0.1, -0.6, 0.8}, 1, 0.2, 2);
    const FilterRun second = Filter({0.3, -0.7, 1.1, 0.2}, {0.5, 0.1, -0.6, 0.8}, 1, 0.2, 2);
    EXPECT_EQ(Bits(first.e), Bits(second.e));
    EXPECT_EQ(Bits(first.weights), Bits(second.weights));
}

TEST(LmsFilter, EmptySignalsWriteNothing) {
    for (std::int32_t N : {-1, 0, 5}) {
        const FilterRun run = Filter({}, {}, N, 0.1, 0);
        EXPECT_TRUE(run.e.empty() && run.y.empty()) << N;
    }
}

} // namespace
