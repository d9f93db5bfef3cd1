/*
 * Sums the potential series of one source row for all electrodes, a block at a time, with one
 * vector lane per electrode. The block loop is written once and inlined into three wrappers, so
 * that each wrapper compiles it for its own instruction set. SumSeries goes to the wrapper of the
 * kernel it is given and does not check the processor; callers choose from the support queries
 * first. Nothing is kept between calls.
 */
#include "series_kernel.h"

#include <cstring>

namespace {

using Lanes = double __attribute__((vector_size(kElectrodeLanes * sizeof(double)), may_alias));

constexpr double kSigma = 1.0;
// The digits are part of the result: the literal sum in the kernel test uses the same ones and is
// compared bit by bit.
constexpr double kPi = 3.14159265359;
constexpr double kOrderZeroWeight = 1.0 / (kSigma * 4.0 * kPi);
constexpr double kOrderWeight = 2.0 / (kSigma * 4.0 * kPi);

// One block of electrodes, written out term by term as the literal run does per electrode:
//   m = 0:  t = c * T * rp                      s = s + f * t * w0
//   m >= 1: t = (cos * c' + sin * c'') * (T * rp)  s = s + f * t * w
// with every product taken from the left.
__attribute__((always_inline)) inline void SumBlock(const ElectrodeBlock& block, const SeriesRow& row,
                                                    double* out)
{
    // The may_alias attribute permits reading doubles through the vector type. Such reads assume
    // the alignment of the whole vector, so the tables must provide it.
    const auto* legendre = reinterpret_cast<const Lanes*>(block.legendre);
    const auto* cosine = reinterpret_cast<const Lanes*>(block.cosine);
    const auto* sine = reinterpret_cast<const Lanes*>(block.sine);
    const double* c = row.c;
    Lanes potential = {};
    for (int l = 1; l <= kSeriesDegrees; ++l) {
        const double rp = row.rp[l];
        const double f = row.f[l];
        const Lanes* T = legendre + SeriesTermIndex(l, 0);
        // Degree l owns 2l + 1 coefficients from index l * l - 1 on: one for m = 0, then a pair
        // for each higher order. For l = 2 these are c[3], then c[4] and c[5] for m = 1, then c[6]
        // and c[7] for m = 2; degree 3 begins at c[8].
        const double* cl = c + l * l;
        Lanes s = {};
        const Lanes t0 = c[l * l - 1] * T[0] * rp;
        s = s + f * t0 * kOrderZeroWeight;
        for (int m = 1; m <= l; ++m) {
            // The brackets fix the rounding. Regrouping the factors may change the last bits.
            const Lanes t = (cosine[m] * cl[2 * m - 2] + sine[m] * cl[2 * m - 1]) * (T[m] * rp);
            s = s + f * t * kOrderWeight;
        }
        // Each degree is summed by itself first; adding its terms straight to the potential would
        // round differently.
        potential = potential + s;
    }
    std::memcpy(out, &potential, sizeof potential);
}

__attribute__((always_inline)) inline void SumBlocks(const ElectrodeTables& tables,
                                                     const SeriesRow& row, double* potentials)
{
    for (int b = 0; b < tables.blocks(); ++b) {
        alignas(64) double lanes[kElectrodeLanes];
        SumBlock(tables.block(b), row, lanes);
        const int first = b * kElectrodeLanes;
        // The last block may be partly filled. Its spare lanes are computed but not copied, so
        // potentials needs just count() entries. With 8 lanes, 17 electrodes would give used = 8,
        // 8 and 1.
        const int used = tables.count() - first < kElectrodeLanes ? tables.count() - first
                                                                  : kElectrodeLanes;
        std::memcpy(potentials + first, lanes, static_cast<std::size_t>(used) * sizeof(double));
    }
}

void SumGeneric(const ElectrodeTables& tables, const SeriesRow& row, double* potentials)
{
    SumBlocks(tables, row, potentials);
}

__attribute__((target("avx2"))) void SumAvx2(const ElectrodeTables& tables, const SeriesRow& row,
                                             double* potentials)
{
    SumBlocks(tables, row, potentials);
}

__attribute__((target("avx512f"))) void SumAvx512(const ElectrodeTables& tables,
                                                  const SeriesRow& row, double* potentials)
{
    SumBlocks(tables, row, potentials);
}

}  // namespace

bool SeriesKernelSupported(SeriesKernel kernel)
{
    switch (kernel) {
    case SeriesKernel::Generic:
        return true;
    case SeriesKernel::Avx2:
        return __builtin_cpu_supports("avx2");
    case SeriesKernel::Avx512:
        return __builtin_cpu_supports("avx512f");
    }
    return false;
}

std::vector<SeriesKernel> SupportedSeriesKernels()
{
    std::vector<SeriesKernel> kernels;
    for (const SeriesKernel kernel : {SeriesKernel::Generic, SeriesKernel::Avx2, SeriesKernel::Avx512})
        if (SeriesKernelSupported(kernel))
            kernels.push_back(kernel);
    return kernels;
}

// back() needs a non-empty list, which the generic kernel ensures. The list goes from the
// narrowest to the widest instruction set, so a new kernel must be put in its place in that order.
SeriesKernel FastestSeriesKernel() { return SupportedSeriesKernels().back(); }

const char* SeriesKernelName(SeriesKernel kernel)
{
    switch (kernel) {
    case SeriesKernel::Generic:
        return "generic";
    case SeriesKernel::Avx2:
        return "avx2";
    case SeriesKernel::Avx512:
        return "avx512";
    }
    return "unknown";
}

void SumSeries(SeriesKernel kernel, const ElectrodeTables& tables, const SeriesRow& row,
               double* potentials)
{
    // A value outside the enumerators matches no case and leaves potentials untouched.
    switch (kernel) {
    case SeriesKernel::Generic:
        SumGeneric(tables, row, potentials);
        return;
    case SeriesKernel::Avx2:
        SumAvx2(tables, row, potentials);
        return;
    case SeriesKernel::Avx512:
        SumAvx512(tables, row, potentials);
        return;
    }
}
