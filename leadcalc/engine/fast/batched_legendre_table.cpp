/*
 * Works out the recurrence factors that depend only on degree and order in the constructor, then
 * fills a table for one argument with a kernel compiled for the chosen instruction set. Row l is
 * built from the two rows above it, so its entries up to order l - 2 are independent of one
 * another; the last two entries have formulas of their own. The constructor and the kernel must
 * agree on one packed layout, which RecurrenceOffset defines.
 */
#include "batched_legendre_table.h"

#include "instruction_set_variants.h"

#include <cmath>
#include <cstddef>

namespace {

// Degree l has l - 1 packed entries, so degree 2 starts at 0, degree 3 at 1 and degree 4 at 3.
std::size_t RecurrenceOffset(int l) {
    return static_cast<std::size_t>((l - 2) * (l - 1) / 2);
}

struct Factors {
    int N;
    const double* diagonal;
    const double* firstStep;
    const double* upper;
    const double* lower;
    const double* divisor;
};

template <InstructionSet> struct FillRows {
    __attribute__((always_inline)) static void Run(const Factors& k, double x, double* P,
                                                   int stride) {
        // The factored form is exactly 0 at x = +-1 and not negative between, so the root exists
        // for |x| <= 1.
        const double s = std::sqrt((1.0 - x) * (1.0 + x));
        P[0] = 1.0;
        // The diagonal's running product s * (s * ... (+-1)); its sign is that of (-1)^m.
        double power = 1.0;
        for (int l = 1; l <= k.N; ++l) {
            double* row = P + static_cast<std::ptrdiff_t>(l) * stride;
            const double* above = row - stride;
            if (l >= 2) {
                const double* twoAbove = above - stride;
                const std::size_t i = RecurrenceOffset(l);
                const double* upper = k.upper + i;
                const double* lower = k.lower + i;
                const double* divisor = k.divisor + i;
                // Products are taken from the left; regrouping them could change the last bit.
                for (int m = 0; m <= l - 2; ++m)
                    row[m] = (upper[m] * x * above[m] - lower[m] * twoAbove[m]) / divisor[m];
            }
            // For l = 1 this is 1 * x * 1 = x.
            row[l - 1] = k.firstStep[l - 1] * x * above[l - 1];
            power = s * power;
            row[l] = k.diagonal[l] * (l % 2 != 0 ? -power : power);
        }
    }
};

} // namespace

BatchedLegendreTable::BatchedLegendreTable(int N, InstructionSet isa)
    : N_(N), isa_(isa), diagonal_(static_cast<std::size_t>(N) + 1),
      firstStep_(static_cast<std::size_t>(N) + 1) {
    double f = 1.0;
    diagonal_[0] = 1.0;
    for (int m = 1; m <= N; ++m) {
        // f stays unrooted and each entry takes its own root: f is 1/2 for m = 1 and 3/8 for m =
        // 2.
        f = f * (2.0 * m - 1.0) / (2.0 * m);
        diagonal_[m] = std::sqrt(f);
    }
    for (int m = 0; m <= N; ++m)
        firstStep_[m] = std::sqrt(2.0 * m + 1.0);
    // The offset of degree N + 1 is the total of all degrees before it: 6 = 1 + 2 + 3 for N = 4.
    const std::size_t packed = N >= 2 ? RecurrenceOffset(N + 1) : 0;
    upper_.resize(packed);
    lower_.resize(packed);
    divisor_.resize(packed);
    for (int l = 2; l <= N; ++l) {
        for (int m = 0; m <= l - 2; ++m) {
            const std::size_t i = RecurrenceOffset(l) + static_cast<std::size_t>(m);
            const double lm = l - m;
            const double lp = l + m;
            // Here lm >= 2 and lp >= 2, so no divisor is 0. For l = 2, m = 0 the factors are 3, 1
            // and 2, which gives (3 * x * x - 1) / 2.
            upper_[i] = std::sqrt(lm / lp) * (2.0 * l - 1.0);
            lower_[i] = std::sqrt(lm * (lm - 1.0) / (lp * (lp - 1.0))) * (lp - 1.0);
            divisor_[i] = lm;
        }
    }
}

void BatchedLegendreTable::Fill(double x, double* P, int stride) const {
    const Factors factors{
        N_, diagonal_.data(), firstStep_.data(), upper_.data(), lower_.data(), divisor_.data()};
    RunKernel<FillRows>(isa_, factors, x, P, stride);
}
