#include "scratch_directory.h"
#include "unit_vector.h"

#include "batched_row_potentials.h"
#include "electrode_set.h"
#include "instruction_set.h"
#include "literal_lead_field.h"
#include "parallel_lead_field_rows.h"
#include "row_matrix.h"
#include "shell_coefficients.h"
#include "source_grid.h"
#include "worker_pool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kChosenRows[] = {0, 1, 2, 57, 1234, 2598, 2599, 2600, 2601, 2777, 2998, 2999};

// Electrodes that stress the angles and the lanes: both poles, the equator, y = -0, y just below
// 0, and counts that leave a partial block of lanes.
std::string StressElectrodes(int count) {
    const char* special[] = {"0 0 1", "0 0 -1", "1 -0 0", "1 -1e-9 0",
                             "0 1 0", "-1 0 0", "0 -1 0", "0.3 -0.5 0.6"};
    std::string text;
    for (int i = 0; i < count; ++i) {
        if (i < 8) {
            text += special[i];
        } else {
            const double theta = 0.05 + 2.9 * i / count;
            const double phi = 0.7 * i;
            text += std::to_string(std::sin(theta) * std::cos(phi)) + " " +
                    std::to_string(std::sin(theta) * std::sin(phi)) + " " +
                    std::to_string(std::cos(theta));
        }
        text += "\n";
    }
    return text;
}

class LeadFieldRowDoubles : public ScratchDirectory {
protected:
    void SetUp() override {
        ScratchDirectory::SetUp();
        std::vector<double> x(kSourceGridArrayMinimum), y(kSourceGridArrayMinimum),
            z(kSourceGridArrayMinimum);
        MakeSourceGrid(x.data(), y.data(), z.data());
        points_ = ReadSourcePoints(kSourcePointFile);
        MakeShellCoefficients(f_);
    }

    ElectrodeSet Electrodes(int count) { return ElectrodesOf(StressElectrodes(count)); }

    ElectrodeSet ElectrodesOf(const std::string& text) {
        WriteFile("e.dat", text);
        ElectrodeSet set(CountElectrodes("e.dat"));
        LoadElectrodes("e.dat", set);
        return set;
    }

    // All rows' potentials, as the run computes them.
    std::vector<std::vector<double>> AllRows(const ElectrodeSet& set,
                                             const LeadFieldRowsOptions& options) {
        std::vector<std::vector<double>> rows;
        ParallelLeadFieldRows("e.dat", set, f_, points_, options)
            .Run([] {},
                 [&](int row, const double* potentials, const std::string&) {
                     EXPECT_EQ(row, static_cast<int>(rows.size()));
                     rows.emplace_back(potentials, potentials + set.count);
                 });
        return rows;
    }

    std::vector<double> LiteralRow(ElectrodeSet set, int row) {
        const std::unique_ptr<double*, void (*)(RowMatrix)> T(AllocMatrix(152, 152), FreeMatrix);
        std::vector<double> c(22800);
        LiteralRowPotentials(points_[row], row, f_, set, T.get(), c.data());
        return set.potential;
    }

    std::vector<Vector3> points_;
    ShellCoefficients f_;
};

// Bit for bit, including the sign of a zero.
void ExpectSameBits(const std::vector<double>& actual, const std::vector<double>& expected,
                    const std::string& what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t e = 0; e < actual.size(); ++e)
        EXPECT_EQ(std::memcmp(&actual[e], &expected[e], sizeof(double)), 0)
            << what << ", electrode " << e << ": " << actual[e] << " instead of " << expected[e];
}

TEST_F(LeadFieldRowDoubles, EveryCountGivesTheLiteralDoublesOnChosenRows) {
    for (const int count : {1, 3, 7, 17, 129}) {
        const ElectrodeSet set = Electrodes(count);
        const auto rows = AllRows(set, {});
        ASSERT_EQ(rows.size(), 3000u);
        for (const int row : kChosenRows)
            ExpectSameBits(rows[row], LiteralRow(set, row),
                           std::to_string(count) + " electrodes, row " + std::to_string(row));
    }
}

TEST_F(LeadFieldRowDoubles, EveryThreadCountAndInstructionSetGivesTheSameDoubles) {
    const ElectrodeSet set = Electrodes(17);
    LeadFieldRowsOptions one;
    one.threads = 1;
    one.isa = InstructionSet::Generic;
    const auto expected = AllRows(set, one);
    for (const int row : kChosenRows)
        ExpectSameBits(expected[row], LiteralRow(set, row), "row " + std::to_string(row));

    std::vector<LeadFieldRowsOptions> variants;
    for (const unsigned threads : {1u, 2u, 16u})
        variants.push_back({threads, FastestInstructionSet()});
    for (const InstructionSet isa : SupportedInstructionSets())
        variants.push_back({0, isa});
    for (const LeadFieldRowsOptions& options : variants) {
        const auto rows = AllRows(set, options);
        ASSERT_EQ(rows.size(), 3000u);
        for (int row = 0; row < kSourceRows; ++row)
            ExpectSameBits(rows[row], expected[row],
                           std::string(InstructionSetName(options.isa)) + ", " +
                               std::to_string(options.threads) + " threads, row " +
                               std::to_string(row));
    }
}

