#pragma once

#include "electrode_set.h"
#include "lead_field_run.h"
#include "row_matrix.h"
#include "shell_coefficients.h"
#include "vector3.h"

#include <string>

// The lead-field run in its plain, slow form: the Legendre table refilled for every electrode of
// every row, a cosine and a sine for every term. It is the reference that the engine's run must
// match bit for bit.

// Fills set.potential for source row `row` at point p. T is a 152 x 152 RowMatrix, c holds 22,800
// doubles; both are overwritten.
void LiteralRowPotentials(const Vector3& p, int row, const ShellCoefficients& f, ElectrodeSet& set,
                          RowMatrix T, double* c);

// The whole run, row after row: hook, read, expand, sum and write.
void LiteralCalculateLeadField(const std::string& electrodeFileName, const ProgressHook& progress,
                               SourcePointFileAfterRun after);
