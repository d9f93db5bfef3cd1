#pragma once

#include "dipole_expander.h"
#include "electrode_tables.h"
#include "series_kernel.h"
#include "shell_coefficients.h"
#include "vector3.h"

#include <vector>

// The potentials of one source row at every electrode, the doubles the literal run computes.
class RowPotentials {
public:
    RowPotentials(const ElectrodeTables& tables, const ShellCoefficients& f, SeriesKernel kernel);

    // One per thread.
    struct Workspace {
        DipoleExpander::Workspace expansion;
        std::vector<double> coefficients;
        SeriesRow series;
    };
    Workspace MakeWorkspace() const;

    // Rows below 2600 have a radial dipole, the others one along +z.
    void Compute(const Vector3& p, int row, Workspace& work, double* potentials) const
    {
        Expand(p, row, work);
        Sum(work, potentials);
    }

    // The two halves of Compute: the row's dipole coefficients and rho0^(l-1), then the series.
    void Expand(const Vector3& p, int row, Workspace& work) const;
    void Sum(const Workspace& work, double* potentials) const;

private:
    const ElectrodeTables& tables_;
    const ShellCoefficients& f_;
    SeriesKernel kernel_;
    DipoleExpander expander_;
};
