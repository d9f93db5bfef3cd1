#pragma once

#include <cstdint>
#include <optional>
#include <utility>

// The host reports sizes and counts in its own integer type (unsigned and 64 bits wide in one
// host, a signed 32-bit int in another); the extensions work in 32-bit signed counts. Nothing is
// returned for a count that does not fit.
template <typename HostCount> std::optional<std::int32_t> ToCount(HostCount count) {
    if (std::cmp_less(count, 0) || !std::in_range<std::int32_t>(count))
        return std::nullopt;
    return static_cast<std::int32_t>(count);
}
