#pragma once

// The numbers of the lead-field model, each with its one home here: the engine, the reference run
// and the tests take them from this header.

// Source rows of the grid, one line of "Lead_Field.dat" each.
constexpr int kSourceRows = 3000;
// The first rows, on the cap, have a radial dipole; the rest, on the base disc, one along +z.
constexpr int kCapRows = 2600;
// Length of the coordinate arrays that callers give MakeSourceGrid, which writes the first
// kCapRows elements of each.
constexpr int kGridArrayLength = 3005;
static_assert(kGridArrayLength >= kCapRows);

// Degree limit of the dipole expansion of a source row.
constexpr int kExpansionDegree = 150;
// The series sums the degrees 1..kSeriesDegrees of that expansion.
constexpr int kSeriesDegrees = 149;
// Degree limit of the Legendre table of an electrode.
constexpr int kTableDegree = 151;
// Rows and columns of the RowMatrix that holds that table.
constexpr int kTableSize = kTableDegree + 1;

// Radius of the innermost shell of the head model, the brain's surface.
constexpr double kInnerRadius = 0.87;
// Radius of the middle shell, the skull's outer surface.
constexpr double kMiddleRadius = 0.92;
// Radius of the outer shell, on which the electrodes lie.
constexpr double kOuterRadius = 1.0;
// Conductivity of the brain and the scalp, which also divides the series weights.
constexpr double kSigma = 1.0;
// Conductivity of the skull.
constexpr double kSigmaS = 0.0125;

// The decimal pi of the series weights: it exceeds pi by about 2.1e-13, which the printed values
// show.
constexpr double kDecimalPi = 3.14159265359;
// Weight of the order-0 term of a degree.
constexpr double kOrderZeroWeight = 1.0 / (kSigma * 4.0 * kDecimalPi);
// Weight of the cosine and sine terms of a higher order, which stand for orders m and -m.
constexpr double kOrderWeight = 2.0 / (kSigma * 4.0 * kDecimalPi);
// The decimal full turn of the azimuths, not 2 pi to full precision: a point with y < 0 has the
// azimuth kDecimalFullTurn - acos(x / rho).
constexpr double kDecimalFullTurn = 6.28318530718;
// The azimuth that the dipole expansion gives the centre and the z axis, likewise a decimal.
constexpr double kDecimalQuarterTurn = 1.570796326795;
