#pragma once

#include <algorithm>
#include <cmath>

// acos of a coordinate over a length formed from squares. Where a square is subnormal the ratio
// can round to just past +-1 (1e-160 / sqrt(1e-160 * 1e-160) is 1.0000056), which acos would turn
// into NaN; every ratio within [-1, 1] keeps its value.
inline double BoundedAcos(double ratio) {
    return std::acos(std::clamp(ratio, -1.0, 1.0));
}
