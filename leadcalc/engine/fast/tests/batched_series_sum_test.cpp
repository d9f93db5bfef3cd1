#include "same_bits.h"
#include "scratch_directory.h"

#include "batched_series_sum.h"
#include "dipole_expansion.h"
#include "electrode_blocks.h"
#include "electrode_set.h"
#include "literal_lead_field.h"
#include "model_numbers.h"
#include "row_matrix.h"
#include "shell_coefficients.h"
#include "worker_pool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

using SeriesKernels = ScratchDirectory;

TEST_F(SeriesKernels, EveryInstructionSetGivesTheLiteralBitsForEveryLaneAndRow) {
    // Coefficients over many magnitudes and both signs, so that any change of order shows; more
    // rows than one pass takes, so that full and partial groups of rows both run.
    constexpr int kRows = kMaxSeriesRows + 1;
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    ShellCoefficients f;
    MakeShellCoefficients(f);
    std::vector<std::vector<double>> c(
        kRows, std::vector<double>(DipoleCoefficientCount(kExpansionDegree)));
    std::vector<double> rho0(kRows);
    std::vector<SeriesRow> rows(kRows);
    std::vector<const SeriesRow*> rowPointers;
    for (int r = 0; r < kRows; ++r) {
        for (double& value : c[r])
            value = std::ldexp(mantissa(random), exponent(random));
        rho0[r] = 0.8691 - 0.1 * r;
        rows[r].c = c[r].data();
        rows[r].f = f.data();
        for (int l = 1; l <= kSeriesDegrees; ++l)
            rows[r].rp[l] = std::pow(rho0[r], l - 1.0);
        rowPointers.push_back(&rows[r]);
    }

    const OwnedRowMatrix T(kTableSize, kTableSize);
    WorkerPool pool(2);
    for (const int count : {1, 3, 8, 9, 17}) {
        std::string text;
        for (int e = 0; e < count; ++e)
            text += std::to_string(std::cos(1.3 * e)) + " " +
                    (e % 4 == 1 ? "-0" : std::to_string(std::sin(1.3 * e) - 0.2)) + " " +
                    std::to_string(0.9 - 0.11 * e) + "\n";
        WriteFile("e.dat", text);
        ElectrodeSet set(CountElectrodes("e.dat"));
        LoadElectrodes("e.dat", set);
        const ElectrodeBlocks blocks(set, pool);
        std::vector<std::vector<double>> expected(kRows, std::vector<double>(count));
        for (int r = 0; r < kRows; ++r)
            for (int e = 0; e < count; ++e)
                expected[r][e] =
                    LiteralSeriesSum(c[r].data(), rho0[r], f, set.theta[e], set.phi[e], T.get());

        for (const InstructionSet isa : SupportedInstructionSets()) {
            // One past the last electrode stays untouched.
            std::vector<std::vector<double>> potentials(kRows,
                                                        std::vector<double>(count + 1, -1.0));
            std::vector<double*> out;
            for (auto& row : potentials)
                out.push_back(row.data());
            BatchedSeriesSum(isa, blocks, rowPointers.data(), out.data(), kRows);
            std::vector<double> single(count + 1, -1.0);
            BatchedSeriesSum(isa, blocks, rows[0], single.data());
            potentials.push_back(single);
            for (std::size_t r = 0; r < potentials.size(); ++r) {
                const std::vector<double>& want = expected[r % kRows];
                for (int e = 0; e < count; ++e)
                    EXPECT_TRUE(SameBits(potentials[r][e], want[e]))
                        << InstructionSetName(isa) << ", " << count << " electrodes, call row " << r
                        << ", electrode " << e;
                EXPECT_EQ(potentials[r][count], -1.0) << "wrote past the last electrode";
            }
        }
    }
}

} // namespace
