/*
 * Checks DipoleExpansion against values known in closed form: on the axis, at degree 1, for radial
 * dipoles and for dipoles along z. Further tests cover the output range and the independence of
 * low degrees from the limit. Expand runs the expansion into a vector, and OrderZero, Cosine and
 * Sine turn degree and order into its index. SourceLegendre supplies the table from which expected
 * values are built.
 */
#include "unit_vector.h"

#include "dipole_expansion.h"

#include "legendre.h"
#include "model_numbers.h"
#include "row_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int kN = kExpansionDegree;

std::vector<double> Expand(const Vector3& pos, const Vector3& dir, int N = kN) {
    std::vector<double> out(DipoleCoefficientCount(N));
    DipoleExpansion(pos, dir, N, out.data());
    return out;
}

// The three index helpers restate the output layout: for degree 2, OrderZero is 3, Cosine(2, 1) is
// 4 and Sine(2, 2) is 7, the last of the 8 entries for N = 2.
int OrderZero(int l) {
    return l * l - 1;
}
int Cosine(int l, int m) {
    return l * l + 2 * m - 2;
}
int Sine(int l, int m) {
    return l * l + 2 * m - 1;
}

// Legendre table at the source's cos(theta), for expected values.
struct SourceLegendre : OwnedRowMatrix {
    // The base class is constructed before P, so get() already returns the allocated matrix. A
    // position at the centre is not allowed, as pos.z / r would be NaN.
    explicit SourceLegendre(const Vector3& pos) : OwnedRowMatrix(kN + 1, kN + 1), P(get()) {
        const double r = std::sqrt(pos.x * pos.x + pos.y * pos.y + pos.z * pos.z);
        // Goes through acos and cos as the expansion does, so that the table's argument carries
        // the same rounding.
        LegendreTable(kN, std::cos(std::acos(pos.z / r)), P);
    }

    const RowMatrix P;
};

constexpr Vector3 kAlongZ{0.0, 0.0, 1.0};

// Here theta is 0 and dr is 1, so order 0 is l * P[l][0] with P[l][0] exactly 1, and the other
// orders vanish. That permits exact comparison even at degree 150.
TEST(DipoleExpansion, PositivePoleAlongZ) {
    for (const Vector3& pos : {Vector3{0.0, 0.0, 0.0}, Vector3{0.0, 0.0, 0.869}}) {
        const std::vector<double> out = Expand(pos, kAlongZ);
        for (int l = 1; l <= kN; ++l) {
            ASSERT_EQ(out[OrderZero(l)], l) << "z " << pos.z << ", l " << l;
            for (int m = 1; m <= l; ++m) {
                ASSERT_EQ(out[Cosine(l, m)], 0.0) << "z " << pos.z << ", l " << l << ", m " << m;
                ASSERT_EQ(out[Sine(l, m)], 0.0) << "z " << pos.z << ", l " << l << ", m " << m;
            }
        }
    }
}

TEST(DipoleExpansion, NegativePoleAlongZ) {
    const std::vector<double> out = Expand({0.0, 0.0, -0.076}, kAlongZ);
    for (int l = 1; l <= kN; ++l) {
        // dr is -1 and P[l][0] is 1 for even and -1 for odd degrees, so the product is l for odd
        // and -l for even ones.
        ASSERT_EQ(out[OrderZero(l)], (l % 2 != 0) ? l : -l) << "l " << l;
        for (int m = 1; m <= l; ++m) {
            // sin(theta) at the rounded pi is about 1.2e-16 and not 0, which leaves a tiny polar
            // component, hence a bound instead of equality.
            ASSERT_LT(std::abs(out[Cosine(l, m)]), 1e-11) << "l " << l << ", m " << m;
            ASSERT_LT(std::abs(out[Sine(l, m)]), 1e-11) << "l " << l << ", m " << m;
        }
    }
}

