#pragma once

#include "batched_legendre_table.h"
#include "instruction_set.h"
#include "row_matrix_buffer.h"
#include "vector3.h"

#include <vector>

// DipoleExpansion's coefficients, bit for bit, for many dipoles: the square roots that depend
// only on degree and order are worked out once, the Legendre table comes from a
// BatchedLegendreTable, and the entries of a degree are computed side by side. Positions on the z
// axis and at the centre go to DipoleExpansion itself, in the workspace's tables.
class BatchedDipoleExpansion {
public:
    // The instruction set must be supported by this processor.
    BatchedDipoleExpansion(int N, InstructionSet isa);

    // A caller's own working memory; one per thread.
    struct Workspace {
        std::vector<double> legendre;
        std::vector<double> sine, cosine;
        std::vector<double> azimuthCos, azimuthSin; // the azimuthal terms before P[l][m] / s
        std::vector<double> polarCos, polarSin;     // d_theta * C[m], d_theta * S[m]
        RowMatrixBuffer poleLegendre;               // DipoleExpansion's Legendre table
    };
    Workspace MakeWorkspace() const;

    // Writes the N(N+2) coefficients that DipoleExpansion(pos, dir, N, out) writes.
    void Expand(const Vector3& pos, const Vector3& dir, double* out, Workspace& work) const;

private:
    int N_;
    InstructionSet isa_;
    BatchedLegendreTable legendre_;
    std::vector<double> orderZero_; // -sqrt(l (l + 1))
    // Per degree l and order 1 <= m <= l, packed: sqrt((l-m+1)(l+m)) and sqrt((l-m)(l+m+1)); for
    // m = l the first is already halved.
    std::vector<double> raise_;
    std::vector<double> lower_;
};