TEST_F(LeadFieldRowDoubles, TheHookRunsAtMostTheBoundAheadOfTheRowsHandedOn) {
    const ElectrodeSet set = Electrodes(3);
    for (const unsigned threads : {1u, 2u, 16u}) {
        SCOPED_TRACE(threads);
        ParallelLeadFieldRows rows("e.dat", set, f_, points_, {threads, FastestInstructionSet()});
        int calls = 0;
        int handedOn = 0;
        int mostAhead = 0;
        rows.Run(
            [&] {
                ++calls;
                mostAhead = std::max(mostAhead, calls - handedOn);
            },
            [&](int row, const double*, const std::string&) {
                EXPECT_EQ(row, handedOn);
                EXPECT_GT(calls, row);
                ++handedOn;
            });
        EXPECT_EQ(calls, kSourceRows);
        EXPECT_EQ(handedOn, kSourceRows);
        EXPECT_LE(mostAhead, rows.rowsInFlight());
        EXPECT_LE(rows.rowsInFlight(), 5 * static_cast<int>(threads));
    }
}

TEST_F(LeadFieldRowDoubles, ElectrodesWithSubnormalXSquaredGiveFiniteLiteralDoubles) {
    const ElectrodeSet set =
        ElectrodesOf("1e-160 0 1\n-1e-160 0 1\n1e-155 -1e-170 -1\n6e-162 0 0.5\n");
    const auto rows = AllRows(set, {});
    ASSERT_EQ(rows.size(), 3000u);
    for (int row = 0; row < kSourceRows; ++row)
        for (int e = 0; e < set.count; ++e)
            ASSERT_TRUE(std::isfinite(rows[row][e])) << "row " << row << ", electrode " << e;
    for (const int row : kChosenRows)
        ExpectSameBits(rows[row], LiteralRow(set, row), "row " + std::to_string(row));
}

// The exact series, derived apart from the expansion and the tables: by the addition theorem the
// degree-l terms of a dipole d at p sum to f[l] / (4 sigma pi) times the derivative along d of the
// solid harmonic |p|^l P_l(u), u = cos of the angle between source and electrode, over |p|^(l-1):
// l P_l(u) (d.p^) + P_l'(u) (d.e - u (d.p^)).
double DipoleSeries(const ShellCoefficients& f, const Vector3& p, const Vector3& d,
                    const Vector3& electrode, double& magnitude) {
    const double rho0 = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    const double u = (p.x * electrode.x + p.y * electrode.y + p.z * electrode.z) / rho0;
    const double radial = (d.x * p.x + d.y * p.y + d.z * p.z) / rho0;
    const double tangential =
        d.x * electrode.x + d.y * electrode.y + d.z * electrode.z - u * radial;
    double legendre[151] = {1.0, u};
    double derivative[151] = {0.0, 1.0};
    for (int l = 1; l < 150; ++l) {
        legendre[l + 1] = ((2.0 * l + 1.0) * u * legendre[l] - l * legendre[l - 1]) / (l + 1.0);
        derivative[l + 1] = derivative[l - 1] + (2.0 * l + 1.0) * legendre[l];
    }
    double sum = 0.0;
    magnitude = 0.0;
    for (int l = 1; l <= 149; ++l) {
        const double term = f[l] / (4.0 * 3.14159265359) * std::pow(rho0, l - 1) *
                            (l * legendre[l] * radial + derivative[l] * tangential);
        sum += term;
        magnitude += std::fabs(term);
    }
    return sum;
}

TEST_F(LeadFieldRowDoubles, PotentialsMatchTheSeriesOfTheThreeSphereModel) {
    const ElectrodeSet set = Electrodes(17);
    WorkerPool pool(1);
    const ElectrodeBlocks tables(set, pool);
    const BatchedRowPotentials rowPotentials(tables, f_, FastestInstructionSet());
    auto work = rowPotentials.MakeWorkspace();
    std::vector<double> potentials(set.count);
    for (const int row : kChosenRows) {
        const Vector3& p = points_[row];
        const Vector3 d = row < kCapRows ? Unit(p) : Vector3{0.0, 0.0, 1.0};
        rowPotentials.Compute(p, row, work, potentials.data());
        for (int e = 0; e < set.count; ++e) {
            // The electrode where its angles put it: the azimuth's decimal 2 pi moves an electrode
            // with y just below 0 by about 1e-9.
            const Vector3 electrode{std::sin(set.theta[e]) * std::cos(set.phi[e]),
                                    std::sin(set.theta[e]) * std::sin(set.phi[e]),
                                    std::cos(set.theta[e])};
            double magnitude = 0.0;
            const double expected = DipoleSeries(f_, p, d, electrode, magnitude);
            EXPECT_NEAR(potentials[e], expected, 1e-9 * magnitude)
                << "row " << row << ", electrode " << e;
        }
    }
}

} // namespace
