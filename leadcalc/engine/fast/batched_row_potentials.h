#pragma once

#include "batched_dipole_expansion.h"
#include "batched_series_sum.h"
#include "electrode_blocks.h"
#include "instruction_set.h"
#include "shell_coefficients.h"
#include "vector3.h"

#include <vector>

// The potentials of source rows at every electrode, a few rows at a time: the same doubles as
// LiteralRowPotentials.
class BatchedRowPotentials {
public:
    BatchedRowPotentials(const ElectrodeBlocks& blocks, const ShellCoefficients& f,
                         InstructionSet isa);

    // One per thread; holds up to rowsPerPass() expanded rows.
    struct Workspace {
        BatchedDipoleExpansion::Workspace expansion;
        std::vector<std::vector<double>> coefficients;
        std::vector<SeriesRow> series;
    };
    Workspace MakeWorkspace() const;

    // How many expanded rows one Sum takes.
    int rowsPerPass() const { return SeriesRowsPerPass(isa_); }

    // The dipole coefficients and rho0^(l-1) of a row, kept in the workspace as its entry k. Rows
    // below kCapRows have a radial dipole, the others one along +z.
    void Expand(const Vector3& p, int row, Workspace& work, int k) const;
    // The series of entries 0 .. count - 1; potentials[k] for entry k.
    void Sum(const Workspace& work, double* const* potentials, int count) const;

    // Both for rows first .. first + count - 1 of points, count <= rowsPerPass(); potentials[k]
    // for row first + k.
    void Compute(const std::vector<Vector3>& points, int first, int count, Workspace& work,
                 double* const* potentials) const;

private:
    const ElectrodeBlocks& blocks_;
    const ShellCoefficients& f_;
    InstructionSet isa_;
    BatchedDipoleExpansion expansion_;
};
