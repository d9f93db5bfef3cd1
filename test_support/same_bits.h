#pragma once

#include <bit>
#include <cstdint>

// Whether two doubles have the same bits: the sign of a zero and the payload of a NaN count.
inline bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}
