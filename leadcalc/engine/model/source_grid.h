#pragma once

#include "vector3.h"

#include <string>
#include <vector>

// The source-point file that MakeSourceGrid writes into the working directory.
inline constexpr const char* kSourcePointFile = "corti123.dat";
constexpr int kSourceRows = 3000;
constexpr int kCapRows = 2600;
// MakeSourceGrid needs coordinate arrays of at least this many elements.
constexpr int kSourceGridArrayMinimum = kCapRows;

// Computes the 3000 source points (2600 cap points, then 400 base-disc points) and replaces
// "corti123.dat" with them, whole or not at all. On return the arrays hold the disc in 0..399 and
// cap points in 400..2599. Throws LeadFieldError when the file cannot be created, written or
// closed completely; the arrays are filled all the same and an old file is left as it was.
void MakeSourceGrid(double* x, double* y, double* z);

// The first kSourceRows rows of a source-point file, each read as "%lf %lf %lf" in text mode.
// Throws LeadFieldError when the file cannot be opened or has fewer readable rows.
std::vector<Vector3> ReadSourcePoints(const std::string& fileName);
