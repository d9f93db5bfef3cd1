#include "correlation.h"

#include <cmath>
#include <cstddef>

namespace {

// The passes take sixteen elements at a time while more than sixteen remain beyond the block's
// start; the additions inside a block stay in element order, so the sums are those of the plain
// loop.
constexpr std::size_t kBlock = 16;

struct Means {
    double ma;
    double mb;
};

Means MeanPass(const double* A, const double* B, std::size_t elements) {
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
};

CentredSums CentredPass(const double* A, const double* B, std::size_t elements, Means means) {
    CentredSums sums;
    std::size_t k = 0;
    for (; k + kBlock < elements; k += kBlock)
        for (std::size_t u = 0; u < kBlock; ++u)
            sums.Add(A[k + u] - means.ma, B[k + u] - means.mb);
    for (; k < elements; ++k)
        sums.Add(A[k] - means.ma, B[k] - means.mb);
    return sums;
}

} // namespace

double CorrelationCoefficient(std::span<const double> A, std::span<const double> B) {
    const std::size_t elements = A.size();
    const Means means = MeanPass(A.data(), B.data(), elements);
    const CentredSums sums = CentredPass(A.data(), B.data(), elements, means);
    return sums.sab / std::sqrt(sums.saa * sums.sbb);
}
