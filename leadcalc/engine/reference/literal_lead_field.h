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

// The series of one electrode at polar angle theta and azimuth phi for the DipoleCoefficients c
// of a source at distance rho0 from the centre, degree by degree and each degree's terms in
// increasing order. T is a kTableSize x kTableSize RowMatrix, which it overwrites.
double LiteralSeriesSum(const double* c, double rho0, const ShellCoefficients& f, double theta,
                        double phi, RowMatrix T);

// potentials[e] for every electrode e of the set, for source row `row` at point p. T is as for
// LiteralSeriesSum; c holds DipoleCoefficientCount(kExpansionDegree) doubles, which it overwrites.
void LiteralRowPotentials(const Vector3& p, int row, const ShellCoefficients& f,
                          const ElectrodeSet& set, RowMatrix T, double* c, double* potentials);

// The whole run, row after row: hook, read, expand, sum and write.
void LiteralCalculateLeadField(const std::string& electrodeFileName, const ProgressHook& progress,
                               SourcePointFileAfterRun after);
