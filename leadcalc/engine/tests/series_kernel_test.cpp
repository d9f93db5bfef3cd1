/*
 * Checks the vector kernels against a scalar sum with plain loops, bit by bit rather than within a
 * tolerance. Random coefficients, the real shell factors and electrode files of several lengths go
 * into both sums, and both take their angles from the same ElectrodeSet. A second test ties the
 * list of supported kernels to what the processor reports.
 */
#include "scratch_directory.h"

#include "electrode_set.h"
#include "electrode_tables.h"
#include "legendre.h"
#include "row_matrix.h"
#include "series_kernel.h"
#include "shell_coefficients.h"
#include "worker_pool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace {

using SeriesKernels = ScratchDirectory;

// The sum of one electrode with the loops as written.
double LiteralSum(const SeriesRow& row, double theta, double phi, RowMatrix T)
{
    // Filled anew for each electrode, since the values depend on its theta; whatever T held before
    // is lost.
    LegendreTable(151, std::cos(theta), T);
    double potential = 0.0;
    for (int l = 1; l <= 149; ++l) {
        double s = 0.0;
        for (int m = 0; m <= l; ++m) {
            if (m == 0) {
                const double t = row.c[l * l - 1] * T[l][0] * row.rp[l];
                // The factors stand in the same order as in the kernel. A regrouped product could
                // round differently and fail the comparison.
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

TEST_F(SeriesKernels, EveryKernelGivesTheLiteralBitsForEveryLane)
{
    // Coefficients over many magnitudes and both signs, so that any change of order shows.
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    // The highest index read is at l = m = 149: 149 * 149 + 2 * 149 - 1 = 22498, which this size
    // covers.
    std::vector<double> c(22800);
    for (double& value : c)
        value = std::ldexp(mantissa(random), exponent(random));
    ShellCoefficients f;
    MakeShellCoefficients(f);
    // The empty braces set rp to zero; rp[0] stays so, as the sums start at degree 1.
    SeriesRow row{c.data(), f.data(), {}};
    for (int l = 1; l <= 149; ++l)
        row.rp[l] = std::pow(0.8691, l - 1.0);

    const std::unique_ptr<double*, void (*)(RowMatrix)> T(AllocMatrix(152, 152), FreeMatrix);
    WorkerPool pool(2);
    // With 8 lanes these counts would leave 1, 3, 8, 1 and 1 electrodes in the last block, so both
    // full and partly filled blocks are met.
    for (const int count : {1, 3, 8, 9, 17}) {
        std::string text;
        // Electrodes 1, 5, 9 and so on get y written as -0, because the sign of a zero can matter
        // to an angle function such as atan2.
        for (int e = 0; e < count; ++e)
            text += std::to_string(std::cos(1.3 * e)) + " " + (e % 4 == 1 ? "-0" : std::to_string(std::sin(1.3 * e) - 0.2)) +
                    " " + std::to_string(0.9 - 0.11 * e) + "\n";
        WriteFile("e.dat", text);
        ElectrodeSet set(CountElectrodes("e.dat"));
        LoadElectrodes("e.dat", set);
        const ElectrodeTables tables(set, pool);
        for (const SeriesKernel kernel : SupportedSeriesKernels()) {
            // The extra entry is a guard: copying all lanes of a partly filled last block would
            // overwrite its -1.0.
            std::vector<double> potentials(count + 1, -1.0);
            SumSeries(kernel, tables, row, potentials.data());
            for (int e = 0; e < count; ++e) {
                const double expected = LiteralSum(row, set.theta[e], set.phi[e], T.get());
                // memcmp also tells 0.0 from -0.0, which == would take as equal.
                EXPECT_EQ(std::memcmp(&potentials[e], &expected, sizeof expected), 0)
                    << SeriesKernelName(kernel) << ", " << count << " electrodes, electrode " << e;
            }
            EXPECT_EQ(potentials[count], -1.0) << "wrote past the last electrode";
        }
    }
}

TEST(SeriesKernelDispatch, OffersTheGenericKernelAndOnlyWhatTheProcessorHas)
{
    const std::vector<SeriesKernel> kernels = SupportedSeriesKernels();
    ASSERT_FALSE(kernels.empty());
    EXPECT_EQ(kernels.front(), SeriesKernel::Generic);
    EXPECT_EQ(kernels.back(), FastestSeriesKernel());
    // The builtin returns an int that need not be 1 for yes, so it is turned into a bool before
    // the comparison.
    EXPECT_EQ(SeriesKernelSupported(SeriesKernel::Avx2), __builtin_cpu_supports("avx2") != 0);
    EXPECT_EQ(SeriesKernelSupported(SeriesKernel::Avx512), __builtin_cpu_supports("avx512f") != 0);
}

}  // namespace
