#pragma once

#include "electrode_tables.h"
#include "series_layout.h"

#include <vector>

// What the series needs of one source row: the dipole coefficients c (degrees 1..149 read), the
// shell factors f and rho0^(l - 1) for l = 1..149.
struct SeriesRow {
    const double* c;
    const double* f;
    double rp[kSeriesDegrees + 1];
};

// The same sum compiled for different instruction sets, chosen at run time. Every variant does
// the same operations in the same order on each lane, so all give the same bits.
enum class SeriesKernel { Generic, Avx2, Avx512 };

bool SeriesKernelSupported(SeriesKernel kernel);
std::vector<SeriesKernel> SupportedSeriesKernels();
SeriesKernel FastestSeriesKernel();
const char* SeriesKernelName(SeriesKernel kernel);

// potentials[e] for every electrode e of the tables, summed degree by degree (l increasing), each
// degree's terms in increasing order m from 0. The kernel must be supported by this CPU.
void SumSeries(SeriesKernel kernel, const ElectrodeTables& tables, const SeriesRow& row,
               double* potentials);
