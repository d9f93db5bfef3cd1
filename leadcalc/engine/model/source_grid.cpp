/*
 * Lays out the source points on rings, first over a spherical cap and then over a flat disc, and
 * writes them to the source-point file. Both shapes share their points out by ring circumference
 * through DistributeRingPoints and turn each ring with RingOffset. They also use the same arrays,
 * so the cap has to be written out before the disc is computed. The file replaces the old one only
 * at the final Commit.
 */
#include "source_grid.h"

#include "lead_field_error.h"
#include "whole_file_writer.h"

#include <cmath>
#include <cstdio>

namespace {

// With steps of 3.8 degrees the last ring lies at 95 degrees, a little below the equator.
constexpr int kCapRings = 25;
constexpr double kCapRadius = 0.869;
constexpr double kRingStepDegrees = 3.8;
constexpr double kLowerHemisphereDegrees = 90.0;

constexpr int kDiscRows = kSourceRows - kCapRows;
constexpr int kDiscRings = 10;
constexpr double kDiscRadius = 0.868;
constexpr double kDiscHeight = -0.076;
constexpr double kDiscRadiusTolerance = 0.00001;

// Shares out points - 1 points over the rings by truncating the running quotient, so that the
// rounding of one ring is carried into the next; the last element is left for the pole or centre.
void DistributeRingPoints(const double* circumference, int rings, int points, int* count) {
    double total = 0.0;
    for (int i = 0; i < rings; i++)
        total = total + circumference[i];
    // Circumferences 1, 2, 3 and 13 points give a spacing of 6/13. The running quotients 2.17 and
    // 6.5 truncate to 2 and 6, so the rings get 2, 4 and 13 - 6 - 1 = 6 points, 12 in all.
    const double spacing = total / points;
    double cumulative = 0.0;
    int previous = 0;
    for (int i = 0; i < rings; i++) {
        cumulative = cumulative + circumference[i];
        const int k = static_cast<int>(cumulative / spacing);
        // The last ring takes the remainder, because its quotient equals points only up to
        // rounding and truncation could lose one.
        count[i] = i == rings - 1 ? points - previous - 1 : k - previous;
        previous = k;
    }
}

// Ring i (from 1) starts (2i - 1) half steps of ring i - 1 on; the azimuth is not reduced.
double RingOffset(int ring, double previousStep) {
    // Ring 1 is given a previous step of 0 and starts at azimuth 0; ring 2 starts one and a half
    // steps of ring 1 on.
    return (2.0 * ring - 1.0) / 2.0 * previousStep;
}

void ComputeCap(double pi, double* x, double* y, double* z) {
    double sine[kCapRings];
    double circumference[kCapRings];
    for (int i = 0; i < kCapRings; i++) {
        const double theta = pi * kRingStepDegrees * (i + 1) / 180.0;
        sine[i] = std::sin(theta);
        circumference[i] = 2.0 * pi * sine[i] * kCapRadius;
    }
    int count[kCapRings];
    DistributeRingPoints(circumference, kCapRings, kCapRows, count);

    int element = 0;
    double previousStep = 0.0;
    for (int i = 0; i < kCapRings; i++) {
        const int ring = i + 1;
        const double step = 2.0 * pi / count[i];
        const double offset = RingOffset(ring, previousStep);
        for (int j = 0; j < count[i]; j++, element++) {
            const double phi = offset + j * step;
            x[element] = std::cos(phi) * sine[i] * kCapRadius;
            y[element] = std::sin(phi) * sine[i] * kCapRadius;
            // fabs keeps a difference that rounding pushes below zero from turning into NaN.
            z[element] = std::sqrt(std::fabs(kCapRadius * kCapRadius - x[element] * x[element] -
                                             y[element] * y[element]));
            // The root has lost the sign of z. Ring 23 at 87.4 degrees stays above the equator,
            // while rings 24 and 25, at 91.2 and 95 degrees, go below.
            if (kRingStepDegrees * ring > kLowerHemisphereDegrees)
                z[element] = -z[element];
        }
        previousStep = step;
    }
    // The rings fill kCapRows - 1 elements, which leaves this one for the pole.
    x[kCapRows - 1] = 0.0;
    y[kCapRows - 1] = 0.0;
    z[kCapRows - 1] = kCapRadius;

    // Scales each point back to kCapRadius, removing the rounding of the steps above.
    for (int e = 0; e < kCapRows; e++) {
        const double r = std::sqrt(x[e] * x[e] + y[e] * y[e] + z[e] * z[e]);
        x[e] = x[e] / r * kCapRadius;
        y[e] = y[e] / r * kCapRadius;
        z[e] = z[e] / r * kCapRadius;
    }
}

void ComputeDisc(double pi, double* x, double* y, double* z) {
    const double ringStep = kDiscRadius / kDiscRings;
    double radius[kDiscRings];
    double circumference[kDiscRings];
    for (int i = 0; i < kDiscRings; i++) {
        // The radii run from 0.0868 to 0.868, so the outermost ring lies on the rim.
        radius[i] = ringStep * (i + 1);
        circumference[i] = 2.0 * pi * radius[i];
    }
    int count[kDiscRings];
    DistributeRingPoints(circumference, kDiscRings, kDiscRows, count);

    int element = 0;
    double previousStep = 0.0;
    for (int i = 0; i < kDiscRings; i++) {
        const double step = 2.0 * pi / count[i];
        const double offset = RingOffset(i + 1, previousStep);
        for (int j = 0; j < count[i]; j++, element++) {
            const double phi = offset + j * step;
            x[element] = std::cos(phi) * radius[i];
            y[element] = std::sin(phi) * radius[i];
            z[element] = kDiscHeight;
            const double distance = std::sqrt(x[element] * x[element] + y[element] * y[element]);
            // The tolerance lets rounding on the rim pass; a point beyond it is reported but still
            // kept.
            if (distance > kDiscRadius + kDiscRadiusTolerance)
                std::printf(" over radius R=%lf\n", distance);
        }
        previousStep = step;
    }
    // Element 399, which the rings leave free, is the centre of the disc.
    x[kDiscRows - 1] = 0.0;
    y[kDiscRows - 1] = 0.0;
    z[kDiscRows - 1] = kDiscHeight;
}

// "%lf" prints six decimals, so a reader of the file gets rounded coordinates, not the exact
// doubles of the arrays.
void WriteRows(std::FILE* file, const double* x, const double* y, const double* z, int rows) {
    for (int e = 0; e < rows; e++)
        std::fprintf(file, "%lf   %lf   %lf\n", x[e], y[e], z[e]);
}

} // namespace

void MakeSourceGrid(double* x, double* y, double* z) {
    const double pi = std::acos(-1.0);
    ComputeCap(pi, x, y, z);
    // Written beside the old file and renamed over it, so that a run never reads a partial grid
    // or the points of an older one, and a link named corti123.dat is replaced, not followed.
    WholeFileWriter file(kSourcePointFile);
    // Without a stream the calculation still goes on, so that the arrays are filled before the
    // failure is thrown.
    if (file.stream() != nullptr)
        WriteRows(file.stream(), x, y, z, kCapRows);
    // Overwrites elements 0 to 399 of the cap, whose rows must already be written.
    ComputeDisc(pi, x, y, z);
    if (file.stream() != nullptr)
        WriteRows(file.stream(), x, y, z, kDiscRows);
    if (file.Commit() != WholeFileWriter::Outcome::kReplaced) {
        throw LeadFieldError(std::string("source-point file '") + kSourcePointFile +
                             "' cannot be written");
    }
}
