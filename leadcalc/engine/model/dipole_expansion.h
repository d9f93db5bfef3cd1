#pragma once

#include "row_matrix.h"
#include "vector3.h"

// Number of doubles in the DipoleCoefficients of degree limit N.
constexpr int DipoleCoefficientCount(int N) {
    return N * (N + 2);
}

// The polar angle theta and the azimuth phi of a position, as the expansion takes them: the
// centre has theta 0, and the centre and the z axis have phi kDecimalQuarterTurn.
struct PolarAngles {
    double theta;
    double phi;
};
PolarAngles AnglesOf(const Vector3& pos);

// The components of a direction along the radius, the polar angle and the azimuth.
struct DirectionComponents {
    double r;
    double theta;
    double phi;
};
// Fills S[k] = sin(k * phi) and C[k] = cos(k * phi) for k = 0..N, and resolves dir at a position
// whose polar angle has sine s and cosine c.
DirectionComponents ResolveDirection(const Vector3& dir, double s, double c, double phi, int N,
                                     double* S, double* C);

// Writes the N(N+2) DipoleCoefficients of a current dipole at pos with direction dir: degree l
// starts at index l*l-1 with its order-0 entry, then (cosine, sine) pairs for m = 1..l. Ends the
// process when its work tables cannot be allocated.
void DipoleExpansion(const Vector3& pos, const Vector3& dir, int N, double* out);

// The work tables of one expansion: S and C of N + 1 doubles, P of N + 2 rows and columns.
struct DipoleWorkTables {
    double* S;
    double* C;
    RowMatrix P;
};
// The same coefficients in the caller's work tables, which it overwrites; allocates nothing.
void DipoleExpansion(const Vector3& pos, const Vector3& dir, int N, double* out,
                     const DipoleWorkTables& work);
