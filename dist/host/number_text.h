#pragma once

#include <optional>
#include <string>
#include <string_view>

// A double written in decimal or hexadecimal floating point, or as NaN, Inf or -Inf.
std::optional<double> ParseNumber(std::string_view text);

// The shortest form that reads back as the same double, for the reports.
std::string FormatNumber(double value);
