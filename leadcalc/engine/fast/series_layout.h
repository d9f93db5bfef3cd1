#pragma once

// The terms of the lead-field series: degrees 1..149, orders 0..l of each degree.
constexpr int kSeriesDegrees = 149;
constexpr int kSeriesTerms = (kSeriesDegrees + 3) * kSeriesDegrees / 2;

// Position of term (l, m) when the terms are laid out degree after degree, orders increasing.
constexpr int SeriesTermIndex(int l, int m) {
    return (l - 1) * (l + 2) / 2 + m;
}

static_assert(SeriesTermIndex(kSeriesDegrees, kSeriesDegrees) == kSeriesTerms - 1);
