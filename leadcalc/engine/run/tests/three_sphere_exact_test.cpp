/*
 * Compares the lead field code with a long double reference series for the three-sphere model at
 * three levels: the shell factors, the expansion and series sum for single dipoles, and the
 * printed numbers of a whole run. The tests share one set of reference ratios and one list of
 * electrodes. The whole run goes through files: the test writes the electrodes and the source
 * grid, lets the run compute, and then checks the result row by row.
 */
#include "lead_field_lines.h"
#include "scratch_directory.h"
#include "source_grid_arrays.h"
#include "three_sphere_series.h"
#include "unit_vector.h"

#include "dipole_expansion.h"
#include "lead_field_file.h"
#include "lead_field_run.h"
#include "literal_lead_field.h"
#include "model_numbers.h"
#include "row_matrix.h"
#include "shell_coefficients.h"
#include "source_grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using three_sphere::Point;

const auto kRatios = three_sphere::SurfaceRatios();

struct Electrode {
    const char* name;
    Point position;
};

// In the order of kElectrodeFile.
const Electrode kElectrodes[] = {
    {"north pole", {0.0L, 0.0L, 1.0L}},
    {"south pole", {0.0L, 0.0L, -1.0L}},
    {"equator", {1.0L, 0.0L, 0.0L}},
    {"general, not of unit length", {0.3L, -0.5L, 0.6L}},
    {"below the equator", {-0.6L, 0.2L, -0.77L}},
};
// The same five positions as text for the run to parse. Column e of the output is compared with
// kElectrodes[e], so the two lists must change together.
constexpr const char* kElectrodeFile = "0 0 1\n0 0 -1\n1 0 0\n0.3 -0.5 0.6\n-0.6 0.2 -0.77\n";

TEST(ThreeSphereExact, ShellFactorsAreTheSurfaceRatiosOfTheBoundaryValueProblem) {
    ShellCoefficients f{};
    MakeShellCoefficients(f);
    // The bound is relative to the ratio, so it takes the ratios to be positive.
    for (int l = 1; l <= three_sphere::kDegrees; ++l)
        EXPECT_NEAR(f[l], static_cast<double>(kRatios[l]), 1e-12 * kRatios[l]) << "degree " << l;
}

// The engine's own pieces, summed as the literal run sums them, without the run's file handling.
double EngineSeries(const Vector3& pos, const Vector3& dir, const Point& electrode) {
    std::vector<double> c(DipoleCoefficientCount(kExpansionDegree));
    DipoleExpansion(pos, dir, kExpansionDegree, c.data());
    ShellCoefficients f{};
    MakeShellCoefficients(f);

    // Only the direction of the electrode counts: z is divided by the length, and atan2 does not
    // change when x and y are scaled together. For (0.3, -0.5, 0.6) the length is sqrt(0.70) =
    // 0.837 and cos(theta) = 0.717. The origin has no direction and must not be passed.
    const double length = std::sqrt(static_cast<double>(three_sphere::Dot(electrode, electrode)));
    const double theta = std::acos(static_cast<double>(electrode.z) / length);
    const double phi =
        std::atan2(static_cast<double>(electrode.y), static_cast<double>(electrode.x));
    const double rho = std::sqrt(pos.x * pos.x + pos.y * pos.y + pos.z * pos.z);
    const OwnedRowMatrix T(kTableSize, kTableSize);
    return LiteralSeriesSum(c.data(), rho, f, theta, phi, T.get());
}

