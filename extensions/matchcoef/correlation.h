#pragma once

#include <span>

// Pearson correlation coefficient of two equally long arrays, paired by position: a first pass
// for the means, a second for the sums of products of the centred values, every sum taken in
// ascending element order. Fewer than two distinct values in either array give NaN (0 / 0).
double CorrelationCoefficient(std::span<const double> A, std::span<const double> B);
