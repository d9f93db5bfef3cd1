#pragma once

#include <cstdint>
#include <optional>
#include <span>

// A MIP matrix shows three orthogonal projections side by side, column-major. Layout A (400 x 364)
// rounds coordinates, centres blocks on them, keeps each cell's maximum and skips a block that
// does not fit its view. Layout B (360 x 352) truncates coordinates, anchors blocks at them and
// fills each block with one value taken against a reference cell.
enum class MipLayout { A, B };

inline constexpr std::int32_t kLayoutARows = 400;
inline constexpr std::int32_t kLayoutACols = 364;
inline constexpr std::int32_t kLayoutBRows = 360;
inline constexpr std::int32_t kLayoutBCols = 352;

// Nothing for a size that neither layout has.
std::optional<MipLayout> LayoutForSize(std::int32_t rows, std::int32_t cols);

// Block sizes along x, y and z in cells.
struct BlockSizes {
    std::int32_t s0;
    std::int32_t s1;
    std::int32_t s2;
};

// Each size is |d| + 0.99, truncated: 0.5 gives 1, 1.005 gives 1, 1.01 gives 2.
std::int32_t BlockSize(double dimension);

// Draws location i (x, y, z at locations[3i..3i+2]) with values[i], in order, into `mip`, which
// has the layout's size. Nothing outside the matrix is read or written.
void DrawLocations(MipLayout layout, BlockSizes sizes, std::span<const double> values,
                   std::span<const double> locations, std::span<double> mip);
