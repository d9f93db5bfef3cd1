#pragma once

#include <array>

// Conductivity of the brain and the scalp shells; the skull's is kSigmaS.
constexpr double kSigma = 1.0;
constexpr double kSigmaS = 0.0125;

// One series factor per degree of the three-shell head model; entries 1..149 are used.
constexpr int kShellDegrees = 150;
using ShellCoefficients = std::array<double, kShellDegrees>;

void MakeShellCoefficients(ShellCoefficients& f);
