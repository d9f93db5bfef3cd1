/*
 * Checks the choice of layout, the rounding of block sizes, and that drawing stays inside the
 * matrix for extreme input. The bounds tests draw into a GuardedMatrix and then ask whether its
 * marker bands are unchanged.
 */
#include "mip_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace {

TEST(MipDrawing, OnlyTheTwoLayoutSizesSelectALayout) {
    EXPECT_EQ(LayoutForSize(400, 364), MipLayout::A);
    EXPECT_EQ(LayoutForSize(360, 352), MipLayout::B);
    EXPECT_EQ(LayoutForSize(400, 352), std::nullopt);
    EXPECT_EQ(LayoutForSize(360, 364), std::nullopt);
    EXPECT_EQ(LayoutForSize(364, 400), std::nullopt);
}

TEST(MipDrawing, BlockSizeAddsNinetyNineHundredthsAndTruncates) {
    // 0.005 becomes 0.995 and truncates to 0, while 1.01 reaches 2. The last two cases have no
    // 32-bit result and give INT32_MIN.
    const struct {
        double dimension;
        std::int32_t want;
    } cases[] = {{0, 0},           {0.005, 0},
                 {0.5, 1},         {1, 1},
                 {1.005, 1},       {1.01, 2},
                 {2, 2},           {-3, 3},
                 {4.2, 5},         {2147483646.0, 2147483646},
                 {3e9, INT32_MIN}, {std::numeric_limits<double>::quiet_NaN(), INT32_MIN}};
    for (const auto& c : cases)
        EXPECT_EQ(BlockSize(c.dimension), c.want) << c.dimension;
}

// The matrix sits between two guard bands that hold a marker value; a draw that strays outside
// the matrix changes a guard cell (and trips the address sanitizer where it runs).
class GuardedMatrix {
public:
    GuardedMatrix(std::int32_t rows, std::int32_t cols)
        : cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols)),
          storage_(cells_ + 2 * kGuard, kMarker) {
        // Only the middle part is zeroed; the bands before and after it keep the marker.
        std::fill_n(storage_.begin() + kGuard, cells_, 0.0);
    }

    // The span points into storage_, so it must not outlive this object.
    std::span<double> Matrix() { return {storage_.data() + kGuard, cells_}; }

    // Sees changed cells up to kGuard places before or after the matrix, a little over ten columns
    // of 400 rows.
    bool GuardsIntact() const {
        for (std::size_t k = 0; k < kGuard; ++k)
            if (storage_[k] != kMarker || storage_[kGuard + cells_ + k] != kMarker)
                return false;
        return true;
    }

private:
    static constexpr std::size_t kGuard = 4096;
    static constexpr double kMarker = -12345.0;
    // Declared before storage_, whose initializer uses it: members are initialized in declaration
    // order.
    std::size_t cells_;
    std::vector<double> storage_;
};

TEST(MipDrawing, ExtremeCoordinatesAndSizesNeverTouchCellsOutsideTheMatrix) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Several values land on edges: in layout A, x = -92 reaches column 181, the last of view 1,
    // and y = -125 reaches row 0. In layout B, x = 83.9 truncates to 83 and reaches row 359, the
    // last one.
    const std::vector<double> coordinates{
        nan, -inf, -1e10, -2147483648.0, -1073741824.0, -400,         -125,         -92, -3,
        0,   83.9, 92,    111,           300,           1073741823.0, 2147483647.0, inf};
    const std::vector<std::int32_t> sizes{0, 1, 3, 200, 2147483646, INT32_MIN};
    std::vector<double> values;
    std::vector<double> locations;
    for (double x : coordinates)
        for (double y : coordinates)
            for (double z : coordinates) {
                values.push_back(1.0);
                locations.insert(locations.end(), {x, y, z});
            }

    const struct {
        MipLayout layout;
        std::int32_t rows;
        std::int32_t cols;
    } layouts[] = {{MipLayout::A, 400, 364}, {MipLayout::B, 360, 352}};
    for (const auto& l : layouts)
        for (std::int32_t s0 : sizes)
            for (std::int32_t s1 : sizes)
                for (std::int32_t s2 : sizes) {
                    // A fresh matrix for each combination of sizes ties a damaged band to the
                    // sizes in the message.
                    GuardedMatrix mip(l.rows, l.cols);
                    DrawLocations(l.layout, {s0, s1, s2}, values, locations, mip.Matrix());
                    ASSERT_TRUE(mip.GuardsIntact())
                        << "layout " << (l.layout == MipLayout::A ? "A" : "B") << ", sizes " << s0
                        << " " << s1 << " " << s2;
                }
}

// Layout A's fit tests on 32-bit sums would wrap for these and accept a block far outside.
TEST(MipDrawing, LayoutAFitTestsDoNotWrap) {
    GuardedMatrix mip(400, 364);
    const std::vector<double> values{1.0};
    const std::vector<double> locations{-1073741824.0, 0, 0};
    // In view 1 the centre column is 89 + 1073741824 and the half-width 1073741823, so the columns
    // run from 90 to 2147483736. That end exceeds 2^31 - 1; wrapped to a negative number, it would
    // pass the upper bound.
    DrawLocations(MipLayout::A, {2147483646, 1, 1}, values, locations, mip.Matrix());
    EXPECT_TRUE(mip.GuardsIntact());
    const std::span<double> m = mip.Matrix();
    // Only view 2, which does not follow x, draws: at its origin.
    EXPECT_EQ(std::count(m.begin(), m.end(), 1.0), 1);
    // Row 125, column 253 in column-major order; size 1 has half-width 0, hence a single cell.
    EXPECT_EQ(m[125 + 400 * 253], 1.0);
}

} // namespace
