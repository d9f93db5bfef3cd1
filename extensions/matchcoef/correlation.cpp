#include "correlation.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

// The passes take sixteen elements at a time while more than sixteen remain beyond the block's
// start; the additions inside a block stay in element order, so the sums are those of the plain
// loop.
constexpr std::size_t kBlock = 16;

struct StoredValues {
    const double* data;

    double operator[](std::size_t k) const { return data[k]; }
};

// Every element times a power of two, taken as two factors of about its square root so that
// both are normal doubles. Scaling up is exact; scaling down rounds only where the result itself
// is subnormal, since the intermediate product lies between the element and the result.
struct ScaledValues {
    const double* data;
    double first;
    double second;

    double operator[](std::size_t k) const { return data[k] * first * second; }
};

struct Means {
    double ma;
    double mb;
};

template <typename Values> Means MeanPass(Values A, Values B, std::size_t elements) {
    double suma = 0;
    double sumb = 0;
    std::size_t k = 0;
    for (; k + kBlock < elements; k += kBlock) {
        for (std::size_t u = 0; u < kBlock; ++u) {
            suma = suma + A[k + u];
            sumb = sumb + B[k + u];
        }
    }
    for (; k < elements; ++k) {
        suma = suma + A[k];
        sumb = sumb + B[k];
    }
    const auto count = static_cast<double>(elements);
    return {suma / count, sumb / count};
}

struct CentredSums {
    double sab = 0;
    double saa = 0;
    double sbb = 0;

    void Add(double a, double b) {
        sab = sab + a * b;
        saa = saa + a * a;
        sbb = sbb + b * b;
    }

    // Subnormal sums have lost digits, and a product outside the normal range has lost them all.
    bool InNormalRange() const {
        return std::isnormal(saa) && std::isnormal(sbb) && std::isnormal(saa * sbb);
    }

    double Coefficient() const { return sab / std::sqrt(saa * sbb); }
};

template <typename Values>
CentredSums CentredPass(Values A, Values B, std::size_t elements, Means means) {
    CentredSums sums;
    std::size_t k = 0;
    for (; k + kBlock < elements; k += kBlock)
        for (std::size_t u = 0; u < kBlock; ++u)
            sums.Add(A[k + u] - means.ma, B[k + u] - means.mb);
    for (; k < elements; ++k)
        sums.Add(A[k] - means.ma, B[k] - means.mb);
    return sums;
}

template <typename Values> CentredSums SumsOf(Values A, Values B, std::size_t elements) {
    return CentredPass(A, B, elements, MeanPass(A, B, elements));
}

// Built from its bits, for -1022 <= exponent <= 1023: the C library's scaling routines run on the
// x87 unit on some 32-bit targets.
double PowerOfTwo(int exponent) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(exponent + 1023) << 52);
}

// The e with 2^e <= value < 2^(e + 1), for a finite value above 0.
int BinaryExponent(double value) {
    constexpr int kSubnormalLift = 64;
    if (value < std::numeric_limits<double>::min())
        return BinaryExponent(value * PowerOfTwo(kSubnormalLift)) - kSubnormalLift;
    return static_cast<int>(std::bit_cast<std::uint64_t>(value) >> 52) - 1023;
}

// The power of two that brings the largest magnitude into [1, 2). None where there is nothing to
// scale: all zeros, or an infinity (whose coefficient is NaN at any scale).
ScaledValues ToUnitScale(std::span<const double> values) {
    double largest = 0;
    for (double value : values)
        largest = std::max(largest, std::fabs(value));
    if (largest == 0 || !std::isfinite(largest))
        return {values.data(), 1, 1};
    const int exponent = -BinaryExponent(largest);
    return {values.data(), PowerOfTwo(exponent / 2), PowerOfTwo(exponent - exponent / 2)};
}

} // namespace

double CorrelationCoefficient(std::span<const double> A, std::span<const double> B) {
    const std::size_t elements = A.size();
    const CentredSums sums = SumsOf(StoredValues{A.data()}, StoredValues{B.data()}, elements);
    if (sums.InNormalRange())
        return sums.Coefficient();
    // The same quotient of values scaled near 1, where none of its steps leaves the normal range;
    // a power of two in either input cancels out of it.
    return SumsOf(ToUnitScale(A), ToUnitScale(B), elements).Coefficient();
}