TEST(DipoleExpansion, CentreWithDirectionAlongX) {
    // At the pole only order 1 survives; its cosine entry is the pole limit of P[l][1] / sin.
    const std::vector<double> out = Expand({0.0, 0.0, 0.0}, {1.0, 0.0, 0.0});
    // The cosine of the decimal quarter turn is about -1e-13, so the order-1 entries are compared
    // within a tolerance. The other orders are exactly 0.
    for (int l = 1; l <= kN; ++l) {
        EXPECT_EQ(out[OrderZero(l)], 0.0) << "l " << l;
        EXPECT_NEAR(out[Cosine(l, 1)], LegendrePole1(l, 1.0), 1e-9) << "l " << l;
        EXPECT_NEAR(out[Sine(l, 1)], 0.0, 1e-8) << "l " << l;
        for (int m = 2; m <= l; ++m) {
            ASSERT_EQ(out[Cosine(l, m)], 0.0) << "l " << l << ", m " << m;
            ASSERT_EQ(out[Sine(l, m)], 0.0) << "l " << l << ", m " << m;
        }
    }
}

// The derivatives of the degree-1 harmonics r P[1][0] = z, r P[1][1] cos(phi) = -sqrt(1/2) x and
// r P[1][1] sin(phi) = -sqrt(1/2) y along the dipole.
TEST(DipoleExpansion, DegreeOneOffTheAxis) {
    // These harmonics are linear in x, y and z, so their derivatives are the same at every
    // position and the expected values need no angles.
    const double half = std::sqrt(0.5);
    EXPECT_EQ(Expand({0.3, -0.5, 0.6}, kAlongZ, 1)[0], 1.0);
    struct Case {
        Vector3 pos, dir;
        double cosine, sine;
    };
    // The first position has y < 0 and takes the full-turn branch of the azimuth; the second has x
    // < 0 and z < 0, so both of its angles exceed a quarter turn.
    const Case cases[] = {
        {{0.3, -0.5, 0.6}, {1.0, 0.0, 0.0}, -half, 0.0},
        {{0.3, -0.5, 0.6}, {0.0, 1.0, 0.0}, 0.0, -half},
        {{-0.7, 0.2, -0.1}, {1.0, 0.0, 0.0}, -half, 0.0},
        {{-0.7, 0.2, -0.1}, {0.0, 1.0, 0.0}, 0.0, -half},
    };
    for (const Case& c : cases) {
        const std::vector<double> out = Expand(c.pos, c.dir, 1);
        EXPECT_NEAR(out[0], 0.0, 1e-15);
        EXPECT_NEAR(out[1], c.cosine, 1e-15);
        EXPECT_NEAR(out[2], c.sine, 1e-15);
    }
}

TEST(DipoleExpansion, RadialDirectionIsDegreeTimesHarmonic) {
    // One position in each quadrant of the azimuth. A radial direction has dr = 1 and no polar or
    // azimuthal part beyond rounding, so only the first term of each coefficient remains.
    for (const Vector3& pos : {Vector3{0.3, -0.5, 0.6}, Vector3{-0.4, 0.2, 0.1},
                               Vector3{-0.2, -0.6, -0.5}, Vector3{0.05, 0.9, 0.3}}) {
        const std::vector<double> out = Expand(pos, Unit(pos));
        const SourceLegendre table(pos);
        // atan2 is negative for y < 0 where the expansion adds a full turn; sine and cosine of m *
        // phi agree up to the rounding of the decimal constant.
        const double phi = std::atan2(pos.y, pos.x);
        for (int l = 1; l <= kN; ++l) {
            // An error in phi is multiplied by m and the coefficient by l, so the tolerance grows
            // with l squared, up to 2.25e-8 at degree 150.
            const double tolerance = 1e-12 * l * l;
            ASSERT_NEAR(out[OrderZero(l)], l * table.P[l][0], tolerance) << "l " << l;
            for (int m = 1; m <= l; ++m) {
                ASSERT_NEAR(out[Cosine(l, m)], l * table.P[l][m] * std::cos(m * phi), tolerance)
                    << "l " << l << ", m " << m;
                ASSERT_NEAR(out[Sine(l, m)], l * table.P[l][m] * std::sin(m * phi), tolerance)
                    << "l " << l << ", m " << m;
            }
        }
    }
}

