#include "batched_series_sum.h"

#include "instruction_set_variants.h"
#include "model_numbers.h"

#include <cstring>

namespace {

// One block of electrodes for a few rows at once, term by term in the order of the plain sum of
// one electrode and row:
//   m = 0:  t = c * T * rp                         s = s + f * t * w0
//   m >= 1: t = (cos * c' + sin * c'') * (T * rp)  s = s + f * t * w
// with every product taken from the left. The rows share the block's loads; the block's lanes go
// in vectors of the register width.
template <int Width, int Rows>
__attribute__((always_inline)) inline void SumBlock(const ElectrodeBlock& block,
                                                    const SeriesRow* const* rows,
                                                    double (*out)[kElectrodeLanes]) {
    // A typedef, not a using-declaration: in a template GCC drops the attributes of the latter.
    typedef double Lanes __attribute__((vector_size(Width * sizeof(double)), may_alias));
    static_assert(sizeof(Lanes) == Width * sizeof(double));
    constexpr int kParts = kElectrodeLanes / Width;
    const Lanes* legendre = reinterpret_cast<const Lanes*>(block.legendre);
    const Lanes* cosine = reinterpret_cast<const Lanes*>(block.cosine);
    const Lanes* sine = reinterpret_cast<const Lanes*>(block.sine);
    // The parts and rows stay in registers only when their loops are unrolled.
    Lanes potential[Rows][kParts] = {};
    for (int l = 1; l <= kSeriesDegrees; ++l) {
        const Lanes* T = legendre + SeriesTermIndex(l, 0) * kParts;
        double rp[Rows];
        double f[Rows];
        const double* cl[Rows];
        Lanes s[Rows][kParts] = {};
#pragma GCC unroll 8
        for (int r = 0; r < Rows; ++r) {
            rp[r] = rows[r]->rp[l];
            f[r] = rows[r]->f[l];
            cl[r] = rows[r]->c + l * l;
#pragma GCC unroll 8
            for (int j = 0; j < kParts; ++j) {
                const Lanes t = cl[r][-1] * T[j] * rp[r];
                s[r][j] = s[r][j] + f[r] * t * kOrderZeroWeight;
            }
        }
        for (int m = 1; m <= l; ++m) {
#pragma GCC unroll 8
            for (int j = 0; j < kParts; ++j) {
                const Lanes cosineTerm = cosine[m * kParts + j];
                const Lanes sineTerm = sine[m * kParts + j];
                const Lanes legendreTerm = T[m * kParts + j];
#pragma GCC unroll 8
                for (int r = 0; r < Rows; ++r) {
                    const Lanes t = (cosineTerm * cl[r][2 * m - 2] + sineTerm * cl[r][2 * m - 1]) *
                                    (legendreTerm * rp[r]);
                    s[r][j] = s[r][j] + f[r] * t * kOrderWeight;
                }
            }
        }
#pragma GCC unroll 8
        for (int r = 0; r < Rows; ++r)
#pragma GCC unroll 8
            for (int j = 0; j < kParts; ++j)
                potential[r][j] = potential[r][j] + s[r][j];
    }
    for (int r = 0; r < Rows; ++r)
        std::memcpy(out[r], potential[r], sizeof potential[r]);
}

template <int Width, int Rows>
__attribute__((always_inline)) inline void
SumBlocks(const ElectrodeBlocks& blocks, const SeriesRow* const* rows, double* const* potentials) {
    for (int b = 0; b < blocks.blocks(); ++b) {
        alignas(64) double lanes[Rows][kElectrodeLanes];
        SumBlock<Width, Rows>(blocks.block(b), rows, lanes);
        const int first = b * kElectrodeLanes;
        const int used =
            blocks.count() - first < kElectrodeLanes ? blocks.count() - first : kElectrodeLanes;
        for (int r = 0; r < Rows; ++r)
            std::memcpy(potentials[r] + first, lanes[r],
                        static_cast<std::size_t>(used) * sizeof(double));
    }
}

// Groups of Rows rows, then the rest in smaller groups.
template <int Width, int Rows>
__attribute__((always_inline)) inline void SumRows(const ElectrodeBlocks& blocks,
                                                   const SeriesRow* const* rows,
                                                   double* const* potentials, int count) {
    for (; count >= Rows; count -= Rows, rows += Rows, potentials += Rows)
        SumBlocks<Width, Rows>(blocks, rows, potentials);
    if constexpr (Rows > 1)
        if (count > 0)
            SumRows<Width, Rows - 1>(blocks, rows, potentials, count);
}

// The vector width of each instruction set, and as many rows per group as its registers hold: 16
// vector registers below AVX-512, 32 with it.
template <InstructionSet> struct SeriesShape;
template <> struct SeriesShape<InstructionSet::Generic> {
    static constexpr int kWidth = 2;
    static constexpr int kRows = 1;
};
template <> struct SeriesShape<InstructionSet::Avx2> {
    static constexpr int kWidth = 4;
    static constexpr int kRows = 2;
};
template <> struct SeriesShape<InstructionSet::Avx512> {
    static constexpr int kWidth = 8;
    static constexpr int kRows = 4;
};

template <InstructionSet Set> struct SumAllRows {
    static_assert(SeriesShape<Set>::kRows <= kMaxSeriesRows);
    __attribute__((always_inline)) static void Run(const ElectrodeBlocks& blocks,
                                                   const SeriesRow* const* rows,
                                                   double* const* potentials, int count) {
        SumRows<SeriesShape<Set>::kWidth, SeriesShape<Set>::kRows>(blocks, rows, potentials, count);
    }
};

} // namespace

int SeriesRowsPerPass(InstructionSet isa) {
    return VisitInstructionSet(
        isa, [](auto set) { return SeriesShape<decltype(set)::value>::kRows; });
}

void BatchedSeriesSum(InstructionSet isa, const ElectrodeBlocks& blocks,
                      const SeriesRow* const* rows, double* const* potentials, int count) {
    RunKernel<SumAllRows>(isa, blocks, rows, potentials, count);
}

void BatchedSeriesSum(InstructionSet isa, const ElectrodeBlocks& blocks, const SeriesRow& row,
                      double* potentials) {
    const SeriesRow* rows[] = {&row};
    BatchedSeriesSum(isa, blocks, rows, &potentials, 1);
}
