#pragma once

#include "row_matrix.h"

// Fills P[l][m], 0 <= m <= l <= N, with the associated Legendre functions of x normalised by
// sqrt((l-m)!/(l+m)!), Condon-Shortley sign included. Entries with m > l are left untouched.
// Always returns 1.
int LegendreTable(int N, double x, RowMatrix P);

// P[n][1] / sin(theta) for x = cos(theta), finite at the poles.
double LegendrePole1(int n, double x);
