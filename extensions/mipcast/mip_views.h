#pragma once

#include <cstdint>

// Where the three views of a MIP matrix lie in each layout. Cells are counted from 0.

enum MipAxis : int { kAxisX = 0, kAxisY = 1, kAxisZ = 2 };

// The axes that a view's rows and columns follow.
struct MipViewAxes {
    MipAxis rows;
    MipAxis cols;
    bool mirroredCols; // a larger coordinate gives a smaller column
};

inline constexpr MipViewAxes kMipViewAxes[3] = {
    {kAxisY, kAxisX, true},  // view 1, the projection along z
    {kAxisY, kAxisZ, false}, // view 2, the projection along x
    {kAxisX, kAxisZ, false}, // view 3, the projection along y
};

struct MipCell {
    std::int32_t row;
    std::int32_t col;
};

// Cells first .. first + count - 1 along rows or columns.
struct MipSpan {
    std::int32_t first;
    std::int32_t count;
};

// Layout A (400 x 364): a block is drawn only when it fits its view's region whole. Rows 218..399
// of columns 0..181 belong to no view and stay zero.
struct LayoutAView {
    MipCell origin; // the centre of the block of location (0, 0, 0)
    MipSpan rows;   // the view's region
    MipSpan cols;
};

inline constexpr LayoutAView kLayoutAViews[3] = {
    {{125, 89}, {0, 218}, {0, 182}},      // view 1: upper left
    {{125, 253}, {0, 218}, {182, 182}},   // view 2: upper right
    {{307, 253}, {218, 182}, {182, 182}}, // view 3: lower right
};

// Layout B (360 x 352): no region confines a block.
struct LayoutBView {
    MipCell origin;    // the first cell of the block of location (0, 0, 0)
    MipCell reference; // the cell whose value that block is taken against
};

inline constexpr LayoutBView kLayoutBViews[3] = {
    {{124, 104}, {124, 104}}, // view 1: the reference is the block's first cell
    {{124, 238}, {124, 240}}, // view 2: the reference is two columns right of it
    {{276, 238}, {276, 240}}, // view 3: likewise
};
