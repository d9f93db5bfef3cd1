/*
 * Checks the batched potentials in two ways: against the literal computation bit for bit, and
 * against an independent three-sphere series within a tolerance. The bitwise tests vary the
 * electrode count, instruction set and thread count, and include electrodes with extremely small
 * coordinates. The fixture supplies the source points and shell factors, while each test builds
 * its own electrodes and, where it calls Compute directly, its own blocks and workspace.
 */
#include "same_bits.h"
#include "source_rows_test.h"
#include "three_sphere_series.h"
#include "unit_vector.h"

#include "batched_row_potentials.h"
#include "electrode_blocks.h"
#include "electrode_set.h"
#include "instruction_set.h"
#include "model_numbers.h"
#include "worker_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using BatchedRowDoubles = SourceRowsTest;

// Bit for bit, including the sign of a zero.
void ExpectSameBits(const std::vector<double>& actual, const std::vector<double>& expected,
                    const std::string& what) {
    // Equal sizes are required before the loop, which indexes both vectors by the size of the
    // first.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t e = 0; e < actual.size(); ++e)
        EXPECT_TRUE(SameBits(actual[e], expected[e]))
            << what << ", electrode " << e << ": " << actual[e] << " instead of " << expected[e];
}

TEST_F(BatchedRowDoubles, EveryCountAndInstructionSetGivesTheLiteralDoublesOnChosenRows) {
    // With eight lanes per block, 1, 3 and 7 leave a single block partly filled, 17 fills two
    // blocks and one lane of a third, and 129 fills sixteen and one lane.
    for (const int count : {1, 3, 7, 17, 129}) {
        const ElectrodeSet set = Electrodes(count);
        std::vector<std::vector<double>> literal;
        // The literal rows do not depend on the instruction set, so they are computed once per
        // electrode count.
        for (const int row : kChosenRows)
            literal.push_back(LiteralRow(set, row));
        WorkerPool pool(0);
        // The blocks are declared before the row potentials that refer to them, and so outlive
        // them.
        const ElectrodeBlocks blocks(set, pool);
        for (const InstructionSet isa : SupportedInstructionSets()) {
            const BatchedRowPotentials rowPotentials(blocks, f_, isa);
            auto work = rowPotentials.MakeWorkspace();
            for (std::size_t i = 0; i < std::size(kChosenRows); ++i) {
                const int row = kChosenRows[i];
                // The row leads a full pass where there are rows enough after it.
                const int rows = std::min(rowPotentials.rowsPerPass(), kSourceRows - row);
                // Each row of the pass needs its own output of set.count doubles, although only
                // the first is compared.
                std::vector<std::vector<double>> potentials(static_cast<std::size_t>(rows),
                                                            std::vector<double>(set.count));
                // kMaxSeriesRows is enough for any set, as the kernel asserts at compile time that
                // its group is no larger.
                double* out[kMaxSeriesRows] = {};
                for (int k = 0; k < rows; ++k)
                    out[k] = potentials[static_cast<std::size_t>(k)].data();
                // Passing a full group runs the kernel that sums several rows together. For the
                // last source row the pass shrinks to one row, which takes the single-row kernel.
                rowPotentials.Compute(points_, row, rows, work, out);
                ExpectSameBits(potentials[0], literal[i],
                               std::string(InstructionSetName(isa)) + ", " + std::to_string(count) +
                                   " electrodes, row " + std::to_string(row));
            }
        }
    }
}

