#pragma once

#include "model_numbers.h"

#include <array>

// One series factor per degree of the three-shell head model, indexed by the degree; entry 0 is
// not used.
constexpr int kShellDegrees = kSeriesDegrees + 1;
using ShellCoefficients = std::array<double, kShellDegrees>;

void MakeShellCoefficients(ShellCoefficients& f);
