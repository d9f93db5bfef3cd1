/*
 * Paints valued 3-D locations as rectangular blocks into the three views of a column-major matrix.
 * DrawLocations passes each location to the drawer of its layout, which turns the coordinates into
 * integers, places them in each view through the axis tables, forms cell ranges and writes only
 * after a range check. The order of the locations matters, because a later one meets the cells
 * that earlier ones wrote.
 */
#include "mip_drawing.h"

#include "int32_conversion.h"
#include "mip_views.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace {

// Cell ranges are formed in 64 bits: a coordinate or a block size near 2^31 must not wrap into
// the matrix.
struct CellRange {
    std::int64_t first;
    std::int64_t last;
};

// The length is 2 * halfWidth + 1, so sizes 2 and 3, both halved to 1, cover three cells. A
// negative half-width gives an empty range.
CellRange Centred(std::int64_t centre, std::int64_t halfWidth) {
    return {centre - halfWidth, centre + halfWidth};
}

// Anchor 10 with size 3 gives 10..12; size 0 gives 10..9, which is empty, as is the range of any
// negative size.
CellRange Anchored(std::int64_t anchor, std::int64_t size) {
    return {anchor, anchor + size - 1};
}

bool IsEmpty(CellRange range) {
    return range.first > range.last;
}

// Whether every cell of `range` lies in `span`.
bool Within(CellRange range, MipSpan span) {
    return range.first >= span.first && range.last <= std::int64_t{span.first} + span.count - 1;
}

// Does no range check of its own: callers test the whole block first. `rows` must be the layout's
// row count, since it is the stride from one column to the next.
double& Cell(std::span<double> mip, std::int64_t rows, std::int64_t row, std::int64_t col) {
    return mip[static_cast<std::size_t>(row + rows * col)];
}

void DrawMaximum(std::span<double> mip, CellRange rows, CellRange cols, double v) {
    for (std::int64_t c = cols.first; c <= cols.last; ++c)
        for (std::int64_t r = rows.first; r <= rows.last; ++r) {
            double& cell = Cell(mip, kLayoutARows, r, c);
            // A NaN value fails the comparison and leaves the cell as it was.
            cell = v > cell ? v : cell;
        }
}

// One number per axis x, y, z: a location's integer coordinates, or a block's half-widths or
// sizes.
using PerAxis = std::array<std::int64_t, 3>;

struct CellIndex {
    std::int64_t row;
    std::int64_t col;
};

// The cell of a view that a location falls on: the view's origin moved by the coordinates that
// its rows and columns follow.
CellIndex Place(MipCell origin, const MipViewAxes& axes, const PerAxis& location) {
    const std::int64_t col = location[axes.cols];
    // In layout A's view 1, whose origin column is 89, x = 10 falls on column 79 and x = -10 on
    // column 99.
    return {origin.row + location[axes.rows], origin.col + (axes.mirroredCols ? -col : col)};
}

void DrawLayoutA(std::span<double> mip, const PerAxis& halfWidths, double v, const double* xyz) {
    // Halves round upward, not away from zero: 2.5 gives 3 and -2.5 gives -2.
    const PerAxis location{TruncateToInt32(std::floor(xyz[0] + 0.5)),
                           TruncateToInt32(std::floor(xyz[1] + 0.5)),
                           TruncateToInt32(std::floor(xyz[2] + 0.5))};
    for (int k = 0; k < 3; ++k) {
        const MipViewAxes& axes = kMipViewAxes[k];
        const LayoutAView& view = kLayoutAViews[k];
        const CellIndex centre = Place(view.origin, axes, location);
        const CellRange rows = Centred(centre.row, halfWidths[axes.rows]);
        const CellRange cols = Centred(centre.col, halfWidths[axes.cols]);
        // Each view decides for itself, so a block that one view rejects can still appear in the
        // others.
        if (Within(rows, view.rows) && Within(cols, view.cols))
            DrawMaximum(mip, rows, cols, v);
    }
}

// A view whose reference cell or any block cell lies outside the matrix is skipped whole, so
// nothing outside it is touched.
void DrawLayoutBView(std::span<double> mip, CellIndex reference, CellRange rows, CellRange cols,
                     double v) {
    constexpr MipSpan kAllRows{0, kLayoutBRows};
    constexpr MipSpan kAllCols{0, kLayoutBCols};
    const bool referenceInside = reference.row >= 0 && reference.row < kLayoutBRows &&
                                 reference.col >= 0 && reference.col < kLayoutBCols;
    const bool blockEmpty = IsEmpty(rows) || IsEmpty(cols);
    const bool blockInside = blockEmpty || (Within(rows, kAllRows) && Within(cols, kAllCols));
    if (!referenceInside || !blockInside)
        return;
    // Read before the fill, because the block may cover the reference cell. The fill overwrites:
    // with value 5 and reference 7, every block cell becomes 7, even one that held 9.
    const double ref = Cell(mip, kLayoutBRows, reference.row, reference.col);
    const double m = v > ref ? v : ref;
    if (blockEmpty)
        return;
    for (std::int64_t c = cols.first; c <= cols.last; ++c)
        for (std::int64_t r = rows.first; r <= rows.last; ++r)
            Cell(mip, kLayoutBRows, r, c) = m;
}

// Takes whole sizes, not halves, because blocks extend from their anchor toward higher rows and
// columns, also in the view with mirrored columns.
void DrawLayoutB(std::span<double> mip, const PerAxis& sizes, double v, const double* xyz) {
    const PerAxis location{TruncateToInt32(xyz[0]), TruncateToInt32(xyz[1]),
                           TruncateToInt32(xyz[2])};
    for (int k = 0; k < 3; ++k) {
        const MipViewAxes& axes = kMipViewAxes[k];
        const LayoutBView& view = kLayoutBViews[k];
        const CellIndex anchor = Place(view.origin, axes, location);
        DrawLayoutBView(mip, Place(view.reference, axes, location),
                        Anchored(anchor.row, sizes[axes.rows]),
                        Anchored(anchor.col, sizes[axes.cols]), v);
    }
}

} // namespace

std::optional<MipLayout> LayoutForSize(std::int32_t rows, std::int32_t cols) {
    if (rows == kLayoutARows && cols == kLayoutACols)
        return MipLayout::A;
    if (rows == kLayoutBRows && cols == kLayoutBCols)
        return MipLayout::B;
    return std::nullopt;
}

// The sign is dropped, so -3 gives 3. NaN and results too large for 32 bits come out as INT32_MIN,
// which later makes an empty range.
std::int32_t BlockSize(double dimension) {
    return TruncateToInt32(std::fabs(dimension) + 0.99);
}

// `locations` must hold three numbers for each value, and `mip` must have the size of `layout`;
// neither is checked here.
void DrawLocations(MipLayout layout, BlockSizes sizes, std::span<const double> values,
                   std::span<const double> locations, std::span<double> mip) {
    const PerAxis blockSizes{sizes.s0, sizes.s1, sizes.s2};
    // Integer division turns sizes 0 and 1 into half-width 0, so layout A draws one cell for size
    // 0, where layout B draws nothing.
    const PerAxis halfWidths{sizes.s0 / 2, sizes.s1 / 2, sizes.s2 / 2};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double* xyz = locations.data() + 3 * i;
        if (layout == MipLayout::A)
            DrawLayoutA(mip, halfWidths, values[i], xyz);
        else
            DrawLayoutB(mip, blockSizes, values[i], xyz);
    }
}
