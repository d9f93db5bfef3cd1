#pragma once

#include <cmath>
#include <cstdint>

// Truncation toward zero into 32 bits. NaN, infinities and magnitudes of 2^31 or more have no
// such value and give the lowest one; the range test comes first because a cast of them would be
// undefined behaviour.
inline std::int32_t TruncateToInt32(double value) {
    if (std::fabs(value) < 2147483648.0)
        return static_cast<std::int32_t>(value);
    return INT32_MIN;
}
