#pragma once

#include "model_numbers.h"

// The terms of the lead-field series, laid out degree after degree (1..kSeriesDegrees), orders
// 0..l of each degree increasing.
constexpr int kSeriesTerms = (kSeriesDegrees + 3) * kSeriesDegrees / 2;

// Position of term (l, m) in that layout.
constexpr int SeriesTermIndex(int l, int m) {
    return (l - 1) * (l + 2) / 2 + m;
}

static_assert(SeriesTermIndex(kSeriesDegrees, kSeriesDegrees) == kSeriesTerms - 1);
