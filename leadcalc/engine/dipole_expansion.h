#pragma once

#include "vector3.h"

// Number of doubles in the DipoleCoefficients of degree limit N.
constexpr int DipoleCoefficientCount(int N) {
    return N * (N + 2);
}

// The polar angle theta and the azimuth phi of a position, as the expansion takes them: the
// centre has theta 0, the z axis phi 1.570796326795.
struct PolarAngles {
    double theta;
    double phi;
};
PolarAngles AnglesOf(const Vector3& pos);

// Writes the N(N+2) DipoleCoefficients of a current dipole at pos with direction dir: degree l
// starts at index l*l-1 with its order-0 entry, then (cosine, sine) pairs for m = 1..l.
void DipoleExpansion(const Vector3& pos, const Vector3& dir, int N, double* out);
