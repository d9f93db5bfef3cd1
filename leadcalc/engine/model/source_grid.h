#pragma once

#include "model_numbers.h"

// The source-point file that MakeSourceGrid writes into the working directory.
inline constexpr const char* kSourcePointFile = "corti123.dat";

// Computes the kSourceRows source points (kCapRows cap points, then the base-disc points) and
// replaces "corti123.dat" with them, whole or not at all. x, y and z need at least kCapRows
// elements each; on return they hold the disc in 0..399 and cap points in 400..2599. Throws
// LeadFieldError when the file cannot be created, written or closed completely; the arrays are
// filled all the same and an old file is left as it was.
void MakeSourceGrid(double* x, double* y, double* z);
