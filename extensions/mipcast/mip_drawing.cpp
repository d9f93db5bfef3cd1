#include "mip_drawing.h"

#include "int32_conversion.h"

#include <cmath>
#include <cstddef>

namespace {

// Cell ranges are formed in 64 bits: a coordinate or a block size near 2^31 must not wrap into
// the matrix.
struct CellRange {
    std::int64_t first;
    std::int64_t last;
};

CellRange Centred(std::int64_t centre, std::int32_t half_width) {
    return {centre - half_width, centre + half_width};
}

CellRange Anchored(std::int64_t anchor, std::int32_t size) {
    return {anchor, anchor + std::int64_t{size} - 1};
}

bool IsEmpty(CellRange range) {
    return range.first > range.last;
}

bool Within(CellRange range, std::int64_t first, std::int64_t last) {
    return range.first >= first && range.last <= last;
}

double& Cell(std::span<double> mip, std::int64_t rows, std::int64_t row, std::int64_t col) {
    return mip[static_cast<std::size_t>(row + rows * col)];
}

void DrawMaximum(std::span<double> mip, CellRange rows, CellRange cols, double v) {
    for (std::int64_t c = cols.first; c <= cols.last; ++c)
        for (std::int64_t r = rows.first; r <= rows.last; ++r) {
            double& cell = Cell(mip, kLayoutARows, r, c);
            cell = v > cell ? v : cell;
        }
}

struct HalfWidths {
    std::int32_t h0;
    std::int32_t h1;
    std::int32_t h2;
};

// A view's block is drawn only when it fits the view's region whole; the table of fit tests is
// written in the view's own terms (x mirrored in view 1, z offset by 71 in views 2 and 3).
void DrawLayoutA(std::span<double> mip, HalfWidths h, double v, double x, double y, double z) {
    const std::int64_t X = TruncateToInt32(std::floor(x + 0.5));
    const std::int64_t Y = TruncateToInt32(std::floor(y + 0.5));
    const std::int64_t Z = TruncateToInt32(std::floor(z + 0.5));
    const bool y_fits = Within(Centred(Y + 125, h.h1), 0, 217);
    const bool z_fits = Within(Centred(Z + 71, h.h2), 0, 181);

    if (Within(Centred(89 - X, h.h0), 0, 181) && y_fits)
        DrawMaximum(mip, Centred(Y + 125, h.h1), Centred(89 - X, h.h0), v);
    if (z_fits && y_fits)
        DrawMaximum(mip, Centred(Y + 125, h.h1), Centred(Z + 253, h.h2), v);
    if (Within(Centred(X + 89, h.h0), 0, 181) && z_fits)
        DrawMaximum(mip, Centred(X + 307, h.h0), Centred(Z + 253, h.h2), v);
}

struct CellIndex {
    std::int64_t row;
    std::int64_t col;
};

// A view whose reference cell or any block cell lies outside the matrix is skipped whole, so
// nothing outside it is touched.
void DrawLayoutBView(std::span<double> mip, CellIndex reference, CellRange rows, CellRange cols,
                     double v) {
    const bool reference_inside = reference.row >= 0 && reference.row < kLayoutBRows &&
                                  reference.col >= 0 && reference.col < kLayoutBCols;
    const bool block_empty = IsEmpty(rows) || IsEmpty(cols);
    const bool block_inside =
        block_empty || (Within(rows, 0, kLayoutBRows - 1) && Within(cols, 0, kLayoutBCols - 1));
    if (!reference_inside || !block_inside)
        return;
    const double ref = Cell(mip, kLayoutBRows, reference.row, reference.col);
    const double m = v > ref ? v : ref;
    if (block_empty)
        return;
    for (std::int64_t c = cols.first; c <= cols.last; ++c)
        for (std::int64_t r = rows.first; r <= rows.last; ++r)
            Cell(mip, kLayoutBRows, r, c) = m;
}

// Views 2 and 3 read their reference two columns right of the block's first column.
void DrawLayoutB(std::span<double> mip, BlockSizes s, double v, double x, double y, double z) {
    const std::int64_t X = TruncateToInt32(x);
    const std::int64_t Y = TruncateToInt32(y);
    const std::int64_t Z = TruncateToInt32(z);
    DrawLayoutBView(mip, {Y + 124, 104 - X}, Anchored(Y + 124, s.s1), Anchored(104 - X, s.s0), v);
    DrawLayoutBView(mip, {Y + 124, Z + 240}, Anchored(Y + 124, s.s1), Anchored(Z + 238, s.s2), v);
    DrawLayoutBView(mip, {X + 276, Z + 240}, Anchored(X + 276, s.s0), Anchored(Z + 238, s.s2), v);
}

} // namespace

std::optional<MipLayout> LayoutForSize(std::int32_t rows, std::int32_t cols) {
    if (rows == kLayoutARows && cols == kLayoutACols)
        return MipLayout::A;
    if (rows == kLayoutBRows && cols == kLayoutBCols)
        return MipLayout::B;
    return std::nullopt;
}

std::int32_t BlockSize(double dimension) {
    return TruncateToInt32(std::fabs(dimension) + 0.99);
}

void DrawLocations(MipLayout layout, BlockSizes sizes, std::span<const double> values,
                   std::span<const double> locations, std::span<double> mip) {
    const HalfWidths half{sizes.s0 / 2, sizes.s1 / 2, sizes.s2 / 2};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double* xyz = locations.data() + 3 * i;
        if (layout == MipLayout::A)
            DrawLayoutA(mip, half, values[i], xyz[0], xyz[1], xyz[2]);
        else
            DrawLayoutB(mip, sizes, values[i], xyz[0], xyz[1], xyz[2]);
    }
}
