#pragma once

#include "batched_row_potentials.h"
#include "electrode_blocks.h"
#include "electrode_set.h"
#include "instruction_set.h"
#include "lead_field_run.h"
#include "shell_coefficients.h"
#include "vector3.h"
#include "worker_pool.h"

#include <functional>
#include <string>
#include <vector>

// Receives the line of "Lead_Field.dat" of each row, in row order on the calling thread.
using RowLineSink = std::function<void(int row, const std::string& line)>;

// The rows of a run for the given source points, computed on the run's threads. Everything a run
// needs is made when this is made, so that a failure leaves the result file untouched; the worker
// pool is gone with it.
class ParallelLeadFieldRows {
public:
    // The electrode file's name is for the messages; the instruction set must be supported here.
    ParallelLeadFieldRows(const std::string& electrodeFileName, const ElectrodeSet& set,
                          const ShellCoefficients& f, const std::vector<Vector3>& points,
                          const LeadFieldRunOptions& options,
                          InstructionSet isa = FastestInstructionSet());

    // progress() once per row, in order on the calling thread, each before its row is computed;
    // at most rowsInFlight() rows ahead of the rows given to the sink. A row with a value that is
    // not finite is never given to the sink: it ends the run with LeadFieldError.
    void Run(const ProgressHook& progress, const RowLineSink& sink);

    int rowsInFlight() const { return inFlight_; }

private:
    struct Slot {
        std::vector<double> potentials;
        std::string line;
    };
    Slot& SlotOf(int row) { return slots_[static_cast<std::size_t>(row % inFlight_)]; }
    void Compute(int first, int count, unsigned worker);

    std::string electrodeFileName_;
    const std::vector<Vector3>& points_;
    int count_;
    WorkerPool pool_;
    ElectrodeBlocks blocks_;
    BatchedRowPotentials rowPotentials_;
    int batch_;
    int inFlight_;
    std::vector<BatchedRowPotentials::Workspace> workspaces_;
    std::vector<Slot> slots_;
};
