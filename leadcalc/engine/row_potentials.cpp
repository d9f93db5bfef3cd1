/*
 * Computes one row's potentials in two steps that share a workspace held by the caller. Expand
 * must run first, as Sum only reads what it left there.
 */
#include "row_potentials.h"

#include "dipole_expansion.h"
#include "source_grid.h"

#include <cmath>

namespace {

constexpr int kExpansionDegree = 150;

}  // namespace

// Keeps references to tables and f, so both must outlive this object.
RowPotentials::RowPotentials(const ElectrodeTables& tables, const ShellCoefficients& f,
                             SeriesKernel kernel)
    : tables_(tables), f_(f), kernel_(kernel), expander_(kExpansionDegree)
{
}

RowPotentials::Workspace RowPotentials::MakeWorkspace() const
{
    return Workspace{expander_.MakeWorkspace(),
                     std::vector<double>(DipoleCoefficientCount(kExpansionDegree)), {}};
}

void RowPotentials::Expand(const Vector3& p, int row, Workspace& work) const
{
    const double norm = std::sqrt(std::pow(p.x, 2.0) + std::pow(p.y, 2.0) + std::pow(p.z, 2.0));
    Vector3 d{0.0, 0.0, 1.0};
    if (row < kCapRows)
        d = {p.x / norm, p.y / norm, p.z / norm};
    const double rho0 = norm;
    expander_.Expand(p, d, work.coefficients.data(), work.expansion);
    // Points into this workspace's own vector, so a copied workspace refers to the original's
    // coefficients until Expand runs on the copy.
    work.series.c = work.coefficients.data();
    work.series.f = f_.data();
    for (int l = 1; l <= kSeriesDegrees; ++l)
        work.series.rp[l] = std::pow(rho0, static_cast<double>(l - 1));
}

void RowPotentials::Sum(const Workspace& work, double* potentials) const
{
    SumSeries(kernel_, tables_, work.series, potentials);
}
