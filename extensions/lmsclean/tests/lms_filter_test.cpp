#include "lms_filter.h"
#include "same_bits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace {

using Signal = std::vector<double>;

struct FilterRun {
    Signal e;
    Signal y;
    Signal weights;
};

// Outputs start as 7 so that an element the filter skips shows; `weights` is the block as it
// arrives.
FilterRun Filter(const Signal& reference, const Signal& input, std::int32_t N, double mu,
                 Signal weights) {
    FilterRun run{Signal(reference.size(), 7.0), Signal(reference.size(), 7.0), std::move(weights)};
    lmsclean(reference, input, N, mu, run.weights, run.e, run.y);
    return run;
}

// By hand: sample 1 brings the weights from 0 to (1, 2), sample 2 predicts 1 * 2 + 2 * 3 = 8 and
// brings them to (0, 0.5). The block holds whatever its memory held before, here also the weights
// that this very call leaves: the filter starts from zero weights all the same.
TEST(LmsFilter, TwoTapsOnADoubledReferenceStartFromZeroWeightsWhateverTheBlockHeld) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Signal& held : {Signal{7, 7}, Signal{nan, -1e300}, Signal{0, 0.5}}) {
        const FilterRun run = Filter({1, 2, 3}, {2, 4, 6}, 1, 0.125, held);
        EXPECT_EQ(run.e, (Signal{0, 4, -2})) << held[0] << " " << held[1];
        EXPECT_EQ(run.y, (Signal{0, 0, 8})) << held[0] << " " << held[1];
        EXPECT_EQ(run.weights, (Signal{0, 0.5})) << held[0] << " " << held[1];
    }
}

// Values from the sample-by-sample filter written out in Python's double arithmetic: a changed
// order of the sums or extended precision in the intermediate results shows in the last bits.
TEST(LmsFilter, SumsAndUpdatesKeepTheirOrderBitForBit) {
    const Signal reference{0.3, -0.7, 1.1, 0.2, -0.4, 0.9, -1.3};
    const Signal input{0.5, 0.1, -0.6, 0.8, 0.3, -0.2, 0.7};
    const FilterRun run = Filter(reference, input, 2, 0.15, Signal(3, 7.0));
    EXPECT_EQ(BitsOf(run.e), (std::vector<std::uint64_t>{0, 0, 0xbfe3333333333333,
                                                         0x3fe538ef34d6a162, 0x3fd85791b74d08c6,
                                                         0x3fc2716f521f10fa, 0x3fc2c30c6d4846c0}));
    EXPECT_EQ(BitsOf(run.y),
              (std::vector<std::uint64_t>{0, 0, 0, 0x3fc182a9930be0df, 0xbfb4917a1067564e,
                                          0xbfd6058475dc554a, 0x3fe1b5a34b1454b6}));
    EXPECT_EQ(
        BitsOf(run.weights),
        (std::vector<std::uint64_t>{0xbfb3a2c30cb04194, 0x3fd8f523ebebd5e0, 0xbfcc6e234bd28554}));
}

TEST(LmsFilter, OrderOfAtLeastTheLengthZeroesBothOutputsWithoutWeights) {
    for (std::int32_t N : {3, 4, INT32_MAX}) {
        const FilterRun run = Filter({1, 2, 3}, {2, 4, 6}, N, 0.125, {});
        EXPECT_EQ(run.e, Signal(3, 0.0)) << N;
        EXPECT_EQ(run.y, Signal(3, 0.0)) << N;
    }
}

TEST(LmsFilter, NoTapsPassInputThroughWithoutWeights) {
    const FilterRun run = Filter({1, 2, 3}, {2, -0.0, 6}, -1, 0.125, {});
    EXPECT_EQ(BitsOf(run.e), BitsOf(Signal{2, -0.0, 6}));
    EXPECT_EQ(run.y, Signal(3, 0.0));
}

// Without samples there is no output cell, and the entry passes no weights block: every span is
// empty, and the marked cells it starts at show a write.
TEST(LmsFilter, EmptySignalsWriteNothing) {
    for (std::int32_t N : {-1, 0, 5}) {
        const Signal signal(8, 1.0);
        Signal weights(8, 7.0), e(8, 7.0), y(8, 7.0);
        lmsclean(std::span<const double>(signal.data(), 0),
                 std::span<const double>(signal.data(), 0), N, 0.1,
                 std::span<double>(weights.data(), 0), std::span<double>(e.data(), 0),
                 std::span<double>(y.data(), 0));
        EXPECT_EQ(weights, Signal(8, 7.0)) << N;
        EXPECT_EQ(e, Signal(8, 7.0)) << N;
        EXPECT_EQ(y, Signal(8, 7.0)) << N;
    }
}

} // namespace
