#include "lms_filter.h"

#include <algorithm>
#include <cstddef>

namespace {

double Prediction(const double* w, const double* window, std::size_t taps) {
    double prediction = 0;
    for (std::size_t j = 0; j < taps; ++j)
        prediction = w[j] * window[j] + prediction;
    return prediction;
}

} // namespace

void lmsclean(std::span<const double> reference, std::span<const double> input, std::int32_t N,
              double mu, std::span<double> weights, std::span<double> e, std::span<double> y) {
    const std::size_t samples = reference.size();
    const std::size_t firstFiltered = N > 0 ? static_cast<std::size_t>(N) : 0;
    if (firstFiltered >= samples) {
        std::fill(e.begin(), e.end(), 0.0);
        std::fill(y.begin(), y.end(), 0.0);
        return;
    }
    const std::size_t taps = static_cast<std::size_t>(std::int64_t{N} + 1);
    double* w = weights.data();
    std::fill_n(w, taps, 0.0);
    std::fill_n(e.begin(), firstFiltered, 0.0);
    std::fill_n(y.begin(), firstFiltered, 0.0);

    // The window of sample i runs from the oldest sample (tap 0) to the current one (tap N). Each
    // weight update feeds the next sample's prediction in the same loop: the prediction's sum is
    // one serial chain of additions, and it may start as soon as the first weight is new.
    const double twoMu = 2 * mu;
    const double* window = reference.data();
    double prediction = Prediction(w, window, taps);
    for (std::size_t i = firstFiltered;; ++i, ++window) {
        const double error = input[i] - prediction;
        y[i] = prediction;
        e[i] = error;
        const double step = twoMu * error;
        if (i + 1 == samples) {
            for (std::size_t j = 0; j < taps; ++j)
                w[j] = step * window[j] + w[j];
            return;
        }
        const double* nextWindow = window + 1;
        double nextPrediction = 0;
        for (std::size_t j = 0; j < taps; ++j) {
            const double updated = step * window[j] + w[j];
            w[j] = updated;
            nextPrediction = updated * nextWindow[j] + nextPrediction;
        }
        prediction = nextPrediction;
    }
}
