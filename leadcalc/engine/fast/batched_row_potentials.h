#pragma once

#include "batched_dipole_expansion.h"
#include "batched_series_sum.h"
#include "electrode_blocks.h"
#include "instruction_set.h"
#include "shell_coefficients.h"
#include "vector3.h"

#include <vector>

// The potentials of source rows at every electrode: the same doubles as the plain run.
class BatchedRowPotentials {
public:
    BatchedRowPotentials(const ElectrodeBlocks& tables, const ShellCoefficients& f,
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

    // Rows below 2600 have a radial dipole, the others one along +z.
    void Compute(const Vector3& p, int row, Workspace& work, double* potentials) const {
        Expand(p, row, work, 0);
        Sum(work, &potentials, 1);
    }

    // The dipole coefficients and rho0^(l-1) of a row, kept in the workspace as its entry k.
    void Expand(const Vector3& p, int row, Workspace& work, int k) const;
    // The series of entries 0 .. count - 1; potentials[k] for entry k.
    void Sum(const Workspace& work, double* const* potentials, int count) const;

private:
    const ElectrodeBlocks& tables_;
    const ShellCoefficients& f_;
    InstructionSet isa_;
    BatchedDipoleExpansion expander_;
};
