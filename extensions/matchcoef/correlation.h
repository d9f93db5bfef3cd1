#pragma once

#include <span>

// Pearson correlation coefficient of two equally long arrays, paired by position: a first pass
// for the means, a second for the sums of products of the centred values, every sum taken in
// ascending element order. Fewer than two distinct values in either array give NaN (0 / 0).
// Where the sums of squares or their product leave the normal range of doubles, the passes run
// again over the inputs scaled by powers of two, so that the coefficient keeps its precision.
double CorrelationCoefficient(std::span<const double> A, std::span<const double> B);
