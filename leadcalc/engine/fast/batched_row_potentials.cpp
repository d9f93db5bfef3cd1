/*
 * Turns source points into potentials in two steps: Expand prepares one row as a workspace entry,
 * and Sum runs the series over the first entries for all electrodes at once. Compute does both for
 * a run of consecutive rows. The object itself is not changed by these calls; what varies is in
 * the workspace and the output arrays.
 */
#include "batched_row_potentials.h"

#include "dipole_expansion.h"
#include "model_numbers.h"

#include <cmath>

// blocks and f are kept by reference and must outlive this object.
BatchedRowPotentials::BatchedRowPotentials(const ElectrodeBlocks& blocks,
                                           const ShellCoefficients& f, InstructionSet isa)
    : blocks_(blocks), f_(f), isa_(isa), expansion_(kExpansionDegree, isa) {}

BatchedRowPotentials::Workspace BatchedRowPotentials::MakeWorkspace() const {
    const auto rows = static_cast<std::size_t>(rowsPerPass());
    return Workspace{expansion_.MakeWorkspace(),
                     std::vector<std::vector<double>>(
                         rows, std::vector<double>(DipoleCoefficientCount(kExpansionDegree))),
                     std::vector<SeriesRow>(rows)};
}

void BatchedRowPotentials::Expand(const Vector3& p, int row, Workspace& work, int k) const {
    const double norm = std::sqrt(std::pow(p.x, 2.0) + std::pow(p.y, 2.0) + std::pow(p.z, 2.0));
    Vector3 d{0.0, 0.0, 1.0};
    // The division needs a cap point away from the centre, where norm is 0.
    if (row < kCapRows)
        d = {p.x / norm, p.y / norm, p.z / norm};
    const double rho0 = norm;
    std::vector<double>& coefficients = work.coefficients[static_cast<std::size_t>(k)];
    SeriesRow& series = work.series[static_cast<std::size_t>(k)];
    expansion_.Expand(p, d, coefficients.data(), work.expansion);
    // This points into the workspace's own vector, so the entry holds until the next Expand with
    // the same k.
    series.c = coefficients.data();
    series.f = f_.data();
    // rp[0] is not set, as the series starts at l = 1. At the centre rp[1] is pow(0, 0) = 1 and
    // the higher ones are 0.
    for (int l = 1; l <= kSeriesDegrees; ++l)
        series.rp[l] = std::pow(rho0, static_cast<double>(l - 1));
}

void BatchedRowPotentials::Sum(const Workspace& work, double* const* potentials, int count) const {
    // The array bounds count at kMaxSeriesRows.
    const SeriesRow* rows[kMaxSeriesRows] = {};
    for (int k = 0; k < count; ++k)
        rows[k] = &work.series[static_cast<std::size_t>(k)];
    BatchedSeriesSum(isa_, blocks_, rows, potentials, count);
}

void BatchedRowPotentials::Compute(const std::vector<Vector3>& points, int first, int count,
                                   Workspace& work, double* const* potentials) const {
    for (int k = 0; k < count; ++k)
        Expand(points[static_cast<std::size_t>(first + k)], first + k, work, k);
    Sum(work, potentials, count);
}
