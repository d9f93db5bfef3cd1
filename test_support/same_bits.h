#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

// The bits of a double, for comparing with a written-out pattern: the sign of a zero and the
// payload of a NaN count.
inline std::uint64_t BitsOf(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

inline std::vector<std::uint64_t> BitsOf(std::span<const double> values) {
    std::vector<std::uint64_t> bits;
    for (double value : values)
        bits.push_back(BitsOf(value));
    return bits;
}

// Whether two doubles have the same bits.
inline bool SameBits(double a, double b) {
    return BitsOf(a) == BitsOf(b);
}
