#pragma once

#include "electrode_blocks.h"
#include "instruction_set.h"
#include "series_layout.h"

// What the series needs of one source row: the dipole coefficients c (degrees 1..kSeriesDegrees
// read), the shell factors f and rho0^(l - 1) for l = 1..kSeriesDegrees.
struct SeriesRow {
    const double* c;
    const double* f;
    double rp[kSeriesDegrees + 1];
};

// potentials[e] for every electrode e of the blocks, summed degree by degree (l increasing), each
// degree's terms in increasing order m from 0. The instruction set must be supported here.
void BatchedSeriesSum(InstructionSet isa, const ElectrodeBlocks& blocks, const SeriesRow& row,
                      double* potentials);

// How many rows one pass of BatchedSeriesSum takes at most: as many as the vector registers hold.
constexpr int kMaxSeriesRows = 4;
int SeriesRowsPerPass(InstructionSet isa);

// The same for `count` rows, potentials[r] belonging to rows[r]. Rows summed together read the
// blocks once, which keeps a run with many electrodes from waiting on memory.
void BatchedSeriesSum(InstructionSet isa, const ElectrodeBlocks& blocks,
                      const SeriesRow* const* rows, double* const* potentials, int count);
