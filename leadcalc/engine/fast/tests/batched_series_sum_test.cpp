#include "scratch_directory.h"

#include "batched_series_sum.h"
#include "electrode_blocks.h"
#include "electrode_set.h"
#include "legendre.h"
#include "row_matrix.h"
#include "shell_coefficients.h"
#include "worker_pool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using SeriesKernels = ScratchDirectory;

// The plain sum of one electrode: its table refilled, a cosine and a sine for every term.
double LiteralSum(const SeriesRow& row, double theta, double phi, RowMatrix T) {
    LegendreTable(151, std::cos(theta), T);
    double potential = 0.0;
    for (int l = 1; l <= 149; ++l) {
        double s = 0.0;
        for (int m = 0; m <= l; ++m) {
            if (m == 0) {
                const double t = row.c[l * l - 1] * T[l][0] * row.rp[l];
                s = s + row.f[l] * t * (1.0 / (1.0 * 4.0 * 3.14159265359));
            } else {
                const double t = (std::cos(m * phi) * row.c[l * l + 2 * m - 2] +
                                  std::sin(m * phi) * row.c[l * l + 2 * m - 1]) *
                                 (T[l][m] * row.rp[l]);
                s = s + row.f[l] * t * (2.0 / (1.0 * 4.0 * 3.14159265359));
            }
        }
        potential = potential + s;
    }
    return potential;
}

TEST_F(SeriesKernels, EveryInstructionSetGivesTheLiteralBitsForEveryLaneAndRow) {
    // Coefficients over many magnitudes and both signs, so that any change of order shows; more
    // rows than one pass takes, so that full and partial groups of rows both run.
    constexpr int kRows = kMaxSeriesRows + 1;
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    ShellCoefficients f;
    MakeShellCoefficients(f);
    std::vector<std::vector<double>> c(kRows, std::vector<double>(22800));
    std::vector<SeriesRow> rows(kRows);
    std::vector<const SeriesRow*> rowPointers;
    for (int r = 0; r < kRows; ++r) {
        for (double& value : c[r])
            value = std::ldexp(mantissa(random), exponent(random));
        rows[r].c = c[r].data();
        rows[r].f = f.data();
        for (int l = 1; l <= 149; ++l)
            rows[r].rp[l] = std::pow(0.8691 - 0.1 * r, l - 1.0);
        rowPointers.push_back(&rows[r]);
    }

    const std::unique_ptr<double*, void (*)(RowMatrix)> T(AllocMatrix(152, 152), FreeMatrix);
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
        const ElectrodeBlocks tables(set, pool);
        std::vector<std::vector<double>> expected(kRows, std::vector<double>(count));
        for (int r = 0; r < kRows; ++r)
            for (int e = 0; e < count; ++e)
                expected[r][e] = LiteralSum(rows[r], set.theta[e], set.phi[e], T.get());

        for (const InstructionSet isa : SupportedInstructionSets()) {
            // One past the last electrode stays untouched.
            std::vector<std::vector<double>> potentials(kRows,
                                                        std::vector<double>(count + 1, -1.0));
            std::vector<double*> out;
            for (auto& row : potentials)
                out.push_back(row.data());
            BatchedSeriesSum(isa, tables, rowPointers.data(), out.data(), kRows);
            std::vector<double> single(count + 1, -1.0);
            BatchedSeriesSum(isa, tables, rows[0], single.data());
            potentials.push_back(single);
            for (std::size_t r = 0; r < potentials.size(); ++r) {
                const std::vector<double>& want = expected[r % kRows];
                for (int e = 0; e < count; ++e)
                    EXPECT_EQ(std::memcmp(&potentials[r][e], &want[e], sizeof(double)), 0)
                        << InstructionSetName(isa) << ", " << count << " electrodes, call row " << r
                        << ", electrode " << e;
                EXPECT_EQ(potentials[r][count], -1.0) << "wrote past the last electrode";
            }
        }
    }
}

} // namespace
