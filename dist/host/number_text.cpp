/*
 * Turns text into doubles and doubles into text, with NaN and the infinities spelled out
 * separately.
 */
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

std::optional<double> ParseNumber(std::string_view text) {
    const std::string copy(text);
    if (copy.empty())
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // strtod stops at the first character it cannot use, so "1.5x" ends short and gives nothing.
    if (end != copy.c_str() + copy.size())
        return std::nullopt;
    return value;
}

std::string FormatNumber(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Inf" : "-Inf";
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}
