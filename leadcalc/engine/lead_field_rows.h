#pragma once

#include "electrode_set.h"
#include "lead_field_run.h"
#include "series_kernel.h"
#include "shell_coefficients.h"
#include "vector3.h"

#include <functional>
#include <string>
#include <vector>

// Receives each row, in row order on the calling thread: its potentials (one per electrode) and
// its line of "Lead_Field.dat".
using LeadFieldRowSink =
    std::function<void(int row, const double* potentials, const std::string& line)>;

struct LeadFieldRowsOptions {
    unsigned threads = 0;  // 0: every core
    SeriesKernel kernel = FastestSeriesKernel();
};

// The rows of the run for the given source points: progress() once per row, in order on the
// calling thread, each before its row is computed; rows are computed on a worker pool that is
// gone when this returns.
void ComputeLeadFieldRows(const ElectrodeSet& set, const ShellCoefficients& f,
                          const std::vector<Vector3>& points, const ProgressHook& progress,
                          const LeadFieldRowSink& sink, const LeadFieldRowsOptions& options);