TEST(ThreeSphereExact, ExpansionAndSeriesSumGiveTheExactPotential) {
    struct Case {
        const char* what;
        Vector3 pos;
        Vector3 dir;
    };
    // Each dir has unit length, through Unit or by choice of numbers: 0.48^2 + 0.6^2 + 0.64^2 =
    // 0.2304 + 0.36 + 0.4096 = 1. The two points on the z axis have no azimuth of their own, an
    // edge case for anything that works in angles.
    const Case cases[] = {
        {"radial, general point", {0.3, -0.5, 0.6}, Unit({0.3, -0.5, 0.6})},
        {"radial, near the brain surface", {-0.52, 0.4, 0.57}, Unit({-0.52, 0.4, 0.57})},
        {"along +z, off the axis", {0.3, -0.5, 0.6}, {0.0, 0.0, 1.0}},
        {"along +z, low point", {-0.41, 0.22, -0.05}, {0.0, 0.0, 1.0}},
        {"along +z, on the negative axis", {0.0, 0.0, -0.076}, {0.0, 0.0, 1.0}},
        {"radial, on the positive axis", {0.0, 0.0, 0.869}, {0.0, 0.0, 1.0}},
        {"oblique direction", {0.1, 0.45, -0.3}, {0.48, 0.6, -0.64}},
    };
    for (const Case& c : cases) {
        for (const Electrode& e : kElectrodes) {
            const long double want = three_sphere::DipolePotential(
                kRatios, {c.pos.x, c.pos.y, c.pos.z}, {c.dir.x, c.dir.y, c.dir.z}, e.position);
            const double got = EngineSeries(c.pos, c.dir, e.position);
            // The tolerance shrinks with the potential, so a new case whose exact value is 0 would
            // demand an exact match.
            EXPECT_NEAR(got, static_cast<double>(want), 1e-10 * std::fabs(want))
                << c.what << ", electrode " << e.name;
        }
    }
}

class ThreeSphereExactRun : public ScratchDirectory {};

// Stops at the first triple that does not parse in full, so a damaged file gives a short list; the
// caller checks the count for that reason.
std::vector<Point> ReadPoints(const std::string& name) {
    std::vector<Point> points;
    std::ifstream in(name);
    for (long double x, y, z; in >> x >> y >> z;)
        points.push_back({x, y, z});
    return points;
}

// The value as "%lf" prints it.
double Printed(long double value) {
    char text[64];
    // "%lf" prints six decimals, and the L is there only for the long double argument. Going
    // through text rounds the value as the output file does: 0.12345678 becomes 0.123457.
    std::snprintf(text, sizeof text, "%.6Lf", value);
    return std::strtod(text, nullptr);
}

TEST_F(ThreeSphereExactRun, EveryPrintedValueIsTheExactSeriesRounded) {
    WriteFile("electrodes.dat", kElectrodeFile);
    WriteSourceGrid();
    // Read before the run, which is told below to delete this file.
    const std::vector<Point> points = ReadPoints(kSourcePointFile);
    ASSERT_EQ(points.size(), static_cast<std::size_t>(kSourceRows));

    const ProgressHook noProgress = [] {};
    CalculateLeadField("electrodes.dat", noProgress, SourcePointFileAfterRun::Delete);

    const auto lines = LeadFieldLines(ReadFile(kLeadFieldFile));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kSourceRows));
    int mismatches = 0;
    for (int row = 0; row < kSourceRows; ++row) {
        const Point& p = points[row];
        const long double rho = std::sqrt(three_sphere::Dot(p, p));
        // The expected dipole direction follows from the row number: the first kCapRows rows are
        // radial, p / rho, and the others point along +z.
        const Point d =
            row < kCapRows ? Point{p.x / rho, p.y / rho, p.z / rho} : Point{0.0L, 0.0L, 1.0L};
        const std::vector<std::string>& values = lines[row];
        ASSERT_EQ(values.size(), std::size(kElectrodes)) << "row " << row;
        for (std::size_t e = 0; e < values.size(); ++e) {
            const long double exact =
                three_sphere::DipolePotential(kRatios, p, d, kElectrodes[e].position);
            // One unit in the sixth decimal, and a little for reading the decimals back.
            const bool off =
                std::fabs(std::strtod(values[e].c_str(), nullptr) - Printed(exact)) > 1.000001e-6;
            // The count goes up for each value that is off, but only the first ten are reported
            // one by one; the check after the loop gives the total.
            if (off && ++mismatches <= 10)
                ADD_FAILURE() << "row " << row << ", electrode " << e << " (" << kElectrodes[e].name
                              << "): printed " << values[e] << ", exact "
                              << static_cast<double>(exact);
        }
    }
    EXPECT_EQ(mismatches, 0) << "values off by more than the last printed digit";
}

} // namespace
