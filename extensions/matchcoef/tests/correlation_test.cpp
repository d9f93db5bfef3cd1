#include "correlation.h"
#include "same_bits.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The two passes and the quotient one element at a time, the order that the blocked passes must
// reproduce.
double PlainLoops(const std::vector<double>& A, const std::vector<double>& B) {
    double suma = 0, sumb = 0;
    for (std::size_t k = 0; k < A.size(); ++k) {
        suma = suma + A[k];
        sumb = sumb + B[k];
    }
    const double ma = suma / static_cast<double>(A.size());
    const double mb = sumb / static_cast<double>(A.size());
    double sab = 0, saa = 0, sbb = 0;
    for (std::size_t k = 0; k < A.size(); ++k) {
        const double a = A[k] - ma;
        const double b = B[k] - mb;
        sab = sab + a * b;
        saa = saa + a * a;
        sbb = sbb + b * b;
    }
    return sab / std::sqrt(saa * sbb);
}

// Values spread over many magnitudes, so that any other order of the additions changes bits.
std::vector<double> Spread(std::size_t n, double phase) {
    std::vector<double> values;
    for (std::size_t k = 0; k < n; ++k)
        values.push_back(std::sin(static_cast<double>(k) * 0.7 + phase) *
                         std::pow(10.0, static_cast<double>(k % 7) * 2.0 - 4.0));
    return values;
}

TEST(Correlation, BlockedPassesEqualThePlainLoopsAtEveryLengthAroundTheBlocks) {
    for (std::size_t n = 1; n <= 70; ++n) {
        const std::vector<double> A = Spread(n, 0.0);
        const std::vector<double> B = Spread(n, 1.3);
        EXPECT_EQ(BitsOf(CorrelationCoefficient(A, B)), BitsOf(PlainLoops(A, B)))
            << n << " elements";
        EXPECT_EQ(BitsOf(CorrelationCoefficient(B, A)), BitsOf(CorrelationCoefficient(A, B)))
            << n << " elements, swapped";
    }
}

// The plain loops written out in Python's double arithmetic give this value: extended precision in
// the sums shows here.
TEST(Correlation, ThirtySevenElementsGiveTheDoubleResultBitForBit) {
    std::vector<double> A, B;
    for (int k = 0; k < 37; ++k) {
        A.push_back(k * 0.1 - 1.3);
        B.push_back(std::sin(k * 0.7));
    }
    EXPECT_EQ(BitsOf(CorrelationCoefficient(A, B)), 0xbfc68ea3f49a3151u);
}

std::vector<double> TimesPowerOfTwo(const std::vector<double>& values, int exponent) {
    std::vector<double> scaled;
    for (double value : values)
        scaled.push_back(std::ldexp(value, exponent));
    return scaled;
}

// Scaling by a power of two changes no digit of the inputs, so it must not change the coefficient:
// also where the centred squares or their sums leave the normal range (they overflow at 2^600,
// vanish at 2^-600, are subnormal at 2^-540, even beside a normal product) or the inputs themselves
// are subnormal (2^-1060, where only the small integers keep all their digits).
TEST(Correlation, PowersOfTwoInEitherInputLeaveTheCoefficientsBits) {
    struct Scaling {
        int exponentA;
        int exponentB;
    };
    const std::vector<Scaling> normalInputs{{600, 0},  {-600, 0},   {-540, 0},
                                            {0, -540}, {-540, 300}, {600, -600}};
    std::vector<Scaling> subnormalInputs = normalInputs;
    subnormalInputs.insert(subnormalInputs.end(), {{-1060, 0}, {1000, -1060}});
    const struct {
        const char* name;
        std::vector<double> A;
        std::vector<double> B;
        const std::vector<Scaling>& scalings;
    } fixtures[] = {
        {"spread", Spread(37, 0.0), Spread(37, 1.3), normalInputs},
        {"small integers", {3, -1, 4, 1, -5, 9, 2, 6}, {2, 7, 1, 8, 2, 8, 1, 8}, subnormalInputs},
    };
    for (const auto& f : fixtures)
        for (const Scaling& s : f.scalings)
            EXPECT_EQ(BitsOf(CorrelationCoefficient(TimesPowerOfTwo(f.A, s.exponentA),
                                                    TimesPowerOfTwo(f.B, s.exponentB))),
                      BitsOf(CorrelationCoefficient(f.A, f.B)))
                << f.name << ", 2^" << s.exponentA << " and 2^" << s.exponentB;
}

TEST(Correlation, ConstantOrNanInputsGiveNan) {
    using Values = std::vector<double>;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(CorrelationCoefficient(Values{4.0}, Values{2.0})));
    EXPECT_TRUE(std::isnan(CorrelationCoefficient(Values(20, 1.0), Spread(20, 0.0))));
    EXPECT_TRUE(std::isnan(CorrelationCoefficient(Values{1.0, nan, 3.0}, Values{1.0, 2.0, 3.0})));
}

} // namespace
