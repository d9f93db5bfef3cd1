#pragma once

#include <cstdint>
#include <span>

// Least-mean-squares transversal filter of N + 1 taps driven by `reference`: for each sample from
// index N on, y is the filter's prediction of `input` and e = input - y, which also adapts the
// weights; the first N samples of e and y are 0. All four signal spans have the same length M.
// N is -1 or more; -1 means no taps (y is 0 and e is input). `weights` holds the N + 1 taps and is
// zeroed first; when N >= M both outputs are all zero and `weights` is not touched (it may be
// empty).
void lmsclean(std::span<const double> reference, std::span<const double> input, std::int32_t N,
              double mu, std::span<double> weights, std::span<double> e, std::span<double> y);