TEST(DipoleExpansion, NegativeZeroYKeepsTheAzimuthAtZero) {
    // -0.0 is not below 0.0, so phi stays acos(1) = 0 and each sine is exactly 0. Taken as
    // negative, y would give the decimal full turn, whose sines are small but not 0.
    const Vector3 pos{0.5, -0.0, 0.3};
    const std::vector<double> out = Expand(pos, Unit(pos));
    for (int l = 1; l <= kN; ++l)
        for (int m = 1; m <= l; ++m)
            ASSERT_EQ(out[Sine(l, m)], 0.0) << "l " << l << ", m " << m;
}

TEST(DipoleExpansion, DirectionAlongZIsTheDerivativeInZ) {
    // d/dz of r^l P[l][m](cos theta) cos(m phi), divided by r^(l-1), is
    // sqrt(l^2 - m^2) P[l-1][m](cos theta) cos(m phi); the same holds for sin(m phi).
    for (const Vector3& pos : {Vector3{0.3, -0.5, 0.6}, Vector3{-0.6, 0.1, -0.2},
                               Vector3{0.01, 0.02, 0.85}, Vector3{0.8, 0.3, -0.01}}) {
        // This direction has no azimuthal component, so the test exercises the radial and polar
        // terms together. The positions include one close to the axis and one close to the
        // equator.
        const std::vector<double> out = Expand(pos, kAlongZ);
        const SourceLegendre table(pos);
        const double phi = std::atan2(pos.y, pos.x);
        for (int l = 1; l <= kN; ++l) {
            const double tolerance = 1e-11 * l * l;
            ASSERT_NEAR(out[OrderZero(l)], l * table.P[l - 1][0], tolerance) << "l " << l;
            for (int m = 1; m <= l; ++m) {
                // For m = l the root is 0 and P[l - 1][l] lies above the diagonal, so the factor
                // is set to 0 without reading the table.
                const double factor = (m < l) ? std::sqrt(l * l - m * m) * table.P[l - 1][m] : 0.0;
                ASSERT_NEAR(out[Cosine(l, m)], factor * std::cos(m * phi), tolerance)
                    << "l " << l << ", m " << m;
                ASSERT_NEAR(out[Sine(l, m)], factor * std::sin(m * phi), tolerance)
                    << "l " << l << ", m " << m;
            }
        }
    }
}

TEST(DipoleExpansion, WritesExactlyItsEntries) {
    constexpr int kGuard = 4;
    constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();
    constexpr double kGuardValue = -12345.0;
    for (int N : {1, 2, 7, kN}) {
        const int count = DipoleCoefficientCount(N);
        // Guard values surround the output and NaN fills it, so a write outside the range changes
        // a guard and a skipped entry stays NaN.
        std::vector<double> buffer(count + 2 * kGuard, kGuardValue);
        std::fill(buffer.begin() + kGuard, buffer.end() - kGuard, kUnset);
        DipoleExpansion({0.3, -0.5, 0.6}, {0.2, 0.7, -0.3}, N, buffer.data() + kGuard);
        for (int i = 0; i < kGuard; ++i) {
            EXPECT_EQ(buffer[i], kGuardValue) << "N " << N;
            EXPECT_EQ(buffer[kGuard + count + i], kGuardValue) << "N " << N;
        }
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(std::isfinite(buffer[kGuard + i])) << "N " << N << ", index " << i;
        // The last two entries are the cosine and sine of order N at degree N, which must be
        // non-zero for this position and direction.
        EXPECT_NE(buffer[kGuard + count - 2], 0.0) << "N " << N;
        EXPECT_NE(buffer[kGuard + count - 1], 0.0) << "N " << N;
    }
}

TEST(DipoleExpansion, LowerDegreesDoNotDependOnTheLimit) {
    const Vector3 pos{-0.2, 0.4, 0.7};
    const Vector3 dir{0.6, -0.3, 0.5};
    const std::vector<double> full = Expand(pos, dir);
    // An entry's index does not depend on N, and the recurrences for a degree use no higher one.
    // The shorter result is therefore an exact prefix of the full one, 15 entries for N = 3.
    for (int N : {1, 3, 20}) {
        const std::vector<double> part = Expand(pos, dir, N);
        for (int i = 0; i < DipoleCoefficientCount(N); ++i)
            ASSERT_EQ(part[i], full[i]) << "N " << N << ", index " << i;
    }
}

} // namespace
