#pragma once

#include "vector3.h"

// Number of doubles in the DipoleCoefficients of degree limit N.
constexpr int DipoleCoefficientCount(int N) { return N * (N + 2); }

// Writes the N(N+2) DipoleCoefficients of a current dipole at pos with direction dir: degree l
// starts at index l*l-1 with its order-0 entry, then (cosine, sine) pairs for m = 1..l.
void DipoleExpansion(const Vector3& pos, const Vector3& dir, int N, double* out);
