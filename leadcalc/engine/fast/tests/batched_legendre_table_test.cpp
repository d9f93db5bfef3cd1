/*
 * Compares BatchedLegendreTable with LegendreTable, bit for bit, over several table sizes,
 * arguments and instruction sets.
 */
#include "same_bits.h"

#include "batched_legendre_table.h"
#include "instruction_set.h"
#include "legendre.h"
#include "model_numbers.h"
#include "row_matrix.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BatchedLegendreTable, FillsLegendreTablesValuesBitForBit) {
    // Both ends, both zeros and values next to them are included, where the sine is 0 or rounding
    // and the sign of a zero show most.
    const double arguments[] = {
        -1.0, -0.9999999999,      -0.7,       -1e-300, -0.0, 0.0, 1e-17, 0.3,
        0.5,  0.8660254037844386, 0.99999999, 1.0};
    // N = 0 has only P[0][0], N = 1 does not use the packed factors, and N = 2 is the first to use
    // them.
    for (const int N : {0, 1, 2, 5, kTableDegree}) {
        const int size = N + 1;
        const OwnedRowMatrix T(size, size);
        std::vector<double> P(static_cast<std::size_t>(size * size));
        for (const InstructionSet isa : SupportedInstructionSets()) {
            const BatchedLegendreTable table(N, isa);
            for (const double x : arguments) {
                LegendreTable(N, x, T.get());
                table.Fill(x, P.data(), size);
                // Only m <= l is compared, as Fill leaves the rest of the square alone.
                for (int l = 0; l <= N; ++l)
                    for (int m = 0; m <= l; ++m)
                        ASSERT_TRUE(SameBits(P[l * size + m], T.get()[l][m]))
                            << InstructionSetName(isa) << ", N " << N << ", x " << x << ", P[" << l
                            << "][" << m << "]";
            }
        }
    }
}

} // namespace