TEST_F(BatchedRowDoubles, EveryThreadCountAndInstructionSetGivesTheSameDoubles) {
    const ElectrodeSet set = Electrodes(17);
    // The threads only fill the electrode blocks.
    WorkerPool one(1);
    const ElectrodeBlocks expectedBlocks(set, one);
    for (const unsigned threads : {2u, 16u}) {
        WorkerPool pool(threads);
        const ElectrodeBlocks blocks(set, pool);
        // The block counts must agree before the loop reads the same index from both.
        ASSERT_EQ(blocks.blocks(), expectedBlocks.blocks());
        // Whole blocks are compared as bytes, so the sign of a zero counts, and so do the seven
        // unused lanes of the third block, which must be 0.
        for (int b = 0; b < blocks.blocks(); ++b)
            EXPECT_EQ(
                std::memcmp(&blocks.block(b), &expectedBlocks.block(b), sizeof(ElectrodeBlock)), 0)
                << threads << " threads, block " << b;
    }
    // The generic variant is the reference for the wider ones, here over all source rows and not
    // just the chosen ones.
    const auto expected = BatchedRows(set, 1, InstructionSet::Generic);
    for (const InstructionSet isa : SupportedInstructionSets()) {
        // Generic would only be compared with itself.
        if (isa == InstructionSet::Generic)
            continue;
        const auto rows = BatchedRows(set, 0, isa);
        for (int row = 0; row < kSourceRows; ++row)
            ExpectSameBits(rows[row], expected[row],
                           std::string(InstructionSetName(isa)) + ", row " + std::to_string(row));
    }
}

TEST_F(BatchedRowDoubles, ElectrodesWithSubnormalXSquaredGiveFiniteLiteralDoubles) {
    // The squares of these x values are subnormal: 1e-160 gives about 1e-320, and 6e-162 gives
    // about 3.6e-323, a few units of the smallest double. The y of -1e-170 squares to 0.
    const ElectrodeSet set =
        ElectrodesOf("1e-160 0 1\n-1e-160 0 1\n1e-155 -1e-170 -1\n6e-162 0 0.5\n");
    const auto rows = BatchedRows(set, 0, FastestInstructionSet());
    // Finiteness is checked for every row; the comparison with the literal doubles covers the
    // chosen rows only.
    for (int row = 0; row < kSourceRows; ++row)
        for (int e = 0; e < set.count; ++e)
            ASSERT_TRUE(std::isfinite(rows[row][e])) << "row " << row << ", electrode " << e;
    for (const int row : kChosenRows)
        ExpectSameBits(rows[row], LiteralRow(set, row), "row " + std::to_string(row));
}

TEST_F(BatchedRowDoubles, PotentialsMatchTheSeriesOfTheThreeSphereModel) {
    const ElectrodeSet set = Electrodes(17);
    WorkerPool pool(1);
    const ElectrodeBlocks blocks(set, pool);
    const BatchedRowPotentials rowPotentials(blocks, f_, FastestInstructionSet());
    auto work = rowPotentials.MakeWorkspace();
    std::vector<double> potentials(set.count);
    double* out = potentials.data();
    // The ratios depend on neither the row nor the electrode, so one call serves the whole test.
    const auto ratios = three_sphere::SurfaceRatios();
    for (const int row : kChosenRows) {
        const Vector3& p = points_[row];
        // The reference must get the same dipole direction that Expand picks: radial for cap rows,
        // along +z for the others.
        const Vector3 d = row < kCapRows ? Unit(p) : Vector3{0.0, 0.0, 1.0};
        // A count of 1 makes &out a valid array of one output pointer.
        rowPotentials.Compute(points_, row, 1, work, &out);
        for (int e = 0; e < set.count; ++e) {
            // The electrode where its angles put it: the azimuth's decimal full turn moves an
            // electrode with y just below 0 by about 1e-9.
            const three_sphere::Point electrode{std::sin(set.theta[e]) * std::cos(set.phi[e]),
                                                std::sin(set.theta[e]) * std::sin(set.phi[e]),
                                                std::cos(set.theta[e])};
            // DipolePotential fills this in, and the tolerance is 1e-9 of it. A tolerance relative
            // to the expected potential would shrink to nothing where that potential passes
            // through zero.
            long double magnitude = 0.0L;
            const long double expected = three_sphere::DipolePotential(
                ratios, {p.x, p.y, p.z}, {d.x, d.y, d.z}, electrode, &magnitude);
            EXPECT_NEAR(potentials[e], static_cast<double>(expected),
                        1e-9 * static_cast<double>(magnitude))
                << "row " << row << ", electrode " << e;
        }
    }
}

} // namespace
