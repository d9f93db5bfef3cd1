/*
 * Holds BatchedDipoleExpansion to the coefficients of DipoleExpansion, bit for bit, in every
 * instruction set the processor supports. One test covers axis, centre and ordinary positions, the
 * other positions whose squared coordinates are subnormal. Each computes the expected coefficients
 * once per dipole and then compares every variant with them.
 */
#include "same_bits.h"

#include "batched_dipole_expansion.h"
#include "dipole_expansion.h"
#include "instruction_set.h"
#include "model_numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Dipole {
    Vector3 position;
    Vector3 direction;
};

TEST(BatchedDipoleExpansion, WritesDipoleExpansionsCoefficientsBitForBit) {
    // The hand-picked positions sit on or beside the places where the azimuth or the polar angle
    // is degenerate or changes branch, including both signs of a tiny or zero y.
    std::vector<Dipole> dipoles = {
        {{0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}},    // centre
        {{0.0, 0.0, 0.869}, {0.0, 0.0, 1.0}},  // positive z axis
        {{0.0, 0.0, -0.076}, {0.0, 0.0, 1.0}}, // negative z axis
        {{0.5, -0.0, 0.2}, {0.3, 0.4, 0.5}},   // y = -0
        {{0.5, -1e-12, 0.2}, {0.0, 0.0, 1.0}}, // y just below 0
        {{0.3, -0.5, 0.6}, {0.0, 0.0, 1.0}},   {{-0.2, 0.1, -0.7}, {1.0, 0.0, 0.0}},
        {{-0.6, -0.4, 0.0}, {0.0, 1.0, 0.0}}, // equator
        {{1e-9, 2e-9, 0.5}, {0.6, 0.0, 0.8}}, // just off the axis
    };
    // Rings of cap and disc points, radial and along z as the run has them.
    for (int i = 0; i < 60; ++i) {
        // theta runs from 0.02 to 2.97, short of pi, so no ring point falls on the z axis.
        const double theta = 0.02 + 0.05 * i;
        // phi reaches 21.83, more than three full turns, so the points fall in all four quadrants.
        const double phi = 0.37 * i;
        const Vector3 p{0.869 * std::sin(theta) * std::cos(phi),
                        0.869 * std::sin(theta) * std::sin(phi), 0.869 * std::cos(theta)};
        dipoles.push_back({p, {p.x / 0.869, p.y / 0.869, p.z / 0.869}});
        // The disc radius grows from 0 to 0.868 * 59 / 60, so i = 0 adds a point on the negative z
        // axis.
        dipoles.push_back({{0.868 * std::cos(phi) * i / 60, 0.868 * std::sin(phi) * i / 60, -0.076},
                           {0.0, 0.0, 1.0}});
    }
    constexpr int N = kExpansionDegree;
    std::vector<double> expected(DipoleCoefficientCount(N));
    std::vector<double> actual(DipoleCoefficientCount(N));
    for (std::size_t i = 0; i < dipoles.size(); ++i) {
        DipoleExpansion(dipoles[i].position, dipoles[i].direction, N, expected.data());
        // Sets the processor lacks must be left out, since running their variants would be an
        // illegal instruction.
        for (const InstructionSet isa : SupportedInstructionSets()) {
            const BatchedDipoleExpansion expansion(N, isa);
            auto work = expansion.MakeWorkspace();
            expansion.Expand(dipoles[i].position, dipoles[i].direction, actual.data(), work);
            // The assertion ends the test at the first differing entry, so one wrong dipole does
            // not flood the output.
            for (std::size_t k = 0; k < actual.size(); ++k)
                ASSERT_TRUE(SameBits(actual[k], expected[k]))
                    << InstructionSetName(isa) << ", dipole " << i << ", entry " << k << ": "
                    << actual[k] << " instead of " << expected[k];
        }
    }
}

// Where x * x or z * z is subnormal, x / rho or z / r rounds to just past +-1.
TEST(BatchedDipoleExpansion, PositionsWithSubnormalSquaresGiveFiniteCoefficients) {
    // 1e-160 squared is 1e-320, below the smallest normal double of about 2.2e-308, so it keeps
    // only a few significant bits. The last position lies on the z axis and has z itself that
    // small.
    const Vector3 positions[] = {{1e-160, 0.0, 0.5}, {-1e-160, 0.0, -0.3}, {0.0, 0.0, 1e-160}};
    // The second direction has a part across the axis, so terms beyond those of a dipole along z
    // take part.
    const Vector3 directions[] = {{0.0, 0.0, 1.0}, {0.6, 0.0, 0.8}};
    constexpr int N = kExpansionDegree;
    std::vector<double> expected(DipoleCoefficientCount(N));
    std::vector<double> actual(DipoleCoefficientCount(N));
    for (const Vector3& p : positions) {
        for (const Vector3& d : directions) {
            SCOPED_TRACE(testing::Message() << p.x << " " << p.y << " " << p.z);
            DipoleExpansion(p, d, N, expected.data());
            // Finiteness is asked of the reference first, because a NaN on both sides could pass a
            // comparison of bits. The variants are then finite too if their bits match.
            for (std::size_t k = 0; k < expected.size(); ++k)
                ASSERT_TRUE(std::isfinite(expected[k])) << "entry " << k;
            for (const InstructionSet isa : SupportedInstructionSets()) {
                const BatchedDipoleExpansion expansion(N, isa);
                auto work = expansion.MakeWorkspace();
                expansion.Expand(p, d, actual.data(), work);
                for (std::size_t k = 0; k < actual.size(); ++k)
                    ASSERT_TRUE(SameBits(actual[k], expected[k]))
                        << InstructionSetName(isa) << ", entry " << k;
            }
        }
    }
}

} // namespace
