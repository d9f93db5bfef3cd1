#pragma once

#include <array>

// One series factor per degree of the three-shell head model; entries 1..149 are used.
constexpr int kShellDegrees = 150;
using ShellCoefficients = std::array<double, kShellDegrees>;

void MakeShellCoefficients(ShellCoefficients& f);
